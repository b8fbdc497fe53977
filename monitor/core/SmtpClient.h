#pragma once

#include <QByteArray>
#include <QObject>
#include <QSslConfiguration>
#include <QSslError>
#include <QString>
#include <QStringList>

class MimeMessage;
class QSslSocket;

// A small SMTP client over QSslSocket: EHLO, STARTTLS or implicit TLS,
// AUTH PLAIN / LOGIN and DATA with dot-stuffing. Every operation starts
// asynchronously; the matching waitFor...() runs a local event loop until the
// step is done and tells whether it succeeded.
class SmtpClient : public QObject
{
    Q_OBJECT
public:
    enum ConnectionType { TcpConnection = 0, SslConnection = 1, TlsConnection = 2 };
    enum AuthMethod { AuthPlain = 0, AuthLogin = 1 };

    SmtpClient(const QString &host = QStringLiteral("localhost"), int port = 25,
               ConnectionType connectionType = TcpConnection, QObject *parent = nullptr);
    ~SmtpClient() override;

    QString getHost() const { return m_host; }
    int getPort() const { return m_port; }
    ConnectionType getConnectionType() const { return m_connectionType; }

    // TLS settings (trusted certificates); certificate errors always fail.
    void setSslConfiguration(const QSslConfiguration &configuration) { m_sslConfiguration = configuration; }
    QSslConfiguration sslConfiguration() const { return m_sslConfiguration; }

    void connectToHost();
    // The password is only ever sent over an encrypted connection.
    void login(const QString &user, const QString &password, AuthMethod method = AuthPlain);
    void sendMail(const MimeMessage &message);
    // Ends the dialogue with QUIT and closes the connection.
    void quit();

    bool waitForReadyConnected(int msec = 30000);
    bool waitForAuthenticated(int msec = 30000);
    bool waitForMailSent(int msec = 30000);

    bool isEncrypted() const;
    // Why the last failed step failed (a server reply or a socket error).
    QString lastError() const { return m_lastError; }
    // The capabilities the server announced in its last EHLO reply.
    QStringList serverCapabilities() const { return m_capabilities; }

    void setQuitTimeout(int msec) { m_quitTimeout = msec; }

signals:
    void readyConnected();
    void authenticated();
    void mailSent();
    void errorOccurred(const QString &message);

private:
    enum class Result { None, Pending, Ok, Failed };
    enum class Step {
        Idle, Greeting, Ehlo, Helo, StartTls, Handshake, EhloAfterTls, Ready,
        AuthPlain, AuthLoginStart, AuthLoginUser, AuthLoginPassword,
        MailFrom, RcptTo, Data, Body, Rset, Quit
    };

    void onReadyRead();
    void onEncrypted();
    void onSocketError();
    void onSslErrors(const QList<QSslError> &errors);
    void handleReply(int code, const QStringList &lines);
    void sendCommand(const QByteArray &command);
    void fail(const QString &message);
    void finishStep(Result &result, bool ok, const QString &error = QString());
    bool waitFor(Result &result, int msec);
    void sendNextRecipient();
    void parseCapabilities(const QStringList &lines);
    QByteArray ehloName() const;

    QString m_host;
    int m_port;
    ConnectionType m_connectionType;
    QSslConfiguration m_sslConfiguration;
    QSslSocket *m_socket;
    QByteArray m_buffer;
    // Counts the connections made: a reply's handler can make the next one.
    quint64 m_connection = 0;
    QStringList m_replyLines;
    // Bytes of the lines of the reply under way.
    int m_replyBytes = 0;
    Step m_step = Step::Idle;
    QStringList m_capabilities;
    QString m_lastError;
    // QUIT waits this long for the server's goodbye before closing anyway.
    int m_quitTimeout = 2000;

    Result m_connectResult = Result::None;
    Result m_authResult = Result::None;
    Result m_sendResult = Result::None;

    QByteArray m_user;
    QByteArray m_password;
    QList<QByteArray> m_pendingRecipients;
    int m_acceptedRecipients = 0;
    QByteArray m_messageData;
};
