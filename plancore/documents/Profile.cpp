/*
 * Keeps one profile's files in step with its properties: creates, writes, renames, reads and
 * deletes them. A new profile starts without a file name; saveFile() claims one on disk and
 * records it in m_fileName, and saveProfileToJson() then fills that file. Later operations find
 * the document through m_fileName, not through the current name, and derive the export's name from
 * it. Folder paths and the check that a path stays inside the project come from the owning
 * Project.
 */
#include "Profile.h"

#include "BinaryJson.h"
#include "ContainedPath.h"
#include "DocumentNames.h"
#include "Devices.h"
#include "DocumentsLog.h"
#include "Project.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

Profile::Profile(Project* project, QObject* parent)
    : QObject(parent)
    , m_name(QStringLiteral("New Profile"))
    , m_isNew(true)
    , m_project(project)
{
    qCDebug(lcDocuments) << "constr Profile";
}

Profile::Profile(Project* project, const QString& fileName, QObject* parent)
    : Profile(project, parent)
{
    m_fileName = fileName;
}

Profile::~Profile()
{
    // The profile owns its device model; code that swaps the model, as Project::changeProfile()
    // does, has to dispose of the old one itself.
    delete m_deviceModel;
}

// The folder becomes the current directory, as the writers expect; the files
// are still addressed by full paths, so a folder that cannot be entered never
// sends them elsewhere. A project without a folder yet has no workspace: its
// paths would start at the file system root, so nothing is used there.
QString Profile::enter(const QString& folder) const
{
    if (m_project->get_projectFolder().isEmpty())
        return QString();
    QDir::setCurrent(folder);
    return folder;
}

QString Profile::enterWorkspace() const
{
    return enter(m_project->get_workspaceFolder());
}

QString Profile::enterProfiles() const
{
    return enter(m_project->get_profilesFolder());
}

// A file that resolves out of the project folder (through a linked folder
// or a link at its name) is not the project's: it is not counted, written
// or removed.
bool Profile::isFileIn(const QString& folder, const QString& fileName) const
{
    // An empty folder is how enter() reports a project without one. QDir would read it as the
    // current directory, so a file of that name there could be mistaken for the project's.
    if (folder.isEmpty() || fileName.isEmpty())
        return false;
    const QString path = QDir(folder).filePath(fileName);
    return QFileInfo(path).isFile() && ContainedPath::isInside(m_project->resolvedFolder(), path);
}

QString Profile::builtFileName() const
{
    return DocumentNames::workspaceFileName(m_name, m_shortName);
}

bool Profile::fileExists(QString fileName)
{
    return !fileName.isEmpty() && QFileInfo(fileName).isFile();
}

bool Profile::profileFileExists(QString fileName)
{
    return isFileIn(enterWorkspace(), fileName);
}

bool Profile::exportFileExists(QString fileName)
{
    return isFileIn(enterProfiles(), fileName);
}

bool Profile::isSaved()
{
    if (!profileFileExists(m_fileName))
        return false;
    return exportFileExists(DocumentNames::exportFileName(m_fileName, m_isNode));
}

bool Profile::fileDuplicate()
{
    const QString folder = enterWorkspace();
    if (!m_fileName.isEmpty())
        return false;
    return isFileIn(folder, builtFileName());
}

// Refuses when the recorded document exists. If m_fileName is set but its file is gone, a new file
// is made under the name built from the present properties.
bool Profile::saveFile()
{
    if (profileFileExists(m_fileName))
        return false;
    const QString folder = enterWorkspace();
    const QString fileName = builtFileName();
    if (folder.isEmpty()) {
        qWarning() << "Couldn't create save file.";
        return false;
    }
    // NewOnly: a document of another profile under the same name stays as
    // it is, and a link at the name is not followed.
    QFile file(QDir(folder).filePath(fileName));
    if (!m_project->holds(file.fileName()) || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        qWarning() << "Couldn't create save file.";
        return false;
    }
    file.close();
    // Recorded only once the file exists, so a failed attempt leaves the earlier name in place.
    // The file is still empty; saveProfileToJson() gives it content.
    m_fileName = fileName;
    return true;
}

