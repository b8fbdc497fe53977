/*
 * Paces and numbers the requests of one port. A message enters through addPoolMessge, waits until
 * the hold time has passed, and leaves through takeDue, which drops requests the target does not
 * support. Each device is told when its message enters and leaves, so a device must outlive its
 * queued messages.
 */
#include "RdmPortPool.h"

#include "GlobalVar.h"
#include "RdmContainer.h"
#include "RdmDevice.h"
#include "RdmPoolClock.h"
#include "RdmPoolMessage.h"
#include <QDebug>

namespace {
constexpr quint16 pidSupportedParameters = Rdm::pid_supported_parameters;
// A responder builds its parameter list slowly; the port waits this long
// after asking for it.
constexpr qint64 supportedParametersHoldMs = 100;
} // namespace

// m_nextSendMs is initialised from m_clock, so m_clock must stay declared before it.
RdmPortPool::RdmPortPool(quint8 port, const RdmPoolClock *clock)
    : m_port(port)
    , m_clock(clock ? clock : RdmPoolClock::system())
    , m_nextSendMs(m_clock->nowMs())
    , m_container(GlobalVar::instance()->rdmContainer())
{
}

RdmPortPool::~RdmPortPool()
{
    for (RdmPoolMessage *m : qAsConst(m_messages))
        release(m);
    qDeleteAll(m_messages);
}

void RdmPortPool::release(RdmPoolMessage *message)
{
    if (RdmDevice *device = message->getRdmDevice())
        device->requestLeftQueue();
}

void RdmPortPool::addPoolMessge(RdmPoolMessage *message, bool priority)
{
    if (!message)
        return;
    // A full queue refuses priority messages too, and the device is not told of a request that
    // never entered.
    if (m_messages.size() >= MaxMessages) {
        if (m_fullWarning.allow())
            qWarning().noquote() << QStringLiteral("RDM request queue of port %1 full (%2 requests); new requests "
                                                   "are dropped")
                                        .arg(m_port)
                                        .arg(MaxMessages);
        delete message;
        return;
    }
    if (RdmDevice *device = message->getRdmDevice())
        device->requestQueued();
    // Several priority messages leave in reverse order of arrival, as each goes ahead of the last.
    if (priority)
        m_messages.prepend(message);
    else
        m_messages.append(message);
}

RdmPoolMessage *RdmPortPool::getPoolMessage(const QDateTime &now)
{
    Q_UNUSED(now)
    return takeDue(m_clock->nowMs());
}

RdmPoolMessage *RdmPortPool::takeDue(qint64 nowMs)
{
    while (!m_messages.isEmpty() && nowMs >= m_nextSendMs) {
        RdmPoolMessage *message = m_messages.takeFirst();
        // Runs before the support check, so a request dropped there still counts as having left.
        release(message);
        const quint16 pid = message->pid();
        // The loop condition never sees this hold, because isSupportedPid accepts this PID and the
        // message is returned below.
        if (pid == pidSupportedParameters)
            m_nextSendMs = nowMs + supportedParametersHoldMs;
        if (message->getValidCheck() && !isSupportedPid(pid, message->getRdmDevice(), message->subDevice())) {
            delete message;
            continue;
        }
        message->setTransNo(m_transNo);
        if (RdmDevice *device = message->getRdmDevice())
            device->setExpectedTransNo(m_transNo);
        // Only messages handed out use a number; the 8-bit counter wraps from 255 to 0.
        ++m_transNo;
        return message;
    }
    return nullptr;
}

void RdmPortPool::delayPoolMessages(qint64 ms)
{
    // Replaces the current hold rather than adding to it.
    m_nextSendMs = m_clock->nowMs() + ms;
}

bool RdmPortPool::isSupportedPid(quint16 pid, RdmDevice *device, quint16 subDevice) const
{
    // This request fills in the very knowledge the check relies on, so it must pass before
    // anything is known.
    if (pid == pidSupportedParameters)
        return true;
    const quint64 model = device ? device->getUniqueModelId() : 0;
    if (subDevice == 0)
        return m_container->requiredPidContains(pid) || m_container->devSupParamContains(model, pid);
    // Bit 16 marks PIDs reported by sub-devices, which keeps them apart from the root's: 0x0060 is
    // looked up as 0x10060.
    return m_container->devSupParamContains(model, quint32(pid) | 0x10000);
}
