// The splitter production tests through the splitter jig: test node 1 turns
// into an RDM output when its form arrives and carries the scripted
// splitters' answers through the real engine and RDM controller. The step
// walks, the RDM checks with their acknowledgements and the firmware upgrade.
#include "ArtNetTestNode.h"
#include "GlobalVar.h"
#include "KestrixTestRun.h"
#include "RdmDeviceData.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

using namespace KestrixTestRun;
using Reaction = ScriptedSplitterNode::Reaction;
using TestAnswer = ScriptedSplitterNode::TestAnswer;

// Makes Reaction usable inside a QVariant, which carries the reaction column from
// noAcknowledgement_data() to its QFETCH. The macro has to stand at global scope, so it cannot
// move into the unnamed namespace below.
Q_DECLARE_METATYPE(ScriptedSplitterNode::Reaction)

namespace {

constexpr quint32 kDutId = 0x01020304;
// Differs from kDutId in the last byte only, so the second splitter of acknowledgements() has its
// own UID and a comparison of just part of the ID would confuse the two.
constexpr quint32 kOtherId = 0x01020305;
// Short discovery waits: the jig answers at once.
constexpr int kLeadMs = 300;
constexpr int kWaitMs = 1500;
// The tables are filled before a fixture exists, so the real UID text is not known there.
// withUid() puts it in once the test function has its splitter.
const QString kUid = QStringLiteral("DUT"); // the DUT's UID text in the tables

const quint16 kMode = ScriptedSplitterNode::TestModePid;
const quint16 kLed = ScriptedSplitterNode::LedColourPid;
const quint16 kCurrent = ScriptedSplitterNode::CurrentButtonPid;
const quint16 kPushed = ScriptedSplitterNode::PushedButtonPid;
const quint16 kPreset = ScriptedSplitterNode::RecallPresetPid;

// Swaps each option that is exactly the placeholder for the real UID. The list is taken by value,
// so the row's own data stays as it was, and a list without the placeholder comes back unchanged.
QStringList withUid(QStringList options, const QString &uid)
{
    for (QString &o : options) {
        if (o == kUid)
            o = uid;
    }
    return options;
}

// Builds the expected log line for a parameter without acknowledgement. The hex digits are upper
// case and not padded, while the "0x" of the format stays lower case: 0x8a1f would read 0x8A1F.
QString noAck(quint16 pid)
{
    return QStringLiteral("--> ERROR::RdmTest: No acknowledgement for PID 0x%1")
        .arg(QString::number(pid, 16).toUpper());
}

} // namespace

// Each test function builds its own fixture for every row, hands over the command line, creates
// the test with makeTest() and lets run() return the complete log. The checks then compare three
// views of one run: the visited steps, the log, and what the scripted splitter and the test nodes
// recorded. Qt Test pairs each slot with the slot of the same name ending in _data;
// registryClearedDuringRun() has no table and runs once.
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
};

