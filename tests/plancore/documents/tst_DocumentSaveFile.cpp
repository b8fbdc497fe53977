// Saves never write through a symbolic link: a project folder from elsewhere
// whose document, settings or export names are links to files outside it.
#include "../LogCapture.h"
#include "DocumentFiles.h"
#include "DocumentNames.h"
#include "Project.h"
#include "VrkNodeWriter.h"
#include "VrkStramorWriter.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace DocumentFiles;

namespace {

// The files a save can replace. pathOf and save each have one case per value, so a new value needs
// both, and a row in linkedSaveTarget_data.
enum class Target { ProjectDocument, GlobalSettings, ProfileDocument, SwitchExport, NodeExport };

// Compared byte for byte after the refused save, so a write through the link shows even if the
// file list stays the same.
const QByteArray OutsideContent("not the editor's");

} // namespace

// Puts a symbolic link in the place of each file the project writes and runs the matching save.
// pathOf names the file and save runs the operation that writes it, which lets one test body serve
// all targets.
class tst_DocumentSaveFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    // Reset before m_root in cleanupTestCase, so the folder outlasts the project that uses it.
    std::unique_ptr<Project> m_project;
    VrkStramorWriter m_switchWriter;
    VrkNodeWriter m_nodeWriter;
    // This and m_node point to entries of the project's profile list and are valid only while
    // m_project lives.
    Profile* m_switch = nullptr;
    Profile* m_node = nullptr;

    // The new profile is appended, so its row is the count less one. The name is set before the
    // first save because the file name is built from it.
    Profile* addProfile(const QString& name, const QString& type, const QString& model, const QString& version)
    {
        m_project->addProfile();
        const int row = m_project->get_profiles()->count() - 1;
        m_project->changeProfile(row, type, model, version);
        Profile* profile = m_project->get_profiles()->at(row);
        profile->set_name(name);
        return profile;
    }

    // The screens' save of one profile: document, then export.
    bool saveProfile(Profile* profile)
    {
        // saveFile gives the profile its file name and is skipped once it has one. The export
        // comes last because its name is derived from that file name.
        if (profile->getFileName().isEmpty() && !profile->saveFile())
            return false;
        if (!profile->saveProfileToJson())
            return false;
        return profile->get_isNode() ? m_nodeWriter.writeNodeProfile(profile, m_project.get())
                                     : m_switchWriter.writeStramorProfile(profile, m_project.get());
    }

    // The three profile cases need m_switch or m_node to have a file name already. The result is
    // also searched for in the log, so it has to be spelled as the save spells it.
    QString pathOf(Target target) const
    {
        const QDir folder(m_project->get_projectFolder());
        switch (target) {
        case Target::ProjectDocument: return folder.filePath("project.qorproj");
        case Target::GlobalSettings: return folder.filePath("globalSettings.qorglbl");
        case Target::ProfileDocument: return folder.filePath("workspace/" + m_switch->getFileName());
        case Target::SwitchExport:
            return folder.filePath("profiles/" + DocumentNames::exportFileName(m_switch->getFileName(), false));
        case Target::NodeExport:
            return folder.filePath("profiles/" + DocumentNames::exportFileName(m_node->getFileName(), true));
        }
        // Reached only for a value outside the enum, since each case returns.
        return QString();
    }

    // Must run the operation that writes the file pathOf gives for the same target; otherwise the
    // save would never meet the link.
    bool save(Target target)
    {
        switch (target) {
        case Target::ProjectDocument: return m_project->saveProjectFolder();
        case Target::GlobalSettings: return m_project->saveGlobalSettingsToJson();
        case Target::ProfileDocument: return m_switch->saveProfileToJson();
        case Target::SwitchExport: return m_switchWriter.writeStramorProfile(m_switch, m_project.get());
        case Target::NodeExport: return m_nodeWriter.writeNodeProfile(m_node, m_project.get());
        }
        return false;
    }

