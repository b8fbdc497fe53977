// The shared mechanics of the jig tests: the test frame, the test nodes' setup
// and reboot forms, and the data loop driven tick by tick.
#include "ArtNetEngine.h"
#include "RbxArtNetTest.h"
#include "PromptQueue.h"
#include "RbxDuv210Test.h"

#include <QNetworkDatagram>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

namespace {

// The loop's mechanics without a test's steps around them.
class LoopProbe : public RbxArtNetTest
{
public:
    explicit LoopProbe(ArtNetEngine *engine)
        : RbxArtNetTest(engine, RbxDuv210Test::PortCount, RbxDuv210Test::NodeCount, 200,
                        RbxDuv210Test::hubPortNames())
    {
    }
    void startTest() override {}
    void stopTest() override { stopArtNetData(true); }
    void step() override { steps << stepIndex; }

    using RbxArtNetTest::askYesNo;
    using RbxArtNetTest::dataTimer;
    using RbxArtNetTest::drivingPort;
    using RbxArtNetTest::nodeAddresses;
    using RbxArtNetTest::rxBuffers;
    using RbxArtNetTest::sendCount;
    using RbxArtNetTest::startArtNetData;

    QList<int> steps;
};

ArtDmx frameOn(int portAddress, int length, quint8 first)
{
    ArtDmx dmx = ArtNet::makeRecord<ArtDmx>(ArtNet::OpDmx);
    dmx.setPortAddress(quint16(portAddress));
    dmx.setLength(quint16(length));
    for (int k = 0; k < length; ++k)
        dmx.Data[k] = quint8(first + k);
    return dmx;
}

QByteArray ramp(int length, quint8 first)
{
    QByteArray out(512, '\0');
    for (int k = 0; k < length; ++k)
        out[k] = char(quint8(first + k));
    return out;
}

} // namespace

class tst_RbxArtNetTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void testFrameOfPort3();
    void setupForm_data();
    void setupForm();
    void rebootForm();
    void dataLoopTicks();
    void questionsDefaultToNo();
    void frameOnTheWireReadByTshark();

private:
    QByteArray sentFrameOfPort3();
};

void tst_RbxArtNetTest::initTestCase()
{
    ArtNet::registerMetaTypes();
}

void tst_RbxArtNetTest::testFrameOfPort3()
{
    const quint8 header[] = {
        'A', 'r', 't', '-', 'N', 'e', 't', 0, // ID
        0x00, 0x50,                           // OpCode ArtDmx, low byte first
        0, 14,                                // ProtVerHi, ProtVerLo
        0,                                    // Sequence
        0,                                    // Physical
        3,                                    // SubUni: universe 3
        0,                                    // Net
        2, 0,                                 // Length 512, high byte first
    };
    QByteArray expected(reinterpret_cast<const char *>(header), sizeof header);
    for (int k = 0; k < 512; ++k)
        expected += char(quint8((3 + k) % 256)); // 3, 4, ... 255, 0, 1, ...
    QCOMPARE(ArtNet::toBytes(RbxArtNetTest::testFrame(3)), expected);
    QCOMPARE(quint8(expected.at(18 + 252)), quint8(255));
    QCOMPARE(quint8(expected.at(18 + 253)), quint8(0));
}

