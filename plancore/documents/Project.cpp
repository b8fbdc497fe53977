/*
 * Holds one project in memory and on disk: its folder, its list of profiles and the global groups
 * with their rules. Opening reads the project and global settings documents, then the profiles in
 * the workspace folder, and starts change tracking last, so that loading does not mark the project
 * changed. Tracking ties the notify signals of the project and its groups to updateHandler(),
 * which sets isChanged. Writes are checked against the resolved project folder, which is cached
 * and has to be refreshed when the folder is made, opened or renamed.
 */
#include "Project.h"

#include "BinaryJson.h"
#include "ContainedPath.h"
#include "Devices.h"
#include "DocumentNames.h"
#include "DocumentsLog.h"
#include "ErrorFlags.h"
#include "JsonFields.h"
#include "NodeModel.h"
#include "SwitchModel.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QMetaMethod>
#include <QMetaProperty>

namespace {

const QString ProjectFileName = QStringLiteral("project.qorproj");
const QString GlobalSettingsFileName = QStringLiteral("globalSettings.qorglbl");

QString absoluteFolder(const QString& path)
{
    // A relative path is taken from the current directory, which the profile operations move, so
    // the result depends on when this is called. With /home as the current directory, "a/../net"
    // becomes /home/net.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString millisecondsText()
{
    return QString::number(QDateTime::currentMSecsSinceEpoch());
}

// The global groups of a settings document, at most as many as a switch holds.
QJsonArray storedGroups(const QJsonObject& settings)
{
    const QJsonArray groups = settings.value("globalGroupModel").toArray();
    if (groups.size() > SwitchModel::MaxStoredGroups)
        qWarning() << "global settings hold" << groups.size() << "groups; reading the first" << SwitchModel::MaxStoredGroups;
    return groups;
}

} // namespace

Project::Project(QObject* parent)
    : QObject(parent)
    , m_isNew(true)
{
    qRegisterMetaType<Project::ErrorType>("Project::ErrorType");
    qRegisterMetaType<Project::ErrorList>("Project::ErrorList");
    m_profiles = new QQmlObjectListModel<Profile>();
    m_globalGroupModel = new QQmlObjectListModel<Group>();
    m_linkCostModel = new QQmlObjectListModel<SwitchHelperModel>(this, "name", "uid");
    SwitchModel::appendOptions(m_linkCostModel, SwitchModel::linkCostOptions());
}

Project::~Project()
{
    qCDebug(lcDocuments) << "destructor Project";
    for (Profile* profile : m_profiles->toList())
        delete profile;
    delete m_globalGroupModel;
    delete m_profiles;
}

QString Project::get_workspaceFolder() const
{
    return m_projectFolder + QDir::separator() + QStringLiteral("workspace");
}

QString Project::get_profilesFolder() const
{
    return m_projectFolder + QDir::separator() + QStringLiteral("profiles");
}

QString Project::resolvedFolder() const
{
    if (m_projectFolder.isEmpty())
        return QString();
    // Resolved once per folder path, so a link changed later does not shift what counts as inside
    // the project. changeFolderName() relies on this when it compares the kept result with a fresh
    // one.
    if (m_resolvedFor != m_projectFolder) {
        m_resolvedFor = m_projectFolder;
        m_resolvedFolder = ContainedPath::resolvedFolder(m_projectFolder);
    }
    return m_resolvedFolder;
}

// Resolves anew even if the path text is the same. Opening the same folder again needs it:
// resetProject() does not clear the cache, and resolvedFolder() would return the earlier result.
void Project::resolveFolder()
{
    m_resolvedFor = m_projectFolder;
    m_resolvedFolder = ContainedPath::resolvedFolder(m_projectFolder);
}

bool Project::holds(const QString& path) const
{
    if (ContainedPath::isInside(resolvedFolder(), path))
        return true;
    qWarning().noquote() << "Not touched, the path leads out of the project folder:" << path;
    return false;
}

// Expects an empty project, as the default groups are appended to those present. The flags are
// reset before connectProjectProperties(), whose checks may raise an error flag again and which
// turns tracking on.
void Project::initProject()
{
    set_name(tr("New Project"));
    Group::appendDefaultSet(m_globalGroupModel);
    update_isChanged(false);
    update_isNew(true);
    set_hasError(Err_G_None);
    connectProjectProperties();
}

void Project::resetProject()
{
    // Tracking of the project stops first; otherwise emptying the fields would mark it changed.
    // isNew and isChanged are left for the caller to set.
    disconnectProperties(this);
    set_name(QString());
    m_profiles->clear();
    set_projectFolder(QString());
    m_globalGroupModel->clear();
    set_globalNewPassword(QString());
    set_globalConfirmPassword(QString());
}

bool Project::set_hasError(Project::ErrorList hasError)
{
    // An equal value emits nothing and returns false; updateErrorFlag() passes this answer on, so
    // its callers learn whether the flags really changed.
    if (m_hasError == hasError)
        return false;
    m_hasError = hasError;
    emit hasErrorChanged(m_hasError);
    return true;
}

bool Project::updateErrorFlag(ErrorType f, bool value, int offset)
{
    return set_hasError(ErrorList(QFlag(ErrorFlags::updated(int(m_hasError), f, value, offset))));
}

bool Project::updateErrorFlag(ErrorType f, bool value)
{
    return updateErrorFlag(f, value, 0);
}

bool Project::updateErrorFlag(ErrorType f)
{
    return updateErrorFlag(f, true, 0);
}

void Project::updateHandler()
{
    update_isChanged(true);
    qCDebug(lcDocuments) << "PROJECT";
}

void Project::connectProperties(QObject* source)
{
    // The slot is found by its text, so renaming updateHandler() or giving it a parameter compiles
    // but breaks tracking at run time.
    const QMetaMethod handler = metaObject()->method(metaObject()->indexOfSlot("updateHandler()"));
    const QMetaObject* meta = source->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // isChanged is left out because updateHandler() sets it: clearing it after a save would
        // emit its signal and turn it straight back to true. Unique connections keep properties
        // that share a notify signal from being connected twice.
        if (property.hasNotifySignal() && qstrcmp(property.name(), "isChanged") != 0)
            connect(source, property.notifySignal(), this, handler, Qt::UniqueConnection);
    }
}

