/*
 * Carries a project between its three forms: the stores in memory, the files in a private
 * temporary folder, and one zip archive chosen by the user. Opening unpacks an archive into a
 * staging folder, swaps the result into the place of the current project folder, clears the stores
 * and has them read the new files. Saving goes the other way: the stores and a settings copy are
 * written into the folder, which is then packed. Both paths depend on the temporary folder path
 * and the project file name, so prepareTempProjectDir() comes first in each. After shutdown() that
 * folder is not made again, and opening or saving fails.
 */
#include "GlobalVar.h"

#include "FileUtils.h"
#include "LampLibraryParser.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "Prompt.h"
#include "RdmControl.h"
#include "XmlStoreFile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QSettings>
#include <QStandardPaths>

namespace {
// Archive entries are named after this folder, so its name is fixed.
const QString kTempProjectFolder = QStringLiteral("TessaraData");
const QString kSettingsFile = QStringLiteral("settings.ini");
// Without the dot; the places that append it add the dot themselves.
const QString kProjectSuffix = QStringLiteral("tpj");
const QString kUntitled = QStringLiteral("untitled.tpj");
// Longest project name taken over into a proposed file name.
constexpr int kMaxProposedStem = 100;

// The project's name as a file name: characters no file system takes in a
// name become "_", and it may not hide the file or climb out of the folder.
QString fileStemFor(const QString &projectName)
{
    // The name is trimmed and cut first, then replaced character by character: " a/b:c " gives
    // "a_b_c". Control characters and DEL become "_" as well.
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString stem;
    for (const QChar c : projectName.trimmed().left(kMaxProposedStem))
        stem += (c.unicode() < 0x20 || c.unicode() == 0x7f || forbidden.contains(c)) ? QChar('_') : c;
    // Runs after the replacement, so "../x" is first ".._x" and ends as "_x".
    while (stem.startsWith(QLatin1Char('.')))
        stem.remove(0, 1);
    // The cut to kMaxProposedStem can leave a space at the end, hence the second trim. The result
    // may be empty, for example for "...", and the caller must have a name to fall back on.
    return stem.trimmed();
}

// Gives null under a plain QCoreApplication, where there are no widgets to ask for an active
// window. Null is also the result when no window of the application is active.
QWidget *promptParent()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) ? QApplication::activeWindow() : nullptr;
}

// Wait cursor for the whole application while an open or save runs; taken
// back before any message box is shown.
class WaitCursor
{
public:
    // Whether a cursor was set is decided once here, so that restore() matches this call and not
    // the state of the application later.
    WaitCursor()
        : m_set(qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (m_set)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // Covers the return paths that do not call restore() themselves.
    ~WaitCursor() { restore(); }
    void restore()
    {
        // Qt keeps override cursors on a stack, so each set needs exactly one restore. A second
        // restore from here would take away a cursor that someone else had set.
        if (m_set)
            QApplication::restoreOverrideCursor();
        m_set = false;
    }

private:
    bool m_set;
};
} // namespace

// Built on the first call and destroyed after main() has returned. Code that runs from the
// constructor must not call instance(), because re-entering the initialization of a local static
// is undefined.
GlobalVar *GlobalVar::instance()
{
    static GlobalVar global;
    return &global;
}

GlobalVar::GlobalVar()
    : QObject(nullptr)
{
    // Done in the body because m_nodePatchMapper is declared after m_showData; by now both are
    // constructed.
    m_showData.setNodePatchMapper(&m_nodePatchMapper);
    init();
}

GlobalVar::~GlobalVar()
{
    // Does nothing when main() has already shut down; otherwise the stores are stopped here before
    // their members are destroyed.
    shutdown();
    m_categoryList.clear();
    m_chanNameList.clear();
}

void GlobalVar::init()
{
    // Reads the arguments from the application object, which must therefore exist before the first
    // call of instance().
    parseCommandLine();
    m_networkProtocols.insert(Ravelin::ArtNet, QStringLiteral("ArtNet"));
    m_networkProtocolRanges.insert(Ravelin::ArtNet, qMakePair(0u, 0x7FFFu));
    m_rdmController = nullptr;
    readLampLibraryEnumerations();
    m_dayStyle = true;
    prepareTempProjectDir();
}

