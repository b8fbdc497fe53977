// The lamp library on a library generated in the run (500 manufacturers x 20
// types; each type three sub-devices over descriptions of 24 and 8 channels):
// indexing it with LampLibraryGenerator against one QXmlStreamReader pass over
// the same 10,500 main.xml files (goal: at most 4x), and building every type
// as the fixture schedule will (guarded read, reader, one LampDeviceType per
// file) against a stream pass over those 30,000 files (goal: at most 5x).
// Items are files.
#include "LampDeviceType.h"
#include "LampLibraryGenerator.h"
#include "LampLibraryParser.h"
#include "RatioReporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// The file counts follow from these two: 500 x 20 = 10,000 types, plus one main.xml per
// manufacturer, gives 10,500 main.xml files, and three files per type give 30,000.
constexpr int kManufacturers = 500;
constexpr int kTypesEach = 20;
// The order and number of entries matter to description(), which picks from both arrays with the
// fixed moduli 5 and 8. A longer array needs a larger modulus or its new entries go unused, and a
// shorter one would be read past its end.
const char *const kCategories[] = {"Intensity", "Position", "Colour", "Beam", "Control"};
const char *const kNames[] = {"Dimmer", "Pan", "Tilt", "Red", "Green", "Blue", "Gobo", "Zoom"};

struct Library
{
    // Owns the files on disk: deleting the Library removes the whole tree, so it has to outlive
    // every benchmark run.
    QTemporaryDir dir;
    QString path;
    QStringList mainFiles;        // the 10,500 main.xml files
    QStringList typeFiles;        // the 30,000 files of the types
    QList<QStringList> types;     // per type: main.xml, then one file per sub-device
    // Both maps are read back from the generated schema and then lent by pointer to every
    // LampDeviceType that BM_BuildTypes makes.
    QHash<QString, int> categories;
    QHash<QString, int> names;
};

// Does not own the object; main holds it in a unique_ptr and sets this before the benchmarks run,
// since they dereference it unchecked.
Library *library = nullptr;

// A short write counts as failure too. The directory must already exist, as opening for writing
// does not create it.
bool put(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// slotCount channel slotCount: 16-bit channels written master first, then 8-bit ones.
QByteArray description(int slotCount, int seed)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceDescription>\n"
                      " <ManufacturerInfo Manufacturer=\"Maker\" Model=\"Part " + QByteArray::number(seed) + "\"/>\n"
                      " <ChannelDefinition Align=\"" + QByteArray::number(slotCount) + "\">\n";
    int no = 1;
    // Counts names rather than channels: a 16-bit pair uses one word for its two channels. With 24
    // slots, channels 1 to 12 form six pairs and 13 to 24 are single, so 18 words are used; with 8
    // slots it is two pairs and four singles.
    int word = 0;
    auto line = [&](const QByteArray &attributes) { text += "  <Channel " + attributes + "/>\n"; };
    while (no <= slotCount) {
        const QByteArray name = kNames[word % 8];
        const QByteArray category = kCategories[word % 5];
        ++word;
        if (no + 1 <= slotCount && no <= slotCount / 2) {
            line("ChannelNo=\"" + QByteArray::number(no) + "\" BitRes=\"16\" ByteNo=\"1\" Name=\"" + name
                 + "\" Category=\"" + category + "\" Semantic=\"" + name + "\" DefaultValue=\"128\"");
            // The fine channel takes the next number and points back at its master, so with no = 1
            // channel 2 carries MasterChannelNo 1. It has no Name or Category of its own.
            line("ChannelNo=\"" + QByteArray::number(no + 1) + "\" MasterChannelNo=\"" + QByteArray::number(no)
                 + "\" BitRes=\"16\" ByteNo=\"0\" Semantic=\"" + name + " fine\" DefaultValue=\"0\"");
            no += 2;
        } else {
            line("ChannelNo=\"" + QByteArray::number(no) + "\" Name=\"" + name + "\" Category=\"" + category
                 + "\" Semantic=\"" + name + "\" HighlightValue=\"255\"");
            ++no;
        }
    }
    return text + " </ChannelDefinition>\n</DeviceDescription>\n";
}

