// A whole project archive opened as the program opens it: unpacked aside,
// moved into place, every store read in the program's order, and the
// settings copy it carries restored into the settings.
//
// Input: the archive (a zip whose entries sit under "TessaraData/").

#include "MonitorFuzz.h"

#include "CredentialStore.h"
#include "GlobalVar.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"

#include <QDir>
#include <QFile>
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

} // namespace

FUZZ_SET_UP(archivePath())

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
