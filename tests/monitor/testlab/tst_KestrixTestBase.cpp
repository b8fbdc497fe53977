// The two splitter production tests against the jig's test nodes (web forms
// and DMX in the test's namespace) and a splitter that answers the RDM
// controller's requests in the same process: the step walks, the RDM checks
// with their acknowledgements, the firmware upgrade and the data check.
#include "ArtNetEngine.h"
#include "ArtNetTestNode.h"
#include "GlobalVar.h"
#include "Kestrix16Test.h"
#include "Kestrix210Test.h"
#include "Prompt.h"
#include "Rdm.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "ScriptedArtNetNode.h"
#include "TestJig.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr int kRunTimeoutMs = 300000;
const T_Uid kControllerUid = T_Uid::fromIds(0x7FF0, 0x01020304);
const T_Uid kDutUid = T_Uid::fromIds(Rdm::corvaneEstaId, 0x00000101);
const T_Uid kOtherUid = T_Uid::fromIds(Rdm::corvaneEstaId, 0x00000102);

QList<QHostAddress> nodeAddresses()
{
    return {QHostAddress(QStringLiteral("127.0.0.2")), QHostAddress(QStringLiteral("127.0.0.3")),
            QHostAddress(QStringLiteral("127.0.0.4")), QHostAddress(QStringLiteral("127.0.0.5"))};
}

// Signal paths of the splitter: (driving, sensing) connector names.
using Paths = QList<QPair<QString, QString>>;

// How the splitter answers one parameter.
enum class Answer { Ack, Nack, Silent, Foreign };

quint16 pidOf(const ArtRdm &p)
{
    return ScriptedArtNetNode::pidOf(p);
}

QByteArray pdOf(const ArtRdm &p)
{
    return QByteArray(reinterpret_cast<const char *>(p.RdmData) + 23, p.RdmData[22]);
}

// The splitter in test mode with preset 2, as the jig is cabled to it: which
// connectors a connector feeds. Connectors are named by their port names.
// 1.6: the input and its thru are one line feeding the six outputs; an
// output in the test preset feeds back onto the input line. 2.10: the same
// per input, outputs 1 to 6 on input A, 7 to 10 on input B; without the rear
// cabling the back connectors are not on the jig.
struct SplitterCable {
    QStringList jigNames;                 // connector of each jig port
    QList<QStringList> lines;             // connectors of one input line
    QList<QStringList> outputs;           // outputs of each line
    QSet<QPair<QString, QString>> broken; // (driving, sensing) paths that fail

    QList<int> receivers(int driving) const
    {
        const QString from = jigNames.value(driving);
        QList<int> out;
        for (int l = 0; l < lines.size(); ++l) {
            const bool onLine = lines.at(l).contains(from);
            const bool isOutput = outputs.at(l).contains(from);
            if (!onLine && !isOutput)
                continue;
            for (int j = 0; j < jigNames.size(); ++j) {
                const QString to = jigNames.at(j);
                if (j == driving || broken.contains({from, to}))
                    continue;
                // A line feeds its outputs and its other connector; an output feeds its line only.
                if ((onLine && (lines.at(l).contains(to) || outputs.at(l).contains(to)))
                    || (isOutput && lines.at(l).contains(to)))
                    out << j;
            }
        }
        return out;
    }
};

QStringList outputNames(int first, int last)
{
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << QStringLiteral("Output %1").arg(i);
    return names;
}

SplitterCable cable16()
{
    SplitterCable c;
    c.jigNames = Kestrix16Test::splitterPortNames();
    c.lines = {{"Input", "Thru"}};
    c.outputs = {outputNames(1, 6)};
    return c;
}

SplitterCable cable210(bool rear)
{
    SplitterCable c;
    c.jigNames = Kestrix210Test::splitterPortNames();
    if (!rear)
        c.jigNames = c.jigNames.mid(2);
    c.lines = {{"Input A back", "Input A front"}, {"Input B back", "Input B front"}};
    c.outputs = {outputNames(1, 6), outputNames(7, 10)};
    return c;
}

// A splitter of the maker that answers the controller in-process: its
// answers go back through the controller's own parsing.
class FakeSplitter : public QObject
{
public:
    FakeSplitter(RdmControl *control, RdmDevice *dut, RdmDevice *other)
        : m_control(control)
        , m_dut(dut)
        , m_other(other)
    {
        connect(control, &RdmControl::sendArtRdm, this, &FakeSplitter::request);
    }

    QHash<quint16, Answer> answers;
    QHash<quint16, QByteArray> getData{{Rdm::pidKestrixCurrentButton, QByteArray::fromHex("0000")},
                                       {Rdm::pidKestrixPushedButton, QByteArray::fromHex("0001")}};
    quint8 checksumState = 0;
    QList<QPair<quint16, QByteArray>> requests;
    // Runs as each request arrives, before it is answered.
    std::function<void(quint16 pid)> onRequest;