// Writes the tree top down, then fills the two maps from the schema it has just written. The
// caller owns the returned object. A failed write ends the program, so no benchmark runs on a
// partial library.
Library *makeLibrary()
{
    auto *lib = new Library;
    lib->path = lib->dir.path();
    const QString top = lib->path + "/device_library";
    QDir().mkpath(top);
    QByteArray schema = "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                        "<xs:simpleType name=\"Category\"><xs:restriction base=\"xs:string\">";
    // The schema lists the same arrays that description() draws from, so every Category and Name
    // in the channel files is also an enumeration value.
    for (const char *c : kCategories)
        schema += QByteArray("<xs:enumeration value=\"") + c + "\"/>";
    schema += "</xs:restriction></xs:simpleType><xs:simpleType name=\"ChanNameType\">"
              "<xs:restriction base=\"xs:string\">";
    for (const char *n : kNames)
        schema += QByteArray("<xs:enumeration value=\"") + n + "\"/>";
    schema += "</xs:restriction></xs:simpleType></xs:schema>";
    bool ok = put(lib->path + "/declarations.xsd", schema) && put(lib->path + "/main_device.xsd", "<x/>")
        && put(lib->path + "/device_description.xsd", "<x/>") && put(lib->path + "/version.txt", "1.0.0\n");
    // ok is tested in both loop conditions, so the first failed write stops all further work. The
    // result of mkpath is not looked at: a directory that could not be made shows up when put
    // fails to open a file in it.
    for (int m = 0; ok && m < kManufacturers; ++m) {
        const QString manufacturer = QStringLiteral("%1/maker%2").arg(top).arg(m);
        QDir().mkpath(manufacturer);
        ok = put(manufacturer + "/main.xml", "<?xml version=\"1.0\"?>\n<Manufacturer Name=\"Maker "
                                                 + QByteArray::number(m) + "\" Country=\"NL\"/>\n");
        lib->mainFiles << manufacturer + "/main.xml";
        for (int t = 0; ok && t < kTypesEach; ++t) {
            const QString type = QStringLiteral("%1/type%2").arg(manufacturer).arg(t);
            QDir().mkpath(type);
            // Gives each type its own number from 0 to 9,999: maker 3, type 7 becomes 67. It only
            // changes the names in the files, so the channel layout is the same for every type.
            const int seed = m * kTypesEach + t;
            ok = put(type + "/main.xml",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MainDevice Name=\"Type "
                         + QByteArray::number(seed) + "\">\n"
                         " <SubDevice XmlFile=\"head.xml\" Name=\"Head\" Patch=\"true\"/>\n"
                         " <SubDevice XmlFile=\"cell.xml\" Name=\"Cell 1\" Patch=\"true\"/>\n"
                         " <SubDevice XmlFile=\"cell.xml\" Name=\"Cell 2\" Patch=\"true\"/>\n"
                         "</MainDevice>\n")
                && put(type + "/head.xml", description(24, seed)) && put(type + "/cell.xml", description(8, seed));
            lib->mainFiles << type + "/main.xml";
            lib->typeFiles << type + "/main.xml" << type + "/head.xml" << type + "/cell.xml";
            // cell.xml is listed twice because two sub-devices use it. A type is therefore four
            // parses in BM_BuildTypes but three files in typeFiles.
            lib->types << QStringList{type + "/main.xml", type + "/head.xml", type + "/cell.xml",
                                      type + "/cell.xml"};
        }
    }
    if (!ok) {
        std::fprintf(stderr, "cannot write the library\n");
        std::exit(1);
    }
    LampLibraryParser parser;
    parser.parseXmlFile(lib->path + "/declarations.xsd");
    parser.getEnumeration(QStringLiteral("Category"), &lib->categories);
    parser.getEnumeration(QStringLiteral("ChanNameType"), &lib->names);
    return lib;
}

