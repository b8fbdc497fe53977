/*
 * Exercises packing, unpacking, copying and removing of folders through FileUtils, on real files
 * in temporary folders. Most tests build a tree, run one operation and compare a snapshot() of the
 * result with an expected map, so a missing, changed or surplus entry fails the test. Archives
 * that the packer would not produce come from writeZip(), from hand-built bytes or from patched
 * headers, and packed archives are read back through libzip and Python. The prompt handler and the
 * unpack limits outlive a single call, so tests that set them depend on their being put back.
 */
#include "FileUtils.h"
#include "Prompt.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <zip.h>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString comment = QStringLiteral("This is a TessaraMonitor project archieve");

bool writeFile(const QString &path, const QByteArray &data)
{
    // Creates the parent folders first, so tests can name nested files without preparing the path.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // The marker keeps an unreadable file from looking like an empty one in a comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QByteArray randomBytes(int size, quint32 seed)
{
    // A fixed seed gives the same bytes on each run. Such bytes hardly compress, which the tests
    // on size limits and truncation depend on.
    QRandomGenerator gen(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(gen.bounded(256));
    return bytes;
}

// Every entry below root, links not followed: relative path -> content, with
// "dir" for folders and "link -> target" for symbolic links.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> result;
    // System is there so that broken links are listed too. Without FollowSymlinks the iterator
    // does not descend into linked folders.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString rel = base.relativeFilePath(info.filePath());
        // The link test must come first, because isDir() follows links and would record a link to
        // a folder as "dir".
        if (info.isSymLink())
            result[rel] = "link -> " + info.symLinkTarget().toUtf8();
        else if (info.isDir())
            result[rel] = "dir";
        else
            result[rel] = readFile(info.filePath());
    }
    return result;
}

// One entry to write. For a symbolic link, data holds the path it points to.
struct ZipEntry
{
    QString name;
    QByteArray data;
    bool symlink = false;
};

// Archives written by libzip directly, so that tests can hold entries our own
// packer would never write.
bool writeZip(const QString &path, const QVector<ZipEntry> &entries)
{
    int error = 0;
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!za)
        return false;
    for (const ZipEntry &e : entries) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it only in
        // zip_close(), so the entries must stay alive and unchanged until then.
        zip_source_t *src = zip_source_buffer(za, e.data.constData(), zip_uint64_t(e.data.size()), 0);
        const zip_int64_t index = zip_file_add(za, e.name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive takes over the source only when zip_file_add() succeeds; after a failure
            // it has to be freed here. zip_discard() then drops the archive without writing it.
            zip_source_free(src);
            zip_discard(za);
            return false;
        }
        // Unix keeps the file mode in the upper 16 bits of the attributes. 0120777 is a symbolic
        // link with all permissions.
        if (e.symlink)
            zip_file_set_external_attributes(za, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, 0120777u << 16);
    }
    // The data is written here, not in the loop, so this result decides whether the archive
    // exists.
    return zip_close(za) == 0;
}

struct ReadEntry
{
    QString name;
    QByteArray data;
    qint32 method = -1;
};

// Reads an archive back with libzip: its entries in directory order and its comment.
bool readZip(const QString &path, QVector<ReadEntry> &entries, QString &zipComment)
{
    int error = 0;
    // ZIP_CHECKCONS adds stricter consistency checks, so an archive whose headers disagree fails
    // to open.
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!za)
        return false;
    int len = 0;
    const char *c = zip_get_archive_comment(za, &len, 0);
    // An archive without a comment gives a null pointer, which fromUtf8() turns into an empty
    // string.
    zipComment = QString::fromUtf8(c, len);
    bool ok = true;
    for (zip_int64_t i = 0; ok && i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        ok = zip_stat_index(za, zip_uint64_t(i), 0, &st) == 0;
        ReadEntry e;
        e.name = QString::fromUtf8(st.name);
        e.method = st.comp_method;
        e.data.resize(int(st.size));
        zip_file_t *f = zip_fopen_index(za, zip_uint64_t(i), 0);
        // A short read counts as a failure, so data holds the full declared size whenever the
        // function returns true.
        ok = ok && f && zip_fread(f, e.data.data(), st.size) == zip_int64_t(st.size);
        if (f)
            zip_fclose(f);
        // An entry that failed is appended as well, so the list means something only when the
        // result is true.
        entries.append(e);
    }
    zip_discard(za);
    return ok;
}

