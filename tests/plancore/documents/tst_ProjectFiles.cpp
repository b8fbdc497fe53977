/*
 * Checks how a Project reaches the disk and comes back: saving to a new folder, opening, restoring
 * global settings, renaming the folder, and what remains after a failure. The tests work in
 * temporary directories, where they let the Project save itself or write its documents by hand
 * with the DocumentFiles helpers, then compare the object's state with the files. project.qorproj
 * holds name and folder, globalSettings.qorglbl the groups and passwords, and workspace the
 * profiles. Two marks matter throughout: isNew, which a first save or an open clears, and
 * isChanged, which edits set.
 */
#include "DocumentFiles.h"
#include "Project.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace DocumentFiles;

namespace {

// Compared as a list, so order counts as well as content: the entries are sorted by key, the order
// in which QJsonObject iterates. A new stored group key has to be added at its alphabetical place.
const QStringList GroupKeyTypes = {
    "avbEnabled:bool",      "domain:number",          "isISL:bool",           "isManagement:bool",
    "linkCost:string",      "manywayEnabled:bool",    "mode:string",          "name:string",
    "ptpEnabled:bool",      "querierEnabled:bool",    "querierOverruled:bool", "snoopingEnabled:bool",
    "snoopingOverruled:bool", "taggedManagement:bool", "vid:number",
};

// Writes the full set of 15 keys that a saved group has. Tests that need an incomplete group
// remove keys from the result.
QJsonObject groupObject(const QString& name, int vid, bool ptp = false)
{
    return {{"name", name}, {"vid", vid}, {"taggedManagement", false}, {"manywayEnabled", false},
            {"linkCost", "Auto (Manyway)"}, {"snoopingEnabled", true}, {"snoopingOverruled", false},
            {"querierEnabled", true}, {"querierOverruled", false}, {"ptpEnabled", ptp}, {"domain", 0},
            {"mode", "E2E"}, {"avbEnabled", false}, {"isISL", false}, {"isManagement", false}};
}

// The short name SM10 has to agree with the file names used below: a profile called Stage is
// stored as Stage_SM10.qorprof, which is also what getFileName() is expected to return.
QJsonObject switchProfile(const QString& name)
{
    return {{"name", name}, {"shortName", "SM10"}, {"isNew", false}, {"isNode", false},
            {"deviceId", "Stramor 10"}, {"deviceModel", QJsonObject {{"name", "Stramor 10"}}}};
}

// A project folder written by hand: the project document, the global
// settings with `groups` and an empty workspace.
QString writeProjectFolder(const QString& parent, const QString& folderName, const QJsonArray& groups)
{
    // mkpath creates missing parents too, so the project folder itself comes into being here and
    // the documents can be written into it.
    QDir(parent).mkpath(folderName + "/workspace");
    QDir(parent).mkpath(folderName + "/profiles");
    const QString folder = parent + "/" + folderName;
    // The stored folder is deliberately not the real one. After an open, get_projectFolder() must
    // give the place the document was read from, and a value of /elsewhere would show that the
    // stored text was used.
    writeBytes(folder + "/project.qorproj", binary({{"name", "Stored"}, {"projectFolder", "/elsewhere"}}));
    // The two passwords differ, so a mix-up between the fields would be noticed.
    writeBytes(folder + "/globalSettings.qorglbl",
               binary({{"globalGroupModel", groups}, {"globalNewPassword", "pw1"}, {"globalConfirmPassword", "pw2"}}));
    return folder;
}

// Keeps the model's order, so comparing the names also checks the order of the groups.
QStringList groupNames(const Project& project)
{
    QStringList names;
    for (Group* group : project.get_globalGroupModel()->toList())
        names << group->get_name();
    return names;
}

} // namespace

class tst_ProjectFiles : public QObject
{
    Q_OBJECT

private slots:
    // The lines these tests read are diagnostic lines, off by default.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("plannex.documents.debug=true")); }

