#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

// Asks the maker's updater, a separate program installed beside the editor,
// whether updates exist ("--checkupdates"), and starts it for the user to
// install them ("--updater").
class MaintenanceTool : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ProcessState state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool hasUpdate READ hasUpdate NOTIFY hasUpdateChanged)
    Q_PROPERTY(QString updateDetails READ updateDetails NOTIFY updateDetailsChanged)

public:
    enum ProcessState { NotRunning = 0, Running = 1, Error = 2 };
    Q_ENUM(ProcessState)
    enum StartMode { CheckUpdate = 0, Updater = 1 };
    Q_ENUM(StartMode)

    explicit MaintenanceTool(QObject* parent = nullptr);
    ~MaintenanceTool() override;

    ProcessState state() const { return m_state; }
    bool hasUpdate() const { return m_hasUpdate; }
    QString updateDetails() const { return m_updateDetails; }

    // The byte count `size` as the system locale writes data sizes.
    Q_INVOKABLE QString formattedDataSize(QString size);

    void setState(ProcessState state);
    // The absolute path of the updater, in or beside the application folder.
    QString updaterPath() const { return m_updaterPath; }
    // Points the tool at another program; not reachable from QML.
    void setUpdaterPath(const QString& path) { m_updaterPath = path; }

public slots:
    void checkUpdate();
    void startMaintenanceTool(MaintenanceTool::StartMode mode = Updater);
    void setHasUpdate(bool hasUpdate);
    void setUpdateDetails(QString updateDetails);
    void processStarted();
    void processFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void processError(QProcess::ProcessError error);

signals:
    void stateChanged(MaintenanceTool::ProcessState state);
    void hasUpdateChanged(bool hasUpdate);
    void updateDetailsChanged(QString updateDetails);
    void errorOccured();

private:
    static QString defaultUpdaterPath();

    QProcess m_process;
    QString m_updaterPath;
    ProcessState m_state = NotRunning;
    bool m_hasUpdate = false;
    QString m_updateDetails;
};
