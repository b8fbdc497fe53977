/*
 * Speaks SMTP as a state machine: m_step names the reply being waited for, and handleReply()
 * judges a complete reply by it, then sends the next command or settles a result. Connecting,
 * logging in and sending a mail have one result each, Pending until it turns Ok or Failed, and the
 * waitFor...() methods run a local event loop meanwhile. login() and sendMail() need Step::Ready,
 * reached once the connection is set up and again after a finished login or mail. A refused login
 * or mail keeps the session, whereas fail() drops the connection.
 */
#include "SmtpClient.h"

#include "MimeEncoding.h"
#include "MimeMessage.h"
#include "ReadSlice.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QSslSocket>
#include <QTimer>

namespace {
// A reply line longer than this is not SMTP; stop reading instead of growing.
constexpr int kMaxReplyLineLength = 64 * 1024;
// Nor is a reply of more lines than this in all (an EHLO list is a few
// hundred bytes); every step has its own deadline in waitFor...().
constexpr int kMaxReplyBytes = 256 * 1024;
// Past a line's cap and this much, the server's bytes wait in the socket.
constexpr int kReadPieceBytes = 64 * 1024;

QByteArray dotStuffed(const QByteArray &data)
{
    QByteArray out = MimeEncoding::normalizeLineBreaks(data);
    // A line that starts with "." gets one more, so a lone "." cannot end DATA.
    out.replace("\r\n.", "\r\n..");
    // The replacement above needs a line break before the dot, so the first line is looked at
    // separately: ".a" becomes "..a".
    if (out.startsWith('.'))
        out.prepend('.');
    // The terminator ".\r\n" added when the body is sent ends DATA only if it starts a line.
    if (!out.endsWith("\r\n"))
        out.append("\r\n");
    return out;
}
} // namespace

SmtpClient::SmtpClient(const QString &host, int port, ConnectionType connectionType, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_port(port)
    , m_connectionType(connectionType)
    , m_sslConfiguration(QSslConfiguration::defaultConfiguration())
    , m_socket(new QSslSocket(this))
{
    connect(m_socket, &QSslSocket::readyRead, this, &SmtpClient::onReadyRead);
    connect(m_socket, &QSslSocket::encrypted, this, &SmtpClient::onEncrypted);
    connect(m_socket, &QAbstractSocket::errorOccurred, this,
            &SmtpClient::onSocketError);
    connect(m_socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), this,
            &SmtpClient::onSslErrors);
}

SmtpClient::~SmtpClient()
{
    m_password.fill('\0');
    m_socket->abort();
}

bool SmtpClient::isEncrypted() const
{
    return m_socket->isEncrypted();
}

void SmtpClient::connectToHost()
{
    m_socket->abort();
    // Lets onReadyRead() notice that a handler has reconnected, so that it does not apply its old
    // offsets to the new buffer.
    ++m_connection;
    m_buffer.clear();
    m_replyLines.clear();
    m_replyBytes = 0;
    m_capabilities.clear();
    m_lastError.clear();
    m_authResult = Result::None;
    m_sendResult = Result::None;
    m_connectResult = Result::Pending;
    m_step = Step::Greeting;
    m_socket->setSslConfiguration(m_sslConfiguration);
    // Comes after the configuration, which carries a verify mode of its own and would replace this
    // one.
    m_socket->setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Checked before the cast to quint16, which would turn 65561 into port 25.
    if (m_port < 1 || m_port > 65535) {
        fail(tr("Invalid port %1").arg(m_port));
        return;
    }
    // The other types start in the clear; for TlsConnection the switch to TLS follows in
    // handleReply() after the first EHLO.
    if (m_connectionType == SslConnection)
        m_socket->connectToHostEncrypted(m_host, static_cast<quint16>(m_port));
    else
        m_socket->connectToHost(m_host, static_cast<quint16>(m_port));
}

