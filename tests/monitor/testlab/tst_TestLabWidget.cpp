// The test station window over command lines, with the hub's jig in the
// test's namespace and a device under test that answers, refuses or stays
// silent.
#include "ArtNetTestNode.h"
#include "EndlessHttpPeer.h"
#include "GlobalVar.h"
#include "HttpTestServer.h"
#include "HubJigFixture.h"
#include "RbxArtNetTest.h"
#include "TestLabWidget.h"

#include <QBuffer>
#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {

const QHostAddress kDutAddress(QStringLiteral("127.0.0.9"));
// Bounds the wait for finished runs. It also serves as a start delay that will not elapse where a
// test wants no run.
constexpr int kRunTimeoutMs = 300000;

// How the device under test behaves. None and RefusesThenAnswers begin with no listener, so a
// connection is refused; Silent accepts the connection but holds back its answer. The value
// travels through the data table as an int, which needs no metatype of its own.
enum class Dut { None, RefusesThenAnswers, Answers401, Silent };

QString plain(TestLabWidget &widget)
{
    return widget.findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText();
}

// A view ending in a line break yields a last empty element, which is why many expected lists end
// in "".
QStringList viewLines(TestLabWidget &widget)
{
    return plain(widget).split(QLatin1Char('\n'));
}

// A file that cannot be opened reads as an empty string, so comparing with an empty string also
// covers a log that was never written.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Whether `wanted` appear in `lines` in this order.
bool inOrder(const QStringList &lines, const QStringList &wanted, QString *missing)
{
    // The position only moves forward and other lines may stand in between. With lines A, B, A the
    // wanted B, A is found at 1 and 2, while B, B fails with B as the missing one.
    int at = 0;
    for (const QString &w : wanted) {
        while (at < lines.size() && lines.at(at) != w)
            ++at;
        if (at == lines.size()) {
            *missing = w;
            return false;
        }
        // Steps past the match, so a line wanted twice must really occur twice, as the headers of
        // two runs do.
        ++at;
    }
    return true;
}

// What the test itself logged: the lines after the serial line of each run,
// before "Test finished".
QString testLines(const QStringList &lines)
{
    QString out;
    bool inRun = false;
    for (const QString &line : lines) {
        // The serial line opens the span but is not copied, nor is "Test finished", which closes
        // it. For the run with serial 42 this leaves the IP line directly followed by "---- End
        // test 1 ----". A view without a serial line gives an empty string.
        if (line.startsWith(QLatin1String("Serial number: ")))
            inRun = true;
        else if (line == QLatin1String("Test finished"))
            inRun = false;
        else if (inRun)
            out += line;
    }
    return out;
}

} // namespace

class tst_TestLabWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commandLines_data();
    void commandLines();
    void stopAndReset_data();
    void stopAndReset();
    void startByHandEndsTheWait_data();
    void startByHandEndsTheWait();
    void testTextIsPlain();
    void dutReplyIsBounded_data();
    void dutReplyIsBounded();

private:
    QStringList arguments(const QStringList &options) const;
    // Runs the hub test quickly: one pass, 100 ms ticks.
    static void speedUp(TestLabWidget &widget);
    // The number counts finished runs in the view since it was last emptied, not since the call:
    // to wait for a second run, pass 2.
    static bool waitForRuns(TestLabWidget &widget, int runs);

    // Holds the logs of all rows and goes away with the test object.
    QTemporaryDir m_dir;
    QString m_logPath;
    // A member, so it outlives the widgets that write to it, which are local to the test
    // functions.
    QBuffer m_stdout;
};

void tst_TestLabWidget::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run for the jig's addresses");
    QVERIFY(m_dir.isValid());
    // A QSettings made without arguments picks its file by these two names, so they must be set
    // before the tests store the quick key.
    QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCo"));
    QCoreApplication::setApplicationName(QStringLiteral("TessaraMonitor"));
}

// Qt calls this before every data row, not only once for each function, so each row starts with
// its own log path and an empty output buffer.
void tst_TestLabWidget::init()
{
    // The counter yields run1, run2 and so on. A log left by an earlier row can therefore not
    // satisfy a later one. The directory itself is not created here.
    static int n = 0;
    m_logPath = m_dir.filePath(QStringLiteral("run%1/test.log").arg(++n));
    // QBuffer ignores setData while it is open, so this has to come before open() and relies on
    // cleanup() having closed the buffer.
    m_stdout.setData(QByteArray());
    m_stdout.open(QIODevice::WriteOnly);
    TestLabWidget::setStandardOutput(&m_stdout);
}

