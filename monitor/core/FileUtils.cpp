#include "FileUtils.h"

#include "Prompt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryFile>
#include <QtEndian>

#include <zip.h>
#include <zlib.h>

#include <cstdio>
#include <vector>

namespace {

const QString entryPrefix = QStringLiteral("TessaraData/");
constexpr int deflateLevel = 9;
// Bytes unpacked at a time, through one buffer per archive: most entries are
// small files, and a larger buffer made per entry cost more than the entry.
constexpr qint64 extractChunk = 64 * 1024;
constexpr int maxCommentBytes = 0xFFFF;

// Unix file-type bits as zip stores them in the high half of the external
// attributes; fixed by the format, not by the host.
constexpr quint32 unixTypeMask = 0170000;
constexpr quint32 unixSymlink = 0120000;
constexpr quint32 unixRegularFile = 0100644;

qint64 g_maxUnpackedBytes = FileUtils::MaxUnpackedBytes;
qint64 g_maxArchiveEntries = FileUtils::MaxArchiveEntries;

struct SourceFile
{
    QString relativePath;
    QString path;
    QDateTime modified;
};

// Regular, non-hidden files only; symbolic links and hidden folders are not
// walked, so the walk cannot leave the folder or loop.
void collectFiles(const QString &dir, const QString &relative, std::vector<SourceFile> &out)
{
    const QFileInfoList entries = QDir(dir).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::DirsLast);
    for (const QFileInfo &info : entries) {
        const QString relativePath = relative + info.fileName();
        if (info.isDir())
            collectFiles(info.filePath(), relativePath + QLatin1Char('/'), out);
        else
            out.push_back({relativePath, info.filePath(), info.lastModified()});
    }
}

// The packer writes the zip records itself (APPNOTE 4.3: local header and data
// per entry, then the central directory and its end record), with one deflate
// stream and one pair of buffers for the whole archive. Through libzip every
// entry made and zeroed a deflate state of its own, and the allocator gave
// those pages back and faulted them in again entry after entry; with the
// copies through its buffers that cost a third more than the deflate itself
// (bench_FileUtils: 1.14x Info-ZIP's zip -9 on 1,000 files). Reading stays
// with libzip. The records are plain zip: no zip64, so an archive stops at
// 65,535 entries and 4 GiB, far above what an unpack accepts.
constexpr quint32 localHeaderSignature = 0x04034b50;  // "PK\3\4"
constexpr quint32 centralHeaderSignature = 0x02014b50;  // "PK\1\2"
constexpr quint32 endRecordSignature = 0x06054b50;    // "PK\5\6"
constexpr quint16 versionNeeded = 20;                   // 2.0: deflate
constexpr quint16 versionMadeBy = (3 << 8) | 20;        // Unix, 2.0
constexpr quint16 flagUtf8Name = 1 << 11;
constexpr quint16 flagMaximumDeflate = 1 << 1;  // option bits 1-2 = 01, as for level 9
constexpr quint16 methodDeflated = 8;
constexpr quint64 maxZipField = 0xFFFFFFFFu;
constexpr int maxZipEntries = 0xFFFF;
// A file is read whole into one QByteArray, which stops short of 2 GiB.
constexpr qint64 maxEntryBytes = 0x7FFF0000;

struct PackedEntry
{
    QByteArray name;
    quint16 flags = 0;
    quint16 dosTime = 0;
    quint16 dosDate = 0;
    quint32 crc = 0;
    quint32 packedSize = 0;
    quint32 size = 0;
    quint32 offset = 0;
};

// MS-DOS date and time in local time, two-second steps; dates before 1980
// (which the format cannot hold) become 1 January 1980, as in libzip.
void setDosTime(PackedEntry &entry, const QDateTime &modified)
{
    const QDateTime local = modified.toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    if (!date.isValid() || date.year() < 1980) {
        entry.dosDate = (1 << 5) | 1;
        entry.dosTime = 0;
        return;
    }
    entry.dosDate = quint16(((qMin(date.year(), 2107) - 1980) << 9) | (date.month() << 5) | date.day());
    entry.dosTime = quint16((time.hour() << 11) | (time.minute() << 5) | (time.second() / 2));
}

// The fields the local and the central header share, in the same order:
// version needed, flags, method, time, date, CRC, sizes and name length.
void putSharedFields(const PackedEntry &e, uchar *p)
{
    qToLittleEndian<quint16>(versionNeeded, p);
    qToLittleEndian<quint16>(e.flags, p + 2);
    qToLittleEndian<quint16>(methodDeflated, p + 4);
    qToLittleEndian<quint16>(e.dosTime, p + 6);
    qToLittleEndian<quint16>(e.dosDate, p + 8);
    qToLittleEndian<quint32>(e.crc, p + 10);
    qToLittleEndian<quint32>(e.packedSize, p + 14);
    qToLittleEndian<quint32>(e.size, p + 18);
    qToLittleEndian<quint16>(quint16(e.name.size()), p + 22);
}

