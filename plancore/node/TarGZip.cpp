/*
 * Packs byte arrays into a gzipped tar through libarchive callbacks, and unpacks such a file into
 * memory. Writing runs create, then addFile for each entry, then close; a set m_write marks an
 * archive in progress, and failures along the way collect in m_sink.failed until close decides
 * between committing and cancelling. Reading in open uses only local state and contents, so it
 * does not disturb an archive being written.
 */
#include "TarGZip.h"

#include "DocumentSaveFile.h"
#include "NodeLog.h"

#include <QDebug>
#include <QFile>
#include <QIODevice>

#include <archive.h>
#include <archive_entry.h>

namespace {

// Anything short of a full write counts as failure. The flag outlives the call so that close can
// still see it, while the negative return reports the error to libarchive.
la_ssize_t writeToSink(archive*, void* client, const void* buffer, size_t length)
{
    auto* sink = static_cast<TarGZip::Sink*>(client);
    const qint64 written = sink->device->write(static_cast<const char*>(buffer), qint64(length));
    if (written != qint64(length)) {
        sink->failed = true;
        return -1;
    }
    return la_ssize_t(written);
}

// The block is kept here because libarchive goes on reading from the pointer after the callback
// has returned; the struct must outlive the read handle.
struct Source
{
    QFile* file;
    QByteArray block;
};

la_ssize_t readFromSource(archive* handle, void* client, const void** buffer)
{
    auto* source = static_cast<Source*>(client);
    const qint64 read = source->file->read(source->block.data(), source->block.size());
    if (read < 0) {
        archive_set_error(handle, EIO, "%s", source->file->errorString().toUtf8().constData());
        return -1;
    }
    *buffer = source->block.constData();
    // A count of 0 tells libarchive that the file has ended.
    return la_ssize_t(read);
}

constexpr int ReadBlockSize = 64000;

} // namespace

TarGZip::TarGZip() = default;

// An archive still in progress is finished here and, if nothing failed, committed, so a device
// given to create must live until then.
TarGZip::~TarGZip()
{
    close();
}

bool TarGZip::create(const QString& fileName, const std::optional<QString>& containingFolder)
{
    close();
    auto file = std::make_unique<DocumentSaveFile>(fileName, containingFolder);
    if (!file->open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "Could not create" << fileName << file->errorString();
        return false;
    }
    // The inner create finds m_write null after the close above, so it leaves the new m_file
    // alone. If it fails, dropping the file without a commit discards it.
    m_file = std::move(file);
    if (!create(m_file.get())) {
        m_file.reset();
        return false;
    }
    return true;
}

bool TarGZip::create(QIODevice* device)
{
    if (m_write)
        close();
    m_sink = Sink{device, false};
    m_write = archive_write_new();
    archive_write_add_filter_gzip(m_write);
    archive_write_set_format_ustar(m_write);
    // Without this libarchive pads the file after the gzip member with zeros
    // up to a whole 10240-byte block.
    archive_write_set_bytes_in_last_block(m_write, 1);
    // libarchive keeps the address of m_sink, so the member must stay in place until close.
    if (archive_write_open(m_write, &m_sink, nullptr, writeToSink, nullptr) != ARCHIVE_OK) {
        qWarning().noquote() << "Could not start archive:" << archive_error_string(m_write);
        archive_write_free(m_write);
        m_write = nullptr;
        return false;
    }
    qCDebug(lcNode) << "File open";
    return true;
}

