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

#include <cstdio>
#include <limits>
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

// libzip writes nothing at all for an archive without entries, but an empty
// project still has to carry its comment: a bare end-of-central-directory
// record is the whole archive then.
QByteArray emptyArchive(const QByteArray &comment)
{
    QByteArray bytes(22, '\0');
    uchar *p = reinterpret_cast<uchar *>(bytes.data());
    qToLittleEndian<quint32>(0x06054b50, p);                    // signature "PK\5\6"
    qToLittleEndian<quint16>(quint16(comment.size()), p + 20);  // comment length
    return bytes + comment;
}

bool packFiles(const std::vector<SourceFile> &files, const QByteArray &comment, QByteArray &archive)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        qWarning() << "cannot create archive buffer:" << zip_error_strerror(&error);
        zip_error_fini(&error);
        return false;
    }
    zip_t *za = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!za) {
        qWarning() << "cannot start archive:" << zip_error_strerror(&error);
        zip_source_free(buffer);
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);
    zip_source_keep(buffer); // the finished bytes are read from it after zip_close

    // libzip reads the contents only in zip_close; they must live until then.
    std::vector<QByteArray> contents;
    contents.reserve(files.size());
    bool ok = zip_set_archive_comment(za, comment.constData(), zip_uint16_t(comment.size())) == 0;
    for (const SourceFile &file : files) {
        if (!ok)
            break;
        QFile in(file.path);
        if (!in.open(QIODevice::ReadOnly)) {
            qWarning() << "cannot read" << file.path << in.errorString();
            ok = false;
            break;
        }
        contents.push_back(in.readAll());
        if (in.error() != QFileDevice::NoError) {
            qWarning() << "cannot read" << file.path << in.errorString();
            ok = false;
            break;
        }
        const QByteArray &data = contents.back();
        zip_source_t *source = zip_source_buffer(za, data.constData(), zip_uint64_t(data.size()), 0);
        const QByteArray name = (entryPrefix + file.relativePath).toUtf8();
        const zip_int64_t index = source ? zip_file_add(za, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source)
                zip_source_free(source);
            ok = false;
            break;
        }
        ok = zip_set_file_compression(za, zip_uint64_t(index), ZIP_CM_DEFLATE, deflateLevel) == 0
            && zip_file_set_external_attributes(za, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                                unixRegularFile << 16) == 0
            && zip_file_set_mtime(za, zip_uint64_t(index), time_t(file.modified.toSecsSinceEpoch()), 0) == 0;
    }
    if (!ok || zip_close(za) < 0) {
        qWarning() << "cannot build archive:" << zip_strerror(za);
        zip_discard(za);
        zip_source_free(buffer);
        return false;
    }

    bool read = zip_source_open(buffer) == 0;
    if (read) {
        read = zip_source_seek(buffer, 0, SEEK_END) == 0;
        const zip_int64_t size = read ? zip_source_tell(buffer) : -1;
        read = size >= 0 && size <= std::numeric_limits<int>::max() && zip_source_seek(buffer, 0, SEEK_SET) == 0;
        if (read) {
            archive.resize(int(size));
            read = zip_source_read(buffer, archive.data(), zip_uint64_t(size)) == size;
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    if (!read)
        qWarning() << "cannot read the built archive back";
    return read;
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
    QByteArray bytes;
    if (files.empty())
        bytes = emptyArchive(commentBytes);
    else if (!packFiles(files, commentBytes, bytes))
        return false;

    QSaveFile out(archive);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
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