    // New project saved: its own folder with both documents and the two
    // subfolders; a second save with another directory writes in place.
    void newProjectAndSecondSave()
    {
        QTemporaryDir root;
        Project project;
        project.initProject();
        project.set_name("Main Stage");
        QVERIFY(project.saveProjectFolder(QUrl::fromLocalFile(root.path())));
        const QString folder = project.get_projectFolder();
        // The blank in the name becomes an underscore, and 13 digits follow that can't be known
        // beforehand, hence a pattern. The root path is escaped because it may hold characters
        // with a meaning in a regular expression.
        QVERIFY2(QRegularExpression("^" + QRegularExpression::escape(root.path()) + "/Main_Stage_\\d{13}$")
                     .match(folder)
                     .hasMatch(),
                 qPrintable(folder));
        const QString name = project.getProjectFolderName();
        // The list is exact: a leftover temporary file or an extra document in the new folder
        // would fail here.
        QCOMPARE(tree(root.path()), QStringList({name, name + "/globalSettings.qorglbl", name + "/profiles",
                                                 name + "/project.qorproj", name + "/workspace"}));
        QVERIFY(!project.get_isNew());
        QVERIFY(!project.get_isChanged());

        // Looks at the raw bytes, since the format itself matters: the file must be Qt's binary
        // JSON, which begins with qbjs, and not JSON text.
        QVERIFY(readBytes(folder + "/project.qorproj").startsWith("qbjs"));
        const QJsonObject projectDocument = readBinary(folder + "/project.qorproj").object();
        QCOMPARE(keyTypes(projectDocument), QStringList({"name:string", "projectFolder:string"}));
        QCOMPARE(projectDocument.value("name").toString(), QString("Main Stage"));
        QCOMPARE(projectDocument.value("projectFolder").toString(), folder);

        QVERIFY(readBytes(folder + "/globalSettings.qorglbl").startsWith("qbjs"));
        const QJsonObject settings = readBinary(folder + "/globalSettings.qorglbl").object();
        QCOMPARE(keyTypes(settings), QStringList({"globalConfirmPassword:string", "globalGroupModel:array",
                                                  "globalNewPassword:string"}));
        const QJsonArray groups = settings.value("globalGroupModel").toArray();
        QCOMPARE(groups.size(), 21);
        for (const QJsonValue& group : groups)
            QCOMPARE(keyTypes(group.toObject()), GroupKeyTypes);
        QCOMPARE(groups.at(1).toObject().value("name").toString(), QString("Management"));
        QCOMPARE(groups.at(20).toObject().value("vid").toInt(), 2000);

        QTemporaryDir other;
        // The second save rewrites project.qorproj alone. The settings document is written by
        // saveGlobalSettingsToJson, so its bytes are expected to match this copy although a
        // password was edited in between.
        const QByteArray settingsBefore = readBytes(folder + "/globalSettings.qorglbl");
        project.set_globalNewPassword("changed");
        project.set_name("Renamed");
        QVERIFY(project.get_isChanged());
        QVERIFY(project.saveProjectFolder(QUrl::fromLocalFile(other.path())));
        QCOMPARE(project.get_projectFolder(), folder);
        QCOMPARE(tree(other.path()), QStringList());
        QCOMPARE(readBinary(folder + "/project.qorproj").object().value("name").toString(), QString("Renamed"));
        QCOMPARE(readBytes(folder + "/globalSettings.qorglbl"), settingsBefore);
        QVERIFY(!project.get_isChanged());
    }

    void saveWithoutFolder()
    {
        Project project;
        project.initProject();
        project.set_globalNewPassword("x");
        // An expected message that doesn't arrive fails the test, so this line is a check as well
        // as a filter. The text must match exactly, trailing blank included, and being a debug
        // message it needs the category switched on in initTestCase.
        QTest::ignoreMessage(QtDebugMsg, "Does not exist ");
        QVERIFY(!project.saveProjectFolder());
        QVERIFY(project.get_isNew());
        QVERIFY(project.get_isChanged());
        QTest::ignoreMessage(QtWarningMsg, "Couldn't open save file. The project has no folder yet.");
        QVERIFY(!project.saveGlobalSettingsToJson());
        // A relative name means the current directory: with no project folder set, the settings
        // must not end up there.
        QVERIFY(!QFileInfo::exists("globalSettings.qorglbl"));
        QVERIFY(project.get_isChanged());

        // Documents in the current directory are not the project's.
        QTemporaryDir current;
        // From here on relative names lead into the temporary directory. Both documents in it are
        // readable, so a Project that resolved its empty folder against the current directory
        // would take over the name or password "foreign".
        QDir::setCurrent(current.path());
        QVERIFY(writeBytes("globalSettings.qorglbl", binary({{"globalNewPassword", "foreign"}})));
        QVERIFY(writeBytes("project.qorproj", binary({{"name", "foreign"}})));
        QTest::ignoreMessage(QtWarningMsg, "Couldn't open global settings file.");
        QVERIFY(!project.restoreGlobalSettings());
        QTest::ignoreMessage(QtWarningMsg, "Couldn't open project file and/or global settings file.");
        QVERIFY(!project.updateProjectName());
        QVERIFY(project.get_globalNewPassword() == "x");
        QCOMPARE(readBinary("project.qorproj").object().value("name").toString(), QString("foreign"));
        // The current directory is left before the temporary one is deleted at the end of the
        // function, so later tests don't start in a directory that is gone.
        QDir::setCurrent(QDir::tempPath());
    }

