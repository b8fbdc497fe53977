// The controller against a real Art-Net node: olad with its Dummy RDM
// responders of every kind behind one Art-Net port reports its table of
// devices, and every UID becomes a registered device.

#include "ArtNetEngine.h"
#include "GlobalVar.h"
#include "NetworkDeviceData.h"
#include "OlaControlRig.h"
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

// Universe for discovery and for each ola_rdm_get call. everyResponderIsRegistered also expects
// the devices to carry this number themselves, so olad's numbering and the controller's must
// agree.
constexpr int kUniverse = 1;
constexpr int kDiscoveryMs = 90000;

} // namespace

// The slots run in the order declared and share one olad, one controller and the model filled by
// initTestCase. The SETs come last, so the comparisons before them see the responders as the first
// read left them.
class tst_RdmControlOla : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyResponderIsRegistered();
    void readValuesMatchOla_data();
    void readValuesMatchOla();
    void advancedDimmerSettings();
    void sensorsMatchOla();
    void subDevicePersonalitiesMatchOla();
    void setsAreConfirmedByOla_data();
    void setsAreConfirmedByOla();

private:
    bool allLabelsHeld() const;
    // Callers check for an empty string, which means that no responder has the label. A responder
    // renamed by a SET is no longer found under its old label.
    QString olaUidOfLabel(const QString &label) const { return OlaControlRig::olaUidOfLabel(kUniverse, m_uids, label); }
    RdmDevice *deviceOf(const QString &olaUid) const { return m_rig.deviceOf(olaUid); }

    // Members are destroyed in reverse order, so the rig goes before the node it talks to, the
    // same order cleanupTestCase uses.
    OlaNode m_ola;
    OlaControlRig m_rig;
    // Borrowed from the rig, whose smart pointer owns the controller. Null until setUp() has
    // succeeded, and not to be used after tearDown().
    RdmControl *m_control = nullptr;
    RdmDeviceData *m_registry = nullptr;
    QStringList m_uids;
    // Holds only messages of a level above 0. initTestCase searches it for answers that failed
    // their checks.
    QStringList m_log;
};

void tst_RdmControlOla::initTestCase()
{
    // Qt must know a custom type before a queued signal can carry it, so the registration precedes
    // everything that sends.
    ArtNet::registerMetaTypes();
    m_ola.enableRdmResponders(3);
    // Asked before start(), so a machine without a usable olad skips with nothing running. A QSKIP
    // in initTestCase skips all test functions, but cleanupTestCase still runs.
    const QString reason = m_ola.unavailableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    QString error;
    QVERIFY2(m_ola.start(&error), qPrintable(error));

    OlaControlRig::shortTicksWithoutKeepAlive();

    QVERIFY(m_rig.setUp(QStringLiteral("02:11:22:33:44:55")));
    m_registry = m_rig.registry;
    m_control = m_rig.control.get();
    // Connected before discover(), so that complaints about the very first answers are caught too.
    // Level 0 messages are dropped.
    connect(m_control, &RdmControl::sendRdmErrorMsg, this, [this](const QString &text, quint8 level) {
        if (level > 0)
            m_log << text;
    });
    m_uids = m_rig.discover(m_ola, kUniverse, 7, &error);
    // On failure the message shows the error followed by the UIDs that were found, which tells a
    // missing responder from a discovery that found nothing.
    QVERIFY2(m_uids.size() == 7, qPrintable(error + m_uids.join(' ')));
    // The list has seven UIDs and the registry must hold exactly seven devices: an extra one, such
    // as a UID registered in two forms, fails here.
    QCOMPARE(m_registry->deviceCount(), 7);
    // The whole read.
    QTRY_VERIFY_WITH_TIMEOUT(m_registry->getRdmMessageCount() == 0 && allLabelsHeld(), kDiscoveryMs);
    // Every answer passed its checks.
    for (const QString &line : qAsConst(m_log)) {
        // "checkum" is the controller's own spelling in its log messages. The text must match it
        // letter for letter, or this check would pass whatever the log holds.
        QVERIFY2(!line.contains(QLatin1String("checkum")) && !line.contains(QLatin1String("Invalid packet data length")),
                 qPrintable(line));
    }
}