void tst_KestrixTestBase::initTestCase()
{
    // An unset variable and an empty one both skip. A skip in initTestCase() keeps all test
    // functions from running, so none of them tries the jig's addresses outside the namespace.
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run for the jig's addresses");
    // The default QSettings constructor finds its store by these two names. They must be set
    // before setupDialog() reads back what the dialog saved.
    QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCo"));
    QCoreApplication::setApplicationName(QStringLiteral("TessaraMonitor"));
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
    // An empty list means that the log is not compared in full, not that the log must be empty.
    // Those rows still have to be free of port errors.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("realWaits");

    // The 2.10 jig has four test nodes where the 1.6 jig has two, so its line is the 1.6 line with
    // two more addresses.
    const QString ip16 = QStringLiteral("IP settings -> IP1: 127.0.0.2 -- IP 2: 127.0.0.3");
    const QString ip210 = ip16 + QStringLiteral(" -- IP 3: 127.0.0.4 -- IP 4: 127.0.0.5");
    const QString rdmLine = QStringLiteral("--> Setting node for RDM operation");
    // Steps 8, 10 and 12 are missing because they run only when the LEDs are really tested.
    // Despite the name, the list also fits a run with a UID but without an option, as the 2.10 row
    // below shows.
    const QList<int> noRdm{0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 14, 15};

    // Without -testports the walk enters step 16 once and jumps to the restore phase at 20,
    // leaving out 17 to 19 and also 21. This is the one row that keeps the real discovery waits
    // and measures them.
    QTest::newRow("1.6 no UID, no option")
        << 16 << QStringList{} << (noRdm + QList<int>{16, 20} + range(22, 28)) << QList<quint16>{}
        << QList<int>{0, 0} << QStringList{ip16} << true;
    // A UID alone already makes test node 1 an RDM output: one form at the start and one in the
    // restore phase, hence 2 requests and the same log line twice. No test parameter goes to the
    // splitter, because no check was asked for.
    QTest::newRow("2.10 UID, no option")
        << 210 << QStringList{"-testrdmuid", kUid} << (noRdm + QList<int>{16, 22} + range(26, 33))
        << QList<quint16>{} << QList<int>{2, 0, 0, 0} << QStringList{ip210, rdmLine, rdmLine} << false;
    // An LED test without a UID costs one error line and does not stop the run. The walk is the
    // same as without an option.
    QTest::newRow("1.6 no UID, -testled")
        << 16 << QStringList{"-testled"} << (noRdm + QList<int>{16, 20} + range(22, 28)) << QList<quint16>{}
        << QList<int>{0, 0} << QStringList{ip16, "--> ERROR::RdmTest: No RDM UID"} << false;
    // Green fails because stepWalk() answers its question with No. The run still goes on to blue
    // and into the restore phase, so a failed colour is logged but does not end the test.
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
    // The only row that visits 0 to 16 without a gap. The five requests are test mode on, one per
    // colour, and test mode off.
    QTest::newRow("1.6 -testled") << 16 << QStringList{"-testrdmuid", kUid, "-testled"}
                                  << (range(0, 16) + QList<int>{20} + range(22, 28))
                                  << QList<quint16>{kMode, kLed, kLed, kLed, kMode} << QList<int>{2, 0} << ledRun
                                  << false;
    // The same thirteen steps as noRdm, since the port and reboot options add nothing before step
    // 16.
    const QList<int> rdmChecks = range(0, 6) + QList<int>{7, 9, 11, 13, 14, 15};
    // The data loop, steps 16 to 19, runs 8 times, and each pass sends every test node one form.
    // Node 1 gets 2 RDM forms, 8 passes and 1 restore, so 11; node 2 gets 8 + 1 = 9. Step 21 is
    // visited here, unlike in the rows without -testports.
    QTest::newRow("1.6 -testports") << 16 << QStringList{"-testrdmuid", kUid, "-testports"}
                                    << (rdmChecks + repeated(range(16, 19), 8) + range(20, 28))
                                    << QList<quint16>{kMode, kPreset, kMode} << QList<int>{2 + 8 + 1, 8 + 1}
                                    << QStringList{} << false;
    // The loop of the 2.10 is steps 16 to 21 with 14 passes. The last + 1 of the first and third
    // node is the reboot request, giving 18, 15, 16 and 15 requests.
    QTest::newRow("2.10 -testports -testreboot")
        << 210 << QStringList{"-testrdmuid", kUid, "-testports", "-testreboot"}
        << (rdmChecks + repeated(range(16, 21), 14) + range(22, 33)) << QList<quint16>{kMode, kPreset, kMode}
        << QList<int>{2 + 14 + 1 + 1, 14 + 1, 14 + 1 + 1, 14 + 1} << QStringList{} << false;
    // The port test does not need a UID: no RDM form is sent and no test mode is set, so every
    // node gets just its 14 passes and one restore form.
    QTest::newRow("2.10 no UID, -testports")
        << 210 << QStringList{"-testports"} << (noRdm + repeated(range(16, 21), 14) + range(22, 33))
        << QList<quint16>{} << QList<int>{14 + 1, 14 + 1, 14 + 1, 14 + 1} << QStringList{} << false;
}