    QList<QByteArray> dataOf(quint16 pid) const
    {
        QList<QByteArray> out;
        for (const auto &r : requests) {
            if (r.first == pid)
                out << r.second;
        }
        return out;
    }
    QList<quint16> pids() const
    {
        QList<quint16> out;
        for (const auto &r : requests) {
            if (r.first < Rdm::pidKestrixTestMode + 1)
                out << r.first;
        }
        return out;
    }

private:
    void request(const ArtRdm &packet, const QHostAddress &)
    {
        const quint16 pid = pidOf(packet);
        if (pid < Rdm::pidKestrixRecallPreset || pid > Rdm::pidKestrixUpgradeStart)
            return;
        requests << qMakePair(pid, pdOf(packet));
        if (onRequest)
            onRequest(pid);
        const Answer answer = answers.value(pid, Answer::Ack);
        if (answer == Answer::Silent)
            return;
        ScriptedArtNetNode::Reply reply;
        if (answer == Answer::Nack) {
            reply.responseType = 0x02;
            reply.pd = QByteArray::fromHex("0000");
        } else if (pid == Rdm::pidKestrixCurrentButton || pid == Rdm::pidKestrixPushedButton) {
            reply.pd = getData.value(pid);
        } else if (pid == Rdm::pidKestrixUpgradeStart) {
            reply.pd = QByteArray::fromHex("0000");
        } else if (pid == Rdm::pidKestrixUpgradeChecksum) {
            reply.pd = QByteArray(1, char(checksumState));
        }
        const ArtRdm response = ScriptedArtNetNode::makeResponse(packet, reply);
        QPointer<RdmControl> control = m_control;
        RdmDevice *other = m_other;
        // Over the wire an answer comes later, never inside the send.
        QTimer::singleShot(1, this, [control, response, answer, pid, other] {
            if (!control)
                return;
            if (answer != Answer::Foreign) {
                control->processArtRdm(response, QHostAddress(), ArtNet::Port);
                return;
            }
            // Another splitter on the same port acknowledges instead.
            switch (pid) {
            case Rdm::pidKestrixTestMode: emit control->kestrixTestModeEnableAck(other); break;
            case Rdm::pidKestrixLedColour: emit control->kestrixLedColourAck(other); break;
            case Rdm::pidKestrixRecallPreset: emit control->kestrixTestRcallPresetAck(other); break;
            case Rdm::pidKestrixCurrentButton: emit control->kestrixCurrentButtonAck(0, other); break;
            case Rdm::pidKestrixPushedButton: emit control->kestrixPushedButtonAck(1, other); break;
            default: break;
            }
        });
    }

    QPointer<RdmControl> m_control;
    RdmDevice *m_dut;
    RdmDevice *m_other;
};

// Records the steps a test runs.
template <class T>
class Probe : public T
{
public:
    explicit Probe(ArtNetEngine *engine)
        : T(engine)
    {
    }
    QList<int> visited;
    std::function<void(int step)> beforeStep;

protected:
    void step() override
    {
        const int s = this->currentStep();
        if (s >= 0 && s <= this->finalStep())
            visited << s;
        if (beforeStep)
            beforeStep(s);
        T::step();
    }
};

// The jig, the controller, the splitter and the prompt answers of one run.
struct Bench {
    Bench()
        : registry(GlobalVar::instance()->rdmDeviceData())
        , control(GlobalVar::instance()->networkDeviceData(), registry)
    {
        registry->clearData();
        registry->poolClock()->setManual(1000000);
        control.enableRdmTraffic(false);
        control.setUid(&kControllerUid);
        GlobalVar::instance()->setRdmController(&control);
        dut = addSplitter(kDutUid);
        other = addSplitter(kOtherUid);
        splitter = std::make_unique<FakeSplitter>(&control, dut, other);
        // The controller's queue, ticked fast.
        QObject::connect(&tick, &QTimer::timeout, &control, [this] {
            registry->poolClock()->advance(1000);
            control.handleRdmPoolTimeOut();
        });
        tick.start(2);
        Prompt::setHandler([this](const Prompt::Request &request) {
            prompts << request;
            Prompt::Answer answer;
            if (request.kind == Prompt::Kind::Dialog) {
                answer.dialogResult = dialogAnswer ? dialogAnswer() : int(QDialog::Rejected);
                return answer;
            }
            if (duringPrompt)
                duringPrompt(request);
            answer.button = request.text.startsWith(QLatin1String("Are all port LEDs"))
                ? ledAnswers.value(ledAsked++, QMessageBox::Yes)
                : QMessageBox::Yes;
            return answer;
        });
    }

    ~Bench()
    {
        Prompt::setHandler({});
        tick.stop();
        GlobalVar::instance()->setRdmController(nullptr);
        registry->clearData();
    }

    RdmDevice *addSplitter(const T_Uid &uid)
    {
        auto *device = new RdmDevice(nullptr, 1, 0, uid.toString(), uid);
        device->setDeviceModelId(Rdm::kestrixModelIdA);
        device->setUniqueModelId();
        registry->addRdmDevice(uid.toString(), device);
        return device;
    }

    bool start(const SplitterCable &model)
    {
        engine = std::make_unique<ArtNetEngine>(QHostAddress(QStringLiteral("127.0.0.1")), ArtNet::Port, 6, false);
        engine->setBcast(QStringLiteral("127.255.255.255"));
        if (!engine->connectSocket())
            return false;
        jig = std::make_unique<TestJig>(nodeAddresses(), QHostAddress(QStringLiteral("127.0.0.1")));
        cable = model;
        jig->setCable([this](int driving) { return cable.receivers(driving); });
        if (!jig->listen())
            return false;
        QSettings settings;
        for (const QString &group : {QStringLiteral("Kestrix16"), QStringLiteral("Kestrix210")}) {
            settings.remove(group);
            for (int n = 0; n < 4; ++n)
                settings.setValue(QStringLiteral("%1/testip%2").arg(group).arg(n + 1), nodeAddresses().at(n).toString());
        }
        return true;
    }

    QList<QByteArray> forms(int node) const
    {
        QList<QByteArray> out;
        for (const ArtNetTestNode::Request &r : jig->node(node)->requests())
            out << r.target;
        return out;
    }

    QStringList promptTexts() const
    {
        QStringList out;
        for (const Prompt::Request &r : prompts) {
            if (r.kind != Prompt::Kind::Dialog)
                out << r.text;
        }
        return out;
    }

