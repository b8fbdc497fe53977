/*
 * Plays an Art-Net node with RDM responders on one UDP socket. Incoming datagrams are drained in
 * readPending, which passes polls to replyPoll, table requests to replyTod and RDM commands to
 * answer, and replies go back to the sender's address and port. The responder list decides which
 * ports and UIDs are reported and who may answer; the rule list decides what is said, and shrinks
 * as queued replies are used up. The packet builders pollReply, deviceInfo, pids and the longer
 * makeResponse work from their arguments alone.
 */
#include "ScriptedArtNetNode.h"

#include <QNetworkDatagram>
#include <QtEndian>

#include <cstring>

namespace {

// Packet byte 24 is RdmData[0], the sub-start code. Art-Net does not carry the RDM start code
// 0xCC, so a field at position n of an RDM message is at RdmData[n - 1].
constexpr int kMsg = 24;            // RDM message in the packet
constexpr int kPd = 47;             // parameter data in the packet
constexpr quint16 kNackUnknownPid = 0x0000;

quint8 *raw(ArtRdm &p)
{
    return reinterpret_cast<quint8 *>(&p);
}

const quint8 *raw(const ArtRdm &p)
{
    return reinterpret_cast<const quint8 *>(&p);
}

quint16 checksum(const ArtRdm &p, int length)
{
    // The message length and the checksum both include the start code that the packet leaves out.
    // So the sum begins with 0xCC and the loop covers one byte less than length.
    quint16 sum = 0xCC;
    for (int i = 0; i < length - 1; ++i)
        sum = quint16(sum + raw(p)[kMsg + i]);
    return sum;
}

void writeChecksum(ArtRdm &p, quint16 sum)
{
    // Directly behind the message: without parameter data the length is 24, the message fills
    // bytes 24 to 46 and the checksum goes to 47 and 48.
    const int at = 23 + p.RdmData[1];
    raw(p)[at] = quint8(sum >> 8);
    raw(p)[at + 1] = quint8(sum);
}

} // namespace

ScriptedArtNetNode::ScriptedArtNetNode(const QHostAddress &address, QObject *parent)
    : QObject(parent)
    , m_address(address)
{
    connect(&m_socket, &QUdpSocket::readyRead, this, &ScriptedArtNetNode::readPending);
}

ScriptedArtNetNode::~ScriptedArtNetNode() = default;

bool ScriptedArtNetNode::listen()
{
    // The address is shared because a controller on the same host may hold the Art-Net port as
    // well.
    return m_socket.bind(m_address, ArtNet::Port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
}

void ScriptedArtNetNode::announce(const QHostAddress &controller)
{
    replyPoll(controller, ArtNet::Port);
}

void ScriptedArtNetNode::answer(const T_Uid &uid, quint16 pid, const QByteArray &pd, int subDevice)
{
    Rule rule;
    rule.uid = uid;
    rule.pid = pid;
    rule.subDevice = subDevice;
    Reply reply;
    reply.pd = pd;
    rule.replies = {reply};
    addRule(rule);
}

QList<ArtRdm> ScriptedArtNetNode::requestsFor(quint16 pid) const
{
    QList<ArtRdm> out;
    for (const ArtRdm &r : m_requests)
        if (pidOf(r) == pid)
            out.append(r);
    return out;
}

quint16 ScriptedArtNetNode::pidOf(const ArtRdm &packet)
{
    // These bytes are RdmData[20] and RdmData[21], high byte first: 0x00 and 0x60 give 0x0060.
    return quint16(raw(packet)[44] << 8 | raw(packet)[45]);
}

quint16 ScriptedArtNetNode::subDeviceOf(const ArtRdm &packet)
{
    return quint16(raw(packet)[41] << 8 | raw(packet)[42]);
}

void ScriptedArtNetNode::readPending()
{
    // One readyRead can stand for several datagrams, so the loop runs until none is left.
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        const QByteArray data = datagram.data();
        // The node hears its own broadcasts; only requests matter.
        const auto op = ArtNet::datagramOpCode(data.constData(), data.size());
        if (!op)
            continue;
        const QHostAddress from = datagram.senderAddress();
        const quint16 port = quint16(datagram.senderPort());
        if (*op == ArtNet::OpPoll) {
            replyPoll(from, port);
        } else if (*op == ArtNet::OpTodRequest) {
            replyTod(ArtNet::recordFromDatagram<ArtTodRequest>(data.constData(), data.size()), from, port);
        } else if (*op == ArtNet::OpRdm) {
            // Only GET (0x20) and SET (0x30) pass the check below, so discovery commands are
            // dropped along with responses.
            const auto request = ArtNet::recordFromDatagram<ArtRdm>(data.constData(), data.size());
            // Responses of other nodes are not requests.
            if (request.RdmData[19] != 0x20 && request.RdmData[19] != 0x30)
                continue;
            // Kept before a rule is sought, so requestsFor also shows requests that get no answer.
            m_requests.append(request);
            if (const auto response = answer(request)) {
                const int size = kMsg + response->RdmData[1] + 2;
                m_socket.writeDatagram(reinterpret_cast<const char *>(&*response), qMin<int>(size, sizeof(ArtRdm)),
                                       from, port);
            }
        }
    }
}

