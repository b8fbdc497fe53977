// Tessara discovery datagrams: the record the device store builds its nodes from.
// Functions: TessaraDetect::parse.

#include "MonitorFuzz.h"

#include "TessaraDetect.h"

#include <QHostAddress>

FUZZ_SET_UP(Fuzz::monitorApplication())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto detect = TessaraDetect::parse(reinterpret_cast<const char *>(data), qint64(size));
    if (detect) {
        volatile quint32 sum = detect->getType() + detect->getClass() + detect->getVersion() + detect->getModel();
        sum = sum + detect->getIp().toIPv4Address();
        (void)sum;
    }
    return 0;
}
