// Network interfaces and endpoints in both numberings: request bytes, the
// lists and their change numbers, responder pages and the acknowledgements.

#include "RdmTestRig.h"

#include "RdmEndpointInfo.h"
#include "RdmEndpointTreeModel.h"
#include "RdmNetInterface.h"

#include <QPointer>
#include <QtTest>

#include <functional>

using namespace RdmTest;

using Builder = std::function<void(RdmControl &, RdmDevice *)>;
Q_DECLARE_METATYPE(Builder)
using Applied = std::function<bool(RdmEndpointInfo *)>;
// A yes-or-no check on an endpoint. It lets one table cover settings that are read back through
// different getters and types.
Q_DECLARE_METATYPE(Applied)

namespace {

// Holds both numberings, 0x09xx approved and 0x7Fxx draft, next to the interface PIDs. With all of
// them supported, the number a request uses has to follow from the device's model and version.
// 0x0060 is there because a newly found responder is asked for its device information.
const QList<quint16> kEndpointPids = {0x0700, 0x0701, 0x0702, 0x0900, 0x0901, 0x0902, 0x0903, 0x0904, 0x0905,
                                      0x0906, 0x0907, 0x0908, 0x0909, 0x090A, 0x090B, 0x090C, 0x7FD3, 0x7FD4,
                                      0x7FE1, 0x7FE2, 0x7FE3, 0x7FE4, 0x7FE5, 0x7FE6, 0x7FE7, 0x7FE9, 0x7FEA,
                                      0x7FEB, 0x7FEC, 0x7FEE, 0x0060};

// The maker's splitter before software version 6 speaks the draft numbering.
void makeDraft(Rig &rig)
{
    // Version 5 is the last one below the limit of 6. The model id is set again after both values
    // have changed, and callers run this before rig.support().
    rig.device->setDeviceModelId(Rdm::kestrixModelIdA);
    rig.device->setSoftwareVersionId(5);
    rig.device->setUniqueModelId();
}

// The device is passed twice because the root device is its own sub-device. The endpoint is
// registered under its id, so answers that name this id reach it; the returned pointer is for
// checks and for setting pending values.
RdmEndpointInfo *addEndpoint(RdmDevice *device, quint16 id)
{
    auto *endpoint = new RdmEndpointInfo(id, device, device);
    device->addRdmEndpoint(id, endpoint);
    return endpoint;
}

// The second number is the longest valid length, and it is the same whether the answer was too
// short or too long.
QString lengthText(int received, int expected)
{
    return QStringLiteral("Invalid packet data length %1, expected %2 (max)").arg(received).arg(expected);
}

// Copies the first six bytes of the object as they lie in memory. This holds only while T_Uid
// stores its bytes in wire order from its start; the results are used both to build answers and to
// compare with sent packets.
QByteArray uidBytes(quint16 manufacturer, quint32 device)
{
    const T_Uid uid = T_Uid::fromIds(manufacturer, device);
    return QByteArray(reinterpret_cast<const char *>(&uid), 6);
}

} // namespace

// Most tests feed an answer to a Rig and then look in three places: the RdmEndpointInfo it names,
// the messages logged, and the follow-up requests queued. Endpoint answers start with the 16-bit
// endpoint number, which selects the record. Queues are emptied with drain() between steps, so
// that a later count sees just the requests of the last answer.
class tst_RdmControlEndpoints : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void builders_data();
    void builders();
    void labelIsCutTo32Characters();
    void noDeviceQueuesNothing();
    void endpointListCreatesEndpoints_data();
    void endpointListCreatesEndpoints();
    void endpointListChange();
    void shortAndLongAnswers_data();
    void shortAndLongAnswers();
    void endpointDetails();
    void respondersInPages();
    void draftResponderLengths_data();
    void draftResponderLengths();
    void respondersAfterAChange();
    void timingDescriptionsAskedOnce();
    void acknowledgementsApplyThePendingValue_data();
    void acknowledgementsApplyThePendingValue();
    void networkInterfaces();
    void treeModelIsCachedAndDroppedWithItsSubDevice();
};

void tst_RdmControlEndpoints::initTestCase()
{
    ArtNet::registerMetaTypes();
}

void tst_RdmControlEndpoints::cleanupTestCase()
{
    GlobalVar::instance()->shutdown();
}