void ScriptedArtNetNode::replyPoll(const QHostAddress &to, quint16 port)
{
    // The highest port with a responder sets the count; a node without responders still reports
    // one port.
    int ports = 1;
    for (const Responder &r : m_responders)
        ports = qMax<int>(ports, r.port);
    const ArtPollReply reply = pollReply(m_address, m_universe, ports);
    m_socket.writeDatagram(reinterpret_cast<const char *>(&reply), sizeof reply, to, port);
}

ArtPollReply ScriptedArtNetNode::pollReply(const QHostAddress &address, quint16 universe, int ports)
{
    auto reply = ArtNet::makeRecord<ArtPollReply>(ArtNet::OpPollReply);
    qToBigEndian<quint32>(address.toIPv4Address(), reply.IpAddress);
    qToLittleEndian<quint16>(ArtNet::Port, reply.Port);
    // The port-address splits into net, sub-net and a low nibble per port: 0x123 gives net 1,
    // sub-net 2 and SwOut 3.
    reply.NetSwitch = quint8((universe >> 8) & 0x7F);
    reply.SubSwitch = quint8((universe >> 4) & 0x0F);
    // Both copies leave out the terminating null, so the names rely on the bytes behind them being
    // zero.
    std::memcpy(reply.ShortName, "ScriptedNode", 12);
    std::memcpy(reply.LongName, "Scripted RDM node of the tests", 30);
    // A poll reply has room for four ports.
    ports = qBound(1, ports, 4);
    qToBigEndian<quint16>(quint16(ports), reply.NumPorts);
    for (int k = 0; k < ports; ++k) {
        // 0x80 marks a port that puts out DMX from Art-Net. Ports follow one another: universe 4
        // with three ports gives 4, 5 and 6.
        reply.PortTypes[k] = 0x80;
        reply.SwOut[k] = quint8((universe + k) & 0x0F);
    }
    // The last address octets make a MAC of its own per node.
    const quint32 ip = address.toIPv4Address();
    const quint8 mac[6] = {0x02, 0x00, quint8(ip >> 24), quint8(ip >> 16), quint8(ip >> 8), quint8(ip)};
    std::memcpy(reply.MAC, mac, 6);
    reply.Style = 0;
    return reply;
}

void ScriptedArtNetNode::replyTod(const ArtTodRequest &request, const QHostAddress &to, quint16 port)
{
    ++m_todRequests;
    for (quint8 physical = 1; physical <= 4; ++physical) {
        const quint16 universe = quint16(m_universe + physical - 1);
        // With an AdCount of 0 a matching net is enough; otherwise a listed address must also
        // equal the low byte of the port's universe.
        bool asked = request.Net == ((universe >> 8) & 0x7F) && request.AdCount == 0;
        for (int i = 0; i < qMin<int>(request.AdCount, 32); ++i)
            asked = asked || (request.Net == ((universe >> 8) & 0x7F) && request.Address[i] == (universe & 0xFF));
        QList<T_Uid> uids;
        for (const Responder &r : m_responders)
            if (r.port == physical)
                uids.append(r.uid);
        // Ports without responders stay silent instead of sending an empty table.
        if (!asked || uids.isEmpty())
            continue;
        auto tod = ArtNet::makeRecord<ArtTodData>(ArtNet::OpTodData);
        tod.RdmVer = 1;
        tod.Port = physical;
        tod.Net = quint8((universe >> 8) & 0x7F);
        tod.Address = quint8(universe & 0xFF);
        qToBigEndian<quint16>(quint16(uids.size()), tod.UidTotal);
        tod.UidCount = quint8(qMin(uids.size(), 200));
        for (int i = 0; i < tod.UidCount; ++i)
            tod.ToD[i] = uids.at(i);
        // Sends only the filled part of the table: 28 bytes of header and 6 for each UID, so 40
        // bytes for two.
        m_socket.writeDatagram(reinterpret_cast<const char *>(&tod), 28 + 6 * tod.UidCount, to, port);
    }
}

std::optional<ArtRdm> ScriptedArtNetNode::answer(const ArtRdm &request)
{
    T_Uid dud;
    std::memcpy(&dud, request.RdmData + 2, 6);
    bool mine = false;
    for (const Responder &r : m_responders)
        mine = mine || r.uid == dud;
    // A UID that is not among the responders gets no reply at all; the NACK below is for known
    // UIDs without a matching rule.
    if (!mine)
        return std::nullopt;
    const quint8 cc = request.RdmData[19];
    const quint16 pid = pidOf(request);
    const quint16 sub = subDeviceOf(request);
    const QByteArray pd(reinterpret_cast<const char *>(raw(request) + kPd), request.RdmData[22]);
    // The first full match in list order wins, so a narrow rule has to stand before a wider one. A
    // negative subDevice fits any sub-device, an empty pdPrefix any data, and a rule whose replies
    // are used up is passed over.
    for (int i = 0; i < m_rules.size(); ++i) {
        Rule &rule = m_rules[i];
        if (rule.uid != dud || rule.cmdClass != cc || rule.pid != pid || (rule.subDevice >= 0 && rule.subDevice != sub)
            || !pd.startsWith(rule.pdPrefix) || rule.replies.isEmpty())
            continue;
        // Queued replies are taken in turn and the last one repeats: A, B gives A, B, B. With once
        // the last is taken too, so the third request falls through to later rules or the NACK.
        const Reply reply = rule.replies.size() > 1 || rule.once ? rule.replies.takeFirst() : rule.replies.first();
        // The reply has already left a longer queue here, so Silence followed by data leaves the
        // first request unanswered and answers the retry.
        if (reply.fault == Fault::Silence)
            return std::nullopt;
        return makeResponse(request, reply);
    }
    Reply nack;
    // Response type 0x02 is a NACK, whose parameter data is the two-byte reason.
    nack.responseType = 0x02;
    nack.pd = QByteArray("\0\0", 2);
    qToBigEndian<quint16>(kNackUnknownPid, nack.pd.data());
    return makeResponse(request, nack);
}

