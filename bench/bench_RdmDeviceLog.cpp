// The snapshot tick with device logging on, after about three days of
// snapshots: 200 devices, each log already holding 25,000 entries (a device
// with two sensors, about 10 MB a log). Printed after the runs: the longest
// tick, which runs on the GUI thread (goal at most 50 ms; the files are
// written on the log thread), and the time per appended entry, from the
// device to the file, against appending the same bytes to a plain file,
// opened and closed as each log is (goal at most 3x). Both sides run in the
// same run, one after the other, so a loaded machine moves both.

#include "QtBenchmarkMain.h"
#include "GlobalVar.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "NetworkDeviceData.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "RatioReporter.h"
#include "RdmContainer.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmSensor.h"
#include "RdmSensorDef.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kDevices = 200;
constexpr int kEntries = 25000;
constexpr int kSensors = 2;
constexpr double kStepGoalMs = 50.0;
constexpr double kAppendGoal = 3.0;
const QByteArray kClosing = "</RdmDevLog>\n";

struct Rig
{
    QTemporaryDir home;
    QTemporaryDir logs;
    QTemporaryDir plain;
    std::vector<RdmDevice *> devices;
    QByteArray entry; // one appended entry with the closing tag, as written
    qint64 logBytes = 0;
    double longestTickMs = 0;
    double longestLogPartMs = 0;
};

Rig &rig()
{
    static Rig *r = [] {
        auto *rig = new Rig;
        qputenv("XDG_CONFIG_HOME", rig->home.path().toLocal8Bit());
        MonitorApplication::setIdentity();
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
        Preferences *prefs = Preferences::instance();
        prefs->setPref("RdmLogPref", "storageLocation", rig->logs.path());
        prefs->setPref("RdmLogPref", "snapshotLogDev", true);
        prefs->setPref("RdmLogPref", "placeLocation", QStringLiteral("Main hall"));
        prefs->dialog()->readPreferences();

        RdmDeviceData *data = GlobalVar::instance()->rdmDeviceData();
        RdmContainer *container = GlobalVar::instance()->rdmContainer();
        for (int n = 0; n < kDevices; ++n) {
            const T_Uid uid = T_Uid::fromIds(0x7ff3, quint32(n + 1));
            auto *device = new RdmDevice(nullptr, 0, 0, uid.toString(), uid);
            data->addRdmDevice(uid.toString(), device);
            device->setDeviceModelId(0x0101);
            device->setUniqueModelId();
            container->addSensorDef(device->getUniqueModelId(), 0, kSensors);
            device->setSensorCount(kSensors);
            device->checkCorrectSensorDefPointer(0);
            device->getRdmSensor(0)->updateValues(21, 18, 35, 20);
            device->setIdentifyState(true);
            rig->devices.push_back(device);
        }

        // The first device's log written entry by entry, then copied for
        // the others.
        RdmDevice *first = rig->devices.front();
        const QString firstLog = RdmDeviceData::deviceLogPath(rig->logs.path(), first);
        for (int i = 0; i < kEntries; ++i)
            data->logRdmDeviceFile(first);
        QFile log(firstLog);
        log.open(QIODevice::ReadOnly);
        rig->logBytes = log.size();
        const QByteArray bytes = log.readAll();
        const int lastEntry = bytes.lastIndexOf("\n <LogDev ") + 1;
        rig->entry = bytes.mid(lastEntry);
        log.close();
        for (size_t n = 1; n < rig->devices.size(); ++n)
            QFile::copy(firstLog, RdmDeviceData::deviceLogPath(rig->logs.path(), rig->devices[n]));
        for (int n = 0; n < kDevices; ++n) {
            QFile plain(rig->plain.filePath(QString::number(n)));
            plain.open(QIODevice::WriteOnly);
            plain.write(bytes.left(bytes.size() - kClosing.size()));
        }
        return rig;
    }();
    return *r;
}

// One snapshot tick: each tick is one step of the GUI thread.
void BM_SnapshotTick(benchmark::State &state)
{
    Rig &r = rig();
    RdmControl control(GlobalVar::instance()->networkDeviceData(), GlobalVar::instance()->rdmDeviceData());
    control.enableRdmTraffic(false);
    RdmDeviceData *data = GlobalVar::instance()->rdmDeviceData();
    for (auto _ : state) {
        QElapsedTimer tick;
        tick.start();
        control.handleRdmSnapShotTimeOut();
        r.longestTickMs = std::max(r.longestTickMs, tick.nsecsElapsed() / 1e6);
        // The next tick comes after the files are written.
        data->waitForDeviceLogs();
    }
    state.SetItemsProcessed(state.iterations() * kDevices);
}

// One entry appended to each device's log, made and written as a snapshot
// makes and writes it.
void BM_AppendEntry(benchmark::State &state)
{
    Rig &r = rig();
    RdmDeviceData *data = GlobalVar::instance()->rdmDeviceData();
    const QList<RdmDevice *> devices(r.devices.begin(), r.devices.end());
    for (auto _ : state) {
        QElapsedTimer step;
        step.start();
        data->snapshotDeviceLogs(devices);
        r.longestLogPartMs = std::max(r.longestLogPartMs, step.nsecsElapsed() / 1e6);
        data->waitForDeviceLogs();
    }
    state.SetItemsProcessed(state.iterations() * kDevices);
}

// The reference: the same bytes appended to plain files of the same size.
void BM_PlainAppend(benchmark::State &state)
{
    Rig &r = rig();
    std::vector<QString> paths;
    for (int n = 0; n < kDevices; ++n)
        paths.push_back(r.plain.filePath(QString::number(n)));
    for (auto _ : state) {
        for (const QString &path : paths) {
            QFile file(path);
            if (!file.open(QIODevice::Append) || file.write(r.entry) != r.entry.size())
                state.SkipWithError("cannot append");
        }
    }
    state.SetItemsProcessed(state.iterations() * kDevices);
}

void printRatio(const char *what, double value, double goal, const char *unit = "")
{
    std::printf("%-58s %8.3f%s  (goal <= %.4g%s, %.2fx the goal) %s\n", what, value, unit, goal, unit,
                value / goal, value >= 0 && value <= goal ? "met" : "NOT MET");
    reportAtMost(what, value < 0 ? NAN : value, goal, unit);
}

void quietDebug(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

BENCHMARK(BM_SnapshotTick)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_AppendEntry)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlainAppend)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    qInstallMessageHandler(quietDebug);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    Rig &r = rig();
    std::printf("%d logs of %d entries, %lld bytes each before the runs; %d bytes appended per entry\n", kDevices,
                kEntries, (long long)r.logBytes, int(r.entry.size() - kClosing.size()));
    printRatio("longest snapshot tick (one GUI-thread step)", r.longestTickMs, kStepGoalMs, " ms");
    // The part of it the device logs take: making the 200 entries (the
    // files are written on the log thread). The rest of the tick is chiefly
    // the settings write of the sequence number, a flush to disk.
    printRatio("  the 200 entries made on the GUI thread", r.longestLogPartMs, kStepGoalMs, " ms");
    printRatio("appended entry / the same bytes appended to a plain file",
               reporter.ratio("BM_AppendEntry", "BM_PlainAppend"), kAppendGoal);
    GlobalVar::instance()->rdmDeviceData()->clearData();
    GlobalVar::instance()->shutdown();
    return 0;
}
