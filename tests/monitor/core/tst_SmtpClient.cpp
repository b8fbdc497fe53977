/*
 * Runs SmtpClient against servers on the loopback address and checks both ends: what the client's
 * waits return, and what the server received. Login, encryption and mail content go through
 * SmtpTestServer, whose recorded events and raw messages are read back, the latter by Python's
 * email package. Command order and broken or endless replies use small QTcpServer scripts that run
 * in the test's own thread, so they answer only while a client wait processes events. The
 * certificate made once at the start is shared by the connection tests.
 */
#include "EmailAddress.h"
#include "MimeMessage.h"
#include "MimeText.h"
#include "SmtpClient.h"
#include "SmtpTestServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

// QTest::addColumn and QFETCH carry these enums through QVariant, which needs them registered as
// metatypes.
Q_DECLARE_METATYPE(SmtpTestServer::Mode)
Q_DECLARE_METATYPE(SmtpClient::ConnectionType)
Q_DECLARE_METATYPE(SmtpClient::AuthMethod)
Q_DECLARE_METATYPE(MimeText::Encoding)

namespace {
// Milliseconds for waits that should end well before the limit; tests that expect a timeout pass a
// shorter one of their own.
constexpr int kWait = 10000;

// Parses a received mail with Python's own email package, as an independent reader.
QJsonObject parsedByPython(const QByteArray &raw)
{
    // The script reads the mail from standard input and prints one JSON object, whose keys are the
    // ones the tests look up. It takes the plain text part as the body, so multipart and
    // single-part mails are read the same way.
    const char *script = R"PY(
import sys, json, email, email.policy
m = email.message_from_bytes(sys.stdin.buffer.read(), policy=email.policy.default)
body = m.get_body(preferencelist=("plain",))
print(json.dumps({
  "subject": str(m["subject"]),
  "from_name": m["from"].addresses[0].display_name,
  "from_addr": m["from"].addresses[0].addr_spec,
  "to": [a.addr_spec for a in m["to"].addresses],
  "date_ok": m["date"].datetime is not None,
  "message_id": str(m["message-id"]),
  "multipart": m.is_multipart(),
  "body": body.get_content(),
  "defects": len(m.defects),
}))
)PY";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script)});
    python.waitForStarted();
    python.write(raw);
    // The script reads until end of input, so without this close it would wait for more and never
    // print.
    python.closeWriteChannel();
    python.waitForFinished(30000);
    // A script that fails prints no JSON, so the caller gets an empty object and its comparisons
    // fail; this warning shows the Python error behind them.
    if (python.exitCode() != 0)
        qWarning("python: %s", python.readAllStandardError().constData());
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Port 0 lets the system pick a free port. The probe closes when the function returns, so nothing
// of ours listens on the returned number.
quint16 unusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
} // namespace