ArtRdm ScriptedArtNetNode::makeResponse(const ArtRdm &request, const Reply &reply)
{
    T_Uid controller;
    T_Uid responder;
    std::memcpy(&controller, request.RdmData + 8, 6);
    std::memcpy(&responder, request.RdmData + 2, 6);
    // Source and destination swap, and the command class goes up by one: GET 0x20 is answered with
    // 0x21, SET 0x30 with 0x31.
    ArtRdm response = makeResponse(responder, controller, request.RdmData[14], subDeviceOf(request),
                                   quint8(request.RdmData[19] + 1), pidOf(request), reply);
    response.Net = request.Net;
    response.Address = request.Address;
    return response;
}

ArtRdm ScriptedArtNetNode::makeResponse(const T_Uid &from, const T_Uid &to, quint8 transNo, quint16 subDevice,
                                        quint8 cmdClass, quint16 pid, const Reply &reply)
{
    auto p = ArtNet::makeRecord<ArtRdm>(ArtNet::OpRdm);
    p.RdmVer = 1;
    quint8 *m = p.RdmData;
    m[0] = 0x01;
    // The length byte limits the data: 24 + 231 = 255.
    const int pdl = qMin(reply.pd.size(), 231);
    m[1] = quint8(24 + pdl);
    T_Uid dud = to;
    if (reply.fault == Fault::ForeignDud)
        dud = T_Uid::fromIds(0x4444, 0x55555555);
    std::memcpy(m + 2, &dud, 6);
    std::memcpy(m + 8, &from, 6);
    m[14] = reply.fault == Fault::WrongTransNo ? quint8(transNo + 1) : transNo;
    m[15] = reply.responseType;
    m[16] = reply.messageCount;
    m[17] = quint8(subDevice >> 8);
    m[18] = quint8(subDevice);
    // A command class set in the reply, 0 or higher, replaces the regular one.
    m[19] = reply.cmdClass >= 0 ? quint8(reply.cmdClass) : cmdClass;
    m[20] = quint8(pid >> 8);
    m[21] = quint8(pid);
    m[22] = quint8(pdl);
    std::memcpy(m + 23, reply.pd.constData(), size_t(pdl));
    if (reply.fault == Fault::LongerLength)
        m[1] = quint8(m[1] + 1);
    else if (reply.fault == Fault::ShorterPdl)
        m[22] = quint8(m[22] - 1);
    // Summed after the other faults are in place, so a wrong UID, transaction number or length
    // arrives with a matching checksum and only BadChecksum breaks it.
    const quint16 sum = checksum(p, m[1]);
    writeChecksum(p, reply.fault == Fault::BadChecksum ? quint16(sum + 1) : sum);
    return p;
}

QByteArray ScriptedArtNetNode::deviceInfo(quint16 model, quint16 category, quint32 software, quint16 footprint,
                                          quint8 personality, quint8 personalities, quint16 startAddress,
                                          quint16 subDevices, quint8 sensors)
{
    // The fixed 19-byte layout of DEVICE_INFO, big-endian, beginning with RDM protocol version 1.0
    // as 0x0100.
    QByteArray pd(19, '\0');
    uchar *d = reinterpret_cast<uchar *>(pd.data());
    qToBigEndian<quint16>(0x0100, d);
    qToBigEndian<quint16>(model, d + 2);
    qToBigEndian<quint16>(category, d + 4);
    qToBigEndian<quint32>(software, d + 6);
    qToBigEndian<quint16>(footprint, d + 10);
    d[12] = personality;
    d[13] = personalities;
    qToBigEndian<quint16>(startAddress, d + 14);
    qToBigEndian<quint16>(subDevices, d + 16);
    d[18] = sensors;
    return pd;
}

QByteArray ScriptedArtNetNode::pids(const QList<quint16> &list)
{
    // Two bytes for each PID, high byte first: 0x0060 and 0x0082 give 00 60 00 82. An empty list
    // gives empty data.
    QByteArray pd;
    for (quint16 pid : list) {
        pd.append(char(pid >> 8));
        pd.append(char(pid & 0xFF));
    }
    return pd;
}
