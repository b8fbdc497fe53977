/*
 * Starts the complete editor inside the test process, works its window, drawer and dialogs, and
 * checks QML state, message boxes and the files left on disk. init() gives each test a newly
 * started editor with default settings, and cleanup() closes leftover message boxes, stops the
 * editor and fails the test if warnings were collected. Tests that need a project call
 * createProject() and then addSwitchProfile(), since a profile can only be added to an open
 * project. State is read by evaluating QML expressions, mostly below preLoader. Shell scripts
 * written by the tests stand in for the updater, and a local HTTP server receives what the editor
 * sends.
 */
#include "EditorHarness.h"
#include "PageDriver.h"
#include "EditorStartup.h"
#include "HttpTestServer.h"
#include "MaintenanceTool.h"
#include "BinaryJson.h"
#include "PropertyCountSource.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QSplashScreen>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

// The editor started in this process: start-up, window, drawer and project
// flow, saving, settings, statistics and the update screens.
class tst_PlannexWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithItsWindow();
    void debugOptionShowsSubmitMenu();
    void systemLanguageIsTranslated_data();
    void systemLanguageIsTranslated();
    void newProjectCreatesItsFolder();
    void newProfileIsSavedAndExported();
    void saveReportsAFailure();
    void projectErrorDisablesSave();
    void unsavedChangesAskBeforeNewOrOpen_data();
    void unsavedChangesAskBeforeNewOrOpen();
    void renamingAProfileRefusesASlash();
    void closingWithUnsavedChangesAsks();
    void closingWithoutChangesClosesAtOnce();
    void newProjectWithoutProfilesNeverAsks();
    void deletingProfilesSelectsTheNewLast();
    void discardRestoresASavedProfileAndDropsANewOne();
    void duplicateAndAddAProfileFile();
    void renamingTheProjectToAnExistingFolder();
    void openingAProjectShowsItsLastProfile_data();
    void openingAProjectShowsItsLastProfile();
    void nodePagesCountFromTheQuickSetup();
    void testModeSkipsTheDialogs();
    void aboutScreenInTheBottomBar();
    void settingsWithoutGlobalGroups();
    void settingsSurviveARestart();
    void statisticsAreOptIn();
    void documentNamesArePlainText();
    void updateListShowsEachUpdate();
    void updateCheckSilenceAndErrors_data();
    void updateCheckSilenceAndErrors();
    void updateYesStartsTheUpdaterAndQuits();

private:
    QString documents() const;
    // New project in a fresh folder under Documents; returns the project folder.
    QString createProject(const QString& name);
    void addSwitchProfile(const QString& name);
    QString writeUpdater(const QByteArray& script);
    void saveCurrentProfile();
    // Deletes the drawer's current profile through its menu and the question.
    bool deleteCurrentProfile();

    // One harness serves all tests and is restarted inside some of them. Objects belong to one
    // start, so tests look them up again after a stop() and start().
    EditorHarness m_editor;
    // Counts up over the whole run and is never reset. Project folders and updater scripts both
    // take their number from it, so no test finds a file or folder of an earlier one.
    int m_projects = 0;
};

void tst_PlannexWindow::initTestCase()
{
    // The Documents folder is found through HOME on Unix. A failure here keeps the tests from
    // running at all.
    QVERIFY(!qEnvironmentVariableIsEmpty("HOME"));
    QDir().mkpath(documents());
}

void tst_PlannexWindow::init()
{
    // Each test starts from the default user settings, except across its own restarts.
    QSettings().remove(QStringLiteral("Miscellaneous"));
    // Comes after the settings were removed, because the editor reads them when it starts.
    QVERIFY(m_editor.start());
    // The automatic update check is started by hand where a test wants it.
    m_editor.find(QStringLiteral("updateTimer"))->setProperty("running", false);
}

void tst_PlannexWindow::cleanup()
{
    // Leave no dialog behind for the next test.
    while (QMessageBox* box = EditorHarness::messageBox(0))
        box->reject();
    if (m_editor.window())
        m_editor.window()->setProperty("closeAllowed", true);
    // The warnings are taken out first and judged last. A failing QVERIFY2 returns at once, and
    // placed before stop() it would leave the editor running for the next test.
    QStringList warnings = m_editor.guard().warnings();
    m_editor.guard().clear();
    m_editor.stop();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QString tst_PlannexWindow::documents() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// The first call uses p1 below Documents, the next one p2. An empty result means that the project
// could not be made, so callers check it before going on.
QString tst_PlannexWindow::createProject(const QString& name)
{
    return PageDriver(m_editor).createProject(documents() + QStringLiteral("/p%1").arg(++m_projects), name);
}

// Goes through page 0 with only a name, which leaves the preset kind and model: a switch of model
// Stramor 10, shown on page 1 afterwards. Needs an open project, as the button is disabled without
// one.
void tst_PlannexWindow::addSwitchProfile(const QString& name)
{
    m_editor.call(QStringLiteral("newProfButt"), "clicked");
    QObject* field = m_editor.find(QStringLiteral("profileNameField"));
    field->setProperty("text", name);
    // Text set from code does not raise textEdited, which is kept for typing, so the signal is
    // sent by hand to let the editor take the name.
    QMetaObject::invokeMethod(field, "textEdited");
    m_editor.call(QStringLiteral("nextButton"), "clicked");
}

// A failing QVERIFY in a helper marks the test as failed but returns only from the helper, so the
// calling test still runs on.
void tst_PlannexWindow::saveCurrentProfile()
{
    QVERIFY(PageDriver(m_editor).saveProfile());
}

// Returns false if no question appears, if its title is another one, or if the list is not one
// shorter within ten seconds. A box with the wrong title is left open for cleanup() to reject.
bool tst_PlannexWindow::deleteCurrentProfile()
{
    const int before = m_editor.evaluate(QStringLiteral("preLoader.project.profiles.count")).toInt();
    // The call comes back while the question is still open, which is why it can be found and
    // answered from here.
    QMetaObject::invokeMethod(m_editor.find(QStringLiteral("deleteProfile")), "triggered");
    QMessageBox* box = EditorHarness::messageBox();
    if (!box || box->windowTitle() != QLatin1String("Delete profile?") || !EditorHarness::answer(QMessageBox::Yes))
        return false;
    // The entry fades out first.
    return QTest::qWaitFor([&] {
        return m_editor.evaluate(QStringLiteral("preLoader.project.profiles.count")).toInt() == before - 1;
    }, 10000);
}

namespace {
// Moves the mouse to the middle of `object`, an item of `window`.
void hover(QQuickWindow* window, QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    // Tooltips react to a real mouse position in the window, so the item's middle is mapped to
    // scene coordinates first: (20, 10) for an item of 40 by 20.
    QTest::mouseMove(window, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}
} // namespace

// Writes a shell script that plays the updater and returns its path. The caller passes only the
// commands, as the interpreter line is put in front here.
QString tst_PlannexWindow::writeUpdater(const QByteArray& script)
{
    const QString path = documents() + QStringLiteral("/updater%1.sh").arg(++m_projects);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n" + script);
    // The file has to be closed before it is run, since Linux refuses to execute a file that is
    // still open for writing.
    file.close();
    // A new file has no execute permission, and without it the script could not be started as a
    // program.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

void tst_PlannexWindow::startsWithItsWindow()
{
    QCOMPARE(m_editor.window()->width(), 1024);
    QCOMPARE(m_editor.window()->height(), 768);
    QCOMPARE(qgetenv("QML_DISABLE_DISK_CACHE"), QByteArray("1"));
    QCOMPARE(m_editor.evaluate(QStringLiteral("isDebugBuild")).toBool(), false);
    // Page index -1 means that no profile is shown; the welcome screen takes its place.
    QCOMPARE(m_editor.read(QStringLiteral("container"), "pageIdx").toInt(), -1);
    QVERIFY(m_editor.item(QStringLiteral("welcome"))->isVisible());
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Corvane"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.1.4"));
    // Without -d the menu bar has no Submit menu.
    QCOMPARE(m_editor.evaluate(QStringLiteral("app.menuBar.count")).toInt(), 1);

    // The splash said what it waits for and is gone once the window is there.
    QSplashScreen* splash = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<QSplashScreen*>(w))
            splash = s;
    // The splash screen must still exist as a widget for its message to be read, but it must be
    // hidden by now.
    QVERIFY(splash);
    QCOMPARE(splash->message(), QStringLiteral("Plannex: Loading..."));
    QVERIFY(!splash->isVisible());
}

