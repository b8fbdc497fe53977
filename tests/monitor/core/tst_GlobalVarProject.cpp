/*
 * Takes whole projects through saving, opening, clearing and loading at start, and checks the
 * archives, settings, prompts and signals that result. PromptRecorder answers in place of message
 * boxes and file dialogs, while PythonZip builds and reads archives for the tests. The tests share
 * one GlobalVar, one Preferences and one folder, so init() empties the settings, has the
 * preferences read again and clears the project before each test. Files in the shared folder stay
 * until the end of the run. Values written straight to the settings reach the preference pages
 * only after readPreferences().
 */
#include "FileUtils.h"
#include "GlobalVar.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "Prompt.h"
#include "PythonZip.h"
#include "XmlStoreFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Compared letter for letter with the comment in the archive, so it must stay in step with what
// saving writes, spelling included.
const QString kComment = QStringLiteral("This is a TessaraMonitor project archieve");
// This path is left out of the settings copy in an archive, and opening a project leaves the
// current value alone.
const QString kLampKey = QStringLiteral("Lamp library/library_path_new");

// Answers every prompt from a queue (default button once it runs dry) and
// keeps what was asked.
struct PromptRecorder
{
    // Copies, because the reference handed to the handler need not last beyond the call.
    QList<Prompt::Request> requests;
    // Taken from the front, so answers are queued in the order in which the prompts will appear.
    QList<Prompt::Answer> answers;
    PromptRecorder()
    {
        // The handler keeps a pointer to this object, so the recorder must stay where it is until
        // its destructor removes the handler. Recorders do not nest: a second one replaces the
        // first, and its end leaves no handler.
        Prompt::setHandler([this](const Prompt::Request &r) {
            requests.append(r);
            if (!answers.isEmpty())
                return answers.takeFirst();
            // The path stays as a new Answer has it, which makes an unanswered file dialog count
            // as cancelled. The tests for cancelling rely on this.
            Prompt::Answer a;
            a.button = r.defaultButton != QMessageBox::NoButton ? r.defaultButton : QMessageBox::Ok;
            return a;
        });
    }
    ~PromptRecorder() { Prompt::setHandler({}); }
    void answerPath(const QString &path)
    {
        Prompt::Answer a;
        a.path = path;
        answers << a;
    }
    void answerButton(QMessageBox::StandardButton button)
    {
        Prompt::Answer a;
        a.button = button;
        answers << a;
    }
};

// The result has the archive's "comment", the "entries" as arrays of name, method and flag bits,
// the "settings" text, and "bad", which is null when the checksums match.
QJsonObject readArchive(const QString &path)
{
    return PythonZip::read(path);
}

bool writeArchive(const QString &path, const QVariantMap &entries)
{
    return PythonZip::write(path, entries);
}

// A file that cannot be opened looks like an empty one. Tests that compare contents before and
// after therefore first check that the earlier bytes are not empty.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A QSettings made without arguments finds its place by the application's identity, so this works
// only after initTestCase() has set it.
QVariant stored(const QString &key)
{
    return QSettings().value(key);
}

// Goes around Preferences, so values it holds from an earlier read stay old until they are read
// again. sync() writes the change out at once.
void store(const QString &key, const QVariant &value)
{
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
}

// Asks Preferences rather than the settings, so a test sees whether the new name has reached the
// program after a project was opened or cleared.
QString pageProjectName()
{
    return Preferences::instance()->getPref("General", "GeneralProjInfoPref", "projectName").toString();
}

} // namespace

class tst_GlobalVarProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void saveWritesArchive();
    void openRestoresProject();
    void olderArchiveSetsNoPassword();
    void oversizedSettingsCopyIsLeftOut();
    void saveOrder();
    void loadOrder();
    void unreadableArchiveKeepsProject_data();
    void unreadableArchiveKeepsProject();
    void failedSaveKeepsOldArchive();
    void failedSaveAsKeepsName();
    void saveAsDialog_data();
    void saveAsDialog();
    void saveAsCancelled();
    void fileDialogsStartInTheProjectFolder_data();
    void fileDialogsStartInTheProjectFolder();
    void addedSuffixAsksBeforeReplacing_data();
    void addedSuffixAsksBeforeReplacing();
    void newProject_data();
    void newProject();
    void autoLoad();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QStringList savedEntries() const;
    void setPageValue(const QString &key, const QVariant &value);

    QTemporaryDir m_dir;
    // Registered by address as the credential store, so it must be taken out again before this
    // object is destroyed.
    MemoryCredentialStore m_credentials;
};

