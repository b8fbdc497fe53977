/*
 * The tests drive a UdpMessageEngine over real loopback sockets and judge it by the signals it
 * emits, the datagrams it answers with and the warnings it logs. In most cases a test builds the
 * engine, connects its socket, hooks its listeners, sends a command and then calls
 * answersUntilSentinel, which returns once the engine has worked through its queue. The trigger
 * cases go one step further and wire in the device store and an Art-Net engine, so that a command
 * can be followed to the packet a node would get. The allow-list table needs no traffic and asks
 * the engine directly. The answer socket, the stored allow list and the collected warnings are
 * shared state, which init resets before each row.
 */
#include "ArtNetEngine.h"
#include "ArtNetRecords.h"
#include "NetworkDeviceData.h"
#include "Preferences.h"
#include "TextCommands.h"
#include "UdpMessageEngine.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtTest>

namespace {

// Filled by collectWarnings for the whole run and emptied by init, so a count taken in a test
// covers that test's row only.
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

// Keeps the text of warnings only and hands every message on to the handler that was installed
// before, so the normal test log stays complete.
void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings.append(message);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// The word must belong to no command family: the engine then answers it by itself, without any
// receiver connected, and no listener counts it.
const QByteArray kSentinel = "PING";

// Records one signal's emissions (QHostAddress is not a registered metatype,
// so QSignalSpy cannot hold it).
struct Received {
    // Both lists grow together, so index i of fields and index i of senders describe the same
    // emission.
    QList<QStringList> fields;
    QList<QHostAddress> senders;
    int count() const { return fields.size(); }
    template <typename Signal>
    void listen(UdpMessageEngine *engine, Signal signal)
    {
        // The lambda keeps a pointer to this object, so a Received must stay where it is for as
        // long as the engine can emit. With the engine as context, the connection ends when the
        // engine is destroyed.
        QObject::connect(engine, signal, engine, [this](const QStringList &f, const QHostAddress &a) {
            fields.append(f);
            senders.append(a);
        });
    }
};
// Has to match kSentinel and the engine's error format byte for byte, or every test that waits for
// the sentinel fails.
const QByteArray kSentinelAnswer = "ERROR|UNKNOWN_MESSAGE|PING";

} // namespace

// Commands go in on 127.0.0.x:51000 from a throw-away port; answers are
// collected on 51001. Each case is followed by a sentinel command from
// 127.0.0.1, whose answer proves that everything before it was handled.
class tst_UdpMessageEngine : public QObject
{
    Q_OBJECT

    QUdpSocket *m_answers = nullptr;

    // The address given here is the one the engine sees as the sender, which is what the allow
    // list is checked against. Port 0 lets the system pick a free port. A failed bind only logs a
    // warning, and the socket is returned all the same; it belongs to the test object and lives
    // until that is destroyed.
    QUdpSocket *senderFrom(const QString &ip)
    {
        auto *s = new QUdpSocket(this);
        if (!s->bind(QHostAddress(ip), 0))
            qWarning() << "cannot bind a sender to" << ip << s->errorString();
        return s;
    }

    // Datagrams that reached port 51001, up to and without the sentinel's answer.
    QList<QNetworkDatagram> answersUntilSentinel(QUdpSocket *sentinelSender)
    {
        bool answered = false;
        const QList<QNetworkDatagram> seen = TextCommands::sendUntilAnswer(
            *sentinelSender, *m_answers, QHostAddress::LocalHost, kSentinel, kSentinelAnswer, 5000, &answered);
        // QFAIL contains a plain return and would not compile in a function that returns a list.
        // qFail only records the failure, so the caller still goes on with the datagrams seen so
        // far.
        if (!answered)
            QTest::qFail("the sentinel was never answered", __FILE__, __LINE__);
        return seen;
    }

