#pragma once

#include "CommandLineOptions.h"
#include "GeneratorData.h"
#include "NetworkDeviceData.h"
#include "NodePatchMapper.h"
#include "ProfileMapData.h"
#include "Ravelin.h"
#include "RdmContainer.h"
#include "RdmDeviceData.h"
#include "ShowData.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class RdmControl;

// The monitor's process-wide state: the stores that make up a project, the
// parsed command line, the protocol tables, the lamp-library enumerations,
// the local address and style flag. Reached through instance(); shutdown()
// must run before the application object is destroyed.
class GlobalVar : public QObject
{
    Q_OBJECT
public:
    static GlobalVar *instance();

    RdmDeviceData *rdmDeviceData() { return &m_rdmDeviceData; }
    RdmContainer *rdmContainer() { return &m_rdmContainer; }
    ShowData *showData() { return &m_showData; }
    QHash<QString, int> *categoryList() { return &m_categoryList; }
    QHash<QString, int> *chanNameList() { return &m_chanNameList; }
    NetworkDeviceData *networkDeviceData() { return &m_networkDeviceData; }
    NodePatchMapper *nodePatchMapper() { return &m_nodePatchMapper; }
    GeneratorData *generatorData() { return &m_generatorData; }
    ProfileMapData *profileMapData() { return &m_profileMapData; }

    QString &projectFileName() { return m_projectFileName; }
    // Absolute path of the folder "TessaraData" the stores save into; it lies
    // in a private folder of this process (owner-only), removed at shutdown.
    // Empty when it could not be made.
    QString tempProjectDir() const { return m_tempProjectDir; }
    // The private folder that holds "TessaraData": archives unpack here.
    QString tempProjectRoot() const;

    // Not owned. Reads as null once the main window has deleted it, so stores
    // that ask for it late never reach a dead controller.
    void setRdmController(RdmControl *control);
    RdmControl *rdmController() const;

    QHash<Ravelin::protocol_type, QString> *networkProtocols() { return &m_networkProtocols; }
    QHash<Ravelin::protocol_type, QPair<uint, uint>> *netwrokProtocolRanges() { return &m_networkProtocolRanges; }

    void setIp(const QString &ip) { m_ip = ip; }
    QString getIp() const { return m_ip; }
    // The local address as one number, first octet most significant; 0 when
    // empty or not an IPv4 address.
    quint32 getIpv4() const;

    void setDayStyle(bool day) { m_dayStyle = day; }
    bool getDayStyle() const { return m_dayStyle; }

    // Parses the application's arguments, or the given list (tests).
    void parseCommandLine();
    void parseCommandLine(const QStringList &arguments);

    bool getCmdTest() const { return m_cmd.test; }
    bool getCmdRdmError() const { return m_cmd.rdmError; }
    int getCmdRdmErrorLevel() const { return m_cmd.rdmErrorLevel; }
    bool getCmdRdmForceDiscovery() const { return m_cmd.rdmForceDiscovery; }
    QString getCmdIp1() const { return m_cmd.ip1; }
    QString getCmdIp2() const { return m_cmd.ip2; }
    int getCmdProductNo() const { return m_cmd.productNo; }
    int getCmdSerial() const { return m_cmd.serial; }
    int getCmdTimeOut() const { return m_cmd.timeOut; }
    QString getCmdTestLogFile() const { return m_cmd.testLogFile; }
    bool getCmdTestNoIps() const { return m_cmd.testNoIps; }
    bool getCmdTestNoConfig() const { return m_cmd.testNoConfig; }
    bool getCmdTestDisconnect() const { return m_cmd.testDisconnect; }
    bool getCmdTestLed() const { return m_cmd.testLed; }
    bool getCmdTestFan() const { return m_cmd.testFan; }
    int getCmdTestFanMaxRpm() const { return m_cmd.testFanMaxRpm; }
    int getCmdTestFanMinRpm() const { return m_cmd.testFanMinRpm; }
    bool getCmdTestPorts() const { return m_cmd.testPorts; }
    int getCmdNoPorts() const { return m_cmd.noPorts; }
    bool getCmdTestPollDut() const { return m_cmd.testPollDut; }
    bool getCmdTestSerial() const { return m_cmd.testSerial; }
    bool getCmdTestError() const { return m_cmd.testError; }
    bool getCmdTestPsu() const { return m_cmd.testPsu; }
    bool getCmdTestI2C() const { return m_cmd.testI2C; }
    bool getCmdTestPoe() const { return m_cmd.testPoe; }
    bool getCmdTestNoPoll() const { return m_cmd.testNoPoll; }
    bool getCmdTestReset() const { return m_cmd.testReset; }
    QString getCmdTestRdmUid() const { return m_cmd.testRdmUid; }
    QString getCmdFirmwareFile() const { return m_cmd.firmwareFile; }
    bool getCmdTestInterface() const { return m_cmd.testInterface; }
    bool getCmdExitOnFinish() const { return m_cmd.exitOnFinish; }
    bool getCmdLogToStdout() const { return m_cmd.logToStdout; }
    bool getCmdTestReboot() const { return m_cmd.testReboot; }
    bool getCmdTestNoRear() const { return m_cmd.testNoRear; }

