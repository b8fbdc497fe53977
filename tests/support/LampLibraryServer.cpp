/*
 * Runs a Python web server as a child process that lives as long as the object. The server picks
 * the port and prints it as its first line, so url() is of use only after start() has returned
 * true.
 */
#include "LampLibraryServer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

LampLibraryServer::LampLibraryServer(const QString &root)
    : m_root(root)
{
}

LampLibraryServer::~LampLibraryServer()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}

bool LampLibraryServer::start(const QString &certificate, const QString &key)
{
    QStringList args{QStringLiteral(TESTS_SOURCE_DIR "/support/lamp_library_server.py"), "--root", m_root};
    m_tls = !certificate.isEmpty();
    if (m_tls)
        args << "--cert" << certificate << "--key" << key;
    m_process.start(QStringLiteral("/usr/bin/python3"), args);
    if (!m_process.waitForStarted(10000))
        return false;
    // Waits for a whole line; a timeout or the end of the process ends the loop, and the
    // unreadable port then becomes 0.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(20000)) {
    }
    m_port = quint16(m_process.readLine().trimmed().toUInt());
    return m_port != 0;
}

QString LampLibraryServer::url() const
{
    return QStringLiteral("%1://127.0.0.1:%2/").arg(m_tls ? "https" : "http").arg(m_port);
}

bool LampLibraryServer::setRules(const QJsonObject &rules)
{
    // The rules lie in the served folder itself, so setRules() needs that folder to exist.
    QFile file(QDir(m_root).filePath(QStringLiteral("rules.json")));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(QJsonDocument(rules).toJson()) > 0;
}
