/*
 * Drives the DMX view of a 512-channel universe item through preferences and its own widgets, then
 * checks where the channel bars land, how offset and alignment limit each other, what the switches
 * change and when the view repaints. init() puts the preferences back to known values before each
 * test and data row; a test that needs others writes them before makeItem() and viewDmx(), because
 * the view is checked against what was stored when it was made. The device store created in
 * initTestCase() supplies the level texts for the items. Wherever a test holds a view, the view is
 * destroyed before its item.
 */
#include "ArtNetUniverseItem.h"
#include "ChannelBarLevel.h"
#include "MemoryCredentialStore.h"
#include "NetworkDeviceData.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "UniverseDmxView.h"
#include "UniverseTestData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <limits>
#include <memory>

namespace {
// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    // Set back to 0 by the test at the start of each phase, so a count covers one phase and not
    // the whole run.
    int paints = 0;
    // Watches without interfering: it counts the paint and lets it go on to the widget.
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Other events pass through the same filter, so only the type decides what is counted.
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning true would swallow the event, and the watched viewport would no longer draw.
        return false;
    }
};
} // namespace

class tst_UniverseDmxView : public QObject
{
    Q_OBJECT
    std::unique_ptr<NetworkDeviceData> m_store;

    // Needs m_store, so it works only between initTestCase() and cleanupTestCase(). The caller
    // owns the item.
    std::unique_ptr<ArtNetUniverseItem> makeItem()
    {
        return std::make_unique<ArtNetUniverseItem>(m_store->levelTexts(), dmxFor(1, 512, 0),
                                                    QHostAddress("10.0.0.5"));
    }
    // Channels count from 1 and the list from 0: channel 13 is entry 12. A channel outside 1 to
    // 512 is out of the list's range.
    static ChannelBarLevel *bar(ArtNetUniverseItem &item, int channel) { return item.bars().at(channel - 1); }

private slots:
    void initTestCase()
    {
        // Static because setInstance() gets its address: the object has to outlive this function.
        static MemoryCredentialStore credentials;
        // Installed before NetworkDeviceData is built, so a credential lookup during that
        // construction would already meet the in-memory store.
        CredentialStore::setInstance(&credentials);
        m_store = std::make_unique<NetworkDeviceData>();
    }
    void init()
    {
        // Rows overwrite these values, for example the refresh rate with 5000. Without the reset a
        // result would depend on which row ran before.
        setDmxPref("showFunction", false);
        setDmxPref("showBars", false);
        setDmxPref("alignVal", 12);
        setDmxPref("offsetVal", 0);
        setDmxPref("refreshSync", false);
        setDmxPref("refreshFps", 20);
    }
    // Each test destroys its own item, so none is left that could still refer to the store.
    void cleanupTestCase() { m_store.reset(); }

