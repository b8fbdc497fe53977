/*
 * Reports milliseconds since construction, or a manually set value once setManual has been called.
 */
#include "RdmPoolClock.h"

RdmPoolClock::RdmPoolClock()
{
    m_timer.start();
}

qint64 RdmPoolClock::nowMs() const
{
    return m_manual ? m_manualNow : m_timer.elapsed();
}

void RdmPoolClock::setManual(qint64 start)
{
    m_manual = true;
    m_manualNow = start;
}

void RdmPoolClock::advance(qint64 ms)
{
    m_manualNow += ms;
}

const RdmPoolClock *RdmPoolClock::system()
{
    // Being const, the shared clock cannot be switched to manual time.
    static const RdmPoolClock clock;
    return &clock;
}
