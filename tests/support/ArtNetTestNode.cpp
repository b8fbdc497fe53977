/*
 * Plays one node over real sockets. TCP requests are collected per connection, recorded and
 * answered, and the setup forms among them decide what the four ports do. ArtDmx datagrams then
 * reach the jig through output ports, while deliver() sends input-port DMX the other way. No DMX
 * passes in either direction until a form has configured a port, so listen() and a setup request
 * come first.
 */
#include "ArtNetTestNode.h"

#include "ArtNetRecords.h"
#include "TestJig.h"

#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QUrl>

namespace {

constexpr int kMaxHeaderBytes = 64 * 1024;
constexpr int kMaxBodyBytes = 1024 * 1024;
constexpr int kForeignUniverseOffset = 100;

// Splits each item at its first '=' and percent-decodes both sides; a '+' stays a '+'. The first
// matching key wins, and a missing key looks the same as an empty value.
QByteArray formValue(const QList<QByteArray> &items, const QByteArray &key)
{
    for (const QByteArray &item : items) {
        const int eq = item.indexOf('=');
        if (eq > 0 && QByteArray::fromPercentEncoding(item.left(eq)) == key)
            return QByteArray::fromPercentEncoding(item.mid(eq + 1));
    }
    return QByteArray();
}

} // namespace

QByteArray ArtNetTestNode::Request::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

ArtNetTestNode::ArtNetTestNode(TestJig *jig, int node, const QHostAddress &address, QObject *parent)
    : QObject(parent)
    , m_jig(jig)
    , m_node(node)
    , m_address(address)
{
}

ArtNetTestNode::~ArtNetTestNode() = default;

bool ArtNetTestNode::listen()
{
    m_server = new QTcpServer(this);
    if (!m_server->listen(m_address, 80))
        return false;
    connect(m_server, &QTcpServer::newConnection, this, &ArtNetTestNode::accept);
    m_udp = new QUdpSocket(this);
    if (!m_udp->bind(m_address, ArtNet::Port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return false;
    connect(m_udp, &QUdpSocket::readyRead, this, &ArtNetTestNode::readDmx);
    return true;
}

void ArtNetTestNode::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            // A held request outlives its connection: only the pointer is cleared before the
            // socket is deleted, so releaseHeld() can still apply its form.
            for (int i = m_held.size() - 1; i >= 0; --i) {
                if (m_held.at(i).first == socket)
                    m_held[i].first = nullptr; // the answer has nobody left to go to
            }
            socket->deleteLater();
        });
    }
}

// A request may arrive in pieces, so each call appends to the connection's buffer and parses again
// from the start until the whole body is there. With the blank line at offset 200 and a
// Content-Length of 50, it waits for 200 + 4 + 50 = 254 bytes.
void ArtNetTestNode::read(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (buffer.size() > kMaxHeaderBytes)
            socket->abort();
        return;
    }
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    Request request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    int length = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = lines.at(i).left(colon).trimmed();
        const QByteArray value = lines.at(i).mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = value.toInt();
    }
    // abort() can emit disconnected at once, and that handler removes the entry behind buffer, so
    // the reference must not be used afterwards.
    if (length < 0 || length > kMaxBodyBytes) {
        socket->abort();
        return;
    }
    if (buffer.size() < end + 4 + length)
        return;
    request.body = buffer.mid(end + 4, length);
    buffer.clear();
    m_requests << request;
    m_jig->beforeRequest();
    if (m_httpMode == HttpMode::Silent) {
        m_held.append({socket, request});
        return;
    }
    answer(socket, request);
}

