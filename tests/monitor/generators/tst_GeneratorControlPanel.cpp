/*
 * Builds fader panels on generators of the shared GeneratorData, moves sliders and buttons, and
 * checks the 512 levels in three places: the panel, the generator's buffer and the sliders of the
 * page on show. The panel reuses 24 faders for 22 pages, so the slot behind a fader depends on the
 * page selected before it. The global data outlives each test, so init() empties it and row
 * numbers begin at 0 again. Later tests cover channel names from the patch, the life of the panel
 * window and levels kept for a new panel.
 */
#include "GeneratorControlFader.h"
#include "GeneratorControlPanel.h"
#include "GeneratorControls.h"
#include "GeneratorData.h"
#include "GeneratorTableModel.h"
#include "GlobalVar.h"
#include "LampChannelItem.h"
#include "MainWindowImpl.h"
#include "LampPatchChannel.h"
#include "OutputPort.h"
#include "PromptQueue.h"
#include "ShowData.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

// The fader panel of a Control generator, offscreen.
class tst_GeneratorControlPanel : public QObject
{
    Q_OBJECT

    GeneratorData *data() { return GlobalVar::instance()->generatorData(); }

    // The generator belongs to the shared data, and clearing that removes it; the tests do not
    // delete it.
    GeneratorControls *controlGenerator()
    {
        GeneratorControls *g = data()->addGenerator();
        g->setFunction(GeneratorControls::Control);
        return g;
    }

    static QStringList titles(const GeneratorControlPanel &panel)
    {
        QStringList out;
        for (GeneratorControlFader *fader : panel.faders())
            out << fader->channelBox()->title();
        return out;
    }

private slots:
    void init() { data()->clearData(); }

    void cleanupTestCase()
    {
        data()->clearData();
        MainWindowImpl::shutdownGlobalState();
    }

    void pages()
    {
        GeneratorControls *g = controlGenerator();
        GeneratorControlPanel panel(g);
        // 21 pages of 24 slots cover 504; the last one holds the remaining 8, from 505 to 512.
        QCOMPARE(panel.pageBox()->count(), 22);
        QCOMPARE(panel.pageBox()->itemText(0), QStringLiteral("1-24"));
        QCOMPARE(panel.pageBox()->itemText(21), QStringLiteral("505-512"));
        QCOMPARE(titles(panel).first(), QStringLiteral("1"));
        QCOMPARE(titles(panel).last(), QStringLiteral("24"));
        panel.pageBox()->setCurrentIndex(21);
        for (int k = 0; k < 24; ++k) {
            GeneratorControlFader *fader = panel.faders().at(k);
            QCOMPARE(fader->isHidden(), k >= 8);
            if (k < 8)
                QCOMPARE(fader->channelBox()->title(), QString::number(505 + k));
        }
        // A hidden fader changes nothing.
        panel.faders().at(20)->setChannelValue(99);
        // Fader index 20 of the last page would stand for slot 505 + 20 = 525, past the end of the
        // 512 levels.
        QCOMPARE(panel.levels(), QByteArray(512, '\0'));
    }

    void faderSetsItsSlot()
    {
        GeneratorControls *g = controlGenerator();
        g->setRunning(true);
        GeneratorControlPanel panel(g);
        panel.pageBox()->setCurrentIndex(1);
        panel.faders().at(2)->slider()->setValue(200);
        QByteArray expected(512, '\0');
        // Page index 1 begins at level index 24, so its fader 2 sets index 26, which is slot 27.
        expected[26] = char(200);
        QCOMPARE(g->getFunctionBuffer(), expected);
        QSignalSpy spy(g, &GeneratorControls::sendArtDmxPackets);
        // Called by hand, so one frame is sent at once without waiting for a timer; argument 2 of
        // the signal is the level buffer.
        g->frameTimeOut();
        QCOMPARE(spy.first().at(2).toByteArray(), expected);

        // Flash: full while held, the slider's level again on release.
        panel.pageBox()->setCurrentIndex(0);
        panel.faders().at(0)->slider()->setValue(40);
        QToolButton *flash = panel.faders().at(0)->flashButton();
        QTest::mousePress(flash, Qt::LeftButton);
        QCOMPARE(quint8(g->getFunctionBuffer().at(0)), quint8(255));
        // The flash overrides only the output: the slider stays at 40, the level the release goes
        // back to.
        QCOMPARE(panel.faders().at(0)->slider()->value(), 40);
        QTest::mouseRelease(flash, Qt::LeftButton);
        QCOMPARE(quint8(g->getFunctionBuffer().at(0)), quint8(40));
    }

