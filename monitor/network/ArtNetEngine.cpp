#include "ArtNetEngine.h"

#include "ArtNetOem.h"
#include "NetworkLog.h"

#include <QDebug>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStringList>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <vector>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/udp.h>
#include <sys/socket.h>
#include <sys/uio.h>
#endif

namespace {

const QHostAddress LimitedBroadcast(QHostAddress::Broadcast);

void copyLatin1(quint8 *field, int size, const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    std::memset(field, 0, size_t(size));
    std::memcpy(field, bytes.constData(), size_t(qMin(size, bytes.size())));
}

} // namespace

#ifdef Q_OS_LINUX
// Each datagram of a burst is its own 18-byte header (the port-address is all
// that differs) followed by the template's 512 slots, shared by all of them.
struct ArtNetEngine::Burst
{
    // The most datagrams one sendmmsg takes (UIO_MAXIOV).
    static constexpr int Batch = 1024;
    static constexpr size_t HeaderBytes = offsetof(ArtDmx, Data);
    static constexpr size_t DatagramBytes = HeaderBytes + sizeof(ArtDmx::Data);
    // Datagrams per message the kernel segments (UDP_SEGMENT): the fewest
    // segments every kernel since Linux 4.18 takes.
    static constexpr int SegmentsPerMessage = 64;

    std::vector<mmsghdr> messages;
    std::vector<iovec> parts;
    std::vector<quint8> headers;
    sockaddr_in to{};
    // Whether the kernel segments messages for this socket; checked once.
    bool segmentation = false;
    bool segmentationChecked = false;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(quint16))] = {};
};
#else
struct ArtNetEngine::Burst
{
};
#endif

ArtNetEngine::ArtNetEngine(const QHostAddress &ownAddress, const unsigned short &port, unsigned char style,
                           bool autoReply, QObject *parent)
    : QObject(parent)
    , m_ownAddress(ownAddress)
    , m_port(port)
    , m_sendSocket(new QUdpSocket(this))
    , m_receiveSocket(new QUdpSocket(this))
    , m_autoReply(autoReply)
    , m_pollReply(ArtNet::makeRecord<ArtPollReply>(ArtNet::OpPollReply))
    , m_poll(ArtNet::makeRecord<ArtPoll>(ArtNet::OpPoll))
    , m_todRequest(ArtNet::makeRecord<ArtTodRequest>(ArtNet::OpTodRequest))
    , m_todControl(ArtNet::makeRecord<ArtTodControl>(ArtNet::OpTodControl))
    , m_dmx(ArtNet::makeRecord<ArtDmx>(ArtNet::OpDmx))
    , m_sync(ArtNet::makeRecord<ArtSync>(ArtNet::OpSync))
    , m_pollTimer(new QTimer(this))
{
    qToBigEndian<quint32>(m_ownAddress.toIPv4Address(), m_pollReply.IpAddress);
    qToLittleEndian<quint16>(m_port, m_pollReply.Port);
    qToBigEndian<quint16>(ArtNetOem::TessaraMonitor, m_pollReply.Oem);
    copyLatin1(m_pollReply.ShortName, sizeof m_pollReply.ShortName, QStringLiteral("Corvane ArtNet"));
    copyLatin1(m_pollReply.LongName, sizeof m_pollReply.LongName, QStringLiteral("Corvane ArtNet Engine"));
    m_pollReply.Style = style;
    m_pollReply.Status2 = 0x08; // 15-bit port-addresses

    m_pollTimer->setInterval(PollIntervalMs);
    connect(m_pollTimer, &QTimer::timeout, this, &ArtNetEngine::autoPollTimedOut);
}

ArtNetEngine::~ArtNetEngine() = default;

void ArtNetEngine::setArtPollReplyShortName(const QString &name)
{
    copyLatin1(m_pollReply.ShortName, sizeof m_pollReply.ShortName, name);
}

