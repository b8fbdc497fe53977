/*
 * Checks which RDM docks and menu entries the main window offers, depending on a stored setting
 * and a command line option, and how they react to live data. Each test parses its command line
 * and resets the settings before building a window, because the window takes both into account
 * when it sets up its docks. Devices and error messages are then fed in through the registry and
 * the control object, and the results are read from the dock title, table rows and log text.
 * GlobalVar and its device registry outlive a test, so what was put there is taken out again.
 */
#include "NoHostTestMain.h"

#include "DockWindow.h"
#include "GlobalVar.h"
#include "MainWindowImpl.h"
#include "PreferenceDialog.h"
#include "PromptQueue.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmDeviceTreeModel.h"
#include "RdmDeviceTreeWidget.h"
#include "RdmErrorLog.h"
#include "RdmSensorTable.h"
#include "RdmSensorTableModel.h"
#include "TestArtifacts.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QTextEdit>
#include <QToolBar>

#include <memory>

namespace {

// Leaves the RDM device list as the one switchable widget, on or off as asked, with the other
// listed widgets off. That is what lets the tests compare the complete Window menu. The inner
// scope ends the QSettings object before the pages read the store.
void resetSettings(bool rdmDevices)
{
    {
        QSettings settings;
        settings.clear();
        settings.setValue("Network/ip", "127.0.0.1");
        settings.setValue("Environment/widgetSet", 1);
        for (const char *key : {"widgetArtNetUniv", "widgetArtNetLog", "widgetNetworkDev", "widgetArtNetStats",
                                "widgetDmxGen", "widgetLampPatch", "widgetLampLib"})
            settings.setValue(QStringLiteral("Environment/") + key, false);
        settings.setValue("Environment/widgetRdmDev", rdmDevices);
        settings.sync();
    }
    Preferences::instance()->dialog()->readPreferences();
}

// Matches the title with its "&". Returns nullptr when there is no such menu, which the tests use
// to check that "&Rdm" is absent.
QMenu *menu(MainWindowImpl &window, const QString &title)
{
    for (QAction *a : window.menuBar()->actions())
        if (a->text() == title)
            return a->menu();
    return nullptr;
}

// Separators become "-", so that one list comparison covers entries, order and grouping.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList out;
    for (const QAction *a : actions)
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

} // namespace

