// The controller against a real Art-Net node: olad with its Dummy RDM
// responders of every kind behind one Art-Net port. What it reads must be
// what ola_rdm_get reads, and what it writes must be what ola_rdm_get reads
// back.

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
    void readsWhatOlaReads();
    void writesWhatOlaReadsBack();

private:
    RdmDevice *deviceOf(const QString &olaUid) const
    {
        return m_registry->getRdmDevice(registryKey(olaUid));
    }
    QString uidNamed(const QString &label) const
    {
        for (const QString &uid : m_uids)
            if (OlaNode::rdmGet(kUniverse, uid, {"device_label"}).trimmed() == label)
                return uid;
        return QString();
    }
    QString uidOfModel(int model) const
    {
        for (const QString &uid : m_uids)
            if (OlaNode::field(OlaNode::rdmGet(kUniverse, uid, {"device_info"}), "Device Model").toInt() == model)
                return uid;
        return QString();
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
    m_uids = m_ola.patchRdmUniverse(kUniverse, &error);
    QVERIFY2(m_uids.size() == 7, qPrintable(error + m_uids.join(' ')));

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

    // olad answers a table request only a while after it last sent its
    // table (as after the discovery above): ask again, as the refresh of the
    // device list does, until it has answered.
    QDeadlineTimer found(kDiscoveryMs);
    while (m_registry->deviceCount() < 7 && !found.hasExpired()) {
        if (m_store->getUniquePeer(OlaNode::NodeAddress))
            m_control->refreshRdmTods();
        QTest::qWait(3000);
    }
    QCOMPARE(m_registry->deviceCount(), 7);
    // Read until the queue has stayed empty for a while.
    QElapsedTimer quiet;
    quiet.start();
    QDeadlineTimer deadline(kDiscoveryMs);
    while (!deadline.hasExpired() && quiet.elapsed() < 3000) {
        QTest::qWait(100);
        if (m_registry->getRdmMessageCount() > 0)
            quiet.restart();
    }
    QCOMPARE(m_registry->getRdmMessageCount(), 0);
}

void tst_RdmControlOla::cleanupTestCase()
{
    m_control.reset();
    m_engine.reset();
    m_store.reset();
    m_ola.stop();
    GlobalVar::instance()->shutdown();
}

