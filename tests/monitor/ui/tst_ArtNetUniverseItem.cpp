/*
 * Checks how one universe of a sending node turns its packets into a frame rate, channel levels
 * and an XML entry, and how it lives together with the view that displays it. Each test builds its
 * own item from a first packet, feeds it more through updateData() and reads the result from the
 * item or from the bars of its scene. The scene and its 512 bars exist only once viewDmx() has
 * been called, so tests of levels, patch and flicker open a view first. The device store and the
 * global show data and preferences are shared by the tests.
 */
#include "ArtNetUniverseItem.h"
#include "ChannelBarLevel.h"
#include "DockWindow.h"
#include "GlobalVar.h"
#include "LampChannelItem.h"
#include "MemoryCredentialStore.h"
#include "NetworkDeviceData.h"
#include "LampPatchChannel.h"
#include "OutputPort.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "ShowData.h"
#include "UniverseDmxView.h"
#include "UniverseTestData.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QDomDocument>
#include <QGraphicsScene>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <memory>

class tst_ArtNetUniverseItem : public QObject
{
    Q_OBJECT
    std::unique_ptr<NetworkDeviceData> m_store;

    // The packet given here already counts as the first one received, which the rate and packet
    // count tests include in their numbers. The default level of 0 keeps the bars dark.
    std::unique_ptr<ArtNetUniverseItem> makeItem(quint16 universe = 1, quint8 level = 0)
    {
        return std::make_unique<ArtNetUniverseItem>(m_store->levelTexts(), dmxFor(universe, 512, level),
                                                    QHostAddress("10.0.0.5"));
    }

private slots:
    void initTestCase()
    {
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
        // Made after the credential store is set, and kept for all tests because each item is
        // built with its level texts.
        m_store = std::make_unique<NetworkDeviceData>();
        setDmxPref("refreshSync", false);
    }
    void cleanupTestCase() { m_store.reset(); }

    // A steady rate, then silence: each step at least a second apart halves
    // the rate while the previous one is above 2, then it drops to 0.
    void rateSteps_data()
    {
        QTest::addColumn<int>("framesPerSecond");
        QTest::addColumn<QList<double>>("steps");
        // 2.5 is still above 2 and is halved to 1.25; 1.25 is not, so the next step gives 0, and 0
        // stays.
        QTest::newRow("40 fps") << 40 << QList<double>{40, 20, 10, 5, 2.5, 1.25, 0, 0};
        QTest::newRow("2 fps: no smoothing at 2") << 2 << QList<double>{2, 0};
        QTest::newRow("3 fps") << 3 << QList<double>{3, 1.5, 0};
    }
    void rateSteps()
    {
        QFETCH(int, framesPerSecond);
        QFETCH(QList<double>, steps);
        qint64 now = 0;
        auto item = makeItem();
        // The clock is a captured reference, so the test moves time by changing now. That variable
        // is declared before the item and therefore outlives it.
        item->setElapsedSource([&now] { return now; });
        item->updateLastFps(); // starts the fake clock; under a second: no step
        QCOMPARE(item->lastFps(), 1.0);
        // Starts at 1 because of the packet from makeItem(): for 40 frames, 39 more are sent.
        for (int i = 1; i < framesPerSecond; ++i)
            item->updateData(dmxFor(1, 512, 0)); // with the first packet: framesPerSecond
        now = 1000;
        for (double expected : steps) {
            // readLastFps() is the call that takes the step; lastFps() only reports it, so its
            // order after this line matters.
            QCOMPARE(item->readLastFps(), expected);
            QCOMPARE(item->lastFps(), expected); // no step of its own
            now += 1000;
        }
        now += 999;
        item->readLastFps();
        QCOMPARE(item->readPrevFps(), item->lastFps()); // under a second: the rate stays
    }

