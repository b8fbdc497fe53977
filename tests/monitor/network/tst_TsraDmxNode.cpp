/*
 * Checks the DMX part of a node byte by byte in both directions, without a socket. Requests are
 * called on a fixture and the raw frame is read back from the sendData signal. Replies are built
 * by hand and passed straight to the handlers together with class and version, because the version
 * selects the layout of the payload. What a reply did is then read from the ports, the level and
 * lock tables and the signals. Debug lines count as results too, so the logging filter has to be
 * set before the tests run.
 */
#include "DmxPort.h"
#include "TessaraLineCollector.h"
#include "TsraDmxNode.h"
#include "TsraNode.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QByteArray kMagic("Tessara", 8);

// A DMX part bound to a node without worker: what it would send shows up on
// its sendData signal.
struct Fixture
{
    // The defaults give a connected node of version 3 with two ports, numbered 0 and 1. Tests that
    // need a refusal for lack of a connection pass false.
    explicit Fixture(quint8 ports = 2, quint16 version = 3, bool connected = true)
        : node(QHostAddress(QStringLiteral("127.0.0.1")), 11, version, false)
        , dmx(nullptr, ports)
        , sent(&dmx, &TsraDmxNode::sendData)
    {
        dmx.SetDmxNode(&node);
        node.setConnected(connected);
    }
    // Gives the frame sent last, or an empty array when nothing went out, so a comparison fails
    // cleanly instead of reading past an empty spy.
    QByteArray frame() const { return sent.isEmpty() ? QByteArray() : sent.last().at(0).toByteArray(); }

    // The order of these three members matters: the spy needs a finished dmx, and on destruction
    // the spy goes first, then dmx, and last the node that dmx was bound to.
    TsraNode node;
    TsraDmxNode dmx;
    QSignalSpy sent;
};

QByteArray be16(quint16 v)
{
    return QByteArray(1, char(v >> 8)) + char(v & 0xFF);
}
QByteArray be32(quint32 v)
{
    return be16(quint16(v >> 16)) + be16(quint16(v));
}

// Node information reply: status, names, a number, then four port records.
QByteArray nodeInfo(bool wide, quint32 flagsBase, quint32 outBase)
{
    // The fixed part takes 2 + 18 + 64 + 2 = 86 bytes. A wide record has 14 bytes and a narrow one
    // 10, so the reply is 86 + 4 * 14 = 142 bytes or 86 + 4 * 10 = 126.
    QByteArray p = be16(0);
    p += QByteArray("short").leftJustified(18, '\0', true);
    p += QByteArray("long name").leftJustified(64, '\0', true);
    p += be16(0x1234);
    for (int i = 0; i < 4; ++i) {
        p += be32(flagsBase + i);
        p += wide ? be32(100 + i) : be16(100 + i); // inPortNr
        p += wide ? be32(outBase + i) : be16(quint16(outBase + i));
        p += be16(quint16(i + 1)); // outlet
    }
    return p;
}

using Request = std::function<bool(TsraDmxNode &)>;

} // namespace

// Lets QVariant carry a Request, which the test table needs for its column. The macro belongs at
// global scope, hence its place after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Request)

class tst_TsraDmxNode : public QObject
{
    Q_OBJECT
private slots:
    // The checks read diagnostic lines, which are off by default.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tessara.network.debug=true")); }
    void headerBytes();
    // Qt Test runs the slot ending in _data first and then calls the test of the same name once
    // for each row.
    void requestFrames_data();
    void requestFrames();
    void requestsNeedConnection();
    void setLevelsWritesTableEvenUnsent();
    void setLocksListsMustMatch();
    void channelListLengths_data();
    void channelListLengths();
    void oversizedPayloadIsRefused();
    void nodeInfoReply();
    void nodeInfoRepeatEmitsNoOutputChange();
    void wrongSizes_data();
    void wrongSizes();
    void ignoredReplies_data();
    void ignoredReplies();
    void lockTableReply();
    void setLocksReply();
    void setLevelsReplyStaysInTable();
    void outletConfigReply_data();
    void outletConfigReply();
    void outletConfigKeepsProtocolsOnOldLayouts();
};