void tst_RdmControlEndpoints::builders_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<bool>("draft");
    QTest::addColumn<int>("cc");
    QTest::addColumn<int>("pid");
    QTest::addColumn<QByteArray>("pd");

    using C = RdmControl;
    using D = RdmDevice;
    // Makes two rows from one call: the same command class and data, with the PID of either
    // numbering. The composed name lives until the end of the statement, which is enough because
    // newRow copies it.
    auto row = [](const char *name, Builder b, int cc, int approved, int draft, const QByteArray &pd) {
        QTest::newRow(qPrintable(QStringLiteral("%1 approved").arg(name))) << b << false << cc << approved << pd;
        QTest::newRow(qPrintable(QStringLiteral("%1 draft").arg(name))) << b << true << cc << draft << pd;
    };
    // The interface PIDs have the same number on both kinds of device; only the endpoint PIDs were
    // renumbered.
    row("GET LIST_INTERFACES", [](C &c, D *d) { c.rdmGetListInterfaces(d); }, 0x20, 0x0700, 0x0700, QByteArray());
    row("GET INTERFACE_LABEL", [](C &c, D *d) { c.rdmGetInterfaceLabel(0x01020304, d); }, 0x20, 0x0701, 0x0701,
        hex("01020304"));
    row("GET INTERFACE_HARDWARE_ADDRESS_TYPE1", [](C &c, D *d) { c.rdmGetInterfaceHardwareAddressType1(0xA0B0C0D0, d); },
        0x20, 0x0702, 0x0702, hex("a0b0c0d0"));
    row("GET ENDPOINT_LIST", [](C &c, D *d) { c.rdmGetEndpointList(d); }, 0x20, 0x0900, 0x7FD3, QByteArray());
    row("GET ENDPOINT_LIST_CHANGE", [](C &c, D *d) { c.rdmGetEndpointListChange(d); }, 0x20, 0x0901, 0x7FEE,
        QByteArray());
    row("GET IDENTIFY_ENDPOINT", [](C &c, D *d) { c.rdmGetEndpointIdentify(0x0105, d); }, 0x20, 0x0902, 0x7FE9,
        hex("0105"));
    row("GET ENDPOINT_TO_UNIVERSE", [](C &c, D *d) { c.rdmGetEndpointToUniverse(5, d); }, 0x20, 0x0903, 0x7FE1,
        hex("0005"));
    row("GET ENDPOINT_MODE", [](C &c, D *d) { c.rdmGetEndpointMode(5, d); }, 0x20, 0x0904, 0x7FE3, hex("0005"));
    row("GET ENDPOINT_LABEL", [](C &c, D *d) { c.rdmGetEndpointLabel(5, d); }, 0x20, 0x0905, 0x7FE4, hex("0005"));
    row("GET RDM_TRAFFIC_ENABLE", [](C &c, D *d) { c.rdmGetEndpointRdmTrafficEnable(5, d); }, 0x20, 0x0906, 0x7FE2,
        hex("0005"));
    // This request has no approved number, so both rows expect 0x7FD4. A new endpoint on an
    // approved device is not asked for it; see endpointListCreatesEndpoints_data.
    row("GET start code filter description", [](C &c, D *d) { c.rdmGetEndpointStartCodeFilterDescr(5, d, 0, false); },
        0x20, 0x7FD4, 0x7FD4, hex("0005"));
    row("GET DISCOVERY_STATE", [](C &c, D *d) { c.rdmGetEndpointDiscoveryState(5, d); }, 0x20, 0x0907, 0x7FE5,
        hex("0005"));
    row("GET BACKGROUND_DISCOVERY", [](C &c, D *d) { c.rdmGetEndpointBackgroundDiscovery(5, d); }, 0x20, 0x0908,
        0x7FEA, hex("0005"));
    row("GET ENDPOINT_TIMING", [](C &c, D *d) { c.rdmGetEndpointTiming(5, d); }, 0x20, 0x0909, 0x7FE6, hex("0005"));
    row("GET ENDPOINT_TIMING_DESCRIPTION", [](C &c, D *d) { c.rdmGetEndpointTimingDescr(2, d); }, 0x20, 0x090A,
        0x7FE7, hex("02"));
    row("GET ENDPOINT_RESPONDER_LIST_CHANGE", [](C &c, D *d) { c.rdmGetEndpointDeviceListChange(5, d); }, 0x20, 0x090C,
        0x7FEB, hex("0005"));
    // Endpoint numbers use all 16 bits, high byte first; 0xFFFE would show a value cut to one byte
    // or taken as signed.
    row("GET ENDPOINT_RESPONDERS", [](C &c, D *d) { c.rdmGetEndpointDevices(0xFFFE, d); }, 0x20, 0x090B, 0x7FEC,
        hex("fffe"));
    row("SET IDENTIFY_ENDPOINT", [](C &c, D *d) { c.rdmSetEndpointIdentify(5, true, d); }, 0x30, 0x0902, 0x7FE9,
        hex("000501"));
    // Universe 0x0102 has two different bytes, so both its order and its place after the endpoint
    // are checked.
    row("SET ENDPOINT_TO_UNIVERSE", [](C &c, D *d) { c.rdmSetEndpointToUniverse(5, 0x0102, d); }, 0x30, 0x0903,
        0x7FE1, hex("00050102"));
    row("SET ENDPOINT_MODE", [](C &c, D *d) { c.rdmSetEndpointMode(5, Rdm::endpoint_mode_output, d); }, 0x30, 0x0904,
        0x7FE3, hex("000502"));
    // The label field always fills 32 bytes: five characters and 27 zeros, 34 bytes with the
    // endpoint number. The text sits in a named variable because the setter may shorten the
    // caller's string.
    row("SET ENDPOINT_LABEL", [](C &c, D *d) { QString l("Stage"); c.rdmSetEndpointLabel(5, l, d); }, 0x30, 0x0905,
        0x7FE4, hex("0005") + "Stage" + QByteArray(27, '\0'));
    row("SET RDM_TRAFFIC_ENABLE", [](C &c, D *d) { c.rdmSetEndpointRdmTrafficEnable(5, false, d); }, 0x30, 0x0906,
        0x7FE2, hex("000500"));
    row("SET DISCOVERY_STATE", [](C &c, D *d) { c.rdmSetEndpointDiscoveryState(5, Rdm::discovery_full, d); }, 0x30,
        0x0907, 0x7FE5, hex("000502"));
    row("SET BACKGROUND_DISCOVERY", [](C &c, D *d) { c.rdmSetEndpointBackgroundDiscovery(5, true, d); }, 0x30, 0x0908,
        0x7FEA, hex("000501"));
    row("SET ENDPOINT_TIMING", [](C &c, D *d) { c.rdmSetEndpointTiming(5, 3, d); }, 0x30, 0x0909, 0x7FE6,
        hex("000503"));
}

