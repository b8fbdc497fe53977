// Forged answers through the real Art-Net engine over loopback: an answer is
// taken only from the node behind which its source UID was found, and one
// that no request of this controller waits for changes nothing; at most it
// makes the controller read the value again itself.

#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmNodeRig.h"
#include "ScriptedArtNetNode.h"

#include <QDomDocument>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

namespace {

const QHostAddress kController(QStringLiteral("127.0.0.1"));
const QHostAddress kNodeA(QStringLiteral("127.0.0.2"));
const QHostAddress kNodeB(QStringLiteral("127.0.0.3"));
const QHostAddress kNowhere(QStringLiteral("127.0.0.4"));
// Known from a project file only: it never answered an ArtPoll.
const QHostAddress kRestored(QStringLiteral("127.0.0.5"));

// The rig's controller is built with kOwn. A forged answer addressed to kOtherController therefore
// matches the awaited request in everything but its destination.
const T_Uid kOwn = T_Uid::fromIds(0x7FF0, 0x0A0B0C01);
const T_Uid kA = T_Uid::fromIds(0x7A71, 0x00000001);
const T_Uid kB = T_Uid::fromIds(0x7A72, 0x00000002);
const T_Uid kOtherController = T_Uid::fromIds(0x4F4C, 0x00000099);

const QByteArray kLabelA("Truss A");
const QByteArray kLabelB("Truss B");

// Selects the address the forging socket binds to, which is the source address the engine sees.
enum class Sender { NodeA, NodeB, Nowhere, Restored };
enum class Kind {
    Answer,        // ArtRdm DEVICE_LABEL answer
    TableOfDevices // ArtTodData naming A and a new UID
};

} // namespace

// Must stand at global scope, after the anonymous namespace; the data columns and QFETCH carry
// both enums inside a QVariant.
Q_DECLARE_METATYPE(Sender)
Q_DECLARE_METATYPE(Kind)

class tst_RdmControlForgery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void forgedAnswerChangesNothing_data();
    void forgedAnswerChangesNothing();
};

void tst_RdmControlForgery::initTestCase()
{
    // The signal spies store their arguments as QVariants, and the test later reads an ArtRdm back
    // out of one, so the types must be registered before any row runs.
    ArtNet::registerMetaTypes();
    qRegisterMetaType<Sender>();
    qRegisterMetaType<Kind>();
    // A skip here keeps all rows from running, so the fixed ports are not bound outside the
    // namespace.
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run");
    RdmTest::useFastQueue();
}

void tst_RdmControlForgery::cleanupTestCase()
{
    GlobalVar::instance()->shutdown();
}

void tst_RdmControlForgery::forgedAnswerChangesNothing_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Sender>("sender");
    QTest::addColumn<bool>("foreignDestination");
    QTest::addColumn<bool>("wrongTransaction");
    QTest::addColumn<int>("foreignCount"); // answers dropped for their sender
    QTest::addColumn<int>("reReads");      // GET DEVICE_LABEL asked of A again

    // Source UID, destination and transaction number all fit the last request; the sender's
    // address alone is wrong. The answer is counted as foreign and causes no re-read.
    QTest::newRow("third address") << Kind::Answer << Sender::Nowhere << false << false << 1 << 0;
    // The sender is right, so nothing is counted as foreign. The answer matches no request, and
    // its label is not taken over but asked of A once more.
    QTest::newRow("wrong transaction number") << Kind::Answer << Sender::NodeA << false << true << 0 << 1;
    QTest::newRow("foreign destination UID") << Kind::Answer << Sender::NodeA << true << false << 0 << 1;
    // Node B is a known, announced node, but A was found behind node A: being known is not enough
    // to answer for another node's device.
    QTest::newRow("source UID not registered at that node")
        << Kind::Answer << Sender::NodeB << false << false << 1 << 0;
    QTest::newRow("answer from a node known only from the project")
        << Kind::Answer << Sender::Restored << false << false << 1 << 0;
    // Tables move neither counter. These rows rest on the device count and on A keeping its host
    // and universe.
    QTest::newRow("table of devices from an unknown node")
        << Kind::TableOfDevices << Sender::Nowhere << false << false << 0 << 0;
    QTest::newRow("table of devices from a node known only from the project")
        << Kind::TableOfDevices << Sender::Restored << false << false << 0 << 0;
}

