// The live universe views under a full network: a sender thread writes 512
// universes at 44 fps (22,528 ArtDmx/s, every level changing each frame) over
// real UDP on 127.0.0.1 into the real engine, device store and universe list
// (shown, offscreen), with four level views open (bars, numbers, colour mode,
// flicker). One run repaints the views on the 40 fps timer, one in refresh
// sync, where one more universe comes at 1,000 fps with its view open.
//
// Printed against the goals: packets filed / sent (1.000 while the 512
// universes arrive and in steady state, and no receive-buffer error counted
// by the kernel), each view's paints per second / its cap (<= 1), the longest
// stall of the GUI thread (< 100 ms); then the highest lossless rate with the
// views open / 22,528 (goal >= 2) and / the bare receive path measured in the
// same run, and the resident memory of 512 universes with no view open.
//
// Run it in a network namespace of its own so that the kernel's counters are
// this run's alone:  unshare -rn sh -c 'ip link set lo up; exec bench/bench_UniverseViews'

#include "MonitorBenchSettings.h"
#include "QtBenchmarkMain.h"

#include "ArtNetEngine.h"
#include "ArtNetUniverseItem.h"
#include "ArtNetUniverseModel.h"
#include "ArtNetUniverseWidget.h"
#include "DockWindow.h"
#include "GlobalVar.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "NetworkDeviceData.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "ReadSlice.h"
#include "UniverseDmxView.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Away from 6454 so a running monitor or node on this computer is not disturbed.
constexpr quint16 ViewPort = 46455;
constexpr quint16 BarePort = 46456;
constexpr int Universes = 512;
constexpr int FrameRate = 44;
constexpr double LineRate = double(Universes) * FrameRate; // 22,528 ArtDmx/s
constexpr quint16 FastUniverse = 512;
constexpr double FastRate = 1000.0;
constexpr double SteadySeconds = 10.0;
constexpr double ArrivalSeconds = 1.0;
constexpr double RampSeconds = 2.0;
constexpr int DrainMs = 300;
constexpr int TimerFps = 40;
constexpr double StallGoalMs = 100.0;
constexpr double LosslessGoal = 2.0;
// Multiples of the line rate tried for the highest lossless rate.
const double RampSteps[] = {2, 3, 4, 5, 6, 8, 10, 12};
constexpr int Batch = 32;

void setDmxPref(const char *key, const QVariant &value)
{
    Preferences::instance()->setPref("DmxViewPref", key, value);
}

// The kernel's count of datagrams dropped for a full receive buffer.
qint64 rcvbufErrors()
{
    QFile snmp("/proc/net/snmp");
    if (!snmp.open(QIODevice::ReadOnly))
        return -1;
    QList<QByteArray> header;
    while (!snmp.atEnd()) {
        const QList<QByteArray> fields = snmp.readLine().trimmed().split(' ');
        if (fields.value(0) != "Udp:")
            continue;
        if (header.isEmpty()) {
            header = fields;
            continue;
        }
        const int column = header.indexOf("RcvbufErrors");
        return column > 0 ? fields.value(column).toLongLong() : -1;
    }
    return -1;
}

// Heap bytes in use: what the universes hold, whatever the allocator keeps.
long heapBytes()
{
    return long(mallinfo2().uordblks);
}

long residentKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    while (!status.atEnd()) {
        const QByteArray line = status.readLine();
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Paced sender: the 512 universes in turn at the given rate, each datagram
// with levels that differ from its universe's previous frame, plus optionally
// the fast universe at 1,000 fps.
long sendFor(quint16 port, double rate, double seconds, bool fast, std::atomic<long> &sentNow)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<ArtDmx> frames(Batch);
    for (ArtDmx &dmx : frames) {
        dmx = ArtNet::makeRecord<ArtDmx>(ArtNet::OpDmx);
        dmx.setLength(512);
    }
    std::vector<iovec> iov(Batch);
    std::vector<mmsghdr> msgs(Batch);
    for (int i = 0; i < Batch; ++i) {
        iov[i] = {&frames[i], sizeof(ArtDmx)};
        std::memset(&msgs[i], 0, sizeof msgs[i]);
        msgs[i].msg_hdr.msg_name = &to;
        msgs[i].msg_hdr.msg_namelen = sizeof to;
        msgs[i].msg_hdr.msg_iov = &iov[i];
        msgs[i].msg_hdr.msg_iovlen = 1;
    }
    ArtDmx fastFrame = ArtNet::makeRecord<ArtDmx>(ArtNet::OpDmx);
    fastFrame.setLength(512);
    fastFrame.setPortAddress(FastUniverse);

    long sent = 0;
    long fastSent = 0;
    long next = 0; // the stream's position: universe = next % 512, frame = next / 512
    QElapsedTimer clock;
    clock.start();
    const qint64 endNs = qint64(seconds * 1e9);
    for (;;) {
        const qint64 ns = clock.nsecsElapsed();
        if (ns >= endNs)
            break;
        const long due = long(rate * double(ns) / 1e9) - sent;
        if (fast && long(FastRate * double(ns) / 1e9) > fastSent) {
            std::memset(fastFrame.Data, int(fastSent & 0xFF), sizeof fastFrame.Data);
            if (::sendto(fd, &fastFrame, sizeof fastFrame, 0, reinterpret_cast<sockaddr *>(&to), sizeof to) > 0) {
                ++fastSent;
                sentNow.fetch_add(1, std::memory_order_relaxed);
            }
        }
        if (due <= 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            continue;
        }
        const int n = int(qMin<long>(due, Batch));
        for (int i = 0; i < n; ++i) {
            const long k = next + i;
            ArtDmx &dmx = frames[i];
            dmx.setPortAddress(quint16(k % Universes));
            const quint8 base = quint8(k / Universes);
            for (int j = 0; j < 512; ++j)
                dmx.Data[j] = quint8(base + j);
        }
        const int done = ::sendmmsg(fd, msgs.data(), unsigned(n), 0);
        if (done > 0) {
            sent += done;
            next += done;
            sentNow.fetch_add(done, std::memory_order_relaxed);
        }
    }
    ::close(fd);
    return sent + fastSent;
}

// Runs the GUI thread's events while the sender runs, then drains; returns
// the datagrams sent and the longest single pass of the event loop.
struct Phase
{
    long sent = 0;
    double longestStallMs = 0;
    double longestBusyMs = 0; // the same pass in the GUI thread's CPU time
};

Phase pump(quint16 port, double rate, double seconds, bool fast)
{
    Phase phase;
    std::atomic<long> progress{0};
    std::atomic<bool> done{false};
    std::thread sender([&] {
        phase.sent = sendFor(port, rate, seconds, fast, progress);
        done = true;
    });
    QElapsedTimer pass;
    while (!done.load()) {
        pass.start();
        const qint64 cpu = ReadSlice::threadCpuNs();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        phase.longestStallMs = qMax(phase.longestStallMs, double(pass.nsecsElapsed()) / 1e6);
        phase.longestBusyMs = qMax(phase.longestBusyMs, double(ReadSlice::threadCpuNs() - cpu) / 1e6);
    }
    sender.join();
    QElapsedTimer drain;
    drain.start();
    while (drain.elapsed() < DrainMs) {
        pass.start();
        const qint64 cpu = ReadSlice::threadCpuNs();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        phase.longestStallMs = qMax(phase.longestStallMs, double(pass.nsecsElapsed()) / 1e6);
        phase.longestBusyMs = qMax(phase.longestBusyMs, double(ReadSlice::threadCpuNs() - cpu) / 1e6);
    }
    return phase;
}

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

long filedPackets(const NetworkDeviceData &store)
{
    long filed = 0;
    for (int i = 0; i < store.universeCount(); ++i)
        filed += store.getArtNetUniverseByIndex(i)->getPacketCount();
    return filed;
}

class PaintCounter : public QObject
{
public:
    bool counting = false;
    long paints = 0;
    qint64 firstNs = -1;
    qint64 lastNs = -1;
    QElapsedTimer *clock = nullptr;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (counting && event->type() == QEvent::Paint) {
            const qint64 now = clock->nsecsElapsed();
            if (firstNs < 0)
                firstNs = now;
            lastNs = now;
            ++paints;
        }
        return false;
    }
    // Paints per second between the first and the last paint.
    double rate() const { return paints > 1 ? double(paints - 1) / (double(lastNs - firstNs) / 1e9) : 0.0; }
};

struct ListWindow
{
    NetworkDeviceData store;
    ArtNetEngine engine{QHostAddress(QHostAddress::LocalHost), ViewPort, 6, false};
    QMainWindow window;
    DockWindow *dock = nullptr;
    ArtNetUniverseWidget *list = nullptr;
    bool bound = false;

    ListWindow()
    {
        bound = engine.connectSocket();
        QObject::connect(&engine, &ArtNetEngine::receivedArtDmx, &store, &NetworkDeviceData::processArtDmx);
        dock = new DockWindow(QStringLiteral("ArtNet Universes"), &window);
        list = new ArtNetUniverseWidget(&store, dock);
        dock->addWidget(list);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        QObject::connect(&store, &NetworkDeviceData::artNetUniverseAdded, list->model(),
                         &ArtNetUniverseModel::artNetUniverseAdded);
        window.resize(800, 600);
        window.show();
        settle(200);
    }