// No endpoint is added to the device: these requests are built from the arguments alone, unlike
// the dimmer SETs, which need a record. The draft identity has to be in place before the PIDs are
// declared and the request is built.
void tst_RdmControlEndpoints::builders()
{
    QFETCH(Builder, build);
    QFETCH(bool, draft);
    QFETCH(int, cc);
    QFETCH(int, pid);
    QFETCH(QByteArray, pd);

    Rig rig;
    if (draft)
        makeDraft(rig);
    rig.support(kEndpointPids);
    build(rig.control, rig.device);
    const QList<ArtRdm> sent = rig.tick();
    QCOMPARE(sent.size(), 1);
    checkRequest(sent.first(), cc, pid, pd);
}

// The label is cut in the caller's own string, from 40 characters to 32, so the caller sees what
// was really sent. The pending label keeps the smiley although the wire carries '?', and the
// visible label stays empty until the device acknowledges.
void tst_RdmControlEndpoints::labelIsCutTo32Characters()
{
    Rig rig;
    rig.support(kEndpointPids);
    RdmEndpointInfo *endpoint = addEndpoint(rig.device, 1);
    QString label = QString(40, QLatin1Char('x'));
    label[3] = QChar(0x263A); // Latin-1 has no smiley: sent as '?'
    rig.control.rdmSetEndpointLabel(1, label, rig.device);
    QCOMPARE(label.size(), 32);
    QCOMPARE(endpoint->pendingLabel, label);
    QVERIFY(endpoint->getLabel().isEmpty());
    const QList<ArtRdm> sent = rig.tick();
    QCOMPARE(sent.size(), 1);
    // Two bytes of endpoint, then four characters and 28 more: 34 bytes, with no room left for a
    // terminating zero.
    QCOMPARE(pdOf(sent.first()), hex("0001") + "xxx?" + QByteArray(28, 'x'));
}

// A null device must end the call early and not be read as a request to every port. The drain()
// empties the queue first, so the zero at the end covers all the calls made with null.
void tst_RdmControlEndpoints::noDeviceQueuesNothing()
{
    Rig rig;
    rig.support(kEndpointPids);
    // A port exists, so a request for every port would be seen.
    rig.control.rdmGetDimmerInfo(rig.device);
    rig.drain();
    QString label("x");
    rig.control.rdmGetEndpointIdentify(1, nullptr);
    rig.control.rdmGetEndpointListChange(nullptr);
    rig.control.rdmGetEndpointStartCodeFilterDescr(1, nullptr, 0, false);
    rig.control.rdmSetEndpointLabel(1, label, nullptr);
    rig.control.rdmSetEndpointTiming(1, 1, nullptr);
    rig.control.rdmGetDefaultEndpointInfo(1, nullptr, 0);
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
    QVERIFY(rig.control.getRdmEndpointTreeModel(qMakePair<RdmDevice *, RdmSubDevice *>(nullptr, nullptr)) == nullptr);
}

void tst_RdmControlEndpoints::endpointListCreatesEndpoints_data()
{
    QTest::addColumn<bool>("draft");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QList<quint16>>("perEndpoint");

    // After the change number 7, an approved entry takes three bytes, the endpoint and a physical
    // flag, so 000101 is endpoint 1, physical. A draft entry is the endpoint alone, two bytes. The
    // PID lists give the order in which each new endpoint is asked; the draft one has 11 entries,
    // one more, for the start code filter.
    QTest::newRow("approved") << false << hex("00000007" "000101" "000200")
                              << QList<quint16>{0x0902, 0x0903, 0x0904, 0x0905, 0x0906, 0x0907, 0x090C, 0x090B,
                                                0x0908, 0x0909};
    QTest::newRow("draft") << true << hex("00000007" "0001" "0002")
                           << QList<quint16>{0x7FE9, 0x7FE1, 0x7FE3, 0x7FE4, 0x7FE2, 0x7FD4, 0x7FE5, 0x7FEB, 0x7FEC,
                                             0x7FEA, 0x7FE6};
}

