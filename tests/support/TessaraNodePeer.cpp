/*
 * Plays a node over TCP, one session at a time, with replies computed from the request and a
 * running seed. After listen(), accept() takes a connection and read() cuts the incoming bytes
 * into frames; answer() builds a payload and sendReply() queues it behind the chosen noise.
 * Outgoing bytes gather in m_pending, which flush() writes at once or leaves to the timer to send
 * singly. It needs a running event loop, since signals and the timer drive it.
 */
#include "TessaraNodePeer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

namespace {

constexpr int HeaderSize = 18;
constexpr quint16 TypeRequest = 0x0500;
constexpr quint16 TypeReply = 0x0501;
constexpr quint16 TypeKeepAlive = 0x0001;
constexpr quint16 ClassDefault = 2;

void be16(QByteArray &out, quint16 v)
{
    out.append(char(v >> 8)).append(char(v & 0xFF));
}

void be32(QByteArray &out, quint32 v)
{
    be16(out, quint16(v >> 16));
    be16(out, quint16(v & 0xFFFF));
}

quint16 readBe16(const QByteArray &data, int offset)
{
    return offset + 2 <= data.size() ? qFromBigEndian<quint16>(data.constData() + offset) : 0;
}

// Node information: FIRMVER1 (126 bytes) for version 1, else FIRMVER2 (142).
QByteArray nodeInfo(quint16 version, quint32 seed)
{
    // The common start is 2 + 18 + 64 + 2 = 86 bytes. Four ports of 4 + 2 + 2 + 2 = 10 bytes bring
    // version 1 to 126; four of 4 + 4 + 4 + 2 = 14 bring the others to 142.
    const bool wide = version != 1;
    QByteArray p(2, '\0'); // status
    p.append(QByteArray("node").leftJustified(18, '\0'));
    p.append(QByteArray("scripted node").leftJustified(64, '\0'));
    be16(p, 0);
    for (quint32 port = 0; port < 4; ++port) {
        be32(p, seed + port); // flags
        if (wide) {
            be32(p, port);        // inPortNr
            be32(p, seed + 16);   // outPortNr
        } else {
            be16(p, quint16(port));
            be16(p, quint16(seed + 16));
        }
        be16(p, quint16(port)); // outletNo
    }
    return p;
}

// Outlet configuration: 5176 bytes (version 1), 5189 (2), 5192 (3 and 4).
QByteArray outletConfig(quint16 version, quint8 port, quint32 seed)
{
    const int size = version == 1 ? 5176 : version == 2 ? 5189 : 5192;
    QByteArray p(size, '\0');
    p[2] = char(port);
    qToBigEndian<quint32>(seed, p.data() + 3); // flags
    if (version == 1) {
        p[7] = char(port);
        p[8] = char(seed & 0xFF);
    } else {
        qToBigEndian<quint32>(port, p.data() + 7);
        qToBigEndian<quint32>(seed, p.data() + 11);
    }
    const int nameOffset = version == 1 ? 5156 : 5165;
    const QByteArray name = QByteArray("Port ") + QByteArray::number(seed);
    // Overwrites as many bytes as the name has, so the total size stays fixed and the zeros behind
    // the name end it.
    p.replace(nameOffset, name.size(), name);
    return p;
}

} // namespace

TessaraNodePeer::TessaraNodePeer(const QHostAddress &address, QObject *parent)
    : QObject(parent)
    , m_address(address)
    , m_byteTimer(new QTimer(this))
{
    m_byteTimer->setInterval(0);
    connect(m_byteTimer, &QTimer::timeout, this, &TessaraNodePeer::writeNextByte);
}

TessaraNodePeer::~TessaraNodePeer() = default;

bool TessaraNodePeer::listen()
{
    if (!m_server) {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, &TessaraNodePeer::accept);
    }
    // Calling it again while listening is harmless, and after refuse() it opens the same server
    // anew.
    return m_server->isListening() || m_server->listen(m_address, SessionPort);
}