    // Makes the folder "TessaraData" in the private temporary folder (an
    // existing one is fine) and returns whether it exists.
    bool prepareTempProjectDir();

    // Sets the current archive and records it as EnvAuto/lastProjectFile.
    void setProjectFileName(const QString &name);
    // Empties the project's stores, its settings values and the temporary
    // project folder; the device tree, RDM dictionary and profile maps stay.
    void clearProjectData();
    // Unpacks file aside first; only a readable archive replaces the current
    // project. False (the user told) leaves the current project as it was.
    bool openProjectData(const QString &file);
    // Writes the store files and settings.ini, then packs the archive; the
    // old archive is replaced only by a complete new one. False is reported.
    bool saveProjectData();
    // Whether the last saveData()/saveDataAs() failed to write the archive
    // (the user was told); false after a save or a cancelled file dialog.
    bool lastSaveFailed() const { return m_lastSaveFailed; }
    // The stores' files and settings.ini, written into the temporary folder.
    bool prepareProjectSaveData();
    bool zipProjectData();
    // Unpacks file into the empty folder target.
    bool unZipProjectData(const QString &file, const QString &target);
    // The stores read their files from the temporary folder, then the
    // project's settings copy comes back.
    void loadProjectOpenData();

    static QString projectArchiveComment();
    static QString projectFileFilter();
    // Where the Open and Save As dialogs start: the folder of the project
    // last saved or opened, else the user's documents folder.
    QString projectFolder() const;
    // The path Save As proposes: the current project file, else the
    // project's name (as a file name) in projectFolder(), else "untitled.tpj".
    QString proposedProjectFile() const;
    // Name of the project log written now by logProjectDataFile().
    static QString projectLogFileName(const QString &folder, const QDateTime &stamp);

    // How a folder is moved within the temporary folder; tests make it fail.
    using FolderMove = std::function<bool(const QString &from, const QString &to)>;
    void setFolderMove(FolderMove move) { m_folderMove = std::move(move); }

    // Stops what the stores run (threads, timers) and removes the private
    // temporary folder. main() calls it after the event loop, while the
    // application object still exists. Calling it again does nothing.
    void shutdown();
    bool isShutDown() const { return m_shutDown; }

public slots:
    // File menu: each asks or reports through Prompt; the bool results tell
    // whether the project was cleared, opened or saved.
    bool newData();
    bool openData();
    bool openDataFile(const QString &file);
    bool saveData();
    bool saveDataAs();
    bool saveDataAs(const QString &file);
    // Opens EnvAuto/lastProjectFile without asking.
    bool autoLoadLastProject();
    // Appends one snapshot of the RDM registry and the device tree to the
    // project log of this second in the RDM log folder.
    void logProjectDataFile();

signals:
    void projectFileNameChanged();
    void savingData(bool saving);

private:
    GlobalVar();
    ~GlobalVar() override;
    void init();
    void readLampLibraryEnumerations();
    // Puts the unpacked folder in the place of the current one, which is
    // moved into aside; on failure the current one is back in place.
    bool installOpenedProject(const QString &unpacked, const QString &aside);
    bool moveFolder(const QString &from, const QString &to);
    // clearProjectData without the temporary folder.
    void clearProjectState();
    bool emptyTempProjectDir();

    // Declaration order is construction order: the device store's first read
    // of a setting brings the settings store into being before the rest.
    RdmDeviceData m_rdmDeviceData;
    RdmContainer m_rdmContainer;
    ShowData m_showData;
    QHash<QString, int> m_categoryList;
    QHash<QString, int> m_chanNameList;
    QString m_tempProjectDir;
    QString m_projectFileName;
    NetworkDeviceData m_networkDeviceData;
    CommandLineOptions m_cmd;
    QPointer<RdmControl> m_rdmController;
    QHash<Ravelin::protocol_type, QString> m_networkProtocols;
    QHash<Ravelin::protocol_type, QPair<uint, uint>> m_networkProtocolRanges;
    NodePatchMapper m_nodePatchMapper;
    GeneratorData m_generatorData;
    QString m_ip;
    bool m_dayStyle = true;
    ProfileMapData m_profileMapData;
    std::unique_ptr<QTemporaryDir> m_tempRoot;
    bool m_shutDown = false;
    FolderMove m_folderMove;
    bool m_lastSaveFailed = false;
};
