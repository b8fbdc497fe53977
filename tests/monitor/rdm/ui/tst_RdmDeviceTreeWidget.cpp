/*
 * Drives the RDM device tree widget against a simulated control. Each test builds its own Rig,
 * which already holds one device, adds further devices, then clicks, selects or triggers menu
 * entries and checks what the widget shows or what packets come out. Queued requests leave only
 * when the rig is ticked or drained, so a test can look at the queue before anything is sent. Rows
 * are addressed by source model row and mapped through the sort proxy before they reach the view.
 * The GlobalVar singleton is shared by the whole run and shut down once at the end.
 */
#include "../control/RdmTestRig.h"

#include "DockWindow.h"
#include "PromptQueue.h"
#include "RdmDeviceTreeModel.h"
#include "RdmDeviceTreeWidget.h"
#include "RdmDmxModeInfo.h"
#include "RdmPresetInfo.h"

#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSortFilterProxyModel>
#include <QToolButton>
#include <QTreeView>
#include "TestArtifacts.h"

#include <QtTest>

#include <algorithm>

using namespace RdmTest;

namespace {

// The entries of a menu as the user reads them.
QStringList entries(const QMenu *menu)
{
    // A separator would appear here as an empty string, so comparing the whole list also pins down
    // separators and order.
    QStringList out;
    for (const QAction *a : menu->actions())
        out << a->text();
    return out;
}

// Matches the exact text and returns the first hit. The result is null both when no entry has the
// title and when the entry has no submenu.
QMenu *submenu(const QMenu *menu, const QString &title)
{
    for (QAction *a : menu->actions())
        if (a->text() == title)
            return a->menu();
    return nullptr;
}

// Looks at the top level of the given menu only. The action stays part of its menu, so the menu
// must outlive any use of the pointer.
QAction *item(const QMenu *menu, const QString &title)
{
    for (QAction *a : menu->actions())
        if (a->text() == title)
            return a;
    return nullptr;
}

} // namespace

class tst_RdmDeviceTreeWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void form();
    void dockTitleCounts();
    void queueBars();
    void forceDiscoveryLockout();
    void toggleAndSaving();
    void selectAllShortcut();
    void menuEntries_data();
    void menuEntries();
    void menuItemsSendTheirValues_data();
    void menuItemsSendTheirValues();
    void displayLevelSlider();
    void doubleClickOpensPanelForTheRow();
    void patchColoursOnScreen();
    void bulkActionOn500DevicesDrains();
    void stateColumnsFitTheirTexts();
    void rowsKeepTheirOrderWhileDetailsArrive();

