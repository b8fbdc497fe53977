#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct archive;
class QIODevice;
class QSaveFile;

// The packer of node profile archives: one gzip member around a POSIX ustar
// stream, written whole (nothing reaches the file before `close` succeeds),
// and read back entry by entry into memory, never onto disk.
class TarGZip
{
public:
    // Entries of archives from elsewhere larger than this are not read: a
    // node record is under 40 KiB, and a header may claim any size.
    static constexpr qint64 MaxEntrySize = 1 << 20;
    // A node profile holds the name record, one or two node records and the
    // global record; an archive with more entries is not one, and is refused
    // before its entries add up in memory.
    static constexpr int MaxEntries = 4;

    TarGZip();
    ~TarGZip();
    TarGZip(const TarGZip&) = delete;
    TarGZip& operator=(const TarGZip&) = delete;

    // Starts an archive that replaces `fileName` when `close` succeeds;
    // refused for a path that leads out of `containingFolder` when one is
    // given (DocumentSaveFile).
    bool create(const QString& fileName, const std::optional<QString>& containingFolder = std::nullopt);
    // Starts an archive written into `device` (open for writing), which the
    // packer does not own.
    bool create(QIODevice* device);
    // Adds one regular file: mode 0644, mtime 1 s, ids 0, no owner names.
    // The number of bytes written, or a negative libarchive status.
    qint64 addFile(const QString& name, const char* data, qint64 size);
    // Appends every entry of the archive `fileName` to `contents`; an
    // archive of more than MaxEntries entries adds none.
    void open(const QString& fileName);
    // Finishes the archive being written (true when it reached its file
    // whole) and releases whichever side is open.
    bool close();

    // One byte array per entry read, in archive order.
    QList<QByteArray> contents;

    // Where libarchive's blocks go.
    struct Sink
    {
        QIODevice* device = nullptr;
        bool failed = false;
    };

private:
    archive* m_write = nullptr;
    Sink m_sink;
    std::unique_ptr<QSaveFile> m_file;
};