void tst_TestLabWidget::cleanup()
{
    // Takes the buffer away from the widget class before it is closed, so nothing is written to a
    // closed device.
    TestLabWidget::setStandardOutput(nullptr);
    m_stdout.close();
}

QStringList tst_TestLabWidget::arguments(const QStringList &options) const
{
    // The first element stands in the place of the program name, as in a real argument list.
    QStringList args{QStringLiteral("TessaraMonitor"), QStringLiteral("-test")};
    // The data functions run before init() has chosen the row's path, so the tables carry the word
    // LOG and the path is put in here.
    for (const QString &o : options)
        args << (o == QLatin1String("LOG") ? m_logPath : o);
    return args;
}

void tst_TestLabWidget::speedUp(TestLabWidget &widget)
{
    // The cast gives null when there is no test yet or when it is of another type, as for the
    // splitter products; the call then does nothing and can be repeated freely.
    if (auto *test = qobject_cast<RbxArtNetTest *>(widget.test()))
        test->setDataInterval(100);
}

bool tst_TestLabWidget::waitForRuns(TestLabWidget &widget, int runs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kRunTimeoutMs) {
        speedUp(widget); // the test object exists from the first start on
        if (viewLines(widget).count(QStringLiteral("Test finished")) >= runs)
            return true;
        // Runs the event loop. Without it the timers and replies that carry the test forward would
        // not be handled and the count could not rise.
        QTest::qWait(50);
    }
    return false;
}

