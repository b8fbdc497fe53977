/*
 * Follows profiles through a project folder: device choice, naming, saving, renaming, copying,
 * restoring, deleting and reading back. Each test starts with a newly saved project in its own
 * temporary folder. Helpers add a profile, save its document under "workspace" and put an export
 * under "profiles"; most tests then compare the whole folder tree, so a stray file shows as well
 * as a missing one. A profile counts as saved when document and export exist and its model has no
 * open change, so the order is save, then exportProfile. An expected warning is announced before
 * the call that gives it, and the test fails if it does not come.
 */
#include "DocumentFiles.h"
#include "NodeModel.h"
#include "Project.h"
#include "SwitchModel.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace DocumentFiles;

namespace {

// The entries a saved project folder has before any profile is saved.
QStringList emptyProjectTree(const QString& folderName)
{
    // Already in sorted order and relative to the temporary root, which is why the project folder
    // is itself an entry.
    return {folderName, folderName + "/globalSettings.qorglbl", folderName + "/profiles",
            folderName + "/project.qorproj", folderName + "/workspace"};
}

} // namespace

// Profiles of a project saved into a temporary folder: their documents and
// exports on disk and the operations of the project's profile list.
class tst_Profile : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    // Declared after m_root and so destroyed before it, should a test object go away without
    // cleanup.
    std::unique_ptr<Project> m_project;
    // The project's own folder below the temporary root, known only after the first save.
    QString m_folder;

    // A new project with one profile for the catalogue entry, not yet saved.
    Profile* addProfile(const QString& name, const QString& type = "Switch", const QString& model = "Stramor 10")
    {
        // Type and model must name a catalogue entry: changeProfile ignores others, and the
        // profile would stay without a device model.
        m_project->addProfile();
        const int row = m_project->get_profiles()->count() - 1;
        m_project->changeProfile(row, type, model, "2.7");
        Profile* profile = m_project->get_profiles()->at(row);
        profile->set_name(name);
        return profile;
    }

    // The order matters: fileDuplicate asks whether the name is taken, saveFile then creates the
    // file and fixes the name, and saveProfileToJson fills it. The first failure stops the rest.
    bool save(Profile* profile)
    {
        return !profile->fileDuplicate() && profile->saveFile() && profile->saveProfileToJson();
    }

    // Writes the export as the writers would.
    void exportProfile(Profile* profile)
    {
        // baseName cuts at the first dot: "Rig_1_5_SM10.qorprof" gives "Rig_1_5_SM10", and a node
        // gets ".prf" added. The profile needs a file name, so save comes first. A failure here
        // leaves just this helper; the calling test is marked failed but runs on.
        QVERIFY(writeBytes(m_project->get_profilesFolder() + "/"
                               + QFileInfo(profile->getFileName()).baseName() + (profile->get_isNode() ? ".prf" : ""),
                           "export"));
    }

    // Without a file this is the folder itself, with a slash at the end.
    QString workspace(const QString& file = {}) const { return m_folder + "/workspace/" + file; }
    QString profiles(const QString& file = {}) const { return m_folder + "/profiles/" + file; }
    // Lists from the temporary root, not from the project folder, so a file that escapes into the
    // parent folder shows too.
    QStringList tree() const { return DocumentFiles::tree(m_root->path()); }
    // The expected tree: a project's basic entries plus the given paths, which are relative to the
    // project folder.
    QStringList treeWith(const QStringList& extra) const
    {
        QStringList entries = emptyProjectTree(QFileInfo(m_folder).fileName());
        for (const QString& entry : extra)
            entries << QFileInfo(m_folder).fileName() + "/" + entry;
        // The trees are compared entry by entry, so the additions have to be sorted in.
        entries.sort();
        return entries;
    }

