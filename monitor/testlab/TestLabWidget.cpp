/*
 * Takes a production test from the wait for the network to the written log. The constructor reads
 * product and serial number from the command line and either starts at once or polls every second
 * until the awaited device shows up, then swaps the poll for a start delay. That delay, the start
 * button and the no-poll path all end in testStarted(), which locks the controls and runs the
 * selected row's test object. The test's own signal leads to testFinished(), which disconnects it,
 * frees the controls, writes the log and may quit. pollTimer doubles as the state of the wait:
 * null means that none is running.
 */
#include "TestLabWidget.h"

#include "ArtNetEngine.h"
#include "EthStramorTest.h"
#include "EthStramorTestV2.h"
#include "GlobalVar.h"
#include "Kestrix16Test.h"
#include "Kestrix210Test.h"
#include "NetworkDeviceData.h"
#include "RbxDuv210Test.h"
#include "RbxTest.h"
#include "ReplyBound.h"
#include "TestLabLog.h"
#include "ui_TestLab.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>
#include <cstdio>

namespace {

// Chooses the class createTest() builds; the two switch kinds also hand over the row's port count.
enum class TestKind { None, Hub, Switch, Switch26, Splitter210, Splitter16 };

// A row with a kind other than None needs a name, since startTest() prints it.
struct Product {
    int productNo;      // 0: the row has none
    const char *name;   // of the start line; null: no test
    TestKind kind;
    int ports = 0;      // switch tests
};

// One entry per row of "typeComboBox". Rows whose test is not built yet say
// "No test implementation".
const Product kProducts[] = {
    {0, nullptr, TestKind::None},                       // Relaybox8
    {0, nullptr, TestKind::None},                       // Relaybox8/Truss
    {0, nullptr, TestKind::None},                       // Relaybox8/WiFi
    {0, nullptr, TestKind::None},                       // Relaybox2/Truss
    {0, nullptr, TestKind::None},                       // Relaybox2/WiFi
    {0, nullptr, TestKind::None},                       // Relaybox2/Wall
    {32, nullptr, TestKind::None},                      // Relaybox2 MKII
    {45, nullptr, TestKind::None},                      // Relaybox2/Truss MKII
    {30, nullptr, TestKind::None},                      // Relaybox4 MkII
    {29, nullptr, TestKind::None},                      // Relaybox4/Truss MkII
    {6, "Tandem 2.10", TestKind::Hub},                  // Tandem Hub 2.10
    {0, nullptr, TestKind::None},                       // Tandem Hub 1.5
    {0, nullptr, TestKind::None},                       // Relaybox8 Glitch test
    {37, nullptr, TestKind::None},                      // Relaybox8 MkII
    {42, nullptr, TestKind::None},                      // Eth-Railbx4 MKII
    {36, "Stramor 12", TestKind::Switch, 12},           // Stramor 12
    {38, "Stramor 14A", TestKind::Switch, 14},          // Stramor 14A
    {48, "Stramor 16B", TestKind::Switch, 16},          // Stramor 16B
    {56, "Stramor 16C", TestKind::Switch, 16},          // Stramor 16C
    {40, nullptr, TestKind::None},                      // Relaybox8/Truss MkII
    {55, "CRV0100055", TestKind::Switch, 13},           // CRV0100055
    {52, "Stramor 26D", TestKind::Switch26, 26},        // Stramor 26D
    {44, "Kestrix 2.10", TestKind::Splitter210},        // Kestrix 2.10
    {64, "Kestrix 1.6", TestKind::Splitter16},          // Kestrix 1.6
};
// The combo box index is used directly as the table index, so rows must be added, removed or moved
// in both together.
constexpr int kProductCount = int(sizeof kProducts / sizeof kProducts[0]);

// Finds the combo box row of a product number, or -1. Numbers below 1 are refused first because 0
// marks rows without a number: a search for 0 would pick row 0. Product 38, for instance, gives
// row 16.
int rowOfProduct(int productNo)
{
    if (productNo <= 0)
        return -1;
    for (int row = 0; row < kProductCount; ++row) {
        if (kProducts[row].productNo == productNo)
            return row;
    }
    return -1;
}

// Lines of the log stay in English whatever the language: scripts read them.
const QString kDeviceTimeOutLine = QStringLiteral("<b>ERROR: TIMED OUT: Test devices did not came online")
    + QStringLiteral("&nbsp;").repeated(22) + QStringLiteral("in time or IP check was canceled.</b>");
const QString kDutTimeOutLine = QStringLiteral("<b>ERROR: TIMED OUT: DUT did not came online")
    + QStringLiteral("&nbsp;").repeated(22) + QStringLiteral("in time or IP check was canceled.</b>");

// One value for all widgets of the process, so whoever sets it has to put it back to 0.
int g_dutRequestTimeoutMs = 0;

// Returns a reference so that setStandardOutput() can assign through it. The device is not owned
// here: it must stay alive until another one or null is set.
QIODevice *&standardOutput()
{
    static QIODevice *device = nullptr;
    return device;
}

} // namespace

