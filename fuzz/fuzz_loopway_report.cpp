// Loopway switch reports as the multicast listener reads them.

#include "MonitorFuzz.h"

#include "LoopwayEngine.h"

#include <QString>

// Everything made once is made before the first input, so the leak check
// of an input sees only what the input itself allocated.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::monitorApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 65507)
        return 0;
    QString mac;
    if (LoopwayEngine::parseReport(reinterpret_cast<const char *>(data), qsizetype(size), &mac)
        == LoopwayEngine::ParseStatus::Report && mac.isEmpty())
        __builtin_trap(); // a report always names its switch
    return 0;
}