private:
    // Replaces the current selection. Source rows follow the order in which devices were added
    // while the view is sorted, so each index must go through the proxy. One index per row is
    // enough because the Rows flag widens it to the row's selectable cells.
    void selectRows(RdmDeviceTreeWidget &w, const QList<int> &sourceRows)
    {
        QItemSelectionModel *selection = w.treeView()->selectionModel();
        selection->clear();
        for (int row : sourceRows)
            selection->select(w.proxy()->mapFromSource(w.model()->index(row, 0)),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

void tst_RdmDeviceTreeWidget::initTestCase()
{
    ArtNet::registerMetaTypes();
}

void tst_RdmDeviceTreeWidget::cleanupTestCase()
{
    GlobalVar::instance()->shutdown();
}

void tst_RdmDeviceTreeWidget::form()
{
    Rig rig;
    RdmDeviceTreeWidget w(&rig.control);
    QCOMPARE(w.windowTitle(), QStringLiteral("RDM Devices"));
    QCOMPARE(w.treeView()->columnWidth(2), 180);
    QCOMPARE(w.treeView()->columnWidth(0), 24);
    // The UID column is the initial sort key; rowsKeepTheirOrderWhileDetailsArrive depends on that
    // order.
    QCOMPARE(w.treeView()->header()->sortIndicatorSection(), int(RdmDeviceTreeModel::ColUid));
    QVERIFY(w.treeView()->header()->stretchLastSection());
    // With a minimum of 0 as well, a maximum of 0 makes a QProgressBar show its busy animation
    // instead of a fraction.
    QCOMPARE(w.activityBar()->maximum(), 0);
    // Shows value and maximum as plain counts rather than a percentage.
    QCOMPARE(w.loadBar()->format(), QStringLiteral("%v / %m"));
    // The two bars say what they count.
    QVERIFY(!w.loadBar()->toolTip().isEmpty());
    QVERIFY(!w.activityBar()->toolTip().isEmpty());
    QVERIFY(w.loadBar()->toolTip() != w.activityBar()->toolTip());
    QCOMPARE(w.rdmButton()->toolTip(), QStringLiteral("Enable / disable RDM"));
    // The toggle starts as the setting says (on by default) and sends nothing.
    QVERIFY(w.rdmButton()->isChecked());
    // The buttons are looked up by object name, so renaming one in the widget breaks this lookup
    // even if the layout is unchanged.
    for (const char *name : {"logButton", "idOffButton", "refreshButton", "forceDiscoveryButton"})
        QVERIFY(w.findChild<QPushButton *>(QLatin1String(name)));
    QCOMPARE(w.findChild<QPushButton *>("idOffButton")->text(), QStringLiteral("Identify OFF"));
}

void tst_RdmDeviceTreeWidget::dockTitleCounts()
{
    Rig rig;
    DockWindow dock(QStringLiteral("RDM Devices"));
    auto *w = new RdmDeviceTreeWidget(&rig.control);
    dock.addWidget(w);
    // Together with the next added device this gives two devices that answered; the third never
    // does, hence 2/3 in the title.
    rig.device->setIdentifyState(false); // answered: online
    rig.addDevice(T_Uid::fromIds(0x2201, 1), 1, 1)->setIdentifyState(false);
    rig.addDevice(T_Uid::fromIds(0x2201, 2), 1, 1);
    // Retries while the event loop runs, since the count may reach the dock title later than the
    // calls above.
    QTRY_COMPARE(dock.windowTitle(), QStringLiteral("RDM Devices (2/3)"));
    // Without a dock the counts go nowhere.
    RdmDeviceTreeWidget alone(&rig.control);
    // Called directly with made-up counts: the widget's own title must stay free of them.
    alone.devCountChanged(5, 4, 1);
    QCOMPARE(alone.windowTitle(), QStringLiteral("RDM Devices"));
}

void tst_RdmDeviceTreeWidget::queueBars()
{
    Rig rig;
    RdmDeviceTreeWidget w(&rig.control);
    // The control's signals are emitted by hand, so only the wiring to the bars is tested and no
    // traffic is needed.
    emit rig.control.rdmPoolCount(4);
    emit rig.control.rdmMsgProcessCount(3);
    emit rig.control.rdmMsgCount(12);
    // The count falls from 12 to 7: the bar's value follows it down while its maximum stays at the
    // peak of 12, so the bar shows how much of the backlog is left.
    emit rig.control.rdmMsgCount(7);
    QCOMPARE(w.loadBar()->maximum(), 4);
    QCOMPARE(w.loadBar()->value(), 3);
    QCOMPARE(w.activityBar()->maximum(), 12);
    QCOMPARE(w.activityBar()->value(), 7);
}

void tst_RdmDeviceTreeWidget::forceDiscoveryLockout()
{
    Rig rig;
    RdmDeviceTreeWidget w(&rig.control);
    QSignalSpy forced(&rig.control, &RdmControl::requestForceDiscovery);
    QPushButton *button = w.forceDiscoveryButton();
    button->click();
    QCOMPARE(forced.size(), 1);
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Discovering..."));
    // The lockout lasts 60000 ms, one minute.
    QCOMPARE(w.forceDiscoveryTimer()->interval(), 60000);
    QVERIFY(w.forceDiscoveryTimer()->isActive());
    button->click(); // disabled: nothing
    QCOMPARE(forced.size(), 1);
    // Restarting the widget's own timer with 10 ms runs the real timeout path without waiting out
    // the minute. The generous limit on the next line only matters on a slow machine.
    w.forceDiscoveryTimer()->start(10);
    QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 10000);
    QCOMPARE(button->text(), QStringLiteral("Force discovery"));
}

void tst_RdmDeviceTreeWidget::toggleAndSaving()
{
    Rig rig;
    RdmDeviceTreeWidget w(&rig.control);
    // Gives the button a known unchecked state, so that the first click turns RDM on and the
    // second turns it off, whatever the stored setting was.
    w.rdmButton()->setChecked(false);
    w.rdmButton()->click();
    QVERIFY(rig.control.isRdmEnabled());
    w.rdmButton()->click();
    QVERIFY(!rig.control.isRdmEnabled());
    // Saving is announced through the shared singleton, not the rig's control. The button is
    // locked for the duration and released by the matching false.
    emit GlobalVar::instance()->savingData(true);
    QVERIFY(!w.rdmButton()->isEnabled());
    emit GlobalVar::instance()->savingData(false);
    QVERIFY(w.rdmButton()->isEnabled());
    rig.control.enableRdmTraffic(false);
}

void tst_RdmDeviceTreeWidget::selectAllShortcut()
{
    Rig rig;
    rig.addDevice(T_Uid::fromIds(0x2202, 1), 1, 1);
    rig.addDevice(T_Uid::fromIds(0x2202, 2), 1, 1);
    RdmDeviceTreeWidget w(&rig.control);
    w.show();
    // The shortcut is sent as a real key event, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    // The selection holds one index per cell, and the model reduces these to distinct devices: the
    // rig's own plus the two added, 3 in all.
    QCOMPARE(w.model()->getRdmDevices(w.getSelectedIndexes()).size(), 3);
    // 16 selectable cells per row; the DMX cell is not one of them.
    QCOMPARE(w.getSelectedIndexes().size(), 48);
}

void tst_RdmDeviceTreeWidget::menuEntries_data()
{
    // The kind picks the setup in menuEntries: 0 selects nothing, 1 a bare device, 2 one with
    // every optional entry, 3 two devices of different models, 4 the splitter. A new kind needs a
    // branch there too.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("expected");

    // These six entries appear for a selected device even if it has reported no supported
    // parameter.
    const QStringList any{"Clear", "Identify", "Patch", "Messages", "Refresh", "Control"};
    QTest::newRow("no selection") << 0 << QStringList{"Mail status"};
    QTest::newRow("nothing supported") << 1 << any + QStringList{"Mail status"};
    QTest::newRow("everything supported")
        << 2
        << QStringList{"Clear", "Identify", "Identify Mode", "Patch", "Messages", "Refresh", "Control",
                       "Personality", "Dimmer curve", "Lamp", "Display invert", "Display level", "Pan invert",
                       "Tilt invert", "Pan/tilt swap", "Factory defaults", "Reset device", "Power state",
                       "Mail status"};
    // Only what both models support is offered. The first has the full set and the second just
    // 0x0403, so Lamp is the one optional entry left.
    QTest::newRow("two models") << 3 << any + QStringList{"Lamp", "Mail status"};
    QTest::newRow("splitter") << 4
                              << any + QStringList{"Set DMX fail mode", "Set DMX startup mode", "Capture snapshot",
                                                   "Upgrade firmware", "Mail status"};
}

void tst_RdmDeviceTreeWidget::menuEntries()
{
    QFETCH(int, kind);
    QFETCH(QStringList, expected);
    Rig rig;
    RdmDeviceTreeWidget w(&rig.control);
    RdmDevice *d = rig.device;
    if (kind == 2 || kind == 3) {
        rig.support({0x1040, 0x00E0, 0x0343, 0x0403, 0x0500, 0x0501, 0x0600, 0x0601, 0x0602, 0x0090, 0x1001,
                     0x1010});
        // The personality and dimmer curve entries also get counts to work with here, two of each,
        // beside the supported parameter ids.
        d->setDmxPersTot(2);
        d->setDmxPersAct(1);
        rig.container->setDevNoDimmerCurves(rig.model(), 1, 2);
    }
    if (kind == 3) {
        // Supported parameters are stored per unique model id. A fresh manufacturer id keeps this
        // device from sharing the first one's model and with it the full parameter set.
        RdmDevice *other = rig.addDevice(T_Uid::fromIds(freshManufacturer(), 1), 1, 1);
        rig.container->addDevSupParam(other->getUniqueModelId(), 0x0403);
    }
    if (kind == 4) {
        // No supported parameter is registered for this device. Its extra menu entries come from
        // the ids and the attached mode and preset objects alone.
        d = rig.addDevice(T_Uid::fromIds(Rdm::corvaneEstaId, 0x5001), 1, 1);
        d->setDeviceModelId(Rdm::kestrixModelIdB);
        d->setSoftwareVersionId(6);
        // Called after the model and software ids are in place, so that the combined id can take
        // them into account.
        d->setUniqueModelId();
        d->setRdmDmxFailModeInfo(new RdmDmxModeInfo);
        d->setRdmDmxStartupModeInfo(new RdmDmxModeInfo);
        d->rdmPresetInfo = new RdmPresetInfo;
    }
    // Row 0 is the rig's own device and row 1 the one added above. Kind 0 leaves the selection
    // empty.
    if (kind != 0)
        selectRows(w, kind == 3 ? QList<int>{0, 1} : kind == 4 ? QList<int>{1} : QList<int>{0});
    // The caller owns the returned menu, and its submenus and actions go with it.
    std::unique_ptr<QMenu> menu(
        w.buildContextMenu(w.getSelectedIndexes(), w.treeView()->selectionModel()->hasSelection()));
    QCOMPARE(entries(menu.get()), expected);
    if (kind == 2) {
        QCOMPARE(entries(submenu(menu.get(), "Power state")), QStringList({"Off", "Shutdown", "Standby", "Normal"}));
        QCOMPARE(entries(submenu(menu.get(), "Patch")), QStringList({"Patch", "Set mark", "Clear mark"}));
        QCOMPARE(entries(submenu(menu.get(), "Display invert")), QStringList({"Off", "On", "Auto"}));
        QVERIFY(!item(menu.get(), "Clear")->icon().isNull());
    }
    if (kind == 4)
        QCOMPARE(entries(submenu(menu.get(), "Set DMX fail mode")),
                 QStringList({"Do nothing", "Resend last frame", "Send snapshot"}));
}

void tst_RdmDeviceTreeWidget::menuItemsSendTheirValues_data()
{
    // An empty menu name means that the entry sits at the top level. The last two columns are the
    // parameter id and the exact data bytes the packet must carry.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<quint16>("pid");
    QTest::addColumn<QByteArray>("pd");

    QTest::newRow("identify on") << "Identify" << "On" << quint16(0x1000) << hex("01");
    QTest::newRow("identify mode loud") << "Identify Mode" << "Loud" << quint16(0x1040) << hex("ff");
    // The label joins the personality's name and its footprint of 3, but the byte sent is the
    // personality number, 1.
    QTest::newRow("first personality") << "Personality" << "Basic (3)" << quint16(0x00E0) << hex("01");
    QTest::newRow("display invert auto") << "Display invert" << "Auto" << quint16(0x0500) << hex("02");
    QTest::newRow("lamp off") << "Lamp" << "Off" << quint16(0x0403) << hex("00");
    QTest::newRow("tilt invert on") << "Tilt invert" << "On" << quint16(0x0601) << hex("01");
    QTest::newRow("swap off") << "Pan/tilt swap" << "Off" << quint16(0x0602) << hex("00");
    QTest::newRow("reset warm") << "Reset device" << "Warm" << quint16(0x1001) << hex("01");
    QTest::newRow("power normal") << "Power state" << "Normal" << quint16(0x1010) << hex("ff");
    QTest::newRow("refresh") << QString() << "Refresh" << quint16(0x0060) << QByteArray();
    QTest::newRow("factory defaults") << QString() << "Factory defaults" << quint16(0x0090) << QByteArray();
}

void tst_RdmDeviceTreeWidget::menuItemsSendTheirValues()
{
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    QFETCH(quint16, pid);
    QFETCH(QByteArray, pd);
    Rig rig;
    PromptQueue prompts;
    // The Yes is queued before any action runs, so an entry that asks for confirmation finds its
    // answer waiting.
    prompts.answerButton(QMessageBox::Yes);
    rig.support({0x1000, 0x1040, 0x00E0, 0x0403, 0x0500, 0x0600, 0x0601, 0x0602, 0x0090, 0x1001, 0x1010});
    rig.device->setDmxPersTot(2);
    // Personality 1 has 3 channels and personality 2 has 6; the first supplies the "Basic (3)"
    // label the data row looks for.
    rig.container->addDevDmxPers(rig.model(), 1, 3, QStringLiteral("Basic"));
    rig.container->addDevDmxPers(rig.model(), 2, 6, QStringLiteral("Full"));
    RdmDeviceTreeWidget w(&rig.control);
    selectRows(w, {0});
    std::unique_ptr<QMenu> m(w.buildContextMenu(w.getSelectedIndexes(), true));
    QMenu *from = menu.isEmpty() ? m.get() : submenu(m.get(), menu);
    QVERIFY(from);
    QAction *action = item(from, entry);
    QVERIFY(action);
    action->trigger();
    // Draining collects what the action queued. With one device selected, exactly one packet may
    // come out.
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(pidOf(sent.at(0)), pid);
    QCOMPARE(pdOf(sent.at(0)), pd);
}

void tst_RdmDeviceTreeWidget::displayLevelSlider()
{
    Rig rig;
    rig.support({0x0501});
    // Shares the manufacturer id of the rig's device and gets no support call of its own, yet it
    // must receive the level too.
    rig.addDevice(T_Uid::fromIds(rig.device->getEstaMan(), 0x31), 1, 1);
    RdmDeviceTreeWidget w(&rig.control);
    selectRows(w, {0, 1});
    std::unique_ptr<QMenu> m(w.buildContextMenu(w.getSelectedIndexes(), true));
    QMenu *level = submenu(m.get(), "Display level");
    QVERIFY(level);
    auto *slider = level->findChild<QSlider *>();
    QVERIFY(slider);
    QCOMPARE(slider->maximum(), 255);
    QCOMPARE(slider->value(), 0);
    // Moving the handle queues nothing, otherwise one drag would flood the devices with
    // intermediate levels.
    slider->setValue(128); // moved, not released
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
    // Setting the value from code never releases the handle, so the signal is emitted by hand.
    // Only now is the level sent, 128 or hex 80, once per selected device.
    emit slider->sliderReleased();
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 2);
    for (const ArtRdm &p : sent) {
        QCOMPARE(pidOf(p), quint16(0x0501));
        QCOMPARE(pdOf(p), hex("80"));
    }
}

