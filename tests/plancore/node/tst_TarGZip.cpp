/*
 * Checks the archive writer and reader of TarGZip against independent tools, so Python and tar
 * must be installed. Archives it packs are read back by Python's tarfile, by the tar command and
 * by TarGZip itself; archives built by Python scripts, several of them damaged or oversized, go to
 * its reader. Writing runs create(), addFile() per entry, then close(), whose result tells whether
 * the archive was written. Reading fills the list `contents` and reports through log lines, which
 * a LogCapture collects in a small scope around open() and which are looked at afterwards through
 * its static lines().
 */
#include "../LogCapture.h"
#include "../PythonPeer.h"
#include "TarGZip.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray python(const QString& script, const QStringList& arguments = {})
{
    // The result is what the script prints, which the tests compare byte for byte.
    return runPython(script, arguments);
}

QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Blocks for at most a minute. Neither the exit code nor a failed start is reported: a tool
    // that cannot be started shows as empty output, which then fails the caller's comparison.
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

// What Python's tarfile and zlib see in an archive, one line per fact.
const char* const InspectArchive = R"(
import sys, tarfile, zlib
data = open(sys.argv[1], 'rb').read()
d = zlib.decompressobj(31)
raw = d.decompress(data)
print('gzip members end', d.eof, 'after', len(d.unused_data))
print('raw', len(raw))
print('magic', set(raw[h + 257:h + 265] for h in (0, 1024, 2560)))
with tarfile.open(sys.argv[1], 'r:gz') as t:
    print('pax', t.pax_headers)
    for m in t.getmembers():
        print(m.name, m.size, oct(m.mode), m.mtime, m.uid, m.gid, repr(m.uname), repr(m.gname), m.type == tarfile.REGTYPE)
)";

// An archive of `count` entries of `size` bytes each, entry i filled with
// the byte i; a node profile has at most four.
QString manyEntries(int count, int size)
{
    // arg() fills in %1 and %2. The percent signs meant for Python have no digit right after them,
    // so they are left alone; "% 256" needs its space for that.
    return QStringLiteral(R"(
import sys, io, tarfile
with tarfile.open(sys.argv[1], 'w:gz', format=tarfile.USTAR_FORMAT) as t:
    for i in range(%1):
        f = tarfile.TarInfo('data_transfer/entry%d' % i); f.size = %2
        t.addfile(f, io.BytesIO(bytes([i % 256]) * f.size))
)").arg(count).arg(size);
}

} // namespace

class tst_TarGZip : public QObject
{
    Q_OBJECT

private slots:
    // The lines these tests read are diagnostic lines, off by default.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("plannex.node.debug=true")); }

