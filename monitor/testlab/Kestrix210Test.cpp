#include "Kestrix210Test.h"

#include "GlobalVar.h"

namespace {

// Jig ports with the rear connection.
constexpr int kBBack = 0;
constexpr int kABack = 1;
constexpr int kAFront = 2;
constexpr int kBFront = 3;
constexpr int kFirstOutput = 4;   // outputs 1 to 6 follow input A
constexpr int kFirstBOutput = 10; // outputs 7 to 10 follow input B
// Without it the jig starts at "Input A front".
constexpr int kNoRearShift = 2;

KestrixTestBase::Layout layout210()
{
    KestrixTestBase::Layout layout;
    layout.settingsGroup = QStringLiteral("Kestrix210");
    layout.nodes = Kestrix210Test::NodeCount;
    layout.rdmPorts = 2;
    layout.totalProgress = Kestrix210Test::TotalSteps;
    layout.pushedExpected = Kestrix210Test::PushedExpected;
    layout.pushPrompt = QT_TRANSLATE_NOOP("KestrixTestBase", "Push all 12 buttons once.");
    layout.rebootNodes = {1, 3};
    return layout;
}

// The input (A or B) a connector belongs to, with the rear connection.
char groupOf(int port)
{
    if (port == kBBack || port == kBFront)
        return 'B';
    if (port == kABack || port == kAFront)
        return 'A';
    return port < kFirstBOutput ? 'A' : 'B';
}

bool isInput(int port)
{
    return port < kFirstOutput;
}

bool noRear()
{
    return GlobalVar::instance()->getCmdTestNoRear();
}

} // namespace

Kestrix210Test::Kestrix210Test(ArtNetEngine *engine)
    : KestrixTestBase(engine, PortCount, splitterPortNames(), layout210())
{
}

QStringList Kestrix210Test::splitterPortNames()
{
    QStringList names{QStringLiteral("Input B back"), QStringLiteral("Input A back"), QStringLiteral("Input A front"),
                      QStringLiteral("Input B front")};
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("Output %1").arg(i);
    return names;
}

bool Kestrix210Test::carriesPattern(int driving, int port)
{
    // An input feeds its other connector and its outputs; an output feeds
    // back to both connectors of its input and to no other output.
    if (groupOf(port) != groupOf(driving))
        return false;
    return isInput(driving) || isInput(port);
}

bool Kestrix210Test::carriesPatternNoRear(int driving, int port)
{
    // The front connectors alone: a front input feeds only its outputs.
    const int d = driving + kNoRearShift;
    const int p = port + kNoRearShift;
    if (isInput(d) && isInput(p))
        return false;
    return carriesPattern(d, p);
}

int Kestrix210Test::passCount() const
{
    return noRear() ? NoRearPortCount : PortCount;
}

QString Kestrix210Test::endDataText() const
{
    return noRear() ? QStringLiteral("--> End data test with No rear") : QStringLiteral("--> End data test");
}

void Kestrix210Test::compareDrivingPort()
{
    if (noRear()) {
        checkResultNoRear();
        return;
    }
    const int driving = drivingPort;
    comparePorts([driving](int port) { return carriesPattern(driving, port); }, PortCount,
                 QStringLiteral("Check results"), QStringLiteral("--> ERROR "), 0);
}

void Kestrix210Test::checkResultNoRear()
{
    const int driving = drivingPort;
    comparePorts([driving](int port) { return carriesPatternNoRear(driving, port); }, NoRearPortCount,
                 QStringLiteral("Check results without rear connection"), QStringLiteral("--> ERROR "),
                 kNoRearShift);
}