    // An invalid QVariant stands for a setting that was never stored: the key is removed, which
    // differs from storing an empty list. Tests call this before they build their engine.
    void setAllowList(const QVariant &value)
    {
        if (value.isValid())
            Preferences::instance()->setPref("Network", "commandAllowList", value);
        else {
            // Without arguments QSettings finds its storage by the organization and application
            // names, so this works only after initTestCase has set them.
            QSettings s;
            s.remove("Network/commandAllowList");
            s.sync();
        }
    }

private slots:
    void initTestCase()
    {
        // The names come first because settings are looked up under them; init already touches the
        // settings before the first test.
        QCoreApplication::setOrganizationName("CorvaneCo");
        QCoreApplication::setApplicationName("TessaraMonitor");
        g_previousHandler = qInstallMessageHandler(collectWarnings);
    }

    void init()
    {
        // Runs before every data row, so a list stored by one test cannot decide which senders the
        // next one accepts. Warnings are cleared after it, so nothing logged by the reset is
        // counted.
        setAllowList(QVariant());
        g_warnings.clear();
        m_answers = new QUdpSocket(this);
        // The port is bound before any engine exists; an answer sent to a port without a listener
        // would be lost.
        QVERIFY(m_answers->bind(QHostAddress::AnyIPv4, UdpMessageEngine::kAnswerPort));
    }

    void cleanup()
    {
        // Frees the answer port, so that the next init can bind it again.
        delete m_answers;
        m_answers = nullptr;
    }

    void commandsAreRoutedByTheirFirstField_data()
    {
        // The answer column tells null from empty: a default-constructed QByteArray means that no
        // answer may come, while anything else must arrive exactly as written.
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QString>("family");          // rdm, node, project or empty
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QByteArray>("answer");       // empty: none expected

        QTest::newRow("RDM") << QByteArray("RDM|GET|0001:00000001|DEVICE_INFO") << "rdm"
                             << QStringList{"RDM", "GET", "0001:00000001", "DEVICE_INFO"} << QByteArray();
        QTest::newRow("rdm lower case") << QByteArray("rdm|x") << "rdm" << QStringList{"rdm", "x"} << QByteArray();
        QTest::newRow("Rdm alone") << QByteArray("Rdm") << "rdm" << QStringList{"Rdm"} << QByteArray();
        QTest::newRow("NODE trigger") << QByteArray("NODE|TRIGGER|1|0a|ff|127.0.0.1") << "node"
                                      << QStringList{"NODE", "TRIGGER", "1", "0a", "ff", "127.0.0.1"} << QByteArray();
        // Three separators make four fields, so the trailing one yields an empty last field
        // instead of being dropped.
        QTest::newRow("empty fields kept") << QByteArray("node||a|") << "node"
                                           << QStringList{"node", "", "a", ""} << QByteArray();
        // The explicit length of 22 carries the bytes behind the zero into the datagram; without
        // it QByteArray would stop at the zero and the row would test nothing new.
        QTest::newRow("bytes after a zero ignored") << QByteArray("NODE|TRIGGER\0|RDM|junk", 22) << "node"
                                                    << QStringList{"NODE", "TRIGGER"} << QByteArray();
        QTest::newRow("PROJECT") << QByteArray("PROJECT|OPEN|x.tpj") << "project"
                                 << QStringList{"PROJECT", "OPEN", "x.tpj"} << QByteArray();
        QTest::newRow("unknown family") << QByteArray("HELLO|1|2") << "" << QStringList()
                                        << QByteArray("ERROR|UNKNOWN_MESSAGE|HELLO");
        QTest::newRow("empty datagram") << QByteArray() << "" << QStringList()
                                        << QByteArray("ERROR|UNKNOWN_MESSAGE|");
        // The text ends at the zero in front of RDM, so the first field is empty and the datagram
        // counts as unknown, not as an RDM command.
        QTest::newRow("leading zero byte") << QByteArray("\0RDM|x", 6) << "" << QStringList()
                                           << QByteArray("ERROR|UNKNOWN_MESSAGE|");
        // Case is ignored in the family name but blanks are not trimmed, and the echo keeps the
        // blank too.
        QTest::newRow("blank before RDM") << QByteArray(" RDM|x") << "" << QStringList()
                                          << QByteArray("ERROR|UNKNOWN_MESSAGE| RDM");
        // These bytes are not valid UTF-8, so decoding and encoding them that way would change the
        // echo. The field is cut at the separator, which leaves three bytes.
        QTest::newRow("latin-1 echoed byte for byte") << QByteArray("\xe9T\xc9|1") << "" << QStringList()
                                                      << QByteArray("ERROR|UNKNOWN_MESSAGE|\xe9T\xc9");
    }

