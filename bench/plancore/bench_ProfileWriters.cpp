// The two export writers against what the editor already does with the same
// profile: the largest node archive (8 ports, 8,192 custom soft-patch rows)
// against zlib's gzip of the same tar stream (goal: at most 2x), the largest
// switch text (SM26D, 2.7.3, AVB and PTP, project groups) against writing the
// model's JSON and its binary form (goal: at most 3x). Each ratio is one of
// median CPU times per profile over nine repetitions, run in random order.

#include "BinaryJson.h"
#include "DmxPort.h"
#include "Group.h"
#include "NodeHelper.h"
#include "NodeModel.h"
#include "RatioReporter.h"
#include "SoftPatchModel.h"
#include "SwitchModel.h"
#include "SwitchPort.h"
#include "TarGZip.h"
#include "TreeModel.h"
#include "VrkNodeWriter.h"
#include "VrkStramorWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QJsonObject>

#include <malloc.h>
#include <zlib.h>

#include <memory>

namespace {

// 8 ports, every port's output and input soft patch fully custom: 8,192 rows.
std::unique_ptr<NodeModel> largestNode()
{
    auto model = std::make_unique<NodeModel>(8, QStringLiteral("Relaybox8 Rack MkII"));
    model->set_version(QStringLiteral("4.3"));
    auto* ports = model->get_portModel();
    for (int i = 0; i < ports->count(); ++i) {
        NodePort* port = ports->at(i);
        if (i < 4) {
            port->set_ipMerge(QStringLiteral("Custom"));
        } else if (i % 2 == 0) {
            port->set_direction(QStringLiteral("Input"));
            port->set_mode(QStringLiteral("Merge"));
        }
    }
    NodeHelper::instance().updateModeModels(model.get());
    for (int i = 4; i < ports->count(); i += 2)
        ports->at(i + 1)->set_mode(QStringLiteral("Custom"));
    for (int i = 0; i < ports->count(); ++i) {
        for (TreeModel* tree : {ports->at(i)->get_softpatchOutput(), ports->at(i)->get_softpatchInput()}) {
            auto* rows = tree->get_softPatchModel()->get_port();
            for (int c = 0; c < rows->count(); ++c) {
                DmxPort* row = rows->at(c);
                row->set_source1(QString::number((c * 7 + i) % 512 + 1));
                row->set_source2(QString::number((c * 13 + i) % 512 + 1));
                row->set_mode(VrkNodeWriter::customMergeMode.at((c + i) % VrkNodeWriter::customMergeMode.size()));
                row->set_trigger(c % 3 == 0 ? QStringLiteral("-") : QString::number(c % 512 + 1));
            }
        }
    }
    return model;
}

QByteArray packNode(VrkNodeWriter& writer, const NodeModel* model)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TarGZip packer;
    packer.create(&buffer);
    writer.writeEntries(packer, model, QStringLiteral("Largest node"));
    packer.close();
    return buffer.data();
}

QByteArray gunzip(const QByteArray& data)
{
    z_stream stream = {};
    inflateInit2(&stream, 31);
    QByteArray out;
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = uInt(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk.constData(), chunk.size() - int(stream.avail_out));
    }
    inflateEnd(&stream);
    return out;
}

