#include "EditorHarness.h"
#include "EditorStartup.h"
#include "HttpTestServer.h"
#include "MaintenanceTool.h"

#include <QDir>
#include <QDirIterator>
#include <QQmlApplicationEngine>
#include <QSettings>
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
    void newProjectCreatesItsFolder();
    void newProfileIsSavedAndExported();
    void saveReportsAFailure();
    void projectErrorDisablesSave();
    void unsavedChangesAskBeforeNewOrOpen_data();
    void unsavedChangesAskBeforeNewOrOpen();
    void renamingAProfileRefusesASlash();
    void closingWithUnsavedChangesAsks();
    void settingsSurviveARestart();
    void statisticsAreOptIn();
    void updateListShowsEachUpdate();
    void updateCheckSilenceAndErrors_data();
    void updateCheckSilenceAndErrors();

private:
    QString documents() const;
    // New project in a fresh folder under Documents; returns the project folder.
    QString createProject(const QString& name);
    void addSwitchProfile(const QString& name);
    QString writeUpdater(const QByteArray& script);

    EditorHarness m_editor;
    int m_projects = 0;
};

void tst_PlannexWindow::initTestCase()
{
    QVERIFY(!qEnvironmentVariableIsEmpty("HOME"));
    QDir().mkpath(documents());
}

void tst_PlannexWindow::init()
{
    // Each test starts from the default user settings, except across its own restarts.
    QSettings().remove(QStringLiteral("Miscellaneous"));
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
    QStringList warnings = m_editor.guard().warnings();
    m_editor.guard().clear();
    m_editor.stop();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QString tst_PlannexWindow::documents() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString tst_PlannexWindow::createProject(const QString& name)
{
    const QString parent = documents() + QStringLiteral("/p%1").arg(++m_projects);
    QDir().mkpath(parent);
    m_editor.call(QStringLiteral("welcomeNewProject"), "clicked");
    if (!EditorHarness::choose(parent))
        return QString();
    QObject* label = m_editor.find(QStringLiteral("projectLabel"));
    if (!QTest::qWaitFor([label] { return !label->property("readOnly").toBool(); }, 5000))
        return QString();
    label->setProperty("text", name);
    QMetaObject::invokeMethod(label, "editingFinished");
    const QStringList made = QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return made.size() == 1 ? parent + QLatin1Char('/') + made.first() : QString();
}

void tst_PlannexWindow::addSwitchProfile(const QString& name)
{
    m_editor.call(QStringLiteral("newProfButt"), "clicked");
    QObject* field = m_editor.find(QStringLiteral("profileNameField"));
    field->setProperty("text", name);
    QMetaObject::invokeMethod(field, "textEdited");
    m_editor.call(QStringLiteral("nextButton"), "clicked");
}

QString tst_PlannexWindow::writeUpdater(const QByteArray& script)
{
    const QString path = documents() + QStringLiteral("/updater%1.sh").arg(++m_projects);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n" + script);
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

void tst_PlannexWindow::startsWithItsWindow()
{
    QCOMPARE(m_editor.window()->width(), 1024);
    QCOMPARE(m_editor.window()->height(), 768);
    QCOMPARE(qgetenv("QML_DISABLE_DISK_CACHE"), QByteArray("1"));
    QCOMPARE(m_editor.evaluate(QStringLiteral("isDebugBuild")).toBool(), false);
    QCOMPARE(m_editor.read(QStringLiteral("container"), "pageIdx").toInt(), -1);
    QVERIFY(m_editor.item(QStringLiteral("welcome"))->isVisible());
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Corvane"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.1.4"));

}

void tst_PlannexWindow::debugOptionShowsSubmitMenu()
{
    m_editor.stop();
    QVERIFY(m_editor.start({QStringLiteral("--debug")}));
    QVERIFY(m_editor.startup()->isDebugBuild());
    QCOMPARE(m_editor.evaluate(QStringLiteral("isDebugBuild")).toBool(), true);
    QVERIFY(m_editor.find(QStringLiteral("submitMenuItem")));
}

