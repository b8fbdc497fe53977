// Dimmer settings: the request bytes, the answers and the acknowledgements
// that apply a queued change to the device it was queued for.

#include "RdmTestRig.h"

#include "RdmDimmerInfo.h"

#include <QtTest>

#include <functional>

using namespace RdmTest;

using Builder = std::function<void(RdmControl &, RdmDevice *)>;
// Lets a std::function travel through the QtTest data tables, whose columns and QFETCH look their
// values up by meta type.
Q_DECLARE_METATYPE(Builder)

namespace {

// The tests hand these to rig.support() before they queue requests. Answers are taken without it,
// as dimmerInfoReadsTheFourLimits and levelsCreateTheRecord show.
const QList<quint16> kDimmerPids = {0x0340, 0x0341, 0x0342, 0x0343, 0x0344};

// Gives a sub-device a record with three different minimum values. A SET of MINIMUM_LEVEL carries
// all three fields, so distinct values show which one a request or an acknowledgement has changed:
// 100 is 0064 on the wire, 300 is 012c and on-below is 01. The tests keep the returned pointer to
// inspect the record and never delete it.
RdmDimmerInfo *dimmerOf(RdmSubDevice *sub)
{
    auto *info = new RdmDimmerInfo;
    info->setDimMinLevelInc(100);
    info->setDimMinLevelDec(300);
    info->setDimMinLevelOnBelow(1);
    sub->setRdmDimmerInfo(info);
    return info;
}

} // namespace

// Each test builds its own Rig, so no queued request or pending value passes from one test to the
// next. A change is followed in three steps: a builder of RdmControl queues it, tick() or drain()
// sends it, and a fed-in answer makes the control write it to the RdmDimmerInfo. The tests check
// the record between these steps, because sending alone must not alter it.
class tst_RdmControlDimmer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void builders_data();
    void builders();
    void setWithoutRecordSendsNothing_data();
    void setWithoutRecordSendsNothing();
    void unknownSubDeviceStillGetsCurveAndMaximum();
    void answersWithTheirLengths_data();
    void answersWithTheirLengths();
    void dimmerInfoReadsTheFourLimits();
    void levelsCreateTheRecord();
    void increasingMinimumAcknowledged();
    void twoDevicesEachKeepTheirMinimumChange();
    void acknowledgementWithDataStillApplies();
    void maximumAndCurveAcknowledged();
    void curveCountAsksItsDescriptionsOnce();
    void curveDescriptions();
};

void tst_RdmControlDimmer::initTestCase()
{
    ArtNet::registerMetaTypes();
}

void tst_RdmControlDimmer::cleanupTestCase()
{
    // The singleton is used by all the tests, so it is shut down once after the last one and not
    // with each Rig.
    GlobalVar::instance()->shutdown();
}