void tst_RbxArtNetTest::setupForm_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("driving");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QByteArray>("body");

    // Jig ports 8 to 11 are test node 3, node number 1; port 9 drives.
    QTest::newRow("ports 8-11, driving 9")
        << 8 << 9 << "2.0.0.4"
        << QByteArray("inout0=0&protocol0=0&universe0=8&mode0=1&merge0=-1&legend0=input+9"
                      "&inout1=1&protocol1=0&universe1=9&mode1=12&merge1=-1&legend1=output+10"
                      "&inout2=0&protocol2=0&universe2=10&mode2=1&merge2=-1&legend2=input+11"
                      "&inout3=0&protocol3=0&universe3=11&mode3=1&merge3=-1&legend3=input+12"
                      "&submitted=1&save=Submit+Changes&mask=255.0.0.0&port=1936"
                      "&short_name=Port+9+--+13&long_name=Port+9+--+13&rdmip=0.0.0.0&node=1&ip=2.0.0.4");
    // Jig ports 4 to 7 are test node 2, node number 2; port 4 drives.
    QTest::newRow("ports 4-7, driving 4")
        << 4 << 4 << "2.0.0.3"
        << QByteArray("inout0=1&protocol0=0&universe0=4&mode0=12&merge0=-1&legend0=output+5"
                      "&inout1=0&protocol1=0&universe1=5&mode1=1&merge1=-1&legend1=input+6"
                      "&inout2=0&protocol2=0&universe2=6&mode2=1&merge2=-1&legend2=input+7"
                      "&inout3=0&protocol3=0&universe3=7&mode3=1&merge3=-1&legend3=input+8"
                      "&submitted=1&save=Submit+Changes&mask=255.0.0.0&port=1936"
                      "&short_name=Port+5+--+9&long_name=Port+5+--+9&rdmip=0.0.0.0&node=2&ip=2.0.0.3");
    // The driving port lies on another node: all four ports are inputs.
    QTest::newRow("ports 12-15, driving 2")
        << 12 << 2 << "2.0.0.5"
        << QByteArray("inout0=0&protocol0=0&universe0=12&mode0=1&merge0=-1&legend0=input+13"
                      "&inout1=0&protocol1=0&universe1=13&mode1=1&merge1=-1&legend1=input+14"
                      "&inout2=0&protocol2=0&universe2=14&mode2=1&merge2=-1&legend2=input+15"
                      "&inout3=0&protocol3=0&universe3=15&mode3=1&merge3=-1&legend3=input+16"
                      "&submitted=1&save=Submit+Changes&mask=255.0.0.0&port=1936"
                      "&short_name=Port+13+--+17&long_name=Port+13+--+17&rdmip=0.0.0.0&node=2&ip=2.0.0.5");
}

void tst_RbxArtNetTest::setupForm()
{
    QFETCH(int, first);
    QFETCH(int, driving);
    QFETCH(QString, node);
    QFETCH(QByteArray, body);
    QCOMPARE(RbxArtNetTest::dataConfigForm(first, first + 4, driving, QHostAddress(node)), body);
}

void tst_RbxArtNetTest::rebootForm()
{
    QCOMPARE(RbxArtNetTest::rebootForm(), QByteArray("reboot=1"));
}