void ArtNetEngine::setArtPollReplyLongName(const QString &name)
{
    copyLatin1(m_pollReply.LongName, sizeof m_pollReply.LongName, name);
}

void ArtNetEngine::setNetMask(const QString &mask)
{
    m_netMask = QHostAddress(mask);
}

void ArtNetEngine::setBcast(const QString &bcast)
{
    m_bcast = bcast.isEmpty() ? LimitedBroadcast : QHostAddress(bcast);
}

void ArtNetEngine::setMac(const QString &mac)
{
    quint8 bytes[6] = {};
    const QStringList parts = mac.split(QLatin1Char(':'));
    for (int i = 0; i < 6 && i < parts.size(); ++i) {
        bool ok = false;
        const uint v = parts.at(i).trimmed().toUInt(&ok, 16);
        bytes[i] = ok && v <= 0xFF ? quint8(v) : 0;
    }
    std::memcpy(m_pollReply.MAC, bytes, sizeof bytes);
    // The maker's manufacturer id; the device id is fixed to the MAC's tail.
    m_rdmUid.manufacturer[0] = 0x7F;
    m_rdmUid.manufacturer[1] = 0xF3;
    m_rdmUid.device[0] = 0x1A;
    m_rdmUid.device[1] = quint8(bytes[3] + 0x26);
    m_rdmUid.device[2] = bytes[4];
    m_rdmUid.device[3] = bytes[5];
}

void ArtNetEngine::useLimitedBroadcast(bool on)
{
    m_limitedBroadcast = on;
}

bool ArtNetEngine::bindSocket(QUdpSocket *socket, const QHostAddress &address, const char *failure)
{
    if (socket->state() != QAbstractSocket::UnconnectedState) {
        socket->disconnectFromHost();
        if (socket->state() == QAbstractSocket::UnconnectedState || socket->waitForDisconnected(DisconnectTimeoutMs))
            qCDebug(lcNetwork) << "Disconnected peer socket";
        else
            qCDebug(lcNetwork) << "Peer disconnect timed out";
    }
    // Shared, so other programs on this computer can use the Art-Net port too.
    if (!socket->bind(address, m_port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        qCDebug(lcNetwork) << failure;
        return false;
    }
    // A second bind keeps the one connection it made the first time.
    disconnect(socket, &QUdpSocket::readyRead, this, &ArtNetEngine::processPendingDatagrams);
    return bool(connect(socket, &QUdpSocket::readyRead, this, &ArtNetEngine::processPendingDatagrams));
}

bool ArtNetEngine::connectSocket()
{
    m_byteClock.start();
    if (!bindSocket(m_receiveSocket, QHostAddress::AnyIPv4, "ArtNetEngine Unable to bind to m_receiveSocket"))
        return false;
    const bool bound = bindSocket(m_sendSocket, m_ownAddress, "ArtNetEngine Unable to bind to m_sendSocket");
    enlargeReceiveBuffers();
    return bound;
}

int ArtNetEngine::grantedReceiveBuffer(int reported)
{
#ifdef Q_OS_LINUX
    // Linux doubles the size it grants for its own bookkeeping and reports
    // the doubled figure (socket(7), SO_RCVBUF).
    return reported / 2;
#else
    return reported;
#endif
}

void ArtNetEngine::enlargeReceiveBuffers()
{
    // Unicast to the own address lands on the address-bound socket,
    // broadcasts on both: both get the headroom.
    QList<int> granted;
    for (QUdpSocket *socket : {m_receiveSocket, m_sendSocket}) {
        if (socket->state() != QAbstractSocket::BoundState)
            continue;
        socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, ReceiveBufferBytes);
        granted << grantedReceiveBuffer(socket->socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt());
    }
    if (m_bufferLogged || granted.isEmpty())
        return;
    m_bufferLogged = true;
    qCDebug(lcNetwork).nospace() << "ArtNetEngine receive buffer: asked " << ReceiveBufferBytes << " bytes, granted "
                      << *std::min_element(granted.cbegin(), granted.cend()) << " bytes";
}