// Used together with the empty message queue, because the queue is also empty before a request has
// been put into it. A UID without a registered device counts as not yet read, so the wait goes on
// instead of dereferencing null.
bool tst_RdmControlOla::allLabelsHeld() const
{
    for (const QString &uid : m_uids) {
        RdmDevice *device = deviceOf(uid);
        if (!device || device->getLabel().isEmpty() || device->getSoftVerLabel().isEmpty())
            return false;
    }
    return true;
}

// The controller side is taken down while olad still runs, then the node, and the shared GlobalVar
// instance last. This also runs after a skip or a failure in initTestCase, when the rig may not
// have been set up.
void tst_RdmControlOla::cleanupTestCase()
{
    m_rig.tearDown();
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
        // QCOMPARE takes two values of one type, hence the casts of the int constant here and of
        // the port number below.
        QCOMPARE(device->getUniverse(), quint16(kUniverse));
        QCOMPARE(int(device->getPortNo()), 1);
    }
}

// QTest calls this after initTestCase, so m_uids is already filled. One row for each UID lets a
// single responder fail under its own name while the others are still compared.
void tst_RdmControlOla::readValuesMatchOla_data()
{
    QTest::addColumn<QString>("uid");
    for (const QString &uid : qAsConst(m_uids))
        QTest::newRow(qPrintable(uid)) << uid;
}

// The model's side comes from the read done in initTestCase; nothing is requested from the
// controller here. olad's side is read live, and numbers are compared as decimal text, so a
// footprint of 5 has to equal the field "5".
void tst_RdmControlOla::readValuesMatchOla()
{
    QFETCH(QString, uid);
    RdmDevice *device = deviceOf(uid);
    QVERIFY(device);
    // One read serves all the numeric fields below. It is checked first, so a failed tool call is
    // reported as such and not as a wrong model id.
    const QString info = OlaNode::rdmGet(kUniverse, uid, {"device_info"});
    QVERIFY2(!info.isEmpty(), "ola_rdm_get device_info");
    // The label parameters print only their text, so the whole output is the value, and trimmed()
    // takes off the line end.
    QCOMPARE(device->getLabel(), OlaNode::rdmGet(kUniverse, uid, {"device_label"}).trimmed());
    QCOMPARE(device->getManLabel(), OlaNode::rdmGet(kUniverse, uid, {"manufacturer_label"}).trimmed());
    QCOMPARE(device->getModelDescription(), OlaNode::rdmGet(kUniverse, uid, {"device_model_description"}).trimmed());
    QCOMPARE(device->getSoftVerLabel(), OlaNode::rdmGet(kUniverse, uid, {"software_version_label"}).trimmed());
    QCOMPARE(QString::number(device->getDeviceModelId()), OlaNode::field(info, "Device Model"));
    QCOMPARE(QString::number(device->getDmxFootprint()), OlaNode::field(info, "DMX Footprint"));
    QCOMPARE(QString::number(device->getDmxPersAct()), OlaNode::field(info, "Current Personality"));
    QCOMPARE(QString::number(device->getDmxPersTot()), OlaNode::field(info, "Personality Count"));
    QCOMPARE(QString::number(device->getDmxStartAddr()), OlaNode::field(info, "DMX Start Address"));
    QCOMPARE(QString::number(device->getSensorCount()), OlaNode::field(info, "Sensor Count"));
    // Sub-devices: each one found, with its own start address.
    const int subDevices = OlaNode::field(info, "Sub Device Count").toInt();
    // The loop below walks the ids the model holds and could not notice a missing one; this
    // comparison of the counts does.
    QCOMPARE(device->getSubDeviceIdList().size(), subDevices);
    for (quint16 n : device->getSubDeviceIdList()) {
        // The last argument addresses sub-device n instead of the root, so each start address is
        // compared with that of the same sub-device.
        const QString sub = OlaNode::rdmGet(kUniverse, uid, {"dmx_start_address"}, n);
        QCOMPARE(QString::number(device->getSubDevice(n)->getDmxStartAddr()), OlaNode::field(sub, "DMX Address"));
    }
}