void tst_TsraDmxNode::headerBytes()
{
    TessaraCommand header;
    TsraNode::setHeaderData(&header, 0x0500, 2, 0x0205, 3, 1);
    // The struct is compared as raw memory. This holds only while it has no padding and its
    // numbers are stored high byte first, whatever the byte order of the machine.
    const QByteArray bytes(reinterpret_cast<const char *>(&header), sizeof header);
    QCOMPARE(bytes.left(8), kMagic);
    QCOMPARE(bytes.mid(8),
        QByteArray::fromHex("0500"
                            "0002"
                            "0205"
                            "0003"
                            "0001"));
}

void tst_TsraDmxNode::requestFrames_data()
{
    // A row value must have exactly the type of its column, so each lambda below is wrapped in a
    // Request. In the expected bytes fromHex skips the blanks.
    QTest::addColumn<Request>("request");
    QTest::addColumn<QByteArray>("expected");
    // Header after the magic: type, class, command, version 3, length.
    QTest::newRow("node info") << Request([](TsraDmxNode &d) { return d.DmxGetNodeInfo(); })
                               << QByteArray::fromHex("0500 0002 0200 0003 0000");
    QTest::newRow("get locks") << Request([](TsraDmxNode &d) { return d.DmxGetChannelLocks(1); })
                               << QByteArray::fromHex("0500 0002 0201 0003 0001"
                                                      "01");
    QTest::newRow("get levels") << Request([](TsraDmxNode &d) { return d.DmxGetChannelLevels(0); })
                                << QByteArray::fromHex("0500 0002 0203 0003 0001"
                                                       "00");
    QTest::newRow("get outlet config") << Request([](TsraDmxNode &d) { return d.DmxGetOutletConfig(1); })
                                       << QByteArray::fromHex("0500 0002 0205 0003 0001"
                                                              "01");
    // The length is 1 + 2 + 2 * 2 + 2 = 9. All channels come first and all levels after them, not
    // in pairs. Ports count from 0 on the wire, channels from 1.
    QTest::newRow("set levels") << Request([](TsraDmxNode &d) {
        QList<unsigned char> levels { 10, 20 };
        QList<unsigned short> channels { 1, 512 };
        return d.DmxSetChannelLevels(0, levels, channels);
    })
                                << QByteArray::fromHex("0500 0002 0204 0003 0009"
                                                       "00" // port
                                                       "0002" // two channels
                                                       "0001 0200" // channels 1 and 512
                                                       "0a 14"); // levels 10 and 20
    // One byte longer than the same request for levels, because the force flag stands between the
    // count and the channels: 1 + 2 + 1 + 4 + 2 = 10, or 0x0a.
    QTest::newRow("set locks") << Request([](TsraDmxNode &d) {
        QList<unsigned char> locks { 1, 2 };
        QList<unsigned short> channels { 3, 258 };
        return d.DmxSetChannelLocks(1, locks, channels, true);
    })
                               << QByteArray::fromHex("0500 0002 0202 0003 000a"
                                                      "01" // port
                                                      "0002" // two channels
                                                      "01" // force
                                                      "0003 0102" // channels 3 and 258
                                                      "01 02"); // lock, release
}

void tst_TsraDmxNode::requestFrames()
{
    QFETCH(Request, request);
    QFETCH(QByteArray, expected);
    Fixture f;
    QVERIFY(request(f.dmx));
    QCOMPARE(f.sent.size(), 1);
    QCOMPARE(f.frame(), kMagic + expected);
}

void tst_TsraDmxNode::requestsNeedConnection()
{
    Fixture f(2, 3, false);
    QVERIFY(!f.dmx.DmxGetNodeInfo());
    f.dmx.UpdateInfo();
    QVERIFY(f.sent.isEmpty());
    f.node.setConnected(true);
    f.dmx.UpdateInfo();
    // Node information, then one outlet configuration per port.
    QCOMPARE(f.sent.size(), 3);
    // The command follows the magic, type and class, at 8 + 2 + 2 = 12.
    QCOMPARE(f.sent.at(0).at(0).toByteArray().mid(12, 2), QByteArray::fromHex("0200"));
    QCOMPARE(f.sent.at(2).at(0).toByteArray().mid(12), QByteArray::fromHex("0205 0003 0001 01"));
}