class tst_MainWindowRdm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_prompts = std::make_unique<PromptQueue>(); }
    void cleanupTestCase()
    {
        // The prompt queue goes before the global state, in the reverse order of use.
        m_prompts.reset();
        MainWindowImpl::shutdownGlobalState();
    }

    // Follows the device list and the sensor table through their life: dock placement, menu
    // entries, devices arriving, and a table being replaced by a newer one.
    void rdmDevicesDockAndMenu()
    {
        GlobalVar::instance()->parseCommandLine({"TessaraMonitor", "-nohost"});
        resetSettings(true);
        MainWindowImpl window;
        DockWindow *dock = window.rdmDevicesDock();
        QVERIFY(dock);
        QCOMPARE(dock->objectName(), QStringLiteral("RdmDeviceTreeWindow"));
        QCOMPARE(window.dockWidgetArea(dock), Qt::TopDockWidgetArea);
        auto *list = qobject_cast<RdmDeviceTreeWidget *>(dock->getWidget());
        QVERIFY(list);
        QCOMPARE(texts(menu(window, "&Window")->actions()), QStringList({"Full Screen", "-", "RDM Devices"}));
        QVERIFY(!window.windowToolBar()->actions().isEmpty());
        QMenu *rdm = menu(window, "&Rdm");
        QVERIFY(rdm);
        QCOMPARE(texts(rdm->actions()), QStringList({"Sensors", "DMX conflict check", "Load custom PIDs"}));
        QVERIFY(!window.rdmErrorLogDock());

        // Devices announced by the registry reach the dock's title.
        RdmDeviceData *registry = GlobalVar::instance()->rdmDeviceData();
        // Adds five devices numbered 1 to 5 under one manufacturer id. The title "RDM Devices
        // (5/5)" is polled, which keeps events running until it has caught up.
        for (quint32 n = 1; n <= 5; ++n) {
            const T_Uid uid = T_Uid::fromIds(0x4A00, n);
            auto *device = new RdmDevice(nullptr, 1, 0, uid.toString(), uid);
            registry->addRdmDevice(uid.toString(), device);
            device->setIdentifyState(false);
        }
        QTRY_COMPARE(dock->windowTitle(), QStringLiteral("RDM Devices (5/5)"));
        QCOMPARE(list->model()->rowCount(), 5);
        list->resize(1000, 250);
        window.resize(1200, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.grab().save(testArtifactPath(QStringLiteral("MainWindowRdm.png"))));

        // Each Sensors gives one dock with a fresh table.
        rdm->actions().at(0)->trigger();
        DockWindow *sensors = window.rdmSensorsDock();
        QVERIFY(sensors);
        QCOMPARE(sensors->objectName(), QStringLiteral("RdmSensorTableWindow"));
        QCOMPARE(window.dockWidgetArea(sensors), Qt::TopDockWidgetArea);
        // QPointer turns null when the widget is deleted. That is how the check after the second
        // trigger tells a deleted table from one that was just taken out of the dock.
        QPointer<QWidget> first = sensors->getWidget();
        QVERIFY(qobject_cast<RdmSensorTable *>(first));
        // The table was built before the device had sensors and stays at 0 rows when the count
        // becomes 2. The second trigger keeps the dock but builds a new table, which shows both.
        registry->getRdmDevice(0)->setSensorCount(2);
        QCOMPARE(static_cast<RdmSensorTable *>(first.data())->model()->rowCount(), 0);
        rdm->actions().at(0)->trigger();
        QCOMPARE(window.rdmSensorsDock(), sensors);
        QVERIFY(!first);
        auto *fresh = qobject_cast<RdmSensorTable *>(sensors->getWidget());
        QVERIFY(fresh);
        QCOMPARE(fresh->model()->rowCount(), 2);
        QVERIFY(sensors->isVisible());
        // Sensors is not offered in the Window menu.
        QCOMPARE(texts(menu(window, "&Window")->actions()).size(), 3);
        // The registry belongs to GlobalVar, so it is emptied here to keep the five devices out of
        // later tests.
        registry->clearData();
    }

    // With the setting off there is neither dock nor menu. The setting is then changed and the
    // pages are read again before setupDockWindows(), which works from the new value.
    void switchedOffNoRdmMenu()
    {
        GlobalVar::instance()->parseCommandLine({"TessaraMonitor", "-nohost"});
        resetSettings(false);
        MainWindowImpl window;
        QVERIFY(!window.rdmDevicesDock());
        QVERIFY(!menu(window, "&Rdm"));
        // Switched on at run time: the dock comes, the menu does not.
        QSettings().setValue("Environment/widgetRdmDev", true);
        Preferences::instance()->dialog()->readPreferences();
        window.setupDockWindows();
        QVERIFY(window.rdmDevicesDock());
        QVERIFY(!menu(window, "&Rdm"));
    }

    // The error log depends on the -rdmerror option, not on the stored widget setting, which is
    // off here.
    void errorLogDockWithOption()
    {
        GlobalVar::instance()->parseCommandLine({"TessaraMonitor", "-nohost", "-rdmerror", "1"});
        resetSettings(false);
        MainWindowImpl window;
        DockWindow *dock = window.rdmErrorLogDock();
        QVERIFY(dock);
        QCOMPARE(dock->objectName(), QStringLiteral("RdmErrorLogWindow"));
        QCOMPARE(window.dockWidgetArea(dock), Qt::BottomDockWidgetArea);
        QCOMPARE(texts(menu(window, "&Window")->actions()), QStringList({"Full Screen", "-", "RDM error log"}));
        auto *log = qobject_cast<RdmErrorLog *>(dock->getWidget());
        QVERIFY(log);
        // With the option at 1, the message sent with 0 must be left out and the one sent with 1
        // shown. The text is read without returning to the event loop, so the messages have to
        // arrive directly.
        emit window.rdmControl()->sendRdmErrorMsg(QStringLiteral("request"), 0);
        emit window.rdmControl()->sendRdmErrorMsg(QStringLiteral("Nack with reason"), 1);
        QCOMPARE(log->textEdit()->toPlainText().trimmed(), QStringLiteral("Nack with reason"));
        // A rebuild keeps the one log.
        window.setupDockWindows();
        QCOMPARE(window.rdmErrorLogDock(), dock);
        // Takes the option off again, since GlobalVar keeps it beyond this test.
        GlobalVar::instance()->parseCommandLine({"TessaraMonitor", "-nohost"});
    }

private:
    std::unique_ptr<PromptQueue> m_prompts;
};

int main(int argc, char *argv[])
{
    return runWithNoHost<tst_MainWindowRdm>(argc, argv);
}

#include "tst_MainWindowRdm.moc"
