// The "ArtNet Universes" dock in the main window: its log connection, its
// view docks across a rebuild, and the whole receive path fed by Debian's
// ola (olad's Art-Net output ports) from a network namespace of its own.
#include "ArtNetLogModel.h"
#include "ArtNetLogWidget.h"
#include "ArtNetUniverseItem.h"
#include "ArtNetUniverseModel.h"
#include "ArtNetUniverseWidget.h"
#include "ChannelBarLevel.h"
#include "DockWindow.h"
#include "GlobalVar.h"
#include "MainWindowImpl.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "NetworkDeviceData.h"
#include "NoHostTestMain.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "Prompt.h"
#include "UniverseDmxView.h"
#include "UniverseTestData.h"

#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

namespace {

// The two ends of the veth pair: olad's namespace takes the first address, the test's namespace
// the second. Both must lie in the same /24, because resetSettings() and the ip commands in
// OlaPeer::start() assume that prefix.
const QString kOlaAddress = QStringLiteral("10.77.0.1");
const QString kProgramAddress = QStringLiteral("10.77.0.2");

// Starts a test from an emptied settings store and makes the preferences read it. The tests call
// it before they construct the window. Entries in extra are written last, so they also win over
// the values set here.
void resetSettings(const QString &ip, bool universes, bool log, const QVariantMap &extra = {})
{
    {
        QSettings settings;
        settings.clear();
        settings.setValue("Network/ip", ip);
        settings.setValue("Network/subnet", "255.255.255.0");
        settings.setValue("Network/bcast", ip.section('.', 0, 2) + ".255");
        settings.setValue("Environment/widgetSet", 1);
        // Turns all eight dock keys off first; the two that the caller chooses are overwritten
        // just below, so the order of these writes matters.
        for (const char *key : {"widgetArtNetUniv", "widgetArtNetLog", "widgetNetworkDev", "widgetArtNetStats",
                                "widgetDmxGen", "widgetRdmDev", "widgetLampPatch", "widgetLampLib"})
            settings.setValue(QStringLiteral("Environment/") + key, false);
        settings.setValue("Environment/widgetArtNetUniv", universes);
        settings.setValue("Environment/widgetArtNetLog", log);
        for (auto it = extra.begin(); it != extra.end(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
    }
    Preferences::instance()->dialog()->readPreferences();
}

// Changes only the two dock keys and keeps the rest of the stored settings, unlike
// resetSettings(). Since the docks are rebuilt, widget and model pointers fetched earlier must not
// be used afterwards; fetch them again through universes() and logModel().
void switchDocks(bool universes, bool log)
{
    {
        QSettings settings;
        settings.setValue("Environment/widgetArtNetUniv", universes);
        settings.setValue("Environment/widgetArtNetLog", log);
    }
    Preferences::instance()->dialog()->readPreferences(); // rebuilds the docks
}

// Null when the dock is switched off or holds another kind of widget. The pointer is only borrowed
// from the window.
ArtNetUniverseWidget *universes(MainWindowImpl &window)
{
    DockWindow *dock = window.artNetUniverseDock();
    return dock ? qobject_cast<ArtNetUniverseWidget *>(dock->getWidget()) : nullptr;
}

ArtNetLogModel *logModel(MainWindowImpl &window)
{
    DockWindow *dock = window.artNetLogDock();
    auto *log = dock ? qobject_cast<ArtNetLogWidget *>(dock->getWidget()) : nullptr;
    return log ? log->model() : nullptr;
}

QStringList logLines(ArtNetLogModel *model, const QString &kind)
{
    QStringList lines;
    // A null model, as logModel() returns without a log dock, gives an empty list, so a polling
    // comparison simply fails instead of crashing.
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (model->item(row).getKind() == kind)
            lines << model->item(row).getMessage() + QLatin1Char('|') + model->item(row).getSource();
    }
    return lines;
}

// Runs a tool to its end and returns its exit code, or -1 when it cannot start, crashes or takes
// longer than 20 seconds. Callers therefore need only compare with 0. On a failed wait, out is
// left untouched.
int runQuiet(const QString &program, const QStringList &arguments, QByteArray *out = nullptr)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(20000)) {
        p.kill();
        // Waits again after the kill so that the process has ended before its QProcess is
        // destroyed.
        p.waitForFinished();
        return -1;
    }
    if (out)
        *out = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// olad in a network namespace of its own, joined to the test's namespace by
// a veth pair: its Art-Net output ports broadcast on 10.77.0.0/24.
class OlaPeer
{
public:
    // Also cleans up when a failed check or a skip leaves the test early. stop() may run twice:
    // the second time there are no clients left, olad is not running, and the failure to delete v0
    // is ignored.
    ~OlaPeer() { stop(); }