void Project::disconnectProperties(QObject* source)
{
    const QMetaMethod handler = metaObject()->method(metaObject()->indexOfSlot("updateHandler()"));
    const QMetaObject* meta = source->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.hasNotifySignal() && qstrcmp(property.name(), "isChanged") != 0)
            disconnect(source, property.notifySignal(), this, handler);
    }
}

void Project::connectProjectProperties()
{
    // The checks run before tracking starts: a project just set up or loaded
    // is unchanged.
    checkVidUnique();
    checkPtpEnabled();
    checkAvbEnabled();
    // Both answers are computed from the groups and not stored, so listeners are told to ask again
    // after the list was filled.
    emit hasPtpGroupChanged();
    emit hasAvbGroupChanged();
    connectProperties(this);
    // Unique connections: a restore connects again over the rule connections
    // that stayed.
    for (Group* group : m_globalGroupModel->toList()) {
        // Covers the groups in the list now, so the list has to be filled before this runs.
        connectProperties(group);
        connect(group, &Group::vidChanged, this, &Project::checkVidUnique, Qt::UniqueConnection);
        connect(group, &Group::ptpEnabledChanged, this, &Project::checkPtpEnabled, Qt::UniqueConnection);
        connect(group, &Group::avbEnabledChanged, this, &Project::checkAvbEnabled, Qt::UniqueConnection);
        // Connected after the rule slot. Qt calls receivers in connection order, so whoever asks
        // hasPtpGroup() on this signal sees the groups with the rule already applied.
        connect(group, &Group::ptpEnabledChanged, this, &Project::hasPtpGroupChanged, Qt::UniqueConnection);
        connect(group, &Group::avbEnabledChanged, this, &Project::hasAvbGroupChanged, Qt::UniqueConnection);
    }
}

void Project::disconnectProjectProperties()
{
    disconnectProperties(this);
    for (Group* group : m_globalGroupModel->toList())
        disconnectProperties(group);
}