    RdmDeviceData *registry;
    RdmControl control;
    RdmDevice *dut = nullptr;
    RdmDevice *other = nullptr;
    std::unique_ptr<FakeSplitter> splitter;
    QTimer tick;
    std::unique_ptr<ArtNetEngine> engine;
    std::unique_ptr<TestJig> jig;
    SplitterCable cable;
    QList<Prompt::Request> prompts;
    std::function<int()> dialogAnswer;
    std::function<void(const Prompt::Request &)> duringPrompt;
    QList<QMessageBox::StandardButton> ledAnswers;
    int ledAsked = 0;
};

QStringList run(KestrixTestBase &test, int timeoutMs = kRunTimeoutMs)
{
    QStringList lines;
    QObject::connect(&test, &RbxTest::sendText, &test, [&lines](const QString &line) { lines << line; });
    QSignalSpy finished(&test, &RbxTest::testFinished);
    test.startTest();
    if (!finished.wait(timeoutMs) && finished.isEmpty())
        qWarning() << "the run did not finish; lines so far:" << lines;
    QObject::disconnect(&test, &RbxTest::sendText, &test, nullptr);
    return lines;
}

QStringList matching(const QStringList &lines, const QString &prefix)
{
    QStringList out;
    for (const QString &line : lines) {
        if (line.startsWith(prefix))
            out << line;
    }
    return out;
}

void commandLine(const QStringList &options)
{
    GlobalVar::instance()->parseCommandLine(QStringList{QStringLiteral("TessaraMonitor")} + options);
}

QList<int> range(int first, int last)
{
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out << i;
    return out;
}

QList<int> repeated(const QList<int> &steps, int times)
{
    QList<int> out;
    for (int i = 0; i < times; ++i)
        out += steps;
    return out;
}

std::unique_ptr<KestrixTestBase> makeTest(int model, ArtNetEngine *engine, QList<int> **visited,
                                          std::function<void(int)> **beforeStep)
{
    if (model == 16) {
        auto test = std::make_unique<Probe<Kestrix16Test>>(engine);
        *visited = &test->visited;
        *beforeStep = &test->beforeStep;
        return test;
    }
    auto test = std::make_unique<Probe<Kestrix210Test>>(engine);
    *visited = &test->visited;
    *beforeStep = &test->beforeStep;
    return test;
}

const QString kUid = kDutUid.toString();

} // namespace

Q_DECLARE_METATYPE(Answer)

class tst_KestrixTestBase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void stepWalk_data();
    void stepWalk();
    void setupDialog_data();
    void setupDialog();
    void rdmConfigurationForm_data();
    void rdmConfigurationForm();
    void acknowledgements_data();
    void acknowledgements();
    void noAcknowledgement_data();
    void noAcknowledgement();
    void buttonStates_data();
    void buttonStates();
    void registryClearedDuringRun();
    void firmware_data();
    void firmware();
    void dataCheck_data();
    void dataCheck();
};

void tst_KestrixTestBase::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run for the jig's addresses");
    QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCo"));
    QCoreApplication::setApplicationName(QStringLiteral("TessaraMonitor"));
    ArtNet::registerMetaTypes();
}

void tst_KestrixTestBase::cleanupTestCase()
{
    commandLine({});
}

void tst_KestrixTestBase::stepWalk_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<int>>("visited");
    QTest::addColumn<QList<quint16>>("pids");
    QTest::addColumn<QList<int>>("forms"); // per test node
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("waitsMs");

    const QString ip16 = QStringLiteral("IP settings -> IP1: 127.0.0.2 -- IP 2: 127.0.0.3");
    const QString ip210 = ip16 + QStringLiteral(" -- IP 3: 127.0.0.4 -- IP 4: 127.0.0.5");
    const QString rdmLine = QStringLiteral("--> Setting node for RDM operation");
    const quint16 mode = Rdm::pidKestrixTestMode, led = Rdm::pidKestrixLedColour, preset = Rdm::pidKestrixRecallPreset;

    // The waits of the real run: 1 s, 2 s, 1 s and 2 s.
    QTest::newRow("1.6 no UID, no option")
        << 16 << QStringList{} << (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 14, 15, 16, 20, 22, 23, 24, 25, 26, 27, 28})
        << QList<quint16>{} << QList<int>{0, 0} << QStringList{ip16} << 0;
    QTest::newRow("2.10 UID, no option")
        << 210 << QStringList{"-testrdmuid", kUid}
        << (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 14, 15, 16, 22, 26, 27, 28, 29, 30, 31, 32, 33})
        << QList<quint16>{} << QList<int>{2, 0, 0, 0} << QStringList{ip210, rdmLine, rdmLine} << 1;
    QTest::newRow("1.6 no UID, -testled")
        << 16 << QStringList{"-testled"}
        << (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 14, 15, 16, 20, 22, 23, 24, 25, 26, 27, 28})
        << QList<quint16>{} << QList<int>{0, 0} << QStringList{ip16, "--> ERROR::RdmTest: No RDM UID"} << 1;
    const QStringList ledRun{ip16,
                             rdmLine,
                             "--> Sending RDM Test Mode enabled",
                             "--> RDM Test Mode Ack",
                             "--> Testing LEDs to Red",
                             "--> OK",
                             "--> Testing LEDs to Green",
                             "--> ERROR::LedTest Green: FAILED",
                             "--> Testing LEDs to Blue",
                             "--> OK",
                             rdmLine,
                             "--> Sending RDM Test Mode disabled",
                             "--> RDM Test Mode Ack"};
    QTest::newRow("1.6 -testled")
        << 16 << QStringList{"-testrdmuid", kUid, "-testled"}
        << (range(0, 16) + QList<int>{20} + range(22, 28)) << QList<quint16>{mode, led, led, led, mode}
        << QList<int>{2, 0} << ledRun << 1;
    QList<int> ports16 = range(0, 6) + QList<int>{7, 9, 11, 13, 14, 15} + repeated(range(16, 19), 8) + range(20, 28);
    QTest::newRow("1.6 -testports")
        << 16 << QStringList{"-testrdmuid", kUid, "-testports"} << ports16 << QList<quint16>{mode, preset, mode}
        << QList<int>{2 + 8 + 1, 8 + 1} << QStringList{} << 1;
    QList<int> ports210 = range(0, 6) + QList<int>{7, 9, 11, 13, 14, 15} + repeated(range(16, 21), 14) + range(22, 33);
    QTest::newRow("2.10 -testports -testreboot")
        << 210 << QStringList{"-testrdmuid", kUid, "-testports", "-testreboot"} << ports210
        << QList<quint16>{mode, preset, mode} << QList<int>{2 + 14 + 1 + 1, 14 + 1, 14 + 1 + 1, 14 + 1} << QStringList{}
        << 1;
    QTest::newRow("2.10 no UID, -testports")
        << 210 << QStringList{"-testports"} << (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 14, 15} + repeated(range(16, 21), 14) + range(22, 33))
        << QList<quint16>{} << QList<int>{14 + 1, 14 + 1, 14 + 1, 14 + 1}
        << QStringList{} << 1;
}

