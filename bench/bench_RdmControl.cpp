// Discovery and full read of 50 RDM responders behind one Art-Net port, from
// the ArtTodRequest until the request queue is empty and every responder's
// DEVICE_INFO, DEVICE_LABEL and its model's SUPPORTED_PARAMETERS are held.
// The responders are olad's Dummy responders (Debian's ola), olad in a
// network namespace of its own behind a veth pair. On one port every request
// waits for its tick, so the reference is the queue's own floor, counted in
// the same run: requests sent x tick interval, plus the part of each port
// hold (100 ms after SUPPORTED_PARAMETERS) beyond the interval. Goal: at most
// 1.10 x the floor at a 20 ms tick; also printed at the default 200 ms, and
// with keep-alive at its default (the polls it sends count in the floor; the
// largest backlog of the queue is printed).
// Needs a network namespace of its own, as root (olad gets a namespace too):
//   unshare -n sh -c 'ip link set lo up; TESSARA_TEST_NETNS=1 exec build/bench/bench/bench_RdmControl'

#include "ArtNetEngine.h"
#include "GlobalVar.h"
#include "NetworkDeviceData.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "RdmContainer.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "OlaNode.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSet>
#include <QFile>
#include <QTimer>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

constexpr int kResponders = 50;
constexpr int kUniverse = 1;
constexpr qint64 kSupportedParametersHoldMs = 100;

// olad with its 50 responders, started once.
OlaNode *g_ola = nullptr;

struct Figures
{
    double floorMs = 0;
    double wallMs = 0;
    int requests = 0;
    int repeated = 0;
    int errors = 0;
    int answered = 0;
    int polls = 0;
    int largestBacklog = 0;
};

Figures readAll(int tickMs, bool keepAlive)
{
    Figures f;
    Preferences *prefs = Preferences::instance();
    prefs->setPref("RdmTimingPref", "outletTrafficTime", tickMs);
    prefs->setPref("RdmTimingPref", "keepAlive", keepAlive);
    prefs->setPref("RdmTimingPref", "keepAliveInterval", 2);
    prefs->dialog()->readPreferences();

    auto engine = OlaNode::makeEngine();
    NetworkDeviceData store;
    RdmDeviceData *registry = GlobalVar::instance()->rdmDeviceData();
    RdmContainer *container = GlobalVar::instance()->rdmContainer();
    registry->clearData();
    RdmControl control(&store, registry);
    engine->setMac(QStringLiteral("02:11:22:33:44:55"));
    control.setUid(engine->getRdmUid());
    QObject::connect(engine.get(), &ArtNetEngine::receivedArtPollReply, &store, &NetworkDeviceData::processArtPollReply);
    QObject::connect(engine.get(), &ArtNetEngine::receivedArtTodData, &control, &RdmControl::processArtTodData);
    QObject::connect(engine.get(), &ArtNetEngine::receivedArtRdm, &control, &RdmControl::processArtRdm);
    QObject::connect(&control, &RdmControl::requestArtTod, engine.get(), &ArtNetEngine::sendArtTodRequest);
    QObject::connect(&control, &RdmControl::sendArtRdm, engine.get(), &ArtNetEngine::sendArtRdm);

    QSet<QByteArray> seen;
    QObject::connect(&control, &RdmControl::sendArtRdm, [&](const ArtRdm &p, const QHostAddress &) {
        ++f.requests;
        // The same request again (transaction number and checksum aside).
        QByteArray key(reinterpret_cast<const char *>(p.RdmData), 24 + p.RdmData[22]);
        key[14] = 0;
        if (seen.contains(key))
            ++f.repeated;
        seen.insert(key);
        const quint16 pid = quint16(p.RdmData[20] << 8 | p.RdmData[21]);
        if (pid == 0x0050)
            f.floorMs += qMax<qint64>(0, kSupportedParametersHoldMs - tickMs);
        if (pid == 0x0020)
            ++f.polls;
    });
    int answers = 0;
    QObject::connect(engine.get(), &ArtNetEngine::receivedArtRdm, [&answers](const ArtRdm &, const QHostAddress &,
                                                                              quint16) { ++answers; });
    QObject::connect(&control, &RdmControl::sendRdmErrorMsg, [&f](const QString &text, quint8 level) {
        if (level == 2 && (text.contains("checkum") || text.contains("Invalid packet data length")))
            ++f.errors;
    });

    // The node must be known before its table of devices can be asked.
    engine->startAutoPoll();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (store.getUniquePeer(OlaNode::NodeAddress))
            loop.quit();
    });
    poll.start();
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    poll.stop();

    QElapsedTimer wall;
    wall.start();
    control.refreshRdmTods();
    auto done = [&] {
        if (registry->deviceCount() < kResponders || registry->getRdmMessageCount() > 0)
            return false;
        for (RdmDevice *d : *registry->getRdmDevList()) {
            if (d->getDeviceModelId() == 0 || d->getLabel().isEmpty()
                || !container->devSupParamContains(d->getUniqueModelId(), 0x0082))
                return false;
        }
        return true;
    };
    QObject::disconnect(&poll, nullptr, nullptr, nullptr);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        f.largestBacklog = qMax(f.largestBacklog, registry->getRdmMessageCount());
        if (done())
            loop.quit();
    });
    poll.start();
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    loop.exec();
    f.wallMs = double(wall.nsecsElapsed()) / 1e6;
    f.floorMs += double(f.requests) * tickMs;
    f.answered = answers;
    registry->clearData();
    return f;
}

