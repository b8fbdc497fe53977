// The controller against a real Art-Net node: olad with its Dummy RDM
// responders of every kind behind one Art-Net port reports its table of
// devices, and every UID becomes a registered device.

#include "ArtNetEngine.h"
#include "GlobalVar.h"
#include "NetworkDeviceData.h"
#include "OlaNode.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "RdmContainer.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmDmxModeInfo.h"
#include "RdmPresetInfo.h"
#include "RdmSensor.h"
#include "RdmSensorDef.h"

#include <QtTest>

namespace {

constexpr int kUniverse = 1;
constexpr int kDiscoveryMs = 90000;

// "7a70:ffffff00" as ola prints it, to the registry's key.
QString registryKey(const QString &olaUid)
{
    QString hex = olaUid;
    hex.remove(QLatin1Char(':'));
    QStringList pairs;
    for (int i = 0; i < 12; i += 2)
        pairs << hex.mid(i, 2).toLower();
    return pairs.join(QLatin1Char(':'));
}

} // namespace

class tst_RdmControlOla : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyResponderIsRegistered();

private:
    RdmDevice *deviceOf(const QString &olaUid) const
    {
        return m_registry->getRdmDevice(registryKey(olaUid));
    }

    OlaNode m_ola;
    std::unique_ptr<ArtNetEngine> m_engine;
    std::unique_ptr<NetworkDeviceData> m_store;
    std::unique_ptr<RdmControl> m_control;
    RdmDeviceData *m_registry = nullptr;
    QStringList m_uids;
    QStringList m_log;
};

void tst_RdmControlOla::initTestCase()
{
    ArtNet::registerMetaTypes();
    m_ola.enableRdmResponders(3);
    const QString reason = m_ola.unavailableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    QString error;
    QVERIFY2(m_ola.start(&error), qPrintable(error));

    // A short tick, as a user may set it.
    Preferences *prefs = Preferences::instance();
    prefs->setPref("RdmTimingPref", "outletTrafficTime", 20);
    prefs->setPref("RdmTimingPref", "keepAlive", false);
    prefs->dialog()->readPreferences();

    m_engine = OlaNode::makeEngine();
    QVERIFY(m_engine);
    m_store = std::make_unique<NetworkDeviceData>();
    m_registry = GlobalVar::instance()->rdmDeviceData();
    m_control = std::make_unique<RdmControl>(m_store.get(), m_registry);
    // The controller's UID comes from the interface's MAC, as in the
    // program; olad does not answer a request from UID 0000:00000000.
    m_engine->setMac(QStringLiteral("02:11:22:33:44:55"));
    m_control->setUid(m_engine->getRdmUid());
    ArtNetEngine *engine = m_engine.get();
    RdmControl *control = m_control.get();
    // Wired as the main window wires them.
    connect(engine, &ArtNetEngine::receivedArtPollReply, m_store.get(), &NetworkDeviceData::processArtPollReply);
    connect(m_store.get(), &NetworkDeviceData::requestArtTod, engine, &ArtNetEngine::sendArtTodRequest);
    connect(control, &RdmControl::requestArtTod, engine, &ArtNetEngine::sendArtTodRequest);
    connect(engine, &ArtNetEngine::receivedArtTodData, control, &RdmControl::processArtTodData);
    connect(engine, &ArtNetEngine::receivedArtRdm, control, &RdmControl::processArtRdm);
    connect(control, &RdmControl::sendArtRdm, engine, &ArtNetEngine::sendArtRdm);
    connect(control, &RdmControl::sendRdmErrorMsg, this, [this](const QString &text, quint8 level) {
        if (level > 0)
            m_log << text;
    });
    engine->startAutoPoll();

    // The node is known first; its table of devices comes once olad's own
    // discovery has ended, on its own or when the refresh asks again.
    QTRY_VERIFY_WITH_TIMEOUT(m_store->getUniquePeer(OlaNode::NodeAddress), 30000);
    m_uids = m_ola.patchRdmUniverse(kUniverse, &error);
    QVERIFY2(m_uids.size() == 7, qPrintable(error + m_uids.join(' ')));
    QDeadlineTimer found(kDiscoveryMs);
    while (m_registry->deviceCount() < 7 && !found.hasExpired()) {
        QTest::qWait(3000);
        if (m_registry->deviceCount() < 7)
            m_control->refreshRdmTods();
    }
    QCOMPARE(m_registry->deviceCount(), 7);
}

void tst_RdmControlOla::cleanupTestCase()
{
    m_control.reset();
    m_engine.reset();
    m_store.reset();
    m_ola.stop();
    GlobalVar::instance()->shutdown();
}

void tst_RdmControlOla::everyResponderIsRegistered()
{
    // Every UID olad's own discovery found, with its node, universe and port.
    for (const QString &uid : qAsConst(m_uids)) {
        RdmDevice *device = deviceOf(uid);
        QVERIFY2(device, qPrintable(uid));
        QCOMPARE(device->getPeerHost(), OlaNode::NodeAddress);
        QCOMPARE(device->getUniverse(), quint16(kUniverse));
        QCOMPARE(int(device->getPortNo()), 1);
    }
}

QTEST_MAIN(tst_RdmControlOla)
#include "tst_RdmControlOla.moc"
