// The generators at the rate a show needs: 512 universes at 40 fps for 30 s
// (one generator over universes 0 to 511, then eight over 64 each), built on
// the generator thread and sent by the engine on the GUI thread, with the
// universe list open and filing the program's own frames. The program is
// pinned to two CPUs; a capture process in a second network namespace,
// behind a veth pair, timestamps every datagram in the kernel.
//
// A reference sender in the same run, plain C on the same two CPUs, sleeps
// to absolute deadlines with clock_nanosleep and sends the same 512
// datagrams with one sendmmsg per frame.
//
// Printed against the goals: per universe the mean rate / 40 (0.99 to 1.01);
// p99 of |interval - 25 ms| (under 2 ms, and at most 0.5 ms above the
// reference's); the p99 lateness of a 10 ms probe timer in the GUI thread
// while sending, over the same with the generators stopped (at most 2 ms
// more); and CPU time per 1,000 frames / the reference's.
//
// Needs root in a user namespace of its own (it makes the second namespace
// and the veth pair):
//   unshare -rn sh -c 'ip link set lo up; exec build/bench/bench/bench_Generators'
// BENCH_GENERATOR_SECONDS shortens the 30 s runs.

#include "MonitorBenchSettings.h"
#include "ArtNetEngine.h"
#include "ArtNetUniverseModel.h"
#include "ArtNetUniverseWidget.h"
#include "CredentialStore.h"
#include "GeneratorControls.h"
#include "GeneratorData.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "NetworkDeviceData.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace {

// 512 universes at 40 fps make 20,480 datagrams a second, or 614,400 in a 30 s run.
constexpr int Universes = 512;
constexpr int Fps = 40;
constexpr double PeriodMs = 1000.0 / Fps;
constexpr const char *OwnAddress = "10.88.0.1";
constexpr const char *CaptureAddress = "10.88.0.2";
// Both ends of the veth pair sit in one /24 network, and this must stay the broadcast address that
// "brd +" derives from their addresses, or the frames miss the capture.
constexpr const char *Broadcast = "10.88.0.255";
constexpr int ProbeMs = 10;
// As frame rates the limits are 39.6 and 40.4 fps.
constexpr double RateLow = 0.99;
constexpr double RateHigh = 1.01;
constexpr double JitterGoalMs = 2.0;
constexpr double JitterOverReferenceMs = 0.5;
constexpr double ProbeOverIdleMs = 2.0;

double runSeconds()
{
    // Whole seconds only: an unset variable, 0 or text that is no integer such as "0.5" reads as 0
    // and gives the 30 s default.
    const double s = qEnvironmentVariableIntValue("BENCH_GENERATOR_SECONDS");
    return s > 0 ? s : 30.0;
}