TestLabWidget::TestLabWidget(ArtNetEngine *engine, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , ui(new Ui::TestLab)
    , engine(engine)
{
    ui->setupUi(this);
    ui->stepProgressBar->reset();
    ui->totalProgressBar->reset();
    // Must come before the command-line paths below, or startTesting() would reach no slot.
    makeConnections();

    GlobalVar *global = GlobalVar::instance();
    // An error flagged before this window existed ends the run without creating a test.
    // testFinished() is still called, so the log is written and the program can quit as after a
    // normal run.
    if (global->getCmdTestError()) {
        ui->textEdit->append(QStringLiteral("<b>ERROR: : Error occured earlier in the test</b>"));
        RbxTest::playReadySound();
        testFinished();
        return;
    }
    const int row = rowOfProduct(global->getCmdProductNo());
    // With no known product number nothing starts by itself; the window waits for the operator.
    if (row < 0)
        return;
    ui->serialSpinBox->setValue(global->getCmdSerial());
    // This can trigger testChanged(), which finds no test object to delete yet.
    ui->typeComboBox->setCurrentIndex(row);
    if (global->getCmdTestNoPoll()) {
        deletePollTimer();
        // The connection is direct, so the test is created and started inside this constructor.
        emit startTesting();
    } else {
        checkIp();
    }
}

TestLabWidget::~TestLabWidget()
{
    // Request and test both go before ui, because the slots they can still reach use its widgets.
    abortDutRequest();
    if (pollTimer) {
        delete pollTimer;
        pollTimer = nullptr;
    }
    if (currentTest) {
        disConnectTest(currentTest);
        delete currentTest;
        currentTest = nullptr;
    }
    delete ui;
}

void TestLabWidget::setStandardOutput(QIODevice *device)
{
    standardOutput() = device;
}

// The stop and reset buttons get a second connection for each run in connectTest(), straight to
// the test's stopTest(). Qt calls slots in the order they were connected, so the controls are
// already idle when the test is told to stop.
void TestLabWidget::makeConnections()
{
    connect(ui->startButton, &QPushButton::clicked, this, &TestLabWidget::testStarted);
    connect(ui->stopButton, &QPushButton::clicked, this, &TestLabWidget::testStopped);
    connect(ui->resetButton, &QPushButton::clicked, this, &TestLabWidget::testReset);
    connect(ui->typeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TestLabWidget::testChanged);
    connect(this, &TestLabWidget::startTesting, this, &TestLabWidget::testStarted);
    connect(this, &TestLabWidget::checkIpTimedOut, this, &TestLabWidget::logTestToFile);
    connect(&manager, &QNetworkAccessManager::finished, this, &TestLabWidget::managerFinished);
}

// Writes through a cursor because QTextEdit::append() guesses the format and would turn a line
// holding tags into markup. The fresh block and character formats keep the bold of an earlier
// error line from spreading, and the isEmpty() check avoids a blank first line.
void TestLabWidget::appendPlain(const QString &text)
{
    QTextDocument *document = ui->textEdit->document();
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    if (!document->isEmpty())
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(RbxTest::logField(text), QTextCharFormat());
    ui->textEdit->ensureCursorVisible();
}

// Locking the product box during a run also keeps the operator from triggering testChanged(),
// which deletes the test object.
void TestLabWidget::setIdle(bool idle)
{
    ui->startButton->setEnabled(idle);
    ui->typeComboBox->setEnabled(idle);
    ui->serialSpinBox->setEnabled(idle);
    ui->stopButton->setEnabled(!idle);
}

void TestLabWidget::deletePollTimer()
{
    if (!pollTimer)
        return;
    // The object lives on until control is back in the event loop, so stop() is what prevents
    // another tick.
    pollTimer->stop();
    // Often called from the timer's own tick.
    pollTimer->deleteLater();
    // Cleared at once, since the other methods look at this pointer to see whether a wait is on.
    pollTimer = nullptr;
}

void TestLabWidget::checkIp()
{
    // Set once for the whole wait, in seconds from now; each tick compares the clock with it.
    deadline = QDateTime::currentDateTime().addSecs(GlobalVar::instance()->getCmdTimeOut());
    deletePollTimer();
    pollTimer = new QTimer(this);
    if (GlobalVar::instance()->getCmdTestPollDut()) {
        connect(pollTimer, &QTimer::timeout, this, &TestLabWidget::checkDutTimeOut);
        pollTimer->start(PollIntervalMs);
        appendPlain(QStringLiteral("Waiting for DUT to be online..."));
        // Has to come last: without an address it goes straight to delayStart(), which needs an
        // existing pollTimer to rewire.
        checkDut();
    } else {
        connect(pollTimer, &QTimer::timeout, this, &TestLabWidget::checkIpTimeOut);
        appendPlain(QStringLiteral("Waiting for Test devices to be online..."));
        pollTimer->start(PollIntervalMs);
    }
}

// Runs at each tick of the device wait, first testing the deadline, then looking for the devices.
// With a time-out of 30 s the wait ends at the first tick after those 30 s, so about a second late
// at most while the event loop is free.
void TestLabWidget::checkIpTimeOut()
{
    if (!pollTimer)
        return;
    if (deadline < QDateTime::currentDateTime()) {
        deletePollTimer();
        // Added before the signal, because the connected slot copies the text view to the log
        // file. It uses append() since the line is meant as markup.
        ui->textEdit->append(kDeviceTimeOutLine);
        emit checkIpTimedOut();
        RbxTest::playReadySound();
        return;
    }
    GlobalVar *global = GlobalVar::instance();
    bool missing = false;
    // An empty address does not count as missing, so with neither address given the start delay
    // begins at the first tick. One absent device is enough to keep waiting.
    for (const QString &ip : {global->getCmdIp1(), global->getCmdIp2()}) {
        if (!ip.isEmpty() && !global->networkDeviceData()->getUniquePeer(QHostAddress(ip)))
            missing = true;
    }
    if (!missing)
        delayStart("Test device came online, waiting 5 seconds to start test...");
}

void TestLabWidget::checkDut()
{
    if (!GlobalVar::instance()->getCmdIp1().isEmpty())
        sendDutRequest();
    else
        delayStart("No DUT device specified, waiting 5 seconds to start test...");
}

void TestLabWidget::setDutRequestTimeout(int ms)
{
    // A negative value becomes 0, which means no override.
    g_dutRequestTimeoutMs = qMax(0, ms);
}

void TestLabWidget::sendDutRequest()
{
    // A DUT slower than the poll interval would otherwise collect a new request at each tick.
    // managerFinished() clears the pointer and so allows the next one.
    if (m_dutReply)
        return; // one at a time
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setUserName(QStringLiteral("admin"));
    url.setPassword(QStringLiteral(""));
    url.setHost(GlobalVar::instance()->getCmdIp1());
    url.setPath(QStringLiteral("/config/vrk"));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    m_dutReply = manager.get(request);
    // Only the status counts: the body is cut off past the cap, and the
    // request ends at the deadline however steadily the page trickles in.
    const int deadlineMs = g_dutRequestTimeoutMs > 0 ? g_dutRequestTimeoutMs
                                                     : qMax(1, GlobalVar::instance()->getCmdTimeOut()) * 1000;
    // Without an override, a time-out of 30 gives 30000 ms, while 0 is raised to one second. All
    // requests share one warning limiter, so a long wait does not start a new one for each try.
    ReplyBound::watch(m_dutReply, MaxDutReplyBytes, deadlineMs, m_dutReplyWarning);
}

void TestLabWidget::abortDutRequest()
{
    if (m_dutReply) {
        QNetworkReply *reply = m_dutReply;
        // Cleared before abort(), which can emit finished() within the call: managerFinished()
        // then treats the reply as one nobody waits for and just frees it.
        m_dutReply = nullptr;
        reply->abort();
    }
}

void TestLabWidget::managerFinished(QNetworkReply *reply)
{
    // Deferred because the reply is still emitting the signal that led here, and placed ahead of
    // the returns so that dropped replies are freed too.
    reply->deleteLater();
    if (reply != m_dutReply) {
        qCDebug(lcTestLab) << "TestLabWidget dropped a DUT reply no wait asks for";
        return;
    }
    m_dutReply = nullptr;
    // Any HTTP answer, whatever its status, shows the DUT is up; a request
    // that got none is sent again at the next tick.
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        qCDebug(lcTestLab) << "TestLabWidget DUT not answering:" << reply->errorString();
        return;
    }
    // An answer that comes after the wait has ended must not start a test.
    if (!pollTimer)
        return;
    delayStart("DUT came online, waiting 5 seconds to start test...");
}