// Which steps run, what goes to the splitter and to the test nodes, and
// what the log says, for the option sets of a production line.
void tst_KestrixTestBase::stepWalk()
{
    QFETCH(int, model);
    QFETCH(QStringList, options);
    QFETCH(QList<int>, visited);
    QFETCH(QList<quint16>, pids);
    QFETCH(QList<int>, forms);
    QFETCH(QStringList, lines);
    QFETCH(int, waitsMs);

    commandLine(options + QStringList{"-testnoconfig"});
    Bench bench;
    QVERIFY(bench.start(model == 16 ? cable16() : cable210(true)));
    bench.ledAnswers = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Yes};
    QList<int> *steps = nullptr;
    std::function<void(int)> *hook = nullptr;
    auto test = makeTest(model, bench.engine.get(), &steps, &hook);
    if (waitsMs > 0)
        test->setDiscoveryWaits(waitsMs, waitsMs);
    QSignalSpy total(test.get(), &RbxTest::updateTotalProgress);
    QElapsedTimer clock;
    clock.start();

    const QStringList log = run(*test);
    QCOMPARE(*steps, visited);
    // Four waits of 1 s, 2 s, 1 s and 2 s; Qt's coarse timers may end up to 5 % early.
    if (waitsMs == 0)
        QVERIFY2(clock.elapsed() >= 5500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(bench.splitter->pids(), pids);
    for (int n = 0; n < forms.size(); ++n)
        QCOMPARE(bench.forms(n).size(), forms.at(n));
    if (!lines.isEmpty())
        QCOMPARE(log, lines);
    QCOMPARE(matching(log, QStringLiteral("--> ERROR Port error")), QStringList());
    QCOMPARE(total.last().at(0).toInt(), 0);
    QCOMPARE(total.last().at(1).toInt(), model == 16 ? 28 : 33);
    QCOMPARE(test->currentStep(), 0);
    QCOMPARE(test->dut(), nullptr);

    if (pids.contains(Rdm::pidKestrixLedColour)) {
        // Red, green, blue, byte for byte.
        QCOMPARE(bench.splitter->dataOf(Rdm::pidKestrixLedColour),
                 (QList<QByteArray>{QByteArray::fromHex("ff0000ffffff01"), QByteArray::fromHex("00ff00ffffff02"),
                                    QByteArray::fromHex("0000ffffffff04")}));
        QCOMPARE(bench.promptTexts(), (QStringList{"Are all port LEDs, Red?", "Are all port LEDs, Green?",
                                                   "Are all port LEDs, Blue?"}));
    }
    if (pids.contains(Rdm::pidKestrixTestMode)) {
        QCOMPARE(bench.splitter->dataOf(Rdm::pidKestrixTestMode),
                 (QList<QByteArray>{QByteArray::fromHex("01"), QByteArray::fromHex("00")}));
    }
    if (pids.contains(Rdm::pidKestrixRecallPreset))
        QCOMPARE(bench.splitter->dataOf(Rdm::pidKestrixRecallPreset), QList<QByteArray>{QByteArray::fromHex("02")});
    // The restore phase leaves every port of every test node an input.
    if (options.contains(QStringLiteral("-testports"))) {
        for (int n = 0; n < forms.size(); ++n) {
            for (int p = 0; p < ArtNetTestNode::PortCount; ++p) {
                const bool rdmPort = n == 0 && p < (model == 16 ? 1 : 2) && options.contains("-testrdmuid");
                QCOMPARE(bench.jig->node(n)->portSetup(p).output, rdmPort);
            }
        }
    }
    if (options.contains(QStringLiteral("-testreboot"))) {
        QCOMPARE(bench.jig->node(0)->reboots(), 1);
        QCOMPARE(bench.jig->node(2)->reboots(), 1);
        QCOMPARE(bench.jig->node(1)->reboots() + bench.jig->node(3)->reboots(), 0);
    }
}

void tst_KestrixTestBase::setupDialog_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("accept");

    QTest::newRow("1.6 accepted") << 16 << true;
    QTest::newRow("1.6 cancelled") << 16 << false;
    QTest::newRow("2.10 accepted") << 210 << true;
    QTest::newRow("2.10 cancelled") << 210 << false;
}

