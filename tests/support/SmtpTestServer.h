#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>

// The loopback SMTP server of smtp_server.py (aiosmtpd) run for one test; it
// reports each AUTH attempt and each received message.
class SmtpTestServer : public QObject
{
    Q_OBJECT
public:
    enum Mode { Plain, StartTls, ImplicitTls };

    struct Options {
        Mode mode = Plain;
        QString certificate;   // PEM files for StartTls and ImplicitTls
        QString key;
        QString user;
        QString password;
        bool authRequired = false;
    };

    explicit SmtpTestServer(QObject *parent = nullptr);
    ~SmtpTestServer() override;

    // Writes a self-signed certificate for 127.0.0.1/localhost into dir.
    static bool makeCertificate(const QString &dir, QString *certificate, QString *key);

    bool start(const Options &options);
    quint16 port() const { return m_port; }

    // Waits until `count` events of the kind ("auth", "message") arrived.
    bool waitForEvents(const QString &kind, int count = 1, int msec = 10000);
    QList<QJsonObject> events(const QString &kind) const;
    // The raw bytes of every received message (after the server undid dot-stuffing).
    QList<QByteArray> messages() const;

private:
    void readOutput();

    QProcess m_process;
    QByteArray m_buffer;
    quint16 m_port = 0;
    QList<QJsonObject> m_events;
};
