/*
 * Declares the per-node level of the request queue, which hands each call on to its universe
 * queues. Universe queues are held by raw pointer and deleted with this object, hence the ban on
 * copying.
 */
#pragma once

#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QList>

class RdmPoolClock;
class RdmPoolMessage;
class RdmUnivPool;

// The universe queues of one node address; owns them.
class RdmIpPool
{
public:
    explicit RdmIpPool(const QHostAddress &address, const RdmPoolClock *clock = nullptr);
    ~RdmIpPool();
    RdmIpPool(const RdmIpPool &) = delete;
    RdmIpPool &operator=(const RdmIpPool &) = delete;

    QHostAddress address() const { return m_address; }
    // Null when no message has yet been added for that universe; the pointer stays owned by this
    // pool.
    RdmUnivPool *getRdmUnivPool(quint16 universe) const { return m_universes.value(universe); }
    // Makes the universe queue when missing; the queue takes the message.
    void addRdmPoolMessage(quint16 universe, quint8 port, RdmPoolMessage *message, bool priority);
    // Reaches only universes that already have a queue.
    void addRdmPoolMessageToAll(RdmPoolMessage *message, bool priority);
    RdmPoolMessage *getRdmPoolMessage(quint16 universe, quint8 port, const QDateTime &now);
    QList<RdmPoolMessage *> getRdmPoolMessages(const QDateTime &now);
    // Appends to out and keeps what it already holds.
    void takeDue(qint64 nowMs, QList<RdmPoolMessage *> &out);
    int getRdmPoolCount() const;
    int getRdmMessageCount() const;

private:
    QHostAddress m_address;
    const RdmPoolClock *m_clock;
    QHash<quint16, RdmUnivPool *> m_universes;
};
