#pragma once

#include "KestrixTestBase.h"

class ArtNetEngine;

// Production test of the 2.10 splitter (inputs A and B with a back and a
// front connector each, ten outputs) on four test nodes. Without the rear
// connection ("-testnorear") the jig holds only the twelve front connectors.
class Kestrix210Test : public KestrixTestBase
{
    Q_OBJECT
public:
    static constexpr int PortCount = 14;
    static constexpr int NoRearPortCount = 12;
    static constexpr int NodeCount = 4;
    static constexpr int TotalSteps = 33;
    static constexpr quint16 PushedExpected = 0x0FFF;

    explicit Kestrix210Test(ArtNetEngine *engine);

    static QStringList splitterPortNames();
    // Whether jig port `port` must carry the pattern that `driving` sends,
    // with the rear connectors cabled or without them.
    static bool carriesPattern(int driving, int port);
    static bool carriesPatternNoRear(int driving, int port);

protected:
    void compareDrivingPort() override;
    int passCount() const override;
    QString endDataText() const override;

private:
    void checkResultNoRear();
};
