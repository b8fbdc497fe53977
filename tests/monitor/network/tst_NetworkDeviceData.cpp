/*
 * Feeds hand-built Art-Net packets and text commands to a NetworkDeviceData store and checks what
 * comes out: the tree of devices and addresses, log lines, signals, command bytes and the XML
 * file. Most tests call the store's slots directly, and the first sends one reply through a real
 * socket. Time is simulated: Fixture gives the store a clock that a test moves by hand before it
 * runs the store's timer slot, so no test waits for a time-out. The "_data" functions fill the
 * tables that the test of the same name runs through, row by row. Preferences are shared by the
 * whole process, so they are reset before each test.
 */
#include "ArtNetDeviceData.h"
#include "ArtNetEngine.h"
#include "ArtNetOem.h"
#include "MemoryCredentialStore.h"
#include "ArtNetUniverseData.h"
#include "ArtNetUniverseItem.h"
#include "NetworkDevice.h"
#include "NetworkDeviceData.h"
#include "NetworkPeer.h"
#include "PreferenceDialog.h"
#include "Preferences.h"

#include <QDomDocument>
#include <QStaticText>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Input for makeReply, with defaults that describe one plain node. A test changes just the fields
// it cares about. The array sizes matter: mac must hold at least 6 bytes and portTypes and swOut
// at least 4, because makeReply copies those lengths without looking at the size.
struct ReplyFields
{
    QByteArray mac = QByteArray::fromHex("0a1bfc000001");
    quint16 oem = 0x0001;
    quint8 style = 0;
    quint8 bindIndex = 1;
    quint16 numPorts = 0;
    QByteArray portTypes = QByteArray(4, 0);
    QByteArray swOut = QByteArray(4, 0);
    quint8 net = 0;
    quint8 sub = 0;
    QByteArray shortName = "node";
    quint8 status2 = 0;
};

// Turns the fields into the packet as it would arrive on the wire. Oem and NumPorts are two-byte
// fields with the high byte first, so oem 0x0005 is stored as 00 05 whatever the byte order of the
// host.
ArtPollReply makeReply(const ReplyFields &f)
{
    ArtPollReply r = ArtNet::makeRecord<ArtPollReply>(ArtNet::OpPollReply);
    std::memcpy(r.MAC, f.mac.constData(), 6);
    qToBigEndian<quint16>(f.oem, r.Oem);
    r.Style = f.style;
    r.BindIndex = f.bindIndex;
    qToBigEndian<quint16>(f.numPorts, r.NumPorts);
    std::memcpy(r.PortTypes, f.portTypes.constData(), 4);
    std::memcpy(r.SwOut, f.swOut.constData(), 4);
    r.NetSwitch = f.net;
    r.SubSwitch = f.sub;
    // The copy stops at 18 bytes and adds no terminating zero of its own: "node" copies 4 bytes,
    // and a name of 18 or more would fill the field to its end.
    std::memcpy(r.ShortName, f.shortName.constData(), size_t(qMin(f.shortName.size(), 18)));
    r.Status2 = f.status2;
    return r;
}

// The default length is a full universe of 512 channels. Tests pass a shorter length, such as 24,
// to see that the channel count follows the packet.
ArtDmx makeDmx(quint16 portAddress, quint16 length = 512)
{
    ArtDmx d = ArtNet::makeRecord<ArtDmx>(ArtNet::OpDmx);
    d.setPortAddress(portAddress);
    d.setLength(length);
    return d;
}

// One event-log line as the store emits it.
struct LogLine
{
    QString message;
    QString source;
    int type;
    QString kind;
    // Needed so that QCOMPARE can compare whole lists of lines. All four parts count, so a right
    // message with the wrong kind still fails.
    bool operator==(const LogLine &o) const
    {
        return message == o.message && source == o.source && type == o.type && kind == o.kind;
    }
};

char *toString(const LogLine &l)
{
    return QTest::toString(QStringLiteral("%1 %2 %3 %4").arg(l.message, l.source).arg(l.type).arg(l.kind));
}

// A store with a settable clock, its log lines and the addresses it asked
// the engine to fetch tables of devices from.
struct Fixture
{
    Fixture()
    {
        clock = QDateTime::currentDateTime();
        // The lambda reads the member at each call, so moving clock is enough to move the store's
        // time. It holds the address of this fixture, as do the two connections below, so the
        // fixture has to stay where it was built.
        store.setClock([this] { return clock; });
        // The message type is kept as a number: the tests expect 0 for discovered, 1 for failed
        // and 2 for recovered. Sender and receiver live in the same thread, so the line is in the
        // log by the time the call that caused it returns.
        QObject::connect(&store, &NetworkDeviceData::sendArtNetLogMessage, &store,
                         [this](QString m, QString s, MessageType t, QString k) { log.append({m, s, int(t), k}); });
        QObject::connect(&store, &NetworkDeviceData::requestArtTod, &store,
                         [this](QList<quint8> a, quint8 net, QHostAddress ip) { tods.append({a, net, ip}); });
    }
    // Hands the packet straight to the slot that the engine's signal feeds in the loopback test,
    // so sender addresses need not exist on the machine.
    void reply(const ReplyFields &f, const char *ip) { store.processArtPollReply(makeReply(f), QHostAddress(ip), 6454); }
    // The clock moves before the timer slot runs, so the slot sees the full silence. The steps add
    // up: tick(4) and then tick(2) leave a node that has not answered at 6 seconds.
    void tick(int seconds)
    {
        clock = clock.addSecs(seconds);
        store.ArtNetTimerTimedOut();
    }

    struct Tod
    {
        QList<quint8> addresses;
        quint8 net;
        QHostAddress ip;
    };
    NetworkDeviceData store;
    QDateTime clock;
    QList<LogLine> log;
    QList<Tod> tods;
};

// The value is stored first and the preference dialog then rereads the preferences, so that the
// reread finds the new value. Both objects are process-wide, which means the setting outlives the
// test that made it.
void setGetTod(bool on)
{
    Preferences::instance()->setPref("RdmGeneralPref", "getTod", on);
    Preferences::instance()->dialog()->readPreferences();
}

// The elements and attributes of a document, as nested text with the
// attributes sorted, so documents compare regardless of attribute order.
QString shape(const QDomElement &e, int depth = 0)
{
    QString out = QString(depth, ' ') + e.tagName();
    const QDomNamedNodeMap attrs = e.attributes();
    QStringList pairs;
    for (int i = 0; i < attrs.count(); ++i)
        pairs << attrs.item(i).nodeName() + "=" + attrs.item(i).nodeValue();
    pairs.sort();
    if (!pairs.isEmpty())
        out += " [" + pairs.join(' ') + "]";
    out += '\n';
    // Visits child elements only, so the white space between tags in an indented file does not
    // show up in the result.
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        out += shape(c, depth + 1);
    return out;
}

} // namespace

