#pragma once

#include "WarningLimiter.h"

#include <QMutex>
#include <QObject>
#include <QVector>

#include <array>
#include <functional>

class GeneratorControls;
class QTimer;

// The frame clock of the generators, living in their worker thread. Rate n
// ticks on the deadlines k x 1000/n ms of a monotonic clock, computed in
// nanoseconds from k so no rounding accumulates: the chosen rate is the rate
// sent. A coarse timer wakes the thread just before a deadline and a precise
// sleep waits out the rest. A rate whose generators all stand still never
// wakes the thread. When the thread falls behind, only the latest due tick of
// a rate is sent and the missed ones are counted as dropped, never caught up.
class GeneratorScheduler : public QObject
{
    Q_OBJECT
public:
    static constexpr int MinFps = 1;
    static constexpr int MaxFps = 40;
    static constexpr qint64 WarningIntervalMs = 10000;

    // Nanoseconds of a monotonic clock; the sleep waits until such a time.
    using Clock = std::function<qint64()>;
    using Sleep = std::function<void(qint64 deadline)>;

    explicit GeneratorScheduler(QObject *parent = nullptr);
    ~GeneratorScheduler() override;

    // Tests drive the schedule with their own clock.
    void setClock(Clock clock, Sleep sleep);

    // The schedule mirrors the set's list, in its order; any thread, under
    // the schedule's lock. Each call asks the worker to re-plan its wake-up.
    void append(GeneratorControls *generator, int fps);
    void remove(GeneratorControls *generator);
    void setFps(GeneratorControls *generator, int fps);
    void clear();

    // Ticks every rate with a due deadline at now, the generators of one
    // rate in list order; returns the next deadline of a rate with running
    // generators, or -1 when none runs.
    qint64 runDue(qint64 now);

    // The deadline of tick k at fps frames per second.
    static qint64 deadline(int fps, qint64 k);

    static qint64 monotonicNow();
    static void sleepUntil(qint64 deadline);

public slots:
    // Re-plans the wake-up (worker thread).
    void service();
    // Stops the wake-up timer (worker thread, as it ends).
    void stop();

private:
    struct Entry
    {
        GeneratorControls *generator;
        int fps;
    };

    void requestService();
    void onTimer();
    void arm(qint64 next, qint64 now);

    QMutex m_lock;
    QVector<Entry> m_entries;
    // Index of the next deadline per rate; -1 while the rate is idle.
    std::array<qint64, MaxFps + 1> m_next;
    QTimer *m_timer;
    qint64 m_armed = -1;
    Clock m_clock;
    Sleep m_sleep;
    WarningLimiter m_warning { WarningIntervalMs };
};
