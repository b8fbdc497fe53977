#pragma once

#include "RdmPoolMessage.h"
#include "WarningLimiter.h"

#include <QDateTime>
#include <QList>

class RdmContainer;
class RdmDevice;
class RdmPoolClock;

// The request queue of one node port: first in, first out with priority to
// the head, one 8-bit transaction counter and a hold time. Owns its messages.
class RdmPortPool
{
public:
    // Requests one port holds at most, far above what a real rig queues (a
    // port sends about five a second): past it new requests are dropped, with
    // one warning line a minute.
    static constexpr int MaxMessages = 4096;

    explicit RdmPortPool(quint8 port, const RdmPoolClock *clock = nullptr);
    ~RdmPortPool();
    RdmPortPool(const RdmPortPool &) = delete;
    RdmPortPool &operator=(const RdmPortPool &) = delete;

    quint8 port() const { return m_port; }

    // Takes ownership; priority puts the message at the head. A full queue
    // drops the message.
    void addPoolMessge(RdmPoolMessage *message, bool priority);
    // The due message, numbered, or null; the caller owns it. Holds are
    // measured on the queue's monotonic clock; the wall time is not used.
    RdmPoolMessage *getPoolMessage(const QDateTime &now);
    RdmPoolMessage *takeDue(qint64 nowMs);
    // Nothing leaves before the clock's now plus ms.
    void delayPoolMessages(qint64 ms);
    // The model of device reports pid (for sub-devices: from a sub-device),
    // or the PID must be answered anyway.
    bool isSupportedPid(quint16 pid, RdmDevice *device, quint16 subDevice) const;
    int getMessageCount() const { return m_messages.size(); }
    // Starts loading the head message, which the next takeDue reads.
    void prefetchHead() const
    {
        if (!m_messages.isEmpty())
            m_messages.first()->prefetch();
    }
    quint8 transactionCounter() const { return m_transNo; }

private:
    static void release(RdmPoolMessage *message);

    quint8 m_port;
    quint8 m_transNo = 0;
    QList<RdmPoolMessage *> m_messages;
    const RdmPoolClock *m_clock;
    qint64 m_nextSendMs;
    RdmContainer *m_container;
    WarningLimiter m_fullWarning;
};