// Runs at each tick of the DUT wait. Until the deadline it sends a new request whenever the last
// one has ended, so a refused connection is tried again about once a second.
void TestLabWidget::checkDutTimeOut()
{
    if (!pollTimer)
        return;
    if (deadline < QDateTime::currentDateTime()) {
        abortDutRequest();
        deletePollTimer();
        ui->textEdit->append(kDutTimeOutLine);
        emit checkIpTimedOut();
        RbxTest::playReadySound();
        return;
    }
    if (!m_dutReply)
        sendDutRequest();
}

// Reuses the poll timer for the delay, so deletePollTimer() cancels a pending start just as it
// cancels a poll. From here on the deadline is no longer looked at: a device found in the last
// second still gets its full delay.
void TestLabWidget::delayStart(const char *message)
{
    if (!pollTimer)
        return;
    pollTimer->stop();
    // The null slot removes whichever of the two poll handlers was connected; left in place, it
    // would run beside waitForStart().
    disconnect(pollTimer, &QTimer::timeout, this, nullptr);
    connect(pollTimer, &QTimer::timeout, this, &TestLabWidget::waitForStart);
    appendPlain(QString::fromLatin1(message));
    pollTimer->start(m_startDelayMs);
}

void TestLabWidget::waitForStart()
{
    // The timer repeats by default; deleting it here makes the delay fire once.
    deletePollTimer();
    emit startTesting();
}

