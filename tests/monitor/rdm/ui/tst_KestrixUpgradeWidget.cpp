// The splitter firmware upgrade: the checks of the firmware file, and whole
// upgrades over real sockets against scripted splitters that check every
// request they get and misbehave on demand.

#include "GlobalVar.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "ArtNetEngine.h"
#include "KestrixUpgradeWidget.h"
#include "NetworkDeviceData.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "Prompt.h"
#include "ScriptedSplitterNode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtEndian>
#include <QtTest>

using Splitter = ScriptedSplitterNode::Splitter;

namespace {

// Log and message texts name a splitter by this string, and the registry uses the same string as
// its key, so the expected texts are built with it too.
QString uidText(const T_Uid &uid)
{
    return uid.toString();
}

// Writes the low bytes of v, highest first: be(0x1234, 2) gives 0x12 then 0x34. Anything above the
// requested width is dropped.
QByteArray be(quint32 v, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

// Byte i is (7 * i + 3) mod 256, so the image runs 3, 10, 17 and so on and repeats only after 256
// bytes. Two neighbouring blocks of 128 bytes therefore differ, and a swapped or repeated block
// shows up when the received image is compared.
QByteArray image(int length)
{
    QByteArray out;
    for (int i = 0; i < length; ++i)
        out.append(char((i * 7 + 3) & 0xFF));
    return out;
}

// The header as the splitter firmware files carry it.
QByteArray header(const QByteArray &label, quint16 model, quint32 version, quint8 pass, quint32 length)
{
    // The label is padded with zeros, or cut, to exactly 32 bytes, which keeps the fields behind
    // it at fixed places. The sizes add up to 32 + 2 + 4 + 1 + 4 = 43 bytes, the header size that
    // the refusal texts below report.
    return label.leftJustified(32, '\0', true) + be(model, 2) + be(version, 4) + char(pass) + be(length, 4);
}

// A whole file is 43 bytes of header, the image and 2 bytes of check value. The check value
// depends on the seed as well as on the image, so a splitter accepts the file only if it is
// scripted with the same seed.
QByteArray firmware(quint16 model, quint32 version, quint8 pass, int length, quint16 seed = 0)
{
    const QByteArray img = image(length);
    return header("corvane", model, version, pass, quint32(length)) + img
           + be(ScriptedSplitterNode::checkValue(img, seed), 2);
}

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    // The local QFile is closed and flushed when the function returns, so the window finds the
    // complete content under the path. WriteOnly truncates, so a data row that reuses a name
    // replaces the file of the row before.
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// The tests look at the log as whole lines. Empty lines are dropped, so that last() is the last
// text written and not what follows a final line break.
QStringList logLines(KestrixUpgradeWidget &w)
{
    return w.findChild<QTextEdit *>("logEdit")->toPlainText().split('\n', Qt::SkipEmptyParts);
}

// Takes the first argument of each recorded signal in the order of emission, which lets a test
// compare the complete sequence of messages.
QStringList messages(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toString();
    return out;
}

// Splitters behind a scripted node, found by the controller over the engine.
struct Bench
{
    // The members are built in the order of their declaration, not of this list: the controller
    // gets the address of the store, so store has to stay declared above control.
    Bench()
        : engine(QHostAddress(QStringLiteral("127.0.0.1")), ArtNet::Port, 6, false)
        , control(&store, GlobalVar::instance()->rdmDeviceData())
        , node(QHostAddress(QStringLiteral("127.0.0.3")))
    {
        // The registry belongs to GlobalVar and outlives the bench. It is emptied here and again
        // in the destructor, because devices left by another test would be found by getRdmDevice.
        registry()->clearData();
        engine.connectSocket();
        // The controller needs a UID of its own before it sends requests; it is different from the
        // splitters' UIDs.
        const T_Uid own = T_Uid::fromIds(0x7FF0, 0x0A0B0C0E);
        control.setUid(&own);
        // These connections form the circle of a discovery: a poll reply fills the store, the
        // store asks for the table of devices, the table reaches the controller, and the
        // controller's requests go out through the engine, whose answers come back to it.
        QObject::connect(&engine, &ArtNetEngine::receivedArtPollReply, &store, &NetworkDeviceData::processArtPollReply);
        QObject::connect(&store, &NetworkDeviceData::requestArtTod, &engine, &ArtNetEngine::sendArtTodRequest);
        QObject::connect(&engine, &ArtNetEngine::receivedArtTodData, &control, &RdmControl::processArtTodData);
        // Must stay ahead of the counting connection on the same signal. Qt calls directly
        // connected slots in the order of connection, so once answers has gone up the controller
        // has already dealt with that answer.
        QObject::connect(&engine, &ArtNetEngine::receivedArtRdm, &control, &RdmControl::processArtRdm);
        QObject::connect(&control, &RdmControl::sendArtRdm, &engine, &ArtNetEngine::sendArtRdm);
        // Counted after the controller has handled each.
        QObject::connect(&control, &RdmControl::sendArtRdm, [this] { ++requests; });
        QObject::connect(&engine, &ArtNetEngine::receivedArtRdm, [this] { ++answers; });
        node.listen();
    }
    ~Bench() { registry()->clearData(); }

    static RdmDeviceData *registry() { return GlobalVar::instance()->rdmDeviceData(); }

    // Announces the node and waits until every splitter told its model and
    // the controller is done reading the new devices: nothing queued, every
    // request answered. A port takes one transaction at a time: a read sent
    // one tick after an upgrade request, before that request's answer was
    // handled, would make the answer stale, and a loaded machine can take
    // longer than a tick to handle it.
    bool start()
    {
        // Splitters have to be added to the node before this runs, since the wait below goes
        // through the responders the node has at that time. The result is false after 20 seconds,
        // so callers wrap the call in QVERIFY.
        control.handleSettingsChanged();
        node.announce(QHostAddress(QStringLiteral("127.0.0.1")));
        return QTest::qWaitFor(
            [this] {
                for (const auto &r : node.responders()) {
                    RdmDevice *d = registry()->getRdmDevice(r.uid.toString());
                    // A device is registered before its model has been read, so finding it is not
                    // enough. The window compares the model with the one in the file, and starting
                    // earlier would compare against an unread value.
                    if (!d || d->getDeviceModelId() != node.splitter(r.uid).model)
                        return false;
                }
                // An empty queue alone does not end the wait, because the last request may have
                // left the queue while its answer is still on the way. The two counters cover that
                // gap.
                return registry()->getRdmMessageCount() == 0 && answers >= requests;
            },
            20000);
    }
    // Valid once start() has succeeded; the devices are entered by the controller during
    // discovery, not by the bench.
    RdmDevice *device(const T_Uid &uid) { return registry()->getRdmDevice(uid.toString()); }

    ArtNetEngine engine;
    NetworkDeviceData store;
    RdmControl control;
    ScriptedSplitterNode node;
    // Both counters cover everything since the bench was built, discovery included, and are never
    // reset.
    int requests = 0;
    int answers = 0;
};

// A controller that sends nothing: what the window queues stays countable.
// (The request queue's clock stays real for the socket tests.)
struct Quiet
{
    Quiet()
        : control(&store, GlobalVar::instance()->rdmDeviceData())
    {
        registry()->clearData();
        // Without traffic nothing takes messages out of the queue for sending, and no engine is
        // connected either. queued() therefore shows whatever a window has put in.
        control.enableRdmTraffic(false);
    }
    ~Quiet() { registry()->clearData(); }
    static RdmDeviceData *registry() { return GlobalVar::instance()->rdmDeviceData(); }
    // Enters the device under its UID string, the key the lookups use. Model and software version
    // are left to the caller, as there is no discovery here to fill them in.
    RdmDevice *addDevice(const T_Uid &uid)
    {
        auto *d = new RdmDevice(nullptr, 1, 1, uid.toString(), uid);
        registry()->addRdmDevice(uid.toString(), d);
        return d;
    }
    int queued() const { return registry()->getRdmMessageCount(); }

    NetworkDeviceData store;
    RdmControl control;
};

// Storing the preference is not enough: the dialog has to read the preferences again before the
// new time counts. The order of the two lines matters.
void setTrafficTime(int ms)
{
    Preferences::instance()->setPref("RdmTimingPref", "outletTrafficTime", ms);
    Preferences::instance()->dialog()->readPreferences();
}

} // namespace

// Tests that need only a file or a list use Quiet and run anywhere. Whole upgrades use Bench and
// skip themselves outside the private network namespace, because they bind fixed loopback
// addresses and the Art-Net port.
class tst_KestrixUpgradeWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // QtTest calls this before each test and each data row, so the longer time that pacing() sets
    // does not reach the next row. It also comes before any Bench is built, whose queue then works
    // with 10 ms.
    void init() { setTrafficTime(10); }
    void fileChecks_data();
    void fileChecks();
    void otherMakersLeaveTheList();
    void upgradesOneSplitter_data();
    void upgradesOneSplitter();
    void pacing_data();
    void pacing();
    void allDropsSilentAndMismatching_data();
    void allDropsSilentAndMismatching();
    void otherModelGetsNothing();
    void singleMismatchIsNotApplied_data();
    void singleMismatchIsNotApplied();
    void automaticMode();
    void screenshot();

private:
    // Shared by all tests and removed with its content when the test object goes. File names may
    // repeat, since each write replaces the old content.
    QTemporaryDir m_dir;
};

