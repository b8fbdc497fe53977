#include "SessionThreads.h"
#include "TessaraLineCollector.h"
#include "TsraDevNode.h"
#include "TsraNode.h"
#include "TsraSocketThread.h"

#include <QHostAddress>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <atomic>

namespace {

const char *const kTimeoutLine = "Corvane TIMEOUTED \\\\\\\\\\\\\\\\\\\\\\\\\\\\";

} // namespace

class tst_TsraNode : public QObject
{
    Q_OBJECT
private slots:
    // The checks read diagnostic lines, which are off by default.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tessara.network.debug=true")); }
    void watchdogExpiry_data();
    void watchdogExpiry();
    void keepAliveOnlyWhenConnected();
    void firmwareUpgradeReply_data();
    void firmwareUpgradeReply();
    void destructionLeavesTheSessionToEnd();
};

void tst_TsraNode::watchdogExpiry_data()
{
    QTest::addColumn<bool>("threaded");
    QTest::addColumn<bool>("connectedAfter");
    QTest::addColumn<bool>("pendingAfter");
    // A session node's connected flag belongs to its socket; a node without
    // session is alive only while it is heard.
    QTest::newRow("session node") << true << true << false;
    QTest::newRow("node without session") << false << false << true;
}

void tst_TsraNode::watchdogExpiry()
{
    QFETCH(bool, threaded);
    QFETCH(bool, connectedAfter);
    QFETCH(bool, pendingAfter);
    // Model 35 never opens a connection, so its worker stays quiet here.
    TsraNode node(QHostAddress::LocalHost, 35, 4, threaded);
    QCOMPARE(bool(node.sessionThread()), threaded);
    node.setConnected(true);
    node.setPending(true);
    QVERIFY(node.watchdog()->isSingleShot());
    QTest::ignoreMessage(QtDebugMsg, kTimeoutLine);
    node.watchdog()->start(1);
    QTRY_VERIFY(!node.watchdog()->isActive());
    QCOMPARE(node.isConnected(), connectedAfter);
    QCOMPARE(node.isPending(), pendingAfter);
}

void tst_TsraNode::keepAliveOnlyWhenConnected()
{
    TsraNode node(QHostAddress::LocalHost, 69, 2, false);
    QSignalSpy sent(&node, &TsraNode::sendData);
    node.keepAlive();
    QVERIFY(sent.isEmpty());
    node.setConnected(true);
    node.keepAlive();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().first().toByteArray(),
        QByteArray::fromHex("54657373617261 00" // "Tessara" and NUL
                            "0001" // keep-alive
                            "0002" // class 2
                            "0000 0000 0000")); // command, version, length
}

void tst_TsraNode::firmwareUpgradeReply_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<quint16>("cls");
    QTest::addColumn<quint16>("version");
    QTest::addColumn<QString>("line");
    QTest::newRow("success") << QByteArray::fromHex("0000") << quint16(2) << quint16(1) << "handleDevFirmwareUpgrade";
    QTest::newRow("failure status: silent") << QByteArray::fromHex("0001") << quint16(2) << quint16(1) << "";
    QTest::newRow("version 2: silent") << QByteArray::fromHex("0000") << quint16(2) << quint16(2) << "";
    QTest::newRow("class 1: silent") << QByteArray::fromHex("0000") << quint16(1) << quint16(1) << "";
    QTest::newRow("3 bytes") << QByteArray::fromHex("000000") << quint16(2) << quint16(1)
                             << "handleDevFirmwareUpgrade :: Invalid datasize 3";
    QTest::newRow("empty") << QByteArray() << quint16(2) << quint16(1)
                           << "handleDevFirmwareUpgrade :: Invalid datasize 0";
}

void tst_TsraNode::firmwareUpgradeReply()
{
    QFETCH(QByteArray, payload);
    QFETCH(quint16, cls);
    QFETCH(quint16, version);
    QFETCH(QString, line);
    TsraDevNode dev;
    QCOMPARE(dev.objectName(), QStringLiteral("TsraDevNode"));
    QStringList lines;
    {
        TessaraLineCollector collector;
        dev.handleDevFirmwareUpgrade(payload, cls, version);
        lines = collector.lines();
    }
    QCOMPARE(lines, line.isEmpty() ? QStringList() : QStringList { line });
}

// A node goes on the GUI thread while its session thread is still busy: the
// thread is asked to end and ends on its own, later, without the GUI thread
// waiting for it.
void tst_TsraNode::destructionLeavesTheSessionToEnd()
{
    QVERIFY(sessionThreadsEnded());
    const int before = TsraNode::sessionThreadCount();
    auto *node = new TsraNode(QHostAddress::LocalHost, 35, 4, true);
    QCOMPARE(TsraNode::sessionThreadCount(), before + 1);
    QSemaphore busy;
    QSemaphore release;
    std::atomic<bool> deleted{false};
    std::atomic<bool> deletedWhileBusy{false};
    QMetaObject::invokeMethod(
        node->socketThread(),
        [&] {
            busy.release();
            release.tryAcquire(1, 30000);
            deletedWhileBusy = deleted.load();
        },
        Qt::QueuedConnection);
    QVERIFY(busy.tryAcquire(1, 30000));
    delete node;
    deleted = true;
    release.release();
    // Counted until it has ended, then deleted by the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(TsraNode::sessionThreadCount(), before, 30000);
    QVERIFY(deletedWhileBusy);
}

QTEST_MAIN(tst_TsraNode)
#include "tst_TsraNode.moc"