void tst_RdmDeviceTreeWidget::doubleClickOpensPanelForTheRow()
{
    Rig rig;
    RdmDevice *b = rig.addDevice(T_Uid::fromIds(0x2203, 1), 1, 1);
    RdmDeviceTreeWidget w(&rig.control);
    QSignalSpy panel(&w, &RdmDeviceTreeWidget::controlPanelRequested);
    // Nothing is selected, so the device must come from the index passed with the signal. That
    // index belongs to the proxy, as it would in a real double click.
    emit w.treeView()->doubleClicked(w.proxy()->mapFromSource(w.model()->index(1, RdmDeviceTreeModel::ColModel)));
    QCOMPARE(panel.size(), 1);
    QCOMPARE(panel.at(0).at(0).value<QList<RdmDevice *>>(), QList<RdmDevice *>{b});
}

void tst_RdmDeviceTreeWidget::patchColoursOnScreen()
{
    Rig rig;
    rig.device->setDmxStartAddr(1);
    rig.device->setPatched(RdmSubDevice::Patched);
    rig.device->setLabel(QStringLiteral("Wash 1"));
    RdmDevice *other = rig.addDevice(T_Uid::fromIds(0x2204, 1), 1, 1);
    other->setDmxStartAddr(100);
    other->setPatched(RdmSubDevice::PatchedByOther);
    RdmDeviceTreeWidget w(&rig.control);
    // Wide enough to bring the address column into the picture; a cell outside the window could
    // not be sampled.
    w.resize(1400, 200);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QImage shot = w.grab().toImage();
    QVERIFY(shot.save(testArtifactPath(QStringLiteral("RdmDeviceTreeWidget.png"))));
    // Takes one background pixel from column 10. The cell's rectangle is relative to the viewport,
    // so it is mapped to the widget and then scaled by the device pixel ratio, since the image
    // holds physical pixels.
    auto cell = [&](int row) {
        const QRect rect = w.treeView()->visualRect(w.proxy()->mapFromSource(w.model()->index(row, 10)));
        // Left edge of the cell, clear of the centred number.
        const QPoint at = w.treeView()->viewport()->mapTo(&w, QPoint(rect.left() + 3, rect.center().y()));
        return QColor(shot.pixel(at * shot.devicePixelRatio()));
    };
    const QColor green = cell(0);
    const QColor orange = cell(1);
    // The checks compare channels instead of exact colours, which leaves room for tints. An orange
    // of 255,165,0 passes the second check and fails this one, because its green does not exceed
    // its red.
    QVERIFY2(green.green() > green.red() + 30 && green.green() > green.blue() + 30, qPrintable(green.name()));
    QVERIFY2(orange.red() > orange.blue() + 60 && orange.green() > orange.blue(), qPrintable(orange.name()));
}