void tst_GlobalVarProject::initTestCase()
{
    // Comes first because settings opened later are located by this identity.
    MonitorApplication::setIdentity();
    // Set before GlobalVar and the dialog are fetched, so passwords are looked up in memory from
    // the start and not in the user's own store.
    CredentialStore::setInstance(&m_credentials);
    QVERIFY(m_dir.isValid());
    QVERIFY(GlobalVar::instance());
    QVERIFY(Preferences::instance()->dialog());
    // The private home's documents folder, where file dialogs start first.
    QVERIFY(QDir::home().mkpath("Documents"));
}

void tst_GlobalVarProject::init()
{
    QSettings settings;
    settings.clear();
    // clear() has removed this key too, so each test starts with a known library path.
    settings.setValue(kLampKey, path("library"));
    settings.sync();
    // No project file of an earlier test is the last one used.
    Preferences::instance()->readPreferences();
    // Preferences and its dialog are read again separately, and both after the settings are
    // emptied; otherwise values of the previous test would remain in them. The project is cleared
    // last.
    Preferences::instance()->dialog()->readPreferences();
    GlobalVar::instance()->clearProjectData();
}

void tst_GlobalVarProject::cleanupTestCase()
{
    // Ends the generator's worker thread while the application object still exists.
    GlobalVar::instance()->shutdown();
    CredentialStore::setInstance(nullptr);
}

// Sets a value as if it had been entered on a page: the settings and the dialog agree afterwards,
// which saving a project depends on.
void tst_GlobalVarProject::setPageValue(const QString &key, const QVariant &value)
{
    store(key, value);
    Preferences::instance()->dialog()->readPreferences();
}

QStringList tst_GlobalVarProject::savedEntries() const
{
    // The folder walk goes by name; the stores' own order shows in loadOrder().
    return {"TessaraData/generators.xml", "TessaraData/lampschedule.xml", "TessaraData/networkdata.xml",
            "TessaraData/profilemap.xml", "TessaraData/rdmcontainer.xml", "TessaraData/rdmschedule.xml",
            "TessaraData/settings.ini"};
}

void tst_GlobalVarProject::saveWritesArchive()
{
    GlobalVar *g = GlobalVar::instance();
    setPageValue("GeneralProjInfoPref/projectName", "Arena tour");
    // These keys probe what goes into the copy: a mail account value, keys named exactly
    // "password" one and two groups deep, and "passwordHint", which only begins with that word and
    // must be kept.
    store("MailAccountPref/userName", "stage");
    store("Custom/password", "secret-one");
    store("Custom/passwordHint", "kept");
    store("Deep/Nested/password", "secret-two");

    QSignalSpy saving(g, &GlobalVar::savingData);
    QSignalSpy named(g, &GlobalVar::projectFileNameChanged);
    PromptRecorder prompts;
    const QString archive = path("arena.tpj");
    QVERIFY(g->saveDataAs(archive));
    QVERIFY(prompts.requests.isEmpty());
    QCOMPARE(g->projectFileName(), archive);
    QCOMPARE(stored("EnvAuto/lastProjectFile").toString(), archive);
    QCOMPARE(named.count(), 1);
    // The signal frames the save, with true at its start and false at its end.
    QCOMPARE(saving.count(), 2);
    QCOMPARE(saving.at(0).at(0).toBool(), true);
    QCOMPARE(saving.at(1).at(0).toBool(), false);

    const QJsonObject zip = readArchive(archive);
    QCOMPARE(zip.value("comment").toString(), kComment);
    QVERIFY(zip.value("bad").isNull()); // every CRC checks out
    QStringList names;
    for (const QJsonValue &entry : zip.value("entries").toArray()) {
        const QJsonArray e = entry.toArray();
        names << e.at(0).toString();
        QCOMPARE(e.at(1).toInt(), 8); // deflate
        QCOMPARE(e.at(2).toInt(), 2); // flag bits: maximum compression
    }
    // Comparing the full list also catches an entry too many, such as a leftover in the temporary
    // folder.
    QCOMPARE(names, savedEntries());

    // The settings copy as an INI reader outside Qt sees it.
    const QString ini = zip.value("settings").toString();
    QVERIFY2(ini.contains("projectName=Arena tour"), qPrintable(ini));
    // The mail account is this user's, not the project's.
    QVERIFY(!ini.contains("userName=stage"));
    QVERIFY(ini.contains("passwordHint=kept"));
    QVERIFY(!ini.contains("secret-one"));
    QVERIFY(!ini.contains("secret-two"));
    // The equals sign must follow "password" directly, so the "passwordHint=" line, which has to
    // be there, does not match.
    QVERIFY(!ini.contains(QRegularExpression("(^|\\n|/)password=")));
    QVERIFY(!ini.contains("library_path_new"));
    // QSettings writes the group's blank as "%20".
    QVERIFY(!ini.contains("Lamp%20library"));
}