void tst_RdmControlDimmer::builders_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<int>("subDevice");
    QTest::addColumn<int>("cc");
    QTest::addColumn<int>("pid");
    QTest::addColumn<QByteArray>("pd");

    using C = RdmControl;
    using D = RdmDevice;
    // Taking the callable as a Builder turns each lambda into the exact type of the column; a bare
    // lambda streamed into the row would have its own type and not match.
    auto row = [](const char *name, Builder b, int sub, int cc, int pid, const char *pd) {
        QTest::newRow(name) << b << sub << cc << pid << hex(pd);
    };
    row("GET DIMMER_INFO", [](C &c, D *d) { c.rdmGetDimmerInfo(d); }, 0, 0x20, 0x0340, "");
    row("GET MINIMUM_LEVEL", [](C &c, D *d) { c.rdmGetDimmerMinLevel(d); }, 0, 0x20, 0x0341, "");
    row("GET MAXIMUM_LEVEL", [](C &c, D *d) { c.rdmGetDimmerMaxLevel(d); }, 0, 0x20, 0x0342, "");
    row("GET CURVE", [](C &c, D *d) { c.rdmGetDimmerCurve(d); }, 0, 0x20, 0x0343, "");
    // The only GET here with parameter data: the curve number, in one byte.
    row("GET CURVE_DESCRIPTION", [](C &c, D *d) { c.rdmGetDimmerCurveDescr(7, d); }, 0, 0x20, 0x0344, "07");
    row("SET CURVE", [](C &c, D *d) { c.rdmSetDimmerCurve(3, d); }, 0, 0x30, 0x0343, "03");
    // 500 increasing with the record's 300 decreasing and on-below 1.
    row("SET MINIMUM_LEVEL increasing", [](C &c, D *d) { c.rdmSetDimmerMinLevelInc(500, d); }, 0, 0x30, 0x0341,
        "01f4012c01");
    // 0xABCD has two different bytes, so a swapped byte order would show. The increasing level in
    // front of it stays at the record's 100 (0064).
    row("SET MINIMUM_LEVEL decreasing", [](C &c, D *d) { c.rdmSetDimmerMinLevelDec(0xABCD, d); }, 0, 0x30, 0x0341,
        "0064abcd01");
    row("SET MINIMUM_LEVEL on below", [](C &c, D *d) { c.rdmSetDimmerMinLevelOnBelow(0, d); }, 0, 0x30, 0x0341,
        "0064012c00");
    // 1000 is 0x03e8, sent high byte first, with no other field beside it.
    row("SET MAXIMUM_LEVEL", [](C &c, D *d) { c.rdmSetDimmerMaxLevel(1000, d); }, 0, 0x30, 0x0342, "03e8");
}

// The record is attached for every row, although only the SET rows depend on it: without one they
// queue nothing, as setWithoutRecordSendsNothing checks. The size is compared before first() is
// called, because a failed QCOMPARE leaves the function and so keeps first() off an empty list.
void tst_RdmControlDimmer::builders()
{
    QFETCH(Builder, build);
    QFETCH(int, subDevice);
    QFETCH(int, cc);
    QFETCH(int, pid);
    QFETCH(QByteArray, pd);

    Rig rig;
    rig.support(kDimmerPids);
    dimmerOf(rig.device);
    build(rig.control, rig.device);
    const QList<ArtRdm> sent = rig.tick();
    QCOMPARE(sent.size(), 1);
    checkRequest(sent.first(), cc, pid, pd);
    // No builder in the table names a sub-device, so this pins the default argument to the root
    // device, 0.
    QCOMPARE(int(ScriptedArtNetNode::subDeviceOf(sent.first())), subDevice);
}

void tst_RdmControlDimmer::setWithoutRecordSendsNothing_data()
{
    QTest::addColumn<Builder>("build");
    using C = RdmControl;
    using D = RdmDevice;
    QTest::newRow("curve") << Builder([](C &c, D *d) { c.rdmSetDimmerCurve(1, d); });
    QTest::newRow("maximum") << Builder([](C &c, D *d) { c.rdmSetDimmerMaxLevel(1, d); });
    QTest::newRow("increasing") << Builder([](C &c, D *d) { c.rdmSetDimmerMinLevelInc(1, d); });
    QTest::newRow("decreasing") << Builder([](C &c, D *d) { c.rdmSetDimmerMinLevelDec(1, d); });
    QTest::newRow("on below") << Builder([](C &c, D *d) { c.rdmSetDimmerMinLevelOnBelow(1, d); });
    // An unknown sub-device has no record either, so a minimum level cannot be completed with its
    // other two fields and is dropped. Curve and maximum behave differently here; see
    // unknownSubDeviceStillGetsCurveAndMaximum.
    QTest::newRow("increasing, unknown sub-device")
        << Builder([](C &c, D *d) { c.rdmSetDimmerMinLevelInc(1, d, 9); });
}

// The PIDs are supported on purpose: the missing record is then the one reason left for the empty
// queue. The count is read without a tick, so it shows that nothing was queued at all.
void tst_RdmControlDimmer::setWithoutRecordSendsNothing()
{
    QFETCH(Builder, build);
    Rig rig;
    rig.support(kDimmerPids);
    build(rig.control, rig.device);
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
}

