// The dimmer, network and manufacturer parameters against olad: its
// advanced dimmer, its network responder and the Code Version parameter
// (0x8001) of its plain Dummy responder, each value compared with what
// ola_rdm_get reads from the same responder.

#include "ArtNetEngine.h"
#include "GlobalVar.h"
#include "OlaControlRig.h"
#include "OlaNode.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "RdmContainer.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmDimmerInfo.h"
#include "RdmNetInterface.h"
#include "RdmParamDesc.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

constexpr int kUniverse = 1;
// Limits in milliseconds: kReadMs for values that come with the long first read, kSetMs for the
// answer to a single request. The waits poll, so a quick answer ends them early.
constexpr int kReadMs = 90000;
constexpr int kSetMs = 30000;
// Lies in the range RDM leaves to manufacturers, so its meaning has to come from the responder's
// own PARAMETER_DESCRIPTION. On the ola_rdm_get command line it is written in decimal, as 32769.
constexpr quint16 kCodeVersionPid = 0x8001;

} // namespace

// All slots share one olad and one controller, and what a SET changes stays changed for the slots
// and rows after it. The comparisons therefore read olad's value afresh instead of relying on
// fixed start values.
class tst_RdmControlOlaAdvanced : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dimmerReadMatchesOla();
    void dimmerSetsAreConfirmedByOla_data();
    void dimmerSetsAreConfirmedByOla();
    void networkInterfacesMatchOla();
    void manufacturerPidIsStoredAsCustomData();

private:
    // Gives two results: the UID for ola_rdm_get through olaUid, which must not be null, and the
    // device as return value. A null device means that the label was not found or that its UID is
    // not registered, so callers need to check only the device.
    RdmDevice *deviceOfLabel(const QString &label, QString *olaUid) const
    {
        *olaUid = OlaControlRig::olaUidOfLabel(kUniverse, m_uids, label);
        return olaUid->isEmpty() ? nullptr : m_rig.deviceOf(*olaUid);
    }
    // Reads one field with a new ola_rdm_get call, which makes it fit for polling inside
    // QTRY_COMPARE. The args follow the pid: curve_description with { "2" } asks for the text of
    // curve 2.
    static QString get(const QString &uid, const QString &pid, const QString &key, const QStringList &args = {})
    {
        return OlaNode::field(OlaNode::rdmGet(kUniverse, uid, QStringList { pid } + args), key);
    }

    OlaNode m_ola;
    OlaControlRig m_rig;
    RdmControl *m_control = nullptr;
    // Obtained from GlobalVar and not from the rig, so it must not be used once GlobalVar has been
    // shut down.
    RdmContainer *m_container = nullptr;
    QStringList m_uids;
    // Collects complaints over the whole run, SETs included; cleanupTestCase examines them at the
    // end.
    QStringList m_log;
};

void tst_RdmControlOlaAdvanced::initTestCase()
{
    ArtNet::registerMetaTypes();
    m_ola.enableRdmResponders(0);
    // Comes before start(), so that a skip leaves no olad behind.
    const QString reason = m_ola.unavailableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    QString error;
    QVERIFY2(m_ola.start(&error), qPrintable(error));

    OlaControlRig::shortTicksWithoutKeepAlive();

    QVERIFY(m_rig.setUp(QStringLiteral("02:11:22:33:44:57")));
    m_control = m_rig.control.get();
    m_container = GlobalVar::instance()->rdmContainer();
    // The connection stands before discover(), or complaints about the first answers would be
    // lost.
    connect(m_control, &RdmControl::sendRdmErrorMsg, this, [this](const QString &text, quint8 level) {
        if (level > 0)
            m_log << text;
    });
    m_uids = m_rig.discover(m_ola, kUniverse, 7, &error);
    QVERIFY2(m_uids.size() == 7, qPrintable(error + m_uids.join(' ')));
    // Waits only until the message queue is empty. Values that may arrive later are waited for in
    // the tests that need them.
    QTRY_VERIFY_WITH_TIMEOUT(m_rig.registry->getRdmMessageCount() == 0, kReadMs);
}