void tst_RdmControlOla::readsWhatOlaReads()
{
    RdmContainer *container = GlobalVar::instance()->rdmContainer();
    for (const QString &uid : qAsConst(m_uids)) {
        RdmDevice *device = deviceOf(uid);
        QVERIFY2(device, qPrintable(uid));
        const QString info = OlaNode::rdmGet(kUniverse, uid, {"device_info"});
        QCOMPARE(int(device->getDeviceModelId()), OlaNode::field(info, "Device Model").toInt());
        QCOMPARE(int(device->getDmxPersAct()), OlaNode::field(info, "Current Personality").toInt());
        QCOMPARE(int(device->getDmxPersTot()), OlaNode::field(info, "Personality Count").toInt());
        QCOMPARE(int(device->getDmxStartAddr()), OlaNode::field(info, "DMX Start Address").toInt());
        QCOMPARE(int(device->getSubDeviceCount()), OlaNode::field(info, "Sub Device Count").toInt());
        // The ACK_TIMER responder answers through QUEUED_MESSAGE.
        QCOMPARE(device->getLabel(), OlaNode::rdmGet(kUniverse, uid, {"device_label"}).trimmed());
        QVERIFY(container->devSupParamContains(device->getUniqueModelId()));
    }

    // The dimmer's sub-devices were found one by one.
    const QString dimmer = uidOfModel(4);
    QVERIFY(!dimmer.isEmpty());
    RdmDevice *d = deviceOf(dimmer);
    QCOMPARE(d->getSubDeviceIdList().size(), 3);
    for (quint16 n = 1; n <= 3; ++n) {
        QVERIFY(d->getSubDevice(n));
        const QString sub = OlaNode::rdmGet(kUniverse, dimmer, {"dmx_start_address"}, n);
        QCOMPARE(int(d->getSubDevice(n)->getDmxStartAddr()), OlaNode::field(sub, "DMX Address").toInt());
    }

    // The advanced dimmer: lock state, fail and start-up modes, presets.
    const QString advanced = uidOfModel(8);
    RdmDevice *a = deviceOf(advanced);
    QVERIFY(a);
    const QString lock = OlaNode::rdmGet(kUniverse, advanced, {"lock_state"});
    QCOMPARE(int(a->getLockState()), 0);
    QCOMPARE(OlaNode::field(lock, "Current Lock State"), QStringLiteral("Unlocked"));
    QCOMPARE(int(container->getDevNoLockStates(a->getUniqueModelId())),
             OlaNode::field(lock, "Number Of Lock States").toInt());
    const QString fail = OlaNode::rdmGet(kUniverse, advanced, {"dmx_fail_mode"});
    QVERIFY(a->getRdmDmxFailModeInfo());
    QCOMPARE(int(a->getRdmDmxFailModeInfo()->lvl()), OlaNode::field(fail, "Level").toInt());
    QCOMPARE(QString::number(a->getRdmDmxFailModeInfo()->delay()),
             OlaNode::field(fail, "Loss Of Signal Delay").section(' ', 0, 0));
    const QString startup = OlaNode::rdmGet(kUniverse, advanced, {"dmx_startup_mode"});
    QVERIFY(a->getRdmDmxStartupModeInfo());
    QCOMPARE(int(a->getRdmDmxStartupModeInfo()->lvl()), OlaNode::field(startup, "Level").toInt());
    const QString presets = OlaNode::rdmGet(kUniverse, advanced, {"preset_info"});
    QVERIFY(a->rdmPresetInfo);
    QCOMPARE(int(a->rdmPresetInfo->maxSceneNo), OlaNode::field(presets, "Max Scene Number").toInt());
    QCOMPARE(QString::number(a->rdmPresetInfo->maxStartupHoldTime),
             OlaNode::field(presets, "Max Startup Hold Time").section(' ', 0, 0));
    QCOMPARE(a->rdmPresetInfo->lvlSup, OlaNode::field(presets, "Level Field Supported") == "true");

    // The sensor device: definitions as ola reads them, values in range.
    const QString sensors = uidOfModel(7);
    RdmDevice *s = deviceOf(sensors);
    QVERIFY(s);
    QVERIFY(s->getSensorCount() > 0);
    for (quint8 i = 0; i < s->getSensorCount(); ++i) {
        const QString def = OlaNode::rdmGet(kUniverse, sensors, {"sensor_definition", QString::number(i)});
        const RdmSensorDef *sd = container->getSensorDef(s->getUniqueModelId(), 0, i);
        QVERIFY(sd);
        QCOMPARE(sd->getDescription(), OlaNode::field(def, "Name"));
        QCOMPARE(int(sd->getRangeMin()), OlaNode::field(def, "Range Min").toInt());
        QCOMPARE(int(sd->getRangeMax()), OlaNode::field(def, "Range Max").toInt());
        const RdmSensor *sensor = s->getRdmSensor(i);
        QVERIFY(sensor->getUpdated());
        QVERIFY(sensor->getPresentVal() >= sd->getRangeMin() && sensor->getPresentVal() <= sd->getRangeMax());
    }

    // Nothing arrived broken.
    for (const QString &line : qAsConst(m_log)) {
        QVERIFY2(!line.contains("checkum") && !line.contains("Invalid packet data length"), qPrintable(line));
    }
}

void tst_RdmControlOla::writesWhatOlaReadsBack()
{
    const QString uid = uidOfModel(5); // the moving light
    RdmDevice *device = deviceOf(uid);
    QVERIFY(device);
    QString label = QStringLiteral("Truss 3 left");
    m_control->rdmSetDevLabel(label, device);
    m_control->rdmSetDmxStartAddr(101, device);
    m_control->rdmSetDmxPers(2, device);
    m_control->rdmSetIdentifyDevice(true, device);

    QTRY_COMPARE_WITH_TIMEOUT(device->getLabel(), label, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(device->getDmxStartAddr(), quint16(101), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(int(device->getDmxPersAct()), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(device->getIdentifyState(), 20000);

    QCOMPARE(OlaNode::rdmGet(kUniverse, uid, {"device_label"}).trimmed(), label);
    QCOMPARE(OlaNode::field(OlaNode::rdmGet(kUniverse, uid, {"dmx_start_address"}), "DMX Address"),
             QStringLiteral("101"));
    QCOMPARE(OlaNode::field(OlaNode::rdmGet(kUniverse, uid, {"dmx_personality"}), "Current Personality"),
             QStringLiteral("2"));
    QCOMPARE(OlaNode::rdmGet(kUniverse, uid, {"identify_device"}).trimmed(), QStringLiteral("On"));
}

QTEST_MAIN(tst_RdmControlOla)
#include "tst_RdmControlOla.moc"
