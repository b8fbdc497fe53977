/*
 * Drives the generators' frames from one single-shot timer. A change to the entry list is made
 * under the lock and then queues a service pass in the scheduler's own thread. A pass reads the
 * clock, ticks the rates that are due and arms the timer for the earliest next deadline. The
 * entries are shared between threads under the lock; the tick indexes and the armed deadline are
 * used without it, so passes must stay in that one thread.
 */
#include "GeneratorScheduler.h"

#include "GeneratorControls.h"

#include <QDebug>
#include <QMutexLocker>
#include <QTimer>

#include <cerrno>
#include <ctime>

namespace {
constexpr qint64 NsPerSecond = 1000000000;
constexpr qint64 NsPerMs = 1000000;
} // namespace

GeneratorScheduler::GeneratorScheduler(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
    , m_clock(&GeneratorScheduler::monotonicNow)
    , m_sleep(&GeneratorScheduler::sleepUntil)
{
    // Marks each rate idle, so its first pass with a running generator plans a future deadline
    // instead of ticking at once.
    m_next.fill(-1);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &GeneratorScheduler::onTimer);
}

GeneratorScheduler::~GeneratorScheduler() = default;

void GeneratorScheduler::setClock(Clock clock, Sleep sleep)
{
    m_clock = std::move(clock);
    m_sleep = std::move(sleep);
}

qint64 GeneratorScheduler::monotonicNow()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * NsPerSecond + ts.tv_nsec;
}

// The deadline is absolute, so a sleep interrupted by a signal (EINTR) can simply be repeated
// without becoming longer.
void GeneratorScheduler::sleepUntil(qint64 deadline)
{
    timespec ts {};
    ts.tv_sec = time_t(deadline / NsPerSecond);
    ts.tv_nsec = long(deadline % NsPerSecond);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) { }
}

// Multiplying before dividing keeps the truncation below one nanosecond for each tick: at 36 fps
// tick 3 is due at 83333333 ns, while adding up three truncated periods of 27777777 would give
// 83333331.
qint64 GeneratorScheduler::deadline(int fps, qint64 k)
{
    // k x 10^9 / fps stays far inside 64 bits for any uptime.
    return k * NsPerSecond / fps;
}

void GeneratorScheduler::append(GeneratorControls *generator, int fps)
{
    {
        QMutexLocker locker(&m_lock);
        m_entries.append({ generator, fps });
    }
    requestService();
}

void GeneratorScheduler::remove(GeneratorControls *generator)
{
    {
        QMutexLocker locker(&m_lock);
        for (int i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).generator == generator) {
                m_entries.remove(i);
                break;
            }
        }
    }
    requestService();
}

void GeneratorScheduler::setFps(GeneratorControls *generator, int fps)
{
    {
        QMutexLocker locker(&m_lock);
        for (Entry &entry : m_entries) {
            if (entry.generator == generator)
                entry.fps = fps;
        }
    }
    requestService();
}

void GeneratorScheduler::clear()
{
    {
        QMutexLocker locker(&m_lock);
        m_entries.clear();
    }
    requestService();
}

// The call is queued even when made from the scheduler's own thread, so a pass never starts inside
// another one and the caller does not wait for it.
void GeneratorScheduler::requestService()
{
    QMetaObject::invokeMethod(this, &GeneratorScheduler::service, Qt::QueuedConnection);
}

qint64 GeneratorScheduler::runDue(qint64 now)
{
    QVector<Entry> entries;
    {
        // Only the copy is made under the lock; the frames are built without it, so other threads
        // can change the list meanwhile.
        QMutexLocker locker(&m_lock);
        entries = m_entries;
    }
    // A generator removed after this copy is deleted by this thread's event
    // loop only, after this pass: the pointers stay valid until it returns.
    std::array<bool, MaxFps + 1> running {};
    for (const Entry &entry : qAsConst(entries)) {
        if (entry.fps >= MinFps && entry.fps <= MaxFps && entry.generator->getRunning())
            running[size_t(entry.fps)] = true;
    }
    std::array<qint64, MaxFps + 1> missed {};
    std::array<bool, MaxFps + 1> due {};
    qint64 next = -1;
    for (int fps = MinFps; fps <= MaxFps; ++fps) {
        qint64 &k = m_next[size_t(fps)];
        if (!running[size_t(fps)]) {
            k = -1;
            continue;
        }
        // The latest tick whose deadline has passed.
        qint64 latest = now / NsPerSecond * fps + (now % NsPerSecond) * fps / NsPerSecond;
        // The division above truncates and can land one tick low: at 36 fps and now = 27777777 it
        // gives 0, although tick 1 is due at exactly that time. The loop corrects this.
        while (deadline(fps, latest + 1) <= now)
            ++latest;
        if (k < 0) {
            // A rate that starts waits for its next deadline.
            k = latest + 1;
        } else if (deadline(fps, k) <= now) {
            due[size_t(fps)] = true;
            // With k = 10 and latest = 13, ticks 10, 11 and 12 count as missed, 13 is sent now and
            // 14 is planned next.
            missed[size_t(fps)] = latest - k;
            k = latest + 1;
        }
        const qint64 at = deadline(fps, k);
        if (next < 0 || at < next)
            next = at;
    }
    for (const Entry &entry : qAsConst(entries)) {
        if (entry.fps < MinFps || entry.fps > MaxFps || !due[size_t(entry.fps)])
            continue;
        GeneratorControls *generator = entry.generator;
        const quint64 before = generator->framesDropped();
        // A rate is due as a whole, so a generator standing still may share it with running ones;
        // it is not charged for missed ticks.
        if (missed[size_t(entry.fps)] > 0 && generator->getRunning())
            generator->countDropped(quint64(missed[size_t(entry.fps)]));
        generator->frameTimeOut();
        if (generator->framesDropped() != before && m_warning.allow())
            qWarning().noquote() << QStringLiteral("generator \"%1\" falls behind: %2 frames sent, %3 dropped")
                                        .arg(generator->getName())
                                        .arg(generator->framesSent())
                                        .arg(generator->framesDropped());
    }
    return next;
}

void GeneratorScheduler::service()
{
    const qint64 now = m_clock();
    arm(runDue(now), now);
}

void GeneratorScheduler::stop()
{
    m_timer->stop();
    m_armed = -1;
}

void GeneratorScheduler::onTimer()
{
    // The timer wakes up to a millisecond early; the rest is slept exactly.
    if (m_armed >= 0 && m_clock() < m_armed)
        m_sleep(m_armed);
    service();
}

void GeneratorScheduler::arm(qint64 next, qint64 now)
{
    m_armed = next;
    if (next < 0) {
        m_timer->stop();
        return;
    }
    // Rounds down to whole milliseconds: a deadline 2.7 ms away starts a 2 ms timer and onTimer()
    // sleeps the remainder. A deadline already passed gives 0, which fires on the next turn of the
    // event loop.
    m_timer->start(int(qMax<qint64>(0, (next - now) / NsPerMs)));
}
