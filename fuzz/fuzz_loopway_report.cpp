// Loopway switch reports as the multicast listener reads them.
// Functions: LoopwayEngine::parseReport.

#include "MonitorFuzz.h"

#include "LoopwayEngine.h"

#include <QString>

FUZZ_SET_UP(Fuzz::monitorApplication())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > Fuzz::MaxUdpPayload)
        return 0;
    QString mac;
    if (LoopwayEngine::parseReport(reinterpret_cast<const char *>(data), qsizetype(size), &mac)
        == LoopwayEngine::ParseStatus::Report && mac.isEmpty())
        __builtin_trap(); // a report always names its switch
    return 0;
}
