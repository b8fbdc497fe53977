// One ArtDmx from each of 10,000 sources through the program's real sockets:
// the universe list stops at its cap with one warning, and text commands,
// answered on the GUI thread, keep their answers quick while the universes
// arrive and while the silence watch reports them all failed.
#include "ResidentMemory.h"
#include "WarningLog.h"
#include "ArtNetLogModel.h"
#include "ArtNetLogWidget.h"
#include "ArtNetRecords.h"
#include "ArtNetUniverseModel.h"
#include "ArtNetUniverseWidget.h"
#include "DockWindow.h"
#include "GlobalVar.h"
#include "MainWindowImpl.h"
#include "MemoryCredentialStore.h"
#include "NetworkDeviceData.h"
#include "NoHostTestMain.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "Prompt.h"
#include "RunQueueWait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQueue>
#include <QSettings>
#include <QtTest>

#include <optional>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// The program and the flood's sources on loopback addresses of this test.
const QHostAddress kProgram(QStringLiteral("127.41.0.1"));
constexpr quint32 kFirstSource = 0x7F2A0001; // 127.42.0.1
constexpr int kSources = 10000;
// What a show controller may wait. Before the universe list was bounded and
// linear, answers waited seconds; before the event log took the lines of a
// silence check in one insertion, the check that reported thousands of
// universes failed held the GUI thread for 300 ms and more in the sanitizer
// build.
constexpr int kAnswerBudgetMs = 500;
const QByteArray kCommand = "NODE|TRIGGER|1|2|ff|127.41.0.2";
const QByteArray kAnswer = "NODE|TRIGGER|OK";


// One ArtDmx of two channels from each source address in turn, each from a
// socket of its own, spread over about two seconds.
void flood(std::atomic<bool> *done)
{
    ArtDmx dmx = ArtNet::makeRecord<ArtDmx>(ArtNet::OpDmx);
    dmx.setPortAddress(1);
    dmx.setLength(2);
    const QByteArray bytes = ArtNet::toBytes(dmx).left(20);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(ArtNet::Port);
    to.sin_addr.s_addr = htonl(kProgram.toIPv4Address());
    for (int i = 0; i < kSources; ++i) {
        const int fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = htonl(kFirstSource + quint32(i));
        if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr *>(&from), sizeof from) == 0)
            sendto(fd, bytes.constData(), size_t(bytes.size()), 0, reinterpret_cast<sockaddr *>(&to), sizeof to);
        if (fd >= 0)
            close(fd);
        if (i % 5 == 4)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    done->store(true);
}

// Sends a text command every 50 ms from a thread of its own, as a show
// controller would, and times each answer (an answer still missing counts
// with its age). What the program's thread (the one that makes the clock)
// and this one waited for a CPU meanwhile is the machine's load and does
// not count; `longestWall` keeps the wall time.
class CommandClock
{
public:
    CommandClock()
        : m_program(RunQueueWait::currentThread())
        , m_thread([this] { run(); })
    {
    }
    ~CommandClock() { stop(); }

    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    std::atomic<qint64> longest{0};
    std::atomic<qint64> longestWall{0};
    std::atomic<int> answered{0};

private:
    void run()
    {
        const int answers = socket(AF_INET, SOCK_DGRAM, 0);
        const int commands = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in own{};
        own.sin_family = AF_INET;
        own.sin_addr.s_addr = htonl(kProgram.toIPv4Address());
        sockaddr_in program = own;
        program.sin_port = htons(51000);
        sockaddr_in anyPort = own;
        own.sin_port = htons(51001);
        // The answer goes to port 51001 of the address the command came from.
        if (bind(answers, reinterpret_cast<sockaddr *>(&own), sizeof own) != 0
            || bind(commands, reinterpret_cast<sockaddr *>(&anyPort), sizeof anyPort) != 0)
            qWarning("cannot bind the command sockets");
        timeval wait{0, 10000};
        setsockopt(answers, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        const qint64 clockThread = RunQueueWait::currentThread();
        auto waited = [&] { return RunQueueWait::waitedMs(m_program) + RunQueueWait::waitedMs(clockThread); };
        QElapsedTimer clock;
        clock.start();
        struct Sent
        {
            qint64 at;
            qint64 waited;
        };
        QQueue<Sent> sent;
        qint64 next = 0;
        while (!m_stop) {
            if (clock.elapsed() >= next) {
                sent.enqueue({clock.elapsed(), waited()});
                sendto(commands, kCommand.constData(), size_t(kCommand.size()), 0,
                       reinterpret_cast<sockaddr *>(&program), sizeof program);
                next += 50;
            }
            char answer[64];
            const ssize_t n = recv(answers, answer, sizeof answer, 0);
            if (n > 0 && QByteArray(answer, int(n)) == kAnswer && !sent.isEmpty()) {
                sent.dequeue();
                ++answered;
            }
            if (!sent.isEmpty()) {
                const qint64 age = clock.elapsed() - sent.head().at;
                longestWall = qMax(longestWall.load(), age);
                longest = qMax(longest.load(), age - (waited() - sent.head().waited));
            }
        }
        close(answers);
        close(commands);
    }

    std::atomic<bool> m_stop{false};
    const qint64 m_program;
    std::thread m_thread;
};

} // namespace

