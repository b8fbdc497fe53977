// Floods a stranger on the show network can send, through real sockets into
// the program's network half as the main window wires it (engines, device
// store, device tree and event log shown): for each, text commands are
// answered within a second while it runs and within 300 ms five seconds
// after it, and the program's resident memory grows by at most 150 MB.
#include "ResidentMemory.h"
#include "WarningLog.h"
#include "CommandProbe.h"
#include "EndlessHttpHost.h"
#include "FloodRig.h"
#include "GlobalVar.h"
#include "LoopbackMulticast.h"
#include "MemoryCredentialStore.h"
#include "NetworkDevice.h"
#include "NetworkDeviceData.h"
#include "NetworkFlood.h"
#include "TessaraNodePeer.h"
#include "TsraNode.h"

#include <QFile>
#include <QtTest>

#include <optional>

#include <memory>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSARA_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TESSARA_ASAN 1
#endif

#ifdef TESSARA_ASAN
// Freed blocks wait in the sanitizer's quarantine (256 MB by default) before
// they are reused: counted as the program's growth, they would hide it.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=16";
}
#endif

namespace {

using Kind = NetworkFlood::Kind;

constexpr int kFloodMs = 3000;
constexpr int kSettleMs = 5000;
constexpr qint64 kDuringBudgetMs = 1000;
constexpr qint64 kAfterBudgetMs = 300;
constexpr qint64 kGrowthBudgetKiB = 150 * 1024;


} // namespace

Q_DECLARE_METATYPE(NetworkFlood::Kind)

class tst_NetworkFloods : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariable("TESSARA_TEST_NETNS") != QLatin1String("1"))
            QSKIP("needs the network namespace of its own that tests/support/isolated-run makes");
        QStandardPaths::setTestModeEnabled(true);
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
        QString error;
        QVERIFY2(LoopbackMulticast::enable(&error), qPrintable(error));
        QVERIFY2(LoopbackMulticast::setDefaultRoute(true, &error), qPrintable(error));
        FloodRig::writeSettings();
    }
    void cleanupTestCase() { GlobalVar::instance()->shutdown(); }

    void floodLeavesTheProgramAnswering_data();
    void floodLeavesTheProgramAnswering();
};

void tst_NetworkFloods::floodLeavesTheProgramAnswering_data()
{
    QTest::addColumn<Kind>("kind");
    // The store's cap on devices (0: the program's own), low enough for the
    // flood to pass it within its time here.
    QTest::addColumn<int>("deviceCap");
    QTest::addColumn<QString>("warning"); // the one warning line the flood gives, if any
    QTest::newRow("discovery, new MACs") << Kind::Discovery << 100 << "Device store full";
    QTest::newRow("switch reports past the cap") << Kind::SwitchReports << 300 << "Device store full";
    QTest::newRow("ArtPollReplies, 6,000 changing nodes") << Kind::PollReplies << 300 << "Device store full";
    QTest::newRow("one address flipping models") << Kind::ModelFlip << 0 << "changes its model";
    QTest::newRow("text commands") << Kind::TextCommands << 0 << QString();
    QTest::newRow("endless web page of a reported switch") << Kind::SwitchPage << 0 << QString();
}

void tst_NetworkFloods::floodLeavesTheProgramAnswering()
{
    QFETCH(Kind, kind);
    QFETCH(int, deviceCap);
    QFETCH(QString, warning);
    const qint64 residentBefore = residentKiB();
    qint64 during = -1;
    qint64 after = -1;
    qint64 residentAfter = 0;
    {
        FloodRig rig;
        QVERIFY(rig.isListening());
        if (deviceCap > 0) {
            NetworkDeviceData::Limits limits;
            limits.devices = deviceCap;
            rig.store()->setLimits(limits);
        }
        // The flipping node's session peer, answering every request.
        TessaraNodePeer peer(NetworkFlood::FlippingNode);
        if (kind == Kind::ModelFlip)
            QVERIFY(peer.listen());
        // The reported switch's web server.
        EndlessHttpHost page(EndlessHttpPeer::Mode::Endless);
        if (kind == Kind::SwitchPage)
            QVERIFY(page.listen(NetworkFlood::PageSender));
        CommandProbe probe(FloodRig::Program);
        QVERIFY(probe.start());
        QTRY_VERIFY_WITH_TIMEOUT(probe.answered() > 0, 30000);

        std::optional<WarningLog> warnings(std::in_place);
        NetworkFlood flood(kind, FloodRig::Program);
        const qint64 floodStart = probe.now();
        flood.start();
        // The flood's length, the event loop running.
        QTest::qWait(kFloodMs);
        flood.stop();
        const qint64 floodEnd = probe.now();
        QTest::qWait(kSettleMs + 1000);
        warnings.reset();
        during = probe.longestWait(floodStart, floodEnd);
        after = probe.longestWait(floodEnd + kSettleMs, floodEnd + kSettleMs + 1000);
        residentAfter = residentKiB();
        probe.stop();
        qInfo("%s: %ld datagrams sent, %d devices, %d session threads; longest answer %lld ms during the flood, "
              "%lld ms five seconds after; resident memory %lld -> %lld KiB (+%lld KiB)",
              qPrintable(NetworkFlood::name(kind)), flood.sent(), rig.store()->childCount(),
              TsraNode::sessionThreadCount(), during, after, residentBefore, residentAfter,
              residentAfter - residentBefore);

        QVERIFY(rig.store()->childCount() <= rig.store()->limits().devices);
        // One warning line for the whole flood once it passes the cap (a
        // sanitizer build on a busy machine may not get there in time).
        if (!warning.isEmpty() && (deviceCap == 0 || rig.store()->childCount() == deviceCap))
            QCOMPARE(WarningLog::lines().filter(warning).size(), 1);
        QVERIFY(warning.isEmpty() || WarningLog::lines().filter(warning).size() <= 1);
        if (kind == Kind::ModelFlip) {
            // Rebuilt at most once a second, and its session is up again.
            const NetworkDevice *node = rig.store()->getNetworkDevice(QStringLiteral("02:49:00:00:00:01"));
            QVERIFY(node);
            QCOMPARE(node->childCount(), 1);
            QVERIFY(TsraNode::sessionThreadCount() <= 2 + (kFloodMs + kSettleMs) / 1000);
            QTRY_VERIFY_WITH_TIMEOUT(peer.hasConnection(), 30000);
        }
    }
    QVERIFY2(during >= 0 && during <= kDuringBudgetMs, qPrintable(QString::number(during)));
    QVERIFY2(after >= 0 && after <= kAfterBudgetMs, qPrintable(QString::number(after)));
    QVERIFY2(residentAfter - residentBefore <= kGrowthBudgetKiB,
             qPrintable(QString::number(residentAfter - residentBefore)));
}

QTEST_MAIN(tst_NetworkFloods)
#include "tst_NetworkFloods.moc"