void tst_RdmDeviceTreeWidget::bulkActionOn500DevicesDrains()
{
    Rig rig(0x0123, 2);
    rig.support({0x1000});
    // Two ports of one node: two queues.
    for (quint32 n = 1; n < 500; ++n)
        rig.addDevice(T_Uid::fromIds(rig.device->getEstaMan(), n), 0x0123, quint8(1 + n % 2));
    RdmDeviceTreeWidget w(&rig.control);
    w.selectAllDevices();
    std::unique_ptr<QMenu> m(w.buildContextMenu(w.getSelectedIndexes(), true));
    item(submenu(m.get(), "Identify"), "On")->trigger();
    // Queued, not sent: the action returns before the first tick.
    QCOMPARE(rig.registry->getRdmMessageCount(), 500);
    // Each tick sends one message per queue: 500 queued, 2 sent, 498 left, then 496 after the
    // second tick. The activity bar's maximum stays at 498, the highest count it was told.
    QCOMPARE(rig.tick().size(), 2);
    QCOMPARE(w.loadBar()->maximum(), 2);
    QCOMPARE(w.loadBar()->value(), 2);
    QCOMPARE(w.activityBar()->value(), 498);
    rig.tick();
    QCOMPARE(w.activityBar()->value(), 496);
    QCOMPARE(w.activityBar()->maximum(), 498);
    // RDM off empties the queue.
    rig.control.enableRdmTraffic(true);
    // The button is set to checked first, so the click switches RDM off rather than on. The 496
    // waiting messages are then dropped, not sent.
    w.rdmButton()->setChecked(true);
    w.rdmButton()->click();
    QVERIFY(!rig.control.isRdmEnabled());
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
}