void TessaraNodePeer::refuse()
{
    if (m_server)
        m_server->close();
    closeConnection();
}

void TessaraNodePeer::closeConnection()
{
    m_byteTimer->stop();
    m_pending.clear();
    if (m_socket) {
        // Must come before abort(), which emits disconnected and would otherwise run the handler
        // from accept() and re-enter this method.
        m_socket->disconnect(this);
        m_socket->abort();
        // Deferred because this can run inside one of the socket's own signals.
        m_socket->deleteLater();
        m_socket = nullptr;
    }
}

bool TessaraNodePeer::hasConnection() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void TessaraNodePeer::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        ++m_connections;
        // One session at a time, as a node has.
        closeConnection();
        m_socket = socket;
        m_socket->setParent(this);
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Half a frame from the old session must not prefix the new one. m_requests and the
        // counters carry on across connections.
        m_received.clear();
        m_sent.clear();
        connect(m_socket, &QTcpSocket::readyRead, this, &TessaraNodePeer::read);
        connect(m_socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (m_socket == socket)
                closeConnection();
        });
    }
}

void TessaraNodePeer::read()
{
    m_received += m_socket->readAll();
    m_joining = m_delivery == Delivery::Joined;
    while (m_received.size() >= HeaderSize) {
        // The payload length sits at offset 16, so a length of 7 makes a frame of 25 bytes. An
        // incomplete frame stays in m_received until more data arrives.
        const int total = HeaderSize + readBe16(m_received, 16);
        if (m_received.size() < total)
            break;
        const QByteArray request = m_received.left(total);
        m_received.remove(0, total);
        if (readBe16(request, 8) == TypeKeepAlive) {
            ++m_keepAlives;
            continue;
        }
        m_requests.append(request);
        if (m_answering)
            answer(request);
    }
    // The answers to everything this read brought go out in one write.
    m_joining = false;
    flush();
}

void TessaraNodePeer::answer(const QByteArray &request)
{
    const quint16 command = readBe16(request, 12);
    // The layout follows the version set by the test, not the one in the request. The seed
    // advances even when the command gets no answer.
    const QByteArray payload = answerPayload(command, m_version, request.mid(HeaderSize), m_portCount, m_seed++);
    if (!payload.isEmpty())
        sendReply(command, m_version, payload);
}

void TessaraNodePeer::sendReply(quint16 command, quint16 version, const QByteArray &payload)
{
    switch (m_noise) {
    case Noise::None:
        break;
    case Noise::JunkEndingInMagic:
        queue(QByteArray("noise, no frame: Tess"));
        break;
    case Noise::EmptyReplies:
        queue(frame(TypeReply, ClassDefault, 0x0207, version, QByteArray()));
        // Listed as sent because it is of type reply and class 2; the frames of OtherFrames match
        // neither rule together and stay out of the list.
        m_sent.append({0x0207, QByteArray()});
        break;
    case Noise::OtherFrames:
        queue(frame(TypeKeepAlive, ClassDefault, 0, 0, QByteArray()));
        queue(frame(TypeRequest, ClassDefault, command, version, QByteArray(7, 'r')));
        queue(frame(TypeReply, 3, command, version, payload.left(9)));
        break;
    }
    queue(frame(TypeReply, ClassDefault, command, version, payload));
    m_sent.append({command, payload});
    // While read() is joining, the bytes wait for its final flush. A reply sent outside read()
    // goes out directly.
    if (!m_joining)
        flush();
}

void TessaraNodePeer::setByteInterval(int ms)
{
    m_byteTimer->setInterval(ms);
}

void TessaraNodePeer::queue(const QByteArray &bytes)
{
    m_pending += bytes;
}