// Which steps run, what reaches the splitter and the test nodes, and what
// the log says, for the option sets of a production line.
void tst_KestrixTestBase::stepWalk()
{
    QFETCH(int, model);
    QFETCH(QStringList, options);
    QFETCH(QList<int>, visited);
    QFETCH(QList<quint16>, pids);
    QFETCH(QList<int>, forms);
    QFETCH(QStringList, lines);
    QFETCH(bool, realWaits);

    SplitterJigFixture f(cablingOf(model));
    // The splitter is added even when the options name no UID. Rows without one can then show that
    // it receives no test request, as their pids list is empty.
    f.addSplitter(kDutId, {}, model == 16 ? 1 : 2);
    QVERIFY(f.start());
    const bool withDut = options.contains(QStringLiteral("-testrdmuid"));
    // With a splitter to talk to, DMX passes only in its test mode with preset 2.
    f.dmxNeedsTestMode = withDut;
    // One refused colour between two accepted ones shows that an answer counts for its own colour
    // only.
    f.ledAnswers.insert(QStringLiteral("Green"), QMessageBox::No);
    // -testnoconfig is added for every row so that the run does not stop at the address dialog.
    // setupDialog() leaves it out to get that dialog.
    commandLine(withUid(options, f.dutText()) + QStringList{"-testnoconfig"});
    ProbedTest probe = makeTest(model, f.engine());
    KestrixTestBase &test = *probe.test;
    if (!realWaits)
        test.setDiscoveryWaits(kLeadMs, kWaitMs);
    // The spy has to exist before run(), because it records only what is emitted after it
    // connects.
    QSignalSpy total(&test, &RbxTest::updateTotalProgress);
    QElapsedTimer clock;
    clock.start();

    const QStringList log = run(test);
    QCOMPARE(*probe.visited, visited);
    // Four waits of 1 s, 2 s, 1 s and 2 s; Qt's coarse timers may end up to 5 % early.
    if (realWaits)
        QVERIFY2(clock.elapsed() >= 5500, qPrintable(QString::number(clock.elapsed())));
    const ScriptedSplitterNode::Splitter &s = f.splitter(f.dut());
    QCOMPARE(s.testRequests, pids);
    // The table's list has one entry per test node, so its size, 2 or 4, also serves as the number
    // of nodes here and in the port check below.
    for (int n = 0; n < forms.size(); ++n)
        QCOMPARE(f.jig()->node(n)->requests().size(), forms.at(n));
    if (!lines.isEmpty())
        QCOMPARE(log, lines);
    // Checked for every row, also for those whose log is not compared in full. With healthy
    // cabling no pass may report a path.
    QCOMPARE(matching(log, QStringLiteral("--> ERROR Port error")), QStringList());
    // The last progress signal puts the value back to 0 and keeps the model's highest step as the
    // total. Step and DUT are reset as well, so a finished run leaves nothing selected.
    QCOMPARE(total.last().at(0).toInt(), 0);
    QCOMPARE(total.last().at(1).toInt(), model == 16 ? 28 : 33);
    QCOMPARE(test.currentStep(), 0);
    QCOMPARE(test.dut(), nullptr);

    if (pids.contains(kLed)) {
        // Red, green, blue, byte for byte.
        QCOMPARE(s.ledRecords, (QList<QByteArray>{QByteArray::fromHex("ff0000ffffff01"),
                                                  QByteArray::fromHex("00ff00ffffff02"),
                                                  QByteArray::fromHex("0000ffffffff04")}));
        QStringList asked;
        for (const Prompt::Request &r : f.prompts)
            asked << r.title + ": " + r.text;
        QCOMPARE(asked, (QStringList{"LED test: Are all port LEDs, Red?", "LED test: Are all port LEDs, Green?",
                                     "LED test: Are all port LEDs, Blue?"}));
    }
    // Test mode is switched on once and off once in this order. A run that ended without the
    // second request would leave the splitter in test mode.
    if (pids.contains(kMode)) {
        QCOMPARE(s.testModeSets, (QList<bool>{true, false}));
        QVERIFY(!s.testMode);
    }
    if (pids.contains(kPreset))
        QCOMPARE(s.presetRecalls, QList<int>{2});
    QCOMPARE(s.errors, QStringList());
    // The restore phase leaves every port of every test node an input, but
    // test node 1's RDM outputs.
    if (options.contains(QStringLiteral("-testports"))) {
        for (int n = 0; n < forms.size(); ++n) {
            for (int p = 0; p < ArtNetTestNode::PortCount; ++p) {
                // With a UID on the 2.10, ports 0 and 1 of the first node stay outputs while its
                // ports 2 and 3 and all ports of the other three nodes are inputs. Without a UID
                // no port may be an output.
                const bool rdmPort = withDut && n == 0 && p < (model == 16 ? 1 : 2);
                QCOMPARE(f.jig()->node(n)->portSetup(p).output, rdmPort);
            }
        }
    }
    // Only the first and third node are rebooted, once each. The sum of the other two being 0
    // proves that neither was.
    if (options.contains(QStringLiteral("-testreboot"))) {
        QCOMPARE(f.jig()->node(0)->reboots(), 1);
        QCOMPARE(f.jig()->node(2)->reboots(), 1);
        QCOMPARE(f.jig()->node(1)->reboots() + f.jig()->node(3)->reboots(), 0);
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

    SplitterJigFixture f(cablingOf(model));
    f.addSplitter(kDutId, {}, model == 16 ? 1 : 2);
    QVERIFY(f.start());
    // This UID belongs to no splitter of the jig, so a run that reaches the DUT must have taken
    // the UID typed into the dialog. Without -testnoconfig the dialog appears.
    commandLine({"-testrdmuid", "00:00:00:00:00:09", "-testled"});
    const QString dutText = f.dutText();
    QStringList shown;
    // Plays the operator: finds the open dialog by its object name, notes what its fields show,
    // and then either cancels or fills in the DUT's UID and ticks the quick box. If no such dialog
    // is open it rejects and shown stays empty, which the checks after the run report.
    f.dialogAnswer = [&] {
        QDialog *dialog = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *d = qobject_cast<QDialog *>(w); d && d->objectName() == QLatin1String("testNodeAddresses"))
                dialog = d;
        }
        if (!dialog)
            return int(QDialog::Rejected);
        // Read before anything is typed, so shown holds what the dialog itself filled in: the UID
        // of the command line and the stored addresses.
        for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
            shown << edit->objectName() + '=' + edit->text();
        if (!accept)
            return int(QDialog::Rejected);
        dialog->findChild<QLineEdit *>(QStringLiteral("rdmUid"))->setText(dutText);
        dialog->findChild<QCheckBox *>(QStringLiteral("quick"))->setChecked(true);
        return int(QDialog::Accepted);
    };
    ProbedTest probe = makeTest(model, f.engine());
    KestrixTestBase &test = *probe.test;
    test.setDiscoveryWaits(kLeadMs, kWaitMs);

    const QStringList log = run(test);
    QVERIFY(shown.contains(QStringLiteral("rdmUid=00:00:00:00:00:09")));
    QVERIFY(shown.contains(QStringLiteral("ip2=127.0.0.3")));
    // Counts the address fields ip1, ip2 and so on. There must be one per test node, 2 or 4, so a
    // field too many fails just like a missing one.
    QCOMPARE(shown.filter(QRegularExpression(QStringLiteral("^ip\\d="))).size(), model == 16 ? 2 : 4);
    if (accept) {
        QCOMPARE(test.rdmUidText(), dutText);
        // Five requests are a complete LED run: test mode on, three colours, test mode off.
        QCOMPARE(f.splitter(f.dut()).testRequests.size(), 5);
    } else {
        // The UID of the command line finds nobody: the test stops at step 6,
        // and the restore phase's test-mode step goes on without it.
        QCOMPARE(test.rdmUidText(), QStringLiteral("00:00:00:00:00:09"));
        // The same line appears twice because both the search at step 6 and the test-mode step of
        // the restore phase look for the UID.
        QCOMPARE(matching(log, QStringLiteral("ERROR Unable to find RDM UID")),
                 (QStringList{"ERROR Unable to find RDM UID 00:00:00:00:00:09",
                              "ERROR Unable to find RDM UID 00:00:00:00:00:09"}));
        QVERIFY(log.contains(QStringLiteral("!!! Test stopped !!!")));
        QCOMPARE(*probe.visited, model == 16 ? range(0, 6) + QList<int>{20} + range(22, 28)
                                             : range(0, 6) + QList<int>{22} + range(26, 33));
    }
    QSettings settings;
    settings.beginGroup(SplitterJigFixture::settingsGroup(cablingOf(model)));
    // The box is ticked only in the accepted rows, so a cancelled dialog must store nothing of it.
    // The cancelled row follows the accepted one of the same model, so the expected false also
    // needs that earlier value to be gone.
    QCOMPARE(settings.value(QStringLiteral("quick")).toBool(), accept);
    QCOMPARE(settings.value(QStringLiteral("testip1")).toString(), QStringLiteral("127.0.0.2"));
    // UID text contains colons and the dotted addresses do not. Looking for a colon in every value
    // of the group therefore finds a stored UID under whatever key it was saved.
    for (const QString &key : settings.allKeys())
        QVERIFY2(!settings.value(key).toString().contains(QLatin1Char(':')), qPrintable(key));
}

