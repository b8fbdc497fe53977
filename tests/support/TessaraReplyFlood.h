#pragma once

#include <QByteArray>
#include <QHostAddress>

#include <atomic>
#include <thread>

// A node of the maker's that floods its session: listens on its own loopback
// address, port 7361, and on a thread of its own writes numbered reply
// frames to the first monitor that connects, as fast as the socket takes
// them, until it has written them all; then it keeps the connection open,
// silent, until it is destroyed. Frame n is a reply of class 2 whose command
// and version are command(n) and version(n), and whose payload of
// payloadBytes starts with n, 32 bits big-endian.
class TessaraReplyFlood
{
public:
    TessaraReplyFlood(const QHostAddress &address, int frames, int payloadBytes);
    // Stops writing and closes.
    ~TessaraReplyFlood();
    TessaraReplyFlood(const TessaraReplyFlood &) = delete;
    TessaraReplyFlood &operator=(const TessaraReplyFlood &) = delete;

    // Binds and starts the thread; false when it cannot bind.
    bool listen();

    int frames() const { return m_frames; }
    // Frames the socket has taken whole so far.
    int framesSent() const { return int(m_bytesSent.load() / frameSize()); }
    int connections() const { return m_connections.load(); }

    // Replies whose handlers return early (a version no layout has, a size
    // no layout has) and one no node class has a handler for.
    static quint16 command(int n);
    static quint16 version(int n);
    static int sequence(const QByteArray &payload);

private:
    void run();
    int frameSize() const;
    QByteArray frame(int n) const;

    const QHostAddress m_address;
    const int m_frames;
    const int m_payloadBytes;
    int m_listener = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_bytesSent{0};
    std::atomic<int> m_connections{0};
    std::thread m_thread;
};