qint64 monotonicNs()
{
    // The monotonic clock does not jump when the system time is set, which the probe's differences
    // rely on.
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

double processCpuSeconds()
{
    timespec ts {};
    // Counts the CPU time of all threads of this process, so the GUI thread and the generator's
    // are both in it; the capture is a separate process and is not.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

double percentile(std::vector<double> values, double p)
{
    // -1 marks "nothing measured"; the callers' checks for negative values depend on it.
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    // The index is cut down to a whole number: for 250 values and p = 0.99 it is 247, the third
    // largest. The min keeps p = 1 inside the vector.
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

bool run(const std::string &command)
{
    return std::system(command.c_str()) == 0;
}

// ---- the capture process, in its own network namespace -------------------

struct PhaseStats
{
    double minRate = 0; // mean rate / 40 of the slowest universe
    double maxRate = 0;
    double p99JitterMs = -1;
    long datagrams = 0;
};

// The parent's ends of two pipes. Commands are single letters: 'G' the link exists, 'B' begin a
// phase, 'E' end it and report, 'Q' quit. Replies are 'R' for ready, 'F' for failed, and the bytes
// of a PhaseStats after 'E'.
int g_toCapture = -1;
int g_fromCapture = -1;
pid_t g_capturePid = -1;

// Receives until told to stop; on 'E' reports the statistics of what came
// since the last 'B'.
[[noreturn]] void captureMain(int commands, int results)
{
    // Has to come before the first 'R': the parent moves gen1 into the namespace this process is
    // in at that moment.
    if (unshare(CLONE_NEWNET) != 0) {
        char fail = 'F';
        (void)!write(results, &fail, 1);
        _exit(1);
    }
    char ready = 'R';
    (void)!write(results, &ready, 1);
    char go = 0;
    // Blocks until the parent has created the veth pair; before that there is no gen1 to
    // configure.
    if (read(commands, &go, 1) != 1)
        _exit(1);
    run(std::string("ip link set lo up && ip addr add ") + CaptureAddress
        + "/24 brd + dev gen1 && ip link set gen1 up");
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    const int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // The kernel stamps each datagram on arrival, so a late wake-up of this process does not show
    // up as jitter. The stamps are wall-clock time and are only compared with each other, not with
    // monotonicNs.
    setsockopt(fd, SOL_SOCKET, SO_TIMESTAMPNS, &one, sizeof one);
    const int buffer = 64 * 1024 * 1024;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &buffer, sizeof buffer);
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(ArtNet::Port);
    // Bound to any address because the frames go to the broadcast address; on Linux a socket bound
    // to the interface's own address would not receive them.
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    (void)!write(results, &ready, 1);

    std::vector<std::vector<qint64>> arrivals(Universes);
    bool recording = false;
    constexpr int Batch = 64;
    // 600 bytes per slot leave room above the expected 530, so a longer datagram shows a different
    // length instead of being cut to one that matches.
    std::vector<char> data(Batch * 600);
    std::vector<char> control(Batch * 64);
    mmsghdr messages[Batch];
    iovec vectors[Batch];
    for (;;) {
        // Watches both the socket and the command pipe. Commands are handled first in each pass,
        // so a 'B' already waiting takes effect before the datagrams read in the same pass.
        pollfd fds[2] = { { fd, POLLIN, 0 }, { commands, POLLIN, 0 } };
        poll(fds, 2, 100);
        if (fds[1].revents) {
            char c = 0;
            // read returns 0 once the parent has gone and its end of the pipe is closed, so the
            // child also ends when the parent leaves without sending 'Q'.
            if (read(commands, &c, 1) != 1 || c == 'Q')
                _exit(0);
            if (c == 'B') {
                for (auto &a : arrivals)
                    a.clear();
                recording = true;
            } else if (c == 'E') {
                recording = false;
                PhaseStats stats;
                stats.minRate = 1e9;
                std::vector<double> jitter;
                for (auto &a : arrivals) {
                    stats.datagrams += long(a.size());
                    // A universe with fewer than two arrivals has no interval; it pulls the
                    // slowest rate to 0, which misses the rate goal.
                    if (a.size() < 2) {
                        stats.minRate = 0;
                        continue;
                    }
                    // n arrivals span n - 1 intervals: 1,201 arrivals over 30 s are 1,200 / 30 =
                    // 40 a second, a rate of 1.0. Dividing the count itself by the span would read
                    // slightly high.
                    const double rate = double(a.size() - 1) / (double(a.back() - a.front()) / 1e9) / Fps;
                    stats.minRate = std::min(stats.minRate, rate);
                    stats.maxRate = std::max(stats.maxRate, rate);
                    // Early and late both count: intervals of 24.6 and 25.4 ms each give 0.4 ms. A
                    // lost datagram leaves a gap of 50 ms, which adds a value of 25 ms.
                    for (size_t i = 1; i < a.size(); ++i)
                        jitter.push_back(std::fabs(double(a[i] - a[i - 1]) / 1e6 - PeriodMs));
                }
                stats.p99JitterMs = percentile(jitter, 0.99);
                (void)!write(results, &stats, sizeof stats);
            }
        }
        if (!(fds[0].revents & POLLIN))
            continue;
        // Set up again before each call, because the kernel overwrites msg_controllen and the
        // flags with what it delivered.
        for (int i = 0; i < Batch; ++i) {
            vectors[i] = { data.data() + i * 600, 600 };
            messages[i].msg_hdr = {};
            messages[i].msg_hdr.msg_iov = &vectors[i];
            messages[i].msg_hdr.msg_iovlen = 1;
            messages[i].msg_hdr.msg_control = control.data() + i * 64;
            messages[i].msg_hdr.msg_controllen = 64;
        }
        // Does not block, so commands are still served. A failed call returns -1 and the loop
        // below does not run. Outside a phase the datagrams are read and thrown away, which keeps
        // old ones from piling up for the next phase.
        const int n = recvmmsg(fd, messages, Batch, MSG_DONTWAIT, nullptr);
        for (int i = 0; i < n && recording; ++i) {
            const char *d = data.data() + i * 600;
            // Accepts only a full ArtDmx: 18 header bytes plus 512 slots, the ID with its closing
            // zero, and the high byte of opcode 0x5000, which is sent low byte first.
            if (messages[i].msg_len != 530 || std::memcmp(d, "Art-Net", 8) != 0 || quint8(d[9]) != 0x50)
                continue;
            // The low byte of the port address comes first: bytes 0xFF and 0x01 give 255 + 256 =
            // 511, the last universe recorded.
            const int universe = quint8(d[14]) | quint8(d[15]) << 8;
            if (universe >= Universes)
                continue;
            // The timestamp arrives as a control message beside the data; memcpy avoids assuming
            // the alignment of CMSG_DATA.
            for (cmsghdr *c = CMSG_FIRSTHDR(&messages[i].msg_hdr); c; c = CMSG_NXTHDR(&messages[i].msg_hdr, c)) {
                if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS) {
                    timespec ts {};
                    std::memcpy(&ts, CMSG_DATA(c), sizeof ts);
                    arrivals[size_t(universe)].push_back(qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec);
                }
            }
        }
    }
}

// Sets up the link in a fixed order: fork, wait for the child's own namespace, create the veth
// pair with gen1 in it, bring up gen0, send 'G', then wait for the second 'R', which says that the
// capture socket is open.
bool startCapture()
{
    int commands[2];
    int results[2];
    if (pipe(commands) != 0 || pipe(results) != 0)
        return false;
    g_capturePid = fork();
    if (g_capturePid == 0) {
        // Each side closes the ends it does not use. If the child kept this write end, it would
        // never see the pipe close when the parent exits.
        close(commands[1]);
        close(results[0]);
        captureMain(commands[0], results[1]);
    }
    close(commands[0]);
    close(results[1]);
    g_toCapture = commands[1];
    g_fromCapture = results[0];
    char c = 0;
    if (read(g_fromCapture, &c, 1) != 1 || c != 'R') {
        std::fprintf(stderr, "the capture process cannot make its network namespace (run under unshare -rn)\n");
        return false;
    }
    const std::string pid = std::to_string(g_capturePid);
    // "netns" with the child's pid puts gen1 straight into the child's namespace, so traffic
    // between the ends really crosses the link.
    if (!run("ip link add gen0 type veth peer name gen1 netns " + pid)
        || !run(std::string("ip addr add ") + OwnAddress + "/24 brd + dev gen0") || !run("ip link set gen0 up"))
        return false;
    const char go = 'G';
    (void)!write(g_toCapture, &go, 1);
    return read(g_fromCapture, &c, 1) == 1 && c == 'R';
}

void stopCapture()
{
    // Returns at once when no child was started or it has already been waited for.
    if (g_capturePid <= 0)
        return;
    const char q = 'Q';
    (void)!write(g_toCapture, &q, 1);
    waitpid(g_capturePid, nullptr, 0);
    g_capturePid = -1;
}

void beginPhase()
{
    const char b = 'B';
    (void)!write(g_toCapture, &b, 1);
}

PhaseStats endPhase()
{
    const char e = 'E';
    (void)!write(g_toCapture, &e, 1);
    PhaseStats stats;
    // Blocks until the child has computed its figures. The struct crosses the pipe as raw bytes,
    // so PhaseStats must stay free of pointers, strings and containers. A short read gives the
    // defaults, with a p99 of -1.
    if (read(g_fromCapture, &stats, sizeof stats) != ssize_t(sizeof stats))
        stats = PhaseStats();
    return stats;
}

bool pinToTwoCpus()
{
    cpu_set_t current;
    CPU_ZERO(&current);
    if (sched_getaffinity(0, sizeof current, &current) != 0)
        return false;
    cpu_set_t two;
    CPU_ZERO(&two);
    int taken = 0;
    // Takes the first two CPUs this process may use, not simply 0 and 1, since the allowed set can
    // be restricted. With fewer than two it returns false and changes nothing.
    for (int cpu = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu) {
        if (CPU_ISSET(cpu, &current)) {
            CPU_SET(cpu, &two);
            ++taken;
        }
    }
    return taken == 2 && sched_setaffinity(0, sizeof two, &two) == 0;
}

// ---- the reference sender: C, absolute deadlines, sendmmsg ---------------

struct ReferenceResult
{
    double cpuSeconds = 0;
    long frames = 0;
};

ReferenceResult referenceSend(double seconds)
{
    ReferenceResult result;
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    const int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &one, sizeof one);
    sockaddr_in from {};
    from.sin_family = AF_INET;
    // Only the address is set, so the kernel picks a free port and the engine's socket on the
    // Art-Net port is not in the way.
    inet_pton(AF_INET, OwnAddress, &from.sin_addr);
    bind(fd, reinterpret_cast<sockaddr *>(&from), sizeof from);
    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_port = htons(ArtNet::Port);
    inet_pton(AF_INET, Broadcast, &to.sin_addr);

    // Static, because 512 records of 530 bytes are about 271 kB, which would otherwise sit on the
    // thread's stack. The headers point to the local "to" and are filled again on each call.
    static ArtDmx records[Universes];
    static mmsghdr messages[Universes];
    static iovec vectors[Universes];
    for (int u = 0; u < Universes; ++u) {
        records[u] = ArtNet::makeRecord<ArtDmx>(ArtNet::OpDmx);
        records[u].setLength(512);
        records[u].setPortAddress(quint16(u));
        vectors[u] = { &records[u], sizeof(ArtDmx) };
        messages[u].msg_hdr = {};
        messages[u].msg_hdr.msg_name = &to;
        messages[u].msg_hdr.msg_namelen = sizeof to;
        messages[u].msg_hdr.msg_iov = &vectors[u];
        messages[u].msg_hdr.msg_iovlen = 1;
    }
    timespec cpu0 {};
    // The thread's own clock: only the sending loop counts, neither the setup above nor other
    // threads.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu0);
    timespec start {};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const qint64 origin = qint64(start.tv_sec) * 1000000000 + start.tv_nsec;
    const long frames = long(seconds * Fps);
    for (long k = 1; k <= frames; ++k) {
        // Each deadline is computed from the origin, k x 25 ms, and not from the last wake-up, so
        // one late frame does not shift the following ones.
        const qint64 deadline = origin + k * 1000000000LL / Fps;
        timespec at { time_t(deadline / 1000000000), long(deadline % 1000000000) };
        // clock_nanosleep returns the error itself, not through errno. As the deadline is
        // absolute, sleeping again after a signal does not lengthen the wait.
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) { }
        for (int u = 0; u < Universes; ++u)
            std::memset(records[u].Data, int(k & 0xFF), 512);
        int sent = 0;
        while (sent < Universes) {
            // sendmmsg may take only part of the batch; the next call goes on with the first
            // unsent message.
            const int n = sendmmsg(fd, messages + sent, unsigned(Universes - sent), 0);
            if (n <= 0)
                break;
            sent += n;
        }
        ++result.frames;
    }
    timespec cpu1 {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu1);
    // The nanosecond part may be negative and still adds up: from 1.9 s to 2.1 s is 1 - 0.8 = 0.2
    // s.
    result.cpuSeconds = double(cpu1.tv_sec - cpu0.tv_sec) + double(cpu1.tv_nsec - cpu0.tv_nsec) / 1e9;
    close(fd);
    return result;
}

