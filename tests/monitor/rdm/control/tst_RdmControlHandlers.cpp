// Discovery, the DEVICE_INFO chain and the response handlers of the standard
// parameters, sensors and status messages.

#include "RdmTestRig.h"

#include "ArtNetDeviceData.h"
#include "NetworkDeviceData.h"
#include "RdmDmxModeInfo.h"
#include "RdmParamDesc.h"
#include "RdmPresetInfo.h"
#include "RdmSensor.h"
#include "RdmSensorDef.h"
#include "RdmSlot.h"
#include "RdmStatusMessage.h"

#include <QtEndian>
#include <QtTest>

#include <functional>

using namespace RdmTest;
using Check = std::function<bool(RdmDevice *)>;
// Lets the std::function type travel in a QVariant, so each row of the GET table can carry its own
// predicate next to its payload.
Q_DECLARE_METATYPE(Check)

namespace {

// Renders each PID as four hex digits padded with zeros, so 0x0050 becomes "0050". A failed list
// comparison then prints PIDs in the notation the tests use instead of decimal numbers.
QStringList pidList(const QList<quint16> &pids)
{
    QStringList out;
    for (quint16 pid : pids)
        out << QStringLiteral("%1").arg(pid, 4, 16, QLatin1Char('0'));
    return out;
}

// Builds the poll reply of a node with up to four ports. types and swOut are parallel arrays:
// entry k of both describes port k. The last MAC byte is a parameter so that two simulated nodes
// can have different hardware addresses.
ArtPollReply pollReply(quint8 net, quint8 subSwitch, quint16 ports, std::array<quint8, 4> types,
                       std::array<quint8, 4> swOut, quint8 macLast)
{
    auto reply = ArtNet::makeRecord<ArtPollReply>(ArtNet::OpPollReply);
    reply.NetSwitch = net;
    reply.SubSwitch = subSwitch;
    // NumPorts is a two-byte field sent high byte first, so the count is stored in big-endian
    // order whatever the host's own order is.
    qToBigEndian<quint16>(ports, reply.NumPorts);
    for (int k = 0; k < 4; ++k) {
        reply.PortTypes[k] = types[size_t(k)];
        reply.SwOut[k] = swOut[size_t(k)];
    }
    // The 0x02 in the first octet marks a locally administered address, which cannot collide with
    // a vendor-assigned one.
    const quint8 mac[6] = {0x02, 0x00, 0x00, 0x00, 0x00, macLast};
    std::memcpy(reply.MAC, mac, 6);
    return reply;
}

} // namespace

// Feeds hand-built Art-Net and RDM answers to the controller and checks the state they leave
// behind. Most tests create a Rig, inject a response with get, set or receive, and then look at
// the device record, the per-model container, the log lines or the requests queued in reply. Tests
// that start from DEVICE_INFO use model ids of their own, 0x0B01 to 0x0B05, because descriptions
// are kept per model and would otherwise suppress requests that a later test expects.
class tst_RdmControlHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tableOfDevicesRequest();
    void tableOfDevicesRegisters();
    void deviceInfoChain();
    void deviceInfoWrongLength();
    void sensorsOfAKnownModel();
    void subDeviceSearch();
    void parameterDescription();
    void getHandlers_data();
    void getHandlers();
    void setAcknowledgements();
    void personalityAcknowledgement();
    void personalityDescription();
    void slotInformation();
    void lockStates();
    void blockAddress();
    void sensorDefinitionAndValue();
    void statusMessagesAndTheirTexts();
};

void tst_RdmControlHandlers::initTestCase()
{
    // Done once before the first test: QSignalSpy can record a signal argument only when the
    // meta-type system knows its type.
    ArtNet::registerMetaTypes();
}

void tst_RdmControlHandlers::cleanupTestCase()
{
    // Runs after the last test and not between tests, since the instance is shared by the whole
    // process.
    GlobalVar::instance()->shutdown();
}

void tst_RdmControlHandlers::tableOfDevicesRequest()
{
    NetworkDeviceData store;
    Rig rig;
    RdmControl control(&store, rig.registry);
    // Traffic is off in this test, which looks at emitted signals and at the message count rather
    // than at packets.
    control.enableRdmTraffic(false);
    // The values here cover masking and port selection. Net 0x81 must come back as 0x01, and
    // sub-switch 3 with output switch 5 must give address 0x35. The second port has type 0x40,
    // which lacks the output bit 0x80, so its switch value 6 must not appear as 0x36.
    store.processArtPollReply(pollReply(0x81, 0x3, 2, {0x80, 0x40, 0, 0}, {0x05, 0x06, 0, 0}, 1),
                              QHostAddress("10.0.0.5"), 6454);
    store.processArtPollReply(pollReply(0x00, 0x0, 2, {0x00, 0x00, 0, 0}, {0, 0, 0, 0}, 2),
                              QHostAddress("10.0.0.6"), 6454);
    QSignalSpy tod(&control, &RdmControl::requestArtTod);
    control.refreshRdmTods();
    // One request per node, not one per port: the first node announces two ports and still gets a
    // single signal.
    QCOMPARE(tod.size(), 2);
    // Keyed by the destination address so that the checks do not depend on the order in which the
    // nodes are visited.
    QMap<QString, QList<QVariant>> byAddress;
    for (const QList<QVariant> &args : qAsConst(tod))
        byAddress.insert(args.at(2).value<QHostAddress>().toString(), args);
    QCOMPARE(byAddress.value("10.0.0.5").at(0).value<QList<quint8>>(), QList<quint8>({0x35}));
    // Just the low seven bits of the net switch count: 0x81 & 0x7F is 0x01.
    QCOMPARE(byAddress.value("10.0.0.5").at(1).toInt(), 0x01);
    // No output port: asked all the same, with an empty list.
    QVERIFY(byAddress.value("10.0.0.6").at(0).value<QList<quint8>>().isEmpty());
    // defaultInfo on: every registered device is asked DEVICE_INFO again.
    QCOMPARE(rig.registry->getRdmMessageCount(), 1);
}