QByteArray localHeader(const PackedEntry &e)
{
    uchar p[30] = {};
    qToLittleEndian<quint32>(localHeaderSignature, p);
    putSharedFields(e, p + 4);
    // p + 28: no extra field
    return QByteArray(reinterpret_cast<const char *>(p), sizeof p) + e.name;
}

QByteArray centralHeader(const PackedEntry &e)
{
    uchar p[46] = {};
    qToLittleEndian<quint32>(centralHeaderSignature, p);
    qToLittleEndian<quint16>(versionMadeBy, p + 4);
    putSharedFields(e, p + 6);
    // p + 30 extra, p + 32 comment, p + 34 disk, p + 36 internal attributes: none
    qToLittleEndian<quint32>(unixRegularFile << 16, p + 38);
    qToLittleEndian<quint32>(e.offset, p + 42);
    return QByteArray(reinterpret_cast<const char *>(p), sizeof p) + e.name;
}

// An archive without entries is its end record alone: it still carries the comment.
QByteArray endRecord(quint16 entries, quint32 directorySize, quint32 directoryOffset, const QByteArray &comment)
{
    uchar p[22] = {};
    qToLittleEndian<quint32>(endRecordSignature, p);
    // p + 4, p + 6: this disk and the directory's disk, both 0
    qToLittleEndian<quint16>(entries, p + 8);
    qToLittleEndian<quint16>(entries, p + 10);
    qToLittleEndian<quint32>(directorySize, p + 12);
    qToLittleEndian<quint32>(directoryOffset, p + 16);
    qToLittleEndian<quint16>(quint16(comment.size()), p + 20);
    return QByteArray(reinterpret_cast<const char *>(p), sizeof p) + comment;
}

bool isAscii(const QByteArray &bytes)
{
    for (const char c : bytes) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

// One deflate stream for the whole archive, reset per entry.
class Deflater
{
public:
    Deflater()
    {
        m_ok = deflateInit2(&m_stream, deflateLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~Deflater()
    {
        if (m_ok)
            deflateEnd(&m_stream);
    }
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;

    // Raw deflate of data into out; false when the stream failed.
    bool pack(const QByteArray &data, std::vector<uchar> &out)
    {
        if (!m_ok || deflateReset(&m_stream) != Z_OK)
            return false;
        out.resize(deflateBound(&m_stream, uLong(data.size())));
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
        m_stream.avail_in = uInt(data.size());
        m_stream.next_out = out.data();
        m_stream.avail_out = uInt(out.size());
        if (deflate(&m_stream, Z_FINISH) != Z_STREAM_END)
            return false;
        out.resize(m_stream.total_out);
        return true;
    }

private:
    z_stream m_stream{};
    bool m_ok = false;
};

// Reads the whole file into data, reusing its storage.
bool readWhole(const QString &path, QByteArray &data)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qWarning() << "cannot read" << path << in.errorString();
        return false;
    }
    const qint64 expected = in.size();
    if (expected > maxEntryBytes) {
        qWarning() << "file too large for the archive" << path;
        return false;
    }
    data.resize(int(expected));
    qint64 have = 0;
    for (;;) {
        if (have == data.size()) {
            // Grown since it was measured: read on until the end.
            if (data.size() + 65536 > maxEntryBytes) {
                qWarning() << "file too large for the archive" << path;
                return false;
            }
            data.resize(data.size() + 65536);
        }
        const qint64 got = in.read(data.data() + have, data.size() - have);
        if (got < 0) {
            qWarning() << "cannot read" << path << in.errorString();
            return false;
        }
        if (got == 0)
            break;
        have += got;
    }
    data.resize(int(have));
    return true;
}

bool packFiles(const std::vector<SourceFile> &files, const QByteArray &comment, QSaveFile &out)
{
    if (files.size() > size_t(maxZipEntries)) {
        qWarning() << "too many files for one archive:" << files.size();
        return false;
    }
    Deflater deflater;
    QByteArray data;
    std::vector<uchar> packed;
    std::vector<PackedEntry> entries;
    entries.reserve(files.size());
    quint64 offset = 0;
    auto put = [&out, &offset](const char *bytes, qint64 size) {
        if (out.write(bytes, size) != size)
            return false;
        offset += quint64(size);
        return true;
    };
    for (const SourceFile &file : files) {
        if (!readWhole(file.path, data))
            return false;
        PackedEntry entry;
        entry.name = (entryPrefix + file.relativePath).toUtf8();
        entry.flags = flagMaximumDeflate | (isAscii(entry.name) ? 0 : flagUtf8Name);
        setDosTime(entry, file.modified);
        entry.crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
        entry.size = quint32(data.size());
        if (!deflater.pack(data, packed)) {
            qWarning() << "cannot compress" << file.path;
            return false;
        }
        entry.packedSize = quint32(packed.size());
        if (offset >= maxZipField) {
            qWarning() << "archive larger than 4 GiB";
            return false;
        }
        entry.offset = quint32(offset);
        const QByteArray header = localHeader(entry);
        if (!put(header.constData(), header.size())
            || !put(reinterpret_cast<const char *>(packed.data()), qint64(packed.size())))
            return false;
        entries.push_back(std::move(entry));
    }
    const quint64 directoryOffset = offset;
    for (const PackedEntry &entry : entries) {
        const QByteArray header = centralHeader(entry);
        if (!put(header.constData(), header.size()))
            return false;
    }
    if (offset >= maxZipField) {
        qWarning() << "archive larger than 4 GiB";
        return false;
    }
    const QByteArray end =
        endRecord(quint16(entries.size()), quint32(offset - directoryOffset), quint32(directoryOffset), comment);
    return put(end.constData(), end.size());
}

bool isSafeEntryName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(name))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