    void commandsAreRoutedByTheirFirstField()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(QString, family);
        QFETCH(QStringList, fields);
        QFETCH(QByteArray, answer);

        UdpMessageEngine engine(QHostAddress("127.0.0.1"));
        QVERIFY(engine.connectSocket());
        Received rdm;
        rdm.listen(&engine, &UdpMessageEngine::receivedRdmMessage);
        Received node;
        node.listen(&engine, &UdpMessageEngine::receivedNodeMessage);
        Received project;
        project.listen(&engine, &UdpMessageEngine::receivedProjectMessage);

        QUdpSocket *sender = senderFrom("127.0.0.1");
        // For the empty datagram the expected result is 0, which still tells a sent datagram from
        // the -1 of a failed write.
        QCOMPARE(sender->writeDatagram(datagram, QHostAddress::LocalHost, 51000), qint64(datagram.size()));
        const QList<QNetworkDatagram> answers = answersUntilSentinel(sender);

        // All three signals are counted in every row, so a command that reaches a second family as
        // well, or a sentinel that is routed, fails here.
        QCOMPARE(rdm.count(), family == "rdm" ? 1 : 0);
        QCOMPARE(node.count(), family == "node" ? 1 : 0);
        QCOMPARE(project.count(), family == "project" ? 1 : 0);
        // Stays null for the rows without a family, where the zero counts above are the whole
        // check.
        Received *hit = family == "rdm" ? &rdm : family == "node" ? &node : family == "project" ? &project : nullptr;
        if (hit) {
            QCOMPARE(hit->fields.at(0), fields);
            QCOMPARE(hit->senders.at(0), QHostAddress("127.0.0.1"));
        }