QByteArray gzip(const QByteArray& data)
{
    z_stream stream = {};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// SM26D at 2.7.3 on the project's groups (PTP and AVB groups), every port set.
struct LargestSwitch
{
    std::unique_ptr<SwitchModel> model = std::make_unique<SwitchModel>(26, QStringLiteral("Stramor 26D"));
    QQmlObjectListModel<Group> globalGroups;
    VrkStramorWriter::ProjectSettings project;

    LargestSwitch()
    {
        model->set_version(QStringLiteral("2.7.3"));
        model->set_useGlobalGroups(true);
        model->set_gateway(QStringLiteral("192.168.1.254"));
        model->set_newPassword(QStringLiteral("a rather long switch password"));
        model->set_snmpEnabled(true);
        model->set_ledBrightness(3);
        Group::appendDefaultSet(&globalGroups);
        globalGroups.at(1)->set_domain(4);
        globalGroups.at(3)->set_avbEnabled(true);
        model->get_groupModel()->at(5)->set_querierOverruled(true);
        project.globalGroups = &globalGroups;
        project.globalPassword = QStringLiteral("global");
        const QStringList speeds = {"Auto", "1Gbps FDX", "100Mbps FDX", "10Mbps HDX", "Disabled"};
        const QStringList priorities = {"Low", "High", "Critical"};
        auto* ports = model->get_portModel();
        for (int i = 0; i < ports->count(); ++i) {
            SwitchPort* port = ports->at(i);
            port->set_legend(QStringLiteral("Stage port %1").arg(i + 1));
            port->set_speed(speeds.at(i % speeds.size()));
            port->set_loopway(i % 2 == 0);
            port->set_rmon(true);
            port->set_poe(i % 3 != 0);
            port->set_priority(priorities.at(i % priorities.size()));
            port->set_groupIndex(i % Group::DefaultSetSize);
        }
    }
};

std::unique_ptr<NodeModel> node;
std::unique_ptr<LargestSwitch> switchProfile;
QByteArray tarStream;

void BM_NodeArchive(benchmark::State& state)
{
    VrkNodeWriter writer;
    for (auto _ : state)
        benchmark::DoNotOptimize(packNode(writer, node.get()));
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * tarStream.size());
}

void BM_NodeZlibGzip(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(gzip(tarStream));
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * tarStream.size());
}

void BM_SwitchText(benchmark::State& state)
{
    VrkStramorWriter writer;
    for (auto _ : state) {
        QString text;
        writer.buildText(text, switchProfile->model.get(), QStringLiteral("Largest switch"), QStringLiteral("SM26D"),
                         switchProfile->project);
        benchmark::DoNotOptimize(text.toUtf8());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SwitchJson(benchmark::State& state)
{
    for (auto _ : state) {
        QJsonObject json;
        switchProfile->model->writeToJson(json);
        benchmark::DoNotOptimize(BinaryJson::encode(json));
    }
    state.SetItemsProcessed(state.iterations());
}

// Repeated, the repetitions of all four in random order (main), and the
// median CPU time taken: a stretch of load on a shared machine falls on both
// sides of a ratio instead of on one of them.
BENCHMARK(BM_NodeArchive)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_NodeZlibGzip)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SwitchText)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SwitchJson)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void printRatio(const MedianCpuReporter& reporter, const char* what, const std::string& ours, const std::string& theirs,
                const char* reference, double goal)
{
    const double ratio = reporter.ratio(ours, theirs);
    if (ratio < 0)
        return;
    std::printf("%s: %.0f profiles/s, %s %.0f profiles/s, ratio ours/theirs %.2f (goal at most %.0fx: %s)\n", what,
                1 / reporter.seconds.at(ours), reference, 1 / reporter.seconds.at(theirs), ratio, goal,
                ratio <= goal ? "met" : "missed");
    reportRatioAtMost(std::string(what) + " / " + reference, ratio, goal);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!initializeInterleaved(argc, argv))
        return 1;
    // In this nearly empty process every iteration's frees (zlib's state,
    // the archive buffers) shrink the heap and the next iteration grows it
    // again: brk calls with TLB shootdowns cost more than the work measured.
    // The editor's heap holds its QML scene and never shrinks that way; keep
    // the heap for both sides alike.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TOP_PAD, 1024 * 1024);
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    qSetMessagePattern(QString());
    node = largestNode();
    switchProfile = std::make_unique<LargestSwitch>();
    {
        VrkNodeWriter writer;
        tarStream = gunzip(packNode(writer, node.get()));
    }
    std::printf("node archive: %d bytes of tar stream\n", tarStream.size());
    std::fflush(stdout);

    MedianCpuReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio(reporter, "node archive", "BM_NodeArchive", "BM_NodeZlibGzip", "zlib gzip", 2);
    printRatio(reporter, "switch text", "BM_SwitchText", "BM_SwitchJson", "JSON and binary JSON", 3);
    std::fflush(stdout);
    benchmark::Shutdown();
    switchProfile.reset();
    node.reset();
    return 0;
}
