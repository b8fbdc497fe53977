// Keep-alive under load: 50 of olad's responders behind one Art-Net port, a
// 50 ms queue tick and a keep-alive tick every second. One port sends 20
// requests a second, fewer than the 50 polls a second asked for: the polls
// must not pile up, and no answering device may go offline for waiting.

#include "ArtNetEngine.h"
#include "GlobalVar.h"
#include "NetworkDeviceData.h"
#include "OlaControlRig.h"
#include "OlaNode.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"

#include <QtTest>

namespace {

constexpr int kUniverse = 1;
constexpr int kResponders = 50;
constexpr int kWatchMs = 20000;

} // namespace

class tst_RdmControlOlaLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keepAliveBacklogStaysSmall();

private:
    OlaNode m_ola;
    OlaControlRig m_rig;
    RdmDeviceData *m_registry = nullptr;
    int m_polls = 0;
};

void tst_RdmControlOlaLoad::initTestCase()
{
    ArtNet::registerMetaTypes();
    m_ola.enableRdmResponders(0, kResponders);
    const QString reason = m_ola.unavailableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    QString error;
    QVERIFY2(m_ola.start(&error), qPrintable(error));

    Preferences *prefs = Preferences::instance();
    prefs->setPref("RdmTimingPref", "outletTrafficTime", 50);
    prefs->setPref("RdmTimingPref", "keepAlive", true);
    prefs->setPref("RdmTimingPref", "keepAliveInterval", 1);
    prefs->setPref("RdmGeneralPref", "keepAliveModeQueued", true);
    prefs->dialog()->readPreferences();

    QVERIFY(m_rig.setUp(QStringLiteral("02:11:22:33:44:56")));
    m_registry = m_rig.registry;
    connect(m_rig.control.get(), &RdmControl::sendArtRdm, this, [this](const ArtRdm &p, const QHostAddress &) {
        if (p.RdmData[20] == 0x00 && p.RdmData[21] == 0x20)
            ++m_polls;
    });
    QCOMPARE(m_rig.discover(m_ola, kUniverse, kResponders, &error).size(), kResponders);
    QCOMPARE(m_registry->deviceCount(), kResponders);
    // The first read of every device ends; from then on only polls are due.
    const auto everyLabelHeld = [this] {
        for (RdmDevice *d : *m_registry->getRdmDevList()) {
            if (d->getLabel().isEmpty() || d->getOnlineState() != RdmDevice::StateOnline
                || d->waitingRequestCount() > 1)
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(everyLabelHeld(), 180000);
}

void tst_RdmControlOlaLoad::cleanupTestCase()
{
    m_rig.tearDown();
    m_ola.stop();
    GlobalVar::instance()->shutdown();
}

void tst_RdmControlOlaLoad::keepAliveBacklogStaysSmall()
{
    const int pollsBefore = m_polls;
    int largestBacklog = 0;
    QElapsedTimer watch;
    watch.start();
    while (watch.elapsed() < kWatchMs) {
        QTest::qWait(50);
        largestBacklog = qMax(largestBacklog, m_registry->getRdmMessageCount());
        for (RdmDevice *d : *m_registry->getRdmDevList()) {
            QVERIFY2(d->waitingRequestCount() < 2, qPrintable(d->getUid()));
            QVERIFY2(d->getOnlineState() == RdmDevice::StateOnline, qPrintable(d->getUid() + " went offline"));
        }
    }
    qInfo() << "largest backlog" << largestBacklog << "polls sent" << m_polls - pollsBefore;
    QVERIFY(largestBacklog < 2 * kResponders);
    // The port was kept busy with polls all along.
    QVERIFY(m_polls - pollsBefore > kWatchMs / 1000 * 5);
}

QTEST_MAIN(tst_RdmControlOlaLoad)
#include "tst_RdmControlOlaLoad.moc"
