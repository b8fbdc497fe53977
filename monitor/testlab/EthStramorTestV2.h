#pragma once

#include "StramorTestBase.h"

class ArtNetEngine;

// Production test of the 26-port switch: LEDs, power supply prompt, four
// fans, mode button, port speeds on the SFP and the copper links, traffic
// through one test station and PoE on every port.
class EthStramorTestV2 : public StramorTestBase
{
    Q_OBJECT
public:
    static constexpr int MaxPorts = 26;
    static constexpr int TotalSteps = 17;
    static constexpr int FinishStep = 17;
    static constexpr int FanReadSleepMs = 8000;
    static constexpr int PoeWaitMs = 5000;
    // The last port whose PoE power is judged.
    static constexpr int LastPoePort = 24;
    static constexpr int StationProductNo = 52;

    EthStramorTestV2(ArtNetEngine *engine, int ports);

protected slots:
    void step() override;

private:
    void setIps();
    void testLed();
    void testPsu();
    void testFan();
    void checkFan();
    void testButton();
    void checkButton();
    void getSpeeds();
    void checkSpeeds();
    void analyzeSpeeds();
    void testPorts();
    void checkPorts();
    void checkPortResults();
    void testPoe();
    void checkPoe();
    void analyzePoeResult();
    void resetCounters() override;
    QString stationPage(const char *page26D) const;

    QHostAddress stationAddress;
    int fanStep = 0;
    int buttonStep = 0;
    int speedCycle = 0;
    int poeCycle = 0;
    // This run's start request reached the station.
    bool trafficStarted = false;
};
