// Response validation in its order, with the exact log lines and levels, and
// the follow-ups of ACK_TIMER, NACK, ACK_OVERFLOW and the message count.

#include "RdmTestRig.h"

#include "PreferenceDialog.h"
#include "Preferences.h"

#include <QtTest>

#include <functional>

using namespace RdmTest;
using Fault = ScriptedArtNetNode::Fault;
using Maker = std::function<ArtRdm(Rig &)>;
using Effect = std::function<bool(Rig &)>;
// Feeds crafted responses into the controller and checks what it logs, what it changes in the
// device and what it asks next. The table test keeps lambdas as row data, which is why both
// function types are declared as meta-types: a row can build its packet only once its own Rig
// exists, since UIDs and checksum depend on it. The other tests follow sequences: repeated
// mismatches, ACK_TIMER holds and a reply in two parts. Holds are measured on the registry's pool
// clock, moved by hand, so nothing really waits.
Q_DECLARE_METATYPE(Maker)
Q_DECLARE_METATYPE(Effect)

namespace {

// The PIDs the follow-ups use, all supported so that draining shows them.
const QList<quint16> kFollowUps = {0x0020, 0x0050, 0x0060, 0x0082, 0x00F0};

// Writes the packets in send order as PID in four hex digits, a slash and the sub-device in
// decimal: SUPPORTED_PARAMETERS to sub-device 5 becomes "0050/5". No packets give an empty string,
// which is how a row says that nothing may follow.
QString pairs(const QList<ArtRdm> &sent)
{
    QStringList out;
    for (const ArtRdm &p : sent)
        out << QStringLiteral("%1/%2").arg(pidOf(p), 4, 16, QLatin1Char('0')).arg(ScriptedArtNetNode::subDeviceOf(p));
    return out.join(QLatin1Char(' '));
}

// The preference outlives the Rig, so whoever turns it on has to turn it off again.
void setIgnoreDuid(bool on)
{
    Preferences *prefs = Preferences::instance();
    prefs->setPref("RdmGeneralPref", "ignoreDuid", on);
    prefs->dialog()->readPreferences();
}

} // namespace

class tst_RdmControlValidation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void validation_data();
    void validation();
    void reReadIsAskedOnce();
    void otherControllersPatchFollowsOwnRead();
    void ackTimerHoldsThePort();
    void ackTimerRunIsCapped();
    void ackTimerHoldIsCapped_data();
    void ackTimerHoldIsCapped();
    void ackOverflowAssemblesSupportedParameters();
};

void tst_RdmControlValidation::initTestCase()
{
    // Sent packets are read back from recorded arguments with value<ArtRdm>(), which needs the
    // type known to the meta-type system.
    ArtNet::registerMetaTypes();
}

void tst_RdmControlValidation::cleanupTestCase()
{
    GlobalVar::instance()->shutdown();
}

