/*
 * Gives a test node an RDM side by answering Art-Net packets on its behalf. Packets reach handle()
 * by two ways, the node's own datagram handler and a second socket on the broadcast address, and
 * replies leave through the node's socket. The node's current port setup is read afresh for each
 * packet, so a new setup form changes the behaviour at once. UIDs and RDM answers come from the
 * scripted responders. Neither the node nor the responders are owned here, and the node must
 * outlive the bridge because the destructor still uses it.
 */
#include "JigRdmBridge.h"

#include "ArtNetTestNode.h"
#include "ScriptedArtNetNode.h"

#include <QNetworkDatagram>
#include <QtEndian>

#include <cstring>

namespace {

constexpr quint8 kPortOutput = 0x80;
constexpr quint8 kPortInput = 0x40;
constexpr quint8 kTodFlush = 0x01;
constexpr int kTodHeader = 28;
constexpr int kTodMaxUids = 200;

} // namespace

JigRdmBridge::JigRdmBridge(ArtNetTestNode *node, ScriptedArtNetNode *responders, const QHostAddress &monitor,
                           const QHostAddress &broadcast, QObject *parent)
    : QObject(parent)
    , m_node(node)
    , m_responders(responders)
    , m_monitor(monitor)
    , m_broadcast(broadcast)
{
    // Unicast packets arrive here and broadcasts through m_broadcastSocket; both end in handle().
    m_node->setDatagramHandler([this](const QNetworkDatagram &datagram) { handle(datagram); });
    connect(m_node, &ArtNetTestNode::setupApplied, this, &JigRdmBridge::setupApplied);
    connect(&m_broadcastSocket, &QUdpSocket::readyRead, this, &JigRdmBridge::readBroadcast);
}

JigRdmBridge::~JigRdmBridge()
{
    // The node's handler captures this and would otherwise call into a destroyed bridge.
    m_node->setDatagramHandler({});
}