void tst_TestLabWidget::commandLines_data()
{
    // In this table runs is the number of finished runs to wait for, with 0 meaning that none may
    // start; row is the expected index in the type box, and serialAfter the serial box's value at
    // the end. The lines need only appear in this order, with others between them.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("dut");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("serialAfter");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("fileWritten");

    const QStringList hubStart{"========== NEW TEST ==========", "Starting test for Tandem 2.10"};
    const QStringList hubEnd{"---- End test 1 ----", "Test finished", ""};

    // A finished run moves the serial on by one, so 42 is used in the log and 43 is left in the
    // box.
    QTest::newRow("hub, serial 42, no wait")
        << QStringList{"-product", "6", "-serial", "42", "-testnopoll", "-testlog", "LOG", "-testlogstdout"}
        << int(Dut::None) << 1 << 10 << 43
        << (hubStart + QStringList{"Serial number: QOR0060042",
                                   "IP1: 127.0.0.2 -- IP 2: 127.0.0.3 -- IP 3: 127.0.0.4 -- IP 4: 127.0.0.5"} + hubEnd)
        << true;
    // 9999 is the largest serial that fits the four digits, so it is kept after the run instead of
    // moving on to 10000.
    QTest::newRow("serial 9999 stays")
        << QStringList{"-product", "6", "-serial", "9999", "-testnopoll"} << int(Dut::None) << 1 << 10 << 9999
        << (hubStart + QStringList{"Serial number: QOR0069999"} + hubEnd) << false;
    // The product is selected, but nothing runs and no log appears although a path is given.
    QTest::newRow("product 29 has no test")
        << QStringList{"-product", "29", "-testnopoll", "-testlog", "LOG"} << int(Dut::None) << 0 << 9 << 0
        << QStringList{"No test implementation"} << false;
    // The splitter rows run their tests; without a UID only the set-up and the waits.
    QTest::newRow("splitter 1.6")
        << QStringList{"-product", "64", "-serial", "42", "-testnopoll", "-testnoconfig"} << int(Dut::None) << 1
        << 23 << 43
        << QStringList{"========== NEW TEST ==========", "Starting test for Kestrix 1.6", "Serial number: QOR0640042",
                       "IP settings -> IP1: 2.0.0.2 -- IP 2: 2.0.0.3", "Test finished", ""}
        << false;
    // Product 44 and serial 1 give QOR0440001. This type lists four addresses, where the 1.6 lists
    // two.
    QTest::newRow("splitter 2.10")
        << QStringList{"-product", "44", "-serial", "1", "-testnopoll", "-testnoconfig"} << int(Dut::None) << 1
        << 22 << 2
        << QStringList{"========== NEW TEST ==========", "Starting test for Kestrix 2.10", "Serial number: QOR0440001",
                       "IP settings -> IP1: 2.0.0.2 -- IP 2: 2.0.0.3 -- IP 3: 2.0.0.4 -- IP 4: 2.0.0.5",
                       "Test finished", ""}
        << false;
    // An unknown product leaves the first row selected, and the given serial 3 is not taken over
    // either. The expected "" matches an empty view, since splitting an empty text gives one empty
    // element.
    QTest::newRow("product 7 is no row")
        << QStringList{"-product", "7", "-serial", "3", "-testnopoll", "-testlog", "LOG"} << int(Dut::None) << 0 << 0
        << 0 << QStringList{""} << false;
    // Without -testnopoll the wait is announced, but with no -ip1 there is nothing to wait for and
    // it goes straight on to the start delay.
    QTest::newRow("no addresses to wait for")
        << QStringList{"-product", "6", "-serial", "7", "-testlog", "LOG", "-testlogstdout"} << int(Dut::None) << 1
        << 10 << 8
        << (QStringList{"Waiting for Test devices to be online...",
                        "Test device came online, waiting 5 seconds to start test..."}
            + hubStart + QStringList{"Serial number: QOR0060007"} + hubEnd)
        << true;
    // Nothing answers at the address, so the two-second limit ends the wait. The 22 spaces are
    // part of the message, and the time-out alone causes the log to be written.
    QTest::newRow("device never in the store")
        << QStringList{"-product", "6", "-ip1", "127.0.0.9", "-timeout", "2", "-testlog", "LOG"} << int(Dut::None)
        << 0 << 10 << 0
        << QStringList{"Waiting for Test devices to be online...",
                       "ERROR: TIMED OUT: Test devices did not came online" + QString(22, ' ')
                           + "in time or IP check was canceled."}
        << true;
    // Here "Test finished" is logged without a run, so runs is 0. Product and serial are not
    // applied either: the box stays at row 0 and the serial is 1, not 4. Standard output stays
    // empty because there is no serial line.
    QTest::newRow("earlier error")
        << QStringList{"-product", "6", "-serial", "4", "-testerror", "-testlog", "LOG", "-testlogstdout"}
        << int(Dut::None) << 0 << 0 << 1
        << QStringList{"ERROR: : Error occured earlier in the test", "Test finished", ""} << true;
    // The second run is started by a click and uses the serial the first one left: 5, then 6, with
    // 7 at the end. The "" that ends the first block requires an empty line between the runs.
    QTest::newRow("two runs into one log")
        << QStringList{"-product", "6", "-serial", "5", "-testnopoll", "-testlog", "LOG"} << int(Dut::None) << 2
        << 10 << 7
        << (hubStart + QStringList{"Serial number: QOR0060005"} + hubEnd + hubStart
            + QStringList{"Serial number: QOR0060006", "---- End test 1 ----", "Test finished", ""})
        << true;
    QTest::newRow("DUT refuses, then answers")
        << QStringList{"-product", "6", "-serial", "8", "-testpolldut", "-ip1", "127.0.0.9", "-timeout", "60",
                       "-testlog", "LOG"}
        << int(Dut::RefusesThenAnswers) << 1 << 10 << 9
        << (QStringList{"Waiting for DUT to be online...", "DUT came online, waiting 5 seconds to start test..."}
            + hubStart + QStringList{"Serial number: QOR0060008"} + hubEnd)
        << true;
    // Any HTTP status proves that the device is up, so a refusal to authorise counts as online.
    QTest::newRow("DUT answers 401")
        << QStringList{"-product", "6", "-serial", "9", "-testpolldut", "-ip1", "127.0.0.9", "-timeout", "60"}
        << int(Dut::Answers401) << 1 << 10 << 10
        << (QStringList{"Waiting for DUT to be online...", "DUT came online, waiting 5 seconds to start test..."}
            + hubStart + hubEnd)
        << false;
    // The connection is accepted but no status arrives, so this must end in the time-out just as
    // an absent device does.
    QTest::newRow("DUT never answers")
        << QStringList{"-product", "6", "-testpolldut", "-ip1", "127.0.0.9", "-timeout", "2", "-testlog", "LOG"}
        << int(Dut::Silent) << 0 << 10 << 0
        << QStringList{"Waiting for DUT to be online...",
                       "ERROR: TIMED OUT: DUT did not came online" + QString(22, ' ')
                           + "in time or IP check was canceled."}
        << true;
    // Polling is requested without an address. The run must then start after the delay rather than
    // wait for a time-out.
    QTest::newRow("no DUT given")
        << QStringList{"-product", "6", "-serial", "2", "-testpolldut"} << int(Dut::None) << 1 << 10 << 3
        << (QStringList{"Waiting for DUT to be online...",
                        "No DUT device specified, waiting 5 seconds to start test..."}
            + hubStart + hubEnd)
        << false;
}

