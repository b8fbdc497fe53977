// The RDM files read from outside: the device schedule of a project (with
// two known nodes, so its devices are made), a custom PID file, an existing
// device log and an existing project log that the next logging extends.
//
// Functions: RdmDeviceData::loadRdmDeviceData, RdmDevice::loadRdmDevice,
// RdmCustomPidLoader::loadFile, RdmDeviceData::logRdmDeviceFile,
// GlobalVar::logProjectDataFile.
//
// Input: byte 0 picks the file, the rest is its content.

#include "MonitorFuzz.h"

#include "CredentialStore.h"
#include "GlobalVar.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "NetworkDeviceData.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "RdmContainer.h"
#include "RdmCustomPidLoader.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// The order decides which first byte reaches which case, since the entry point takes data[0] %
// FileCount: 0, 4 and 8 give Schedule, 5 gives CustomPid, 7 gives ProjectLog. FileCount must stay
// last; a new value before it changes what the first byte of existing inputs picks.
enum File { Schedule, CustomPid, DeviceLog, ProjectLog, FileCount };

// One instance is made with new and kept for the whole run. Its QTemporaryDir destructor therefore
// never runs, which is why setUp() registers the folder for removal at exit.
struct SetUp
{
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/fuzz-rdm-XXXXXX")};
    RdmDevice *device = nullptr;
};

// Truncating keeps the tail of a longer earlier file out of a shorter one. The QFile closes on
// return, so buffered content reaches the disk before a loader opens the path.
void writeFile(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
}

// The static's initialiser runs on the first call only; later calls return the same object, so
// nodes, preferences and device are shared by all inputs.
SetUp &setUp()
{
    static SetUp *s = [] {
        Fuzz::monitorApplication();
        MonitorApplication::setIdentity();
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
        auto *made = new SetUp;
        if (!made->folder.isValid())
            std::abort();
        Fuzz::removeAtExit(made->folder.path());
        const QString dir = made->folder.path();
        const QByteArray nodes = "<NetworkData><NetworkDeviceList>"
                                 "<NetworkDevice mac=\"aa:00:00:00:00:01\"><NetworkPeerList>"
                                 "<NetworkPeer ip=\"10.0.0.1\"/></NetworkPeerList></NetworkDevice>"
                                 "<NetworkDevice mac=\"aa:00:00:00:00:02\"><NetworkPeerList>"
                                 "<NetworkPeer ip=\"10.0.0.2\"/></NetworkPeerList></NetworkDevice>"
                                 "</NetworkDeviceList></NetworkData>";
        writeFile(dir + QStringLiteral("/networkdata.xml"), reinterpret_cast<const uint8_t *>(nodes.constData()),
                  size_t(nodes.size()));
        GlobalVar::instance()->networkDeviceData()->loadNetworkDeviceData(dir);
        // The nodes stay loaded in networkDeviceData() after this; a schedule's ip attribute is
        // matched against them.
        QFile::remove(dir + QStringLiteral("/networkdata.xml"));
        QDir().mkpath(dir + QStringLiteral("/logs"));
        // A default-constructed QSettings finds its store through the application's organization
        // and name, so the identity has to be set before this point. The location must also be
        // stored before readPreferences(), or the logs would not go to the folder the cases fill
        // and empty.
        QSettings settings;
        settings.setValue(QStringLiteral("RdmLogPref/storageLocation"), dir + QStringLiteral("/logs"));
        settings.sync();
        Preferences::instance()->dialog()->readPreferences();
        const T_Uid uid = T_Uid::fromIds(0x7ff3, 0x00123456);
        made->device = new RdmDevice(nullptr, 0, 0, uid.toString(), uid);
        made->device->setSensorCount(2);
        made->device->addSubDevice(1);
        return made;
    }();
    return *s;
}