    void entriesReadByTarAndPython()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("three.prf"));
        const QByteArray first("abc");
        // 600 bytes need two 512-byte tar blocks, the second partly padded; the entries of 3 and 0
        // bytes cover a single padded block and no data block.
        const QByteArray second(600, 'x');
        {
            TarGZip packer;
            QVERIFY(packer.create(path));
            // The return value is the length of the content, without the header and the padding.
            QCOMPARE(packer.addFile("data_transfer/first", first.constData(), first.size()), qint64(3));
            QCOMPARE(packer.addFile("data_transfer/second", second.constData(), second.size()), qint64(600));
            QCOMPARE(packer.addFile("data_transfer/empty", "", 0), qint64(0));
            // Nothing reaches the file before the archive is whole.
            QVERIFY(!QFile::exists(path));
            QVERIFY(packer.close());
            // A second close() returns false even after a success, so the result of the first call
            // is the one to keep.
            QVERIFY(!packer.close());
        }
        // The 4096 raw bytes are 512 + 512 for the first entry, 512 + 1024 for the second, 512 for
        // the empty one and two closing zero blocks. The headers thus start at 0, 1024 and 2560,
        // where the script reads the magic. One gzip member with nothing behind it is expected.
        QCOMPARE(python(QString::fromLatin1(InspectArchive), {path}),
                 QByteArray("gzip members end True after 0\n"
                            "raw 4096\n"
                            "magic {b'ustar\\x0000'}\n"
                            "pax {}\n"
                            "data_transfer/first 3 0o644 1 0 0 '' '' True\n"
                            "data_transfer/second 600 0o644 1 0 0 '' '' True\n"
                            "data_transfer/empty 0 0o644 1 0 0 '' '' True\n"));
        // The two options keep the listing independent of the machine's user names and time zone.
        // The time stamp of 1 second after the epoch shows as 00:00.
        const QByteArray listing = run("tar", {"--numeric-owner", "--utc", "-tvzf", path});
        QCOMPARE(listing, QByteArray("-rw-r--r-- 0/0               3 1970-01-01 00:00 data_transfer/first\n"
                                     "-rw-r--r-- 0/0             600 1970-01-01 00:00 data_transfer/second\n"
                                     "-rw-r--r-- 0/0               0 1970-01-01 00:00 data_transfer/empty\n"));
        // The O option sends the entry to standard output, so nothing is unpacked to disk.
        QCOMPARE(run("tar", {"-xzOf", path, "data_transfer/second"}), second);

        TarGZip reader;
        {
            LogCapture log;
            reader.open(path);
        }
        // The order of the archive is kept, and an empty entry still takes a place in the list.
        QCOMPARE(reader.contents, QList<QByteArray>({first, second, QByteArray()}));
        QVERIFY(LogCapture::lines().contains("Archive entry data_transfer/empty size 0"));
    }

    void failedWriteKeepsTheEarlierFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.prf"));
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        {
            // A device that takes nothing, as a full disk would.
            QBuffer full;
            QVERIFY(full.open(QIODevice::ReadOnly));
            TarGZip packer;
            // create() accepts the device; the failure surfaces in close().
            QVERIFY(packer.create(&full));
            packer.addFile("data_transfer/name", "abc", 3);
            QVERIFY(!packer.close());
        }
        TarGZip packer;
        QVERIFY(!packer.create(dir.filePath(QStringLiteral("missing/folder/x.prf"))));
        // After a failed create() the later calls can still be made and report failure themselves:
        // a negative count here and false from close().
        QCOMPARE(packer.addFile("data_transfer/name", "abc", 3) < 0, true);
        QVERIFY(!packer.close());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("earlier"));
    }

    void archivesFromElsewhere_data()
    {
        QTest::addColumn<QString>("script");
        // Not used by the row "truncated gzip", which has its own branch in the test because the
        // length of the cut entry is not fixed.
        QTest::addColumn<QList<QByteArray>>("contents");
        // Part of a log line that must appear; empty means that none is required. In the first
        // row, 8 * 1024 ** 3 - 1 is the largest size that eleven octal digits in a ustar header
        // can state, while just 4096 zero bytes follow. That entry is refused and the one before
        // it is kept.
        QTest::addColumn<QString>("logged");
        // Each script writes the archive to sys.argv[1].
        QTest::newRow("huge declared size") << R"(
import sys, gzip, tarfile
ok = tarfile.TarInfo('data_transfer/name'); ok.size = 3
big = tarfile.TarInfo('data_transfer/big'); big.size = 8 * 1024 ** 3 - 1
header = ok.tobuf(tarfile.USTAR_FORMAT) + b'abc'.ljust(512, b'\0') + big.tobuf(tarfile.USTAR_FORMAT) + b'\0' * 4096
open(sys.argv[1], 'wb').write(gzip.compress(header))
)" << QList<QByteArray>{"abc"} << "claims";
        // Random bytes hardly compress, so half of the file ends inside the 200000-byte entry,
        // well behind the first one. The fixed seed repeats the same data on each run.
        QTest::newRow("truncated gzip") << R"(
import sys, io, gzip, random, tarfile
random.seed(7)
buf = io.BytesIO()
with tarfile.open(fileobj=buf, mode='w', format=tarfile.USTAR_FORMAT) as t:
    for name, size in (('data_transfer/name', 12), ('data_transfer/initNode1', 200000)):
        info = tarfile.TarInfo(name); info.size = size
        t.addfile(info, io.BytesIO(bytes(12) if size == 12 else random.randbytes(size)))