void TessaraNodePeer::flush()
{
    if (!m_socket) {
        m_pending.clear();
        return;
    }
    if (m_delivery == Delivery::ByteByByte) {
        // A running timer picks up newly queued bytes by itself, so it is started only when
        // stopped.
        if (!m_pending.isEmpty() && !m_byteTimer->isActive())
            m_byteTimer->start();
        return;
    }
    m_socket->write(m_pending);
    m_socket->flush();
    m_pending.clear();
}

void TessaraNodePeer::writeNextByte()
{
    if (!m_socket || m_pending.isEmpty()) {
        m_byteTimer->stop();
        return;
    }
    m_socket->write(m_pending.constData(), 1);
    // Pushes the byte out now, so that it does not merge with the next one in Qt's write buffer.
    m_socket->flush();
    m_pending.remove(0, 1);
}

bool TessaraNodePeer::announce(const QHostAddress &to, quint16 model, quint16 version, const QByteArray &mac)
{
    QByteArray d("Tessara", 8);
    be16(d, 0x0700); // discovery
    be16(d, ClassDefault);
    be16(d, version);
    be16(d, model);
    be32(d, m_address.toIPv4Address());
    d.append(mac.leftJustified(6, '\0').left(6));
    QUdpSocket sender;
    // Binding to the node's own address makes it the datagram's source; port 0 lets the system
    // choose a free one.
    if (!sender.bind(m_address, 0))
        return false;
    return sender.writeDatagram(d, to, DiscoveryPort) == d.size();
}

QByteArray TessaraNodePeer::frame(quint16 type, quint16 cls, quint16 command, quint16 version,
                                  const QByteArray &payload)
{
    // The size of 8 takes in the terminating zero after the seven letters. Five 16-bit fields
    // follow, which gives the 18 bytes of HeaderSize.
    QByteArray f("Tessara", 8);
    be16(f, type);
    be16(f, cls);
    be16(f, command);
    be16(f, version);
    be16(f, quint16(payload.size()));
    return f + payload;
}

QByteArray TessaraNodePeer::answerPayload(quint16 command, quint16 version, const QByteArray &request,
                                          int portCount, quint32 seed)
{
    // Wraps the requested port into the node's range: 6 on a node with four ports becomes 2. qMax
    // keeps a count of 0 from dividing by zero.
    const quint8 port = request.isEmpty() ? 0 : quint8(request.at(0)) % quint8(qMax(1, portCount));
    switch (command) {
    case 0x0200:
        return nodeInfo(version, seed);
    case 0x0201: { // lock table: status, port, 512 u32
        QByteArray p(2, '\0');
        p.append(char(port));
        for (quint32 i = 0; i < 512; ++i)
            be32(p, (seed + i) % 3);
        return p;
    }
    case 0x0203: { // level table: status, port, 512 levels
        QByteArray p(2, '\0');
        p.append(char(port));
        for (int i = 0; i < 512; ++i)
            p.append(char((i + seed) & 0xFF));
        return p;
    }
    case 0x0202:   // set locks: port, n, force, n channels, n values
    case 0x0204: { // set levels: port, n, n channels, n levels
        const int n = readBe16(request, 1);
        // Locks have a force byte after n, so their channels start one byte later. With n = 2 the
        // channels fill bytes 4 to 7 and the values are bytes 8 and 9.
        const int channels = command == 0x0202 ? 4 : 3;
        QByteArray p(2, '\0');
        p.append(char(port));
        be16(p, quint16(n));
        p.append(request.mid(channels, 2 * n));
        for (int k = 0; k < n; ++k) {
            // The index is capped at the last byte, so a request too short for its n repeats that
            // byte instead of reading past the end. An empty request gives n = 0 and skips the
            // loop.
            const quint8 value = quint8(request.at(qMin(request.size() - 1, channels + 2 * n + k)));
            if (command == 0x0202)
                be32(p, value);
            else
                p.append(char(value));
        }
        return p;
    }
    case 0x0205:
        return outletConfig(version, port, seed);
    case 0x0303:
        return QByteArray(2, '\0');
    default:
        return QByteArray();
    }
}