void tst_PlannexWindow::debugOptionShowsSubmitMenu()
{
    // init() has already started the editor without options, so that one is stopped before the
    // start with --debug.
    m_editor.stop();
    QVERIFY(m_editor.start({QStringLiteral("--debug")}));
    QVERIFY(m_editor.startup()->isDebugBuild());
    QCOMPARE(m_editor.evaluate(QStringLiteral("isDebugBuild")).toBool(), true);
    QVERIFY(m_editor.find(QStringLiteral("submitMenuItem")));
    // One menu more than in the start without the option, which has 1.
    QCOMPARE(m_editor.evaluate(QStringLiteral("app.menuBar.count")).toInt(), 2);
}

void tst_PlannexWindow::systemLanguageIsTranslated_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("welcome");
    QTest::newRow("fr") << QLocale::French << QStringLiteral("Bienvenue dans Corvane Plannex");
    QTest::newRow("ja") << QLocale::Japanese << QStringLiteral("Corvane Plannex へようこそ");
    QTest::newRow("nl") << QLocale::Dutch << QStringLiteral("Welkom bij Corvane Plannex");
    // There is no German translation, so the English source text has to stay.
    QTest::newRow("de: English") << QLocale::German << QStringLiteral("Welcome to the Corvane Plannex");
}

void tst_PlannexWindow::systemLanguageIsTranslated()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, welcome);
    // The start-up looks for its translations beside the program.
    const QString link = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    // The link stays in place after the first row, and creating it a second time would fail, so it
    // is made only when missing.
    if (!QFileInfo::exists(link))
        QVERIFY(QFile::link(QFileInfo(QStringLiteral(PLANNEX_BIN)).absolutePath() + QStringLiteral("/translations"), link));
    m_editor.stop();
    // A default-constructed QLocale copies the current default, which makes this the value to
    // restore.
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    const bool started = m_editor.start();
    // Put back before the result of the start is checked. A failing check leaves the function, and
    // later tests would then run in the wrong language.
    QLocale::setDefault(before);
    QVERIFY(started);
    // This shows that the translator is installed; the title below shows that the QML text made
    // use of it.
    QCOMPARE(QCoreApplication::translate("Welcome", "Welcome to the Corvane Plannex"), welcome);
    QObject* title = PageDriver::deepFind(m_editor.find(QStringLiteral("welcome")), QStringLiteral("welcomeTitle"));
    QVERIFY(title);
    QCOMPARE(title->property("text").toString(), welcome);
}

void tst_PlannexWindow::newProjectCreatesItsFolder()
{
    QObject* newProfile = m_editor.find(QStringLiteral("newProfButt"));
    // Without a project there is nowhere to put a profile, so the button stays off until one
    // exists.
    QVERIFY(!newProfile->property("enabled").toBool());

    const QString folder = createProject(QStringLiteral("Stage"));
    QVERIFY(!folder.isEmpty());
    QVERIFY(QFileInfo(folder).fileName().startsWith(QStringLiteral("Stage")));
    // A new project is on disk at once, before any save: its project file, the global settings and
    // an empty place for the profiles.
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/project.qorproj")));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/globalSettings.qorglbl")));
    QVERIFY(QFileInfo(folder + QStringLiteral("/workspace")).isDir());
    QVERIFY(newProfile->property("enabled").toBool());
    QCOMPARE(m_editor.read(QStringLiteral("project"), "name").toString(), QStringLiteral("Stage"));
}

void tst_PlannexWindow::newProfileIsSavedAndExported()
{
    const QString folder = createProject(QStringLiteral("Show"));
    QVERIFY(!folder.isEmpty());
    addSwitchProfile(QStringLiteral("FOH"));
    QCOMPARE(m_editor.read(QStringLiteral("container"), "pageIdx").toInt(), 1);
    // The index and the label agree here because page 0, where kind and model are chosen, is not
    // counted: pages 1 to 4 follow it.
    QCOMPARE(m_editor.read(QStringLiteral("pageIndication"), "text").toString(), QStringLiteral("1/4"));

    QObject* save = m_editor.find(QStringLiteral("saveButtonProfile"));
    QVERIFY(save->property("buttonEnabled").toBool());
    QMetaObject::invokeMethod(save, "buttonClicked");
    // Saving writes two things: the editor's own document in workspace and the exported profile in
    // profiles. Both names join the profile name and the short model name, here FOH and SM10.
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/workspace/FOH_SM10.qorprof")));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/profiles/FOH_SM10")));
    // Save goes off again once nothing is left to save.
    QTRY_VERIFY(!save->property("buttonEnabled").toBool());
    QCOMPARE(m_editor.evaluate(QStringLiteral("preLoader.newProfileModel")).toString(), QStringLiteral("Stramor 10"));
}