void tst_PlannexWindow::newProjectCreatesItsFolder()
{
    QObject* newProfile = m_editor.find(QStringLiteral("newProfButt"));
    QVERIFY(!newProfile->property("enabled").toBool());

    const QString folder = createProject(QStringLiteral("Stage"));
    QVERIFY(!folder.isEmpty());
    QVERIFY(QFileInfo(folder).fileName().startsWith(QStringLiteral("Stage")));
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
    QCOMPARE(m_editor.read(QStringLiteral("pageIndication"), "text").toString(), QStringLiteral("1/4"));

    QObject* save = m_editor.find(QStringLiteral("saveButtonProfile"));
    QVERIFY(save->property("buttonEnabled").toBool());
    QMetaObject::invokeMethod(save, "buttonClicked");
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/workspace/FOH_SM10.qorprof")));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/profiles/FOH_SM10")));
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
    password->setProperty("text", QStringLiteral("secret"));
    QMetaObject::invokeMethod(password, "textEdited");
    QTRY_VERIFY(m_editor.evaluate(QStringLiteral("preLoader.project.hasError != 0")).toBool());
    QVERIFY(!save->property("buttonEnabled").toBool());
    QCOMPARE(m_editor.find(QStringLiteral("saveProfileTip"))->property("text").toString(),
             QStringLiteral("Project settings contains one or more errors..."));
}

void tst_PlannexWindow::unsavedChangesAskBeforeNewOrOpen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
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
    QVERIFY(EditorHarness::answer(QMessageBox::No));
    QCOMPARE(m_editor.evaluate(QStringLiteral("preLoader.project.profiles.count")).toInt(), 1);
    QVERIFY(!EditorHarness::fileDialog(300));
}

void tst_PlannexWindow::renamingAProfileRefusesASlash()
{
    QVERIFY(!createProject(QStringLiteral("Names")).isEmpty());
    addSwitchProfile(QStringLiteral("Good"));
    QObject* entry = m_editor.evaluate(QStringLiteral("preLoader.drawer.profileList.currentItem")).value<QObject*>();
    QVERIFY(entry);
    m_editor.call(QStringLiteral("drawer"), "startRename");
    QVERIFY(!entry->property("readOnly").toBool());
    entry->setProperty("text", QStringLiteral("a/b"));
    QMetaObject::invokeMethod(entry, "editingFinished");
    QMessageBox* box = EditorHarness::messageBox();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Error renaming Profile"));
    QVERIFY(box->text().contains(QStringLiteral("Only alphanumeric")));
    QVERIFY(EditorHarness::answer(QMessageBox::Ok));
    QVERIFY(!entry->property("readOnly").toBool());
    QCOMPARE(m_editor.evaluate(QStringLiteral("preLoader.project.profiles.get(0).name")).toString(),
             QStringLiteral("Good"));
}