void TestLabWidget::testStarted()
{
    // A start by hand ends the automatic wait: its own start would re-enter the
    // running test, and its time-out would log a failure beside the run.
    abortDutRequest();
    deletePollTimer();
    // Must precede startTest(), which frees the controls itself when the row has no test. The
    // other way round the window would stay locked.
    setIdle(false);
    ui->stepProgressBar->reset();
    ui->totalProgressBar->reset();
    startTest();
}

// The row must be within the table, which startTest() checks. The object gets no parent here;
// testChanged() and the destructor delete it.
RbxTest *TestLabWidget::createTest(int row)
{
    switch (kProducts[row].kind) {
    case TestKind::Hub: return new RbxDuv210Test(engine);
    case TestKind::Switch: return new EthStramorTest(engine, kProducts[row].ports);
    case TestKind::Switch26: return new EthStramorTestV2(engine, kProducts[row].ports);
    case TestKind::Splitter210: return new Kestrix210Test(engine);
    case TestKind::Splitter16: return new Kestrix16Test(engine);
    case TestKind::None: break;
    }
    return nullptr;
}

void TestLabWidget::startTest()
{
    const int row = ui->typeComboBox->currentIndex();
    // The range is tested before the table is read, as an empty combo box reports row -1.
    const bool hasTest = row >= 0 && row < kProductCount && kProducts[row].kind != TestKind::None;
    if (!hasTest) {
        appendPlain(QStringLiteral("No test implementation"));
        setIdle(true);
        return;
    }
    const Product &product = kProducts[row];
    appendPlain(QStringLiteral("========== NEW TEST =========="));
    appendPlain(QStringLiteral("Starting test for %1").arg(QLatin1String(product.name)));
    // Pads with zeros: product 36 with serial 7 gives QOR0360007. The widths are minimums, so a
    // longer number is not cut.
    appendPlain(QStringLiteral("Serial number: QOR%1%2")
                    .arg(product.productNo, 3, 10, QLatin1Char('0'))
                    .arg(ui->serialSpinBox->value(), 4, 10, QLatin1Char('0')));
    // A further run of the same product reuses the object. It still fits the row, because
    // testChanged() deletes it on a new choice.
    if (!currentTest)
        currentTest = createTest(row);
    // Connected before the start, so that lines sent from within startTest() are not lost.
    connectTest(currentTest);
    currentTest->startTest();
}