qint64 TarGZip::addFile(const QString& name, const char* data, qint64 size)
{
    if (!m_write)
        return ARCHIVE_FATAL;
    archive_entry* entry = archive_entry_new();
    if (!entry) {
        qWarning() << "Could not add new entry";
        qWarning().noquote() << archive_error_string(m_write);
        return ARCHIVE_FATAL;
    }
    archive_entry_set_mtime(entry, 1, 0);
    archive_entry_set_pathname_utf8(entry, name.toUtf8().constData());
    archive_entry_set_size(entry, size);
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0644);
    const int status = archive_write_header(m_write, entry);
    archive_entry_free(entry);
    // A warning still lets the data follow. Lower statuses mark the whole archive as failed, so
    // close reports failure even if later entries succeed.
    if (status < ARCHIVE_WARN) {
        qWarning().noquote() << "Could not add" << name << archive_error_string(m_write);
        m_sink.failed = true;
        return status;
    }
    const la_ssize_t written = archive_write_data(m_write, data, size_t(size));
    if (written != size)
        m_sink.failed = true;
    return written;
}

void TarGZip::open(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Could not read " + fileName;
        return;
    }
    Source source{&file, QByteArray(ReadBlockSize, Qt::Uninitialized)};
    archive* handle = archive_read_new();
    archive_read_support_filter_gzip(handle);
    archive_read_support_format_tar(handle);
    if (archive_read_open(handle, &source, nullptr, readFromSource, nullptr) != ARCHIVE_OK) {
        qWarning().noquote() << "Could not read " + fileName << archive_error_string(handle);
        archive_read_free(handle);
        return;
    }

    // Entries gather here first, so that a refusal for too many can drop them before contents is
    // touched.
    QList<QByteArray> entries;
    for (;;) {
        archive_entry* entry = nullptr;
        const int status = archive_read_next_header(handle, &entry);
        if (status == ARCHIVE_EOF) {
            qCDebug(lcNode).noquote() << "End of " + fileName;
            break;
        }
        if (status < ARCHIVE_OK)
            qWarning().noquote() << archive_error_string(handle);
        if (status <= ARCHIVE_FAILED)
            break;
        // Reached with the header of one entry too many: with a limit of 4, the fifth header
        // empties the list.
        if (entries.size() == MaxEntries) {
            qWarning().noquote() << "Archive" << fileName << "holds more than" << MaxEntries
                                 << "entries, more than a node profile; not read";
            entries.clear();
            break;
        }
        const la_int64_t size = archive_entry_size(entry);
        const QString path = QString::fromUtf8(archive_entry_pathname_utf8(entry) ? archive_entry_pathname_utf8(entry) : "");
        if (size <= 0)
            qCDebug(lcNode).noquote() << "Archive entry " + path + " size " + QString::number(size);
        if (size > MaxEntrySize) {
            qWarning().noquote() << "Archive entry" << path << "claims" << size << "bytes, more than"
                                 << MaxEntrySize << "; reading stops";
            break;
        }
        QByteArray bytes(int(qMax<la_int64_t>(size, 0)), Qt::Uninitialized);
        qint64 filled = 0;
        while (filled < bytes.size()) {
            const la_ssize_t read = archive_read_data(handle, bytes.data() + filled, size_t(bytes.size() - filled));
            if (read <= 0) {
                if (read < 0)
                    qWarning().noquote() << archive_error_string(handle);
                break;
            }
            filled += read;
        }
        bytes.truncate(int(filled));
        entries.append(bytes);
        // An entry that came with a warning or fell short is kept as far as it was read, but is
        // the last one taken.
        if (status != ARCHIVE_OK || filled < size)
            break;
    }
    archive_read_close(handle);
    archive_read_free(handle);
    contents.append(entries);
}

bool TarGZip::close()
{
    if (!m_write)
        return false;
    // Closing flushes the remaining blocks through writeToSink, so m_sink.failed is final only
    // after this call, and m_sink is reset at the very end.
    const bool closed = archive_write_close(m_write) == ARCHIVE_OK;
    archive_write_free(m_write);
    m_write = nullptr;
    bool whole = closed && !m_sink.failed;
    if (m_file) {
        if (whole)
            whole = m_file->commit();
        else
            m_file->cancelWriting();
        if (!whole)
            qWarning().noquote() << "Could not write" << m_file->fileName() << m_file->errorString();
        m_file.reset();
    }
    m_sink = Sink{};
    return whole;
}
