#pragma once

#include <QString>
#include <QStringList>

// The monitor's command-line options, parsed once at start. Flags match an
// argument exactly and case-sensitively anywhere in the list; a value option
// takes the argument right after its first occurrence, whatever it looks like.
// Nothing is reported as wrong: bad values fall back to documented values.
class CommandLineOptions
{
public:
    // Program path first, as QCoreApplication::arguments() gives it.
    static CommandLineOptions parse(const QStringList &arguments);

    bool test = false;
    bool rdmError = false;
    int rdmErrorLevel = 1;
    bool rdmForceDiscovery = false;
    QString ip1;
    QString ip2;
    int productNo = 0;
    int serial = 0;
    // Seconds; held where its milliseconds still fit an int (the test lab's timers).
    static constexpr int MaxTimeOut = 2147483;
    int timeOut = 300;
    QString testLogFile;
    bool testNoIps = false;
    bool testNoConfig = false;
    bool testDisconnect = false;
    bool testLed = false;
    bool testFan = false;
    int testFanMaxRpm = 8000;
    int testFanMinRpm = 1000;
    bool testPorts = false;
    int noPorts = 0;
    bool testPollDut = false;
    bool testSerial = false;
    bool testError = false;
    bool testPsu = false;
    bool testI2C = false;
    bool testPoe = false;
    bool testNoPoll = false;
    bool testReset = false;
    QString testRdmUid;
    QString firmwareFile;
    bool testInterface = false;
    bool exitOnFinish = false;
    bool logToStdout = false;
    bool testReboot = false;
    bool testNoRear = false;

private:
    static QString resolveTestLog(const QString &value);
};
