// A shared project folder may hold links: its workspace or profiles folder,
// or a document, leading out of it, nowhere, or to another place inside it.
// Every save, export, clean-up, rename and delete touches only files that
// resolve into the project folder; a project folder reached through a link
// works as any other.
#include "../LogCapture.h"
#include "ContainedPath.h"
#include "DocumentFiles.h"
#include "DocumentNames.h"
#include "Project.h"
#include "VrkNodeWriter.h"
#include "VrkStramorWriter.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace DocumentFiles;

namespace {

// Both enums pass through the test data table as int, in columns declared with addColumn<int>, and
// linkedEntries casts them back. Linked picks the entry that gets replaced by a link, Target picks
// where that link leads.
enum class Linked { Workspace, Profiles, Document };
enum class Target { Outside, Dangling, Inside };

// Every entry under `root` with what it holds: a link's target, a file's
// bytes, or nothing for a folder. Links are not followed.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> entries;
    // QDir::System is needed so that broken links are listed too, and QDir::Hidden adds dot files.
    // Without them a stray entry could appear outside the project and two snapshots would still
    // compare equal.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString name = QDir(root).relativeFilePath(path);
        // The link test comes first because isFile() follows links: a link to a file would
        // otherwise be recorded by the bytes of its target, and swapping a link for a plain copy
        // would go unnoticed.
        if (info.isSymLink())
            entries.insert(name, "-> " + info.symLinkTarget().toUtf8());
        else if (info.isFile())
            entries.insert(name, readBytes(path));
        else
            entries.insert(name, QByteArray());
    }
    return entries;
}

// Reads the name from the file on disk and not from the Profile object, so a match shows that the
// save reached exactly this path.
QString nameIn(const QString& path)
{
    return readBinary(path).object().value("name").toString();
}

} // namespace

// QtTest calls init and cleanup around every test function and every data row, so each row starts
// with a new temporary folder and builds its own project in it. Helpers work on m_project, which
// must be set before they are called.
class tst_ProjectFolderLinks : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<Project> m_project;
    VrkStramorWriter m_switchWriter;
    VrkNodeWriter m_nodeWriter;

    QString root() const { return m_root->path(); }
    QString outside() const { return root() + "/outside"; }
    // The folder as the project itself names it. For a project opened through a link this is the
    // path of the link, so tests that need the real folder copy this value before reopening.
    QString folder() const { return m_project->get_projectFolder(); }

    // Relies on a new profile being appended as the last row. The pointer is fetched after
    // changeProfile, so it is the object the row holds once type, model and version are set. No
    // document exists yet; that takes saveFile or saveProfile.
    Profile* addProfile(const QString& name, const QString& type, const QString& model, const QString& version)
    {
        m_project->addProfile();
        const int row = m_project->get_profiles()->count() - 1;
        m_project->changeProfile(row, type, model, version);
        Profile* profile = m_project->get_profiles()->at(row);
        profile->set_name(name);
        return profile;
    }

    bool exportProfile(Profile* profile)
    {
        return profile->get_isNode() ? m_nodeWriter.writeNodeProfile(profile, m_project.get())
                                     : m_switchWriter.writeStramorProfile(profile, m_project.get());
    }

    bool saveProfile(Profile* profile)
    {
        // saveFile is called only while the profile has no file name, to give it a document. The
        // JSON save and the export follow in that order, and the first failure ends the chain.
        if (profile->getFileName().isEmpty() && !profile->saveFile())
            return false;
        return profile->saveProfileToJson() && exportProfile(profile);
    }

    // Rows shift when profiles are added, duplicated or deleted, so the row is looked up at the
    // moment of use.
    int rowOf(Profile* profile) const { return m_project->get_profiles()->indexOf(profile); }

    // A saved project with a switch and a node, both exported, in root/projects.
    void makeProject(const QString& parent)
    {
        QVERIFY(QDir().mkpath(parent));
        // The project must have its folder before profiles are saved, since their documents and
        // exports go into it. The switch is added first and the node second; linkedEntries counts
        // on finding them at rows 0 and 1.
        m_project = std::make_unique<Project>();
        m_project->initProject();
        m_project->set_name("Show");
        QVERIFY(m_project->saveProjectFolder(QUrl::fromLocalFile(parent)));
        QVERIFY(saveProfile(addProfile("FOH", "Switch", "Stramor 10", "2.7")));
        QVERIFY(saveProfile(addProfile("Truss", "Node", "Relaybox8 Rack MkII", "4.3")));
    }

    // Moves `path` to `target`, or removes it for a link that dangles, and
    // leaves a link to `target` in its place.
    static bool replaceByLink(const QString& path, const QString& target, bool move)
    {
        // With move set, the contents live on at the target and stay reachable through the link.
        // Otherwise they are deleted and the target is never created, so the link dangles. The
        // link is made only if this step worked, because the name must be free first.
        const bool moved = move ? QDir().rename(path, target)
                         : QFileInfo(path).isDir() ? QDir(path).removeRecursively()
                                                   : QFile::remove(path);
        return moved && QFile::link(target, path);
    }

