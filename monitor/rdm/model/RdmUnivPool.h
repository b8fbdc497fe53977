#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>

class RdmPoolClock;
class RdmPoolMessage;
class RdmPortPool;

// The port queues of one universe of one node; owns them.
class RdmUnivPool
{
public:
    explicit RdmUnivPool(quint16 universe, const RdmPoolClock *clock = nullptr);
    ~RdmUnivPool();
    RdmUnivPool(const RdmUnivPool &) = delete;
    RdmUnivPool &operator=(const RdmUnivPool &) = delete;

    quint16 universe() const { return m_universe; }
    RdmPortPool *getRdmPortPool(quint8 port) const { return m_ports.value(port); }
    // Makes the port queue when missing; the queue takes the message.
    void addRdmPoolMessage(quint8 port, RdmPoolMessage *message, bool priority);
    // A copy, addressed to each port, on every existing port queue.
    void addRdmPoolMessageToAll(RdmPoolMessage *message, bool priority);
    RdmPoolMessage *getRdmPoolMessage(quint8 port, const QDateTime &now);
    QList<RdmPoolMessage *> getRdmPoolMessages(const QDateTime &now);
    void takeDue(qint64 nowMs, QList<RdmPoolMessage *> &out);
    int getRdmPoolCount() const { return m_ports.size(); }
    int getRdmMessageCount() const;

private:
    quint16 m_universe;
    const RdmPoolClock *m_clock;
    QHash<quint8, RdmPortPool *> m_ports;
};