void tst_RdmControlHandlers::tableOfDevicesRegisters()
{
    NetworkDeviceData store;
    Rig rig;
    RdmControl control(&store, rig.registry);
    control.enableRdmTraffic(false);
    const QHostAddress node("10.0.0.7");
    store.processArtPollReply(pollReply(0, 0, 1, {0x80, 0, 0, 0}, {0, 0, 0, 0}, 7), node, 6454);
    // Drops the device that the rig registered itself, so the counts below start at zero. From
    // here on the test must not touch rig.device.
    rig.registry->clearData();

    auto tod = ArtNet::makeRecord<ArtTodData>(ArtNet::OpTodData);
    tod.Port = 3;
    tod.Net = 1;
    // The low byte of the universe: the high nibble is the sub-net and the low nibble the port
    // address. With net 1 this gives 0x0123.
    tod.Address = 0x23;
    tod.UidCount = 2;
    tod.ToD[0] = T_Uid::fromIds(0x4142, 0x01020304);
    tod.ToD[1] = T_Uid::fromIds(0x4142, 0x01020305);
    control.processArtTodData(tod, QHostAddress("10.0.0.99"), 6454); // not a known peer
    QCOMPARE(rig.registry->deviceCount(), 0);
    control.processArtTodData(tod, node, 6454);
    QCOMPARE(rig.registry->deviceCount(), 2);
    RdmDevice *first = rig.registry->getRdmDevice(QStringLiteral("41:42:01:02:03:04"));
    QVERIFY(first);
    // Net and address are joined as (1 << 8) | 0x23.
    QCOMPARE(first->getUniverse(), quint16(0x0123));
    QCOMPARE(first->getPortNo(), quint8(3));
    QCOMPARE(first->getPeerHost(), node);
    // One request is queued for each newly registered device.
    QCOMPARE(rig.registry->getRdmMessageCount(), 2);
    // Repeating the same table must be harmless: the known UIDs add neither a device nor a second
    // request.
    control.processArtTodData(tod, node, 6454);
    QCOMPARE(rig.registry->deviceCount(), 2);
    QCOMPARE(rig.registry->getRdmMessageCount(), 2);

    // Reported on another universe: the device moves there.
    tod.Address = 0x24;
    // The count decides how many entries are read. ToD[1] still holds the second UID, but this
    // report is about the first device alone.
    tod.UidCount = 1;
    control.processArtTodData(tod, node, 6454);
    // The pointer taken earlier shows the new universe, so the existing record was updated and not
    // replaced.
    QCOMPARE(first->getUniverse(), quint16(0x0124));
}

void tst_RdmControlHandlers::deviceInfoChain()
{
    Rig rig;
    // The arguments after the PID are model, category, software version, footprint, active and
    // total personality, start address, sub-device count and sensor count. Apart from the sensor
    // count and the active personality, which are both 2, and the sub-device count and personality
    // total, both 3, the values differ, so a swapped field shows up below.
    rig.get(0x0060, ScriptedArtNetNode::deviceInfo(0x0B01, 0x0101, 0x00010203, 24, 2, 3, 17, 3, 2));
    RdmDevice *d = rig.device;
    QCOMPARE(d->getDeviceModelId(), quint16(0x0B01));
    QCOMPARE(int(d->getProductCategory()), 0x0101);
    QCOMPARE(d->getSoftwareVersionId(), quint32(0x00010203));
    QCOMPARE(d->getDmxFootprint(), quint16(24));
    QCOMPARE(int(d->getDmxPersAct()), 2);
    QCOMPARE(int(d->getDmxPersTot()), 3);
    QCOMPARE(d->getDmxStartAddr(), quint16(17));
    QCOMPARE(d->getSubDeviceCount(), quint16(3));
    QCOMPARE(int(d->getSensorCount()), 2);
    // The lower 48 bits are the model id followed by the 32-bit software version: 0x0B01 and
    // 0x00010203 give 0x0B0100010203. The mask removes the top 16 bits, which hold the
    // manufacturer id and are used further down to build the twin's UID.
    QCOMPARE(d->getUniqueModelId() & 0xFFFFFFFFFFFFULL, 0x0B0100010203ULL);

    // The model names everything, so the whole chain leaves in order:
    // SUPPORTED_PARAMETERS of the root and of sub-device 1 at the head, then
    // the sensors, the sub-device family, slot information and the root's GETs.
    rig.support({0x0200, 0x0201, 0x0340, 0x0341, 0x0342, 0x0343, 0x0641, 0x0141, 0x0142, 0x1041, 0x0640, 0x0900,
                 0x0120, 0x0082, 0x0400, 0x0401, 0x0402, 0x0403, 0x0404, 0x1000, 0x1040, 0x0405, 0x1010, 0x0500,
                 0x0501, 0x0600, 0x0601, 0x0090});
    // Kept as two parallel lists, so a PID and the sub-device it was addressed to share an index.
    QList<quint16> pids;
    QList<quint16> subs;
    for (const ArtRdm &p : rig.drain()) {
        pids << pidOf(p);
        subs << ScriptedArtNetNode::subDeviceOf(p);
    }
    // The pair 0x0200, 0x0201 occurs twice because the device announced two sensors, definition
    // before value for each. The closing 0x0030 is sent although the list given to support does
    // not name it.
    QCOMPARE(pidList(pids),
             pidList({0x0050, 0x0050, 0x0200, 0x0201, 0x0200, 0x0201, 0x0340, 0x0341, 0x0342, 0x0343, 0x0641, 0x0141,
                      0x0142, 0x1041, 0x0640, 0x0900, 0x0120, 0x0082, 0x0400, 0x0401, 0x0402, 0x0403, 0x0404, 0x1000,
                      0x1040, 0x0405, 0x1010, 0x0500, 0x0501, 0x0600, 0x0601, 0x0090, 0x0030}));
    // The two leading SUPPORTED_PARAMETERS requests have the same PID, so the sub-device field is
    // what tells root and sub-device 1 apart.
    QCOMPARE(subs.mid(0, 2), QList<quint16>({0, 1}));

    // A second device of the same model asks SUPPORTED_PARAMETERS of its
    // sub-device 1 only.
    RdmDevice *twin = rig.addDevice(T_Uid::fromIds(quint16(rig.model() >> 48), 0x0000BEEF), 0x0123, 2);
    // The twin repeats model, category and software version and takes its manufacturer id from the
    // first device, so both resolve to the same unique model. It announces no sensors, which keeps
    // sensor requests out of its queue.
    ScriptedArtNetNode::Reply reply;
    reply.pd = ScriptedArtNetNode::deviceInfo(0x0B01, 0x0101, 0x00010203, 24, 2, 3, 17, 3, 0);
    // A response must carry the transaction number the device record expects, so it is read from
    // the twin. 0x21 is the command class of a GET response.
    rig.receive(ScriptedArtNetNode::makeResponse(*twin->getRdmUid(), controllerUid(), twin->getExpectedTransNo(), 0,
                                                 0x21, 0x0060, reply));
    const QList<quint16> twinPids = rig.drainPids();
    // One request instead of the two the first device caused: the root's list is already known for
    // this model.
    QCOMPARE(twinPids.count(0x0050), 1);
    QCOMPARE(twinPids.first(), quint16(0x0050));
}

