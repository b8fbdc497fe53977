// The switch's load pages as the load monitor reads them. An input is a run
// of pages split at zero bytes; the first byte of each picks the page
// (its value modulo 6: ports, PoE, legends, sensors, groups, statistics),
// the rest is its body.
// One window serves the whole run and keeps its tiles from one input to the
// next, as the window keeps them from one poll to the next: building a
// switch's worth of port tiles costs far more than reading the pages, so
// tiles are built only when an input reports another port count. An input
// that grows the count is run again by libFuzzer's leak check and then
// allocates nothing, so the check still sees real leaks.
// Functions: StramorLoadMonitor::processConfigPorts, processStatPoE,
// processConfigPortLegend, processConfigVrk, processConfigGroups, processStatVrkPorts.

#include "MonitorFuzz.h"

#include "DeviceWebLogin.h"
#include "StramorLoadMonitor.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>

FUZZ_SET_UP(Fuzz::monitorApplication())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    static StramorLoadMonitor *monitor = new StramorLoadMonitor(QHostAddress(QStringLiteral("127.0.0.1")), 52);
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    for (const QByteArray &page : bytes.split('\0')) {
        if (page.isEmpty())
            continue;
        const QString body = DeviceWebLogin::bodyText(page.mid(1));
        switch (quint8(page.at(0)) % 6) {
        case 0: monitor->processConfigPorts(body); break;
        case 1: monitor->processStatPoE(body); break;
        case 2: monitor->processConfigPortLegend(body); break;
        case 3: monitor->processConfigVrk(body); break;
        case 4: monitor->processConfigGroups(body); break;
        default: monitor->processStatVrkPorts(body); break;
        }
        if (monitor->portCount() > StramorLoadMonitor::MaxPorts)
            __builtin_trap(); // the tiles are capped
    }
    return 0;
}
