#pragma once

#include <QElapsedTimer>

// The time one read pass of a socket may hold its thread. A reader starts a
// slice when its socket reports data and stops reading once the slice is
// over, even with data waiting: what is left is read at the next turn of the
// event loop, so that timers, the other sockets and the window get their turn
// while a peer sends as fast as it can. Every socket reader of the program
// takes the same slice.
//
// A slice is shorter when its thread has been busy since the last slice on it
// ended: in a flood of new devices the GUI thread also repaints the device
// tree and the event log (10-15 ms each at 1200x800 in a Release build)
// between two read passes, and a whole slice after them brought one pass of
// the event loop to the edge of 50 ms. The busy time is the thread's own CPU
// time, so waiting for data does not count and another program's load does
// not shorten the slices.
class ReadSlice
{
public:
    // The longest slice.
    static constexpr qint64 BudgetMs = 10;
    // The shortest: a busy thread still reads.
    static constexpr qint64 MinimumMs = 2;
    // The other work since the last slice and this slice together: past it,
    // the slice is cut to what is left.
    static constexpr qint64 PassMs = 30;

    ReadSlice();
    // Marks the end of the slice for the next one on this thread.
    ~ReadSlice();
    ReadSlice(const ReadSlice &) = delete;
    ReadSlice &operator=(const ReadSlice &) = delete;

    // Whether the pass has had its time.
    bool expired() const;
    qint64 budgetMs() const { return m_budgetMs; }

    // The calling thread's own CPU time so far; -1 when the system has none.
    static qint64 threadCpuNs();

private:
    QElapsedTimer m_clock;
    qint64 m_budgetMs = BudgetMs;
};