void tst_TestLabWidget::commandLines()
{
    QFETCH(QStringList, options);
    QFETCH(int, dut);
    QFETCH(int, runs);
    QFETCH(int, row);
    QFETCH(int, serialAfter);
    QFETCH(QStringList, lines);
    QFETCH(bool, fileWritten);

    // The options live in a shared singleton, so they must be parsed anew for each row and before
    // the widget is built, which acts on them by itself.
    GlobalVar::instance()->parseCommandLine(arguments(options));
    HubJigFixture fixture;
    QVERIFY(fixture.start());
    // Limits the hub test to one pass, which is why the tables expect "End test 1" only.
    QSettings().setValue(QStringLiteral("Test-Duv210/quick"), true);
    HttpTestServer dutServer;
    if (dut == int(Dut::Answers401)) {
        HttpTestServer::Response response;
        response.status = 401;
        response.reason = "Unauthorized";
        dutServer.setResponse(response);
    }
    dutServer.setSilent(dut == int(Dut::Silent));
    // RefusesThenAnswers is left out on purpose: without a listener the first connections are
    // refused, and it starts listening further down.
    if (dut == int(Dut::Answers401) || dut == int(Dut::Silent))
        QVERIFY(dutServer.listen(kDutAddress));

    TestLabWidget widget(fixture.engine(), nullptr, Qt::WindowFlags());
    // Shortens the pause before the start to 200 ms. The logged text still speaks of 5 seconds, as
    // it is fixed.
    widget.setStartDelay(200);
    speedUp(widget);
    if (dut == int(Dut::RefusesThenAnswers)) {
        // Refused for a few ticks, then the web interface comes up.
        QTest::qWait(2500);
        QVERIFY(!plain(widget).contains(QLatin1String("DUT came online")));
        QVERIFY(dutServer.listen(kDutAddress));
    }
    auto *combo = widget.findChild<QComboBox *>(QStringLiteral("typeComboBox"));
    auto *start = widget.findChild<QPushButton *>(QStringLiteral("startButton"));
    QCOMPARE(combo->currentIndex(), row);

    if (runs > 0) {
        QVERIFY2(waitForRuns(widget, 1), qPrintable(plain(widget)));
        if (runs > 1) {
            QVERIFY(start->isEnabled());
            // The first run has finished by now, so this click starts the second one; the wait
            // below asks for the total of both.
            start->click();
            QVERIFY2(waitForRuns(widget, runs), qPrintable(plain(widget)));
        }
    } else if (options.contains(QLatin1String("-timeout"))) {
        QTRY_VERIFY_WITH_TIMEOUT(plain(widget).contains(QLatin1String("TIMED OUT")), 60000);
        QTest::qWait(1500); // nothing may follow the time-out line
    } else {
        // No event marks that a run does not start, so the test gives it 1.5 seconds to appear
        // before looking.
        QTest::qWait(1500);
    }

    const QStringList view = viewLines(widget);
    QString missing;
    QVERIFY2(inOrder(view, lines, &missing), qPrintable(missing + QStringLiteral(" not in:\n") + view.join('\n')));
    // Holds for every row: the jig's hub is healthy, so an error on a port would come from the
    // test or its timing.
    QVERIFY2(!plain(widget).contains(QLatin1String("Port error")), qPrintable(plain(widget)));
    QCOMPARE(widget.findChild<QSpinBox *>(QStringLiteral("serialSpinBox"))->value(), serialAfter);
    // However the row ended, the window must be idle again: Start usable and Stop not.
    QVERIFY(start->isEnabled());
    QVERIFY(!widget.findChild<QPushButton *>(QStringLiteral("stopButton"))->isEnabled());
    if (runs == 0)
        QVERIFY(!view.contains(QStringLiteral("========== NEW TEST ==========")));
    if (dut != int(Dut::None))
        QVERIFY(!dutServer.requests().isEmpty());
    // Without a device the list is empty and the loop checks nothing. Otherwise each poll must
    // have this exact form, including those made before the answer came.
    for (const HttpTestServer::Request &request : dutServer.requests()) {
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.target, QByteArray("/config/vrk"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    }

    // The file gets the whole view at every finished run or time-out.
    QString expectedFile;
    // With two runs the file holds the first run's text twice: once from its own end, then again
    // at the start of the whole view written after the second. If the first "Test finished" is at
    // index 6, mid(0, 8) takes 0 to 7, so the empty line after it gives the closing line break.
    if (fileWritten) {
        if (runs > 1) {
            const int firstEnd = view.indexOf(QStringLiteral("Test finished"));
            expectedFile = view.mid(0, firstEnd + 2).join('\n');
        }
        expectedFile += plain(widget);
    }
    // Rows without a file expect an empty string here, which a missing file also reads as.
    QCOMPARE(readFile(m_logPath), expectedFile);
    // Standard output carries the test's own lines, back to back.
    QCOMPARE(QString::fromUtf8(m_stdout.data()),
             options.contains(QLatin1String("-testlogstdout")) ? testLines(view) : QString());
}

void tst_TestLabWidget::stopAndReset_data()
{
    QTest::addColumn<bool>("inDataLoop");
    QTest::addColumn<bool>("reset");
    QTest::newRow("stop while a reply is awaited") << false << false;
    QTest::newRow("stop during the data loop") << true << false;
    QTest::newRow("reset during the data loop") << true << true;
}

void tst_TestLabWidget::stopAndReset()
{
    QFETCH(bool, inDataLoop);
    QFETCH(bool, reset);
    GlobalVar::instance()->parseCommandLine(arguments({"-product", "6", "-testnopoll", "-testlog", "LOG"}));
    HubJigFixture fixture;
    QVERIFY(fixture.start());
    ArtNetTestNode *node1 = fixture.jig()->node(0);
    // Must be set before the widget exists, because -testnopoll lets the test start without
    // waiting. The first node then holds its reply and the run stays at that request.
    if (!inDataLoop)
        node1->setHttpMode(ArtNetTestNode::HttpMode::Silent);
    TestLabWidget widget(fixture.engine(), nullptr, Qt::WindowFlags());
    auto *test = qobject_cast<RbxArtNetTest *>(widget.test());
    // With -testnopoll the test object already exists when the constructor returns, so the spy
    // below can be attached before the first data is sent.
    QVERIFY(test);
    QSignalSpy sends(test, &RbxArtNetTest::sendArtDmx);
    // The first sendArtDmx marks the data loop; otherwise one request at the silent node marks
    // that a reply is awaited. The click must come in exactly that phase.
    if (inDataLoop)
        QTRY_VERIFY_WITH_TIMEOUT(!sends.isEmpty(), 30000);
    else
        QTRY_COMPARE_WITH_TIMEOUT(node1->requests().size(), 1, 30000);

    widget.findChild<QPushButton *>(reset ? QStringLiteral("resetButton") : QStringLiteral("stopButton"))->click();
    const QStringList stopped{"!!! Test stopped !!!", "--> ERROR::Test stopped", "Test finished", ""};
    QString missing;
    // Checked directly after the click without running the event loop, so the stop lines have to
    // be written within the click itself.
    QVERIFY2(inOrder(viewLines(widget), stopped, &missing), qPrintable(plain(widget)));
    // Reset empties the view first, so only the stop lines remain. After a plain Stop the earlier
    // lines stay above them.
    if (reset)
        QCOMPARE(viewLines(widget), stopped);
    // The leading line break shows that the error line is not the first in the file: what came
    // before it was saved as well.
    QVERIFY(readFile(m_logPath).contains(QLatin1String("\n--> ERROR::Test stopped\n")));
    QCOMPARE(test->currentStep(), 1);

    // What was in flight changes nothing any more.
    const QString after = plain(widget);
    const int sent = sends.size();
    // Delivers the held reply late, after the stop. It must neither add a line nor send data nor
    // move the step away from 1.
    node1->releaseHeld();
    QTest::qWait(800);
    QCOMPARE(plain(widget), after);
    QCOMPARE(sends.size(), sent);
    QCOMPARE(test->currentStep(), 1);

    // The next start begins at the switch prompts, not mid-sequence.
    fixture.prompts.clear();
    // Makes the new run halt at its first request to this node, so the prompts can be counted at a
    // known point.
    node1->setHttpMode(ArtNetTestNode::HttpMode::Silent);
    widget.findChild<QPushButton *>(QStringLiteral("startButton"))->click();
    // In the row with the silent node one request came from the stopped run, so the second belongs
    // to the new start.
    QTRY_VERIFY_WITH_TIMEOUT(node1->requests().size() >= 2, 30000);
    // The list was cleared before the click, so exactly two prompts prove that the new run began
    // at the beginning and asked each one once.
    QCOMPARE(fixture.prompts.size(), 2);
    QCOMPARE(fixture.prompts.first().text, QStringLiteral("Set all input switches bidirectional ON"));
    widget.findChild<QPushButton *>(QStringLiteral("stopButton"))->click();
}

void tst_TestLabWidget::startByHandEndsTheWait_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("waitLine");

    QTest::newRow("device never in the store")
        << QStringList{"-ip1", "127.0.0.9", "-timeout", "2"} << "Waiting for Test devices to be online...";
    // With no address the wait is over at once, so the click falls into the start delay instead of
    // the polling.
    QTest::newRow("during the start delay")
        << QStringList{} << "Test device came online, waiting 5 seconds to start test...";
    QTest::newRow("DUT never answers")
        << QStringList{"-testpolldut", "-ip1", "127.0.0.9", "-timeout", "2"} << "Waiting for DUT to be online...";
}