    void positionChannels_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("function");
        QTest::addColumn<bool>("bars");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QPoint>("cell");     // column, row
        QTest::addColumn<QSize>("grid");      // columns, rows of the scene
        QTest::addColumn<int>("cellHeight");  // the width follows the font
        // Cells 36 high (no function, text) unless said otherwise.
        QTest::newRow("12, no offset: 13 starts row 2") << 12 << 0 << false << false << 13 << QPoint(0, 1)
                                                        << QSize(12, 43) << 36;
        QTest::newRow("12, no offset: 12 ends row 1") << 12 << 0 << false << false << 12 << QPoint(11, 0)
                                                      << QSize(12, 43) << 36;
        // The offset is the number of channels placed before the regular rows begin: 1 to 5 fill
        // columns 0 to 4, and 6 opens the next row. The scene then counts 507 / 12 = 42, plus 1,
        // plus the offset's row: 44.
        QTest::newRow("offset 5: channel 5 in row 1") << 12 << 5 << false << false << 5 << QPoint(4, 0)
                                                      << QSize(12, 44) << 36;
        QTest::newRow("offset 5: channel 6 starts row 2") << 12 << 5 << false << false << 6 << QPoint(0, 1)
                                                          << QSize(12, 44) << 36;
        // The regular rows begin at row offset / align + 1, here 12 / 12 + 1 = 2. As the offset
        // fills row 0 exactly, row 1 stays empty.
        QTest::newRow("offset 12: an empty row, 13 starts row 3") << 12 << 12 << false << false << 13
                                                                  << QPoint(0, 2) << QSize(12, 44) << 36;
        // The row count is the whole quotient plus one, also when the division leaves no rest: 512
        // / 1 + 1 = 513.
        QTest::newRow("align 1: one channel per row") << 1 << 0 << false << false << 512 << QPoint(0, 511)
                                                      << QSize(1, 513) << 36;
        QTest::newRow("align 1, offset 3") << 1 << 3 << false << false << 4 << QPoint(0, 4) << QSize(1, 514) << 36;
        // Channel 14 is index 13: 13 % 12 = 1 and 13 / 12 = 1. Bars alone raise the cell from 36
        // to 52, the function with them to 68.
        QTest::newRow("function and bars: 68 high") << 12 << 0 << true << true << 14 << QPoint(1, 1)
                                                    << QSize(12, 43) << 68;
        QTest::newRow("bars only: 52 high") << 16 << 0 << false << true << 17 << QPoint(0, 1) << QSize(16, 33)
                                            << 52;
    }
    void positionChannels()
    {
        QFETCH(int, align);
        QFETCH(int, offset);
        QFETCH(bool, function);
        QFETCH(bool, bars);
        QFETCH(int, channel);
        QFETCH(QPoint, cell);
        QFETCH(QSize, grid);
        QFETCH(int, cellHeight);
        // Written before the item and the view are made, since both boxes are expected to show
        // these values from the start.
        setDmxPref("showFunction", function);
        setDmxPref("showBars", bars);
        setDmxPref("alignVal", align);
        setDmxPref("offsetVal", offset);
        auto item = makeItem();
        // Declared after the item, so it is destroyed first.
        std::unique_ptr<UniverseDmxView> view(item->viewDmx());
        QCOMPARE(view->alignBox()->value(), align);
        QCOMPARE(view->offsetBox()->value(), offset);
        // The width depends on the font of the machine, so positions are expected as multiples of
        // the measured cell and not as fixed pixels.
        const QSizeF size = bar(*item, channel)->boundingRect().size();
        QCOMPARE(size.height(), qreal(cellHeight));
        QCOMPARE(bar(*item, channel)->pos(), QPointF(cell.x() * size.width(), cell.y() * size.height()));
        // The scene starts one cell height above the position of row 0. With 43 rows of 36 it is
        // 1548 high, from y = -36.
        QCOMPARE(item->scene()->sceneRect(),
                 QRectF(0, -size.height(), grid.width() * size.width(), grid.height() * size.height()));
    }

    // The offset and the alignment never add up to more than 512.
    void offsetAlignCoupling_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("setOffset"); // else the alignment is set last
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("alignAfter");
        QTest::addColumn<int>("offsetAfter");
        // The value set last wins and the other one gives way: 512 - 500 = 12 is left for the
        // alignment.
        QTest::newRow("offset 500 cuts align 100 to 12") << 100 << 0 << true << 500 << 12 << 500;
        QTest::newRow("align 300 cuts offset 300 to 212") << 12 << 300 << false << 300 << 300 << 212;
        QTest::newRow("within range: untouched") << 12 << 0 << true << 400 << 12 << 400;
        // An offset of 2 leaves 512 - 2 = 510, one less than the 511 the box could show.
        QTest::newRow("stored 512 shows as 511, then gives way") << 512 << 0 << true << 2 << 510 << 2;
    }
    void offsetAlignCoupling()
    {
        QFETCH(int, align);
        QFETCH(int, offset);
        QFETCH(bool, setOffset);
        QFETCH(int, value);
        QFETCH(int, alignAfter);
        QFETCH(int, offsetAfter);
        setDmxPref("alignVal", align);
        setDmxPref("offsetVal", offset);
        auto item = makeItem();
        std::unique_ptr<UniverseDmxView> view(item->viewDmx());
        // setValue() emits valueChanged as typing would, so the coupling runs without a simulated
        // key press.
        if (setOffset)
            view->offsetBox()->setValue(value);
        else
            view->alignBox()->setValue(value);
        QCOMPARE(view->alignBox()->value(), alignAfter);
        QCOMPARE(view->offsetBox()->value(), offsetAfter);
    }

    void switchesReachEveryBar()
    {
        auto item = makeItem();
        std::unique_ptr<UniverseDmxView> view(item->viewDmx());
        QCOMPARE(item->bars().size(), 512);
        view->modeBox()->setCurrentIndex(1);
        // setCurrentIndex() does not emit activated, which Qt keeps for a choice by the user, so
        // the test emits it by hand.
        emit view->modeBox()->activated(1);
        view->barsBox()->setChecked(true);
        // All 512 bars are checked, so a switch that reached only a part of them would be noticed.
        for (ChannelBarLevel *b : item->bars()) {
            QCOMPARE(b->viewMode(), ChannelBarLevel::Hexadecimal);
            QVERIFY(b->graphMode());
        }
        QCOMPARE(bar(*item, 13)->pos(), QPointF(0, 52)); // re-laid in taller cells
        view->barsBox()->setChecked(false);
        QCOMPARE(bar(*item, 13)->pos(), QPointF(0, 36));

        QSignalSpy started(view.get(), &UniverseDmxView::captureStarted);
        QSignalSpy stopped(view.get(), &UniverseDmxView::captureStopped);
        // The middle state must neither start nor stop a capture. The sum of both counts is 0 only
        // if both are 0.
        view->flickerBox()->setCheckState(Qt::PartiallyChecked);
        QCOMPARE(started.count() + stopped.count(), 0);
        view->flickerBox()->setCheckState(Qt::Checked);
        QCOMPARE(started.count(), 1);
        // The last bar is checked after the start and the first one after the stop, so both ends
        // of the list are covered.
        QVERIFY(bar(*item, 512)->flickerMode());
        view->flickerBox()->setCheckState(Qt::Unchecked);
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!bar(*item, 1)->flickerMode());
    }

    void refreshInterval_data()
    {
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("interval");
        // The interval is 1000 ms / rate: 1000 / 20 = 50.
        QTest::newRow("20") << 20 << 50;
        QTest::newRow("40") << 40 << 25;
        QTest::newRow("5") << 5 << 200;
        QTest::newRow("0 counts as 5") << 0 << 200;
        QTest::newRow("negative counts as 5") << -3 << 200;
        // The page keeps 5 to 40 only on Apply; a project can store anything.
        QTest::newRow("below the range counts as 5") << 3 << 200;
        QTest::newRow("above the range counts as 40") << 41 << 25;
        // Undivided by a cap, 1000 / 5000 would be 0 in whole numbers, and a timer with interval 0
        // fires whenever the event loop is idle.
        QTest::newRow("past 1000 counts as 40") << 5000 << 25;
        QTest::newRow("largest int counts as 40") << std::numeric_limits<int>::max() << 25;
    }
    void refreshInterval()
    {
        QFETCH(int, fps);
        QFETCH(int, interval);
        setDmxPref("refreshFps", fps);
        auto item = makeItem();
        std::unique_ptr<UniverseDmxView> view(item->viewDmx());
        QCOMPARE(view->refreshTimer()->interval(), interval);
        QVERIFY(view->refreshTimer()->isActive());
    }

    // Timer repaints stop while refresh-sync is on and come back when it is
    // switched off; in sync mode a burst of packets paints about once per
    // display frame.
    void refreshModes()
    {
        setDmxPref("refreshFps", 40);
        auto item = makeItem();
        UniverseDmxView *view = item->viewDmx();
        view->resize(400, 300);
        view->show();
        // A window that is not exposed gets no paint events, so counting before this point would
        // prove nothing.
        QVERIFY(QTest::qWaitForWindowExposed(view));
        PaintCounter counter;
        // A graphics view draws on its viewport, so a filter on the view itself would miss these
        // paints.
        view->graphicsView()->viewport()->installEventFilter(&counter);

        QTRY_VERIFY_WITH_TIMEOUT(counter.paints >= 3, 10000);

        setDmxPref("refreshSync", true);
        // Makes the item take up the changed preference while the view is open.
        item->setRefresh();
        QVERIFY(item->refreshSync());
        // Lets repaints that were already queued run out before the count starts.
        QTest::qWait(100);
        counter.paints = 0;
        // Long enough for 500 / 25 = 20 ticks if the timer still repainted.
        QTest::qWait(500);
        QCOMPARE(counter.paints, 0); // no packets, no timer repaints

        // 200 packets in one go: the first paints, the rest share one frame.
        for (int i = 0; i < 200; ++i)
            item->updateData(dmxFor(1, 512, quint8(i)));
        QTRY_VERIFY_WITH_TIMEOUT(counter.paints >= 1, 5000);
        // Leaves time for surplus paints to show up before the upper bound is checked.
        QTest::qWait(200);
        QVERIFY2(counter.paints <= 2, qPrintable(QString::number(counter.paints)));
        // Packets may share a paint, but the last one, with level 199, must be the one that stays.
        QCOMPARE(bar(*item, 1)->level(), quint8(199));

        setDmxPref("refreshSync", false);
        item->setRefresh();
        counter.paints = 0;
        QTRY_VERIFY_WITH_TIMEOUT(counter.paints >= 3, 10000);
        // The view goes before the counter and the item, which are locals and end with the
        // function.
        delete view;
    }
};

QTEST_MAIN(tst_UniverseDmxView)
#include "tst_UniverseDmxView.moc"