// Curve and maximum packets need no field from a record, so they go out for sub-device 9 although
// the device does not hold it. On the root device without a record the same two calls queue
// nothing.
void tst_RdmControlDimmer::unknownSubDeviceStillGetsCurveAndMaximum()
{
    Rig rig;
    rig.support(kDimmerPids);
    rig.control.rdmSetDimmerCurve(2, rig.device, 9);
    rig.control.rdmSetDimmerMaxLevel(0x0102, rig.device, 9);
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(pdOf(sent.at(0)), hex("02"));
    QCOMPARE(pdOf(sent.at(1)), hex("0102"));
    // The acknowledgement finds no record and changes nothing.
    rig.set(0x0343, QByteArray(), 9);
    QVERIFY(rig.details().isEmpty());
}

// Each row is an answer just outside the accepted lengths. The message names the longest valid
// length even when the answer was too short: DIMMER_INFO takes 8 to 11 bytes, so both 7 and 12
// report 11. For CURVE_DESCRIPTION the 33 is one byte of curve number and 32 of text.
void tst_RdmControlDimmer::answersWithTheirLengths_data()
{
    QTest::addColumn<int>("pid");
    QTest::addColumn<QByteArray>("pd");
    QTest::addColumn<QString>("message");

    const QString text = QStringLiteral("Invalid packet data length %1, expected %2 (max)");
    QTest::newRow("DIMMER_INFO 7") << 0x0340 << hex("00010002000300") << text.arg(7).arg(11);
    QTest::newRow("DIMMER_INFO 12") << 0x0340 << hex("000100020003000404000000") << text.arg(12).arg(11);
    QTest::newRow("MINIMUM_LEVEL 4") << 0x0341 << hex("00010002") << text.arg(4).arg(5);
    QTest::newRow("MAXIMUM_LEVEL 3") << 0x0342 << hex("03e800") << text.arg(3).arg(2);
    QTest::newRow("CURVE 1") << 0x0343 << hex("01") << text.arg(1).arg(2);
    QTest::newRow("CURVE_DESCRIPTION 0") << 0x0344 << QByteArray() << text.arg(0).arg(33);
    QTest::newRow("CURVE_DESCRIPTION 34") << 0x0344 << QByteArray(34, 'a') << text.arg(34).arg(33);
}

// A refused answer leaves one message and no other trace: no record is created and no follow-up
// request is queued, which matters for CURVE, where a valid answer asks for descriptions.
void tst_RdmControlDimmer::answersWithTheirLengths()
{
    QFETCH(int, pid);
    QFETCH(QByteArray, pd);
    QFETCH(QString, message);

    Rig rig;
    rig.support(kDimmerPids);
    rig.get(quint16(pid), pd);
    QCOMPARE(rig.details(), QStringList{message});
    QCOMPARE(rig.levels(), QList<int>{2});
    QVERIFY(!rig.device->getRdmDimmerInfo());
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
}

void tst_RdmControlDimmer::dimmerInfoReadsTheFourLimits()
{
    Rig rig;
    QSignalSpy updated(rig.device, &RdmSubDevice::rdmDeviceUpdated);
    // The adjacent literals join into 11 bytes: four 16-bit limits and three single bytes. The
    // limits are small and all different, so a swapped pair would be noticed.
    rig.get(0x0340, hex("0001" "0002" "0003" "0004" "05" "06" "07"));
    RdmDimmerInfo *info = rig.device->getRdmDimmerInfo();
    QVERIFY(info);
    QCOMPARE(info->minLvlLowLim(), quint16(1));
    QCOMPARE(info->minLvlUpLim(), quint16(2));
    QCOMPARE(info->maxLvlLowLim(), quint16(3));
    QCOMPARE(info->maxLvlUpLim(), quint16(4));
    // Curve count, resolution and split support are not taken.
    QCOMPARE(info->lvlRes(), quint8(0));
    QCOMPARE(info->minLvlSplitSup(), quint8(0));
    QVERIFY(!updated.isEmpty());
    // Eight bytes hold the four limits; a second answer updates in place.
    rig.get(0x0340, hex("0011" "0012" "0013" "0014"));
    // The same pointer must come back, since holders of the record would otherwise keep a stale
    // one.
    QCOMPARE(rig.device->getRdmDimmerInfo(), info);
    QCOMPARE(info->maxLvlUpLim(), quint16(0x14));
    QVERIFY(rig.details().isEmpty());
}