void tst_RdmControlHandlers::deviceInfoWrongLength()
{
    Rig rig;
    // Cuts the last byte off a complete 19-byte answer, the smallest possible shortfall.
    rig.get(0x0060, ScriptedArtNetNode::deviceInfo(0x0B02, 1, 1, 1, 1, 1, 1, 0, 0).left(18));
    QCOMPARE(rig.details(), QStringList({"Invalid packet data length 18, expected 19 (max)"}));
    // Length errors are logged at level 2, while the answer for an unrequested description further
    // down is logged at level 1.
    QCOMPARE(rig.levels(), QList<int>({2}));
    // The length is checked before any field is stored, so even the model id, which is complete in
    // the 18 bytes, stays at 0.
    QCOMPARE(rig.device->getDeviceModelId(), quint16(0));
    // A rejected answer must not start the follow-up chain either.
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
}

void tst_RdmControlHandlers::sensorsOfAKnownModel()
{
    Rig rig;
    const QByteArray info = ScriptedArtNetNode::deviceInfo(0x0B03, 1, 1, 1, 1, 1, 1, 0, 2);
    rig.get(0x0060, info);
    // Throws away what the first answer queued, definition requests included. What is counted
    // below therefore stems from the second answer.
    rig.registry->clearRdmPool();
    // The same model again: the definitions exist, only the values are asked.
    rig.get(0x0060, info);
    rig.support({0x0200, 0x0201});
    const QList<quint16> pids = rig.drainPids();
    // 0x0200 is listed as supported, so its absence comes from the definitions already on file and
    // not from a missing PID.
    QCOMPARE(pids.count(0x0200), 0);
    QCOMPARE(pids.count(0x0201), 2);
    // Index 1 is the second of the two sensors, as numbering starts at 0. Its definition link is
    // set although no definition answer was ever injected.
    QVERIFY(rig.device->getRdmSensor(1)->getDefinition());
}

void tst_RdmControlHandlers::subDeviceSearch()
{
    Rig rig;
    // Three sub-devices and no sensors, so the queue shows the search without sensor requests
    // mixed in.
    rig.get(0x0060, ScriptedArtNetNode::deviceInfo(0x0B04, 1, 1, 1, 1, 1, 1, 3, 0));
    rig.registry->clearRdmPool();
    rig.support({0x0080, 0x00C0, 0x0081, 0x0120});
    // Sub-device 2 names DIMMER_INFO and a manufacturer PID.
    rig.get(0x0050, ScriptedArtNetNode::pids({0x0340, 0x8123}), 2);
    QVERIFY(rig.device->getSubDevice(2));
    // Three were announced and one has answered, which leaves 3 - 1 = 2 to find.
    QCOMPARE(rig.device->getNoSubDevToFind(), quint16(2));
    // Parameters of a sub-device are filed under 0x10000 + PID, so 0x0340 becomes 0x10340. This
    // keeps them apart from the root's list under the same model key; the plain 0x0340 must stay
    // absent.
    QVERIFY(rig.container->devSupParamContains(rig.model(), 0x10340));
    QVERIFY(rig.container->devSupParamContains(rig.model(), 0x18123));
    QVERIFY(!rig.container->devSupParamContains(rig.model(), 0x0340));
    // The description record uses the plain PID, without the 0x10000 offset. That shared key is
    // why sub-device 3 causes no second request further down.
    QVERIFY(rig.container->getDevParamDesc(rig.model(), 0x8123));
    QList<quint16> pids;
    QList<quint16> subs;
    for (const ArtRdm &p : rig.drain()) {
        pids << pidOf(p);
        subs << ScriptedArtNetNode::subDeviceOf(p);
    }
    // Default information first (priority, last queued first), then DEVICE_INFO
    // of 2 and SUPPORTED_PARAMETERS of 3, then the description.
    QCOMPARE(pidList(pids), pidList({0x0120, 0x0081, 0x00C0, 0x0080, 0x0060, 0x0050, 0x0051}));
    // Sub-device 3 appears once, for the SUPPORTED_PARAMETERS that continues the search. The
    // manufacturer PID's description is asked of sub-device 2, which named it.
    QCOMPARE(subs, QList<quint16>({2, 2, 2, 2, 2, 3, 2}));

    // The same PID from another sub-device asks no second description.
    rig.get(0x0050, ScriptedArtNetNode::pids({0x8123}), 3);
    QCOMPARE(rig.drainPids().count(0x0051), 0);
}

