// A project folder opened in the editor: the project document, the global
// settings document and one workspace document (a profile), all binary JSON,
// in a private folder (made once for the run) that the open must leave as
// it found it.
// Functions: Project::openProjectFromJson, Profile::fromJson, BinaryJson::readFile.
//
// Input: a 16-bit little-endian length of the project document, one of the
// global settings document, the two documents, then the workspace document
// (the rest).

#include "FuzzSupport.h"

#include "BinaryJson.h"
#include "Project.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdlib>

namespace {

void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(data) != data.size())
        std::abort();
}

QStringList contents(const QString& folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(it.next());
    names.sort();
    return names;
}

struct Folder
{
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/fuzz-project-XXXXXX")};
    QString project;
    QString settings;
    QString profile;
    QStringList before;
};

Folder& folder()
{
    Fuzz::application();
    static Folder f;
    if (f.project.isEmpty()) {
        if (!f.dir.isValid() || !QDir(f.dir.path()).mkdir(QStringLiteral("workspace")))
            std::abort();
        f.project = f.dir.filePath(QStringLiteral("project.qorproj"));
        f.settings = f.dir.filePath(QStringLiteral("globalSettings.qorglbl"));
        f.profile = f.dir.filePath(QStringLiteral("workspace/Profile.qorprof"));
        for (const QString& path : {f.project, f.settings, f.profile})
            writeFile(path, QByteArray());
        f.before = contents(f.dir.path());
    }
    return f;
}

// Before the first input: a project document written in the folder is the
// one the open reads.
void checkReach()
{
    Folder& f = folder();
    writeFile(f.project, BinaryJson::encode(QJsonObject{{QStringLiteral("name"), QStringLiteral("Probe")}}));
    writeFile(f.settings, BinaryJson::encode(QJsonObject{{QStringLiteral("globalNewPassword"), QString()}}));
    QString name;
    {
        Project project;
        if (project.openProjectFromJson(QUrl::fromLocalFile(f.project)))
            name = project.get_name();
    }
    if (name != QLatin1String("Probe"))
        Fuzz::cannotRun(QStringLiteral("the project document in %1 was not read").arg(f.dir.path()));
}

} // namespace

FUZZ_SET_UP(checkReach())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4 || size > 1 << 20)
        return 0;
    const size_t projectSize = data[0] | data[1] << 8;
    const size_t settingsSize = data[2] | data[3] << 8;
    if (4 + projectSize + settingsSize > size)
        return 0;
    Folder& f = folder();
    const uint8_t* at = data + 4;
    writeFile(f.project, Fuzz::bytes(at, projectSize));
    writeFile(f.settings, Fuzz::bytes(at + projectSize, settingsSize));
    at += projectSize + settingsSize;
    writeFile(f.profile, Fuzz::bytes(at, size - (at - data)));
    {
        Project project;
        project.openProjectFromJson(QUrl::fromLocalFile(f.project));
    }
    if (contents(f.dir.path()) != f.before)
        std::abort();
    return 0;
}