void tst_TsraDmxNode::setLevelsWritesTableEvenUnsent()
{
    Fixture f(2, 3, false);
    QList<unsigned char> levels { 10, 20 };
    QList<unsigned short> channels { 1, 512 };
    QVERIFY(!f.dmx.DmxSetChannelLevels(0, levels, channels));
    // The request returned false, yet the levels are stored. The table counts from 0, so channel 1
    // is slot 0 and channel 512 is slot 511.
    QCOMPARE(f.dmx.getDmxValue(0, 0), quint8(10));
    QCOMPARE(f.dmx.getDmxValue(0, 511), quint8(20));
    QCOMPARE(f.dmx.getDmxValue(1, 0), quint8(0));
    // Asking for a port the node lacks gives 0.
    QCOMPARE(f.dmx.getDmxValue(5, 0), quint8(0));

    // Fewer levels than channels: nothing to send them with.
    f.node.setConnected(true);
    QList<unsigned char> one { 1 };
    QVERIFY(!f.dmx.DmxSetChannelLevels(0, one, channels));
    QVERIFY(f.sent.isEmpty());
}

void tst_TsraDmxNode::setLocksListsMustMatch()
{
    Fixture f;
    QList<unsigned char> locks { 1, 1 };
    QList<unsigned short> channels { 1, 2, 3 };
    // Two locks for three channels: the request is refused as a whole, not cut to the shorter
    // list.
    QVERIFY(!f.dmx.DmxSetChannelLocks(0, locks, channels, true));
    QVERIFY(f.sent.isEmpty());
}

void tst_TsraDmxNode::channelListLengths_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("sent");
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("one") << 1 << true;
    QTest::newRow("a whole universe") << 512 << true;
    QTest::newRow("one more than a universe") << 513 << false;
    // Cut to 16 bits, 70000 would become 4464, a count that no longer matches the list.
    QTest::newRow("past the 16-bit count") << 70000 << false;
}

void tst_TsraDmxNode::channelListLengths()
{
    QFETCH(int, count);
    QFETCH(bool, sent);
    Fixture f;
    QList<unsigned short> channels;
    QList<unsigned char> values;
    for (int i = 0; i < count; ++i) {
        // Channel numbers wrap within 1 to 512, so a refusal can come only from the length of the
        // list and not from a channel out of range.
        channels << quint16(1 + i % 512);
        values << quint8(i);
    }
    QCOMPARE(f.dmx.DmxSetChannelLevels(0, values, channels), sent);
    QCOMPARE(f.dmx.DmxSetChannelLocks(1, values, channels, true), sent);
    QCOMPARE(f.sent.size(), sent ? 2 : 0);
    if (!sent)
        return;
    // The count field says what the list holds: never cut to 16 bits.
    const QByteArray levels = f.sent.at(0).at(0).toByteArray();
    const QByteArray locks = f.sent.at(1).at(0).toByteArray();
    // 21 is the header of 18 bytes plus port and count; each channel adds two bytes for its number
    // and one for its level. Locks carry the force byte as well, hence 22. A whole universe of
    // levels gives 21 + 1536 = 1557 bytes.
    QCOMPARE(levels.size(), 21 + 3 * count);
    QCOMPARE(locks.size(), 22 + 3 * count);
    // The length field sits at 16, the last two bytes of the header. The count starts at 19,
    // behind the port byte at 18.
    QCOMPARE(levels.mid(16, 2), be16(quint16(3 + 3 * count)));   // length
    QCOMPARE(levels.mid(19, 2), be16(quint16(count)));           // n
    QCOMPARE(locks.mid(16, 2), be16(quint16(4 + 3 * count)));
    QCOMPARE(locks.mid(19, 2), be16(quint16(count)));
}

void tst_TsraDmxNode::oversizedPayloadIsRefused()
{
    Fixture f;
    // 0xFFFF is the largest payload the 16-bit length field can state. One byte more would be
    // written as 0, and 0x10012 as 18, so the reader at the other end would lose its place; an
    // empty array stands for the refusal.
    QCOMPARE(f.node.buildRequest(0x0204, QByteArray(0xFFFF, 'x')).size(), 18 + 0xFFFF);
    QCOMPARE(f.node.buildRequest(0x0204, QByteArray(0x10000, 'x')), QByteArray());
    QCOMPARE(f.node.buildRequest(0x0204, QByteArray(0x10012, 'x')), QByteArray());
}