// A project-like tree: text, binary, empty and non-ASCII files at three
// depths, hidden files and folders, an empty folder and a link out of it.
void makeTree(const QString &root, const QString &outside)
{
    writeFile(root + "/networkdata.xml", "<NetworkData>\n  <Device mac=\"00:11:22:33:44:55\"/>\n</NetworkData>\n");
    writeFile(root + "/settings.ini", "[Environment]\nlanguage=en\n");
    writeFile(root + "/Lamp Types/Spot 575/main.xml", QByteArray(4000, 'x'));
    // At 70000 bytes this file is larger than 64 KiB, so a loop with a buffer of that size has to
    // go round more than once.
    writeFile(root + "/Lamp Types/Spot 575/deep/image.bin", randomBytes(70000, 7));
    writeFile(root + QString::fromUtf8("/Lamp Types/Projecteur é/list.xml"), "<list/>");
    writeFile(root + "/empty.txt", QByteArray());
    writeFile(root + "/.hidden", "secret");
    writeFile(root + "/.cache/inside.txt", "in a hidden folder");
    QDir().mkpath(root + "/emptyfolder");
    writeFile(outside + "/target.txt", "outside");
    // QFile::link() takes the existing target first and the name of the link second.
    QFile::link(outside + "/target.txt", root + "/link.txt");
    QFile::link(outside, root + "/linkdir");
}

// What makeTree() should give when packed, in archive order: the files of a folder come before
// those of its subfolders, each group sorted by name. Hidden entries, both links and the empty
// folder are absent because they must not be packed.
const QStringList expectedEntries = {
    "TessaraData/empty.txt",
    "TessaraData/networkdata.xml",
    "TessaraData/settings.ini",
    QString::fromUtf8("TessaraData/Lamp Types/Projecteur é/list.xml"),
    "TessaraData/Lamp Types/Spot 575/main.xml",
    "TessaraData/Lamp Types/Spot 575/deep/image.bin",
};

// Zip headers store numbers with the low byte first. le32() and le64() build on this one:
// 0x04034b50 comes out as 50 4b 03 04, the "PK\3\4" that other tests look for.
void le16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xFF)).append(char(v >> 8));
}

void le32(QByteArray &out, quint32 v)
{
    le16(out, quint16(v & 0xFFFF));
    le16(out, quint16(v >> 16));
}

void le64(QByteArray &out, quint64 v)
{
    le32(out, quint32(v & 0xFFFFFFFFu));
    le32(out, quint32(v >> 32));
}

