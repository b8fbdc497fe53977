/*
 * Switches multicast on for the loopback interface by running the ip tool and waiting for each
 * call. enable() sets the interface flag first and adds the route only if that worked.
 */
#include "LoopbackMulticast.h"

#include <QProcess>
#include <QStringList>

namespace {

bool runIp(const QStringList &arguments, QString *error)
{
    QProcess ip;
    ip.start(QStringLiteral("ip"), arguments);
    if (!ip.waitForFinished(10000) || ip.exitStatus() != QProcess::NormalExit || ip.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("ip %1: %2").arg(arguments.join(QLatin1Char(' ')),
                                                    QString::fromLocal8Bit(ip.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

} // namespace

namespace LoopbackMulticast {

bool enable(QString *error)
{
    return runIp({"link", "set", "lo", "multicast", "on"}, error) && setDefaultRoute(true, error);
}

bool setDefaultRoute(bool present, QString *error)
{
    if (present)
        return runIp({"route", "replace", "224.0.0.0/4", "dev", "lo"}, error);
    // Already gone is fine.
    QString ignored;
    // The result is dropped because ip fails when the route is absent, so removing it twice still
    // returns true and leaves the caller's error untouched.
    runIp({"route", "del", "224.0.0.0/4", "dev", "lo"}, &ignored);
    return true;
}

} // namespace LoopbackMulticast