// One list answer must store the change number, create both endpoints and queue their detail
// requests. The order is fixed: everything for endpoint 1, then everything for endpoint 2, which
// makes 20 requests approved and 22 draft.
void tst_RdmControlEndpoints::endpointListCreatesEndpoints()
{
    QFETCH(bool, draft);
    QFETCH(QByteArray, answer);
    QFETCH(QList<quint16>, perEndpoint);

    Rig rig;
    if (draft)
        makeDraft(rig);
    rig.support(kEndpointPids);
    QSignalSpy added(rig.device, &RdmSubDevice::endpointAdded);
    rig.get(draft ? 0x7FD3 : 0x0900, answer);
    QCOMPARE(added.size(), 2);
    QCOMPARE(rig.device->getEndpointCount(), 2);
    QCOMPARE(rig.device->getEndpointChangeNumber(), quint32(7));
    // A draft list does not say whether an endpoint is physical; there the flag comes later with
    // the universe answer, as endpointDetails shows.
    if (!draft) {
        QVERIFY(rig.device->getRdmEndpoint(1)->getPhysical());
        QVERIFY(!rig.device->getRdmEndpoint(2)->getPhysical());
    }
    QList<quint16> pids;
    QList<QByteArray> endpoints;
    for (const ArtRdm &p : rig.drain()) {
        pids << pidOf(p);
        endpoints << pdOf(p);
    }
    QCOMPARE(pids, perEndpoint + perEndpoint);
    QCOMPARE(endpoints.first(), hex("0001"));
    QCOMPARE(endpoints.last(), hex("0002"));
    // The same list again: nothing new.
    rig.get(draft ? 0x7FD3 : 0x0900, answer);
    QCOMPARE(added.size(), 2);
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
}

void tst_RdmControlEndpoints::endpointListChange()
{
    Rig rig;
    rig.support(kEndpointPids);
    rig.get(0x0900, hex("00000007" "000101"));
    QCOMPARE(rig.device->getEndpointChangeNumber(), quint32(7));
    rig.drain();
    // The number equals the stored 7, so the list is up to date and is not read again.
    rig.get(0x0901, hex("00000007"));
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
    // The answer arrives under the draft number, but the list is asked under 0x0900: the numbering
    // of a request follows the device, not the answer that caused it.
    rig.get(0x7FEE, hex("00000008"));
    QCOMPARE(rig.drainPids(), QList<quint16>{0x0900});
}

// Most maxima are a header plus a fixed field: 34 is the endpoint and 32 filter bytes, 36 an
// interface id and 32 characters, 10 an interface id and a six-byte address.
void tst_RdmControlEndpoints::shortAndLongAnswers_data()
{
    QTest::addColumn<int>("cc");
    QTest::addColumn<int>("pid");
    QTest::addColumn<QByteArray>("pd");
    QTest::addColumn<QString>("message");

    QTest::newRow("ENDPOINT_LIST 4") << 0x21 << 0x0900 << hex("00000001") << lengthText(4, 230);
    QTest::newRow("ENDPOINT_LIST 231") << 0x21 << 0x0900 << QByteArray(231, '\1') << lengthText(231, 230);
    QTest::newRow("ENDPOINT_LIST_CHANGE 3") << 0x21 << 0x0901 << hex("000001") << lengthText(3, 4);
    QTest::newRow("IDENTIFY_ENDPOINT 2") << 0x21 << 0x0902 << hex("0001") << lengthText(2, 3);
    // The two numberings differ by one byte here. The approved answer is endpoint and universe,
    // four bytes; the draft one adds the physical flag, so four bytes are too short for it.
    QTest::newRow("ENDPOINT_TO_UNIVERSE approved 5") << 0x21 << 0x0903 << hex("0001000501") << lengthText(5, 4);
    QTest::newRow("ENDPOINT_TO_UNIVERSE draft 4") << 0x21 << 0x7FE1 << hex("00010005") << lengthText(4, 5);
    QTest::newRow("ENDPOINT_LABEL 1") << 0x21 << 0x0905 << hex("00") << lengthText(1, 32);
    QTest::newRow("ENDPOINT_LABEL 35") << 0x21 << 0x0905 << QByteArray(35, 'a') << lengthText(35, 32);
    QTest::newRow("start code filter 33") << 0x21 << 0x7FD4 << QByteArray(33, '\0') << lengthText(33, 34);
    QTest::newRow("DISCOVERY_STATE 4") << 0x21 << 0x0907 << hex("00010002") << lengthText(4, 5);
    QTest::newRow("ENDPOINT_TIMING 3") << 0x21 << 0x0909 << hex("000101") << lengthText(3, 4);
    QTest::newRow("ENDPOINT_TIMING_DESCRIPTION 0") << 0x21 << 0x090A << QByteArray() << lengthText(0, 32);
    QTest::newRow("RESPONDER_LIST_CHANGE 5") << 0x21 << 0x090C << hex("0001000000") << lengthText(5, 6);
    QTest::newRow("ENDPOINT_RESPONDERS 5") << 0x21 << 0x090B << hex("0001000000") << lengthText(5, 198);
    // 198 is the 6-byte header and 32 UIDs of 6 bytes. The draft header also holds a list age, so
    // its limit is 10 + 192 = 202.
    QTest::newRow("ENDPOINT_RESPONDERS 199") << 0x21 << 0x090B << QByteArray(199, '\0') << lengthText(199, 198);
    QTest::newRow("draft ENDPOINT_RESPONDERS 9") << 0x21 << 0x7FEC << hex("000100000001000000") << lengthText(9, 202);
    QTest::newRow("INTERFACE_LABEL 3") << 0x21 << 0x0701 << hex("000001") << lengthText(3, 36);
    QTest::newRow("INTERFACE_HARDWARE_ADDRESS 11") << 0x21 << 0x0702 << QByteArray(11, '\0') << lengthText(11, 10);
    // An acknowledgement must be exactly the endpoint number, two bytes. One surplus byte is
    // refused here and the pending value is not applied.
    QTest::newRow("SET IDENTIFY_ENDPOINT 3") << 0x31 << 0x0902 << hex("000101") << lengthText(3, 2);
    QTest::newRow("SET ENDPOINT_LABEL 0") << 0x31 << 0x7FE4 << QByteArray() << lengthText(0, 2);
}

