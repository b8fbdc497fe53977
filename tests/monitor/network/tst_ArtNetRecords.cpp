/*
 * Checks the byte layout of the Art-Net records, the parsing of raw datagrams into them, and their
 * trip through a queued Qt connection. Expected bytes are spelled out by hand in hex, so the wire
 * format is pinned independently of the record code. Table-driven tests come in pairs: a function
 * ending in _data fills named columns, and the function of the same name without the suffix runs
 * once per row and fetches them. The meta types are registered before any test runs, because the
 * name lookups and the queued connection rely on that.
 */
#include "ArtNetRecords.h"

#include <QtTest>

#include <algorithm>

namespace {

QByteArray hex(const char *h)
{
    // fromHex skips characters that are not hex digits, so the tables can group bytes with spaces:
    // "0020 000e" gives four bytes.
    return QByteArray::fromHex(h);
}

// The explicit size keeps the terminating zero as the 8th byte. Without it the constructor would
// stop at the zero, give 7 bytes and shift every later field by one.
const QByteArray Id("Art-Net\0", 8);

template <typename R>
QByteArray bytesOf(const R &r)
{
    return ArtNet::toBytes(r);
}

// Emits a record through a queued connection, as the generators' thread does.
class Relay : public QObject
{
    Q_OBJECT
signals:
    // The connection is made from signature strings, so the type names written here have to match
    // those in Sink::take and in the SIGNAL and SLOT texts.
    void dmx(ArtDmx, QHostAddress);
};

// Keeps copies of what the slot was given, since the arguments are gone once it returns. The flag
// lets a test tell "not delivered yet" from "delivered".
class Sink : public QObject
{
    Q_OBJECT
public:
    ArtDmx received{};
    QHostAddress from;
    bool arrived = false;
public slots:
    void take(ArtDmx d, QHostAddress a)
    {
        received = d;
        from = a;
        arrived = true;
    }
};

} // namespace