void tst_PlannexWindow::saveReportsAFailure()
{
    const QString folder = createProject(QStringLiteral("Locked"));
    QVERIFY(!folder.isEmpty());
    addSwitchProfile(QStringLiteral("Desk"));
    // A file where the workspace folder should be: nothing can be written.
    QVERIFY(QDir(folder + QStringLiteral("/workspace")).removeRecursively());
    QFile blocker(folder + QStringLiteral("/workspace"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QMetaObject::invokeMethod(m_editor.find(QStringLiteral("saveButtonProfile")), "buttonClicked");
    QMessageBox* box = EditorHarness::messageBox();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Error saving Profile"));
    QVERIFY(box->text().contains(QStringLiteral("writable")));
    QVERIFY(EditorHarness::answer(QMessageBox::Ok));
    // After the failure the profile still counts as unsaved and Save stays on, so the user can try
    // again once the folder is writable.
    QVERIFY(m_editor.find(QStringLiteral("saveButtonProfile"))->property("buttonEnabled").toBool());
    QVERIFY(!m_editor.evaluate(QStringLiteral("preLoader.container.isSaved")).toBool());
}

void tst_PlannexWindow::projectErrorDisablesSave()
{
    QVERIFY(!createProject(QStringLiteral("Pass")).isEmpty());
    addSwitchProfile(QStringLiteral("Rack"));
    QObject* save = m_editor.find(QStringLiteral("saveButtonProfile"));
    QVERIFY(save->property("buttonEnabled").toBool());

    QObject* password = m_editor.find(QStringLiteral("globalNewPassword"));
    // Only the first of the two password fields is filled, so they differ and the project has an
    // error, while the profile itself has none.
    password->setProperty("text", QStringLiteral("secret"));
    QMetaObject::invokeMethod(password, "textEdited");
    QTRY_VERIFY(m_editor.evaluate(QStringLiteral("preLoader.project.hasError != 0")).toBool());
    // An error in the project settings blocks saving the profile too, and the tooltip has to give
    // the project as the reason.
    QVERIFY(!save->property("buttonEnabled").toBool());
    QObject* tip = m_editor.find(QStringLiteral("saveProfileTip"));
    QCOMPARE(tip->property("text").toString(), QStringLiteral("Project settings contains one or more errors..."));
    // The tooltip shows only while the mouse is over the button, hence the real mouse movement.
    hover(m_editor.window(), save);
    QTRY_VERIFY(tip->property("visible").toBool());

    // On the settings screen both of its buttons refuse while the passwords differ.
    m_editor.evaluate(QStringLiteral("preLoader.pageSettings.popUp.open()"));
    QObject* popUpSave = m_editor.find(QStringLiteral("saveButtonPopUp"));
    QObject* popUpClose = m_editor.find(QStringLiteral("discardPopUp"));
    QTRY_VERIFY(popUpSave->property("visible").toBool());
    QVERIFY(!popUpSave->property("buttonEnabled").toBool());
    // Closing is refused along with saving, so the wrong passwords cannot be left behind by
    // shutting the screen.
    QVERIFY(!popUpClose->property("buttonEnabled").toBool());
    QCOMPARE(m_editor.find(QStringLiteral("savePopUpTip"))->property("text").toString(),
             QStringLiteral("Selected profile contains one or more errors..."));
    QObject* closeTip = m_editor.find(QStringLiteral("discardPopUpTip"));
    QCOMPARE(closeTip->property("text").toString(), QStringLiteral("Project settings contains one or more errors..."));
    hover(m_editor.window(), popUpClose);
    QTRY_VERIFY(closeTip->property("visible").toBool());

    // Matching passwords: the global change can be saved.
    QObject* confirm = m_editor.find(QStringLiteral("globalConfirmPassword"));
    confirm->setProperty("text", QStringLiteral("secret"));
    QMetaObject::invokeMethod(confirm, "textEdited");
    QTRY_VERIFY(popUpSave->property("buttonEnabled").toBool());
    // The same button reads "Close" when there is nothing to discard on the screen and "Discard"
    // when the global settings have changed.
    QCOMPARE(popUpClose->property("buttonText").toString(), QStringLiteral("Discard"));

    // Discard brings back the stored global settings and closes the screen.
    QMetaObject::invokeMethod(popUpClose, "buttonClicked");
    QMessageBox* box = EditorHarness::messageBox();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Discard changes?"));
    QVERIFY(EditorHarness::answer(QMessageBox::Yes));
    QTRY_VERIFY(!m_editor.find(QStringLiteral("settingsPopup"))->property("visible").toBool());
    // The stored password was empty, so empty is what has to come back, not the typed "secret".
    QCOMPARE(m_editor.read(QStringLiteral("project"), "globalNewPassword").toString(), QString());
    QCOMPARE(m_editor.evaluate(QStringLiteral("preLoader.project.hasError")).toInt(), 0);
}

void tst_PlannexWindow::unsavedChangesAskBeforeNewOrOpen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    // The two buttons share the question but not its text, so the text tells which action is about
    // to happen.
    QTest::newRow("new") << "newProjButt" << "a new Project will be created";
    QTest::newRow("open") << "openProjButt" << "the chosen Project will be opened";
}

void tst_PlannexWindow::unsavedChangesAskBeforeNewOrOpen()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    QVERIFY(!createProject(QStringLiteral("Busy")).isEmpty());
    addSwitchProfile(QStringLiteral("Unsaved"));

    m_editor.call(button, "clicked");
    QMessageBox* box = EditorHarness::messageBox();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Discard changes?"));
    QVERIFY(box->text().contains(text));
    // With "No" the action has to end here: the profile stays and no file dialog follows.
    QVERIFY(EditorHarness::answer(QMessageBox::No));
    QCOMPARE(m_editor.evaluate(QStringLiteral("preLoader.project.profiles.count")).toInt(), 1);
    // Waits up to 300 ms, because a dialog opened by mistake would appear only after the answer.
    QVERIFY(!EditorHarness::fileDialog(300));
}

void tst_PlannexWindow::renamingAProfileRefusesASlash()
{
    QVERIFY(!createProject(QStringLiteral("Names")).isEmpty());
    addSwitchProfile(QStringLiteral("Good"));
    QObject* entry = m_editor.evaluate(QStringLiteral("preLoader.drawer.profileList.currentItem")).value<QObject*>();
    QVERIFY(entry);
    // The entry is read-only in the list until a rename starts, and that state tells later whether
    // the rename is still going on.
    m_editor.call(QStringLiteral("drawer"), "startRename");
    QVERIFY(!entry->property("readOnly").toBool());
    // The profile name becomes part of a file name, where a slash would separate folders.
    entry->setProperty("text", QStringLiteral("a/b"));
    QMetaObject::invokeMethod(entry, "editingFinished");
    QMessageBox* box = EditorHarness::messageBox();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Error renaming Profile"));
    QVERIFY(box->text().contains(QStringLiteral("Only alphanumeric")));
    QVERIFY(EditorHarness::answer(QMessageBox::Ok));
    // After the refusal the entry stays open for editing, so the name can be corrected, while the
    // model keeps the old one.
    QVERIFY(!entry->property("readOnly").toBool());
    QCOMPARE(m_editor.evaluate(QStringLiteral("preLoader.project.profiles.get(0).name")).toString(),
             QStringLiteral("Good"));
}

