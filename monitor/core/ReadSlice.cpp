/*
 * Cuts a read pass short by the CPU time its thread spent since the previous slice was destroyed,
 * which leaves its end time in a thread-local.
 */
#include "ReadSlice.h"

#include <QtGlobal>

#include <ctime>

namespace {

// The thread's CPU time when its last slice ended; -1 before its first.
thread_local qint64 t_lastSliceEndNs = -1;

} // namespace

qint64 ReadSlice::threadCpuNs()
{
    timespec ts{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts) != 0)
        return -1;
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

ReadSlice::ReadSlice()
{
    const qint64 now = threadCpuNs();
    if (now >= 0 && t_lastSliceEndNs >= 0) {
        const qint64 busyMs = (now - t_lastSliceEndNs) / 1000000;
        // After 25 ms of other work 5 ms are left; after 40 ms the -10 is raised to 2.
        m_budgetMs = qBound(MinimumMs, PassMs - busyMs, BudgetMs);
    }
    m_clock.start();
}

ReadSlice::~ReadSlice()
{
    t_lastSliceEndNs = threadCpuNs();
}

bool ReadSlice::expired() const
{
    return m_clock.hasExpired(m_budgetMs);
}