bool Profile::saveProfileToJson()
{
    const QString folder = enterWorkspace();
    if (folder.isEmpty() || m_fileName.isEmpty()) {
        qWarning().noquote() << "Couldn't open save file. " + m_fileName;
        return false;
    }
    QJsonObject json;
    json.insert("name", m_name);
    json.insert("shortName", m_shortName);
    json.insert("isNew", m_isNew);
    json.insert("isNode", m_isNode);
    json.insert("deviceId", m_deviceId);
    QJsonObject model;
    if (m_deviceModel)
        m_deviceModel->writeToJson(model);
    json.insert("deviceModel", model);
    if (!BinaryJson::writeFile(QDir(folder).filePath(m_fileName), json, m_project->resolvedFolder())) {
        qWarning().noquote() << "Couldn't open save file. " + m_fileName;
        return false;
    }
    if (m_deviceModel)
        m_deviceModel->set_isChanged(false);
    // isSaved() looks at the disk and stores nothing, so bindings learn of a new answer only
    // through this signal.
    emit isSavedChanged();
    return true;
}

// Without a document only the property changes. Otherwise the document is moved first, then
// rewritten with the new name, then the export follows, and the name property is set last, so a
// failure before the export step leaves the property and m_fileName as they were.
bool Profile::changeName(QString name)
{
    if (m_fileName.isEmpty()) {
        set_name(name);
        return true;
    }
    const QString folder = enterWorkspace();
    if (folder.isEmpty())
        return false;
    const QDir workspace(folder);
    const QString oldFileName = m_fileName;
    const QString newFileName = DocumentNames::workspaceFileName(name, m_shortName);
    // The document is read before anything moves, so a damaged one stays put.
    QJsonObject json;
    if (BinaryJson::readFile(workspace.filePath(oldFileName), &json) != BinaryJson::ReadStatus::Ok)
        return false;
    if (!m_project->holds(workspace.filePath(oldFileName)) || !m_project->holds(workspace.filePath(newFileName)))
        return false;
    // QFile::rename() does not overwrite, so a name already used by another document ends the
    // change here with both files intact.
    if (!QFile::rename(workspace.filePath(oldFileName), workspace.filePath(newFileName)))
        return false;
    json.insert("name", name);
    if (!BinaryJson::writeFile(workspace.filePath(newFileName), json, m_project->resolvedFolder())) {
        QFile::rename(workspace.filePath(newFileName), workspace.filePath(oldFileName));
        return false;
    }
    m_fileName = newFileName;
    const QString oldExport = DocumentNames::exportFileName(oldFileName, m_isNode);
    // The name change stands even if the export cannot follow; isSaved() then answers false
    // because it looks for the export under the new name.
    if (exportFileExists(oldExport)) {
        const QDir profiles(m_project->get_profilesFolder());
        const QString newExport = profiles.filePath(DocumentNames::exportFileName(newFileName, m_isNode));
        if (m_project->holds(newExport))
            QFile::rename(profiles.filePath(oldExport), newExport);
    }
    set_name(name);
    return true;
}

void Profile::removeFile()
{
    const QString fileName = m_fileName;
    const QString folder = enterWorkspace();
    const QString document = QDir(folder).filePath(fileName);
    // The export goes only after the document is gone, so a failed delete leaves the pair
    // together. m_fileName is kept as it was.
    if (!isFileIn(folder, fileName) || !m_project->holds(document) || !QFile::remove(document))
        return;
    const QString exportFile = QDir(enterProfiles()).filePath(DocumentNames::exportFileName(fileName, m_isNode));
    if (QFileInfo(exportFile).isFile() && m_project->holds(exportFile))
        QFile::remove(exportFile);
}

bool Profile::fromJson(QFile& file, QJsonObject& modelJson, bool keepFile)
{
    QJsonObject json;
    if (!BinaryJson::readObject(file.fileName(), &json, "Couldn't open profile file."))
        return false;
    set_name(json.value("name").toString());
    set_shortName(json.value("shortName").toString());
    set_isNew(json.value("isNew").toBool(false));
    set_isNode(json.value("isNode").toBool(false));
    set_deviceId(json.value("deviceId").toString());
    if (Device* device = Devices::instance().lookupShortName(m_shortName))
        set_image(device->image());
    // Reduces the name given at construction to a bare one, since the other methods join
    // m_fileName to a folder; "/x/a.qorprof" becomes "a.qorprof".
    if (keepFile)
        m_fileName = QFileInfo(m_fileName).fileName();
    modelJson = json.value("deviceModel").toObject();
    return true;
}