void tst_PlannexWindow::closingWithUnsavedChangesAsks()
{
    QVERIFY(!createProject(QStringLiteral("Close")).isEmpty());
    addSwitchProfile(QStringLiteral("Open"));
    // The first attempt is answered with "No" and must leave the window open; the second, answered
    // with "Yes", closes it.
    m_editor.window()->close();
    QVERIFY(EditorHarness::answer(QMessageBox::No));
    QVERIFY(m_editor.window()->isVisible());
    m_editor.window()->close();
    QVERIFY(EditorHarness::answer(QMessageBox::Yes));
    QTRY_VERIFY(!m_editor.window()->isVisible());
}

void tst_PlannexWindow::closingWithoutChangesClosesAtOnce()
{
    QVERIFY(!createProject(QStringLiteral("Tidy")).isEmpty());
    addSwitchProfile(QStringLiteral("Saved"));
    saveCurrentProfile();
    // Makes sure that the save really left nothing open, since otherwise a missing question would
    // be the fault of the test's own setup.
    QVERIFY(!m_editor.evaluate(QStringLiteral("preLoader.project.hasUnsavedChanges()")).toBool());
    m_editor.window()->close();
    QTRY_VERIFY(!m_editor.window()->isVisible());
    // Looks for a late question after the window is gone, for up to 300 ms.
    QVERIFY(!EditorHarness::messageBox(300));
}

void tst_PlannexWindow::newProjectWithoutProfilesNeverAsks()
{
    QVERIFY(!createProject(QStringLiteral("Empty")).isEmpty());
    // Changes a project setting without adding a profile. The project then has unsaved changes,
    // yet New Project goes straight on to its file dialog.
    m_editor.evaluate(QStringLiteral("preLoader.project.set_globalNewPassword('changed')"));
    QVERIFY(m_editor.evaluate(QStringLiteral("preLoader.project.hasUnsavedChanges()")).toBool());
    m_editor.call(QStringLiteral("newProjButt"), "clicked");
    QFileDialog* dialog = EditorHarness::fileDialog();
    QVERIFY(dialog);
    // No waiting is needed here: the file dialog is already open, and a question would have come
    // before it.
    QVERIFY(!EditorHarness::messageBox(0));
    // cleanup() rejects message boxes only, so the test closes the file dialog itself.
    dialog->reject();
}

void tst_PlannexWindow::deletingProfilesSelectsTheNewLast()
{
    QVERIFY(!createProject(QStringLiteral("Three")).isEmpty());
    for (const char* name : {"One", "Two", "Three"})
        addSwitchProfile(QString::fromLatin1(name));
    // A new profile becomes the current one at once, so the third has index 2.
    QCOMPARE(m_editor.evaluate(QStringLiteral("preLoader.drawer.profileList.currentIndex")).toInt(), 2);

    QVERIFY(deleteCurrentProfile());
    // With index 2 deleted, the selection moves to the new last entry, index 1, and its page is
    // opened as well.
    QCOMPARE(m_editor.evaluate(QStringLiteral("preLoader.drawer.profileList.currentIndex")).toInt(), 1);
    QCOMPARE(m_editor.evaluate(QStringLiteral("preLoader.drawer.currentProfile.name")).toString(), QStringLiteral("Two"));
    QCOMPARE(m_editor.read(QStringLiteral("container"), "pageIdx").toInt(), 1);

    // Two more deletions empty the list. Index -1 then stands for "no profile", and the editor
    // goes back to the welcome screen.
    QVERIFY(deleteCurrentProfile());
    QVERIFY(deleteCurrentProfile());
    QCOMPARE(m_editor.evaluate(QStringLiteral("preLoader.drawer.profileList.currentIndex")).toInt(), -1);
    QCOMPARE(m_editor.read(QStringLiteral("container"), "pageIdx").toInt(), -1);
    QVERIFY(m_editor.item(QStringLiteral("welcome"))->isVisible());
}

void tst_PlannexWindow::discardRestoresASavedProfileAndDropsANewOne()
{
    QVERIFY(!createProject(QStringLiteral("Discard")).isEmpty());
    addSwitchProfile(QStringLiteral("Kept"));
    saveCurrentProfile();
    // The name inside the device model is a different value from the profile's name in the list;
    // this is the one that the test edits and expects back.
    const QString stored = m_editor.evaluate(QStringLiteral("preLoader.container.deviceModel.name")).toString();
    QObject* discard = m_editor.find(QStringLiteral("discardProfile"));
    // Right after a save there is nothing to go back to, so the button is off.
    QVERIFY(!discard->property("buttonEnabled").toBool());

    // A saved profile goes back to its document.
    m_editor.evaluate(QStringLiteral("preLoader.container.deviceModel.set_name('Edited')"));
    QTRY_VERIFY(discard->property("buttonEnabled").toBool());
    QMetaObject::invokeMethod(discard, "buttonClicked");
    QVERIFY(EditorHarness::answer(QMessageBox::Yes));
    // The profile keeps its place in the list and stays selected, although its content was taken
    // from the document again.
    QTRY_COMPARE(m_editor.evaluate(QStringLiteral("preLoader.drawer.profileList.currentIndex")).toInt(), 0);
    QCOMPARE(m_editor.evaluate(QStringLiteral("preLoader.container.deviceModel.name")).toString(), stored);
    QCOMPARE(m_editor.read(QStringLiteral("container"), "pageIdx").toInt(), 1);
    QVERIFY(!m_editor.evaluate(QStringLiteral("preLoader.container.isChanged")).toBool());

    // A profile never saved is dropped.
    addSwitchProfile(QStringLiteral("Draft"));
    // Edited in the same way as the saved profile, so that the missing document is the only
    // difference between the two cases.
    m_editor.evaluate(QStringLiteral("preLoader.container.deviceModel.set_name('Edited')"));
    QTRY_VERIFY(discard->property("buttonEnabled").toBool());
    QMetaObject::invokeMethod(discard, "buttonClicked");
    QVERIFY(EditorHarness::answer(QMessageBox::Yes));
    // Two profiles become one: with no document to return to, discarding removes the draft and
    // leaves "Kept" alone.
    QTRY_COMPARE(m_editor.evaluate(QStringLiteral("preLoader.project.profiles.count")).toInt(), 1);
    QCOMPARE(m_editor.evaluate(QStringLiteral("preLoader.project.profiles.get(0).name")).toString(), QStringLiteral("Kept"));
}

