// Reply handling of a node's DMX part: full-size outlet configuration and
// level table replies parsed into the ports, replies per second. A node
// answers one information and one outlet configuration per port every 10 s,
// so anything above a few thousand per second leaves the GUI thread idle.
// Goal: at least 3,000 replies per second of each kind.

#include "QtBenchmarkMain.h"
#include "TsraDmxNode.h"
#include "TsraNode.h"

#include <QCoreApplication>
#include <QHostAddress>

#include <cstring>

#include <benchmark/benchmark.h>

namespace {

constexpr double RepliesGoal = 3000;

QByteArray outletConfigV3(quint8 port)
{
    QByteArray p(5192, '\0');
    p[2] = char(port);
    p[6] = 0x50;
    std::memcpy(p.data() + 5165, "Stage left", 10);
    return p;
}

QByteArray levelTable(quint8 port)
{
    QByteArray p(515, '\0');
    p[2] = char(port);
    for (int i = 0; i < 512; ++i)
        p[3 + i] = char(i);
    return p;
}

void BM_OutletConfigReply(benchmark::State &state)
{
    TsraNode node(QHostAddress::LocalHost, 8, 4, false);
    TsraDmxNode dmx(nullptr, 4);
    dmx.SetDmxNode(&node);
    const QByteArray replies[4] = { outletConfigV3(0), outletConfigV3(1), outletConfigV3(2), outletConfigV3(3) };
    int i = 0;
    for (auto _ : state) {
        dmx.handleDmxGetOutletConfigReply(replies[i], 2, 4);
        i = (i + 1) & 3;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OutletConfigReply);

void BM_LevelTableReply(benchmark::State &state)
{
    TsraNode node(QHostAddress::LocalHost, 8, 4, false);
    TsraDmxNode dmx(nullptr, 4);
    dmx.SetDmxNode(&node);
    const QByteArray reply = levelTable(2);
    for (auto _ : state) {
        dmx.handleDmxGetChannelLevelsReply(reply, 2, 4);
        benchmark::DoNotOptimize(dmx.getDmxValue(2, 100));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LevelTableReply);

} // namespace

void reportGoals(const RatioReporter &reporter)
{
    for (const char *name : {"BM_OutletConfigReply", "BM_LevelTableReply"})
        reportAtLeast(std::string(name + 3) + ": replies per second", reporter.counter(name, "items_per_second"),
                      RepliesGoal, "/s");
}

TESSARA_QT_BENCHMARK_MAIN_GOALS(reportGoals)