void tst_KestrixTestBase::rdmConfigurationForm_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QByteArray>("form");

    // Only port 0 carries the RDM fields rdm0 and rdmPoll0; ports 1 to 3 are plain inputs. The
    // order of the fields counts, and so does the encoding: spaces are "+" in the legends but
    // "%20" in the two names, which would decode alike but not compare equal.
    QTest::newRow("1.6: port 0 RDM") << 16
                                     << QByteArray("inout0=1&protocol0=0&universe0=0&mode0=12&merge0=-1&legend0=output+1"
                                                   "&rdm0=1&rdmPoll0=1"
                                                   "&inout1=0&protocol1=0&universe1=1&mode1=1&merge1=-1&legend1=input+2"
                                                   "&inout2=0&protocol2=0&universe2=2&mode2=1&merge2=-1&legend2=input+3"
                                                   "&inout3=0&protocol3=0&universe3=3&mode3=1&merge3=-1&legend3=input+4"
                                                   "&submitted=1&save=Submit+Changes&mask=255.0.0.0&port=1936"
                                                   "&short_name=RDM%20Out&long_name=RDM%20Output&rdmip=0.0.0.0"
                                                   "&node=1&ip=127.0.0.2");
    // Port 1 becomes a second RDM output with the same mode as port 0, so only ports 2 and 3
    // remain inputs. The tail from "submitted" on is the same as for the 1.6.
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

    SplitterJigFixture f(cablingOf(model));
    f.addSplitter(kDutId);
    QVERIFY(f.start());
    commandLine({"-testnoconfig", "-testrdmuid", f.dutText()});
    ProbedTest probe = makeTest(model, f.engine());
    probe.test->setDiscoveryWaits(kLeadMs, kWaitMs);
    run(*probe.test);
    const QList<ArtNetTestNode::Request> &requests = f.jig()->node(0)->requests();
    // No test option is set, so the first node gets nothing but the RDM form at the start and
    // again in the restore phase. The loop holds both to the same bytes.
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

    QTest::newRow("another splitter's LED acknowledgement") << "other";
    QTest::newRow("duplicate during the question") << "duplicate";
    QTest::newRow("duplicate after Stop") << "afterStop";
}