    void levelsReachBarsOnlyWithAView_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("lastLit"); // channels 1..lastLit at 200, the rest 0
        QTest::addColumn<int>("channelCount");
        QTest::newRow("24 after 512") << 24 << 24 << 24;
        QTest::newRow("0: all fall") << 0 << 0 << 0;
        // The packet claims more channels than a universe has: the bars stop at 512, while the
        // count is passed on as received.
        QTest::newRow("600 fills 512, reports 600") << 600 << 512 << 600;
        QTest::newRow("1") << 1 << 1 << 1;
    }
    void levelsReachBarsOnlyWithAView()
    {
        QFETCH(int, length);
        QFETCH(int, lastLit);
        QFETCH(int, channelCount);
        auto item = makeItem(1, 77);
        QVERIFY(!item->scene()); // nothing built before a view opens
        // The caller owns the view. Declared after the item, it is deleted first at the end of the
        // test.
        std::unique_ptr<UniverseDmxView> view(item->viewDmx());
        QCOMPARE(item->bars().size(), 512);
        for (ChannelBarLevel *bar : item->bars())
            QCOMPARE(bar->level(), quint8(0)); // packets before the view changed nothing
        // All bars are raised first, so a shorter packet has to bring the channels it does not
        // carry back to 0.
        item->updateData(dmxFor(1, 512, 100));
        QCOMPARE(item->bars().at(511)->level(), quint8(100));
        ArtDmx dmx = dmxFor(1, quint16(length), 200);
        item->updateData(dmx);
        QCOMPARE(int(item->getNoChannels()), channelCount);
        for (int i = 0; i < 512; ++i)
            QCOMPARE(item->bars().at(i)->level(), quint8(i < lastLit ? 200 : 0));
        // The packet from makeItem() and the two updates; the one that came before the view counts
        // as well.
        QCOMPARE(item->getPacketCount(), 3);
    }

    void viewOpensOnce()
    {
        auto item = makeItem(0x0102);
        QPointer<UniverseDmxView> view = item->viewDmx();
        QVERIFY(view);
        // 0x0102 is 1 * 256 + 2 = 258, shown as one decimal number.
        QCOMPARE(view->windowTitle(), QString("10.0.0.5 :: universe 258"));
        // A null result means that a view is already open, so a caller must not take it for a new
        // one.
        QVERIFY(!item->viewDmx());
        QVERIFY(view->isVisible()); // shown again instead
        // Deleting the view from outside must also clear the item's pointer to it.
        delete view;
        QVERIFY(!item->dmxView());
    }

    // The patch is read when the universe first appears: a port patched
    // later shows nothing until the universe comes back.
    void patchMarks()
    {
        ShowData *show = GlobalVar::instance()->showData();
        LampChannelItem dimmer;
        dimmer.addDmxChannel(1, LampChannelItem::DmxChannel::HighByte, "Dimmer");
        dimmer.addDmxChannel(2, LampChannelItem::DmxChannel::MiddleByte, "Dimmer fine");
        using Byte = LampChannelItem::DmxChannel;
        LampPatchChannel high(&dimmer, 258, 1, Byte::HighByte);
        LampPatchChannel middle(&dimmer, 258, 2, Byte::MiddleByte);
        // The lamp channel has only a high and a middle byte, so this low byte finds no function
        // and its bar reads "Invalid chnl".
        LampPatchChannel low(&dimmer, 258, 3, Byte::LowByte);
        // Patched without a lamp channel: the bar gets the lamp id but an empty function text.
        LampPatchChannel bare(nullptr, 258, 512, Byte::HighByte);
        high.lampId = middle.lampId = low.lampId = 5;
        bare.lampId = 6;
        // Built before its universe has a port, so the patch added further down must not show in
        // its bars.
        auto early = makeItem(0x0103);
        OutputPort *port = show->addOutputPort(258);
        // Port slots count from 0 and DMX channels from 1: slot 0 holds channel 1 and slot 511
        // holds channel 512.
        port->setLampPatchChannel(0, &high);
        port->setLampPatchChannel(1, &middle);
        port->setLampPatchChannel(2, &low);
        port->setLampPatchChannel(511, &bare);
        auto item = makeItem(0x0102);
        item->lampIdSelectionChanged({6});
        std::unique_ptr<UniverseDmxView> view(item->viewDmx());
        const QVector<ChannelBarLevel *> &bars = item->bars();
        QCOMPARE(bars.at(0)->getLampId(), 5u);
        QCOMPARE(bars.at(0)->functionText(), QString("Dimmer"));
        QCOMPARE(bars.at(1)->functionText(), QString("Dimmer fine"));
        QCOMPARE(bars.at(2)->functionText(), QString("Invalid chnl"));
        // An unpatched channel has lamp id 0 and a single space as its lamp text.
        QCOMPARE(bars.at(3)->getLampId(), 0u);
        QCOMPARE(bars.at(3)->lampText(), QString(" "));
        QCOMPARE(bars.at(511)->getLampId(), 6u);
        QCOMPARE(bars.at(511)->functionText(), QString());

        LampPatchChannel late(nullptr, 0x0103, 1, Byte::HighByte);
        late.lampId = 9;
        show->addOutputPort(0x0103)->setLampPatchChannel(0, &late);
        std::unique_ptr<UniverseDmxView> earlyView(early->viewDmx());
        QCOMPARE(early->bars().at(0)->getLampId(), 0u);
        // The show data outlives this test while the patch channels are its local variables, so it
        // is cleared before they go.
        show->clearLampScheduleData();
    }

    void captureUsesCurrentLevels()
    {
        auto item = makeItem();
        std::unique_ptr<UniverseDmxView> view(item->viewDmx());
        item->updateData(dmxFor(1, 512, 100));
        // Ticked after the bars have reached 100, so that level is what later packets are compared
        // with.
        view->flickerBox()->setChecked(true);
        ArtDmx dmx = dmxFor(1, 512, 100);
        // Data counts from 0, so this raises channel 4 from 100 to 120, while its neighbour at
        // index 4 stays at 100 and must not take the flicker colour.
        dmx.Data[3] = 120;
        item->updateData(dmx);
        ChannelBarLevel *moved = item->bars().at(3);
        ChannelBarLevel *still = item->bars().at(4);
        QVERIFY(moved->flickerMode() && still->flickerMode());
        const QColor over = Preferences::instance()->getPref("DmxView", "DmxViewPref", "flickerOverColor").value<QColor>();
        QCOMPARE(moved->valueColor(), over);
        QVERIFY(still->valueColor() != over);
        view->flickerBox()->setChecked(false);
        QVERIFY(!moved->flickerMode());
    }

    void logData()
    {
        auto item = makeItem(0x1a);
        QDomDocument doc;
        const QDomElement e = item->logData(&doc);
        QCOMPARE(e.tagName(), QString("Universe"));
        // 0x1a is written as decimal 26.
        QCOMPARE(e.attribute("id"), QString("26"));
        // The rate is 1 because the item has received only the packet it was built from.
        QCOMPARE(e.attribute("Fps").toDouble(), 1.0);
    }

    // The item goes (the list was cleared): the dock of its view goes with
    // it, and the view's timer never reaches the deleted scene.
    void viewDockGoesWithTheItem()
    {
        setDmxPref("refreshFps", 40);
        auto item = makeItem();
        UniverseDmxView *view = item->viewDmx();
        // A QPointer turns null when the dock is deleted, which is how the test sees it go.
        QPointer<DockWindow> dock = new DockWindow("universe", nullptr, {}, true, true);
        dock->addWidget(view);
        dock->show();
        QVERIFY(QTest::qWaitForWindowExposed(dock));
        // At 40 refreshes a second one is due every 25 ms, so the timer is running when the item
        // goes.
        QTest::qWait(100);
        item.reset();
        // The dock may still exist here, but then it must be hidden; the wait below lets the event
        // loop finish a deferred deletion.
        QVERIFY(!dock || !dock->isVisible());
        QTRY_VERIFY(dock.isNull());
    }

    // A view that outlives its scene (held elsewhere) does nothing.
    void viewWithoutSceneDoesNothing()
    {
        setDmxPref("refreshFps", 40);
        auto item = makeItem();
        QPointer<UniverseDmxView> view = item->viewDmx();
        QWidget holder; // keeps the view alive past the item
        // With a new parent the view belongs to the holder, which deletes it at the end of the
        // test.
        view->setParent(&holder);
        view->show();
        item.reset();
        QVERIFY(view);
        // Leaves time for several timer ticks without a scene.
        QTest::qWait(150);
        // Each control is changed by hand, and the repaint calls are made directly, so that every
        // one of these paths runs once with the scene gone.
        view->offsetBox()->setValue(20);
        view->alignBox()->setValue(40);
        view->barsBox()->setChecked(!view->barsBox()->isChecked());
        view->colorBox()->setChecked(true);
        view->flickerBox()->setChecked(true);
        view->requestSyncRepaint();
        view->refreshTimedOut();
        QCoreApplication::processEvents();
        QVERIFY(view); // not the item's to delete
    }
};

QTEST_MAIN(tst_ArtNetUniverseItem)
#include "tst_ArtNetUniverseItem.moc"
