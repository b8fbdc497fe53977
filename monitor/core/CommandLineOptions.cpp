#include "CommandLineOptions.h"

#include "CoreLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <optional>

namespace {

// The argument after the first occurrence of the option, if there is one.
std::optional<QString> valueOf(const QStringList &args, const QString &option)
{
    const int i = args.indexOf(option);
    if (i < 0 || i + 1 >= args.size())
        return std::nullopt;
    return args.at(i + 1);
}

// A decimal number, or `fallback` when the text is not one.
int number(const QString &text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : fallback;
}

QString address(const QString &text)
{
    return QHostAddress(text).isNull() ? QString() : text;
}

} // namespace

CommandLineOptions CommandLineOptions::parse(const QStringList &args)
{
    CommandLineOptions o;
    auto has = [&args](const char *option) { return args.contains(QLatin1String(option)); };
    auto value = [&args](const char *option) { return valueOf(args, QLatin1String(option)); };

    o.test = has("-test");
    if (has("-rdmerror")) {
        o.rdmError = true;
        // Present without a usable level means level 0, not the default 1.
        const auto v = value("-rdmerror");
        o.rdmErrorLevel = v ? number(*v, 0) : 0;
    }
    o.rdmForceDiscovery = has("-rdmforcedicovery");
    if (const auto v = value("-ip1"))
        o.ip1 = address(*v);
    if (const auto v = value("-ip2"))
        o.ip2 = address(*v);
    if (const auto v = value("-product"))
        o.productNo = number(*v, 0);
    if (const auto v = value("-serial"))
        o.serial = number(*v, 0);
    if (const auto v = value("-timeout"))
        o.timeOut = qMin(number(*v, 0), MaxTimeOut);
    if (const auto v = value("-testlog"))
        o.testLogFile = resolveTestLog(*v);
    o.testNoIps = has("-testnoips");
    o.testNoConfig = has("-testnoconfig");
    o.testDisconnect = has("-testdisconnect");
    o.testLed = has("-testled");
    o.testFan = has("-testfan");
    if (const auto v = value("-testfanmaxrpm"))
        o.testFanMaxRpm = number(*v, 8000);
    if (const auto v = value("-testfanminrpm"))
        o.testFanMinRpm = number(*v, 1000);
    if (has("-testports")) {
        o.testPorts = true;
        if (const auto v = value("-testports"))
            o.noPorts = number(*v, 0);
    }
    o.testPollDut = has("-testpolldut");
    o.testSerial = has("-testserial");
    o.testError = has("-testerror");
    o.testPsu = has("-testpsu");
    o.testI2C = has("-testi2c");
    o.testPoe = has("-testpoe");
    o.testNoPoll = has("-testnopoll");
    o.testReset = has("-testreset");
    if (const auto v = value("-testrdmuid"))
        o.testRdmUid = *v;
    if (const auto v = value("-testfirmware"))
        o.firmwareFile = *v;
    o.testInterface = has("-testinterface");
    o.exitOnFinish = has("-testexit");
    o.logToStdout = has("-testlogstdout");
    o.testReboot = has("-testreboot");
    o.testNoRear = has("-testnorear");
    return o;
}

QString CommandLineOptions::resolveTestLog(const QString &value)
{
    if (value.startsWith(QDir::separator())) {
        // An absolute log path is made ready: its folder chain and an empty file.
        if (!QDir().mkpath(QFileInfo(value).absolutePath()))
            return QString();
        if (!QFileInfo::exists(value)) {
            QFile file(value);
            if (!file.open(QIODevice::ReadWrite))
                return QString();
            file.close();
        }
        // A folder of that name cannot take a log.
        return QFileInfo(value).isFile() ? value : QString();
    }
    // A relative path must name an existing file; nothing is created for it.
    const QString path = QDir::cleanPath(QDir::currentPath() + QLatin1Char('/') + value);
    qCDebug(lcCore).noquote() << "test log file:" << path;
    return QFileInfo(path).isFile() ? path : QString();
}
