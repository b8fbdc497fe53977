#pragma once

#include <QElapsedTimer>

// The monotonic clock on which the request queue measures its holds (the
// 100 ms after SUPPORTED_PARAMETERS, ACK_TIMER delays), so a wall clock set
// back cannot stall a port. Tests switch it to a manual time and advance it.
class RdmPoolClock
{
public:
    RdmPoolClock();

    // Milliseconds on a monotonic scale; only differences matter.
    qint64 nowMs() const;

    // From now on the clock reads start and moves only by advance().
    void setManual(qint64 start);
    void advance(qint64 ms);

    // The clock of queues made without one.
    static const RdmPoolClock *system();

private:
    QElapsedTimer m_timer;
    bool m_manual = false;
    qint64 m_manualNow = 0;
};
