// The soft-patch pop-up of an eight-port node whose patches are fully custom
// (512 channels each, fixtures of 16, every fixture expanded), in the editor's
// own window at 1024 x 768: per port, the Patch button to the pop-up's first
// frame, then the channel tree scrolled one row per frame to the end and
// back, then closed. The reference, in the same run and window, is a
// ListView of 512 rows of six plain Text cells created, scrolled and
// destroyed the same way; three rounds of each, in random order. Prints the
// ratios of the medians (goals: a frame at most 2x, opening at most 3x).
#include "EditorHarness.h"
#include "EditorStartup.h"
#include "PageDriver.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr int Ports = 8;
constexpr int Channels = 512;
constexpr int FixtureChannels = 16;

EditorHarness* editor = nullptr;
PageDriver* pages = nullptr;
std::vector<double> referenceOpen, referenceFrames, popupOpen, popupFrames;

// Waits for the window's next frame; false after a generous time-out.
bool nextFrame(QQuickWindow* window)
{
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
    window->update();
    return loop.exec() == 0;
}

// After a view went away: the frame without it and the deletions it left,
// so that neither falls into the next opening's time.
bool settleAfterRemoval(QQuickWindow* window)
{
    const bool drawn = nextFrame(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return drawn;
}

// Closes the pop-up and waits, as a user does before the next port's Patch
// button (the pop-up covers the table), for its exit transition to end.
bool closePopup(QQuickWindow* window, QObject* popup)
{
    QEventLoop loop;
    QObject::connect(popup, SIGNAL(closed()), &loop, SLOT(quit()));
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
    QMetaObject::invokeMethod(popup, "close");
    if (popup->property("visible").toBool() && loop.exec() != 0)
        return false;
    return settleAfterRemoval(window);
}

// Scrolls `list` one row per frame to its end and back; each frame's
// seconds go to `frames`.
bool scrollDownAndUp(QQuickWindow* window, QObject* list, std::vector<double>& frames)
{
    const int count = list->property("count").toInt();
    int last = 0;
    QElapsedTimer clock;
    auto step = [&](int row) {
        const qreal before = list->property("contentY").toReal();
        clock.start();
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0 /* Beginning */));
        if (qFuzzyCompare(list->property("contentY").toReal() + 1, before + 1))
            return 0; // the end: nothing moved
        if (!nextFrame(window))
            return -1;
        frames.push_back(clock.nsecsElapsed() / 1e9);
        return 1;
    };
    for (int row = 1; row < count; ++row) {
        const int moved = step(row);
        if (moved < 0)
            return false;
        if (moved == 0)
            break;
        last = row;
    }
    for (int row = last - 1; row >= 0; --row) {
        if (step(row) < 0)
            return false;
    }
    return true;
}

QVariant evaluateIn(QObject* scope, const QString& js)
{
    QQmlExpression e(qmlContext(scope), scope, js);
    const QVariant result = e.evaluate();
    if (e.hasError())
        std::fprintf(stderr, "%s\n", qPrintable(e.error().toString()));
    return result;
}

// A new project with an eight-port node whose ports all carry a custom patch
// grouped into fixtures of 16, on its port table.
bool prepareNode()
{
    if (pages->startWithProject(QStringLiteral("bench"), QStringLiteral("Bench")).isEmpty())
        return false;
    QQuickWindow* window = editor->window();
    window->setProperty("width", 1024);
    window->setProperty("height", 768);
    if (!pages->addProfile(QStringLiteral("Patch"), true, QStringLiteral("Relaybox8 Rack MkII"), QStringLiteral("4.3.x")))
        return false;
    editor->call(QStringLiteral("nextButton"), "clicked");
    editor->evaluate(QStringLiteral(
        "(function() { var m = preLoader.container.deviceModel;"
        " for (var i = 0; i < m.portModel.count; i++) {"
        "   var p = m.portModel.get(i); p.set_ipMerge('Custom');"
        "   var f = p.softpatchOutput.softPatchModel.fixtureTypes.get(0);"
        "   f.set_start(1); f.set_offset(%1); f.set_channels(%1); f.set_amount(%2) } })()")
                         .arg(FixtureChannels)
                         .arg(Channels / FixtureChannels));
    pages->showPage(3);
    return nextFrame(window);
}

