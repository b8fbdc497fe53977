#include "DmxPort.h"
#include "TsraCrv0100011Node.h"
#include "TsraNodeFactory.h"
#include "TsraSocketThread.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// A reply frame as a node sends it: header, then the payload.
QByteArray replyFrame(quint16 command, quint16 version, const QByteArray &payload, quint16 type = 0x0501)
{
    QByteArray f("Tessara", 8); // magic with its NUL
    f.append(char(type >> 8)).append(char(type & 0xFF));
    f.append('\x00').append('\x02'); // class 2
    f.append(char(command >> 8)).append(char(command & 0xFF));
    f.append(char(version >> 8)).append(char(version & 0xFF));
    f.append(char(payload.size() >> 8)).append(char(payload.size() & 0xFF));
    return f + payload;
}

// Level table reply: status 0, port, 512 levels (level i = i & 0xFF ^ seed).
QByteArray levelTable(quint8 port, quint8 seed)
{
    QByteArray p(2, '\0');
    p.append(char(port));
    for (int i = 0; i < 512; ++i)
        p.append(char((i & 0xFF) ^ seed));
    return p;
}

} // namespace

// A real session over loopback: the node object's worker thread on one side,
// a fake node (a QTcpServer on the node port) on the other.
class tst_TsraSession : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void requestAndReplies();
    void keepAliveFrame();
    void strayFramesAreSkipped();
    void silenceDropsConnection();
    void destructionClosesAndQuits();
    void monitorModelNeverConnects();

private:
    // Connects node to the fake node; the server side socket.
    QTcpSocket *connectNode(TsraNode *node);

    std::unique_ptr<QTcpServer> m_server;
    std::unique_ptr<TsraCrv0100011Node> m_node;
};

void tst_TsraSession::init()
{
    TsraSocketThread::setBeatTimeout(TsraSocketThread::DefaultBeatTimeoutMs);
    m_server = std::make_unique<QTcpServer>();
    QVERIFY(m_server->listen(QHostAddress::LocalHost, 7361));
    m_node = std::make_unique<TsraCrv0100011Node>(nullptr, QHostAddress::LocalHost, 11, 3);
}

void tst_TsraSession::cleanup()
{
    m_node.reset();
    m_server.reset();
}

QTcpSocket *tst_TsraSession::connectNode(TsraNode *node)
{
    node->connectNode();
    if (!m_server->waitForNewConnection(5000))
        return nullptr;
    QTcpSocket *peer = m_server->nextPendingConnection();
    if (!QTest::qWaitFor([node] { return node->isConnected(); }, 5000))
        return nullptr;
    return peer;
}

void tst_TsraSession::requestAndReplies()
{
    TsraDmxNode *dmx = m_node->dmxNode();
    QVERIFY(!dmx->DmxGetChannelLevels(1)); // not yet connected: nothing goes out
    QTcpSocket *peer = connectNode(m_node.get());
    QVERIFY(peer);

    QVERIFY(dmx->DmxGetChannelLevels(1));
    const QByteArray expected = QByteArray("Tessara", 8)
        + QByteArray::fromHex("0500" // request
                              "0002" // class 2
                              "0203" // DmxGetChannelLevels
                              "0003" // the node's layout version
                              "0001" // one payload byte
                              "01"); // port index 1
    QByteArray got;
    QTRY_VERIFY((got += peer->readAll()).size() >= expected.size());
    QCOMPARE(got, expected);

    QSignalSpy levels(dmx, &TsraDmxNode::getChannelLevelsHandled);
    // Two replies in one segment, the second cut after 10 bytes: the first
    // is delivered, the second only when its rest arrives.
    const QByteArray first = replyFrame(0x0203, 3, levelTable(0, 0x00));
    const QByteArray second = replyFrame(0x0203, 3, levelTable(1, 0x5A));
    peer->write(first + second.left(10));
    QTRY_COMPARE(levels.size(), 1);
    QCOMPARE(levels.at(0).at(1).value<quint8>(), quint8(0));
    peer->write(second.mid(10));
    QTRY_COMPARE(levels.size(), 2);
    QCOMPARE(levels.at(1).at(1).value<quint8>(), quint8(1));
    QCOMPARE(dmx->getDmxValue(0, 7), quint8(7));
    QCOMPARE(dmx->getDmxValue(1, 7), quint8(7 ^ 0x5A));
    QCOMPARE(dmx->getDmxValue(1, 300), quint8((300 & 0xFF) ^ 0x5A));
}