void Project::checkVidUnique()
{
    // Kept in a variable because the marking must happen each time: inside the || below, an
    // out-of-range VID would skip it. Two groups with VID 10 raise the flag, and a later pass with
    // distinct, valid VIDs lowers it.
    const bool duplicates = SwitchModel::markDuplicateVids(m_globalGroupModel);
    updateErrorFlag(Err_G_VID, SwitchModel::anyVidOutOfRange(m_globalGroupModel) || duplicates);
}

void Project::checkPtpEnabled()
{
    // sender() is the group whose signal led here, which tells the rule what was changed. The
    // direct call in connectProjectProperties() has no such group and passes null.
    SwitchModel::applyPtpRule(m_globalGroupModel, qobject_cast<Group*>(sender()));
}

void Project::checkAvbEnabled()
{
    SwitchModel::applyAvbRule(m_globalGroupModel, qobject_cast<Group*>(sender()));
}

bool Project::hasPtpGroup() const
{
    return SwitchModel::anyGroupWithPtp(m_globalGroupModel);
}

bool Project::hasAvbGroup() const
{
    return SwitchModel::anyGroupWithAvb(m_globalGroupModel);
}

void Project::getPtpInfo(int* vid, int* domain, QString* mode) const
{
    SwitchModel::ptpInfoOf(m_globalGroupModel, vid, domain, mode);
}

int Project::getAvbVid() const
{
    return SwitchModel::avbVidOf(m_globalGroupModel);
}

// ---- profile list

Profile* Project::profileAt(int index) const
{
    if (index < 0 || index >= m_profiles->count())
        return nullptr;
    return m_profiles->at(index);
}

Profile* Project::newProfileFromFile(QFile& file, bool keepFile)
{
    // With keepFile the profile stays bound to the bare file name, which later operations look for
    // in this project's workspace folder. Without it the profile has no document and needs
    // saveFile() before it can be written.
    Profile* profile = keepFile ? new Profile(this, QFileInfo(file.fileName()).fileName()) : new Profile(this);
    QJsonObject modelJson;
    if (!profile->fromJson(file, modelJson, keepFile)) {
        delete profile;
        qWarning() << "Could not create new Profile from file";
        return nullptr;
    }
    DeviceModel* model = nullptr;
    if (profile->get_isNode())
        model = new NodeModel(modelJson);
    else
        model = new SwitchModel(modelJson);
    profile->set_deviceModel(model);
    model->set_isChanged(false);
    return profile;
}

void Project::addProfile()
{
    m_profiles->append(new Profile(this));
}

bool Project::deleteProfile(int index, bool keepFile)
{
    Profile* profile = profileAt(index);
    if (!profile) {
        qWarning() << "Tried to delete unexisting profile";
        return false;
    }
    // Runs while the profile is still in the list, because the file names come from it. A file
    // that could not be deleted is not reported: true means the entry is gone.
    if (!keepFile)
        profile->removeFile();
    m_profiles->remove(index);
    return true;
}

bool Project::isProfileSaved(int index)
{
    Profile* profile = profileAt(index);
    if (!profile) {
        qWarning() << "Tried to check unexisting profile";
        return false;
    }
    // Tests the workspace document alone; Profile::isSaved() asks for the export too.
    return profile->profileFileExists(profile->getFileName());
}

bool Project::hasUnsavedChanges()
{
    if (m_isChanged)
        return true;
    for (Profile* profile : m_profiles->toList()) {
        // A missing export counts as unsaved here, as does a profile just added, which has no
        // document.
        if (!profile->isSaved() || (profile->get_deviceModel() && profile->get_deviceModel()->get_isChanged()))
            return true;
    }
    return false;
}

bool Project::duplicateProfile(int index)
{
    if (!isProfileSaved(index)) {
        qWarning() << "Tried to duplicate unsaved profile";
        return false;
    }
    const QString folder = get_workspaceFolder();
    QDir::setCurrent(folder);
    // The copy is made from the document, not from memory, so edits not yet saved are missing from
    // it. It gets no file name and lands right after the original: duplicating index 0 puts it at
    // 1.
    QFile file(QDir(folder).filePath(m_profiles->at(index)->getFileName()));
    Profile* copy = newProfileFromFile(file, false);
    if (!copy)
        return false;
    m_profiles->insert(index + 1, copy);
    return true;
}