void tst_RdmControlValidation::validation_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<bool>("ignoreDuid");
    QTest::addColumn<QStringList>("details");
    // In this table 2 goes with malformed packets (checksum or length) and 1 with well-formed ones
    // that do not match the request or carry a NACK.
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QString>("queued"); // PID/sub-device of the follow-ups in send order
    QTest::addColumn<Effect>("effect");

    // For rows where the log and the follow-ups say enough and no device value is checked.
    const Effect none = [](Rig &) { return true; };
    const Effect labelSet = [](Rig &r) { return r.device->getLabel() == QLatin1String("Dim"); };
    const Effect labelUnset = [](Rig &r) { return r.device->getLabel().isEmpty(); };
    const QByteArray label("Dim");
    const QByteArray info = ScriptedArtNetNode::deviceInfo(0x0101, 0x0100, 7, 1, 1, 1, 1, 0, 0);

    // The byte is changed without renewing the checksum, yet no checksum line is expected: the
    // sub-start code is looked at first and the packet dropped silently.
    QTest::newRow("sub-start code 0x02")
        << Maker([=](Rig &r) { ArtRdm p = r.response(0x21, 0x0082, label); p.RdmData[0] = 0x02; return p; })
        << false << QStringList() << QList<int>() << QString() << labelUnset;
    QTest::newRow("command class GET_COMMAND")
        << Maker([=](Rig &r) { return r.response(0x20, 0x0082, label); }) << false << QStringList() << QList<int>()
        << QString() << labelUnset;
    QTest::newRow("checksum off by one")
        << Maker([=](Rig &r) { return r.response(0x21, 0x0082, label, 0, 0, Fault::BadChecksum); }) << false
        << QStringList({"Incorrect checkum 0x*"}) << QList<int>({2}) << QString() << labelUnset;
    // The label has 3 bytes, so L is 24 + 3 + 1 = 28. The length allowed by L is then 28 - 24 = 4,
    // against a PDL of 3.
    QTest::newRow("L one above 24 + PDL")
        << Maker([=](Rig &r) { return r.response(0x21, 0x0082, label, 0, 0, Fault::LongerLength); }) << false
        << QStringList({"Invalid packet data length 3, expected 4 (max)"}) << QList<int>({2}) << QString()
        << labelUnset;
    // The opposite case: L stays 27 and allows 3 bytes, while the PDL says 2. A PDL that is too
    // small is refused just as one that is too large.
    QTest::newRow("PDL one below L - 24")
        << Maker([=](Rig &r) { return r.response(0x21, 0x0082, label, 0, 0, Fault::ShorterPdl); }) << false
        << QStringList({"Invalid packet data length 2, expected 3 (max)"}) << QList<int>({2}) << QString()
        << labelUnset;
    QTest::newRow("L below 24")
        << Maker([](Rig &r) {
               // The checksum then lies on the PDL byte.
               ArtRdm p = r.response(0x21, 0x0082, QByteArray());
               p.RdmData[1] = 23;
               // Has to follow the change of L, which decides where the sum ends and where it is
               // stored. The packet then passes the checksum test and fails on its length.
               RdmControl::setCheckSum(&p);
               return p;
           })
        << false << QStringList({"Invalid packet data length *"}) << QList<int>({2}) << QString()
        << none;
    QTest::newRow("unknown UID")
        << Maker([=](Rig &r) {
               ArtRdm p = r.response(0x21, 0x0082, label);
               // Byte 13 is the last of the source UID; flipping its lowest bit gives a UID the
               // registry does not hold. The checksum is renewed so that the unknown sender, not a
               // bad sum, is what drops the packet.
               p.RdmData[13] ^= 0x01;
               RdmControl::setCheckSum(&p);
               return p;
           })
        << false << QStringList() << QList<int>() << QString() << labelUnset;
    // Another controller's answer is not taken: the value is read again.
    QTest::newRow("foreign destination GET is read again")
        << Maker([=](Rig &r) { return r.response(0x21, 0x0082, label, 0, 0, Fault::ForeignDud); }) << false
        << QStringList({"Unexpected DUID, not equal to this controller UID"}) << QList<int>({1})
        << QStringLiteral("0082/0") << labelUnset;
    QTest::newRow("foreign destination DEVICE_INFO dropped")
        << Maker([=](Rig &r) { return r.response(0x21, 0x0060, info, 0, 0, Fault::ForeignDud); }) << false
        << QStringList({"Unexpected DUID, not equal to this controller UID"}) << QList<int>({1}) << QString()
        << Effect([](Rig &r) { return r.device->getDeviceModelId() == 0; });
    // Same packet as in the row above, with the preference turned on. Even then the foreign values
    // are not taken; the difference is that the controller asks for its own copy.
    QTest::newRow("foreign destination DEVICE_INFO with ignoreDuid is read again")
        << Maker([=](Rig &r) { return r.response(0x21, 0x0060, info, 0, 0, Fault::ForeignDud); }) << true
        << QStringList({"Unexpected DUID, not equal to this controller UID"}) << QList<int>({1})
        << QStringLiteral("0060/0") << Effect([](Rig &r) { return r.device->getDeviceModelId() == 0; });
    // A SET response carries no address, so the controller learns that something changed but not
    // to what, and has to read it.
    QTest::newRow("foreign SET of DMX_START_ADDRESS")
        << Maker([](Rig &r) { return r.response(0x31, 0x00F0, QByteArray(), 0, 0, Fault::ForeignDud); }) << false
        << QStringList({"Unexpected DUID, not equal to this controller UID"}) << QList<int>({1})
        << QStringLiteral("00f0/0")
        << Effect([](Rig &r) { return r.device->getPatched() == RdmSubDevice::NotPatched; });
    // A refusal brings no value worth reading again. The expected line names the DUID and not the
    // NACK reason, so the destination is checked first.
    QTest::newRow("foreign NACK dropped")
        << Maker([](Rig &r) { return r.response(0x21, 0x0082, QByteArray(2, '\0'), 0, 2, Fault::ForeignDud); })
        << false << QStringList({"Unexpected DUID, not equal to this controller UID"}) << QList<int>({1})
        << QString() << none;
    QTest::newRow("wrong transaction number GET is read again")
        << Maker([=](Rig &r) { return r.response(0x21, 0x0082, label, 0, 0, Fault::WrongTransNo); }) << false
        << QStringList({"Unexpected transaction no 1, expected 0"}) << QList<int>({1}) << QStringLiteral("0082/0")
        << labelUnset;
    QTest::newRow("wrong transaction number SET ACK is read again")
        << Maker([](Rig &r) {
               // Stands for a label this controller has sent and not yet seen confirmed. An
               // acknowledgement with the wrong number must not turn it into the device's label;
               // the label is read instead.
               r.device->pendingLabel = QStringLiteral("Dim");
               return r.response(0x31, 0x0082, QByteArray(), 0, 0, Fault::WrongTransNo);
           })
        << false << QStringList({"Unexpected transaction no 1, expected 0"}) << QList<int>({1})
        << QStringLiteral("0082/0") << labelUnset;
    QTest::newRow("wrong transaction number SET NACK dropped")
        << Maker([](Rig &r) {
               return r.response(0x31, 0x0050, QByteArray(2, '\0'), 0, 2, Fault::WrongTransNo);
           })
        << false << QStringList({"Unexpected transaction no 1, expected 0"}) << QList<int>({1}) << QString() << none;
    QTest::newRow("NACK with its reason")
        << Maker([](Rig &r) { return r.response(0x21, 0x0082, QByteArray::fromHex("0005"), 0, 2); }) << false
        << QStringList({QStringLiteral("Nack with reason: ")
                        + GlobalVar::instance()->rdmContainer()->getNackReason(Rdm::rdm_nack_reason_nr(5))})
        << QList<int>({1}) << QString() << labelUnset;
    QTest::newRow("NACK of SUPPORTED_PARAMETERS asks the next sub-device")
        << Maker([](Rig &r) {
               // With six sub-devices a refusal from number 4 leaves 5 to be asked, so one refusal
               // does not end the walk through them.
               r.device->setSubDeviceCount(6);
               return r.response(0x21, 0x0050, QByteArray::fromHex("0000"), 4, 2);
           })
        << false
        << QStringList({QStringLiteral("Nack with reason: ")
                        + GlobalVar::instance()->rdmContainer()->getNackReason(Rdm::rdm_nack_reason_nr(0))})
        << QList<int>({1}) << QStringLiteral("0050/5") << none;
    // The estimate of an ACK_TIMER is two bytes long. With three the packet is refused and no
    // queued message is asked for.
    QTest::newRow("ACK_TIMER with a bad length")
        << Maker([](Rig &r) { return r.response(0x21, 0x0082, QByteArray(3, '\0'), 0, 1); }) << false
        << QStringList({"Invalid packet data length 3, expected 2 (max)"}) << QList<int>({2}) << QString() << none;
    // The value is taken as usual, and a count of 3 leads to one request for a queued message, not
    // three.
    QTest::newRow("message count asks the queued message")
        << Maker([=](Rig &r) { return r.response(0x21, 0x0082, label, 0, 0, Fault::None, 3); }) << false
        << QStringList() << QList<int>() << QStringLiteral("0020/0") << labelSet;
    QTest::newRow("response type 0x05 is taken as ACK")
        << Maker([=](Rig &r) { return r.response(0x21, 0x0082, label, 0, 5); }) << false << QStringList()
        << QList<int>() << QString() << labelSet;
    // L is 24 + 33 = 57 and agrees with the PDL, so the general length check passes; it is the
    // label's own limit of 32 that refuses the data.
    QTest::newRow("length error of a handler")
        << Maker([](Rig &r) { return r.response(0x21, 0x0082, QByteArray(33, 'x')); }) << false
        << QStringList({"Invalid packet data length 33, expected 32 (max)"}) << QList<int>({2}) << QString()
        << labelUnset;
}