// A 150-byte archive whose one entry declares `declared` bytes in zip64
// fields, its data a deflate stream of nothing.
QByteArray zip64Declaring(quint64 declared)
{
    const QByteArray name = "TessaraData/huge.bin";
    const QByteArray data = QByteArray::fromHex("0300"); // empty final deflate block
    QByteArray local;
    le32(local, 0x04034b50);              // local header
    le16(local, 45);                      // version needed: zip64
    le16(local, 0);                       // flags
    le16(local, 8);                       // deflate
    le16(local, 0);                       // time
    le16(local, 0x21);                    // date 1980-01-01
    // Zero is the correct CRC-32 of empty data, so the checksum gives no reason to reject the
    // entry.
    le32(local, 0);                       // crc
    le32(local, 0xFFFFFFFFu);             // compressed size: in zip64 field
    le32(local, 0xFFFFFFFFu);             // size: in zip64 field
    le16(local, quint16(name.size()));
    // Two bytes of id, two of length and two 8-byte sizes make 20. The length inside the field
    // counts only the sizes, hence 16.
    le16(local, 20);                      // extra length
    local += name;
    le16(local, 1);                       // zip64 extra
    le16(local, 16);
    // The order is fixed: the uncompressed size comes first, then the compressed one.
    le64(local, declared);                // size
    le64(local, quint64(data.size()));    // compressed size
    local += data;

    QByteArray central;
    le32(central, 0x02014b50);            // central header
    // The upper byte 3 stands for Unix, so the attributes below are read as a file mode, here a
    // regular file with 0644.
    le16(central, 0x0300 | 45);           // made by Unix, zip64
    le16(central, 45);
    le16(central, 0);
    le16(central, 8);
    le16(central, 0);
    le16(central, 0x21);
    le32(central, 0);
    le32(central, 0xFFFFFFFFu);
    le32(central, 0xFFFFFFFFu);
    le16(central, quint16(name.size()));
    le16(central, 20);
    le16(central, 0);                     // comment
    le16(central, 0);                     // disk
    le16(central, 0);                     // internal attributes
    le32(central, 0100644u << 16);        // external attributes
    // The local header is the first thing in the archive, so its offset is 0.
    le32(central, 0);                     // local header offset
    central += name;
    le16(central, 1);
    le16(central, 16);
    le64(central, declared);
    le64(central, quint64(data.size()));

    QByteArray end;
    // The end record gives the size of the central directory and then its offset. The offset
    // equals local.size(), because the directory follows the local part directly.
    le32(end, 0x06054b50);
    le16(end, 0);
    le16(end, 0);
    le16(end, 1);
    le16(end, 1);
    le32(end, quint32(central.size()));
    le32(end, quint32(local.size()));
    le16(end, 0);
    return local + central + end;
}

// Sets the size fields of the first local and central header of an archive
// to `size` (entries without zip64 fields).
void patchDeclaredSize(QByteArray &archive, quint32 size)
{
    // The uncompressed size lies at byte 22 of a local header, after the signature, five 2-byte
    // fields, the CRC and the compressed size. A central header has one more 2-byte field near its
    // start, so there it is byte 24. The compressed size is left alone, so the data can still be
    // located.
    QByteArray field;
    le32(field, size);
    QVERIFY(archive.startsWith("PK\3\4"));
    archive.replace(22, 4, field);
    const int central = archive.indexOf("PK\1\2");
    QVERIFY(central > 0);
    archive.replace(central + 24, 4, field);
}

} // namespace

// Lets the entry list be a test data column. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(QVector<ZipEntry>)

class tst_FileUtils : public QObject
{
    Q_OBJECT

private slots:
    // Runs after a failed test too. The handler in unpackFailures() refers to local variables, so
    // it must not outlive that test.
    void cleanup() { Prompt::setHandler({}); }

    void packNamesEveryRegularFileUnderTheFixedPrefix()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("My Project");
        makeTree(source, dir.filePath("outside"));
        const QString archive = dir.filePath("project.tpj");

        QVERIFY(FileUtils::zipDir(archive, source, comment));

