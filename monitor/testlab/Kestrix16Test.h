#pragma once

#include "KestrixTestBase.h"

class ArtNetEngine;

// Production test of the 1.6 splitter (one input with its thru connector, six
// outputs) on two test nodes: RDM checks through test node 1, then every
// connector drives in turn.
class Kestrix16Test : public KestrixTestBase
{
    Q_OBJECT
public:
    static constexpr int PortCount = 8;
    static constexpr int NodeCount = 2;
    static constexpr int TotalSteps = 28;
    static constexpr quint16 PushedExpected = 1;

    explicit Kestrix16Test(ArtNetEngine *engine);

    static QStringList splitterPortNames();
    // Whether jig port `port` must carry the pattern that `driving` sends.
    static bool carriesPattern(int driving, int port);
    // Whether the pass of `driving` is compared at all.
    static bool comparesPass(int driving);

protected:
    void compareDrivingPort() override;
    int passCount() const override { return PortCount; }
};