void tst_RdmControlEndpoints::shortAndLongAnswers()
{
    QFETCH(int, cc);
    QFETCH(int, pid);
    QFETCH(QByteArray, pd);
    QFETCH(QString, message);

    Rig rig;
    rig.support(kEndpointPids);
    RdmEndpointInfo *endpoint = addEndpoint(rig.device, 1);
    // Pending values are waiting, so an acknowledgement accepted by mistake would raise
    // endpointUpdated and fail the test.
    endpoint->pendingIdentify = true;
    endpoint->pendingLabel = QStringLiteral("new");
    QSignalSpy changed(endpoint, &RdmEndpointInfo::endpointUpdated);
    const int devices = rig.registry->getRdmDevHash()->size();
    rig.receive(rig.response(quint8(cc), quint16(pid), pd));
    QCOMPARE(rig.details(), QStringList{message});
    QCOMPARE(rig.levels(), QList<int>{2});
    QVERIFY(changed.isEmpty());
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
    // A refused responder list must not register devices from the UIDs it may contain.
    QCOMPARE(rig.registry->getRdmDevHash()->size(), devices);
    // 0xFFFFFFFF is the value before any list has been read; a refused list must leave it so.
    QCOMPARE(rig.device->getEndpointChangeNumber(), quint32(0xFFFFFFFF));
}

// Feeds one answer per property and counts the signals: seven answers, seven updates. An endpoint
// that is not registered, such as 9, is passed over without a message, as its answer is well
// formed.
void tst_RdmControlEndpoints::endpointDetails()
{
    Rig rig;
    rig.support(kEndpointPids);
    RdmEndpointInfo *endpoint = addEndpoint(rig.device, 3);
    QSignalSpy changed(endpoint, &RdmEndpointInfo::endpointUpdated);
    rig.get(0x0902, hex("0003" "01"));
    rig.get(0x0903, hex("0003" "0102"));
    rig.get(0x0904, hex("0003" "02"));
    rig.get(0x0905, hex("0003") + "Front" + hex("00") + "ignored");
    rig.get(0x0906, hex("0003" "01"));
    // After the endpoint come the number of devices, 0x0011, and then the state in one byte.
    rig.get(0x0907, hex("0003" "0011" "02"));
    rig.get(0x0908, hex("0003" "01"));
    QVERIFY(endpoint->getIdentifyState());
    QCOMPARE(endpoint->getUniverse(), quint16(0x0102));
    QCOMPARE(endpoint->getMode(), Rdm::endpoint_mode_output);
    QCOMPARE(endpoint->getLabel(), QStringLiteral("Front"));
    QVERIFY(endpoint->getStartCodeFilterEnabled());
    QCOMPARE(endpoint->getDevCount(), quint16(0x11));
    QCOMPARE(endpoint->getDiscoveryState(), Rdm::discovery_full);
    QVERIFY(endpoint->getBackGroundDiscovery());
    QCOMPARE(changed.size(), 7);
    // The approved universe answer has no physical flag, so the endpoint keeps its initial value
    // until the draft answer below.
    QVERIFY(!endpoint->getPhysical());
    // Draft: the universe answer carries the physical flag.
    rig.get(0x7FE1, hex("0003" "0203" "01"));
    QCOMPARE(endpoint->getUniverse(), quint16(0x0203));
    QVERIFY(endpoint->getPhysical());
    const QByteArray filter = QByteArray::fromHex("0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20");
    rig.get(0x7FD4, hex("0003") + filter);
    QCOMPARE(endpoint->getStartCodeFilter(), filter);
    // Another endpoint's answer, or an unknown endpoint's: nothing.
    changed.clear();
    rig.get(0x0902, hex("0009" "00"));
    QVERIFY(changed.isEmpty());
    QVERIFY(rig.details().isEmpty());
}