void SmtpClient::login(const QString &user, const QString &password, AuthMethod method)
{
    m_authResult = Result::Pending;
    if (m_step != Step::Ready) {
        finishStep(m_authResult, false, tr("Not connected"));
        return;
    }
    if (!isEncrypted()) {
        finishStep(m_authResult, false,
                   tr("The password is only sent over an encrypted connection (SSL/TLS or STARTTLS)"));
        return;
    }
    m_user = user.toUtf8();
    m_password = password.toUtf8();
    // AUTH LOGIN asks for user and password in turn, so the password stays in m_password until the
    // server wants it. AUTH PLAIN sends both at once and the member is wiped right here.
    if (method == AuthLogin) {
        m_step = Step::AuthLoginStart;
        sendCommand("AUTH LOGIN");
    } else {
        m_step = Step::AuthPlain;
        // The empty part before the first NUL is the authorization identity: "bob" and "pw" give
        // "\0bob\0pw" before Base64.
        QByteArray credentials = '\0' + m_user + '\0' + m_password;
        sendCommand("AUTH PLAIN " + credentials.toBase64());
        credentials.fill('\0');
        m_password.fill('\0');
        m_password.clear();
    }
}

void SmtpClient::sendMail(const MimeMessage &message)
{
    m_sendResult = Result::Pending;
    if (m_step != Step::Ready) {
        finishStep(m_sendResult, false, tr("Not connected"));
        return;
    }
    QList<EmailAddress> recipients = message.getRecipients(MimeMessage::To);
    recipients += message.getRecipients(MimeMessage::Cc);
    recipients += message.getRecipients(MimeMessage::Bcc);
    // One invalid address rejects the whole mail before any command goes out, unlike a recipient
    // whom the server refuses later, who is merely not counted.
    bool valid = message.getSender().isValid() && !recipients.isEmpty();
    for (const EmailAddress &address : recipients)
        valid = valid && address.isValid();
    if (!valid) {
        finishStep(m_sendResult, false, tr("Invalid sender or recipient address"));
        return;
    }
    m_pendingRecipients.clear();
    for (const EmailAddress &address : recipients)
        m_pendingRecipients.append(address.getAddress().toUtf8());
    m_acceptedRecipients = 0;
    // Built before MAIL FROM and held until the server answers DATA with 354, so later changes to
    // the caller's message have no effect on this mail.
    m_messageData = dotStuffed(message.toMime());
    m_step = Step::MailFrom;
    sendCommand("MAIL FROM:<" + message.getSender().getAddress().toUtf8() + ">");
}

void SmtpClient::quit()
{
    if (m_socket->state() != QAbstractSocket::ConnectedState || m_step == Step::Idle) {
        m_socket->abort();
        m_step = Step::Idle;
        return;
    }
    // From here on onSocketError() stays silent, since the server closing the connection is the
    // expected end.
    m_step = Step::Quit;
    sendCommand("QUIT");
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(m_socket, &QSslSocket::disconnected, &loop, &QEventLoop::quit);
    timer.start(m_quitTimeout);
    // A socket that is already closed would not emit disconnected again, and the loop would run
    // for the whole time-out. User input is held back so that a click cannot start something else
    // on this client meanwhile.
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_socket->abort();
    m_step = Step::Idle;
}

bool SmtpClient::waitForReadyConnected(int msec)
{
    return waitFor(m_connectResult, msec);
}

bool SmtpClient::waitForAuthenticated(int msec)
{
    return waitFor(m_authResult, msec);
}

bool SmtpClient::waitForMailSent(int msec)
{
    return waitFor(m_sendResult, msec);
}