void tst_KestrixUpgradeWidget::initTestCase()
{
    // Done once, before the first engine or signal spy exists.
    ArtNet::registerMetaTypes();
    Preferences *prefs = Preferences::instance();
    prefs->setPref("RdmTimingPref", "keepAlive", false);
    prefs->dialog()->readPreferences();
}

void tst_KestrixUpgradeWidget::cleanupTestCase()
{
    // GlobalVar is shared by all tests, so it is shut down only here, after the last Bench or
    // Quiet has emptied the registry in its destructor.
    GlobalVar::instance()->shutdown();
}

// Each row names the text the window must show and the number of data blocks the file splits into.
// The rows take one fault at a time, so the expected line tells which check refused the file.
void tst_KestrixUpgradeWidget::fileChecks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("line");  // the last line of the log
    QTest::addColumn<int>("blocks");    // 0: refused

    // 43 + 10 + 2 = 55 bytes. The check value is a fixed number instead of a computed one; the
    // accepted row with the equal version does the same, as these rows are about the header and
    // the sizes.
    const QByteArray good = header("corvane", 44, 9, 7, 10) + image(10) + be(0x1234, 2);
    QTest::newRow("41 bytes") << good.left(41) << "Invalid file size 41" << 0;
    // The last byte of the length is missing and reads 0: 0x00000100.
    QTest::newRow("42 bytes") << good.left(42) << "Incorrect file match file:42, header:43, firmw:0, crc:2" << 0;
    QTest::newRow("label in other case") << header("Corvane", 44, 9, 7, 10) + image(10) + be(1, 2)
                                         << "Invalid firmware label Corvane" << 0;
    // The model in the file is compared with the device set up in fileChecks(), which is 44.
    QTest::newRow("other model") << header("corvane", 64, 9, 7, 10) + image(10) + be(1, 2)
                                 << "Incorrect modelId expected 44 vs 64" << 0;
    // The device already has version 3. This is reported but does not stop the upgrade, so the
    // same version can be loaded again.
    QTest::newRow("equal version goes on") << header("corvane", 44, 3, 7, 10) + image(10) + be(1, 2)
                                           << "Equal software version 3" << 1;
    // 56 bytes against 43 + 10 + 2 = 55: the sizes must match exactly, and surplus bytes at the
    // end are not ignored.
    QTest::newRow("one byte too many") << good + 'x' << "Incorrect file match file:56, header:43, firmw:10, crc:2"
                                       << 0;
    // Here the sizes do agree, 43 + 0 + 2 = 45, so comparing them would let the file pass. It is
    // refused for its size, because there would be no block to send.
    QTest::newRow("no image") << header("corvane", 44, 9, 7, 0) + be(1, 2) << "Invalid file size 45" << 0;
    // 0xFFFFFFFF + 45 is 44 in 32 bits.
    QTest::newRow("length that wraps") << header("corvane", 44, 9, 7, 0xFFFFFFFF) + 'a'
                                       << "Incorrect file match file:44, header:43, firmw:4294967295, crc:2" << 0;
    // 256 is exactly two blocks of 128 and must not lead to an empty third one.
    QTest::newRow("256 bytes") << firmware(44, 9, 7, 256) << "Ver. 9" << 2;
    // 300 = 128 + 128 + 44, so the remainder counts as a block of its own.
    QTest::newRow("300 bytes") << firmware(44, 9, 7, 300) << "Ver. 9" << 3;
}

