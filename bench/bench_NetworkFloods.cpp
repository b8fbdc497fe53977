// The GUI thread under the floods a stranger on the show network can send:
// each flood of NetworkFlood (discovery datagrams with new MACs, switch
// reports past the store's cap, ArtPollReplies of 6,000 changing nodes, one
// address flipping between two session models with its session peer
// answering, text commands from an allowed sender, one switch report whose
// host then serves its web page without end) runs for 3 s from a thread
// of its own through real UDP into the program's network half as the main
// window wires it (FloodRig: engines, device store, RDM controller, device
// tree and event log shown, offscreen), with a text command every 50 ms.
//
// Printed against the goals, per flood: the GUI thread's longest step (one
// pass of its event loop) while the flood runs and the 2 s after it, in the
// thread's own CPU time (<= 50 ms): on a busy machine the wall-clock time of
// a step also counts the time other programs had the CPU, which is printed
// beside it with the datagrams sent per second, the longest wait for a text
// command's answer and the growth of resident memory.
//
// Needs a network namespace of its own (fixed ports, multicast on loopback):
//   unshare -rn sh -c 'ip link set lo up; exec build/bench/bench/bench_NetworkFloods'

#include "MonitorBenchSettings.h"
#include "QtBenchmarkMain.h"

#include "ArtNetRecords.h"
#include "CommandProbe.h"
#include "CredentialStore.h"
#include "EndlessHttpHost.h"
#include "FloodRig.h"
#include "GlobalVar.h"
#include "LoopbackMulticast.h"
#include "MemoryCredentialStore.h"
#include "ReadSlice.h"
#include "ResidentMemory.h"
#include "MonitorApplication.h"
#include "NetworkDeviceData.h"
#include "NetworkFlood.h"
#include "TessaraNodePeer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

namespace {

using Kind = NetworkFlood::Kind;

constexpr double FloodSeconds = 3.0;
constexpr int AfterMs = 2000;
constexpr double StepGoalMs = 50.0;

struct Result
{
    double longestStepMs = -1;
    double longestBusyMs = -1;
};
std::map<int, Result> g_results;

void isolateSettings()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    isolateMonitorSettings();
    QString error;
    if (!LoopbackMulticast::enable(&error) || !LoopbackMulticast::setDefaultRoute(true, &error))
        std::fprintf(stderr, "no multicast on loopback: %s\n", qPrintable(error));
    FloodRig::writeSettings();
}

// Runs the GUI thread's events until `until` says stop, one pass at a time;
// the longest pass in wall-clock and in the thread's own CPU time.
template<typename Until>
void pump(Result *result, Until until)
{
    QElapsedTimer pass;
    while (!until()) {
        pass.start();
        const qint64 cpu = ReadSlice::threadCpuNs();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        result->longestStepMs = qMax(result->longestStepMs, double(pass.nsecsElapsed()) / 1e6);
        result->longestBusyMs = qMax(result->longestBusyMs, double(ReadSlice::threadCpuNs() - cpu) / 1e6);
    }
}

void BM_Flood(benchmark::State &state)
{
    isolateSettings();
    const Kind kind = Kind(state.range(0));
    Result result;
    long sent = 0;
    for (auto _ : state) {
        const qint64 residentBefore = residentKiB();
        FloodRig rig;
        if (!rig.isListening()) {
            state.SkipWithError("the engines could not bind");
            return;
        }
        TessaraNodePeer peer(NetworkFlood::FlippingNode);
        if (kind == Kind::ModelFlip && !peer.listen()) {
            state.SkipWithError("the session peer could not listen");
            return;
        }
        EndlessHttpHost page(EndlessHttpPeer::Mode::Endless);
        if (kind == Kind::SwitchPage && !page.listen(NetworkFlood::PageSender)) {
            state.SkipWithError("the switch's web server could not listen");
            return;
        }
        CommandProbe probe(FloodRig::Program);
        if (!probe.start()) {
            state.SkipWithError("the probe could not bind");
            return;
        }
        // Ready once the first command is answered.
        Result warmUp;
        pump(&warmUp, [&probe] { return probe.answered() > 0 || probe.now() > 30000; });

        NetworkFlood flood(kind, FloodRig::Program);
        QElapsedTimer clock;
        clock.start();
        const qint64 floodStart = probe.now();
        flood.start();
        pump(&result, [&clock] { return clock.elapsed() >= qint64(FloodSeconds * 1000); });
        flood.stop();
        const qint64 floodEnd = probe.now();
        sent = flood.sent();
        pump(&result, [&clock] { return clock.elapsed() >= qint64(FloodSeconds * 1000) + AfterMs; });
        const qint64 longestAnswer = probe.longestWait(floodStart, floodEnd);
        probe.stop();
        const qint64 growth = residentKiB() - residentBefore;
        std::printf("  %s: %.0f datagrams/s sent, %d devices; longest GUI step %.1f ms (%.1f ms of it the "
                    "thread's CPU); longest answer %lld ms; resident memory +%lld KiB\n",
                    qPrintable(NetworkFlood::name(kind)), sent / FloodSeconds, rig.store()->childCount(),
                    result.longestStepMs, result.longestBusyMs, static_cast<long long>(longestAnswer),
                    static_cast<long long>(growth));
        state.counters["longest_step_ms"] = result.longestStepMs;
        state.counters["longest_step_cpu_ms"] = result.longestBusyMs;
        state.counters["longest_answer_ms"] = double(longestAnswer);
        state.counters["resident_growth_kib"] = double(growth);
    }
    state.SetItemsProcessed(sent);
    g_results[int(kind)] = result;
}

void goals(const RatioReporter &)
{
    for (Kind kind : {Kind::Discovery, Kind::SwitchReports, Kind::PollReplies, Kind::ModelFlip, Kind::TextCommands,
                      Kind::SwitchPage}) {
        const auto it = g_results.find(int(kind));
        const double value = it == g_results.end() || it->second.longestBusyMs < 0 ? NAN : it->second.longestBusyMs;
        reportAtMost("longest GUI step (thread CPU), " + NetworkFlood::name(kind).toStdString() + ", ms", value,
                     StepGoalMs);
    }
}

} // namespace

BENCHMARK(BM_Flood)
    ->ArgName("flood")
    ->Arg(int(Kind::Discovery))
    ->Arg(int(Kind::SwitchReports))
    ->Arg(int(Kind::PollReplies))
    ->Arg(int(Kind::ModelFlip))
    ->Arg(int(Kind::TextCommands))
    ->Arg(int(Kind::SwitchPage))
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    goals(reporter);
    GlobalVar::instance()->shutdown();
    benchmark::Shutdown();
    return 0;
}