// "Normal operating mode" and the other power and lamp states show whole:
// each column is at least as wide as the view asks for its texts.
void tst_RdmDeviceTreeWidget::stateColumnsFitTheirTexts()
{
    Rig rig;
    rig.support({0x1010, 0x0403});
    rig.device->setPowerState(Rdm::power_state_normal);
    rig.device->setLampState(Rdm::lamp_not_present);
    RdmDeviceTreeWidget w(&rig.control);
    w.resize(1600, 300);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // What the view's delegate asks for its cells (public through the base class).
    const QAbstractItemView *view = w.treeView();
    for (int column : {int(RdmDeviceTreeModel::ColPowerState), int(RdmDeviceTreeModel::ColLampState)}) {
        const QModelIndex cell = w.proxy()->index(0, column);
        // An empty cell would fit in any column and prove nothing, so the text is checked before
        // the width.
        QVERIFY2(!cell.data().toString().isEmpty(), qPrintable(QString::number(column)));
        QVERIFY2(view->sizeHintForColumn(column) <= w.treeView()->columnWidth(column),
                 qPrintable(QStringLiteral("%1: %2 > %3")
                                .arg(cell.data().toString())
                                .arg(view->sizeHintForColumn(column))
                                .arg(w.treeView()->columnWidth(column))));
    }
}