void tst_PlannexWindow::duplicateAndAddAProfileFile()
{
    const QString folder = createProject(QStringLiteral("Copies"));
    QVERIFY(!folder.isEmpty());
    addSwitchProfile(QStringLiteral("Orig"));
    saveCurrentProfile();

    QMetaObject::invokeMethod(m_editor.find(QStringLiteral("duplicateProfile")), "triggered");
    QTRY_COMPARE(m_editor.evaluate(QStringLiteral("preLoader.project.profiles.count")).toInt(), 2);
    QCOMPARE(m_editor.evaluate(QStringLiteral("preLoader.drawer.profileList.currentIndex")).toInt(), 1);
    // The copy keeps the name of its original, so two profiles of one name may stand in the list.
    QCOMPARE(m_editor.evaluate(QStringLiteral("preLoader.drawer.currentProfile.name")).toString(), QStringLiteral("Orig"));
    QCOMPARE(m_editor.read(QStringLiteral("container"), "pageIdx").toInt(), 1);

    m_editor.call(QStringLiteral("openProfButt"), "clicked");
    // Adds the project's own stored document once more. It becomes a third entry at the end and
    // does not replace the first.
    QVERIFY(EditorHarness::choose(folder + QStringLiteral("/workspace/Orig_SM10.qorprof")));
    QTRY_COMPARE(m_editor.evaluate(QStringLiteral("preLoader.project.profiles.count")).toInt(), 3);
    QCOMPARE(m_editor.evaluate(QStringLiteral("preLoader.drawer.profileList.currentIndex")).toInt(), 2);
    QCOMPARE(m_editor.read(QStringLiteral("container"), "pageIdx").toInt(), 1);
}

void tst_PlannexWindow::renamingTheProjectToAnExistingFolder()
{
    const QString folder = createProject(QStringLiteral("Alpha"));
    QVERIFY(!folder.isEmpty());
    const QDir parent = QFileInfo(folder).dir();
    // The name is taken by an empty folder beside the project's folder, the place the project
    // would move to when renamed.
    QVERIFY(parent.mkdir(QStringLiteral("Taken")));

    QObject* label = m_editor.find(QStringLiteral("projectLabel"));
    QMetaObject::invokeMethod(label, "editMode");
    label->setProperty("text", QStringLiteral("Taken"));
    QMetaObject::invokeMethod(label, "editingFinished");
    QMessageBox* box = EditorHarness::messageBox();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Folder name already exists"));
    QVERIFY(EditorHarness::answer(QMessageBox::Ok));
    // The label shows the old name again but stays editable, so another name can be tried at once.
    // Neither the project's name nor its folder has changed.
    QCOMPARE(label->property("text").toString(), QStringLiteral("Alpha"));
    QVERIFY(!label->property("readOnly").toBool());
    QCOMPARE(m_editor.read(QStringLiteral("project"), "name").toString(), QStringLiteral("Alpha"));
    QVERIFY(QFileInfo(folder).isDir());
}

void tst_PlannexWindow::openingAProjectShowsItsLastProfile_data()
{
    QTest::addColumn<bool>("stillNew");
    QTest::addColumn<int>("page");
    // The page column is the one expected after reopening: page 1 for a finished profile, page 0
    // where kind and model are still to be chosen.
    QTest::newRow("kind and model chosen") << false << 1;
    QTest::newRow("still new") << true << 0;
}

void tst_PlannexWindow::openingAProjectShowsItsLastProfile()
{
    QFETCH(bool, stillNew);
    QFETCH(int, page);
    const QString folder = createProject(QStringLiteral("Reopen"));
    QVERIFY(!folder.isEmpty());
    addSwitchProfile(QStringLiteral("First"));
    saveCurrentProfile();
    addSwitchProfile(QStringLiteral("Second"));
    saveCurrentProfile();
    if (stillNew) {
        // As a profile whose kind and model were never chosen is stored.
        for (const QFileInfo& file : QDir(folder + QStringLiteral("/workspace")).entryInfoList(QDir::Files)) {
            // Both stored documents get the mark, so the outcome does not depend on which of them
            // is read last.
            QJsonObject document;
            QCOMPARE(BinaryJson::readFile(file.filePath(), &document), BinaryJson::ReadStatus::Ok);
            document.insert(QStringLiteral("isNew"), true);
            QVERIFY(BinaryJson::writeFile(file.filePath(), document));
        }
    }

    // The restart drops everything held in memory, so the project that follows comes from the
    // files alone.
    m_editor.stop();
    QVERIFY(m_editor.start());
    m_editor.find(QStringLiteral("updateTimer"))->setProperty("running", false);
    m_editor.call(QStringLiteral("openProjButt"), "clicked");
    QVERIFY(EditorHarness::choose(folder + QStringLiteral("/project.qorproj")));
    QTRY_COMPARE(m_editor.evaluate(QStringLiteral("preLoader.project.profiles.count")).toInt(), 2);
    // Index 1 is the last of the two profiles.
    QCOMPARE(m_editor.evaluate(QStringLiteral("preLoader.drawer.profileList.currentIndex")).toInt(), 1);
    QCOMPARE(m_editor.read(QStringLiteral("container"), "pageIdx").toInt(), page);
    // The drawer opens by itself, a moment after the project is loaded.
    QTRY_VERIFY(m_editor.read(QStringLiteral("drawer"), "opened").toBool());
}

void tst_PlannexWindow::nodePagesCountFromTheQuickSetup()
{
    QVERIFY(!createProject(QStringLiteral("Nodes")).isEmpty());
    QVERIFY(PageDriver(m_editor).addProfile(QStringLiteral("Rack"), true, QStringLiteral("Relaybox8 Rack MkII"),
                                            QStringLiteral("4.3.x")));
    QObject* back = m_editor.find(QStringLiteral("backButton"));
    // Not configured yet: the quick set-up is page 0 of 3.
    QCOMPARE(m_editor.read(QStringLiteral("pageIndication"), "text").toString(), QStringLiteral("0/3"));
    // There is nothing before the quick set-up, so Back stays off.
    QVERIFY(!back->property("enabled").toBool());

    m_editor.call(QStringLiteral("nextButton"), "clicked");
    QVERIFY(m_editor.evaluate(QStringLiteral("preLoader.container.isNodeConfigured")).toBool());
    QCOMPARE(m_editor.read(QStringLiteral("pageIndication"), "text").toString(), QStringLiteral("1/3"));
    // Back stays off on the first page too, so Next is the only way out of the quick set-up and it
    // is not entered again from here.
    QVERIFY(!back->property("enabled").toBool());
    m_editor.call(QStringLiteral("nextButton"), "clicked");
    QCOMPARE(m_editor.read(QStringLiteral("pageIndication"), "text").toString(), QStringLiteral("2/3"));
    QVERIFY(back->property("enabled").toBool());

    // Chosen again in the drawer, the configured node opens on its first page after the quick set-up.
    m_editor.evaluate(QStringLiteral("preLoader.drawer.setPageIndex(1)"));
    // For a node the label is one behind the page index, because the quick set-up takes index 1
    // and counts as 0. Asking for page 1 therefore opens index 2, labelled 1/3.
    QCOMPARE(m_editor.read(QStringLiteral("container"), "pageIdx").toInt(), 2);
    QCOMPARE(m_editor.read(QStringLiteral("pageIndication"), "text").toString(), QStringLiteral("1/3"));
}