void tst_GlobalVarProject::openRestoresProject()
{
    GlobalVar *g = GlobalVar::instance();
    setPageValue("GeneralProjInfoPref/projectName", "Club night");
    store("RdmLogPref/placeLocation", "Hall B");
    PromptRecorder prompts;
    const QString archive = path("club.tpj");
    QVERIFY(g->saveDataAs(archive));

    // Another state, then the archive comes back.
    setPageValue("GeneralProjInfoPref/projectName", "Something else");
    store("RdmLogPref/placeLocation", "Elsewhere");
    // Differs from the path in force when the archive was saved, so a restored path would be
    // noticed below.
    store(kLampKey, path("other-library"));
    // Saving a second project fills the temporary folder with its files and makes it the last one
    // used, so opening the first has something to replace.
    QVERIFY(g->saveDataAs(path("other.tpj")));
    QCOMPARE(stored("EnvAuto/lastProjectFile").toString(), path("other.tpj"));

    // Created after both saves, so the counts belong to the opening alone.
    QSignalSpy named(g, &GlobalVar::projectFileNameChanged);
    QSignalSpy changed(Preferences::instance()->dialog(), &PreferenceDialog::settingChanged);
    prompts.answerPath(archive);
    QVERIFY(g->openData());
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().kind, Prompt::Kind::OpenFile);
    QCOMPARE(prompts.requests.first().title, QString("Open Project"));
    QCOMPARE(prompts.requests.first().filter, QString("Tessara Project (*.tpj)"));

    QCOMPARE(g->projectFileName(), archive);
    QCOMPARE(named.count(), 1);
    // The number of settings that differ between the two projects is not fixed, so one signal is
    // enough.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(pageProjectName(), QString("Club night"));
    QCOMPARE(stored("RdmLogPref/placeLocation").toString(), QString("Hall B"));
    // The name the copy was saved under is not taken back from it.
    QCOMPARE(stored("EnvAuto/lastProjectFile").toString(), archive);
    QCOMPARE(stored(kLampKey).toString(), path("other-library"));
    // The project's files are in the temporary folder, the other one's gone.
    QVERIFY(QFileInfo(g->tempProjectDir() + "/networkdata.xml").isFile());
    QVERIFY(QFileInfo(g->tempProjectDir() + "/settings.ini").isFile());
    // A single entry means that neither the unpacking folder nor the replaced project was left
    // behind.
    QCOMPARE(QDir(g->tempProjectRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"TessaraData"});
}

void tst_GlobalVarProject::olderArchiveSetsNoPassword()
{
    const QString archive = path("older.tpj");
    // Saving leaves passwords out, so an archive that holds some has to be built by hand. It has
    // just one store file, which also shows that a project opens without a prompt when the others
    // are absent.
    QVERIFY(writeArchive(archive, {{"TessaraData/settings.ini", "[Custom]\npassword=from-old-copy\n"
                                                                 "[MailAccountPref]\npassword=mail-secret\n"
                                                                 "[GeneralProjInfoPref]\nprojectName=Old show\n"},
                                   {"TessaraData/networkdata.xml", "<!DOCTYPE NetworkDeviceData>\n<NetworkData/>\n"}}));
    PromptRecorder prompts;
    QVERIFY(GlobalVar::instance()->openDataFile(archive));
    QVERIFY(prompts.requests.isEmpty());
    // No password of any kind comes from an archive.
    QVERIFY(!QSettings().contains("Custom/password"));
    // The mail account is this user's: an archive never sets its password.
    QVERIFY(!QSettings().contains("MailAccountPref/password"));
    // The credential store is checked as well as the settings, because a password could have been
    // moved there on opening.
    QCOMPARE(m_credentials.read("MailAccountPref/password").status, CredentialStore::Status::NotFound);
    QCOMPARE(Preferences::instance()->getPref("Mail", "MailAccountPref", "password").toString(), QString());
    QCOMPARE(pageProjectName(), QString("Old show"));
}