class tst_MainWindowUniverseFlood : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
        {
            QSettings settings;
            settings.clear();
            settings.setValue("Network/ip", kProgram.toString());
            settings.setValue("Network/subnet", "255.255.0.0");
            settings.setValue("Network/bcast", "127.41.255.255");
            settings.setValue("Environment/widgetSet", 1);
            for (const char *key : {"widgetNetworkDev", "widgetArtNetStats", "widgetDmxGen", "widgetRdmDev",
                                    "widgetLampPatch", "widgetLampLib"})
                settings.setValue(QStringLiteral("Environment/") + key, false);
            settings.setValue("Environment/widgetArtNetUniv", true);
            settings.setValue("Environment/widgetArtNetLog", true);
            settings.sync();
        }
        Preferences::instance()->dialog()->readPreferences();
    }
    void cleanupTestCase() { MainWindowImpl::shutdownGlobalState(); }

    void floodOfSources()
    {
        Prompt::setHandler([](const Prompt::Request &) { return Prompt::Answer(); });
        MainWindowImpl window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        NetworkDeviceData *store = GlobalVar::instance()->networkDeviceData();
        auto *universes = qobject_cast<ArtNetUniverseWidget *>(window.artNetUniverseDock()->getWidget());
        auto *log = qobject_cast<ArtNetLogWidget *>(window.artNetLogDock()->getWidget());
        QVERIFY(universes && log);
        QSignalSpy lines(universes->model(), &ArtNetUniverseModel::sendArtNetLogMessage);
        const auto failed = [&lines] {
            int n = 0;
            for (const QList<QVariant> &line : qAsConst(lines))
                n += line.at(0).toString() == QLatin1String("failed");
            return n;
        };
        const qint64 residentBefore = residentKiB();

        std::optional<WarningLog> warnings(std::in_place);
        CommandClock commands;
        // The answers of the quiet program, for comparison.
        QTest::qWait(2000);
        const qint64 quiet = commands.longest.exchange(0);
        std::atomic<bool> done{false};
        std::thread sender(flood, &done);
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 60000);
        sender.join();
        const qint64 duringFlood = commands.longest;

        // Far more sources than the cap: the list stops there.
        QTRY_COMPARE(store->universeCount(), NetworkDeviceData::MaxUniverses);
        QCOMPARE(universes->model()->rowCount(), NetworkDeviceData::MaxUniverses);
        // Every universe heard once falls silent; the watch reports each.
        QTRY_COMPARE_WITH_TIMEOUT(failed(), NetworkDeviceData::MaxUniverses, 60000);
        int universeLines = 0;
        for (int row = 0; row < log->model()->rowCount(); ++row)
            universeLines += log->model()->item(row).getKind().startsWith(QLatin1String("Universe "));
        QCOMPARE(universeLines, lines.count());
        // Two more checks after the last report.
        QTest::qWait(2 * ArtNetUniverseModel::WatchIntervalMs);
        warnings.reset();
        const qint64 residentAfter = residentKiB();
        commands.stop();
        qInfo("longest answer: %lld ms quiet, %lld ms during the flood, %lld ms in all (%lld ms of wall time, %d answers); "
              "resident memory %lld -> %lld KiB",
              quiet, duringFlood, commands.longest.load(), commands.longestWall.load(), commands.answered.load(),
              residentBefore, residentAfter);

        QCOMPARE(WarningLog::lines().filter(QStringLiteral("Universe list full")).size(), 1);
        QVERIFY(commands.answered > 0);
        QVERIFY2(commands.longest < kAnswerBudgetMs, qPrintable(QString::number(commands.longest)));
        QCOMPARE(store->universeCount(), NetworkDeviceData::MaxUniverses);
        Prompt::setHandler({});
    }
};

int main(int argc, char *argv[])
{
    return runWithNoHost<tst_MainWindowUniverseFlood>(argc, argv);
}
#include "tst_MainWindowUniverseFlood.moc"