// The operator's Start during the wait is the one start: the wait neither
// starts the test a second time nor logs its time-out beside the run.
void tst_TestLabWidget::startByHandEndsTheWait()
{
    QFETCH(QStringList, options);
    QFETCH(QString, waitLine);
    GlobalVar::instance()->parseCommandLine(
        arguments(QStringList{"-product", "6", "-serial", "3", "-testlog", "LOG"} + options));
    HubJigFixture fixture;
    QVERIFY(fixture.start());
    QSettings().setValue(QStringLiteral("Test-Duv210/quick"), true);
    HttpTestServer dutServer;
    dutServer.setSilent(true);
    // Only the row that polls the device needs the listener; it accepts but does not answer, so
    // the wait is still going on at the click.
    if (options.contains(QLatin1String("-testpolldut")))
        QVERIFY(dutServer.listen(kDutAddress));

    TestLabWidget widget(fixture.engine(), nullptr, Qt::WindowFlags());
    // Long enough for the click to arrive before the automatic start, yet shorter than the 3.5
    // seconds waited at the end.
    widget.setStartDelay(3000);
    QTRY_VERIFY_WITH_TIMEOUT(viewLines(widget).contains(waitLine), 30000);
    widget.findChild<QPushButton *>(QStringLiteral("startButton"))->click();
    QVERIFY2(waitForRuns(widget, 1), qPrintable(plain(widget)));
    // The deadline is 2 seconds and the delay 3, so a timer left running would have fired by now
    // and shown up in the counts below.
    QTest::qWait(3500); // past the deadline and the start delay

    const QStringList view = viewLines(widget);
    QCOMPARE(view.count(QStringLiteral("========== NEW TEST ==========")), 1);
    QCOMPARE(view.count(QStringLiteral("Test finished")), 1);
    QVERIFY2(!plain(widget).contains(QLatin1String("TIMED OUT")), qPrintable(plain(widget)));
    QVERIFY2(!plain(widget).contains(QLatin1String("Port error")), qPrintable(plain(widget)));
    QCOMPARE(view.count(QStringLiteral("---- End test 1 ----")), 1);
    QVERIFY(widget.findChild<QPushButton *>(QStringLiteral("startButton"))->isEnabled());
    // One finished run writes the view once. A second write, from a time-out for instance, would
    // make the file longer than the view.
    QCOMPARE(readFile(m_logPath), plain(widget));
}