void tst_RdmControlHandlers::parameterDescription()
{
    Rig rig;
    // Twenty fixed bytes: PID, size, data type at offset 3, four single-byte fields, then minimum
    // 10, maximum 255 and default 5 as 32-bit big-endian values.
    QByteArray pd = hex("8001" "04" "01" "03" "00" "00" "00" "0000000a" "000000ff" "00000005");
    // The zero padding must not end up in the text: the description is compared with the bare nine
    // letters.
    pd += QByteArray("Intensity") + QByteArray(5, '\0');
    // Nobody asked for it yet.
    rig.get(0x0051, pd);
    QCOMPARE(rig.details(), QStringList({"Received Parameter description of unknown PID: 32769"}));
    QCOMPARE(rig.levels(), QList<int>({1}));
    rig.log.clear();

    // Creates the empty record that the answer fills in. The same bytes were refused a moment ago
    // because this record did not exist.
    rig.container->addDevParamDesc(rig.model(), 0x8001);
    rig.get(0x0051, pd);
    // The pointer is kept across the next answer, which also shows that a repeated description
    // updates the record in place.
    const RdmParamDesc *desc = rig.container->getDevParamDesc(rig.model(), 0x8001);
    QCOMPARE(desc->getDescription(), QStringLiteral("Intensity"));
    QCOMPARE(int(desc->getDataType()), 1);
    QCOMPARE(desc->getMin(), 0);   // a bit field: 0, 1, 0 whatever was sent
    QCOMPARE(desc->getMax(), 1);
    QCOMPARE(desc->getDef(), 0);
    // Changes the data type from 1 to 5 and nothing else, so the 255 and 5 already in the payload
    // now count.
    pd[3] = 0x05;
    rig.get(0x0051, pd);
    QCOMPARE(desc->getMax(), 255);
    QCOMPARE(desc->getDef(), 5);
    QVERIFY(rig.log.isEmpty());

    // Turns the PID into 0x0100, which lies outside the manufacturer range. Such a description is
    // passed over without a log line, unlike an unknown manufacturer PID.
    QByteArray standard = pd;
    standard[0] = 0x01;
    standard[1] = 0x00;
    rig.get(0x0051, standard);
    QVERIFY(rig.log.isEmpty());
    // One byte short of the fixed part. The message names the upper limit even for a short answer:
    // 20 fixed bytes plus 32 of text make 52.
    rig.get(0x0051, pd.left(19));
    QCOMPARE(rig.details(), QStringList({"Invalid packet data length 19, expected 52 (max)"}));
}

