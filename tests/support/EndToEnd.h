#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QString>
#include <QTest>

// What the tests that run the real program share: its settings file under
// the test's private home, reading back what it wrote, and the Network
// settings that -nohost makes it use.
namespace EndToEnd {

inline QString settingsPath()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/CorvaneCo/TessaraMonitor.conf");
}

inline QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline void setNetwork(QSettings &settings, const QString &interface, const QString &ip, const QString &subnet,
                       const QString &bcast)
{
    settings.setValue("Network/interface", interface);
    settings.setValue("Network/mac", "02:00:00:4d:4f:4e");
    settings.setValue("Network/ip", ip);
    settings.setValue("Network/subnet", subnet);
    settings.setValue("Network/bcast", bcast);
    settings.setValue("Network/limited", false);
}

// Whether a UDP socket of this network namespace is bound to `port`.
inline bool udpPortBound(quint16 port)
{
    QFile table(QStringLiteral("/proc/net/udp"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray local = ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0') + ' ';
    for (const QByteArray &line : table.readAll().split('\n')) {
        // "  sl  local_address rem_address ...": the local address is the second field.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 1 && (fields.at(1) + ' ').endsWith(local))
            return true;
    }
    return false;
}

// Waits until the program has bound `port`: start-up under ASan on a loaded
// machine takes as long as it takes, so the wait ends on the event (or on
// the program's exit), and `msec` only catches a start-up that hangs.
inline bool waitForUdpPort(quint16 port, const QProcess &program, int msec = 300000)
{
    QElapsedTimer clock;
    clock.start();
    while (!udpPortBound(port)) {
        if (program.state() != QProcess::Running || clock.elapsed() > msec)
            return false;
        QTest::qWait(50);
    }
    return true;
}

} // namespace EndToEnd
