/*
 * Sets up the Art-Net test nodes through their web form, drives one jig port in a timed loop and
 * compares what the other ports received. A subclass posts the node forms, starts the loop and
 * then calls comparePorts(); a form's reply and the loop's last tick move the test to its next
 * step. txFrames and rxBuffers are indexed by universe, which equals the jig port, and drivingPort
 * must stay the same from the forms to the check.
 */
#include "RbxArtNetTest.h"

#include "ArtNetEngine.h"

#include <QTimer>
#include <QUrl>

namespace {

// The node's form takes "+" for a blank: values holding "+" go out as they stand.
QByteArray formItem(const QString &key, const QString &value)
{
    return QUrl::toPercentEncoding(key, "+") + '=' + QUrl::toPercentEncoding(value, "+");
}

QString nodeUrl(const QHostAddress &node, const char *page)
{
    return QStringLiteral("http://%1/cgi-bin/%2").arg(node.toString(), QLatin1String(page));
}

} // namespace

RbxArtNetTest::RbxArtNetTest(ArtNetEngine *engine, int portCount, int nodeCount, int dataIntervalMs,
                             const QStringList &portNames)
    : engine(engine)
    , nodeAddresses(nodeCount)
    , zeroBlock(SlotCount, '\0')
    , portNames(portNames)
    , m_portCount(portCount)
    , m_dataIntervalMs(dataIntervalMs)
{
    // Gives txFrames and rxBuffers their m_portCount entries before the first loop, so both can be
    // indexed by port from the start. It reads zeroBlock and m_portCount, which the initialiser
    // list has set by now.
    resetArtNetData();
}

RbxArtNetTest::~RbxArtNetTest()
{
    // Stays on the step: an advance here would emit stepUp when the subclass part of the object is
    // already destroyed.
    if (dataTimer)
        stopArtNetData(true);
}

ArtDmx RbxArtNetTest::testFrame(int port)
{
    ArtDmx frame = ArtNet::makeRecord<ArtDmx>(ArtNet::OpDmx);
    frame.setPortAddress(quint16(port));
    frame.setLength(SlotCount);
    // The values count up from the port number and wrap after 255: port 3 holds 3 in slot 0, 255
    // in slot 252 and 0 in slot 253. Ports less than 256 apart differ in every slot, so the frame
    // of one port cannot pass for that of another.
    for (int k = 0; k < SlotCount; ++k)
        frame.Data[k] = quint8((port + k) % 256);
    return frame;
}

namespace {

// The six items of one node port.
void addPortItems(QList<QByteArray> &items, int nodePort, int universe, bool output)
{
    // The keys carry the port number within the node, the values the jig-wide universe. Jig port 5
    // as the output gives "inout1=1", "universe1=5" and "legend1=output+6", the legend counting
    // from 1.
    const QString n = QString::number(nodePort);
    items << formItem(QStringLiteral("inout") + n, output ? QStringLiteral("1") : QStringLiteral("0"))
          << formItem(QStringLiteral("protocol") + n, QStringLiteral("0"))
          << formItem(QStringLiteral("universe") + n, QString::number(universe))
          << formItem(QStringLiteral("mode") + n, output ? QStringLiteral("12") : QStringLiteral("1"))
          << formItem(QStringLiteral("merge") + n, QStringLiteral("-1"))
          << formItem(QStringLiteral("legend") + n,
                      (output ? QStringLiteral("output+%1") : QStringLiteral("input+%1")).arg(universe + 1));
}

// The items after the ports, once per request.
void addNodeItems(QList<QByteArray> &items, const QString &shortName, const QString &longName, int nodeNumber,
                  const QHostAddress &node)
{
    items << formItem(QStringLiteral("submitted"), QStringLiteral("1"))
          << formItem(QStringLiteral("save"), QStringLiteral("Submit+Changes"))
          << formItem(QStringLiteral("mask"), QStringLiteral("255.0.0.0"))
          << formItem(QStringLiteral("port"), QStringLiteral("1936"))
          << formItem(QStringLiteral("short_name"), shortName) << formItem(QStringLiteral("long_name"), longName)
          << formItem(QStringLiteral("rdmip"), QStringLiteral("0.0.0.0"))
          << formItem(QStringLiteral("node"), QString::number(nodeNumber))
          << formItem(QStringLiteral("ip"), node.toString());
}

} // namespace