void tst_KestrixUpgradeWidget::fileChecks()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, line);
    QFETCH(int, blocks);
    Quiet rig;
    auto *splitter = rig.addDevice(T_Uid::fromIds(0x7FF3, 0x44));
    splitter->setDeviceModelId(44);
    splitter->setSoftwareVersionId(3);
    // The window works on this list through the pointer it is given, so the list is declared first
    // and outlives it.
    QList<RdmDevice *> list{splitter};
    KestrixUpgradeWidget widget(&list, &rig.control, QString());
    const QString path = write(m_dir, QStringLiteral("image.bin"), file);
    QString filter;
    // The handler answers in place of the file dialog and keeps the filter it was asked with. It
    // refers to local variables, which is why it is taken out again right after the click.
    Prompt::setHandler([&](const Prompt::Request &request) {
        filter = request.filter;
        Prompt::Answer answer;
        answer.path = path;
        return answer;
    });
    QTest::mouseClick(widget.findChild<QPushButton *>("fileButton"), Qt::LeftButton);
    Prompt::setHandler({});
    QCOMPARE(filter, QStringLiteral("Firmware Files (*.bin)"));

    auto *upgrade = widget.findChild<QPushButton *>("upgradeButton");
    auto *progress = widget.findChild<QProgressBar *>("progressBar");
    const QStringList lines = logLines(widget);
    // For a refused file the reason is the last log line and the button is off. The slot is then
    // called directly, past the disabled button, and the count at the end shows that even this
    // queues nothing.
    if (blocks == 0) {
        QCOMPARE(lines.last(), line);
        QVERIFY(!upgrade->isEnabled());
        widget.upgradeClicked();
    } else {
        // The expected text of an accepted file is either a log line, as with the equal version,
        // or the version label.
        QVERIFY(lines.contains(line) || widget.findChild<QLabel *>("verInfo")->text() == line);
        QVERIFY(upgrade->isEnabled());
        QCOMPARE(widget.blockCount(), blocks);
        // The bar counts four steps besides the blocks, so 300 bytes give 3 + 4 = 7.
        QCOMPARE(progress->maximum(), blocks + 4);
    }
    // Choosing a file must not send anything by itself, whether the file is accepted or not.
    QCOMPARE(rig.queued(), 0);
}