void tst_RdmControlOla::advancedDimmerSettings()
{
    const QString uid = olaUidOfLabel(QStringLiteral("Dummy Adv Dimmer"));
    QVERIFY(!uid.isEmpty());
    RdmDevice *device = deviceOf(uid);
    const QString lock = OlaNode::rdmGet(kUniverse, uid, {"lock_state"});
    // Ties the text to the number: olad's "Unlocked" is lock state 0 in the model.
    QCOMPARE(OlaNode::field(lock, "Current Lock State"), QStringLiteral("Unlocked"));
    QCOMPARE(int(device->getLockState()), 0);
    const QString fail = OlaNode::rdmGet(kUniverse, uid, {"dmx_fail_mode"});
    const QString startup = OlaNode::rdmGet(kUniverse, uid, {"dmx_startup_mode"});
    // Both checks come before the getters, whose results are dereferenced without a further test.
    QVERIFY(device->hasRdmDmxFailModeInfo());
    QVERIFY(device->hasRdmDmxStartupModeInfo());
    QCOMPARE(QString::number(device->getRdmDmxFailModeInfo()->scene()), OlaNode::field(fail, "Scene Number"));
    // The model holds the delay as the raw count of tenths of a second, and ola_rdm_get prints
    // that count with its exponent: a held 25 becomes "25 x 10 ^ -1". The preset fade time below
    // is compared in the same way.
    QCOMPARE(QString::number(device->getRdmDmxFailModeInfo()->delay()) + " x 10 ^ -1",
             OlaNode::field(fail, "Loss Of Signal Delay"));
    QCOMPARE(QString::number(device->getRdmDmxFailModeInfo()->lvl()), OlaNode::field(fail, "Level"));
    QCOMPARE(QString::number(device->getRdmDmxStartupModeInfo()->lvl()), OlaNode::field(startup, "Level"));
    const QString presets = OlaNode::rdmGet(kUniverse, uid, {"preset_info"});
    QVERIFY(device->rdmPresetInfo);
    QCOMPARE(QString::number(device->rdmPresetInfo->maxSceneNo), OlaNode::field(presets, "Max Scene Number"));
    QCOMPARE(QString::number(device->rdmPresetInfo->maxFadeTime) + " x 10 ^ -1",
             OlaNode::field(presets, "Max Preset Fade Time"));
}

void tst_RdmControlOla::sensorsMatchOla()
{
    const QString uid = olaUidOfLabel(QStringLiteral("Sensor Device"));
    QVERIFY(!uid.isEmpty());
    RdmDevice *device = deviceOf(uid);
    // With a count of 0 the loop would compare nothing and the test would still pass.
    QVERIFY(device->getSensorCount() > 0);
    for (quint8 n = 0; n < device->getSensorCount(); ++n) {
        const QString def = OlaNode::rdmGet(kUniverse, uid, {"sensor_definition", QString::number(n)});
        RdmSensorDef *held = device->getRdmSensor(n)->getDefinition();
        QVERIFY2(held, qPrintable(QString::number(n)));
        QCOMPARE(held->getDescription(), OlaNode::field(def, "Name"));
        QCOMPARE(QString::number(held->getRangeMin()), OlaNode::field(def, "Range Min"));
        // Values lie in their ranges (olad's own readings move).
        const short value = device->getRdmSensor(n)->getPresentVal();
        // The lower bound applies to every sensor, the upper one only if olad states it. With a
        // range of 0 to 100 a reading of -1 or 101 fails; with "Undefined" as maximum 101 passes.
        QVERIFY2(value >= held->getRangeMin() && (OlaNode::field(def, "Range Max") == "Undefined"
                                                  || value <= held->getRangeMax()),
                 qPrintable(QStringLiteral("sensor %1: %2").arg(n).arg(value)));
    }
}

// olad's dimmer describes no personality of its root and two of each
// sub-device; the sub-devices' texts are what the model holds for them.
void tst_RdmControlOla::subDevicePersonalitiesMatchOla()
{
    RdmContainer *container = GlobalVar::instance()->rdmContainer();
    // Counts the personalities compared. Responders without sub-devices skip the inner loops, so
    // without the final count the test could pass having compared none.
    int described = 0;
    for (const QString &uid : qAsConst(m_uids)) {
        RdmDevice *device = deviceOf(uid);
        QVERIFY(device);
        for (quint16 n : device->getSubDeviceIdList()) {
            RdmSubDevice *sub = device->getSubDevice(n);
            const QString info = OlaNode::rdmGet(kUniverse, uid, {"device_info"}, n);
            QCOMPARE(QString::number(sub->getDmxPersTot()), OlaNode::field(info, "Personality Count"));
            // Personalities are numbered from 1 up to and including the count. An int is used
            // because a quint8 would wrap from 255 to 0 and never exceed a count of 255.
            for (int p = 1; p <= sub->getDmxPersTot(); ++p) {
                const QString olaText =
                    OlaNode::rdmGet(kUniverse, uid, {"dmx_personality_description", QString::number(p)}, n);
                QVERIFY2(!olaText.isEmpty(), "ola_rdm_get dmx_personality_description");
                // The container files texts under a model id. The sub-device's own id is needed
                // here, as the root's would lead to the root's entries.
                const quint64 model = sub->getUniqueModelId();
                QTRY_COMPARE_WITH_TIMEOUT(container->getDevDmxPersDescr(model, quint8(p)),
                                          OlaNode::field(olaText, "Name"), 30000);
                // Needs no wait of its own: one DMX_PERSONALITY_DESCRIPTION answer carries the
                // slot count and the text together.
                QCOMPARE(QString::number(container->getDevDmxPersFootprint(model, quint8(p))),
                         OlaNode::field(olaText, "Slots Required"));
                ++described;
            }
        }
    }
    // Three sub-devices of two personalities each.
    QCOMPARE(described, 6);
}

