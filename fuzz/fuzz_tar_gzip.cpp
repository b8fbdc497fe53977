// The node profile archives (.prf from elsewhere): a gzip member around a
// tar stream, read entry by entry into memory. The input is written to a
// file in a private folder (made once for the run); after the read that
// folder holds only it. The entries read, written again, read back the same.
// Functions: TarGZip::open, TarGZip::create, TarGZip::addFile, TarGZip::close.

#include "FuzzSupport.h"

#include "TarGZip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

QTemporaryDir &folder()
{
    Fuzz::application();
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/fuzz-tar-XXXXXX"));
    if (!dir.isValid())
        std::abort();
    return dir;
}

} // namespace

FUZZ_SET_UP(folder())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    QTemporaryDir &dir = folder();
    const QString path = dir.filePath(QStringLiteral("input.prf"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(Fuzz::bytes(data, size)) != qint64(size))
            std::abort();
    }
    {
        TarGZip archive;
        archive.open(path);
        qint64 total = 0;
        for (const QByteArray &entry : archive.contents) {
            if (entry.size() > TarGZip::MaxEntrySize)
                std::abort();
            total += entry.size();
        }
        (void)total;
        // The entries, written as the profile export writes them, read back the same.
        const QString again = dir.filePath(QStringLiteral("again.prf"));
        TarGZip writer;
        if (!writer.create(again))
            std::abort();
        for (int i = 0; i < archive.contents.size(); ++i) {
            const QByteArray &entry = archive.contents.at(i);
            if (writer.addFile(QStringLiteral("entry%1").arg(i), entry.constData(), entry.size()) != entry.size())
                std::abort();
        }
        if (!writer.close())
            std::abort();
        TarGZip reread;
        reread.open(again);
        if (reread.contents != archive.contents)
            std::abort();
        QFile::remove(again);
    }
    // Entries are never unpacked onto disk.
    const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (left != QStringList{QStringLiteral("input.prf")})
        std::abort();
    return 0;
}
