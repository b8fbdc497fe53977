// The RDM device list (model, sort proxy and view, offscreen) with 2,000
// devices absorbing record updates, against the most the request queue can
// produce: one reply per port queue per tick, 256 port queues, 200 ms tick,
// so 1,280 replies per second. A reply is taken as the record updates of a
// DEVICE_INFO answer (ten setters, each announcing the record). One
// iteration is one tick's worth of replies followed by the event loop pass
// in which the view repaints.

#include "RatioReporter.h"

#include "GlobalVar.h"
#include "NetworkDeviceData.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmDeviceTreeModel.h"
#include "RdmDeviceTreeWidget.h"

#include <QApplication>
#include <QTreeView>

#include <cstdio>
#include <memory>

namespace {

constexpr int kDevices = 2000;
constexpr int kPortQueues = 256;
constexpr double kTickSeconds = 0.2;
constexpr double kQueueRepliesPerSecond = kPortQueues / kTickSeconds;

struct List
{
    List()
        : control(GlobalVar::instance()->networkDeviceData(), GlobalVar::instance()->rdmDeviceData())
    {
        control.enableRdmTraffic(false);
        widget = std::make_unique<RdmDeviceTreeWidget>(&control);
        widget->resize(1600, 900);
        widget->show();
        RdmDeviceData *registry = GlobalVar::instance()->rdmDeviceData();
        for (int n = 0; n < kDevices; ++n) {
            const T_Uid uid = T_Uid::fromIds(quint16(0x3000 + n % 16), quint32(n));
            auto *device = new RdmDevice(nullptr, quint8(1 + n % 4), quint16(n / 4), uid.toString(), uid);
            registry->addRdmDevice(uid.toString(), device);
            devices.append(device);
        }
        QApplication::processEvents();
    }
    ~List()
    {
        widget.reset();
        GlobalVar::instance()->rdmDeviceData()->clearData();
    }

    // The record updates of one DEVICE_INFO answer.
    static void reply(RdmDevice *d, int n)
    {
        d->setRdmProtocolVersion(0x0100);
        d->setDeviceModelId(quint16(n % 7));
        d->setProductCategory(Rdm::rdm_product_category(0x0101));
        d->setSoftwareVersionId(quint32(n));
        d->setDmxFootprint(quint16(n % 32));
        d->setDmxPersAct(1);
        d->setDmxPersTot(3);
        d->setDmxStartAddr(quint16(1 + n % 512));
        d->setSubDeviceCount(0);
        d->setSensorCount(0);
    }

    RdmControl control;
    std::unique_ptr<RdmDeviceTreeWidget> widget;
    QList<RdmDevice *> devices;
};

List *g_list = nullptr;

void BM_DeviceListTick(benchmark::State &state)
{
    int next = 0;
    for (auto _ : state) {
        for (int r = 0; r < kPortQueues; ++r) {
            List::reply(g_list->devices.at(next), next);
            next = (next + 1) % kDevices;
        }
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kPortQueues);
}
BENCHMARK(BM_DeviceListTick)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    auto list = std::make_unique<List>();
    g_list = list.get();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto it = reporter.seconds.find("BM_DeviceListTick");
    double ratio = -1;
    if (it != reporter.seconds.end() && it->second > 0) {
        const double repliesPerSecond = kPortQueues / it->second;
        ratio = repliesPerSecond / kQueueRepliesPerSecond;
        std::printf("device list, %d devices: %.0f replies/s absorbed; the queue produces at most %.0f/s; "
                    "ratio %.2f (goal: at least 1)\n",
                    kDevices, repliesPerSecond, kQueueRepliesPerSecond, ratio);
    }
    reportRatioAtLeast("replies absorbed / replies the queue produces", ratio, 1.0);
    list.reset();
    GlobalVar::instance()->shutdown();
    benchmark::Shutdown();
    return 0;
}
