#pragma once

#include <QHostAddress>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class ArtNetEngine;

// Debian's olad as a real Art-Net node inside the test's own network
// namespace. olad refuses to run as root, so it runs as "nobody"; it sits on
// a veth pair of the namespace at NodeAddress and broadcasts its replies to
// 10.77.0.255, which this host's sockets on the Art-Net port receive. The
// engine under test polls from 127.0.0.1 to 127.255.255.255, which olad's
// wildcard socket receives.
class OlaNode
{
public:
    static const QHostAddress NodeAddress;
    static const char *const ShortName;

    OlaNode();
    ~OlaNode();

    // Empty when olad can run here; otherwise why not (the test skips).
    QString unavailableReason();
    // Starts olad and waits until its Art-Net port is up.
    bool start(QString *error = nullptr);
    // Before start(): olad also serves HTTP on HttpPort (its DMX and
    // counters pages); off unless asked for.
    void enableHttp() { m_http = true; }
    static constexpr quint16 HttpPort = 9090;
    // Patches the Art-Net device's input ports 0, 1, ... to these universes
    // (olad maps universe u to Art-Net port-address u).
    bool patchInputs(const QList<int> &universes, QString *error = nullptr);
    // The body of an HTTP GET to olad; empty on failure.
    static QByteArray httpGet(const QString &path);
    // An engine on 127.0.0.1 whose polls reach olad; bound, not yet polling.
    static std::unique_ptr<ArtNetEngine> makeEngine();
    // Terminates olad and waits for it.
    void stop();
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    QString log() const { return m_log; }

private:
    bool setUpNetwork(QString *error);
    bool writeConfig(QString *error);

    QTemporaryDir m_configDir;
    QProcess m_process;
    QString m_log;
    bool m_networkReady = false;
    bool m_http = false;
};
