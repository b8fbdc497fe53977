// Project and lamp library archives: a fuzzed zip unpacked into a scratch
// folder. Besides the sanitizers, the target checks that nothing was written
// beside the target folder, that no symbolic link was made, and that the
// unpacked bytes stay within what one archive may unpack to. What was
// unpacked, packed again, unpacks to the same files.
// Functions: FileUtils::unZipDir, FileUtils::zipDir.

#include "MonitorFuzz.h"

#include "FileUtils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// What the fuzzer may make the unpacker write for one input; real archives
// stay far below it, and a fuzzed one larger than this inflates a bomb.
constexpr qint64 MaxUnpackedPerInput = qint64(256) << 20;

void fail(const char *what, const QString &path)
{
    fprintf(stderr, "zip target: %s: %s\n", what, qPrintable(path));
    std::abort();
}

// Entries of folder other than the expected one.
void expectOnly(const QString &folder, const QString &name)
{
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry != name)
            fail("written outside the target folder", folder + QLatin1Char('/') + entry);
    }
}

// Only what unpacked to this much is packed again: packing at the highest
// level costs far more than unpacking.
constexpr qint64 MaxRoundTrip = qint64(1) << 20;

// The regular, non-hidden files below folder (what the packer takes), by
// path relative to it.
QMap<QString, QByteArray> files(const QString &folder)
{
    QMap<QString, QByteArray> found;
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            fail("cannot read an unpacked file", file.fileName());
        found.insert(QDir(folder).relativeFilePath(file.fileName()), file.readAll());
    }
    return found;
}

// What was unpacked, packed as the project save packs it, unpacks to the
// same files.
void roundTrip(const QString &root, const QString &out)
{
    const QString again = root + QStringLiteral("/again.zip");
    const QString back = root + QStringLiteral("/back");
    const QMap<QString, QByteArray> unpacked = files(out);
    if (!FileUtils::zipDir(again, out, QStringLiteral("Tessara project")))
        fail("cannot pack what was unpacked", out);
    if (!FileUtils::unZipDir(again, back))
        fail("cannot unpack what was packed", again);
    if (files(back + QStringLiteral("/TessaraData")) != unpacked)
        fail("packed and unpacked again differs", back);
    expectOnly(back, QStringLiteral("TessaraData"));
    QFile::remove(again);
    QDir(back).removeRecursively();
}

} // namespace

FUZZ_SET_UP(Fuzz::monitorApplication())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::monitorApplication();
    // root/in/archive.zip is read, root/box/out is the target: an entry that
    // climbs one or two levels lands in box or root and is seen there.
    static QTemporaryDir root(QDir::tempPath() + QStringLiteral("/fuzz-zip-XXXXXX"));
    if (!root.isValid())
        fail("no scratch folder", root.path());
    const QString in = root.path() + QStringLiteral("/in");
    const QString box = root.path() + QStringLiteral("/box");
    const QString out = box + QStringLiteral("/out");
    QDir().mkpath(in);
    QDir().mkpath(out);
    const QString archive = in + QStringLiteral("/archive.zip");
    {
        QFile file(archive);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            fail("cannot write the archive", archive);
    }

    FileUtils::unZipDir(archive, out);

    const QStringList top =
        QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : top) {
        if (entry != QLatin1String("in") && entry != QLatin1String("box"))
            fail("written outside the target folder", root.path() + QLatin1Char('/') + entry);
    }
    expectOnly(in, QStringLiteral("archive.zip"));
    expectOnly(box, QStringLiteral("out"));

    qint64 total = 0;
    QDirIterator it(out, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isSymLink())
            fail("symbolic link made", info.filePath());
        if (info.isFile())
            total += info.size();
    }
    if (total > MaxUnpackedPerInput)
        fail("unpacked beyond the limit", out);
    if (total <= MaxRoundTrip)
        roundTrip(root.path(), out);

    QDir(out).removeRecursively();
    return 0;
}