// Lets QList<quint8> travel in a QVariant, which addColumn and QFETCH need for the expected
// addresses of the table-of-devices test.
Q_DECLARE_METATYPE(QList<quint8>)

class tst_NetworkDeviceData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Registered before any test runs, because signal spies and queued connections carry the
        // packet types as meta types.
        ArtNet::registerMetaTypes();
        // Static, because setInstance receives a pointer and the object has to live on after this
        // function returns. It is installed before the first use of the preferences on the next
        // lines.
        static MemoryCredentialStore credentials; // off the session bus
        CredentialStore::setInstance(&credentials);
        setGetTod(true);
    }
    // QtTest calls this before every test function and every data row, so the row that switches
    // the preference off does not affect what runs after it.
    void init() { setGetTod(true); }

    void replyOverLoopbackCreatesTheTree();
    void discoveredFailedRecovered();
    void secondAddressReportsToo();
    void refreshReportsChangedRows();
    void tableOfDevicesRequests_data();
    void tableOfDevicesRequests();
    void oemZeroReachesTheFirstRecord();
    void zeroMacAndUniquePeer();
    void deviceRows();
    void upgradeRow_data();
    void upgradeRow();
    void deviceKinds();
    void levelTexts_data();
    void levelTexts();
    void nodeCommands_data();
    void nodeCommands();
    void triggerBytes();
    void artDmxFiling();
    void universeListStopsAtItsCap();
    void networkFileRoundTrip();
    void networkFileOnlyAdds();
    void networkFileFailures_data();
    void networkFileFailures();
    void logElement();
};

void tst_NetworkDeviceData::replyOverLoopbackCreatesTheTree()
{
    // A node on 127.0.0.2 answers the engine on 127.0.0.1 (in the test's own
    // network namespace); the reply goes through the real socket.
    ArtNetEngine engine(QHostAddress("127.0.0.1"), ArtNet::Port, 6, false);
    QVERIFY(engine.connectSocket());
    Fixture f;
    // Connected before the datagram is sent. The store then reacts to the engine's signal exactly
    // as it does to a direct call from Fixture::reply.
    QObject::connect(&engine, &ArtNetEngine::receivedArtPollReply, &f.store, &NetworkDeviceData::processArtPollReply);
    QSignalSpy added(&f.store, &NetworkDeviceData::tessaraItemAdded);

    QUdpSocket node;
    QVERIFY(node.bind(QHostAddress("127.0.0.2"), 6000));
    ReplyFields fields;
    fields.mac = QByteArray::fromHex("0A1BFC00E0FF");
    fields.style = 1;
    fields.shortName = "Stage left";
    const ArtPollReply reply = makeReply(fields);
    QCOMPARE(node.writeDatagram(reinterpret_cast<const char *>(&reply), sizeof reply, QHostAddress("127.0.0.1"),
                                ArtNet::Port),
             qint64(sizeof reply));

    // The wait runs the event loop, without which the engine's socket would not deliver the
    // datagram. It ends at the first added item or fails after 5 seconds.
    QVERIFY(added.wait(5000));
    // The device key is built from the six raw bytes as lower-case hex with colons. The upper-case
    // input above therefore gives lower-case text, and a lookup has to use that form.
    QCOMPARE(f.store.getMacList(), QStringList{"0a:1b:fc:00:e0:ff"});
    NetworkDevice *device = f.store.getNetworkDevice("0a:1b:fc:00:e0:ff");
    QVERIFY(device);
    QCOMPARE(added.at(0).at(0).value<TessaraDeviceTreeItem *>(), device);
    QVERIFY(!f.store.getNetworkDevice("0A:1B:FC:00:E0:FF")); // exact text only
    QCOMPARE(device->childCount(), 1);
    auto *peer = dynamic_cast<NetworkPeer *>(device->child(0));
    QVERIFY(peer);
    QCOMPARE(peer->data(0, 0).toString(), QStringLiteral("127.0.0.2"));
    QCOMPARE(peer->data(1, 0).toString(), QStringLiteral("Stage left"));
    QVERIFY(peer->getArtNetDeviceData(0x0001));
    QCOMPARE(f.log, (QList<LogLine>{{"discovered", "127.0.0.2", 0, "Server"}}));
    QCOMPARE(f.store.getUniquePeer(QHostAddress("127.0.0.2")), peer);
    QCOMPARE(device->row(), 0);
    QCOMPARE(peer->row(), 0);
}

// Follows one node in time. At 4 seconds of silence it still counts as online, at 6 it has failed,
// and at 8 nothing more is logged. Each change of state gives one log line, and the icon goes from
// green to red and back with it.
void tst_NetworkDeviceData::discoveredFailedRecovered()
{
    Fixture f;
    ReplyFields node;
    node.style = 0;
    f.reply(node, "10.0.0.5");
    QCOMPARE(f.log, (QList<LogLine>{{"discovered", "10.0.0.5", 0, "Node"}}));
    NetworkDevice *device = f.store.getNetworkDevice("0a:1b:fc:00:00:01");
    QVERIFY(device);
    QCOMPARE(device->getOnlineStatusIconName(), QStringLiteral(":/device_icon/node_green"));
    QVERIFY(QFile::exists(device->getOnlineStatusIconName()));

    QSignalSpy rows(&f.store, &NetworkDeviceData::deviceRowsChanged);
    f.tick(4); // silent for the whole time-out, not more
    QCOMPARE(f.log.size(), 1);
    QCOMPARE(rows.size(), 0); // nothing shown changed

    f.tick(2);
    QCOMPARE(f.log.size(), 2);
    QCOMPARE(f.log.last(), (LogLine{"failed", "10.0.0.5", 1, "Node"}));
    QCOMPARE(rows.size(), 1); // the icon, column 0
    // The first two values are the first and last row of the changed range. This device is row 0
    // of the store, so both are 0.
    QCOMPARE(rows.at(0), (QList<QVariant>{0, 0, 0, 0}));
    QCOMPARE(device->getOnlineStatusIconName(), QStringLiteral(":/device_icon/node_red"));
    QVERIFY(QFile::exists(device->getOnlineStatusIconName()));
    f.tick(2);
    QCOMPARE(f.log.size(), 2); // one line per silence

    f.reply(node, "10.0.0.5");
    QCOMPARE(f.log.last(), (LogLine{"recovered", "10.0.0.5", 2, "Node"}));
    QCOMPARE(device->getOnlineStatusIconName(), QStringLiteral(":/device_icon/node_green"));
    f.reply(node, "10.0.0.5");
    QCOMPARE(f.log.size(), 3); // a reply while online logs nothing

    // A new OEM code at a known address is a new node there.
    ReplyFields other = node;
    other.oem = 0x0002;
    // Style 0 is logged as "Node" and style 1 as "Server" in the tests here; 9 has no name and is
    // logged as "Unknown".
    other.style = 9;
    f.reply(other, "10.0.0.5");
    QCOMPARE(f.log.last(), (LogLine{"discovered", "10.0.0.5", 0, "Unknown"}));
    // Records are kept per OEM code below the address. The second code adds a record to the same
    // peer, so the device still has one child while the peer's hash holds two entries.
    QCOMPARE(device->childCount(), 1);
    QCOMPARE(device->getPeer(QHostAddress("10.0.0.5"))->getArtNetDeviceDataHash().size(), 2);
}