// ---- the program side ---------------------------------------------------

struct Probe
{
    // How late each tick came, in milliseconds, against the tick before it plus 10 ms.
    std::vector<double> lateMs;
    qint64 expected = 0;
    QTimer timer;

    Probe()
    {
        // Qt's coarse timers may be off by 5 percent, here 0.5 ms, which would blur the lateness
        // being measured.
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(ProbeMs);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = monotonicNs();
            // The first tick has nothing to compare with and only sets the next expectation. Ticks
            // at 0, 10.3 and 20.5 ms record 0.3 and 0.2 ms: a delay counts once and is not carried
            // on.
            if (expected)
                lateMs.push_back(double(now - expected) / 1e6);
            expected = now + qint64(ProbeMs) * 1000000;
        });
    }
    void start()
    {
        lateMs.clear();
        expected = 0;
        timer.start();
    }
    double p99()
    {
        // Stops the timer first, so no more ticks are added; without a recorded tick the result is
        // -1.
        timer.stop();
        return percentile(lateMs, 0.99);
    }
};

struct Program
{
    // Declared before the engine and the generators, and so destroyed after both, as the engine's
    // signal leads into it.
    NetworkDeviceData store;
    ArtNetEngine engine { QHostAddress(QString::fromLatin1(OwnAddress)), ArtNet::Port, 6, false };
    ArtNetUniverseWidget *list = nullptr;
    GeneratorData generators;
    bool bound = false;