void tst_TsraDmxNode::nodeInfoReply()
{
    Fixture f(2);
    QSignalSpy changed(&f.dmx, &TsraDmxNode::dataChanged);
    QSignalSpy output(&f.dmx, &TsraDmxNode::nodeOutputPortDataChanged);
    // The output base 0x10000 doesn't fit 16 bits, so the value checked for port 1, 0x10001,
    // proves that the wide fields are read in full.
    f.dmx.handleDmxGetNodeInfoReply(nodeInfo(true, 0x50, 0x10000), 2, 3);
    // Four records on the wire, two ports here: only two are read.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(1).at(1).value<quint8>(), quint8(1));
    // dataChanged comes once per port read, while the output signal comes once for the whole
    // reply.
    QCOMPARE(output.size(), 1);
    DmxPort *p = f.dmx.getDmxPort(1);
    QCOMPARE(p->flags(), quint32(0x51));
    QCOMPARE(p->inPortNr(), quint32(101));
    QCOMPARE(p->outPortNr(), quint32(0x10001));
    QCOMPARE(p->outletNo(), quint16(2));
    QCOMPARE(p->row(), 1);

    Fixture v1(4);
    // Version 1 uses the narrow records. The last of the four gives 100 + 3 = 103 for the input, 7
    // + 3 = 10 for the output and outlet 4; a wrong record size would show up most clearly here.
    v1.dmx.handleDmxGetNodeInfoReply(nodeInfo(false, 0x10, 7), 2, 1);
    QCOMPARE(v1.dmx.getDmxPort(3)->outPortNr(), quint32(10));
    QCOMPARE(v1.dmx.getDmxPort(3)->inPortNr(), quint32(103));
    QCOMPARE(v1.dmx.getDmxPort(3)->outletNo(), quint16(4));
}

void tst_TsraDmxNode::nodeInfoRepeatEmitsNoOutputChange()
{
    Fixture f(2);
    f.dmx.handleDmxGetNodeInfoReply(nodeInfo(true, 0x50, 1), 2, 4);
    // The spies are made after the first reply, so they count only what the identical second one
    // emits: dataChanged again for both ports, but no output signal, since no output moved.
    QSignalSpy changed(&f.dmx, &TsraDmxNode::dataChanged);
    QSignalSpy output(&f.dmx, &TsraDmxNode::nodeOutputPortDataChanged);
    f.dmx.handleDmxGetNodeInfoReply(nodeInfo(true, 0x50, 1), 2, 4);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(output.size(), 0);
}

void tst_TsraDmxNode::wrongSizes_data()
{
    // The number selects the handler in the switch of wrongSizes(), and the line is the exact text
    // that handler has to log.
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("size");
    QTest::addColumn<quint16>("version");
    QTest::addColumn<QString>("line");
    QTest::newRow("node info v1 with v2 size")
        << 0 << 142 << quint16(1) << "FIRMVER1 handleDmxGetNodeInfoReply :: Invalid datasize 142";
    QTest::newRow("node info v2 short") << 0 << 126 << quint16(2)
                                        << "FIRMVER2 handleDmxGetNodeInfoReply :: Invalid datasize 126";
    // One byte below 2 + 1 + 512 * 4 = 2051. The logged name differs from that of the handler
    // called, and the text has to match literally.
    QTest::newRow("locks") << 1 << 2050 << quint16(1) << "handleDmxGetLockStatusReply :: Invalid datasize 2050";
    // Status, port and count need five bytes, so 4 is too short even for an empty list.
    QTest::newRow("set locks short") << 2 << 4 << quint16(1) << "handleDmxSetChannelLocksReply :: Invalid datasize 4";
    // One byte above the longest reply: 5 + 512 * 6 = 3077, with two bytes for each channel and
    // four for its holder.
    QTest::newRow("set locks long") << 2 << 3078 << quint16(4)
                                    << "handleDmxSetChannelLocksReply :: Invalid datasize 3078";
    QTest::newRow("levels") << 3 << 514 << quint16(3) << "handleDmxGetChannelLevelsReply :: Invalid datasize 514";
    // An entry here is a channel and a level, three bytes, so the longest reply is 5 + 512 * 3 =
    // 1541.
    QTest::newRow("set levels") << 4 << 1542 << quint16(2) << "handleDmxSetChannelLevelsReply :: Invalid datasize 1542";
    QTest::newRow("outlet v2 with v3 size")
        << 5 << 5192 << quint16(2) << "FIRMVER2 handleDmxGetOutletConfigReply :: Invalid datasize 5192";
    QTest::newRow("outlet v1") << 5 << 5189 << quint16(1)
                               << "FIRMVER1 handleDmxGetOutletConfigReply :: Invalid datasize 5189";
    QTest::newRow("outlet v4 is FIRMVER3")
        << 5 << 5189 << quint16(4) << "FIRMVER3 handleDmxGetOutletConfigReply :: Invalid datasize 5189";
    QTest::newRow("set outlet") << 6 << 3 << quint16(1) << "handleDmxSetOutletConfigReply :: Invalid datasize 3";
}