// The periodic refresh tells of the device rows whose cells changed, a range
// per column, not of every row: a notice of every row made the sort proxy
// re-sort all devices each tick.
void tst_NetworkDeviceData::refreshReportsChangedRows()
{
    Fixture f;
    for (int i = 0; i < 4; ++i) {
        ReplyFields node;
        node.mac[5] = char(0x10 + i);
        f.reply(node, qPrintable(QStringLiteral("10.0.1.%1").arg(i + 1)));
    }
    QSignalSpy rows(&f.store, &NetworkDeviceData::deviceRowsChanged);
    f.tick(2);
    QCOMPARE(rows.size(), 0);

    // Rows 1 and 2 fall silent (their icons), rows 0 and 3 keep answering.
    ReplyFields first;
    first.mac[5] = 0x10;
    ReplyFields fourth;
    fourth.mac[5] = 0x13;
    // Three passes of 2 seconds follow the first tick, so rows 1 and 2 have been silent for 4, 6
    // and 8 seconds. They fail in the second pass. Rows 0 and 3 answer before each tick and stay
    // online.
    for (int second = 0; second < 6; second += 2) {
        f.reply(first, "10.0.1.1");
        f.reply(fourth, "10.0.1.4");
        f.tick(2);
    }
    // Two neighbouring rows that change in the same column are merged into one range, 1 to 2. The
    // third pass adds no signal, because by then nothing shown has changed again.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0), (QList<QVariant>{1, 2, 0, 0}));

    // A second OEM code at row 3's address: its name in column 0.
    rows.clear();
    ReplyFields other = fourth;
    other.oem = 0x0002;
    f.reply(other, "10.0.1.4");
    f.reply(first, "10.0.1.1");
    f.tick(2);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0), (QList<QVariant>{3, 3, 0, 0}));
}

// A device is found by its MAC and its children by their IP address. Two replies with the same MAC
// from two addresses therefore give one device with two peers, and each peer is watched and logged
// for itself.
void tst_NetworkDeviceData::secondAddressReportsToo()
{
    Fixture f;
    QSignalSpy added(&f.store, &NetworkDeviceData::tessaraItemAdded);
    ReplyFields node;
    f.reply(node, "10.0.0.5");
    f.reply(node, "10.0.0.6");
    NetworkDevice *device = f.store.getNetworkDevice("0a:1b:fc:00:00:01");
    QCOMPARE(device->childCount(), 2);
    QCOMPARE(f.store.childCount(), 1);
    // The device, then its second address.
    QCOMPARE(added.size(), 2);
    // The first address is not announced apart from its device: the first signal carries the new
    // device, the second the peer added to it later.
    QCOMPARE(added.at(1).at(0).value<TessaraDeviceTreeItem *>(), device->child(1));
    QCOMPARE(f.log.size(), 2);

    f.tick(6);
    QCOMPARE(f.log.mid(2), (QList<LogLine>{{"failed", "10.0.0.5", 1, "Node"}, {"failed", "10.0.0.6", 1, "Node"}}));
}

// Each expected byte joins the sub-switch as high nibble with the low nibble of SwOut as low
// nibble. The test sets the sub-switch to 3 and SwOut to f1 02 03 04, so the four ports give 0x31,
// 0x32, 0x33 and 0x34.
void tst_NetworkDeviceData::tableOfDevicesRequests_data()
{
    QTest::addColumn<bool>("getTod");
    QTest::addColumn<quint16>("numPorts");
    QTest::addColumn<QByteArray>("portTypes");
    QTest::addColumn<QList<quint8>>("expected"); // empty: no request

    const QByteArray allOut = QByteArray::fromHex("80808080");
    QTest::newRow("four output ports") << true << quint16(4) << allOut << QList<quint8>{0x31, 0x32, 0x33, 0x34};
    // A port counts as output when the top bit of its type byte is set: c0 and 80 have it, 40 and
    // 05 do not. Ports 0 and 2 remain.
    QTest::newRow("ports 0 and 2 output") << true << quint16(4) << QByteArray::fromHex("c0408005")
                                          << QList<quint8>{0x31, 0x33};
    // All four type bytes say output, but the node declares two ports, so the last two entries are
    // ignored.
    QTest::newRow("two ports counted") << true << quint16(2) << allOut << QList<quint8>{0x31, 0x32};
    // A port count of five exceeds the four entries in the packet, and the reply leads to no
    // request at all, not to one for the first four ports.
    QTest::newRow("five ports") << true << quint16(5) << allOut << QList<quint8>{};
    QTest::newRow("no output port") << true << quint16(4) << QByteArray::fromHex("40404040") << QList<quint8>{};
    QTest::newRow("preference off") << false << quint16(4) << allOut << QList<quint8>{};
}