void GlobalVar::readLampLibraryEnumerations()
{
    LampLibraryParser parser;
    // Without a schema path nothing is parsed, and the two lists below are asked from a parser
    // that has read nothing.
    if (const auto schema = Preferences::instance()->getLampLibraryPath(QStringLiteral("declarations.xsd")))
        parser.parseXmlFile(*schema);
    QString category = QStringLiteral("Category");
    QString chanName = QStringLiteral("ChanNameType");
    parser.getEnumeration(category, &m_categoryList);
    parser.getEnumeration(chanName, &m_chanNameList);
}

void GlobalVar::parseCommandLine()
{
    parseCommandLine(QCoreApplication::arguments());
}

void GlobalVar::parseCommandLine(const QStringList &arguments)
{
    m_cmd = CommandLineOptions::parse(arguments);
}

void GlobalVar::setRdmController(RdmControl *control)
{
    m_rdmController = control;
}

RdmControl *GlobalVar::rdmController() const
{
    return m_rdmController.data();
}

quint32 GlobalVar::getIpv4() const
{
    bool ok = false;
    const quint32 value = QHostAddress(m_ip).toIPv4Address(&ok);
    return ok ? value : 0;
}

QString GlobalVar::tempProjectRoot() const
{
    return m_tempRoot && m_tempRoot->isValid() ? m_tempRoot->path() : QString();
}

// Can be called repeatedly: the private root is made once and kept, while the project folder in it
// is made again whenever it is missing. An empty m_tempProjectDir is the sign for the other
// methods that there is no folder to work in.
bool GlobalVar::prepareTempProjectDir()
{
    // A fixed folder in the shared temporary folder could be planted with
    // files or links by another local user; a private folder cannot.
    if (m_shutDown)
        return false;
    if (!m_tempRoot) {
        // QTemporaryDir replaces the XXXXXX with random characters and deletes the folder when the
        // object is destroyed.
        m_tempRoot = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/TessaraMonitor-XXXXXX"));
        if (!m_tempRoot->isValid()) {
            qWarning() << "cannot make the temporary project folder:" << m_tempRoot->errorString();
            // Dropping the invalid object lets the next call try again instead of keeping the
            // failure.
            m_tempRoot.reset();
            m_tempProjectDir.clear();
            return false;
        }
    }
    const QDir root(m_tempRoot->path());
    const QString path = root.absoluteFilePath(kTempProjectFolder);
    // A folder that is already there is accepted with its contents. A plain file of that name
    // makes mkdir fail.
    if (!QFileInfo(path).isDir() && !root.mkdir(kTempProjectFolder)) {
        m_tempProjectDir.clear();
        return false;
    }
    // The execute right is what lets the owner enter a folder on Unix.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_tempProjectDir = path;
    return true;
}

void GlobalVar::shutdown()
{
    if (m_shutDown)
        return;
    // Set before the stores are stopped, so that nothing they trigger can make the temporary
    // folder anew through prepareTempProjectDir().
    m_shutDown = true;
    // The mapper is destroyed before the schedule: patched bytes leave it now.
    m_showData.clearLampScheduleData();
    // Detached after the clearing above, which still needs the mapper to take the patched bytes
    // back.
    m_showData.setNodePatchMapper(nullptr);
    m_generatorData.shutdown();
    m_networkDeviceData.shutdown();
    m_tempRoot.reset(); // removes the folder with everything in it
    m_tempProjectDir.clear();
}

QString GlobalVar::projectArchiveComment()
{
    return QStringLiteral("This is a TessaraMonitor project archieve");
}

QString GlobalVar::projectFileFilter()
{
    return tr("Tessara Project (*.tpj)");
}

// The signal is emitted even when the name is the same as before.
void GlobalVar::setProjectFileName(const QString &name)
{
    m_projectFileName = name;
    Preferences::instance()->setPref(QStringLiteral("EnvAuto"), QStringLiteral("lastProjectFile"), name);
    emit projectFileNameChanged();
}