// The settings copy is read whole like the project's other files, and one
// past their cap is left out; the user learns so with the other left-out files.
void tst_GlobalVarProject::oversizedSettingsCopyIsLeftOut()
{
    const QByteArray settings = "[GeneralProjInfoPref]\nprojectName=Big show\n[Padding]\nfiller=" + QByteArray(400, 'x')
        + "\n";
    const QString archive = path("bigsettings.tpj");
    QVERIFY(writeArchive(archive, {{"TessaraData/settings.ini", settings},
                                   {"TessaraData/networkdata.xml", "<!DOCTYPE NetworkDeviceData>\n<NetworkData/>\n"}}));
    // One byte below the size of the settings copy, so that file is just over the limit while the
    // short networkdata.xml stays well under it.
    XmlStoreFile::setMaxFileSize(settings.size() - 1);
    PromptRecorder prompts;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("settings\\.ini: file larger than \\d+ bytes; left out$"));
    // The result is checked only after the limit is back at its default, since a failing QVERIFY
    // would leave the function and keep the small limit for later tests.
    const bool opened = GlobalVar::instance()->openDataFile(archive);
    XmlStoreFile::setMaxFileSize(XmlStoreFile::DefaultMaxFileSize);
    QVERIFY(opened);
    QCOMPARE(prompts.requests.size(), 1);
    QVERIFY2(prompts.requests[0].text.endsWith("\nsettings.ini"), qPrintable(prompts.requests[0].text));
    QVERIFY(pageProjectName() != QString("Big show"));
    QVERIFY(!QSettings().contains("Padding/filler"));
}

void tst_GlobalVarProject::saveOrder()
{
    // A folder in the place of every file: each write fails and says so, in
    // the order the files are written.
    GlobalVar *g = GlobalVar::instance();
    const QStringList order{"networkdata.xml", "lampschedule.xml", "rdmschedule.xml", "generators.xml",
                            "rdmcontainer.xml", "profilemap.xml", "settings.ini"};
    // A directory cannot be opened as a file for writing, so this blocks each store. mkdir()
    // succeeds only while the names are free, which needs the temporary folder emptied by init().
    for (const QString &name : order)
        QVERIFY(QDir(g->tempProjectDir()).mkdir(name));

    // A message handler is a plain function pointer, so the lambda cannot capture and the list has
    // to be static. Being static, it is emptied before use.
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        // Captures the last part of the quoted path: "cannot write "/tmp/a/networkdata.xml""
        // yields networkdata.xml.
        static const QRegularExpression written("cannot write \"[^\"]*/([^/\"]+)\"");
        const QRegularExpressionMatch match = written.match(m);
        if (match.hasMatch())
            lines << match.captured(1);
    });
    PromptRecorder prompts;
    const bool saved = g->saveDataAs(path("blocked.tpj"));
    // Put back before the first check, because a failing check returns at once and would leave the
    // recording handler installed.
    qInstallMessageHandler(previous);
    QVERIFY(!saved);
    // All seven names appear, so a failed write does not stop the remaining ones from being tried.
    // The archive is still not made.
    QCOMPARE(lines, order);
    QVERIFY(!QFileInfo::exists(path("blocked.tpj")));
}

void tst_GlobalVarProject::loadOrder()
{
    // Every store file with a foreign root: each store names itself in a
    // debug line as it reads, so the lines give the order of reading.
    QVariantMap entries;
    // The map sorts its keys, so the order of this list does not reach the archive and cannot be
    // what the check below finds.
    for (const QString &name : QStringList{"networkdata.xml", "lampschedule.xml", "rdmcontainer.xml", "rdmschedule.xml",
                                "generators.xml", "profilemap.xml"})
        entries.insert("TessaraData/" + name, "<Foreign/>");
    const QString archive = path("foreign.tpj");
    QVERIFY(writeArchive(archive, entries));

    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        // The part before the first colon is the loader's name, so "loadNetworkDeviceData: invalid
        // root element: Foreign" adds "loadNetworkDeviceData".
        if (m.contains("invalid root element"))
            lines << m.section(':', 0, 0);
    });
    PromptRecorder prompts;
    const bool opened = GlobalVar::instance()->openDataFile(archive);
    qInstallMessageHandler(previous);
    // A store that refuses its document does not make opening the project fail.
    QVERIFY(opened);
    // This is not the order of saving: here the RDM dictionary is read before the RDM registry,
    // while saving writes it after the registry and the generators.
    QCOMPARE(lines, (QStringList{"loadNetworkDeviceData", "LoadLampScheduleData", "loadRdmContainerData",
                                 "LoadRdmScheduleData", "LoadGeneratorData", "loadProfileMapData"}));
}

void tst_GlobalVarProject::unreadableArchiveKeepsProject_data()
{
    // "cut", "other", "large" and "unmovable" are not file contents but choose how the test
    // prepares the archive. Other text is written to the file as it stands.
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("textStart");
    QTest::newRow("missing") << QByteArray() << "Unarchive file" << "Archieve does not exist ";
    QTest::newRow("not a zip") << QByteArray("this is not an archive at all") << "Open Project"
                               << "The project archive ";
    QTest::newRow("zip cut short") << QByteArray("cut") << "Open Project" << "The project archive ";
    QTest::newRow("zip of something else") << QByteArray("other") << "Open Project" << "The project archive ";
    QTest::newRow("zip over the unpack limit") << QByteArray("large") << "Open Project" << "The project archive ";
    QTest::newRow("move into place fails") << QByteArray("unmovable") << "Open Project" << "The project archive ";
}