// The dialog's UID is used but never stored; Cancel keeps the stored
// addresses and the UID of the command line.
void tst_KestrixTestBase::setupDialog()
{
    QFETCH(int, model);
    QFETCH(bool, accept);

    commandLine({"-testrdmuid", "00:00:00:00:00:09", "-testled"});
    Bench bench;
    QVERIFY(bench.start(model == 16 ? cable16() : cable210(true)));
    const QString group = model == 16 ? QStringLiteral("Kestrix16") : QStringLiteral("Kestrix210");
    QStringList shown;
    bench.dialogAnswer = [&] {
        QDialog *dialog = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *d = qobject_cast<QDialog *>(w); d && d->objectName() == QLatin1String("testNodeAddresses"))
                dialog = d;
        }
        if (!dialog)
            return int(QDialog::Rejected);
        for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
            shown << edit->objectName() + '=' + edit->text();
        if (!accept)
            return int(QDialog::Rejected);
        dialog->findChild<QLineEdit *>(QStringLiteral("rdmUid"))->setText(kUid);
        dialog->findChild<QCheckBox *>(QStringLiteral("quick"))->setChecked(true);
        return int(QDialog::Accepted);
    };
    QList<int> *steps = nullptr;
    std::function<void(int)> *hook = nullptr;
    auto test = makeTest(model, bench.engine.get(), &steps, &hook);
    test->setDiscoveryWaits(1, 1);
    test->setAckTimeout(60000);

    const QStringList log = run(*test);
    QVERIFY(shown.contains(QStringLiteral("rdmUid=00:00:00:00:00:09")));
    QVERIFY(shown.contains(QStringLiteral("ip2=127.0.0.3")));
    QCOMPARE(shown.filter(QStringLiteral("ip")).size(), model == 16 ? 2 : 4);
    if (accept) {
        QCOMPARE(test->rdmUidText(), kUid);
        QCOMPARE(bench.splitter->pids().size(), 5);
    } else {
        // The UID of the command line finds nobody: the test stops at step 6.
        QCOMPARE(test->rdmUidText(), QStringLiteral("00:00:00:00:00:09"));
        QCOMPARE(matching(log, QStringLiteral("ERROR Unable to find RDM UID")),
                 (QStringList{"ERROR Unable to find RDM UID 00:00:00:00:00:09",
                              "ERROR Unable to find RDM UID 00:00:00:00:00:09"}));
        QVERIFY(log.contains(QStringLiteral("!!! Test stopped !!!")));
    }
    QSettings settings;
    settings.beginGroup(group);
    QCOMPARE(settings.value(QStringLiteral("quick")).toBool(), accept);
    QCOMPARE(settings.value(QStringLiteral("testip1")).toString(), QStringLiteral("127.0.0.2"));
    for (const QString &key : settings.allKeys())
        QVERIFY2(!settings.value(key).toString().contains(QStringLiteral(":")), qPrintable(key));
}

void tst_KestrixTestBase::rdmConfigurationForm_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QByteArray>("form");

    QTest::newRow("1.6: port 0 RDM") << 16
                                     << QByteArray("inout0=1&protocol0=0&universe0=0&mode0=12&merge0=-1&legend0=output+1"
                                                   "&rdm0=1&rdmPoll0=1"
                                                   "&inout1=0&protocol1=0&universe1=1&mode1=1&merge1=-1&legend1=input+2"
                                                   "&inout2=0&protocol2=0&universe2=2&mode2=1&merge2=-1&legend2=input+3"
                                                   "&inout3=0&protocol3=0&universe3=3&mode3=1&merge3=-1&legend3=input+4"
                                                   "&submitted=1&save=Submit+Changes&mask=255.0.0.0&port=1936"
                                                   "&short_name=RDM%20Out&long_name=RDM%20Output&rdmip=0.0.0.0"
                                                   "&node=1&ip=127.0.0.2");
    QTest::newRow("2.10: ports 0 and 1 RDM")
        << 210
        << QByteArray("inout0=1&protocol0=0&universe0=0&mode0=12&merge0=-1&legend0=output+1&rdm0=1&rdmPoll0=1"
                      "&inout1=1&protocol1=0&universe1=1&mode1=12&merge1=-1&legend1=output+2&rdm1=1&rdmPoll1=1"
                      "&inout2=0&protocol2=0&universe2=2&mode2=1&merge2=-1&legend2=input+3"
                      "&inout3=0&protocol3=0&universe3=3&mode3=1&merge3=-1&legend3=input+4"
                      "&submitted=1&save=Submit+Changes&mask=255.0.0.0&port=1936"
                      "&short_name=RDM%20Out&long_name=RDM%20Output&rdmip=0.0.0.0&node=1&ip=127.0.0.2");
}

// The RDM configuration of test node 1, byte for byte, at the start and in
// the restore phase.
void tst_KestrixTestBase::rdmConfigurationForm()
{
    QFETCH(int, model);
    QFETCH(QByteArray, form);

    commandLine({"-testnoconfig", "-testrdmuid", kUid});
    Bench bench;
    QVERIFY(bench.start(model == 16 ? cable16() : cable210(true)));
    QList<int> *steps = nullptr;
    std::function<void(int)> *hook = nullptr;
    auto test = makeTest(model, bench.engine.get(), &steps, &hook);
    test->setDiscoveryWaits(1, 1);
    run(*test);
    const QList<ArtNetTestNode::Request> &requests = bench.jig->node(0)->requests();
    QCOMPARE(requests.size(), 2);
    for (const ArtNetTestNode::Request &r : requests) {
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.target, QByteArray("/cgi-bin/setup_node.cgi"));
        QCOMPARE(r.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(r.body, form);
    }
}

