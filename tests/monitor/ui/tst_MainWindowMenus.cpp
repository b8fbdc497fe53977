/*
 * Builds a real main window for each case and checks its actions, menus, docks, project label and
 * the dialogs its entries open. Each test first writes a complete settings store through
 * resetSettings(), which also makes the preference pages read it again, and only then constructs
 * the window, because the window takes its docks and state from those values. The helpers turn
 * menus, icons and rich text into values that can be compared. Settings and the Preferences
 * singleton are shared by all tests, so a test that skips resetSettings() would inherit what the
 * previous one left. Dialogs run through the prompt seam land in m_prompts, which init() empties.
 */
#include "NoHostTestMain.h"
#include "DockWindow.h"
#include "GlobalVar.h"
#include "MainWindowImpl.h"
#include "MonitorApplication.h"
#include "PellionReset.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "PromptQueue.h"
#include "VersionDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTextDocument>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// resetSettings() writes each of these keys explicitly. A dock key missing here would stay unset
// after the clear, and its dock would follow the program's default instead of the test's list.
const QStringList kDockKeys{"widgetArtNetUniv", "widgetArtNetLog", "widgetNetworkDev", "widgetArtNetStats",
                            "widgetDmxGen", "widgetLampPatch", "widgetLampLib"};

// Settings of a start with -nohost on loopback and the given dock keys on.
void resetSettings(const QStringList &docksOn, const QVariantMap &extra = {})
{
    {
        QSettings settings;
        // Values from earlier tests must not survive: projectLabel() stores a project name, yet
        // its next row expects the window to start with "Project: ()".
        settings.clear();
        settings.setValue("Network/ip", "127.0.0.1");
        settings.setValue("Environment/widgetSet", 1);
        // With docksOn holding just "widgetDmxGen", that key is stored as true and the other six
        // as false.
        for (const QString &key : kDockKeys)
            settings.setValue("Environment/" + key, docksOn.contains(key));
        // The RDM list brings its own menu; its tests are tst_MainWindowRdm.
        settings.setValue("Environment/widgetRdmDev", false);
        // Extra values go in last, so they win over the loop above: lampLibraryEntry() passes an
        // empty dock list but still turns "Environment/widgetLampLib" on this way.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
    }
    // The pages keep what they hold until they read the store again.
    Preferences::instance()->dialog()->readPreferences();
}

