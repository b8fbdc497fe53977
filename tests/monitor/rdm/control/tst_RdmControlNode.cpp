// The controller over real sockets against the scripted Art-Net node: what
// olad's responders do not do on demand (ACK_OVERFLOW in parts, NACKed status
// texts, broken checksums and lengths, foreign UIDs, wrong transaction
// numbers, silence).

#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmNodeRig.h"
#include "RdmSlot.h"
#include "ScriptedArtNetNode.h"

#include <QtTest>

using Fault = ScriptedArtNetNode::Fault;
using Reply = ScriptedArtNetNode::Reply;
using Rule = ScriptedArtNetNode::Rule;

class tst_RdmControlNode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readsThroughEveryAnomaly();
};

void tst_RdmControlNode::initTestCase()
{
    ArtNet::registerMetaTypes();
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run");
    RdmTest::useFastQueue();
}

void tst_RdmControlNode::cleanupTestCase()
{
    GlobalVar::instance()->shutdown();
}

void tst_RdmControlNode::readsThroughEveryAnomaly()
{
    RdmTest::NodeRig rig(T_Uid::fromIds(0x7FF0, 0x0A0B0C0D));
    QVERIFY(rig.listen());
    RdmDeviceData *registry = rig.registry;
    RdmContainer *container = rig.container;
    RdmControl &control = rig.control;
    const QStringList &log = rig.log;

    ScriptedArtNetNode node(QHostAddress(QStringLiteral("127.0.0.2")));
    QVERIFY(node.listen());
    node.setUniverse(0x0005);
    const T_Uid uid = T_Uid::fromIds(0x7A70, 0x00000101);
    node.addResponder(uid, 1);
    auto rule = [&](quint16 pid, QList<Reply> replies, const QByteArray &prefix = QByteArray()) {
        Rule r;
        r.uid = uid;
        r.pid = pid;
        r.pdPrefix = prefix;
        r.replies = replies;
        node.addRule(r);
    };
    auto reply = [](const QByteArray &pd, quint8 type = 0, Fault fault = Fault::None) {
        Reply r;
        r.pd = pd;
        r.responseType = type;
        r.fault = fault;
        return r;
    };
    node.answer(uid, 0x0060, ScriptedArtNetNode::deviceInfo(0x0200, 0x0101, 3, 4, 1, 1, 10, 0, 0));
    rule(0x0050, {reply(ScriptedArtNetNode::pids({0x0082, 0x0120, 0x0080}), 3),
                  reply(ScriptedArtNetNode::pids({0x0400, 0x0081, 0x0121, 0x0122, 0x0030, 0x0031}))});
    rule(0x0120, {reply(QByteArray::fromHex("0000010001" "0001010002"), 3), reply(QByteArray::fromHex("0002010003"))});
    rule(0x0030, {reply(QByteArray::fromHex("0000" "02" "8001" "0000" "0000"), 3),
                  reply(QByteArray::fromHex("0000" "04" "8002" "0000" "0000"))});
    rule(0x0031, {reply(QByteArray::fromHex("0005"), 2)}, QByteArray::fromHex("8001"));
    rule(0x0031, {reply("Door open")}, QByteArray::fromHex("8002"));
    rule(0x0082, {reply("Lost", 0, Fault::BadChecksum)});
    rule(0x0400, {reply(QByteArray::fromHex("00000063"), 0, Fault::WrongTransNo)});
    rule(0x0080, {reply("nobody hears this", 0, Fault::Silence)});
    rule(0x00C0, {reply("v3", 0, Fault::ForeignDud)});
    rule(0x0081, {reply("Maker", 0, Fault::LongerLength)});

    control.handleSettingsChanged();
    node.announce(QHostAddress(QStringLiteral("127.0.0.1")));

    QTRY_VERIFY_WITH_TIMEOUT(registry->getRdmDevice(uid.toString()), 10000);
    RdmDevice *device = registry->getRdmDevice(uid.toString());
    QCOMPARE(device->getUniverse(), quint16(0x0005));
    QTRY_COMPARE_WITH_TIMEOUT(container->getStatusMsgId(device->getUniqueModelId(), 0x8002),
                              QStringLiteral("Door open"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(registry->getRdmMessageCount() == 0, 15000);
    QTest::qWait(500);
    QCOMPARE(registry->getRdmMessageCount(), 0);

    const quint64 model = device->getUniqueModelId();
    // Both parts of the supported parameters were read.
    QCOMPARE(node.requestsFor(0x0050).size(), 2);
    QVERIFY(container->devSupParamContains(model, 0x0082));
    QVERIFY(container->devSupParamContains(model, 0x0400));
    // Three slots from two parts. SLOT_INFO is asked by the chain and by the
    // default information of each SUPPORTED_PARAMETERS part; every read ends
    // with one DEFAULT_SLOT_VALUE, but not the ACK_OVERFLOW part.
    QVERIFY(container->getDevSlotInfoSlot(model, 0, 1, 0));
    QVERIFY(container->getDevSlotInfoSlot(model, 0, 1, 2));
    QCOMPARE(node.requestsFor(0x0120).size(), node.requestsFor(0x0122).size() + 1);
    // Two status messages from two parts; the NACKed text left its id unknown.
    QCOMPARE(device->getStatusMessages().size(), 2);
    QVERIFY(!container->statusMsgIdLkupContains(model, 0x8001));
    // Broken answers: nothing taken; a wrong number or a foreign destination
    // is logged, read once more and, answered the same way, not used.
    QVERIFY(device->getLabel().isEmpty());
    QCOMPARE(device->getDevHours(), quint32(0));
    QVERIFY(device->getSoftVerLabel() != QLatin1String("v3"));
    QVERIFY(device->getManLabel() != QLatin1String("Maker"));

    auto count = [&log](const QString &prefix) {
        int n = 0;
        for (const QString &line : log)
            n += line.startsWith(prefix) ? 1 : 0;
        return n;
    };
    // One line for each answer of each kind (some are asked more than once).
    QCOMPARE(count("2 Incorrect checkum"), node.requestsFor(0x0082).size());
    QCOMPARE(count("1 Unexpected transaction no"), node.requestsFor(0x0400).size());
    QCOMPARE(count("1 Unexpected DUID"), node.requestsFor(0x00C0).size());
    QCOMPARE(count("2 Invalid packet data length 5, expected 6 (max)"), node.requestsFor(0x0081).size());
    QVERIFY(node.requestsFor(0x0082).size() >= 1);
    QVERIFY(count("1 Nack with reason: ") >= 1);
    registry->clearData();
}

QTEST_MAIN(tst_RdmControlNode)
#include "tst_RdmControlNode.moc"