void tst_TsraSession::keepAliveFrame()
{
    QTcpSocket *peer = connectNode(m_node.get());
    QVERIFY(peer);
    m_node->keepAlive();
    const quint8 expected[18] = {
        0x54, 0x65, 0x73, 0x73, 0x61, 0x72, 0x61, 0x00, // "Tessara" and NUL
        0x00, 0x01, // keep-alive
        0x00, 0x02, // class 2
        0x00, 0x00, // no command
        0x00, 0x00, // no version
        0x00, 0x00, // no payload
    };
    QByteArray got;
    QTRY_VERIFY((got += peer->readAll()).size() >= 18);
    QCOMPARE(got, QByteArray(reinterpret_cast<const char *>(expected), 18));
}

void tst_TsraSession::strayFramesAreSkipped()
{
    QTcpSocket *peer = connectNode(m_node.get());
    QVERIFY(peer);
    QSignalSpy levels(m_node->dmxNode(), &TsraDmxNode::getChannelLevelsHandled);
    // Noise, a keep-alive echoed by the node and a reply of an unknown
    // command must not hold up the reply behind them.
    peer->write(QByteArray("garbage!"));
    peer->write(replyFrame(0, 0, QByteArray(), 0x0001));
    peer->write(replyFrame(0x0999, 3, QByteArray(4, 'x')));
    peer->write(replyFrame(0x0203, 3, levelTable(1, 0x11)));
    QTRY_COMPARE(levels.size(), 1);
    QCOMPARE(m_node->dmxNode()->getDmxValue(1, 0), quint8(0x11));

    // The reply's own version picks its layout, not the node's (3): a
    // 126-byte node information of version 1 is taken.
    QSignalSpy changed(m_node->dmxNode(), &TsraDmxNode::dataChanged);
    peer->write(replyFrame(0x0200, 1, QByteArray(126, '\0')));
    QTRY_COMPARE(changed.size(), 2);
}

void tst_TsraSession::silenceDropsConnection()
{
    TsraSocketThread::setBeatTimeout(1000);
    QTcpSocket *peer = connectNode(m_node.get());
    QVERIFY(peer);
    QSignalSpy closed(peer, &QTcpSocket::disconnected);
    QVERIFY(closed.wait(5000));
    QTRY_VERIFY(!m_node->isConnected());
    QVERIFY(!m_node->dmxNode()->DmxGetNodeInfo());

    // The same worker connects again on the next request to connect.
    TsraSocketThread::setBeatTimeout(TsraSocketThread::DefaultBeatTimeoutMs);
    QVERIFY(connectNode(m_node.get()));
}

void tst_TsraSession::destructionClosesAndQuits()
{
    QTcpSocket *peer = connectNode(m_node.get());
    QVERIFY(peer);
    QPointer<TsraSocketThread> worker = m_node->socketThread();
    QThread *thread = m_node->sessionThread();
    QVERIFY(worker && thread && thread->isRunning());
    QSignalSpy closed(peer, &QTcpSocket::disconnected);
    m_node.reset();
    // The thread ends on its own, without the GUI thread waiting for it: it
    // closes the socket and deletes the worker as it finishes.
    QTRY_VERIFY_WITH_TIMEOUT(worker.isNull(), 10000);
    QVERIFY(closed.wait(5000) || peer->state() == QAbstractSocket::UnconnectedState);
}

void tst_TsraSession::monitorModelNeverConnects()
{
    TsraSocketThread::setBeatTimeout(100);
    std::unique_ptr<TsraNode> self(TsraNodeFactory::create(nullptr, QHostAddress::LocalHost, 35, 4));
    QVERIFY(self->sessionThread() && self->sessionThread()->isRunning());
    QVERIFY(!self->dmxNode());
    self->connectNode();
    // Our own fake node serves as witness: a regular node connects to it,
    // the monitor's entry (asked first) never does.
    TsraCrv0100011Node other(nullptr, QHostAddress::LocalHost, 11, 3);
    TsraSocketThread::setBeatTimeout(TsraSocketThread::DefaultBeatTimeoutMs);
    QVERIFY(connectNode(&other));
    QVERIFY(!m_server->hasPendingConnections());
    QVERIFY(!self->isConnected());
}

QTEST_MAIN(tst_TsraSession)
#include "tst_TsraSession.moc"