void tst_PlannexWindow::testModeSkipsTheDialogs()
{
    // New Project goes straight into Documents; renamed, it becomes the test switch project.
    m_editor.evaluate(QStringLiteral("VrkStyles.setTest(); VrkStyles.setTestSwitch()"));
    m_editor.call(QStringLiteral("newProjButt"), "clicked");
    QVERIFY(!EditorHarness::fileDialog(300));
    QObject* label = m_editor.find(QStringLiteral("projectLabel"));
    // The new project's label goes into editing without a click, ready for the name.
    QTRY_VERIFY(!label->property("readOnly").toBool());
    label->setProperty("text", QStringLiteral("TestSwitch"));
    QMetaObject::invokeMethod(label, "editingFinished");
    // This name is fixed, without a number from the counter. The folder must not exist beforehand,
    // as renaming to an existing folder is refused.
    const QString folder = documents() + QStringLiteral("/TestSwitch");
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/project.qorproj")));
    addSwitchProfile(QStringLiteral("Bench"));
    saveCurrentProfile();

    // Open Project takes it without a dialog.
    m_editor.stop();
    QVERIFY(m_editor.start());
    m_editor.find(QStringLiteral("updateTimer"))->setProperty("running", false);
    m_editor.evaluate(QStringLiteral("VrkStyles.setTest(); VrkStyles.setTestSwitch()"));
    m_editor.call(QStringLiteral("openProjButt"), "clicked");
    QVERIFY(!EditorHarness::fileDialog(300));
    QCOMPARE(m_editor.read(QStringLiteral("project"), "name").toString(), QStringLiteral("TestSwitch"));
    QCOMPARE(m_editor.evaluate(QStringLiteral("preLoader.project.profiles.count")).toInt(), 1);
    QCOMPARE(m_editor.read(QStringLiteral("container"), "pageIdx").toInt(), 1);

    // No test node project: nothing but a debug line.
    m_editor.stop();
    QVERIFY(m_editor.start());
    m_editor.find(QStringLiteral("updateTimer"))->setProperty("running", false);
    // Only the first switch is set this time, without the one for the switch project, so Open
    // Project looks for a node project.
    m_editor.evaluate(QStringLiteral("VrkStyles.setTest()"));
    // The line is a diagnostic one, in a category off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("plannex.qml.debug=true"));
    // Has to be registered before the click. It also makes the test fail if the message never
    // comes, so it checks the line as well as hiding it from the output.
    QTest::ignoreMessage(QtDebugMsg, "Could not open test project");
    m_editor.call(QStringLiteral("openProjButt"), "clicked");
    // The filter applies to the whole process, so it is taken back before the next test.
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(!EditorHarness::fileDialog(300));
    QVERIFY(!EditorHarness::messageBox(300));
    // The project is still the untouched one of the start, which shows that nothing was opened.
    QVERIFY(m_editor.read(QStringLiteral("project"), "isNew").toBool());
}

void tst_PlannexWindow::aboutScreenInTheBottomBar()
{
    QVERIFY(!createProject(QStringLiteral("About")).isEmpty());
    addSwitchProfile(QStringLiteral("Shown"));
    QVERIFY(m_editor.find(QStringLiteral("nextButton"))->property("enabled").toBool());

    m_editor.evaluate(QStringLiteral("app.openAboutPopup()"));
    QObject* label = m_editor.find(QStringLiteral("popUpLabel"));
    QTRY_VERIFY(label->property("visible").toBool());
    QCOMPARE(label->property("text").toString(), QStringLiteral("About"));
    QObject* close = m_editor.find(QStringLiteral("discardPopUp"));
    QVERIFY(close->property("visible").toBool());
    // Nothing can be discarded on the About screen, so the button reads "Close" here.
    QCOMPARE(close->property("buttonText").toString(), QStringLiteral("Close"));
    QVERIFY(close->property("buttonEnabled").toBool());
    QObject* popUpSave = m_editor.find(QStringLiteral("saveButtonPopUp"));
    QVERIFY(popUpSave->property("visible").toBool());
    QVERIFY(!popUpSave->property("buttonEnabled").toBool());
    // The pop-up's buttons replace those of the profile, and page changes are locked while the
    // screen is open.
    for (const char* hidden : {"discardProfile", "saveButtonProfile"})
        QVERIFY2(!m_editor.find(QString::fromLatin1(hidden))->property("visible").toBool(), hidden);
    for (const char* disabled : {"backButton", "nextButton"})
        QVERIFY2(!m_editor.find(QString::fromLatin1(disabled))->property("enabled").toBool(), disabled);

    // Unsaved global changes without errors: the pop-up Save takes them; About still only closes.
    m_editor.evaluate(QStringLiteral("preLoader.project.set_globalNewPassword('x'); "
                                     "preLoader.project.set_globalConfirmPassword('x')"));
    // Both passwords are "x", so the project has changes and no error, which is what the pop-up
    // Save waits for.
    QTRY_VERIFY(popUpSave->property("buttonEnabled").toBool());
    QCOMPARE(close->property("buttonText").toString(), QStringLiteral("Close"));

    QMetaObject::invokeMethod(close, "buttonClicked");
    QTRY_VERIFY(!m_editor.find(QStringLiteral("aboutPopup"))->property("visible").toBool());
    QVERIFY(!label->property("visible").toBool());
    // Closing the screen brings the profile's buttons and the page buttons back.
    QVERIFY(m_editor.find(QStringLiteral("saveButtonProfile"))->property("visible").toBool());
    QVERIFY(m_editor.find(QStringLiteral("nextButton"))->property("enabled").toBool());
}

void tst_PlannexWindow::settingsWithoutGlobalGroups()
{
    m_editor.evaluate(QStringLiteral("preLoader.pageSettings.popUp.open()"));
    QObject* settings = m_editor.find(QStringLiteral("pageSettings"));
    QObject* combo = PageDriver::deepFind(settings, QStringLiteral("groupCombo"));
    QVERIFY(combo);
    // The reset happens while the settings screen is open, so the group list loses its entries
    // under a view that is already showing them.
    m_editor.evaluate(QStringLiteral("preLoader.project.resetProject()"));
    QCOMPARE(m_editor.evaluate(QStringLiteral("preLoader.project.globalGroupModel.count")).toInt(), 0);
    QTRY_COMPARE(combo->property("count").toInt(), 0);
    QCOMPARE(combo->property("displayText").toString(), QString());
    // The group editor shows no group and writes nothing.
    QVERIFY(m_editor.evaluate(QStringLiteral("preLoader.pageSettings.popUp.contentItem !== null")).toBool());
    // With no groups left, the current group has to be null and not a leftover of the old list.
    QVERIFY(!m_editor.read(QStringLiteral("globalGroupView"), "currentGroup").value<QObject*>());
}

