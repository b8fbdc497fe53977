/*
 * A background thread polls a bound UDP socket and appends each datagram it reads, with a time
 * stamp, to a list behind a mutex; the test thread empties that list through take() at its own
 * pace. The constructor binds before it starts the thread, so isBound() is settled when it
 * returns, and the destructor joins the thread before closing the socket it reads from.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

// Receives every datagram to a UDP port on its own thread, so a busy GUI
// thread in the test does not make the kernel drop what the program sends.
// Shares the port with the engine (broadcasts reach both).
class DatagramCapture
{
public:
    struct Datagram
    {
        qint64 at; // CLOCK_MONOTONIC, ns
        QByteArray bytes;
    };

    explicit DatagramCapture(quint16 port)
    {
        m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        // SO_REUSEADDR counts at bind(), so it has to be set first for the port to be shared.
        const int one = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        const int buffer = 16 * 1024 * 1024;
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        m_bound = ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        m_thread = std::thread([this] { run(); });
    }

    ~DatagramCapture()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_fd);
    }

    bool isBound() const { return m_bound; }

    QList<Datagram> take()
    {
        QMutexLocker locker(&m_lock);
        QList<Datagram> out;
        out.swap(m_datagrams);
        return out;
    }

    int count()
    {
        QMutexLocker locker(&m_lock);
        return m_datagrams.size();
    }

    static qint64 now()
    {
        timespec ts {};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }

private:
    void run()
    {
        char buffer[2048];
        while (!m_stop) {
            pollfd p { m_fd, POLLIN, 0 };
            // The 20 ms timeout bounds how long the destructor waits: without traffic, m_stop is
            // looked at again after each one.
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n < 0)
                continue;
            // Stamped after recv() returns, so the time is when this thread got the datagram, not
            // when it was sent.
            const Datagram datagram { now(), QByteArray(buffer, int(n)) };
            QMutexLocker locker(&m_lock);
            m_datagrams.append(datagram);
        }
    }

    int m_fd = -1;
    bool m_bound = false;
    std::atomic<bool> m_stop { false };
    std::thread m_thread;
    QMutex m_lock;
    QList<Datagram> m_datagrams;
};