void tst_GlobalVarProject::unreadableArchiveKeepsProject()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QString, textStart);
    GlobalVar *g = GlobalVar::instance();
    setPageValue("GeneralProjInfoPref/projectName", "Current show");
    PromptRecorder prompts;
    const QString current = path("current.tpj");
    QVERIFY(g->saveDataAs(current));
    // The settings copy of the open project is the yardstick: it must be byte for byte the same
    // after the failed opening.
    const QByteArray currentSettings = fileBytes(g->tempProjectDir() + "/settings.ini");
    QVERIFY(!currentSettings.isEmpty());

    // Captured by reference in the folder move below, so that function has to be taken out before
    // this variable ends.
    int moves = 0;
    // Blanks in the row's name become dashes, as in broken-zip-cut-short.tpj.
    const QString broken = path(QString("broken-%1.tpj").arg(QTest::currentDataTag()).replace(' ', '-'));
    if (bytes == "cut") {
        QVERIFY(writeArchive(broken, {{"TessaraData/settings.ini", QString(4000, 'x')}}));
        QFile file(broken);
        // A zip keeps its directory at the end, so half the file has lost it.
        QVERIFY(file.resize(file.size() / 2));
    } else if (bytes == "other") {
        // A readable zip, but with nothing under TessaraData, so it is no project.
        QVERIFY(writeArchive(broken, {{"notes/readme.txt", "not a project"}}));
    } else if (bytes == "large") {
        QVERIFY(writeArchive(broken, {{"TessaraData/settings.ini", QString(4000, 'x')}}));
        // The entry unpacks to 4000 characters, above the limit of 1000, however small it is when
        // compressed.
        FileUtils::setUnpackLimits(1000, 0);
    } else if (bytes == "unmovable") {
        // A sound project; the folder it unpacks to cannot be moved into place.
        QVERIFY(QFile::copy(current, broken));
        // Only the second move fails, and without touching the disk, since rename() is not
        // reached. The first and any after the failure are real, so the former project folder can
        // still be moved back.
        g->setFolderMove([&moves](const QString &from, const QString &to) {
            return ++moves != 2 && QDir().rename(from, to);
        });
    } else if (!bytes.isEmpty()) {
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QSignalSpy named(g, &GlobalVar::projectFileNameChanged);
    QSignalSpy changed(Preferences::instance()->dialog(), &PreferenceDialog::settingChanged);
    const bool opened = g->openDataFile(broken);
    // Both settings are reset whatever the row, and before the first check, so that a failure here
    // cannot spread to the tests that follow.
    FileUtils::setUnpackLimits(0, 0);
    g->setFolderMove({});
    QVERIFY(!opened);
    QCOMPARE(prompts.requests.size(), 1);
    const Prompt::Request &r = prompts.requests.first();
    QCOMPARE(r.kind, Prompt::Kind::Warning);
    QCOMPARE(r.title, title);
    // The text must name the archive that was refused, not the one still open.
    QVERIFY2(r.text.startsWith(textStart + broken), qPrintable(r.text));

    QCOMPARE(g->projectFileName(), current);
    QCOMPARE(stored("EnvAuto/lastProjectFile").toString(), current);
    // A failed opening is silent apart from the warning: no new name is announced and no setting
    // is reported as changed.
    QCOMPARE(named.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(pageProjectName(), QString("Current show"));
    QCOMPARE(fileBytes(g->tempProjectDir() + "/settings.ini"), currentSettings);
    QVERIFY(!QFileInfo::exists(g->tempProjectDir() + "/notes"));
    // Unpacked remains and a folder moved aside would both show up here as additional entries.
    QCOMPARE(QDir(g->tempProjectRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"TessaraData"});
}

void tst_GlobalVarProject::failedSaveKeepsOldArchive()
{
    GlobalVar *g = GlobalVar::instance();
    PromptRecorder prompts;
    const QString archive = path("kept.tpj");
    QVERIFY(g->saveDataAs(archive));
    const QByteArray before = fileBytes(archive);
    QVERIFY(!before.isEmpty());

    // A folder where a store file belongs: that store cannot write.
    QVERIFY(QFile::remove(g->tempProjectDir() + "/generators.xml"));
    // The file of the first save has to go first, as mkdir() needs the name free. A directory
    // blocks writing even for a user whom file permissions do not stop.
    QVERIFY(QDir(g->tempProjectDir()).mkdir("generators.xml"));
    QSignalSpy saving(g, &GlobalVar::savingData);
    // The project already has a name, so no dialog opens and the one prompt is the warning.
    QVERIFY(!g->saveData());
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().kind, Prompt::Kind::Warning);
    QCOMPARE(prompts.requests.first().title, QString("Save Project"));
    QVERIFY(prompts.requests.first().text.contains(archive));
    // The old archive stays byte for byte the same when the new one cannot be completed.
    QCOMPARE(fileBytes(archive), before);
    QCOMPARE(saving.count(), 2);
    // The closing false comes after a failure too, so a display driven by this signal does not
    // remain in its saving state.
    QCOMPARE(saving.last().at(0).toBool(), false);
    QCOMPARE(g->projectFileName(), archive);
    // The temporary folder is shared with later tests, which need to write this file again.
    QVERIFY(QDir(g->tempProjectDir()).rmdir("generators.xml"));
}

