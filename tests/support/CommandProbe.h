#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QVector>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

// Times the program's answers to text commands, from a thread of its own, as
// a show controller would see them: a command every 50 ms from Sender to the
// program's command port, each naming itself ("PROBE<n>", answered with
// "ERROR|UNKNOWN_MESSAGE|PROBE<n>" on port 51001 of Sender). A command the
// kernel dropped on a full socket waits until the answer to a later one.
class CommandProbe
{
public:
    static const QHostAddress Sender;
    static constexpr int IntervalMs = 50;

    explicit CommandProbe(const QHostAddress &program);
    ~CommandProbe();

    // False when its sockets cannot be bound.
    bool start();
    void stop();
    // Milliseconds on the probe's clock.
    qint64 now() const;
    // The longest wait for an answer of the commands sent in [fromMs, toMs);
    // a command without an answer yet counts with its age. -1 when none was sent.
    qint64 longestWait(qint64 fromMs, qint64 toMs) const;
    int answered() const;

private:
    struct Command
    {
        qint64 sentMs = 0;
        qint64 answeredMs = -1;
    };
    void run();

    const quint32 m_program;
    std::chrono::steady_clock::time_point m_begin;
    int m_commands = -1;
    int m_answers = -1;
    mutable std::mutex m_mutex;
    QVector<Command> m_sent;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