        if (answer.isNull()) {
            QVERIFY(answers.isEmpty());
        } else {
            // The sentinel's own answer is not in the list, so one entry means exactly one answer
            // to the command.
            QCOMPARE(answers.size(), 1);
            QCOMPARE(answers.at(0).data(), answer);
            QCOMPARE(answers.at(0).destinationPort(), 51001);
        }
    }

    // A receiver's reply goes to port 51001 of the sender, never to its own port.
    void receiverAnswersReachPort51001()
    {
        UdpMessageEngine engine(QHostAddress("127.0.0.1"));
        QVERIFY(engine.connectSocket(51000));
        connect(&engine, &UdpMessageEngine::receivedNodeMessage, &engine,
                [&engine](const QStringList &fields, const QHostAddress &from) {
                    // For the command below, field 1 is TRIGGER, so the answer is TRIGGER|OK. The
                    // sentinel is no NODE message and never gets here. value() gives an empty
                    // string where a field is missing, while at() would assert.
                    engine.sendMessage(fields.value(1).toLatin1() + "|OK", from);
                });

        QUdpSocket *sender = senderFrom("127.0.0.1");
        sender->writeDatagram("NODE|TRIGGER|1|1|ff", QHostAddress::LocalHost, 51000);
        const QList<QNetworkDatagram> answers = answersUntilSentinel(sender);
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.at(0).data(), QByteArray("TRIGGER|OK"));
        QCOMPARE(answers.at(0).destinationPort(), 51001);
        // Checked after the sentinel's answer has come, when a reply to the sender's own port
        // would already be waiting.
        QVERIFY(!sender->hasPendingDatagrams());
    }

    void bindFailureIsReported()
    {
        QUdpSocket blocker;
        // DontShareAddress claims the port exclusively on all IPv4 addresses, so the engine's own
        // bind must fail while blocker lives.
        QVERIFY(blocker.bind(QHostAddress::AnyIPv4, 51000, QAbstractSocket::DontShareAddress));
        UdpMessageEngine engine(QHostAddress("127.0.0.1"));
        QVERIFY(!engine.connectSocket(51000));
    }

    void senderOffTheAllowListIsDroppedAndReportedOnce()
    {
        setAllowList(QStringList{"127.0.0.1"});
        UdpMessageEngine engine(QHostAddress("127.0.0.1"));
        QVERIFY(engine.connectSocket());
        Received rdm;
        rdm.listen(&engine, &UdpMessageEngine::receivedRdmMessage);
        Received node;
        node.listen(&engine, &UdpMessageEngine::receivedNodeMessage);

        QUdpSocket *stranger = senderFrom("127.0.0.2");
        // Each of the three would leave its own trace if it were accepted: an rdm signal, an error
        // answer for HELLO and a node signal.
        stranger->writeDatagram("RDM|GET|x", QHostAddress::LocalHost, 51000);
        stranger->writeDatagram("HELLO", QHostAddress::LocalHost, 51000);
        stranger->writeDatagram("NODE|TRIGGER|1|1|ff", QHostAddress::LocalHost, 51000);
        QUdpSocket *local = senderFrom("127.0.0.1");
        // A listed sender is still served after the drops, and its field y tells its message from
        // the stranger's x.
        local->writeDatagram("RDM|GET|y", QHostAddress::LocalHost, 51000);
        const QList<QNetworkDatagram> answers = answersUntilSentinel(local);

        QVERIFY2(answers.isEmpty(), "a dropped sender must get no answer");
        QCOMPARE(node.count(), 0);
        QCOMPARE(rdm.count(), 1);
        QCOMPARE(rdm.fields.at(0), (QStringList{"RDM", "GET", "y"}));
        // Three dropped datagrams give one warning that names the sender; the accepted address
        // must appear in none.
        QCOMPARE(g_warnings.filter("127.0.0.2").size(), 1);
        QCOMPARE(g_warnings.filter("127.0.0.1").size(), 0);
    }

    // A trigger is sent only as asked: a number out of its range or an
    // address that is not a node's gets the command's error answer and sends
    // nothing; the answer of a sent one says where it went.
    void triggerAnswers_data()
    {
        // Universe, channel and value are all hexadecimal. In the packet four constant bytes come
        // first, then two bytes of universe, two of channel and one of value, high byte first:
        // 7fff, 200 and ff become 7fff 0200 ff, where channel 200 is 512 in decimal.
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("sentTo");  // "node", "broadcast" or empty: nothing sent
        QTest::addColumn<QByteArray>("data"); // the ArtCommand's 9 data bytes

        const QByteArray none;
        // An empty sentTo makes the test demand that neither target got a packet, and the data
        // column is then not looked at.
        const auto refused = [&](const char *name, const QByteArray &command, const QByteArray &answer) {
            QTest::newRow(name) << command << answer << QString() << none;
        };
        QTest::newRow("to a node") << QByteArray("NODE|TRIGGER|7fff|200|ff|127.0.0.78") << QByteArray("NODE|TRIGGER|OK")
                                   << "node" << QByteArray::fromHex("00010001" "7fff" "0200" "ff");
        QTest::newRow("broadcast") << QByteArray("NODE|TRIGGER|0|1|0") << QByteArray("NODE|TRIGGER|BCAST|OK")
                                   << "broadcast" << QByteArray::fromHex("00010001" "0000" "0001" "00");
        // An empty address field counts as a missing one, unlike a malformed address, which is
        // refused below and must not turn into a broadcast.
        QTest::newRow("empty address field: broadcast")
            << QByteArray("NODE|TRIGGER|12|1|80|") << QByteArray("NODE|TRIGGER|BCAST|OK") << "broadcast"
            << QByteArray::fromHex("00010001" "0012" "0001" "80");
        QTest::newRow("IPv4-mapped node address")
            << QByteArray("NODE|TRIGGER|1|1|1|::ffff:127.0.0.78") << QByteArray("NODE|TRIGGER|OK") << "node"
            << QByteArray::fromHex("00010001" "0001" "0001" "01");

        refused("universe -1", "NODE|TRIGGER|-1|1|ff", "NODE|TRIGGER|INVALID_UNIVERSE");
        refused("universe 8000", "NODE|TRIGGER|8000|1|ff", "NODE|TRIGGER|INVALID_UNIVERSE");
        // Cut to 16 bits, 12345 would become the valid universe 2345, so the range has to be
        // checked before the number is narrowed.
        refused("universe 12345", "NODE|TRIGGER|12345|1|ff|127.0.0.78", "NODE|TRIGGER|INVALID_UNIVERSE");
        refused("universe not hexadecimal", "NODE|TRIGGER|1g|1|ff", "NODE|TRIGGER|INVALID_UNIVERSE");
        refused("channel 0", "NODE|TRIGGER|1|0|ff", "NODE|TRIGGER|INVALID_CHANNEL");
        // One above the highest channel, hexadecimal 200; channels start at 1, universes and
        // values at 0.
        refused("channel 201", "NODE|TRIGGER|1|201|ff", "NODE|TRIGGER|INVALID_CHANNEL");
        refused("channel -1", "NODE|TRIGGER|1|-1|ff", "NODE|TRIGGER|INVALID_CHANNEL");
        // Cut to 8 bits, 1ff would pass as ff and the 100 of the next row as 0.
        refused("value 1ff", "NODE|TRIGGER|1|1|1ff", "NODE|TRIGGER|INVALID_VALUE");
        refused("value 100", "NODE|TRIGGER|1|1|100|127.0.0.78", "NODE|TRIGGER|INVALID_VALUE");
        refused("value -1", "NODE|TRIGGER|1|1|-1", "NODE|TRIGGER|INVALID_VALUE");
        refused("value empty", "NODE|TRIGGER|1|1|", "NODE|TRIGGER|INVALID_VALUE");
        refused("address a word", "NODE|TRIGGER|1|1|ff|nowhere", "NODE|TRIGGER|INVALID_ADDRESS");
        refused("address 300.1.1.1", "NODE|TRIGGER|1|1|ff|300.1.1.1", "NODE|TRIGGER|INVALID_ADDRESS");
        refused("address IPv6", "NODE|TRIGGER|1|1|ff|::1", "NODE|TRIGGER|INVALID_ADDRESS");
        refused("address 0.0.0.0", "NODE|TRIGGER|1|1|ff|0.0.0.0", "NODE|TRIGGER|INVALID_ADDRESS");
    }

    void triggerAnswers()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, answer);
        QFETCH(QString, sentTo);
        QFETCH(QByteArray, data);

        // The program's wiring, with the Art-Net engine's broadcast address
        // on a loopback address of its own so that both targets can listen.
        UdpMessageEngine engine(QHostAddress("127.0.0.1"));
        QVERIFY(engine.connectSocket());
        NetworkDeviceData store;
        ArtNetEngine artNet(QHostAddress("127.0.0.1"), ArtNet::Port, 6, false);
        artNet.setBcast(QStringLiteral("127.0.0.77"));
        // The command runs from the engine to the store, which sends its answer back through the
        // engine and the packet through artNet. All live in one thread, so these direct
        // connections finish before the engine reads the sentinel.
        connect(&engine, &UdpMessageEngine::receivedNodeMessage, &store, &NetworkDeviceData::processUdpNodeMsg);
        connect(&store, &NetworkDeviceData::sendUdpMessage, &engine, &UdpMessageEngine::sendMessage);
        connect(&store, &NetworkDeviceData::sendArtCommand, &artNet, &ArtNetEngine::sendArtCommand);
        QUdpSocket broadcast, node;
        // Both targets listen before the command is sent, so a packet to the wrong one is noticed
        // as well.
        QVERIFY(broadcast.bind(QHostAddress("127.0.0.77"), ArtNet::Port));
        QVERIFY(node.bind(QHostAddress("127.0.0.78"), ArtNet::Port));

        QUdpSocket *sender = senderFrom("127.0.0.1");
        QCOMPARE(sender->writeDatagram(command, QHostAddress::LocalHost, 51000), qint64(command.size()));
        const QList<QNetworkDatagram> answers = answersUntilSentinel(sender);
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.at(0).data(), answer);

        // Loopback delivers at once: what was sent waits on its socket by now.
        QCOMPARE(broadcast.hasPendingDatagrams(), sentTo == "broadcast");
        QCOMPARE(node.hasPendingDatagrams(), sentTo == "node");
        if (sentTo.isEmpty())
            return;
        QUdpSocket &target = sentTo == "node" ? node : broadcast;
        const QByteArray sent = target.receiveDatagram().data();
        const auto parsed = ArtNet::parseArtCommand(sent.constData(), sent.size());
        QVERIFY(parsed);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(parsed->Data), 9), data);
        // One command sends one packet, not one for each target or a repeat.
        QVERIFY(!target.hasPendingDatagrams());
    }

    void allowList_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<bool>("accepted");

        // An invalid QVariant makes setAllowList remove the key, so these rows see the default:
        // every 127.x.x.x sender here passes, a foreign one does not.
        const QVariant absent;
        QTest::newRow("default: loopback") << absent << "127.0.0.1" << true;
        QTest::newRow("default: other loopback") << absent << "127.0.0.2" << true;
        QTest::newRow("default: foreign host") << absent << "10.0.0.9" << false;
        QTest::newRow("empty list: foreign host") << QVariant(QStringList()) << "10.0.0.9" << false;
        QTest::newRow("listed host") << QVariant(QStringList{"10.0.0.9"}) << "10.0.0.9" << true;
        // A list with a usable entry replaces the default instead of adding to it, so even this
        // computer is refused unless listed.
        QTest::newRow("list excludes loopback") << QVariant(QStringList{"10.0.0.9"}) << "127.0.0.1" << false;
        QTest::newRow("mapped IPv6 form") << QVariant(QStringList{"10.0.0.9"}) << "::ffff:10.0.0.9" << true;
        QTest::newRow("subnet inside") << QVariant(QStringList{"192.168.1.0/24"}) << "192.168.1.77" << true;
        QTest::newRow("subnet outside") << QVariant(QStringList{"192.168.1.0/24"}) << "192.168.2.1" << false;
        QTest::newRow("one text, several entries") << QVariant("10.0.0.9, 10.0.0.10") << "10.0.0.10" << true;
        // A list without one usable entry must not open the engine to everyone; with a usable
        // entry beside it, as in the next row, the bad one is just skipped.
        QTest::newRow("bad entries only: this computer") << QVariant(QStringList{"bogus"}) << "10.0.0.9" << false;
        QTest::newRow("bad entry skipped") << QVariant(QStringList{"bogus", "10.0.0.9"}) << "10.0.0.9" << true;
        QTest::newRow("IPv6 sender") << QVariant(QStringList{"10.0.0.9"}) << "fe80::1" << false;
    }

    void allowList()
    {
        QFETCH(QVariant, setting);
        QFETCH(QString, sender);
        QFETCH(bool, accepted);
        setAllowList(setting);
        // No socket is connected: acceptsSender is asked directly, which allows sender addresses
        // that this computer could not send from.
        const UdpMessageEngine engine(QHostAddress("127.0.0.1"));
        QCOMPARE(engine.acceptsSender(QHostAddress(sender)), accepted);
    }
};

QTEST_MAIN(tst_UdpMessageEngine)
#include "tst_UdpMessageEngine.moc"
