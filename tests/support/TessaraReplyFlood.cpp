#include "TessaraReplyFlood.h"

#include <QtEndian>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr quint16 SessionPort = 7361;
constexpr int HeaderSize = 18;
constexpr quint16 TypeReply = 0x0501;
constexpr quint16 ClassDefault = 2;
// How long the thread waits for the socket before it looks at its stop flag.
constexpr int PollMs = 50;
// Frames built and written at a time.
constexpr int FramesPerWrite = 64;

void appendBe16(QByteArray &out, quint16 v)
{
    out.append(char(v >> 8)).append(char(v & 0xFF));
}

} // namespace

TessaraReplyFlood::TessaraReplyFlood(const QHostAddress &address, int frames, int payloadBytes)
    : m_address(address)
    , m_frames(frames)
    , m_payloadBytes(qMax(4, payloadBytes))
{
}

TessaraReplyFlood::~TessaraReplyFlood()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        ::close(m_listener);
}

bool TessaraReplyFlood::listen()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (m_listener < 0)
        return false;
    const int on = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(SessionPort);
    at.sin_addr.s_addr = htonl(m_address.toIPv4Address());
    if (::bind(m_listener, reinterpret_cast<sockaddr *>(&at), sizeof at) != 0 || ::listen(m_listener, 1) != 0)
        return false;
    m_thread = std::thread([this] { run(); });
    return true;
}

quint16 TessaraReplyFlood::command(int n)
{
    // Set levels, node information, firmware upgrade, get global configuration.
    static const quint16 commands[] = {0x0204, 0x0200, 0x0303, 0x0207};
    return commands[n % 4];
}

quint16 TessaraReplyFlood::version(int n)
{
    // Set levels of version 9: no layout has it.
    return n % 4 == 0 ? 9 : 3;
}

int TessaraReplyFlood::sequence(const QByteArray &payload)
{
    return payload.size() >= 4 ? int(qFromBigEndian<quint32>(payload.constData())) : -1;
}

int TessaraReplyFlood::frameSize() const
{
    return HeaderSize + m_payloadBytes;
}

QByteArray TessaraReplyFlood::frame(int n) const
{
    QByteArray f("Tessara", 8);
    appendBe16(f, TypeReply);
    appendBe16(f, ClassDefault);
    appendBe16(f, command(n));
    appendBe16(f, version(n));
    appendBe16(f, quint16(m_payloadBytes));
    char number[4];
    qToBigEndian(quint32(n), number);
    f.append(number, 4);
    f.append(QByteArray(m_payloadBytes - 4, 'x'));
    return f;
}

void TessaraReplyFlood::run()
{
    int connection = -1;
    while (!m_stop && connection < 0) {
        pollfd waiting{m_listener, POLLIN, 0};
        if (::poll(&waiting, 1, PollMs) > 0)
            connection = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK);
    }
    if (connection < 0)
        return;
    ++m_connections;
    // One batch built once; each next batch only takes its numbers (the
    // commands repeat with it), so the writing allocates nothing: under the
    // sanitizers freed blocks stay resident for a while and would pass for
    // the monitor's growth.
    static_assert(FramesPerWrite % 4 == 0, "a batch holds whole rounds of the commands");
    QByteArray batch;
    for (int k = 0; k < FramesPerWrite; ++k)
        batch += frame(k);
    const int size = frameSize();
    int next = 0;
    int end = 0;
    int at = 0;
    while (!m_stop) {
        if (at == end) {
            if (next == m_frames)
                break;
            const int count = qMin(FramesPerWrite, m_frames - next);
            for (int k = 0; k < count; ++k)
                qToBigEndian(quint32(next + k), batch.data() + k * size + HeaderSize);
            next += count;
            end = count * size;
            at = 0;
        }
        pollfd writable{connection, POLLOUT, 0};
        if (::poll(&writable, 1, PollMs) <= 0)
            continue;
        const ssize_t written = ::send(connection, batch.constData() + at, size_t(end - at), MSG_NOSIGNAL);
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (written > 0) {
            at += int(written);
            m_bytesSent += written;
        }
    }
    // Open and silent until the test is done with it: a close would end the
    // session before the monitor has read what it holds.
    while (!m_stop) {
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, PollMs) > 0) {
            char discard[4096];
            if (::recv(connection, discard, sizeof discard, 0) == 0)
                break;
        }
    }
    ::close(connection);
}