void tst_KestrixTestBase::acknowledgements_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("another splitter's LED acknowledgement") << "foreign";
    QTest::newRow("duplicate during the question") << "duplicate";
    QTest::newRow("late, after Stop") << "afterStop";
}

// Only the acknowledgement of the DUT to the step that asked counts, once;
// the test-mode-off step of the restore phase still runs.
void tst_KestrixTestBase::acknowledgements()
{
    QFETCH(QString, kind);

    commandLine({"-testnoconfig", "-testrdmuid", kUid, "-testled"});
    Bench bench;
    QVERIFY(bench.start(cable16()));
    QList<int> *steps = nullptr;
    std::function<void(int)> *hook = nullptr;
    auto test = makeTest(16, bench.engine.get(), &steps, &hook);
    test->setDiscoveryWaits(1, 1);
    test->setAckTimeout(1500);
    KestrixTestBase *t = test.get();
    RdmControl *control = &bench.control;
    RdmDevice *dut = bench.dut;

    if (kind == QLatin1String("foreign")) {
        bench.splitter->answers.insert(Rdm::pidKestrixLedColour, Answer::Foreign);
    } else if (kind == QLatin1String("duplicate")) {
        bench.duringPrompt = [control, dut](const Prompt::Request &request) {
            if (request.text.startsWith(QLatin1String("Are all port LEDs")))
                emit control->kestrixLedColourAck(dut);
        };
    } else {
        bench.splitter->answers.insert(Rdm::pidKestrixLedColour, Answer::Silent);
        bench.splitter->onRequest = [t, control, dut](quint16 pid) {
            if (pid != Rdm::pidKestrixLedColour)
                return;
            QTimer::singleShot(0, t, [t, control, dut] {
                t->stopTest();
                emit control->kestrixLedColourAck(dut);
                emit control->kestrixTestModeEnableAck(dut);
            });
        };
    }

    const QStringList log = run(*test);
    const quint16 mode = Rdm::pidKestrixTestMode, led = Rdm::pidKestrixLedColour;
    if (kind == QLatin1String("duplicate")) {
        QCOMPARE(bench.splitter->pids(), (QList<quint16>{mode, led, led, led, mode}));
        QCOMPARE(bench.promptTexts().size(), 3);
        QCOMPARE(*steps, range(0, 16) + QList<int>{20} + range(22, 28));
        QCOMPARE(matching(log, QStringLiteral("--> ERROR")), QStringList());
    } else {
        // The run waits at the red step; nothing else advances it.
        QCOMPARE(bench.splitter->pids(), (QList<quint16>{mode, led, mode}));
        QVERIFY(!log.contains(QStringLiteral("--> Testing LEDs to Green")));
        QVERIFY(bench.promptTexts().isEmpty());
        QCOMPARE(*steps, range(0, 7) + QList<int>{20} + range(22, 28));
        const QStringList errors = matching(log, QStringLiteral("--> ERROR"));
        if (kind == QLatin1String("foreign"))
            QCOMPARE(errors, (QStringList{"--> ERROR::RdmTest: No acknowledgement for PID 0xDFF9",
                                          "--> ERROR::Test stopped"}));
        else
            QCOMPARE(errors, QStringList{"--> ERROR::Test stopped"});
        QCOMPARE(log.mid(log.size() - 2),
                 (QStringList{"--> Sending RDM Test Mode disabled", "--> RDM Test Mode Ack"}));
    }
}

void tst_KestrixTestBase::noAcknowledgement_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("pid");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QList<int>>("visited");

    const QString stopped = QStringLiteral("--> ERROR::Test stopped");
    auto none = [](const char *pid) { return QStringLiteral("--> ERROR::RdmTest: No acknowledgement for PID %1").arg(pid); };
    // Test mode silent also in the restore phase: its step logs and the run goes on.
    QTest::newRow("test mode silent") << QStringList{"-testled"} << int(Rdm::pidKestrixTestMode) << Answer::Silent
                                      << QStringList{none("0xDFFA"), stopped, none("0xDFFA")}
                                      << (range(0, 6) + QList<int>{20} + range(22, 28));
    QTest::newRow("LED NACK") << QStringList{"-testled"} << int(Rdm::pidKestrixLedColour) << Answer::Nack
                              << QStringList{none("0xDFF9"), stopped} << (range(0, 7) + QList<int>{20} + range(22, 28));
    QTest::newRow("current button silent") << QStringList{"-testinterface"} << int(Rdm::pidKestrixCurrentButton)
                                           << Answer::Silent << QStringList{none("0xDFF8"), stopped}
                                           << (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 20} + range(22, 28));
    QTest::newRow("pushed button NACK") << QStringList{"-testinterface"} << int(Rdm::pidKestrixPushedButton)
                                        << Answer::Nack << QStringList{none("0xDFF7"), stopped}
                                        << (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 14, 20} + range(22, 28));
    QTest::newRow("preset NACK") << QStringList{"-testports"} << int(Rdm::pidKestrixRecallPreset) << Answer::Nack
                                 << QStringList{none("0xDFF6"), stopped}
                                 << (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 14, 15} + range(20, 28));
}

