// The load monitor's chain of requests against the scripted switch web
// server: order, pace, closing, reopening, a silent switch and the login.
#include "DeviceWebServer.h"
#include "LoginPrompt.h"
#include "MemoryCredentialStore.h"
#include "StramorLoadMonitor.h"
#include "StramorPort.h"

#include <QLabel>
#include <QSettings>
#include <QtTest>

namespace {

const QString kSwitch = QStringLiteral("127.0.3.1");
constexpr int kInterval = 250;

const QString kPorts = QStringLiteral("/config/ports");
const QString kPoe = QStringLiteral("/stat/poe_status");
const QString kLegends = QStringLiteral("/config/portlegend");
const QString kSensors = QStringLiteral("/config/vrk");
const QString kGroups = QStringLiteral("/config/groups");
const QString kStats = QStringLiteral("/stat/vrk_ports");

QStringList g_messages;
QtMessageHandler g_previous = nullptr;

void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_messages << message;
    g_previous(type, context, message);
}

} // namespace

class tst_StramorLoadMonitorChain : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void pollingOrder_data();
    void pollingOrder();
    void closeEndsChain();
    void showWhileRunning();
    void silentSwitch();
    void slowReply();
    void login_data();
    void login();
    void hiddenWindowAsksNothing();
    void clearCounters();

private:
    QStringList paths() const;
    void setSwitch(bool password = false);

    DeviceWebServer m_server;
    MemoryCredentialStore m_store;
};

void tst_StramorLoadMonitorChain::initTestCase()
{
    // The checks read diagnostic lines, which are off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("tessara.webservices.debug=true"));
    if (!qEnvironmentVariableIsSet("TESSARA_TEST_NETNS"))
        QSKIP("needs a network namespace of its own (port 80 on a loopback address)");
    QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCo"));
    QCoreApplication::setApplicationName(QStringLiteral("TessaraMonitor"));
    CredentialStore::setInstance(&m_store);
    QVERIFY(m_server.start({kSwitch}));
    g_previous = qInstallMessageHandler(keepMessage);
}

void tst_StramorLoadMonitorChain::init()
{
    m_store = MemoryCredentialStore();
    QSettings().clear();
    setSwitch();
    m_server.clearRequests();
    g_messages.clear();
}

void tst_StramorLoadMonitorChain::cleanupTestCase()
{
    if (g_previous)
        qInstallMessageHandler(g_previous);
    CredentialStore::setInstance(nullptr);
}

void tst_StramorLoadMonitorChain::setSwitch(bool password)
{
    DeviceWebServer::Device device;
    device.address = kSwitch;
    device.passwordSet = password;
    device.password = QStringLiteral("front of house");
    device.realm = QStringLiteral("Stramor26D");
    QVERIFY(m_server.setDevice(device));
}

QStringList tst_StramorLoadMonitorChain::paths() const
{
    QStringList out;
    for (const DeviceWebServer::Request &r : m_server.requests(kSwitch))
        out << r.path;
    return out;
}

void tst_StramorLoadMonitorChain::pollingOrder_data()
{
    QTest::addColumn<int>("ports");
    QTest::newRow("10 ports") << 10;
    QTest::newRow("24 ports") << 24;
    QTest::newRow("26 ports") << 26;
    QTest::newRow("52 ports") << 52;
}

// The configuration, five statistics polls, the configuration again: each
// request no sooner than the interval after the previous reply.
void tst_StramorLoadMonitorChain::pollingOrder()
{
    QFETCH(int, ports);
    // 62,500 octets a second: 500,000 bits, shown in Kb.
    QVERIFY(m_server.setSwitchLoad(kSwitch, ports, 62500));
    StramorLoadMonitor monitor(QHostAddress(kSwitch), 52);
    monitor.setPollInterval(kInterval);
    monitor.show();

    const QStringList config{kPorts, kPoe, kLegends, kSensors, kGroups};
    const QStringList stats{kStats, kStats, kStats, kStats, kStats};
    const QStringList expected = config + stats + config + QStringList{kStats};
    QVERIFY(m_server.waitForRequests(expected.size(), kSwitch));
    QCOMPARE(paths().mid(0, expected.size()), expected);

    const QList<DeviceWebServer::Request> requests = m_server.requests(kSwitch);
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(requests.at(i).method, QByteArray("GET"));
        QCOMPARE(requests.at(i).header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QVERIFY(requests.at(i).header("Authorization").isEmpty());
        // A poll waits the interval after the reply to the previous request.
        if (requests.at(i).path == kStats) {
            const double gap = requests.at(i).time - requests.at(i - 1).time;
            QVERIFY2(gap >= kInterval / 1000.0 - 0.002, qPrintable(QString::number(gap)));
        }
    }
    QCOMPARE(monitor.portCount(), ports);
    QCOMPARE(monitor.port(ports - 1)->legend(), QStringLiteral("Port %1").arg(ports));
    QCOMPARE(monitor.findChild<QLabel *>("temp3")->text(), QStringLiteral("52"));
    QTRY_VERIFY(monitor.port(0)->findChild<QLabel *>("rxLoad")->text().contains(
        QRegularExpression("^(4[5-9][0-9]|5[0-4][0-9]) Kb Rx$")));
    QVERIFY(monitor.chainRunning());
}

