// A full run of each switch production test with every step option against
// the tests' scripted switch and test stations, prompts answered at once and
// the sequence's own waits at their real lengths:
//   EthStramorTest, 16 ports (product 48), four stations;
//   EthStramorTestV2, 26 ports (product 52), one station.
// Reference, from the same run's sequence: the sum of its own waits
// (EthStramorTest 46 s: serial 30, fan 1 + 3, reset 1, traffic 5, PoE 1 + 5;
// EthStramorTestV2 45 s: serial 30, fan 1 + 8, button 1, PoE 5).
// Goal: wall time at most 1.02 x that sum. Also printed: the requests and
// the mean time per request (wall time less the waits, over the requests).
//
// It binds port 80 on 127.0.0.10 to 127.0.0.14: run it in a namespace of its own:
//   unshare -rn sh -c 'ip link set lo up; exec build/bench/bench/bench_EthStramorTest'

#include "EthStramorTest.h"
#include "EthStramorTestV2.h"
#include "GlobalVar.h"
#include "StramorBench.h"

#include "RatioReporter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

const QStringList kEveryOption{"-testdisconnect", "-testserial", "-testled", "-testpsu", "-testfan",
                               "-testreset",      "-testports",  "-testi2c", "-testpoe"};

struct Figures {
    double wallSeconds = 0;
    double waitSeconds = 0;
    int requests = 0;
    bool clean = false;
};
std::map<std::string, Figures> g_figures;

template <typename Test>
void fullRun(benchmark::State &state, const char *name, int ports, int stations, int product, double waitSeconds)
{
    GlobalVar::instance()->parseCommandLine(QStringList{"TessaraMonitor", "-product", QString::number(product), "-ip1",
                                                        "127.0.0.10", "-testnoips"}
                                            + kEveryOption);
    Figures figures;
    figures.waitSeconds = waitSeconds;
    for (auto _ : state) {
        StramorBench bench(ports, stations);
        if (!bench.start()) {
            state.SkipWithError("the bench's addresses are taken: run it in a namespace of its own");
            return;
        }
        bench.writeSettings(ports);
        bench.dut().setPoeBench(true);
        Test test(nullptr, ports);
        int errors = 0;
        QObject::connect(&test, &RbxTest::sendText, [&errors](const QString &line) {
            errors += line.startsWith(QLatin1String("--> ERROR")) ? 1 : 0;
        });
        QEventLoop loop;
        QObject::connect(&test, &RbxTest::testFinished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        QElapsedTimer timer;
        timer.start();
        test.startTest();
        loop.exec();
        figures.wallSeconds = timer.nsecsElapsed() / 1e9;
        figures.requests = bench.requestCount();
        figures.clean = errors == 0;
        state.SetIterationTime(figures.wallSeconds);
        state.SetItemsProcessed(state.items_processed() + figures.requests);
    }
    state.counters["requests"] = figures.requests;
    state.counters["wall_over_waits"] = figures.wallSeconds / figures.waitSeconds;
    g_figures[name] = figures;
}

void BM_EthStramorTest16(benchmark::State &state)
{
    const double waits = (EthStramorTest::SerialWaitMs + EthStramorTest::OverrideSleepMs + EthStramorTest::FanReadSleepMs
                          + EthStramorTest::OverrideSleepMs + EthStramorTest::TrafficWaitMs
                          + EthStramorTest::PoeFirstWaitMs + EthStramorTest::PoeSecondWaitMs)
        / 1000.0;
    fullRun<EthStramorTest>(state, "EthStramorTest, 16 ports", 16, 4, 48, waits);
}

void BM_EthStramorTestV2_26(benchmark::State &state)
{
    const double waits = (EthStramorTestV2::SerialWaitMs + EthStramorTestV2::OverrideSleepMs
                          + EthStramorTestV2::FanReadSleepMs + EthStramorTestV2::OverrideSleepMs
                          + EthStramorTestV2::PoeWaitMs)
        / 1000.0;
    fullRun<EthStramorTestV2>(state, "EthStramorTestV2, 26 ports", 26, 1, 52, waits);
}

BENCHMARK(BM_EthStramorTest16)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_EthStramorTestV2_26)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Settings of a throw-away folder: the bench writes its addresses there.
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCoBench"));
    QCoreApplication::setApplicationName(QStringLiteral("TessaraMonitorBench"));
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto &entry : g_figures) {
        const Figures &f = entry.second;
        const double ratio = f.wallSeconds / f.waitSeconds;
        const double perRequestMs = f.requests ? (f.wallSeconds - f.waitSeconds) * 1000.0 / f.requests : 0;
        std::printf("%s: wall %.3f s, own waits %.3f s, ratio %.4f (goal <= 1.02: %s); %d requests, "
                    "mean %.2f ms per request; run %s\n",
                    entry.first.c_str(), f.wallSeconds, f.waitSeconds, ratio, ratio <= 1.02 ? "met" : "NOT met",
                    f.requests, perRequestMs, f.clean ? "without an error line" : "WITH error lines");
        reportRatioAtMost(entry.first + ": wall time / own waits", ratio, 1.02);
    }
    return 0;
}