// Follows a responder list that arrives in two parts. The change number ties the parts together:
// the same number adds to the list, while a new one starts it afresh, as respondersAfterAChange
// checks. One UID is registered beforehand, to show that known devices are neither replaced nor
// asked again.
void tst_RdmControlEndpoints::respondersInPages()
{
    Rig rig;
    rig.support(kEndpointPids);
    const quint16 maker = rig.device->getRdmUid()->manufacturerId();
    RdmDevice *known = rig.addDevice(T_Uid::fromIds(maker, 0x00000042), 0x0123, 2);
    RdmEndpointInfo *endpoint = addEndpoint(rig.device, 1);
    QVERIFY(!rig.control.hasRdmEndpointTreeModel(qMakePair(rig.device, static_cast<RdmSubDevice *>(rig.device))));

    // The first change number always reads the list.
    rig.get(0x090C, hex("0001" "00000005"));
    QCOMPARE(rig.drainPids(), QList<quint16>{0x090B});
    // The number 5 is repeated and the list is asked for again, because an announced number alone
    // does not count as read; it is stored when the list itself arrives.
    rig.get(0x090C, hex("0001" "00000005"));
    QCOMPARE(rig.drainPids(), QList<quint16>{0x090B});

    // Response type 0x03 is RDM's ACK_OVERFLOW: more data follows. The UIDs after the 6-byte
    // header are one known device, 0x42, and one new one, 0x43.
    rig.get(0x090B, hex("0001" "00000005") + uidBytes(maker, 0x42) + uidBytes(maker, 0x43), 0, 0x03);
    QVERIFY(rig.control.hasRdmEndpointTreeModel(qMakePair(rig.device, static_cast<RdmSubDevice *>(rig.device))));
    QCOMPARE(endpoint->getListChangeNumber(), quint32(5));
    QCOMPARE(endpoint->getDevCount(), quint16(2));
    const QString fresh = T_Uid::fromIds(maker, 0x43).toString();
    RdmDevice *found = rig.registry->getRdmDevice(fresh);
    QVERIFY(found);
    // The list gives just a UID, so the new device takes universe and port from the device that
    // reported it.
    QCOMPARE(found->getUniverse(), rig.device->getUniverse());
    QCOMPARE(found->getPortNo(), rig.device->getPortNo());
    QVERIFY(rig.registry->getRdmDevice(known->getUid()) == known);
    // The next page first, then the new device's information.
    QList<QPair<QByteArray, quint16>> asked;
    // The destination UID starts two bytes into the packet data, after the sub-start code and the
    // length. It tells whom each request is for.
    for (const ArtRdm &p : rig.drain())
        asked << qMakePair(QByteArray(reinterpret_cast<const char *>(p.RdmData) + 2, 6), pidOf(p));
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(0).second, quint16(0x090B));
    QCOMPARE(asked.at(1), qMakePair(uidBytes(maker, 0x43), quint16(0x0060)));

    // The second page of the same list adds to it; a UID listed twice counts once.
    rig.get(0x090B, hex("0001" "00000005") + uidBytes(maker, 0x44) + uidBytes(maker, 0x42));
    QCOMPARE(endpoint->getUidStringList(),
             QStringList({known->getUid(), fresh, T_Uid::fromIds(maker, 0x44).toString()}));
    QCOMPARE(endpoint->getDevCount(), quint16(3));
    QCOMPARE(rig.drainPids(), QList<quint16>{0x0060});
}

void tst_RdmControlEndpoints::draftResponderLengths_data()
{
    QTest::addColumn<int>("pdl");
    QTest::addColumn<int>("uids");
    // The draft header is 10 bytes and a UID 6, so the first UID is complete at 16. Lengths up to
    // 21 add at most five bytes more, which is still short of a second UID.
    for (int pdl = 6; pdl <= 21; ++pdl)
        QTest::newRow(qPrintable(QString::number(pdl))) << pdl << (pdl >= 16 ? 1 : 0);
}

// Cuts one full answer at every length from 6 to 21. Below 10 the header is incomplete and the
// answer is refused. From 10 on the header counts, and the bytes of an unfinished UID are dropped
// without a message, so PDL 15 gives no device and PDL 16 gives one.
void tst_RdmControlEndpoints::draftResponderLengths()
{
    QFETCH(int, pdl);
    QFETCH(int, uids);

    Rig rig;
    makeDraft(rig);
    rig.support(kEndpointPids);
    RdmEndpointInfo *endpoint = addEndpoint(rig.device, 1);
    const quint16 maker = rig.device->getRdmUid()->manufacturerId();
    // Endpoint, change number, list age, one UID, and the bytes that follow.
    const QByteArray full = hex("0001" "00000009" "0000002a") + uidBytes(maker, 0x77) + hex("a1a2a3a4a5");
    const int devices = rig.registry->getRdmDevHash()->size();
    rig.get(0x7FEC, full.left(pdl));
    QCOMPARE(endpoint->getDevCount(), quint16(uids));
    QCOMPARE(rig.registry->getRdmDevHash()->size(), devices + uids);
    if (pdl < 10) {
        QCOMPARE(rig.details(), QStringList{lengthText(pdl, 202)});
        QCOMPARE(endpoint->getListChangeNumber(), quint32(0xFFFFFFFF));
    } else {
        QVERIFY(rig.details().isEmpty());
        QCOMPARE(endpoint->getListChangeNumber(), quint32(9));
        // The list age follows the change number in the draft header; 0x2a is 42.
        QCOMPARE(endpoint->getListAgeTime(), quint32(42));
    }
    if (uids)
        QCOMPARE(endpoint->getUidStringList(), QStringList{T_Uid::fromIds(maker, 0x77).toString()});
}