void tst_TsraDmxNode::wrongSizes()
{
    QFETCH(int, which);
    QFETCH(int, size);
    QFETCH(quint16, version);
    QFETCH(QString, line);
    Fixture f;
    QSignalSpy changed(&f.dmx, &TsraDmxNode::dataChanged);
    QSignalSpy levels(&f.dmx, &TsraDmxNode::getChannelLevelsHandled);
    QSignalSpy setLocks(&f.dmx, &TsraDmxNode::setChannelLocksHandled);
    // All zeros mean status 0 and port 0, both acceptable, so only the size can be the reason for
    // a refusal.
    const QByteArray payload(size, '\0');
    // Has to be set before the handler runs. Qt Test then fails the row if the line doesn't come,
    // so this is a check and not just a way to silence output.
    QTest::ignoreMessage(QtDebugMsg, line.toLatin1().constData());
    switch (which) {
    case 0:
        f.dmx.handleDmxGetNodeInfoReply(payload, 2, version);
        break;
    case 1:
        f.dmx.handleDmxGetChannelLocksReply(payload, 2, version);
        break;
    case 2:
        f.dmx.handleDmxSetChannelLocksReply(payload, 2, version);
        break;
    case 3:
        f.dmx.handleDmxGetChannelLevelsReply(payload, 2, version);
        break;
    case 4:
        f.dmx.handleDmxSetChannelLevelsReply(payload, 2, version);
        break;
    case 5:
        f.dmx.handleDmxGetOutletConfigReply(payload, 2, version);
        break;
    default:
        f.dmx.handleDmxSetOutletConfigReply(payload, 2, version);
        break;
    }
    QCOMPARE(changed.size(), 0);
    QCOMPARE(levels.size(), 0);
    // A set-locks reply of a wrong size is reported as refused.
    QCOMPARE(setLocks.size(), which == 2 ? 1 : 0);
    if (which == 2) {
        QCOMPARE(setLocks.at(0).at(1).value<quint8>(), quint8(0));
        QCOMPARE(setLocks.at(0).at(2).toBool(), false);
    }
}

void tst_TsraDmxNode::ignoredReplies_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<quint16>("cls");
    QTest::addColumn<quint16>("version");
    // Status 0, port 1 and 512 levels of 0x42 make 515 bytes, the right size for this reply. Each
    // case below then spoils one thing, so one check at a time is put to the test.
    QByteArray good = QByteArray(2, '\0') + char(1) + QByteArray(512, '\x42');
    QByteArray badStatus = good;
    badStatus[1] = 1;
    QByteArray badPort = good;
    badPort[2] = 3;
    // Every case stays silent: no signal and no message.
    QTest::newRow("version 5") << good << quint16(2) << quint16(5);
    QTest::newRow("version 0") << good << quint16(2) << quint16(0);
    QTest::newRow("class 3") << good << quint16(3) << quint16(1);
    QTest::newRow("status not 0") << badStatus << quint16(2) << quint16(1);
    QTest::newRow("port 3 of 2") << badPort << quint16(2) << quint16(1);
    // Shows that the version is looked at before the size; the other way round, the wrong size
    // would be logged.
    QTest::newRow("version 5, wrong size too") << QByteArray(3, '\0') << quint16(2) << quint16(5);
}