private slots:
    // One project for all rows (its models are slow to build): each row
    // leaves the files as it found them.
    void initTestCase()
    {
        m_root = std::make_unique<QTemporaryDir>();
        // "outside" lies beside the projects folder, so its tree can be compared separately from
        // the project's.
        QVERIFY(QDir(m_root->path()).mkdir("outside"));
        QVERIFY(QDir(m_root->path()).mkdir("projects"));
        m_project = std::make_unique<Project>();
        m_project->initProject();
        m_project->set_name("Show");
        // The first save names the parent folder; the later saves without an argument use the
        // folder chosen here.
        QVERIFY(m_project->saveProjectFolder(QUrl::fromLocalFile(m_root->path() + "/projects")));
        m_switch = addProfile("FOH", "Switch", "Stramor 10", "2.7");
        m_node = addProfile("Truss", "Node", "Relaybox8 Rack MkII", "4.3");
        // Both profiles are saved completely, because linkedSaveTarget begins by removing the
        // regular file and needs all five to exist.
        QVERIFY(saveProfile(m_switch));
        QVERIFY(saveProfile(m_node));
        QDir::setCurrent(QDir::tempPath());
    }

    // A save can move the current directory into the project, so each row is brought back to the
    // same place. The victim file is missing after a dangling row, and the failed removal is
    // ignored.
    void cleanup()
    {
        QDir::setCurrent(QDir::tempPath());
        QFile::remove(m_root->path() + "/outside/victim");
    }

    // The order matters: the project goes first, then the folder with its files.
    void cleanupTestCase()
    {
        m_project.reset();
        m_root.reset();
    }

    // Two rows for each of the five targets, ten in all. The target travels as an int, the type of
    // its column, and is cast back in the test.
    void linkedSaveTarget_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("dangling");
        const QList<QPair<const char*, Target>> targets{{"project document", Target::ProjectDocument},
                                                        {"global settings", Target::GlobalSettings},
                                                        {"profile document", Target::ProfileDocument},
                                                        {"switch export", Target::SwitchExport},
                                                        {"node export", Target::NodeExport}};
        for (const auto& target : targets) {
            QTest::addRow("%s to a file outside", target.first) << int(target.second) << false;
            QTest::addRow("%s dangling", target.first) << int(target.second) << true;
        }
    }

    // The save fails with a line naming the link; the link, its target and
    // everything outside the project stay as they were. Once the link is
    // gone the same save succeeds.
    void linkedSaveTarget()
    {
        QFETCH(int, target);
        QFETCH(bool, dangling);
        const Target which = Target(target);
        const QString path = pathOf(which);
        const QString outside = m_root->path() + "/outside/victim";
        if (!dangling)
            QVERIFY(writeBytes(outside, OutsideContent));
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::link(outside, path));
        // Taken once the link is in place, so the link itself belongs to the state that must not
        // change.
        const QStringList outsideBefore = tree(m_root->path() + "/outside");
        const QStringList projectBefore = tree(m_project->get_projectFolder());

        bool saved = true;
        {
            // Captures just the messages of the save; the lines are read after the block through
            // the static function.
            LogCapture log;
            saved = save(which);
        }
        QVERIFY(!saved);
        QVERIFY2(LogCapture::lines().contains("Not written, a symbolic link stands at " + path),
                 qPrintable(LogCapture::lines().join('\n')));
        // Fails if the save put a regular file in the place of the link, which a rename onto the
        // path would do.
        QCOMPARE(QFileInfo(path).symLinkTarget(), outside);
        QCOMPARE(tree(m_root->path() + "/outside"), outsideBefore);
        QCOMPARE(tree(m_project->get_projectFolder()), projectBefore);
        // For a dangling link, a write through it would show as a newly created file.
        if (dangling)
            QVERIFY(!QFileInfo::exists(outside));
        else
            QCOMPARE(readBytes(outside), OutsideContent);

        // Removes the link itself, not the file it points to.
        QVERIFY(QFile::remove(path));
        // Also puts the regular file back, which the next row for this target expects to find.
        QVERIFY(save(which));
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
        QCOMPARE(tree(m_root->path() + "/outside"), outsideBefore);
    }
};

QTEST_GUILESS_MAIN(tst_DocumentSaveFile)
#include "tst_DocumentSaveFile.moc"