// Checks which addresses are asked for and then when the question is repeated. A reply that equals
// the last one from the same record and bind index is passed over; a change in its bytes, another
// bind index or another OEM code brings a new request.
void tst_NetworkDeviceData::tableOfDevicesRequests()
{
    QFETCH(bool, getTod);
    QFETCH(quint16, numPorts);
    QFETCH(QByteArray, portTypes);
    QFETCH(QList<quint8>, expected);

    setGetTod(getTod);
    Fixture f;
    ReplyFields node;
    node.numPorts = numPorts;
    node.portTypes = portTypes;
    node.sub = 0x3;
    node.swOut = QByteArray::fromHex("f1020304"); // only the low nibble counts
    node.net = 0x12;
    f.reply(node, "10.0.0.5");
    // Rows that expect no request end here, since the repeat steps below count on a first request.
    if (expected.isEmpty()) {
        QCOMPARE(f.tods.size(), 0);
        return;
    }
    QCOMPARE(f.tods.size(), 1);
    QCOMPARE(f.tods.at(0).addresses, expected);
    // The net travels as a separate argument, since the address bytes hold just the sub-net and
    // universe nibbles.
    QCOMPARE(f.tods.at(0).net, quint8(0x12));
    QCOMPARE(f.tods.at(0).ip, QHostAddress("10.0.0.5"));

    f.reply(node, "10.0.0.5"); // the same bytes again
    QCOMPARE(f.tods.size(), 1);
    node.shortName = "renamed"; // any changed byte
    f.reply(node, "10.0.0.5");
    QCOMPARE(f.tods.size(), 2);
    node.bindIndex = 2; // first reply of another bind index
    f.reply(node, "10.0.0.5");
    QCOMPARE(f.tods.size(), 3);
    node.oem = 0x0002; // a new node at the known address
    f.reply(node, "10.0.0.5");
    QCOMPARE(f.tods.size(), 4);
}

// An OEM code of 0 at a known address does not open a record of its own. The reply updates the
// record that is there, so the short name becomes "zero" while the key stays 0x0005, and no second
// "discovered" line is logged.
void tst_NetworkDeviceData::oemZeroReachesTheFirstRecord()
{
    Fixture f;
    ReplyFields node;
    node.oem = 0x0005;
    f.reply(node, "10.0.0.5");
    ReplyFields zero = node;
    zero.oem = 0;
    zero.shortName = "zero";
    f.reply(zero, "10.0.0.5");
    NetworkPeer *peer = f.store.getUniquePeer(QHostAddress("10.0.0.5"));
    QCOMPARE(peer->getArtNetDeviceDataHash().keys(), QList<quint16>{0x0005});
    QCOMPARE(peer->getShortNames(), QStringLiteral("zero"));
    QCOMPARE(f.log.size(), 1);
}

// A MAC of all zeros is a key like any other: both addresses that report it end up below one
// device. getUniquePeer then shows its rule, which is to give a peer for an address that exactly
// one device has, and null for none or several.
void tst_NetworkDeviceData::zeroMacAndUniquePeer()
{
    Fixture f;
    ReplyFields a;
    a.mac = QByteArray(6, 0);
    f.reply(a, "10.0.0.1");
    f.reply(a, "10.0.0.2");
    QCOMPARE(f.store.getMacList(), QStringList{"00:00:00:00:00:00"});
    QCOMPARE(f.store.getNetworkDevice("00:00:00:00:00:00")->childCount(), 2);
    QVERIFY(f.store.getUniquePeer(QHostAddress("10.0.0.2")));
    QVERIFY(!f.store.getUniquePeer(QHostAddress("10.0.0.3")));

    ReplyFields b;
    b.mac = QByteArray::fromHex("0000000000b1");
    f.reply(b, "10.0.0.2");
    QCOMPARE(f.store.getMacList(), (QStringList{"00:00:00:00:00:00", "00:00:00:00:00:b1"}));
    QVERIFY(!f.store.getUniquePeer(QHostAddress("10.0.0.2"))); // two devices have it
    QVERIFY(f.store.getUniquePeer(QHostAddress("::ffff:10.0.0.1"))); // compared by IPv4 value
    QCOMPARE(f.store.getIndexOfNetworkDevice(f.store.getNetworkDevice("00:00:00:00:00:b1")), 1);
    QCOMPARE(f.store.child(1)->row(), 1);
}

// The calls to data take the column first and then the Qt item role as a number: 0 is the display
// text, 1 the decoration, 2 the edit value and 3 the tool tip. Column 0 holds the product names
// with the icon and column 1 the MAC.
void tst_NetworkDeviceData::deviceRows()
{
    Fixture f;
    ReplyFields node;
    node.oem = 0x0005;
    node.shortName = "P4";
    f.reply(node, "10.0.0.5");
    ReplyFields second = node;
    second.oem = 0x0006;
    f.reply(second, "10.0.0.5");
    NetworkDevice *device = f.store.getNetworkDevice("0a:1b:fc:00:00:01");
    const ArtNetOem::Entry *p4 = ArtNetOem::find(0x0005);
    QVERIFY(p4);
    // Product names of every record in the address's hash order.
    QStringList names;
    for (const ArtNetDeviceData *r : device->getPeer(QHostAddress("10.0.0.5"))->getArtNetDeviceDataHash())
        names << r->getProductName();
    QCOMPARE(names.size(), 2);
    QVERIFY(names.contains(QString::fromUtf8(p4->product)));
    // The expected text is joined from the same hash that the device reads, because the order of a
    // hash does not follow the order in which the replies came.
    QCOMPARE(device->data(0, 0).toString(), names.join(" / "));
    QCOMPARE(device->data(1, 0).toString(), QStringLiteral("0a:1b:fc:00:00:01"));
    QCOMPARE(device->data(0, 1).userType(), int(QMetaType::QIcon));
    QVERIFY(!device->data(1, 1).isValid());
    QVERIFY(!device->data(0, 2).isValid());
    QVERIFY(!device->data(2, 0).isValid());
    QVERIFY(!f.store.data(0, 0).isValid());
    QCOMPARE(f.store.columnCount(), 2);

    // Only a record that is online appears in the tool tip.
    QVERIFY(device->data(0, 3).toString().contains(QString::fromUtf8(p4->product)));
    f.tick(6);
    // The address heading stays in the tool tip after its records have gone offline; just their
    // rows disappear.
    QCOMPARE(device->data(0, 3).toString(), QStringLiteral("<table><tr><th colspan=3 align=\"left\">10.0.0.5</tr></table>"));

    // A device without any address has no product name to show and nothing online, so it falls
    // back to the general text and the red icon. It is declared after the fixture and is therefore
    // destroyed before the store it points to.
    NetworkDevice empty(&f.store, "aa:bb:cc:dd:ee:ff");
    QCOMPARE(empty.data(0, 0).toString(), QStringLiteral("Network device"));
    QCOMPARE(empty.getOnlineStatusIconName(), QStringLiteral(":/device_icon/node_red"));
}

