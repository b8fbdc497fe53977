#include "GeneratorControls.h"
#include "GeneratorScheduler.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

// The frame clock on a clock the test drives: the chosen rate is the rate
// sent, late ticks are dropped and counted, idle rates never wake.
class tst_GeneratorScheduler : public QObject
{
    Q_OBJECT

    static constexpr qint64 Ms = 1000000;

    struct Rig
    {
        GeneratorScheduler scheduler;
        std::vector<std::unique_ptr<GeneratorControls>> generators;
        qint64 now = 0;

        Rig()
        {
            scheduler.setClock([this] { return now; }, [this](qint64 deadline) { now = qMax(now, deadline); });
        }
        GeneratorControls *add(int fps, bool running = true)
        {
            generators.push_back(std::make_unique<GeneratorControls>());
            GeneratorControls *generator = generators.back().get();
            generator->setRunning(running);
            scheduler.append(generator, fps);
            return generator;
        }
    };

private slots:
    void ratesSendTheirCount_data()
    {
        QTest::addColumn<int>("fps");
        for (int fps = 1; fps <= 40; ++fps)
            QTest::addRow("%d fps", fps) << fps;
    }

    void ratesSendTheirCount()
    {
        QFETCH(int, fps);
        Rig rig;
        // Start at an odd moment of the clock.
        rig.now = 12345 * Ms + 678;
        GeneratorControls *generator = rig.add(fps);
        QSignalSpy sent(generator, &GeneratorControls::sendArtDmxPackets);
        qint64 next = rig.scheduler.runDue(rig.now);
        QVERIFY(next > rig.now);
        const qint64 end = rig.now + 10 * 1000 * Ms;
        while (next <= end) {
            rig.now = next;
            const qint64 following = rig.scheduler.runDue(rig.now);
            QVERIFY(following > next);
            next = following;
        }
        // Ten seconds carry exactly ten times the rate, nothing dropped.
        QCOMPARE(sent.count(), 10 * fps);
        QCOMPARE(generator->framesDropped(), 0u);
    }

    void lateTickDropsTheMissedOnes()
    {
        Rig rig;
        GeneratorControls *generator = rig.add(40);
        QSignalSpy sent(generator, &GeneratorControls::sendArtDmxPackets);
        rig.scheduler.runDue(0);
        QCOMPARE(rig.scheduler.runDue(25 * Ms), 50 * Ms);
        QCOMPARE(sent.count(), 1);
        // Three periods after that tick: one frame, two dropped, and the
        // schedule keeps its grid.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("falls behind: 2 frames sent, 2 dropped"));
        QCOMPARE(rig.scheduler.runDue(100 * Ms), 125 * Ms);
        QCOMPARE(sent.count(), 2);
        QCOMPARE(generator->framesDropped(), 2u);
        QCOMPARE(int(generator->frameCounter()), 2);
        // A second fall within ten seconds counts without another line.
        rig.scheduler.runDue(175 * Ms);
        QCOMPARE(generator->framesDropped(), 4u);
    }

    void idleRatesDoNotWake()
    {
        Rig rig;
        GeneratorControls *stopped = rig.add(30, false);
        GeneratorControls *outOfRange = rig.add(0);
        GeneratorControls *tooFast = rig.add(41);
        QCOMPARE(rig.scheduler.runDue(0), -1);
        QSignalSpy a(outOfRange, &GeneratorControls::sendArtDmxPackets);
        QSignalSpy b(tooFast, &GeneratorControls::sendArtDmxPackets);
        for (qint64 t = 0; t < 2000 * Ms; t += 5 * Ms)
            QCOMPARE(rig.scheduler.runDue(t), -1);
        QCOMPARE(a.count() + b.count(), 0);
        // Starting one wakes its rate from the next deadline on.
        stopped->setRunning(true);
        QCOMPARE(rig.scheduler.runDue(2000 * Ms + 1), GeneratorScheduler::deadline(30, 61));
        // Moving the others onto valid rates makes them tick.
        rig.scheduler.setFps(outOfRange, 40);
        rig.scheduler.setFps(tooFast, 40);
        rig.scheduler.runDue(2001 * Ms);
        rig.scheduler.runDue(2025 * Ms);
        QCOMPARE(a.count(), 1);
        QCOMPARE(b.count(), 1);
        // Removed: no more frames.
        rig.scheduler.remove(tooFast);
        rig.scheduler.runDue(2050 * Ms);
        QCOMPARE(a.count(), 2);
        QCOMPARE(b.count(), 1);
    }

    void invalidRateStopsARunningGenerator_data()
    {
        QTest::addColumn<int>("fps");
        QTest::newRow("0 fps") << 0;
        QTest::newRow("41 fps") << 41;
    }

    void invalidRateStopsARunningGenerator()
    {
        QFETCH(int, fps);
        Rig rig;
        GeneratorControls *generator = rig.add(40);
        QSignalSpy sent(generator, &GeneratorControls::sendArtDmxPackets);
        rig.scheduler.runDue(0);
        rig.scheduler.runDue(25 * Ms);
        QCOMPARE(sent.count(), 1);
        rig.scheduler.setFps(generator, fps);
        for (qint64 t = 50 * Ms; t <= 1000 * Ms; t += 25 * Ms)
            QCOMPARE(rig.scheduler.runDue(t), -1);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(generator->framesDropped(), 0u);
        // Back on a valid rate it ticks from its next deadline, nothing caught up.
        rig.scheduler.setFps(generator, 40);
        QCOMPARE(rig.scheduler.runDue(1001 * Ms), 1025 * Ms);
        rig.scheduler.runDue(1025 * Ms);
        QCOMPARE(sent.count(), 2);
        QCOMPARE(generator->framesDropped(), 0u);
    }

    void oneRateTicksInListOrder()
    {
        Rig rig;
        QStringList order;
        for (const char *name : { "first", "second", "third" }) {
            GeneratorControls *generator = rig.add(20);
            generator->setName(QLatin1String(name));
            connect(generator, &GeneratorControls::sendArtDmxPackets, this,
                [&order, generator] { order << generator->getName(); });
        }
        rig.scheduler.runDue(0);
        rig.scheduler.runDue(50 * Ms);
        QCOMPARE(order, QStringList({ "first", "second", "third" }));
    }

    void realClockOnItsThread()
    {
        // The default clock in a worker thread: a 40 fps generator sends
        // about its rate (loose bounds: the machine may be loaded).
        QThread thread;
        auto *scheduler = new GeneratorScheduler;
        scheduler->moveToThread(&thread);
        connect(&thread, &QThread::finished, scheduler, &QObject::deleteLater);
        auto *generator = new GeneratorControls;
        generator->moveToThread(&thread);
        connect(&thread, &QThread::finished, generator, &QObject::deleteLater);
        connect(generator, &GeneratorControls::runningChanged, scheduler, &GeneratorScheduler::service);
        std::atomic<int> frames { 0 };
        connect(
            generator, &GeneratorControls::sendArtDmxPackets, generator, [&frames] { ++frames; }, Qt::DirectConnection);
        thread.start();
        generator->setFrameRate(40);
        scheduler->append(generator, 40);
        generator->setRunning(true);
        QTest::qWait(1000);
        generator->setRunning(false);
        QTRY_VERIFY(frames.load() > 0);
        const int sent = frames.load();
        QVERIFY2(sent >= 10 && sent <= 80, qPrintable(QString::number(sent)));
        thread.quit();
        thread.wait();
    }
};

QTEST_GUILESS_MAIN(tst_GeneratorScheduler)
#include "tst_GeneratorScheduler.moc"