void tst_GlobalVarProject::failedSaveAsKeepsName()
{
    GlobalVar *g = GlobalVar::instance();
    PromptRecorder prompts;
    const QString archive = path("named.tpj");
    QVERIFY(g->saveDataAs(archive));
    QSignalSpy named(g, &GlobalVar::projectFileNameChanged);
    // Its parent folder does not exist and saving does not create it. The stores can still write,
    // so it is the archive itself that fails.
    const QString unwritable = path("no-such-folder/elsewhere.tpj");
    QVERIFY(!g->saveDataAs(unwritable));
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().title, QString("Save Project"));
    QVERIFY(!QFileInfo::exists(unwritable));
    QCOMPARE(g->projectFileName(), archive);
    QCOMPARE(stored("EnvAuto/lastProjectFile").toString(), archive);
    // The name changes before the archive is written, so a failure has to announce the old one
    // again for listeners to be right.
    QCOMPARE(named.count(), 2); // the new name, then back
}

void tst_GlobalVarProject::saveAsDialog_data()
{
    QTest::addColumn<QString>("current"); // saved under this first; empty: none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("startName");
    QTest::addColumn<QString>("written");
    QTest::newRow("new project") << "" << "show.tpj" << "untitled.tpj" << "show.tpj";
    // The suffix is added only to a name without one; "show.zip" in the next row keeps its own.
    QTest::newRow("suffix added") << "" << "plain" << "untitled.tpj" << "plain.tpj";
    QTest::newRow("other suffix kept") << "" << "show.zip" << "untitled.tpj" << "show.zip";
    QTest::newRow("starts at current") << "first.tpj" << "second.tpj" << "first.tpj" << "second.tpj";
}

void tst_GlobalVarProject::saveAsDialog()
{
    QFETCH(QString, current);
    QFETCH(QString, typed);
    QFETCH(QString, startName);
    QFETCH(QString, written);
    GlobalVar *g = GlobalVar::instance();
    PromptRecorder prompts;
    if (!current.isEmpty())
        QVERIFY(g->saveDataAs(path(current)));
    // Without a current project the dialog starts in Documents, because init() has left no last
    // project file. Otherwise it starts at the current archive, even though the new name differs.
    const QString start = current.isEmpty() ? QDir::home().filePath("Documents/" + startName) : path(startName);
    prompts.requests.clear();
    prompts.answerPath(path(typed));
    QVERIFY(g->saveDataAs());
    QCOMPARE(prompts.requests.size(), 1);
    const Prompt::Request &r = prompts.requests.first();
    QCOMPARE(r.kind, Prompt::Kind::SaveFile);
    QCOMPARE(r.title, QString("Save File As"));
    // For saving, this holds the full path of the proposed file and not just a folder.
    QCOMPARE(r.directory, start);
    QCOMPARE(r.filter, QString("Tessara Project (*.tpj)"));
    QCOMPARE(g->projectFileName(), path(written));
    QCOMPARE(readArchive(path(written)).value("comment").toString(), kComment);
}