    // Empty when running; else why the peer cannot run here.
    QString start()
    {
        for (const char *tool : {"olad", "ola_patch", "ola_dev_info", "ola_streaming_client", "unshare", "nsenter",
                                 "setpriv", "ip"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                return QStringLiteral("%1 is not installed (Debian package ola / util-linux / iproute2)").arg(tool);
        }
        // Checked before any ip command runs, because the code below adds a network interface to
        // whatever namespace the test is in.
        if (qgetenv("TESSARA_TEST_NETNS") != "1" || ::geteuid() != 0)
            return QStringLiteral("needs the test's own network namespace as root");
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        QDir(m_dir.path()).mkpath("conf");
        // QTemporaryDir makes a folder that only its owner can enter, while olad runs under user
        // id 65534 and has to get at its configuration inside.
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther
                                                | QFileDevice::ExeOther);
        writeConfig();
        // olad refuses to run as root: it runs as nobody.
        const QString script = QStringLiteral("ip link set lo up\n"
                                              "while ! ip link show v1 >/dev/null 2>&1; do sleep 0.05; done\n"
                                              "ip addr add %1/24 brd + dev v1 && ip link set v1 up\n"
                                              "chmod -R a+rwX '%2'\n"
                                              "exec setpriv --reuid=65534 --regid=65534 --clear-groups "
                                              "olad -c '%2/conf' --no-http --no-register-with-dns-sd -l 1\n")
                                   .arg(kOlaAddress, m_dir.path());
        m_olad.setProcessChannelMode(QProcess::ForwardedChannels);
        // unshare, bash and setpriv each replace themselves with the next program, so the process
        // id stays the same down to olad. That id names the namespace for the veth pair and for
        // every later nsenter. The script loops until v1 appears, since the interface is created
        // only after this process has started.
        m_olad.start("unshare", {"-n", "bash", "-c", script});
        if (!m_olad.waitForStarted(5000))
            return QStringLiteral("unshare did not start");
        const QString pid = QString::number(m_olad.processId());
        if (runQuiet("ip", {"link", "add", "v0", "type", "veth", "peer", "name", "v1", "netns", pid}) != 0)
            return QStringLiteral("no veth pair here");
        runQuiet("ip", {"addr", "add", kProgramAddress + "/24", "brd", "+", "dev", "v0"});
        runQuiet("ip", {"link", "set", "v0", "up"});
        QByteArray devices;
        QElapsedTimer clock;
        clock.start();
        // olad answers only some time after it starts, so it is asked every 200 ms until it lists
        // an ArtNet device. The wait ends early if olad exits. The 30 seconds are checked between
        // calls, so one slow call can stretch them.
        while (inNamespace("ola_dev_info", {}, &devices) != 0 || !devices.contains("ArtNet")) {
            if (clock.elapsed() > 30000 || m_olad.state() != QProcess::Running)
                return QStringLiteral("olad did not come up");
            QThread::msleep(200);
        }
        // The device number is olad's to assign, so it is read from the listing: "Device 2:
        // ArtNet" would give "2" for the patch commands.
        const QRegularExpressionMatch m = QRegularExpression("Device (\\d+): ArtNet").match(QString(devices));
        if (!m.hasMatch())
            return QStringLiteral("olad has no Art-Net device");
        // Ports 0 to 3 get OLA universes 1 to 4, which needs the four output ports set in
        // writeConfig().
        for (int port = 0; port < 4; ++port) {
            // OLA universe n on an Art-Net port sends as port-address n.
            if (inNamespace("ola_patch", {"-d", m.captured(1), "-p", QString::number(port), "-u",
                                          QString::number(port + 1)})
                != 0)
                return QStringLiteral("ola_patch failed");
        }
        return QString();
    }