    Program()
    {
        engine.setBcast(QString::fromLatin1(Broadcast));
        bound = engine.connectSocket();
        // The program hears its own frames, as on a show network.
        QObject::connect(&engine, &ArtNetEngine::receivedArtDmx, &store, &NetworkDeviceData::processArtDmx);
        // Has no parent widget, so the destructor deletes it.
        list = new ArtNetUniverseWidget(&store, nullptr);
        QObject::connect(
            &store, &NetworkDeviceData::artNetUniverseAdded, list->model(), &ArtNetUniverseModel::artNetUniverseAdded);
        list->resize(800, 600);
        // Only a visible widget gets paint events, so showing the list makes its drawing part of
        // the GUI thread's load.
        list->show();
        generators.setArtNetEngine(&engine);
    }
    ~Program()
    {
        // Runs in the destructor's body, while the engine that the generators send through still
        // exists; members are destroyed only afterwards.
        generators.shutdown();
        delete list;
    }
};

// The benchmark functions take no argument of their own, so the program and their results live in
// globals; report reads the results after the last run.
Program *g_program = nullptr;
ReferenceResult g_reference;
PhaseStats g_referenceStats;
double g_idleProbe = -1;

struct GeneratorRun
{
    PhaseStats stats;
    double probeP99 = -1;
    double cpuSeconds = 0;
    quint64 frames = 0;
    quint64 dropped = 0;
    quint64 refused = 0; // datagrams the engine's sends lost to a full send buffer
};
GeneratorRun g_one;
GeneratorRun g_eight;