void tst_RdmControlEndpoints::respondersAfterAChange()
{
    Rig rig;
    rig.support(kEndpointPids);
    RdmEndpointInfo *endpoint = addEndpoint(rig.device, 1);
    const quint16 maker = rig.device->getRdmUid()->manufacturerId();
    rig.get(0x090B, hex("0001" "00000001") + uidBytes(maker, 1) + uidBytes(maker, 2));
    QCOMPARE(endpoint->getDevCount(), quint16(2));
    QSignalSpy changed(endpoint, &RdmEndpointInfo::endpointUpdated);
    // PDL 6: a new, empty list.
    rig.get(0x090B, hex("0001" "00000002"));
    QCOMPARE(endpoint->getDevCount(), quint16(0));
    QVERIFY(endpoint->getUidStringList().isEmpty());
    QCOMPARE(endpoint->getListChangeNumber(), quint32(2));
    QCOMPARE(changed.size(), 1);
}

void tst_RdmControlEndpoints::timingDescriptionsAskedOnce()
{
    Rig rig;
    rig.support(kEndpointPids);
    RdmEndpointInfo *endpoint = addEndpoint(rig.device, 1);
    // Timing 2 of 3 is active. The count leads to description requests for timings 1 to 3, which
    // may come in any order and are sorted before the comparison.
    rig.get(0x0909, hex("0001" "02" "03"));
    QCOMPARE(endpoint->getActiveTiming(), quint8(2));
    QList<QByteArray> asked;
    for (const ArtRdm &p : rig.drain()) {
        QCOMPARE(pidOf(p), quint16(0x090A));
        asked << pdOf(p);
    }
    std::sort(asked.begin(), asked.end());
    QCOMPARE(asked, QList<QByteArray>({hex("01"), hex("02"), hex("03")}));
    rig.get(0x090A, hex("02") + "Fast" + hex("00"));
    // The lookup takes no endpoint number: a timing description holds for the model, not for a
    // single endpoint.
    QCOMPARE(rig.container->getDevEndpointTimingDescr(rig.model(), 0, 2), QStringLiteral("Fast"));
    rig.get(0x0909, hex("0001" "01" "03"));
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
    QCOMPARE(endpoint->getActiveTiming(), quint8(1));
}

// Each row queues a change for endpoint 4, names the PID to acknowledge and checks the result. The
// values must differ from those of a new endpoint, or the check before the acknowledgement would
// already be true.
void tst_RdmControlEndpoints::acknowledgementsApplyThePendingValue_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<int>("pid");
    QTest::addColumn<Applied>("applied");

    using C = RdmControl;
    using D = RdmDevice;
    using E = RdmEndpointInfo;
    QTest::newRow("identify") << Builder([](C &c, D *d) { c.rdmSetEndpointIdentify(4, true, d); }) << 0x0902
                              << Applied([](E *e) { return e->getIdentifyState(); });
    QTest::newRow("universe") << Builder([](C &c, D *d) { c.rdmSetEndpointToUniverse(4, 77, d); }) << 0x0903
                              << Applied([](E *e) { return e->getUniverse() == 77; });
    QTest::newRow("mode") << Builder([](C &c, D *d) { c.rdmSetEndpointMode(4, Rdm::endpoint_mode_input, d); })
                          << 0x0904 << Applied([](E *e) { return e->getMode() == Rdm::endpoint_mode_input; });
    QTest::newRow("label") << Builder([](C &c, D *d) { QString l("Truss"); c.rdmSetEndpointLabel(4, l, d); }) << 0x0905
                           << Applied([](E *e) { return e->getLabel() == QLatin1String("Truss"); });
    QTest::newRow("traffic") << Builder([](C &c, D *d) { c.rdmSetEndpointRdmTrafficEnable(4, true, d); }) << 0x0906
                             << Applied([](E *e) { return e->getStartCodeFilterEnabled(); });
    QTest::newRow("discovery")
        << Builder([](C &c, D *d) { c.rdmSetEndpointDiscoveryState(4, Rdm::discovery_incremental, d); }) << 0x0907
        << Applied([](E *e) { return e->getDiscoveryState() == Rdm::discovery_incremental; });
    QTest::newRow("background") << Builder([](C &c, D *d) { c.rdmSetEndpointBackgroundDiscovery(4, true, d); })
                                << 0x0908 << Applied([](E *e) { return e->getBackGroundDiscovery(); });
    QTest::newRow("timing") << Builder([](C &c, D *d) { c.rdmSetEndpointTiming(4, 2, d); }) << 0x0909
                            << Applied([](E *e) { return e->getActiveTiming() == 2; });
}

