#pragma once

#include <QString>

// Folder and zip helpers of the project archive and the lamp library: pack a
// folder into a zip archive, unpack an archive into a folder, copy and remove
// folder trees. No state; every operation works on paths.
class FileUtils
{
public:
    // Packs every regular, non-hidden file under folder, recursively, as
    // "TessaraData/" + relative path, deflated at level 9, with the comment in
    // the end record. The archive is built completely before the file is
    // replaced: on any failure no archive (and no partial file) is left and
    // false is returned. A missing folder writes nothing.
    static bool zipDir(const QString &archive, const QString &folder, const QString &comment);

    // What one archive may unpack to: the sum of the sizes its entries
    // declare, and its number of entries.
    static constexpr qint64 MaxUnpackedBytes = qint64(1) << 30;
    static constexpr qint64 MaxArchiveEntries = 65536;

    // Unpacks archive into target. A missing archive is reported to the user
    // and gives false. Entries with absolute names, ".." components or marked
    // as symbolic links are skipped, and no existing symbolic link below target
    // is followed. Returns false when the archive cannot be read or an entry
    // could not be written; the other entries are still unpacked. An archive
    // over the unpack limits is refused whole, and an entry that inflates past
    // the size it declares ends the unpack with false.
    static bool unZipDir(const QString &archive, const QString &target);

    // Tests lower the unpack limits; zero or less restores the defaults.
    static void setUnpackLimits(qint64 maxBytes, qint64 maxEntries);

    // Copies the non-hidden files and folders of source into target, keeping
    // files that already exist there. Failures are skipped; false when any
    // occurred.
    static bool copyDir(const QString &source, const QString &target);

    // Removes folder with everything below it. Symbolic links are removed, not
    // followed.
    static bool removeDir(const QString &folder);

    // Name of the folder every archive entry lies under.
    static QString archiveRoot();
};
