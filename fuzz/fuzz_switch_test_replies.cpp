// Replies of a switch and of a test station as the switch production tests
// judge them: every reader gets the same bytes, with the fan and port counts
// of one of the models.
// Functions: StramorChecks::replyText, poeSupplyMatches, powerMatches, version,
// buttonPressed, judgeFans, maFanLine, judgeSpeeds, pingResult, judgeTraffic, judgePoe.

#include "MonitorFuzz.h"

#include "StramorChecks.h"

#include <QByteArray>
#include <QString>

namespace {

// The switch models as the two test generations judge them: fans and the
// fans held to the limits, ports, the last PoE port and the debug count.
struct Model
{
    int fans;
    QList<int> held;
    int ports;
    int lastPoePort;
    bool debugCount;
};

const Model kModels[] = {
    {2, {1, 2}, 10, 10, false}, {2, {2}, 12, 10, false},        {2, {1, 2}, 14, 10, false},
    {4, {1, 2, 3, 4}, 26, 24, true}, {4, {1, 2, 3, 4}, 12, 24, true}, {4, {1, 2, 3, 4}, 50, 24, true},
    {1, {}, 1, 1, false},
};
constexpr int kModelCount = int(sizeof kModels / sizeof kModels[0]);

} // namespace

FUZZ_SET_UP(Fuzz::monitorApplication())

// Input: byte 0 picks the model, the rest is the reply.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 256 * 1024)
        return 0;
    const Model &model = kModels[data[0] % kModelCount];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const QString text = StramorChecks::replyText(bytes);
    StramorChecks::poeSupplyMatches(text, 0, 1);
    StramorChecks::poeSupplyMatches(text, 1, 0);
    StramorChecks::powerMatches(text, 1);
    QString version;
    StramorChecks::version(text, &version);
    StramorChecks::buttonPressed(text);
    StramorChecks::judgeFans(text, model.fans, model.held, 1000, 8000);
    StramorChecks::maFanLine(text);
    StramorChecks::judgeSpeeds(text, model.ports);
    StramorChecks::pingResult(bytes);
    if (StramorChecks::judgeTraffic(text, model.ports).isEmpty())
        __builtin_trap(); // a reply always gives a verdict or says it has none
    const QStringList poe = StramorChecks::judgePoe(text, model.ports, model.lastPoePort, model.debugCount);
    if (poe.size() > model.ports)
        __builtin_trap(); // one line per port record at most
    return 0;
}
