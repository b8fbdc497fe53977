/*
 * Spreads RDM messages over one queue per port, made on the first message to that port, and
 * collects what is due by asking each queue for at most one message per call.
 */
#include "RdmUnivPool.h"

#include "RdmPoolClock.h"
#include "RdmPoolMessage.h"
#include "RdmPortPool.h"

RdmUnivPool::RdmUnivPool(quint16 universe, const RdmPoolClock *clock)
    : m_universe(universe)
    , m_clock(clock ? clock : RdmPoolClock::system())
{
}

RdmUnivPool::~RdmUnivPool()
{
    qDeleteAll(m_ports);
}

void RdmUnivPool::addRdmPoolMessage(quint8 port, RdmPoolMessage *message, bool priority)
{
    // The reference is the hash slot itself, inserted as null on first use, so assigning to it
    // stores the new queue.
    RdmPortPool *&pool = m_ports[port];
    if (!pool)
        pool = new RdmPortPool(port, m_clock);
    pool->addPoolMessge(message, priority);
}

void RdmUnivPool::addRdmPoolMessageToAll(RdmPoolMessage *message, bool priority)
{
    for (RdmPortPool *pool : qAsConst(m_ports)) {
        // Each queue gets its own object; message itself is neither queued nor deleted here and
        // stays with the caller.
        auto *copy = new RdmPoolMessage(message->getArtRdm(), nullptr, false);
        copy->setPoolHost(message->getPoolHost());
        copy->setPortAddress(m_universe, pool->port());
        pool->addPoolMessge(copy, priority);
    }
}

RdmPoolMessage *RdmUnivPool::getRdmPoolMessage(quint8 port, const QDateTime &now)
{
    RdmPortPool *pool = m_ports.value(port);
    return pool ? pool->getPoolMessage(now) : nullptr;
}

QList<RdmPoolMessage *> RdmUnivPool::getRdmPoolMessages(const QDateTime &now)
{
    // What is due depends on m_clock, not on now.
    Q_UNUSED(now)
    QList<RdmPoolMessage *> out;
    takeDue(m_clock->nowMs(), out);
    return out;
}

void RdmUnivPool::takeDue(qint64 nowMs, QList<RdmPoolMessage *> &out)
{
    for (RdmPortPool *pool : qAsConst(m_ports)) {
        if (RdmPoolMessage *m = pool->takeDue(nowMs))
            out.append(m);
    }
}

int RdmUnivPool::getRdmMessageCount() const
{
    int n = 0;
    for (const RdmPortPool *pool : m_ports)
        n += pool->getMessageCount();
    return n;
}