void tst_RdmControlForgery::forgedAnswerChangesNothing()
{
    QFETCH(Kind, kind);
    QFETCH(Sender, sender);
    QFETCH(bool, foreignDestination);
    QFETCH(bool, wrongTransaction);
    QFETCH(int, foreignCount);
    QFETCH(int, reReads);

    RdmTest::NodeRig rig(kOwn);
    QVERIFY(rig.listen());
    RdmDeviceData *registry = rig.registry;
    // Also needed at the start: a failed check returns from the function before the clearing at
    // its end, and its devices would reach the next row.
    registry->clearData();

    ScriptedArtNetNode nodeA(kNodeA);
    ScriptedArtNetNode nodeB(kNodeB);
    QVERIFY(nodeA.listen());
    QVERIFY(nodeB.listen());
    nodeA.setUniverse(0x0001);
    nodeB.setUniverse(0x0002);
    nodeA.addResponder(kA, 1);
    nodeB.addResponder(kB, 1);
    const QList<quint16> supported = {0x0082, 0x0400};
    nodeA.answer(kA, 0x0060, ScriptedArtNetNode::deviceInfo(0x0301, 0x0101, 1, 1, 1, 1, 1, 0, 0));
    nodeA.answer(kA, 0x0050, ScriptedArtNetNode::pids(supported));
    nodeA.answer(kA, 0x0082, kLabelA);
    nodeA.answer(kA, 0x0400, QByteArray::fromHex("00000010"));
    nodeB.answer(kB, 0x0060, ScriptedArtNetNode::deviceInfo(0x0302, 0x0101, 1, 1, 1, 1, 1, 0, 0));
    nodeB.answer(kB, 0x0050, ScriptedArtNetNode::pids(supported));
    nodeB.answer(kB, 0x0082, kLabelB);

    // A node of the project file, restored without what it last said.
    {
        // A separate store hears the poll reply and is saved to XML, which the rig's store then
        // loads. The rig thus knows the node without having received a reply from it.
        NetworkDeviceData heard;
        heard.processArtPollReply(ScriptedArtNetNode::pollReply(kRestored, 0x0044, 1), kRestored, ArtNet::Port);
        QDomDocument doc;
        QDomNode saved = heard.storeNetworkDevices(&doc);
        rig.store.loadNetworkDevices(&saved);
        QVERIFY(rig.store.getUniquePeer(kRestored));
        heard.shutdown();
    }

    rig.control.handleSettingsChanged();
    nodeA.announce(kController);
    nodeB.announce(kController);
    QTRY_VERIFY_WITH_TIMEOUT(registry->getRdmDevice(kA.toString()) && registry->getRdmDevice(kB.toString()), 10000);
    RdmDevice *a = registry->getRdmDevice(kA.toString());
    RdmDevice *b = registry->getRdmDevice(kB.toString());
    // The labels must have been read and the queue be empty before the counts below are taken, or
    // late discovery requests would be mistaken for re-reads.
    QTRY_COMPARE_WITH_TIMEOUT(a->getLabel(), QString::fromLatin1(kLabelA), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(b->getLabel(), QString::fromLatin1(kLabelB), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(registry->getRdmMessageCount(), 0, 10000);

    // The scripted nodes have already logged the discovery reads, so the checks at the end compare
    // differences, not totals.
    const int devices = registry->deviceCount();
    const int labelReadsA = nodeA.requestsFor(0x0082).size();
    const int labelReadsB = nodeB.requestsFor(0x0082).size();
    const int hoursReadsA = nodeA.requestsFor(0x0400).size();
    const int foreignBefore = rig.control.foreignAnswerCount();

    QUdpSocket forger;
    const QHostAddress from = sender == Sender::NodeA   ? kNodeA
                              : sender == Sender::NodeB ? kNodeB
                              : sender == Sender::Restored ? kRestored
                                                           : kNowhere;
    // Port 0 lets the system choose the source port. The rows sent from node A's address still
    // expect a foreign count of 0, so the sender is judged by address, not by port.
    QVERIFY(forger.bind(from, 0));
    QSignalSpy answers(&rig.engine, &ArtNetEngine::receivedArtRdm);
    QSignalSpy tables(&rig.engine, &ArtNetEngine::receivedArtTodData);
    if (kind == Kind::Answer) {
        ScriptedArtNetNode::Reply reply;
        reply.pd = QByteArray("Forged");
        // The cast keeps the number in one byte: if 255 is expected, the wrong number becomes 0,
        // which still differs.
        const quint8 transNo = quint8(a->getExpectedTransNo() + (wrongTransaction ? 1 : 0));
        const ArtRdm forged = ScriptedArtNetNode::makeResponse(kA, foreignDestination ? kOtherController : kOwn,
                                                               transNo, 0, 0x21, 0x0082, reply);
        forger.writeDatagram(reinterpret_cast<const char *>(&forged), sizeof forged, kController, ArtNet::Port);
        // The nodes may still be answering the controller's own requests.
        const auto forgedSeen = [&answers] {
            // Looks at content, since a count of answers could be met by a genuine one. RdmData
            // leaves out the start code, so the data length is at index 22 and the data begins at
            // 23: for "Forged" that is length 6, bytes 23 to 28.
            for (const QList<QVariant> &args : qAsConst(answers)) {
                const ArtRdm p = args.at(0).value<ArtRdm>();
                if (QByteArray(reinterpret_cast<const char *>(p.RdmData) + 23, p.RdmData[22]) == "Forged")
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(forgedSeen(), 5000);
    } else {
        auto tod = ArtNet::makeRecord<ArtTodData>(ArtNet::OpTodData);
        // Net 0 and address 0x44 give universe 0x0044, the one the restored node was saved with,
        // so that row's table fits what the project says of its sender. If it were accepted, the
        // new UID would raise the device count.
        tod.Port = 3;
        tod.Net = 0;
        tod.Address = 0x44;
        tod.UidCount = 2;
        tod.ToD[0] = kA;
        tod.ToD[1] = T_Uid::fromIds(0x7A73, 0x00000003);
        forger.writeDatagram(reinterpret_cast<const char *>(&tod), sizeof tod, kController, ArtNet::Port);
        QTRY_COMPARE_WITH_TIMEOUT(tables.size(), 1, 5000);
    }
    // The engine's receivers run before the spy's: the datagram is taken.

    QCOMPARE(rig.control.foreignAnswerCount() - foreignBefore, foreignCount);
    QCOMPARE(a->getLabel(), QString::fromLatin1(kLabelA));
    QCOMPARE(b->getLabel(), QString::fromLatin1(kLabelB));
    QCOMPARE(registry->deviceCount(), devices);
    // A table naming A from another address must not move A to that sender or to universe 0x0044.
    QCOMPARE(a->getPeerHost(), kNodeA);
    QCOMPARE(a->getUniverse(), quint16(0x0001));

    // A request queued now leaves behind any re-read the answer queued.
    rig.control.rdmGetDevHours(a);
    // Once node A has logged this request, a re-read queued earlier has been sent too. That makes
    // an expected count of 0 meaningful instead of merely early.
    QTRY_COMPARE_WITH_TIMEOUT(nodeA.requestsFor(0x0400).size(), hoursReadsA + 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(registry->getRdmMessageCount(), 0, 5000);
    // Compared exactly: an unmatched answer costs one extra read, not several, and a foreign one
    // costs none.
    QCOMPARE(nodeA.requestsFor(0x0082).size() - labelReadsA, reReads);
    QCOMPARE(nodeB.requestsFor(0x0082).size() - labelReadsB, 0);
    // What the device said to this controller's own read is kept.
    QTRY_COMPARE_WITH_TIMEOUT(a->getLabel(), QString::fromLatin1(kLabelA), 5000);
    registry->clearData();
}

QTEST_MAIN(tst_RdmControlForgery)
#include "tst_RdmControlForgery.moc"