bool SmtpClient::waitFor(Result &result, int msec)
{
    // A step that is already settled returns at once, and one never started (None) counts as false
    // without waiting.
    if (result == Result::Pending) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(this, &SmtpClient::readyConnected, &loop, &QEventLoop::quit);
        connect(this, &SmtpClient::authenticated, &loop, &QEventLoop::quit);
        connect(this, &SmtpClient::mailSent, &loop, &QEventLoop::quit);
        connect(this, &SmtpClient::errorOccurred, &loop, &QEventLoop::quit);
        timer.start(msec);
        // The signals above serve all three results, so a wake-up may belong to another one; the
        // loop goes on until this result is settled or the timer has fired.
        while (result == Result::Pending && timer.isActive())
            loop.exec();
        // The server's state is unknown after a time-out: give the connection up.
        if (result == Result::Pending)
            fail(tr("Timed out after %1 ms").arg(msec));
    }
    return result == Result::Ok;
}

void SmtpClient::sendCommand(const QByteArray &command)
{
    m_socket->write(command + "\r\n");
}

void SmtpClient::finishStep(Result &result, bool ok, const QString &error)
{
    // Stored before any signal goes out, so that slots and a waiting loop already see the outcome.
    // The result is recognised by its address below, so callers must pass the member itself and
    // not a copy.
    result = ok ? Result::Ok : Result::Failed;
    if (!ok) {
        m_lastError = error;
        emit errorOccurred(error);
        return;
    }
    if (&result == &m_connectResult)
        emit readyConnected();
    else if (&result == &m_authResult)
        emit authenticated();
    else
        emit mailSent();
}

void SmtpClient::fail(const QString &message)
{
    m_lastError = message;
    // Idle is set before abort(), so that onSocketError() ignores whatever the socket reports
    // while closing and onReadyRead() stops taking lines.
    m_step = Step::Idle;
    m_password.fill('\0');
    m_password.clear();
    // Results already Ok stay Ok: a connection lost during a mail fails the mail but not the login
    // before it.
    for (Result *result : {&m_connectResult, &m_authResult, &m_sendResult}) {
        if (*result == Result::Pending)
            *result = Result::Failed;
    }
    m_socket->abort();
    emit errorOccurred(message);
}

void SmtpClient::onSocketError()
{
    if (m_step == Step::Quit || m_step == Step::Idle)
        return;
    QString message = m_socket->errorString();
    // onSslErrors() may have left the certificate errors here; they go in front of the socket's
    // more general text.
    if (!m_lastError.isEmpty())
        message = m_lastError + QStringLiteral("; ") + message;
    fail(message);
}

void SmtpClient::onSslErrors(const QList<QSslError> &errors)
{
    // Never ignored: the handshake fails and onSocketError reports it.
    QStringList texts;
    for (const QSslError &error : errors)
        texts.append(error.errorString());
    m_lastError = texts.join(QStringLiteral("; "));
}

void SmtpClient::onEncrypted()
{
    // An SslConnection gets here too, but with the step still at Greeting: there the server speaks
    // first, inside TLS.
    if (m_step != Step::Handshake)
        return;
    // Forget what was learnt before TLS (RFC 3207) and greet again.
    m_capabilities.clear();
    m_step = Step::EhloAfterTls;
    sendCommand("EHLO " + ehloName());
}

QByteArray SmtpClient::ehloName() const
{
    // An address literal: the host's name is rarely a resolvable FQDN.
    const QHostAddress local = m_socket->localAddress();
    if (local.protocol() == QAbstractSocket::IPv6Protocol)
        return "[IPv6:" + local.toString().toLatin1() + "]";
    return "[" + local.toString().toLatin1() + "]";
}