// The hint needs both conditions: a MAC that begins with the maker's prefix, in either letter
// case, and the right OEM code. Two rows break one condition each.
void tst_NetworkDeviceData::upgradeRow_data()
{
    QTest::addColumn<QString>("mac");
    QTest::addColumn<quint16>("oem");
    QTest::addColumn<bool>("shown");

    const QByteArray oui = NetworkDevice::kMakerOui;
    QTest::newRow("maker's MAC, first-generation code") << QString(oui + ":00:00:01") << ArtNetOem::Relaybox8 << true;
    QTest::newRow("upper-case MAC text") << QString(oui + ":00:00:01").toUpper() << ArtNetOem::Relaybox8 << true;
    QTest::newRow("other code") << QString(oui + ":00:00:01") << quint16(0x0007) << false;
    QTest::newRow("foreign MAC") << QStringLiteral("00:11:22:00:00:01") << ArtNetOem::Relaybox8 << false;
}

void tst_NetworkDeviceData::upgradeRow()
{
    QFETCH(QString, mac);
    QFETCH(quint16, oem);
    QFETCH(bool, shown);

    NetworkDeviceData store;
    ReplyFields node;
    node.oem = oem;
    // The device is built directly instead of through a reply to the store, which lets the MAC
    // text be chosen freely, upper case included. The packet keeps its default MAC in each row, so
    // the hint follows the text given here.
    NetworkDevice device(&store, mac, QHostAddress("10.0.0.7"), makeReply(node));
    const QString tip = device.data(0, 3).toString();
    QVERIFY(tip.startsWith("<table><tr><th colspan=3 align=\"left\">10.0.0.7</tr><tr><td/><td><img src=\""));
    // The picture is named after the OEM code in four hex digits padded with zeros, so code 7
    // gives "0x0007.png".
    QVERIFY(tip.contains(QStringLiteral("/images/artnet_oem/0x%1.png\" /></td><td>").arg(oem, 4, 16, QChar('0'))));
    // Comparing with the flag checks both directions: the hint is there when expected and absent
    // when not.
    QCOMPARE(tip.contains("<tr><th colspan=3 align=\"left\">Upgrade firmware to use V2 functionality</tr>"), shown);
    QVERIFY(tip.endsWith("</tr></table>"));
}

// The result is 0 for an id in the first list, 1 for the second, 2 for the third and 3 for the
// rest. All ids below 100 are tried, so an id that slips into a wrong group is caught, and its
// number is printed on failure.
void tst_NetworkDeviceData::deviceKinds()
{
    const QList<quint16> switches{36, 38, 48, 52, 56, 58};
    const QList<quint16> nodes{8, 11, 14, 17, 18, 25, 27, 28, 29, 30, 31, 32, 33, 37, 39, 40, 42, 45, 60};
    const QList<quint16> pellions{69, 70, 71, 72, 73, 74, 82};
    for (quint16 id = 0; id < 100; ++id) {
        const quint8 expected = switches.contains(id) ? 0 : nodes.contains(id) ? 1 : pellions.contains(id) ? 2 : 3;
        QVERIFY2(NetworkPeer::getDeviceType(id) == expected, qPrintable(QString::number(id)));
    }
    QCOMPARE(NetworkPeer::getDeviceType(0xFFFF), quint8(3));
}

// The table holds three blocks of 256 texts, and the index is the block start plus the level.
// Decimal starts at 0, two-digit upper-case hex at 256 and percent at 512, so level 171 in hex is
// at 427.
void tst_NetworkDeviceData::levelTexts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal 0") << 0 << "0";
    QTest::newRow("decimal 255") << 255 << "255";
    QTest::newRow("hex 0") << 256 << "00";
    QTest::newRow("hex 171") << 256 + 171 << "AB";
    QTest::newRow("hex 255") << 511 << "FF";
    QTest::newRow("percent 0") << 512 << "0%";
    // Percentages are cut, not rounded: 127 * 100 / 255 is 49.8 and shows as 49%, while 128 gives
    // 50.2 and shows as 50%. Rounding would make both 50%.
    QTest::newRow("percent 127") << 512 + 127 << "49%";
    QTest::newRow("percent 128") << 512 + 128 << "50%";
    QTest::newRow("percent 255") << 767 << "100%";
}

void tst_NetworkDeviceData::levelTexts()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    NetworkDeviceData store;
    QCOMPARE(store.levelTexts()->size(), 768);
    QCOMPARE(store.levelTexts()->at(index)->text(), text);
    // Plain text is set explicitly, so that QStaticText does not have to inspect each string for
    // rich text.
    QCOMPARE(store.levelTexts()->at(index)->textFormat(), Qt::PlainText);
}

// A trigger command has the fields NODE, TRIGGER, universe, channel, value and, if wanted, an
// address. The three numbers are read as hex, the keywords in either letter case. A refused
// command names the faulty field in its answer and sends no packet.
void tst_NetworkDeviceData::nodeCommands_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("data");      // ArtCommand Data bytes; empty: none sent
    QTest::addColumn<QString>("destination");  // of the ArtCommand; empty: broadcast

    const QByteArray none;
    QTest::newRow("NODE alone") << QStringList{"NODE"} << "ERROR|UNSUFICIENT_PARAMETERS| 1" << none << "";
    QTest::newRow("unknown") << QStringList{"NODE", "foo"} << "NODE|ERROR|UNKNOWN_PARAMETER|foo" << none << "";
    QTest::newRow("too few") << QStringList{"NODE", "TRIGGER", "1", "2"} << "NODE|TRIGGER|PARSE_ERROR" << none << "";
    QTest::newRow("bad universe") << QStringList{"NODE", "TRIGGER", "xyz", "1", "ff"}
                                  << "NODE|TRIGGER|INVALID_UNIVERSE" << none << "";
    QTest::newRow("channel 0") << QStringList{"NODE", "TRIGGER", "1", "0", "ff"} << "NODE|TRIGGER|INVALID_CHANNEL"
                               << none << "";
    // 201 in hex is 513, one past the last channel of a universe. The row for channel 512 uses 200
    // and is accepted, so the two rows mark the upper limit.
    QTest::newRow("channel 201") << QStringList{"NODE", "TRIGGER", "1", "201", "ff"}
                                 << "NODE|TRIGGER|INVALID_CHANNEL" << none << "";
    QTest::newRow("bad channel") << QStringList{"NODE", "TRIGGER", "1", "g", "ff"} << "NODE|TRIGGER|INVALID_CHANNEL"
                                 << none << "";
    QTest::newRow("bad value") << QStringList{"NODE", "TRIGGER", "1", "1", "zz"} << "NODE|TRIGGER|INVALID_VALUE"
                               << none << "";
    // The nine bytes are a fixed four-byte header, the universe 1a 2b, the channel 02 00 and the
    // value ff. Without an address field the answer says BCAST.
    QTest::newRow("broadcast, channel 512") << QStringList{"node", "trigger", "1a2b", "200", "ff"}
                                            << "NODE|TRIGGER|BCAST|OK"
                                            << QByteArray::fromHex("00010001" "1a2b" "0200" "ff") << "";
    // 1ff is 511 and does not fit the one value byte. It is refused rather than cut down to ff.
    QTest::newRow("value 1ff refused") << QStringList{"node", "trigger", "1a2b", "200", "1ff"}
                                       << "NODE|TRIGGER|INVALID_VALUE" << none << "";
    QTest::newRow("to a node") << QStringList{"NODE", "Trigger", "2345", "1", "80", "10.0.0.9"}
                               << "NODE|TRIGGER|OK" << QByteArray::fromHex("00010001" "2345" "0001" "80")
                               << "10.0.0.9";
    QTest::newRow("universe 12345 refused") << QStringList{"NODE", "Trigger", "12345", "1", "80", "10.0.0.9"}
                                            << "NODE|TRIGGER|INVALID_UNIVERSE" << none << "";
    // An address that cannot be read stops the command. Treating it like a missing one would send
    // the trigger to every node.
    QTest::newRow("unreadable address refused") << QStringList{"NODE", "TRIGGER", "0", "1", "0", "nowhere"}
                                                << "NODE|TRIGGER|INVALID_ADDRESS" << none << "";
}

