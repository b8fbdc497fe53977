/*
 * Measures how long a program leaves commands unanswered. A thread sends numbered PROBE commands
 * at a fixed interval and matches the numbers echoed in the error answers to the send times in
 * m_sent. That list is shared with the querying threads under m_mutex, and its times are
 * milliseconds since construction, not since start().
 */
#include "CommandProbe.h"

#include "UdpMessageEngine.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

const QHostAddress CommandProbe::Sender(QStringLiteral("127.41.0.2"));

namespace {
const QByteArray kAnswerHead = "ERROR|UNKNOWN_MESSAGE|PROBE";
} // namespace

CommandProbe::CommandProbe(const QHostAddress &program)
    : m_program(program.toIPv4Address())
    , m_begin(std::chrono::steady_clock::now())
{
}

CommandProbe::~CommandProbe()
{
    stop();
}

bool CommandProbe::start()
{
    m_commands = ::socket(AF_INET, SOCK_DGRAM, 0);
    m_answers = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in own{};
    own.sin_family = AF_INET;
    own.sin_addr.s_addr = htonl(Sender.toIPv4Address());
    sockaddr_in answers = own;
    answers.sin_port = htons(UdpMessageEngine::kAnswerPort);
    if (m_commands < 0 || m_answers < 0 || ::bind(m_commands, reinterpret_cast<sockaddr *>(&own), sizeof own) != 0
        || ::bind(m_answers, reinterpret_cast<sockaddr *>(&answers), sizeof answers) != 0)
        return false;
    // A 5 ms receive timeout lets the one thread return to its send schedule and notice m_stop
    // when no answers come.
    timeval wait{0, 5000};
    ::setsockopt(m_answers, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    m_stop = false;
    m_thread = std::thread([this] { run(); });
    return true;
}

void CommandProbe::stop()
{
    // The thread must be joined before the sockets are closed, since it uses both. Setting them to
    // -1 makes a second call harmless, as when the destructor follows an explicit stop().
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    for (int *fd : {&m_commands, &m_answers}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

qint64 CommandProbe::now() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_begin).count();
}

void CommandProbe::run()
{
    sockaddr_in program{};
    program.sin_family = AF_INET;
    program.sin_port = htons(UdpMessageEngine::kCommandPort);
    program.sin_addr.s_addr = htonl(m_program);
    qint64 next = now();
    while (!m_stop.load()) {
        if (now() >= next) {
            int n;
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                // The command's number is its index in m_sent, so an answer leads straight back to
                // its entry.
                n = m_sent.size();
                m_sent.append({now(), -1});
            }
            const QByteArray text = "PROBE" + QByteArray::number(n);
            ::sendto(m_commands, text.constData(), size_t(text.size()), 0, reinterpret_cast<sockaddr *>(&program),
                     sizeof program);
            next += IntervalMs;
        }
        char answer[128];
        const ssize_t size = ::recv(m_answers, answer, sizeof answer, 0);
        if (size <= 0)
            continue;
        const QByteArray text(answer, int(size));
        if (!text.startsWith(kAnswerHead))
            continue;
        bool ok = false;
        const int n = text.mid(kAnswerHead.size()).toInt(&ok);
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!ok || n < 0 || n >= m_sent.size())
            continue;
        const qint64 at = now();
        // An answer also settles the unanswered commands just before it. If 3 was answered and 4
        // and 5 were not, the answer to 6 stamps 6, 5 and 4 with the same time and stops at 3. A
        // repeated answer changes nothing.
        for (int i = n; i >= 0 && m_sent[i].answeredMs < 0; --i)
            m_sent[i].answeredMs = at;
    }
}

// Looks at commands sent from fromMs up to but not including toMs, and gives -1 if there are none.
// One still unanswered counts up to now: sent at 1000 and asked about at 1800, it has waited 800.
qint64 CommandProbe::longestWait(qint64 fromMs, qint64 toMs) const
{
    const qint64 at = now();
    const std::lock_guard<std::mutex> lock(m_mutex);
    qint64 longest = -1;
    for (const Command &c : m_sent) {
        if (c.sentMs < fromMs || c.sentMs >= toMs)
            continue;
        longest = qMax(longest, (c.answeredMs < 0 ? at : c.answeredMs) - c.sentMs);
    }
    return longest;
}

// Includes commands settled by a later command's answer, so it can exceed the number of answers
// received.
int CommandProbe::answered() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    int n = 0;
    for (const Command &c : m_sent)
        n += c.answeredMs >= 0;
    return n;
}
