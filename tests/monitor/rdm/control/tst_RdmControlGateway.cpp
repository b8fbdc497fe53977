// Gateways and splitters over real sockets: a scripted Art-Net node carries
// an E1.37-7 gateway in the approved numbering and one of the maker's older
// splitters in the draft numbering, each with endpoints and responder lists
// read in pages.

#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmEndpointInfo.h"
#include "RdmNodeRig.h"
#include "ScriptedArtNetNode.h"

#include <QtTest>

using Reply = ScriptedArtNetNode::Reply;
using Rule = ScriptedArtNetNode::Rule;

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Takes the six bytes as they lie in memory, which works because T_Uid keeps them in wire order;
// the same form is compared with raw packets below.
QByteArray uidBytes(const T_Uid &uid)
{
    return QByteArray(reinterpret_cast<const char *>(&uid), 6);
}

// The bytes carry no terminating zero, so the replies test labels that end with the data.
QByteArray label(const char *text)
{
    return QByteArray(text);
}

} // namespace

// Plays a complete conversation in one test: scripted answers are laid down first, then the node
// announces itself, and the controller discovers the devices and queries them on its own. The test
// only waits, then checks the resulting model and the requests the node received.
class tst_RdmControlGateway : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readsBothNumberings();
};

void tst_RdmControlGateway::initTestCase()
{
    ArtNet::registerMetaTypes();
    // Skipping here skips every test of the class. The fixed loopback addresses used below need a
    // network of their own.
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run");
    RdmTest::useFastQueue();
}

void tst_RdmControlGateway::cleanupTestCase()
{
    GlobalVar::instance()->shutdown();
}