void tst_TsraDmxNode::ignoredReplies()
{
    QFETCH(QByteArray, payload);
    QFETCH(quint16, cls);
    QFETCH(quint16, version);
    Fixture f;
    QSignalSpy levels(&f.dmx, &TsraDmxNode::getChannelLevelsHandled);
    QSignalSpy changed(&f.dmx, &TsraDmxNode::dataChanged);
    TessaraLineCollector collector;
    f.dmx.handleDmxGetChannelLevelsReply(payload, cls, version);
    // The other slots with the same kind of reply (sizes don't match theirs,
    // so only the version/class gate keeps them quiet for the first cases).
    if (version == 5 || version == 0 || cls != 2) {
        f.dmx.handleDmxGetNodeInfoReply(payload, cls, version);
        f.dmx.handleDmxGetChannelLocksReply(payload, cls, version);
        f.dmx.handleDmxSetChannelLevelsReply(payload, cls, version);
        f.dmx.handleDmxGetOutletConfigReply(payload, cls, version);
        f.dmx.handleDmxSetOutletConfigReply(payload, cls, version);
    }
    QCOMPARE(levels.size(), 0);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(f.dmx.getDmxValue(1, 0), quint8(0));
    QCOMPARE(collector.lines(), QStringList());
}

void tst_TsraDmxNode::lockTableReply()
{
    Fixture f;
    QSignalSpy handled(&f.dmx, &TsraDmxNode::getChannelLocksHandled);
    QByteArray p = be16(0) + char(1);
    for (int i = 0; i < 512; ++i)
        p += be32(i == 9 ? 0xC0A80105 : 0);
    // An accepted lock table logs its port, so the line is expected here although nothing went
    // wrong.
    QTest::ignoreMessage(QtDebugMsg, "handleDmxGetLockStatusReply port: 1");
    f.dmx.handleDmxGetChannelLocksReply(p, 2, 2);
    QCOMPARE(handled.size(), 1);
    QCOMPARE(handled.at(0).at(1).value<quint8>(), quint8(1));
    // The holder is an IPv4 address kept as a number: 0xC0A80105 is 192.168.1.5. The neighbouring
    // slot is checked to catch a table shifted by one entry.
    QCOMPARE(f.dmx.getDmxPort(1)->getLock(9), quint32(0xC0A80105)); // channel 10
    QCOMPARE(f.dmx.getDmxPort(1)->getLock(8), quint32(0));
}

void tst_TsraDmxNode::setLocksReply()
{
    Fixture f;
    QSignalSpy handled(&f.dmx, &TsraDmxNode::setChannelLocksHandled);
    // Accepted.
    f.dmx.handleDmxSetChannelLocksReply(be16(0) + char(1) + be16(0), 2, 1);
    // The accepted reply is the shortest one possible, five bytes with a count of 0.
    QCOMPARE(handled.size(), 1);
    QCOMPARE(handled.at(0).at(1).value<quint8>(), quint8(1));
    QCOMPARE(handled.at(0).at(2).toBool(), true);
    QVERIFY(handled.at(0).at(3).value<QList<quint16>>().isEmpty());

    // Refused: the holders of the channels land in the table and come back.
    const QByteArray refused = be16(7) + char(0) + be16(3) // status, port 0, three entries
        + be16(2) + be16(600) + be16(512) // channels; 600 does not exist
        + be32(0x0A000001) + be32(0x0A000002) + be32(0x0A000003);
    f.dmx.handleDmxSetChannelLocksReply(refused, 2, 1);
    QCOMPARE(handled.size(), 2);
    QCOMPARE(handled.at(1).at(2).toBool(), false);
    // The list holds positions within the reply, counted from 1, not channel numbers: channel 2 is
    // entry 1, 600 is entry 2 and is skipped, 512 is entry 3.
    QCOMPARE(handled.at(1).at(3).value<QList<quint16>>(), (QList<quint16> { 1, 3 }));
    QCOMPARE(f.dmx.getDmxPort(0)->getLock(1), quint32(0x0A000001));
    // Skipping channel 600 must not shift the holders. Its address is passed over with it, so
    // channel 512 still gets the third one.
    QCOMPARE(f.dmx.getDmxPort(0)->getLock(511), quint32(0x0A000003));

    // A count beyond the payload reads only what is there.
    f.dmx.handleDmxSetChannelLocksReply(be16(7) + char(0) + be16(500) + be16(5) + be32(9), 2, 1);
    QCOMPARE(handled.size(), 3);
    // Six bytes follow the count, room for one entry. Holder 9 is found right behind channel 5, so
    // the start of the holders is worked out from the entries present and not from the 500
    // claimed.
    QCOMPARE(f.dmx.getDmxPort(0)->getLock(4), quint32(9));

    // Refused for a port the node lacks.
    f.dmx.handleDmxSetChannelLocksReply(be16(7) + char(2) + be16(0), 2, 1);
    QCOMPARE(handled.size(), 4);
    // The answer for an unknown port names port 0 and says refused, just as for a reply of a wrong
    // size. A receiver can't tell from it which port was meant.
    QCOMPARE(handled.at(3).at(1).value<quint8>(), quint8(0));
    QCOMPARE(handled.at(3).at(2).toBool(), false);
}

