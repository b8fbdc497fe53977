// Opening and saving the RDM files of a large project: 4,096 devices behind
// 64 nodes, four sensors each, 16 models (rdmschedule.xml plus
// rdmcontainer.xml, about 8 MB together). Printed after the runs: opening
// against one QXmlStreamReader pass over the same bytes (goal at most 6x),
// saving against opening (goal at most 1x), and an endpoint with 60,000
// responder UIDs against one with 6,000 (goal at most 12x: linear). Each
// ratio is one of median CPU times over five repetitions, run in random
// order.

#include "GlobalVar.h"
#include "NetworkDeviceData.h"
#include "RatioReporter.h"
#include "RdmContainer.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmDimmerInfo.h"
#include "RdmSensor.h"
#include "RdmSensorDef.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Devices are dealt to the nodes in turn by n % kNodes, so each node carries 4096 / 64 = 64 of
// them.
constexpr int kNodes = 64;
constexpr int kDevices = 4096;
constexpr int kModels = 16;
constexpr int kSensors = 4;

// Builds the project on the first call and returns the same directory afterwards. The build also
// fills the global stores, so a benchmark that needs the nodes must call this even if it ignores
// the path. The directory object is never deleted, so its destructor does not clean up; main()
// removes the files itself.
QTemporaryDir &rig()
{
    static QTemporaryDir *dir = [] {
        auto *d = new QTemporaryDir;
        QByteArray nodes = "<NetworkData><NetworkDeviceList>";
        // The last octet runs from 1 to 200 before the third one steps up. Node 63 gets a MAC
        // ending in 3f and the address 10.0.0.64.
        for (int n = 0; n < kNodes; ++n)
            nodes += QStringLiteral("<NetworkDevice mac=\"aa:00:00:00:00:%1\"><NetworkPeerList>"
                                    "<NetworkPeer ip=\"10.0.%2.%3\"/></NetworkPeerList></NetworkDevice>")
                         .arg(n, 2, 16, QLatin1Char('0'))
                         .arg(n / 200)
                         .arg(n % 200 + 1)
                         .toUtf8();
        nodes += "</NetworkDeviceList></NetworkData>";
        QFile file(d->filePath("networkdata.xml"));
        file.open(QIODevice::WriteOnly);
        file.write(nodes);
        file.close();
        GlobalVar *g = GlobalVar::instance();
        // Loaded before any device is made, because the devices below ask for their peers by these
        // same addresses.
        g->networkDeviceData()->loadNetworkDeviceData(d->path());

        RdmContainer *container = g->rdmContainer();
        RdmDeviceData *devices = g->rdmDeviceData();
        for (int n = 0; n < kDevices; ++n) {
            const int node = n % kNodes;
            // The address formula must match the one that wrote the node file: device 64 falls on
            // node 0 and asks for 10.0.0.1.
            NetworkPeer *peer = g->networkDeviceData()->getUniquePeer(
                QHostAddress(QStringLiteral("10.0.%1.%2").arg(node / 200).arg(node % 200 + 1)));
            // Ids start at 1, so the 4,096 devices have distinct UIDs, which also serve as their
            // keys in the store.
            const T_Uid uid = T_Uid::fromIds(0x7ff3, quint32(n + 1));
            auto *device = new RdmDevice(peer, quint8(n % 4), quint16(n / 16), uid.toString(), uid);
            devices->addRdmDevice(uid.toString(), device);
            device->setDeviceModelId(quint16(n % kModels));
            device->setSoftwareVersionId(0x01000000);
            // This call takes no argument and has only the device's own state to work from, so the
            // model and version ids are set first and the result is read after it.
            device->setUniqueModelId();
            const quint64 model = device->getUniqueModelId();
            // What belongs to a model rather than a device is entered only when this returns true.
            // With n % kModels, 256 devices share each model id.
            if (container->addSensorDef(model, 0, kSensors)) {
                container->addDevModel(model, QStringLiteral("Moving head model %1").arg(n % kModels));
                // The ampersand has to be escaped in XML, so saving and opening both meet text
                // that cannot be copied through unchanged. The device labels below do the same.
                container->addDevMan(model, QStringLiteral("Maker & Co"));
                container->addDevSoftVerLabel(model, QStringLiteral("1.0.0"));
                for (quint8 s = 0; s < kSensors; ++s)
                    container->getSensorDef(model, 0, s)->setDescription(QStringLiteral("Sensor %1").arg(s));
                for (unsigned int pid : {0x0060u, 0x0080u, 0x0082u, 0x00e0u, 0x0200u, 0x0400u, 0x0401u, 0x8001u})
                    container->addDevSupParam(model, pid);
                container->addDevDmxPers(model, 1, 24, QStringLiteral("Standard"));
            }
            device->setLabel(QStringLiteral("Spot %1 & wash").arg(n));
            device->setComment(QStringLiteral("Truss %1, position %2").arg(n / 32).arg(n % 32));
            // 21 start addresses, 24 slots apart: the last is 1 + 20 * 24 = 481 and ends at 504.
            // One more would end at 528, past the 512 slots of a universe.
            device->setDmxStartAddr(quint16(1 + (n % 21) * 24));
            device->setDmxFootprint(24);
            device->setDmxPersAct(1);
            device->setDmxPersTot(3);
            device->setLocation(QStringLiteral("Hall A"));
            // The count is set before the loop below dereferences sensors 0 to 3.
            device->setSensorCount(kSensors);
            device->checkCorrectSensorDefPointer(0);
            for (quint8 s = 0; s < kSensors; ++s)
                device->getRdmSensor(s)->updateValues(short(20 + s), 10, 60, 30);
            auto *dimmer = new RdmDimmerInfo;
            dimmer->setActiveCurve(1);
            device->setRdmDimmerInfo(dimmer);
        }
        // The input files come from the program's own writers, so a change of format reaches the
        // benchmarks without an edit here.
        devices->saveRdmDeviceData(d->path());
        container->saveRdmContainerData(d->path());
        return d;
    }();
    return *dir;
}

