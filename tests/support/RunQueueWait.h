#pragma once

#include <QtGlobal>

// How long a thread of this process has waited for a CPU while ready to run:
// the time a loaded machine adds to a latency, which the program cannot
// help. The flood tests take it off the wall time of an answer, so their
// bounds still see the program's own work and its blocking waits, but not
// the other processes of the machine. From Linux's schedstat; 0 without it.
class RunQueueWait
{
public:
    // The calling thread, to be asked about from any thread.
    static qint64 currentThread();
    // Milliseconds the thread has waited on a run queue since it started.
    static qint64 waitedMs(qint64 thread);
};