// Supplies main with a QApplication. The moc file has to be included below because the Q_OBJECT
// class is declared in a source file.
QTEST_MAIN(tst_RdmDeviceTreeWidget)
#include "tst_RdmDeviceTreeWidget.moc"

void tst_RdmDeviceTreeWidget::rowsKeepTheirOrderWhileDetailsArrive()
{
    Rig rig;
    RdmDeviceTreeWidget w(&rig.control);
    // Announced out of UID order, as discovery finds them.
    QList<RdmDevice *> devices;
    for (quint32 id : {0x30u, 0x10u, 0x40u, 0x20u})
        devices << rig.addDevice(T_Uid::fromIds(0x2203, id), 1, 1);
    // Reads the proxy from top to bottom, which gives the order on screen and not the order of
    // arrival.
    auto shownUids = [&w]() {
        QStringList uids;
        for (int row = 0; row < w.proxy()->rowCount(); ++row)
            uids << w.proxy()->index(row, RdmDeviceTreeModel::ColUid).data().toString();
        return uids;
    };
    // The four devices were added after the widget was built, so the rows may still be on their
    // way. The fifth is the rig's own.
    QTRY_COMPARE(w.proxy()->rowCount(), 5);
    const QStringList before = shownUids();
    QStringList sorted = before;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(before, sorted);
    // Details and states arrive in any order: the rows stay where they are.
    devices.at(2)->setIdentifyState(false);
    devices.at(0)->setLabel(QStringLiteral("Zeta"));
    devices.at(3)->setIdentifyState(false);
    // Three keep-alive checks pass with no answer in between, which adds a silent device to the
    // mix of changes.
    devices.at(1)->checkKeepAliveStatus();
    devices.at(1)->checkKeepAliveStatus();
    devices.at(1)->checkKeepAliveStatus();
    // Lets queued updates reach the view first; otherwise the comparison could pass before any
    // reordering had a chance to happen.
    QCoreApplication::processEvents();
    QCOMPARE(shownUids(), before);
}