// Closing stops the timer and aborts the request in flight; showing the
// window again starts one chain from the top.
void tst_StramorLoadMonitorChain::closeEndsChain()
{
    QVERIFY(m_server.setSwitchLoad(kSwitch, 10, 1000));
    StramorLoadMonitor monitor(QHostAddress(kSwitch), 58);
    monitor.setPollInterval(kInterval);
    monitor.show();
    QVERIFY(m_server.waitForRequests(7, kSwitch));
    // From now on the switch leaves the statistics unanswered: the chain
    // waits with a request in flight.
    DeviceWebServer::Reply silent;
    silent.misbehave = QStringLiteral("silence");
    QVERIFY(m_server.setReply(kSwitch, "GET", kStats, silent));
    QVERIFY(m_server.waitForRequests(1 + m_server.requests(kSwitch, kStats).size(), kSwitch, kStats));
    QVERIFY(monitor.chainRunning());
    const int sent = m_server.requests(kSwitch).size();
    monitor.close();
    QVERIFY(!monitor.isVisible());
    QVERIFY(!monitor.chainRunning());
    QTest::qWait(kInterval * 4);
    QCOMPARE(m_server.requests(kSwitch).size(), sent);
    // The aborted request's end reaches no handler.
    QVERIFY(!g_messages.contains(QStringLiteral("managerFinished:: Error reply")));

    DeviceWebServer::Reply stats;
    stats.body = "1/100/x/x/0/0/x/x/0|2/100/x/x/0/0/x/x/0|3/100/x/x/0/0/x/x/0|4/100/x/x/0/0/x/x/0|"
                 "5/100/x/x/0/0/x/x/0|6/100/x/x/0/0/x/x/0|7/100/x/x/0/0/x/x/0|8/100/x/x/0/0/x/x/0|"
                 "9/100/x/x/0/0/x/x/0|10/100/x/x/0/0/x/x/0";
    QVERIFY(m_server.setReply(kSwitch, "GET", kStats, stats));
    m_server.clearRequests();
    monitor.show();
    // One chain: a second one would interleave its requests with these.
    const QStringList expected{kPorts, kPoe, kLegends, kSensors, kGroups, kStats, kStats, kStats, kStats, kStats, kPorts};
    QVERIFY(m_server.waitForRequests(expected.size(), kSwitch));
    QVERIFY2(paths().mid(0, expected.size()) == expected, qPrintable(paths().join(' ')));
}

// A show event while the chain runs (hidden without closing) starts none.
void tst_StramorLoadMonitorChain::showWhileRunning()
{
    QVERIFY(m_server.setSwitchLoad(kSwitch, 10, 1000));
    StramorLoadMonitor monitor(QHostAddress(kSwitch), 58);
    monitor.setPollInterval(kInterval);
    monitor.show();
    QVERIFY(m_server.waitForRequests(3, kSwitch));
    monitor.hide();
    monitor.show();
    const QStringList expected{kPorts, kPoe, kLegends, kSensors, kGroups, kStats, kStats, kStats, kStats, kStats, kPorts};
    QVERIFY(m_server.waitForRequests(expected.size(), kSwitch));
    QCOMPARE(paths().mid(0, expected.size()), expected);
}

// A switch that stops answering: the request fails after the transfer
// time-out and the window closes, instead of showing the last loads as live.
void tst_StramorLoadMonitorChain::silentSwitch()
{
    QVERIFY(m_server.setSwitchLoad(kSwitch, 10, 1000));
    DeviceWebServer::Reply silent;
    silent.misbehave = QStringLiteral("silence");
    StramorLoadMonitor monitor(QHostAddress(kSwitch), 58);
    monitor.setPollInterval(kInterval);
    monitor.show();
    QVERIFY(m_server.waitForRequests(6, kSwitch));
    // Short only from here: the answered requests before may take long on a
    // loaded machine.
    monitor.setTransferTimeout(600);
    QVERIFY(m_server.setReply(kSwitch, "GET", kStats, silent));
    QTRY_VERIFY_WITH_TIMEOUT(!monitor.isVisible(), 15000);
    QVERIFY(!monitor.chainRunning());
    QVERIFY(g_messages.contains(QStringLiteral("managerFinished:: Error reply")));
    const int sent = m_server.requests(kSwitch).size();
    QTest::qWait(kInterval * 3);
    QCOMPARE(m_server.requests(kSwitch).size(), sent);
}

