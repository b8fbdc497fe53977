#pragma once

#include <QElapsedTimer>

// The time one read pass of a socket may hold its thread. A reader starts a
// slice when its socket reports data and stops reading once the slice is
// over, even with data waiting: what is left is read at the next turn of the
// event loop, so that timers, the other sockets and the window get their turn
// while a peer sends as fast as it can. Every socket reader of the program
// takes the same slice. One pass of the event loop can hold a read slice, the
// device store's 2 s walk and a device tree reset at once (about 14 ms each
// at 4,096 devices in a Release build): at 10 ms the pass stays well within
// 50 ms, where 20 ms brought it to the edge.
class ReadSlice
{
public:
    static constexpr qint64 BudgetMs = 10;

    ReadSlice();
    // Whether the pass has had its time.
    bool expired() const;

private:
    QElapsedTimer m_clock;
};
