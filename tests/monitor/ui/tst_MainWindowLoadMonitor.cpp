// End to end: a switch heard by the main window's switch listener (its web
// root's login realm names the model), "Bandwith monitor" on its address,
// and the switch sees the monitor's chain.
#include "NoHostTestMain.h"
#include "DeviceWebServer.h"
#include "GlobalVar.h"
#include "LoginPrompt.h"
#include "LoopbackMulticast.h"
#include "LoopwayEngine.h"
#include "MainWindowImpl.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "NetworkDeviceData.h"
#include "NetworkPeer.h"
#include "PopupMenuAnswer.h"
#include "StramorLoadMonitor.h"
#include "TsraNode.h"

#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QSettings>
#include <QUdpSocket>
#include <QtTest>

namespace {

// The web server listens on this address and the report sender binds to it, so the peer found by
// source address is also the device that answers the web requests.
const QString kSwitch = QStringLiteral("127.0.4.1");

// A switch report as the switch sends it, its MAC 00:11:22:33:44:66.
QByteArray report()
{
    // The adjacent literals join into one hex string before fromHex() reads it, giving a datagram
    // of 31 bytes.
    return QByteArray::fromHex("24324300" "00000017" "00000001" "0000000f" "00000000" "00000007" "01" "001122334466");
}

} // namespace

class tst_MainWindowLoadMonitor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void bandwidthMonitorFromTheTree();

private:
    // Registered by address in initTestCase() and withdrawn in cleanupTestCase(), so the
    // credential store holds no pointer to this member once the test object is gone.
    MemoryCredentialStore m_store;
};

void tst_MainWindowLoadMonitor::initTestCase()
{
    // A skip here also skips the test function, but QtTest still runs cleanupTestCase(), which
    // therefore must not count on the steps below having happened.
    if (!qEnvironmentVariableIsSet("TESSARA_TEST_NETNS"))
        QSKIP("needs a network namespace of its own (multicast and port 80 on lo)");
    MonitorApplication::setIdentity();
    CredentialStore::setInstance(&m_store);
    QString error;
    QVERIFY2(LoopbackMulticast::enable(&error), qPrintable(error));
    QVERIFY2(LoopbackMulticast::setDefaultRoute(true, &error), qPrintable(error));
}

void tst_MainWindowLoadMonitor::cleanupTestCase()
{
    // The global state goes down while m_store is still registered; the pointer is withdrawn only
    // afterwards.
    MainWindowImpl::shutdownGlobalState();
    CredentialStore::setInstance(nullptr);
}

void tst_MainWindowLoadMonitor::bandwidthMonitorFromTheTree()
{
    QSettings settings;
    settings.clear();
    settings.setValue("Environment/widgetSet", 1);
    settings.setValue("Network/ip", "127.0.0.1");
    settings.setValue("Network/subnet", "255.0.0.0");
    settings.setValue("Network/bcast", "127.255.255.255");
    settings.setValue("Network/mac", "02:00:00:aa:bb:cc");
    settings.setValue("Network/interface", "lo");
    // This QSettings object lives until the end of the test, so its destructor would write too
    // late; the values have to be stored before the window is built.
    settings.sync();

    DeviceWebServer server;
    QVERIFY(server.start({kSwitch}));
    DeviceWebServer::Device device;
    device.address = kSwitch;
    device.passwordSet = true;
    device.password = QStringLiteral("switch password");
    device.realm = QStringLiteral("Stramor26D");
    QVERIFY(server.setDevice(device));
    // The 26 ports set here are the count the monitor has to show at the end.
    QVERIFY(server.setSwitchLoad(kSwitch, 26, 62500));

    LoginPrompt prompt;
    // One password is queued for the whole test; the check of prompt.forms below proves that a
    // single login form was enough.
    prompt.queue(QStringLiteral("switch password"));
    MainWindowImpl window;
    QVERIFY(window.loopwayEngine());

    QUdpSocket sender;
    sender.setProxy(QNetworkProxy::NoProxy);
    // Binding to the switch's address makes it the datagram's source, which is what the peer
    // lookup goes by; port 0 lets the system pick a free port.
    QVERIFY(sender.bind(QHostAddress(kSwitch), 0));
    sender.setMulticastInterface(QNetworkInterface::interfaceFromName(QStringLiteral("lo")));
    NetworkDeviceData *store = GlobalVar::instance()->networkDeviceData();
    NetworkPeer *peer = nullptr;
    // Reports until the listener has asked the switch's web root for its model.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // The macro evaluates the lambda again on each poll, so a report goes out each time
            // until the condition holds.
            sender.writeDatagram(report(), QHostAddress(QString::fromLatin1(LoopwayEngine::kMulticastGroup)),
                                 LoopwayEngine::kPort);
            // Looked up anew on each poll, since there may be no peer before a report is handled;
            // the order of the && terms keeps null pointers from being followed.
            peer = store->getUniquePeer(QHostAddress(kSwitch));
            return peer && peer->getTessaraDeviceData() && peer->getTessaraDeviceData()->getOem() == 52
                && peer->getTessaraDeviceData()->isConnected();
        }(),
        20000);
    QCOMPARE(peer->contextMenuEntries(), (QStringList{"Bandwith monitor", "List Profiles"}));

    PopupMenuAnswer menu;
    // The answer must be armed before rightClicked() opens the menu.
    menu.arm(QStringLiteral("Bandwith monitor"));
    peer->rightClicked();
    QCOMPARE(menu.entries, (QStringList{"Bandwith monitor", "List Profiles"}));
    StramorLoadMonitor *monitor = peer->getStramorLoadMonitor();
    QVERIFY(monitor);
    QVERIFY(monitor->isVisible());
    QCOMPARE(monitor->windowTitle(), kSwitch);
    // The second opening shows the same window.
    peer->openStramorLoadMonitor();
    QCOMPARE(peer->getStramorLoadMonitor(), monitor);

    const QStringList chain{"/config/ports", "/stat/poe_status", "/config/portlegend", "/config/vrk",
                            "/config/groups", "/stat/vrk_ports"};
    // This is the last path of the chain, so once it has been requested the earlier ones are on
    // record too.
    QVERIFY(server.waitForRequests(1, kSwitch, "/stat/vrk_ports"));
    // The first request was challenged and repeated with the password.
    QStringList seen;
    for (const DeviceWebServer::Request &r : server.requests(kSwitch)) {
        if (r.path != QLatin1String("/") && r.authorized)
            seen << r.path;
    }
    // Only the first six requests are compared, so any that follow the chain do not matter.
    QCOMPARE(seen.mid(0, chain.size()), chain);
    QCOMPARE(prompt.forms, QList<QString>{QStringLiteral("Stramor26D at 127.0.4.1")});
    // The port count is filled in only after the replies have been processed, so it is polled, not
    // read once.
    QTRY_COMPARE(monitor->portCount(), 26);
    // Model 26D: the PoE fans stay hidden until a port reports no device.
    QVERIFY(monitor->findChild<QWidget *>("fan3")->isHidden());
    monitor->close();
}

int main(int argc, char *argv[])
{
    return runWithNoHost<tst_MainWindowLoadMonitor>(argc, argv);
}

#include "tst_MainWindowLoadMonitor.moc"
