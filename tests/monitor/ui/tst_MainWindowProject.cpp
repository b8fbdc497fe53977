/*
 * Drives the monitor's main window through its menu actions and its close event, then checks what
 * ends up in the settings store, on the preference pages and in the project archive on disk.
 * Prompts are answered from a queue filled before the action runs, and the queue's record shows
 * which boxes appeared. Settings travel in one direction: a test writes them to the store, has the
 * preference dialog read them, and then builds the window. Archives are made and inspected with
 * Python helpers, so the program's own zip code does not vouch for itself. Settings, credentials,
 * GlobalVar and the prompt queue are shared between tests and are put back before each one.
 */
#include "NoHostTestMain.h"
#include "DockWindow.h"
#include "GlobalVar.h"
#include "MainWindowImpl.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "PromptQueue.h"
#include "PythonZip.h"

#include <QAction>
#include <QJsonArray>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The tests compare the whole text of both questions, so these strings have to match the window's
// wording letter for letter.
const QString kNewQuestion = QStringLiteral("This will clear your complete project");
const QString kCloseQuestion = QStringLiteral("Do you want to save changes before quiting TessaraMonitor");

// Reads through a new QSettings object, so the result is what the store holds and not what a
// preference page shows. A key that is not set gives an invalid QVariant, which the tests use as
// "absent".
QVariant stored(const QString &key)
{
    return QSettings().value(key);
}

// Writes the values and flushes them. The preference pages do not follow by themselves: callers
// run readPreferences() afterwards when the program is to act on the new values.
void store(const QVariantMap &values)
{
    QSettings settings;
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.setValue(it.key(), it.value());
    settings.sync();
}

// Reads the value held by a preference page, the counterpart of stored(). Checking both tells a
// value that reached the store from one that also reached the pages.
QString pageValue(const QString &item, const QString &group, const QString &key)
{
    return Preferences::instance()->getPref(item, group, key).toString();
}