void tst_GlobalVarProject::fileDialogsStartInTheProjectFolder_data()
{
    QTest::addColumn<QString>("lastFile");    // EnvAuto/lastProjectFile; "@" stands for the test's folder
    QTest::addColumn<QString>("projectName"); // on the project page
    QTest::addColumn<QString>("folder");      // where both dialogs start; "~" is the home folder
    QTest::addColumn<QString>("proposed");    // the file name Save As offers
    QTest::newRow("first project") << "" << "" << "~/Documents" << "untitled.tpj";
    QTest::newRow("named project") << "" << "Arena tour" << "~/Documents" << "Arena tour.tpj";
    QTest::newRow("last folder") << "@/shows/earlier.tpj" << "Arena tour" << "@/shows" << "Arena tour.tpj";
    // The recorded folder is never created, so the dialogs fall back to Documents.
    QTest::newRow("last folder gone") << "@/gone/earlier.tpj" << "Arena tour" << "~/Documents" << "Arena tour.tpj";
    // Slashes and the colon become underscores, giving ".._.._etc_pass_wd", and the dots at the
    // front are dropped. What remains is one file name that cannot climb out of the folder.
    QTest::newRow("name with folders") << "" << "../../etc/pass:wd" << "~/Documents" << "_.._etc_pass_wd.tpj";
    // Nothing is left once blanks and dots are taken from the ends, so the general name is used.
    QTest::newRow("name of dots") << "" << " ... " << "~/Documents" << "untitled.tpj";
    // The name is cut to 100 characters before the suffix is added, 104 in all.
    QTest::newRow("long name") << "" << QString(300, QChar('x')) << "~/Documents" << QString(100, QChar('x')) + ".tpj";
}

// A new project is offered under its name in the folder last used, and Open
// starts there too; the name cannot lead out of that folder.
void tst_GlobalVarProject::fileDialogsStartInTheProjectFolder()
{
    QFETCH(QString, lastFile);
    QFETCH(QString, projectName);
    QFETCH(QString, folder);
    QFETCH(QString, proposed);
    const auto resolve = [this](QString text) {
        text.replace("@", m_dir.path());
        text.replace("~", QDir::homePath());
        return text;
    };
    // mkpath() also succeeds when the folder exists, so every row can call it.
    QVERIFY(QDir(m_dir.path()).mkpath("shows"));
    store("EnvAuto/lastProjectFile", resolve(lastFile));
    Preferences::instance()->readPreferences();
    setPageValue("GeneralProjInfoPref/projectName", projectName);
    GlobalVar *g = GlobalVar::instance();
    PromptRecorder prompts;
    // No answers are queued, so both dialogs count as cancelled and both calls return false. The
    // requests are recorded all the same.
    QVERIFY(!g->saveDataAs());
    QVERIFY(!g->openData());
    QCOMPARE(prompts.requests.size(), 2);
    QCOMPARE(prompts.requests.at(0).kind, Prompt::Kind::SaveFile);
    QCOMPARE(prompts.requests.at(0).directory, resolve(folder) + "/" + proposed);
    QCOMPARE(prompts.requests.at(1).kind, Prompt::Kind::OpenFile);
    QCOMPARE(prompts.requests.at(1).directory, resolve(folder));
}

void tst_GlobalVarProject::saveAsCancelled()
{
    GlobalVar *g = GlobalVar::instance();
    // Stands for a project of an earlier session; the path is only compared and need not exist.
    store("EnvAuto/lastProjectFile", "/shows/earlier.tpj");
    Preferences::instance()->readPreferences();
    QSignalSpy named(g, &GlobalVar::projectFileNameChanged);
    QSignalSpy saving(g, &GlobalVar::savingData);
    PromptRecorder prompts;

    // No name yet: Save asks, and cancelling writes nothing.
    QVERIFY(!g->saveData());
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().kind, Prompt::Kind::SaveFile);
    QVERIFY(g->projectFileName().isEmpty());
    QCOMPARE(stored("EnvAuto/lastProjectFile").toString(), QString("/shows/earlier.tpj"));
    QCOMPARE(named.count(), 0);
    // Cancelling comes before the save begins, so not even the opening signal is sent.
    QCOMPARE(saving.count(), 0);
    QCOMPARE(QDir(m_dir.path()).entryList({"untitled*"}), QStringList());

    // With a name, a cancelled save-as keeps it and Save no longer asks.
    const QString archive = path("keeps.tpj");
    QVERIFY(g->saveDataAs(archive));
    prompts.requests.clear();
    QVERIFY(!g->saveDataAs());
    QCOMPARE(g->projectFileName(), archive);
    // With the archive gone, finding it again below proves that Save really wrote it under the
    // kept name.
    QVERIFY(QFile::remove(archive));
    QVERIFY(g->saveData());
    QCOMPARE(prompts.requests.size(), 1); // only the cancelled dialog
    QVERIFY(QFileInfo(archive).isFile());
}

void tst_GlobalVarProject::addedSuffixAsksBeforeReplacing_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("No") << int(QMessageBox::No) << false;
}