class tst_ArtNetRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ArtNet::registerMetaTypes(); }

    void pollReplyFieldOrders()
    {
        // Byte orders are mixed within this one record, so the multi-byte values are chosen to
        // expose a swap: Port bytes 36 19 read low byte first are 0x1936 = 6454, while Oem bytes
        // 01 23 read high byte first are 0x0123 and would otherwise come out as 0x2301.
        QByteArray wire = Id                        // ID
                          + hex("0021")             // OpCode ArtPollReply, LE
                          + hex("0a000005")         // IP address 10.0.0.5
                          + hex("3619")             // Port 6454, LE
                          + hex("0102")             // VersInfoH, VersInfoL
                          + hex("01")               // NetSwitch
                          + hex("02")               // SubSwitch
                          + hex("0123")             // Oem 0x0123, BE
                          + hex("00")               // Ubea version
                          + hex("00")               // Status1
                          + hex("f07f")             // EstaMan 0x7ff0, LE
                          + QByteArray(18, 'S')     // ShortName
                          + QByteArray(64, 'L')     // LongName
                          + QByteArray(64, 'R')     // NodeReport
                          + hex("0004")             // NumPorts 4, BE
                          + hex("80808080")         // PortTypes: all output DMX
                          + QByteArray(12, '\0')    // GoodInput, GoodOutput, SwIn
                          + hex("00010203")         // SwOut
                          + hex("000000")           // SwVideo, SwMacro, SwRemote
                          + hex("000000")           // Spare
                          + hex("01")               // Style
                          + hex("a1b2c3d4e5f6")     // MAC
                          + hex("0a000006")         // BindIp
                          + hex("02")               // BindIndex
                          + hex("09")               // Status2
                          + QByteArray(26, '\0');   // Filler
        // Catches a miscounted piece in the bytes above before it shows up as a puzzling field
        // mismatch: 10 bytes of ID and OpCode plus 229 for the rest.
        QCOMPARE(wire.size(), 239);
        const auto r = ArtNet::parseArtPollReply(wire.constData(), wire.size());
        // QVERIFY returns from the test on failure, so the dereferences below are reached only
        // with a parsed record.
        QVERIFY(r);
        QCOMPARE(r->oem(), quint16(0x0123));
        QCOMPARE(r->port(), quint16(6454));
        QCOMPARE(r->estaMan(), quint16(0x7FF0));
        QCOMPARE(r->numPorts(), quint16(4));
        QCOMPARE(r->NetSwitch, quint8(1));
        QCOMPARE(r->SwOut[3], quint8(3));
        QCOMPARE(r->Style, quint8(1));
        QCOMPARE(r->MAC[0], quint8(0xA1));
        QCOMPARE(r->BindIndex, quint8(2));
        QCOMPARE(r->Status2, quint8(0x09));
        // The round trip covers the fields not checked one by one, such as the names, the IP
        // addresses and the filler.
        QCOMPARE(bytesOf(*r), wire);
    }

    void dmxFieldOrders()
    {
        // Marking only the first and last slot pins both ends of Data. The expected record is 18
        // header bytes plus 512 slots, 530 in all.
        ArtDmx dmx = ArtNet::makeRecord<ArtDmx>(ArtNet::OpDmx);
        dmx.setPortAddress(0x0102);
        dmx.setLength(512);
        dmx.Data[0] = 0x11;
        dmx.Data[511] = 0x22;
        QCOMPARE(bytesOf(dmx), Id                              // ID
                                   + hex("0050")               // OpCode ArtDmx, LE
                                   + hex("000e")               // ProtVerHi 0, ProtVerLo 14
                                   + hex("00")                 // Sequence
                                   + hex("00")                 // Physical
                                   + hex("0201")               // Port-address 0x0102, LE
                                   + hex("0200")               // Length 512, BE
                                   + hex("11") + QByteArray(510, '\0') + hex("22")); // Data
        QCOMPARE(dmx.portAddress(), quint16(0x0102));
    }

    void templates_data()
    {
        // Both columns hold whole records, so the count of trailing zeros also fixes each record's
        // size: ArtTodRequest, for example, is 12 + 44 = 56 bytes.
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("ArtPoll") << bytesOf(ArtNet::makeRecord<ArtPoll>(ArtNet::OpPoll))
                                 << Id + hex("0020 000e 00 00");
        QTest::newRow("ArtSync") << bytesOf(ArtNet::makeRecord<ArtSync>(ArtNet::OpSync))
                                 << Id + hex("0052 000e 00 00");
        QTest::newRow("ArtTodControl") << bytesOf(ArtNet::makeRecord<ArtTodControl>(ArtNet::OpTodControl))
                                       << Id + hex("0082 000e") + QByteArray(12, '\0');
        QTest::newRow("ArtTodRequest") << bytesOf(ArtNet::makeRecord<ArtTodRequest>(ArtNet::OpTodRequest))
                                       << Id + hex("0080 000e") + QByteArray(44, '\0');
        // No protocol version in a reply: bytes 10-11 are the IP address.
        QTest::newRow("ArtPollReply") << bytesOf(ArtNet::makeRecord<ArtPollReply>(ArtNet::OpPollReply))
                                      << Id + hex("0021") + QByteArray(229, '\0');
        // The 516 zeros are EstaMan (2 bytes), Length (2) and 512 bytes of data.
        QTest::newRow("ArtCommand") << bytesOf(ArtNet::makeRecord<ArtCommand>(ArtNet::OpCommand))
                                    << Id + hex("0024 000e") + QByteArray(516, '\0');
        QTest::newRow("ArtRdm") << bytesOf(ArtNet::makeRecord<ArtRdm>(ArtNet::OpRdm))
                                << Id + hex("0083 000e") + QByteArray(291, '\0');
    }

    void templates()
    {
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, wire);
        QCOMPARE(record, wire);
    }

    void brokenDatagrams_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<bool>("isReply");
        QTest::addColumn<bool>("isDmx");
        const QByteArray reply = Id + hex("0021") + QByteArray(229, '\0');
        // A short but acceptable ArtDmx: 18 header bytes with Length 2, then two slots.
        const QByteArray dmx = Id + hex("0050 000e 00 00 0000 0002 ffff");
        QTest::newRow("reply") << reply << true << false;
        QTest::newRow("short reply") << reply.left(238) << false << false;
        QTest::newRow("long reply") << reply + "extra" << true << false;
        // The replacement is also 8 bytes long, so the datagram stays at 239 bytes and only the
        // identifier can cause the refusal.
        QTest::newRow("identifier with a non-zero 8th byte") << QByteArray("Art-Net!") + reply.mid(8) << false << false;
        QTest::newRow("lower-case identifier") << QByteArray("art-net\0", 8) + reply.mid(8) << false << false;
        QTest::newRow("identifier only") << Id << false << false;
        QTest::newRow("half an OpCode") << Id + hex("00") << false << false;
        QTest::newRow("empty") << QByteArray() << false << false;
        QTest::newRow("dmx") << dmx << false << true;
        // Bytes 05 00 read low byte first give 0x0005 instead of 0x5000.
        QTest::newRow("dmx OpCode byte-swapped") << Id + hex("0500") + dmx.mid(10) << false << false;
    }

    void brokenDatagrams()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(bool, isReply);
        QFETCH(bool, isDmx);
        // A copy on the heap of exactly the datagram's size: ASan sees any read past it.
        std::unique_ptr<char[]> exact(new char[size_t(qMax(1, datagram.size()))]);
        std::memcpy(exact.get(), datagram.constData(), size_t(datagram.size()));
        // The same bytes go to several parsers, so a row also shows that one record type is not
        // taken for another. No row carries the ArtPoll OpCode, hence the fixed expectation for
        // that parser.
        QCOMPARE(bool(ArtNet::parseArtPollReply(exact.get(), datagram.size())), isReply);
        QCOMPARE(bool(ArtNet::parseArtDmx(exact.get(), datagram.size())), isDmx);
        QVERIFY(!ArtNet::parseArtPoll(exact.get(), datagram.size()));
    }

    // A count in a datagram never reaches past what arrived, nor past the
    // record; bytes past the datagram's end read as zero.
    void countsNeverPastTheReceivedData_data()
    {
        // The expected count is the smallest of three numbers: what the datagram claims, what
        // arrived and what the record can hold.
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<int>("count");
        const QByteArray dmx = Id + hex("0050 000e 00 00 0000");   // ... Port-address; Length follows
        QTest::newRow("ArtDmx Length 512, 2 slots sent") << dmx + hex("0200 0102") << 2;
        QTest::newRow("ArtDmx Length 2, 2 slots sent") << dmx + hex("0002 0102") << 2;
        QTest::newRow("ArtDmx Length 1, 2 slots sent") << dmx + hex("0001 0102") << 1;
        QTest::newRow("ArtDmx Length 600, 512 slots sent") << dmx + hex("0258") + QByteArray(512, 'x') << 512;
        QTest::newRow("ArtDmx Length 600, 700 slots sent") << dmx + hex("0258") + QByteArray(700, 'x') << 512;
        QTest::newRow("ArtDmx without Length") << dmx << 0;
        // The lone byte 02 followed by an assumed zero would read as 0x0200 = 512, yet no slot
        // arrived, so the count must be 0.
        QTest::newRow("ArtDmx with half a Length") << dmx + hex("02") << 0;
        const QByteArray command = Id + hex("0024 000e 7ff3");   // ... EstaMan; Length follows
        QTest::newRow("ArtCommand Length 512, 3 bytes sent") << command + hex("0200") + "a=1" << 3;
        QTest::newRow("ArtCommand Length 3, 3 bytes sent") << command + hex("0003") + "a=1" << 3;
        QTest::newRow("ArtCommand Length 0xffff, 600 bytes sent") << command + hex("ffff") + QByteArray(600, 'c') << 512;
        // These 27 bytes end just before UidCount. The UIDs that follow it take 6 bytes each.
        const QByteArray tod = Id + hex("0081 000e 01 01") + QByteArray(6, '\0')   // ... RdmVer, Port, Spare
                               + hex("00 00 00 10")                                // BindIndex, Net, CommandResponse, Address
                               + hex("00c8 00");                                   // UidTotal 200, BlockCount
        QTest::newRow("ArtTodData UidCount 2, 2 UIDs sent") << tod + hex("02 7ff31a594455 7ff31a594456") << 2;
        // Nine bytes of UIDs arrived, and 9 / 6 leaves one whole UID; the partial one is not
        // counted.
        QTest::newRow("ArtTodData UidCount 3, 1.5 UIDs sent") << tod + hex("03 7ff31a594455 7ff31a") << 1;
        QTest::newRow("ArtTodData UidCount 255, 255 UIDs sent") << tod + hex("ff") + QByteArray(255 * 6, 'u') << 200;
    }

    void countsNeverPastTheReceivedData()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(int, count);
        // Reads bytes 8 and 9 without a size check, so every row must hold at least 10 bytes. The
        // OpCode then picks the parser.
        const quint16 opCode = qFromLittleEndian<quint16>(datagram.constData() + 8);
        // No row expects -1, so a branch that failed to set the count could not pass.
        int got = -1;
        if (opCode == ArtNet::OpDmx) {
            const auto r = ArtNet::parseArtDmx(datagram.constData(), datagram.size());
            QVERIFY(r);
            got = r->length();
            QVERIFY(std::all_of(r->Data + qMax(0, datagram.size() - 18), r->Data + 512, [](quint8 b) { return b == 0; }));
        } else if (opCode == ArtNet::OpCommand) {
            const auto r = ArtNet::parseArtCommand(datagram.constData(), datagram.size());
            QVERIFY(r);
            QCOMPARE(r->estaMan(), quint16(0x7FF3)); // bytes 7f f3: big-endian
            got = r->length();
            QVERIFY(std::all_of(r->Data + qMax(0, datagram.size() - 16), r->Data + 512, [](quint8 b) { return b == 0; }));
        } else {
            const auto r = ArtNet::parseArtTodData(datagram.constData(), datagram.size());
            QVERIFY(r);
            got = r->UidCount;
            // The total stays as sent, even in rows where UidCount is reduced.
            QCOMPARE(r->uidTotal(), quint16(200));
            QCOMPARE(r->Address, quint8(0x10));
        }
        QCOMPARE(got, count);
    }

    void registeredNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("id");
        // The registered name differs from the type's own name, which starts with an underscore.
        // The lookup by text must lead to the id of that very type.
        QTest::newRow("ArtPollReply") << QByteArray("ArtPollReply") << qMetaTypeId<_ArtPollReply>();
        QTest::newRow("ArtCommand") << QByteArray("ArtCommand") << qMetaTypeId<_ArtComamnd>();
        QTest::newRow("ArtDmx") << QByteArray("ArtDmx") << qMetaTypeId<_ArtDmx>();
        QTest::newRow("ArtRdm") << QByteArray("ArtRdm") << qMetaTypeId<_ArtRdm>();
        QTest::newRow("ArtTodData") << QByteArray("ArtTodData") << qMetaTypeId<_ArtTodData>();
        QTest::newRow("ArtTodRequest") << QByteArray("ArtTodRequest") << qMetaTypeId<_ArtTodRequest>();
        QTest::newRow("QHostAddress") << QByteArray("QHostAddress") << qMetaTypeId<QHostAddress>();
        QTest::newRow("TODUnivList") << QByteArray("TODUnivList") << qMetaTypeId<QList<quint8>>();
    }

    void registeredNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, id);
        // An unregistered name yields QMetaType::UnknownType, which does not match the expected
        // id.
        QCOMPARE(QMetaType::type(name.constData()), id);
        QVERIFY(QMetaType::isRegistered(id));
    }

    void queuedConnectionCopiesTheWholeRecord()
    {
        Relay relay;
        Sink sink;
        // By signature strings, as the program wires its engines.
        QVERIFY(QObject::connect(&relay, SIGNAL(dmx(ArtDmx, QHostAddress)), &sink, SLOT(take(ArtDmx, QHostAddress)),
                                 Qt::QueuedConnection));
        ArtDmx sent = ArtNet::makeRecord<ArtDmx>(ArtNet::OpDmx);
        for (int i = 0; i < 512; ++i)
            sent.Data[i] = quint8(i * 7);
        sent.setLength(512);
        emit relay.dmx(sent, QHostAddress(QStringLiteral("10.0.0.5")));
        // Wipes the sender's record before the event loop has run, so correct values in the sink
        // can only come from the copy made when the signal was emitted.
        std::memset(&sent, 0, sizeof sent);
        // Shows that the slot did not run inside the emit.
        QVERIFY(!sink.arrived);
        // Processes events until the flag is set or the timeout expires; the queued call is
        // delivered here.
        QTRY_VERIFY(sink.arrived);
        QCOMPARE(sink.received.length(), quint16(512));
        // The last slot reveals a copy that was cut short: 511 * 7 = 3577, which is 249 modulo
        // 256.
        QCOMPARE(sink.received.Data[511], quint8(511 * 7));
        QCOMPARE(sink.from, QHostAddress(QStringLiteral("10.0.0.5")));
    }
};

// Supplies main() and the application object that event processing needs. The include below brings
// in the moc output for the Q_OBJECT classes defined in this .cpp, so it has to come after them.
QTEST_MAIN(tst_ArtNetRecords)
#include "tst_ArtNetRecords.moc"