// Text a test takes from a reply is shown as it stands, one line per line of
// the test, never as markup.
void tst_TestLabWidget::testTextIsPlain()
{
    GlobalVar::instance()->parseCommandLine(arguments({"-product", "6", "-testnopoll", "-testlog", "LOG"}));
    HubJigFixture fixture;
    QVERIFY(fixture.start());
    // Keeps the run waiting for its first reply, so the text below arrives while a test is in
    // progress and no other output gets between.
    fixture.jig()->node(0)->setHttpMode(ArtNetTestNode::HttpMode::Silent);
    TestLabWidget widget(fixture.engine(), nullptr, Qt::WindowFlags());
    QVERIFY(widget.test());
    // Sent in the test's place. The line break must turn into a space, so that one message stays
    // one line, and the entity must stay undecoded.
    emit widget.test()->sendText(QStringLiteral("<b>ERROR</b> &amp; more\nnext"));
    // Stopping ends the run, and that is what writes the view to the log file read below.
    widget.findChild<QPushButton *>(QStringLiteral("stopButton"))->click();

    QVERIFY(viewLines(widget).contains(QStringLiteral("<b>ERROR</b> &amp; more next")));
    // Plain text comes out of toHtml() escaped, as &lt;b&gt;, so a bare tag would mean that the
    // message was taken as markup.
    QVERIFY(!widget.findChild<QTextEdit *>(QStringLiteral("textEdit"))->toHtml().contains(QLatin1String("<b>")));
    QVERIFY(readFile(m_logPath).contains(QLatin1String("\n<b>ERROR</b> &amp; more next\n")));
}