private slots:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        QVERIFY(QDir(root()).mkdir("outside"));
        // The working directory is kept out of the test's own folder, here and again in cleanup,
        // because some platforms refuse to remove a directory that is in use as the current one.
        QDir::setCurrent(QDir::tempPath());
    }

    void cleanup()
    {
        QDir::setCurrent(QDir::tempPath());
        // The project goes before the folder its files live in.
        m_project.reset();
        m_root.reset();
    }

    void linkedEntries_data()
    {
        QTest::addColumn<int>("linked");
        QTest::addColumn<int>("target");
        const QList<QPair<const char*, Linked>> links{
            {"workspace", Linked::Workspace}, {"profiles", Linked::Profiles}, {"document", Linked::Document}};
        const QList<QPair<const char*, Target>> targets{
            {"out of the project", Target::Outside}, {"dangling", Target::Dangling}, {"inside", Target::Inside}};
        // Crosses three entries with three targets into nine rows, named for example "workspace
        // linked dangling".
        for (const auto& link : links) {
            for (const auto& target : targets)
                QTest::addRow("%s linked %s", link.first, target.first) << int(link.second) << int(target.second);
        }
    }

    // Each operation succeeds exactly where the file it touches resolves into
    // the project folder; then it lands where the link leads. Nothing outside
    // the project changes, whatever failed.
    void linkedEntries()
    {
        QFETCH(int, linked);
        QFETCH(int, target);
        const Linked which = Linked(linked);
        const Target where = Target(target);
        makeProject(root() + "/projects");
        Profile* foh = m_project->get_profiles()->at(0);
        Profile* truss = m_project->get_profiles()->at(1);
        // File names are noted before anything is renamed. Export names derive from the document
        // name, with false for the switch and true for the node.
        const QString fohDocument = foh->getFileName();
        const QString trussDocument = truss->getFileName();
        const QString fohExport = DocumentNames::exportFileName(fohDocument, false);
        const QString trussExport = DocumentNames::exportFileName(trussDocument, true);

        const QString entry = which == Linked::Workspace ? folder() + "/workspace"
                            : which == Linked::Profiles  ? folder() + "/profiles"
                                                         : folder() + "/workspace/" + fohDocument;
        QString destination;
        switch (where) {
        case Target::Outside: destination = outside() + "/elsewhere"; break;
        // This path is never created, so a write that followed the link would add "missing" to the
        // outside folder and show up in the final snapshot.
        case Target::Dangling: destination = outside() + "/missing"; break;
        case Target::Inside:
            // The parent folder must exist, as the rename in replaceByLink does not create it.
            QVERIFY(QDir(folder()).mkdir("shared"));
            destination = folder() + "/shared/elsewhere";
            break;
        }
        QVERIFY(replaceByLink(entry, destination, where != Target::Dangling));
        // The checks below look in the place the link leads to, not through the link. With the
        // workspace linked inside, that is shared/elsewhere in the project folder.
        const QString workspace = which == Linked::Workspace ? destination : folder() + "/workspace";
        const QString profiles = which == Linked::Profiles ? destination : folder() + "/profiles";

        // Only an inside target lets a linked folder be written. For a linked document even that
        // is not enough: with document and inside, saving the switch fails while the node's save
        // and both exports succeed.
        const bool reached = where == Target::Inside;
        const bool workspaceWritable = which != Linked::Workspace || reached;
        const bool profilesWritable = which != Linked::Profiles || reached;
        // A link at a document's own name is never written through.
        const bool fohWritable = workspaceWritable && which != Linked::Document;
        // Taken after the link is in place, since moving an entry to an outside target itself
        // changes that folder.
        const QMap<QString, QByteArray> outsideBefore = snapshot(outside());

        LogCapture log;
        // Saves of the documents.
        foh->set_name("FOH 2");
        // set_name leaves the file name alone, so the new name is expected in the document under
        // its old file name. changeName further down also moves the file.
        truss->set_name("Truss 2");
        QCOMPARE(foh->saveProfileToJson(), fohWritable);
        QCOMPARE(truss->saveProfileToJson(), workspaceWritable);
        if (fohWritable)
            QCOMPARE(nameIn(workspace + "/" + fohDocument), QString("FOH 2"));
        if (workspaceWritable)
            QCOMPARE(nameIn(workspace + "/" + trussDocument), QString("Truss 2"));

        // Exports of both writers.
        QCOMPARE(exportProfile(foh), profilesWritable);
        // Exports depend on the profiles folder alone, so they are expected to work even where the
        // document or the workspace was refused.
        QCOMPARE(exportProfile(truss), profilesWritable);
        if (profilesWritable) {
            QVERIFY(QFileInfo(profiles + "/" + fohExport).isFile());
            QVERIFY(QFileInfo(profiles + "/" + trussExport).isFile());
        }

        // The clean-up of a refused switch export.
        QVERIFY(foh->get_deviceModel()->setProperty("ipAddress", "192.168.1"));
        // An address with three parts makes the export fail, and the file left by the earlier
        // export must then go. Where profiles leads outside, that earlier file was moved there
        // with the folder, and the final snapshot shows that the clean-up left it in place.
        QVERIFY(!exportProfile(foh));
        if (profilesWritable)
            QVERIFY(!QFileInfo::exists(profiles + "/" + fohExport));
        QVERIFY(foh->get_deviceModel()->setProperty("ipAddress", "192.168.1.20"));

        // A new profile's document, a rename and a delete.
        Profile* added = addProfile("Added", "Switch", "Stramor 10", "2.7");
        QCOMPARE(added->saveFile(), workspaceWritable);
        if (workspaceWritable)
            QVERIFY(QFileInfo(workspace + "/" + added->getFileName()).isFile());
        QCOMPARE(truss->changeName("Truss 3"), workspaceWritable);
        // Read again because a successful rename gives the document a new file name.
        const QString trussNow = truss->getFileName();
        if (workspaceWritable) {
            QVERIFY(trussNow != trussDocument);
            QCOMPARE(nameIn(workspace + "/" + trussNow), QString("Truss 3"));
            QVERIFY(!QFileInfo::exists(workspace + "/" + trussDocument));
        }
        // Deleting succeeds in every row, even where the workspace is out of reach. The profile's
        // document then stays where it is, which the outside snapshot confirms.
        QVERIFY(m_project->deleteProfile(rowOf(truss)));
        if (workspaceWritable)
            QVERIFY(!QFileInfo::exists(workspace + "/" + trussNow));

        // The project's own documents lie beside the links and stay writable.
        QVERIFY(m_project->saveGlobalSettingsToJson());
        QVERIFY(m_project->saveProjectFolder());

        QCOMPARE(snapshot(outside()), outsideBefore);
        // The link itself must survive. Had a save replaced it with a plain file, symLinkTarget
        // would be empty.
        QCOMPARE(QFileInfo(entry).symLinkTarget(), QFileInfo(destination).absoluteFilePath());
        // Seven of the nine rows refuse something and must say so in the log. Only a workspace or
        // profiles folder linked inside passes without a refusal.
        if (!(workspaceWritable && profilesWritable && fohWritable))
            QVERIFY2(!LogCapture::lines().filter("leads out of the project folder").isEmpty()
                         || !LogCapture::lines().filter("symbolic link").isEmpty(),
                     qPrintable(LogCapture::lines().join('\n')));
    }

    // A project opened through a link to its folder opens with its profiles,
    // and saves, exports, cleans up, renames, deletes and renames its folder
    // in the folder the link leads to; nothing else changes.
    void projectFolderReachedThroughLink()
    {
        makeProject(root() + "/projects");
        const QString real = folder();
        m_project.reset();
        QVERIFY(QFile::link(real, root() + "/alias"));
        const QMap<QString, QByteArray> outsideBefore = snapshot(outside());

        m_project = std::make_unique<Project>();
        QVERIFY(m_project->openProjectFromJson(QUrl::fromLocalFile(root() + "/alias/project.qorproj")));
        // The project keeps the path it was opened by and does not swap it for the resolved one.
        QCOMPARE(m_project->get_projectFolder(), root() + "/alias");
        QCOMPARE(m_project->get_profiles()->count(), 2);
        // The order of profiles after loading is not assumed, so the switch is told from the node
        // by get_isNode.
        Profile* foh = m_project->get_profiles()->at(0)->get_isNode() ? m_project->get_profiles()->at(1)
                                                                       : m_project->get_profiles()->at(0);
        Profile* truss = m_project->get_profiles()->at(0) == foh ? m_project->get_profiles()->at(1)
                                                                  : m_project->get_profiles()->at(0);

        foh->set_name("FOH 2");
        QVERIFY(foh->saveProfileToJson());
        QCOMPARE(nameIn(real + "/workspace/" + foh->getFileName()), QString("FOH 2"));
        QVERIFY(exportProfile(foh));
        QVERIFY(exportProfile(truss));
        QVERIFY(foh->isSaved() && truss->isSaved());
        const QString fohExport = real + "/profiles/" + DocumentNames::exportFileName(foh->getFileName(), false);
        QVERIFY(foh->get_deviceModel()->setProperty("ipAddress", "192.168.1"));
        QVERIFY(!exportProfile(foh));
        QVERIFY(!QFileInfo::exists(fohExport));

        Profile* added = addProfile("Added", "Switch", "Stramor 10", "2.7");
        QVERIFY(saveProfile(added));
        QVERIFY(QFileInfo(real + "/workspace/" + added->getFileName()).isFile());
        QVERIFY(truss->changeName("Truss 3"));
        QVERIFY(QFileInfo(real + "/workspace/" + truss->getFileName()).isFile());
        QVERIFY(m_project->duplicateProfile(rowOf(truss)));
        // Copied before the delete, so that the profile object is not read afterwards.
        const QString trussFile = truss->getFileName();
        QVERIFY(m_project->deleteProfile(rowOf(truss)));
        QVERIFY(!QFileInfo::exists(real + "/workspace/" + trussFile));
        QVERIFY(m_project->saveGlobalSettingsToJson());
        QVERIFY(m_project->saveProjectFolder());
        QVERIFY(m_project->restoreGlobalSettings());

        // The rename takes the name the user reaches the project by.
        QVERIFY(m_project->changeFolderName("Renamed"));
        // It is the link that gets the new name, still leading to the same folder, while the
        // project document inside takes the name "Renamed".
        QCOMPARE(QFileInfo(root() + "/Renamed").symLinkTarget(), real);
        QCOMPARE(nameIn(real + "/project.qorproj"), QString("Renamed"));
        QVERIFY(m_project->saveProjectFolder());

        QCOMPARE(snapshot(outside()), outsideBefore);
        // The sort ignores case, which puts "Renamed" last. The list also shows that "alias" is
        // gone, and the next check that the real folder kept its name.
        QCOMPARE(QDir(root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList({"outside", "projects", "Renamed"}));
        QCOMPARE(QDir(root() + "/projects").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({QFileInfo(real).fileName()}));
    }

    // The folder is taken as it resolved at open: once its path leads to
    // another folder, nothing is written there, and it is not renamed.
    void folderSwappedAfterOpen()
    {
        makeProject(root() + "/projects");
        const QString real = folder();
        m_project.reset();
        QVERIFY(QFile::link(real, root() + "/alias"));
        m_project = std::make_unique<Project>();
        QVERIFY(m_project->openProjectFromJson(QUrl::fromLocalFile(root() + "/alias/project.qorproj")));

        // The other folder has the same subfolders as a project, so a write by path would succeed
        // there. The failures below therefore come from the refusal and not from a missing folder.
        QVERIFY(QDir(outside()).mkpath("other/workspace"));
        QVERIFY(QDir(outside()).mkpath("other/profiles"));
        // Removes the link only; the project folder it led to stays.
        QVERIFY(QFile::remove(root() + "/alias"));
        QVERIFY(QFile::link(outside() + "/other", root() + "/alias"));
        const QMap<QString, QByteArray> outsideBefore = snapshot(outside());

        LogCapture log;
        Profile* profile = m_project->get_profiles()->at(0);
        QVERIFY(!profile->saveProfileToJson());
        QVERIFY(!exportProfile(profile));
        QVERIFY(!m_project->saveGlobalSettingsToJson());
        QVERIFY(!m_project->saveProjectFolder());
        QVERIFY(!m_project->changeFolderName("Renamed"));
        // The profile can still be deleted from the project, but no file in the swapped folder may
        // be touched.
        QVERIFY(m_project->deleteProfile(0));
        QCOMPARE(snapshot(outside()), outsideBefore);
        QVERIFY(QFileInfo(root() + "/alias").isSymLink());
    }

    void resolution_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("inside");
        QTest::newRow("file in the folder") << "project/file" << true;
        QTest::newRow("new file in a subfolder") << "project/sub/new" << true;
        // The folder does not count as being inside itself.
        QTest::newRow("the folder itself") << "project" << false;
        QTest::newRow("up and back in") << "project/sub/../file" << true;
        // Resolves to other/file, although the path as text starts with the project folder.
        QTest::newRow("up and out") << "project/sub/../../other/file" << false;
        QTest::newRow("dot dot as the name") << "project/sub/.." << false;
        QTest::newRow("through a link out") << "project/out/file" << false;
        QTest::newRow("through a link in") << "project/in/file" << true;
        // The file may be new, but the folder that is to hold it must exist.
        QTest::newRow("missing folder") << "project/none/file" << false;
        // Comparing plain text prefixes would accept this one, since "project2" starts with
        // "project".
        QTest::newRow("a sibling sharing the prefix") << "project2/file" << false;
        QTest::newRow("dangling link") << "project/dangling" << false;
        QTest::newRow("empty") << "" << false;
    }

    void resolution()
    {
        QFETCH(QString, path);
        QFETCH(bool, inside);
        const QString base = root();
        QVERIFY(QDir(base).mkpath("project/sub"));
        QVERIFY(QDir(base).mkpath("project2"));
        QVERIFY(QDir(base).mkpath("other"));
        QVERIFY(writeBytes(base + "/project/file", "x"));
        QVERIFY(QFile::link(base + "/other", base + "/project/out"));
        QVERIFY(QFile::link(base + "/project/sub", base + "/project/in"));
        QVERIFY(QFile::link(base + "/nowhere", base + "/project/dangling"));
        // The root is resolved first because the temporary path may itself run through a link, as
        // it does on macOS, and would then not match resolved paths.
        const QString rootFolder = ContainedPath::resolvedFolder(base + "/project");
        // The empty row is passed as it is; joined to the base it would test the base folder
        // instead.
        QCOMPARE(ContainedPath::isInside(rootFolder, path.isEmpty() ? path : base + "/" + path), inside);
        // An empty root contains nothing, not even a file that exists.
        QVERIFY(!ContainedPath::isInside(QString(), base + "/project/file"));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_ProjectFolderLinks)
#include "tst_ProjectFolderLinks.moc"
