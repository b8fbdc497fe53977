/*
 * Runs a Python SMTP server as a child process and turns the lines it prints into data for a test.
 * A PORT line fills m_port, and lines holding a JSON object are appended to m_events in order of
 * arrival. events() filters that list by kind, and waitForEvents() and messages() both build on
 * it. start() must have returned true before port() is of use.
 */
#include "SmtpTestServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSignalSpy>

SmtpTestServer::SmtpTestServer(QObject *parent)
    : QObject(parent)
{
    // Separate channels keep the child's error output out of the lines that readOutput() parses.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &SmtpTestServer::readOutput);
    connect(&m_process, &QProcess::readyReadStandardError, this,
            [this]() { qWarning("smtp server: %s", m_process.readAllStandardError().constData()); });
}

SmtpTestServer::~SmtpTestServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        // The child first sees the end of its input and has 5 s to finish; kill() comes only after
        // that. The second wait lets it end before m_process is destroyed.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

bool SmtpTestServer::makeCertificate(const QString &dir, QString *certificate, QString *key)
{
    *certificate = QDir(dir).filePath(QStringLiteral("cert.pem"));
    *key = QDir(dir).filePath(QStringLiteral("key.pem"));
    // -nodes writes the key without a pass phrase, so nothing has to be typed to load it. Both
    // output paths are already filled in at this point, so only the return value tells whether the
    // files were made.
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                   "-keyout", *key, "-out", *certificate, "-days", "2", "-subj", "/CN=localhost",
                   "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
        qWarning("openssl: %s", openssl.readAllStandardError().constData());
        return false;
    }
    return true;
}

bool SmtpTestServer::start(const Options &options)
{
    QStringList args{QStringLiteral(TESTS_SOURCE_DIR "/support/smtp_server.py")};
    args << "--mode" << (options.mode == Plain ? "plain" : options.mode == StartTls ? "starttls" : "tls");
    if (options.mode != Plain)
        args << "--cert" << options.certificate << "--key" << options.key;
    args << "--user" << options.user << "--password" << options.password;
    if (options.authRequired)
        args << "--auth-required";
    m_process.start(QStringLiteral("/usr/bin/python3"), args);
    if (!m_process.waitForStarted(10000))
        return false;
    QElapsedTimer timer;
    timer.start();
    // A started process is not yet a listening server, so this waits for the PORT line.
    // waitForReadyRead() emits the ready signal itself, which runs readOutput() without an event
    // loop. An early exit of the child ends the loop before the 20 s are over.
    while (m_port == 0 && m_process.state() == QProcess::Running && timer.elapsed() < 20000)
        m_process.waitForReadyRead(1000);
    return m_port != 0;
}

void SmtpTestServer::readOutput()
{
    m_buffer += m_process.readAllStandardOutput();
    int end;
    // Output may arrive in pieces, so an unfinished line stays in the buffer. "PORT 25" followed
    // by "25\n" sets nothing at first and then port 2525.
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        const QByteArray line = m_buffer.left(end).trimmed();
        m_buffer.remove(0, end + 1);
        if (line.startsWith("PORT ")) {
            m_port = static_cast<quint16>(line.mid(5).toUInt());
            continue;
        }
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        if (doc.isObject())
            m_events.append(doc.object());
    }
}

bool SmtpTestServer::waitForEvents(const QString &kind, int count, int msec)
{
    QElapsedTimer timer;
    timer.start();
    // The count covers everything received since the start, not just new events: to wait for a
    // second "auth" after one has arrived, pass 2.
    while (events(kind).size() < count && timer.elapsed() < msec) {
        // spy.wait() runs the event loop, which lets readOutput() add events. A signal that came
        // before the spy existed costs at most one slice of 100 ms, as the list is then counted
        // again.
        QSignalSpy spy(&m_process, &QProcess::readyReadStandardOutput);
        spy.wait(100);
    }
    return events(kind).size() >= count;
}

QList<QJsonObject> SmtpTestServer::events(const QString &kind) const
{
    QList<QJsonObject> out;
    for (const QJsonObject &event : m_events) {
        if (event.value(QStringLiteral("event")).toString() == kind)
            out.append(event);
    }
    return out;
}

QList<QByteArray> SmtpTestServer::messages() const
{
    QList<QByteArray> out;
    // The message bytes travel as base64 because a JSON string cannot carry arbitrary bytes.
    for (const QJsonObject &event : events(QStringLiteral("message")))
        out.append(QByteArray::fromBase64(event.value(QStringLiteral("data")).toString().toLatin1()));
    return out;
}
