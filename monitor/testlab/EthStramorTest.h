#pragma once

#include "StramorTestBase.h"

#include <QHostAddress>
#include <QList>
#include <QStringList>
#include <QVector>

class ArtNetEngine;

// Production test of the managed switches with 12, 13, 14 and 16 ports:
// LEDs, power supplies, fans, reset button, port speeds, I2C, port traffic
// through four test stations and PoE, driven over the switch's web pages.
class EthStramorTest : public StramorTestBase
{
    Q_OBJECT
public:
    static constexpr int MaxPorts = 16;
    static constexpr int StationCount = 4;
    static constexpr int TotalSteps = 21;
    static constexpr int FinishStep = 21;
    // Waits of the sequence; tests scale them through setWaitScale.
    static constexpr int TrafficWaitMs = 5000;
    static constexpr int PoeFirstWaitMs = 1000;
    static constexpr int PoeSecondWaitMs = 5000;
    static constexpr int FanReadSleepMs = 3000;

    EthStramorTest(ArtNetEngine *engine, int ports);

    static QString defaultPortAddress(int index);
    static QString stationInterface(int index);
    // Station entry that serves port index i.
    static int stationOf(int index) { return (index % 2) + 2 * (index / 8); }

protected slots:
    void step() override;

private:
    void setIps();
    void testLed();
    void testMALed();
    void testPsu();
    void checkPsu();
    void testFan();
    void checkFan();
    void testMAFan();
    void checkMAFan();
    void testReset();
    void checkReset();
    void getSpeeds();
    void checkSpeeds();
    void testI2C();
    void checkI2C();
    void testPort();
    void checkPort();
    void testPortResults();
    void checkPortResults();
    void checkPingResult(int a, int b, int slot);
    void analyzePingResult();
    void testPoe();
    void checkPoe();
    void analyzePoeResult();
    void resetCounters() override;

    int targetOf(int index) const { return index + 1 == portCount ? 0 : index + 1; }

    QHostAddress secondAddress;
    QVector<QHostAddress> portAddresses;
    QVector<QHostAddress> stationAddresses;
    int stationCount = StationCount;
    int psuStep = 0;
    int resetStep = 0;
    int fanStep = 0;
    int i2cCycle = 0;
    int portCycle = 0;
    int poeCycle = 0;
    bool pingFlags[MaxPorts + 1][2] = {};
    // This run's ping command of a port index reached the station's shell.
    bool commandAccepted[MaxPorts] = {};
};