// Runs the event loop as the program's own does: asleep until something is
// due. (processEvents with a time limit does not wait: it would spin the GUI
// thread, take a CPU from the worker and count the spinning as frame cost.)
void spin(double seconds)
{
    QEventLoop loop;
    // Precise, since a coarse timer could be 5 percent off: 1.5 s in a 30 s run.
    QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void BM_ReferenceSender(benchmark::State &state)
{
    for (auto _ : state) {
        beginPhase();
        ReferenceResult r;
        // A thread of its own gives referenceSend a CPU clock that holds only its work. The GUI
        // thread waits in join meanwhile, so its event loop does not run.
        std::thread sender([&r] { r = referenceSend(runSeconds()); });
        sender.join();
        g_reference = r;
        g_referenceStats = endPhase();
        state.SetIterationTime(runSeconds());
    }
    state.SetItemsProcessed(g_referenceStats.datagrams);
    state.counters["p99_jitter_ms"] = g_referenceStats.p99JitterMs;
}

void BM_ProbeIdle(benchmark::State &state)
{
    for (auto _ : state) {
        Probe probe;
        probe.start();
        // Ten seconds hold about 1,000 ticks, enough for a p99; shorter runs shorten this too.
        spin(std::min(10.0, runSeconds()));
        g_idleProbe = probe.p99();
        state.SetIterationTime(std::min(10.0, runSeconds()));
    }
    state.counters["probe_p99_ms"] = g_idleProbe;
}

// Adds the generators, lets the program settle, measures one phase of running them and removes
// them again. count has to divide 512, or the last universes would stay unsent and their rates
// read 0.
void runGenerators(benchmark::State &state, int count, GeneratorRun *out)
{
    for (auto _ : state) {
        GeneratorData &set = g_program->generators;
        const int span = Universes / count;
        for (int i = 0; i < count; ++i) {
            GeneratorControls *g = set.addGenerator();
            // For eight generators the span is 64, and generator 1 covers 64 to 127.
            g->setRangeStart(quint32(i * span));
            g->setRangeStop(quint32(i * span + span - 1));
            // Addresses the generator by its index, which is i only because the list is empty at
            // the start; clearData below keeps that true for the next run.
            set.changeFps(i, Fps);
        }
        spin(0.5);
        Probe probe;
        const quint64 refused0 = g_program->engine.droppedArtDmx();
        const double cpu0 = processCpuSeconds();
        // Before the generators start, so that their first frames are recorded too.
        beginPhase();
        for (GeneratorControls *g : set.generatorList())
            g->setRunning(true);
        probe.start();
        spin(runSeconds());
        for (GeneratorControls *g : set.generatorList())
            g->setRunning(false);
        out->probeP99 = probe.p99();
        out->cpuSeconds = processCpuSeconds() - cpu0;
        out->refused = g_program->engine.droppedArtDmx() - refused0;
        // Gives datagrams still on their way time to reach the capture before 'E' ends the phase.
        spin(0.2);
        out->stats = endPhase();
        for (GeneratorControls *g : set.generatorList()) {
            // Read before clearData, which gives up the generators.
            out->frames += g->framesSent();
            out->dropped += g->framesDropped();
        }
        set.clearData();
        spin(0.5);
        state.SetIterationTime(runSeconds());
    }
    state.SetItemsProcessed(out->stats.datagrams);
    state.counters["p99_jitter_ms"] = out->stats.p99JitterMs;
    state.counters["min_rate_ratio"] = out->stats.minRate;
    state.counters["max_rate_ratio"] = out->stats.maxRate;
    state.counters["dropped"] = double(out->dropped);
}

void BM_OneGenerator512(benchmark::State &state)
{
    runGenerators(state, 1, &g_one);
}

void BM_EightGenerators64(benchmark::State &state)
{
    runGenerators(state, 8, &g_eight);
}

// One iteration with manual time, because the length of a run is set by runSeconds; the library
// would otherwise repeat it to fill its own minimum time.
BENCHMARK(BM_ReferenceSender)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ProbeIdle)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_OneGenerator512)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_EightGenerators64)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