void tst_TsraDmxNode::setLevelsReplyStaysInTable()
{
    Fixture f;
    QTest::ignoreMessage(QtDebugMsg, "handleDmxSetChannelLevelsReply :: SUCCESS");
    f.dmx.handleDmxSetChannelLevelsReply(be16(0) + char(0) + be16(1) + be16(1) + char(99), 2, 1);
    // The accepted reply carried level 99 for channel 1, but the table keeps its own value; levels
    // are taken over only from a refusal.
    QCOMPARE(f.dmx.getDmxValue(0, 0), quint8(0));
    // Refused: the node's actual levels replace ours.
    f.dmx.handleDmxSetChannelLevelsReply(be16(1) + char(1) + be16(2) + be16(1) + be16(0) + char(99) + char(77), 2, 1);
    QCOMPARE(f.dmx.getDmxValue(1, 0), quint8(99));
    // The second entry names channel 0, which doesn't exist. Its 77 must not wrap round to the
    // last slot.
    QCOMPARE(f.dmx.getDmxValue(1, 511), quint8(0));
}

namespace {

// Byte positions of the outlet configuration fields in one layout, with the total size. A
// protocols position of -1 means that the layout has no such bytes.
struct OutletOffsets
{
    int in, s1, s2, mode, ip1, ip2, offset, name, protocols, size;
};

QByteArray outletConfig(quint16 version, quint8 port)
{
    const bool v1 = version == 1;
    // The three universe numbers take one byte each in version 1 and four later, which moves the
    // fields behind them by 9: the offset from 19 to 28, the name from 5156 to 5165. Version 3
    // appends three protocol bytes to the 5189 of version 2.
    const OutletOffsets o = v1
        ? OutletOffsets { 7, 8, 9, 10, 11, 15, 19, 5156, -1, 5176 }
        : OutletOffsets { 7, 11, 15, 19, 20, 24, 28, 5165, version == 2 ? -1 : 5189, version == 2 ? 5189 : 5192 };
    QByteArray p(o.size, '\0');
    p[2] = char(port);
    p.replace(3, 4, be32(0x00020013)); // flags
    auto universe = [&](int at, quint32 v) {
        if (v1)
            p[at] = char(v);
        else
            p.replace(at, 4, be32(v));
    };
    // 0x10 fits the single byte of version 1. 0x12345 needs more than 16 bits, so a reader that
    // takes only two bytes is found out.
    universe(o.in, v1 ? 0x10 : 0x12345);
    universe(o.s1, 5);
    universe(o.s2, 6);
    p[o.mode] = 2;
    // The merge addresses are stored low byte first, unlike the other numbers in this payload.
    // Reading them like the rest would give 5.1.168.192.
    p.replace(o.ip1, 4, QByteArray::fromHex("0501a8c0")); // 192.168.1.5, little-endian
    p.replace(o.ip2, 4, QByteArray::fromHex("0a0000c0")); // 192.0.0.10
    p.replace(o.offset, 2, be16(10));
    p.replace(o.name, 10, QByteArray("Stage left"));
    p[o.name + 12] = 'X'; // behind the NUL: not part of the name
    if (o.protocols >= 0) {
        p[o.protocols] = 1;
        p[o.protocols + 1] = 2;
        p[o.protocols + 2] = 1;
    }
    return p;
}

} // namespace