// A splitter that does not acknowledge: the error line names the parameter,
// the restore phase runs and the run ends.
void tst_KestrixTestBase::noAcknowledgement()
{
    QFETCH(QStringList, options);
    QFETCH(int, pid);
    QFETCH(Answer, answer);
    QFETCH(QStringList, errors);
    QFETCH(QList<int>, visited);

    commandLine(QStringList{"-testnoconfig", "-testrdmuid", kUid} + options);
    Bench bench;
    QVERIFY(bench.start(cable16()));
    bench.splitter->answers.insert(quint16(pid), answer);
    QList<int> *steps = nullptr;
    std::function<void(int)> *hook = nullptr;
    auto test = makeTest(16, bench.engine.get(), &steps, &hook);
    test->setDiscoveryWaits(1, 1);
    test->setAckTimeout(1000);
    const QStringList log = run(*test);
    QCOMPARE(matching(log, QStringLiteral("--> ERROR")), errors);
    QCOMPARE(*steps, visited);
    QVERIFY(!log.contains(QStringLiteral("--> OK")));
}

void tst_KestrixTestBase::buttonStates_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<QByteArray>("pushed");
    QTest::addColumn<QStringList>("lines");

    const QString currentOk = QStringLiteral("--> Current Button state OK");
    const QString pushedOk = QStringLiteral("--> Pushed Button state OK");
    auto currentBad = [](int v) { return QStringLiteral("--> ERROR:: Current button state %1").arg(v); };
    auto pushedBad = [](int v) { return QStringLiteral("--> ERROR:: Pushed button state %1").arg(v); };
    QTest::newRow("1.6 idle 0, pushed 1") << 16 << QByteArray("0000") << QByteArray("0001")
                                          << QStringList{currentOk, pushedOk};
    QTest::newRow("1.6 idle 1, pushed 0") << 16 << QByteArray("0001") << QByteArray("0000")
                                          << QStringList{currentBad(1), pushedBad(0)};
    QTest::newRow("2.10 pushed 4095") << 210 << QByteArray("0000") << QByteArray("0fff")
                                      << QStringList{currentOk, pushedOk};
    QTest::newRow("2.10 pushed 4094") << 210 << QByteArray("0000") << QByteArray("0ffe")
                                      << QStringList{currentOk, pushedBad(4094)};
    // Answers without their two bytes pass no check.
    QTest::newRow("1.6 PDL 0 and 1") << 16 << QByteArray("") << QByteArray("01")
                                     << QStringList{currentBad(65535), pushedBad(65535)};
    QTest::newRow("2.10 PDL 1 and 0") << 210 << QByteArray("00") << QByteArray("")
                                      << QStringList{currentBad(65535), pushedBad(65535)};
}

void tst_KestrixTestBase::buttonStates()
{
    QFETCH(int, model);
    QFETCH(QByteArray, current);
    QFETCH(QByteArray, pushed);
    QFETCH(QStringList, lines);

    commandLine({"-testnoconfig", "-testrdmuid", kUid, "-testinterface"});
    Bench bench;
    QVERIFY(bench.start(model == 16 ? cable16() : cable210(true)));
    bench.splitter->getData = {{Rdm::pidKestrixCurrentButton, QByteArray::fromHex(current)},
                               {Rdm::pidKestrixPushedButton, QByteArray::fromHex(pushed)}};
    QList<int> *steps = nullptr;
    std::function<void(int)> *hook = nullptr;
    auto test = makeTest(model, bench.engine.get(), &steps, &hook);
    test->setDiscoveryWaits(1, 1);
    test->setAckTimeout(60000);
    const QStringList log = run(*test);
    QStringList results;
    for (const QString &line : log) {
        if (line.startsWith(QLatin1String("--> ERROR::")) || line.startsWith(QLatin1String("--> Current Button"))
            || line.startsWith(QLatin1String("--> Pushed Button")))
            results << line;
    }
    QCOMPARE(results, lines);
    QCOMPARE(bench.promptTexts(), QStringList{model == 16 ? "Push the input button once." : "Push all 12 buttons once."});
    // The prompt comes before the read of the pushed buttons.
    const int asked = log.indexOf(QStringLiteral("--> Getting pushed button state"));
    QVERIFY(asked > log.indexOf(QStringLiteral("--> Getting current button state")));
}

// New or Open during a run deletes the devices: the run drops its DUT and no
// request goes to the deleted record.
void tst_KestrixTestBase::registryClearedDuringRun()
{
    commandLine({"-testnoconfig", "-testrdmuid", kUid, "-testled"});
    Bench bench;
    QVERIFY(bench.start(cable16()));
    RdmDeviceData *registry = bench.registry;
    bench.duringPrompt = [registry](const Prompt::Request &request) {
        if (request.text == QLatin1String("Are all port LEDs, Red?"))
            registry->clearData();
    };
    QList<int> *steps = nullptr;
    std::function<void(int)> *hook = nullptr;
    auto test = makeTest(16, bench.engine.get(), &steps, &hook);
    test->setDiscoveryWaits(1, 1);
    test->setAckTimeout(60000);
    const QStringList log = run(*test);
    QCOMPARE(bench.splitter->pids(), (QList<quint16>{Rdm::pidKestrixTestMode, Rdm::pidKestrixLedColour}));
    QCOMPARE(matching(log, QStringLiteral("ERROR Unable")),
             (QStringList{"ERROR Unable to find RDM UID " + kUid, "ERROR Unable to find RDM UID " + kUid}));
    QCOMPARE(*steps, range(0, 9) + QList<int>{20} + range(22, 28));
}

void tst_KestrixTestBase::firmware_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QStringList>("windowLines");

    QTest::newRow("good file") << "good" << false
                               << QStringList{"Send upgrade CRC",
                                              "CRC Ack received state: 0", "Upgrade Apply Ack received"};
    QTest::newRow("refused file") << "refused" << true << QStringList{};
    QTest::newRow("silent splitter") << "silent" << true << QStringList{"ERROR: Upgrade timed out"};
    QTest::newRow("checksum state 1") << "checksum" << true
                                      << QStringList{"CRC Ack received state: 1", "checksum not OK 1",
                                                     "ERROR: Upgrade timed out"};
}