        QVector<ReadEntry> entries;
        QString readComment;
        QVERIFY(readZip(archive, entries, readComment));
        QCOMPARE(readComment, comment);
        QStringList names;
        for (const ReadEntry &e : entries) {
            names << e.name;
            // Holds for empty.txt as well: a file without content is still expected as a deflate
            // entry.
            QCOMPARE(e.method, qint32(ZIP_CM_DEFLATE));
            QCOMPARE(e.data, readFile(source + "/" + e.name.mid(QString("TessaraData/").size())));
        }
        // Compares the order as well as the names.
        QCOMPARE(names, expectedEntries);
    }

    void packEmptyFolderKeepsTheComment()
    {
        QTemporaryDir dir;
        // Neither an empty folder nor a hidden file is packed, so the archive has no entries, yet
        // it must exist and open normally.
        QDir().mkpath(dir.filePath("empty/sub"));
        writeFile(dir.filePath("empty/.hidden"), "not packed");
        const QString archive = dir.filePath("empty.tpj");

        QVERIFY(FileUtils::zipDir(archive, dir.filePath("empty"), comment));

        QVector<ReadEntry> entries;
        QString readComment;
        QVERIFY(readZip(archive, entries, readComment));
        QVERIFY(entries.isEmpty());
        QCOMPARE(readComment, comment);
    }

    void packOfMissingFolderWritesNothing()
    {
        QTemporaryDir dir;
        const QString archive = dir.filePath("old.tpj");
        QVERIFY(writeFile(archive, "previous archive"));
        // The missing source has to be noticed before the target is touched: an existing archive
        // keeps its content and a new one is not created.
        QVERIFY(!FileUtils::zipDir(archive, dir.filePath("missing"), comment));
        QVERIFY(!FileUtils::zipDir(dir.filePath("new.tpj"), dir.filePath("missing"), comment));
        QCOMPARE(readFile(archive), QByteArray("previous archive"));
        QVERIFY(!QFileInfo::exists(dir.filePath("new.tpj")));
    }

    void failedPackLeavesNoPartialArchive_data()
    {
        QTest::addColumn<QString>("failure");
        // The zip format stores the comment length in 16 bits, so the 70000 characters used below
        // cannot be recorded.
        QTest::newRow("comment over 65535 bytes") << "comment";
        QTest::newRow("disk full while writing") << "fsize";
        QTest::newRow("archive path is a folder") << "folder";
    }

    void failedPackLeavesNoPartialArchive()
    {
        QFETCH(QString, failure);
        QTemporaryDir dir;
        const QString source = dir.filePath("src");
        // Half a megabyte of random bytes stays far above the 64 KiB file limit even after
        // compression, so the write is sure to reach it.
        QVERIFY(writeFile(source + "/noise.bin", randomBytes(512 * 1024, 1)));
        const QString out = dir.filePath("out");
        QDir().mkpath(out);
        QString archive = out + "/project.tpj";
        QString text = comment;
        if (failure == "folder") {
            archive = out + "/project.tpj";
            QDir().mkpath(archive);
        } else {
            QVERIFY(writeFile(archive, "previous archive"));
        }
        if (failure == "comment")
            text = QString(70000, 'c');

        // Covers the folder that holds the archive, so a leftover temporary file there shows up as
        // a difference.
        const auto before = snapshot(out);
        bool packed = true;
        if (failure == "fsize") {
            // A file size limit makes the write fail as a full disk would.
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            // Exceeding the limit raises SIGXFSZ, which would end the process if it were not
            // ignored; ignored, the write just returns an error. Only the soft limit is lowered,
            // since the hard one could not be raised again without privileges.
            rlimit old;
            getrlimit(RLIMIT_FSIZE, &old);
            rlimit small = old;
            small.rlim_cur = 64 * 1024;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            packed = FileUtils::zipDir(archive, source, text);
            // Put back before the result is checked, because a failing check returns at once and
            // would leave the limit in force for later tests.
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldHandler);
        } else {
            packed = FileUtils::zipDir(archive, source, text);
        }
        QVERIFY(!packed);
        // The old archive is whole and no temporary file is left beside it.
        QCOMPARE(snapshot(out), before);
    }

    void roundTripRestoresTheTree()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("src");
        makeTree(source, dir.filePath("outside"));
        const QString archive = dir.filePath("p.tpj");
        QVERIFY(FileUtils::zipDir(archive, source, comment));

        // An older file of the same name is replaced; other files stay.
        const QString target = dir.filePath("target");
        QVERIFY(writeFile(target + "/TessaraData/settings.ini", "stale"));
        QVERIFY(writeFile(target + "/TessaraData/unrelated.txt", "kept"));

        QVERIFY(FileUtils::unZipDir(archive, target));

        // The contents come from the source tree, the folders are listed by hand. As the whole map
        // is compared, this also shows that links, hidden files and the empty folder did not
        // travel along.
        QMap<QString, QByteArray> expected;
        for (const QString &name : expectedEntries)
            expected[name] = readFile(source + "/" + name.mid(QString("TessaraData/").size()));
        expected["TessaraData"] = "dir";
        expected["TessaraData/Lamp Types"] = "dir";
        expected["TessaraData/Lamp Types/Spot 575"] = "dir";
        expected["TessaraData/Lamp Types/Spot 575/deep"] = "dir";
        expected[QString::fromUtf8("TessaraData/Lamp Types/Projecteur é")] = "dir";
        expected["TessaraData/unrelated.txt"] = "kept";
        QCOMPARE(snapshot(target), expected);
    }

    void unpackFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("warned");
        // Only a missing archive warns the user; the other kinds report failure through the return
        // value alone.
        QTest::newRow("missing archive") << "missing" << true;
        QTest::newRow("not a zip file") << "garbage" << false;
        QTest::newRow("truncated archive") << "truncated" << false;
        QTest::newRow("archive is a folder") << "folder" << false;
    }

    void unpackFailures()
    {
        QFETCH(QString, kind);
        QFETCH(bool, warned);
        QTemporaryDir dir;
        const QString archive = dir.filePath("p.tpj");
        if (kind == "garbage") {
            writeFile(archive, randomBytes(5000, 3));
        } else if (kind == "truncated") {
            writeFile(dir.filePath("src/a.bin"), randomBytes(5000, 4));
            QVERIFY(FileUtils::zipDir(archive, dir.filePath("src"), comment));
            // The random data keeps the archive at around 5000 bytes or more, so cutting it to
            // 3000 removes the central directory at its end.
            writeFile(archive, readFile(archive).left(3000));
        } else if (kind == "folder") {
            QDir().mkpath(archive);
        }
        QVector<Prompt::Request> prompts;
        // Records each request and answers it at once, so no dialog waits for a user during the
        // test.
        Prompt::setHandler([&](const Prompt::Request &r) {
            prompts << r;
            return Prompt::Answer{QMessageBox::Ok, 0, QString()};
        });

        QVERIFY(!FileUtils::unZipDir(archive, dir.filePath("target")));

        QCOMPARE(prompts.size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(prompts[0].kind, Prompt::Kind::Warning);
            QCOMPARE(prompts[0].title, QString("Unarchive file"));
            QCOMPARE(prompts[0].text, "Archieve does not exist " + archive);
        }
        // Holds both when the target was never created and when it exists but is empty.
        QVERIFY(snapshot(dir.filePath("target")).isEmpty());
    }

    // Archives that would fill the disk: refused before or while unpacking,
    // nothing written past the limits.
    void unpackLimits_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("entry declaring 10 GB") << "declares10GB";
        QTest::newRow("100,000 entries") << "entries";
        QTest::newRow("entries over a lowered total") << "total";
        QTest::newRow("entry inflating past its declared size") << "inflates";
    }

    void unpackLimits()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString archive = dir.filePath("p.tpj");
        if (kind == "declares10GB") {
            // 10 shifted left by 30 is 10737418240, more than a 32-bit size field can hold, hence
            // the zip64 entry.
            QVERIFY(writeFile(archive, zip64Declaring(10ull << 30)));
            // libzip itself takes the archive as declaring 10 GB.
            int error = 0;
            // Confirms that libzip can open the archive and sees the large size, so the refusal
            // below does not come from a malformed file.
            zip_t *za = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
            QVERIFY(za);
            zip_stat_t st;
            QCOMPARE(zip_stat_index(za, 0, 0, &st), 0);
            QCOMPARE(quint64(st.size), 10ull << 30);
            zip_discard(za);
        } else if (kind == "entries") {
            // Written by Python's zipfile: libzip takes minutes for as many.
            QProcess python;
            python.start("/usr/bin/python3",
                         {"-I", "-c",
                          "import sys, zipfile\n"
                          "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                          "    for i in range(100000): z.writestr('TessaraData/%d' % i, b'')\n",
                          archive});
            QVERIFY(python.waitForFinished(120000));
            QCOMPARE(python.exitCode(), 0);
        } else if (kind == "total") {
            // The total is lowered to 1048576 bytes. Two entries of 524288 reach it exactly and
            // the third brings the sum to 1572864.
            FileUtils::setUnpackLimits(1 << 20, 0);
            const QByteArray half(512 * 1024, 'x');
            QVERIFY(writeZip(archive, {{"TessaraData/a", half}, {"TessaraData/b", half}, {"TessaraData/c", half}}));
        } else {
            // A megabyte of zeros compresses to very little. With the declared size patched to
            // 1000, unpacking gives far more than the headers promise.
            QVERIFY(writeZip(archive, {{"TessaraData/bomb.bin", QByteArray(1 << 20, '\0')}}));
            QByteArray bytes = readFile(archive);
            patchDeclaredSize(bytes, 1000);
            QVERIFY(writeFile(archive, bytes));
        }

        const bool ok = FileUtils::unZipDir(archive, dir.filePath("target"));
        // Reset before the check, since a failing QVERIFY returns at once and would leave the
        // lowered total to later tests.
        FileUtils::setUnpackLimits(0, 0);
        QVERIFY(!ok);
        // Folders may remain but no file may, not even one that would have fitted: in the "total"
        // case entries a and b alone stay within the limit.
        const QMap<QString, QByteArray> written = snapshot(dir.filePath("target"));
        for (auto it = written.cbegin(); it != written.cend(); ++it)
            QVERIFY2(it.value() == "dir", qPrintable(it.key()));
    }

    void unpackOfACorruptEntryKeepsTheOldFile()
    {
        QTemporaryDir dir;
        // Random bytes stay in stored deflate blocks, so a flipped byte is
        // caught by the checksum, not by the inflater.
        QVERIFY(writeFile(dir.filePath("src/a.bin"), randomBytes(8000, 5)));
        QVERIFY(writeFile(dir.filePath("src/b.txt"), "fine"));
        const QString archive = dir.filePath("p.tpj");
        QVERIFY(FileUtils::zipDir(archive, dir.filePath("src"), comment));
        QByteArray bytes = readFile(archive);
        // The first local header is a.bin's: 30 fixed bytes, name, extra field.
        QVERIFY(bytes.startsWith("PK\3\4"));
        // The lengths of name and extra field are low byte first at offsets 26 and 28. The quint8
        // casts keep bytes above 127 from turning negative. The name has 17 characters here, so
        // the data starts at 47 plus the extra length.
        const int nameLength = quint8(bytes[26]) | quint8(bytes[27]) << 8;
        const int extraLength = quint8(bytes[28]) | quint8(bytes[29]) << 8;
        QCOMPARE(bytes.mid(30, nameLength), QByteArray("TessaraData/a.bin"));
        // XOR with a value other than zero is certain to change the byte. Offset 1000 lies well
        // inside the roughly 8000 bytes of entry data.
        bytes[30 + nameLength + extraLength + 1000] = char(bytes[30 + nameLength + extraLength + 1000] ^ 0x5A);
        QVERIFY(writeFile(archive, bytes));

        const QString target = dir.filePath("target");
        QVERIFY(writeFile(target + "/TessaraData/a.bin", "old"));
        QVERIFY(!FileUtils::unZipDir(archive, target));

        // The bad entry makes the result false but does not stop the run: b.txt is still unpacked.
        // The old a.bin survives, so new content may take its place only after the checksum has
        // been verified.
        QMap<QString, QByteArray> expected{{"TessaraData", "dir"},
                                           {"TessaraData/a.bin", "old"},
                                           {"TessaraData/b.txt", "fine"}};
        QCOMPARE(snapshot(target), expected);
    }

    void unpackStaysInsideTheTarget_data()
    {
        QTest::addColumn<QVector<ZipEntry>>("entries");
        QTest::addColumn<QString>("existingLink");   // name inside the target, pointing outside
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("written");    // "path=content" below the target

        // "@" stands for the folder outside the target.
        QTest::newRow("parent components")
            << QVector<ZipEntry>{{"../escape.txt", "bad"},
                                 {"TessaraData/../../escape.txt", "bad"},
                                 {"TessaraData/a/../../../escape.txt", "bad"},
                                 {"TessaraData/ok.txt", "good"}}
            << QString() << true << QStringList{"TessaraData/ok.txt=good"};
        // With "@" filled in, the first name is an absolute path and the second one starts with
        // two slashes. Both are skipped without making the result false.
        QTest::newRow("absolute names")
            << QVector<ZipEntry>{{"@/absolute.txt", "bad"}, {"/@/absolute2.txt", "bad"}, {"ok.txt", "good"}}
            << QString() << true << QStringList{"ok.txt=good"};
        // The link entry is not created. The next entry therefore lands in an ordinary folder
        // named "link" inside the target.
        QTest::newRow("symbolic link entry")
            << QVector<ZipEntry>{{"TessaraData/link", "@", true},
                                 {"TessaraData/link/pwned.txt", "inside after all"}}
            << QString() << true << QStringList{"TessaraData/link/pwned.txt=inside after all"};
        // A link already on the way to the file could lead the write outside, so this entry fails
        // and the result is false. The other entry is still unpacked.
        QTest::newRow("existing link to a folder")
            << QVector<ZipEntry>{{"TessaraData/pwned.txt", "bad"}, {"other/ok.txt", "good"}}
            << "TessaraData" << false << QStringList{"other/ok.txt=good"};
        // A link at the final name is replaced by a regular file instead of being written through,
        // so the outside victim.txt keeps its text.
        QTest::newRow("existing link to a file")
            << QVector<ZipEntry>{{"victim.txt", "replaced"}}
            << "victim.txt" << true << QStringList{"victim.txt=replaced"};
    }

    void unpackStaysInsideTheTarget()
    {
        QFETCH(QVector<ZipEntry>, entries);
        QFETCH(QString, existingLink);
        QFETCH(bool, result);
        QFETCH(QStringList, written);

        QTemporaryDir dir;
        const QString outside = dir.filePath("outside");
        const QString target = dir.filePath("target");
        QVERIFY(writeFile(outside + "/victim.txt", "untouched"));
        QDir().mkpath(target);
        // The temporary folder has a new name on each run, so the outside path can be filled in
        // only now, in entry names and link targets alike.
        for (ZipEntry &e : entries) {
            e.name.replace("@", outside);
            e.data.replace("@", outside.toUtf8());
        }
        const QString archive = dir.filePath("hostile.zip");
        QVERIFY(writeZip(archive, entries));

        QMap<QString, QByteArray> expected;
        if (!existingLink.isEmpty()) {
            // A dot in the name tells the two link rows apart: "victim.txt" links to the file,
            // "TessaraData" to the folder.
            const QString linkTarget = existingLink.contains('.') ? outside + "/victim.txt" : outside;
            QVERIFY(QFile::link(linkTarget, target + "/" + existingLink));
            // The link is expected to survive, unless the loop below overwrites this entry because
            // a regular file has replaced it, as in the victim.txt row.
            expected[existingLink] = "link -> " + linkTarget.toUtf8();
        }
        const auto outsideBefore = snapshot(outside);

        QCOMPARE(FileUtils::unZipDir(archive, target), result);

        QCOMPARE(snapshot(outside), outsideBefore);
        // The three names with parent components would resolve to this path, beside the target and
        // the outside folder, where neither snapshot looks.
        QVERIFY(!QFileInfo::exists(dir.filePath("escape.txt")));
        for (const QString &w : written) {
            // "TessaraData/ok.txt=good" gives the path, the content "good" and, through the inner
            // loop, the parent "TessaraData" as a folder. For a name without folders path() is "."
            // at once and the loop does not run.
            const QString path = w.section('=', 0, 0);
            expected[path] = w.section('=', 1).toUtf8();
            for (QString up = QFileInfo(path).path(); up != "."; up = QFileInfo(up).path())
                expected[up] = "dir";
        }
        QCOMPARE(snapshot(target), expected);
    }

    void copyKeepsExistingFilesAndSkipsHiddenOnes()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("library/Spot 575");
        QVERIFY(writeFile(source + "/main.xml", "<new/>"));
        QVERIFY(writeFile(source + "/list.xml", "<list/>"));
        QVERIFY(writeFile(source + "/.hidden", "no"));
        QVERIFY(writeFile(source + "/.svn/entries", "no"));
        QVERIFY(writeFile(source + "/gobos/gobo1.png", "png"));
        QDir().mkpath(source + "/empty");
        // A link back up the tree must not make the copy endless.
        QVERIFY(QFile::link(dir.filePath("library"), source + "/gobos/up"));

        const QString target = dir.filePath("project/Spot 575");
        // This file exists before the copy and must keep "<mine/>" although the source has its own
        // main.xml.
        QVERIFY(writeFile(target + "/main.xml", "<mine/>"));

        FileUtils::copyDir(source, target);

        const QMap<QString, QByteArray> expected{{"main.xml", "<mine/>"},
                                                 {"list.xml", "<list/>"},
                                                 {"gobos", "dir"},
                                                 {"gobos/gobo1.png", "png"},
                                                 // the linked folder once, without the branch that leads back
                                                 {"gobos/up", "dir"},
                                                 {"empty", "dir"}};
        QCOMPARE(snapshot(target), expected);
    }

    void copyOfMissingSourceMakesNothing()
    {
        QTemporaryDir dir;
        // A missing source is reported as failure, and the check must come before the target
        // folder is created.
        QVERIFY(!FileUtils::copyDir(dir.filePath("missing"), dir.filePath("target")));
        QVERIFY(!QFileInfo::exists(dir.filePath("target")));
    }

    void removeDoesNotFollowLinks()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("outside/keep.txt"), "keep"));
        QVERIFY(writeFile(dir.filePath("tree/a/b.txt"), "b"));
        QVERIFY(writeFile(dir.filePath("tree/.hidden"), "h"));
        QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath("tree/a/link")));
        QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath("toplink")));

        // Removes hidden files as well. The link inside the tree goes, while the folder it points
        // to stays.
        QVERIFY(FileUtils::removeDir(dir.filePath("tree")));
        // Given a link itself, removeDir() takes away the link and leaves its target untouched.
        QVERIFY(FileUtils::removeDir(dir.filePath("toplink")));
        // A folder that does not exist counts as removed.
        QVERIFY(FileUtils::removeDir(dir.filePath("never-existed")));

        // The snapshot covers the whole temporary folder, so this also proves that tree and
        // toplink are gone.
        const QMap<QString, QByteArray> expected{{"outside", "dir"}, {"outside/keep.txt", "keep"}};
        QCOMPARE(snapshot(dir.path()), expected);
    }

    // Python's zipfile reads our archive as a second, independent reader:
    // names, comment, deflate with the "maximum" option flag, and every
    // entry's CRC and content.
    void independentReaderAgrees()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("src");
        makeTree(source, dir.filePath("outside"));
        const QString archive = dir.filePath("p.tpj");
        QVERIFY(FileUtils::zipDir(archive, source, comment));

        // Prints the comment, the result of testzip() and one line per entry, in the order the
        // expected list is built. testzip() returns None when every checksum matches. The mask 6
        // keeps only option bits 1 and 2, so other flags, such as the one for UTF-8 names, do not
        // disturb the comparison.
        const char *script = R"(
import hashlib, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    print(z.comment.decode("utf-8"))
    print("bad:", z.testzip())
    for i in z.infolist():
        print(i.filename, i.compress_type, i.flag_bits & 6, hashlib.sha1(z.read(i)).hexdigest(), sep="|")
)";
        QProcess python;
        // Isolated mode: no module of the working folder can shadow the reader.
        python.start("/usr/bin/python3", {"-I", "-c", script, archive});
        QVERIFY(python.waitForFinished(60000));
        QCOMPARE(python.exitCode(), 0);
        // Dropping empty parts removes the piece after the final line break, which would otherwise
        // count as an extra line.
        const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);

        QStringList expected{comment, "bad: None"};
        for (const QString &name : expectedEntries) {
            const QByteArray data = readFile(source + "/" + name.mid(QString("TessaraData/").size()));
            // Method 8 is deflate; option bits 1-2 = 01 mark maximum compression.
            expected << name + "|8|2|" + QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex();
        }
        QCOMPARE(lines, expected);
    }
};

QTEST_MAIN(tst_FileUtils)
#include "tst_FileUtils.moc"