// The log is judged here because by now it also covers the answers to the SETs and to the requests
// made by single tests. "checkum" follows the spelling of the controller's messages.
void tst_RdmControlOlaAdvanced::cleanupTestCase()
{
    // No answer olad gave failed its checks.
    for (const QString &line : qAsConst(m_log))
        QVERIFY2(!line.contains(QLatin1String("length")) && !line.contains(QLatin1String("checkum")), qPrintable(line));
    // The controller goes first, while its node is still there, and the shared GlobalVar instance
    // last.
    m_rig.tearDown();
    m_ola.stop();
    GlobalVar::instance()->shutdown();
}

void tst_RdmControlOlaAdvanced::dimmerReadMatchesOla()
{
    QString uid;
    RdmDevice *device = deviceOfLabel(QStringLiteral("Dummy Adv Dimmer"), &uid);
    QVERIFY(device);
    // DIMMER_INFO, MINIMUM_LEVEL, MAXIMUM_LEVEL and CURVE come with the
    // device information; the curve descriptions follow the curve count.
    QTRY_VERIFY_WITH_TIMEOUT(device->getRdmDimmerInfo() && device->getRdmDimmerInfo()->activeCurve() != 0, kReadMs);
    // Taken only after the wait above, which has shown that the pointer is not null and that an
    // active curve has been read.
    const RdmDimmerInfo *info = device->getRdmDimmerInfo();
    const QString limits = OlaNode::rdmGet(kUniverse, uid, { "dimmer_info" });
    QCOMPARE(QString::number(info->minLvlLowLim()), OlaNode::field(limits, "Minimum Level Lower"));
    QCOMPARE(QString::number(info->minLvlUpLim()), OlaNode::field(limits, "Minimum Level Upper"));
    QCOMPARE(QString::number(info->maxLvlLowLim()), OlaNode::field(limits, "Maximum Level Lower"));
    QCOMPARE(QString::number(info->maxLvlUpLim()), OlaNode::field(limits, "Maximum Level Upper"));

    const QString minimum = OlaNode::rdmGet(kUniverse, uid, { "minimum_level" });
    QCOMPARE(QString::number(info->dimMinLevelInc), OlaNode::field(minimum, "Minimum Level Increasing"));
    QCOMPARE(QString::number(info->dimMinLevelDec), OlaNode::field(minimum, "Minimum Level Decreasing"));
    // The model holds a number and olad prints a word, so both are reduced to a bool: any value
    // but 0 must go with "true", and 0 with any other text.
    QCOMPARE(info->dimMinLevelOnBelow != 0, OlaNode::field(minimum, "On Below Minimum") == QLatin1String("true"));
    QCOMPARE(QString::number(info->dimMaxLevel), get(uid, "maximum_level", "Maximum Level"));

    const QString curve = OlaNode::rdmGet(kUniverse, uid, { "curve" });
    QCOMPARE(QString::number(info->activeCurve()), OlaNode::field(curve, "Current Curve"));
    const int curves = OlaNode::field(curve, "Number Curves").toInt();
    // toInt() gives 0 for a missing field, and the loop over the descriptions would then check
    // nothing.
    QVERIFY(curves > 1);
    const quint64 model = device->getUniqueModelId();
    // The container keeps curves for each model and personality, so the lookups need the
    // personality that is active now.
    const quint8 personality = device->getDmxPersAct();
    QCOMPARE(int(m_container->getDevNoDimmerCurves(model, personality)), curves);
    // Curves are numbered from 1, so the loop includes the count itself: with four curves it asks
    // for 1, 2, 3 and 4.
    for (int n = 1; n <= curves; ++n) {
        const QString text = get(uid, "curve_description", "Curve Description", { QString::number(n) });
        QVERIFY(!text.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(m_container->getDevDimmerCurveDescr(model, personality, quint8(n)), text, kReadMs);
    }
}

// "value" goes to the setter and is what the model must hold afterwards; "expected" is the same
// value as olad prints it. They differ in form for the last row, where 0 is printed as "false".
void tst_RdmControlOlaAdvanced::dimmerSetsAreConfirmedByOla_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("pid"); // as ola_rdm_get names it
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("curve") << "curve" << 1 << "curve"
                           << "Current Curve"
                           << "1";
    QTest::newRow("maximum level") << "max" << 40000 << "maximum_level"
                                   << "Maximum Level"
                                   << "40000";
    QTest::newRow("minimum level increasing") << "inc" << 1000 << "minimum_level"
                                              << "Minimum Level Increasing"
                                              << "1000";
    // The rows build on each other: olad still has the 1000 set by the row before, and this SET
    // must leave it so.
    QTest::newRow("minimum level decreasing") << "dec" << 2000 << "minimum_level"
                                              << "Minimum Level Decreasing"
                                              << "2000";
    QTest::newRow("on below minimum") << "below" << 0 << "minimum_level"
                                      << "On Below Minimum"
                                      << "false";
}

