// The load monitor of a 52-port switch, shown, fed through its reply
// operations by replies of the benchmark's own that serve the switch's text:
//   (a) one statistics poll in which every counter rose, until the window
//       has painted;
//   (b) one full read (ports, PoE, legends, sensors, groups) whose
//       configuration did not change, until the window has painted;
//   reference: one full render of the same window into an image.
// Goals: (a) <= 1.5x the reference, (b) <= 0.25x. Also printed: microseconds
// per poll and the CPU share of ten monitors polling at 1 Hz (five
// statistics polls and one full read every five seconds each).
//
// Run it under Xvfb:  xvfb-run -a build/bench/bench/bench_StramorLoadMonitor
// (without a display it falls back to the offscreen platform).

#include "StramorLoadMonitor.h"

#include <QApplication>
#include <QHostAddress>
#include <QImage>
#include <QNetworkReply>
#include <QPainter>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

constexpr int kPorts = 52;

// A finished reply whose body is the given text.
class BodyReply : public QNetworkReply
{
public:
    explicit BodyReply(const QByteArray &body)
        : m_body(body)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setFinished(true);
    }
    void abort() override {}
    qint64 bytesAvailable() const override { return m_body.size() - m_pos + QNetworkReply::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin<qint64>(maxSize, m_body.size() - m_pos);
        std::memcpy(data, m_body.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }

private:
    QByteArray m_body;
    qint64 m_pos = 0;
};

QByteArray portsBody()
{
    QByteArray body;
    for (int i = 1; i <= kPorts; ++i)
        body += QByteArray::number(i) + "/1/1/1/1/1/1/1/1/Up/" + (i > 48 ? "10Gfdx" : "1Gfdx") + "/x/x/x/x/x/x/x/x|";
    return body;
}

QByteArray poeBody()
{
    QByteArray body;
    for (int i = 1; i <= kPorts; ++i)
        body += QByteArray::number(i) + "/on/0/0/0/" + (i % 2 ? "No PD detected" : "Searching") + "|";
    return body;
}

QByteArray legendBody()
{
    QList<QByteArray> legends;
    for (int i = 1; i <= kPorts; ++i)
        legends << "Stage " + QByteArray::number(i);
    return legends.join('/');
}

QByteArray groupsBody()
{
    // Eight groups of six or seven ports, each with its colour.
    const char *colours[] = {"red", "#00a0ff", "green", "rgb(200, 120, 0)", "magenta", "#808080", "navy", "olive"};
    QByteArray body;
    for (int g = 0; g < 8; ++g) {
        QList<QByteArray> members;
        for (int p = g + 1; p <= kPorts; p += 8)
            members << QByteArray::number(p);
        body += QByteArray::number(g + 1) + "/x/Group " + QByteArray::number(g + 1) + "/" + members.join(',')
            + "/x/" + colours[g] + "/0/x/x/x|";
    }
    return body;
}

// Counters of second `tick`: every one rose, by a rate that changes from one
// second to the next so that every bar and text changes.
QByteArray statsBody(quint64 tick)
{
    QByteArray body;
    for (int i = 1; i <= kPorts; ++i) {
        const quint64 rate = 1000000 + quint64(i) * 100000 + (tick % 7) * 250000;
        const quint64 rx = tick * rate + (tick * (tick - 1) / 2) * 1000;
        const quint64 tx = rx / 2 + tick * 333;
        if (i > 1)
            body += '|';
        body += QByteArray::number(i) + '/' + QByteArray::number(tick * 100) + "/x/x/" + QByteArray::number(rx) + '/'
            + QByteArray::number(tx) + "/x/x/" + QByteArray::number(tick * 3);
    }
    return body;
}

struct Window {
    StramorLoadMonitor monitor{QHostAddress(QStringLiteral("127.0.0.1")), 52};
    quint64 tick = 1;

    Window()
    {
        monitor.show();
        // The benchmark feeds the replies itself: no chain runs.
        monitor.stopChain();
        fullRead();
        monitor.processStatVrkPorts(statsBody(tick++));
        settle();
    }
    void fullRead()
    {
        BodyReply ports(portsBody()), poe(poeBody()), legends(legendBody()), vrk("Tloc/45|Trem/50|Tphy/52|fan1/3000|fan2/3100|fan3/0|fan4/0"),
            groups(groupsBody());
        monitor.processConfigPorts(&ports);
        monitor.processStatPoE(&poe);
        monitor.processConfigPortLegend(&legends);
        monitor.processConfigVrk(&vrk);
        monitor.processConfigGroups(&groups);
    }
    // Until every deferred paint is done and on screen.
    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
};

Window *g_window = nullptr;

void BM_StatisticsPoll(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        BodyReply reply(statsBody(g_window->tick++));
        state.ResumeTiming();
        g_window->monitor.processStatVrkPorts(&reply);
        Window::settle();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FullReadUnchanged(benchmark::State &state)
{
    for (auto _ : state) {
        g_window->fullRead();
        Window::settle();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_RenderReference(benchmark::State &state)
{
    QImage image(g_window->monitor.size() * g_window->monitor.devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(g_window->monitor.devicePixelRatioF());
    for (auto _ : state) {
        image.fill(Qt::transparent);
        g_window->monitor.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_StatisticsPoll)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FullReadUnchanged)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RenderReference)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void printRatio(const char *what, double value, double goal)
{
    std::printf("%-52s %8.3f  (goal <= %.3g) %s\n", what, value, goal, value <= goal ? "met" : "NOT MET");
    reportRatioAtMost(what, value, goal);
}

void quietDebug(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(quietDebug);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    Window window;
    g_window = &window;
    MedianCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto t = [&](const char *name) {
        const auto it = reporter.seconds.find(name);
        return it == reporter.seconds.end() ? -1.0 : it->second;
    };
    const double poll = t("BM_StatisticsPoll");
    const double full = t("BM_FullReadUnchanged");
    const double render = t("BM_RenderReference");
    if (poll > 0 && render > 0) {
        std::printf("statistics poll: %.1f us, full read: %.1f us, full render: %.1f us\n", poll * 1e6, full * 1e6,
                    render * 1e6);
        printRatio("(a) statistics poll / full render", poll / render, 1.5);
        printRatio("(b) unchanged full read / full render", full / render, 0.25);
        // Every five seconds: five statistics polls and one full read.
        const double share = 10 * (5 * poll + full) / 5.0;
        std::printf("CPU share of ten monitors at 1 Hz: %.2f %%\n", share * 100);
    }
    g_window = nullptr;
    return 0;
}