// Each row injects one GET response into a fresh rig and names the log line it must cause and the
// state it must leave. Rows with a bad length pair the error text with a predicate that proves
// nothing was stored.
void tst_RdmControlHandlers::getHandlers_data()
{
    QTest::addColumn<int>("pid");
    QTest::addColumn<QByteArray>("pd");
    QTest::addColumn<QString>("lengthError"); // the detail line, or empty
    QTest::addColumn<Check>("check");

    // Declaring the last parameter as Check turns each lambda into the std::function type of the
    // column; a bare lambda would have a type the column does not accept.
    auto row = [](const char *name, int pid, const QByteArray &pd, const char *error, Check check) {
        QTest::newRow(name) << pid << pd << QString::fromLatin1(error) << check;
    };
    // Used by rows whose answer is refused. It looks at the label, the device hours and the lock
    // state, which must all still have their initial values.
    const Check unchanged = [](RdmDevice *d) {
        return d->getLabel().isEmpty() && d->getDevHours() == 0 && d->getLockState() == 0;
    };
    row("label of 32 bytes", 0x0082, QByteArray(32, 'L'), "",
        [](RdmDevice *d) { return d->getLabel() == QString(32, 'L'); });
    // The length 7 is passed explicitly because the constructor would otherwise stop at the
    // embedded zero and the bytes after it would never reach the handler.
    row("label cut at a zero byte", 0x0082, QByteArray("abc\0efg", 7), "",
        [](RdmDevice *d) { return d->getLabel() == QLatin1String("abc"); });
    row("label of 33 bytes", 0x0082, QByteArray(33, 'L'), "Invalid packet data length 33, expected 32 (max)",
        unchanged);
    // In Latin-1 the single byte 0xE9 is an accented e. Read as UTF-8 it would be an invalid
    // sequence, so this row fixes the decoding.
    row("Latin-1 model description", 0x0080, QByteArray("Dimmer \xe9t\xe9"), "",
        [](RdmDevice *d) { return d->getModelDescription() == QString::fromUtf8("Dimmer été"); });
    // Both halves are non-zero, so a swapped byte order would show: 0x00010002 is 65538.
    row("device hours", 0x0400, hex("00010002"), "", [](RdmDevice *d) { return d->getDevHours() == 0x00010002; });
    row("device hours short", 0x0400, hex("000100"), "Invalid packet data length 3, expected 4 (max)", unchanged);
    row("lamp hours", 0x0401, hex("00000010"), "", [](RdmDevice *d) { return d->getLampHours() == 16; });
    row("lamp strikes", 0x0402, hex("00000011"), "", [](RdmDevice *d) { return d->getLampStrikes() == 17; });
    row("lamp state", 0x0403, hex("02"), "", [](RdmDevice *d) { return d->getLampState() == 2; });
    row("lamp-on mode", 0x0404, hex("03"), "", [](RdmDevice *d) { return d->getLampOnMode() == 3; });
    row("power cycles", 0x0405, hex("00000102"), "", [](RdmDevice *d) { return d->getPowerCycles() == 258; });
    row("display invert", 0x0500, hex("02"), "", [](RdmDevice *d) { return d->getDisplayInvert() == 2; });
    row("display level", 0x0501, hex("7f"), "", [](RdmDevice *d) { return d->getDisplayLevel() == 127; });
    row("display level empty", 0x0501, QByteArray(), "Invalid packet data length 0, expected 1 (max)", unchanged);
    row("pan invert", 0x0600, hex("01"), "", [](RdmDevice *d) { return d->getPanInvert(); });
    // 5 counts as true: any non-zero byte switches the flag on, not just 1.
    row("tilt invert", 0x0601, hex("05"), "", [](RdmDevice *d) { return d->getTiltInvert(); });
    row("pan tilt swap", 0x0602, hex("01"), "", [](RdmDevice *d) { return d->getPanTiltSwap(); });
    row("factory defaults", 0x0090, hex("01"), "", [](RdmDevice *d) { return d->getFactDef(); });
    row("lock pin", 0x0640, hex("1234"), "", [](RdmDevice *d) { return d->getLockPin() == 0x1234; });
    row("identify", 0x1000, hex("01"), "", [](RdmDevice *d) { return d->getIdentifyState(); });
    row("power state", 0x1010, hex("ff"), "", [](RdmDevice *d) { return d->getPowerState() == 0xFF; });
    row("self test", 0x1020, hex("01"), "", [](RdmDevice *d) { return d->getPerformSelfTestActive(); });
    row("identify mode", 0x1040, hex("ff"), "", [](RdmDevice *d) { return d->getIdentifyMode() == 0xFF; });
    row("start address", 0x00F0, hex("0102"), "", [](RdmDevice *d) { return d->getDmxStartAddr() == 0x0102; });
    row("personality", 0x00E0, hex("0204"), "",
        [](RdmDevice *d) { return d->getDmxPersAct() == 2 && d->getDmxPersTot() == 4; });
    // Seven bytes: scene, delay and hold as 16-bit values and the level as one byte. Four
    // different numbers reveal a mixed-up field.
    row("fail mode", 0x0141, hex("0001" "0002" "0003" "04"), "", [](RdmDevice *d) {
        const RdmDmxModeInfo *m = d->getRdmDmxFailModeInfo();
        return m && m->scene() == 1 && m->delay() == 2 && m->hold() == 3 && m->lvl() == 4;
    });
    // Six bytes lack the level. The record must not be created at all, so a non-null pointer
    // always stands for a complete answer in these rows.
    row("fail mode short", 0x0141, hex("000100020003"), "Invalid packet data length 6, expected 7 (max)",
        [](RdmDevice *d) { return !d->getRdmDmxFailModeInfo(); });
    row("start-up mode", 0x0142, hex("0009" "0008" "0007" "06"), "", [](RdmDevice *d) {
        const RdmDmxModeInfo *m = d->getRdmDmxStartupModeInfo();
        return m && m->scene() == 9 && m->lvl() == 6;
    });
    // Six flag bytes, 1 0 1 0 0 1, followed by thirteen 16-bit values, 0x0101 to 0x010D: 6 + 13 *
    // 2 = 32 bytes.
    QByteArray preset = hex("010001000001");
    // Padding to four digits is needed because 0x0101 prints as "101", which is not a whole number
    // of bytes.
    for (int i = 1; i <= 13; ++i)
        preset += hex(QByteArray::number(0x0100 + i, 16).rightJustified(4, '0').constData());
    // Checks the first and the last of the 16-bit values, 0x0101 and 0x010D. If a field between
    // them were skipped or read twice, the last one would be off.
    row("preset information", 0x1041, preset, "", [](RdmDevice *d) {
        const RdmPresetInfo *p = d->rdmPresetInfo;
        return p && p->lvlSup && !p->seqSup && p->splitTimeSup && !p->dmxFailInfHoldSup && p->dmxStartupInfHoldSup
               && p->maxSceneNo == 0x0101 && p->maxStartupHoldTime == 0x010D;
    });
    row("preset information short", 0x1041, preset.left(31), "Invalid packet data length 31, expected 32 (max)",
        [](RdmDevice *d) { return !d->rdmPresetInfo; });
    // The length must be exactly 32. One surplus byte is refused just like one missing byte.
    row("preset information long", 0x1041, preset + hex("00"), "Invalid packet data length 33, expected 32 (max)",
        [](RdmDevice *d) { return !d->rdmPresetInfo; });
    row("lock state too long", 0x0641, hex("010203"), "Invalid packet data length 3, expected 2 (max)", unchanged);
    row("lock state too short", 0x0641, hex("01"), "Invalid packet data length 1, expected 2 (max)", unchanged);
}