void tst_KestrixUpgradeWidget::otherMakersLeaveTheList()
{
    Quiet rig;
    auto *other = rig.addDevice(T_Uid::fromIds(0x2222, 0x45));
    auto *splitter = rig.addDevice(T_Uid::fromIds(0x7FF3, 0x45));
    QList<RdmDevice *> list{other, splitter};
    KestrixUpgradeWidget widget(&list, &rig.control, QString());
    // The window takes the foreign device out of the caller's own list, not out of a copy. The two
    // UIDs differ in the manufacturer part, 0x2222 against 0x7FF3.
    QCOMPARE(list, QList<RdmDevice *>{splitter});
    auto *box = widget.findChild<QComboBox *>("uidComboBox");
    QCOMPARE(box->count(), 1);
    QCOMPARE(box->itemText(0), splitter->getUid());
    QCOMPARE(logLines(widget), QStringList{QStringLiteral("Removed %1 from selected list").arg(other->getUid())});
}

void tst_KestrixUpgradeWidget::upgradesOneSplitter_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("blocks");
    QTest::addColumn<bool>("lateDuplicates");
    // 60 ms is six ticks, so in that row the queue comes round several times before an answer is
    // there.
    QTest::addColumn<int>("answerDelay"); // ms; the queue's tick is 10 ms
    QTest::newRow("two full blocks") << 256 << QList<int>{128, 128} << false << 0;
    QTest::newRow("a short last block") << 300 << QList<int>{128, 128, 44} << false << 0;
    QTest::newRow("late duplicate acknowledgements") << 300 << QList<int>{128, 128, 44} << true << 0;
    QTest::newRow("answers slower than a tick") << 300 << QList<int>{128, 128, 44} << false << 60;
}