// A switch that answers slowly but steadily is no silent one: every byte
// starts the time-out again. The poll after it waits the interval from the
// end of that reply, not from the request.
void tst_StramorLoadMonitorChain::slowReply()
{
    QVERIFY(m_server.setSwitchLoad(kSwitch, 10, 1000));
    DeviceWebServer::Reply slow;
    slow.misbehave = QStringLiteral("trickle"); // a byte every 100 ms
    slow.body = QByteArray(25, 'x');           // not a group record: passed over
    slow.once = true;
    QVERIFY(m_server.setReply(kSwitch, "GET", kGroups, slow));
    StramorLoadMonitor monitor(QHostAddress(kSwitch), 58);
    monitor.setPollInterval(kInterval);
    monitor.setTransferTimeout(2000);
    monitor.show();
    QVERIFY(m_server.waitForRequests(1, kSwitch, kStats));
    QVERIFY(monitor.isVisible());
    QVERIFY(!g_messages.contains(QStringLiteral("managerFinished:: Error reply")));
    const double groups = m_server.requests(kSwitch, kGroups).first().time;
    const double poll = m_server.requests(kSwitch, kStats).first().time;
    // The 25th byte leaves 2.4 s after the request came.
    QVERIFY2(poll - groups >= 2.4 + kInterval / 1000.0 - 0.002, qPrintable(QString::number(poll - groups)));
}

void tst_StramorLoadMonitorChain::login_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancelled") << true;
    QTest::newRow("answered") << false;
}

// A cancelled login closes the window; opening it again logs in anew.
void tst_StramorLoadMonitorChain::login()
{
    QFETCH(bool, cancel);
    setSwitch(true);
    QVERIFY(m_server.setSwitchLoad(kSwitch, 10, 1000));
    LoginPrompt prompt;
    if (cancel)
        prompt.queueCancel();
    prompt.queue(QStringLiteral("front of house"));
    StramorLoadMonitor monitor(QHostAddress(kSwitch), 58);
    monitor.setPollInterval(kInterval);
    monitor.show();
    if (cancel) {
        QTRY_VERIFY_WITH_TIMEOUT(!monitor.isVisible(), 15000);
        QCOMPARE(prompt.forms, QList<QString>{QStringLiteral("Stramor26D at 127.0.3.1")});
        QVERIFY(!monitor.chainRunning());
        monitor.show();
    }
    QVERIFY(m_server.waitForRequests(6, kSwitch, kStats));
    QCOMPARE(prompt.forms.size(), cancel ? 2 : 1);
    QVERIFY(monitor.isVisible());
    QCOMPARE(monitor.portCount(), 10);
    for (const DeviceWebServer::Request &r : m_server.requests(kSwitch, kStats))
        QVERIFY(r.authorized);
    // The password never travels in a URL.
    for (const DeviceWebServer::Request &r : m_server.requests(kSwitch))
        QVERIFY(!r.header("Host").contains('@'));
}

// A window that is not shown (closed by the user) is not allowed a login
// form: the request fails.
void tst_StramorLoadMonitorChain::hiddenWindowAsksNothing()
{
    setSwitch(true);
    QVERIFY(m_server.setSwitchLoad(kSwitch, 10, 1000));
    LoginPrompt prompt;
    prompt.queue(QStringLiteral("front of house"));
    StramorLoadMonitor monitor(QHostAddress(kSwitch), 58);
    monitor.getConfigPorts();
    QTRY_VERIFY_WITH_TIMEOUT(g_messages.contains(QStringLiteral("managerFinished:: Error reply")), 15000);
    QVERIFY(prompt.forms.isEmpty());
    QVERIFY(!monitor.chainRunning());
    QCOMPARE(monitor.portCount(), 0);
}

void tst_StramorLoadMonitorChain::clearCounters()
{
    QVERIFY(m_server.setSwitchLoad(kSwitch, 10, 1000));
    StramorLoadMonitor monitor(QHostAddress(kSwitch), 58);
    monitor.setPollInterval(kInterval);
    monitor.clearCounters();
    QVERIFY(m_server.waitForRequests(1, kSwitch, "/stat/ports"));
    const DeviceWebServer::Request clear = m_server.requests(kSwitch, "/stat/ports").first();
    QCOMPARE(clear.method, QByteArray("POST"));
    QCOMPARE(clear.body, QByteArray("clear=1"));
    QCOMPARE(clear.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // Then the poll timer runs: a statistics request follows.
    QVERIFY(m_server.waitForRequests(1, kSwitch, kStats));
}

QTEST_MAIN(tst_StramorLoadMonitorChain)
#include "tst_StramorLoadMonitorChain.moc"