void referenceListView(benchmark::State& state)
{
    QQuickWindow* window = editor->window();
    QQmlComponent component(editor->startup()->engine());
    component.setData("import QtQuick 2.12\n"
                      "ListView {\n"
                      "  anchors.fill: parent; clip: true; model: 512\n"
                      "  delegate: Row {\n"
                      "    height: 30\n"
                      "    Repeater { model: 6; Text { width: 160; height: 30; text: index + ': ' + modelData } }\n"
                      "  }\n"
                      "}\n",
                      QUrl());
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QObject> view(component.beginCreate(qmlContext(window)));
        auto* item = qobject_cast<QQuickItem*>(view.get());
        if (!item) {
            state.SkipWithError("the reference view was not made");
            break;
        }
        item->setParentItem(window->contentItem());
        item->setZ(1000);
        component.completeCreate();
        if (!nextFrame(window)) {
            state.SkipWithError("no frame");
            break;
        }
        const double opening = clock.nsecsElapsed() / 1e9;
        referenceOpen.push_back(opening);
        state.SetIterationTime(opening);
        if (!scrollDownAndUp(window, item, referenceFrames)) {
            state.SkipWithError("no frame while scrolling");
            break;
        }
        // Gone, as the pop-up goes before its next opening.
        view.reset();
        if (!settleAfterRemoval(window)) {
            state.SkipWithError("no frame");
            break;
        }
    }
}

void softPatchPopup(benchmark::State& state)
{
    QQuickWindow* window = editor->window();
    QObject* popup = pages->control(QStringLiteral("Page4N"), QStringLiteral("softPatchPopup"));
    int port = 0;
    for (auto _ : state) {
        QObject* button = pages->control(QStringLiteral("Page4N"), QStringLiteral("softPatch%1").arg(port));
        if (!popup || !button) {
            state.SkipWithError("no pop-up or Patch button");
            break;
        }
        QElapsedTimer clock;
        clock.start();
        QMetaObject::invokeMethod(button, "buttonClicked");
        // Every fixture open, as the tree opens one (in one block), from the
        // last so that the rows of the others stay put.
        evaluateIn(popup, QStringLiteral("(function() { var b = treeModel.getBranches('fixture');"
                                         " for (var i = b.length - 1; i >= 0; i--) treeModel.toggleExpanded(b[i]) })()"));
        if (!nextFrame(window)) {
            state.SkipWithError("no frame");
            break;
        }
        const double opening = clock.nsecsElapsed() / 1e9;
        popupOpen.push_back(opening);
        state.SetIterationTime(opening);
        QObject* list = PageDriver::deepFind(popup, QStringLiteral("treeList"));
        if (!list || list->property("count").toInt() != Channels + Channels / FixtureChannels) {
            state.SkipWithError("the channel tree is not fully expanded");
            break;
        }
        if (!scrollDownAndUp(window, list, popupFrames)) {
            state.SkipWithError("no frame while scrolling");
            break;
        }
        if (!closePopup(window, popup)) {
            state.SkipWithError("the pop-up did not close");
            break;
        }
        port = (port + 1) % Ports;
    }
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double ratio(double ours, double theirs)
{
    return ours > 0 && theirs > 0 ? ours / theirs : -1;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // The project and the settings go to a home of their own.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
    EditorStartup::prepareProcess();
    QApplication app(argc, argv);
    if (!initializeInterleaved(argc, argv))
        return 1;

    EditorHarness harness;
    PageDriver driver(harness);
    editor = &harness;
    pages = &driver;
    if (!prepareNode()) {
        std::fputs("the node could not be prepared in the editor\n", stderr);
        return 1;
    }
    // Three rounds of each, in random order: a stretch of load falls on both.
    benchmark::RegisterBenchmark("ListView512x6", referenceListView)
        ->UseManualTime()->Iterations(Ports)->Repetitions(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SoftPatchPopup", softPatchPopup)
        ->UseManualTime()->Iterations(Ports)->Repetitions(3)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();

    const double refFrame = median(referenceFrames), ourFrame = median(popupFrames);
    const double refOpen = median(referenceOpen), ourOpen = median(popupOpen);
    std::printf("per frame (median of %zu / %zu): ListView %.2f ms, soft-patch tree %.2f ms, ratio %.2f (goal: at most 2)\n",
                referenceFrames.size(), popupFrames.size(), refFrame * 1000, ourFrame * 1000, ratio(ourFrame, refFrame));
    std::printf("opening to first frame (median of %zu / %zu): ListView %.1f ms, pop-up %.1f ms, ratio %.2f (goal: at most 3)\n",
                referenceOpen.size(), popupOpen.size(), refOpen * 1000, ourOpen * 1000, ratio(ourOpen, refOpen));
    reportRatioAtMost("frame / ListView's frame", ratio(ourFrame, refFrame), 2);
    reportRatioAtMost("opening to first frame / ListView's", ratio(ourOpen, refOpen), 3);
    const QStringList warnings = harness.guard().warnings();
    if (!warnings.isEmpty())
        std::fprintf(stderr, "QML warnings:\n%s\n", qPrintable(warnings.join(QLatin1Char('\n'))));
    harness.window()->setProperty("closeAllowed", true);
    harness.stop();
    benchmark::Shutdown();
    return 0;
}