    // One streaming client per OLA universe, fed one frame per line.
    bool startStreams(int count)
    {
        // Needs a start() that succeeded, because the clients enter the namespace through olad's
        // process id. Client u - 1 in m_clients feeds universe u; stop() ends and deletes them.
        for (int u = 1; u <= count; ++u) {
            auto *client = new QProcess;
            client->setProcessChannelMode(QProcess::ForwardedChannels);
            client->start("nsenter", {"--net=/proc/" + QString::number(m_olad.processId()) + "/ns/net",
                                      "ola_streaming_client", "-u", QString::number(u)});
            if (!client->waitForStarted(5000))
                return false;
            m_clients << client;
        }
        return true;
    }
    // Line i goes to client i, that is to universe i + 1; surplus lines or clients are passed
    // over. QProcess buffers the write, so the event loop must run for the frames to leave.
    void sendFrame(const QList<QByteArray> &lines)
    {
        for (int i = 0; i < m_clients.size() && i < lines.size(); ++i)
            m_clients[i]->write(lines.at(i) + '\n');
    }
    void stop()
    {
        for (QProcess *client : qAsConst(m_clients)) {
            // End of input lets the client finish by itself; it is killed only if it is still
            // running after five seconds. The clients go before olad, which they are connected to.
            client->closeWriteChannel();
            if (!client->waitForFinished(5000))
                client->kill();
            client->waitForFinished();
            delete client;
        }
        m_clients.clear();
        if (m_olad.state() != QProcess::NotRunning) {
            m_olad.terminate();
            if (!m_olad.waitForFinished(5000))
                m_olad.kill();
            m_olad.waitForFinished();
        }
        // Deleting one end of a veth pair removes the other as well. The result is ignored because
        // start() may have given up before v0 existed.
        runQuiet("ip", {"link", "del", "v0"});
    }

private:
    // Enters only the network namespace, so programs and files stay those of the test. The ola
    // tools talk to olad over loopback, which every namespace has for itself. The path exists only
    // as long as olad's process does.
    int inNamespace(const QString &tool, const QStringList &arguments, QByteArray *out = nullptr)
    {
        return runQuiet("nsenter", QStringList{"--net=/proc/" + QString::number(m_olad.processId()) + "/ns/net", tool}
                                       + arguments,
                        out);
    }
    void writeConfig()
    {
        const QString conf = m_dir.path() + "/conf/";
        // The conf folder must exist already, and olad must start only after this method. With net
        // and subnet 0, the port-address equals the OLA universe number, so universe 3 is listed
        // as 0x0003. The files are closed, and so flushed, when their QFile goes out of scope.
        QFile artnet(conf + "ola-artnet.conf");
        artnet.open(QIODevice::WriteOnly);
        artnet.write(QStringLiteral("enabled = true\nip = %1\nalways_broadcast = true\nuse_limited_broadcast = false\n"
                                    "use_loopback = false\nnet = 0\nsubnet = 0\noutput_ports = 4\n")
                         .arg(kOlaAddress)
                         .toLatin1());
        // Every other plugin stays off: nothing else to open or probe.
        for (const char *plugin : {"dummy", "osc", "kinet", "sandnet", "pathport", "e131", "karate", "espnet",
                                   "shownet", "usbdmx", "usbserial", "opendmx", "uartdmx", "renard", "milinst",
                                   "stageprofi", "spi", "gpio", "dmx4linux", "ftdidmx", "nanoleaf",
                                   "openpixelcontrol", "artnet_usb"}) {
            QFile off(conf + "ola-" + plugin + ".conf");
            off.open(QIODevice::WriteOnly);
            off.write("enabled = false\n");
        }
    }

    QTemporaryDir m_dir;
    QProcess m_olad;
    QList<QProcess *> m_clients;
};

} // namespace