void tst_RdmControlValidation::validation()
{
    QFETCH(Maker, make);
    QFETCH(bool, ignoreDuid);
    QFETCH(QStringList, details);
    QFETCH(QList<int>, levels);
    QFETCH(QString, queued);
    QFETCH(Effect, effect);

    // The preference comes before the Rig and handleSettingsChanged(), so the controller works
    // with this row's value.
    setIgnoreDuid(ignoreDuid);
    Rig rig;
    rig.control.handleSettingsChanged();
    rig.control.enableRdmTraffic(false);
    rig.support(kFollowUps);
    const ArtRdm packet = make(rig);
    rig.receive(packet);
    // Turned off before the first comparison, because a failing QCOMPARE leaves the function at
    // once and would hand the setting on to later tests.
    setIgnoreDuid(false);

    // A trailing "*" compares the start only (the checksum depends on the UID).
    const QStringList got = rig.details();
    // Comparing the sizes first keeps details.at(i) in range in the loop below.
    QCOMPARE(got.size(), details.size());
    for (int i = 0; i < got.size(); ++i) {
        if (details.at(i).endsWith(QLatin1Char('*')))
            QVERIFY2(got.at(i).startsWith(details.at(i).chopped(1)), qPrintable(got.at(i)));
        else
            QCOMPARE(got.at(i), details.at(i));
    }
    QCOMPARE(rig.levels(), levels);
    QVERIFY(effect(rig));
    rig.log.clear();
    QCOMPARE(pairs(rig.drain()), queued);
}