void tst_TsraDmxNode::outletConfigReply_data()
{
    QTest::addColumn<quint16>("version");
    QTest::addColumn<quint32>("inPortNr");
    QTest::addColumn<quint8>("inProtocol");
    QTest::newRow("FIRMVER1") << quint16(1) << quint32(16) << quint8(0);
    QTest::newRow("FIRMVER2") << quint16(2) << quint32(0x12345) << quint8(0);
    QTest::newRow("FIRMVER3") << quint16(3) << quint32(0x12345) << quint8(1);
    QTest::newRow("version 4 is FIRMVER3") << quint16(4) << quint32(0x12345) << quint8(1);
}

void tst_TsraDmxNode::outletConfigReply()
{
    QFETCH(quint16, version);
    QFETCH(quint32, inPortNr);
    QFETCH(quint8, inProtocol);
    Fixture f;
    QSignalSpy changed(&f.dmx, &TsraDmxNode::dataChanged);
    QSignalSpy output(&f.dmx, &TsraDmxNode::nodeOutputPortDataChanged);
    f.dmx.handleDmxGetOutletConfigReply(outletConfig(version, 1), 2, version);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(1).value<quint8>(), quint8(1));
    // Unlike node information, this reply raises no output signal, even though it fills in the
    // output universe.
    QCOMPARE(output.size(), 0);
    const DmxPort *p = f.dmx.getDmxPort(1);
    QCOMPARE(p->flags(), quint32(0x00020013));
    QCOMPARE(p->inPortNr(), inPortNr);
    QCOMPARE(p->outPortNr(), quint32(5));
    QCOMPARE(p->outPortNr2(), quint32(6));
    QCOMPARE(p->mergeMode(), quint8(2));
    QCOMPARE(QHostAddress(p->mergeIp1()).toString(), QStringLiteral("192.168.1.5"));
    QCOMPARE(QHostAddress(p->mergeIp2()).toString(), QStringLiteral("192.0.0.10"));
    QCOMPARE(p->mergeOffset(), quint16(10));
    QCOMPARE(p->name(), QStringLiteral("Stage left"));
    QCOMPARE(p->inProtocol(), inProtocol);
    // Only the port named in the reply may change.
    QCOMPARE(f.dmx.getDmxPort(0)->name(), QString());

    TessaraLineCollector collector;
    // Port 2 of a two-port node: silently dropped.
    f.dmx.handleDmxGetOutletConfigReply(outletConfig(version, 2), 2, version);
    QCOMPARE(changed.size(), 1);
    // Version 5: silently dropped.
    f.dmx.handleDmxGetOutletConfigReply(outletConfig(4, 0), 2, 5);
    QCOMPARE(changed.size(), 1);
    // The set reply's only check is the size.
    f.dmx.handleDmxSetOutletConfigReply(be16(9), 2, version);
    QCOMPARE(collector.lines(), QStringList());
}

void tst_TsraDmxNode::outletConfigKeepsProtocolsOnOldLayouts()
{
    Fixture f;
    f.dmx.handleDmxGetOutletConfigReply(outletConfig(3, 0), 2, 3);
    // The version 3 reply has to come first: it sets the protocols to 1, 2 and 1. The version 2
    // reply that follows has no such bytes and must leave them alone, not reset them to 0.
    QCOMPARE(f.dmx.getDmxPort(0)->outProtocol(), quint8(2));
    f.dmx.handleDmxGetOutletConfigReply(outletConfig(2, 0), 2, 2);
    QCOMPARE(f.dmx.getDmxPort(0)->inProtocol(), quint8(1));
    QCOMPARE(f.dmx.getDmxPort(0)->outProtocol(), quint8(2));
    QCOMPARE(f.dmx.getDmxPort(0)->outProtocol2(), quint8(1));
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included below
// it; without that the program doesn't link.
QTEST_MAIN(tst_TsraDmxNode)
#include "tst_TsraDmxNode.moc"