// Only the DUT's acknowledgement to the step that asked counts, once; the
// test-mode-off step of the restore phase still runs.
void tst_KestrixTestBase::acknowledgements()
{
    QFETCH(QString, kind);

    SplitterJigFixture f(SplitterCableModel::Cabling::Kestrix16);
    const T_Uid dut = f.addSplitter(kDutId);
    const T_Uid other = f.addSplitter(kOtherId);
    QVERIFY(f.start());
    commandLine({"-testnoconfig", "-testrdmuid", f.dutText(), "-testled"});
    ProbedTest probe = makeTest(16, f.engine());
    KestrixTestBase *test = probe.test.get();
    test->setDiscoveryWaits(kLeadMs, kWaitMs);
    // Longer than the 1500 ms the operator takes in the duplicate row, and short enough to end the
    // wait of the row where only the other splitter answers.
    test->setAckTimeout(3000);

    TestAnswer answer;
    if (kind == QLatin1String("other")) {
        answer.reaction = Reaction::Other;
        answer.other = other;
    } else {
        // The second acknowledgement follows 500 ms after the first. That falls within the 1500 ms
        // during which the operator looks at the LEDs.
        answer.reaction = Reaction::Twice;
        answer.againMs = 500;
    }
    // The answer is set for the LED parameter only. Test mode is acknowledged normally, so the
    // restore phase can end with its acknowledgement in every row.
    f.splitter(dut).testAnswers.insert(kLed, answer);
    bool stopped = false;
    // Called while the LED question is open, before it is answered. qWait() keeps the event loop
    // going, so the duplicate is really received during the question and not queued until after
    // it.
    f.onPrompt = [&](const Prompt::Request &request) {
        if (!request.text.startsWith(QLatin1String("Are all port LEDs")))
            return;
        if (kind == QLatin1String("duplicate")) {
            // The operator looks a while: the second acknowledgement comes meanwhile.
            QTest::qWait(1500);
        } else if (kind == QLatin1String("afterStop") && !stopped) {
            // Stop is pressed at the first LED question only; the flag keeps a later question from
            // stopping again.
            stopped = true;
            test->stopTest();
        }
    };

    const QStringList log = run(*test);
    const ScriptedSplitterNode::Splitter &s = f.splitter(dut);
    QCOMPARE(s.errors, QStringList());
    if (kind == QLatin1String("duplicate")) {
        // Three LED requests and three questions show that the duplicate was not taken as the
        // answer to the next colour. Otherwise a step would be passed early and the walk would
        // differ.
        QCOMPARE(s.testRequests, (QList<quint16>{kMode, kLed, kLed, kLed, kMode}));
        QCOMPARE(f.prompts.size(), 3);
        QCOMPARE(*probe.visited, range(0, 16) + QList<int>{20} + range(22, 28));
        QCOMPARE(matching(log, QStringLiteral("--> ERROR")), QStringList());
    } else if (kind == QLatin1String("other")) {
        // The run waits at the red step; the other splitter's answer does not move it.
        QCOMPARE(s.testRequests, (QList<quint16>{kMode, kLed, kMode}));
        QVERIFY(!log.contains(QStringLiteral("--> Testing LEDs to Green")));
        QVERIFY(f.prompts.isEmpty());
        // Step 7 sends red and waits there until the timeout, so step 8 with the question is not
        // reached.
        QCOMPARE(*probe.visited, range(0, 7) + QList<int>{20} + range(22, 28));
        QCOMPARE(matching(log, QStringLiteral("--> ERROR")),
                 (QStringList{noAck(kLed), "--> ERROR::Test stopped"}));
    } else {
        // Stopped at the red question: the duplicate comes in the restore phase.
        QCOMPARE(s.testRequests, (QList<quint16>{kMode, kLed, kMode}));
        // One step further than in the other row: red was acknowledged and the question of step 8
        // was open when Stop came. Whatever the answer was, no "--> OK" may follow it.
        QCOMPARE(*probe.visited, range(0, 8) + QList<int>{20} + range(22, 28));
        QCOMPARE(matching(log, QStringLiteral("--> ERROR")), QStringList{"--> ERROR::Test stopped"});
        QVERIFY(!log.contains(QStringLiteral("--> OK")));
    }
    QCOMPARE(log.mid(log.size() - 2), (QStringList{"--> Sending RDM Test Mode disabled", "--> RDM Test Mode Ack"}));
    QCOMPARE(s.testModeSets.last(), false);
}

