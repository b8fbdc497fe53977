/*
 * Routes the requests of one node address to a queue per universe, created when the first message
 * for that universe arrives. Messages leave one port at a time or as a batch gathered across the
 * universes. The queues share one clock, so a batch is judged against a single reading of it.
 */
#include "RdmIpPool.h"

#include "RdmPoolClock.h"
#include "RdmPoolMessage.h"
#include "RdmUnivPool.h"

RdmIpPool::RdmIpPool(const QHostAddress &address, const RdmPoolClock *clock)
    : m_address(address)
    , m_clock(clock ? clock : RdmPoolClock::system())
{
}

RdmIpPool::~RdmIpPool()
{
    qDeleteAll(m_universes);
}

void RdmIpPool::addRdmPoolMessage(quint16 universe, quint8 port, RdmPoolMessage *message, bool priority)
{
    // The reference is the hash slot itself: a new key reads as null, and the assignment below
    // stores the queue in the map.
    RdmUnivPool *&pool = m_universes[universe];
    if (!pool)
        pool = new RdmUnivPool(universe, m_clock);
    pool->addRdmPoolMessage(port, message, priority);
}

void RdmIpPool::addRdmPoolMessageToAll(RdmPoolMessage *message, bool priority)
{
    for (RdmUnivPool *pool : qAsConst(m_universes))
        pool->addRdmPoolMessageToAll(message, priority);
}

RdmPoolMessage *RdmIpPool::getRdmPoolMessage(quint16 universe, quint8 port, const QDateTime &now)
{
    // value() returns null for an unknown universe without adding an entry, so polling never
    // creates queues.
    RdmUnivPool *pool = m_universes.value(universe);
    return pool ? pool->getRdmPoolMessage(port, now) : nullptr;
}

QList<RdmPoolMessage *> RdmIpPool::getRdmPoolMessages(const QDateTime &now)
{
    Q_UNUSED(now)
    QList<RdmPoolMessage *> out;
    takeDue(m_clock->nowMs(), out);
    return out;
}

void RdmIpPool::takeDue(qint64 nowMs, QList<RdmPoolMessage *> &out)
{
    for (RdmUnivPool *pool : qAsConst(m_universes))
        pool->takeDue(nowMs, out);
}

int RdmIpPool::getRdmPoolCount() const
{
    int n = 0;
    for (const RdmUnivPool *pool : m_universes)
        n += pool->getRdmPoolCount();
    return n;
}

int RdmIpPool::getRdmMessageCount() const
{
    int n = 0;
    for (const RdmUnivPool *pool : m_universes)
        n += pool->getRdmMessageCount();
    return n;
}