void tst_PlannexWindow::settingsSurviveARestart()
{
    QObject* hex = m_editor.find(QStringLiteral("hexBox"));
    QObject* stats = m_editor.find(QStringLiteral("statsBox"));
    QVERIFY(!hex->property("checked").toBool());
    QVERIFY(!stats->property("checked").toBool());
    hex->setProperty("checked", true);
    stats->setProperty("checked", true);
    QCOMPARE(m_editor.evaluate(QStringLiteral("VrkStyles.isHexMode")).toBool(), true);

    // Only init() removes the stored settings, so this restart reads back what was ticked in the
    // start before it.
    m_editor.stop();
    QVERIFY(m_editor.start());
    QVERIFY(m_editor.find(QStringLiteral("hexBox"))->property("checked").toBool());
    QCOMPARE(m_editor.evaluate(QStringLiteral("VrkStyles.isHexMode")).toBool(), true);
    QCOMPARE(m_editor.evaluate(QStringLiteral("VrkStyles.gatherStats")).toBool(), true);
    m_editor.find(QStringLiteral("hexBox"))->setProperty("checked", false);
    m_editor.find(QStringLiteral("statsBox"))->setProperty("checked", false);
}

void tst_PlannexWindow::statisticsAreOptIn()
{
    HttpTestServer server;
    // Port 0 lets the system pick a free port, which is then read from the server's socket.
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    const quint16 port = server.findChild<QTcpServer*>() ? server.findChild<QTcpServer*>()->serverPort() : 0;
    QVERIFY(port != 0);
    QObject* provider = m_editor.find(QStringLiteral("provider"));
    // Set before anything is enabled, so that the first submission already goes to the local
    // server.
    provider->setProperty("feedbackServer", QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
    // Two profiles of one model: Next on page 0 counts each once.
    QVERIFY(!createProject(QStringLiteral("Stats")).isEmpty());
    addSwitchProfile(QStringLiteral("A"));
    addSwitchProfile(QStringLiteral("B"));

    // Off by default: "Submit" sends nothing.
    QCOMPARE(provider->property("enabled").toBool(), false);
    QMetaObject::invokeMethod(provider, "submit");
    // That nothing is sent can only be shown by waiting for a while and finding the server's list
    // empty.
    QTest::qWait(500);
    QCOMPARE(server.requests().size(), 0);

    // On: the first start's submission goes out at once, one POST.
    auto posts = [&server] {
        // Counts only POST requests to the submit address, so other requests made on the way do
        // not disturb the number.
        int n = 0;
        for (const auto& r : server.requests())
            n += r.method == "POST" && r.target.endsWith("/receiver/submit/Plannex");
        return n;
    };
    m_editor.find(QStringLiteral("statsBox"))->setProperty("checked", true);
    QVERIFY(provider->property("enabled").toBool());
    QTRY_COMPARE_WITH_TIMEOUT(posts(), 1, 15000);
    // A further second after the first POST, to see that no second one follows.
    QTest::qWait(1000);
    QCOMPARE(posts(), 1);
    QVERIFY(provider->property("enabled").toBool());

    // The submission carries the sources, ours among them.
    QByteArray body;
    // Keeps the body of the last POST; by the checks above there is exactly one.
    for (const auto& r : server.requests())
        if (r.method == "POST")
            body = r.body;
    const QJsonObject sent = QJsonDocument::fromJson(body).object();
    QVERIFY2(!sent.isEmpty(), body.constData());
    for (const char* key : {"applicationVersion", "qtVersion", "platform", "uuid", "pageRatio", "versionCount"})
        QVERIFY2(sent.contains(QLatin1String(key)), qPrintable(QString::fromLatin1(key) + QStringLiteral(" in ") + body));
    // Each source is an object of its own inside the JSON: gatherStats holds a field named value,
    // and modelCount holds one object per model with its count. Profiles A and B are both Stramor
    // 10, which gives 2.
    QCOMPARE(sent.value(QStringLiteral("gatherStats")).toObject().value(QStringLiteral("value")).toBool(), true);
    QCOMPARE(sent.value(QStringLiteral("modelCount")).toObject().value(QStringLiteral("Stramor 10"))
                 .toObject().value(QStringLiteral("count")).toInt(), 2);

    // Unchecking sends nothing more.
    m_editor.find(QStringLiteral("statsBox"))->setProperty("checked", false);
    QMetaObject::invokeMethod(provider, "submit");
    QTest::qWait(1000);
    QCOMPARE(posts(), 1);
    QVERIFY(!provider->property("enabled").toBool());

    // Checked again within the interval: on, without another submission.
    m_editor.find(QStringLiteral("statsBox"))->setProperty("checked", true);
    QVERIFY(provider->property("enabled").toBool());
    QTest::qWait(1000);
    QCOMPARE(posts(), 1);
    // The feedback library's own settings file must not turn up in the home folder.
    QVERIFY(!QFileInfo::exists(QDir::homePath() + QStringLiteral("/.config/KDE/UserFeedback.conf")));
}

void tst_PlannexWindow::documentNamesArePlainText()
{
    HttpTestServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    const quint16 port = server.findChild<QTcpServer*>()->serverPort();
    QVERIFY(!createProject(QStringLiteral("Names")).isEmpty());
    addSwitchProfile(QStringLiteral("Plain"));
    // Names as a document from elsewhere may carry them: shown, never fetched.
    const QString image = QStringLiteral("<img src=\\\"http://127.0.0.1:%1/%2.png\\\">").arg(port);
    // The three image addresses differ in their file name: profile, model and group. The quotes
    // inside them are escaped twice, once for C++ and once for the JavaScript string that the name
    // is put into.
    m_editor.evaluate(QStringLiteral("preLoader.drawer.currentProfile.set_name(\"%1\"); "
                                     "preLoader.container.deviceModel.set_name(\"%2\"); "
                                     "preLoader.project.globalGroupModel.get(0).set_name(\"%3\")")
                          .arg(image.arg(QStringLiteral("profile")), image.arg(QStringLiteral("model")),
                               image.arg(QStringLiteral("group"))));
    // The label's text still begins with the raw tag, as typed into the name.
    QVERIFY(m_editor.read(QStringLiteral("profileLabel"), "text").toString().startsWith(QStringLiteral("<img")));
    // The drawer and the settings screen are opened so that the names are really drawn there. A
    // label that took them for rich text would fetch the image, and the server would count a
    // request.
    m_editor.call(QStringLiteral("drawer"), "open");
    m_editor.evaluate(QStringLiteral("preLoader.pageSettings.popUp.open()"));
    QTest::qWait(1000);
    QCOMPARE(server.requests().size(), 0);
}

void tst_PlannexWindow::updateListShowsEachUpdate()
{
    HttpTestServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    const quint16 port = server.findChild<QTcpServer*>()->serverPort();
    // Written with entities because it goes into an XML attribute. Once the list is parsed, the
    // name contains a real image tag.
    const QByteArray image = QStringLiteral("&lt;img src=&quot;http://127.0.0.1:%1/x.png&quot;&gt;").arg(port).toUtf8();
    const QString updater = writeUpdater(
        "echo '<updates>'\n"
        "echo '<update name=\"Plannex " + image + "\" version=\"1.2.0\" size=\"1048576\"/>'\n"
        "echo '<update name=\"Drivers\" version=\"2.0\" size=\"2048\"/></updates>'\n");
    auto* tool = qobject_cast<MaintenanceTool*>(m_editor.find(QStringLiteral("maintenanceTool")));
    QVERIFY(tool);
    // The path has to be set before the check starts, as the check runs this program.
    tool->setUpdaterPath(updater);
    m_editor.evaluate(QStringLiteral("app.manualCheckForUpdates()"));
    QObject* dialog = m_editor.find(QStringLiteral("updateDetailDlg"));
    QTRY_VERIFY_WITH_TIMEOUT(dialog->property("visible").toBool(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(m_editor.find(QStringLiteral("updateTable"))->property("count").toInt(), 2, 30000);
    const QList<qint64> sizes{1048576, 2048};
    for (int row = 0; row < sizes.size(); ++row) {
        QObject* shown = nullptr;
        // Rows are created some time after the list is filled, so both the row and its size label
        // are polled for. The found label is kept in shown for the comparison below.
        QVERIFY(QTest::qWaitFor([&] {
            QObject* r = PageDriver::deepFind(dialog, QStringLiteral("updateRow%1").arg(row));
            return r && (shown = PageDriver::deepFind(r, QStringLiteral("sizeLabel")));
        }, 10000));
        // Uses the same locale as the dialog and counts in steps of 1024 with two decimals:
        // 1048576 bytes are exactly one megabyte and 2048 are two kilobytes.
        QCOMPARE(shown->property("text").toString(),
                 QLocale::system().formattedDataSize(sizes.at(row), 2, QLocale::DataSizeTraditionalFormat));
    }
    QTest::qWait(300);
    QCOMPARE(server.requests().size(), 0);
}

void tst_PlannexWindow::updateCheckSilenceAndErrors_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QString>("text");
    // The script runs without trouble but prints no list, which counts as "no update" and not as
    // an error.
    QTest::newRow("no update") << QByteArray("echo nothing\n") << false << "No updates available currently.";
    QTest::newRow("updater missing") << QByteArray() << true << "Could not check for updates.";
}

void tst_PlannexWindow::updateCheckSilenceAndErrors()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, missing);
    QFETCH(QString, text);
    // For the second row the path names a file that does not exist, so the program cannot be
    // started at all.
    const QString updater = missing ? documents() + QStringLiteral("/no-such-updater") : writeUpdater(script);
    auto* tool = qobject_cast<MaintenanceTool*>(m_editor.find(QStringLiteral("maintenanceTool")));
    QVERIFY(tool);
    tool->setUpdaterPath(updater);

    // The automatic check says nothing.
    QObject* timer = m_editor.find(QStringLiteral("updateTimer"));
    // Raises the timer's signal by hand, which runs the automatic check without waiting for its
    // interval.
    QMetaObject::invokeMethod(timer, "triggered");
    QTRY_VERIFY_WITH_TIMEOUT(tool->state() != MaintenanceTool::Running, 15000);
    // The check is over by now; a second is allowed for a message that must not come.
    QVERIFY(!EditorHarness::messageBox(1000));

    // The same updater gives the same result, but a check asked for by the user has to report it.
    m_editor.evaluate(QStringLiteral("app.manualCheckForUpdates()"));
    QMessageBox* box = EditorHarness::messageBox(15000);
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Check for updates"));
    // Compares only the beginning, so the message may go on with further details.
    QVERIFY2(box->text().startsWith(text), qPrintable(box->text()));
    QVERIFY(EditorHarness::answer(QMessageBox::Ok));
}

