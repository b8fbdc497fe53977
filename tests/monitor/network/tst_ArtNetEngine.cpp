/*
 * Drives an ArtNetEngine through real UDP sockets and compares whole datagrams byte by byte, in
 * both directions. For sending, a test calls the engine and waits until one of the listeners has
 * the expected number of datagrams. For receiving, the node socket writes raw bytes to the engine
 * and signal spies record what it emits. Engine and sockets share the test's thread, so nothing is
 * delivered until a wait lets the event loop run. To prove that something did not happen, tests
 * send a later marker datagram and look at what came before it.
 */
#include "ArtNetEngine.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QProcess>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

// The engine runs on 127.0.0.1:6454 inside the test's own network namespace,
// with 127.255.255.255 as its broadcast address. Two peers listen on the
// Art-Net port: one on the wildcard address (it hears broadcasts) and one on
// 127.0.0.2 (it hears what is sent to that address only). A third socket on
// 127.0.0.2:6000 plays a node that talks to the engine.
namespace {

const QHostAddress EngineIp(QStringLiteral("127.0.0.1"));
const QHostAddress PeerIp(QStringLiteral("127.0.0.2"));
const QHostAddress Bcast(QStringLiteral("127.255.255.255"));
const quint16 PeerPort = 6000;

// fromHex() skips characters that are no hex digits, so the spaces in strings such as "0052 000e
// 0000" just group the fields.
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

QByteArray zeros(int n)
{
    return QByteArray(n, '\0');
}

// Latin-1 text padded with zeros to a field's width.
QByteArray text(const char *t, int width)
{
    // The text must not be longer than the width, since nothing is cut here. For example
    // text("TessaraMonitor", 18) is 14 characters and 4 zeros.
    QByteArray b(t);
    return b + QByteArray(width - b.size(), '\0');
}

// The length is given because the identifier includes its zero byte. Built from the plain literal
// it would stop at 7 bytes.
const QByteArray Id("Art-Net\0", 8);

// Collects the datagrams that reach one address and port, in order of arrival. It fills up only
// while the event loop runs, so tests look at it through QTRY_COMPARE.
class Listener : public QObject
{
public:
    Listener(const QHostAddress &address, quint16 port)
    {
        // Both flags let several sockets hold port 6454 at once: the engine's and the two
        // listeners'. The result isn't checked here, so init() checks the socket state instead.
        socket.bind(address, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
        connect(&socket, &QUdpSocket::readyRead, this, [this] {
            // One readyRead may stand for several waiting datagrams and isn't repeated while they
            // stay unread, so the queue is emptied each time.
            while (socket.hasPendingDatagrams())
                datagrams << socket.receiveDatagram(4096);
        });
    }

    // Returns the Art-Net datagrams with the given OpCode in order of arrival. Tests index into
    // the result, so that order must be kept.
    QList<QNetworkDatagram> withOpCode(quint16 opCode) const
    {
        QList<QNetworkDatagram> out;
        for (const QNetworkDatagram &d : datagrams) {
            const QByteArray b = d.data();
            // The OpCode sits in bytes 8 and 9, low byte first, so shorter datagrams are left out
            // before it is read. The bytes 00 20 give 0x2000.
            if (b.size() >= 10 && b.startsWith(Id) && qFromLittleEndian<quint16>(b.constData() + 8) == opCode)
                out << d;
        }
        return out;
    }

    QUdpSocket socket;
    QList<QNetworkDatagram> datagrams;
};

} // namespace

// Each test function, and each row of a data-driven one, gets a new engine and new sockets from
// init() and loses them in cleanup(). Counters, cached records and queued datagrams therefore
// don't carry over from one case to the next.
class tst_ArtNetEngine : public QObject
{
    Q_OBJECT

    std::unique_ptr<ArtNetEngine> engine;
    std::unique_ptr<Listener> wild;    // 0.0.0.0:6454
    std::unique_ptr<Listener> unicast; // 127.0.0.2:6454
    std::unique_ptr<QUdpSocket> node;  // 127.0.0.2:6000

    void sendFromNode(const QByteArray &datagram)
    {
        QCOMPARE(node->writeDatagram(datagram, EngineIp, ArtNet::Port), qint64(datagram.size()));
    }

    // A datagram the engine is known to emit; once its signal arrives, every
    // datagram the node sent before it has been handled (loopback keeps order).
    void syncWithEngine()
    {
        QSignalSpy sync(engine.get(), &ArtNetEngine::receivedArtSync);
        // An ArtSync of 14 bytes: 8 of identifier, OpCode, version and two zero bytes. The engine
        // counts it too, so receive() adds one packet and 14 bytes to what it expects.
        sendFromNode(Id + hex("0052 000e 0000"));
        QVERIFY(sync.wait(5000));
    }

private slots:
    void initTestCase()
    {
        // The checks read diagnostic lines, which are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("tessara.network.debug=true"));
        // Skipping here skips the whole class. Without the namespace the fixed port could be in
        // use and the broadcasts would reach other programs.
        if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
            QSKIP("needs the private network namespace of tests/support/isolated-run (port 6454 and loopback broadcast)");
        ArtNet::registerMetaTypes();
    }

    void init()
    {
        // The last argument turns the automatic answer to polls on. noAutoReplyWhenOff() builds
        // its engine with false.
        engine = std::make_unique<ArtNetEngine>(EngineIp, ArtNet::Port, 6, true);
        engine->setArtPollReplyShortName(QStringLiteral("TessaraMonitor"));
        engine->setArtPollReplyLongName(QStringLiteral("Corvane TessaraMonitor"));
        engine->setBcast(Bcast.toString());
        engine->setMac(QStringLiteral("00:11:22:33:44:55"));
        QVERIFY(engine->connectSocket());
        wild = std::make_unique<Listener>(QHostAddress::AnyIPv4, ArtNet::Port);
        unicast = std::make_unique<Listener>(PeerIp, ArtNet::Port);
        // A listener that failed to bind would hear nothing, and checks that expect silence would
        // pass for the wrong reason.
        QCOMPARE(wild->socket.state(), QAbstractSocket::BoundState);
        QCOMPARE(unicast->socket.state(), QAbstractSocket::BoundState);
        node = std::make_unique<QUdpSocket>();
        QVERIFY(node->bind(PeerIp, PeerPort));
    }

