#include "RunQueueWait.h"

#include <QFile>
#include <QList>

#include <sys/syscall.h>
#include <unistd.h>

qint64 RunQueueWait::currentThread()
{
    return qint64(::syscall(SYS_gettid));
}

qint64 RunQueueWait::waitedMs(qint64 thread)
{
    // "<ns on a CPU> <ns waiting on a run queue> <time slices>"
    QFile file(QStringLiteral("/proc/self/task/%1/schedstat").arg(thread));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = file.readAll().simplified().split(' ');
    return fields.size() >= 2 ? fields.at(1).toLongLong() / 1000000 : 0;
}