void tst_RdmControlOlaAdvanced::dimmerSetsAreConfirmedByOla()
{
    QFETCH(QString, what);
    QFETCH(int, value);
    QFETCH(QString, pid);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QString uid;
    RdmDevice *device = deviceOfLabel(QStringLiteral("Dummy Adv Dimmer"), &uid);
    QVERIFY(device);
    QTRY_VERIFY_WITH_TIMEOUT(device->getRdmDimmerInfo(), kReadMs);
    // held() reads through this pointer after the SET too, so the test relies on the
    // acknowledgement changing this same object and not replacing it.
    const RdmDimmerInfo *info = device->getRdmDimmerInfo();
    // The minimum-level SETs carry the two values held besides the one
    // changed: each must leave the others as olad has them.
    const QString before = OlaNode::rdmGet(kUniverse, uid, { "minimum_level" });
    // The last branch takes every name not listed, so a new kind of row needs a branch here and
    // one in held().
    if (what == QLatin1String("curve"))
        m_control->rdmSetDimmerCurve(quint8(value), device);
    else if (what == QLatin1String("max"))
        m_control->rdmSetDimmerMaxLevel(quint16(value), device);
    else if (what == QLatin1String("inc"))
        m_control->rdmSetDimmerMinLevelInc(quint16(value), device);
    else if (what == QLatin1String("dec"))
        m_control->rdmSetDimmerMinLevelDec(quint16(value), device);
    else
        m_control->rdmSetDimmerMinLevelOnBelow(quint8(value), device);
    // get() runs again on each poll, so the comparison sees olad's value change as soon as the SET
    // has been carried out.
    QTRY_COMPARE_WITH_TIMEOUT(get(uid, pid, key), expected, kSetMs);
    // The acknowledgement reaches the model.
    const auto held = [&] {
        // The casts to int are needed: a lambda without a stated return type must return the same
        // type everywhere, and the last row's value is compared as an int as well.
        if (what == QLatin1String("curve"))
            return int(info->activeCurve());
        if (what == QLatin1String("max"))
            return int(info->dimMaxLevel);
        if (what == QLatin1String("inc"))
            return int(info->dimMinLevelInc);
        if (what == QLatin1String("dec"))
            return int(info->dimMinLevelDec);
        return int(info->dimMinLevelOnBelow);
    };
    QTRY_COMPARE_WITH_TIMEOUT(held(), value, kSetMs);
    if (pid == QLatin1String("minimum_level")) {
        const QString after = OlaNode::rdmGet(kUniverse, uid, { "minimum_level" });
        // Skips the field this row changed and compares the two others. For the row "dec" these
        // are the increasing level and the on-below flag, which must be as they were in "before".
        for (const char *other : { "Minimum Level Increasing", "Minimum Level Decreasing", "On Below Minimum" }) {
            if (key != QLatin1String(other))
                QCOMPARE(OlaNode::field(after, other), OlaNode::field(before, other));
        }
    }
}