void tst_RbxArtNetTest::dataLoopTicks()
{
    ArtNetEngine engine(QHostAddress(QStringLiteral("127.0.0.1")), ArtNet::Port, 6, false);
    LoopProbe loop(&engine);
    loop.setDataInterval(3600 * 1000); // ticks come from the test
    loop.nodeAddresses[1] = QHostAddress(QStringLiteral("127.0.0.3"));
    loop.drivingPort = 6;
    QSignalSpy progress(&loop, &RbxArtNetTest::updateStepProgress);
    QSignalSpy sends(&loop, &RbxArtNetTest::sendArtDmx);
    const QHostAddress sender(QStringLiteral("127.0.0.9"));

    loop.startArtNetData();
    QVERIFY(loop.dataTimer);
    loop.dataTimeout();
    emit engine.receivedArtDmx(frameOn(5, 512, 40), sender, ArtNet::Port); // before the fourth tick
    loop.dataTimeout();
    loop.dataTimeout();
    QCOMPARE(loop.rxBuffers.at(5), ramp(512, 40));
    loop.dataTimeout(); // fourth: the buffers are cleared first
    QCOMPARE(loop.rxBuffers.at(5), QByteArray(512, '\0'));

    emit engine.receivedArtDmx(frameOn(13, 512, 7), sender, ArtNet::Port);
    emit engine.receivedArtDmx(frameOn(14, 512, 9), sender, ArtNet::Port); // past the evaluated ports
    emit engine.receivedArtDmx(frameOn(256 + 2, 512, 9), sender, ArtNet::Port); // Net 1
    emit engine.receivedArtDmx(frameOn(7, 512, 1), sender, ArtNet::Port);
    emit engine.receivedArtDmx(frameOn(7, 10, 100), sender, ArtNet::Port); // short: the rest becomes 0
    QCOMPARE(loop.rxBuffers.size(), RbxDuv210Test::PortCount);
    QCOMPARE(loop.rxBuffers.at(13), ramp(512, 7));
    QCOMPARE(loop.rxBuffers.at(2), QByteArray(512, '\0'));
    QCOMPARE(loop.rxBuffers.at(7), ramp(10, 100));

    loop.dataTimeout(); // fifth and last send
    QVERIFY(loop.steps.isEmpty());
    loop.dataTimeout(); // sixth: the loop ends and the next step runs
    QCOMPARE(loop.steps, QList<int>{1});
    QVERIFY(!loop.dataTimer);
    QCOMPARE(loop.sendCount, 0);

    QList<int> values;
    for (const QList<QVariant> &p : qAsConst(progress)) {
        QCOMPARE(p.at(1).toInt(), 4);
        values << p.at(0).toInt();
    }
    QCOMPARE(values, (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(sends.size(), 5);
    for (const QList<QVariant> &s : qAsConst(sends)) {
        QCOMPARE(ArtNet::toBytes(s.at(0).value<ArtDmx>()), ArtNet::toBytes(RbxArtNetTest::testFrame(6)));
        QCOMPARE(s.at(1).value<QHostAddress>(), QHostAddress(QStringLiteral("127.0.0.3")));
    }
    // The loop is no longer wired to the engine.
    emit engine.receivedArtDmx(frameOn(5, 512, 40), sender, ArtNet::Port);
    QCOMPARE(loop.rxBuffers.at(5), QByteArray(512, '\0'));
}

// Enter, or a headless run that takes the default button, never passes a check.
void tst_RbxArtNetTest::questionsDefaultToNo()
{
    LoopProbe probe(nullptr);
    PromptQueue prompts;
    QVERIFY(!probe.askYesNo(QStringLiteral("status"), QStringLiteral("Do the LEDs light?"), false));
    QCOMPARE(prompts.requests.last().defaultButton, QMessageBox::No);
    prompts.answerButton(QMessageBox::Yes);
    QVERIFY(probe.askYesNo(QStringLiteral("status"), QStringLiteral("Do the LEDs light?"), false));
}

QByteArray tst_RbxArtNetTest::sentFrameOfPort3()
{
    QUdpSocket node;
    if (!node.bind(QHostAddress(QStringLiteral("127.0.0.2")), ArtNet::Port,
                   QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return QByteArray();
    ArtNetEngine engine(QHostAddress(QStringLiteral("127.0.0.1")), ArtNet::Port, 6, false);
    if (!engine.connectSocket())
        return QByteArray();
    LoopProbe loop(&engine);
    loop.setDataInterval(3600 * 1000);
    loop.nodeAddresses[0] = QHostAddress(QStringLiteral("127.0.0.2"));
    loop.drivingPort = 3;
    loop.startArtNetData();
    loop.dataTimeout();
    if (!node.waitForReadyRead(30000))
        return QByteArray();
    return node.receiveDatagram().data();
}

void tst_RbxArtNetTest::frameOnTheWireReadByTshark()
{
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run for the node's address");
    const QByteArray datagram = sentFrameOfPort3();
    QCOMPARE(datagram, ArtNet::toBytes(RbxArtNetTest::testFrame(3)));

    const QString text2pcap = QStandardPaths::findExecutable(QStringLiteral("text2pcap"));
    const QString tshark = QStandardPaths::findExecutable(QStringLiteral("tshark"));
    if (text2pcap.isEmpty() || tshark.isEmpty())
        QSKIP("tshark and text2pcap are not installed (scripts/packages.d/test.txt)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile dump(dir.filePath(QStringLiteral("frame.txt")));
    QVERIFY(dump.open(QIODevice::WriteOnly));
    for (int offset = 0; offset < datagram.size(); offset += 16)
        dump.write(QByteArray::number(offset, 16).rightJustified(6, '0') + ' '
                   + datagram.mid(offset, 16).toHex(' ') + '\n');
    dump.close();
    const QString pcap = dir.filePath(QStringLiteral("frame.pcap"));
    QProcess wrap;
    wrap.start(text2pcap, {"-q", "-u", "6454,6454", dump.fileName(), pcap});
    QVERIFY(wrap.waitForFinished(60000));
    QCOMPARE(wrap.exitCode(), 0);
    QProcess read;
    read.start(tshark, {"-r", pcap, "-d", "udp.port==6454,artnet", "-T", "fields", "-e", "artnet.header.opcode",
                        "-e", "artnet.output.universe", "-e", "artnet.output.length"});
    QVERIFY(read.waitForFinished(60000));
    const QStringList fields = QString::fromUtf8(read.readAllStandardOutput()).trimmed().split(QLatin1Char('\t'));
    QCOMPARE(fields, (QStringList{"0x5000", "3", "512"}));
}

QTEST_MAIN(tst_RbxArtNetTest)
#include "tst_RbxArtNetTest.moc"