    void cleanup()
    {
        // Closing the sockets also throws away datagrams still queued in them, and frees port 6454
        // for the next init().
        node.reset();
        unicast.reset();
        wild.reset();
        engine.reset();
    }

    void pollIsBroadcastEveryPeriod()
    {
        // Calls the timer's slot directly, so the test has one poll to look at and needn't wait
        // for the period.
        engine->autoPollTimedOut();
        QTRY_COMPARE(wild->withOpCode(ArtNet::OpPoll).size(), 1);
        const QNetworkDatagram d = wild->withOpCode(ArtNet::OpPoll).first();
        QCOMPARE(d.data(), Id                   // ID
                               + hex("0020")    // OpCode ArtPoll, LE
                               + hex("00")      // ProtVerHi
                               + hex("0e")      // ProtVerLo 14
                               + hex("00")      // TalkToMe: broadcast the replies
                               + hex("00"));    // Priority
        QCOMPARE(d.senderAddress(), EngineIp);
        // Polls leave from the Art-Net port itself, not from a port picked by the system.
        QCOMPARE(d.senderPort(), int(ArtNet::Port));
        QCOMPARE(d.destinationAddress(), Bcast);
    }

    void limitedBroadcastSendsEachPollTwice()
    {
        engine->useLimitedBroadcast(true);
        engine->autoPollTimedOut();
        // One call gives two datagrams with the same bytes: first to the configured broadcast
        // address, then to 255.255.255.255.
        QTRY_COMPARE(wild->withOpCode(ArtNet::OpPoll).size(), 2);
        const auto polls = wild->withOpCode(ArtNet::OpPoll);
        QCOMPARE(polls.at(0).destinationAddress(), Bcast);
        QCOMPARE(polls.at(1).destinationAddress(), QHostAddress(QHostAddress::Broadcast));
        QCOMPARE(polls.at(1).data(), polls.at(0).data());
    }

    void pollTimerRunsOnceStarted()
    {
        engine->startAutoPoll();
        // A second poll can't come from a single shot, so two of them show that the timer repeats.
        QTRY_VERIFY_WITH_TIMEOUT(wild->withOpCode(ArtNet::OpPoll).size() >= 2, 5000);
    }

    void autoReply_data()
    {
        QTest::addColumn<quint8>("talkToMe");
        QTest::addColumn<bool>("toPoller");
        QTest::newRow("bit 0 set: to the poller") << quint8(0x01) << true;
        QTest::newRow("clear: broadcast") << quint8(0x00) << false;
        // Bit 1 is set but bit 0 is clear. A test for "not zero" instead of bit 0 would send this
        // reply to the poller.
        QTest::newRow("other bits only: broadcast") << quint8(0x02) << false;
    }

    void autoReply()
    {
        QFETCH(quint8, talkToMe);
        QFETCH(bool, toPoller);
        QSignalSpy polls(engine.get(), &ArtNetEngine::receivedArtPoll);
        // TalkToMe is byte 12, right after the two version bytes, and the priority byte follows.
        sendFromNode(Id + hex("0020 000e") + QByteArray(1, char(talkToMe)) + hex("00"));
        QVERIFY(polls.wait(5000));
        QCOMPARE(polls.first().at(1).value<QHostAddress>(), PeerIp);
        QCOMPARE(polls.first().at(2).value<quint16>(), PeerPort);

        // The whole reply is spelled out field by field, so a moved, resized or wrongly ordered
        // field shows up. Note the mixed byte order: the port 6454 (0x1936) goes out low byte
        // first as 36 19, the OEM code 0x7FF0 high byte first as 7F F0.
        const QByteArray expected = Id                                  // ID
                                    + hex("0021")                       // OpCode ArtPollReply, LE
                                    + hex("7f000001")                   // IP address 127.0.0.1
                                    + hex("3619")                       // Port 6454, LE
                                    + hex("00")                         // VersInfoH
                                    + hex("00")                         // VersInfoL
                                    + hex("00")                         // NetSwitch
                                    + hex("00")                         // SubSwitch
                                    + hex("7ff0")                       // Oem, BE: the program's own code
                                    + hex("00")                         // Ubea version
                                    + hex("00")                         // Status1
                                    + hex("0000")                       // EstaMan
                                    + text("TessaraMonitor", 18)        // ShortName
                                    + text("Corvane TessaraMonitor", 64) // LongName
                                    + zeros(64)                         // NodeReport
                                    + hex("0000")                       // NumPorts
                                    + zeros(4)                          // PortTypes
                                    + zeros(4)                          // GoodInput
                                    + zeros(4)                          // GoodOutput
                                    + zeros(4)                          // SwIn
                                    + zeros(4)                          // SwOut
                                    + hex("00")                         // SwVideo
                                    + hex("00")                         // SwMacro
                                    + hex("00")                         // SwRemote
                                    + zeros(3)                          // Spare
                                    + hex("06")                         // Style
                                    + hex("001122334455")               // MAC
                                    + zeros(4)                          // BindIp
                                    + hex("00")                         // BindIndex
                                    + hex("08")                         // Status2: 15-bit port-addresses
                                    + zeros(26);                        // Filler
        // Checks the expected value itself: a field left out or given a wrong width above is
        // caught here, before it is compared with the engine's reply.
        QCOMPARE(expected.size(), 239);

        Listener *receiver = toPoller ? unicast.get() : wild.get();
        QTRY_COMPARE(receiver->withOpCode(ArtNet::OpPollReply).size(), 1);
        const QNetworkDatagram reply = receiver->withOpCode(ArtNet::OpPollReply).first();
        QCOMPARE(reply.data(), expected);
        QCOMPARE(reply.destinationAddress(), toPoller ? PeerIp : Bcast);
        if (!toPoller) {
            // Nothing went to the poller: a later datagram to it arrives alone.
            engine->sendArtTodRequest({}, 0, PeerIp);
            QTRY_COMPARE(unicast->datagrams.size(), 1);
            QCOMPARE(unicast->withOpCode(ArtNet::OpTodRequest).size(), 1);
        }
    }

