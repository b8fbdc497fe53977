#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>

// lamp_library_server.py run for one test: serves a folder over http (or
// https with the given certificate) on 127.0.0.1, with per-path rules.
class LampLibraryServer
{
public:
    explicit LampLibraryServer(const QString &root);
    ~LampLibraryServer();
    LampLibraryServer(const LampLibraryServer &) = delete;
    LampLibraryServer &operator=(const LampLibraryServer &) = delete;

    bool start(const QString &certificate = QString(), const QString &key = QString());
    // "http://127.0.0.1:port/" or https.
    QString url() const;
    // Replaces the rules (path → rule object, see the script).
    bool setRules(const QJsonObject &rules);
    QString root() const { return m_root; }

private:
    QString m_root;
    QProcess m_process;
    bool m_tls = false;
    quint16 m_port = 0;
};