void tst_RdmControlHandlers::getHandlers()
{
    QFETCH(int, pid);
    QFETCH(QByteArray, pd);
    QFETCH(QString, lengthError);
    QFETCH(Check, check);

    // A rig per row, so state and log lines of one row cannot satisfy the next.
    Rig rig;
    rig.get(quint16(pid), pd);
    QCOMPARE(rig.details(), lengthError.isEmpty() ? QStringList() : QStringList({lengthError}));
    // Rows without an error have no log entry and therefore no level to compare.
    if (!lengthError.isEmpty())
        QCOMPARE(rig.levels(), QList<int>({2}));
    QVERIFY(check(rig.device));
}

void tst_RdmControlHandlers::setAcknowledgements()
{
    Rig rig;
    rig.support({0x0400, 0x0501, 0x00F0, 0x0403, 0x0082});
    rig.control.rdmSetDevHours(100, rig.device);
    rig.control.rdmSetDevHours(200, rig.device);
    // The acknowledgement carries no data, so the value must come from what the controller
    // remembered. With 100 and then 200 requested, the later one is applied.
    rig.set(0x0400);
    QCOMPARE(rig.device->getDevHours(), quint32(200));

    QString label("Stage left");
    rig.control.rdmSetDevLabel(label, rig.device);
    // Sending the SET must leave the record alone; the label changes when the device acknowledges
    // it.
    QVERIFY(rig.device->getLabel().isEmpty());
    rig.set(0x0082);
    QCOMPARE(rig.device->getLabel(), label);

    // A read-back acknowledgement changes nothing itself and asks a GET.
    rig.registry->clearRdmPool();
    rig.control.rdmSetDisplayLevel(10, rig.device);
    // Removes the SET itself from the queue. The single message found afterwards is then the GET
    // caused by the acknowledgement.
    rig.registry->clearRdmPool();
    rig.set(0x0501);
    QCOMPARE(rig.device->getDisplayLevel(), quint8(0));
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 1);
    // Byte 19 is the command class, because RdmData starts after the RDM start code. 0x20 is a GET
    // and 0x30 would be a SET.
    QCOMPARE(int(sent.first().RdmData[19]), 0x20);
    QCOMPARE(pidOf(sent.first()), quint16(0x0501));

    // DMX_START_ADDRESS: a wrong length is reported and the value kept.
    rig.device->setDmxStartAddr(1);
    rig.control.rdmSetDmxStartAddr(42, rig.device);
    rig.set(0x00F0, hex("002a"));
    QCOMPARE(rig.details(), QStringList({"Invalid packet data length 2, expected 0 (max)"}));
    // Despite the logged length error the address moves from 1 to the requested 42, and the device
    // counts as patched.
    QCOMPARE(rig.device->getDmxStartAddr(), quint16(42));
    QCOMPARE(rig.device->getPatched(), RdmSubDevice::Patched);

    // A SET for a sub-device without a record is sent; its answer changes nothing.
    rig.registry->clearRdmPool();
    rig.control.rdmSetLampState(Rdm::rdm_lamp_state(1), rig.device, 4);
    // The missing record for sub-device 4 does not keep the request from being queued.
    QCOMPARE(rig.registry->getRdmMessageCount(), 1);
    rig.log.clear();
    rig.set(0x0403, QByteArray(), 4);
    QVERIFY(rig.log.isEmpty());
}

void tst_RdmControlHandlers::personalityAcknowledgement()
{
    Rig rig;
    // Files personality 2 with footprint 0x0018, which is 24 slots. The acknowledgement below has
    // no footprint of its own and depends on this entry.
    rig.get(0x00E1, hex("02" "0018") + QByteArray("Mode two"));
    QCOMPARE(rig.container->getDevDmxPersFootprint(rig.model(), 2), quint16(24));
    rig.control.rdmSetDmxPers(2, rig.device);
    // Clears the queued SET so that the final count sees just what the acknowledgement asks for.
    rig.registry->clearRdmPool();
    rig.set(0x00E0);
    QCOMPARE(int(rig.device->getDmxPersAct()), 2);
    // Looked up in the container under model and personality 2, not read from the answer.
    QCOMPARE(rig.device->getDmxFootprint(), quint16(24));
    // No slot information for that personality yet: asked at the head.
    rig.support({0x0120});
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(pidOf(sent.first()), quint16(0x0120));
}

