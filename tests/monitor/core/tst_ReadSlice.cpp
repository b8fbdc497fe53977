// A read slice is shorter after its thread has been busy since the last slice
// on it ended (a repaint between two read passes), counted in the thread's
// own CPU time: waiting for data, or another program's load, does not
// shorten it.
#include "ReadSlice.h"

#include <QThread>
#include <QtTest>

#include <thread>

namespace {

// Work, not a wait: the thread's CPU time grows by `ms`.
void burn(qint64 ms)
{
    const qint64 until = ReadSlice::threadCpuNs() + ms * 1000000;
    volatile quint64 sink = 0;
    while (ReadSlice::threadCpuNs() < until)
        sink = sink + 1;
}

} // namespace

class tst_ReadSlice : public QObject
{
    Q_OBJECT
private slots:
    void budgetAfterTheThreadsWork_data();
    void budgetAfterTheThreadsWork();
};

void tst_ReadSlice::budgetAfterTheThreadsWork_data()
{
    QTest::addColumn<bool>("sliceBefore");
    QTest::addColumn<int>("busyMs");
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::newRow("the thread's first slice") << false << 40 << 0 << 10 << 10;
    QTest::newRow("right after the last") << true << 0 << 0 << 10 << 10;
    QTest::newRow("after 15 ms of work") << true << 15 << 0 << 10 << 10;
    QTest::newRow("after 25 ms of work") << true << 25 << 0 << 4 << 5;
    QTest::newRow("after 60 ms of work") << true << 60 << 0 << 2 << 2;
    QTest::newRow("after 60 ms of waiting") << true << 0 << 60 << 10 << 10;
}

void tst_ReadSlice::budgetAfterTheThreadsWork()
{
    QFETCH(bool, sliceBefore);
    QFETCH(int, busyMs);
    QFETCH(int, waitMs);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    // A thread of its own: the last slice's end is the thread's.
    qint64 budget = -1;
    std::thread reader([&] {
        if (sliceBefore)
            ReadSlice before;
        burn(busyMs);
        QThread::msleep(ulong(waitMs));
        const ReadSlice slice;
        budget = slice.budgetMs();
    });
    reader.join();
    QVERIFY2(budget >= lowest && budget <= highest, qPrintable(QString::number(budget)));
}

QTEST_GUILESS_MAIN(tst_ReadSlice)
#include "tst_ReadSlice.moc"