// A file that cannot be opened gives an empty array, which callers see as zero bytes.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BM_StreamPass(benchmark::State &state)
{
    // Called outside the timed loop, so that building the project on first use is not measured.
    const QString dir = rig().path();
    qint64 bytes = 0;
    for (auto _ : state) {
        for (const char *name : {"rdmcontainer.xml", "rdmschedule.xml"}) {
            // Read again in each iteration, so the reference pays for file access as well as for
            // parsing.
            const QByteArray data = fileBytes(dir + QLatin1Char('/') + QLatin1String(name));
            bytes += data.size();
            QXmlStreamReader xml(data);
            // atEnd() also turns true on a parse error, so malformed input ends the loop too.
            while (!xml.atEnd())
                xml.readNext();
            benchmark::DoNotOptimize(xml.hasError());
        }
    }
    // The byte count has been summed over all iterations, so it is not multiplied by them again.
    state.SetBytesProcessed(bytes);
}

void BM_Open(benchmark::State &state)
{
    const QString dir = rig().path();
    GlobalVar *g = GlobalVar::instance();
    for (auto _ : state) {
        state.PauseTiming();
        // Emptying the store is kept out of the timing, and each load starts without the previous
        // iteration's devices.
        g->rdmDeviceData()->clearData();
        state.ResumeTiming();
        g->rdmContainer()->loadRdmContainerData(dir);
        g->rdmDeviceData()->loadRdmDeviceData(dir);
    }
    state.SetItemsProcessed(state.iterations() * kDevices);
    // A load that lost devices would be quicker and make the ratio look good, so it is reported as
    // an error.
    if (g->rdmDeviceData()->deviceCount() != kDevices)
        state.SkipWithError("not every device came back");
}