void tst_NetworkDeviceData::nodeCommands()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, answer);
    QFETCH(QByteArray, data);
    QFETCH(QString, destination);

    NetworkDeviceData store;
    QSignalSpy replies(&store, &NetworkDeviceData::sendUdpMessage);
    QSignalSpy commands(&store, &NetworkDeviceData::sendArtCommand);
    const QHostAddress sender("127.0.0.1");
    store.processUdpNodeMsg(fields, sender);

    // Each message gets exactly one answer, errors included, and it goes back to the sender.
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies.at(0).at(0).toByteArray(), answer.toLatin1());
    QCOMPARE(replies.at(0).at(1).value<QHostAddress>(), sender);
    if (data.isEmpty()) {
        QCOMPARE(commands.size(), 0);
        return;
    }
    QCOMPARE(commands.size(), 1);
    const ArtCommand command = commands.at(0).at(0).value<ArtCommand>();
    // Nine bytes are compared: 4 of header, 2 of universe, 2 of channel and 1 of value.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(command.Data), 9), data);
    // A null address stands for broadcast in the signal.
    QCOMPARE(commands.at(0).at(1).value<QHostAddress>(),
             destination.isEmpty() ? QHostAddress() : QHostAddress(destination));
}

// Pins the whole packet as sent, where nodeCommands looks at the payload alone. A change in byte
// order or field position shows here.
void tst_NetworkDeviceData::triggerBytes()
{
    NetworkDeviceData store;
    QSignalSpy commands(&store, &NetworkDeviceData::sendArtCommand);
    store.processUdpNodeMsg({"NODE", "TRIGGER", "7", "1F", "C8"}, QHostAddress("127.0.0.1"));
    QCOMPARE(commands.size(), 1);
    const QByteArray bytes = ArtNet::toBytes(commands.at(0).at(0).value<ArtCommand>());
    const quint8 head[] = {
        'A', 'r', 't', '-', 'N', 'e', 't', 0, // ID
        0x00, 0x24,                           // OpCode ArtCommand, little-endian
        0x00, 0x0e,                           // protocol version 14
        0x7f, 0xf3,                           // EstaMan 0x7FF3, big-endian
        0x00, 0x09,                           // Length 9
        0x00, 0x01, 0x00, 0x01,               // trigger header
        0x00, 0x07,                           // universe 7
        0x00, 0x1f,                           // channel 31
        0xc8,                                 // value 200
    };
    // 16 bytes of header fields up to and including Length, followed by the 512-byte data field.
    // The packet is sent at full size although Length says 9.
    QCOMPARE(bytes.size(), 528);
    QCOMPARE(bytes.left(sizeof head), QByteArray(reinterpret_cast<const char *>(head), sizeof head));
    // The array above covers 25 bytes, so the remaining 503 have to be zero.
    QCOMPARE(bytes.mid(sizeof head), QByteArray(528 - int(sizeof head), '\0'));
}

// The cap counts universes over all sources together. Once it is reached, both a new source and a
// new universe of a known source are dropped, while packets for listed universes are still
// counted.
void tst_NetworkDeviceData::universeListStopsAtItsCap()
{
    NetworkDeviceData store;
    NetworkDeviceData::Limits limits;
    limits.universes = 3;
    store.setLimits(limits);
    QSignalSpy added(&store, &NetworkDeviceData::artNetUniverseAdded);
    const QHostAddress a("10.0.0.5"), b("10.0.0.6");
    store.processArtDmx(makeDmx(0x0001), a, 6454);
    store.processArtDmx(makeDmx(0x0001), b, 6454);
    store.processArtDmx(makeDmx(0x0002), a, 6454);
    // QtTest fails the test if this warning does not appear. It is set up before the 101 packets
    // that go over the limit.
    QTest::ignoreMessage(QtWarningMsg, "Universe list full: 3 universes; new universes are dropped");
    for (quint32 i = 0; i < 100; ++i)
        store.processArtDmx(makeDmx(0x0001), QHostAddress(0x0A010000 + i), 6454);
    store.processArtDmx(makeDmx(0x0003), a, 6454);

    QCOMPARE(store.universeCount(), 3);
    QCOMPARE(added.size(), 3);
    // A known source's new universe follows that source's others.
    QCOMPARE(added.at(2).at(0).toInt(), 1);
    QCOMPARE(store.getArtNetUniverseByIndex(1), store.getArtNetUniverseData(a)->getUniverse(0x0002));
    QCOMPARE(store.getArtNetUniverseByIndex(2), store.getArtNetUniverseData(b)->getUniverse(0x0001));
    // A dropped packet leaves no empty source entry behind either, so a flood of senders does not
    // make the list of sources grow.
    QVERIFY(!store.getArtNetUniverseData(QHostAddress(0x0A010000)));
    QVERIFY(!store.getArtNetUniverseData(a)->getUniverse(0x0003));
    // Universes already listed still take their packets.
    store.processArtDmx(makeDmx(0x0001, 24), b, 6454);
    QCOMPARE(store.getArtNetUniverseByIndex(2)->getPacketCount(), 2);
    QCOMPARE(store.getArtNetUniverseByIndex(2)->getNoChannels(), quint16(24));

    // Cleared, the list takes new sources again.
    store.clearAllUniverses();
    store.processArtDmx(makeDmx(0x0001), QHostAddress(0x0A010000), 6454);
    QCOMPARE(store.universeCount(), 1);
}

