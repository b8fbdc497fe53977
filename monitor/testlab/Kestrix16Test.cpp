/*
 * Describes the eight-connector splitter to the shared sequence in KestrixTestBase: its layout,
 * its port names and which jig ports must receive the pattern of the driving one. The base calls
 * compareDrivingPort() once for each of the passCount() passes, with drivingPort naming the
 * sender.
 */
#include "Kestrix16Test.h"

namespace {

constexpr int kInput = 0;
constexpr int kThru = 1;
constexpr int kFirstOutput = 2;
// The passes of outputs 5 and 6 send their frames and report nothing.
constexpr int kLastComparedOutput = 5;

KestrixTestBase::Layout layout16()
{
    KestrixTestBase::Layout layout;
    layout.settingsGroup = QStringLiteral("Kestrix16");
    layout.nodes = Kestrix16Test::NodeCount;
    layout.rdmPorts = 1;
    layout.totalProgress = Kestrix16Test::TotalSteps;
    layout.pushedExpected = Kestrix16Test::PushedExpected;
    layout.pushPrompt = QT_TRANSLATE_NOOP("KestrixTestBase", "Push the input button once.");
    layout.rebootNodes = {1};
    return layout;
}

} // namespace

Kestrix16Test::Kestrix16Test(ArtNetEngine *engine)
    : KestrixTestBase(engine, PortCount, splitterPortNames(), layout16())
{
}

QStringList Kestrix16Test::splitterPortNames()
{
    QStringList names{QStringLiteral("Input"), QStringLiteral("Thru")};
    for (int i = 1; i <= 6; ++i)
        names << QStringLiteral("Output %1").arg(i);
    return names;
}

bool Kestrix16Test::comparesPass(int driving)
{
    // Ports 0 to 5 are compared, that is input, thru and outputs 1 to 4; ports 6 and 7 are outputs
    // 5 and 6.
    return driving >= kInput && driving <= kLastComparedOutput;
}

bool Kestrix16Test::carriesPattern(int driving, int port)
{
    // The input and its thru feed everything; an output only feeds back to them.
    if (driving == kInput || driving == kThru)
        return true;
    // With output 1 driving (port 2), ports 0 and 1 must carry the pattern and port 3 must not.
    return driving >= kFirstOutput && (port == kInput || port == kThru);
}

void Kestrix16Test::compareDrivingPort()
{
    const int driving = drivingPort;
    if (!comparesPass(driving))
        return;
    comparePorts([driving](int port) { return carriesPattern(driving, port); }, PortCount,
                 QStringLiteral("Check results"), QStringLiteral("--> ERROR "), 0);
}