// A DUT whose page never ends still counts as up by its status, and its
// request ends: a body without end at the cap, a page that trickles in
// without going silent at the request's deadline. One warning line says so.
void tst_TestLabWidget::dutReplyIsBounded_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("warning");
    // The body has no end, so the size limit of 65536 bytes has to stop it before the 500 ms
    // deadline does.
    QTest::newRow("endless body") << int(EndlessHttpPeer::Mode::Endless)
                                  << "Reply from http://127.0.0.9/config/vrk longer than 65536 bytes; request aborted";
    QTest::newRow("trickle") << int(EndlessHttpPeer::Mode::Trickle)
                             << "No whole reply from http://127.0.0.9/config/vrk within 500 ms; request aborted";
}

void tst_TestLabWidget::dutReplyIsBounded()
{
    QFETCH(int, mode);
    QFETCH(QString, warning);
    GlobalVar::instance()->parseCommandLine(
        arguments({"-product", "6", "-testpolldut", "-ip1", "127.0.0.9", "-timeout", "60"}));
    EndlessHttpPeer dut{EndlessHttpPeer::Mode(mode)};
    // A piece every 20 ms is far more often than the 500 ms limit, so a limit on silence alone
    // would not end this request; only one on its whole duration does.
    dut.setTrickleInterval(20);
    QVERIFY(dut.listen(kDutAddress));
    // A static setting, so it is made before the widget exists and has to be undone at the end for
    // the other tests.
    TestLabWidget::setDutRequestTimeout(500);
    // Must be announced before the warning is issued. Qt fails the test if the message does not
    // come, so this also checks its exact wording.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    {
        // No engine is needed because no run starts. The inner block destroys the widget before
        // the request limit is changed back.
        TestLabWidget widget(nullptr, nullptr, Qt::WindowFlags());
        // The run itself is not wanted here.
        widget.setStartDelay(kRunTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(plain(widget).contains(QLatin1String("DUT came online")), 20000);
        // The online line appears as soon as the status is in, while the body is still coming, so
        // the closing of the connection is waited for separately.
        QTRY_COMPARE(dut.closedByPeer(), 1);
        // Once the device counts as up, no further poll may be sent.
        QCOMPARE(dut.requests(), 1);
        // The peer counts what it handed to its socket, and buffers can take much more than the
        // reader accepted. The bound is therefore 32 MiB rather than the 65536 bytes of the limit.
        QVERIFY2(dut.sentBytes() < 32 * 1024 * 1024, qPrintable(QString::number(dut.sentBytes())));
    }
    TestLabWidget::setDutRequestTimeout(0);
}

// Real widgets are created in this process, so a full QApplication is needed, unlike in the two
// end-to-end tests.
QTEST_MAIN(tst_TestLabWidget)
#include "tst_TestLabWidget.moc"