void tst_RdmControlValidation::reReadIsAskedOnce()
{
    Rig rig;
    rig.support(kFollowUps);
    // Unasked answers, again and again: one read of this controller's own
    // while it is awaited; an answer to it that again does not match asks
    // nothing more.
    for (int i = 0; i < 5; ++i)
        rig.receive(rig.response(0x21, 0x0082, QByteArray("Dim"), 0, 0, Fault::WrongTransNo));
    // Five mismatching answers arrived before anything was sent, and still just one read is
    // waiting.
    QCOMPARE(pairs(rig.drain()), QStringLiteral("0082/0"));
    rig.receive(rig.response(0x21, 0x0082, QByteArray("Dim"), 0, 0, Fault::WrongTransNo));
    QCOMPARE(pairs(rig.drain()), QString());
    QVERIFY(rig.device->getLabel().isEmpty());
    // The device's answer to it is kept, and the next unasked answer may ask
    // again.
    rig.get(0x0082, QByteArray("Real"));
    QCOMPARE(rig.device->getLabel(), QStringLiteral("Real"));
    // The mismatch is now a foreign destination instead of a wrong number. "Dim" must not replace
    // the label already read, though it does set off a new read.
    rig.receive(rig.response(0x21, 0x0082, QByteArray("Dim"), 0, 0, Fault::ForeignDud));
    QCOMPARE(pairs(rig.drain()), QStringLiteral("0082/0"));
    QCOMPARE(rig.device->getLabel(), QStringLiteral("Real"));
}