void tst_KestrixTestBase::noAcknowledgement_data()
{
    QTest::addColumn<QStringList>("options");
    // The parameter travels as an int and is cast back to quint16 where it becomes the key of
    // testAnswers.
    QTest::addColumn<int>("pid");
    QTest::addColumn<ScriptedSplitterNode::Reaction>("reaction");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QList<int>>("visited");

    const QString stopped = QStringLiteral("--> ERROR::Test stopped");
    // The restore phase of a 1.6 run without -testports. Step 21 is visited only with that option,
    // so the preset row uses the full range from 20 instead.
    const QList<int> restore = QList<int>{20} + range(22, 28);
    // Test mode silent also in the restore phase: that step logs and the run goes on.
    QTest::newRow("test mode silent") << QStringList{"-testled"} << int(kMode) << Reaction::Silent
                                      << QStringList{noAck(kMode), stopped, noAck(kMode)} << (range(0, 6) + restore);
    // Two errors are enough here, against three in the row above: the splitter refuses only the
    // LED parameter, so switching test mode off is still acknowledged. A refusal gives the same
    // error line as silence.
    QTest::newRow("LED NACK") << QStringList{"-testled"} << int(kLed) << Reaction::Nack
                              << QStringList{noAck(kLed), stopped} << (range(0, 7) + restore);
    // The last step before the restore phase is the one that asked and got no acknowledgement: 13
    // for the current buttons, 14 for the pushed ones, 15 for the preset.
    QTest::newRow("current button silent") << QStringList{"-testinterface"} << int(kCurrent) << Reaction::Silent
                                           << QStringList{noAck(kCurrent), stopped}
                                           << (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13} + restore);
    QTest::newRow("pushed button NACK") << QStringList{"-testinterface"} << int(kPushed) << Reaction::Nack
                                        << QStringList{noAck(kPushed), stopped}
                                        << (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 14} + restore);
    QTest::newRow("preset NACK") << QStringList{"-testports"} << int(kPreset) << Reaction::Nack
                                 << QStringList{noAck(kPreset), stopped}
                                 << (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 14, 15} + range(20, 28));
}

// A splitter that does not acknowledge: the error line names the parameter,
// the restore phase runs and the run ends.
void tst_KestrixTestBase::noAcknowledgement()
{
    QFETCH(QStringList, options);
    QFETCH(int, pid);
    QFETCH(ScriptedSplitterNode::Reaction, reaction);
    QFETCH(QStringList, errors);
    QFETCH(QList<int>, visited);

    SplitterJigFixture f(SplitterCableModel::Cabling::Kestrix16);
    const T_Uid dut = f.addSplitter(kDutId);
    QVERIFY(f.start());
    TestAnswer answer;
    answer.reaction = reaction;
    f.splitter(dut).testAnswers.insert(quint16(pid), answer);
    commandLine(QStringList{"-testnoconfig", "-testrdmuid", f.dutText()} + options);
    ProbedTest probe = makeTest(16, f.engine());
    probe.test->setDiscoveryWaits(kLeadMs, kWaitMs);
    // Bounds the rows with a silent splitter. In the test mode row the wait runs out twice, once
    // at step 6 and once in the restore phase.
    probe.test->setAckTimeout(1500);
    const QStringList log = run(*probe.test);
    QCOMPARE(matching(log, QStringLiteral("--> ERROR")), errors);
    QCOMPARE(*probe.visited, visited);
    // The list is searched for a whole line that is exactly "--> OK", the result of an accepted
    // LED colour. Longer lines that merely end in OK do not count.
    QVERIFY(!log.contains(QStringLiteral("--> OK")));
}

void tst_KestrixTestBase::buttonStates_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("current");     // buttons held down
    QTest::addColumn<int>("dead");        // buttons whose pushes never register
    // -1 stands for a full answer because 0 is itself a length to test.
    QTest::addColumn<int>("shortCurrent"); // PDL of the answers, -1: full
    QTest::addColumn<int>("shortPushed");
    QTest::addColumn<QStringList>("lines");

    const QString currentOk = QStringLiteral("--> Current Button state OK");
    const QString pushedOk = QStringLiteral("--> Pushed Button state OK");
    auto currentBad = [](int v) { return QStringLiteral("--> ERROR:: Current button state %1").arg(v); };
    auto pushedBad = [](int v) { return QStringLiteral("--> ERROR:: Pushed button state %1").arg(v); };
    QTest::newRow("1.6 idle 0, pushed 1") << 16 << 0 << 0 << -1 << -1 << QStringList{currentOk, pushedOk};
    // One button is held down and its push never registers, so both checks fail in one run: the
    // idle state reads 1 instead of 0 and the pushed state 0 instead of 1.
    QTest::newRow("1.6 idle 1, pushed 0") << 16 << 1 << 1 << -1 << -1 << QStringList{currentBad(1), pushedBad(0)};
    QTest::newRow("2.10 pushed 4095") << 210 << 0 << 0 << -1 << -1 << QStringList{currentOk, pushedOk};
    // The state has one bit per button. Twelve pushed buttons give 2^12 - 1 = 4095, and with the
    // button of bit 0 dead 4094 remains.
    QTest::newRow("2.10 pushed 4094") << 210 << 0 << 1 << -1 << -1 << QStringList{currentOk, pushedBad(4094)};
    // Answers without their two bytes pass no check.
    QTest::newRow("1.6 PDL 0 and 1") << 16 << 0 << 0 << 0 << 1 << QStringList{currentBad(65535), pushedBad(65535)};
    // A missing value is reported as 65535, which is neither the idle 0 nor the pushed 1 or 4095.
    // A short answer can therefore not pass as a good state, whichever of the two lengths it has.
    QTest::newRow("2.10 PDL 1 and 0") << 210 << 0 << 0 << 1 << 0 << QStringList{currentBad(65535), pushedBad(65535)};
}