void tst_KestrixUpgradeWidget::upgradesOneSplitter()
{
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run");
    QFETCH(int, length);
    QFETCH(QList<int>, blocks);
    QFETCH(bool, lateDuplicates);
    QFETCH(int, answerDelay);
    Bench bench;
    Splitter s;
    // The same seed goes into the file below; with another one the splitter would report a
    // mismatch and the upgrade would not be applied.
    s.seed = 0x5A5A;
    s.lateDuplicate = lateDuplicates;
    s.answerDelayMs = answerDelay;
    const T_Uid uid = bench.node.addSplitter(0x0101, s);
    QVERIFY(bench.start());
    QList<RdmDevice *> list{bench.device(uid)};
    KestrixUpgradeWidget widget(&list, &bench.control, QString());
    // The window got no path, so it does not start by itself and the spy is in place before the
    // first message.
    QSignalSpy sent(&widget, &KestrixUpgradeWidget::sendMessage);
    Prompt::setHandler([&](const Prompt::Request &) {
        Prompt::Answer a;
        a.path = write(m_dir, "one.bin", firmware(44, 2, 0xA5, length, 0x5A5A));
        return a;
    });
    QTest::mouseClick(widget.findChild<QPushButton *>("fileButton"), Qt::LeftButton);
    Prompt::setHandler({});
    QTest::mouseClick(widget.findChild<QPushButton *>("upgradeButton"), Qt::LeftButton);
    // The click starts the run before it returns. While it runs, neither the target nor the file
    // can be changed.
    QVERIFY(widget.isStarted());
    QVERIFY(!widget.findChild<QComboBox *>("uidComboBox")->isEnabled());
    QVERIFY(!widget.findChild<QPushButton *>("fileButton")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!widget.isRunning(), 30000);

    const Splitter &got = bench.node.splitter(uid);
    // The scripted splitter checks each request and collects what it dislikes, so the list is
    // printed when it is not empty.
    QVERIFY2(got.errors.isEmpty(), qPrintable(got.errors.join('\n')));
    QCOMPARE(got.blockSizes, blocks);
    QCOMPARE(got.passThrough, quint8(0xA5));
    // Compared with the bare image: header and check value are not part of the data blocks.
    QCOMPARE(got.image, image(length));
    QVERIFY(got.applied);
    QVERIFY(widget.applyAcknowledged(list.first()));
    // This is the complete sequence, not a selection. A duplicate acknowledgement that was taken
    // for a new one would add a message here.
    QCOMPARE(messages(sent), (QStringList{"Send start upgrade procedure", "Send upgrade CRC",
                                          "CRC Ack received state: 0", "Upgrade Apply Ack received"}));
    QCOMPARE(logLines(widget).last(), QStringLiteral("Upgrade Finished"));
    // One line for each block, also when the splitter acknowledges twice: 300 bytes give 3 lines
    // in the duplicate row as well.
    QCOMPARE(logLines(widget).filter("Upgrade Data Ack received").size(), blocks.size());
    auto *progress = widget.findChild<QProgressBar *>("progressBar");
    QCOMPARE(progress->value(), progress->maximum());
    QVERIFY(widget.findChild<QComboBox *>("uidComboBox")->isEnabled());

    // A second run in the same window starts over.
    QTest::mouseClick(widget.findChild<QPushButton *>("upgradeButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!widget.isRunning(), 30000);
    QVERIFY2(bench.node.splitter(uid).errors.isEmpty(), qPrintable(bench.node.splitter(uid).errors.join('\n')));
    // The sizes are those of one run and not of two, for example 128, 128, 44 once, so the
    // splitter has seen a proper new start.
    QCOMPARE(bench.node.splitter(uid).blockSizes, blocks);
    QVERIFY(widget.applyAcknowledged(list.first()));
}

void tst_KestrixUpgradeWidget::pacing_data()
{
    QTest::addColumn<int>("tick");     // outletTrafficTime
    QTest::addColumn<int>("asked");    // the splitter's interval
    // The expected pacing is the larger of the splitter's interval and the tick plus 20 ms: 10 +
    // 20 = 30 loses against 100 and 500, while 200 + 20 = 220 wins against 100.
    QTest::addColumn<int>("pacing");
    QTest::newRow("splitter asks more than the tick") << 10 << 100 << 100;
    QTest::newRow("splitter asks 500 ms") << 10 << 500 << 500;
    QTest::newRow("the tick and its margin win") << 200 << 100 << 220;
}

void tst_KestrixUpgradeWidget::pacing()
{
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run");
    QFETCH(int, tick);
    QFETCH(int, asked);
    QFETCH(int, pacing);
    Bench bench;
    Splitter s;
    s.intervalMs = quint16(asked);
    const T_Uid uid = bench.node.addSplitter(0x0201, s);
    // Runs with the 10 ms from init(). Changing the tick before this point would slow down the
    // discovery as well.
    QVERIFY(bench.start());
    // Only the upgrade reads the changed tick; the queue keeps its own.
    setTrafficTime(tick);
    QList<RdmDevice *> list{bench.device(uid)};
    // With a path given to the constructor the window loads the file and starts without a click.
    KestrixUpgradeWidget widget(&list, &bench.control, write(m_dir, "pace.bin", firmware(44, 2, 1, 300)));
    QTRY_VERIFY_WITH_TIMEOUT(!widget.isRunning(), 30000);
    QCOMPARE(widget.pacingMs(), pacing);
    const QList<qint64> times = bench.node.splitter(uid).blockTimes;
    // Three blocks leave two gaps to measure. A tenth is allowed for timer and clock inaccuracy,
    // so a pacing of 220 ms accepts gaps from 198 ms.
    QCOMPARE(times.size(), 3);
    // Never sooner than the pacing (later is the machine's business).
    for (int i = 1; i < times.size(); ++i)
        QVERIFY2(times.at(i) - times.at(i - 1) >= pacing * 9 / 10, qPrintable(QString::number(times.at(i) - times.at(i - 1))));
    QCOMPARE(logLines(widget).contains(QStringLiteral("start data timer %1 ms").arg(pacing)), true);
    // The note about the raised time has to appear exactly when the tick decides, so its presence
    // is compared with the condition: 220 > 100 is true, 30 > 100 is false.
    QCOMPARE(logLines(widget).contains(
                 QStringLiteral("Data time out set to RDM interval to avoid async packets %1 ms").arg(tick + 20)),
             tick + 20 > asked);
}

void tst_KestrixUpgradeWidget::allDropsSilentAndMismatching_data()
{
    // Blocks count from 1, so 3 is the last one of a 300 byte image.
    QTest::addColumn<int>("silentBlock");
    QTest::newRow("silent on the first block") << 1;
    QTest::newRow("silent on the last block") << 3;
}

void tst_KestrixUpgradeWidget::allDropsSilentAndMismatching()
{
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run");
    QFETCH(int, silentBlock);
    Bench bench;
    Splitter good;
    good.seed = 0x0101;
    Splitter silent = good;
    silent.silentBlock = silentBlock;
    Splitter mismatching = good;
    mismatching.seed = 0x0202; // computes another check value over the same image
    // All three answer discovery alike and differ only during the upgrade, so start() can wait for
    // them in the same way.
    const T_Uid a = bench.node.addSplitter(0x0301, good);
    const T_Uid b = bench.node.addSplitter(0x0302, silent, 2);
    const T_Uid c = bench.node.addSplitter(0x0303, mismatching, 3);
    QVERIFY(bench.start());
    QList<RdmDevice *> list{bench.device(a), bench.device(b), bench.device(c)};
    KestrixUpgradeWidget widget(&list, &bench.control, QString());
    widget.setTimeouts(10000, 700);
    QSignalSpy sent(&widget, &KestrixUpgradeWidget::sendMessage);
    // With all devices chosen the single selection has no meaning and is locked.
    widget.findChild<QCheckBox *>("allCheckBox")->click();
    QVERIFY(!widget.findChild<QComboBox *>("uidComboBox")->isEnabled());
    Prompt::setHandler([&](const Prompt::Request &) {
        Prompt::Answer answer;
        // The seed fits the first two splitters. The third takes all the data and disagrees only
        // at the check value.
        answer.path = write(m_dir, "all.bin", firmware(44, 2, 3, 300, 0x0101));
        return answer;
    });
    QTest::mouseClick(widget.findChild<QPushButton *>("fileButton"), Qt::LeftButton);
    Prompt::setHandler({});
    QTest::mouseClick(widget.findChild<QPushButton *>("upgradeButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!widget.isRunning(), 30000);

    QVERIFY2(bench.node.splitter(a).errors.isEmpty(), qPrintable(bench.node.splitter(a).errors.join('\n')));
    QVERIFY(bench.node.splitter(a).applied);
    // Neither the silent nor the mismatching one is told to apply.
    QVERIFY(!bench.node.splitter(b).steps.contains(ScriptedSplitterNode::Apply));
    QVERIFY(!bench.node.splitter(c).steps.contains(ScriptedSplitterNode::Apply));
    // The silent splitter is dropped instead of holding up the others, which is why the first one
    // still finishes.
    QVERIFY(logLines(widget).contains(QStringLiteral("%1 did not ACK and is removed from upgrage").arg(uidText(b))));
    const QStringList said = messages(sent);
    // With several devices the message names the one that disagrees; a run with one device says
    // only "checksum not OK 1".
    QVERIFY(said.contains(QStringLiteral("checksum not OK 1 of %1").arg(uidText(c))));
    QVERIFY(said.contains(QStringLiteral("%1 NOT correctly upgraded").arg(uidText(b))));
    QVERIFY(said.contains(QStringLiteral("%1 NOT correctly upgraded").arg(uidText(c))));
    QVERIFY(!said.contains(QStringLiteral("%1 NOT correctly upgraded").arg(uidText(a))));
    QVERIFY(said.contains(QStringLiteral("Upgrade Apply Ack received")));
    // Each block reached the good splitter exactly once, so the wait for the silent one caused no
    // repeats.
    QCOMPARE(bench.node.splitter(a).blockSizes, (QList<int>{128, 128, 44}));
}

void tst_KestrixUpgradeWidget::otherModelGetsNothing()
{
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run");
    Bench bench;
    Splitter s44;
    Splitter s64;
    // Set before the splitter is added, because start() waits until the controller has read this
    // very model.
    s64.model = 64;
    const T_Uid a = bench.node.addSplitter(0x0401, s44);
    const T_Uid b = bench.node.addSplitter(0x0402, s64, 2);
    QVERIFY(bench.start());
    QList<RdmDevice *> list{bench.device(a), bench.device(b)};
    KestrixUpgradeWidget widget(&list, &bench.control, QString());
    QSignalSpy sent(&widget, &KestrixUpgradeWidget::sendMessage);
    widget.findChild<QCheckBox *>("allCheckBox")->click();
    Prompt::setHandler([&](const Prompt::Request &) {
        Prompt::Answer answer;
        answer.path = write(m_dir, "m44.bin", firmware(44, 2, 3, 130));
        return answer;
    });
    QTest::mouseClick(widget.findChild<QPushButton *>("fileButton"), Qt::LeftButton);
    Prompt::setHandler({});
    QTest::mouseClick(widget.findChild<QPushButton *>("upgradeButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!widget.isRunning(), 30000);
    QVERIFY(bench.node.splitter(a).applied);
    // Not even a start request goes to the other model. It is still reported as not upgraded, so
    // the user does not take it for done.
    QVERIFY(bench.node.splitter(b).steps.isEmpty());
    QVERIFY(messages(sent).contains(QStringLiteral("%1 NOT correctly upgraded").arg(uidText(b))));
}

void tst_KestrixUpgradeWidget::singleMismatchIsNotApplied_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("checksum state 1") << "state";
    QTest::newRow("start refused") << "nack";
    QTest::newRow("silent on the checksum") << "silent";
}

void tst_KestrixUpgradeWidget::singleMismatchIsNotApplied()
{
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run");
    QFETCH(QString, fault);
    Bench bench;
    Splitter s;
    // Each row switches on one fault; -1 leaves a step undisturbed.
    s.checksumState1 = fault == "state";
    s.nackStep = fault == "nack" ? ScriptedSplitterNode::Start : -1;
    s.silentStep = fault == "silent" ? ScriptedSplitterNode::Checksum : -1;
    const T_Uid uid = bench.node.addSplitter(0x0501, s);
    QVERIFY(bench.start());
    QList<RdmDevice *> list{bench.device(uid)};
    QStringList errorLog;
    // Connected after discovery, so only messages of the upgrade are collected, and those of level
    // 0 are left out.
    connect(&bench.control, &RdmControl::sendRdmErrorMsg, this, [&errorLog](const QString &t, quint8 level) {
        if (level > 0)
            errorLog << t;
    });
    KestrixUpgradeWidget widget(&list, &bench.control, QString());
    widget.setTimeouts(1500, 2000);
    QSignalSpy sent(&widget, &KestrixUpgradeWidget::sendMessage);
    Prompt::setHandler([&](const Prompt::Request &) {
        Prompt::Answer answer;
        answer.path = write(m_dir, "bad.bin", firmware(44, 2, 3, 100));
        return answer;
    });
    QTest::mouseClick(widget.findChild<QPushButton *>("fileButton"), Qt::LeftButton);
    Prompt::setHandler({});
    QTest::mouseClick(widget.findChild<QPushButton *>("upgradeButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!widget.isRunning(), 30000);
    const Splitter &got = bench.node.splitter(uid);
    QVERIFY(!got.steps.contains(ScriptedSplitterNode::Apply));
    const QStringList said = messages(sent);
    // All three faults end in this time-out, including the refusal and the wrong state, which the
    // splitter does answer.
    QVERIFY(said.contains("ERROR: Upgrade timed out"));
    QVERIFY(said.contains(QStringLiteral("%1 NOT correctly upgraded").arg(uidText(uid))));
    if (fault == "state")
        QVERIFY(said.contains("checksum not OK 1"));
    if (fault == "nack") {
        // After a refused start no data may follow, and the refusal has to be visible in the
        // controller's error messages.
        QVERIFY(!got.steps.contains(ScriptedSplitterNode::Data));
        QVERIFY(!errorLog.filter("Nack").isEmpty());
    }
}

void tst_KestrixUpgradeWidget::automaticMode()
{
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run");
    Bench bench;
    const T_Uid good = bench.node.addSplitter(0x0601, Splitter());
    QVERIFY(bench.start());
    QList<RdmDevice *> list{bench.device(good)};

    // A bad file: nothing is sent and the dialog stays.
    {
        // The inner block destroys this dialog, and the widget as its child, before the second one
        // is made on the same device.
        QDialog dialog;
        auto *widget = new KestrixUpgradeWidget(&list, &bench.control, write(m_dir, "x.bin", "short"), &dialog);
        (new QVBoxLayout(&dialog))->addWidget(widget);
        dialog.show();
        // Leaves time for an automatic start that must not happen; checking at once would prove
        // nothing.
        QTest::qWait(500);
        QVERIFY(dialog.isVisible());
        QVERIFY(!widget->isStarted());
        QCOMPARE(logLines(*widget).last(), QStringLiteral("Invalid file size 5"));
    }
    QVERIFY(bench.node.splitter(good).steps.isEmpty());

    QDialog dialog;
    QStringList testLog;
    auto *widget = new KestrixUpgradeWidget(&list, &bench.control, write(m_dir, "auto.bin", firmware(44, 2, 3, 200)),
                                            &dialog);
    // Messages are collected from here on, before the event loop runs again.
    connect(widget, &KestrixUpgradeWidget::sendMessage, this, [&testLog](const QString &t) { testLog << t; });
    (new QVBoxLayout(&dialog))->addWidget(widget);
    dialog.show();
    // After a successful run the window closes the dialog around it. Both objects still exist, as
    // the dialog lives on the stack, so the widget can be asked afterwards.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 30000);
    QVERIFY(bench.node.splitter(good).applied);
    QVERIFY(widget->applyAcknowledged(list.first()));
    QCOMPARE(testLog.last(), QStringLiteral("Upgrade Apply Ack received"));
}

void tst_KestrixUpgradeWidget::screenshot()
{
    Quiet rig;
    auto *splitter = rig.addDevice(T_Uid::fromIds(0x7FF3, 0x46));
    splitter->setDeviceModelId(44);
    QList<RdmDevice *> list{splitter};
    KestrixUpgradeWidget widget(&list, &rig.control, QString());
    widget.show();
    // The picture is taken only after the window is on the screen. It is saved in the current
    // directory and not compared with anything.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QVERIFY(widget.grab().save(QDir::current().filePath("KestrixUpgradeWidget.png")));
}

// Creates the QApplication the widgets need. The moc file is included below because the class with
// Q_OBJECT is declared in this source file.
QTEST_MAIN(tst_KestrixUpgradeWidget)
#include "tst_KestrixUpgradeWidget.moc"