void tst_RdmControlValidation::otherControllersPatchFollowsOwnRead()
{
    Rig rig;
    rig.support(kFollowUps);
    rig.receive(rig.response(0x31, 0x00F0, QByteArray(), 0, 0, Fault::ForeignDud));
    QCOMPARE(rig.device->getPatched(), RdmSubDevice::NotPatched);
    QCOMPARE(pairs(rig.drain()), QStringLiteral("00f0/0"));
    // Just the answer to the controller's own read brings the address, 0x0007. The earlier foreign
    // SET still counts at this point: the device ends up as PatchedByOther.
    rig.get(0x00F0, hex("0007"));
    QCOMPARE(rig.device->getDmxStartAddr(), quint16(7));
    QCOMPARE(rig.device->getPatched(), RdmSubDevice::PatchedByOther);
}

void tst_RdmControlValidation::ackTimerHoldsThePort()
{
    Rig rig;
    rig.support(kFollowUps);
    rig.control.rdmGetDevLabel(rig.device);
    QCOMPARE(rig.tick().size(), 1);
    rig.log.clear();
    rig.sent.clear();
    // The estimate counts tenths of a second: 0x000a is 10, so the hold lasts 1000 ms.
    rig.receive(rig.response(0x21, 0x0082, QByteArray::fromHex("000a"), 0, 1));
    QVERIFY(rig.log.isEmpty());
    // The request for the queued message is already in the registry; the hold delays its sending,
    // not its queuing.
    QCOMPARE(rig.registry->getRdmMessageCount(), 1);
    // Held for 10 x 100 ms.
    rig.registry->poolClock()->advance(999);
    rig.control.handleRdmPoolTimeOut();
    QVERIFY(rig.sent.isEmpty());
    rig.registry->poolClock()->advance(1);
    rig.control.handleRdmPoolTimeOut();
    QCOMPARE(rig.sent.size(), 1);
    const ArtRdm queued = rig.sent.first().at(0).value<ArtRdm>();
    // The label request itself is not repeated: after an ACK_TIMER the answer is fetched as a
    // queued message.
    QCOMPARE(pidOf(queued), quint16(0x0020));
    QCOMPARE(pdOf(queued), hex("02"));
}

void tst_RdmControlValidation::ackTimerRunIsCapped()
{
    Rig rig;
    rig.support(kFollowUps);
    const ArtRdm ackTimer = rig.response(0x21, 0x0082, QByteArray(2, '\0'), 0, 1);
    for (int i = 0; i < 14; ++i)
        rig.receive(ackTimer);
    QVERIFY(rig.log.isEmpty());
    // Each accepted ACK_TIMER queues one request. Numbers 15 and 16 are logged and queue nothing,
    // so the count stays at 14.
    QCOMPARE(rig.registry->getRdmMessageCount(), 14);
    rig.receive(ackTimer);
    rig.receive(ackTimer);
    QCOMPARE(rig.details(), QStringList({"Unexpected large number of ACK_TIMER count: 15",
                                         "Unexpected large number of ACK_TIMER count: 16"}));
    QCOMPARE(rig.levels(), QList<int>({2, 2}));
    QCOMPARE(rig.registry->getRdmMessageCount(), 14);

    // An answer ends the run; the next run counts from 1 again.
    rig.receive(rig.response(0x21, 0x0082, QByteArray("a")));
    rig.log.clear();
    // The run stood at 16, so without a new start the first of these would already be logged.
    for (int i = 0; i < 14; ++i)
        rig.receive(ackTimer);
    QVERIFY(rig.log.isEmpty());
}

void tst_RdmControlValidation::ackTimerHoldIsCapped_data()
{
    QTest::addColumn<QByteArray>("estimate");
    // Estimates are in units of 100 ms: 0x0032 is 50 and gives 5000 ms, 0x0100 is 256 and gives
    // 25600 ms, which is above the cap. The plain number is cast to qint64 because QtTest insists
    // that a row's types match its columns.
    QTest::addColumn<qint64>("holdMs");
    QTest::addColumn<bool>("cut");
    QTest::newRow("5 s, as the responder asks") << hex("0032") << qint64(5000) << false;
    QTest::newRow("25.6 s, cut") << hex("0100") << RdmControl::kMaxAckTimerHoldMs << true;
    QTest::newRow("0xFFFF (almost two hours), cut") << hex("ffff") << RdmControl::kMaxAckTimerHoldMs << true;
}

