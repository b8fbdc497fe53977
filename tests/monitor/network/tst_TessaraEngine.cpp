/*
 * Checks the 26-byte discovery datagram in both directions. Outgoing heartbeats are compared byte
 * for byte with a fixed layout, mostly without a socket. Incoming datagrams travel through real
 * UDP sockets on loopback to port 7362, and a signal spy shows which of them the engine lets
 * through. The last test holds that port so that the engine cannot bind it.
 */
#include "TessaraEngine.h"

#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

namespace {

// A node's discovery datagram as it travels.
const quint8 kDetect[26] = {
    'T', 'e', 's', 's', 'a', 'r', 'a', 0, // magic with its NUL
    0x07, 0x00, // type: discovery
    0x00, 0x02, // class 2
    0x00, 0x03, // version 3, big-endian
    0x00, 0x0B, // model 11
    0x0A, 0x01, 0x02, 0x03, // ip 10.1.2.3, first octet first
    0x02, 0x00, 0x5E, 0x10, 0x20, 0x30, // mac
};

QByteArray detectBytes()
{
    return QByteArray(reinterpret_cast<const char *>(kDetect), sizeof kDetect);
}

// Copies the struct's raw memory, so the comparisons hold only while its layout in memory is the
// layout on the wire, without padding.
QByteArray bytesOf(const TessaraDetect &d)
{
    return QByteArray(reinterpret_cast<const char *>(&d), sizeof d);
}

} // namespace

class tst_TessaraEngine : public QObject
{
    Q_OBJECT
private slots:
    // The checks read diagnostic lines, which are off by default.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tessara.network.debug=true")); }
    void heartbeatBytes();
    void macText_data();
    void macText();
    void receiveFilter_data();
    void receiveFilter();
    void ownHeartbeatHeardOnLoopback();
    void bindFailureReported();
};

void tst_TessaraEngine::heartbeatBytes()
{
    TessaraEngine engine(QHostAddress(QStringLiteral("192.168.1.20")));
    engine.setMac(QStringLiteral("00:11:22:aa:bb:cc"));
    const quint8 expected[26] = {
        'T', 'e', 's', 's', 'a', 'r', 'a', 0, // magic
        0x07, 0x00, // discovery
        0x00, 0x02, // class 2
        0x00, 0x04, // protocol version 4
        0x00, 0x23, // model 35: this program
        0xC0, 0xA8, 0x01, 0x14, // 192.168.1.20
        0x00, 0x11, 0x22, 0xAA, 0xBB, 0xCC, // mac
    };
    QCOMPARE(bytesOf(engine.heartbeat()), QByteArray(reinterpret_cast<const char *>(expected), 26));
}

void tst_TessaraEngine::macText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("mac");
    QTest::newRow("upper case") << "0A:0B:FF:01:02:03" << QByteArray::fromHex("0a0bff010203");
    // Two pairs fill the first two bytes and the other four stay 00.
    QTest::newRow("short text leaves zeros") << "12:34" << QByteArray::fromHex("123400000000");
    // Only 12 is kept: the pairs after the unreadable one are not used, although they are valid
    // hex.
    QTest::newRow("garbage stops the read") << "12:zz:56:78:9a:bc" << QByteArray::fromHex("120000000000");
}

void tst_TessaraEngine::macText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, mac);
    TessaraEngine engine(QHostAddress::LocalHost);
    engine.setMac(text);
    // The MAC starts at offset 20: 8 bytes of magic, four fields of 2 bytes and 4 bytes of
    // address.
    QCOMPARE(bytesOf(engine.heartbeat()).mid(20), mac);
}

void tst_TessaraEngine::receiveFilter_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("passed");
    const QByteArray good = detectBytes();
    QByteArray swappedType = good;
    // The type travels as 07 00, low byte first, unlike the big-endian fields after it, so the
    // swapped order must be refused.
    swappedType[8] = 0x00;
    swappedType[9] = 0x07;
    QByteArray otherClass = good;
    otherClass[10] = 0x7F;
    otherClass[11] = 0x7F;
    QByteArray noNul = good;
    noNul[7] = ' ';
    QTest::newRow("valid") << good << true;
    QTest::newRow("any class passes") << otherClass << true;
    QTest::newRow("type 00 07") << swappedType << false;
    QTest::newRow("magic without NUL") << noNul << false;
    QTest::newRow("27 bytes") << good + QByteArray(1, '\0') << false;
    QTest::newRow("25 bytes") << good.left(25) << false;
    // UDP delivers an empty datagram too; it must be dropped without holding up the marker behind
    // it.
    QTest::newRow("empty") << QByteArray() << false;
}