bool isSymlinkEntry(zip_t *za, zip_uint64_t index)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(za, index, 0, &opsys, &attributes) != 0)
        return false;
    // MS-DOS attributes keep no file type in the high half.
    return opsys != ZIP_OPSYS_DOS && ((attributes >> 16) & unixTypeMask) == unixSymlink;
}

// Makes the folders below root one level at a time and refuses to pass
// through a symbolic link, so an unpack never writes outside root even when
// the target already holds links.
bool makeFolders(const QString &root, const QStringList &parts, QString &folder)
{
    folder = root;
    for (const QString &part : parts) {
        folder += QLatin1Char('/') + part;
        const QFileInfo info(folder);
        if (info.isSymLink()) {
            qWarning() << "not following symbolic link" << folder;
            return false;
        }
        if (info.isDir())
            continue;
        if (info.exists() || !QDir().mkdir(folder)) {
            const QFileInfo again(folder);
            if (!again.isSymLink() && again.isDir())
                continue;
            qWarning() << "cannot make folder" << folder;
            return false;
        }
    }
    return true;
}

// Unpacks into a hidden temporary file beside the destination and renames it
// over it: rename replaces a link instead of writing through it, and an
// entry that fails to unpack leaves the old file whole.
bool extractEntry(zip_t *za, zip_uint64_t index, const QString &folder, const QString &fileName,
                  zip_uint64_t declared, QByteArray &chunk, bool *overflow)
{
    const QString destination = folder + QLatin1Char('/') + fileName;
    zip_file_t *entry = zip_fopen_index(za, index, 0);
    if (!entry) {
        qWarning() << "cannot read entry" << destination << zip_strerror(za);
        return false;
    }
    QTemporaryFile out(folder + QStringLiteral("/.unzip-XXXXXX"));
    bool ok = out.open();
    zip_uint64_t written = 0;
    while (ok) {
        const zip_int64_t got = zip_fread(entry, chunk.data(), zip_uint64_t(chunk.size()));
        if (got < 0) {
            qWarning() << "cannot unpack entry" << destination << zip_file_strerror(entry);
            ok = false;
        } else if (got == 0) {
            break;
        } else if (written + zip_uint64_t(got) > declared) {
            // The limits were checked against the declared sizes.
            qWarning() << "archive entry inflates past its declared size" << destination << declared;
            *overflow = true;
            ok = false;
        } else {
            ok = out.write(chunk.constData(), got) == got;
            written += zip_uint64_t(got);
        }
    }
    zip_fclose(entry);
    ok = ok && out.flush()
        && out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                              | QFileDevice::ReadOther)
        && std::rename(QFile::encodeName(out.fileName()).constData(),
                       QFile::encodeName(destination).constData()) == 0;
    if (!ok) {
        qWarning() << "cannot write" << destination;
        return false;
    }
    out.setAutoRemove(false);
    return true;
}

bool copyTree(const QString &source, const QString &target, QStringList &chain, const QString &targetRoot)
{
    const QFileInfo targetInfo(target);
    if (!targetInfo.isDir() && !QDir().mkdir(target))
        return false;

    bool ok = true;
    const QDir sourceDir(source);
    const QFileInfoList files = sourceDir.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        const QString destination = target + QLatin1Char('/') + file.fileName();
        const QFileInfo existing(destination);
        if (existing.exists() || existing.isSymLink())
            continue;
        if (!QFile::copy(file.filePath(), destination))
            ok = false;
    }

    const QFileInfoList folders = sourceDir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &folder : folders) {
        // A linked folder that leads back up, or into the copy itself, would
        // never end.
        const QString canonical = folder.canonicalFilePath();
        if (chain.contains(canonical) || canonical == targetRoot)
            continue;
        chain.append(canonical);
        if (!copyTree(folder.filePath(), target + QLatin1Char('/') + folder.fileName(), chain, targetRoot))
            ok = false;
        chain.removeLast();
    }
    return ok;
}

} // namespace