private slots:
    // Qt Test calls this before each test function and each data row, so no row sees the files of
    // another.
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<Project>();
        m_project->initProject();
        m_project->set_name("Show");
        QVERIFY(m_project->saveProjectFolder(QUrl::fromLocalFile(m_root->path())));
        m_folder = m_project->get_projectFolder();
    }

    void cleanup()
    {
        m_project.reset();
        // Replaced models and profiles are deleted later through the event loop. Those deletions
        // are carried out here, before the next test sets up its own project.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_root.reset();
    }

    void newProfile()
    {
        m_project->addProfile();
        Profile* profile = m_project->get_profiles()->at(0);
        QCOMPARE(profile->get_name(), QString("New Profile"));
        QVERIFY(profile->get_isNew());
        QVERIFY(!profile->get_deviceModel());
        QVERIFY(profile->getFileName().isEmpty());
        QVERIFY(!profile->isSaved());
        // An empty file name must not count as existing, although the workspace path without a
        // file name is an existing folder.
        QVERIFY(!profile->profileFileExists(profile->getFileName()));
        // The blank becomes an underscore, and the underscore before the short code stays even
        // though there is no short code yet.
        QCOMPARE(profile->builtFileName(), QString("New_Profile_.qorprof"));
        QVERIFY(!profile->fileDuplicate());
        // An empty file is enough to take the name: existence counts, not content.
        QVERIFY(writeBytes(workspace("New_Profile_.qorprof"), ""));
        QVERIFY(profile->fileDuplicate());
        // The taken name is left to its owner.
        QTest::ignoreMessage(QtWarningMsg, "Couldn't create save file.");
        QVERIFY(!profile->saveFile());
        // The failed attempt must not leave a name behind, or the profile would later write into
        // the file of another.
        QVERIFY(profile->getFileName().isEmpty());
        QCOMPARE(readBytes(workspace("New_Profile_.qorprof")), QByteArray());
        QVERIFY(m_project->hasUnsavedChanges());
    }

    // A file name is the profile name, an underscore and the short code, with one underscore for
    // each character replaced: "../escape" becomes "___escape", and two blanks stay two
    // underscores. The export has no ending for a switch and ".prf" for a node.
    void fileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("exportName");

        QTest::newRow("blank") << "Stage left" << "Switch" << "Stramor 10" << "Stage_left_SM10.qorprof" << "Stage_left_SM10";
        QTest::newRow("two blanks, node") << "My  rig" << "Node" << "Relaybox4 Rack MkII" << "My__rig_RBX4.qorprof"
                                          << "My__rig_RBX4.prf";
        QTest::newRow("dot") << "Rig 1.5" << "Switch" << "Stramor 10" << "Rig_1_5_SM10.qorprof" << "Rig_1_5_SM10";
        QTest::newRow("parent folder") << "../escape" << "Switch" << "Stramor 26D" << "___escape_SM26D.qorprof"
                                       << "___escape_SM26D";
        QTest::newRow("slash") << "a/b" << "Node" << "Relaybox2 Rack MkII" << "a_b_RBX2.qorprof" << "a_b_RBX2.prf";
        QTest::newRow("backslash") << "a\\b" << "Switch" << "Stramor 12" << "a_b_SM12.qorprof" << "a_b_SM12";
        QTest::newRow("leading dot") << ".hidden" << "Switch" << "Stramor 10" << "_hidden_SM10.qorprof" << "_hidden_SM10";
        QTest::newRow("line break") << "line\nbreak" << "Switch" << "Stramor 10" << "line_break_SM10.qorprof"
                                    << "line_break_SM10";
    }

    // A profile saved under any name stays one document of the workspace,
    // written as binary JSON with the keys and types of a profile, and is
    // found again when the project is opened.
    void fileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, model);
        QFETCH(QString, document);
        QFETCH(QString, exportName);
        Profile* profile = addProfile(name, type, model);
        QVERIFY(m_project->hasUnsavedChanges());
        QVERIFY(save(profile));
        QCOMPARE(profile->getFileName(), document);
        QCOMPARE(tree(), treeWith({"workspace/" + document}));
        // The document is there but the export is not, so the profile does not count as saved yet.
        QVERIFY(!profile->isSaved());
        // Saving moves the current directory of the whole process into the export folder, which
        // matters to code that uses relative paths.
        QCOMPARE(QDir::currentPath(), m_folder + "/profiles");

        // "qbjs" is the mark with which Qt's binary JSON begins.
        QVERIFY(readBytes(workspace(document)).startsWith("qbjs"));
        const QJsonObject json = readBinary(workspace(document)).object();
        // Pins names and types of the keys, so a key that is added, dropped or changes its type
        // fails here.
        QCOMPARE(keyTypes(json), QStringList({"deviceId:string", "deviceModel:object", "isNew:bool", "isNode:bool",
                                              "name:string", "shortName:string"}));
        // The document keeps the name as typed; the replaced characters concern the file name
        // alone.
        QCOMPARE(json.value("name").toString(), name);
        QCOMPARE(json.value("deviceId").toString(), model);
        QCOMPARE(json.value("isNode").toBool(), type == "Node");
        QCOMPARE(json.value("deviceModel").toObject().value("name").toString(), model);

        exportProfile(profile);
        QVERIFY(QFileInfo(profiles(exportName)).isFile());
        QVERIFY(profile->isSaved());
        QVERIFY(!m_project->hasUnsavedChanges());

        // A second project reads it all from disk, so none of the values below can come from the
        // first one's memory.
        Project reopened;
        QVERIFY(reopened.openProjectFromJson(QUrl::fromLocalFile(m_folder + "/project.qorproj")));
        QCOMPARE(reopened.get_profiles()->count(), 1);
        Profile* loaded = reopened.get_profiles()->at(0);
        QCOMPARE(loaded->get_name(), name);
        QCOMPARE(loaded->getFileName(), document);
        QCOMPARE(loaded->get_isNode(), type == "Node");
        // The model's class has to follow the stored type: a NodeModel for nodes and a SwitchModel
        // for switches.
        QCOMPARE(bool(qobject_cast<NodeModel*>(loaded->get_deviceModel())), type == "Node");
        QCOMPARE(bool(qobject_cast<SwitchModel*>(loaded->get_deviceModel())), type == "Switch");
        QVERIFY(!loaded->get_isNew());
        QVERIFY(!reopened.hasUnsavedChanges());
    }

    // Two names that differ after the first dot no longer share an export.
    void dottedNamesKeepTheirOwnExports()
    {
        // With the dots kept, both exports would be cut at the first dot to "Rig_1". Replaced by
        // underscores, they give "Rig_1_5_SM10" and "Rig_1_6_SM10".
        Profile* first = addProfile("Rig 1.5");
        Profile* second = addProfile("Rig 1.6");
        QVERIFY(save(first));
        QVERIFY(save(second));
        exportProfile(first);
        exportProfile(second);
        QCOMPARE(tree(), treeWith({"profiles/Rig_1_5_SM10", "profiles/Rig_1_6_SM10", "workspace/Rig_1_5_SM10.qorprof",
                                   "workspace/Rig_1_6_SM10.qorprof"}));
        // Deleting the first must leave the document and export of the second alone.
        QVERIFY(m_project->deleteProfile(0));
        QCOMPARE(tree(), treeWith({"profiles/Rig_1_6_SM10", "workspace/Rig_1_6_SM10.qorprof"}));
    }

    // A stored name with a dot keeps its files: the export is the held name
    // up to its first dot.
    void storedDottedNameKeepsItsFiles()
    {
        // Written by hand, since a name built from "Rig 1.5" would have no dot in it.
        QVERIFY(writeBytes(workspace("Rig_1.5_SM10.qorprof"),
                           binary({{"name", "Rig 1.5"}, {"shortName", "SM10"}, {"isNode", false}, {"deviceModel", QJsonObject()}})));
        QVERIFY(writeBytes(profiles("Rig_1"), "export"));
        Project project;
        QVERIFY(project.openProjectFromJson(QUrl::fromLocalFile(m_folder + "/project.qorproj")));
        Profile* profile = project.get_profiles()->at(0);
        QCOMPARE(profile->getFileName(), QString("Rig_1.5_SM10.qorprof"));
        QVERIFY(profile->isSaved());
        // Saving goes to the name the profile already holds; a newly built name would leave a
        // second document in the tree.
        QVERIFY(profile->saveProfileToJson());
        QCOMPARE(tree(), treeWith({"profiles/Rig_1", "workspace/Rig_1.5_SM10.qorprof"}));
    }

    // A short code read from a document goes into a file name too.
    void shortNameFromADocument()
    {
        // This document lies in the temporary root, outside the project, and its short code has
        // the form of a path out of the folder.
        QVERIFY(writeBytes(m_root->path() + "/In.qorprof",
                           binary({{"name", "In"}, {"shortName", "../../x"}, {"deviceModel", QJsonObject()}})));
        QVERIFY(m_project->addExistingProfile(QUrl::fromLocalFile(m_root->path() + "/In.qorprof")));
        Profile* profile = m_project->get_profiles()->at(0);
        QVERIFY(save(profile));
        // The six characters before the "x" become six underscores, and one more separates the
        // name from the short code.
        QCOMPARE(profile->getFileName(), QString("In_______x.qorprof"));
        QStringList expected = treeWith({"workspace/In_______x.qorprof"});
        // Lies beside the project folder, so it is added without the folder prefix that treeWith
        // gives.
        expected << "In.qorprof";
        expected.sort();
        QCOMPARE(tree(), expected);
    }

    // Before the project has a folder its profiles have no files anywhere.
    void projectWithoutFolder()
    {
        Project project;
        project.initProject();
        project.addProfile();
        project.changeProfile(0, "Switch", "Stramor 10", "2.7");
        Profile* profile = project.get_profiles()->at(0);
        // A file written with a relative path would land in the temporary root and show in the
        // tree.
        QDir::setCurrent(m_root->path());
        const QStringList before = tree();
        QVERIFY(!profile->fileDuplicate());
        QTest::ignoreMessage(QtWarningMsg, "Couldn't create save file.");
        QVERIFY(!profile->saveFile());
        // The message ends with the file name, which is empty here; hence the blank at the end.
        QTest::ignoreMessage(QtWarningMsg, "Couldn't open save file. ");
        QVERIFY(!profile->saveProfileToJson());
        QVERIFY(!profile->isSaved());
        QCOMPARE(QDir::currentPath(), m_root->path());
        QCOMPARE(tree(), before);
    }

    // The last column lists the files expected afterwards, with the old names where the change is
    // refused.
    void changeName_data()
    {
        QTest::addColumn<bool>("node");
        QTest::addColumn<bool>("exported");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("files");

        QTest::newRow("switch") << false << true << "Rig B" << true
                                << QStringList {"profiles/Rig_B_SM10", "workspace/Rig_B_SM10.qorprof"};
        QTest::newRow("node") << true << true << "Rig B" << true
                              << QStringList {"profiles/Rig_B_RBX4.prf", "workspace/Rig_B_RBX4.qorprof"};
        QTest::newRow("no export yet") << false << false << "Rig B" << true << QStringList {"workspace/Rig_B_SM10.qorprof"};
        QTest::newRow("double blanks") << false << true << "Rig  B" << true
                                       << QStringList {"profiles/Rig__B_SM10", "workspace/Rig__B_SM10.qorprof"};
        QTest::newRow("dots") << false << true << "Rig 1.6" << true
                              << QStringList {"profiles/Rig_1_6_SM10", "workspace/Rig_1_6_SM10.qorprof"};
        QTest::newRow("parent folder") << false << true << "../up" << true
                                       << QStringList {"profiles/___up_SM10", "workspace/___up_SM10.qorprof"};
        // "Rig_A" and "Rig A" give the same file name, so the change is refused and the old name
        // stays.
        QTest::newRow("same file name") << false << true << "Rig_A" << false
                                        << QStringList {"profiles/Rig_A_SM10", "workspace/Rig_A_SM10.qorprof"};
        QTest::newRow("taken") << false << true << "Taken" << false
                               << QStringList {"profiles/Rig_A_SM10", "workspace/Rig_A_SM10.qorprof",
                                               "workspace/Taken_SM10.qorprof"};
    }

    void changeName()
    {
        QFETCH(bool, node);
        QFETCH(bool, exported);
        QFETCH(QString, name);
        QFETCH(bool, result);
        QFETCH(QStringList, files);
        Profile* profile = node ? addProfile("Rig A", "Node", "Relaybox4 Rack MkII") : addProfile("Rig A");
        QVERIFY(save(profile));
        if (exported)
            exportProfile(profile);
        // Puts a document of another owner where the new name would lead, so the rename must be
        // refused instead of writing over it.
        if (name == "Taken")
            QVERIFY(writeBytes(workspace("Taken_SM10.qorprof"), "other"));
        const QString before = profile->getFileName();

        QCOMPARE(profile->changeName(name), result);
        QCOMPARE(tree(), treeWith(files));
        QCOMPARE(profile->get_name(), result ? name : QString("Rig A"));
        // The file name changes exactly when the call reports success.
        QCOMPARE(profile->getFileName() != before, result);
        // Read from disk, to show that the document's stored name goes along with the profile's,
        // also after a refusal.
        const QJsonObject json = readBinary(workspace(profile->getFileName())).object();
        QCOMPARE(json.value("name").toString(), profile->get_name());
        QCOMPARE(json.value("shortName").toString(), node ? QString("RBX4") : QString("SM10"));
        // The export moves with the document, so a saved profile stays saved; one without an
        // export stays unsaved.
        QCOMPARE(profile->isSaved(), exported);
    }

    // With no document there is nothing to move, so the call succeeds and just the name changes.
    // It is kept as typed, as replacing characters is left to the building of a file name.
    void changeNameWithoutDocument()
    {
        Profile* profile = addProfile("Rig A");
        QVERIFY(profile->changeName("../Rig B"));
        QCOMPARE(profile->get_name(), QString("../Rig B"));
        QCOMPARE(tree(), treeWith({}));
    }

    // A damaged document is not renamed or rewritten.
    void changeNameOfDamagedDocument()
    {
        Profile* profile = addProfile("Rig A");
        QVERIFY(save(profile));
        // A rename also updates the name stored in the document, so one that cannot be read has to
        // stop it before any file is moved.
        QVERIFY(writeBytes(workspace("Rig_A_SM10.qorprof"), "damaged"));
        QVERIFY(!profile->changeName("Rig B"));
        QCOMPARE(tree(), treeWith({"workspace/Rig_A_SM10.qorprof"}));
        QCOMPARE(readBytes(workspace("Rig_A_SM10.qorprof")), QByteArray("damaged"));
        QCOMPARE(profile->get_name(), QString("Rig A"));
    }

    // The document cannot be replaced: false, and the model keeps its mark.
    void failedWriteKeepsTheChangeMark()
    {
        Profile* profile = addProfile("Rig A");
        QVERIFY(save(profile));
        QVERIFY(QFile::remove(workspace("Rig_A_SM10.qorprof")));
        // A folder in the place of the document makes the write fail for any user, which taking
        // away permissions would not do for root.
        QVERIFY(QDir(workspace()).mkdir("Rig_A_SM10.qorprof"));
        profile->get_deviceModel()->set_name("edited");
        QVERIFY(profile->get_deviceModel()->get_isChanged());
        // Starts after the edit, so the count covers the failed save alone: no signal may claim
        // that the saved state changed.
        QSignalSpy saved(profile, &Profile::isSavedChanged);
        QTest::ignoreMessage(QtWarningMsg, "Couldn't open save file. Rig_A_SM10.qorprof");
        QVERIFY(!profile->saveProfileToJson());
        QVERIFY(profile->get_deviceModel()->get_isChanged());
        QCOMPARE(saved.count(), 0);

        Profile* unsaved = addProfile("Never");
        QTest::ignoreMessage(QtWarningMsg, "Couldn't open save file. ");
        QVERIFY(!unsaved->saveProfileToJson());
    }

    // Covers both ends of the valid rows. With two profiles, -1 and 2 are refused with a warning.
    void deleteProfile()
    {
        Profile* first = addProfile("First");
        Profile* second = addProfile("Second", "Node", "Relaybox8 Rack MkII");
        QVERIFY(save(first));
        QVERIFY(save(second));
        exportProfile(first);
        exportProfile(second);

        QTest::ignoreMessage(QtWarningMsg, "Tried to delete unexisting profile");
        QVERIFY(!m_project->deleteProfile(-1));
        QTest::ignoreMessage(QtWarningMsg, "Tried to delete unexisting profile");
        QVERIFY(!m_project->deleteProfile(2));

        // The second argument keeps the files: the profile leaves the list while its document and
        // export stay on disk.
        QVERIFY(m_project->deleteProfile(1, true));
        QCOMPARE(m_project->get_profiles()->count(), 1);
        QCOMPARE(tree(), treeWith({"profiles/First_SM10", "profiles/Second_RBX8.prf", "workspace/First_SM10.qorprof",
                                   "workspace/Second_RBX8.qorprof"}));
        // Without that argument both files go as well.
        QVERIFY(m_project->deleteProfile(0));
        QCOMPARE(m_project->get_profiles()->count(), 0);
        QCOMPARE(tree(), treeWith({"profiles/Second_RBX8.prf", "workspace/Second_RBX8.qorprof"}));

        // A kept document comes back with the next open.
        Project reopened;
        // Opening a project takes in the documents found in the workspace, so a kept one is listed
        // again.
        QVERIFY(reopened.openProjectFromJson(QUrl::fromLocalFile(m_folder + "/project.qorproj")));
        QCOMPARE(reopened.get_profiles()->count(), 1);
        QCOMPARE(reopened.get_profiles()->at(0)->get_name(), QString("Second"));
    }

    // Without its document the export stays: nothing is deleted.
    void deleteWithoutDocument()
    {
        Profile* profile = addProfile("First");
        QVERIFY(save(profile));
        exportProfile(profile);
        QVERIFY(QFile::remove(workspace("First_SM10.qorprof")));
        // Still reports success, as the profile leaves the list even though its document is
        // already gone.
        QVERIFY(m_project->deleteProfile(0));
        QCOMPARE(tree(), treeWith({"profiles/First_SM10"}));
    }

    // Walks one profile through its states: document without export, both, edited model, saved
    // again, export lost.
    void savedStates()
    {
        QVERIFY(!m_project->hasUnsavedChanges());
        Profile* profile = addProfile("First");
        QVERIFY(save(profile));
        QTest::ignoreMessage(QtWarningMsg, "Tried to check unexisting profile");
        QVERIFY(!m_project->isProfileSaved(1));
        // isProfileSaved is satisfied with the document alone, while isSaved also asks for the
        // export; right after save the two differ.
        QVERIFY(m_project->isProfileSaved(0));
        QVERIFY(!profile->isSaved());
        QVERIFY(m_project->hasUnsavedChanges());
        exportProfile(profile);
        QVERIFY(!m_project->hasUnsavedChanges());
        profile->get_deviceModel()->set_name("edited");
        QVERIFY(m_project->hasUnsavedChanges());
        // Writing the document clears the model's change mark; the export is not written again
        // here and still counts.
        QVERIFY(profile->saveProfileToJson());
        QVERIFY(!m_project->hasUnsavedChanges());
        // The export is looked up on disk when asked, so a file removed from outside turns the
        // profile unsaved.
        QVERIFY(QFile::remove(profiles("First_SM10")));
        QVERIFY(!profile->isSaved());
        QVERIFY(m_project->hasUnsavedChanges());
    }

    void duplicateProfile()
    {
        Profile* first = addProfile("First");
        // A profile after the one to copy shows where the copy goes: directly behind its source at
        // row 1, with "Last" moved to row 2.
        addProfile("Last");
        QTest::ignoreMessage(QtWarningMsg, "Tried to duplicate unsaved profile");
        // The copy is read from the document, so a profile without one cannot be duplicated.
        QVERIFY(!m_project->duplicateProfile(0));

        QVERIFY(save(first));
        // Not written to disk, so the copy must come with the stored "Stramor 10".
        first->get_deviceModel()->set_name("unsaved edit");
        QVERIFY(m_project->duplicateProfile(0));
        QCOMPARE(m_project->get_profiles()->count(), 3);
        Profile* copy = m_project->get_profiles()->at(1);
        QCOMPARE(copy->get_name(), QString("First"));
        QVERIFY(copy->getFileName().isEmpty());
        QCOMPARE(copy->get_deviceModel()->get_name(), QString("Stramor 10"));
        QCOMPARE(copy->get_image(), first->get_image());
        QVERIFY(!copy->get_isNew());
        QCOMPARE(m_project->get_profiles()->at(2)->get_name(), QString("Last"));
        // The copy has the same name and short code as its source, so its built file name is taken
        // until it gets another name.
        QVERIFY(copy->fileDuplicate());
        QCOMPARE(tree(), treeWith({"workspace/First_SM10.qorprof"}));

        // Two warnings from one call: the row check reports first, then duplicateProfile itself.
        QTest::ignoreMessage(QtWarningMsg, "Tried to check unexisting profile");
        QTest::ignoreMessage(QtWarningMsg, "Tried to duplicate unsaved profile");
        QVERIFY(!m_project->duplicateProfile(3));
    }

    void restoreProfile()
    {
        Profile* profile = addProfile("First");
        QVERIFY(save(profile));
        addProfile("Second");
        profile->set_name("Edited");
        profile->get_deviceModel()->set_name("edited");
        // Turns null when the profile is deleted, which a plain pointer would not show.
        QPointer<Profile> old = profile;

        // Restoring puts a new object, read from the document, in the same row. Pointers to the
        // former profile must not be used after this.
        QVERIFY(m_project->restoreProfile(0));
        QCOMPARE(m_project->get_profiles()->count(), 2);
        Profile* fresh = m_project->get_profiles()->at(0);
        QVERIFY(fresh != profile);
        QCOMPARE(fresh->get_name(), QString("First"));
        QCOMPARE(fresh->getFileName(), QString("First_SM10.qorprof"));
        QCOMPARE(fresh->get_deviceModel()->get_name(), QString("Stramor 10"));
        QVERIFY(!fresh->get_deviceModel()->get_isChanged());
        // The former profile is deleted from the event loop, so this has to wait.
        QTRY_VERIFY(old.isNull());

        QTest::ignoreMessage(QtWarningMsg, "Error restoring unexisting profile");
        QVERIFY(!m_project->restoreProfile(5));
        QTest::ignoreMessage(QtWarningMsg, "Error restoring profile");
        // "Second" was never saved, so there is no document to restore it from.
        QVERIFY(!m_project->restoreProfile(1));
        QVERIFY(writeBytes(workspace("First_SM10.qorprof"), "damaged"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Document is damaged"));
        QTest::ignoreMessage(QtWarningMsg, "Could not create new Profile from file");
        QTest::ignoreMessage(QtWarningMsg, "Error restoring profile");
        QVERIFY(!m_project->restoreProfile(0));
        // A failed restore leaves the present profile in its row instead of removing it first.
        QCOMPARE(m_project->get_profiles()->at(0), fresh);
    }

    void changeProfile()
    {
        m_project->addProfile();
        Profile* profile = m_project->get_profiles()->at(0);
        // Three calls that must change nothing: a type in the wrong case, a row past the end and a
        // switch's name given as a node.
        m_project->changeProfile(0, "switch", "Stramor 10", "2.7");
        m_project->changeProfile(1, "Switch", "Stramor 10", "2.7");
        m_project->changeProfile(0, "Node", "Stramor 10", "2.7");
        QVERIFY(profile->get_isNew());
        QVERIFY(!profile->get_deviceModel());

        // Set up after the ignored calls; the three valid changes below must give three signals.
        QSignalSpy models(profile, &Profile::deviceModelChanged);
        m_project->changeProfile(0, "Node", "Relaybox8 Truss MkII", "3.1.2");
        auto* node = qobject_cast<NodeModel*>(profile->get_deviceModel());
        QVERIFY(node);
        QCOMPARE(node->numberOfPorts(), 8);
        QCOMPARE(node->getVersion(), QString("3.1.2"));
        QVERIFY(profile->get_isNode());
        QVERIFY(!profile->get_isNew());
        QCOMPARE(profile->get_shortName(), QString("RBX8T"));
        QCOMPARE(profile->get_deviceId(), QString("Relaybox8 Truss MkII"));
        QCOMPARE(profile->get_image(), QString("qrc:////graphics/devices/0100040.svg"));

        // Watches the model that the next change replaces.
        QPointer<DeviceModel> replaced = node;
        m_project->changeProfile(0, "Switch", "Stramor 26D", "2.7");
        auto* switchModel = qobject_cast<SwitchModel*>(profile->get_deviceModel());
        QVERIFY(switchModel);
        QCOMPARE(switchModel->get_portModel()->count(), 26);
        QVERIFY(!profile->get_isNode());
        // The replaced model still exists directly after the change and goes away once the event
        // loop runs.
        QVERIFY(!replaced.isNull());
        QTRY_VERIFY(replaced.isNull());
        m_project->changeProfile(0, "Node", "Relaybox2 Wall MkII", "3.0");
        QVERIFY(qobject_cast<NodeModel*>(profile->get_deviceModel()));
        QCOMPARE(models.count(), 3);
        QVERIFY(m_project->hasUnsavedChanges());
    }

    void addExistingProfile()
    {
        QVERIFY(writeBytes(m_root->path() + "/Outside_RBX4.qorprof",
                           binary({{"name", "Outside"}, {"shortName", "RBX4"}, {"isNode", true},
                                   {"deviceModel", QJsonObject()}})));
        // A folder and a missing file are both refused; the next profile then lands in row 0, so
        // neither left an entry behind.
        QVERIFY(!m_project->addExistingProfile(QUrl::fromLocalFile(m_root->path())));
        QVERIFY(!m_project->addExistingProfile(QUrl::fromLocalFile(m_root->path() + "/missing.qorprof")));
        QVERIFY(m_project->addExistingProfile(QUrl::fromLocalFile(m_root->path() + "/Outside_RBX4.qorprof")));
        Profile* profile = m_project->get_profiles()->at(0);
        QCOMPARE(profile->get_name(), QString("Outside"));
        QVERIFY(profile->get_isNode());
        QVERIFY(!profile->get_isNew());
        // Without the second argument the profile is taken in with no file name, so its first save
        // creates a document in this project.
        QVERIFY(profile->getFileName().isEmpty());
        QVERIFY(qobject_cast<NodeModel*>(profile->get_deviceModel()));

        // With the second argument set the profile keeps the name of the file it was read from.
        QVERIFY(m_project->addExistingProfile(QUrl::fromLocalFile(m_root->path() + "/Outside_RBX4.qorprof"), true));
        QCOMPARE(m_project->get_profiles()->at(1)->getFileName(), QString("Outside_RBX4.qorprof"));

        // Missing keys keep their defaults; an unknown model has no picture.
        QVERIFY(writeBytes(m_root->path() + "/Sparse.qorprof", binary({{"name", "Sparse"}, {"shortName", "ZZ9"}})));
        QVERIFY(m_project->addExistingProfile(QUrl::fromLocalFile(m_root->path() + "/Sparse.qorprof")));
        Profile* sparse = m_project->get_profiles()->at(2);
        QVERIFY(!sparse->get_isNode());
        QVERIFY(!sparse->get_isNew());
        QVERIFY(sparse->get_image().isEmpty());
        QVERIFY(qobject_cast<SwitchModel*>(sparse->get_deviceModel()));
    }

    // damagedForms makes the rows from a document that would be valid, so the damage is the reason
    // for each refusal.
    void damagedDocuments_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QJsonObject valid {{"name", "Damaged"}, {"shortName", "SM10"},
                                 {"deviceModel", QJsonObject {{"name", "Stramor 10"}}}};
        for (const auto& form : damagedForms(valid))
            QTest::newRow(form.first) << form.second;
    }

    // A document that is not a binary JSON object is refused everywhere it
    // can enter, and stays as it is on disk.
    void damagedDocuments()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(writeBytes(m_root->path() + "/Damaged_SM10.qorprof", bytes));
        QVERIFY(!m_project->addExistingProfile(QUrl::fromLocalFile(m_root->path() + "/Damaged_SM10.qorprof")));
        // A refused document must not leave an empty profile in the list.
        QCOMPARE(m_project->get_profiles()->count(), 0);

        // A sound document beside the damaged one shows that opening passes over the bad file and
        // still loads the rest.
        Profile* good = addProfile("Good");
        QVERIFY(save(good));
        QVERIFY(writeBytes(workspace("Damaged_SM10.qorprof"), bytes));
        Project reopened;
        QVERIFY(reopened.openProjectFromJson(QUrl::fromLocalFile(m_folder + "/project.qorproj")));
        QCOMPARE(reopened.get_profiles()->count(), 1);
        QCOMPARE(reopened.get_profiles()->at(0)->get_name(), QString("Good"));
        // Opening the project must not rewrite or empty the refused file.
        QCOMPARE(readBytes(workspace("Damaged_SM10.qorprof")), bytes);
    }
};

QTEST_MAIN(tst_Profile)
#include "tst_Profile.moc"