void ArtNetEngine::startAutoPoll()
{
    m_pollTimer->start();
}

quint32 ArtNetEngine::getBytesPerSecond()
{
    if (m_byteCount == 0)
        return 0; // the clock runs on, so the next interval spans the silence
    const qint64 ms = m_byteClock.isValid() ? qMax<qint64>(1, m_byteClock.elapsed()) : 1;
    const quint64 rate = m_byteCount * 1000 / quint64(ms);
    m_byteCount = 0;
    m_byteClock.restart();
    return quint32(rate);
}

void ArtNetEngine::sendTo(const void *data, qint64 size, const QHostAddress &destination)
{
    // Failed writes are not reported: the next poll or frame follows soon.
    m_sendSocket->writeDatagram(static_cast<const char *>(data), size,
                                destination.isNull() ? m_bcast : destination, m_port);
}

void ArtNetEngine::autoPollTimedOut()
{
    m_poll.TalkToMe &= quint8(~0x01);
    sendTo(&m_poll, sizeof m_poll, m_bcast);
    if (m_limitedBroadcast) {
        m_poll.TalkToMe &= quint8(~0x01);
        sendTo(&m_poll, sizeof m_poll, LimitedBroadcast);
    }
}

void ArtNetEngine::sendArtCommand(ArtCommand command, QHostAddress destination)
{
    sendTo(&command, sizeof command, destination);
}

void ArtNetEngine::sendArtDmx(ArtDmx dmx, QHostAddress destination)
{
    sendTo(&dmx, sizeof dmx, destination);
}

void ArtNetEngine::sendArtDmxPackets(quint32 first, quint32 last, QByteArray data)
{
    if (first > last)
        return;
    // More than a universe never reaches past the record's data area.
    const int length = qMin(data.size(), int(sizeof m_dmx.Data));
    if (length != m_dmx.length()) {
        std::memset(m_dmx.Data, 0, sizeof m_dmx.Data);
        m_dmx.setLength(quint16(length));
    }
    std::memcpy(m_dmx.Data, data.constData(), size_t(length));
    if (sendDmxBurst(first, last))
        return;
    for (quint32 u = first; u <= last; ++u) {
        m_dmx.setPortAddress(quint16(u));
        sendTo(&m_dmx, sizeof m_dmx, m_bcast);
        if (u == last) // last may be the largest quint32
            break;
    }
}