class tst_SmtpClient : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots, and a failed check here keeps them from
    // running, so they can count on the certificate files.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(SmtpTestServer::makeCertificate(m_dir.path(), &m_cert, &m_key));
        m_trusted = QSslConfiguration::defaultConfiguration();
        // Replaces the system's authorities instead of adding to them, so a connection made with
        // m_trusted accepts the test certificate on the strength of this file alone.
        m_trusted.setCaCertificates(QSslCertificate::fromPath(m_cert));
        // fromPath gives an empty list for a file it cannot read; this check reports that here and
        // not later as a failed handshake.
        QCOMPARE(m_trusted.caCertificates().size(), 1);
    }

    // Each row pairs a server mode with a client type and states how far the session gets:
    // connected, authenticated, delivered. The server's password is s3cret throughout, so a row
    // fails its login by giving another one or by never being allowed to send it.
    void connectionModes_data()
    {
        QTest::addColumn<SmtpTestServer::Mode>("serverMode");
        QTest::addColumn<SmtpClient::ConnectionType>("clientType");
        QTest::addColumn<bool>("trustCertificate");
        QTest::addColumn<bool>("authenticate");
        QTest::addColumn<SmtpClient::AuthMethod>("method");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("connects");
        QTest::addColumn<bool>("authenticates");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<QString>("serverSawMechanism"); // empty: no AUTH reached the server

        using S = SmtpTestServer;
        using C = SmtpClient;
        QTest::newRow("plain, no login") << S::Plain << C::TcpConnection << false << false << C::AuthPlain
                                         << QString() << true << false << true << QString();
        QTest::newRow("STARTTLS + PLAIN") << S::StartTls << C::TlsConnection << true << true << C::AuthPlain
                                          << "s3cret" << true << true << true << "PLAIN";
        QTest::newRow("STARTTLS + LOGIN") << S::StartTls << C::TlsConnection << true << true << C::AuthLogin
                                          << "s3cret" << true << true << true << "LOGIN";
        QTest::newRow("implicit TLS + LOGIN") << S::ImplicitTls << C::SslConnection << true << true
                                              << C::AuthLogin << "s3cret" << true << true << true << "LOGIN";
        QTest::newRow("implicit TLS + PLAIN") << S::ImplicitTls << C::SslConnection << true << true
                                              << C::AuthPlain << "s3cret" << true << true << true << "PLAIN";
        // The one row where AUTH reaches the server and is turned down: the connection stands, the
        // mechanism is recorded, and the mail must still not go out.
        QTest::newRow("wrong password") << S::StartTls << C::TlsConnection << true << true << C::AuthPlain
                                        << "guess" << true << false << false << "PLAIN";
        // The handshake fails before any login, so the expected mechanism is empty: the password
        // must not have been sent.
        QTest::newRow("STARTTLS, untrusted certificate") << S::StartTls << C::TlsConnection << false << true
                                                         << C::AuthPlain << "s3cret" << false << false << false
                                                         << QString();
        QTest::newRow("implicit TLS, untrusted certificate") << S::ImplicitTls << C::SslConnection << false
                                                             << true << C::AuthPlain << "s3cret" << false
                                                             << false << false << QString();
        // A server without STARTTLS must not silently get the password in the clear.
        QTest::newRow("STARTTLS asked, server plain") << S::Plain << C::TlsConnection << true << true
                                                      << C::AuthPlain << "s3cret" << false << false << false
                                                      << QString();
        // The connection itself succeeds. It is the client that declines to log in, which shows in
        // the server having seen no AUTH at all.
        QTest::newRow("login on a plain connection is refused")
            << S::Plain << C::TcpConnection << true << true << C::AuthPlain << "s3cret" << true << false << false
            << QString();
    }

    // Takes one session through connect, login and send, comparing each wait with the row. The
    // client's answers come first; after quit() the server's records must tell the same story.
    void connectionModes()
    {
        QFETCH(SmtpTestServer::Mode, serverMode);
        QFETCH(SmtpClient::ConnectionType, clientType);
        QFETCH(bool, trustCertificate);
        QFETCH(bool, authenticate);
        QFETCH(SmtpClient::AuthMethod, method);
        QFETCH(QString, password);
        QFETCH(bool, connects);
        QFETCH(bool, authenticates);
        QFETCH(bool, delivered);
        QFETCH(QString, serverSawMechanism);

        SmtpTestServer server;
        SmtpTestServer::Options options;
        options.mode = serverMode;
        options.certificate = m_cert;
        options.key = m_key;
        options.user = QStringLiteral("monitor");
        options.password = QStringLiteral("s3cret");
        options.authRequired = authenticate;
        QVERIFY(server.start(options));

        SmtpClient client(QStringLiteral("127.0.0.1"), server.port(), clientType);
        // Set before connecting, because the handshake checks the certificate against it. Rows
        // without trust keep the default authorities, which do not include the certificate made
        // for this run.
        if (trustCertificate)
            client.setSslConfiguration(m_trusted);
        client.connectToHost();
        QCOMPARE(client.waitForReadyConnected(kWait), connects);
        if (!connects) {
            // A failed connection must leave a reason behind, and quit() has to cope with a
            // session that never became ready.
            QVERIFY(!client.lastError().isEmpty());
            client.quit();
            QVERIFY(server.events("message").isEmpty());
            return;
        }
        // Holds for both encrypted types: a STARTTLS session begins in clear text but must be
        // encrypted by the time it is reported ready.
        QCOMPARE(client.isEncrypted(), clientType != SmtpClient::TcpConnection);

        if (authenticate) {
            client.login(QStringLiteral("monitor"), password, method);
            QCOMPARE(client.waitForAuthenticated(kWait), authenticates);
        }

        MimeMessage message;
        message.setSender(EmailAddress(QStringLiteral("monitor@example.test"), QStringLiteral("Monitor")));
        message.addRecipient(EmailAddress(QStringLiteral("crew@example.test")));
        message.setSubject(QStringLiteral("Status"));
        // Handed to the message by address below, so it has to stay alive until the mail is sent;
        // as a local of this function it does.
        MimeText text(QStringLiteral("All nodes online."));
        message.addPart(&text);
        // Also called after a refused login, where the wait must return false and the server must
        // record no message.
        client.sendMail(message);
        QCOMPARE(client.waitForMailSent(kWait), delivered);
        client.quit();

        if (serverSawMechanism.isEmpty()) {
            QVERIFY(server.events("auth").isEmpty());
        } else {
            // first() must not be called on an empty list, so the event has to be there before it
            // is read.
            QVERIFY(server.waitForEvents("auth"));
            const QJsonObject auth = server.events("auth").first();
            QCOMPARE(auth.value("mechanism").toString(), serverSawMechanism);
            QCOMPARE(auth.value("login").toString(), QStringLiteral("monitor"));
            // The server's verdict must match the client's: in the wrong password row both are
            // false.
            QCOMPARE(auth.value("success").toBool(), authenticates);
        }
        if (delivered) {
            QVERIFY(server.waitForEvents("message"));
            const QJsonObject mail = server.events("message").first();
            QCOMPARE(mail.value("mail_from").toString(), QStringLiteral("monitor@example.test"));
            QCOMPARE(mail.value("rcpt_tos").toArray().first().toString(), QStringLiteral("crew@example.test"));
            // Trimmed because line ends around the text are not what this row is about.
            QCOMPARE(parsedByPython(server.messages().first()).value("body").toString().trimmed(),
                     QStringLiteral("All nodes online."));
        } else {
            QVERIFY(server.events("message").isEmpty());
        }
    }

    // What the server received, read back by Python's email package.
    void messageContent_data()
    {
        QTest::addColumn<MimeText::Encoding>("encoding");
        QTest::addColumn<bool>("multipart");
        QTest::newRow("quoted-printable, multipart") << MimeText::QuotedPrintable << true;
        QTest::newRow("base64, multipart") << MimeText::Base64 << true;
        QTest::newRow("quoted-printable, single part") << MimeText::QuotedPrintable << false;
    }

    void messageContent()
    {
        QFETCH(MimeText::Encoding, encoding);
        QFETCH(bool, multipart);

        SmtpTestServer server;
        // Default options and no login: this test is about the content, not the session.
        QVERIFY(server.start({}));

        // Lines a naive DATA would end early or lose a dot on, long lines, trailing
        // blanks and text outside ASCII.
        const QString body = QStringLiteral(
            "Grüße aus der Bühne – 舞台 ✓\n"
            ".\n"
            ".leading dot\n"
            "..two dots\n"
            "trailing blanks   \n"
            "a=b and a very long line that goes well beyond seventy-six characters so it must be wrapped "
            "softly: ÄÖÜ äöü ß €\n"
            "\n"
            "last line");
        // Too long and too far outside ASCII for one encoded word, so the client has to split and
        // fold it, and the parser must join the pieces without a lost or added blank.
        const QString subject = QStringLiteral("Statusbericht: Bühne — alles grün ✓ (ein recht langer Betreff, "
                                               "der über mehrere kodierte Wörter geht)");
        MimeMessage message(multipart);
        message.setSender(EmailAddress(QStringLiteral("monitor@example.test"), QStringLiteral("Bühnen-Monitor")));
        // The quotes in the name need escaping in the header, or the parser could misread where
        // the name ends and the address begins.
        message.addRecipient(EmailAddress(QStringLiteral("a@example.test"), QStringLiteral("Crew \"A\"")));
        message.addRecipient(EmailAddress(QStringLiteral("b@example.test")), MimeMessage::Bcc);
        message.setSubject(subject);
        MimeText text;
        text.setText(body);
        text.setEncoding(encoding);
        message.addPart(&text);

        SmtpClient client(QStringLiteral("127.0.0.1"), server.port());
        client.connectToHost();
        QVERIFY(client.waitForReadyConnected(kWait));
        client.sendMail(message);
        QVERIFY2(client.waitForMailSent(kWait), qPrintable(client.lastError()));
        client.quit();

        QVERIFY(server.waitForEvents("message"));
        const QJsonObject envelope = server.events("message").first();
        // The envelope lists the Bcc recipient as well, in the order added: that is how the copy
        // gets delivered although the headers leave the address out.
        QCOMPARE(envelope.value("rcpt_tos").toArray(), QJsonArray({"a@example.test", "b@example.test"}));
        const QByteArray raw = server.messages().first();
        QVERIFY2(!raw.contains("<b@example.test>"), "a Bcc recipient must not appear in the headers");
        // Splitting at the line feed leaves a carriage return on the line, and it counts towards
        // the 78. The long line of the body passes only if the encoding wraps it.
        for (const QByteArray &line : raw.split('\n'))
            QVERIFY2(line.size() <= 78, line.constData());

        const QJsonObject parsed = parsedByPython(raw);
        QCOMPARE(parsed.value("subject").toString(), subject);
        QCOMPARE(parsed.value("from_name").toString(), QStringLiteral("Bühnen-Monitor"));
        QCOMPARE(parsed.value("from_addr").toString(), QStringLiteral("monitor@example.test"));
        QCOMPARE(parsed.value("to").toArray(), QJsonArray({"a@example.test"}));
        QVERIFY(parsed.value("date_ok").toBool());
        QVERIFY(parsed.value("message_id").toString().endsWith("@example.test>"));
        QCOMPARE(parsed.value("multipart").toBool(), multipart);
        QCOMPARE(parsed.value("defects").toInt(), 0);
        // Python keeps CRLF in a single-part body and not in a multipart one.
        const QString received = parsed.value("body").toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(received.trimmed(), body.trimmed());
        // Dots doubled for the transfer must be single again here: a lost dot or an early end of
        // data would break this run of lines.
        QVERIFY(received.contains(QStringLiteral("\n.\n.leading dot\n..two dots\n")));
    }

    // The commands on the wire, against a scripted server.
    void commandTranscript()
    {
        // Answers just enough SMTP for one mail and keeps every byte it gets in received, so the
        // whole client side can be compared as text afterwards.
        QTcpServer fake;
        QVERIFY(fake.listen(QHostAddress::LocalHost, 0));
        QByteArray received;
        bool inData = false;
        connect(&fake, &QTcpServer::newConnection, this, [&]() {
            QTcpSocket *peer = fake.nextPendingConnection();
            peer->write("220 fake ESMTP\r\n");
            connect(peer, &QTcpSocket::readyRead, peer, [&, peer]() {
                // The reply is chosen by how the chunk starts. This relies on the client sending
                // one command and then waiting for its reply; commands sent together would get a
                // single answer.
                const QByteArray chunk = peer->readAll();
                received += chunk;
                // Checked before the commands, so that mail text beginning with a word such as
                // QUIT is not taken for one.
                if (inData) {
                    // Looks at the end of everything received and not of the chunk, since the five
                    // closing bytes may arrive split over two reads.
                    if (received.endsWith("\r\n.\r\n")) {
                        inData = false;
                        peer->write("250 queued\r\n");
                    }
                } else if (chunk.startsWith("EHLO")) {
                    // A hyphen after the code means more lines follow, a space marks the last one.
                    peer->write("250-fake greets you\r\n250-8BITMIME\r\n250 SIZE 1000000\r\n");
                } else if (chunk.startsWith("DATA")) {
                    inData = true;
                    peer->write("354 go ahead\r\n");
                } else if (chunk.startsWith("QUIT")) {
                    peer->write("221 bye\r\n");
                    peer->disconnectFromHost();
                } else {
                    // Covers MAIL FROM and each RCPT TO.
                    peer->write("250 ok\r\n");
                }
            });
        });

        MimeMessage message;
        message.setSender(EmailAddress("monitor@example.test"));
        message.addRecipient(EmailAddress("a@example.test"));
        message.addRecipient(EmailAddress("b@example.test"), MimeMessage::Cc);
        MimeText text(".\nend");
        message.addPart(&text);
        SmtpClient client(QStringLiteral("127.0.0.1"), fake.serverPort());
        client.connectToHost();
        QVERIFY(client.waitForReadyConnected(kWait));
        // The first line of the EHLO reply is the server's greeting and is not a capability, so
        // three reply lines give two entries.
        QCOMPARE(client.serverCapabilities(), QStringList({"8BITMIME", "SIZE 1000000"}));
        client.sendMail(message);
        QVERIFY(client.waitForMailSent(kWait));
        client.quit();

        const QByteArray head = "EHLO [127.0.0.1]\r\n"             // address literal: we have no FQDN
                                "MAIL FROM:<monitor@example.test>\r\n"
                                "RCPT TO:<a@example.test>\r\n"
                                "RCPT TO:<b@example.test>\r\n"
                                "DATA\r\n";
        // Only the start is compared, because the headers after DATA hold values such as the date
        // that change from run to run. The Cc recipient gets a RCPT TO like the other one.
        QVERIFY2(received.startsWith(head), received.constData());
        // The blank line ends the headers. The body ".\nend" then travels as "..", "end", each
        // closed by CRLF.
        QVERIFY(received.contains("\r\n\r\n..\r\nend\r\n"));  // the lone "." is stuffed
        QVERIFY(received.endsWith("\r\n.\r\nQUIT\r\n"));        // end of data, then QUIT
    }

    // No server, or one that accepts and never greets: the wait gives up.
    void unreachableServer_data()
    {
        QTest::addColumn<bool>("silentListener");
        QTest::newRow("nothing listening") << false;
        QTest::newRow("listener that never greets") << true;
    }

    void unreachableServer()
    {
        QFETCH(bool, silentListener);
        QTcpServer silent;
        quint16 port = unusedPort();
        if (silentListener) {
            QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
            port = silent.serverPort();
        }
        SmtpClient client(QStringLiteral("127.0.0.1"), port, SmtpClient::TlsConnection);
        client.connectToHost();
        // In the silent row this wait runs its full length, so it is kept short.
        QVERIFY(!client.waitForReadyConnected(300));
        QVERIFY(!client.lastError().isEmpty());
        // A login on a client that never connected must fail in its wait too, not hang or crash.
        client.login(QStringLiteral("u"), QStringLiteral("p"));
        QVERIFY(!client.waitForAuthenticated(300));
        client.quit();
    }

    // Replies that are not SMTP end the session without a crash.
    void badGreeting_data()
    {
        QTest::addColumn<QByteArray>("greeting");
        QTest::newRow("garbage") << QByteArray("hello there\r\n");
        QTest::newRow("service refused") << QByteArray("554 no service\r\n");
        // 100 KiB without a line end, so no reply line is ever complete.
        QTest::newRow("endless line") << QByteArray(100 * 1024, 'x');
        // Everything is sent at once, so the last reply arrives in clear text right behind the
        // go-ahead for TLS. It must not count as part of an encrypted session.
        QTest::newRow("STARTTLS answered in clear then data")
            << QByteArray("220 hi\r\n250-x\r\n250 STARTTLS\r\n220 go\r\n250 sneaky\r\n");
    }

    void badGreeting()
    {
        QFETCH(QByteArray, greeting);
        QTcpServer fake;
        QVERIFY(fake.listen(QHostAddress::LocalHost, 0));
        // The script is written on connect without reading a command, so later replies are already
        // waiting before the client asks for them.
        connect(&fake, &QTcpServer::newConnection, this, [&]() {
            QTcpSocket *peer = fake.nextPendingConnection();
            peer->write(greeting);
        });
        SmtpClient client(QStringLiteral("127.0.0.1"), fake.serverPort(), SmtpClient::TlsConnection);
        client.connectToHost();
        QVERIFY(!client.waitForReadyConnected(kWait));
        QVERIFY(!client.lastError().isEmpty());
        client.quit();
    }

    // A server whose greeting never ends is left at a bound: continuation
    // lines without end at the reply cap, a greeting that trickles in at the
    // step's deadline, though the connection never goes silent.
    void endlessGreeting_data()
    {
        QTest::addColumn<bool>("trickle");
        QTest::addColumn<QString>("error");
        QTest::newRow("continuation lines without end") << false << "Malformed reply from the server";
        // The number is the timeout that endlessGreeting() passes to its wait; change both
        // together.
        QTest::newRow("a byte every 20 ms") << true << "Timed out after 1500 ms";
    }
    void endlessGreeting()
    {
        QFETCH(bool, trickle);
        QFETCH(QString, error);
        QTcpServer fake;
        QVERIFY(fake.listen(QHostAddress::LocalHost, 0));
        // Becomes null by itself if the socket is deleted.
        QPointer<QTcpSocket> peer;
        qint64 sent = 0;
        bool closed = false;
        QTimer trickleTimer;
        const QByteArray line = "220-still greeting you\r\n";
        connect(&fake, &QTcpServer::newConnection, this, [&]() {
            peer = fake.nextPendingConnection();
            connect(peer, &QTcpSocket::disconnected, this, [&closed] { closed = true; });
            if (trickle) {
                // Sends one byte per tick, going round the line: 24 bytes take 480 ms, so about
                // three lines arrive before the 1500 ms are over. A timeout restarted by each
                // arrival would never fire.
                connect(&trickleTimer, &QTimer::timeout, peer, [&] {
                    peer->write(line.mid(int(sent++ % line.size()), 1));
                });
                trickleTimer.start(20);
                return;
            }
            const auto pump = [&] {
                // Stops on its own far past any cap, so a client without one fails here.
                while (peer->bytesToWrite() < 64 * 1024 && sent < 256LL * 1024 * 1024) {
                    // A block is 24 * 1024 = 24576 bytes, so from an empty buffer three blocks
                    // (73728) pass the 64 KiB mark and the loop pauses until data has left.
                    peer->write(line.repeated(1024));
                    sent += line.size() * 1024;
                }
            };
            connect(peer, &QTcpSocket::bytesWritten, this, pump);
            // bytesWritten comes only after something was written, so the first round has to be
            // started by hand.
            pump();
        });
        SmtpClient client(QStringLiteral("127.0.0.1"), fake.serverPort(), SmtpClient::TcpConnection);
        client.connectToHost();
        QVERIFY(!client.waitForReadyConnected(1500));
        // The text tells which bound ended the session: the reply cap or the deadline.
        QCOMPARE(client.lastError(), error);
        // The client closed the connection; the server was never silent.
        QTRY_VERIFY(closed);
        // Bytes queued and in socket buffers count as sent, so the limit is generous, yet far
        // below the 256 MiB at which the pump stops by itself.
        if (!trickle)
            QVERIFY2(sent < 32LL * 1024 * 1024, qPrintable(QString::number(sent)));
    }

private:
    // Holds the certificate and key files, and removes them when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_cert;
    QString m_key;
    // Trusts the test certificate alone; filled in initTestCase() and only read afterwards.
    QSslConfiguration m_trusted;
};

QTEST_MAIN(tst_SmtpClient)
#include "tst_SmtpClient.moc"