    void projectNames_data()
    {
        // The part of the folder name before the 13 digits, separator included. For "../escape"
        // the slash is replaced and the dots stay, giving ".._escape_", which is an ordinary entry
        // and no longer a step upwards.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("parent folder") << "../escape" << ".._escape_";
        QTest::newRow("slash") << "a/b" << "a_b_";
        QTest::newRow("backslash") << "a\\b" << "a_b_";
        QTest::newRow("leading dot") << ".hidden" << ".hidden_";
        QTest::newRow("line break") << "line\nbreak" << "line_break_";
        QTest::newRow("dots stay") << "Rig 1.5" << "Rig_1.5_";
        QTest::newRow("empty") << "" << "_";
    }

    // Whatever the project is called, its folder is one new entry of the
    // chosen directory.
    void projectNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, prefix);
        QTemporaryDir root;
        Project project;
        project.initProject();
        project.set_name(name);
        QVERIFY(project.saveProjectFolder(QUrl::fromLocalFile(root.path())));
        // Hidden entries have to be asked for: the folder made from ".hidden" starts with a dot
        // and would otherwise be missing from the count on Unix.
        const QStringList entries = QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(entries.size(), 1);
        QVERIFY2(QRegularExpression("^" + QRegularExpression::escape(prefix) + "\\d{13}$").match(entries.first()).hasMatch(),
                 qPrintable(entries.first()));
        QCOMPARE(project.get_projectFolder(), root.path() + "/" + entries.first());
        // Replacing characters affects the folder alone; the document keeps the name as it was
        // typed, line break and slashes included.
        QCOMPARE(readBinary(project.get_projectFolder() + "/project.qorproj").object().value("name").toString(), name);
    }

    // A file stands where the folder would go: every attempt fails, the
    // project stays new and without a folder.
    void folderCannotBeMade()
    {
        QTemporaryDir root;
        QVERIFY(writeBytes(root.path() + "/plain", "x"));
        Project project;
        project.initProject();
        // Matched by pattern because a plain string would have to equal the whole message, and the
        // test fixes just its beginning words.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Couldn't create project folder"));
        QVERIFY(!project.saveProjectFolder(QUrl::fromLocalFile(root.path() + "/plain")));
        QVERIFY(project.get_projectFolder().isEmpty());
        QVERIFY(project.get_isNew());
        QCOMPARE(tree(root.path()), QStringList {"plain"});
    }

    // The project document cannot be replaced: false, isNew and the change
    // mark stay.
    void projectDocumentCannotBeWritten()
    {
        QTemporaryDir root;
        Project project;
        project.initProject();
        QVERIFY(project.saveProjectFolder(QUrl::fromLocalFile(root.path())));
        const QString folder = project.get_projectFolder();
        // A directory takes the place of the document, so opening it for writing fails for any
        // user. Removing write permission would not stop a test run as root.
        QVERIFY(QFile::remove(folder + "/project.qorproj"));
        QVERIFY(QDir(folder).mkdir("project.qorproj"));
        project.set_name("Other");
        QTest::ignoreMessage(QtWarningMsg, "Couldn't open save file.");
        QVERIFY(!project.saveProjectFolder());
        QVERIFY(project.get_isChanged());
        QVERIFY(QFileInfo(folder + "/project.qorproj").isDir());
    }

    void openProject()
    {
        QTemporaryDir root;
        // Group03 lacks two keys, and the values expected for them, true for taggedManagement and
        // false for snoopingEnabled, are the opposite of what groupObject writes. They can
        // therefore come from nowhere but the defaults.
        QJsonObject noTagged = groupObject("Group03", 300);
        noTagged.remove("taggedManagement");
        noTagged.remove("snoopingEnabled");
        // The groups carry two situations at once: Group02 and Group03 share vid 300, so both rows
        // must be flagged, and Management and PTP2 both have PTP on, which editing in the program
        // would not leave standing.
        const QString folder = writeProjectFolder(
            root.path(), "Stored Project",
            {groupObject("Management", 1, true), groupObject("Group02", 300), noTagged, groupObject("PTP2", 900, true)});
        const QString workspace = folder + "/workspace";
        // Of the entries placed in the workspace, this one alone is to be loaded. The others
        // differ from it in one respect each: hidden, a directory, a link, damaged content, or
        // another file ending.
        QVERIFY(writeBytes(workspace + "/Stage_SM10.qorprof", binary(switchProfile("Stage"))));
        QVERIFY(writeBytes(workspace + "/.Hidden_SM10.qorprof", binary(switchProfile("Hidden"))));
        QVERIFY(QDir(workspace).mkdir("Folder_SM10.qorprof"));
        // The link's target is a readable profile outside the workspace, so it is being a link
        // that keeps it out, not its content.
        QVERIFY(writeBytes(root.path() + "/Linked_SM10.qorprof", binary(switchProfile("Linked"))));
        QVERIFY(QFile::link(root.path() + "/Linked_SM10.qorprof", workspace + "/Linked_SM10.qorprof"));
        QVERIFY(writeBytes(workspace + "/Broken_SM10.qorprof", "qbjs\x01\0\0\0broken"));
        QVERIFY(writeBytes(workspace + "/notes.txt", binary(switchProfile("Notes"))));
        const QStringList before = tree(root.path());

        // Opened through a relative path: the folder is held absolute.
        Project project;
        // Gives the project groups of its own first; the four names compared below show that
        // opening replaces them and doesn't append.
        project.initProject();
        QDir::setCurrent(root.path());
        // The relative path is resolved against the current directory during the call. That
        // directory is changed straight afterwards, so the folder compared next must have been
        // made absolute while opening.
        QVERIFY(project.openProjectFromJson(QUrl::fromLocalFile("Stored Project/project.qorproj")));
        QDir::setCurrent(QDir::tempPath());
        QCOMPARE(project.get_projectFolder(), folder);
        QCOMPARE(project.get_name(), QString("Stored"));
        QCOMPARE(project.get_profiles()->count(), 1);
        Profile* profile = project.get_profiles()->at(0);
        QCOMPARE(profile->get_name(), QString("Stage"));
        QCOMPARE(profile->getFileName(), QString("Stage_SM10.qorprof"));
        QCOMPARE(profile->get_image(), QString("qrc:///graphics/devices/0100058.svg"));
        QVERIFY(!profile->get_deviceModel()->get_isChanged());

        QCOMPARE(groupNames(project), QStringList({"Management", "Group02", "Group03", "PTP2"}));
        Group* group03 = project.get_globalGroupModel()->at(2);
        QVERIFY(group03->get_taggedManagement());
        QVERIFY(!group03->get_snoopingEnabled());
        QVERIFY(project.get_globalGroupModel()->at(1)->get_vidError());
        QVERIFY(group03->get_vidError());
        QCOMPARE(project.get_hasError(), Project::ErrorList(Project::Err_G_VID));
        // Both stored PTP groups stay; the later one is reported.
        int vid = 0, domain = -1;
        QString mode;
        project.getPtpInfo(&vid, &domain, &mode);
        QCOMPARE(vid, 900);
        QCOMPARE(project.get_globalNewPassword(), QString("pw1"));
        QCOMPARE(project.get_globalConfirmPassword(), QString("pw2"));
        QVERIFY(!project.get_isNew());
        QVERIFY(!project.get_isChanged());
        // Opening is a read: damaged, hidden and foreign entries are passed over and stay in the
        // folder.
        QCOMPARE(tree(root.path()), before);

        // Groups that came from the file are tracked like those made by initProject, so an edit
        // marks the project.
        project.get_globalGroupModel()->at(3)->set_vid(901);
        QVERIFY(project.get_isChanged());
    }

    void openFailures_data()
    {
        QTest::addColumn<QString>("damagedFile");
        QTest::addColumn<QByteArray>("bytes");
        // "-" is no file content but a sign for the test to delete the file. The damaged forms
        // supply the bytes to write in its place.
        QTest::newRow("global settings missing") << "globalSettings.qorglbl" << QByteArray("-");
        for (const auto& form : damagedForms({{"name", "Stored"}, {"projectFolder", "/x"}}))
            QTest::addRow("project document: %s", form.first) << "project.qorproj" << form.second;
        for (const auto& form : damagedForms({{"globalGroupModel", QJsonArray {groupObject("G", 5)}}}))
            QTest::addRow("global settings: %s", form.first) << "globalSettings.qorglbl" << form.second;
    }

    // A document that cannot be read leaves the open project as it was.
    void openFailures()
    {
        QFETCH(QString, damagedFile);
        QFETCH(QByteArray, bytes);
        QTemporaryDir root;
        const QString folder = writeProjectFolder(root.path(), "P", {groupObject("G", 5)});
        // The profile is readable, so it is the damaged document that must stop the open. Had the
        // profile been appended all the same, the count checked below would be 2, not 1.
        QVERIFY(writeBytes(folder + "/workspace/Stage_SM10.qorprof", binary(switchProfile("Stage"))));
        if (bytes == "-")
            QVERIFY(QFile::remove(folder + "/" + damagedFile));
        else
            QVERIFY(writeBytes(folder + "/" + damagedFile, bytes));
        const QStringList before = tree(root.path());

        Project project;
        project.initProject();
        project.set_name("Open one");
        project.addProfile();
        QVERIFY(!project.openProjectFromJson(QUrl::fromLocalFile(folder + "/project.qorproj")));
        QCOMPARE(project.get_name(), QString("Open one"));
        QCOMPARE(project.get_globalGroupModel()->count(), 21);
        QCOMPARE(project.get_profiles()->count(), 1);
        QVERIFY(project.get_isNew());
        QCOMPARE(tree(root.path()), before);
    }

    void restoreGlobalSettings()
    {
        QTemporaryDir root;
        Project project;
        project.initProject();
        project.set_globalNewPassword("stored");
        QVERIFY(project.saveProjectFolder(QUrl::fromLocalFile(root.path())));
        const QString settingsPath = project.get_projectFolder() + "/globalSettings.qorglbl";
        // Stores the password explicitly and gives the reference bytes; the final comparison with
        // them shows that restoring reads the document without rewriting it.
        QVERIFY(project.saveGlobalSettingsToJson());
        const QByteArray stored = readBytes(settingsPath);

        // Holds the pointers across the restore. They are used and compared afterwards, so
        // restoring must put the stored values into the existing Group objects and not replace
        // them.
        QList<Group*> groups = project.get_globalGroupModel()->toList();
        // Turning AVB on here also takes PTP away from row 1. The restore has to undo both,
        // although the two flags exclude each other while being edited, so row 1 is checked along
        // with row 4.
        groups.at(4)->set_avbEnabled(true);
        groups.at(7)->set_vid(1234);
        project.set_globalNewPassword("typed");
        QVERIFY(project.get_isChanged());

        QVERIFY(project.restoreGlobalSettings());
        QVERIFY(groups.at(1)->get_ptpEnabled());
        QVERIFY(!groups.at(4)->get_avbEnabled());
        QCOMPARE(groups.at(7)->get_vid(), 700);
        QCOMPARE(project.get_globalNewPassword(), QString("stored"));
        QVERIFY(!project.get_isChanged());
        QCOMPARE(project.get_globalGroupModel()->toList(), groups);
        // Tracking runs again, once per change.
        QSignalSpy changed(&project, &Project::isChangedChanged);
        groups.at(9)->set_vid(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(readBytes(settingsPath), stored);
    }

    void restoreFromDamagedSettings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing") << QByteArray("-");
        for (const auto& form : damagedForms({{"globalGroupModel", QJsonArray {groupObject("G", 5)}}}))
            QTest::newRow(form.first) << form.second;
    }

    void restoreFromDamagedSettings()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir root;
        Project project;
        project.initProject();
        QVERIFY(project.saveProjectFolder(QUrl::fromLocalFile(root.path())));
        const QString settingsPath = project.get_projectFolder() + "/globalSettings.qorglbl";
        if (bytes == "-")
            QVERIFY(QFile::remove(settingsPath));
        else
            QVERIFY(writeBytes(settingsPath, bytes));
        // Edits made before the failed restore. They must survive it, which shows that the
        // document is read and judged before a value is applied.
        Group* group04 = project.get_globalGroupModel()->at(4);
        group04->set_avbEnabled(true);
        project.set_globalNewPassword("typed");

        QVERIFY(!project.restoreGlobalSettings());
        QVERIFY(group04->get_avbEnabled());
        QCOMPARE(project.get_globalNewPassword(), QString("typed"));
        QVERIFY(project.get_isChanged());
        if (bytes != "-")
            QCOMPARE(readBytes(settingsPath), bytes);
        // Tracking was never stopped.
        project.updateErrorFlag(Project::Err_G_Password);
        // Saving clears the change mark, so the vid edit that follows is what sets it again.
        // Without this step the mark left by the earlier edits would hide a loss of tracking.
        project.saveGlobalSettingsToJson();
        QVERIFY(!project.get_isChanged());
        group04->set_vid(401);
        QVERIFY(project.get_isChanged());
    }

    void changeFolderName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("folderName");
        // Blanks are kept here, whereas the folder name made on a first save turns them into
        // underscores.
        QTest::newRow("new name with blanks") << "Other Stage" << true << "Other Stage";
        // Asking for the present folder name is not a clash with itself: it succeeds, and the
        // project name and document change from "Stored" to "Main".
        QTest::newRow("same folder") << "Main" << true << "Main";
        QTest::newRow("taken by a sibling") << "Sibling" << false << "Main";
        QTest::newRow("empty") << "" << false << "Main";
        QTest::newRow("dot") << "." << false << "Main";
        QTest::newRow("dot dot") << ".." << false << "Main";
        QTest::newRow("parent path") << "../Up" << false << "Main";
        QTest::newRow("slash") << "a/b" << false << "Main";
        QTest::newRow("backslash") << "a\\b" << false << "Main";
        QTest::newRow("line break") << "a\nb" << false << "Main";
    }

    void changeFolderName()
    {
        QFETCH(QString, name);
        QFETCH(bool, result);
        QFETCH(QString, folderName);
        QTemporaryDir root;
        writeProjectFolder(root.path(), "Main", {groupObject("G", 5)});
        QVERIFY(QDir(root.path()).mkdir("Sibling"));
        Project project;
        QVERIFY(project.openProjectFromJson(QUrl::fromLocalFile(root.path() + "/Main/project.qorproj")));
        QSignalSpy nameSignals(&project, &Project::nameChanged);

        QCOMPARE(project.changeFolderName(name), result);
        QCOMPARE(project.get_projectFolder(), root.path() + "/" + folderName);
        QCOMPARE(project.getProjectFolderName(), folderName);
        QCOMPARE(project.get_name(), result ? name : QString("Stored"));
        // A successful rename alters the name without sending nameChanged and without marking the
        // project; the new name is already in the document by then.
        QCOMPARE(nameSignals.count(), 0);
        QVERIFY(!project.get_isChanged());
        QStringList expected = {folderName, "Sibling"};
        // Sorted to match entryList, which sorts by name. Two entries exactly means the folder was
        // moved, with no copy left under the old name.
        expected.sort();
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), expected);
        const QJsonObject document = readBinary(root.path() + "/" + folderName + "/project.qorproj").object();
        QCOMPARE(document.value("name").toString(), result ? name : QString("Stored"));
        // A rename rewrites the stored folder; a refused one leaves the document alone.
        QCOMPARE(document.value("projectFolder").toString(),
                 result ? root.path() + "/" + folderName : QString("/elsewhere"));
    }

    void folderNameOfAPath()
    {
        Project project;
        // The folder doesn't exist on disk, and both getters still answer, as they work on the
        // stored text. getProjectFolderPath() gives the whole path with the last part, not the
        // parent directory.
        project.set_projectFolder("/home/u/Projects/Main_Stage_1700000000000");
        QCOMPARE(project.getProjectFolderName(), QString("Main_Stage_1700000000000"));
        QCOMPARE(project.getProjectFolderPath(), QString("/home/u/Projects/Main_Stage_1700000000000"));
    }
};

// The class is declared in a .cpp, so moc's output must be included after it for the Q_OBJECT
// parts to be defined.
QTEST_MAIN(tst_ProjectFiles)
#include "tst_ProjectFiles.moc"