void tst_RdmControlEndpoints::acknowledgementsApplyThePendingValue()
{
    QFETCH(Builder, build);
    QFETCH(int, pid);
    QFETCH(Applied, applied);

    Rig rig;
    rig.support(kEndpointPids);
    RdmEndpointInfo *endpoint = addEndpoint(rig.device, 4);
    QSignalSpy changed(endpoint, &RdmEndpointInfo::endpointUpdated);
    build(rig.control, rig.device);
    rig.drain();
    // Sent but not acknowledged: neither the value nor the signal may be there yet.
    QVERIFY(!applied(endpoint));
    QVERIFY(changed.isEmpty());
    // The acknowledgement holds only the endpoint number, so the new value has to come from what
    // was kept when the request was queued.
    rig.set(quint16(pid), hex("0004"));
    QVERIFY(applied(endpoint));
    QCOMPARE(changed.size(), 1);
}

void tst_RdmControlEndpoints::networkInterfaces()
{
    Rig rig;
    rig.support(kEndpointPids);
    // Two whole entries and one byte of a third.
    rig.get(0x0700, hex("00000001" "0001" "00000102" "0006" "ff"));
    RdmNetInterface *first = rig.device->getRdmNetInterface(1);
    RdmNetInterface *second = rig.device->getRdmNetInterface(0x102);
    QVERIFY(first && second);
    QCOMPARE(first->hardwareType(), quint16(1));
    QCOMPARE(second->hardwareType(), quint16(6));
    // Known interfaces are updated in place. The pointer stays the same and the type changes from
    // 1 to 0x20.
    rig.get(0x0700, hex("00000001" "0020" "00000102" "0006"));
    QCOMPARE(rig.device->getRdmNetInterface(1), first);
    QCOMPARE(first->hardwareType(), quint16(0x20));
    rig.get(0x0701, hex("00000102") + "eth1" + hex("00") + "x");
    QCOMPARE(second->label(), QStringLiteral("eth1"));
    // A label for an interface no list named changes nothing.
    rig.get(0x0701, hex("00000003") + "eth3");
    QVERIFY(!rig.device->getRdmNetInterface(3));
    // A full answer of 10 bytes, id and hardware address, is accepted without a message.
    rig.get(0x0702, hex("00000001" "0a0b0c0d0e0f"));
    QVERIFY(rig.details().isEmpty());
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
}

void tst_RdmControlEndpoints::treeModelIsCachedAndDroppedWithItsSubDevice()
{
    Rig rig;
    rig.support(kEndpointPids);
    // Points the global at this test's controller while the gateway lives and dies. It is set back
    // to null at the end, because rig.control goes with the Rig.
    GlobalVar::instance()->setRdmController(&rig.control);
    // Created here and not through the rig, so that the test itself can delete it.
    auto *gateway = new RdmDevice(nullptr, 2, 0x0123, QStringLiteral("gateway"), T_Uid::fromIds(0x1, 0x2));
    gateway->addSubDevice(3);
    RdmSubDevice *sub = gateway->getSubDevice(3);
    QVERIFY(sub);
    const auto rootPair = qMakePair(gateway, static_cast<RdmSubDevice *>(gateway));
    const auto subPair = qMakePair(gateway, sub);
    // A QPointer turns null when its object is destroyed, which lets the test see the models go
    // after the gateway has been deleted.
    QPointer<RdmEndpointTreeModel> rootModel = rig.control.getRdmEndpointTreeModel(rootPair);
    QPointer<RdmEndpointTreeModel> subModel = rig.control.getRdmEndpointTreeModel(subPair);
    QVERIFY(rootModel && subModel && rootModel != subModel);
    QCOMPARE(rig.control.getRdmEndpointTreeModel(rootPair), rootModel.data());
    // The controller is the parent of the models, so Qt does not remove them together with the
    // gateway; the controller has to drop them when the device goes.
    QCOMPARE(static_cast<QObject *>(rootModel.data())->parent(), &rig.control);

    // A splitter's personality set again: every endpoint is asked again.
    auto *endpoint = new RdmEndpointInfo(6, gateway, sub);
    sub->addRdmEndpoint(6, endpoint);
    emit sub->rdmUpdateEndDevices(sub);
    // Ten requests for the single endpoint, as many as an approved list queues for each new one.
    QCOMPARE(rig.registry->getRdmMessageCount(), 10);
    // Removes the requests made for the gateway before the gateway itself is deleted.
    rig.registry->clearRdmPool();

    delete gateway;
    QVERIFY(rootModel.isNull());
    QVERIFY(subModel.isNull());
    // The cached entries must go too, not just the models. The keys are pointers, and a later
    // device at the same address would otherwise meet an old entry.
    QVERIFY(!rig.control.hasRdmEndpointTreeModel(rootPair));
    QVERIFY(!rig.control.hasRdmEndpointTreeModel(subPair));
    GlobalVar::instance()->setRdmController(nullptr);
}

QTEST_MAIN(tst_RdmControlEndpoints)
#include "tst_RdmControlEndpoints.moc"