bool Project::addExistingProfile(QUrl url, bool keepFile)
{
    const QString path = url.toLocalFile();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QFile file(path);
    Profile* profile = newProfileFromFile(file, keepFile);
    if (!profile)
        return false;
    m_profiles->append(profile);
    return true;
}

bool Project::restoreProfile(int index)
{
    Profile* old = profileAt(index);
    if (!old) {
        qWarning() << "Error restoring unexisting profile";
        return false;
    }
    const QString folder = get_workspaceFolder();
    QDir::setCurrent(folder);
    QFile file(QDir(folder).filePath(old->getFileName()));
    // The replacement is read before the old profile leaves the list, so a failed read changes
    // nothing there. An empty name is caught here, since the joined path would be the folder
    // itself.
    Profile* fresh = old->getFileName().isEmpty() ? nullptr : newProfileFromFile(file, true);
    if (!fresh) {
        qWarning() << "Error restoring profile";
        return false;
    }
    m_profiles->remove(index);
    m_profiles->insert(index, fresh);
    return true;
}

void Project::changeProfile(int index, QString type, QString model, QString versionString)
{
    const Device* device = Devices::instance().lookup(type, model);
    Profile* profile = profileAt(index);
    if (!device || !profile)
        return;
    // The document keeps its file name; the new short name enters it when changeName() or
    // saveFile() next builds one.
    profile->set_shortName(device->shortName());
    DeviceModel* created = nullptr;
    if (type == QLatin1String("Switch")) {
        profile->set_isNode(false);
        created = new SwitchModel(device->ports(), device->name());
    } else if (type == QLatin1String("Node")) {
        profile->set_isNode(true);
        created = new NodeModel(device->ports(), device->name());
    } else {
        return;
    }
    // Fetched before the swap, as the profile holds only the new model afterwards and its
    // destructor will not delete this one.
    DeviceModel* replaced = profile->get_deviceModel();
    profile->set_deviceModel(created);
    // The screens may still hold the old model until they rebind.
    if (replaced)
        replaced->deleteLater();
    created->set_version(versionString);
    profile->set_isNew(false);
    profile->set_deviceId(model);
    profile->set_image(device->image());
}

// ---- project folder and documents

bool Project::makeProjectFolder(const QString& directory)
{
    const QString previous = m_projectFolder;
    // If folderNamePart() gives "Net" and the clock reads 1000, the first try is Net_1000; if that
    // fails at 1004, the next is Net_1000_1004.
    QString path = QDir(absoluteFolder(directory)).filePath(DocumentNames::folderNamePart(m_name) + QLatin1Char('_')
                                                            + millisecondsText());
    for (int attempt = 0; attempt < MaxFolderAttempts; ++attempt) {
        m_projectFolder = path;
        // mkdir refuses an existing folder: a project never lands in another's.
        if (QDir().mkdir(path)) {
            // Resolved once the folder exists and before the first write, which is checked against
            // the result.
            resolveFolder();
            QDir folder(path);
            folder.mkdir(QStringLiteral("workspace"));
            folder.mkdir(QStringLiteral("profiles"));
            // openProjectFromJson() needs both documents, so the settings are written at once; the
            // project document follows in saveProjectFolder().
            saveGlobalSettingsToJson();
            return true;
        }
        path += QLatin1Char('_') + millisecondsText();
    }
    qWarning() << "Couldn't create project folder in" << directory;
    m_projectFolder = previous;
    return false;
}

bool Project::saveProjectFolder(QUrl directory)
{
    if (!directory.isEmpty() && (m_projectFolder.isEmpty() || !QFileInfo(m_projectFolder).isDir())) {
        if (!makeProjectFolder(directory.toLocalFile()))
            return false;
    }
    if (m_projectFolder.isEmpty() || !QFileInfo(m_projectFolder).isDir()) {
        qCDebug(lcDocuments).noquote() << "Does not exist " + m_projectFolder;
        return false;
    }
    // The profile operations move the current directory: keep the folder
    // absolute. It is the same folder, resolved as before.
    const QString root = resolvedFolder();
    m_projectFolder = absoluteFolder(m_projectFolder);
    // Marks the kept result as valid for the new spelling of the path, so resolvedFolder() does
    // not resolve it again.
    m_resolvedFor = m_projectFolder;
    QJsonObject json;
    json.insert("name", m_name);
    json.insert("projectFolder", m_projectFolder);
    if (!BinaryJson::writeFile(QDir(m_projectFolder).filePath(ProjectFileName), json, root)) {
        qWarning() << "Couldn't open save file.";
        return false;
    }
    update_isNew(false);
    update_isChanged(false);
    return true;
}

