/*
 * Measures the interval from the last allowed warning, so refused calls never extend it.
 */
#include "WarningLimiter.h"

WarningLimiter::WarningLimiter(qint64 intervalMs)
    : m_intervalMs(intervalMs)
{
}

bool WarningLimiter::allow()
{
    if (m_last.isValid() && !m_last.hasExpired(m_intervalMs))
        return false;
    m_last.start();
    return true;
}