Figures g_figures[3];

void BM_ReadFiftyResponders(benchmark::State &state)
{
    if (!g_ola) {
        state.SkipWithError("olad cannot run here");
        return;
    }
    const int tickMs = int(state.range(0));
    const bool keepAlive = state.range(1) != 0;
    Figures f;
    for (auto _ : state) {
        f = readAll(tickMs, keepAlive);
        state.SetIterationTime(f.wallMs / 1000.0);
    }
    g_figures[keepAlive ? 2 : tickMs == 20 ? 0 : 1] = f;
    state.SetItemsProcessed(int64_t(f.requests));
    state.counters["floor_ms"] = f.floorMs;
    state.counters["ratio"] = f.floorMs > 0 ? f.wallMs / f.floorMs : 0;
}

} // namespace

BENCHMARK(BM_ReadFiftyResponders)
    ->Args({20, 0})
    ->Args({200, 0})
    ->Args({20, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ArtNet::registerMetaTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    OlaNode ola;
    ola.enableRdmResponders(0, kResponders);
    QString error = ola.unavailableReason();
    if (error.isEmpty() && ola.start(&error) && ola.patchRdmUniverse(kUniverse, &error, kResponders).size() == kResponders)
        g_ola = &ola;
    else
        std::fprintf(stderr, "olad: %s\n", qPrintable(error));
    benchmark::RunSpecifiedBenchmarks();
    const char *const runs[3] = {"tick 20 ms", "tick 200 ms", "tick 20 ms, keep-alive every 2 s"};
    for (int i = 0; i < 3; ++i) {
        const Figures &f = g_figures[i];
        if (f.requests == 0)
            continue;
        std::printf("%s: wall %.0f ms, floor %.0f ms, ratio %.3f (goal at most 1.10 at 20 ms); "
                    "%d requests (%.1f per responder), %d repeated, %d keep-alive polls, largest backlog %d, "
                    "%d answered, %d length or checksum errors\n",
                    runs[i], f.wallMs, f.floorMs, f.wallMs / f.floorMs, f.requests, double(f.requests) / kResponders,
                    f.repeated, f.polls, f.largestBacklog, f.answered, f.errors);
    }
    // The goal is the 20 ms run's; without responders it could not run.
    reportRatioAtMost("tick 20 ms: wall / the queue's floor",
                      g_figures[0].requests ? g_figures[0].wallMs / g_figures[0].floorMs : -1, 1.10);
    g_ola = nullptr;
    GlobalVar::instance()->shutdown();
    benchmark::Shutdown();
    return 0;
}
