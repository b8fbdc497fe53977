// Packing and unpacking a project-sized folder (1,000 files, 20 MB) with
// FileUtils, beside Info-ZIP (zip -9 -r -q / unzip -q) on the same folder in
// the same run (goal: packing at most 1.0x zip -9). Items are files.
#include "FileUtils.h"
#include "RatioReporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The average file is 20 MB / 1,000 = 20,971 bytes. makeFixture draws each size around that
// average, so the folder comes close to totalBytes without hitting it exactly.
constexpr int fileCount = 1000;
constexpr int binaryEvery = 5;               // every fifth file is incompressible
constexpr qint64 totalBytes = 20 * 1024 * 1024;
const QString comment = QStringLiteral("This is a TessaraMonitor project archieve");

struct Fixture
{
    // Holds the source tree, the archives and the unpacked copies; deleting the Fixture removes
    // them together.
    QTemporaryDir dir;
    QString source;
    QString archive;       // written by FileUtils, unpacked by both
    int files = 0;
    qint64 bytes = 0;
};

// Set by main before the benchmarks run, as they use it directly. main's unique_ptr owns the
// object.
Fixture *fixture = nullptr;

// Appends random fixture elements until the size is reached, then cuts the text to exactly that
// size. The cut can fall inside an element, so the result need not be well-formed XML; it only has
// to compress like it.
QByteArray xmlText(QRandomGenerator &gen, qint64 size)
{
    static const char *const kinds[] = {"Spot", "Wash", "Profile", "Beam", "Strobe", "LED Bar"};
    static const char *const attrs[] = {"Intensity", "Pan", "Tilt", "Color", "Gobo", "Zoom", "Focus", "Shutter"};
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Fixtures>\n";
    while (text.size() < size) {
        // bounded(n) gives 0 to n - 1, and bounded(1, 513) gives 1 to 512, the slots of a DMX
        // universe. The last four arguments are padded to two hex digits: 10 becomes 0a.
        text += QStringLiteral("  <Fixture id=\"%1\" type=\"%2 %3\" universe=\"%4\" address=\"%5\" mac=\"00:1f:%6:%7:%8:%9\">\n")
                    .arg(gen.bounded(100000))
                    .arg(kinds[gen.bounded(6)])
                    .arg(gen.bounded(1200))
                    .arg(gen.bounded(32768))
                    .arg(gen.bounded(1, 513))
                    .arg(gen.bounded(256), 2, 16, QLatin1Char('0'))
                    .arg(gen.bounded(256), 2, 16, QLatin1Char('0'))
                    .arg(gen.bounded(256), 2, 16, QLatin1Char('0'))
                    .arg(gen.bounded(256), 2, 16, QLatin1Char('0'))
                    .toUtf8();
        // n is drawn once, before the first pass: 2 to 7 channels per fixture.
        for (int i = 0, n = gen.bounded(2, 8); i < n; ++i)
            text += QStringLiteral("    <Channel name=\"%1\" offset=\"%2\" default=\"%3\" fine=\"%4\"/>\n")
                        .arg(attrs[gen.bounded(8)])
                        .arg(i)
                        .arg(gen.bounded(256))
                        .arg(gen.bounded(2) ? "true" : "false")
                        .toUtf8();
        text += "  </Fixture>\n";
    }
    text.truncate(int(size));
    return text;
}

Fixture *makeFixture()
{
    auto *f = new Fixture;
    f->source = f->dir.filePath("TessaraData");
    f->archive = f->dir.filePath("project.tpj");
    // The fixed seed gives the same sizes and contents on each run, so figures from different runs
    // stay comparable. An extra draw anywhere below changes the files that follow it.
    QRandomGenerator gen(20261216);
    const qint64 average = totalBytes / fileCount;
    for (int i = 0; i < fileCount; ++i) {
        // 25 fixture-type folders of 40 files, sizes between 0.25 and 1.75 x average.
        const QString folder = QStringLiteral("%1/Lamp Type %2").arg(f->source).arg(i % 25, 2, 10, QLatin1Char('0'));
        QDir().mkpath(folder);
        // With an average of 20,971 this gives 5,242 bytes at least and 5,242 + 31,455 = 36,697 at
        // most.
        const qint64 size = average / 4 + gen.bounded(int(average * 3 / 2));
        QByteArray data;
        QString name;
        // Folders repeat every 25 files and random files every 5, so the 200 random files fall in
        // folders 00, 05, 10, 15 and 20, and the other twenty folders hold only XML.
        if (i % binaryEvery == 0) {
            data.resize(int(size));
            gen.fillRange(reinterpret_cast<quint32 *>(data.data()), int(size / 4));
            name = QStringLiteral("%1/image%2.png").arg(folder).arg(i);
        } else {
            data = xmlText(gen, size);
            name = QStringLiteral("%1/main%2.xml").arg(folder).arg(i);
        }
        QFile out(name);
        if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size())
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
        ++f->files;
        f->bytes += data.size();
    }
    // Packed once before any timing, so the unpack benchmarks do not depend on a pack benchmark
    // having run.
    if (!FileUtils::zipDir(f->archive, f->source, comment))
        std::fprintf(stderr, "cannot pack the fixture\n");
    return f;
}

