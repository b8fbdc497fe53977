// The RDM request queue on a large installation: 4,096 devices behind 64
// nodes of 4 ports (256 port queues). A pool tick takes one request per port
// every 200 ms and a keep-alive round polls every device every 2 s, both on
// the GUI thread. Printed after the runs: the cost of a tick with 640 requests
// waiting per port against 1 waiting (goal at most 1.5x), that tick against
// its 200 ms interval (goal at most 1 %), 1,024 ports against 256 (goal at
// most 5x), a keep-alive round with 4,096 look-ups by UID text against its
// 2 s interval (goal at most 2 %), and the registration of one table of 200
// new devices into a registry of 16,000 against one of 200 (goal at most 2x:
// linear in the devices registered, not in those held) and against the 50 ms
// a GUI-thread step may take (goal: within it).

#include "GlobalVar.h"
#include "NetworkPeer.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmPoolMessage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHostAddress>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int devicesPerPort = 16;
constexpr int portsPerNode = 4;
// UIDs in one ArtTodData.
constexpr int tableSize = 200;

_ArtRdm pollPacket()
{
    _ArtRdm p;
    std::memset(&p, 0, sizeof p);
    std::memcpy(p.ID, "Art-Net", 8);
    p.OpCode[1] = 0x83;
    p.ProtVerLo = 14;
    p.RdmVer = 1;
    p.RdmData[0] = 0x01;
    p.RdmData[1] = 24;
    p.RdmData[19] = 0x20; // GET
    p.RdmData[21] = 0x20; // QUEUED_MESSAGE
    return p;
}

// Nodes, their devices and a registry of them.
struct Installation
{
    explicit Installation(int nodes)
    {
        for (int n = 0; n < nodes; ++n) {
            peers.push_back(std::make_unique<NetworkPeer>(
                nullptr, QHostAddress(quint32(0x0A000000u | quint32(n + 1)))));
            for (int port = 1; port <= portsPerNode; ++port) {
                for (int i = 0; i < devicesPerPort; ++i) {
                    const T_Uid uid = T_Uid::fromIds(0x7FF3, quint32(n << 16 | port << 8 | i));
                    auto *d = new RdmDevice(peers.back().get(), quint8(port), quint16(n), uid.toString(), uid);
                    data.addRdmDevice(uid.toString(), d);
                    devices.push_back(d);
                    uids.push_back(uid.toString());
                }
            }
        }
    }
    ~Installation() { data.clearData(); }

    // One request for the first device of every port.
    void fileOnePerPort()
    {
        for (size_t i = 0; i < devices.size(); i += devicesPerPort)
            data.addRdmPoolMessage(devices[i], &packet, false, true);
    }

    std::vector<std::unique_ptr<NetworkPeer>> peers;
    RdmDeviceData data;
    std::vector<RdmDevice *> devices;
    std::vector<QString> uids;
    _ArtRdm packet = pollPacket();
};

void poolTick(benchmark::State &state, int nodes, int waiting)
{
    Installation inst(nodes);
    for (int w = 0; w < waiting; ++w)
        inst.fileOnePerPort();
    const QDateTime now = QDateTime::currentDateTime();
    int taken = 0;
    for (auto _ : state) {
        state.PauseTiming();
        inst.fileOnePerPort(); // keeps the waiting count level
        state.ResumeTiming();
        const QList<RdmPoolMessage *> out = inst.data.getRdmPoolMessages(now);
        taken += out.size();
        qDeleteAll(out);
    }
    state.SetItemsProcessed(taken);
}

void BM_PoolTick_256Ports_1Waiting(benchmark::State &state) { poolTick(state, 64, 1); }
void BM_PoolTick_256Ports_640Waiting(benchmark::State &state) { poolTick(state, 64, 640); }
void BM_PoolTick_1024Ports_1Waiting(benchmark::State &state) { poolTick(state, 256, 1); }