class tst_MainWindowUniverses : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        MonitorApplication::setIdentity();
        // Static because the credential store is registered by address and must outlive this
        // method.
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
        Prompt::setHandler([](const Prompt::Request &) { return Prompt::Answer(); });
    }
    void cleanupTestCase() { MainWindowImpl::shutdownGlobalState(); }
    // Runs after every test, failed ones too. The universe store and the rate window belong to the
    // process, not to a window, so without this a later test would start with the universes and
    // the short window of an earlier one.
    void cleanup()
    {
        GlobalVar::instance()->networkDeviceData()->clearAllUniverses();
        ArtNetUniverseItem::setRateWindow(ArtNetUniverseItem::RateWindowMs);
    }

    // Universes dock off and log dock on, then the universes dock switched
    // on: its failures reach the event log.
    void universeFailuresReachTheLog()
    {
        resetSettings("127.0.0.1", false, true);
        MainWindowImpl window;
        QVERIFY(!window.artNetUniverseDock());
        switchDocks(true, true);
        ArtNetUniverseWidget *list = universes(window);
        QVERIFY(list);
        // Both times are shortened before the only packet is sent, so its silence is noticed
        // within milliseconds. The watch interval is set on this list's model and has to be set
        // again for a new one.
        ArtNetUniverseItem::setRateWindow(20);
        list->model()->setWatchInterval(30);
        // Hands the packet straight to the store, without a socket. Port-address 0x1a is 26, hence
        // the kind "Universe 0x001a (26)" awaited below.
        GlobalVar::instance()->networkDeviceData()->processArtDmx(dmxFor(0x1a), QHostAddress("10.0.0.5"), 6454);
        QCOMPARE(window.artNetUniverseDock()->windowTitle(), QString("ArtNet Universes (1)"));
        QTRY_COMPARE_WITH_TIMEOUT(logLines(logModel(window), "Universe 0x001a (26)"),
                                  QStringList{"failed|10.0.0.5"}, 20000);
    }

    // The universes dock switched off and on, then "Clear" in the new list:
    // the view docks opened from the old list are gone.
    void viewDocksGoWithTheirUniverses()
    {
        resetSettings("127.0.0.1", true, false);
        MainWindowImpl window;
        window.show();
        NetworkDeviceData *store = GlobalVar::instance()->networkDeviceData();
        store->processArtDmx(dmxFor(7), QHostAddress("10.0.0.5"), 6454);
        // viewDmxValues() works on the selected row, so the selection comes first. The dock is
        // then found by its object name, which ends in the decimal port-address.
        universes(window)->tableView()->selectRow(0);
        universes(window)->viewDmxValues();
        QPointer<DockWindow> viewDock = window.findChild<DockWindow *>("universe_7");
        QVERIFY(viewDock);
        QVERIFY(viewDock->isFloating());

        switchDocks(false, false);
        QVERIFY(!window.artNetUniverseDock());
        QVERIFY(viewDock); // the views outlive the list
        switchDocks(true, false);
        // The new list is filled from the store, which kept universe 7 while no list existed.
        QCOMPARE(universes(window)->model()->rowCount(), 1);
        universes(window)->clearAllUniverses();
        // The QPointer turns null when the dock is deleted, which may happen only once the event
        // loop runs again.
        QTRY_VERIFY(viewDock.isNull());
        QCOMPARE(store->universeCount(), 0);
        QTest::qWait(200);
    }

    // olad sends four universes through its Art-Net output ports; the list,
    // a level view and the silence watch show them.
    void olaEndToEnd()
    {
        // Declared before the window and the timer, so it is destroyed after both, even when a
        // check returns early.
        OlaPeer ola;
        // Must come before the window is made: it gives v0 the address that the settings name as
        // the program's own.
        const QString why = ola.start();
        if (!why.isEmpty())
            QSKIP(qPrintable("ola end-to-end skipped: " + why));
        resetSettings(kProgramAddress, true, true,
                      {{"DmxViewPref/showBars", true}, {"DmxViewPref/showFunction", false},
                       {"DmxViewPref/alignVal", 12}, {"DmxViewPref/offsetVal", 0}});
        MainWindowImpl window;
        window.show();
        QCOMPARE(window.localAddress(), kProgramAddress);
        ArtNetUniverseWidget *list = universes(window);
        QVERIFY(list);
        // At 20 frames a second, a 400 ms window holds about eight frames, enough for a steady
        // rate while silence still shows quickly.
        ArtNetUniverseItem::setRateWindow(400);
        list->model()->setWatchInterval(500);

        // Universe u: channel 1 at 40 x u, channel 2 at 255, the rest 0.
        QVERIFY(ola.startStreams(4));
        QList<QByteArray> frames;
        // For u = 3 this is "120,255," followed by 22 zeros: 2 + 21 + 1 = 24 channels, the count
        // expected in column 3 below.
        for (int u = 1; u <= 4; ++u)
            frames << QByteArray::number(40 * u) + ",255," + QByteArray("0,").repeated(21) + "0";
        constexpr int kFps = 20;
        QTimer feed;
        feed.setTimerType(Qt::PreciseTimer);
        QObject::connect(&feed, &QTimer::timeout, [&] { ola.sendFrame(frames); });
        feed.start(1000 / kFps);

        ArtNetUniverseModel *model = list->model();
        QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 4, 20000);
        QTest::qWait(2500); // a few rate checks
        QSet<QString> shown;
        // The rows may come in any order, so the universe names are gathered in a set and compared
        // after the loop.
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(model->index(row, 0).data().toString(), kOlaAddress);
            shown << model->index(row, 1).data().toString();
            QCOMPARE(model->index(row, 3).data().toInt(), 24);
            // The bounds accept rates between 10 and 30 frames a second, as timers and process
            // switches make the exact figure vary.
            const double fps = model->index(row, 2).data().toDouble();
            QVERIFY2(fps > kFps * 0.5 && fps < kFps * 1.5, qPrintable(QString::number(fps)));
        }
        QCOMPARE(shown, (QSet<QString>{"0x0001 (1)", "0x0002 (2)", "0x0003 (3)", "0x0004 (4)"}));

        // "View DMX" on universe 3: a floating dock whose bars carry the levels.
        QModelIndex third;
        // The table shows the proxy, whose row order can differ from the model's. The row is found
        // in the source model and mapped to the proxy for the selection, then mapped back to reach
        // the item.
        for (int row = 0; row < 4; ++row) {
            if (model->index(row, 1).data().toString() == "0x0003 (3)")
                third = list->proxy()->mapFromSource(model->index(row, 0));
        }
        list->tableView()->selectRow(third.row());
        list->viewDmxValues();
        DockWindow *viewDock = window.findChild<DockWindow *>("universe_3");
        QVERIFY(viewDock);
        QVERIFY(viewDock->isFloating());
        auto *view = qobject_cast<UniverseDmxView *>(viewDock->getWidget());
        QVERIFY(view);
        ArtNetUniverseItem *item = model->getArtNetUniverseItem(list->proxy()->mapToSource(third));
        // Universe 3 carries 40 x 3 = 120 on channel 1. Bars are indexed from 0, channels from 1.
        QTRY_COMPARE_WITH_TIMEOUT(item->bars().at(0)->level(), quint8(120), 5000);
        QCOMPARE(item->bars().at(1)->level(), quint8(255));

        QGraphicsScene *scene = item->scene();
        const QRectF area = scene->sceneRect();
        // One pixel per scene unit, so a scene position becomes a pixel by subtracting the area's
        // top left corner.
        QImage image(area.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            scene->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
        }
        const QColor barColour = Preferences::instance()->getPref("DmxView", "DmxViewPref", "channelBarColor").value<QColor>();
        // A bar reaches 30 pixels above its cell's bottom only above level 200.
        const auto barAt = [&](int channel) {
            // The sample lies 15 units into the cell and 30 above its bottom. Of the levels 120,
            // 255 and 0 on channels 1 to 3, only 255 is above 200, so only channel 2 shows the bar
            // colour there.
            const QPointF cellBottom = item->bars().at(channel - 1)->pos();
            const QPoint pixel = (cellBottom + QPointF(15, -30) - area.topLeft()).toPoint();
            return QColor(image.pixel(pixel)) == barColour;
        };
        QVERIFY(barAt(2));
        QVERIFY(!barAt(1));
        QVERIFY(!barAt(3));

        // olad silent: the rows turn red and "failed" comes once per
        // universe; resumed: "recovered".
        QSignalSpy log(model, &ArtNetUniverseModel::sendArtNetLogMessage);
        feed.stop();
        QTRY_COMPARE_WITH_TIMEOUT(logLines(logModel(window), "Universe 0x0003 (3)"),
                                  QStringList{"failed|" + kOlaAddress}, 30000);
        QCOMPARE(model->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        // Three watch intervals of 500 ms, in which a repeated report would show up in the count.
        QTest::qWait(1500);
        QCOMPARE(log.count(), 4); // once each, however long the silence
        // Without an argument the timer keeps its earlier interval of 50 ms.
        feed.start();
        QTRY_COMPARE_WITH_TIMEOUT(logLines(logModel(window), "Universe 0x0003 (3)"),
                                  (QStringList{"failed|" + kOlaAddress, "recovered|" + kOlaAddress}), 30000);
        feed.stop();
        ola.stop();
    }
};

int main(int argc, char *argv[])
{
    return runWithNoHost<tst_MainWindowUniverses>(argc, argv);
}
#include "tst_MainWindowUniverses.moc"