    void noAutoReplyWhenOff()
    {
        engine.reset();
        engine = std::make_unique<ArtNetEngine>(EngineIp, ArtNet::Port, 6, false);
        engine->setBcast(Bcast.toString());
        QVERIFY(engine->connectSocket());
        QSignalSpy polls(engine.get(), &ArtNetEngine::receivedArtPoll);
        sendFromNode(Id + hex("0020 000e 01 00"));
        QVERIFY(polls.wait(5000));
        // Serves as the marker. A reply to the poll would have been sent before it, so the request
        // being the sole datagram shows that there was none.
        engine->sendArtTodRequest({}, 0, PeerIp);
        QTRY_COMPARE(unicast->datagrams.size(), 1);
        QCOMPARE(unicast->withOpCode(ArtNet::OpPollReply).size(), 0);
    }

    // What the engine does with each kind of received datagram.
    // Each case twice: as the first datagram of a read pass, and behind
    // another datagram, where the engine reads in batches.
    void receive_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        // Being counted and being emitted are separate: a datagram with the right identifier
        // enters the statistics even when no signal follows.
        QTest::addColumn<bool>("counted");
        QTest::addColumn<qint64>("countedBytes");
        QTest::addColumn<QString>("emitted"); // signal name, empty for none
        QTest::addColumn<bool>("batched");
        // Adds two rows per call, the second with " (batched)" after its name. An empty signal
        // name means that none of the watched signals may fire.
        const auto row = [](const char *name, const QByteArray &datagram, bool counted, qint64 bytes,
                            const char *emitted) {
            for (bool batched : {false, true}) {
                QTest::addRow("%s%s", name, batched ? " (batched)" : "")
                    << datagram << counted << bytes << QString::fromLatin1(emitted) << batched;
            }
        };

        // 8 bytes of identifier, 2 of OpCode and 229 zeros make the full 239 bytes. The next row
        // drops one byte, which is enough to lose the signal but not the count.
        const QByteArray reply = Id + hex("0021") + zeros(229);
        row("ArtPollReply of 239 bytes", reply, true, 239, "receivedArtPollReply");
        row("short ArtPollReply", reply.left(238), true, 238, "");
        // The eighth byte is X instead of zero, so this must be treated as foreign although its
        // first seven characters match.
        row("identifier without its zero byte", QByteArray("Art-NetX") + hex("0021") + zeros(229), false, 0, "");
        row("foreign datagram", "hello, world", false, 0, "");
        // The identifier alone is Art-Net: counted, though it names no OpCode.
        row("identifier alone", Id, true, 8, "");
        row("unknown OpCode 0x9700", Id + hex("0097 000e"), true, 12, "");
        row("ArtDmx of 20 bytes", Id + hex("0050 000e 00 00 0000 0002 ff80"), true, 20, "receivedArtDmx");
        row("ArtPoll", Id + hex("0020 000e 00 00"), true, 14, "receivedArtPoll");
        // The version field is 0 rather than 14, yet the signal is expected: the version doesn't
        // filter received ArtDmx.
        row("ArtDmx of another protocol version", Id + hex("0050 0000 00 00 0000 0000"), true, 18, "receivedArtDmx");
        row("ArtCommand", Id + hex("0024 000e 7ff3 0000"), true, 16, "receivedArtCommand");
        // Only 28 bytes of a record that can hold 1228. Unlike ArtPollReply, this kind is accepted
        // when shorter than its record.
        row("ArtTodData", Id + hex("0081 000e") + zeros(16), true, 28, "receivedArtTodData");
        row("ArtRdm", Id + hex("0083 000e") + zeros(40), true, 52, "receivedArtRdm");
        // 12 bytes and 2000 more are sent, but the statistics count the 1228 that are kept.
        row("oversized ArtTodData cut at 1228", Id + hex("0081 000e") + QByteArray(2000, '\x5a'), true, 1228,
            "receivedArtTodData");
    }

    void receive()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(bool, counted);
        QFETCH(qint64, countedBytes);
        QFETCH(QString, emitted);
        QFETCH(bool, batched);

