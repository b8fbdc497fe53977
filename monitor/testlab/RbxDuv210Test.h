#pragma once

#include "RbxArtNetTest.h"

class ArtNetEngine;

// Production test of the 14-port DMX hub: four passes, one per setting of the
// input and output switches; in each, every connector drives in turn through
// four Art-Net test nodes and the others are compared with what that setting
// lets through.
class RbxDuv210Test : public RbxArtNetTest
{
    Q_OBJECT
public:
    static constexpr int PortCount = 14;
    static constexpr int NodeCount = 4;
    static constexpr int DataIntervalMs = 200;
    static constexpr int TotalSteps = 341;
    static constexpr int FinalStep = 30;

    explicit RbxDuv210Test(ArtNetEngine *engine);

    static QStringList hubPortNames();
    // Whether jig port `port` must carry the pattern of `driving` in a pass (1 to 4).
    static bool carriesPattern(int pass, int driving, int port);

public slots:
    void startTest() override;
    void stopTest() override;

protected slots:
    void step() override;

private:
    void setIps();
    void setInSwitch(const QString &state);
    void setOutSwitch(const QString &zone);
    void checkResult();

    int totalProgress = 0;
    bool quick = false;
};