void tst_PlannexWindow::closingWithUnsavedChangesAsks()
{
    QVERIFY(!createProject(QStringLiteral("Close")).isEmpty());
    addSwitchProfile(QStringLiteral("Open"));
    m_editor.window()->close();
    QVERIFY(EditorHarness::answer(QMessageBox::No));
    QVERIFY(m_editor.window()->isVisible());
    m_editor.window()->close();
    QVERIFY(EditorHarness::answer(QMessageBox::Yes));
    QTRY_VERIFY(!m_editor.window()->isVisible());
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
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    const quint16 port = server.findChild<QTcpServer*>() ? server.findChild<QTcpServer*>()->serverPort() : 0;
    QVERIFY(port != 0);
    QObject* provider = m_editor.find(QStringLiteral("provider"));
    provider->setProperty("feedbackServer", QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));

    // Off by default: "Submit" sends nothing.
    QCOMPARE(provider->property("enabled").toBool(), false);
    QMetaObject::invokeMethod(provider, "submit");
    QTest::qWait(500);
    QCOMPARE(server.requests().size(), 0);

    // On: the first start's submission goes out at once, one POST.
    auto posts = [&server] {
        int n = 0;
        for (const auto& r : server.requests())
            n += r.method == "POST" && r.target.endsWith("/receiver/submit/Plannex");
        return n;
    };
    m_editor.find(QStringLiteral("statsBox"))->setProperty("checked", true);
    QVERIFY(provider->property("enabled").toBool());
    QTRY_COMPARE_WITH_TIMEOUT(posts(), 1, 15000);
    QTest::qWait(1000);
    QCOMPARE(posts(), 1);
    QVERIFY(provider->property("enabled").toBool());

    // Unchecking sends nothing more.
    m_editor.find(QStringLiteral("statsBox"))->setProperty("checked", false);
    QMetaObject::invokeMethod(provider, "submit");
    QTest::qWait(1000);
    QCOMPARE(posts(), 1);
    QVERIFY(!QFileInfo::exists(QDir::homePath() + QStringLiteral("/.config/KDE/UserFeedback.conf")));
}

void tst_PlannexWindow::updateListShowsEachUpdate()
{
    HttpTestServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    const quint16 port = server.findChild<QTcpServer*>()->serverPort();
    const QByteArray image = QStringLiteral("&lt;img src=&quot;http://127.0.0.1:%1/x.png&quot;&gt;").arg(port).toUtf8();
    const QString updater = writeUpdater(
        "echo '<updates>'\n"
        "echo '<update name=\"Plannex " + image + "\" version=\"1.2.0\" size=\"1048576\"/>'\n"
        "echo '<update name=\"Drivers\" version=\"2.0\" size=\"2048\"/></updates>'\n");
    auto* tool = qobject_cast<MaintenanceTool*>(m_editor.find(QStringLiteral("maintenanceTool")));
    QVERIFY(tool);
    tool->setUpdaterPath(updater);
    m_editor.evaluate(QStringLiteral("app.manualCheckForUpdates()"));
    QObject* dialog = m_editor.find(QStringLiteral("updateDetailDlg"));
    QTRY_VERIFY_WITH_TIMEOUT(dialog->property("visible").toBool(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(m_editor.find(QStringLiteral("updateTable"))->property("count").toInt(), 2, 30000);
    QTest::qWait(300);
    QCOMPARE(server.requests().size(), 0);
}

void tst_PlannexWindow::updateCheckSilenceAndErrors_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QString>("text");
    QTest::newRow("no update") << QByteArray("echo nothing\n") << false << "No updates available currently.";
    QTest::newRow("updater missing") << QByteArray() << true << "Could not check for updates.";
}

void tst_PlannexWindow::updateCheckSilenceAndErrors()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, missing);
    QFETCH(QString, text);
    const QString updater = missing ? documents() + QStringLiteral("/no-such-updater") : writeUpdater(script);
    auto* tool = qobject_cast<MaintenanceTool*>(m_editor.find(QStringLiteral("maintenanceTool")));
    QVERIFY(tool);
    tool->setUpdaterPath(updater);

    // The automatic check says nothing.
    QObject* timer = m_editor.find(QStringLiteral("updateTimer"));
    QMetaObject::invokeMethod(timer, "triggered");
    QTRY_VERIFY_WITH_TIMEOUT(tool->state() != MaintenanceTool::Running, 15000);
    QVERIFY(!EditorHarness::messageBox(1000));

    m_editor.evaluate(QStringLiteral("app.manualCheckForUpdates()"));
    QMessageBox* box = EditorHarness::messageBox(15000);
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Check for updates"));
    QVERIFY2(box->text().startsWith(text), qPrintable(box->text()));
    QVERIFY(EditorHarness::answer(QMessageBox::Ok));
}

QTEST_MAIN(tst_PlannexWindow)
#include "tst_PlannexWindow.moc"
