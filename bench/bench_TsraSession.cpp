// Session of the maker's nodes. The reply framer's throughput for bursts of
// small mixed replies of 64 KB, 1 MB and 8 MB (bytes per second; the ratio of
// the 8 MB rate to the 64 KB rate shows whether the cost stays linear in the
// burst: goal >= 0.8), fed in the pieces the worker reads from its socket.
// Then the idle cost of 200 connected nodes (threads, resident memory, CPU
// per second with keep-alives), each against a loopback server on its own
// 127.0.3.x address that answers a keep-alive with one.

#include "TessaraFrameReader.h"
#include "TsraCrv0100008Node.h"
#include "TsraNode.h"
#include "TsraSocketThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

QByteArray frame(quint16 type, quint16 command, const QByteArray &payload)
{
    QByteArray f("Tessara", 8);
    const quint16 fields[] = {type, 2, command, 3, quint16(payload.size())};
    for (quint16 v : fields)
        f.append(char(v >> 8)).append(char(v & 0xFF));
    return f + payload;
}

// Small replies as a busy node sends them: set-level answers, a keep-alive,
// empty replies, a level table now and then.
QByteArray burst(int size)
{
    const QByteArray pieces[] = {
        frame(0x0501, 0x0204, QByteArray(5 + 3 * 4, '\x01')),
        frame(0x0001, 0, QByteArray()),
        frame(0x0501, 0x0207, QByteArray()),
        frame(0x0501, 0x0202, QByteArray(5 + 6 * 2, '\x02')),
        frame(0x0501, 0x0303, QByteArray(2, '\0')),
        frame(0x0501, 0x0203, QByteArray(515, '\x03')),
    };
    QByteArray out;
    out.reserve(size + 1024);
    for (int i = 0; out.size() < size; ++i)
        out += pieces[i % 6 == 5 && i % 12 != 5 ? 0 : i % 6];
    return out;
}

void BM_ReplyFramer(benchmark::State &state)
{
    const QByteArray bytes = burst(int(state.range(0)));
    qint64 frames = 0;
    for (auto _ : state) {
        TessaraFrameReader reader;
        for (int at = 0; at < bytes.size(); at += TessaraFrameReader::ReadChunkBytes) {
            reader.append(bytes.constData() + at, qMin(TessaraFrameReader::ReadChunkBytes, bytes.size() - at));
            while (const auto f = reader.next()) {
                benchmark::DoNotOptimize(f->payload.constData());
                ++frames;
            }
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.SetItemsProcessed(frames);
}
// CPU time: the framer runs on one thread, and the machine may be shared.
BENCHMARK(BM_ReplyFramer)->Arg(64 << 10)->Arg(1 << 20)->Arg(8 << 20);

class RateReporter : public benchmark::ConsoleReporter
{
public:
    RateReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    std::map<std::string, double> bytesPerSecond;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            const auto it = r.counters.find("bytes_per_second");
            if (!r.error_occurred && r.run_type == Run::RT_Iteration && it != r.counters.end())
                bytesPerSecond[r.benchmark_name()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

long statusField(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(qstrlen(name)).trimmed().split(' ').first().toLong();
    }
    return -1;
}

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The idle cost of connected nodes, measured over two keep-alive periods.
void idleCost(int count)
{
    const QByteArray keepAlive = TsraNode::keepAliveFrame();
    std::vector<std::unique_ptr<QTcpServer>> servers;
    for (int i = 0; i < count; ++i) {
        auto server = std::make_unique<QTcpServer>();
        if (!server->listen(QHostAddress(quint32(0x7F000301 + i)), Tessara::SessionPort)) {
            std::printf("idle cost: cannot listen on 127.0.3.%d\n", i + 1);
            return;
        }
        QTcpServer *s = server.get();
        QObject::connect(s, &QTcpServer::newConnection, s, [s, keepAlive] {
            while (QTcpSocket *socket = s->nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, keepAlive] {
                    socket->readAll();
                    socket->write(keepAlive);
                });
            }
        });
        servers.push_back(std::move(server));
    }

    const long threadsBefore = statusField("Threads:");
    const long rssBefore = statusField("VmRSS:");
    std::vector<std::unique_ptr<TsraCrv0100008Node>> nodes;
    for (int i = 0; i < count; ++i) {
        nodes.push_back(std::make_unique<TsraCrv0100008Node>(nullptr, QHostAddress(quint32(0x7F000301 + i)), 8, 3));
        nodes.back()->connectNode();
    }
    QElapsedTimer wait;
    wait.start();
    int connected = 0;
    while (wait.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        connected = 0;
        for (const auto &n : nodes)
            connected += n->isConnected() ? 1 : 0;
        if (connected == count)
            break;
    }

    const int periodMs = 10000; // the device store's keep-alive interval
    QTimer keepAlives;
    QObject::connect(&keepAlives, &QTimer::timeout, [&nodes] {
        for (const auto &n : nodes)
            n->keepAlive();
    });
    keepAlives.start(periodMs);
    const double cpuStart = cpuSeconds();
    QElapsedTimer window;
    window.start();
    // An event loop that sleeps between events: processEvents with a time
    // limit would spin and measure itself.
    QEventLoop idle;
    QTimer::singleShot(2 * periodMs, &idle, &QEventLoop::quit);
    idle.exec();
    const double cpu = cpuSeconds() - cpuStart;
    const double seconds = double(window.elapsed()) / 1000.0;
    int still = 0;
    for (const auto &n : nodes)
        still += n->isConnected() ? 1 : 0;

    std::printf("idle cost of %d connected nodes (%d connected, %d still after %.0f s): %ld threads more, "
                "%.1f MB resident more, CPU %.2f ms per second (servers included)\n",
                count, connected, still, seconds, statusField("Threads:") - threadsBefore,
                double(statusField("VmRSS:") - rssBefore) / 1024.0, cpu / seconds * 1000.0);
    nodes.clear();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto small = reporter.bytesPerSecond.find("BM_ReplyFramer/65536");
    const auto large = reporter.bytesPerSecond.find("BM_ReplyFramer/8388608");
    double ratio = -1;
    if (small != reporter.bytesPerSecond.end() && large != reporter.bytesPerSecond.end() && small->second > 0) {
        ratio = large->second / small->second;
        std::printf("reply framer: 64 KB %.1f MB/s, 8 MB %.1f MB/s, ratio 8 MB / 64 KB %.2f (goal >= 0.8)\n",
                    small->second / 1e6, large->second / 1e6, ratio);
    }
    reportRatioAtLeast("reply framer, 8 MB rate / 64 KB rate", ratio, 0.8);
    std::fflush(stdout);
    idleCost(200);
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}