QByteArray RbxArtNetTest::dataConfigForm(int first, int last, int drivingPort, const QHostAddress &node)
{
    QList<QByteArray> items;
    // With first 4, last 8 and drivingPort 5, node port 1 becomes the output and node ports 0, 2
    // and 3 inputs. A drivingPort on another node matches no j, so this node only listens.
    for (int j = first; j < last; ++j)
        addPortItems(items, j - first, j, j == drivingPort);
    const QString name = QStringLiteral("Port+%1+--+%2").arg(first + 1).arg(last + 1);
    // The node number comes out as 1, 2, 1, 2 for first = 0, 4, 8, 12.
    addNodeItems(items, name, name, (first / PortsPerNode) % 2 + 1, node);
    return items.join('&');
}

QByteArray RbxArtNetTest::rdmConfigForm(int rdmPorts, const QHostAddress &node)
{
    QList<QByteArray> items;
    for (int n = 0; n < PortsPerNode; ++n) {
        const bool rdm = n < rdmPorts;
        addPortItems(items, n, n, rdm);
        if (rdm) {
            items << formItem(QStringLiteral("rdm%1").arg(n), QStringLiteral("1"))
                  << formItem(QStringLiteral("rdmPoll%1").arg(n), QStringLiteral("1"));
        }
    }
    // A real blank: the node's form reads it as "%20", not as "+".
    addNodeItems(items, QStringLiteral("RDM Out"), QStringLiteral("RDM Output"), 1, node);
    return items.join('&');
}

QByteArray RbxArtNetTest::rebootForm()
{
    return formItem(QStringLiteral("reboot"), QStringLiteral("1"));
}

QHostAddress RbxArtNetTest::nodeAddressOf(int jigPort) const
{
    // Jig port 13 gives index 3, the fourth node; an index past the list gives a null address.
    const int node = jigPort / PortsPerNode;
    return node >= 0 && node < nodeAddresses.size() ? nodeAddresses.at(node) : QHostAddress();
}

void RbxArtNetTest::setTestConfig(int first, int last)
{
    setTestConfig(first, last, drivingPort);
}

void RbxArtNetTest::setTestConfig(int first, int last, int outputPort)
{
    emit showMessage(QStringLiteral("Setting node for port %1 -- %2").arg(first + 1).arg(last + 1), StatusMessageMs);
    const QHostAddress node = nodeAddressOf(first);
    postForm(QUrl(nodeUrl(node, "setup_node.cgi")), dataConfigForm(first, last, outputPort, node));
}

void RbxArtNetTest::setRdmConfig(int rdmPorts)
{
    const QHostAddress node = nodeAddressOf(0);
    postForm(QUrl(nodeUrl(node, "setup_node.cgi")), rdmConfigForm(rdmPorts, node));
}

void RbxArtNetTest::rebootTestNode(int node)
{
    const QHostAddress address = node >= 1 && node <= nodeAddresses.size() ? nodeAddresses.at(node - 1) : QHostAddress();
    postForm(QUrl(nodeUrl(address, "toolbox_reboot.cgi")), rebootForm());
}

// Returns at once; the step lasts until dataTimeout() ends the loop and advances. The engine
// connections are made anew for each run and kept as handles, so that stopArtNetData() can undo
// them; left in place, they would make the next run send and store its frames twice. Without an
// engine the loop still ticks to its end.
void RbxArtNetTest::startArtNetData()
{
    emit showMessage(QStringLiteral("Start ArtNet data"), StatusMessageMs);
    if (!dataTimer)
        dataTimer = new QTimer(this);
    dataTimer->setSingleShot(false);
    dataTimer->setInterval(m_dataIntervalMs);
    sendCount = 0;
    m_timerConnection = connect(dataTimer, &QTimer::timeout, this, &RbxArtNetTest::dataTimeout);
    if (engine) {
        m_sendConnection = connect(this, &RbxArtNetTest::sendArtDmx, engine.data(), &ArtNetEngine::sendArtDmx);
        // A direct connection stores the frame within the engine's emit, so none waits in the
        // event queue to change rxBuffers after the loop has ended.
        m_receiveConnection = connect(engine.data(), &ArtNetEngine::receivedArtDmx, this,
                                      &RbxArtNetTest::receivedArtDmx, Qt::DirectConnection);
    }
    resetArtNetData();
    dataTimer->start();
}

