#pragma once

#include <QFile>
#include <QSettings>
#include <QString>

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

} // namespace EndToEnd