#ifdef Q_OS_LINUX
// A frame of 512 universes written datagram by datagram held the GUI thread
// for 512 system calls; sendmmsg hands the kernel up to Batch at once. Where
// the kernel can, it is also handed SegmentsPerMessage datagrams of equal
// size as one message, which it splits into the same datagrams as late as it
// can (UDP_SEGMENT): the route, the headers and the socket's accounting are
// done once per message instead of once per datagram. A datagram the kernel
// refuses is counted and dropped: with the send buffer full (EAGAIN) the rest
// of the burst goes with it, since the next frame follows within a frame
// period and waiting here would stall the GUI thread.
bool ArtNetEngine::sendDmxBurst(quint32 first, quint32 last)
{
    const int fd = int(m_sendSocket->socketDescriptor());
    if (fd < 0 || m_bcast.protocol() != QAbstractSocket::IPv4Protocol)
        return false; // through the socket, which binds or resolves as it needs
    if (!m_burst)
        m_burst = std::make_unique<Burst>();
    Burst &b = *m_burst;
    if (!b.segmentationChecked) {
        b.segmentationChecked = true;
        // A kernel that knows the option answers for it; an older one would
        // ignore it on a message and send one oversized datagram.
        int size = 0;
        socklen_t length = sizeof size;
        b.segmentation = ::getsockopt(fd, SOL_UDP, UDP_SEGMENT, &size, &length) == 0;
        cmsghdr *c = reinterpret_cast<cmsghdr *>(b.control);
        c->cmsg_level = SOL_UDP;
        c->cmsg_type = UDP_SEGMENT;
        c->cmsg_len = CMSG_LEN(sizeof(quint16));
        const quint16 segment = quint16(Burst::DatagramBytes);
        std::memcpy(CMSG_DATA(c), &segment, sizeof segment);
    }
    b.to.sin_family = AF_INET;
    b.to.sin_port = htons(m_port);
    b.to.sin_addr.s_addr = htonl(m_bcast.toIPv4Address());

    quint64 remaining = quint64(last) - first + 1;
    quint32 u = first;
    while (remaining > 0) {
        const int n = int(qMin<quint64>(remaining, Burst::Batch));
        if (int(b.messages.size()) < n) {
            b.messages.resize(size_t(n));
            b.parts.resize(size_t(n) * 2);
            b.headers.resize(size_t(n) * Burst::HeaderBytes);
        }
        for (int i = 0; i < n; ++i) {
            m_dmx.setPortAddress(quint16(u + quint32(i)));
            quint8 *header = b.headers.data() + size_t(i) * Burst::HeaderBytes;
            std::memcpy(header, &m_dmx, Burst::HeaderBytes);
            iovec *part = &b.parts[size_t(i) * 2];
            part[0].iov_base = header;
            part[0].iov_len = Burst::HeaderBytes;
            part[1].iov_base = m_dmx.Data;
            part[1].iov_len = sizeof m_dmx.Data;
        }
        const int sent = sendBurstDatagrams(fd, 0, n);
        if (sent < n) {
            m_droppedArtDmx += remaining - quint64(sent);
            qCDebug(lcNetwork) << "ArtDmx burst: send buffer full," << (remaining - quint64(sent))
                               << "datagrams dropped";
            return true;
        }
        remaining -= quint64(n);
        u += quint32(n);
    }
    return true;
}

// Sends the datagrams [begin, end) of the burst's parts; the number up to
// which they were handed over (or refused one by one), less than end when
// the send buffer is full.
int ArtNetEngine::sendBurstDatagrams(int fd, int begin, int end)
{
    Burst &b = *m_burst;
    const int perMessage = b.segmentation ? Burst::SegmentsPerMessage : 1;
    int messages = 0;
    for (int i = begin; i < end; i += perMessage) {
        msghdr &h = b.messages[size_t(messages++)].msg_hdr;
        h = msghdr{};
        h.msg_name = &b.to;
        h.msg_namelen = sizeof b.to;
        h.msg_iov = &b.parts[size_t(i) * 2];
        h.msg_iovlen = size_t(qMin(perMessage, end - i)) * 2;
        if (perMessage > 1) {
            h.msg_control = b.control;
            h.msg_controllen = sizeof b.control;
        }
    }
    int sent = 0; // messages
    while (sent < messages) {
        const int r = ::sendmmsg(fd, b.messages.data() + sent, unsigned(messages - sent), MSG_DONTWAIT);
        if (r > 0) {
            sent += r;
        } else if (r < 0 && errno == EINTR) {
            continue;
        } else if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOBUFS)) {
            return begin + sent * perMessage;
        } else if (perMessage > 1 && r < 0
                   && (errno == EMSGSIZE || errno == EIO || errno == EINVAL || errno == EOPNOTSUPP)) {
            // The route cannot take segmented messages (an MTU below the
            // datagram, a device without checksum offload): one message per
            // datagram from here.
            qCDebug(lcNetwork) << "ArtDmx burst: no UDP segmentation on this route:" << std::strerror(errno);
            b.segmentation = false;
            return sendBurstDatagrams(fd, begin + sent * perMessage, end);
        } else {
            // This message alone failed (e.g. no route): the next ones may go.
            m_droppedArtDmx += quint64(qMin(perMessage, end - (begin + sent * perMessage)));
            ++sent;
        }
    }
    return end;
}
#else
bool ArtNetEngine::sendDmxBurst(quint32, quint32)
{
    return false;
}
#endif

