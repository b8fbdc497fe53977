// The RDM files read from outside: the device schedule of a project (with
// two known nodes, so its devices are made), a custom PID file, an existing
// device log and an existing project log that the next logging extends.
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
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

enum File { Schedule, CustomPid, DeviceLog, ProjectLog, FileCount };

struct SetUp
{
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/fuzz-rdm-XXXXXX")};
    RdmDevice *device = nullptr;
};

void writeFile(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
}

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
        QFile::remove(dir + QStringLiteral("/networkdata.xml"));
        QDir().mkpath(dir + QStringLiteral("/logs"));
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

} // namespace

FUZZ_SET_UP(setUp())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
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
        RdmContainer container;
        RdmCustomPidLoader::loadFile(path, &container);
        QFile::remove(path);
        break;
    }
    case DeviceLog: {
        const QString path = RdmDeviceData::deviceLogPath(dir + QStringLiteral("/logs"), s.device);
        writeFile(path, content, length);
        GlobalVar::instance()->rdmDeviceData()->logRdmDeviceFile(s.device);
        QFile::remove(path);
        break;
    }
    case ProjectLog: {
        // The log of this second and of the next: the logging finds one.
        const QString logs = dir + QStringLiteral("/logs");
        const QDateTime now = QDateTime::currentDateTime();
        const QStringList paths = {GlobalVar::projectLogFileName(logs, now),
                                   GlobalVar::projectLogFileName(logs, now.addSecs(1))};
        for (const QString &path : paths)
            writeFile(path, content, length);
        GlobalVar::instance()->logProjectDataFile();
        for (const QString &path : QDir(logs).entryList(QDir::Files))
            QFile::remove(logs + QLatin1Char('/') + path);
        break;
    }
    case FileCount:
        break;
    }
    return 0;
}
