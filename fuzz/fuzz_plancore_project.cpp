// A project folder opened in the editor: the project document, the global
// settings document and one workspace document (a profile), all binary JSON,
// in a private folder that the open must leave as it found it.
//
// Input: a 16-bit little-endian length of the project document, one of the
// global settings document, the two documents, then the workspace document
// (the rest).

#include "FuzzSupport.h"

#include "Project.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdlib>

namespace {

void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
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

} // namespace

FUZZ_SET_UP(Fuzz::application())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::application();
    if (size < 4 || size > 1 << 20)
        return 0;
    const size_t projectSize = data[0] | data[1] << 8;
    const size_t settingsSize = data[2] | data[3] << 8;
    if (4 + projectSize + settingsSize > size)
        return 0;
    const uint8_t* at = data + 4;
    QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    QDir(dir.path()).mkdir(QStringLiteral("workspace"));
    writeFile(dir.filePath(QStringLiteral("project.qorproj")), Fuzz::bytes(at, projectSize));
    writeFile(dir.filePath(QStringLiteral("globalSettings.qorglbl")), Fuzz::bytes(at + projectSize, settingsSize));
    at += projectSize + settingsSize;
    writeFile(dir.filePath(QStringLiteral("workspace/Profile.qorprof")), Fuzz::bytes(at, size - (at - data)));
    const QStringList before = contents(dir.path());
    {
        Project project;
        project.openProjectFromJson(QUrl::fromLocalFile(dir.filePath(QStringLiteral("project.qorproj"))));
    }
    if (contents(dir.path()) != before)
        std::abort();
    return 0;
}