void BM_KeepAliveRound_4096Devices(benchmark::State &state)
{
    Installation inst(64);
    for (auto _ : state) {
        for (RdmDevice *d : inst.devices) {
            if (d->checkKeepAliveStatus() != 0)
                inst.data.addRdmPoolMessage(d, &inst.packet, false, true);
        }
        for (const QString &uid : inst.uids)
            benchmark::DoNotOptimize(inst.data.getRdmDevice(uid));
        state.PauseTiming();
        // Every poll answered: the next round polls every device again.
        inst.data.clearRdmPool();
        for (RdmDevice *d : inst.devices)
            d->clearAliveStatus();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * qint64(inst.devices.size()));
}

// One table of devices' worth of new devices registered per iteration into a
// registry already holding `held`.
void registerTables(benchmark::State &state, int held)
{
    NetworkPeer peer(nullptr, QHostAddress(quint32(0x0A0000FEu)));
    RdmDeviceData data;
    quint32 next = 0;
    auto add = [&](int count) {
        for (int i = 0; i < count; ++i, ++next) {
            const T_Uid uid = T_Uid::fromIds(0x7FF4, next);
            data.addRdmDevice(uid.toString(), new RdmDevice(&peer, quint8(1 + next % 4), 0, uid.toString(), uid));
        }
    };
    add(held);
    for (auto _ : state)
        add(tableSize);
    state.SetItemsProcessed(state.iterations() * tableSize);
    data.clearData();
}

void BM_RegisterTable_Into200(benchmark::State &state) { registerTables(state, 200); }
void BM_RegisterTable_Into16000(benchmark::State &state) { registerTables(state, 16000); }

// The median of five repetitions, run in random order: the machine is
// shared, single runs wander.
BENCHMARK(BM_PoolTick_256Ports_1Waiting)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PoolTick_256Ports_640Waiting)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PoolTick_1024Ports_1Waiting)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_KeepAliveRound_4096Devices)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
// A fixed number of tables, so both registries grow by the same 10,000.
BENCHMARK(BM_RegisterTable_Into200)->Unit(benchmark::kMicrosecond)->Iterations(50)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RegisterTable_Into16000)->Unit(benchmark::kMicrosecond)->Iterations(50)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void printRatio(const char *what, double value, double goal)
{
    std::printf("%-58s %8.4f  (goal <= %.4g) %s\n", what, value, goal, value <= goal ? "met" : "NOT MET");
    reportAtMost(what, value, goal);
}

// The registry writes a debug line per device added; thousands would drown
// the figures.
void quietDebug(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(quietDebug);
    QCoreApplication app(argc, argv);
    GlobalVar::instance(); // the queue's supported-parameter rule reads its container
    if (!initializeInterleaved(argc, argv))
        return 1;
    MedianCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto t = [&](const char *name) {
        const auto it = reporter.seconds.find(name);
        return it == reporter.seconds.end() ? -1.0 : it->second;
    };
    const double tick1 = t("BM_PoolTick_256Ports_1Waiting");
    const double tick640 = t("BM_PoolTick_256Ports_640Waiting");
    const double tick1024 = t("BM_PoolTick_1024Ports_1Waiting");
    const double keepAlive = t("BM_KeepAliveRound_4096Devices");
    if (tick1 > 0 && tick640 > 0)
        printRatio("tick, 640 waiting per port / 1 waiting", tick640 / tick1, 1.5);
    if (tick640 > 0)
        printRatio("tick, 640 waiting per port / 200 ms interval", tick640 / 0.2, 0.01);
    if (tick1 > 0 && tick1024 > 0)
        printRatio("tick, 1,024 ports / 256 ports", tick1024 / tick1, 5.0);
    if (keepAlive > 0)
        printRatio("keep-alive round + 4,096 UID look-ups / 2 s interval", keepAlive / 2.0, 0.02);
    const double register200 = t("BM_RegisterTable_Into200");
    const double register16000 = t("BM_RegisterTable_Into16000");
    if (register200 > 0 && register16000 > 0)
        printRatio("table of 200 devices, into 16,000 / into 200", register16000 / register200, 2.0);
    if (register16000 > 0)
        printRatio("table of 200 devices into 16,000 / 50 ms step", register16000 / 0.05, 1.0);
    GlobalVar::instance()->shutdown();
    return 0;
}