void tst_RdmControlValidation::ackTimerHoldIsCapped()
{
    QFETCH(QByteArray, estimate);
    QFETCH(qint64, holdMs);
    QFETCH(bool, cut);
    Rig rig;
    rig.support(kFollowUps);
    // Another responder behind the same port waits with it.
    RdmDevice *neighbour =
        rig.addDevice(T_Uid::fromIds(rig.device->getRdmUid()->manufacturerId(), 0x00000077), 0x0123, 2);
    rig.control.rdmGetDevLabel(rig.device);
    QCOMPARE(rig.tick().size(), 1);
    // More than silencing: QtTest fails the test if the announced warning does not come, so the
    // cut rows also prove that it is logged.
    if (cut)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ACK_TIMER of .* asks a hold of")));
    rig.receive(rig.response(0x21, 0x0082, estimate, 0, 1));
    // Queued during the hold, behind the request for the queued message, so it shows both that the
    // port is blocked for the neighbour and that the order is kept.
    rig.control.rdmGetDevLabel(neighbour);
    rig.sent.clear();
    rig.registry->poolClock()->advance(holdMs - 1);
    rig.control.handleRdmPoolTimeOut();
    QVERIFY(rig.sent.isEmpty());
    // Then the queued message is asked for, and the port moves on.
    rig.registry->poolClock()->advance(1);
    rig.control.handleRdmPoolTimeOut();
    QCOMPARE(rig.sent.size(), 1);
    QCOMPARE(pidOf(rig.sent.first().at(0).value<ArtRdm>()), quint16(0x0020));
    const QList<ArtRdm> next = rig.tick();
    QCOMPARE(next.size(), 1);
    QCOMPARE(pidOf(next.first()), quint16(0x0082));
    // Both devices can be asked for a label, so the PID alone proves little; the six destination
    // bytes from offset 2 show that it is the neighbour's turn.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(next.first().RdmData) + 2, 6),
             QByteArray(reinterpret_cast<const char *>(neighbour->getRdmUid()), 6));
}

void tst_RdmControlValidation::ackOverflowAssemblesSupportedParameters()
{
    Rig rig;
    rig.support(kFollowUps);
    // Two parts: the first as ACK_OVERFLOW asks the same GET again at once,
    // ahead of what its handler queued.
    rig.get(0x0050, ScriptedArtNetNode::pids({0x0082, 0x8001}), 0, 3);
    const QList<ArtRdm> repeat = rig.tick();
    QCOMPARE(repeat.size(), 1);
    QCOMPARE(pidOf(repeat.first()), quint16(0x0050));
    // The last part comes as a plain ACK and ends the transfer. PIDs from both parts must then be
    // known for the model, so the second part adds to the first and does not replace it.
    rig.get(0x0050, ScriptedArtNetNode::pids({0x0400}), 0, 0);
    QVERIFY(rig.container->devSupParamContains(rig.model(), 0x0082));
    QVERIFY(rig.container->devSupParamContains(rig.model(), 0x8001));
    QVERIFY(rig.container->devSupParamContains(rig.model(), 0x0400));
    QVERIFY(rig.container->getDevParamDesc(rig.model(), 0x8001));
    const QList<ArtRdm> sent = rig.drain();
    // Of the three PIDs, 0x8001 alone is in the manufacturer-specific range and needs a
    // description from the device, so one request for 0x0051 is expected over both parts.
    int descriptions = 0;
    for (const ArtRdm &p : sent)
        descriptions += pidOf(p) == 0x0051 ? 1 : 0;
    QCOMPARE(descriptions, 1); // once per model
}

QTEST_MAIN(tst_RdmControlValidation)
#include "tst_RdmControlValidation.moc"