// One stream pass: read the file and walk every token.
qint64 streamPass(const QStringList &files)
{
    // The count is returned so that the callers can hand it to DoNotOptimize, which keeps the walk
    // from being optimised away.
    qint64 tokens = 0;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(file.readAll());
        // atEnd also turns true after a parse error, so a malformed file ends its walk early
        // instead of looping forever.
        while (!xml.atEnd()) {
            xml.readNext();
            ++tokens;
        }
    }
    return tokens;
}

void BM_StreamMainFiles(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(streamPass(library->mainFiles));
    state.SetItemsProcessed(state.iterations() * library->mainFiles.size());
}

void BM_Generate(benchmark::State &state)
{
    for (auto _ : state) {
        // A new generator for each iteration keeps anything the object holds from carrying over;
        // its construction and destruction are part of the measured time.
        LampLibraryGenerator generator;
        if (!generator.generate(library->path))
            state.SkipWithError("generate failed");
    }
    state.SetItemsProcessed(state.iterations() * library->mainFiles.size());
}

void BM_StreamTypeFiles(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(streamPass(library->typeFiles));
    state.SetItemsProcessed(state.iterations() * library->typeFiles.size());
}

void BM_BuildTypes(benchmark::State &state)
{
    for (auto _ : state) {
        int channels = 0;
        for (const QStringList &type : library->types) {
            LampLibraryParser parser;
            for (const QString &file : type) {
                parser.parseXmlFile(file);
                // The parser serves all files of one type, while each file gets a fresh device
                // type that reads what the parser has just parsed. The order of the two calls
                // matters.
                LampDeviceType deviceType(&library->categories, &library->names);
                if (deviceType.setLampDeviceType(parser) != 0) {
                    state.SkipWithError("a type failed");
                    // SkipWithError only marks the run as failed; the return is what leaves all
                    // three loops.
                    return;
                }
                channels += deviceType.channelCount();
            }
        }
        benchmark::DoNotOptimize(channels);
    }
    // Counts distinct files, 30,000 per iteration, although 40,000 parses are done, so the item
    // rate compares directly with BM_StreamTypeFiles.
    state.SetItemsProcessed(state.iterations() * library->typeFiles.size());
}

// Wall-clock time is used so that waiting for the disk counts as well. The function names are
// repeated as strings in main's printRatio calls and must be changed together with them.
BENCHMARK(BM_StreamMainFiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Generate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StreamTypeFiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildTypes)->Unit(benchmark::kMillisecond)->UseRealTime();

void printRatio(const RatioReporter &reporter, const char *what, const std::string &ours, const std::string &theirs,
                double goal)
{
    const double ratio = reporter.ratio(ours, theirs);
    // A negative ratio is taken as no result: nothing is printed and no goal is reported.
    if (ratio < 0)
        return;
    // The verdict uses the unrounded ratio, so 4.004 against a goal of 4 prints as 4.00x and NOT
    // reached.
    std::printf("%s: %.2fx a stream pass (goal: at most %.0fx) %s\n", what, ratio, goal,
                ratio <= goal ? "reached" : "NOT reached");
    reportRatioAtMost(what, ratio, goal);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The readers' diagnostic lines are not part of what is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("tessara.lamplibrary.debug=false"));
    benchmark::Initialize(&argc, argv);
    // Checked before makeLibrary, so a mistyped option ends the program without first writing some
    // 30,000 files.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::unique_ptr<Library> owner(makeLibrary());
    library = owner.get();
    std::printf("library: %d main.xml files, %d type files\n", int(library->mainFiles.size()),
                int(library->typeFiles.size()));
    std::fflush(stdout);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio(reporter, "generate", "BM_Generate", "BM_StreamMainFiles", 4);
    printRatio(reporter, "build types", "BM_BuildTypes", "BM_StreamTypeFiles", 5);
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}