bool JigRdmBridge::listen()
{
    // Sharing the address lets other sockets bind the same broadcast address and port.
    return m_broadcastSocket.bind(m_broadcast, ArtNet::Port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
}

bool JigRdmBridge::rdmOn(int nodePort) const
{
    const ArtNetTestNode::PortSetup setup = m_node->portSetup(nodePort);
    return setup.configured && setup.output && setup.rdm;
}

bool JigRdmBridge::anyRdm() const
{
    for (int p = 0; p < ArtNetTestNode::PortCount; ++p) {
        if (rdmOn(p))
            return true;
    }
    return false;
}

void JigRdmBridge::setupApplied()
{
    if (!anyRdm())
        return;
    // Counts each applied form that leaves a port with RDM, even when RDM was already on before
    // it.
    ++m_rdmForms;
    // A node announces itself when it comes back with its new setup.
    m_node->sendDatagram(pollReply(), m_monitor, ArtNet::Port);
}

void JigRdmBridge::readBroadcast()
{
    // One readyRead can stand for several datagrams, so the loop empties the queue.
    while (m_broadcastSocket.hasPendingDatagrams())
        handle(m_broadcastSocket.receiveDatagram(ArtNet::MaxDatagramSize));
}

void JigRdmBridge::handle(const QNetworkDatagram &datagram)
{
    const QByteArray data = datagram.data();
    const auto op = ArtNet::datagramOpCode(data.constData(), data.size());
    if (!op)
        return;
    const QHostAddress from = datagram.senderAddress();
    const quint16 port = quint16(datagram.senderPort());
    if (from == m_node->address())
        return; // its own announcements
    if (*op == ArtNet::OpRdm) {
        const auto request = ArtNet::recordFromDatagram<ArtRdm>(data.constData(), data.size());
        // Responses of others are not requests.
        if (request.RdmData[19] != 0x20 && request.RdmData[19] != 0x30)
            return;
        // Net is the high part and Address the low byte: Net 1 with Address 0x23 gives 0x123, or
        // 291, which must equal the port's whole universe.
        const int portAddress = request.Net << 8 | request.Address;
        bool carried = false;
        for (int p = 0; p < ArtNetTestNode::PortCount; ++p)
            carried = carried || (rdmOn(p) && m_node->portSetup(p).universe == portAddress);
        if (!carried) {
            ++m_dropped;
            return;
        }
        // The request is recorded before the hook runs, so the hook already finds it in
        // requests(), and whatever it changes in the responders shapes this answer. Without an
        // answer nothing is sent, and the requester is left to its timeout.
        m_requests.append(request);
        if (m_beforeRdm)
            m_beforeRdm();
        if (const auto response = m_responders->answer(request)) {
            // The length byte comes from the response itself; qMin below keeps the copy inside the
            // record however large it is.
            const int size = 24 + response->RdmData[1] + 2;
            m_node->sendDatagram(QByteArray(reinterpret_cast<const char *>(&*response), qMin<int>(size, sizeof(ArtRdm))),
                                 from, port);
        }
        return;
    }
    // This check stands after the ArtRdm branch so that requests to a node without RDM still count
    // as dropped.
    if (!anyRdm())
        return;
    if (*op == ArtNet::OpPoll) {
        m_node->sendDatagram(pollReply(), from, port);
    } else if (*op == ArtNet::OpTodRequest) {
        ++m_todRequests;
        const auto request = ArtNet::recordFromDatagram<ArtTodRequest>(data.constData(), data.size());
        for (int p = 0; p < ArtNetTestNode::PortCount; ++p) {
            const int universe = m_node->portSetup(p).universe;
            // A request that lists no addresses asks for all ports of its Net. Otherwise the low
            // byte of the universe must be listed: universe 291 needs Address 0x23 and Net 1.
            bool asked = request.AdCount == 0;
            // AdCount comes from the packet, so it is capped at the size of the Address array.
            for (int i = 0; i < qMin<int>(request.AdCount, int(sizeof request.Address)); ++i)
                asked = asked || request.Address[i] == (universe & 0xFF);
            if (rdmOn(p) && asked && request.Net == ((universe >> 8) & 0x7F))
                m_node->sendDatagram(todData(p), from, port);
        }
    } else if (*op == ArtNet::OpTodControl) {
        const auto control = ArtNet::recordFromDatagram<ArtTodControl>(data.constData(), data.size());
        if (control.Command != kTodFlush)
            return;
        for (int p = 0; p < ArtNetTestNode::PortCount; ++p) {
            const int universe = m_node->portSetup(p).universe;
            // Two RDM ports on the same universe each count a flush and each send their table. The
            // table is built from the responders' list again, so a flush removes no UID.
            if (rdmOn(p) && control.Net == ((universe >> 8) & 0x7F) && control.Address == (universe & 0xFF)) {
                ++m_todFlushes;
                m_node->sendDatagram(todData(p), from, port);
            }
        }
    }
}

QByteArray JigRdmBridge::pollReply() const
{
    auto reply = ArtNet::makeRecord<ArtPollReply>(ArtNet::OpPollReply);
    const quint32 ip = m_node->address().toIPv4Address();
    qToBigEndian<quint32>(ip, reply.IpAddress);
    qToLittleEndian<quint16>(ArtNet::Port, reply.Port);
    // The reply has one net and one sub-net for all ports, so port 0 sets them and each port adds
    // only its low four bits. Universe 291 (0x123) becomes NetSwitch 1, SubSwitch 2 and SwOut 3. A
    // negative universe counts as 0.
    const int base = qMax(0, m_node->portSetup(0).universe);
    reply.NetSwitch = quint8((base >> 8) & 0x7F);
    reply.SubSwitch = quint8((base >> 4) & 0x0F);
    // The lengths here and below are those of the texts without their closing zero and must change
    // with them.
    std::memcpy(reply.ShortName, "Jig node", 8);
    std::memcpy(reply.LongName, "Art-Net test node of the jig", 28);
    qToBigEndian<quint16>(quint16(ArtNetTestNode::PortCount), reply.NumPorts);
    for (int k = 0; k < ArtNetTestNode::PortCount; ++k) {
        const ArtNetTestNode::PortSetup setup = m_node->portSetup(k);
        reply.PortTypes[k] = setup.output ? kPortOutput : kPortInput;
        reply.SwOut[k] = quint8(qMax(0, setup.universe) & 0x0F);
        reply.SwIn[k] = reply.SwOut[k];
    }
    const quint8 mac[6] = {0x02, 0x00, quint8(ip >> 24), quint8(ip >> 16), quint8(ip >> 8), quint8(ip)};
    std::memcpy(reply.MAC, mac, 6);
    return QByteArray(reinterpret_cast<const char *>(&reply), sizeof reply);
}

QByteArray JigRdmBridge::todData(int nodePort) const
{
    const int universe = m_node->portSetup(nodePort).universe;
    QList<T_Uid> uids;
    for (const ScriptedArtNetNode::Responder &r : m_responders->responders()) {
        if (r.port == nodePort + 1)
            uids.append(r.uid);
    }
    auto tod = ArtNet::makeRecord<ArtTodData>(ArtNet::OpTodData);
    tod.RdmVer = 1;
    tod.Port = quint8(nodePort + 1);
    tod.Net = quint8((universe >> 8) & 0x7F);
    tod.Address = quint8(universe & 0xFF);
    qToBigEndian<quint16>(quint16(uids.size()), tod.UidTotal);
    tod.UidCount = quint8(qMin(uids.size(), kTodMaxUids));
    for (int i = 0; i < tod.UidCount; ++i)
        tod.ToD[i] = uids.at(i);
    // Only the filled part of the table is sent: 3 UIDs give 28 + 6 * 3 = 46 bytes.
    return QByteArray(reinterpret_cast<const char *>(&tod), kTodHeader + 6 * tod.UidCount);
}
