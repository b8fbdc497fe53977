// Process start to the first frame of the editor's window against a minimal
// Material ApplicationWindow with one Label, both as child processes of this
// program on the same platform (offscreen, software renderer unless the
// environment says otherwise), 11 starts each, the two in turn so that a
// stretch of load on a shared machine falls on both; prints the ratio of the
// medians (goal: at most 4).
#include "EditorStartup.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int Starts = 11;
const char* const ChildOption = "--child";

// In the child: report the first frame on stdout and leave.
void reportFirstFrame(QQuickWindow* window)
{
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        std::fputs("frame\n", stdout);
        std::fflush(stdout);
        std::_Exit(0);
    });
}

int runChild(int argc, char** argv, bool editor)
{
    if (editor) {
        EditorStartup::prepareProcess();
        QApplication app(argc, argv);
        EditorStartup startup;
        if (!startup.start({QStringLiteral("Plannex")}))
            return 1;
        reportFirstFrame(qobject_cast<QQuickWindow*>(startup.engine()->rootObjects().value(0)));
        return app.exec();
    }
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick 2.12\nimport QtQuick.Controls 2.12\n"
                    "ApplicationWindow { visible: true; width: 1024; height: 768; Label { text: \"Plannex\" } }");
    reportFirstFrame(qobject_cast<QQuickWindow*>(engine.rootObjects().value(0)));
    return app.exec();
}

// Seconds from starting the child to its first frame, or a negative value.
double startOnce(const QString& program, const QString& which)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!env.contains(QStringLiteral("QT_QUICK_BACKEND")))
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    child.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    child.start(program, {QString::fromLatin1(ChildOption), which});
    while (child.waitForReadyRead(30000)) {
        if (child.readAll().contains("frame")) {
            const double seconds = clock.nsecsElapsed() / 1e9;
            child.waitForFinished(30000);
            return seconds;
        }
    }
    child.kill();
    child.waitForFinished();
    return -1;
}

std::vector<double> timesOf[2];
QString self;

// One iteration starts both, the reference first in every other one.
void startBoth(benchmark::State& state)
{
    int turn = 0;
    for (auto _ : state) {
        double total = 0;
        for (int i = 0; i < 2; ++i) {
            const int which = (turn + i) % 2;
            const double seconds =
                startOnce(self, which ? QStringLiteral("editor") : QStringLiteral("reference"));
            if (seconds < 0) {
                state.SkipWithError("the child showed no frame");
                return;
            }
            timesOf[which].push_back(seconds);
            total += seconds;
        }
        state.SetIterationTime(total);
        ++turn;
    }
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], ChildOption) == 0)
        return runChild(argc, argv, qstrcmp(argv[2], "editor") == 0);

    self = QString::fromLocal8Bit(argv[0]);
    benchmark::RegisterBenchmark("MinimalWindowThenPlannex", startBoth)->UseManualTime()->Iterations(Starts)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double reference = median(timesOf[0]);
    const double editor = median(timesOf[1]);
    std::printf("start to first frame, median of %d: minimal window %.0f ms, Plannex %.0f ms, ratio %.2f (goal: at most 4)\n",
                Starts, reference * 1000, editor * 1000, reference > 0 && editor > 0 ? editor / reference : -1.0);
    reportRatioAtMost("start to first frame / minimal window's", reference > 0 && editor > 0 ? editor / reference : -1.0, 4);
    return 0;
}