void tst_RdmControlHandlers::personalityDescription()
{
    Rig rig;
    // Three sub-devices are announced but just number 3 gets a record, which leaves number 2 as
    // the case without one.
    rig.device->setSubDeviceCount(3);
    rig.device->addSubDevice(3);
    RdmSubDevice *three = rig.device->getSubDevice(3);
    three->setDeviceModelId(0x0104);
    three->setSoftwareVersionId(7);
    // Has to follow the two setters above, since the unique id is put together from the model id
    // and the software version.
    three->setUniqueModelId();
    // A sub-device's personalities are filed under its own model, not the
    // root's; a sub-device without a record files nothing.
    rig.get(0x00E1, hex("05" "0010") + QByteArray("Sub"), 3);
    // Sub-device 2 has no model to file under. Personality 6 must therefore turn up neither under
    // sub-device 3's model nor under the root's.
    rig.get(0x00E1, hex("06" "0011") + QByteArray("Unknown"), 2);
    QCOMPARE(rig.container->getDevDmxPersDescr(three->getUniqueModelId(), 5), QStringLiteral("Sub"));
    QCOMPARE(rig.container->getDevDmxPersFootprint(three->getUniqueModelId(), 5), quint16(16));
    QCOMPARE(rig.container->getDevDmxPersFootprint(three->getUniqueModelId(), 6), quint16(0));
    QCOMPARE(rig.container->getDevDmxPersFootprint(rig.model(), 5), quint16(0));
    QCOMPARE(rig.container->getDevDmxPersFootprint(rig.model(), 6), quint16(0));
    rig.get(0x00E1, hex("0500"));  // below 3: dropped, no message
    QVERIFY(rig.log.isEmpty());
    // Three bytes for number and footprint plus 33 of text, one more than the 32 allowed.
    rig.get(0x00E1, QByteArray(36, 'x'));
    QCOMPARE(rig.details(), QStringList({"Invalid packet data length 36, expected 35 (max)"}));
    // Its acknowledged personality takes the footprint it described.
    rig.control.rdmSetDmxPers(5, rig.device, 3);
    rig.registry->clearRdmPool();
    rig.set(0x00E0, QByteArray(), 3);
    QCOMPARE(int(three->getDmxPersAct()), 5);
    // 0x0010 from the description sent by sub-device 3 earlier, found through that sub-device's
    // own model.
    QCOMPARE(three->getDmxFootprint(), quint16(16));
}

void tst_RdmControlHandlers::slotInformation()
{
    Rig rig;
    rig.support({0x0121, 0x0122});
    // Slots are filed under the active personality, so it must be set before the answer arrives.
    // The lookups below ask for personality 1.
    rig.device->setDmxPersAct(1);
    // Records of five bytes: slot number, type, id. The first is slot 5 with type 1 and id 2, the
    // second slot 6. The lone 0xff cannot form a record and is ignored.
    rig.get(0x0120, hex("0005010002" "0006000001" "ff"));
    const RdmSlot *slot = rig.container->getDevSlotInfoSlot(rig.model(), 0, 1, 5);
    QVERIFY(slot);
    QCOMPARE(int(slot->getType()), 1);
    QCOMPARE(int(slot->getId()), 2);
    QVERIFY(rig.container->getDevSlotInfoSlot(rig.model(), 0, 1, 6));
    // One description request for each of the two slots, then a single request that covers all
    // default values.
    QCOMPARE(pidList(rig.drainPids()), pidList({0x0121, 0x0121, 0x0122}));

    // As ACK_OVERFLOW no default values are asked (the next part is).
    rig.get(0x0120, hex("0007010002"), 0, 3);
    const QList<quint16> pids = rig.drainPids();
    QCOMPARE(pids.count(0x0122), 0);

    // The text follows the two-byte slot number. The slot pointer fetched earlier sees it, so the
    // record is changed in place.
    rig.get(0x0121, hex("0005") + QByteArray("Red"));
    QCOMPARE(slot->getDescription(), QStringLiteral("Red"));
    // Records of three bytes, slot and value. Slot 9 was never reported by this device; its entry
    // must not disturb the value of slot 5.
    rig.get(0x0122, hex("000580" "0009ff"));
    QCOMPARE(int(slot->getDefaultVal()), 0x80);
}

void tst_RdmControlHandlers::lockStates()
{
    Rig rig;
    rig.support({0x0642});
    // First byte the current state, second the number of states. Three states cause three
    // description requests.
    rig.get(0x0641, hex("0103"));
    QCOMPARE(int(rig.device->getLockState()), 1);
    QCOMPARE(pidList(rig.drainPids()), pidList({0x0642, 0x0642, 0x0642}));
    // The current state changes to 0, but the count decides about the descriptions and it is still
    // 3.
    rig.get(0x0641, hex("0003"));  // same count: asked once per model
    QVERIFY(rig.drainPids().isEmpty());
    rig.get(0x0642, hex("02") + QByteArray("Locked"));
    QCOMPARE(rig.container->getDevLockStateDescr(rig.model(), 2), QStringLiteral("Locked"));

    // 255 states: every one from 1 to 255, and the loop ends.
    Rig other;
    // 255 is the critical count: an 8-bit loop counter compared with <= 255 would wrap to 0 and
    // never finish.
    other.support({0x0642});
    other.get(0x0641, hex("00ff"));
    const QList<ArtRdm> sent = other.drain();
    QCOMPARE(sent.size(), 255);
    // A set drops duplicates. 255 distinct byte values without 0 can only be 1 to 255.
    QSet<int> states;
    for (const ArtRdm &p : sent)
        states.insert(pdOf(p).at(0) & 0xFF);
    QCOMPARE(states.size(), 255);
    QVERIFY(!states.contains(0));
}

void tst_RdmControlHandlers::blockAddress()
{
    Rig rig;
    // Footprint 24 with base address 0xFFFF. That address is not a real position but reports that
    // the sub-devices do not form one block, so the answer ends in a log line.
    rig.get(0x0140, hex("0018ffff"));
    QCOMPARE(rig.details(),
             QStringList({"sub-devices are not currently linearly addressed as a contiguous block"}));
    QCOMPARE(rig.levels(), QList<int>({2}));
}