void tst_RdmControlOlaAdvanced::networkInterfacesMatchOla()
{
    QString uid;
    RdmDevice *device = deviceOfLabel(QStringLiteral("Network Device"), &uid);
    QVERIFY(device);
    const QString list = OlaNode::rdmGet(kUniverse, uid, { "list_interfaces" });
    QList<quint32> ids;
    const QRegularExpression idLine(QStringLiteral("Interface Identifier: (\\d+)"));
    // The loop header has no step because it.next() in the body moves on. A line "Interface
    // Identifier: 2" adds 2 to the list.
    for (auto it = idLine.globalMatch(list); it.hasNext();)
        ids << it.next().captured(1).toUInt();
    QVERIFY2(!ids.isEmpty(), qPrintable(list));
    QVERIFY(list.contains(QLatin1String("Interface Hardware Type: Ethernet")));

    // Requests the list explicitly. Waiting for the first id is enough, as one LIST_INTERFACES
    // answer names several interfaces; the loop then requires every id olad printed.
    m_control->rdmGetListInterfaces(device, 0, true);
    QTRY_VERIFY_WITH_TIMEOUT(device->getRdmNetInterface(ids.first()), kSetMs);
    for (quint32 id : qAsConst(ids)) {
        RdmNetInterface *iface = device->getRdmNetInterface(id);
        QVERIFY2(iface, qPrintable(QString::number(id)));
        // ARP hardware type 1, which ola names Ethernet.
        QCOMPARE(int(iface->hardwareType()), 1);
        // All labels are requested before the first is awaited; the second loop then waits for
        // each in turn.
        m_control->rdmGetInterfaceLabel(id, device, 0, true);
    }
    for (quint32 id : qAsConst(ids)) {
        const QString label = get(uid, "interface_label", "Interface Label", { QString::number(id) });
        QVERIFY(!label.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(device->getRdmNetInterface(id)->label(), label, kSetMs);
    }
}

void tst_RdmControlOlaAdvanced::manufacturerPidIsStoredAsCustomData()
{
    // olad's plain Dummy responder lists 0x8001 among its parameters: its
    // description is asked for with SUPPORTED_PARAMETERS.
    QString uid;
    RdmDevice *device = deviceOfLabel(QStringLiteral("Dummy RDM Device"), &uid);
    QVERIFY(device);
    const quint64 model = device->getUniqueModelId();
    const QString described = get(uid, "parameter_description", "Description", { QString::number(kCodeVersionPid) });
    QCOMPARE(described, QStringLiteral("Code Version"));
    // The pointer is fetched again on each poll and tested before use, as the description may not
    // have arrived yet. Waiting for the text as well makes sure that the entry is filled before
    // desc is taken.
    QTRY_VERIFY_WITH_TIMEOUT(m_container->getDevParamDesc(model, kCodeVersionPid)
            && m_container->getDevParamDesc(model, kCodeVersionPid)->getDescription() == described,
        kReadMs);
    const RdmParamDesc *desc = m_container->getDevParamDesc(model, kCodeVersionPid);
    QCOMPARE(QString::number(desc->getGetReturnPdl()),
        get(uid, "parameter_description", "Pdl Size", { QString::number(kCodeVersionPid) }));
    // The declared type is ASCII, which is why the stored bytes can be compared as text below.
    QCOMPARE(desc->getDataType(), Rdm::ds_ascii);

    // This GET has no parameter data to send, hence the empty array.
    QByteArray none;
    m_control->rdmGetCustomPid(kCodeVersionPid, none, 0, device, 0, true);
    const QString version = get(uid, "code_version", "Code Version");
    QVERIFY(!version.isEmpty());
    // Custom data is held as raw bytes under its PID, and a pointer that is not null shows that
    // the answer has come. The bytes must then equal olad's text in full, without trimming.
    QTRY_VERIFY_WITH_TIMEOUT(device->getRdmCustomPidData(kCodeVersionPid), kSetMs);
    QCOMPARE(QString::fromLatin1(*device->getRdmCustomPidData(kCodeVersionPid)), version);
}

QTEST_MAIN(tst_RdmControlOlaAdvanced)
#include "tst_RdmControlOlaAdvanced.moc"