// Universes are filed by source address first and number second. Number 0x001a from a and from b
// are two entries, and the five packets give four universes because one of them repeats a known
// pair.
void tst_NetworkDeviceData::artDmxFiling()
{
    NetworkDeviceData store;
    QSignalSpy added(&store, &NetworkDeviceData::artNetUniverseAdded);
    const QHostAddress a("10.0.0.5"), b("10.0.0.6");

    store.processArtDmx(makeDmx(0x001a), a, 6454); // new source
    store.processArtDmx(makeDmx(0x0102), a, 6454); // new universe, known source
    store.processArtDmx(makeDmx(0x001a), a, 6454); // known universe
    store.processArtDmx(makeDmx(0x001a, 24), b, 6454);
    store.processArtDmx(makeDmx(0x0003), b, 6454);

    // Each number is the count taken before the addition.
    QCOMPARE(added.size(), 4);
    QCOMPARE(added.at(0).at(0).toInt(), 0);
    QCOMPARE(added.at(1).at(0).toInt(), 1);
    QCOMPARE(added.at(2).at(0).toInt(), 2);
    // The known source's count runs over the sources before it in hash order.
    QCOMPARE(added.at(3).at(0).toInt(), store.universeCount(b) - 1);
    QCOMPARE(store.universeCount(), 4);
    // An unknown address never ends the count early, so the total comes back.
    QCOMPARE(store.universeCount(QHostAddress("10.9.9.9")), 4);

    ArtNetUniverseItem *item = store.getArtNetUniverseData(a)->getUniverse(0x001a);
    QCOMPARE(item->getPacketCount(), 2);
    QCOMPARE(store.getArtNetUniverseData(b)->getUniverse(0x001a)->getNoChannels(), quint16(24));

    // The order of sources is not fixed, so the test asks for four different non-null items
    // instead of naming which index holds which. The index just past the end and -1 both give
    // null.
    QSet<ArtNetUniverseItem *> seen;
    for (int i = 0; i < 4; ++i)
        seen << store.getArtNetUniverseByIndex(i);
    QCOMPARE(seen.size(), 4);
    QVERIFY(!seen.contains(nullptr));
    QVERIFY(!store.getArtNetUniverseByIndex(4));
    QVERIFY(!store.getArtNetUniverseByIndex(-1));

    store.lampIdSelectionChanged({3, 7});
    QCOMPARE(item->selectedLampIds(), (QList<unsigned int>{3, 7}));

    store.clearAllUniverses();
    QCOMPARE(store.universeCount(), 0);
    store.processArtDmx(makeDmx(0x001a), a, 6454);
    QCOMPARE(added.last().at(0).toInt(), 0);
}

// Saves a store, checks the document, loads it into a fresh store and then lets a restored node
// answer. The file keeps MACs and addresses but no records, so everything known from replies is
// empty until the node is heard again.
void tst_NetworkDeviceData::networkFileRoundTrip()
{
    QTemporaryDir dir;
    // The angle brackets check that the name is escaped when written and comes back unchanged when
    // read.
    Preferences::instance()->setPref("GeneralProjInfoPref", "projectName", "Hall <A>");
    Preferences::instance()->dialog()->readPreferences();
    {
        // The inner scope destroys the first store before the file is read, so what follows can
        // come from the file alone.
        Fixture f;
        ReplyFields one;
        f.reply(one, "10.0.0.5");
        f.reply(one, "10.0.0.6");
        ReplyFields two;
        two.mac = QByteArray::fromHex("00000000abcd");
        f.reply(two, "10.0.1.1");
        // The doubled slash at the end checks that a path with trailing separators still leads to
        // the same file.
        QVERIFY(f.store.saveNetworkDeviceData(dir.path() + "//"));
    }

    QFile file(dir.filePath("networkdata.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument doc;
    QVERIFY(doc.setContent(&file));
    QCOMPARE(doc.doctype().name(), QStringLiteral("NetworkData"));
    QCOMPARE(shape(doc.documentElement()),
             QStringLiteral("NetworkData [projectName=Hall <A>]\n"
                            " NetworkDeviceList\n"
                            "  NetworkDevice [group= location= mac=0a:1b:fc:00:00:01]\n"
                            "   NetworkPeerList\n"
                            "    NetworkPeer [ip=10.0.0.5]\n"
                            "    NetworkPeer [ip=10.0.0.6]\n"
                            "  NetworkDevice [group= location= mac=00:00:00:00:ab:cd]\n"
                            "   NetworkPeerList\n"
                            "    NetworkPeer [ip=10.0.1.1]\n"));

    NetworkDeviceData restored;
    QSignalSpy added(&restored, &NetworkDeviceData::tessaraItemAdded);
    QVERIFY(restored.loadNetworkDeviceData(dir.path()));
    QCOMPARE(restored.getMacList(), (QStringList{"0a:1b:fc:00:00:01", "00:00:00:00:ab:cd"}));
    NetworkDevice *device = restored.getNetworkDevice("0a:1b:fc:00:00:01");
    QCOMPARE(device->childCount(), 2);
    QCOMPARE(device->child(0)->data(0, 0).toString(), QStringLiteral("10.0.0.5"));
    QCOMPARE(device->child(1)->data(0, 0).toString(), QStringLiteral("10.0.0.6"));
    QVERIFY(static_cast<NetworkPeer *>(device->child(0))->getArtNetDeviceDataHash().isEmpty());
    QCOMPARE(device->getModelId(), quint16(0));
    QCOMPARE(device->data(0, 0).toString(), QStringLiteral("Network device"));
    QCOMPARE(added.size(), 5); // three addresses, two devices

    // Heard again, a restored address takes its records and the device keeps one row.
    Fixture live;
    QVERIFY(live.store.loadNetworkDeviceData(dir.path()));
    live.reply(ReplyFields(), "10.0.0.6");
    QCOMPARE(live.store.getMacList().size(), 2);
    QCOMPARE(live.store.getNetworkDevice("0a:1b:fc:00:00:01")->childCount(), 2);
    QCOMPARE(live.store.getUniquePeer(QHostAddress("10.0.0.6"))->getArtNetDeviceDataHash().size(), 1);
}

// Loading merges into what the store already holds. The hand-written file contains unknown
// elements, a device without a MAC and a second list that names the first device again, and
// loading it twice must not duplicate anything.
void tst_NetworkDeviceData::networkFileOnlyAdds()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("networkdata.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<!DOCTYPE NetworkData>\n"
               "<NetworkData projectName=\"x\">\n"
               " <Other/>\n"
               " <NetworkDeviceList>\n"
               "  <NetworkDevice mac=\"aa:00:00:00:00:01\">\n"
               "   <NetworkPeerList><NetworkPeer ip=\"10.1.1.1\"/><Junk ip=\"10.1.1.9\"/>"
               "<NetworkPeer ip=\"10.1.1.2\"/></NetworkPeerList>\n"
               "  </NetworkDevice>\n"
               "  <NetworkDevice><NetworkPeerList><NetworkPeer ip=\"10.1.1.3\"/></NetworkPeerList></NetworkDevice>\n"
               " </NetworkDeviceList>\n"
               " <NetworkDeviceList><NetworkDevice mac=\"aa:00:00:00:00:01\"><NetworkPeerList>"
               "<NetworkPeer ip=\"10.1.1.4\"/></NetworkPeerList></NetworkDevice></NetworkDeviceList>\n"
               "</NetworkData>\n");
    // Closing flushes the text to disk before the store opens the same file.
    file.close();

    NetworkDeviceData store;
    QSignalSpy added(&store, &NetworkDeviceData::tessaraItemAdded);
    QVERIFY(store.loadNetworkDeviceData(dir.path()));
    // A missing mac attribute reads as empty text, and the device is kept under that empty key.
    QCOMPARE(store.getMacList(), (QStringList{"aa:00:00:00:00:01", ""}));
    NetworkDevice *device = store.getNetworkDevice("aa:00:00:00:00:01");
    QCOMPARE(device->childCount(), 3);
    // The unknown element between the peers is skipped, and the address from the second list is
    // appended to the existing device as its third child.
    QCOMPARE(device->child(2)->data(0, 0).toString(), QStringLiteral("10.1.1.4"));
    const int firstRound = added.size();
    QCOMPARE(firstRound, 4 + 3); // each address and each device element announced

    QVERIFY(store.loadNetworkDeviceData(dir.path()));
    QCOMPARE(store.getMacList().size(), 2);
    QCOMPARE(device->childCount(), 3);
    QCOMPARE(added.size(), 2 * firstRound); // announced again, nothing added
}

// The second column is a pattern for the expected warning, with the temporary path left open. The
// row without a file has none, so it registers no warning.
void tst_NetworkDeviceData::networkFileFailures_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<QString>("debugLine");
    QTest::newRow("missing") << QByteArray() << QString();
    // The text ends after 32 characters, 13 for the first tag and 19 for the second, which is why
    // the parser reports column 32.
    QTest::newRow("not XML") << QByteArray("<NetworkData><NetworkDeviceList>")
                             << "loadNetworkDeviceData: .*networkdata.xml: Premature end of document. \\(line 1, column 32\\)";
    // Element names are compared with their case, so one lower-case letter is enough to refuse the
    // whole file, including the device inside it.
    QTest::newRow("wrong root") << QByteArray("<Networkdata><NetworkDeviceList><NetworkDevice mac=\"a\"/>"
                                              "</NetworkDeviceList></Networkdata>")
                                << "loadNetworkDeviceData: invalid root element: Networkdata \\(.*networkdata.xml: "
                                   "expected NetworkData \\(line 1, column 13\\)\\)";
}

