/*
 * Works out where a profile's export goes and readies its folder: a writer takes its target from
 * preparePath(), can ask referencePath() for the matching file under RefProject, and calls
 * removeEarlierExport() if it turns the profile down.
 */
#include "ProfileExport.h"

#include "DocumentNames.h"
#include "Profile.h"
#include "Project.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ProfileExport {

QString preparePath(Profile* profile, Project* project, bool isNode)
{
    if (!profile || !project)
        return QString();
    if (project->get_projectFolder().isEmpty() || profile->getFileName().isEmpty()) {
        qWarning().noquote() << "Profile" << profile->get_name() << "has no document in a project folder; not exported";
        return QString();
    }
    const QString folder = project->get_profilesFolder();
    // A profiles folder linked out of the project is not used, nor made.
    if (!project->holds(folder))
        return QString();
    if (!QFileInfo(folder).isDir())
        QDir().mkdir(folder);
    QDir::setCurrent(folder);
    // Absolute, so the path stays right when a later operation moves the current directory.
    return QDir(folder).absoluteFilePath(DocumentNames::exportFileName(profile->getFileName(), isNode));
}

// Only the file name of the export is carried over: with project folder /p, /p/profiles/a becomes
// /p/RefProject/profiles/a.
QString referencePath(Project* project, const QString& exportPath)
{
    const QString separator = QDir::separator();
    return QDir::cleanPath(project->get_projectFolder() + separator + QStringLiteral("RefProject") + separator
                           + QStringLiteral("profiles") + separator + QFileInfo(exportPath).fileName());
}

void removeEarlierExport(Project* project, const QString& exportPath, const QString& reason)
{
    qWarning().noquote() << "Not exported:" << reason;
    if (QFileInfo(exportPath).isFile() && project->holds(exportPath) && !QFile::remove(exportPath))
        qWarning().noquote() << "Could not remove the earlier export" << exportPath;
}

} // namespace ProfileExport