    // Opens the level views of the universes at these store rows.
    QList<UniverseDmxView *> openViews(const QList<int> &rows)
    {
        QItemSelectionModel *selection = list->tableView()->selectionModel();
        selection->clear();
        for (int row : rows) {
            const QModelIndex index = list->proxy()->mapFromSource(list->model()->index(row, 0));
            selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        list->viewDmxValues();
        QList<UniverseDmxView *> views;
        for (int row : rows)
            views << store.getArtNetUniverseByIndex(row)->dmxView();
        return views;
    }
};

const char *g_run = ""; // the run whose goals are reported

void report(const char *what, double value, double goal, bool atMost)
{
    const bool met = atMost ? value <= goal : value >= goal;
    std::printf("  %-58s %10.3f  goal %s %g  %s\n", what, value, atMost ? "<=" : ">=", goal, met ? "met" : "NOT MET");
    const std::string figure = std::string(g_run) + ": " + what;
    atMost ? reportAtMost(figure, value, goal) : reportAtLeast(figure, value, goal);
}

// The highest rate, in multiples of the line rate, that the path takes
// without a loss; 1 when even two times is lossy.
template<typename Filed>
double highestLossless(quint16 port, Filed filed)
{
    double best = 1;
    for (double step : RampSteps) {
        const long before = filed();
        const qint64 errors = rcvbufErrors();
        const Phase phase = pump(port, LineRate * step, RampSeconds, false);
        const long got = filed() - before;
        const qint64 dropped = rcvbufErrors() - errors;
        std::printf("    %5.0f ArtDmx/s (x%-4g): sent %ld, filed %ld, receive-buffer errors %lld\n", LineRate * step,
                    step, phase.sent, got, static_cast<long long>(dropped));
        if (got != phase.sent || dropped != 0)
            break;
        best = step;
    }
    return best;
}

double g_bareLossless = 0; // multiples of the line rate, measured first

void BM_BareReceivePath(benchmark::State &state)
{
    isolateMonitorSettings();
    ArtNetEngine engine(QHostAddress(QHostAddress::LocalHost), BarePort, 6, false);
    if (!engine.connectSocket()) {
        state.SkipWithError("cannot bind the bench port on 127.0.0.1");
        return;
    }
    long received = 0;
    QObject::connect(&engine, &ArtNetEngine::receivedArtDmx, &engine,
                     [&received](const ArtDmx &dmx, const QHostAddress &, quint16) {
                         benchmark::DoNotOptimize(dmx.Data[511]);
                         ++received;
                     });
    for (auto _ : state) {
        std::printf("Bare receive path (engine only), highest lossless rate:\n");
        g_bareLossless = highestLossless(BarePort, [&received] { return received; });
    }
    state.SetItemsProcessed(received);
    state.counters["lossless_per_s"] = g_bareLossless * LineRate;
}

void runViews(benchmark::State &state, bool sync)
{
    isolateMonitorSettings();
    setDmxPref("refreshSync", sync);
    setDmxPref("refreshFps", TimerFps);
    setDmxPref("showBars", false);
    setDmxPref("showFunction", false);
    setDmxPref("openGL", false);
    Preferences::instance()->dialog()->readPreferences();

    ListWindow w;
    if (!w.bound) {
        state.SkipWithError("cannot bind the bench port on 127.0.0.1");
        return;
    }
    const long rssBefore = residentKb();
    const long heapBefore = heapBytes();
    long filedTotal = 0;
    for (auto _ : state) {
        std::printf("\n%s run (%s):\n", sync ? "Refresh-sync" : "Timer", sync ? "views paint on packets" : "40 fps");
        g_run = sync ? "refresh sync" : "40 fps timer";
        // The 512 universes arrive.
        qint64 errors = rcvbufErrors();
        const Phase arrival = pump(ViewPort, LineRate, ArrivalSeconds, false);
        const long arrivedFiled = filedPackets(w.store);
        const qint64 arrivalDropped = rcvbufErrors() - errors;
        const long rssUniverses = residentKb();
        const long heapUniverses = heapBytes() - heapBefore;
        std::printf("  universes listed: %d; memory for them, no view open: %ld KiB of heap (%ld bytes each), "
                    "resident set +%ld KiB\n",
                    w.list->model()->rowCount(), heapUniverses / 1024, heapUniverses / Universes,
                    rssUniverses - rssBefore);

        QList<int> rows{0, 1, 2, 3};
        if (sync) {
            // The fast universe is listed before its view opens.
            std::atomic<long> progress{0};
            std::thread([&] { sendFor(ViewPort, 0, 0.002, true, progress); }).join();
            settle(DrainMs);
            rows << w.store.universeCount() - 1;
        }
        QList<UniverseDmxView *> views = w.openViews(rows);
        views[0]->barsBox()->setChecked(true);   // bars
        views[1]->barsBox()->setChecked(false);  // numbers
        views[2]->colorBox()->setChecked(true);  // colour mode
        views[3]->flickerBox()->setChecked(true); // flicker
        settle(500);
        QElapsedTimer clock;
        clock.start();
        std::vector<std::unique_ptr<PaintCounter>> counters;
        for (UniverseDmxView *view : views) {
            counters.push_back(std::make_unique<PaintCounter>());
            counters.back()->clock = &clock;
            counters.back()->counting = true;
            view->graphicsView()->viewport()->installEventFilter(counters.back().get());
        }
        const long filedBefore = filedPackets(w.store);
        errors = rcvbufErrors();
        const Phase steady = pump(ViewPort, LineRate, SteadySeconds, sync);
        const long steadyFiled = filedPackets(w.store) - filedBefore;
        const qint64 steadyDropped = rcvbufErrors() - errors;
        for (auto &counter : counters)
            counter->counting = false;
        filedTotal += arrivedFiled + steadyFiled;
        const double refresh = views[0]->screen() ? views[0]->screen()->refreshRate() : 60.0;
        std::printf("  arrival: sent %ld, filed %ld, receive-buffer errors %lld\n", arrival.sent, arrivedFiled,
                    static_cast<long long>(arrivalDropped));
        report("filed / sent while the 512 universes arrive", double(arrivedFiled) / double(arrival.sent), 1.0,
               false);
        std::printf("  steady: sent %ld, filed %ld, receive-buffer errors %lld (%.0f ArtDmx/s filed)\n",
                    steady.sent, steadyFiled, static_cast<long long>(steadyDropped), steadyFiled / SteadySeconds);
        report("filed / sent in steady state", double(steadyFiled) / double(steady.sent), 1.0, false);
        const char *names[] = {"bars", "numbers", "colour mode", "flicker", "1,000 fps universe"};
        for (int i = 0; i < int(views.size()); ++i) {
            const double cap = sync ? refresh : TimerFps;
            char what[96];
            std::snprintf(what, sizeof what, "paints/s / cap, %s view (%.1f/s, cap %.0f)", names[i],
                          counters[i]->rate(), cap);
            // The timer's own jitter moves the first and last paint by a
            // fraction of a period: one paint over the run is within the cap.
            report(what, counters[i]->rate() / cap, 1.0 + 1.0 / (cap * SteadySeconds), true);
            state.counters[std::string("paint_ratio_") + std::to_string(i)] = counters[i]->rate() / cap;
        }
        const double stall = qMax(arrival.longestStallMs, steady.longestStallMs);
        std::printf("  longest pass of the event loop: %.1f ms while the universes arrive, %.1f ms in steady state\n"
                    "  (of it the GUI thread's own CPU time: %.1f ms and %.1f ms; the rest is the machine's load)\n",
                    arrival.longestStallMs, steady.longestStallMs, arrival.longestBusyMs, steady.longestBusyMs);
        report("longest stall of the GUI thread, ms", stall, StallGoalMs, true);
        state.counters["filed_ratio_arrival"] = double(arrivedFiled) / double(arrival.sent);
        state.counters["filed_ratio_steady"] = double(steadyFiled) / double(steady.sent);
        state.counters["longest_stall_ms"] = stall;
        state.counters["heap_512_universes_kib"] = double(heapUniverses) / 1024;

        if (!sync) {
            std::printf("  highest lossless rate with the views open:\n");
            const double best = highestLossless(ViewPort, [&w] { return filedPackets(w.store); });
            report("highest lossless rate with views / 22,528", best, LosslessGoal, false);
            if (g_bareLossless > 0)
                std::printf("  %-58s %10.3f  (bare path lossless up to %.0f ArtDmx/s)\n",
                            "highest lossless rate with views / bare receive path", best / g_bareLossless,
                            g_bareLossless * LineRate);
            state.counters["lossless_x_line_rate"] = best;
        }
    }
    state.SetItemsProcessed(filedTotal);
}

void BM_UniverseViews_Timer40(benchmark::State &state)
{
    runViews(state, false);
}

void BM_UniverseViews_Sync(benchmark::State &state)
{
    runViews(state, true);
}

} // namespace

BENCHMARK(BM_BareReceivePath)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_UniverseViews_Timer40)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_UniverseViews_Sync)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

TESSARA_QT_WIDGETS_BENCHMARK_MAIN()
