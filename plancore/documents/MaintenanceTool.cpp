/*
 * Runs the updater program and turns its output into state, update flag and details. A check runs
 * as a watched child process whose signals drive the state, while the updater itself is started
 * detached and leaves the state alone. Results are cleared when a check starts and filled in when
 * it ends normally with exit code 0.
 */
#include "MaintenanceTool.h"

#include "DocumentsLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLocale>
#include <QMetaEnum>

namespace {

const QString CheckUpdatesArgument = QStringLiteral("--checkupdates");
const QString UpdaterArgument = QStringLiteral("--updater");

template <typename Enum>
const char* enumName(Enum value)
{
    // Compiles only for enums known to the meta-object system, as those of QProcess are.
    return QMetaEnum::fromType<Enum>().valueToKey(value);
}

} // namespace

MaintenanceTool::MaintenanceTool(QObject* parent)
    : QObject(parent)
    , m_updaterPath(defaultUpdaterPath())
{
    // Registered by name so that the enums can travel as arguments of queued signals.
    qRegisterMetaType<MaintenanceTool::ProcessState>("MaintenanceTool::ProcessState");
    qRegisterMetaType<MaintenanceTool::StartMode>("MaintenanceTool::StartMode");
    connect(&m_process, &QProcess::started, this, &MaintenanceTool::processStarted);
    connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &MaintenanceTool::processFinished);
    connect(&m_process, &QProcess::errorOccurred, this, &MaintenanceTool::processError);
}

MaintenanceTool::~MaintenanceTool()
{
    // A check still running ends with the tool, without calling back into it.
    m_process.disconnect(this);
    // The process is a member, so it has to be stopped before it is destroyed; the wait lets the
    // kill take effect.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

// Built from the application folder only: the profile operations move the
// current directory into project folders, and the updater is never looked up
// in PATH.
QString MaintenanceTool::defaultUpdaterPath()
{
    const QDir applicationDir(QCoreApplication::applicationDirPath());
#ifdef Q_OS_MACOS
    // From X.app/Contents/MacOS, three steps up lead to the folder that holds X.app, where the
    // updater bundle is expected as a neighbour.
    return QDir::cleanPath(applicationDir.absoluteFilePath(
        QStringLiteral("../../../CorvaneUpdater.app/Contents/MacOS/CorvaneUpdater")));
#else
    return QDir::cleanPath(applicationDir.absoluteFilePath(QStringLiteral("CorvaneUpdater")));
#endif
}

void MaintenanceTool::setState(ProcessState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(m_state);
}

void MaintenanceTool::setHasUpdate(bool hasUpdate)
{
    if (m_hasUpdate == hasUpdate)
        return;
    m_hasUpdate = hasUpdate;
    emit hasUpdateChanged(m_hasUpdate);
}

void MaintenanceTool::setUpdateDetails(QString updateDetails)
{
    if (m_updateDetails == updateDetails)
        return;
    m_updateDetails = updateDetails;
    emit updateDetailsChanged(m_updateDetails);
}

QString MaintenanceTool::formattedDataSize(QString size)
{
    // Units step by 1024: "1536" becomes 1.50 kilobytes, written with the system locale's decimal
    // sign.
    return QLocale::system().formattedDataSize(size.toInt(), 2, QLocale::DataSizeTraditionalFormat);
}

void MaintenanceTool::checkUpdate()
{
    startMaintenanceTool(CheckUpdate);
}

void MaintenanceTool::startMaintenanceTool(MaintenanceTool::StartMode mode)
{
    qCDebug(lcDocuments).noquote() << m_updaterPath;
    if (mode == Updater) {
        // Program and argument list: no shell reads the path.
        QProcess::startDetached(m_updaterPath, {UpdaterArgument});
        return;
    }
    // Asks the process and not m_state, which turns to Running only once the started signal
    // arrives; a second call during start-up is thus ignored too.
    if (m_process.state() != QProcess::NotRunning) {
        qCDebug(lcDocuments) << "Already started.";
        return;
    }
    // Cleared before the start, so a check that fails does not leave an earlier result standing.
    setUpdateDetails(QString());
    setHasUpdate(false);
    m_process.start(m_updaterPath, {CheckUpdatesArgument}, QIODevice::ReadWrite);
}

void MaintenanceTool::processStarted()
{
    setState(Running);
}

void MaintenanceTool::processFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    qCDebug(lcDocuments).nospace() << "exitCode=" << exitCode << ", exitStatus=" << enumName(exitStatus);
    // A crash is reported with its signal number as exit code: read nothing.
    if (exitStatus == QProcess::NormalExit && exitCode == 1) {
        const QByteArray error = m_process.readAllStandardError();
        qCDebug(lcDocuments).noquote() << "err>" << QString::fromLocal8Bit(error.constData());
    } else if (exitStatus == QProcess::NormalExit && exitCode == 0) {
        const QByteArray output = m_process.readAllStandardOutput();
        const QString text = QString::fromLocal8Bit(output.constData());
        qCDebug(lcDocuments).noquote() << "out>" << text;
        QString details;
        bool inside = false;
        // Joins the lines of the updates block without their line breaks and drops what precedes
        // it: "log", "<updates>", "<update/>", "</updates>" gives "<updates><update/></updates>".
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("<updates>"))) {
                details += line;
                inside = true;
            } else if (line.endsWith(QLatin1String("</updates>"))) {
                details += line;
                break;
            } else if (inside) {
                details += line;
            }
        }
        if (!details.isEmpty()) {
            // Details come before the flag, so a receiver of hasUpdateChanged already finds them.
            setUpdateDetails(details);
            setHasUpdate(true);
        }
    }
    // Set last, so that whoever reacts to NotRunning can read the finished result.
    setState(NotRunning);
}

void MaintenanceTool::processError(QProcess::ProcessError error)
{
    qCDebug(lcDocuments) << enumName(error);
    // After a failed start no finished signal follows, so Error stays until a later check starts.
    // After a crash, processFinished also runs and moves the state on to NotRunning.
    setState(Error);
    emit errorOccured();
}