void ArtNetEngine::sendArtSync()
{
    sendTo(&m_sync, sizeof m_sync, m_bcast);
}

void ArtNetEngine::sendArtRdm(ArtRdm rdm, QHostAddress destination)
{
    // The datagram runs to message length + 40. Everything past the RDM
    // checksum (which ends at offset 24 + length) goes out as zeros, never
    // as whatever the caller left in the record.
    const int length = rdm.messageLength();
    const size_t checksumEnd = size_t(offsetof(ArtRdm, RdmData)) + size_t(length) + 1;
    if (checksumEnd < sizeof rdm)
        std::memset(reinterpret_cast<char *>(&rdm) + checksumEnd, 0, sizeof rdm - checksumEnd);
    sendTo(&rdm, qMin<qint64>(length + 40, qint64(sizeof rdm)), destination);
}

void ArtNetEngine::sendArtTodRequest(QList<quint8> addresses, quint8 net, QHostAddress destination)
{
    if (addresses.size() > int(sizeof m_todRequest.Address))
        return;
    m_todRequest.AdCount = quint8(addresses.size());
    m_todRequest.Net = net;
    for (int i = 0; i < addresses.size(); ++i)
        m_todRequest.Address[i] = addresses.at(i);
    sendTo(&m_todRequest, sizeof m_todRequest, destination);
}

void ArtNetEngine::sendForceDiscovery()
{
    m_todControl.Command = 1; // flush the table of devices and rediscover
    for (int address = 0; address <= 255; ++address) {
        m_todControl.Address = quint8(address);
        sendTo(&m_todControl, sizeof m_todControl, m_bcast);
    }
}

void ArtNetEngine::processPendingDatagrams()
{
    auto *signalled = qobject_cast<QUdpSocket *>(sender());
    QUdpSocket *const sockets[] = {signalled ? signalled : m_receiveSocket, signalled ? nullptr : m_sendSocket};
    if (m_reading) {
        // A receiver spun the event loop. The outer pass still owns the batch
        // buffers, so read just one datagram on the stack; the outer pass
        // reads the rest.
        char buffer[ArtNet::MaxDatagramSize];
        for (QUdpSocket *socket : sockets) {
            if (socket && socket->hasPendingDatagrams())
                readOne(socket, buffer);
        }
        return;
    }
    const QScopedValueRollback<bool> reading(m_reading, true);
    for (QUdpSocket *socket : sockets) {
        if (!socket)
            continue;
        // Each round starts and the pass ends with a read through the socket
        // itself: that re-arms its read notification, which reading past it
        // (the batches) does not, and which a nested event loop may have
        // switched off meanwhile.
        const ReadSlice pass;
        while (readOne(socket, m_buffer[0]) && !pass.expired())
            readBatches(socket, pass);
    }
}

bool ArtNetEngine::readOne(QUdpSocket *socket, char *buffer)
{
    if (socket->state() != QAbstractSocket::BoundState)
        return false;
    QHostAddress from;
    quint16 port = 0;
    qint64 size;
    {
        // An empty socket answers with an error signal that means nothing here.
        const QSignalBlocker quiet(socket);
        // A longer datagram is cut to the buffer: no known record is larger.
        size = socket->readDatagram(buffer, ArtNet::MaxDatagramSize, &from, &port);
    }
    if (size < 0)
        return false;
    receiveDatagram(buffer, size, from, port);
    return true;
}

void ArtNetEngine::receiveDatagram(const char *datagram, qint64 size, const QHostAddress &sender, quint16 port)
{
    bool isV4 = false;
    const quint32 v4 = sender.toIPv4Address(&isV4);
    if (!isV4) // the receive sockets are IPv4 only
        return;
    setSender(v4, port);
    dispatch(datagram, size);
}

void ArtNetEngine::setSender(quint32 ipv4, quint16 port)
{
    if (ipv4 != m_senderIpv4 || m_sender.isNull()) {
        m_sender.setAddress(ipv4);
        m_senderIpv4 = ipv4;
    }
    m_senderPort = port;
}

