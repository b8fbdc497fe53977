#pragma once

#include <QHostAddress>
#include <QString>

#include <atomic>
#include <thread>

// The floods a stranger on the show network can send the program, each from
// a thread of its own through a real socket, with the source addresses it
// names (loopback addresses of the test's own network namespace):
// - Discovery: discovery datagrams on UDP 7362, a new MAC each, from one
//   sender, as fast as the socket takes them;
// - SwitchReports: switch reports on UDP 19243, a new MAC each, from one
//   sender outside the program's subnet (so no web page is asked);
// - PollReplies: ArtPollReplies from 6,000 nodes (an address and a MAC
//   each) whose names, port counts and bind indexes change at every reply;
// - ModelFlip: one address announcing itself as model 8, then 11, then 8
//   again, about 1,000 times a second;
// - TextCommands: NODE|TRIGGER commands from an allowed sender, about
//   20,000 a second;
// - SwitchPage: one switch report from PageSender, inside the program's
//   subnet, so that the program asks that host for its web page (which the
//   test serves without end).
class NetworkFlood
{
public:
    enum class Kind { Discovery, SwitchReports, PollReplies, ModelFlip, TextCommands, SwitchPage };
    static constexpr int PollReplyNodes = 6000;
    static constexpr int ModelFlipsPerSecond = 1000;
    static constexpr int TextCommandsPerSecond = 20000;

    // The sources of each flood.
    static const QHostAddress DiscoverySender;
    static const QHostAddress SwitchSender;
    static const quint32 FirstPollReplyNode;
    static const QHostAddress FlippingNode;
    static const QHostAddress CommandSender;
    static const QHostAddress PageSender;

    static QString name(Kind kind);

    NetworkFlood(Kind kind, const QHostAddress &program);
    ~NetworkFlood();

    void start();
    // Returns once the sender thread has ended.
    void stop();
    long sent() const { return m_sent.load(); }

private:
    void run();

    const Kind m_kind;
    const quint32 m_program;
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_sent{0};
    std::thread m_thread;
};