// The outcome of the upgrade reaches the test log; the run goes on with step 6.
void tst_KestrixTestBase::firmware()
{
    QFETCH(QString, kind);
    QFETCH(bool, failed);
    QFETCH(QStringList, windowLines);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("splitter.bin"));
    {
        QByteArray header(43, '\0');
        const QByteArray label = kind == QLatin1String("refused") ? "other" : "corvane";
        header.replace(0, label.size(), label);
        const QByteArray image(300, 'x');
        header[32] = char(Rdm::kestrixModelIdA >> 8);
        header[33] = char(Rdm::kestrixModelIdA & 0xFF);
        header[37] = 2;                                 // version 2
        header[41] = char(image.size() >> 8);           // length, big-endian
        header[42] = char(image.size() & 0xFF);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(header + image + QByteArray::fromHex("1234"));
    }
    commandLine({"-testnoconfig", "-testrdmuid", kUid, "-testfirmware", path});
    Bench bench;
    QVERIFY(bench.start(cable16()));
    if (kind == QLatin1String("silent"))
        bench.splitter->answers.insert(Rdm::pidKestrixUpgradeStart, Answer::Silent);
    if (kind == QLatin1String("checksum"))
        bench.splitter->checksumState = 1;
    QList<int> *steps = nullptr;
    std::function<void(int)> *hook = nullptr;
    auto test = makeTest(16, bench.engine.get(), &steps, &hook);
    test->setDiscoveryWaits(1, 1);
    test->setUpgradeTimeouts(1500, 1500);
    const QStringList log = run(*test);

    QCOMPARE(log.at(2), QStringLiteral("--> Starting firmware upgrade over RDM %1").arg(path));
    QCOMPARE(matching(log, QStringLiteral("--> ERROR")),
             failed ? QStringList{"--> ERROR::FirmwareUpgrade: FAILED"} : QStringList{});
    for (const QString &line : windowLines)
        QVERIFY2(log.contains(line), qPrintable(line));
    QCOMPARE(*steps, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 14, 15, 16, 20, 22, 23, 24, 25, 26, 27, 28}));
    const int blocks = bench.splitter->dataOf(Rdm::pidKestrixUpgradeData).size();
    QCOMPARE(blocks, kind == QLatin1String("good") || kind == QLatin1String("checksum") ? 3 : 0);
    QCOMPARE(bench.splitter->dataOf(Rdm::pidKestrixUpgradeApply).size(), kind == QLatin1String("good") ? 1 : 0);
}

void tst_KestrixTestBase::dataCheck_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("rear");
    QTest::addColumn<Paths>("broken");
    QTest::addColumn<QStringList>("lines");

    auto line = [](const QString &driving, const QString &sensing) {
        return QStringLiteral("--> ERROR Port error:\tDriving (%1)\t--\tSensing (%2)").arg(driving, sensing);
    };
    QTest::newRow("1.6 healthy") << 16 << true << Paths{} << QStringList{};
    QTest::newRow("1.6 input to output 3")
        << 16 << true << Paths{{"Input", "Output 3"}} << QStringList{line("Input", "Output 3")};
    // An output that leaks onto another output; the passes of outputs 5 and 6 are not compared.
    QTest::newRow("1.6 output 2 to thru, output 6 to input")
        << 16 << true << Paths{{"Output 2", "Thru"}, {"Output 6", "Input"}} << QStringList{line("Output 2", "Thru")};
    QTest::newRow("2.10 healthy") << 210 << true << Paths{} << QStringList{};
    QTest::newRow("2.10 A front to output 4, output 9 to B back")
        << 210 << true << Paths{{"Input A front", "Output 4"}, {"Output 9", "Input B back"}}
        << QStringList{line("Input A front", "Output 4"), line("Output 9", "Input B back")};
    QTest::newRow("2.10 no rear healthy") << 210 << false << Paths{} << QStringList{};
    QTest::newRow("2.10 no rear output 4 to A front")
        << 210 << false << Paths{{"Output 4", "Input A front"}} << QStringList{line("Output 4", "Input A front")};
}

// Every connector drives once; a broken path gives exactly its line with
// the connectors' names.
void tst_KestrixTestBase::dataCheck()
{
    QFETCH(int, model);
    QFETCH(bool, rear);
    QFETCH(Paths, broken);
    QFETCH(QStringList, lines);

    commandLine(QStringList{"-testnoconfig", "-testrdmuid", kUid, "-testports"} + (rear ? QStringList{} : QStringList{"-testnorear"}));
    Bench bench;
    SplitterCable cable = model == 16 ? cable16() : cable210(rear);
    for (const auto &path : broken)
        cable.broken.insert(path);
    QVERIFY(bench.start(cable));
    QList<int> *steps = nullptr;
    std::function<void(int)> *hook = nullptr;
    auto test = makeTest(model, bench.engine.get(), &steps, &hook);
    test->setDiscoveryWaits(1, 1);
    const QStringList log = run(*test);
    QCOMPARE(matching(log, QStringLiteral("--> ERROR")), lines);
    const int passes = model == 16 ? 8 : (rear ? 14 : 12);
    QCOMPARE(steps->count(model == 16 ? 18 : 20), passes);
    QCOMPARE(matching(log, QStringLiteral("--> End data test")),
             QStringList{rear ? "--> End data test" : "--> End data test with No rear"});
}

QTEST_MAIN(tst_KestrixTestBase)
#include "tst_KestrixTestBase.moc"