bool Project::saveGlobalSettingsToJson()
{
    if (m_projectFolder.isEmpty()) {
        qWarning() << "Couldn't open save file." << "The project has no folder yet.";
        return false;
    }
    QJsonArray groups;
    for (Group* group : m_globalGroupModel->toList()) {
        QJsonObject object;
        group->writeToJson(object);
        groups.append(object);
    }
    QJsonObject json;
    json.insert("globalGroupModel", groups);
    json.insert("globalNewPassword", m_globalNewPassword);
    json.insert("globalConfirmPassword", m_globalConfirmPassword);
    if (!BinaryJson::writeFile(QDir(m_projectFolder).filePath(GlobalSettingsFileName), json, resolvedFolder())) {
        qWarning() << "Couldn't open save file.";
        return false;
    }
    update_isChanged(false);
    return true;
}

bool Project::openProjectFromJson(QUrl url)
{
    const QString projectPath = absoluteFolder(url.toLocalFile());
    const QString folder = QFileInfo(projectPath).absolutePath();
    QJsonObject project;
    QJsonObject settings;
    // Both documents are read before the open project is touched, so a missing or damaged one
    // leaves it as it was.
    const BinaryJson::ReadStatus projectStatus = BinaryJson::readFile(projectPath, &project);
    const BinaryJson::ReadStatus settingsStatus =
        BinaryJson::readFile(QDir(folder).filePath(GlobalSettingsFileName), &settings);
    if (url.toLocalFile().isEmpty() || projectStatus == BinaryJson::ReadStatus::CannotOpen
        || settingsStatus == BinaryJson::ReadStatus::CannotOpen) {
        qWarning() << "Couldn't open project file and/or global settings file.";
        return false;
    }
    if (projectStatus != BinaryJson::ReadStatus::Ok || settingsStatus != BinaryJson::ReadStatus::Ok) {
        qWarning() << "Project file and/or global settings file is damaged:" << folder;
        return false;
    }

    resetProject();
    set_name(JsonFields::toString(project.value("name")));
    set_projectFolder(folder);
    resolveFolder();

    // Links are not loaded. QDir::Hidden lets in files with a hidden attribute, while names with a
    // leading dot are skipped below. Unsorted means the profiles come in whatever order the file
    // system gives.
    const QFileInfoList entries = QDir(get_workspaceFolder())
                                      .entryInfoList({QStringLiteral("*.qorprof")},
                                                     QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName().startsWith(QLatin1Char('.')))
            continue;
        QFile file(entry.absoluteFilePath());
        // A profile that cannot be read is left out with a warning, and the rest still load.
        if (Profile* profile = newProfileFromFile(file, true))
            m_profiles->append(profile);
    }

    const QJsonArray groups = storedGroups(settings);
    for (int i = 0; i < qMin(groups.size(), SwitchModel::MaxStoredGroups); ++i)
        m_globalGroupModel->append(Group::fromJson(groups.at(i).toObject()));
    set_globalNewPassword(JsonFields::toString(settings.value("globalNewPassword")));
    set_globalConfirmPassword(JsonFields::toString(settings.value("globalConfirmPassword")));
    update_isNew(false);
    update_isChanged(false);
    connectProjectProperties();
    return true;
}