// ErrorStatus outranks the path check, so unknown paths get 500 too. In IgnoreSetup mode a known
// page falls through to 200, with no form applied and no reboot counted.
void ArtNetTestNode::answer(QTcpSocket *socket, const Request &request)
{
    const bool setup = request.target.startsWith("/cgi-bin/setup_node.cgi");
    const bool reboot = request.target.startsWith("/cgi-bin/toolbox_reboot.cgi");
    QByteArray status = "200 OK";
    if (m_httpMode == HttpMode::ErrorStatus)
        status = "500 Internal Server Error";
    else if (!setup && !reboot)
        status = "404 Not Found";
    else if (setup && m_httpMode != HttpMode::IgnoreSetup)
        applySetup(request.body);
    else if (reboot && m_httpMode != HttpMode::IgnoreSetup)
        ++m_reboots;
    const QByteArray body = "<html><body>node " + QByteArray::number(m_node + 1) + "</body></html>";
    if (!socket)
        return;
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nContent-Length: "
                  + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

void ArtNetTestNode::releaseHeld()
{
    const auto held = m_held;
    m_held.clear();
    // answer() picks its result from m_httpMode, so Answer is set just for the loop. The old mode
    // then returns, and a node still in Silent goes on holding new requests.
    const HttpMode mode = m_httpMode;
    m_httpMode = HttpMode::Answer;
    for (const auto &h : held) {
        // Without a live connection a setup form still takes effect; any other request passes an
        // empty body, which applySetup() ignores.
        if (h.first && h.first->state() == QAbstractSocket::ConnectedState)
            answer(h.first, h.second);
        else
            applySetup(h.second.target.startsWith("/cgi-bin/setup_node.cgi") ? h.second.body : QByteArray());
    }
    m_httpMode = mode;
}

// A port needs both its inout item and a numeric universe, or it keeps its earlier setup.
// "inout0=1&universe0=5" makes port 0 an output on universe 5 with rdm off and leaves ports 1 to 3
// alone. The signal follows even then.
void ArtNetTestNode::applySetup(const QByteArray &body)
{
    if (body.isEmpty())
        return;
    const QList<QByteArray> items = body.split('&');
    for (int p = 0; p < PortCount; ++p) {
        const QByteArray n = QByteArray::number(p);
        const QByteArray inout = formValue(items, "inout" + n);
        bool ok = false;
        const int universe = formValue(items, "universe" + n).toInt(&ok);
        if (inout.isEmpty() || !ok)
            continue;
        m_ports[p].configured = true;
        m_ports[p].output = inout == "1";
        m_ports[p].universe = universe;
        m_ports[p].rdm = formValue(items, "rdm" + n) == "1";
    }
    emit setupApplied();
}

void ArtNetTestNode::readDmx()
{
    // Drains the queue, because readyRead is not emitted again while a datagram is left unread.
    while (m_udp->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_udp->receiveDatagram(ArtNet::MaxDatagramSize);
        const QByteArray data = datagram.data();
        const std::optional<ArtDmx> dmx = ArtNet::parseArtDmx(data.constData(), data.size());
        if (!dmx) {
            if (m_datagramHandler)
                m_datagramHandler(datagram);
            continue;
        }
        const QByteArray dmxSlots(reinterpret_cast<const char *>(dmx->Data), dmx->length());
        // Several ports may share a universe, and each match drives its own jig port: port 3 of
        // node 2 is 2 * 4 + 3 = 11.
        for (int p = 0; p < PortCount; ++p) {
            if (m_ports[p].configured && m_ports[p].output && m_ports[p].universe == dmx->portAddress())
                m_jig->drive(m_node * PortCount + p, dmxSlots);
        }
    }
}

void ArtNetTestNode::deliver(int port, const QByteArray &dmx)
{
    if (port < 0 || port >= PortCount || !m_ports[port].configured || m_ports[port].output)
        return;
    // Keeps the copy into frame.Data within 512 slots.
    QByteArray out = dmx.left(512);
    int universe = m_ports[port].universe;
    switch (m_dmxMode) {
    case DmxMode::Normal: break;
    case DmxMode::Stale:
        // The first frame delivered in this mode is kept per port and never cleared, so it returns
        // when Stale is set again.
        if (m_stale[port].isEmpty())
            m_stale[port] = out;
        out = m_stale[port];
        break;
    case DmxMode::Short: out = out.left(m_shortSlots); break;
    case DmxMode::ForeignUniverse: universe += kForeignUniverseOffset; break;
    }
    ArtDmx frame = ArtNet::makeRecord<ArtDmx>(ArtNet::OpDmx);
    frame.setPortAddress(quint16(universe));
    frame.setLength(quint16(out.size()));
    std::memcpy(frame.Data, out.constData(), size_t(out.size()));
    // Like a real node: the datagram ends after the slots it carries.
    const QByteArray datagram = ArtNet::toBytes(frame).left(int(offsetof(_ArtDmx, Data)) + out.size());
    m_udp->writeDatagram(datagram, m_jig->monitorAddress(), ArtNet::Port);
}

void ArtNetTestNode::sendDatagram(const QByteArray &data, const QHostAddress &to, quint16 port)
{
    if (m_udp)
        m_udp->writeDatagram(data, to, port);
}