void tst_KestrixTestBase::buttonStates()
{
    QFETCH(int, model);
    QFETCH(int, current);
    QFETCH(int, dead);
    QFETCH(int, shortCurrent);
    QFETCH(int, shortPushed);
    QFETCH(QStringList, lines);

    SplitterJigFixture f(cablingOf(model));
    const T_Uid dut = f.addSplitter(kDutId, {}, model == 16 ? 1 : 2);
    QVERIFY(f.start());
    ScriptedSplitterNode::Splitter &s = f.splitter(dut);
    s.currentButtons = quint16(current);
    s.deadButtons = quint16(dead);
    // Short answers are set per parameter, so one row can shorten both answers by different
    // amounts.
    if (shortCurrent >= 0)
        s.testAnswers.insert(kCurrent, TestAnswer{Reaction::Short, shortCurrent});
    if (shortPushed >= 0)
        s.testAnswers.insert(kPushed, TestAnswer{Reaction::Short, shortPushed});
    commandLine({"-testnoconfig", "-testrdmuid", f.dutText(), "-testinterface"});
    ProbedTest probe = makeTest(model, f.engine());
    probe.test->setDiscoveryWaits(kLeadMs, kWaitMs);
    const QStringList log = run(*probe.test);
    // Keeps the button results in log order and also every other "--> ERROR::" line. An unexpected
    // error therefore fails the comparison, while lines about test mode or addresses are left out.
    QStringList results;
    for (const QString &line : log) {
        if (line.startsWith(QLatin1String("--> ERROR::")) || line.startsWith(QLatin1String("--> Current Button"))
            || line.startsWith(QLatin1String("--> Pushed Button")))
            results << line;
    }
    QCOMPARE(results, lines);
    QCOMPARE(f.prompts.size(), 1);
    QCOMPARE(f.prompts.first().title, QStringLiteral("Button test"));
    QCOMPARE(f.prompts.first().text,
             model == 16 ? QStringLiteral("Push the input button once.") : QStringLiteral("Push all 12 buttons once."));
    // The buttons are read after the operator pushed them.
    QCOMPARE(s.testRequests, (QList<quint16>{kMode, kCurrent, kPushed, kMode}));
}

// New or Open during a run deletes the devices: the run drops its DUT, sends
// nothing to the deleted record, and finds the splitter again after the
// restore phase's discovery.
void tst_KestrixTestBase::registryClearedDuringRun()
{
    SplitterJigFixture f(SplitterCableModel::Cabling::Kestrix16);
    const T_Uid dut = f.addSplitter(kDutId);
    QVERIFY(f.start());
    commandLine({"-testnoconfig", "-testrdmuid", f.dutText(), "-testled"});
    // The records go while the red question is open, after red was acknowledged and before green
    // is sent. That is the moment when the run would still hold the device it was talking to.
    f.onPrompt = [](const Prompt::Request &request) {
        if (request.text == QLatin1String("Are all port LEDs, Red?"))
            GlobalVar::instance()->rdmDeviceData()->clearData();
    };
    ProbedTest probe = makeTest(16, f.engine());
    probe.test->setDiscoveryWaits(kLeadMs, kWaitMs);
    const QStringList log = run(*probe.test);
    // Green and blue are never sent. The second kMode proves that the splitter was found again, as
    // test mode can only be switched off at a known device.
    QCOMPARE(f.splitter(dut).testRequests, (QList<quint16>{kMode, kLed, kMode}));
    QCOMPARE(matching(log, QStringLiteral("ERROR Unable")), QStringList{"ERROR Unable to find RDM UID " + f.dutText()});
    // The walk gets as far as step 9, where green would be sent and the UID is no longer found,
    // and goes to the restore phase from there.
    QCOMPARE(*probe.visited, range(0, 9) + QList<int>{20} + range(22, 28));
    QCOMPARE(log.last(), QStringLiteral("--> RDM Test Mode Ack"));
}

