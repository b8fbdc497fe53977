/*
 * Sends one kind of datagram flood to the program from a background thread. start() launches
 * run(), which loops until stop() sets the atomic flag and joins the thread; m_sent is the counter
 * a test can read meanwhile. A pass builds its datagram from the running number n, so changing
 * MACs, names and models follow from n, and hands it to sendFrom(), which puts the wanted source
 * address on the packet. Paced kinds first compare n with the elapsed time and sleep without
 * counting when they are ahead.
 */
#include "NetworkFlood.h"

#include "ArtNetRecords.h"
#include "LoopwayEngine.h"
#include "TessaraDetect.h"
#include "UdpMessageEngine.h"

#include <QByteArray>

#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

const QHostAddress NetworkFlood::DiscoverySender(QStringLiteral("127.46.0.1"));
const QHostAddress NetworkFlood::SwitchSender(QStringLiteral("127.46.0.2"));
const quint32 NetworkFlood::FirstPollReplyNode = 0x7F2F0001; // 127.47.0.1
const QHostAddress NetworkFlood::FlippingNode(QStringLiteral("127.48.0.1"));
const QHostAddress NetworkFlood::CommandSender(QStringLiteral("127.41.0.3"));
const QHostAddress NetworkFlood::PageSender(QStringLiteral("127.41.0.9"));

namespace {

// One datagram to the program from `source`, whatever address the socket
// has: the kernel takes the source from the packet information (any local
// address; all of 127/8 is).
void sendFrom(int fd, quint32 source, quint32 program, quint16 port, const void *data, size_t size)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(program);
    iovec part{const_cast<void *>(data), size};
    // The buffer holds one control message with its header and padding. It is aligned for cmsghdr
    // because the header is written through a pointer into it.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    msghdr message{};
    message.msg_name = &to;
    message.msg_namelen = sizeof to;
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr *c = CMSG_FIRSTHDR(&message);
    c->cmsg_level = IPPROTO_IP;
    c->cmsg_type = IP_PKTINFO;
    c->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    in_pktinfo info{};
    // On sending, ipi_spec_dst is the source address for this packet. Addresses reach this
    // function in host byte order and are swapped here and in the destination above.
    info.ipi_spec_dst.s_addr = htonl(source);
    std::memcpy(CMSG_DATA(c), &info, sizeof info);
    ::sendmsg(fd, &message, 0);
}

void setMac(quint8 *mac, quint8 first, quint32 n)
{
    // 0x02 marks a locally administered unicast MAC. The second byte differs between the kinds of
    // flood that call this, so their MACs never coincide, and n fills the last four bytes, high
    // byte first: first 0x47 with n 0x5A5A gives 02:47:00:00:5a:5a.
    const quint8 bytes[6] = {0x02, first, quint8(n >> 24), quint8(n >> 16), quint8(n >> 8), quint8(n)};
    std::memcpy(mac, bytes, sizeof bytes);
}

TessaraDetect detect(quint16 model, quint32 ip, quint8 macFirst, quint32 n)
{
    TessaraDetect d = TessaraDetect::make();
    d.setClass(Tessara::ClassDefault);
    d.setVersion(4);
    d.setModel(model);
    d.setIp(QHostAddress(ip));
    setMac(d.mac, macFirst, n);
    return d;
}

QByteArray switchReport(quint32 n)
{
    // Each length counts the bytes after it. L3 is 7 for the flag byte and the 6 MAC bytes, L2 is
    // 15 for report type, L3 and those 7, and L1 is 23 for inner type, L2 and those 15. A change
    // to the payload must be carried through all three.
    const quint8 head[] = {
        0x24, 0x32, 0x43, 0x00, // outer type
        0x00, 0x00, 0x00, 0x17, // L1
        0x00, 0x00, 0x00, 0x01, // inner type 1
        0x00, 0x00, 0x00, 0x0F, // L2
        0x00, 0x00, 0x00, 0x00, // report type 0
        0x00, 0x00, 0x00, 0x07, // L3
        0x01,                   // a MAC follows
    };
    QByteArray bytes(reinterpret_cast<const char *>(head), sizeof head);
    quint8 mac[6];
    setMac(mac, 0x47, n);
    bytes.append(reinterpret_cast<const char *>(mac), sizeof mac);
    return bytes;
}

void setText(quint8 *field, int size, const QByteArray &text)
{
    std::memset(field, 0, size_t(size));
    // Copies at most size - 1 bytes, so the zeroed field keeps a terminating zero however long the
    // text is, and nothing of a longer earlier text remains.
    std::memcpy(field, text.constData(), size_t(qMin(size - 1, text.size())));
}

} // namespace

QString NetworkFlood::name(Kind kind)
{
    switch (kind) {
    case Kind::Discovery:
        return QStringLiteral("discovery datagrams, new MACs");
    case Kind::SwitchReports:
        return QStringLiteral("switch reports past the store's cap");
    case Kind::PollReplies:
        return QStringLiteral("ArtPollReplies of 6,000 changing nodes");
    case Kind::ModelFlip:
        return QStringLiteral("one address flipping between two session models");
    case Kind::TextCommands:
        return QStringLiteral("text commands from an allowed sender");
    case Kind::SwitchPage:
        return QStringLiteral("a reported switch's endless web page");
    }
    return QString();
}

