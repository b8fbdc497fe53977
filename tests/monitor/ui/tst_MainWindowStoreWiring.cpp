// The window joins the device store to the engines: replies, DMX and text
// commands in, table-of-devices requests and ArtCommands out, all through
// real sockets on loopback in the test's own network namespace.
#include "ArtNetRecords.h"
#include "GlobalVar.h"
#include "MainWindowImpl.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "NetworkDevice.h"
#include "NetworkDeviceData.h"
#include "NoHostTestMain.h"
#include "Prompt.h"
#include "TessaraDetect.h"

#include <QNetworkDatagram>
#include "Preferences.h"
#include "PreferenceDialog.h"
#include <QDir>
#include <QSettings>
#include <QUdpSocket>
#include <QtTest>

#include <cstring>

namespace {

const QHostAddress kProgram(QStringLiteral("127.0.0.1"));
const QHostAddress kNode(QStringLiteral("127.0.0.2"));

QByteArray waitFor(QUdpSocket &socket, quint16 opCode)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        while (socket.hasPendingDatagrams()) {
            const QByteArray d = socket.receiveDatagram().data();
            if (ArtNet::datagramOpCode(d.constData(), d.size()) == opCode)
                return d;
        }
        socket.waitForReadyRead(200);
        QCoreApplication::processEvents();
    }
    return QByteArray();
}

} // namespace

class tst_MainWindowStoreWiring : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        MonitorApplication::setIdentity();
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
    }
    void cleanupTestCase() { MainWindowImpl::shutdownGlobalState(); }

    void storeMeetsTheEngines()
    {
        QSettings settings;
        settings.clear();
        settings.setValue("Network/ip", kProgram.toString());
        settings.setValue("Network/subnet", "255.0.0.0");
        settings.setValue("Network/bcast", "127.255.255.255");
        // A stored lamp library folder: no first-run library dialog.
        settings.setValue("Lamp library/library_path_new", QDir::home().filePath("lamplibrary"));
        settings.setValue("Environment/widgetSet", 1);
        settings.sync();
        // The pages keep what they hold until they read the store again.
        Preferences::instance()->dialog()->readPreferences();
        // Started with "-nohost": the stored address is taken as it is.
        QList<Prompt::Request> prompts;
        Prompt::setHandler([&prompts](const Prompt::Request &r) {
            prompts << r;
            return Prompt::Answer();
        });
        MainWindowImpl window;
        QVERIFY2(prompts.isEmpty(), prompts.isEmpty() ? "" : qPrintable(prompts.first().title + "/" + prompts.first().text));
        QCOMPARE(window.localAddress(), kProgram.toString());
        QVERIFY(!window.startCancelled());
        NetworkDeviceData *store = GlobalVar::instance()->networkDeviceData();

        // The node listens on its own Art-Net port and talks from there.
        QUdpSocket node;
        QVERIFY(node.bind(kNode, ArtNet::Port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));

        ArtPollReply reply = ArtNet::makeRecord<ArtPollReply>(ArtNet::OpPollReply);
        const quint8 mac[6] = {0x0a, 0x00, 0x00, 0x00, 0x00, 0x42};
        std::memcpy(reply.MAC, mac, 6);
        qToBigEndian<quint16>(1, reply.NumPorts);
        reply.PortTypes[0] = 0x80;
        reply.SubSwitch = 0x2;
        reply.SwOut[0] = 0x5;
        node.writeDatagram(ArtNet::toBytes(reply), kProgram, ArtNet::Port);
        QTRY_VERIFY(store->getNetworkDevice("0a:00:00:00:00:42"));
        const QByteArray tod = waitFor(node, ArtNet::OpTodRequest);
        QCOMPARE(tod.size(), 56);
        QCOMPARE(quint8(tod.at(23)), quint8(1));    // AdCount
        QCOMPARE(quint8(tod.at(24)), quint8(0x25)); // sub-net 2, universe 5

        ArtDmx dmx = ArtNet::makeRecord<ArtDmx>(ArtNet::OpDmx);
        dmx.setPortAddress(0x0123);
        dmx.setLength(2);
        const int universes = store->universeCount();
        node.writeDatagram(ArtNet::toBytes(dmx).left(20), kProgram, ArtNet::Port);
        QTRY_COMPARE(store->universeCount(), universes + 1);

        // A NODE command from this computer: answered on 51001, the ArtCommand
        // goes to the named node.
        QUdpSocket answers;
        QVERIFY(answers.bind(kProgram, 51001));
        QUdpSocket sender;
        QVERIFY(sender.bind(kProgram, 0));
        sender.writeDatagram("NODE|TRIGGER|1|2|ff|127.0.0.2", kProgram, 51000);
        QTRY_VERIFY(answers.hasPendingDatagrams());
        QCOMPARE(answers.receiveDatagram().data(), QByteArray("NODE|TRIGGER|OK"));
        const QByteArray command = waitFor(node, ArtNet::OpCommand);
        QCOMPARE(command.size(), 528);
        QCOMPARE(command.mid(12, 13), QByteArray::fromHex("7ff3" "0009" "00010001" "0001" "0002" "ff"));

        // A discovery datagram of one of the maker's switches.
        QUdpSocket switchSocket;
        QVERIFY(switchSocket.bind(QHostAddress("127.0.0.3"), 0));
        const QByteArray detect = QByteArray("Tessara", 8) // magic
            + QByteArray::fromHex("0700"                    // discovery datagram
                                  "0002"                    // class
                                  "0004"                    // version 4
                                  "0030"                    // model 48
                                  "7f000003"                // 127.0.0.3
                                  "0a0000000030");          // MAC
        switchSocket.writeDatagram(detect, kProgram, Tessara::DiscoveryPort);
        QTRY_VERIFY(store->getNetworkDevice("0a:00:00:00:00:30"));
        QCOMPARE(store->getNetworkDevice("0a:00:00:00:00:30")->getModelId(), quint16(48));
        Prompt::setHandler({});
    }
};

int main(int argc, char *argv[])
{
    return runWithNoHost<tst_MainWindowStoreWiring>(argc, argv);
}

#include "tst_MainWindowStoreWiring.moc"
