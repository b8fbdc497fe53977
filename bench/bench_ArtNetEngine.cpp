// Art-Net engine throughput over real UDP sockets on loopback.
//
// Receive: a sender thread writes full 512-slot ArtDmx datagrams to the
// engine; the engine reads, checks, counts and emits each one to a connected
// receiver on the main thread. "windowed" keeps at most Window datagrams in
// flight so none is lost and the engine's pace is measured; "blast" sends as
// fast as the sender can, and prints the sender's and the receiver's counts
// side by side so losses show.
// Send: sendArtDmxPackets for 512 universes, frames per second.

#include "QtBenchmarkMain.h"
#include "ArtNetEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Away from 6454 so a running monitor or node on this computer is not disturbed.
constexpr quint16 BenchPort = 46454;
constexpr int Batch = 32;
constexpr long Window = 128;
constexpr double Goal = 210000.0; // datagrams per second on one core

std::atomic<long> g_received{0};

QByteArray fullDmxFrame()
{
    ArtDmx dmx = ArtNet::makeRecord<ArtDmx>(ArtNet::OpDmx);
    dmx.setPortAddress(1);
    dmx.setLength(512);
    for (int i = 0; i < 512; ++i)
        dmx.Data[i] = quint8(i);
    return ArtNet::toBytes(dmx);
}

// Sends count datagrams to the engine with sendmmsg; with a window, waits
// while that many are still unread by the engine.
long sendFrames(long count, long window)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(BenchPort);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const QByteArray frame = fullDmxFrame();
    iovec iov{const_cast<char *>(frame.constData()), size_t(frame.size())};
    std::vector<mmsghdr> msgs(Batch);
    for (mmsghdr &m : msgs) {
        std::memset(&m, 0, sizeof m);
        m.msg_hdr.msg_name = &to;
        m.msg_hdr.msg_namelen = sizeof to;
        m.msg_hdr.msg_iov = &iov;
        m.msg_hdr.msg_iovlen = 1;
    }
    long sent = 0;
    while (sent < count) {
        if (window > 0) {
            while (sent - g_received.load(std::memory_order_relaxed) > window - Batch)
                std::this_thread::yield();
        }
        const int n = ::sendmmsg(fd, msgs.data(), unsigned(qMin<long>(Batch, count - sent)), 0);
        if (n > 0)
            sent += n;
    }
    ::close(fd);
    return sent;
}

struct Receiver
{
    ArtNetEngine engine{QHostAddress(QHostAddress::LocalHost), BenchPort, 6, false};
    bool bound = false;

    Receiver()
    {
        bound = engine.connectSocket();
        QObject::connect(&engine, &ArtNetEngine::receivedArtDmx, &engine,
                         [](const ArtDmx &dmx, const QHostAddress &, quint16) {
                             benchmark::DoNotOptimize(dmx.Data[511]);
                             g_received.fetch_add(1, std::memory_order_relaxed);
                         });
    }

    // Runs the event loop until target datagrams arrived, or until nothing
    // arrived for idleMs once the sender is done. Returns the nanoseconds
    // from start to the last datagram received.
    qint64 receive(long target, const std::atomic<bool> &senderDone, int idleMs, const QElapsedTimer &start)
    {
        QElapsedTimer idle;
        idle.start();
        long last = g_received.load();
        qint64 lastAt = 0;
        while (g_received.load() < target) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            const long now = g_received.load();
            if (now != last) {
                last = now;
                lastAt = start.nsecsElapsed();
                idle.restart();
            } else if (senderDone.load() && idle.elapsed() > idleMs) {
                break;
            }
        }
        return g_received.load() >= target ? start.nsecsElapsed() : lastAt;
    }
};

void receiveBenchmark(benchmark::State &state, long window)
{
    Receiver r;
    if (!r.bound) {
        state.SkipWithError("cannot bind the bench port on 127.0.0.1");
        return;
    }
    const long perIteration = state.range(0);
    long totalSent = 0;
    long totalReceived = 0;
    double seconds = 0;
    for (auto _ : state) {
        g_received = 0;
        std::atomic<bool> done{false};
        long sent = 0;
        QElapsedTimer t;
        t.start();
        std::thread sender([&] {
            sent = sendFrames(perIteration, window);
            done = true;
        });
        const qint64 ns = r.receive(perIteration, done, 200, t);
        sender.join();
        seconds += double(ns) / 1e9;
        totalSent += sent;
        totalReceived += g_received.load();
    }
    state.SetItemsProcessed(totalReceived);
    state.counters["sent"] = double(totalSent);
    state.counters["received"] = double(totalReceived);
    state.counters["lost"] = double(totalSent - totalReceived);
    const double rate = seconds > 0 ? double(totalReceived) / seconds : 0;
    state.counters["recv_per_s"] = rate;
    state.counters["of_goal"] = rate / Goal;
}

void BM_ReceiveArtDmx_Windowed(benchmark::State &state)
{
    receiveBenchmark(state, Window);
}

void BM_ReceiveArtDmx_Blast(benchmark::State &state)
{
    receiveBenchmark(state, 0);
}

void BM_SendArtDmxPackets_512Universes(benchmark::State &state)
{
    ArtNetEngine engine(QHostAddress(QHostAddress::LocalHost), BenchPort, 6, false);
    if (!engine.connectSocket()) {
        state.SkipWithError("cannot bind the bench port on 127.0.0.1");
        return;
    }
    // The engine's own address: the frames land in its own (unread) socket.
    engine.setBcast(QStringLiteral("127.0.0.1"));
    const QByteArray levels(512, '\x80');
    for (auto _ : state)
        engine.sendArtDmxPackets(0, 511, levels);
    state.SetItemsProcessed(state.iterations() * 512);
    state.counters["frames_of_512_universes_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_ReceiveArtDmx_Windowed)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReceiveArtDmx_Blast)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SendArtDmxPackets_512Universes)->Unit(benchmark::kMicrosecond)->UseRealTime();

void reportGoals(const RatioReporter &reporter)
{
    reportAtLeast("receive, windowed: ArtDmx per second", reporter.counter("BM_ReceiveArtDmx_Windowed", "recv_per_s"),
                  Goal, "/s");
}

TESSARA_QT_BENCHMARK_MAIN_GOALS(reportGoals)