void RbxArtNetTest::resetArtNetData()
{
    emit showMessage(QStringLiteral("Reset ArtNet buffers"), StatusMessageMs);
    txFrames.clear();
    for (int p = 0; p < m_portCount; ++p)
        txFrames << testFrame(p);
    // The entries share the bytes of zeroBlock until one is written to, when Qt gives it a copy of
    // its own.
    rxBuffers = QVector<QByteArray>(m_portCount, zeroBlock);
}

void RbxArtNetTest::dataTimeout()
{
    if (!dataTimer)
        return;
    // Frames that arrive during counts 0 to 2 are thrown away here, so the check sees only what
    // came in from count 3 on. Counts 3 and 4 still send; the tick at count 5 sends nothing and so
    // leaves the last frame a full period to arrive. At 200 ms the six ticks take 1.2 s.
    if (sendCount == ResetSendCount)
        resetArtNetData();
    if (sendCount > LastSendCount) {
        stopArtNetData(false);
        // The next step has already run inside stopArtNetData(); going on would send one more
        // frame after the loop.
        return;
    }
    emit updateStepProgress(sendCount, LastSendCount);
    if (drivingPort >= 0 && drivingPort < txFrames.size())
        emit sendArtDmx(txFrames.at(drivingPort), nodeAddressOf(drivingPort));
    ++sendCount;
}

void RbxArtNetTest::receivedArtDmx(const ArtDmx &dmx, const QHostAddress &, const quint16 &)
{
    const int port = dmx.portAddress();
    // Universes outside the jig have no buffer, such as 14 and 15 with 14 ports.
    if (port >= m_portCount)
        return;
    // A short frame fills the start of the buffer; the slots it lacks are 0.
    const int carried = qMin<int>(dmx.length(), SlotCount);
    QByteArray &buffer = rxBuffers[port];
    // Starting from zeros also clears what an earlier, longer frame left behind. data() detaches
    // the buffer from zeroBlock, so the copy below does not alter the shared zeros.
    buffer = zeroBlock;
    std::memcpy(buffer.data(), dmx.Data, size_t(carried));
}

void RbxArtNetTest::stopArtNetData(bool stay)
{
    // May be called with no loop running; with stay false it advances even then.
    if (dataTimer) {
        dataTimer->stop();
        disconnect(m_timerConnection);
        disconnect(m_sendConnection);
        disconnect(m_receiveConnection);
        // Usually called from the timer's own tick.
        dataTimer->deleteLater();
        dataTimer = nullptr;
    }
    sendCount = 0;
    if (!stay)
        advance();
}

int RbxArtNetTest::comparePorts(const std::function<bool(int)> &carries)
{
    return comparePorts(carries, m_portCount, QStringLiteral("Check results"), QString(), 0);
}

int RbxArtNetTest::comparePorts(const std::function<bool(int)> &carries, int comparedPorts, const QString &status,
                                const QString &linePrefix, int nameOffset)
{
    emit showMessage(status, StatusMessageMs);
    int errors = 0;
    // drivingPort must be a valid index here. Whole buffers are compared, so a port passes only if
    // all 512 slots are right, and a wrong one gives a single line however many slots differ.
    const QByteArray pattern(reinterpret_cast<const char *>(txFrames.at(drivingPort).Data), SlotCount);
    for (int i = 0; i < qMin(comparedPorts, m_portCount); ++i) {
        // The driving port is the output and senses nothing.
        if (i == drivingPort)
            continue;
        if (rxBuffers.at(i) != (carries(i) ? pattern : zeroBlock)) {
            emit sendText(linePrefix
                          + QStringLiteral("Port error:\tDriving (%1)\t--\tSensing (%2)")
                                .arg(portNames.value(drivingPort + nameOffset), portNames.value(i + nameOffset)));
            ++errors;
        }
    }
    return errors;
}