// A device without a record gets one from the first level answer, and the next answer fills in the
// same object. 0x03e8 reads back as 1000.
void tst_RdmControlDimmer::levelsCreateTheRecord()
{
    Rig rig;
    rig.get(0x0341, hex("0102" "0304" "01"));
    RdmDimmerInfo *info = rig.device->getRdmDimmerInfo();
    QVERIFY(info);
    QCOMPARE(info->dimMinLevelInc, quint16(0x0102));
    QCOMPARE(info->dimMinLevelDec, quint16(0x0304));
    QCOMPARE(info->dimMinLevelOnBelow, quint8(1));
    rig.get(0x0342, hex("03e8"));
    QCOMPARE(rig.device->getRdmDimmerInfo(), info);
    QCOMPARE(info->dimMaxLevel, quint16(1000));
    // A sub-device the device does not hold: nothing, and no line.
    rig.get(0x0342, hex("0001"), 5);
    QVERIFY(rig.details().isEmpty());
}

void tst_RdmControlDimmer::increasingMinimumAcknowledged()
{
    Rig rig;
    rig.support(kDimmerPids);
    RdmDimmerInfo *info = dimmerOf(rig.device);
    rig.control.rdmSetDimmerMinLevelInc(500, rig.device);
    rig.drain();
    // The spy starts after the request has been sent, so the single signal counted below belongs
    // to the acknowledgement.
    QSignalSpy updated(rig.device, &RdmSubDevice::rdmDeviceUpdated);
    // The acknowledgement has no data. The 500 can only come from the value kept when the request
    // was queued, and the other two fields must keep 300 and 1.
    rig.set(0x0341);
    QCOMPARE(info->dimMinLevelInc, quint16(500));
    QCOMPARE(info->dimMinLevelDec, quint16(300));
    QCOMPARE(info->dimMinLevelOnBelow, quint8(1));
    QCOMPARE(updated.size(), 1);
    // A second acknowledgement finds nothing waiting.
    info->pendingMinLevelInc = 42;
    rig.set(0x0341);
    QCOMPARE(info->dimMinLevelInc, quint16(500));
    QCOMPARE(updated.size(), 1);
}

// Both changes wait at once and are answered in the reverse of the order they were queued in. What
// an acknowledgement applies must therefore be looked up by the answering device: taking the
// oldest change would write 500 as the second device's increasing level.
void tst_RdmControlDimmer::twoDevicesEachKeepTheirMinimumChange()
{
    Rig rig;
    rig.support(kDimmerPids);
    RdmDevice *second = rig.addDevice(T_Uid::fromIds(rig.device->getRdmUid()->manufacturerId(), 0x11), 0x0123, 3);
    RdmDimmerInfo *first = dimmerOf(rig.device);
    RdmDimmerInfo *other = dimmerOf(second);
    rig.control.rdmSetDimmerMinLevelInc(500, rig.device);
    rig.control.rdmSetDimmerMinLevelDec(700, second);
    rig.drain();
    // The second device answers first: its own decreasing level only.
    rig.receive(responseFrom(second, 0x31, 0x0341, QByteArray()));
    QCOMPARE(other->dimMinLevelDec, quint16(700));
    QCOMPARE(other->dimMinLevelInc, quint16(100));
    QCOMPARE(first->dimMinLevelDec, quint16(300));
    QCOMPARE(first->dimMinLevelInc, quint16(100));
    rig.receive(responseFrom(rig.device, 0x31, 0x0341, QByteArray()));
    QCOMPARE(first->dimMinLevelInc, quint16(500));
    QCOMPARE(first->dimMinLevelDec, quint16(300));
    QCOMPARE(other->dimMinLevelInc, quint16(100));
}

