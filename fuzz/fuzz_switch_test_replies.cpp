// Replies of a switch and of a test station as the switch production tests
// judge them: every reader gets the same bytes.

#include "MonitorFuzz.h"

#include "StramorChecks.h"

#include <QByteArray>
#include <QString>

FUZZ_SET_UP(Fuzz::monitorApplication())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 256 * 1024)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QString text = StramorChecks::replyText(bytes);
    StramorChecks::poeSupplyMatches(text, 0, 1);
    StramorChecks::powerMatches(text, 1);
    QString version;
    StramorChecks::version(text, &version);
    StramorChecks::buttonPressed(text);
    StramorChecks::judgeFans(text, 4, {1, 2, 3, 4}, 1000, 8000);
    StramorChecks::maFanLine(text);
    StramorChecks::judgeSpeeds(text, 26);
    StramorChecks::pingResult(bytes);
    if (StramorChecks::judgeTraffic(text).isEmpty())
        __builtin_trap(); // a reply always gives a verdict or says it has none
    const QStringList poe = StramorChecks::judgePoe(text, 12, 10, false);
    if (poe.size() > 12)
        __builtin_trap(); // one line per port record at most
    return 0;
}