void SmtpClient::onReadyRead()
{
    // What the server sends past a line's cap and a piece waits in the socket,
    // and TCP holds the server back: a reader slower than its server kept all
    // it had sent, and moved it all again for every line it took.
    const qint64 room = qint64(kMaxReplyLineLength) + kReadPieceBytes - m_buffer.size();
    // The buffer holds at most 131072 bytes: with 100000 left from the last pass, 31072 more are
    // read.
    if (room > 0)
        m_buffer += m_socket->read(room);
    // The lines a pass leaves when its slice is over are taken by a pass of
    // our own at the next turn: the socket says readyRead only for new bytes.
    const quint64 connection = m_connection;
    const ReadSlice slice;
    // Marks the first byte not yet taken. The buffer is cut once after the loop instead of being
    // moved for each line.
    int start = 0;
    int end;
    bool more = false;
    while ((end = m_buffer.indexOf('\n', start)) >= 0) {
        // Tested before the line is taken, so start still points at it and the next pass finds it
        // whole.
        if (slice.expired()) {
            more = true;
            break;
        }
        QByteArray line = m_buffer.mid(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        bool ok = false;
        const int code = line.left(3).toInt(&ok);
        // "250 text" and a bare "250" end a reply and "250-text" continues it; "25" and "250x" are
        // refused.
        if (!ok || line.size() < 3 || (line.size() > 3 && line.at(3) != ' ' && line.at(3) != '-')) {
            fail(tr("Malformed reply from the server"));
            return;
        }
        // Counts over all lines of one reply and restarts after its last. Continuation lines of
        // just "250-" count 4 bytes each, so the 65537th goes past the limit of 262144.
        m_replyBytes += line.size();
        if (m_replyBytes > kMaxReplyBytes) {
            fail(tr("Malformed reply from the server"));
            return;
        }
        m_replyLines.append(QString::fromUtf8(line.mid(4)));
        if (line.size() > 3 && line.at(3) == '-')
            continue;
        m_replyBytes = 0;
        const QStringList lines = m_replyLines;
        m_replyLines.clear();
        handleReply(code, lines);
        // A handler that connected again has a new buffer.
        if (m_connection != connection)
            return;
        // The session ended inside the handler, so lines still buffered are no longer judged;
        // connectToHost() clears them.
        if (m_step == Step::Idle) {
            m_buffer.remove(0, start);
            return;
        }
    }
    m_buffer.remove(0, start);
    if (m_buffer.size() > kMaxReplyLineLength) {
        fail(tr("Malformed reply from the server"));
        return;
    }
    // Bytes left in the socket for lack of room need the queued pass as well, since no new
    // readyRead announces them.
    if (more || m_socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &SmtpClient::onReadyRead, Qt::QueuedConnection);
}

void SmtpClient::parseCapabilities(const QStringList &lines)
{
    m_capabilities.clear();
    for (int i = 1; i < lines.size(); ++i)
        m_capabilities.append(lines.at(i).trimmed().toUpper());
}

void SmtpClient::sendNextRecipient()
{
    if (!m_pendingRecipients.isEmpty()) {
        m_step = Step::RcptTo;
        sendCommand("RCPT TO:<" + m_pendingRecipients.takeFirst() + ">");
        return;
    }
    // Reached once the list is used up. Replies 250, 550 and 251 to three recipients give a count
    // of 2, so DATA follows and the mail can still end Ok; only a count of 0 fails it.
    if (m_acceptedRecipients == 0) {
        sendCommand("RSET");
        m_step = Step::Rset;
        finishStep(m_sendResult, false, tr("The server accepted no recipient"));
        return;
    }
    m_step = Step::Data;
    sendCommand("DATA");
}

void SmtpClient::handleReply(int code, const QStringList &lines)
{
    const QString text = QStringLiteral("%1 %2").arg(code).arg(lines.join(QLatin1Char(' ')));
    const auto authFailed = [&]() {
        // Back to Ready instead of fail(), so that login() can be tried again on the same
        // connection.
        m_step = Step::Ready;
        m_password.fill('\0');
        m_password.clear();
        finishStep(m_authResult, false, text);
    };
    const auto sendFailed = [&]() {
        // RSET clears the transaction so the connection stays usable.
        sendCommand("RSET");
        // The next sendMail() is accepted only once the reply to RSET has brought the step back to
        // Ready.
        m_step = Step::Rset;
        finishStep(m_sendResult, false, text);
    };

    switch (m_step) {
    case Step::Greeting:
        if (code != 220)
            return fail(text);
        m_step = Step::Ehlo;
        sendCommand("EHLO " + ehloName());
        return;
    case Step::Ehlo:
    case Step::Helo:
        if (code != 250) {
            // Servers that do not know EHLO get the older HELO. Not with TlsConnection: a HELO
            // reply lists no capabilities, so STARTTLS could not be found in it.
            if (m_step == Step::Ehlo && code >= 500 && m_connectionType != TlsConnection) {
                m_step = Step::Helo;
                sendCommand("HELO " + ehloName());
                return;
            }
            return fail(text);
        }
        if (m_step == Step::Ehlo)
            parseCapabilities(lines);
        if (m_connectionType == TlsConnection && !isEncrypted()) {
            // No falling back to a clear session when TLS was asked for: the connection is given
            // up.
            if (!m_capabilities.contains(QStringLiteral("STARTTLS")))
                return fail(tr("The server does not offer STARTTLS"));
            m_step = Step::StartTls;
            sendCommand("STARTTLS");
            return;
        }
        // Ready comes before the signal, because a slot on readyConnected may call login()
        // straight away and that checks the step.
        m_step = Step::Ready;
        finishStep(m_connectResult, true);
        return;
    case Step::StartTls:
        if (code != 220)
            return fail(text);
        // Set before the handshake starts, since onEncrypted() goes on only from this step.
        m_step = Step::Handshake;
        m_socket->startClientEncryption();
        return;
    case Step::Handshake:
        // Nothing may arrive in the clear between STARTTLS and the handshake.
        return fail(tr("Unexpected reply before the TLS handshake"));
    case Step::EhloAfterTls:
        if (code != 250)
            return fail(text);
        parseCapabilities(lines);
        m_step = Step::Ready;
        finishStep(m_connectResult, true);
        return;
    case Step::AuthPlain:
    case Step::AuthLoginPassword:
        // Wiped before the code is looked at, whether or not the login succeeded.
        m_password.fill('\0');
        m_password.clear();
        if (code != 235)
            return authFailed();
        m_step = Step::Ready;
        finishStep(m_authResult, true);
        return;
    case Step::AuthLoginStart:
        if (code != 334)
            return authFailed();
        m_step = Step::AuthLoginUser;
        sendCommand(m_user.toBase64());
        return;
    case Step::AuthLoginUser:
        if (code != 334)
            return authFailed();
        m_step = Step::AuthLoginPassword;
        sendCommand(m_password.toBase64());
        m_password.fill('\0');
        m_password.clear();
        return;
    case Step::MailFrom:
        if (code != 250)
            return sendFailed();
        sendNextRecipient();
        return;
    case Step::RcptTo:
        // 251 also means accepted: the server will forward the mail. Any other code just leaves
        // the recipient out of the count.
        if (code == 250 || code == 251)
            ++m_acceptedRecipients;
        sendNextRecipient();
        return;
    case Step::Data:
        if (code != 354)
            return sendFailed();
        m_step = Step::Body;
        // The write hands the socket its own copy, so the message can be freed while the server is
        // still receiving it.
        m_socket->write(m_messageData + ".\r\n");
        m_messageData.clear();
        return;
    case Step::Body:
        // Only this reply means that the server has taken the mail; the 354 before it merely
        // invited the text.
        if (code != 250)
            return sendFailed();
        m_step = Step::Ready;
        finishStep(m_sendResult, true);
        return;
    case Step::Rset:
        // Any code will do, and no result is touched: the failure that led to RSET has already
        // been reported.
        m_step = Step::Ready;
        return;
    case Step::Quit:
        // The code does not matter here either; the disconnected signal that follows ends the loop
        // in quit().
        m_socket->disconnectFromHost();
        return;
    case Step::Idle:
    case Step::Ready:
        // Unasked replies (421 shutting down) end the session.
        return fail(text);
    }
}