// Searches the window's whole object tree and returns the first action whose text is equal,
// including the "&" of the shortcut. Returns nullptr when none matches, for instance after a menu
// entry is renamed.
QAction *action(MainWindowImpl &window, const QString &text)
{
    for (QAction *a : window.findChildren<QAction *>()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// Each element of "entries" is itself an array with the name in first place. Without "entries" the
// list is empty, so a contains() check on it fails instead of crashing.
QStringList entryNames(const QJsonObject &zip)
{
    QStringList names;
    for (const QJsonValue &entry : zip.value("entries").toArray())
        names << entry.toArray().at(0).toString();
    return names;
}

// "group/key" of every key of an INI text as Python's configparser reads it
// (Qt writes the group General's keys without a section name of their own).
QStringList iniKeys(const QString &ini)
{
    // The parser options matter. Without optionxform the keys would come back in lower case and
    // "projectName" would not be found. strict=False accepts a section that occurs twice, as in
    // localSettingsStay, where a row such as RdmLogPref/storageLocation adds a second [RdmLogPref]
    // after the one holding placeLocation.
    const QString script = QStringLiteral(
        "import configparser, sys\n"
        "c = configparser.ConfigParser(interpolation=None, strict=False)\n"
        "c.optionxform = str\n"
        "c.read_string(sys.stdin.read())\n"
        "for s in c.sections():\n"
        "    for k in c[s]:\n"
        "        print(s + '/' + k)\n");
    return PythonZip::run(script, ini.toUtf8()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

// Qt Test runs the private slots: initTestCase() once, then init() before each test function and
// each data row, and cleanupTestCase() at the end. A slot ending in _data fills the table for the
// slot of the same name.
class tst_MainWindowProject : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // QSettings objects built without arguments find their store by the organization and
        // application name, so this comes before the first use of settings.
        MonitorApplication::setIdentity();
        // Several tests close the one visible window. With Qt's default that would ask the
        // application to quit in the middle of the run.
        QApplication::setQuitOnLastWindowClosed(false);
        CredentialStore::setInstance(&m_credentials);
        QVERIFY(m_dir.isValid());
        m_prompts = std::make_unique<PromptQueue>();
    }

    void cleanupTestCase()
    {
        // The credential store is detached last, so that the global state shuts down while
        // m_credentials is still installed, and no pointer to the member remains once the test
        // object is gone.
        m_prompts.reset();
        MainWindowImpl::shutdownGlobalState();
        CredentialStore::setInstance(nullptr);
    }

    void init()
    {
        {
            // Starts from an empty store, so that nothing a previous row wrote can decide the next
            // one. The three widget keys switch on the docks that layoutRoundTrip() moves, and the
            // three EnvAuto keys are off so that closing asks its question unless a row changes
            // them.
            QSettings settings;
            settings.clear();
            settings.setValue("Network/ip", "127.0.0.1");
            settings.setValue("Environment/widgetSet", 1);
            for (const char *key : {"widgetArtNetLog", "widgetNetworkDev", "widgetArtNetStats"})
                settings.setValue(QString("Environment/") + key, true);
            for (const char *key : {"autoLoadProject", "autoSaveProject", "dontAskToSave"})
                settings.setValue(QString("EnvAuto/") + key, false);
            settings.sync();
        }
        // Assigning a fresh store empties the credentials but keeps the object's address, so the
        // pointer given to setInstance() stays valid. It has to happen before the pages are read
        // again, because the mail page shows the password held here.
        m_credentials = MemoryCredentialStore();
        Preferences::instance()->dialog()->readPreferences();
        GlobalVar::instance()->parseCommandLine({"TessaraMonitor", "-nohost"});
        GlobalVar::instance()->clearProjectData();
        m_prompts->requests.clear();
        m_prompts->answers.clear();
    }

    // The File menu drives the project operations; every box and file
    // dialog goes through the prompt seam.
    void projectCommands_data()
    {
        // Each row names a menu command, the reply to its prompt and the state expected
        // afterwards. An empty archiveName means the command must not write an archive, which is
        // different from projectFile, the name the program holds as its open project.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer"); // a button, a file name, or "" for a cancelled dialog
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("fileDialog");
        QTest::addColumn<QString>("projectName"); // on the General page afterwards
        QTest::addColumn<QString>("projectFile"); // afterwards, relative to the test folder
        QTest::addColumn<QString>("archiveName"); // project name inside the archive written
        // Accepting New clears both the name on the page and the project file. Cancelling leaves
        // "Current" and current.tpj in place.
        QTest::newRow("New, Ok") << "&New Project" << "Ok" << kNewQuestion << QString() << QString() << QString()
                                 << QString();
        QTest::newRow("New, Cancel") << "&New Project" << "Cancel" << kNewQuestion << QString() << "Current"
                                     << "current.tpj" << QString();
        QTest::newRow("Open") << "&Open Project" << "other.tpj" << QString() << "Open Project" << "Other show"
                              << "other.tpj" << QString();
        QTest::newRow("Open, cancelled") << "&Open Project" << "" << QString() << "Open Project" << "Current"
                                         << "current.tpj" << QString();
        QTest::newRow("Save") << "&Save Project" << QString() << QString() << QString() << "Current"
                              << "current.tpj" << "Current";
        QTest::newRow("Save As, typed") << "Save Project As..." << "typed.tpj" << QString() << "Save File As"
                                        << "Current" << "typed.tpj" << "Current";
        // The suffix is added by the program: the dialog returns "bare", and both the file on disk
        // and the remembered project name must be "bare.tpj".
        QTest::newRow("Save As, typed without suffix") << "Save Project As..." << "bare" << QString()
                                                       << "Save File As" << "Current" << "bare.tpj" << "Current";
        QTest::newRow("Save As, cancelled") << "Save Project As..." << "" << QString() << "Save File As"
                                            << "Current" << "current.tpj" << QString();
    }
    // Brings the program to a known open project, triggers one command, and then compares in turn
    // the prompts, the page, the remembered file name and the folder's contents.
    void projectCommands()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(QString, question);
        QFETCH(QString, fileDialog);
        QFETCH(QString, projectName);
        QFETCH(QString, projectFile);
        QFETCH(QString, archiveName);
        GlobalVar *g = GlobalVar::instance();
        // Turns the row name into a folder name, "New, Ok" becoming "New_Ok". With a folder per
        // row, the listing of *.tpj files further down shows only what this row produced.
        const QString tag = QString(QTest::currentDataTag()).replace(' ', '_').remove(',');
        QDir folder(m_dir.filePath(tag));
        QVERIFY(folder.mkpath("."));
        QVERIFY(PythonZip::write(folder.filePath("other.tpj"),
                                 {{"TessaraData/settings.ini", "[GeneralProjInfoPref]\nprojectName=Other show\n"},
                                  {"TessaraData/networkdata.xml", "<!DOCTYPE NetworkDeviceData>\n<NetworkData/>\n"}}));
        // The open project, saved once; the archive is then removed so that
        // only what the command writes is found.
        store({{"GeneralProjInfoPref/projectName", "Current"}});
        // The page must hold "Current" before saveDataAs(), which also makes current.tpj the open
        // project. The rows with a cancelled prompt rely on that name.
        Preferences::instance()->dialog()->readPreferences();
        QVERIFY(g->saveDataAs(folder.filePath("current.tpj")));
        QVERIFY(QFile::remove(folder.filePath("current.tpj")));

        MainWindowImpl window;
        // Drops whatever was asked while the window was built, so the comparison below covers the
        // command alone.
        m_prompts->requests.clear();
        Prompt::Answer a;
        // One column serves both kinds of prompt: "Ok" and "Cancel" become buttons, other text
        // becomes a path in the row's folder. An empty answer leaves the path unset, which stands
        // for a cancelled file dialog.
        if (answer == "Ok")
            a.button = QMessageBox::Ok;
        else if (answer == "Cancel")
            a.button = QMessageBox::Cancel;
        else if (!answer.isEmpty())
            a.path = folder.filePath(answer);
        m_prompts->answer(a);
        QAction *act = action(window, command);
        QVERIFY(act);
        act->trigger();

        // Flattens the recorded prompts to strings, keeping their order. An "other:" entry is
        // never expected, so an error box makes the comparison fail and shows its title in the
        // output.
        QStringList asked;
        for (const Prompt::Request &r : qAsConst(m_prompts->requests)) {
            if (r.kind == Prompt::Kind::Question)
                asked << "question:" + r.text;
            else if (r.kind == Prompt::Kind::OpenFile || r.kind == Prompt::Kind::SaveFile)
                asked << "file:" + r.title;
            else
                asked << "other:" + r.title;
        }
        QStringList expected;
        if (!question.isEmpty())
            expected << "question:" + question;
        if (!fileDialog.isEmpty())
            expected << "file:" + fileDialog;
        QCOMPARE(asked, expected);
        QCOMPARE(pageValue("General", "GeneralProjInfoPref", "projectName"), projectName);
        QCOMPARE(g->projectFileName(), projectFile.isEmpty() ? QString() : folder.filePath(projectFile));

        // other.tpj was put there by the test and is in every listing. Save adds current.tpj,
        // giving "current.tpj, other.tpj"; a cancelled command adds nothing. The expected list is
        // sorted because the folder is listed by name, where "bare.tpj" comes before "other.tpj".
        const QStringList archives = folder.entryList({"*.tpj"}, QDir::Files, QDir::Name);
        QStringList expectedArchives{"other.tpj"};
        if (!archiveName.isEmpty())
            expectedArchives << projectFile;
        expectedArchives.sort();
        QCOMPARE(archives, expectedArchives);
        if (!archiveName.isEmpty()) {
            const QJsonObject zip = PythonZip::read(folder.filePath(projectFile));
            // isNull() is true only for an explicit JSON null. A report without "bad" gives an
            // undefined value and fails here too, so a failed read cannot pass as an intact
            // archive.
            QVERIFY(zip.value("bad").isNull());
            QVERIFY(entryNames(zip).contains("TessaraData/networkdata.xml"));
            QVERIFY2(zip.value("settings").toString().contains("projectName=" + archiveName),
                     qPrintable(zip.value("settings").toString()));
        }
    }

    // An archive may come from anyone: the keys of this computer and this
    // user never come back from it, and never go into one.
    void localSettingsStay_data()
    {
        // Each row plants a value for one key in an archive. Where "local" is invalid the key is
        // not set by the test, which covers the case that an import adds a key and not just that
        // it replaces one.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("local"); // invalid: not set here
        QTest::addColumn<QString>("fromArchive");
        QTest::newRow("interface address") << "Network/ip" << QVariant("127.0.0.1") << "10.66.0.1";
        QTest::newRow("interface name") << "Network/interface" << QVariant("lo") << "eth9";
        QTest::newRow("command senders") << "Network/commandAllowList" << QVariant() << "0.0.0.0/0";
        QTest::newRow("mail server") << "MailAccountPref/smtpServer" << QVariant("mail.local.test")
                                     << "mail.elsewhere.test";
        QTest::newRow("mail sender") << "MailAccountPref/senderEmail" << QVariant("me@local.test")
                                     << "spoof@elsewhere.test";
        QTest::newRow("mail user") << "MailAccountPref/userName" << QVariant("me") << "them";
        QTest::newRow("older mail password") << "MailAccountPref/password" << QVariant() << "planted-pw";
        QTest::newRow("older switch password") << "StramorTM/password" << QVariant() << "cGxhbnRlZA==";
        QTest::newRow("older node password") << "NodeTM/password" << QVariant() << "cGxhbnRlZA==";
        QTest::newRow("log folder") << "RdmLogPref/storageLocation" << QVariant("/var/tmp/rdmlog") << "/etc";
        QTest::newRow("daily mail on") << "RdmLogPref/dailyOnlineEmail" << QVariant(false) << "true";
        QTest::newRow("daily mail address") << "RdmLogPref/dailyOnlineEmailToAddress" << QVariant("me@local.test")
                                            << "spy@elsewhere.test";
        QTest::newRow("daily mail hour") << "RdmLogPref/dailyOnlineEmailHour" << QVariant(6) << "3";
        QTest::newRow("sequence number") << "RdmLogPref/logSequenceNo" << QVariant(812) << "5";
        QTest::newRow("log sound") << "LogMessages/sound/1" << QVariant("/usr/share/sounds/a.wav")
                                   << "/tmp/b.wav";
        QTest::newRow("lamp library") << "Lamp library/library_path_new" << QVariant("/srv/lamps") << "/tmp/x";
        // No archive may point the next library install elsewhere.
        QTest::newRow("library server") << "Lamp library/download_server" << QVariant("https://lamps.local.test/")
                                        << "http://elsewhere.test/";
        QTest::newRow("library server, default") << "Lamp library/download_server" << QVariant()
                                                 << "http://elsewhere.test/";
    }
    // Opens an archive holding two project keys and one local key, checks that only the project
    // keys arrive, then saves over the same archive and checks which keys it holds.
    void localSettingsStay()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, local);
        QFETCH(QString, fromArchive);
        GlobalVar *g = GlobalVar::instance();
        if (local.isValid())
            store({{key, local}});
        // The password goes into the credential store before the pages are read, since reading is
        // what brings it to the mail page. The comparison below confirms this, so that a later
        // "unchanged" really has something to compare.
        QVERIFY(m_credentials.write("MailAccountPref/password", "local-pw"));
        Preferences::instance()->dialog()->readPreferences();
        const QString pagePassword = pageValue("Mail", "MailAccountPref", "password");
        QCOMPARE(pagePassword, QString("local-pw"));
        // The later check compares two reads of the store. Comparing with the row's QVariant
        // instead could fail on type alone, as a settings backend may return a number or a bool as
        // a string.
        const QVariant before = stored(key);

        // Splits at the first slash only: "LogMessages/sound/1" gives the group "LogMessages" and
        // the name "sound/1".
        const QString group = key.section('/', 0, 0);
        const QString name = key.section('/', 1);
        QString ini = QString("[GeneralProjInfoPref]\nprojectName=Shared show\n"
                              "[RdmLogPref]\nplaceLocation=Hall C\n");
        // Uses the spelling of Qt's INI format, where a space in a group is %20 and a slash inside
        // a key is a backslash. "LogMessages/sound/1" is written as sound\1 under [LogMessages],
        // and "Lamp library" as [Lamp%20library]. Spelled otherwise, Qt would read a different key
        // and the row would prove nothing.
        ini += QString("[%1]\n%2=%3\n").arg(QString(group).replace(' ', "%20"), QString(name).replace('/', '\\'),
                                            fromArchive);
        const QString archive = m_dir.filePath(QString("shared-%1.tpj").arg(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY(PythonZip::write(archive, {{"TessaraData/settings.ini", ini}}));
        {
            // The archive's copy does carry the key, as Qt reads it.
            const QJsonObject zip = PythonZip::read(archive);
            const QString section = QString(group).replace(' ', "%20");
            QVERIFY(iniKeys(zip.value("settings").toString()).contains(section + "/" + QString(name).replace('/', '\\')));
        }

        MainWindowImpl window;
        m_prompts->requests.clear();
        Prompt::Answer open;
        open.path = archive;
        m_prompts->answer(open);
        action(window, "&Open Project")->trigger();
        // The opened archive is now the open project, which is why Save below needs no file dialog
        // and writes to this same path.
        QCOMPARE(g->projectFileName(), archive);

        // The project's own keys came back...
        QCOMPARE(pageValue("General", "GeneralProjInfoPref", "projectName"), QString("Shared show"));
        QCOMPARE(stored("RdmLogPref/placeLocation").toString(), QString("Hall C"));
        // ...this computer's did not, nor did the stored password change.
        QCOMPARE(stored(key), before);
        // Compares the complete contents of the credential store, so an additional entry fails as
        // well as a changed password.
        QCOMPARE(m_credentials.entries(), (QHash<QString, QString>{{"MailAccountPref/password", "local-pw"}}));
        QCOMPARE(pageValue("Mail", "MailAccountPref", "password"), QString("local-pw"));
        // The password must not appear in the plain settings either, whichever row is running.
        QVERIFY(!QSettings().contains("MailAccountPref/password"));

        // A copy the program saves carries none of them.
        store({{"LogMessages/sound/0", "/usr/share/sounds/x.wav"}, {"Network/commandAllowList", "127.0.0.1"},
               {"RdmLogPref/dailyOnlineEmailMinute", 5}});
        action(window, "&Save Project")->trigger();
        const QJsonObject saved = PythonZip::read(archive);
        QVERIFY(saved.value("bad").isNull());
        const QStringList keys = iniKeys(saved.value("settings").toString());
        // These two keys show that the save wrote the project's settings. Without them, an empty
        // settings file would pass the loop below.
        QVERIFY2(keys.contains("GeneralProjInfoPref/projectName"), qPrintable(keys.join(' ')));
        QVERIFY(keys.contains("RdmLogPref/placeLocation"));
        // configparser does not decode section names, so the lamp group is compared as
        // "Lamp%20library". RdmLogPref is split: placeLocation belongs to the project, while the
        // folder, the sequence number and the daily mail keys must be left out.
        for (const QString &k : keys) {
            const QString g0 = k.section('/', 0, 0);
            QVERIFY2(g0 != "Network" && g0 != "MailAccountPref" && g0 != "LogMessages" && g0 != "Lamp%20library"
                         && k != "RdmLogPref/storageLocation" && k != "RdmLogPref/logSequenceNo"
                         && !k.startsWith("RdmLogPref/dailyOnlineEmail"),
                     qPrintable(k));
        }
        // Searches the raw text, so the password is found under whatever key it might be written.
        QVERIFY(!saved.value("settings").toString().contains("local-pw"));
    }

    // Closing: the question, the save, the window and the layout keys.
    void close_data()
    {
        // The last three columns are the outcome: whether the question appears, whether an archive
        // exists afterwards, and whether the window closes.
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<bool>("autoSave");
        QTest::addColumn<bool>("dontAsk");
        QTest::addColumn<int>("answer");       // to the question, when asked
        QTest::addColumn<QString>("archive");  // "named", "blocked" (folder is a file) or "none"
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("closed");
        const int yes = QMessageBox::Yes, no = QMessageBox::No, cancel = QMessageBox::Cancel;
        // These rows fix the precedence. -test wins over autoSaveProject and closes without
        // saving; autoSaveProject wins over dontAskToSave and saves silently; dontAskToSave closes
        // without saving; the question comes when none of them is set.
        QTest::newRow("-test") << true << true << false << yes << "named" << false << false << true;
        QTest::newRow("autoSaveProject") << false << true << false << yes << "named" << false << true << true;
        QTest::newRow("autoSaveProject over dontAskToSave") << false << true << true << yes << "named" << false
                                                            << true << true;
        QTest::newRow("dontAskToSave") << false << false << true << yes << "named" << false << false << true;
        QTest::newRow("Yes") << false << false << false << yes << "named" << true << true << true;
        QTest::newRow("No") << false << false << false << no << "named" << true << false << true;
        QTest::newRow("Cancel") << false << false << false << cancel << "named" << true << false << false;
        // The save cannot write: the window stays, so nothing is lost.
        QTest::newRow("Yes, save fails") << false << false << false << yes << "blocked" << true << false << false;
        QTest::newRow("autoSaveProject, save fails") << false << true << false << yes << "blocked" << false
                                                     << false << false;
        // No project yet and the file dialog cancelled: closes all the same.
        QTest::newRow("Yes, file dialog cancelled") << false << false << false << yes << "none" << true << false
                                                    << true;
    }
    // Closes a visible window once and checks the return value, the prompts, the archive and the
    // layout keys against the row.
    void close()
    {
        QFETCH(bool, testMode);
        QFETCH(bool, autoSave);
        QFETCH(bool, dontAsk);
        QFETCH(int, answer);
        QFETCH(QString, archive);
        QFETCH(bool, asked);
        QFETCH(bool, saved);
        QFETCH(bool, closed);
        GlobalVar *g = GlobalVar::instance();
        store({{"EnvAuto/autoSaveProject", autoSave}, {"EnvAuto/dontAskToSave", dontAsk}});
        Preferences::instance()->dialog()->readPreferences();

        const QString tag = QString(QTest::currentDataTag()).replace(' ', '_').remove(',');
        QString path = m_dir.filePath(tag + ".tpj");
        // A regular file takes the place of the folder: "Yes_save_fails" is a file, so
        // "Yes_save_fails/show.tpj" cannot be created. Unlike a read-only folder, this also fails
        // for a user who may ignore permissions.
        if (archive == "blocked") {
            QFile blocker(m_dir.filePath(tag));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.write("a file where the archive's folder should be");
            blocker.close();
            path = m_dir.filePath(tag + "/show.tpj");
        }
        MainWindowImpl window;
        // For "none" no project name is set. path then names a file that nobody should create, and
        // the exists() check below expects it to be missing.
        if (archive != "none")
            g->setProjectFileName(path);
        if (testMode)
            g->parseCommandLine({"TessaraMonitor", "-nohost", "-test"});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        {
            // Removes both layout groups after the window is shown, so that keys found later were
            // written by the close. remove() on a group name takes its subkeys too.
            QSettings settings;
            settings.remove("mainwindowstate0");
            settings.remove("centralwidgetstate0");
        }
        m_prompts->requests.clear();
        Prompt::Answer a;
        a.button = QMessageBox::StandardButton(answer);
        m_prompts->answer(a);

        const bool accepted = window.close();
        // Rows that ask nothing leave the queued answer unused. It is dropped here so that it
        // cannot answer a later prompt.
        m_prompts->answers.clear();
        QCOMPARE(accepted, closed);
        QCOMPARE(window.isVisible(), !closed);

        QList<Prompt::Request> questions;
        QStringList others;
        for (const Prompt::Request &r : qAsConst(m_prompts->requests)) {
            if (r.kind == Prompt::Kind::Question)
                questions << r;
            else
                others << r.title;
        }
        QCOMPARE(questions.size(), asked ? 1 : 0);
        if (asked) {
            const Prompt::Request &q = questions.first();
            QCOMPARE(q.text, kCloseQuestion);
            QCOMPARE(q.title, QString());
            QCOMPARE(q.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            QCOMPARE(q.defaultButton, QMessageBox::Yes);
        }
        // Besides the question, a failed save shows a box titled "Save Project", and saving
        // without a project name opens "Save File As". The other rows expect no further prompt.
        QStringList expectedOthers;
        if (archive == "blocked" && (autoSave || answer == QMessageBox::Yes))
            expectedOthers << "Save Project";
        if (archive == "none" && answer == QMessageBox::Yes)
            expectedOthers << "Save File As";
        QCOMPARE(others, expectedOthers);

        QCOMPARE(QFileInfo::exists(path), saved);
        if (saved)
            QVERIFY(PythonZip::read(path).value("bad").isNull());
        // Layout is written exactly when the window closes. After Cancel or a failed save neither
        // group may have come back.
        QSettings settings;
        for (const char *key : {"pos", "maximized", "fullscreen", "geometry", "state"})
            QCOMPARE(settings.contains(QString("mainwindowstate0/") + key), closed);
        QCOMPARE(settings.contains("centralwidgetstate0/geometry"), closed);
        // A failed check returns before this line, which is why init() parses the same arguments
        // again before each row.
        g->parseCommandLine({"TessaraMonitor", "-nohost"});
    }

    // "size" is the normal size: never written while maximized or full screen.
    void layoutSize_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("sizeWritten");
        QTest::newRow("maximized") << int(Qt::WindowMaximized) << false;
        QTest::newRow("full screen") << int(Qt::WindowFullScreen) << false;
        QTest::newRow("normal") << int(Qt::WindowNoState) << true;
    }
    void layoutSize()
    {
        // Seeds 640x400 as the stored normal size. The maximized and full screen rows must leave
        // it alone, while the normal row resizes to 720x450 and must replace it. dontAskToSave
        // keeps the question out of the way.
        QFETCH(int, state);
        QFETCH(bool, sizeWritten);
        store({{"EnvAuto/dontAskToSave", true}, {"mainwindowstate0/size", QSize(640, 400)}});
        Preferences::instance()->dialog()->readPreferences();
        MainWindowImpl window;
        window.setWindowState(Qt::WindowState(state));
        if (state == Qt::WindowNoState)
            window.resize(720, 450);
        QVERIFY(window.close());
        QSettings settings;
        QCOMPARE(settings.value("mainwindowstate0/size").toSize(), sizeWritten ? QSize(720, 450) : QSize(640, 400));
        QCOMPARE(settings.value("mainwindowstate0/maximized").toBool(), state == Qt::WindowMaximized);
        QCOMPARE(settings.value("mainwindowstate0/fullscreen").toBool(), state == Qt::WindowFullScreen);
    }

    // A second window puts the docks and tool bars where the first left them.
    void layoutRoundTrip()
    {
        store({{"EnvAuto/dontAskToSave", true}});
        Preferences::instance()->dialog()->readPreferences();
        {
            // The inner scope destroys the first window before the second is built, so the layout
            // can only come through the settings written on close.
            MainWindowImpl first;
            first.show();
            QVERIFY(QTest::qWaitForWindowExposed(&first));
            // The docks exist because init() switched their widgets on; they are checked before
            // being moved since the calls below dereference them.
            QVERIFY(first.artNetLogDock() && first.networkStatDock() && first.networkDevicesDock());
            first.addDockWidget(Qt::BottomDockWidgetArea, first.artNetLogDock());
            first.addDockWidget(Qt::LeftDockWidgetArea, first.networkStatDock());
            first.networkDevicesDock()->hide();
            first.addToolBar(Qt::BottomToolBarArea, first.windowToolBar());
            QVERIFY(first.close());
        }
        MainWindowImpl second;
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QCOMPARE(second.dockWidgetArea(second.artNetLogDock()), Qt::BottomDockWidgetArea);
        QCOMPARE(second.dockWidgetArea(second.networkStatDock()), Qt::LeftDockWidgetArea);
        // One dock hidden and another visible shows that visibility is restored per dock and not
        // for the window as a whole.
        QVERIFY(!second.networkDevicesDock()->isVisible());
        QVERIFY(second.artNetLogDock()->isVisible());
        QCOMPARE(second.toolBarArea(second.windowToolBar()), Qt::BottomToolBarArea);
    }

private:
    // Shared by all tests in the class, so file names are built from the row names to keep rows
    // apart. The folder is deleted with the test object.
    QTemporaryDir m_dir;
    MemoryCredentialStore m_credentials;
    // Created in initTestCase() and released before the global shutdown, instead of living as long
    // as the test object.
    std::unique_ptr<PromptQueue> m_prompts;
};

int main(int argc, char *argv[])
{
    return runWithNoHost<tst_MainWindowProject>(argc, argv);
}

#include "tst_MainWindowProject.moc"