#ifdef Q_OS_LINUX
void ArtNetEngine::readBatches(QUdpSocket *socket, const ReadSlice &pass)
{
    // One system call per batch instead of two per datagram.
    const int fd = int(socket->socketDescriptor());
    if (fd < 0)
        return;
    mmsghdr msgs[ReadBatch];
    iovec iov[ReadBatch];
    sockaddr_in from[ReadBatch];
    for (;;) {
        std::memset(msgs, 0, sizeof msgs);
        for (int i = 0; i < ReadBatch; ++i) {
            iov[i].iov_base = m_buffer[i];
            iov[i].iov_len = sizeof m_buffer[i];
            msgs[i].msg_hdr.msg_iov = &iov[i];
            msgs[i].msg_hdr.msg_iovlen = 1;
            msgs[i].msg_hdr.msg_name = &from[i];
            msgs[i].msg_hdr.msg_namelen = sizeof from[i];
        }
        const int n = ::recvmmsg(fd, msgs, ReadBatch, MSG_DONTWAIT, nullptr);
        if (n <= 0)
            return;
        for (int i = 0; i < n; ++i) {
            if (msgs[i].msg_hdr.msg_namelen >= sizeof(sockaddr_in) && from[i].sin_family == AF_INET)
                setSender(ntohl(from[i].sin_addr.s_addr), ntohs(from[i].sin_port));
            else
                continue; // the receive sockets are IPv4 only
            dispatch(m_buffer[i], qint64(msgs[i].msg_len));
        }
        if (n < ReadBatch || pass.expired())
            return;
    }
}
#else
void ArtNetEngine::readBatches(QUdpSocket *, const ReadSlice &)
{
    // Elsewhere every datagram is read through the socket.
}
#endif

void ArtNetEngine::dispatch(const char *datagram, qint64 size)
{
    const auto opCode = ArtNet::datagramOpCode(datagram, size);
    if (!opCode) {
        // Eight bytes of identifier but no OpCode: still Art-Net, counted.
        if (size < 8 || std::memcmp(datagram, ArtNet::Id, sizeof ArtNet::Id) != 0)
            return;
    }
    ++m_packetCount;
    m_byteCount += quint64(size);
    if (!opCode)
        return;

    switch (*opCode) {
    case ArtNet::OpPoll: {
        const ArtPoll poll = ArtNet::recordFromDatagram<ArtPoll>(datagram, size);
        if (m_autoReply) {
            const bool toPoller = poll.TalkToMe & 0x01;
            sendTo(&m_pollReply, sizeof m_pollReply, toPoller ? m_sender : m_bcast);
        }
        emit receivedArtPoll(poll, m_sender, m_senderPort);
        break;
    }
    case ArtNet::OpPollReply:
        if (const auto reply = ArtNet::parseArtPollReply(datagram, size))
            emit receivedArtPollReply(*reply, m_sender, m_senderPort);
        break;
    case ArtNet::OpCommand:
        emit receivedArtCommand(*ArtNet::parseArtCommand(datagram, size), m_sender, m_senderPort);
        break;
    case ArtNet::OpDmx:
        emit receivedArtDmx(*ArtNet::parseArtDmx(datagram, size), m_sender, m_senderPort);
        break;
    case ArtNet::OpSync:
        emit receivedArtSync(ArtNet::recordFromDatagram<ArtSync>(datagram, size), m_sender, m_senderPort);
        break;
    case ArtNet::OpTodData:
        emit receivedArtTodData(*ArtNet::parseArtTodData(datagram, size), m_sender, m_senderPort);
        break;
    case ArtNet::OpRdm:
        emit receivedArtRdm(ArtNet::recordFromDatagram<ArtRdm>(datagram, size), m_sender, m_senderPort);
        break;
    default:
        break; // counted, nothing more
    }
}