const char *verdict(bool ok)
{
    return ok ? "goal met" : "GOAL NOT MET";
}

void report(const char *name, const GeneratorRun &r)
{
    const double refCpuPer1000 = g_reference.frames ? g_reference.cpuSeconds / double(g_reference.frames) * 1000 : 0;
    // A frame here is one burst of 512 universes, as one of the reference.
    const double bursts = double(r.stats.datagrams) / Universes;
    // Uses bursts seen by the capture, not generator frames, because eight generators send eight
    // frames for one burst. 614,400 datagrams are 1,200 bursts; 2.4 s of CPU then make 2.0 s per
    // 1,000.
    const double ourCpuPer1000 = bursts > 0 ? r.cpuSeconds / bursts * 1000 : 0;
    std::printf("\n%s\n", name);
    std::printf("  mean rate / 40 per universe: %.4f to %.4f (goal %.2f to %.2f): %s\n", r.stats.minRate,
        r.stats.maxRate, RateLow, RateHigh, verdict(r.stats.minRate >= RateLow && r.stats.maxRate <= RateHigh));
    std::printf("  p99 |interval - 25 ms|: %.3f ms, reference %.3f ms, over it %.3f ms (goal < %.1f and <= %.1f): %s\n",
        r.stats.p99JitterMs, g_referenceStats.p99JitterMs, r.stats.p99JitterMs - g_referenceStats.p99JitterMs,
        JitterGoalMs, JitterOverReferenceMs,
        verdict(r.stats.p99JitterMs >= 0 && r.stats.p99JitterMs < JitterGoalMs
            && r.stats.p99JitterMs - g_referenceStats.p99JitterMs <= JitterOverReferenceMs));
    std::printf("  10 ms probe p99 late: %.3f ms, stopped %.3f ms, more by %.3f ms (goal <= %.1f): %s\n", r.probeP99,
        g_idleProbe, r.probeP99 - g_idleProbe, ProbeOverIdleMs, verdict(r.probeP99 - g_idleProbe <= ProbeOverIdleMs));
    std::printf("  CPU per 1,000 frames of 512 universes: %.3f s, reference %.3f s, ratio %.2f\n", ourCpuPer1000,
        refCpuPer1000, refCpuPer1000 > 0 ? ourCpuPer1000 / refCpuPer1000 : -1);
    std::printf("  generator frames sent %llu, dropped %llu; datagrams refused by the kernel %llu\n",
        static_cast<unsigned long long>(r.frames), static_cast<unsigned long long>(r.dropped),
        static_cast<unsigned long long>(r.refused));

    const std::string run = std::string(name) + ": ";
    char range[64], goal[64];
    std::snprintf(range, sizeof range, "%.4f to %.4f", r.stats.minRate, r.stats.maxRate);
    std::snprintf(goal, sizeof goal, "%.2f to %.2f", RateLow, RateHigh);
    reportGoal(run + "mean rate / 40 per universe", range, goal,
        r.stats.minRate >= RateLow && r.stats.maxRate <= RateHigh);
    std::snprintf(goal, sizeof goal, "< %.1f ms, <= reference + %.1f ms", JitterGoalMs, JitterOverReferenceMs);
    reportGoal(run + "p99 |interval - 25 ms|", goalNumber(r.stats.p99JitterMs, " ms"), goal,
        r.stats.p99JitterMs >= 0 && r.stats.p99JitterMs < JitterGoalMs
            && r.stats.p99JitterMs - g_referenceStats.p99JitterMs <= JitterOverReferenceMs);
    // A negative probe value means that side was not measured; NaN makes reportAtMost print
    // "failed" instead of comparing it.
    reportAtMost(run + "10 ms probe p99 late, over the generators stopped",
        r.probeP99 < 0 || g_idleProbe < 0 ? NAN : r.probeP99 - g_idleProbe, ProbeOverIdleMs, " ms");
}

} // namespace

int main(int argc, char **argv)
{
    // Forked before any thread exists.
    if (!startCapture()) {
        std::fprintf(stderr,
            "cannot set up the capture namespace; run: unshare -rn sh -c 'ip link set lo up; "
            "exec %s'\n",
            argv[0]);
        stopCapture();
        return 1;
    }
    // After the fork and before Qt starts: threads inherit the affinity of the thread that creates
    // them, so later ones share the two CPUs while the capture keeps its own set.
    if (!pinToTwoCpus())
        std::fprintf(stderr, "could not pin to two CPUs\n");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Comes before Program, so that settings read while it is built come from the temporary
    // folder.
    isolateMonitorSettings();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    {
        // The inner block destroys the widget and the engine while the QApplication still exists.
        Program program;
        if (!program.bound) {
            std::fprintf(stderr, "the engine cannot bind %s\n", OwnAddress);
            stopCapture();
            return 1;
        }
        g_program = &program;
        benchmark::RunSpecifiedBenchmarks();
        report("One generator over universes 0 to 511", g_one);
        report("Eight generators over 64 universes each", g_eight);
        g_program = nullptr;
    }
    benchmark::Shutdown();
    stopCapture();
    return 0;
}