void tst_KestrixTestBase::firmware_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("windowLines");

    QTest::newRow("good file") << "good"
                               << QStringList{"Send upgrade CRC", "CRC Ack received state: 0",
                                              "Upgrade Apply Ack received"};
    QTest::newRow("refused file") << "refused" << QStringList{};
    // The silent splitter does not answer the first step of the upgrade, while the checksum row
    // gets through the transfer and then also ends in the timeout.
    QTest::newRow("silent splitter") << "silent" << QStringList{"ERROR: Upgrade timed out"};
    QTest::newRow("checksum state 1") << "checksum"
                                      << QStringList{"CRC Ack received state: 1", "checksum not OK 1",
                                                     "ERROR: Upgrade timed out"};
}

// The outcome of the upgrade reaches the test log; the run goes on with step 6.
void tst_KestrixTestBase::firmware()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, windowLines);

    SplitterJigFixture f(SplitterCableModel::Cabling::Kestrix16);
    ScriptedSplitterNode::Splitter splitter;
    // -1 leaves every step answered; only the silent row names one, the start.
    splitter.silentStep = kind == QLatin1String("silent") ? ScriptedSplitterNode::Start : -1;
    splitter.checksumState1 = kind == QLatin1String("checksum");
    const T_Uid dut = f.addSplitter(kDutId, splitter);
    QVERIFY(f.start());

    // Removes the file together with the directory when it goes out of scope, so it has to live
    // until run() has finished.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("splitter.bin"));
    // More than 255 bytes, so both length bytes of the header are needed: 300 is 0x012C, stored as
    // 0x01 and 0x2C.
    const QByteArray image(300, 'x');
    {
        // Header: label (32), model, version, pass-through, length; then the image and its check value.
        QByteArray header(43, '\0');
        const QByteArray label = kind == QLatin1String("refused") ? "other" : "corvane";
        // Replaces as many bytes as the label has, so the header keeps its 43 bytes and the rest
        // of the label field stays zero. Inserting instead would shift every field behind it.
        header.replace(0, label.size(), label);
        header[32] = char(splitter.model >> 8);
        header[33] = char(splitter.model & 0xFF);
        header[37] = 2;
        header[41] = char(image.size() >> 8);
        header[42] = char(image.size() & 0xFF);
        // Uses the seed of the same splitter description that went to addSplitter(), so the check
        // value in the file fits that splitter. It covers the image only, not the header.
        const quint16 check = ScriptedSplitterNode::checkValue(image, splitter.seed);
        // The inner block ends the life of the QFile, which flushes and closes it before the run
        // opens the path. The file is 43 + 300 + 2 = 345 bytes long.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(header + image + QByteArray(1, char(check >> 8)) + QByteArray(1, char(check & 0xFF)));
    }
    commandLine({"-testnoconfig", "-testrdmuid", f.dutText(), "-testfirmware", path});
    ProbedTest probe = makeTest(16, f.engine());
    probe.test->setDiscoveryWaits(kLeadMs, kWaitMs);
    // Limits the silent and the checksum row, which both end only when the upgrade times out.
    probe.test->setUpgradeTimeouts(2000, 2000);
    const QStringList log = run(*probe.test);

    const bool good = kind == QLatin1String("good");
    // The index fixes the place of the line as well: third in the log, before any other test
    // output.
    QCOMPARE(log.at(2), QStringLiteral("--> Starting firmware upgrade over RDM %1").arg(path));
    QCOMPARE(matching(log, QStringLiteral("--> ERROR")),
             good ? QStringList{} : QStringList{"--> ERROR::FirmwareUpgrade: FAILED"});
    // Looks for each line anywhere in the log, so neither their order nor lines in between matter.
    for (const QString &line : windowLines)
        QVERIFY2(log.contains(line), qPrintable(line));
    // One list for all four kinds: a failed upgrade is logged but does not shorten the run.
    // Without further options the walk equals the first row of stepWalk_data().
    QCOMPARE(*probe.visited, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 14, 15, 16, 20, 22, 23, 24, 25, 26, 27, 28}));
    const ScriptedSplitterNode::Splitter &s = f.splitter(dut);
    QCOMPARE(s.applied, good);
    // In the checksum row all 300 bytes arrive and only the state afterwards is bad, so the image
    // is complete but not applied. The refused file and the silent start leave it empty.
    QCOMPARE(s.image.size(), good || kind == QLatin1String("checksum") ? image.size() : 0);
}

// The class is declared in a .cpp file, so its meta-object code has to be included here, after the
// class; without it the Q_OBJECT members would be undefined at link time.
QTEST_MAIN(tst_KestrixTestBase)
#include "tst_KestrixTestBase.moc"