NetworkFlood::NetworkFlood(Kind kind, const QHostAddress &program)
    : m_kind(kind)
    , m_program(program.toIPv4Address())
{
}

NetworkFlood::~NetworkFlood()
{
    // A std::thread that is still joinable when destroyed ends the whole process, so the thread is
    // joined here even if the test never called stop().
    stop();
}

void NetworkFlood::start()
{
    // Cleared before the thread exists, or a restart after stop() would leave the loop at once. A
    // running flood must be stopped before it is started again, as assigning to a joinable
    // std::thread terminates the process.
    m_stop = false;
    m_thread = std::thread([this] { run(); });
}

void NetworkFlood::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void NetworkFlood::run()
{
    // Without a socket the thread just ends and sent() does not move, so a test can tell by the
    // counter that nothing went out.
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point begin = Clock::now();
    // Paced floods send what their rate allows up to now, then yield.
    const auto due = [&begin](int perSecond) {
        // At 1,000 a second, 0.5 s after the start gives 500, so datagrams 0 to 499 may have gone
        // by then. A thread that was held up catches up in a burst.
        return long(std::chrono::duration<double>(Clock::now() - begin).count() * perSecond);
    };
    // One record is reused for the whole poll-reply flood; the fields set inside the loop are
    // overwritten for each reply, the ones set here stay.
    ArtPollReply reply = ArtNet::makeRecord<ArtPollReply>(ArtNet::OpPollReply);
    qToBigEndian<quint16>(0x2A2A, reply.Oem);
    reply.Status2 = 0x08;
    const QByteArray command = "NODE|TRIGGER|1|2|ff|127.41.0.9";
    long n = 0;
    while (!m_stop.load(std::memory_order_relaxed)) {
        switch (m_kind) {
        case Kind::Discovery: {
            const TessaraDetect d = detect(8, DiscoverySender.toIPv4Address(), 0x46, quint32(n));
            sendFrom(fd, DiscoverySender.toIPv4Address(), m_program, Tessara::DiscoveryPort, &d, sizeof d);
            break;
        }
        case Kind::SwitchReports: {
            const QByteArray report = switchReport(quint32(n));
            sendFrom(fd, SwitchSender.toIPv4Address(), m_program, LoopwayEngine::kPort, report.constData(),
                     size_t(report.size()));
            break;
        }
        case Kind::PollReplies: {
            // The nodes take turns, and round rises by one after each full turn: n = 6001 is node
            // 1 in round 1. Address and MAC depend on the node alone, so it stays the same node
            // while its names and port data change with the round.
            const quint32 node = quint32(n % PollReplyNodes);
            const quint32 round = quint32(n / PollReplyNodes);
            const quint32 ip = FirstPollReplyNode + node;
            qToBigEndian<quint32>(ip, reply.IpAddress);
            setMac(reply.MAC, 0x48, node);
            setText(reply.ShortName, sizeof reply.ShortName, "node " + QByteArray::number(node) + '/' + QByteArray::number(round));
            setText(reply.LongName, sizeof reply.LongName, "changing node " + QByteArray::number(round));
            // Cycles through 1 to 4, so two successive replies of a node differ in port count and
            // bind index.
            qToBigEndian<quint16>(quint16(1 + round % 4), reply.NumPorts);
            reply.BindIndex = quint8(1 + round % 4);
            sendFrom(fd, ip, m_program, ArtNet::Port, &reply, sizeof reply);
            break;
        }
        case Kind::ModelFlip: {
            if (n >= due(ModelFlipsPerSecond)) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                // Skips the increment at the end of the loop, so n still counts datagrams, and
                // goes back to the stop flag.
                continue;
            }
            // The MAC number is fixed at 1, so address and MAC stay put while odd n announces
            // model 11 and even n model 8.
            const TessaraDetect d = detect(n % 2 ? 11 : 8, FlippingNode.toIPv4Address(), 0x49, 1);
            sendFrom(fd, FlippingNode.toIPv4Address(), m_program, Tessara::DiscoveryPort, &d, sizeof d);
            break;
        }
        case Kind::TextCommands:
            if (n >= due(TextCommandsPerSecond)) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                continue;
            }
            sendFrom(fd, CommandSender.toIPv4Address(), m_program, UdpMessageEngine::kCommandPort, command.constData(),
                     size_t(command.size()));
            break;
        case Kind::SwitchPage:
            // One report: the program asks each switch for its page once.
            if (n > 0) {
                // The thread idles here until stop() instead of ending, and sent() stays at 1.
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            {
                const QByteArray report = switchReport(0x5A5A);
                sendFrom(fd, PageSender.toIPv4Address(), m_program, LoopwayEngine::kPort, report.constData(),
                         size_t(report.size()));
            }
            break;
        }
        ++n;
        m_sent.store(n, std::memory_order_relaxed);
    }
    ::close(fd);
}
