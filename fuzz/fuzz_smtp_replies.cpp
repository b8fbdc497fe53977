// The mail server's replies as the program's SMTP client reads them while it
// sends a report: a loopback server plays the mail server and answers the
// client's greeting wait and each of its commands with the next reply of the
// input; the client connects, sends one mail to two recipients and quits,
// as the mail settings' test does.
// Functions: SmtpClient::onReadyRead, SmtpClient::handleReply,
// SmtpClient::parseCapabilities, SmtpClient::sendNextRecipient.
//
// Input: byte 0 picks the connection (bit 0: plain or STARTTLS), then the
// replies, separated by 0x00 bytes: the greeting first, then one per
// command (the mail body's reply after its closing dot). When the replies
// run out the server closes the connection.

#include "LoopbackServer.h"
#include "MonitorFuzz.h"

#include "EmailAddress.h"
#include "MimeMessage.h"
#include "MimeText.h"
#include "SmtpClient.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHostAddress>
#include <QByteArrayList>
#include <QList>
#include <QTcpSocket>

namespace {

// Each step of a client that got its replies ends well within this (a
// dialogue takes a few milliseconds); one left waiting for a reply the input
// does not hold ends when the server closes.
constexpr int StepTimeoutMs = 250;
constexpr int QuitTimeoutMs = 100;

class Server : public Fuzz::LoopbackServer
{
public:
    QList<QByteArray> replies;

protected:
    // The greeting, from the start of the replies.
    void accepted(QTcpSocket *socket) override
    {
        m_next = 0;
        m_inData = false;
        m_received.clear();
        answer(socket);
    }

    // One reply per command line, and one for the whole mail body.
    void received(QTcpSocket *socket) override
    {
        m_received += socket->readAll();
        for (;;) {
            if (m_inData) {
                const int end = m_received.indexOf("\r\n.\r\n");
                if (end < 0)
                    return;
                m_received.remove(0, end + 5);
                m_inData = false;
            } else {
                const int end = m_received.indexOf("\r\n");
                if (end < 0)
                    return;
                const QByteArray command = m_received.left(end).toUpper();
                m_received.remove(0, end + 2);
                // The body follows only a positive answer to DATA.
                m_inData = command == "DATA" && m_next < replies.size() && replies.at(m_next).startsWith('3');
            }
            answer(socket);
        }
    }

private:
    // A reply without its line end goes on with the next one, so that
    // server and client never both wait.
    void answer(QTcpSocket *socket)
    {
        while (m_next < replies.size()) {
            const QByteArray &reply = replies.at(m_next++);
            socket->write(reply);
            if (reply.endsWith('\n'))
                return;
        }
        socket->disconnectFromHost();
    }

    int m_next = 0;
    bool m_inData = false;
    QByteArray m_received;
};

struct Setup
{
    Server server;
    quint16 port = 0;
    MimeMessage message{true};
    MimeText text{QStringLiteral("Dear,\n\nSensor 3 of Stage left is out of range.\n.\n..\n")};
};

Setup &setup()
{
    static Setup *made = [] {
        Fuzz::monitorApplication();
        auto *s = new Setup;
        // A port of this process's own, so fork mode's workers each have one.
        if (!s->server.listen(QHostAddress(QHostAddress::LocalHost), 0))
            Fuzz::cannotRun(QStringLiteral("no mail server on loopback: %1").arg(s->server.errorString()));
        s->port = s->server.serverPort();
        s->message.setSender(EmailAddress(QStringLiteral("monitor@example.com"), QStringLiteral("TessaraMonitor")));
        s->message.addRecipient(EmailAddress(QStringLiteral("ops@example.com"), QStringLiteral("Ops")), MimeMessage::To);
        s->message.addRecipient(EmailAddress(QStringLiteral("lead@example.com"), QString()), MimeMessage::Cc);
        s->message.setSubject(QStringLiteral("RDM report"));
        s->message.addPart(&s->text);
        return s;
    }();
    return *made;
}

// One dialogue: whether the client sent its mail.
bool converse(Setup &s, SmtpClient::ConnectionType connection, const QByteArray &replies, int stepMs)
{
    s.server.replies = replies.split('\0');
    bool sent = false;
    {
        SmtpClient client(QStringLiteral("127.0.0.1"), s.port, connection);
        client.setQuitTimeout(QuitTimeoutMs);
        client.connectToHost();
        if (client.waitForReadyConnected(stepMs)) {
            client.sendMail(s.message);
            sent = client.waitForMailSent(stepMs);
        }
        client.quit();
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return sent;
}

Setup &checkedSetup()
{
    static Setup *checked = [] {
        Setup *s = &setup();
        // The client reaches the server and reads its replies.
        const QByteArrayList replies = {"220 mail.example.com ESMTP\r\n", "250 mail.example.com\r\n", "250 Ok\r\n",
                                        "250 Ok\r\n", "250 Ok\r\n", "354 Go on\r\n", "250 Queued\r\n",
                                        "221 Bye\r\n"};
        if (!converse(*s, SmtpClient::TcpConnection, replies.join('\0'), 30000))
            Fuzz::cannotRun(QStringLiteral("the client sent no mail through the server on port %1").arg(s->port));
        return s;
    }();
    return *checked;
}

} // namespace

FUZZ_SET_UP(checkedSetup())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 64 * 1024)
        return 0;
    (void)converse(checkedSetup(), data[0] & 1 ? SmtpClient::TlsConnection : SmtpClient::TcpConnection,
                   Fuzz::bytes(data + 1, size - 1), StepTimeoutMs);
    return 0;
}