data = gzip.compress(buf.getvalue())
open(sys.argv[1], 'wb').write(data[:len(data) // 2])
)" << QList<QByteArray>{} << "";
        // A gzip stream starts with the bytes 1f 8b; this data does not, so no entry comes out.
        QTest::newRow("not gzip") << R"(
import sys
open(sys.argv[1], 'wb').write(b'PK\x03\x04 not a tar.gz at all' * 40)
)" << QList<QByteArray>{} << "Could not read ";
        // Directory and link each take a place as an empty array, and nothing is read from the
        // link's target, so the file comes third. tarfile ends a directory name with a slash,
        // hence "../outside/" in the log.
        QTest::newRow("directory and link") << R"(
import sys, io, tarfile
with tarfile.open(sys.argv[1], 'w:gz', format=tarfile.USTAR_FORMAT) as t:
    d = tarfile.TarInfo('../outside'); d.type = tarfile.DIRTYPE; t.addfile(d)
    l = tarfile.TarInfo('data_transfer/link'); l.type = tarfile.SYMTYPE; l.linkname = '/etc/passwd'; t.addfile(l)
    f = tarfile.TarInfo('data_transfer/name'); f.size = 2; t.addfile(f, io.BytesIO(b'ok'))
)" << QList<QByteArray>{QByteArray(), QByteArray(), "ok"} << "Archive entry ../outside/ size 0";
        // A node profile has at most four entries; 300 of 1 MiB each took
        // 300 MB of memory before the archive was refused.
        QTest::newRow("300 entries of 1 MiB") << manyEntries(300, 1 << 20) << QList<QByteArray>{}
                                              << "holds more than 4 entries";
        // One entry over the limit. The entries before it are dropped too, so `contents` ends up
        // empty instead of holding four.
        QTest::newRow("five entries") << manyEntries(5, 3) << QList<QByteArray>{} << "holds more than 4 entries";
        // Exactly at the limit, the archive is read to its end. Entry i holds three bytes of value
        // i, which also proves the order.
        QTest::newRow("four entries") << manyEntries(4, 3)
                                      << QList<QByteArray>{QByteArray(3, 0), QByteArray(3, 1), QByteArray(3, 2),
                                                           QByteArray(3, 3)}
                                      << "End of ";
    }

    void archivesFromElsewhere()
    {
        QFETCH(QString, script);
        QFETCH(QList<QByteArray>, contents);
        QFETCH(QString, logged);
        QTemporaryDir dir;
        // A folder name outside Latin-1 reads as any other.
        const QString path = dir.filePath(QString::fromUtf8("舞台-ä.prf"));
        // The scripts print nothing, so empty output is expected.
        QCOMPARE(python(script, {path}), QByteArray());
        TarGZip reader;
        {
            LogCapture log;
            reader.open(path);
        }
        if (QByteArray(QTest::currentDataTag()) == "truncated gzip") {
            // The first entry is whole; the cut one keeps only what was read.
            QVERIFY(!reader.contents.isEmpty());
            QCOMPARE(reader.contents.first(), QByteArray(12, '\0'));
            QVERIFY(reader.contents.size() <= 2);
            // A second entry may be there or not, but must be shorter than its declared 200000
            // bytes.
            if (reader.contents.size() == 2)
                QVERIFY(reader.contents.at(1).size() < 200000);
        } else {
            QCOMPARE(reader.contents, contents);
        }
        // filter() matches parts of lines. On failure the captured lines are printed, since the
        // pattern alone would not show what was logged.
        QVERIFY2(logged.isEmpty() || !LogCapture::lines().filter(logged).isEmpty(), qPrintable(LogCapture::lines().join('\n')));
        // open() keeps the entries in memory: the folder must still hold the archive alone, with
        // nothing unpacked beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QFileInfo(path).fileName()});
    }

    void missingFile()
    {
        // A missing file leaves `contents` empty and is reported in the log with its path.
        TarGZip reader;
        {
            LogCapture log;
            reader.open(QStringLiteral("/nonexistent/none.prf"));
        }
        QVERIFY(reader.contents.isEmpty());
        QVERIFY(LogCapture::lines().contains("Could not read /nonexistent/none.prf"));
    }
};

QTEST_GUILESS_MAIN(tst_TarGZip)
#include "tst_TarGZip.moc"
