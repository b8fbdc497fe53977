// A whole project archive opened as the program opens it: unpacked aside,
// moved into place, every store read in the program's order, and the
// settings copy it carries restored into the settings.
// Functions: GlobalVar::openProjectData, GlobalVar::loadProjectOpenData,
// Preferences::copySettings.
//
// Input: the archive (a zip whose entries sit under "TessaraData/").

#include "MonitorFuzz.h"

#include "CredentialStore.h"
#include "FileUtils.h"
#include "GlobalVar.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "NetworkDeviceData.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

const QString &archivePath()
{
    static const QString *path = [] {
        Fuzz::monitorApplication();
        MonitorApplication::setIdentity();
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
        GlobalVar::instance();
        // Kept for the whole run; the folder goes at its end.
        static auto *dir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/fuzz-project-archive-XXXXXX"));
        if (!dir->isValid())
            std::abort();
        Fuzz::removeAtExit(dir->path());
        return new QString(dir->filePath(QStringLiteral("show.tpj")));
    }();
    return *path;
}

// Before the first input: an archive as a project save packs it opens, and
// its stores are read.
void checkReach()
{
    const QString &path = archivePath();
    QTemporaryDir project(QDir::tempPath() + QStringLiteral("/fuzz-project-archive-XXXXXX"));
    QFile network(project.filePath(QStringLiteral("networkdata.xml")));
    const QByteArray text = "<NetworkData><NetworkDeviceList><NetworkDevice mac=\"aa:00:00:00:00:01\">"
                            "<NetworkPeerList><NetworkPeer ip=\"10.0.0.1\"/></NetworkPeerList></NetworkDevice>"
                            "</NetworkDeviceList></NetworkData>";
    if (!project.isValid() || !network.open(QIODevice::WriteOnly) || network.write(text) != text.size())
        std::abort();
    network.close();
    if (!FileUtils::zipDir(path, project.path(), QStringLiteral("Tessara project")))
        Fuzz::cannotRun(QStringLiteral("no project archive could be packed at %1").arg(path));
    if (!GlobalVar::instance()->openProjectData(path)
        || !GlobalVar::instance()->networkDeviceData()->getUniquePeer(QHostAddress(QStringLiteral("10.0.0.1"))))
        Fuzz::cannotRun(QStringLiteral("a project archive as the program packs it was not opened"));
}

} // namespace

FUZZ_SET_UP(checkReach())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    const QString &path = archivePath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    GlobalVar::instance()->openProjectData(path);
    return 0;
}