void BM_Save(benchmark::State &state)
{
    // The project's files loaded, whatever ran before.
    const QString dir = rig().path();
    GlobalVar *g = GlobalVar::instance();
    g->rdmDeviceData()->clearData();
    g->rdmContainer()->loadRdmContainerData(dir);
    g->rdmDeviceData()->loadRdmDeviceData(dir);
    if (g->rdmDeviceData()->deviceCount() != kDevices) {
        state.SkipWithError("not every device came back");
        return;
    }
    // Saving goes to a separate directory, which leaves the files that the opening benchmarks read
    // untouched.
    QTemporaryDir out;
    for (auto _ : state) {
        g->rdmDeviceData()->saveRdmDeviceData(out.path());
        g->rdmContainer()->saveRdmContainerData(out.path());
    }
    state.SetItemsProcessed(state.iterations() * kDevices);
}

// One device on the first node whose endpoint lists n responders.
void endpointLoad(benchmark::State &state, int n)
{
    rig();
    QTemporaryDir dir;
    QByteArray text = "<RdmSchedule><RdmDevice uid=\"7f:f3:ff:00:00:01\" ip=\"10.0.0.1\"><EndpointInfo>"
                      "<Endpoint id=\"1\">";
    // The UIDs count up from 0 and are all different, so the list really holds n entries.
    for (int i = 0; i < n; ++i)
        text += "<device id=\"" + T_Uid::fromIds(0x00a1, quint32(i)).toString().toLatin1() + "\"/>";
    text += "</Endpoint></EndpointInfo></RdmDevice></RdmSchedule>";
    QFile file(dir.filePath("rdmschedule.xml"));
    file.open(QIODevice::WriteOnly);
    file.write(text);
    file.close();
    RdmDeviceData *devices = GlobalVar::instance()->rdmDeviceData();
    for (auto _ : state) {
        state.PauseTiming();
        devices->clearData();
        state.ResumeTiming();
        devices->loadRdmDeviceData(dir.path());
    }
    // Counted per UID, so the two sizes show about the same rate if the cost is linear.
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_Endpoint_6000Uids(benchmark::State &state)
{
    endpointLoad(state, 6000);
}

// Ten times the UIDs of the smaller run: linear cost gives a ratio near 10, quadratic cost one
// near 100.
void BM_Endpoint_60000Uids(benchmark::State &state)
{
    endpointLoad(state, 60000);
}

// Drops debug and info messages, so that they do not clutter the results; warnings and worse still
// reach stderr.
void quietDebug(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

// A negative value counts as not met, although it is below the goal: -1 against 6 prints NOT MET.
void printRatio(const char *what, double value, double goal)
{
    std::printf("%-58s %8.3f  (goal <= %.4g) %s\n", what, value, goal, value >= 0 && value <= goal ? "met" : "NOT MET");
    reportRatioAtMost(what, value, goal);
}

} // namespace

// The function names registered here are the keys by which main() looks up the medians, so
// renaming one means changing both places.
BENCHMARK(BM_StreamPass)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Endpoint_6000Uids)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Endpoint_60000Uids)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    qInstallMessageHandler(quietDebug);
    QCoreApplication app(argc, argv);
    if (!initializeInterleaved(argc, argv))
        return 1;
    MedianCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // If a filter left out every benchmark that uses the project, this call is the one that builds
    // it.
    std::printf("files: %lld bytes\n", (long long)(fileBytes(rig().filePath("rdmschedule.xml")).size()
                                                   + fileBytes(rig().filePath("rdmcontainer.xml")).size()));
    printRatio("open / one stream pass over the same bytes", reporter.ratio("BM_Open", "BM_StreamPass"), 6);
    printRatio("save / open", reporter.ratio("BM_Save", "BM_Open"), 1);
    printRatio("endpoint 60,000 UIDs / 6,000 UIDs", reporter.ratio("BM_Endpoint_60000Uids", "BM_Endpoint_6000Uids"), 12);
    // The devices are cleared before the global object shuts down, and both happen while the
    // application object still exists.
    GlobalVar::instance()->rdmDeviceData()->clearData();
    GlobalVar::instance()->shutdown();
    rig().remove();
    return 0;
}