// An empty key means that the tool's whole output is the value. Each row uses another responder,
// so renaming "Dummy Moving Light" in the first row does not hide a responder from a later one.
void tst_RdmControlOla::setsAreConfirmedByOla_data()
{
    QTest::addColumn<QString>("label"); // the responder's label
    QTest::addColumn<QString>("pid");   // as ola_rdm_get names it
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("label") << "Dummy Moving Light" << "device_label" << QString() << "Stage left";
    QTest::newRow("start address") << "Dummy RDM Device" << "dmx_start_address" << "DMX Address" << "101";
    // olad collects its ACK_TIMER responder's answers itself: over Art-Net
    // the acknowledgement comes at once, no QUEUED_MESSAGE is needed.
    QTest::newRow("personality of the ACK_TIMER responder") << "Ack Timer Responder" << "dmx_personality" << "Current Personality" << "3";
    QTest::newRow("identify") << "Network Device" << "identify_device" << "Identify State" << "true";
}

void tst_RdmControlOla::setsAreConfirmedByOla()
{
    QFETCH(QString, label);
    QFETCH(QString, pid);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const QString uid = olaUidOfLabel(label);
    QVERIFY(!uid.isEmpty());
    RdmDevice *device = deviceOf(uid);
    if (pid == QLatin1String("device_label")) {
        // The controller gets a copy, so "expected" stays as the row gave it for the comparisons
        // below.
        QString text = expected;
        m_control->rdmSetDevLabel(text, device);
    } else if (pid == QLatin1String("dmx_start_address")) {
        m_control->rdmSetDmxStartAddr(quint16(expected.toUInt()), device);
    } else if (pid == QLatin1String("dmx_personality")) {
        m_control->rdmSetDmxPers(quint8(expected.toUInt()), device);
    } else {
        // Every pid not named above ends here and switches identify on. A new row with another pid
        // needs its own branch, or it would send the wrong SET.
        m_control->rdmSetIdentifyDevice(true, device);
    }
    // A lambda, since QTRY_COMPARE evaluates its expression again on each poll: every try runs
    // ola_rdm_get anew. A value fetched once would stay the old one until the timeout.
    const auto olaValue = [&] {
        const QString out = OlaNode::rdmGet(kUniverse, uid, {pid});
        return key.isEmpty() ? out.trimmed() : OlaNode::field(out, key);
    };
    // olad is asked first, which shows that the SET reached the responder; the model is compared
    // only after that.
    QTRY_COMPARE_WITH_TIMEOUT(olaValue(), expected, 30000);
    // The acknowledgement reaches the model too.
    if (pid == QLatin1String("device_label"))
        QTRY_COMPARE_WITH_TIMEOUT(device->getLabel(), expected, 30000);
    else if (pid == QLatin1String("dmx_start_address"))
        QTRY_COMPARE_WITH_TIMEOUT(QString::number(device->getDmxStartAddr()), expected, 30000);
    else if (pid == QLatin1String("dmx_personality"))
        QTRY_COMPARE_WITH_TIMEOUT(QString::number(device->getDmxPersAct()), expected, 30000);

    else if (pid == QLatin1String("identify_device"))
        QTRY_VERIFY_WITH_TIMEOUT(device->getIdentifyState(), 30000);
}

// The class with Q_OBJECT stands in a .cpp file, so its moc output must be included after it.
QTEST_MAIN(tst_RdmControlOla)
#include "tst_RdmControlOla.moc"