void tst_TessaraEngine::receiveFilter()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, passed);
    TessaraEngine engine(QHostAddress::LocalHost);
    QVERIFY(engine.connectSocket());
    QSignalSpy spy(&engine, &TessaraEngine::receivedTessaraDetect);

    // A valid datagram of model 99 follows as a marker: when it has arrived,
    // the case before it has been judged.
    QByteArray marker = detectBytes();
    // The low byte of the big-endian model at offsets 14 and 15; the high byte is already 0, so
    // the model reads 99.
    marker[15] = 99;
    QUdpSocket sender;
    QVERIFY(sender.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    sender.writeDatagram(datagram, QHostAddress::LocalHost, 7362);
    sender.writeDatagram(marker, QHostAddress::LocalHost, 7362);
    QTRY_VERIFY(!spy.isEmpty() && spy.last().at(0).value<TessaraDetect>().getModel() == 99);

    // A datagram that passes gives two signals, its own and the marker's; a refused one leaves
    // only the marker's.
    QCOMPARE(spy.size(), passed ? 2 : 1);
    if (passed) {
        const auto d = spy.first().at(0).value<TessaraDetect>();
        QCOMPARE(bytesOf(d), datagram);
        QCOMPARE(spy.first().at(1).value<QHostAddress>(), QHostAddress(QStringLiteral("127.0.0.2")));
        QCOMPARE(d.getModel(), quint16(11));
        QCOMPARE(d.getVersion(), quint16(3));
        QCOMPARE(d.getIp(), QHostAddress(QStringLiteral("10.1.2.3")));
    }
}

void tst_TessaraEngine::ownHeartbeatHeardOnLoopback()
{
    TessaraEngine engine(QHostAddress(QStringLiteral("127.0.0.1")));
    engine.setNetMask(QStringLiteral("255.0.0.0"));
    engine.setBcast(QStringLiteral("127.255.255.255"));
    QCOMPARE(engine.broadcastAddress(), QHostAddress(QStringLiteral("127.255.255.255")));
    engine.setBcast(QString());
    QCOMPARE(engine.broadcastAddress(), QHostAddress(QHostAddress::Broadcast));
    // Only loopback exists in the test's namespace: aim the heartbeat at it.
    engine.setBcast(QStringLiteral("127.0.0.1"));
    QVERIFY(engine.connectSocket());
    QSignalSpy spy(&engine, &TessaraEngine::receivedTessaraDetect);
    // Set before wait() runs the event loop, because the first heartbeat heard is expected to
    // carry this MAC.
    engine.setMac(QStringLiteral("00:11:22:aa:bb:cc"));
    // Returns at the first heartbeat; three intervals leave room for a late one.
    QVERIFY(spy.wait(TessaraEngine::HeartbeatIntervalMs * 3));
    const auto d = spy.first().at(0).value<TessaraDetect>();
    QCOMPARE(bytesOf(d), bytesOf(engine.heartbeat()));
    QCOMPARE(d.getModel(), quint16(35));
    QCOMPARE(bytesOf(d).right(6), QByteArray::fromHex("001122aabbcc"));
}

void tst_TessaraEngine::bindFailureReported()
{
    // A socket that does not share the port keeps everyone else out.
    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, 7362, QUdpSocket::DontShareAddress));
    TessaraEngine engine(QHostAddress::LocalHost);
    // The test also fails if this line is not logged, which is why initTestCase() turns the debug
    // category on.
    QTest::ignoreMessage(QtDebugMsg, "TessaraEngine Unable to bind to limited broadcast");
    QVERIFY(!engine.connectSocket());
}

QTEST_MAIN(tst_TessaraEngine)
#include "tst_TessaraEngine.moc"