void TestLabWidget::connectTest(RbxTest *test)
{
    if (!test)
        return;
    // A run that ended without testFinished() leaves its connections behind; without this call
    // each log line would then appear twice.
    disConnectTest(test);
    m_testConnections << connect(test, &RbxTest::sendText, this, &TestLabWidget::appendPlain)
                      << connect(test, &RbxTest::sendText, this, &TestLabWidget::logToStdout)
                      << connect(test, &RbxTest::updateStepProgress, this, &TestLabWidget::updateStepProgress)
                      << connect(test, &RbxTest::updateTotalProgress, this, &TestLabWidget::updateTotalProgress)
                      << connect(test, &RbxTest::testFinished, this, &TestLabWidget::testFinished)
                      << connect(ui->stopButton, &QPushButton::clicked, test, &RbxTest::stopTest)
                      << connect(ui->resetButton, &QPushButton::clicked, test, &RbxTest::stopTest);
}

// Works from the stored handles and ignores its argument, so a null test is fine, as after a
// start-up error. The connections from makeConnections() stay.
void TestLabWidget::disConnectTest(RbxTest *)
{
    for (const QMetaObject::Connection &c : qAsConst(m_testConnections))
        disconnect(c);
    m_testConnections.clear();
}

void TestLabWidget::testStopped()
{
    setIdle(true);
}

void TestLabWidget::testReset()
{
    setIdle(true);
    ui->textEdit->clear();
    ui->stepProgressBar->reset();
    ui->totalProgressBar->reset();
}

// The order matters: the closing lines come before logTestToFile() so that the file holds them,
// and quitting comes last. The signal carries no result, so the serial number moves on after a
// failed run too.
void TestLabWidget::testFinished()
{
    appendPlain(QStringLiteral("Test finished"));
    appendPlain(QString());
    disConnectTest(currentTest);
    if (ui->autoIncrementCheckBox->isChecked())
        ui->serialSpinBox->setValue(ui->serialSpinBox->value() + 1);
    setIdle(true);
    logTestToFile();
    if (GlobalVar::instance()->getCmdExitOnFinish()) {
        // Queued: the run may end before the event loop has started (-testerror).
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }
}

void TestLabWidget::updateStepProgress(int value, int maximum)
{
    // The range goes first because setValue() ignores a value outside the current one. A maximum
    // of 0 shows the bar as a busy indicator.
    ui->stepProgressBar->setRange(0, maximum);
    ui->stepProgressBar->setValue(value);
}

void TestLabWidget::updateTotalProgress(int value, int maximum)
{
    ui->totalProgressBar->setMaximum(maximum);
    ui->totalProgressBar->setValue(value);
}

// Writes only in command-line test mode with a log file named. toPlainText() strips the markup, so
// the bold error lines arrive as bare text. If the file cannot be opened, the run carries on with
// just a debug line and without this ready sound.
void TestLabWidget::logTestToFile()
{
    GlobalVar *global = GlobalVar::instance();
    const QString path = global->getCmdTestLogFile();
    if (!global->getCmdTest() || path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        qCDebug(lcTestLab) << "TestLabWidget cannot open the test log" << path << file.errorString();
        return;
    }
    file.write(ui->textEdit->toPlainText().toUtf8());
    file.close();
    RbxTest::playReadySound();
}

// A test object belongs to the row it was made for, so a new choice drops it; the next startTest()
// creates the matching one.
void TestLabWidget::testChanged(int)
{
    if (currentTest) {
        disConnectTest(currentTest);
        delete currentTest;
        currentTest = nullptr;
    }
}

void TestLabWidget::logToStdout(QString text)
{
    if (!GlobalVar::instance()->getCmdLogToStdout())
        return;
    const QByteArray bytes = text.toUtf8();
    if (QIODevice *device = standardOutput()) {
        device->write(bytes);
        return;
    }
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    // Standard output is usually block-buffered when piped, so without the flush a script would
    // see the lines late and in bursts.
    std::fflush(stdout);
}