bool GlobalVar::newData()
{
    const QMessageBox::StandardButton answer =
        Prompt::question(promptParent(), tr("New Project"), tr("This will clear your complete project"),
                         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    // Nothing has been touched up to here, so cancelling leaves the project as it is.
    if (answer == QMessageBox::Cancel)
        return false;
    clearProjectData();
    return true;
}

bool GlobalVar::emptyTempProjectDir()
{
    // Files of an earlier project must not be packed into the next save.
    if (!m_tempProjectDir.isEmpty() && QFileInfo(m_tempProjectDir).isDir())
        FileUtils::removeDir(m_tempProjectDir);
    // The root stays; a fresh, empty project folder is made under the same path.
    return prepareTempProjectDir();
}

void GlobalVar::clearProjectData()
{
    clearProjectState();
    emptyTempProjectDir();
}

// Kept apart from the folder because openProjectData() calls it when the opened files are already
// in place; emptying the folder at that point would delete them before the stores had read them.
void GlobalVar::clearProjectState()
{
    m_showData.clearLampScheduleData();
    m_rdmDeviceData.clearData();
    // Null before a controller is set and after it has been deleted.
    if (RdmControl *control = rdmController())
        control->refreshRdmTods();
    m_generatorData.clearData();
    // Set directly, since setProjectFileName() would also record the empty name as the last
    // project.
    m_projectFileName.clear();
    if (PreferenceDialog *dialog = Preferences::instance()->dialog())
        dialog->clearPreferences();
}

bool GlobalVar::openData()
{
    return openDataFile(QString());
}

bool GlobalVar::openDataFile(const QString &file)
{
    QString name = file;
    if (name.isEmpty()) {
        name = Prompt::openFileName(promptParent(), tr("Open Project"), projectFolder(), projectFileFilter());
        if (name.isEmpty())
            return false;
    }
    return openProjectData(name);
}

bool GlobalVar::autoLoadLastProject()
{
    // A recorded name is passed on unchecked: if its file has gone, openProjectData() tells the
    // user. With no record there is no message.
    const QString name = Preferences::instance()->getLastProjectFile();
    if (name.isEmpty())
        return false;
    return openProjectData(name);
}

bool GlobalVar::unZipProjectData(const QString &file, const QString &target)
{
    return FileUtils::unZipDir(file, target);
}

// Works in three stages: unpack into staging, swap the folders, then clear and reload the stores.
// Failures in the first two return false with the stores untouched. Once the swap is done the
// result is true, even if single files turn out unreadable; loadProjectOpenData() names those.
bool GlobalVar::openProjectData(const QString &file)
{
    // The path is recorded in the settings, so it must not depend on the working directory.
    const QString path = QFileInfo(file).absoluteFilePath();
    WaitCursor cursor;
    // Unpacked aside first: an archive that cannot be read must not cost the
    // user the project that is open now.
    bool ok = prepareTempProjectDir();
    std::unique_ptr<QTemporaryDir> staging;
    if (ok) {
        // Lies inside the private root, next to the project folder, so installing is a rename and
        // not a copy. It is removed with its contents when this method returns.
        staging = std::make_unique<QTemporaryDir>(tempProjectRoot() + QStringLiteral("/open-XXXXXX"));
        ok = staging->isValid();
    }
    if (!QFileInfo::exists(path)) {
        // FileUtils names the missing archive to the user.
        cursor.restore();
        unZipProjectData(path, staging ? staging->path() : QString());
        return false;
    }
    const QString unpacked = ok ? staging->path() + QLatin1Char('/') + kTempProjectFolder : QString();
    // The order matters: staging may be null when ok is false, and the && keeps it from being used
    // then. An archive that unpacks without a "TessaraData" folder is refused here.
    ok = ok && unZipProjectData(path, staging->path()) && QFileInfo(unpacked).isDir();
    // Moved into place before anything of the current project is cleared:
    // a move that fails leaves the current project as it was.
    ok = ok && installOpenedProject(unpacked, staging->path() + QStringLiteral("/previous"));
    if (!ok) {
        cursor.restore();
        Prompt::warning(promptParent(), tr("Open Project"),
                        tr("The project archive %1 could not be read.\nThe current project was kept.").arg(path));
        return false;
    }

    // Clearing empties the project name too, so the new name is set after it and the stores load
    // last.
    clearProjectState();
    setProjectFileName(path);
    loadProjectOpenData();
    // The settings copy carried the name it was saved under.
    Preferences::instance()->setPref(QStringLiteral("EnvAuto"), QStringLiteral("lastProjectFile"), m_projectFileName);
    return true;
}

bool GlobalVar::moveFolder(const QString &from, const QString &to)
{
    // An unset m_folderMove tests as false, which selects the real rename.
    return m_folderMove ? m_folderMove(from, to) : QDir().rename(from, to);
}

bool GlobalVar::installOpenedProject(const QString &unpacked, const QString &aside)
{
    const QString target = QDir(tempProjectRoot()).absoluteFilePath(kTempProjectFolder);
    const bool hadCurrent = QFileInfo(target).isDir();
    // The current folder has to leave first, because the rename does not replace an existing
    // target. It waits in aside until the second move has succeeded.
    if (hadCurrent && !moveFolder(target, aside)) {
        qWarning() << "cannot move the current project aside" << target;
        return false;
    }
    if (!moveFolder(unpacked, target)) {
        qWarning() << "cannot move the opened project into" << target;
        // Undoes the first move, provided there was one.
        if (hadCurrent && !moveFolder(aside, target))
            qWarning() << "cannot move the current project back" << target;
        // Makes an empty project folder if none is in place now, so that m_tempProjectDir stays
        // usable.
        prepareTempProjectDir();
        return false;
    }
    // The old folder goes with the staging folder.
    prepareTempProjectDir();
    return true;
}

void GlobalVar::loadProjectOpenData()
{
    const QString folder = m_tempProjectDir;
    QStringList unreadable;
    // The load has already run when this is called, as its result is an argument; one failure
    // therefore does not stop the later loads. A file that is not in the archive is no error and
    // is not listed.
    auto loaded = [&](bool ok, const QString &name) {
        if (!ok && QFileInfo::exists(XmlStoreFile::filePath(folder, name)))
            unreadable << name;
    };
    loaded(m_networkDeviceData.loadNetworkDeviceData(folder), NetworkDeviceData::fileName());
    loaded(m_showData.loadLampScheduleData(folder), ShowData::fileName());
    // The registry's devices are described in the dictionary's vocabulary.
    loaded(m_rdmContainer.loadRdmContainerData(folder), RdmContainer::fileName());
    loaded(m_rdmDeviceData.loadRdmDeviceData(folder), RdmDeviceData::fileName());
    loaded(m_generatorData.loadGeneratorData(folder), GeneratorData::fileName());
    loaded(m_profileMapData.loadProfileMapData(folder), ProfileMapData::fileName());
    // The settings copy is read whole, as the project's other files are: one
    // over their cap is left out.
    const QFileInfo settingsFile(folder + QLatin1Char('/') + kSettingsFile);
    // An empty folder would turn the path into "/settings.ini" at the top of the file system.
    // isFile() follows links, so links need their own test.
    bool settingsReadable = !folder.isEmpty() && settingsFile.isFile() && !settingsFile.isSymLink();
    // A file of exactly the cap is still read.
    if (settingsReadable && settingsFile.size() > XmlStoreFile::maxFileSize()) {
        qWarning().noquote() << QStringLiteral("%1: file larger than %2 bytes; left out")
                                    .arg(settingsFile.filePath())
                                    .arg(XmlStoreFile::maxFileSize());
        unreadable << kSettingsFile;
        settingsReadable = false;
    }
    // The warning lines say why; the user learns which parts are missing.
    if (!unreadable.isEmpty())
        Prompt::warning(promptParent(), tr("Open Project"),
                        tr("These files of the project could not be read and were left out:\n%1")
                            .arg(unreadable.join(QLatin1Char('\n'))));

    if (!settingsReadable)
        return;
    {
        const QSettings copy(settingsFile.filePath(), QSettings::IniFormat);
        // The application's own settings store, found through its organization and application
        // names. The block closes both objects before the dialog reads the values.
        QSettings store;
        // No password and no key of this computer comes from an archive.
        Preferences::copySettings(store, copy);
        store.sync();
    }
    if (PreferenceDialog *dialog = Preferences::instance()->dialog())
        dialog->readPreferences();
}

QString GlobalVar::projectFolder() const
{
    // The recorded file comes before the current one. The folder has to exist, not the file:
    // "/a/b/show.tpj" gives "/a/b" even after the file was deleted. Relative names are passed
    // over.
    for (const QString &file : {Preferences::instance()->getLastProjectFile(), m_projectFileName}) {
        if (file.isEmpty())
            continue;
        const QFileInfo info(file);
        if (info.isAbsolute() && info.dir().exists())
            return info.absolutePath();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

QString GlobalVar::proposedProjectFile() const
{
    if (!m_projectFileName.isEmpty())
        return m_projectFileName;
    // A project named "Hall 2: rig" is proposed as "Hall 2_ rig.tpj".
    const QString stem = fileStemFor(
        Preferences::instance()
            ->getPref(QStringLiteral("General"), QStringLiteral("GeneralProjInfoPref"), QStringLiteral("projectName"))
            .toString());
    return QDir(projectFolder()).filePath(stem.isEmpty() ? kUntitled : stem + QLatin1Char('.') + kProjectSuffix);
}

bool GlobalVar::saveData()
{
    // Reset before the dialog can be cancelled, so that false from here with lastSaveFailed()
    // false means the user backed out.
    m_lastSaveFailed = false;
    if (!m_projectFileName.isEmpty())
        return saveProjectData();
    return saveDataAs(QString());
}

bool GlobalVar::saveDataAs()
{
    return saveDataAs(QString());
}

// A name given by the caller skips the dialog, the added suffix and the question about replacing.
bool GlobalVar::saveDataAs(const QString &file)
{
    m_lastSaveFailed = false;
    QString name = file;
    if (name.isEmpty()) {
        name = Prompt::saveFileName(promptParent(), tr("Save File As"), proposedProjectFile(), projectFileFilter());
        if (name.isEmpty())
            return false;
        // "show" becomes "show.tpj", while "show.v2" already has a suffix and is kept.
        if (QFileInfo(name).suffix().isEmpty()) {
            // The dialog confirmed the typed name only, not this one.
            name += QLatin1Char('.') + kProjectSuffix;
            if (QFileInfo::exists(name)
                && Prompt::question(promptParent(), tr("Save File As"),
                                    tr("%1 already exists.\nDo you want to replace it?").arg(name),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                    != QMessageBox::Yes)
                return false;
        }
    }
    // Name and setting are remembered separately because they can differ: after a clear the name
    // is empty while the setting may still hold a path.
    const QString oldName = m_projectFileName;
    const QString oldLast = Preferences::instance()->getLastProjectFile();
    // Set before saving, because zipProjectData() takes its target from m_projectFileName.
    setProjectFileName(QFileInfo(name).absoluteFilePath());
    if (saveProjectData())
        return true;
    // Nothing was written under the new name: keep pointing at what exists.
    m_projectFileName = oldName;
    Preferences::instance()->setPref(QStringLiteral("EnvAuto"), QStringLiteral("lastProjectFile"), oldLast);
    emit projectFileNameChanged();
    return false;
}

bool GlobalVar::prepareProjectSaveData()
{
    const QString folder = m_tempProjectDir;
    if (folder.isEmpty())
        return false;
    // Every file is written even after a failure, in the archive's order.
    bool ok = m_networkDeviceData.saveNetworkDeviceData(folder);
    // The save call stands to the left of "&& ok"; the other way round, an earlier failure would
    // skip it.
    ok = m_showData.saveLampScheduleData(folder) && ok;
    ok = m_rdmDeviceData.saveRdmDeviceData(folder) && ok;
    ok = m_generatorData.saveGeneratorData(folder) && ok;
    ok = m_rdmContainer.saveRdmContainerData(folder) && ok;
    ok = m_profileMapData.saveProfileMapData(folder) && ok;

    const QString path = folder + QLatin1Char('/') + kSettingsFile;
    // The copy holds exactly the store's keys: nothing of an older copy stays.
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        qWarning() << "cannot write" << path;
        return false;
    }
    QSettings copy(path, QSettings::IniFormat);
    const QSettings store;
    Preferences::copySettings(copy, store, true);
    // Writes the file now, so that status() reports a failed write and the archive is not packed
    // without the settings.
    copy.sync();
    if (copy.status() != QSettings::NoError) {
        qWarning() << "cannot write" << path;
        return false;
    }
    return ok;
}

bool GlobalVar::zipProjectData()
{
    // Packs whatever lies in the folder, not a fixed list of files, which is why leftovers of an
    // earlier project have to be removed beforehand.
    return FileUtils::zipDir(m_projectFileName, m_tempProjectDir, projectArchiveComment());
}

bool GlobalVar::saveProjectData()
{
    // Pairs the two signals through scope: savingData(false) follows on every return, and on
    // failure after the message box has been closed.
    struct SavingSignal
    {
        GlobalVar *global;
        explicit SavingSignal(GlobalVar *g)
            : global(g)
        {
            emit global->savingData(true);
        }
        ~SavingSignal() { emit global->savingData(false); }
    } saving(this);

    WaitCursor cursor;
    // Each step runs only if the one before succeeded, so a store that cannot write its file
    // leaves the old archive untouched.
    const bool ok = !m_projectFileName.isEmpty() && prepareTempProjectDir() && prepareProjectSaveData()
        && zipProjectData();
    cursor.restore();
    m_lastSaveFailed = !ok;
    if (!ok) {
        Prompt::warning(promptParent(), tr("Save Project"),
                        tr("The project could not be saved to %1.").arg(m_projectFileName));
        return false;
    }
    // A plain save does not pass through setProjectFileName(), so the file is recorded here as the
    // one autoLoadLastProject() opens.
    Preferences::instance()->setPref(QStringLiteral("EnvAuto"), QStringLiteral("lastProjectFile"), m_projectFileName);
    return true;
}

QString GlobalVar::projectLogFileName(const QString &folder, const QDateTime &stamp)
{
    // cleanPath() drops a trailing slash, so "/logs" and "/logs/" give the same path. The stamp
    // ends at seconds: two snapshots within one second share a file.
    return QDir::cleanPath(folder) + QLatin1Char('/') + stamp.toString(QStringLiteral("yyMMdd_hhmmss"))
        + QStringLiteral("_projectlog.xml");
}

void GlobalVar::logProjectDataFile()
{
    Preferences *prefs = Preferences::instance();
    const QString rdm = QStringLiteral("Rdm");
    const QString logGroup = QStringLiteral("RdmLogPref");
    const QString folder = prefs->getPref(rdm, logGroup, QStringLiteral("storageLocation")).toString();
    const bool utc = prefs->getPref(rdm, logGroup, QStringLiteral("logInUTC")).toBool();
    if (folder.isEmpty()) {
        // Called from the snapshot timer: one box at a time, not a pile.
        static bool showing = false;
        // The box runs its own event loop, in which the timer can fire again. That nested call
        // finds the flag set and returns at once.
        if (!showing) {
            showing = true;
            Prompt::critical(promptParent(), tr("Critical Error"), tr("RDM log path not defined"));
            showing = false;
        }
        return;
    }
    // Taken once, so that the file name and the dateTime attribute show the same moment.
    const QDateTime now = utc ? QDateTime::currentDateTimeUtc() : QDateTime::currentDateTime();
    const QString path = projectLogFileName(folder, now);

    std::optional<QDomDocument> log =
        XmlStoreFile::readLog(path, QStringLiteral("ProjectLog"), QStringLiteral("ProjLog"), "logProjectDataFile");
    // Without a document nothing is written, which leaves a file already at that path as it is.
    if (!log)
        return;
    QDomDocument &doc = *log;
    QDomElement root = doc.documentElement();
    // A null root means a new log. An existing one keeps its header and gets the two elements
    // below appended.
    if (root.isNull()) {
        root = doc.createElement(QStringLiteral("ProjLog"));
        bool ok = false;
        const uint seqNo = prefs->getPref(logGroup, QStringLiteral("logSequenceNo")).toUInt(&ok);
        // A stored value that is not a number counts as 0.
        root.setAttribute(QStringLiteral("seqNo"), ok ? seqNo : 0u);
        root.setAttribute(QStringLiteral("dateTime"), now.toString(QStringLiteral("dd/MM/yy - hh:mm:ss")));
        root.setAttribute(QStringLiteral("projectName"), XmlStoreFile::projectName());
        doc.appendChild(root);
    }
    root.appendChild(m_rdmDeviceData.logRdmProjectFile(&doc));
    root.appendChild(m_networkDeviceData.logData(&doc));
    XmlStoreFile::write(path, doc);
}