void tst_NetworkDeviceData::networkFileFailures()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, debugLine);
    QTemporaryDir dir;
    // The file object ends with this block and is closed by that, so the content is on disk before
    // the load. With empty content no file is created at all.
    if (!content.isEmpty()) {
        QFile file(dir.filePath("networkdata.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    NetworkDeviceData store;
    if (!debugLine.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(debugLine));
    QVERIFY(!store.loadNetworkDeviceData(dir.path()));
    // A failed load leaves the store empty. The save that follows has to replace the unusable
    // file, or create it in the row where none existed.
    QCOMPARE(store.childCount(), 0);

    // A store without devices writes the root with an empty list.
    QVERIFY(store.saveNetworkDeviceData(dir.path()));
    QFile file(dir.filePath("networkdata.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument doc;
    QVERIFY(doc.setContent(&file));
    QCOMPARE(doc.documentElement().tagName(), QStringLiteral("NetworkData"));
    QCOMPARE(doc.documentElement().childNodes().size(), 1);
    QCOMPARE(doc.documentElement().firstChildElement().tagName(), QStringLiteral("NetworkDeviceList"));
    QVERIFY(!doc.documentElement().firstChildElement().hasChildNodes());
}

// Checks the element that logData builds from both halves of the store. The tick of 6 seconds lets
// the node fail first, so its record is written with online=no.
void tst_NetworkDeviceData::logElement()
{
    Fixture f;
    ReplyFields node;
    node.oem = 0x0007;
    f.reply(node, "10.0.0.5");
    f.store.processArtDmx(makeDmx(0x0010), QHostAddress("10.0.0.8"), 6454);
    f.tick(6);
    QDomDocument doc;
    const QDomElement e = f.store.logData(&doc);
    // The frame rate varies from run to run, so the comparison stops at the text before "Fps=".
    // Attributes are sorted and capitals come first, which leaves just the opening bracket of the
    // last element in the expected text.
    QCOMPARE(shape(e).section("Fps=", 0, 0),
             QStringLiteral("NetworkData\n"
                            " DeviceData\n"
                            "  NetworkDevice [mac=0a:1b:fc:00:00:01]\n"
                            "   NetworkPeer [ip=10.0.0.5]\n"
                            "    ArtNetData [oem=7 online=no]\n"
                            " UniverseData\n"
                            "  UniverseList [SrcIp=10.0.0.8]\n"
                            "   Universe ["));
    const QDomElement universe = e.firstChildElement("UniverseData").firstChildElement().firstChildElement();
    // Ids are written in decimal here: universe 0x0010 becomes "16".
    QCOMPARE(universe.attribute("id"), QStringLiteral("16"));
    bool ok = false;
    // Only the form of the rate is checked, a number that parses, since its value depends on
    // timing.
    universe.attribute("Fps").toDouble(&ok);
    QVERIFY(ok);
}

// Creates the application object that the dialog, icons and socket rely on and runs the slots in
// their declared order. The include after it supplies the meta-object code, which a Q_OBJECT class
// defined in a source file needs in that same file.
QTEST_MAIN(tst_NetworkDeviceData)
#include "tst_NetworkDeviceData.moc"