    void presetsAndClear()
    {
        GeneratorControls *g = controlGenerator();
        GeneratorControlPanel panel(g);
        panel.show();
        panel.faders().at(0)->slider()->setValue(10);
        panel.pageBox()->setCurrentIndex(21);
        panel.faders().at(7)->slider()->setValue(77); // slot 512
        // A plain click before anything was stored recalls zeros.
        QTest::mouseClick(panel.buttonA(), Qt::LeftButton, Qt::ControlModifier);
        // Ctrl with a click on A stored the levels, while B was never stored. The last page is on
        // show, so its slider for slot 512 has to follow the recall to 0.
        QTest::mouseClick(panel.buttonB(), Qt::LeftButton);
        QCOMPARE(panel.levels(), QByteArray(512, '\0'));
        QCOMPARE(panel.faders().at(7)->slider()->value(), 0);
        QTest::mouseClick(panel.buttonA(), Qt::LeftButton);
        // Slot 1 is on a page not shown now; a recall covers all 512 levels, not just the page on
        // show.
        QCOMPARE(quint8(panel.levels().at(0)), quint8(10));
        QCOMPARE(quint8(panel.levels().at(511)), quint8(77));
        QCOMPARE(panel.faders().at(7)->slider()->value(), 77);
        QCOMPARE(quint8(g->getFunctionBuffer().at(511)), quint8(77));
        // Clear zeroes hidden pages too and keeps the presets.
        QTest::mouseClick(panel.clearButton(), Qt::LeftButton);
        QCOMPARE(panel.levels(), QByteArray(512, '\0'));
        QCOMPARE(g->getFunctionBuffer(), QByteArray(512, '\0'));
        QTest::mouseClick(panel.buttonA(), Qt::LeftButton);
        QCOMPARE(quint8(panel.levels().at(0)), quint8(10));
    }

    void onlyControlTakesLevels()
    {
        GeneratorControls *g = controlGenerator();
        GeneratorControlPanel panel(g);
        g->setFunction(GeneratorControls::Ramp);
        panel.faders().at(0)->slider()->setValue(99);
        // The panel was built while the function was Control; after the change its slider must
        // leave the ramp's 00 01 02 alone.
        QCOMPARE(g->getFunctionBuffer().left(3).toHex(), QByteArray("000102"));
    }

    void titlesFromThePatch_data()
    {
        QTest::addColumn<quint32>("stop");
        QTest::addColumn<QStringList>("expected");
        // Names are used when the generator covers universe 3 alone. With 3 to 4 a fader would
        // stand for two channels, so plain numbers are expected.
        QTest::newRow("one universe") << 3u << QStringList { "1 Dimmer", "2", "3" };
        QTest::newRow("two universes") << 4u << QStringList { "1", "2", "3" };
    }

    void titlesFromThePatch()
    {
        QFETCH(quint32, stop);
        QFETCH(QStringList, expected);
        LampChannelItem dimmer;
        dimmer.addDmxChannel(1, LampChannelItem::DmxChannel::HighByte, QStringLiteral("Dimmer"));
        LampPatchChannel patched(&dimmer, 3, 1, LampChannelItem::DmxChannel::HighByte);
        patched.lampId = 1;
        // Slot 3 is patched but has no channel item, and slot 2 is not patched here; both must
        // fall back to the number.
        LampPatchChannel noChannel(nullptr, 3, 3, LampChannelItem::DmxChannel::HighByte);
        noChannel.lampId = 2;
        ShowData *show = GlobalVar::instance()->showData();
        OutputPort *port = show->addOutputPort(3);
        port->setLampPatchChannel(0, &patched);
        port->setLampPatchChannel(2, &noChannel);
        GeneratorControls *g = controlGenerator();
        g->setRangeStart(3);
        g->setRangeStop(stop);
        {
            GeneratorControlPanel panel(g);
            QCOMPARE(titles(panel).mid(0, 3), expected);
        }
        // The port was given pointers to locals of this function, so the show data is cleared
        // before they go out of scope.
        show->clearLampScheduleData();
    }