// Before the first input: a schedule's device behind a known node is made,
// and each log is written where the next input's log will lie.
void checkReach()
{
    SetUp &s = setUp();
    const QString dir = s.folder.path();
    const QString logs = dir + QStringLiteral("/logs");
    const QByteArray schedule = "<!DOCTYPE RdmScheduleData>\n<RdmSchedule><RdmDevice uid=\"7f:f3:00:00:00:01\" "
                                "ip=\"10.0.0.1\" universe=\"3\" outlet=\"2\" portNo=\"2\"/></RdmSchedule>\n";
    writeFile(dir + QStringLiteral("/rdmschedule.xml"), reinterpret_cast<const uint8_t *>(schedule.constData()),
              size_t(schedule.size()));
    RdmDeviceData *devices = GlobalVar::instance()->rdmDeviceData();
    devices->loadRdmDeviceData(dir);
    // Counted before clearData() empties the list. The schedule above names one device, so any
    // count but 1 means that the Schedule case would not exercise device creation.
    const int made = devices->getRdmDevList()->size();
    devices->clearData();
    GlobalVar::instance()->rdmContainer()->forgetModels();
    QFile::remove(dir + QStringLiteral("/rdmschedule.xml"));
    if (made != 1)
        Fuzz::cannotRun(QStringLiteral("a schedule's device behind a known node was not made (%1 made)").arg(made));

    devices->logRdmDeviceFile(s.device);
    const QString deviceLog = RdmDeviceData::deviceLogPath(logs, s.device);
    if (!QFileInfo::exists(deviceLog))
        Fuzz::cannotRun(QStringLiteral("the device log was not written at %1").arg(deviceLog));
    // This must go before the project log is tried: the check below accepts any file in the
    // folder, and a leftover device log would satisfy it.
    QFile::remove(deviceLog);
    GlobalVar::instance()->logProjectDataFile();
    // The project log's name depends on the time of logging, so the folder is listed instead of
    // testing one expected path.
    const QStringList written = QDir(logs).entryList(QDir::Files);
    if (written.isEmpty())
        Fuzz::cannotRun(QStringLiteral("the project log was not written in %1").arg(logs));
    for (const QString &name : written)
        QFile::remove(logs + QLatin1Char('/') + name);
}

} // namespace

FUZZ_SET_UP(checkReach())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Only the picking byte is required; a one-byte input gives length 0 and tests an empty file.
    if (size < 1)
        return 0;
    SetUp &s = setUp();
    const QString dir = s.folder.path();
    const uint8_t *content = data + 1;
    const size_t length = size - 1;
    switch (File(data[0] % FileCount)) {
    case Schedule: {
        writeFile(dir + QStringLiteral("/rdmschedule.xml"), content, length);
        RdmDeviceData *devices = GlobalVar::instance()->rdmDeviceData();
        devices->loadRdmDeviceData(dir);
        // What the schedule taught goes with its devices, so that the input
        // frees what it allocated.
        devices->clearData();
        GlobalVar::instance()->rdmContainer()->forgetModels();
        QFile::remove(dir + QStringLiteral("/rdmschedule.xml"));
        break;
    }
    case CustomPid: {
        const QString path = dir + QStringLiteral("/custom.xml");
        writeFile(path, content, length);
        // A local container takes what the file defines and is destroyed with the case, so custom
        // PIDs don't reach the shared rdmContainer() or the next input.
        RdmContainer container;
        RdmCustomPidLoader::loadFile(path, &container);
        QFile::remove(path);
        break;
    }
    case DeviceLog: {
        // checkReach() has shown that logging this device writes to this path, so the content
        // placed here is the existing log that the call meets.
        const QString path = RdmDeviceData::deviceLogPath(dir + QStringLiteral("/logs"), s.device);
        writeFile(path, content, length);
        GlobalVar::instance()->rdmDeviceData()->logRdmDeviceFile(s.device);
        QFile::remove(path);
        break;
    }
    case ProjectLog: {
        // The log of this second and of the next: the logging finds one.
        const QString logs = dir + QStringLiteral("/logs");
        // The clock may tick between here and the logging: with now at 12:00:00.9, the log may be
        // named for 12:00:00 or 12:00:01, and both files hold the input.
        const QDateTime now = QDateTime::currentDateTime();
        const QStringList paths = {GlobalVar::projectLogFileName(logs, now),
                                   GlobalVar::projectLogFileName(logs, now.addSecs(1))};
        for (const QString &path : paths)
            writeFile(path, content, length);
        GlobalVar::instance()->logProjectDataFile();
        // Listing the folder removes both prepared files and also a log named for a later second,
        // if the logging was delayed. entryList() returns bare names, hence the prefix.
        for (const QString &path : QDir(logs).entryList(QDir::Files))
            QFile::remove(logs + QLatin1Char('/') + path);
        break;
    }
    // Not reachable, as the remainder is at most FileCount - 1; it completes the switch over the
    // enum.
    case FileCount:
        break;
    }
    return 0;
}