void tst_PlannexWindow::updateYesStartsTheUpdaterAndQuits()
{
    const QString calls = documents() + QStringLiteral("/updater-calls.txt");
    // Removes the record of an earlier run, whose lines would otherwise be counted with those of
    // this one.
    QFile::remove(calls);
    // The script plays both parts. Started with --updater it writes its arguments to the calls
    // file and ends; started in another way it prints a list with one update. It appends to the
    // file, so a second start would leave a second line.
    const QString updater = writeUpdater(
        "if [ \"$1\" = --updater ]; then echo \"$@\" >> '" + calls.toUtf8() + "'; exit 0; fi\n"
        "echo '<updates><update name=\"Plannex\" version=\"1.2.0\" size=\"10\"/></updates>'\n");
    auto* tool = qobject_cast<MaintenanceTool*>(m_editor.find(QStringLiteral("maintenanceTool")));
    QVERIFY(tool);
    tool->setUpdaterPath(updater);
    // The quit is counted here, not acted on: the test's own event loops go on.
    QQmlEngine* engine = m_editor.startup()->engine();
    // The null slot cuts every connection from this signal to the application object. Otherwise
    // the quit would end the event loops that the waiting macros below depend on.
    QObject::disconnect(engine, &QQmlEngine::quit, qApp, nullptr);
    QSignalSpy quit(engine, &QQmlEngine::quit);

    QObject* timer = m_editor.find(QStringLiteral("updateTimer"));
    // The automatic check is silent only when it finds nothing; with an update it opens the
    // dialog.
    QMetaObject::invokeMethod(timer, "triggered");
    QObject* dialog = m_editor.find(QStringLiteral("updateDetailDlg"));
    QTRY_VERIFY_WITH_TIMEOUT(dialog->property("visible").toBool(), 15000);
    QMetaObject::invokeMethod(dialog, "accept");
    QTRY_COMPARE(quit.count(), 1);
    // The updater is a separate process that may write its file only after the quit was requested,
    // so the file is waited for.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(calls), 15000);
    QFile file(calls);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // An exact match shows that the updater was started once and with this single argument.
    QCOMPARE(file.readAll().trimmed(), QByteArray("--updater"));
}

QTEST_MAIN(tst_PlannexWindow)
#include "tst_PlannexWindow.moc"