void tst_RdmControlHandlers::sensorDefinitionAndValue()
{
    Rig rig;
    rig.get(0x0060, ScriptedArtNetNode::deviceInfo(0x0B05, 1, 1, 1, 1, 1, 1, 0, 1));
    const quint64 model = rig.model();
    // Thirteen fixed bytes. The 16-bit limits are signed: 0xffec is -20, 0x0064 is 100 and 0x0050
    // is 80. Reading them as unsigned would turn the lower limit into 65516.
    QByteArray def = hex("00" "00" "01" "00" "ffec" "0064" "0000" "0050" "03");
    rig.get(0x0200, def + QByteArray(32, 'T'));
    RdmSensorDef *sd = rig.container->getSensorDef(model, 0, 0);
    QVERIFY(sd);
    QCOMPARE(sd->getRangeMin(), qint16(-20));
    QCOMPARE(sd->getRangeMax(), qint16(100));
    QCOMPARE(sd->getNormalMax(), qint16(80));
    QCOMPARE(sd->getDescription(), QString(32, 'T'));
    // 13 + 33 = 46 bytes, one more than the longest valid definition of 13 + 32 = 45.
    rig.get(0x0200, def + QByteArray(33, 'U'));
    QCOMPARE(rig.details(), QStringList({"Invalid packet data length 46, expected 45 (max)"}));
    rig.log.clear();
    // Below the fixed part the message names the minimum, 13, and not the maximum of 45.
    rig.get(0x0200, def.left(12));
    QCOMPARE(rig.details(), QStringList({"Invalid packet data length 12, expected 13 (max)"}));
    // Neither refused answer may touch the stored text; it still consists of the 32 letters from
    // the first one.
    QCOMPARE(sd->getDescription(), QString(32, 'T'));
    rig.log.clear();
    // The explicit length carries the zero byte and the letters after it into the payload. The
    // text must end at that zero.
    rig.get(0x0200, def + QByteArray("Te\0mp", 5));
    QCOMPARE(sd->getDescription(), QStringLiteral("Te"));

    RdmSensor *sensor = rig.device->getRdmSensor(0);
    QSignalSpy updated(sensor, &RdmSensor::sensorUpdated);
    // The values arrive in a SET response here and are stored like those of a GET: 0x0019 is 25,
    // 0xfff6 is -10 and 0x0032 is 50. One answer gives one update signal, not one per value.
    rig.set(0x0201, hex("00" "0019" "fff6" "0032" "0000"));
    QCOMPARE(updated.size(), 1);
    QCOMPARE(sensor->getPresentVal(), short(25));
    QCOMPARE(sensor->getMinVal(), short(-10));
    QCOMPARE(sensor->getMaxVal(), short(50));
    // Two bytes short, as the fourth value is missing. All nine bytes are required.
    rig.get(0x0201, hex("00" "0019" "fff6" "0032"));
    QCOMPARE(rig.details(), QStringList({"Invalid packet data length 7, expected 9 (max)"}));
}

void tst_RdmControlHandlers::statusMessagesAndTheirTexts()
{
    Rig rig;
    rig.support({0x0031});
    // 20 bytes: two records and two bytes that are ignored.
    rig.get(0x0030, hex("0000" "02" "8001" "0001" "0002" "0000" "04" "8002" "0003" "0004" "abcd"));
    QCOMPARE(rig.device->getStatusMessages().size(), 2);
    QCOMPARE(rig.device->getStatusMessages().at(1)->getMessageId(), quint16(0x8002));
    QCOMPARE(rig.device->getStatusMessages().at(1)->getVal2(), short(4));

    // Both unknown ids are asked at the head; the second one's request leaves
    // first. Its answer is a NACK; the other's text must still land on its own
    // id, and the NACKed id stays unknown.
    QList<ArtRdm> sent = rig.tick();
    // One packet per tick: the second request waits until the first has been answered.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(pdOf(sent.first()), hex("8002"));
    // 0x02 is the response type NACK, and its two data bytes are a reason code, not a text.
    rig.receive(ScriptedArtNetNode::makeResponse(sent.first(), {0x02, hex("0006"), 0, ScriptedArtNetNode::Fault::None, -1}));
    sent = rig.tick();
    QCOMPARE(pdOf(sent.first()), hex("8001"));
    ScriptedArtNetNode::Reply text;
    // The answer holds nothing but the text. Which id it belongs to follows from the request it
    // answers, so the refused request for 0x8002 must not shift that assignment.
    text.pd = QByteArray("Fan stalled");
    rig.receive(ScriptedArtNetNode::makeResponse(sent.first(), text));
    QCOMPARE(rig.container->getStatusMsgId(rig.model(), 0x8001), QStringLiteral("Fan stalled"));
    QVERIFY(!rig.container->statusMsgIdLkupContains(rig.model(), 0x8002));

    // A text whose transaction number is not that of the request is not kept.
    rig.get(0x0030, hex("0000" "02" "8003" "0000" "0000"));
    sent = rig.tick();
    text.pd = QByteArray("Late");
    ArtRdm late = ScriptedArtNetNode::makeResponse(sent.first(), text);
    // Byte 14 is the transaction number. One less than the request's makes the answer look like
    // one to an earlier message.
    late.RdmData[14] = quint8(late.RdmData[14] - 1);
    // The changed byte invalidates the checksum. Without a new one the packet could be refused for
    // that reason and the transaction number would go untested.
    RdmControl::setCheckSum(&late);
    rig.receive(late);
    QVERIFY(!rig.container->statusMsgIdLkupContains(rig.model(), 0x8003));
    // It only makes the controller ask once more.
    sent = rig.tick();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(pdOf(sent.first()), hex("8003"));

    // PDL 0: nothing added, nothing asked.
    rig.get(0x0030, QByteArray());
    // Two messages from the first answer and one from the second; the empty answer neither adds to
    // nor clears the list.
    QCOMPARE(rig.device->getStatusMessages().size(), 3);
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
}

// The class with Q_OBJECT lives in this source file and not in a header, so the generated moc code
// has to be included at the end of it.
QTEST_MAIN(tst_RdmControlHandlers)
#include "tst_RdmControlHandlers.moc"