    void windowLifecycle()
    {
        GeneratorTableModel model;
        model.addGenerator();
        model.addGenerator();
        GeneratorControls *g = data()->getGenerator(1);
        g->setFunction(GeneratorControls::Control);
        g->setRangeStart(5);
        g->setRangeStop(6);
        model.openControlPanel({ model.index(1, 0) });
        QPointer<QWidget> window = g->controlPanelWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // The number is the row counted from 1, followed by the universe range.
        QCOMPARE(window->windowTitle(), QStringLiteral("Generator 2 / 5 - 6"));
        auto *panel = window->findChild<GeneratorControlPanel *>();
        panel->faders().at(4)->slider()->setValue(123);
        // Another page reuses fader 4 for a different slot, so the 123 checked below has to come
        // from the stored levels, not the slider.
        panel->pageBox()->setCurrentIndex(3);
        // Closing hides; asking again shows the same window and levels.
        window->close();
        model.openControlPanel({ model.index(1, 0) });
        QCOMPARE(g->controlPanelWindow(), window.data());
        QVERIFY(window->isVisible());
        QCOMPARE(quint8(panel->levels().at(4)), quint8(123));
        // A Ramp generator gets no panel.
        model.openControlPanel({ model.index(0, 0) });
        QVERIFY(!data()->getGenerator(0)->controlPanelWindow());

        // Removing the generator takes the window with it, in this thread.
        model.removeGenerator({ model.index(1, 0) });
        // The test runs no event loop in between, so the window has to be deleted during the call,
        // not later.
        QVERIFY(window.isNull());

        // New: every panel goes, its levels written back first.
        model.addGenerator();
        GeneratorControls *h = data()->getGenerator(1);
        h->setFunction(GeneratorControls::Control);
        model.openControlPanel({ model.index(1, 0) });
        QPointer<QWidget> second = h->controlPanelWindow();
        second->findChild<GeneratorControlPanel *>()->faders().at(0)->slider()->setValue(9);
        {
            PromptQueue prompts;
            prompts.answerButton(QMessageBox::Ok);
            QVERIFY(GlobalVar::instance()->newData());
        }
        QVERIFY(second.isNull());
        QCOMPARE(data()->generatorCount(), 0);
    }

    void imagesAreBuiltIn()
    {
        // Without them the flash button is blank and the fader has no
        // visible handle.
        GeneratorControlFader fader;
        // The icon is looked at both released and held down, as the button may show a different
        // image in each state.
        QVERIFY(!fader.flashButton()->icon().pixmap(30, 41).isNull());
        QTest::mousePress(fader.flashButton(), Qt::LeftButton);
        QVERIFY(!fader.flashButton()->icon().pixmap(30, 41).isNull());
        QTest::mouseRelease(fader.flashButton(), Qt::LeftButton);
        for (const char *image : { ":/handle_icon/slider_normal", ":/handle_icon/slider_disabled" })
            QVERIFY2(!QImage(QLatin1String(image)).isNull(), image);
    }

    void reopenedPanelKeepsLevels()
    {
        GeneratorControls *g = controlGenerator();
        {
            GeneratorControlPanel panel(g);
            panel.faders().at(1)->slider()->setValue(50);
        }
        // The first panel is destroyed by now, so its levels have to be in the generator; the
        // second panel takes its sliders from there.
        QCOMPARE(quint8(g->getPanelLevels().at(1)), quint8(50));
        GeneratorControlPanel again(g);
        QCOMPARE(again.faders().at(1)->slider()->value(), 50);
    }
};

QTEST_MAIN(tst_GeneratorControlPanel)
#include "tst_GeneratorControlPanel.moc"