QString FileUtils::archiveRoot()
{
    return entryPrefix;
}

bool FileUtils::zipDir(const QString &archive, const QString &folder, const QString &comment)
{
    if (!QFileInfo(folder).isDir())
        return false;
    const QByteArray commentBytes = comment.toUtf8();
    if (commentBytes.size() > maxCommentBytes) {
        qWarning() << "archive comment too long:" << commentBytes.size();
        return false;
    }

    std::vector<SourceFile> files;
    collectFiles(folder, QString(), files);
    QSaveFile out(archive);
    if (!out.open(QIODevice::WriteOnly) || !packFiles(files, commentBytes, out) || !out.flush()) {
        qWarning() << "cannot write archive" << archive << out.errorString();
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        qWarning() << "cannot write archive" << archive << out.errorString();
        return false;
    }
    return true;
}

bool FileUtils::unZipDir(const QString &archive, const QString &target)
{
    if (!QFileInfo::exists(archive)) {
        Prompt::warning(nullptr, QCoreApplication::translate("FileUtils", "Unarchive file"),
                        QCoreApplication::translate("FileUtils", "Archieve does not exist %1").arg(archive));
        return false;
    }
    int errorCode = 0;
    zip_t *za = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &errorCode);
    if (!za) {
        qWarning() << "cannot open archive" << archive << "error" << errorCode;
        return false;
    }

    if (!QFileInfo(target).isDir() && !QDir().mkpath(target)) {
        qWarning() << "cannot make folder" << target;
        zip_discard(za);
        return false;
    }
    // A small archive can declare (or inflate to) enough to fill the disk:
    // judged whole before anything is written.
    const zip_int64_t count = zip_get_num_entries(za, 0);
    std::vector<zip_uint64_t> declared;
    bool ok = count >= 0 && count <= g_maxArchiveEntries;
    if (!ok)
        qWarning() << "archive has too many entries" << archive << count;
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; ok && i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
            qWarning() << "cannot read the size of an archive entry" << archive << i;
            ok = false;
            break;
        }
        total += st.size;
        if (st.size > zip_uint64_t(g_maxUnpackedBytes) || total > zip_uint64_t(g_maxUnpackedBytes)) {
            qWarning() << "archive unpacks to more than" << g_maxUnpackedBytes << "bytes" << archive;
            ok = false;
        }
        declared.push_back(st.size);
    }
    if (!ok) {
        zip_discard(za);
        return false;
    }

    QByteArray chunk(int(extractChunk), Qt::Uninitialized);
    for (zip_int64_t i = 0; i < count; ++i) {
        const zip_uint64_t index = zip_uint64_t(i);
        const char *rawName = zip_get_name(za, index, 0);
        if (!rawName) {
            ok = false;
            continue;
        }
        const QString name = QString::fromUtf8(rawName);
        if (!isSafeEntryName(name) || isSymlinkEntry(za, index)) {
            qWarning() << "skipping unsafe archive entry" << name;
            continue;
        }
        const bool isFolder = name.endsWith(QLatin1Char('/'));
        QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        parts.removeAll(QStringLiteral("."));
        if (parts.isEmpty())
            continue;
        const QString fileName = isFolder ? QString() : parts.takeLast();
        QString folder;
        if (!makeFolders(target, parts, folder)) {
            ok = false;
            continue;
        }
        bool overflow = false;
        if (!isFolder && !extractEntry(za, index, folder, fileName, declared[size_t(i)], chunk, &overflow)) {
            ok = false;
            // The archive lies about its sizes: none of it is trusted further.
            if (overflow)
                break;
        }
    }
    zip_discard(za);
    return ok;
}

void FileUtils::setUnpackLimits(qint64 maxBytes, qint64 maxEntries)
{
    g_maxUnpackedBytes = maxBytes > 0 ? maxBytes : MaxUnpackedBytes;
    g_maxArchiveEntries = maxEntries > 0 ? maxEntries : MaxArchiveEntries;
}

bool FileUtils::copyDir(const QString &source, const QString &target)
{
    if (!QFileInfo(source).isDir())
        return false;
    if (!QFileInfo(target).isDir() && !QDir().mkdir(target))
        return false;
    QStringList chain{QFileInfo(source).canonicalFilePath()};
    return copyTree(source, target, chain, QFileInfo(target).canonicalFilePath());
}

bool FileUtils::removeDir(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isSymLink())
        return QFile::remove(folder);
    if (!info.exists())
        return true;
    if (!info.isDir())
        return false;
    return QDir(folder).removeRecursively();
}