        // The signals are looked up by name in the meta object, so a row can name its signal as
        // text. ArtSync is left out because syncWithEngine() causes one in each row.
        const char *signalNames[] = {"receivedArtPoll", "receivedArtPollReply", "receivedArtCommand",
                                     "receivedArtDmx", "receivedArtTodData", "receivedArtRdm"};
        QHash<QString, QSignalSpy *> spies;
        const QMetaObject *mo = engine->metaObject();
        for (const char *name : signalNames) {
            // Starting at methodOffset() passes over the methods inherited from QObject.
            for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
                if (mo->method(i).name() == name)
                    spies.insert(name, new QSignalSpy(engine.get(), mo->method(i)));
            }
        }
        // A name that matched no signal would leave its spy out without notice, and the silence
        // expected from it would never be checked.
        QCOMPARE(spies.size(), 6);

        engine->resetPacketCount();
        engine->getBytesPerSecond(); // clears the byte count (when not zero)
        // Taken as a base and subtracted below, so the check holds whatever the counter shows at
        // this point.
        const quint64 bytesBefore = engine->getByteCount();
        if (batched)
            sendFromNode("not Art-Net"); // neither counted nor emitted
        sendFromNode(datagram);
        // Once the ArtSync has come through, the datagram under test has been handled, so a spy
        // that is still empty means no signal.
        syncWithEngine();

        QCOMPARE(engine->getPacketCount(), quint32(counted ? 2 : 1)); // + the ArtSync
        // For the identifier alone this is 8 + 14 = 22 bytes in 2 packets. For a foreign datagram
        // it is 0 + 14 bytes in 1 packet.
        QCOMPARE(engine->getByteCount() - bytesBefore, quint64(countedBytes + 14));
        for (auto it = spies.cbegin(); it != spies.cend(); ++it) {
            // Covers both directions: the named signal fired once, and the other five did not
            // fire.
            QCOMPARE(it.value()->size(), it.key() == emitted ? 1 : 0);
            if (it.key() == emitted) {
                QCOMPARE(it.value()->first().at(1).value<QHostAddress>(), PeerIp);
                QCOMPARE(it.value()->first().at(2).value<quint16>(), PeerPort);
            }
        }
        qDeleteAll(spies);
    }

    void receivedRecordsCarryNoBytesOfEarlierDatagrams()
    {
        // Back to back, so all but the first are read in one batch.
        QSignalSpy dmx(engine.get(), &ArtNetEngine::receivedArtDmx);
        QSignalSpy tod(engine.get(), &ArtNetEngine::receivedArtTodData);
        const QByteArray big = Id + hex("0081 000e") + QByteArray(2000, '\x5a');
        // The port-address has its low byte first and the length its high byte first: 01 00 is
        // port-address 1 and 02 00 is 512 slots. Filling the slots with 0xAA makes leftovers
        // visible in the next record.
        sendFromNode(Id + hex("0050 000e 00 00 0100 0200") + QByteArray(512, '\xaa'));
        sendFromNode(Id + hex("0050 000e 07 00 0201 0200 1122")); // Length 512, two slots sent
        // A large ArtTodData goes before the small one for the same reason: its 0x5A bytes would
        // show up in the small record if the buffer weren't cleared.
        sendFromNode(big);
        sendFromNode(Id + hex("0081 000e 01 02"));
        QTRY_COMPARE(dmx.size(), 2);
        QTRY_COMPARE(tod.size(), 2);

        const ArtDmx full = dmx.at(0).at(0).value<ArtDmx>();
        QCOMPARE(full.length(), quint16(512));
        QCOMPARE(full.portAddress(), quint16(0x0001));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(full.Data), 512), QByteArray(512, '\xaa'));

        const ArtDmx shortDmx = dmx.at(1).at(0).value<ArtDmx>();
        QCOMPARE(shortDmx.Sequence, quint8(7));
        QCOMPARE(shortDmx.portAddress(), quint16(0x0102));
        // The datagram claims 512 slots but brings 2. The length is lowered to what arrived, so a
        // receiver that trusts length() doesn't take the zero fill for levels.
        QCOMPARE(shortDmx.length(), quint16(2)); // never more than arrived
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(shortDmx.Data), 512), hex("1122") + zeros(510));

        const ArtTodData cut = tod.at(0).at(0).value<ArtTodData>();
        // The record is compared as raw memory, which works because its layout is that of the
        // datagram, without padding.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&cut), 1228), big.left(1228));
        const ArtTodData small = tod.at(1).at(0).value<ArtTodData>();
        // 14 bytes arrived: 12 of header and 2 more. The other 1214 of the 1228 must be zero.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&small), 1228), Id + hex("0081 000e 01 02") + zeros(1214));
    }

    void receiverSpinningTheEventLoop()
    {
        // A receiver that runs a nested event loop while the engine is in the
        // middle of a batch: nothing is lost, nothing doubled, and the engine
        // still hears afterwards.
        QList<int> sequences;
        bool nested = false;
        connect(engine.get(), &ArtNetEngine::receivedArtDmx, this, [&](ArtDmx dmx, QHostAddress, quint16) {
            sequences << dmx.Sequence;
            // Only the first datagram runs the nested loops. The later ones, including those
            // delivered inside these loops, just add their sequence number.
            if (nested)
                return;
            nested = true;
            // Sent from within the handler, so these three arrive while the engine is still busy
            // with the earlier batch.
            for (int seq = 6; seq <= 8; ++seq)
                sendFromNode(Id + hex("0050 000e") + QByteArray(1, char(seq)) + hex("00 0000 0000"));
            // The socket is readable all along: each round sees its notifier.
            for (int round = 0; round < 5; ++round) {
                QEventLoop loop;
                // A timer of 0 ms ends the loop after it has had a chance to deliver socket
                // events, so five rounds give the notifier five chances to re-enter the engine.
                QTimer::singleShot(0, &loop, &QEventLoop::quit);
                loop.exec();
            }
        });
        for (int seq = 1; seq <= 5; ++seq)
            sendFromNode(Id + hex("0050 000e") + QByteArray(1, char(seq)) + hex("00 0000 0000"));
        QTRY_COMPARE(sequences.size(), 8);
        // A datagram handled twice would have been recorded by now, so the list compared below is
        // final.
        syncWithEngine();
        // The nested loops may deliver later datagrams before earlier ones. Order isn't promised
        // here, just that each number occurs once.
        std::sort(sequences.begin(), sequences.end());
        QCOMPARE(sequences, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        // One more round trip shows that the socket's notifier still works after the nested reads.
        syncWithEngine();
    }

    void ownBroadcastsComeBackAsNodes()
    {
        // The program can find itself among the Art-Net nodes.
        QSignalSpy replies(engine.get(), &ArtNetEngine::receivedArtPollReply);
        // The poll goes to the broadcast address, the engine receives it as well and answers by
        // broadcast, and so hears its own reply. A device list fed by these signals has to expect
        // the program's own entry.
        engine->autoPollTimedOut();
        QVERIFY(replies.wait(5000));
        QCOMPARE(replies.first().at(1).value<QHostAddress>(), EngineIp);
        QCOMPARE(replies.first().at(0).value<ArtPollReply>().oem(), quint16(0x7FF0));
    }

    void sendArtDmxPackets()
    {
        QByteArray levels(512, '\0');
        // char(i) wraps after 255, so the 512 slots run through 0 to 255 twice and a shifted
        // payload would be noticed.
        for (int i = 0; i < levels.size(); ++i)
            levels[i] = char(i);
        // The first port-address is above the last, an empty range. If it sent anything, the count
        // of 4 or the addresses below would not match.
        engine->sendArtDmxPackets(5, 3, levels); // nothing
        engine->sendArtDmxPackets(0, 3, levels);
        QTRY_COMPARE(wild->withOpCode(ArtNet::OpDmx).size(), 4);
        const auto frames = wild->withOpCode(ArtNet::OpDmx);
        for (int u = 0; u < 4; ++u) {
            QCOMPARE(frames.at(u).data(), Id                              // ID
                                              + hex("0050")               // OpCode ArtDmx, LE
                                              + hex("000e")               // ProtVer 14
                                              + hex("00")                 // Sequence: not used
                                              + hex("00")                 // Physical
                                              + QByteArray(1, char(u))    // SubUni
                                              + hex("00")                 // Net
                                              + hex("0200")               // Length 512, BE
                                              + levels);                  // Data
            QCOMPARE(frames.at(u).destinationAddress(), Bcast);
        }

        // A shorter frame clears the slots past its length; port-address LE.
        engine->sendArtDmxPackets(0x0102, 0x0102, hex("0102"));
        QTRY_COMPARE(wild->withOpCode(ArtNet::OpDmx).size(), 5);
        // The datagram keeps its full 530 bytes, 18 of header and 512 slots. Length says 2, and
        // the slots behind them are zero instead of the levels of the frame before.
        QCOMPARE(wild->withOpCode(ArtNet::OpDmx).at(4).data(),
                 Id + hex("0050 000e 00 00") + hex("0201") /* port-address 0x0102, LE */
                     + hex("0002") /* Length 2 */ + hex("0102") + zeros(510));

        // More than a universe is cut to 512 slots.
        engine->sendArtDmxPackets(7, 7, QByteArray(600, '\x33'));
        QTRY_COMPARE(wild->withOpCode(ArtNet::OpDmx).size(), 6);
        QCOMPARE(wild->withOpCode(ArtNet::OpDmx).at(5).data(),
                 Id + hex("0050 000e 00 00 0700 0200") + QByteArray(512, '\x33'));
    }

    // A burst of many universes leaves as one datagram per universe, in
    // order, each with its own port-address and the same 512 slots, up to
    // the last port-address.
    void sendArtDmxPacketsBurst()
    {
        const int n = 150;
        // Gives 0x7F6A, so the 150 universes end exactly at 0x7FFF, the highest 15-bit
        // port-address. Their low bytes run from 6A to FF under the same high byte 7F.
        const quint32 first = 0x7FFF - quint32(n - 1);
        // The listener can't read while the engine sends in the same thread. The 150 datagrams of
        // 530 bytes must all wait in the kernel, so a larger buffer is requested.
        wild->socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4 * 1024 * 1024);
        QByteArray levels(512, '\0');
        for (int i = 0; i < levels.size(); ++i)
            levels[i] = char(255 - i);
        engine->sendArtDmxPackets(first, first + n - 1, levels);
        QTRY_COMPARE(wild->withOpCode(ArtNet::OpDmx).size(), n);
        const auto frames = wild->withOpCode(ArtNet::OpDmx);
        for (int i = 0; i < n; ++i) {
            // The index gives the expected port-address, so the comparison checks order and
            // completeness along with the content.
            const quint32 u = first + quint32(i);
            QCOMPARE(frames.at(i).data(), Id + hex("0050 000e 00 00") + QByteArray(1, char(u & 0xFF))
                                              + QByteArray(1, char((u >> 8) & 0xFF)) + hex("0200") + levels);
            QCOMPARE(frames.at(i).destinationAddress(), Bcast);
            QCOMPARE(frames.at(i).destinationPort(), int(ArtNet::Port));
        }
        // The counter must agree with the listener: nothing was given up while sending.
        QCOMPARE(engine->droppedArtDmx(), quint64(0));
    }

    // A route the kernel cannot hand a burst of segments to (here one whose
    // MTU is below an ArtDmx datagram's, so the datagrams leave fragmented)
    // still gets every datagram of the burst, one message each.
    void burstWithoutSegmentation()
    {
        const QString setup = QStringLiteral(
            "ip link add art0 type veth peer name art1 && ip addr add 10.77.0.1/24 brd + dev art0"
            " && ip link set art0 mtu 500 up && ip link set art1 up");
        QCOMPARE(QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), setup}), 0);
        // Runs beside the engine from init(): both use port 6454, but on different addresses.
        ArtNetEngine small(QHostAddress(QStringLiteral("10.77.0.1")), ArtNet::Port, 6, false);
        small.setBcast(QStringLiteral("10.77.0.255"));
        QVERIFY(small.connectSocket());
        const int n = 150;
        wild->socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4 * 1024 * 1024);
        small.sendArtDmxPackets(0, n - 1, QByteArray(512, '\x42'));
        // The listener on the wildcard address also hears the local copy of this net's broadcasts,
        // so no peer on art1 is needed.
        QTRY_COMPARE(wild->withOpCode(ArtNet::OpDmx).size(), n);
        const auto frames = wild->withOpCode(ArtNet::OpDmx);
        for (int u = 0; u < n; ++u) {
            QCOMPARE(frames.at(u).data(), Id + hex("0050 000e 00 00") + QByteArray(1, char(u)) + hex("00 0200")
                                              + QByteArray(512, '\x42'));
            QCOMPARE(frames.at(u).destinationAddress(), QHostAddress(QStringLiteral("10.77.0.255")));
        }
        QCOMPARE(small.droppedArtDmx(), quint64(0));
        // Removing one end of the pair removes the other with it.
        QProcess::execute(QStringLiteral("ip"), {"link", "del", "art0"});
    }

    void sendRecordsWhole()
    {
        ArtCommand cmd = ArtNet::makeRecord<ArtCommand>(ArtNet::OpCommand);
        qToBigEndian<quint16>(0x7FF3, cmd.EstaMan);
        cmd.setLength(3);
        // The count of 3 takes the terminating zero along, and setLength(3) counts it too.
        std::memcpy(cmd.Data, "ab\0", 3);
        engine->sendArtCommand(cmd, PeerIp);
        QTRY_COMPARE(unicast->datagrams.size(), 1);
        // Length says 3, but the record goes out whole, 16 bytes of header and the full 512-byte
        // data field with zeros behind the text.
        QCOMPARE(unicast->datagrams.at(0).data(), Id                     // ID
                                                      + hex("0024")      // OpCode ArtCommand, LE
                                                      + hex("000e")      // ProtVer 14
                                                      + hex("7ff3")      // EstaMan, BE
                                                      + hex("0003")      // Length, BE
                                                      + QByteArray("ab\0", 3) + zeros(509)); // Data

        ArtDmx dmx = ArtNet::makeRecord<ArtDmx>(ArtNet::OpDmx);
        // The highest port-address shows the byte order: the low byte FF goes first, then 7F,
        // while the length 1 is sent as 00 01.
        dmx.setPortAddress(0x7FFF);
        dmx.setLength(1);
        dmx.Data[0] = 0xFF;
        engine->sendArtDmx(dmx, QHostAddress()); // null: the broadcast address
        QTRY_COMPARE(wild->withOpCode(ArtNet::OpDmx).size(), 1);
        QCOMPARE(wild->withOpCode(ArtNet::OpDmx).first().data(),
                 Id + hex("0050 000e 00 00 ff7f 0001 ff") + zeros(511));

        engine->sendArtSync();
        QTRY_COMPARE(wild->withOpCode(ArtNet::OpSync).size(), 1);
        QCOMPARE(wild->withOpCode(ArtNet::OpSync).first().data(), Id       // ID
                                                                      + hex("0052") // OpCode ArtSync
                                                                      + hex("000e") // ProtVer 14
                                                                      + hex("00")   // Aux1
                                                                      + hex("00")); // Aux2
        QCOMPARE(wild->withOpCode(ArtNet::OpSync).first().destinationAddress(), Bcast);
    }

    void sendArtRdm()
    {
        ArtRdm rdm;
        std::memset(&rdm, 0xEE, sizeof rdm); // stale bytes past the message
        const ArtRdm header = ArtNet::makeRecord<ArtRdm>(ArtNet::OpRdm);
        // Copies the prepared header and stops at RdmData, so the 0xEE bytes stay in the data area
        // as if left from an earlier message.
        std::memcpy(&rdm, &header, offsetof(ArtRdm, RdmData));
        rdm.RdmVer = 1;
        rdm.Net = 0x01;
        rdm.Address = 0x23;
        rdm.RdmData[0] = 0x01;  // sub-start code
        // The length counts the start code 0xCC, which isn't stored in RdmData. A value of 24
        // therefore means 23 bytes here, indexes 0 to 22, with the checksum at 23 and 24.
        rdm.RdmData[1] = 24;    // message length
        for (int i = 2; i < 23; ++i)
            rdm.RdmData[i] = quint8(i);
        rdm.RdmData[23] = 0x0A; // checksum
        rdm.RdmData[24] = 0x0B;
        engine->sendArtRdm(rdm, PeerIp);
        QTRY_COMPARE(unicast->datagrams.size(), 1);
        QByteArray message = hex("01 18");
        for (int i = 2; i < 23; ++i)
            message += char(i);
        QCOMPARE(unicast->datagrams.at(0).data(), Id                    // ID
                                                      + hex("0083")     // OpCode ArtRdm, LE
                                                      + hex("000e")     // ProtVer 14
                                                      + hex("01")       // RdmVer
                                                      + hex("00")       // Filler
                                                      + zeros(7)        // Spare
                                                      + hex("01")       // Net
                                                      + hex("00")       // Command: process
                                                      + hex("23")       // Address
                                                      + message         // RDM message, 23 bytes
                                                      + hex("0a0b")     // checksum
                                                      + zeros(15));     // to length + 40: zeros
        // 24 bytes of header and 40 of data. The message and its checksum take 25 of these, and
        // the 15 behind them must be zeros, not the 0xEE bytes of the caller's record.
        QCOMPARE(unicast->datagrams.at(0).data().size(), 64);
    }

    void sendArtTodRequest()
    {
        // 33 addresses are one more than a request can carry. Such a list is refused as a whole
        // and not cut to 32, so the first datagram to arrive is the one for Net 2.
        QList<quint8> many;
        for (int i = 0; i < 33; ++i)
            many << quint8(i);
        engine->sendArtTodRequest(many, 1, PeerIp); // too many: nothing
        engine->sendArtTodRequest(many.mid(0, 32), 2, PeerIp);
        engine->sendArtTodRequest({0x10, 0x13}, 3, PeerIp);
        QTRY_COMPARE(unicast->datagrams.size(), 2);
        QByteArray all;
        // Builds the 32 address bytes 00 to 1F. They are needed twice, since the second request
        // replaces just the first two of them.
        for (int i = 0; i < 32; ++i)
            all += char(i);
        QCOMPARE(unicast->datagrams.at(0).data(), Id                  // ID
                                                      + hex("0080")   // OpCode ArtTodRequest, LE
                                                      + hex("000e")   // ProtVer 14
                                                      + zeros(2)      // Filler
                                                      + zeros(7)      // Spare
                                                      + hex("02")     // Net
                                                      + hex("00")     // Command: full table
                                                      + hex("20")     // AdCount 32
                                                      + all);         // Address
        // Entries past AdCount carry no meaning; they stay from the last request.
        QCOMPARE(unicast->datagrams.at(1).data(), Id + hex("0080 000e") + zeros(9) + hex("03 00 02 1013") + all.mid(2));
    }

    void sendForceDiscovery()
    {
        engine->sendForceDiscovery();
        // One flush for each of the 256 values of the address byte, sent in ascending order, with
        // Net staying 0.
        QTRY_COMPARE(wild->withOpCode(ArtNet::OpTodControl).size(), 256);
        const auto flushes = wild->withOpCode(ArtNet::OpTodControl);
        for (int a = 0; a < 256; ++a) {
            QCOMPARE(flushes.at(a).data(), Id                             // ID
                                               + hex("0082")              // OpCode ArtTodControl, LE
                                               + hex("000e")              // ProtVer 14
                                               + zeros(2)                 // Filler
                                               + zeros(7)                 // Spare
                                               + hex("00")                // Net
                                               + hex("01")                // Command: flush
                                               + QByteArray(1, char(a))); // Address
            QCOMPARE(flushes.at(a).destinationAddress(), Bcast);
        }
    }

    void setMacDerivesTheRdmUid_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QByteArray>("macBytes");
        QTest::addColumn<QByteArray>("uid");
        // The rows show how the UID is formed: the fixed bytes 7F F3 1A, then MAC byte 3 plus
        // 0x26, then MAC bytes 4 and 5. Here 0x33 + 0x26 = 0x59.
        QTest::newRow("plain") << "00:11:22:33:44:55" << hex("001122334455") << hex("7ff31a594455");
        // 0xF0 + 0x26 is 0x116. The carry is dropped, giving 0x16, and doesn't spill into the
        // fixed 1A.
        QTest::newRow("byte 3 wraps") << "0a:0b:0c:f0:fe:ff" << hex("0a0b0cf0feff") << hex("7ff31a16feff");
        // The unreadable byte is MAC byte 1, which doesn't enter the UID, so the UID equals that
        // of the first row.
        QTest::newRow("unreadable byte is 0") << "00:zz:22:33:44:55" << hex("000022334455") << hex("7ff31a594455");
        QTest::newRow("upper case") << "AA:BB:CC:DD:EE:FF" << hex("aabbccddeeff") << hex("7ff31a03eeff");
    }

    void setMacDerivesTheRdmUid()
    {
        QFETCH(QString, mac);
        QFETCH(QByteArray, macBytes);
        QFETCH(QByteArray, uid);
        ArtNetEngine e(EngineIp, 6454, 6, true);
        // Until setMac() is called the UID is all zeros.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.getRdmUid()), 6), zeros(6));
        e.setMac(mac);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.getRdmUid()), 6), uid);
        // The same call also fills the MAC field of the reply that the engine sends to polls.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.pollReplyTemplate().MAC), 6), macBytes);
    }

    void replyNames_data()
    {
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QByteArray>("shortField");
        QTest::addColumn<QString>("longName");
        QTest::addColumn<QByteArray>("longField");
        // A null name marks this row as the one where no setter is called. The other rows must
        // have non-null names.
        QTest::newRow("defaults") << QString() << text("Corvane ArtNet", 18) << QString()
                                  << text("Corvane ArtNet Engine", 64);
        QTest::newRow("exactly the field: no terminator")
            << "ABCDEFGHIJKLMNOPQR" << QByteArray("ABCDEFGHIJKLMNOPQR") << QString(64, 'x') << QByteArray(64, 'x');
        // 21 and 70 characters are cut to 18 and 64. The field is filled to its last byte, without
        // room kept for a terminator.
        QTest::newRow("cut at the field") << "ABCDEFGHIJKLMNOPQRSTU" << QByteArray("ABCDEFGHIJKLMNOPQR")
                                          << QString(70, 'y') << QByteArray(64, 'y');
        QTest::newRow("Latin-1") << QString::fromUtf8("Bühne") << text("B\xfchne", 18) << QString::fromUtf8("Théâtre")
                                 << text("Th\xe9\xe2tre", 64);
    }

    void replyNames()
    {
        QFETCH(QString, shortName);
        QFETCH(QByteArray, shortField);
        QFETCH(QString, longName);
        QFETCH(QByteArray, longField);
        ArtNetEngine e(EngineIp, 6454, 6, true);
        // Fills both fields first, so that a shorter name set afterwards would show leftovers if
        // the setter didn't clear the rest.
        e.setArtPollReplyShortName(QStringLiteral("a much longer name first"));
        e.setArtPollReplyLongName(QString(64, 'z'));
        if (shortName.isNull()) {
            // A second engine is needed because the names of the first have already been changed
            // above.
            ArtNetEngine fresh(EngineIp, 6454, 6, true);
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(fresh.pollReplyTemplate().ShortName), 18), shortField);
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(fresh.pollReplyTemplate().LongName), 64), longField);
            return;
        }
        e.setArtPollReplyShortName(shortName);
        e.setArtPollReplyLongName(longName);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.pollReplyTemplate().ShortName), 18), shortField);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.pollReplyTemplate().LongName), 64), longField);
    }

    void addresses()
    {
        ArtNetEngine e(EngineIp, 6454, 6, true);
        QCOMPARE(e.broadcastAddress(), QHostAddress(QStringLiteral("255.255.255.255")));
        QCOMPARE(e.netMask(), QHostAddress(QStringLiteral("255.0.0.0")));
        e.setBcast(QStringLiteral("10.255.255.255"));
        QCOMPARE(e.broadcastAddress(), QHostAddress(QStringLiteral("10.255.255.255")));
        // An empty address brings back the default instead of leaving the last one in place.
        e.setBcast(QString());
        QCOMPARE(e.broadcastAddress(), QHostAddress(QStringLiteral("255.255.255.255")));
        e.setNetMask(QStringLiteral("255.255.0.0"));
        QCOMPARE(e.netMask(), QHostAddress(QStringLiteral("255.255.0.0")));
    }

    void bindFailsOnAForeignAddress()
    {
        // 192.0.2.1 (documentation range) is no address of this namespace.
        ArtNetEngine e(QHostAddress(QStringLiteral("192.0.2.1")), 6454, 6, true);
        // Keeps the expected message out of the log and also demands it: the test fails if the
        // message doesn't appear.
        QTest::ignoreMessage(QtDebugMsg, "ArtNetEngine Unable to bind to m_sendSocket");
        QVERIFY(!e.connectSocket());
    }

    void bindTwice()
    {
        QVERIFY(engine->connectSocket()); // rebinds both sockets
        QSignalSpy polls(engine.get(), &ArtNetEngine::receivedArtPoll);
        sendFromNode(Id + hex("0020 000e 00 00"));
        QVERIFY(polls.wait(5000));
        // A second signal for the one poll would mean that the first binding is still delivering
        // next to the new one.
        QCOMPARE(polls.size(), 1);
    }

    // The start line names the buffer the kernel granted: the smaller of the
    // size asked and net.core.rmem_max, not the doubled size Linux reports.
    void receiveBufferLine()
    {
#ifndef Q_OS_LINUX
        QSKIP("the kernel's limit is read from Linux's /proc");
#endif
        QFile limitFile(QStringLiteral("/proc/sys/net/core/rmem_max"));
        QVERIFY(limitFile.open(QIODevice::ReadOnly));
        bool ok = false;
        const qint64 limit = limitFile.readAll().trimmed().toLongLong(&ok);
        QVERIFY(ok);
        // If rmem_max is 212992 and the engine asks for more, the line must say 212992, although
        // Linux reports 425984 for the socket.
        const qint64 granted = qMin<qint64>(ArtNetEngine::ReceiveBufferBytes, limit);

        engine.reset(); // one engine on 127.0.0.1:6454 at a time
        // Static because a message handler is a plain function pointer, so the lambda can't
        // capture a local variable.
        static QStringList lines;
        lines.clear();
        // A debug line of its subsystem (switched on by initTestCase).
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (type == QtDebugMsg && message.contains(QLatin1String("receive buffer"))
                    && QLatin1String(context.category) == QLatin1String("tessara.network"))
                    lines << message;
            });
        ArtNetEngine e(EngineIp, 6454, 6, false);
        // The result is kept and checked after the handler is back in place. A failing QVERIFY
        // returns at once and would leave the handler installed.
        const bool connected = e.connectSocket();
        qInstallMessageHandler(previous);
        QVERIFY(connected);
        // Comparing the whole list also makes sure that the line is written once.
        QCOMPARE(lines, QStringList{QStringLiteral("ArtNetEngine receive buffer: asked %1 bytes, granted %2 bytes")
                                        .arg(ArtNetEngine::ReceiveBufferBytes)
                                        .arg(granted)});
    }

    void byteRate()
    {
        engine.reset(); // one engine on 127.0.0.1:6454 at a time
        ArtNetEngine e(EngineIp, 6454, 6, false);
        // The engine starts its own clock somewhere inside connectSocket(). One timer starts
        // before that call and one after it, so the true time lies between their readings.
        QElapsedTimer before;
        before.start();
        QVERIFY(e.connectSocket());
        QElapsedTimer after;
        after.start();
        QCOMPARE(e.getBytesPerSecond(), quint32(0)); // nothing yet; the clock runs on

        QSignalSpy dmx(&e, &ArtNetEngine::receivedArtDmx);
        // 18 bytes of header and 512 slots are 530 bytes, so the ten frames add up to 5300.
        const QByteArray frame = Id + hex("0050 000e 00 00 0000 0200") + zeros(512);
        for (int i = 0; i < 10; ++i)
            sendFromNode(frame);
        QTRY_COMPARE(dmx.size(), 10);
        // The shorter time is read before the rate and the longer one after it, which gives the
        // highest and the lowest rate allowed. With 10 ms elapsed, 5300 bytes make 530000 bytes
        // per second. A time of 0 ms is raised to 1 to avoid a division by zero.
        const qint64 lower = after.elapsed();
        const quint32 rate = e.getBytesPerSecond();
        const qint64 upper = before.elapsed();
        // 5300 bytes over the time since binding, whole milliseconds.
        QVERIFY2(rate >= quint32(5300 * 1000 / qMax<qint64>(1, upper)) && rate <= quint32(5300 * 1000 / qMax<qint64>(1, lower)),
                 qPrintable(QString::number(rate)));
        // Reading the rate has cleared the byte count, so each reading covers just the bytes since
        // the one before.
        QCOMPARE(e.getByteCount(), quint64(0));
        QCOMPARE(e.getBytesPerSecond(), quint32(0)); // silent since the last reading
    }
};

// Supplies main() with an application object, which the socket notifiers and the waiting macros
// need for their event loop.
QTEST_MAIN(tst_ArtNetEngine)
#include "tst_ArtNetEngine.moc"
