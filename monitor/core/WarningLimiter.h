#pragma once

#include <QElapsedTimer>

// Lets a warning that outside input can repeat at will through at most once
// per interval, so a flood cannot fill the log.
class WarningLimiter
{
public:
    static constexpr qint64 DefaultIntervalMs = 60000;

    explicit WarningLimiter(qint64 intervalMs = DefaultIntervalMs);

    // True the first time and then once the interval has passed since the
    // last time it said true.
    bool allow();

private:
    QElapsedTimer m_last;
    qint64 m_intervalMs;
};