// Unlike a GET answer of the wrong length, an acknowledgement with surplus data is logged and
// still applied. The record starts with on-below 1, so the 0 proves the change.
void tst_RdmControlDimmer::acknowledgementWithDataStillApplies()
{
    Rig rig;
    rig.support(kDimmerPids);
    RdmDimmerInfo *info = dimmerOf(rig.device);
    rig.control.rdmSetDimmerMinLevelOnBelow(0, rig.device);
    rig.drain();
    rig.set(0x0341, hex("00"));
    QCOMPARE(rig.details(), QStringList{"Invalid packet data length 1, expected 0 (max)"});
    QCOMPARE(info->dimMinLevelOnBelow, quint8(0));
}

void tst_RdmControlDimmer::maximumAndCurveAcknowledged()
{
    Rig rig;
    rig.support(kDimmerPids);
    RdmDimmerInfo *info = dimmerOf(rig.device);
    rig.control.rdmSetDimmerMaxLevel(0x1234, rig.device);
    rig.control.rdmSetDimmerCurve(4, rig.device);
    rig.drain();
    // Both requests have gone out, yet the maximum is still 0. Each acknowledgement then applies
    // just its own parameter, so the curve stays at 0 until its own arrives.
    QCOMPARE(info->dimMaxLevel, quint16(0));
    rig.set(0x0342);
    QCOMPARE(info->dimMaxLevel, quint16(0x1234));
    QCOMPARE(info->activeCurve(), quint8(0));
    rig.set(0x0343);
    QCOMPARE(info->activeCurve(), quint8(4));
}

void tst_RdmControlDimmer::curveCountAsksItsDescriptionsOnce()
{
    Rig rig;
    rig.support(kDimmerPids);
    // The two bytes are the active curve, 2, and the number of curves, 3. Descriptions are
    // therefore asked for curves 1 to 3, as numbering starts at 1.
    rig.get(0x0343, hex("0203"));
    QVERIFY(rig.device->getRdmDimmerInfo());
    QCOMPARE(rig.device->getRdmDimmerInfo()->activeCurve(), quint8(2));
    QList<QByteArray> asked;
    for (const ArtRdm &p : rig.drain()) {
        QCOMPARE(pidOf(p), quint16(0x0344));
        asked << pdOf(p);
    }
    // Sorted because the order of the description requests is not part of the rule under test.
    std::sort(asked.begin(), asked.end());
    QCOMPARE(asked, QList<QByteArray>({hex("01"), hex("02"), hex("03")}));
    // Same count, other active curve: the active one is updated, but no description is asked a
    // second time.
    rig.get(0x0343, hex("0103"));
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
    QCOMPARE(rig.device->getRdmDimmerInfo()->activeCurve(), quint8(1));
}

void tst_RdmControlDimmer::curveDescriptions()
{
    Rig rig;
    rig.support(kDimmerPids);
    // A count of zero still makes a valid answer and leaves nothing to ask.
    rig.get(0x0343, hex("0100"));
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
    // The text ends at the zero byte, so the bytes after it must not reach the stored description.
    rig.get(0x0344, hex("01") + "Linear" + hex("00") + "junk");
    // One byte is the shortest valid answer: a curve number with no text. It logs nothing and
    // leaves the description empty.
    rig.get(0x0344, hex("02"));
    const quint64 model = rig.device->getUniqueModelId();
    // Descriptions are looked up by model, active personality and curve number, not by a single
    // device.
    QCOMPARE(rig.container->getDevDimmerCurveDescr(model, rig.device->getDmxPersAct(), 1), QStringLiteral("Linear"));
    QCOMPARE(rig.container->getDevDimmerCurveDescr(model, rig.device->getDmxPersAct(), 2), QString());
    QVERIFY(rig.details().isEmpty());
}

// The Q_OBJECT class is defined in this source file, so the moc output is included below; without
// it the meta object would be missing at link time.
QTEST_MAIN(tst_RdmControlDimmer)
#include "tst_RdmControlDimmer.moc"