// A menu as the user reads it: entry texts, "-" for a separator.
QStringList entries(const QList<QAction *> &actions)
{
    // The texts keep their mnemonic ampersand, so expected lists must be written with it, as in
    // "&Quit".
    QStringList out;
    for (const QAction *a : actions)
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Looks only at the top level of the menu bar and wants the title with its ampersand. A submenu
// such as "&Toolbars" is not found here and has to be reached through its parent menu.
QMenu *menu(MainWindowImpl &window, const QString &title)
{
    for (QAction *a : window.menuBar()->actions()) {
        if (a->text() == title)
            return a->menu();
    }
    return nullptr;
}

// Searches all descendants of the window, not just the menus. A null result means either that no
// action has the text or that several do, so a non-null result also proves the text is unique.
QAction *action(MainWindowImpl &window, const QString &text)
{
    QAction *found = nullptr;
    for (QAction *a : window.findChildren<QAction *>()) {
        if (a->text() == text) {
            if (found)
                return nullptr; // two actions of one text: ambiguous
            found = a;
        }
    }
    return found;
}

// QIcon has no comparison of its own, so icons are rendered at one size and in one pixel format
// and compared as images. A null icon gives a null image, and two null images are equal; the About
// row relies on this where the theme lacks its icon.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Reads rich text as a viewer would see it. Escaped markup comes back as its visible characters,
// while unescaped tags disappear from the result, so a missing escape shows up as a difference.
QString plainText(const QString &richText)
{
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

// Ticks the Environment page's dock boxes and presses Apply, as a user does.
void applyDocks(const QMap<QString, bool> &docks)
{
    PreferenceDialog *dialog = Preferences::instance()->dialog();
    // Only these four keys are known here. For another key value() returns a null name, with which
    // findChild() matches a check box of any name, so a new key needs its entry first.
    const QMap<QString, QString> boxes{{"widgetArtNetUniv", "checkBoxArtNetUniv"},
                                       {"widgetArtNetLog", "checkBoxArtNetLog"},
                                       {"widgetNetworkDev", "checkBoxNetworkDev"},
                                       {"widgetArtNetStats", "checkBoxArtNetStats"}};
    for (auto it = docks.begin(); it != docks.end(); ++it) {
        QCheckBox *box = dialog->findChild<QCheckBox *>(boxes.value(it.key()));
        // A failing check leaves only this helper; the calling test is marked as failed but
        // carries on with its next line.
        QVERIFY(box);
        box->setChecked(it.value());
    }
    QDialogButtonBox *buttons = dialog->findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    // The boxes take effect together on this click, so keys passed in one call are applied in one
    // go, and boxes not named keep their earlier state.
    buttons->button(QDialogButtonBox::Apply)->click();
}

QStringList dockTitles(const QStringList &objectNames)
{
    // An object name without an entry gives an empty string, and any title starts with that; a
    // dock added to docks_data() therefore needs its title here as well.
    static const QMap<QString, QString> titles{{"ArtNetUniverseWindow", "ArtNet Universes"},
                                               {"ArtNetLogWindow", "ArtNet Log"},
                                               {"TessaraDeviceWindow", "Network Devices"},
                                               {"NetworkStatWindow", "Network Statistics"},
                                               {"GeneratorWindow", "DMX Generator"},
                                               {"DeviceScheduleWindow", "Patch"},
                                               {"LampPatchWindow", "Lamp library"}};
    QStringList out;
    for (const QString &name : objectNames)
        out << titles.value(name);
    return out;
}

} // namespace

class tst_MainWindowMenus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        MonitorApplication::setIdentity();
        // One queue serves all tests and records the prompts they cause, so the tests can look at
        // a dialog's kind, title and text without a user.
        m_prompts = std::make_unique<PromptQueue>();
    }

    void cleanupTestCase()
    {
        // The queue is released before the global state is torn down.
        m_prompts.reset();
        MainWindowImpl::shutdownGlobalState();
    }

    // QtTest calls this before each test function and before each data row, so request counts
    // start from zero every time.
    void init() { m_prompts->requests.clear(); }

    void actions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        // Three forms are understood by actions(): a resource path, a name after "theme:", or an
        // empty string for an action that must have no icon.
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("Quit") << "&Quit" << QKeySequence("Ctrl+Q") << ":/action_icon/power_icon"
                              << int(QAction::QuitRole) << false;
        QTest::newRow("New project") << "&New Project" << QKeySequence("Ctrl+N") << ":/action_icon/new_icon"
                                     << int(QAction::NoRole) << false;
        QTest::newRow("Open project") << "&Open Project" << QKeySequence("Ctrl+O") << ":/action_icon/open_icon"
                                      << int(QAction::NoRole) << false;
        QTest::newRow("Save project") << "&Save Project" << QKeySequence("Ctrl+S") << ":/action_icon/save_icon"
                                      << int(QAction::NoRole) << false;
        QTest::newRow("Save project as") << "Save Project As..." << QKeySequence() << ":/action_icon/save_as_icon"
                                         << int(QAction::NoRole) << false;
        QTest::newRow("Full screen") << "Full Screen" << QKeySequence("Ctrl+Shift+F11") << QString()
                                     << int(QAction::NoRole) << true;
        QTest::newRow("Preferences") << "Preferences" << QKeySequence() << ":/action_icon/settings_icon"
                                     << int(QAction::PreferencesRole) << false;
        // The theme's "help-about", which this platform may lack.
        QTest::newRow("About") << "About &TessaraMonitor" << QKeySequence() << "theme:help-about"
                               << int(QAction::ApplicationSpecificRole) << false;
        QTest::newRow("Reset node") << "Reset Pellion" << QKeySequence() << QString() << int(QAction::NoRole)
                                    << false;
        QTest::newRow("Lamp library") << "Lamp Library Manager" << QKeySequence() << ":/action_icon/library_icon"
                                      << int(QAction::NoRole) << false;
    }
    void actions()
    {
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        QFETCH(QString, icon);
        QFETCH(int, role);
        QFETCH(bool, checkable);
        // All docks are on because the "Lamp Library Manager" action exists only when the lamp
        // library dock's key is set.
        resetSettings(kDockKeys);
        MainWindowImpl window;
        QAction *a = action(window, text);
        QVERIFY2(a, qPrintable(text));
        QCOMPARE(a->shortcut(), shortcut);
        QCOMPARE(int(a->menuRole()), role);
        QCOMPARE(a->isCheckable(), checkable);
        if (icon.startsWith("theme:")) {
            // mid(6) cuts off "theme:", leaving "help-about" for the theme lookup.
            QCOMPARE(iconImage(a->icon()), iconImage(QIcon::fromTheme(icon.mid(6))));
        } else if (icon.isEmpty()) {
            QVERIFY(a->icon().isNull());
        } else {
            QVERIFY(!QIcon(icon).isNull());
            QCOMPARE(iconImage(a->icon()), iconImage(QIcon(icon)));
        }
    }

    // The menus with the dock keys on and off: only the Window menu and tool
    // bar follow the docks.
    void menus_data()
    {
        QTest::addColumn<bool>("docksOn");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("expected");
        // The loop adds six rows for each state. With the two Window rows below that makes 14, and
        // apart from Tools the looped menus must look the same in both states.
        for (const bool on : {true, false}) {
            const char *state = on ? "docks on" : "docks off";
            // An empty title stands for the menu bar itself.
            QTest::addRow("bar, %s", state)
                << on << QString() << QStringList{"&File", "&View", "&Tools", "&Window", "&Help"};
            QTest::addRow("File, %s", state)
                << on << "&File"
                << QStringList{"&New Project", "&Open Project", "-", "&Save Project", "Save Project As...", "-",
                               "&Quit"};
            QTest::addRow("View, %s", state) << on << "&View" << QStringList{"&Toolbars"};
            QTest::addRow("Toolbars, %s", state)
                << on << "&Toolbars" << QStringList{"File toolbar", "Window toolbar", "Project toolbar"};
            // The manager entry follows the lamp library dock's key.
            QTest::addRow("Tools, %s", state)
                << on << "&Tools"
                << (on ? QStringList{"Lamp Library Manager", "Reset Pellion", "Preferences"}
                       : QStringList{"Reset Pellion", "Preferences"});
            QTest::addRow("Help, %s", state) << on << "&Help" << QStringList{"About &TessaraMonitor"};
        }
        // The dock entries follow the order in which the window creates its docks at start, which
        // differs from the order of kDockKeys.
        QTest::newRow("Window, docks on")
            << true << "&Window"
            << QStringList{"Full Screen", "-", "ArtNet Universes", "ArtNet Log", "DMX Generator", "Patch",
                           "Lamp library", "Network Devices", "Network Statistics"};
        // The separator stays even when no dock follows it.
        QTest::newRow("Window, docks off") << false << "&Window" << QStringList{"Full Screen", "-"};
    }
    void menus()
    {
        QFETCH(bool, docksOn);
        QFETCH(QString, title);
        QFETCH(QStringList, expected);
        resetSettings(docksOn ? kDockKeys : QStringList());
        MainWindowImpl window;
        QStringList shown;
        if (title.isEmpty()) {
            shown = entries(window.menuBar()->actions());
        } else if (title == "&Toolbars") {
            // The toolbars menu is the submenu of the View menu's first entry, so it takes this
            // extra step.
            QMenu *view = menu(window, "&View");
            QVERIFY(view);
            QVERIFY(view->actions().first()->menu());
            shown = entries(view->actions().first()->menu()->actions());
        } else {
            QMenu *m = menu(window, title);
            QVERIFY(m);
            shown = entries(m->actions());
        }
        // A dock's entry may carry a count after its title.
        for (QString &entry : shown)
            entry.remove(QRegularExpression(" \\(\\d+\\)$"));
        QCOMPARE(shown, expected);
        if (title == "&Window") {
            QStringList bar = entries(window.windowToolBar()->actions());
            // The pattern removes a trailing count, turning "Network Devices (3)" into "Network
            // Devices", so the result does not depend on how many items a dock holds.
            for (QString &entry : bar)
                entry.remove(QRegularExpression(" \\(\\d+\\)$"));
            // The tool bar lists docks only, so "Full Screen" and the separator are dropped from
            // the expected menu. With the docks off, nothing remains and the bar must be empty.
            QCOMPARE(bar, expected.mid(2));
        }
    }

    // Each dock alone: its name (layout memory), area, content and the icon
    // of its entry in the Window menu and tool bar.
    void docks_data()
    {
        QTest::addColumn<QString>("key");
        // The object name is also part of the dock's settings keys: for the log dock, docks()
        // looks for "ArtNetLogWindow_ScreenLayout_0/ArtNetLogWindow_lock".
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<int>("area");
        // The content is given as a class name and compared with the widget's meta object, so the
        // test needs no header of the content classes.
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("icon");
        QTest::newRow("universes") << "widgetArtNetUniv" << "ArtNetUniverseWindow" << int(Qt::LeftDockWidgetArea)
                                   << "ArtNetUniverseWidget" << ":/action_icon/universe_window";
        QTest::newRow("log") << "widgetArtNetLog" << "ArtNetLogWindow" << int(Qt::LeftDockWidgetArea)
                             << "ArtNetLogWidget" << ":/action_icon/log_window";
        QTest::newRow("devices") << "widgetNetworkDev" << "TessaraDeviceWindow" << int(Qt::RightDockWidgetArea)
                                 << "TessaraDeviceWidget" << ":/action_icon/netdev_window";
        QTest::newRow("statistics") << "widgetArtNetStats" << "NetworkStatWindow" << int(Qt::RightDockWidgetArea)
                                    << "NetworkStatWidget" << ":/action_icon/stat_window";
        QTest::newRow("generators") << "widgetDmxGen" << "GeneratorWindow" << int(Qt::LeftDockWidgetArea)
                                    << "GeneratorControlWidget" << ":/action_icon/generator_window";
        QTest::newRow("patch") << "widgetLampPatch" << "DeviceScheduleWindow" << int(Qt::RightDockWidgetArea)
                               << "RavelinDeviceSchedule" << ":/action_icon/device_icon";
        QTest::newRow("lamp library") << "widgetLampLib" << "LampPatchWindow" << int(Qt::RightDockWidgetArea)
                                      << "RavelinPatchWidget" << ":/action_icon/library_icon";
    }
    void docks()
    {
        QFETCH(QString, key);
        QFETCH(QString, objectName);
        QFETCH(int, area);
        QFETCH(QString, content);
        QFETCH(QString, icon);
        // With a single key on, exactly one dock may exist, which is what lets the test take the
        // first one found.
        resetSettings({key});
        MainWindowImpl window;
        const QList<DockWindow *> docks = window.findChildren<DockWindow *>();
        QCOMPARE(docks.size(), 1);
        DockWindow *dock = docks.first();
        QCOMPARE(dock->objectName(), objectName);
        QCOMPARE(int(window.dockWidgetArea(dock)), area);
        QVERIFY(dock->getWidget());
        QCOMPARE(QString(dock->getWidget()->metaObject()->className()), content);
        QVERIFY(dock->windowTitle().startsWith(dockTitles({objectName}).first()));
        // Layout memory on: the dock's group exists once it is named.
        QVERIFY(QSettings().contains(objectName + "_ScreenLayout_0/" + objectName + "_lock"));
        QAction *toggle = dock->toggleViewAction();
        // This has to come before the comparison: a missing resource would render as a null image,
        // and that would equal the null image of an action without an icon.
        QVERIFY2(!QIcon(icon).pixmap(24, 24).isNull(), qPrintable(icon));
        QCOMPARE(iconImage(toggle->icon()), iconImage(QIcon(icon)));
        QVERIFY(window.windowMenu()->actions().contains(toggle));
        // The comparison is by pointer: menu and tool bar must hold the dock's own toggle action,
        // not a copy with the same text.
        QCOMPARE(window.windowToolBar()->actions(), QList<QAction *>{toggle});
        // Its close button hides it; the Window entry shows it again.
        window.show();
        // A dock counts as visible only when its window is shown as well, so the window has to be
        // up before the toggle can be judged.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(dock->isVisible());
        toggle->trigger();
        QVERIFY(!dock->isVisible());
        toggle->trigger();
        QVERIFY(dock->isVisible());
    }

    // Applying the preferences builds and deletes docks at once; the Window
    // menu and tool bar list them in the order they were created.
    void docksFollowPreferences()
    {
        resetSettings({});
        MainWindowImpl window;
        QVERIFY(window.findChildren<DockWindow *>().isEmpty());
        QCOMPARE(entries(window.windowMenu()->actions()), (QStringList{"Full Screen", "-"}));
        QVERIFY(window.windowToolBar()->actions().isEmpty());

        // Returns the docks' object names in tool bar order, provided the Window menu agrees.
        // Actions are matched to docks by pointer, because titles may carry a changing count.
        const auto order = [&window] {
            QStringList names;
            for (QAction *a : window.windowToolBar()->actions()) {
                for (DockWindow *d : window.findChildren<DockWindow *>()) {
                    if (d->toggleViewAction() == a)
                        names << d->objectName();
                }
            }
            QStringList menuNames;
            // Skips "Full Screen" and the separator, which come before the dock entries.
            const QList<QAction *> menuActions = window.windowMenu()->actions().mid(2);
            for (QAction *a : menuActions) {
                for (DockWindow *d : window.findChildren<DockWindow *>()) {
                    if (d->toggleViewAction() == a)
                        menuNames << d->objectName();
                }
            }
            // The size check catches a menu entry that belongs to no dock: three entries of which
            // two match give 3 against 2, and the result is "mismatch".
            return names == menuNames && menuActions.size() == names.size() ? names : QStringList{"mismatch"};
        };

        // Statistics is switched on before the log, the reverse of the order at start, so the next
        // check can tell creation order from a fixed one.
        applyDocks({{"widgetArtNetStats", true}});
        QCOMPARE(order(), QStringList{"NetworkStatWindow"});
        applyDocks({{"widgetArtNetLog", true}});
        QCOMPARE(order(), (QStringList{"NetworkStatWindow", "ArtNetLogWindow"}));
        // QPointer turns null when its object is destroyed, which lets the test watch the deletion
        // without touching a dead dock.
        QPointer<DockWindow> stats = window.networkStatDock();
        QPointer<QWidget> statsContent = stats->getWidget();
        QVERIFY(stats);

        // Off: gone at once, with its content and its entries.
        applyDocks({{"widgetArtNetStats", false}});
        // The test runs no event loop after Apply, so the dock must have been deleted directly; a
        // deletion left to deleteLater() would still be pending here.
        QVERIFY(stats.isNull());
        QVERIFY(statsContent.isNull());
        QCOMPARE(window.networkStatDock(), nullptr);
        QCOMPARE(order(), QStringList{"ArtNetLogWindow"});

        // On again: a new dock at the end.
        applyDocks({{"widgetArtNetStats", true}, {"widgetNetworkDev", true}});
        QVERIFY(window.networkStatDock());
        // Both docks were created by the same Apply. The devices dock comes first although its key
        // sorts after the statistics key in the map, so the order is the window's own and not that
        // of the ticked boxes.
        QCOMPARE(order(), (QStringList{"ArtNetLogWindow", "TessaraDeviceWindow", "NetworkStatWindow"}));
        // Apply must also have stored the choice, not just built the dock.
        QCOMPARE(Preferences::instance()->getPref("Env", "Environment", "widgetArtNetStats"), QVariant(true));
        QVERIFY(m_prompts->requests.isEmpty());
    }

    // Name and creator come from project files: shown as text, never as markup.
    void projectLabel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("creator");
        QTest::addColumn<QString>("note");
        QTest::newRow("plain") << "Arena tour" << "Jo" << "Rigging at 8";
        QTest::newRow("empty") << QString() << QString() << QString();
        // If name or creator reached the label unescaped, the tags would vanish from its plain
        // text and the comparison would fail.
        QTest::newRow("markup") << "<img src=\"http://10.0.0.1/x\">Show</b>" << "A & B <i>co</i>"
                                << "<b>not bold</b>\n<a href=\"x\">link</a>";
        // Input that already looks escaped must be escaped once more, so that the user sees the
        // literal characters "&lt;tag&gt;" and not "<tag>".
        QTest::newRow("entities") << "&lt;tag&gt;" << "&amp;" << "&nbsp;kept";
    }
    void projectLabel()
    {
        QFETCH(QString, name);
        QFETCH(QString, creator);
        QFETCH(QString, note);
        resetSettings({});
        MainWindowImpl window;
        QLabel *label = window.projectLabel();
        QVERIFY(label);
        QVERIFY(window.findChild<QToolBar *>("projectToolBar")->isAncestorOf(label));
        // Name and creator are both empty at first. Filling them into "Project: %1 (%2)" would
        // leave two blanks in a row, which rich text shows as one; the later comparison simplifies
        // both sides for the same reason.
        QCOMPARE(plainText(label->text()), QString("Project: ()"));

        // A project's settings come back: the label follows the change signal.
        {
            // The inner scope ends the QSettings object, and so writes its values, before the
            // pages read the store again.
            QSettings settings;
            settings.setValue("GeneralProjInfoPref/projectName", name);
            settings.setValue("GeneralProjInfoPref/projectCreator", creator);
            settings.setValue("GeneralProjInfoPref/projectNote", note);
        }
        Preferences::instance()->dialog()->readPreferences();
        // Rich text folds runs of blanks into one.
        QCOMPARE(plainText(label->text()).simplified(), QString("Project: %1 (%2)").arg(name, creator).simplified());
        // The bold tags around the name are the label's own, so the name between them must appear
        // in escaped form.
        QVERIFY(label->text().contains("<b>" + name.toHtmlEscaped() + "</b>"));
        QCOMPARE(label->textFormat(), Qt::RichText);
        // The "markup" note contains a line break; simplified() turns it into a blank on both
        // sides, so only the words and visible characters are compared.
        QCOMPARE(plainText(label->toolTip()).simplified(), note.simplified());
    }

    void aboutDialog()
    {
        resetSettings({});
        MainWindowImpl window;
        QAction *about = action(window, "About &TessaraMonitor");
        about->trigger();
        // Held as a QPointer because the dialog is expected to be destroyed further down.
        QPointer<VersionDialog> first = window.versionDialog();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(!first->isModal());
        about->trigger();
        // A second trigger must bring back the open dialog; the child count below confirms that no
        // other one was created.
        QCOMPARE(window.versionDialog(), first.data());
        QCOMPARE(window.findChildren<VersionDialog *>().size(), 1);
        first->reject();
        // The window forgets the dialog as soon as it is rejected, while the object itself may go
        // later in the event loop, which is why the next check polls.
        QCOMPARE(window.versionDialog(), nullptr);
        QTRY_VERIFY(first.isNull());
        about->trigger();
        QVERIFY(window.versionDialog());
        QVERIFY(window.versionDialog()->isVisible());
    }

    // The Full Screen entry's check state drives the window; a start in full
    // screen leaves the first trigger without effect.
    void fullScreen_data()
    {
        QTest::addColumn<bool>("startFull");
        // The expected isFullScreen() after each trigger, one list entry per trigger.
        QTest::addColumn<QList<bool>>("afterTriggers");
        QTest::newRow("start normal") << false << QList<bool>{true, false, true};
        // The entry starts unchecked although the window is full screen. The first trigger checks
        // it and the window stays as it is; the second unchecks it and the window leaves full
        // screen.
        QTest::newRow("start full screen") << true << QList<bool>{true, false};
    }
    void fullScreen()
    {
        QFETCH(bool, startFull);
        QFETCH(QList<bool>, afterTriggers);
        resetSettings({}, {{"mainwindowstate0/fullscreen", startFull}});
        MainWindowImpl window;
        QCOMPARE(window.isFullScreen(), startFull);
        QAction *full = action(window, "Full Screen");
        for (const bool expected : afterTriggers) {
            full->trigger();
            QCOMPARE(window.isFullScreen(), expected);
        }
    }

    // The manager's entry follows the lamp library dock's key as the window
    // is built, and runs its dialog through the prompt seam.
    void lampLibraryEntry()
    {
        resetSettings({}, {{"Environment/widgetLampLib", false}});
        {
            // The inner scope destroys this window before the settings change, so the second
            // window is built from the new value alone.
            MainWindowImpl window;
            QVERIFY(!action(window, "Lamp Library Manager"));
            QCOMPARE(entries(menu(window, "&Tools")->actions()), QStringList({"Reset Pellion", "Preferences"}));
        }
        resetSettings({}, {{"Environment/widgetLampLib", true}});
        // Set after resetSettings(), which would have cleared it. The loopback address keeps the
        // dialog's version check from going to an outside server.
        Preferences::instance()->setPref("Lamp library", "download_server", "http://127.0.0.1:1/");
        MainWindowImpl window;
        // Drops anything recorded while the window was built, so the count below belongs to the
        // trigger alone.
        m_prompts->requests.clear();
        action(window, "Lamp Library Manager")->trigger();
        QCOMPARE(m_prompts->requests.size(), 1);
        QCOMPARE(m_prompts->requests.first().kind, Prompt::Kind::Dialog);
        QCOMPARE(m_prompts->requests.first().title, QString("Lamp Library Manager"));
        QCOMPARE(m_prompts->requests.first().text, QString("LampLibraryDialog"));
        // The dialog's version check answers after it is gone.
        QTest::qWait(500);
    }

    void preferencesAndResetEntries()
    {
        resetSettings({});
        MainWindowImpl window;
        action(window, "Preferences")->trigger();
        // The count can be read right after trigger() because the prompt seam answers the dialog
        // without waiting for a user.
        QCOMPARE(m_prompts->requests.size(), 1);
        QCOMPARE(m_prompts->requests.first().kind, Prompt::Kind::Dialog);
        QCOMPARE(m_prompts->requests.first().text, QString("PreferenceDialog"));
        action(window, "Reset Pellion")->trigger();
        // This entry opens a window that stays up, so it is checked through the main window's
        // accessor and its visibility, not through the prompt queue.
        QVERIFY(window.pellionReset());
        QVERIFY(window.pellionReset()->isVisible());
    }

private:
    // Exists from initTestCase() to cleanupTestCase(); init() follows it without a null check, so
    // it must be created before the first test.
    std::unique_ptr<PromptQueue> m_prompts;
};

int main(int argc, char *argv[])
{
    return runWithNoHost<tst_MainWindowMenus>(argc, argv);
}

#include "tst_MainWindowMenus.moc"