bool Project::restoreGlobalSettings()
{
    QJsonObject settings;
    // Without a folder the name alone would be taken from the current directory.
    const QString path = m_projectFolder.isEmpty() ? QString() : QDir(m_projectFolder).filePath(GlobalSettingsFileName);
    if (!BinaryJson::readObject(path, &settings, "Couldn't open global settings file."))
        return false;
    disconnectProjectProperties();
    using namespace JsonFields;
    const QJsonArray groups = storedGroups(settings);
    // Settings are written into the existing groups by position, and the shorter list decides:
    // with 3 stored and 5 present, the last 2 keep their values.
    for (int i = 0; i < groups.size() && i < m_globalGroupModel->count(); ++i) {
        const QJsonObject json = groups.at(i).toObject();
        Group* group = m_globalGroupModel->at(i);
        // The rule connections stay: restoring PTP or AVB on a group clears it elsewhere.
        group->set_name(toString(json.value("name")));
        group->set_vid(toInt(json.value("vid")));
        group->set_taggedManagement(toBool(json.value("taggedManagement"), true));
        group->set_manywayEnabled(toBool(json.value("manywayEnabled")));
        group->set_linkCost(toString(json.value("linkCost")));
        group->set_snoopingEnabled(toBool(json.value("snoopingEnabled")));
        group->set_snoopingOverruled(toBool(json.value("snoopingOverruled")));
        group->set_querierEnabled(toBool(json.value("querierEnabled")));
        group->set_querierOverruled(toBool(json.value("querierOverruled")));
        group->set_ptpEnabled(toBool(json.value("ptpEnabled")));
        group->set_domain(toInt(json.value("domain")));
        group->set_mode(toString(json.value("mode")));
        group->set_avbEnabled(toBool(json.value("avbEnabled")));
        group->set_isISL(toBool(json.value("isISL")));
        group->set_isManagement(toBool(json.value("isManagement")));
    }
    set_globalNewPassword(toString(settings.value("globalNewPassword")));
    set_globalConfirmPassword(toString(settings.value("globalConfirmPassword")));
    update_isChanged(false);
    connectProjectProperties();
    return true;
}

bool Project::changeFolderName(QString name)
{
    if (!DocumentNames::isPlainFolderName(name))
        return false;
    const QFileInfo current(m_projectFolder);
    if (m_projectFolder.isEmpty() || !current.isDir())
        return false;
    // The folder that is renamed is the one the project was opened from,
    // not one that took its place since.
    if (ContainedPath::resolvedFolder(m_projectFolder) != resolvedFolder()) {
        qWarning().noquote() << "Not renamed, the project folder no longer leads to" << resolvedFolder();
        return false;
    }
    QDir parent = current.absoluteDir();
    const QString target = parent.filePath(name);
    // The folder already has this name: no move, only the document is updated, and m_name goes
    // back if that fails. For folder /p/Net_1000 this is the case with the name Net_1000.
    if (QDir::cleanPath(target) == absoluteFolder(m_projectFolder)) {
        const QString previous = m_name;
        m_name = name;
        if (updateProjectName())
            return true;
        m_name = previous;
        return false;
    }
    if (!parent.rename(current.fileName(), name))
        return false;
    // From here the folder has moved, so the path and its resolved form must follow before
    // updateProjectName() uses them. A document that cannot be rewritten is logged and the rename
    // still counts as done.
    m_projectFolder = QDir::cleanPath(target);
    resolveFolder();
    m_name = name;
    updateProjectName();
    return true;
}

bool Project::updateProjectName()
{
    const QString path = m_projectFolder.isEmpty() ? QString() : QDir(m_projectFolder).filePath(ProjectFileName);
    QJsonObject json;
    // The document is read, changed and written back, so other fields in it survive.
    if (!BinaryJson::readObject(path, &json, "Couldn't open project file and/or global settings file."))
        return false;
    json.insert("name", m_name);
    // A rename moves the folder: the stored path follows, so that the
    // document never names a folder that is gone.
    json.insert("projectFolder", absoluteFolder(m_projectFolder));
    if (!BinaryJson::writeFile(path, json, resolvedFolder())) {
        qWarning() << "Couldn't write project file" << path;
        return false;
    }
    return true;
}

QString Project::getProjectFolderName() const
{
    // cleanPath() drops a trailing separator, after which fileName() would be empty: /p/net/ gives
    // net.
    return QFileInfo(QDir::cleanPath(m_projectFolder)).fileName();
}

QString Project::getProjectFolderPath() const
{
    return absoluteFolder(m_projectFolder);
}