// Waits without a time limit. True needs a program that started, ended without a crash and
// returned 0. An empty workingDir leaves the child in the current folder.
bool run(const QString &program, const QStringList &args, const QString &workingDir = QString())
{
    QProcess p;
    p.setWorkingDirectory(workingDir);
    p.start(program, args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void finish(benchmark::State &state)
{
    // Items and bytes count the unpacked source, also when unpacking, so the rates of the four
    // benchmarks compare directly.
    state.SetItemsProcessed(state.iterations() * fixture->files);
    state.SetBytesProcessed(state.iterations() * fixture->bytes);
}

void BM_PackFileUtils(benchmark::State &state)
{
    // A name of its own, because the unpack benchmarks still need fixture->archive.
    const QString archive = fixture->dir.filePath("ours.tpj");
    for (auto _ : state) {
        if (!FileUtils::zipDir(archive, fixture->source, comment))
            state.SkipWithError("zipDir failed");
    }
    state.counters["archive_MB"] = double(QFileInfo(archive).size()) / (1024 * 1024);
    finish(state);
}

void BM_PackInfoZip(benchmark::State &state)
{
    const QString archive = fixture->dir.filePath("infozip.zip");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(archive); // zip would otherwise update the old archive
        state.ResumeTiming();
        // Running inside the source folder with "." keeps the stored paths relative. Starting the
        // process is part of the time measured.
        if (!run("zip", {"-9", "-r", "-q", archive, "."}, fixture->source))
            state.SkipWithError("zip failed");
    }
    state.counters["archive_MB"] = double(QFileInfo(archive).size()) / (1024 * 1024);
    finish(state);
}

void BM_UnpackFileUtils(benchmark::State &state)
{
    const QString target = fixture->dir.filePath("unpacked-ours");
    for (auto _ : state) {
        state.PauseTiming();
        // Removed outside the timing, so that each pass creates the files anew instead of
        // overwriting them.
        FileUtils::removeDir(target);
        state.ResumeTiming();
        if (!FileUtils::unZipDir(fixture->archive, target))
            state.SkipWithError("unZipDir failed");
    }
    finish(state);
}

void BM_UnpackInfoZip(benchmark::State &state)
{
    const QString target = fixture->dir.filePath("unpacked-infozip");
    for (auto _ : state) {
        state.PauseTiming();
        FileUtils::removeDir(target);
        state.ResumeTiming();
        if (!run("unzip", {"-q", "-o", fixture->archive, "-d", target}))
            state.SkipWithError("unzip failed");
    }
    finish(state);
}

// Wall time, because zip and unzip work in child processes whose CPU time would not count as this
// process's own.
BENCHMARK(BM_PackFileUtils)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PackInfoZip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnpackFileUtils)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnpackInfoZip)->Unit(benchmark::kMillisecond)->UseRealTime();

// goal: the highest ratio that counts as reached, or none when below zero.
void printRatio(const RatioReporter &reporter, const char *what, const std::string &ours, const std::string &theirs,
                double goal = -1)
{
    // The key is the bare function name that ReportRuns stores. A benchmark left out by a filter
    // has no entry, and then nothing is printed.
    const auto a = reporter.seconds.find(ours);
    const auto b = reporter.seconds.find(theirs);
    if (a == reporter.seconds.end() || b == reporter.seconds.end() || b->second <= 0)
        return;
    const double ratio = a->second / b->second;
    std::printf("%s: FileUtils %.1f ms, Info-ZIP %.1f ms, ratio ours/theirs %.2f", what, a->second * 1000,
                b->second * 1000, ratio);
    if (goal >= 0)
        std::printf(" (goal: at most %.1fx) %s", goal, ratio <= goal ? "reached" : "NOT reached");
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Built after the argument check, so a mistyped option ends the program before the folder is
    // written.
    std::unique_ptr<Fixture> owner(makeFixture());
    fixture = owner.get();
    std::printf("folder: %d files, %.1f MB\n", fixture->files, double(fixture->bytes) / (1024 * 1024));
    std::fflush(stdout);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio(reporter, "pack", "BM_PackFileUtils", "BM_PackInfoZip", 1.0);
    printRatio(reporter, "unpack", "BM_UnpackFileUtils", "BM_UnpackInfoZip");
    // Unlike printRatio, this prints a line even when a side did not run: the ratio is then -1 and
    // the goal "failed". 900 ms against 1,200 ms gives 0.75, which is met.
    reportRatioAtMost("pack / Info-ZIP zip -9", reporter.ratio("BM_PackFileUtils", "BM_PackInfoZip"), 1.0);
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}