void tst_RdmControlGateway::readsBothNumberings()
{
    RdmTest::NodeRig rig(T_Uid::fromIds(0x7FF0, 0x0A0B0C0E));
    QVERIFY(rig.listen());
    RdmDeviceData *registry = rig.registry;
    RdmContainer *container = rig.container;
    RdmControl &control = rig.control;

    ScriptedArtNetNode node(QHostAddress(QStringLiteral("127.0.0.3")));
    QVERIFY(node.listen());
    node.setUniverse(0x0006);
    const T_Uid gateway = T_Uid::fromIds(0x7A71, 0x00000201);
    const T_Uid splitter = T_Uid::fromIds(Rdm::corvaneEstaId, 0x00000202);
    node.addResponder(gateway, 1);
    node.addResponder(splitter, 1);
    const T_Uid behind[] = {T_Uid::fromIds(0x1111, 1), T_Uid::fromIds(0x1111, 2), T_Uid::fromIds(0x1111, 3),
                            T_Uid::fromIds(0x1111, 4)};

    // Scripts the answer to one PID as a list of pages. Three pages get the response types 03, 03
    // and 00, so the controller must keep asking until the last. The prefix ties a rule to
    // requests whose data starts with it, which allows several rules for one PID.
    auto rule = [&](const T_Uid &uid, quint16 pid, QList<QByteArray> pages, const QByteArray &prefix = QByteArray()) {
        Rule r;
        r.uid = uid;
        r.pid = pid;
        r.pdPrefix = prefix;
        for (int i = 0; i < pages.size(); ++i) {
            Reply reply;
            reply.pd = pages.at(i);
            reply.responseType = i + 1 < pages.size() ? 0x03 : 0x00; // ACK_OVERFLOW until the last page
            r.replies.append(reply);
        }
        node.addRule(r);
    };

    // The gateway: approved numbering, one physical endpoint.
    node.answer(gateway, 0x0060, ScriptedArtNetNode::deviceInfo(0x0300, 0x0101, 3, 0, 1, 1, 0xFFFF, 0, 0));
    // 0x0901 is offered as supported but has no rule, so a refusal of it is expected and allowed
    // by the log check at the end.
    node.answer(gateway, 0x0050,
                ScriptedArtNetNode::pids({0x0900, 0x0901, 0x0902, 0x0903, 0x0904, 0x0905, 0x0906, 0x0907, 0x0908,
                                          0x0909, 0x090A, 0x090B, 0x090C}));
    // The literals are split by field: a four-byte change number, then three bytes for each
    // endpoint, its number and its type.
    rule(gateway, 0x0900, {hex("00000001" "000101")});
    rule(gateway, 0x0902, {hex("0001" "00")});
    rule(gateway, 0x0903, {hex("0001" "0021")});
    rule(gateway, 0x0904, {hex("0001" "02")});
    rule(gateway, 0x0905, {hex("0001") + label("Out 1")});
    rule(gateway, 0x0906, {hex("0001" "01")});
    rule(gateway, 0x0907, {hex("0001" "0003" "02")});
    rule(gateway, 0x0908, {hex("0001" "01")});
    rule(gateway, 0x0909, {hex("0001" "01" "02")});
    // The descriptions belong to a setting and not to an endpoint, so the prefix is the setting
    // number.
    rule(gateway, 0x090A, {hex("01") + label("Fast")}, hex("01"));
    rule(gateway, 0x090A, {hex("02") + label("Slow")}, hex("02"));
    rule(gateway, 0x090C, {hex("0001" "00000010")});
    // Each page repeats the endpoint and the change number before its UIDs. The six bytes must be
    // skipped on the second page too, or the third UID would be misread.
    rule(gateway, 0x090B,
         {hex("0001" "00000010") + uidBytes(behind[0]) + uidBytes(behind[1]),
          hex("0001" "00000010") + uidBytes(behind[2])});

    // The splitter: the maker's model below software version 6 speaks the
    // draft numbering; two endpoints, the first with a list in two pages.
    node.answer(splitter, 0x0060,
                ScriptedArtNetNode::deviceInfo(Rdm::kestrixModelIdA, 0x0101, 5, 0, 1, 1, 0xFFFF, 0, 0));
    node.answer(splitter, 0x0050,
                ScriptedArtNetNode::pids({0x7FD3, 0x7FD4, 0x7FE1, 0x7FE2, 0x7FE3, 0x7FE4, 0x7FE5, 0x7FE6, 0x7FE7,
                                          0x7FE9, 0x7FEA, 0x7FEB, 0x7FEC, 0x7FEE}));
    // A draft entry is only the two-byte number, without the type byte of the approved list.
    rule(splitter, 0x7FD3, {hex("00000003" "0001" "0002")});
    for (const char *id : {"0001", "0002"}) {
        const QByteArray e = hex(id);
        rule(splitter, 0x7FE9, {e + hex("00")}, e);
        rule(splitter, 0x7FE1, {e + hex("0007" "01")}, e);
        rule(splitter, 0x7FE3, {e + hex("02")}, e);
        // toHex turns the number into text, so the endpoints are called "Split 0001" and "Split
        // 0002".
        rule(splitter, 0x7FE4, {e + label("Split ") + e.toHex()}, e);
        rule(splitter, 0x7FE2, {e + hex("00")}, e);
        rule(splitter, 0x7FD4, {e + QByteArray(32, '\x0f')}, e);
        rule(splitter, 0x7FE5, {e + hex("0000" "04")}, e);
        rule(splitter, 0x7FEB, {e + hex("00000001")}, e);
        rule(splitter, 0x7FEA, {e + hex("00")}, e);
        rule(splitter, 0x7FE6, {e + hex("00" "00")}, e);
    }
    // The draft list has an extra four-byte age, here 5, between the change number and the UIDs.
    rule(splitter, 0x7FEC,
         {hex("0001" "00000001" "00000005") + uidBytes(behind[3]),
          hex("0001" "00000001" "00000005") + uidBytes(behind[0])},
         hex("0001"));
    // An endpoint with nothing behind it answers with the header alone.
    rule(splitter, 0x7FEC, {hex("0002" "00000001" "00000005")}, hex("0002"));

    control.handleSettingsChanged();
    node.announce(QHostAddress(QStringLiteral("127.0.0.1")));

    QTRY_VERIFY_WITH_TIMEOUT(registry->getRdmDevice(splitter.toString()) && registry->getRdmDevice(gateway.toString()),
                             10000);
    RdmDevice *g = registry->getRdmDevice(gateway.toString());
    RdmDevice *s = registry->getRdmDevice(splitter.toString());
    // The endpoint is null until the endpoint list has been read, hence the test before the count.
    // Counts of 3 and 2 are reached only when both pages have been merged.
    QTRY_VERIFY_WITH_TIMEOUT(g->getRdmEndpoint(1) && g->getRdmEndpoint(1)->getDevCount() == 3, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(s->getRdmEndpoint(1) && s->getRdmEndpoint(1)->getDevCount() == 2, 20000);
    // The lists can be complete while labels and timings are still queued, so the checks wait for
    // an empty queue.
    QTRY_VERIFY_WITH_TIMEOUT(registry->getRdmMessageCount() == 0, 20000);

    QVERIFY(g->useApproved_E1_37_7_Version());
    QVERIFY(!s->useApproved_E1_37_7_Version());
    RdmEndpointInfo *out = g->getRdmEndpoint(1);
    QVERIFY(out->getPhysical());
    QCOMPARE(out->getLabel(), QStringLiteral("Out 1"));
    QCOMPARE(out->getUniverse(), quint16(0x21));
    QCOMPARE(out->getMode(), Rdm::endpoint_mode_output);
    QVERIFY(out->getStartCodeFilterEnabled());
    QVERIFY(out->getBackGroundDiscovery());
    QCOMPARE(out->getDiscoveryState(), Rdm::discovery_full);
    QCOMPARE(out->getActiveTiming(), quint8(1));
    // The texts are kept for the device model, not the endpoint, so setting 2 has a name although
    // setting 1 is active.
    QCOMPARE(container->getDevEndpointTimingDescr(g->getUniqueModelId(), 0, 2), QStringLiteral("Slow"));
    QCOMPARE(out->getListChangeNumber(), quint32(0x10));
    QCOMPARE(out->getUidStringList(),
             QStringList({behind[0].toString(), behind[1].toString(), behind[2].toString()}));

    QCOMPARE(s->getEndpointCount(), 2);
    RdmEndpointInfo *first = s->getRdmEndpoint(1);
    QCOMPARE(first->getLabel(), QStringLiteral("Split 0001"));
    QCOMPARE(first->getUniverse(), quint16(7));
    QVERIFY(first->getPhysical());
    QCOMPARE(first->getStartCodeFilter(), QByteArray(32, '\x0f'));
    QCOMPARE(first->getListAgeTime(), quint32(5));
    // The UIDs stay in the order of the pages and are not sorted.
    QCOMPARE(first->getUidStringList(), QStringList({behind[3].toString(), behind[0].toString()}));
    QCOMPARE(s->getRdmEndpoint(2)->getDevCount(), quint16(0));
    QCOMPARE(s->getRdmEndpoint(2)->getLabel(), QStringLiteral("Split 0002"));

    // Every responder behind them is a device of its own on the node's port.
    for (const T_Uid &uid : behind) {
        RdmDevice *found = registry->getRdmDevice(uid.toString());
        QVERIFY(found);
        QCOMPARE(found->getUniverse(), g->getUniverse());
        QCOMPARE(found->getPeerHost(), node.address());
    }
    // Gateway, splitter and four responders. The first responder is listed behind both and must be
    // registered once.
    QCOMPARE(registry->getRdmDevHash()->size(), 6);
    QVERIFY(control.hasRdmEndpointTreeModel(qMakePair(g, static_cast<RdmSubDevice *>(g))));
    QVERIFY(control.hasRdmEndpointTreeModel(qMakePair(s, static_cast<RdmSubDevice *>(s))));

    // Each spoke only its own numbering; the pages were asked until the end.
    for (const ArtRdm &request : node.requests()) {
        const quint16 pid = ScriptedArtNetNode::pidOf(request);
        // The destination UID starts at offset 2 of the message.
        const bool toSplitter = QByteArray(reinterpret_cast<const char *>(request.RdmData) + 2, 6) == uidBytes(splitter);
        if (toSplitter)
            QVERIFY2(pid < 0x0900 || pid > 0x090F, qPrintable(QString::number(pid, 16)));
        else
            QVERIFY2(pid < 0x7FD0 || pid > 0x7FEF, qPrintable(QString::number(pid, 16)));
    }
    QVERIFY(node.requestsFor(0x090B).size() >= 2);
    // Two pages for endpoint 1 and one for endpoint 2 make three; repeats are allowed, so this is
    // a lower limit.
    QVERIFY(node.requestsFor(0x7FEC).size() >= 3);
    // Nothing worse than the NACKs of parameters nobody scripted.
    for (const QString &line : qAsConst(rig.log))
        QVERIFY2(line.startsWith(QLatin1String("1 ")), qPrintable(line));
    registry->clearData();
}

QTEST_MAIN(tst_RdmControlGateway)
#include "tst_RdmControlGateway.moc"