void tst_GlobalVarProject::addedSuffixAsksBeforeReplacing()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    // The dialog confirmed "existing" only; "existing.tpj" is another file.
    const QString existing = path(QString("existing-%1.tpj").arg(answer));
    // Created beforehand with text that is no archive, so the comparison at the end shows whether
    // it was overwritten.
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("someone's earlier show");
    file.close();
    PromptRecorder prompts;
    // Takes off the four characters of ".tpj", so the path has no suffix and saving adds it back,
    // arriving at the file that exists.
    prompts.answerPath(existing.chopped(4));
    // Second in the queue: the first answer goes to the file dialog, this one to the question
    // about replacing.
    prompts.answerButton(QMessageBox::StandardButton(answer));
    QCOMPARE(GlobalVar::instance()->saveDataAs(), replaced);
    QCOMPARE(prompts.requests.size(), 2);
    QCOMPARE(prompts.requests.at(1).kind, Prompt::Kind::Question);
    // No is the default, so pressing Enter keeps the file.
    QCOMPARE(prompts.requests.at(1).defaultButton, QMessageBox::No);
    QVERIFY(prompts.requests.at(1).text.contains(existing));
    QCOMPARE(fileBytes(existing) == "someone's earlier show", !replaced);
    // After a refusal the project remains without a name, as init() left it.
    QCOMPARE(GlobalVar::instance()->projectFileName(), replaced ? existing : QString());
}

void tst_GlobalVarProject::newProject_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("Ok") << int(QMessageBox::Ok) << true;
    QTest::newRow("Cancel (also Escape)") << int(QMessageBox::Cancel) << false;
}

void tst_GlobalVarProject::newProject()
{
    QFETCH(int, answer);
    QFETCH(bool, cleared);
    GlobalVar *g = GlobalVar::instance();
    setPageValue("GeneralProjInfoPref/projectName", "Festival");
    PromptRecorder prompts;
    const QString archive = path("festival.tpj");
    QVERIFY(g->saveDataAs(archive));
    QSignalSpy named(g, &GlobalVar::projectFileNameChanged);
    // One signal from each of three stores shows that clearing reaches them, and that Cancel
    // reaches none.
    QSignalSpy generators(g->generatorData(), &GeneratorData::generatorDataCleared);
    QSignalSpy rdm(g->rdmDeviceData(), &RdmDeviceData::rdmDeviceDataCleared);
    QSignalSpy schedule(g->showData(), &ShowData::lampDeviceDataCleared);

    // Saving to a given path asks nothing, so this answer is still there for the question from
    // newData().
    prompts.answerButton(QMessageBox::StandardButton(answer));
    QCOMPARE(g->newData(), cleared);
    QCOMPARE(prompts.requests.last().kind, Prompt::Kind::Question);
    QCOMPARE(prompts.requests.last().text, QString("This will clear your complete project"));
    QCOMPARE(prompts.requests.last().buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(prompts.requests.last().defaultButton, QMessageBox::Ok);

    QCOMPARE(g->projectFileName(), cleared ? QString() : archive);
    QCOMPARE(pageProjectName(), cleared ? QString() : QString("Festival"));
    // Clearing also removes the project's files from the temporary folder, while Cancel leaves
    // them.
    QCOMPARE(QFileInfo::exists(g->tempProjectDir() + "/settings.ini"), !cleared);
    // Turns the expectation into a count: exactly one signal for Ok and none for Cancel.
    QCOMPARE(schedule.count(), int(cleared));
    QCOMPARE(rdm.count(), int(cleared));
    QCOMPARE(generators.count(), int(cleared));
    // Clearing forgets the name without announcing it or touching the setting.
    QCOMPARE(named.count(), 0);
    QCOMPARE(stored("EnvAuto/lastProjectFile").toString(), archive);
}

void tst_GlobalVarProject::autoLoad()
{
    GlobalVar *g = GlobalVar::instance();
    setPageValue("GeneralProjInfoPref/projectName", "Last one");
    PromptRecorder prompts;
    const QString archive = path("last.tpj");
    QVERIFY(g->saveDataAs(archive));
    // Changed after the save, so "Last one" can come back only from the archive.
    setPageValue("GeneralProjInfoPref/projectName", "Changed since");
    // Forgets the project but leaves the recorded last file in the settings, which is where the
    // automatic load finds the archive.
    g->clearProjectData();

    QVERIFY(g->autoLoadLastProject());
    QCOMPARE(g->projectFileName(), archive);
    QCOMPARE(pageProjectName(), QString("Last one"));

    // Nothing recorded: nothing opened, nothing asked.
    g->clearProjectData();
    // Opening has recorded the archive as the last file, and clearing the project does not undo
    // that, so the entry is emptied here.
    Preferences::instance()->setPref("EnvAuto", "lastProjectFile", QString());
    prompts.requests.clear();
    QVERIFY(!g->autoLoadLastProject());
    QVERIFY(g->projectFileName().isEmpty());
    QVERIFY(prompts.requests.isEmpty());
}

QTEST_MAIN(tst_GlobalVarProject)
#include "tst_GlobalVarProject.moc"
