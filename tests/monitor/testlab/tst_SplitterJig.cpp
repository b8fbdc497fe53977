// The splitter's jig that the splitter tests run against: the cabling of
// each splitter in test mode with preset 2, test node 1 turning into an RDM
// output only when its RDM form arrives, and the splitter's test parameters
// over real sockets through the RDM controller, answered as scripted.
#include "ArtNetTestNode.h"
#include "GlobalVar.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "SplitterJigFixture.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

using Cabling = SplitterCableModel::Cabling;
using Reaction = ScriptedSplitterNode::Reaction;
using Splitter = ScriptedSplitterNode::Splitter;

Q_DECLARE_METATYPE(SplitterCableModel::Cabling)
Q_DECLARE_METATYPE(ScriptedSplitterNode::Reaction)

namespace {

constexpr int kWaitMs = 20000;

QList<int> range(int first, int last)
{
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out << i;
    return out;
}

// Test node 1's RDM form as the 1.6's test posts it (port 0 the RDM output).
QByteArray rdmForm()
{
    return "inout0=1&protocol0=0&universe0=0&mode0=12&merge0=-1&legend0=output+1&rdm0=1&rdmPoll0=1"
           "&inout1=0&protocol1=0&universe1=1&mode1=1&merge1=-1&legend1=input+2"
           "&inout2=0&protocol2=0&universe2=2&mode2=1&merge2=-1&legend2=input+3"
           "&inout3=0&protocol3=0&universe3=3&mode3=1&merge3=-1&legend3=input+4"
           "&short_name=RDM%20Out&long_name=RDM%20Output&node=1&ip=127.0.0.2";
}

QByteArray dataForm()
{
    return "inout0=1&protocol0=0&universe0=0&mode0=12&merge0=-1&legend0=output+1"
           "&inout1=0&protocol1=0&universe1=1&mode1=1&merge1=-1&legend1=input+2";
}

bool post(const QByteArray &body)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.2/cgi-bin/setup_node.cgi")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    QNetworkReply *reply = manager.post(request, body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    const bool ok = finished.wait(kWaitMs) && reply->error() == QNetworkReply::NoError;
    delete reply;
    return ok;
}

RdmDevice *device(const T_Uid &uid)
{
    return GlobalVar::instance()->rdmDeviceData()->getRdmDevice(uid.toString());
}

} // namespace

class tst_SplitterJig : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cabling_data();
    void cabling();
    void brokenAndAddedPaths();
    void rdmOnlyAfterTheRdmForm();
    void testParameters_data();
    void testParameters();
    void buttonsFollowThePrompts();
};

void tst_SplitterJig::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCo"));
    QCoreApplication::setApplicationName(QStringLiteral("TessaraMonitor"));
}

void tst_SplitterJig::cabling_data()
{
    QTest::addColumn<Cabling>("cabling");
    QTest::addColumn<int>("driving");
    QTest::addColumn<QList<int>>("receivers");
    QTest::addColumn<QString>("drivingName");

    QTest::newRow("1.6 input") << Cabling::Kestrix16 << 0 << range(1, 7) << "Input";
    QTest::newRow("1.6 thru") << Cabling::Kestrix16 << 1 << (QList<int>{0} + range(2, 7)) << "Thru";
    QTest::newRow("1.6 output 2") << Cabling::Kestrix16 << 3 << QList<int>{0, 1} << "Output 2";
    QTest::newRow("1.6 beyond") << Cabling::Kestrix16 << 8 << QList<int>{} << "";
    QTest::newRow("2.10 B back") << Cabling::Kestrix210 << 0 << (QList<int>{3} + range(10, 13)) << "Input B back";
    QTest::newRow("2.10 A front") << Cabling::Kestrix210 << 2 << (QList<int>{1} + range(4, 9)) << "Input A front";
    QTest::newRow("2.10 output 6") << Cabling::Kestrix210 << 9 << QList<int>{1, 2} << "Output 6";
    QTest::newRow("2.10 output 7") << Cabling::Kestrix210 << 10 << QList<int>{0, 3} << "Output 7";
    QTest::newRow("no rear A front") << Cabling::Kestrix210NoRear << 0 << range(2, 7) << "Input A front";
    QTest::newRow("no rear B front") << Cabling::Kestrix210NoRear << 1 << range(8, 11) << "Input B front";
    QTest::newRow("no rear output 4") << Cabling::Kestrix210NoRear << 5 << QList<int>{0} << "Output 4";
    QTest::newRow("no rear output 10") << Cabling::Kestrix210NoRear << 11 << QList<int>{1} << "Output 10";
    QTest::newRow("no rear uncabled") << Cabling::Kestrix210NoRear << 12 << QList<int>{} << "";
}

void tst_SplitterJig::cabling()
{
    QFETCH(Cabling, cabling);
    QFETCH(int, driving);
    QFETCH(QList<int>, receivers);
    QFETCH(QString, drivingName);
    const SplitterCableModel model(cabling);
    QCOMPARE(model.receivers(driving), receivers);
    QCOMPARE(model.portName(driving), drivingName);
}

void tst_SplitterJig::brokenAndAddedPaths()
{
    SplitterCableModel model(Cabling::Kestrix16);
    model.breakPath(0, 4);
    model.addPath(3, 2);
    QCOMPARE(model.receivers(0), (QList<int>{1, 2, 3, 5, 6, 7}));
    QCOMPARE(model.receivers(4), (QList<int>{0, 1})); // the other direction stays
    QCOMPARE(model.receivers(3), (QList<int>{0, 1, 2}));
    QCOMPARE(model.healthyReceivers(0), range(1, 7));
    model.repairAll();
    QCOMPARE(model.receivers(0), range(1, 7));
}

void tst_SplitterJig::rdmOnlyAfterTheRdmForm()
{
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run for the jig's addresses");
    SplitterJigFixture fixture(Cabling::Kestrix16);
    const T_Uid dut = fixture.addSplitter(0x01020304);
    QVERIFY(fixture.start());

    // Before the form the node speaks no RDM: a flush finds nobody.
    fixture.engine()->sendForceDiscovery();
    QTest::qWait(500);
    QVERIFY(!device(dut));
    QCOMPARE(fixture.bridge()->todFlushes(), 0);

    QVERIFY(post(rdmForm()));
    QTRY_VERIFY_WITH_TIMEOUT(device(dut), kWaitMs);
    QCOMPARE(fixture.bridge()->rdmForms(), 1);
    fixture.engine()->sendForceDiscovery();
    QTRY_COMPARE_WITH_TIMEOUT(fixture.bridge()->todFlushes(), 1, kWaitMs);

    // A data form ends RDM: requests go unanswered.
    QVERIFY(post(dataForm()));
    QVERIFY(!fixture.bridge()->anyRdm());
    QSignalSpy ack(fixture.control(), &RdmControl::kestrixTestModeEnableAck);
    fixture.control()->rdmSetKestrixEnableTestMode(true, device(dut), 0, true);
    QTRY_VERIFY_WITH_TIMEOUT(fixture.bridge()->droppedRdm() > 0, kWaitMs);
    QVERIFY(fixture.splitter(dut).testModeSets.isEmpty());
    QCOMPARE(ack.count(), 0);
}

void tst_SplitterJig::testParameters_data()
{
    QTest::addColumn<Reaction>("reaction");
    QTest::addColumn<int>("acks");
    QTest::addColumn<bool>("fromOther");

    QTest::newRow("ack") << Reaction::Ack << 1 << false;
    QTest::newRow("nack") << Reaction::Nack << 0 << false;
    QTest::newRow("silent") << Reaction::Silent << 0 << false;
    QTest::newRow("twice") << Reaction::Twice << 2 << false;
    // The answer names another UID than the request went to: it is not taken
    // as the DUT's; at most the controller's own re-read of the other
    // splitter answers for that one.
    QTest::newRow("other splitter") << Reaction::Other << 1 << true;
}

void tst_SplitterJig::testParameters()
{
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run for the jig's addresses");
    QFETCH(Reaction, reaction);
    QFETCH(int, acks);
    QFETCH(bool, fromOther);

    SplitterJigFixture fixture(Cabling::Kestrix16);
    const T_Uid dut = fixture.addSplitter(0x01020304);
    const T_Uid other = fixture.addSplitter(0x01020305);
    ScriptedSplitterNode::TestAnswer how;
    how.reaction = reaction;
    how.other = other;
    for (quint16 pid : {ScriptedSplitterNode::TestModePid, ScriptedSplitterNode::LedColourPid,
                        ScriptedSplitterNode::RecallPresetPid})
        fixture.splitter(dut).testAnswers.insert(pid, how);
    QVERIFY(fixture.start());
    QVERIFY(post(rdmForm()));
    QTRY_VERIFY_WITH_TIMEOUT(device(dut) && device(other), kWaitMs);
    RdmDevice *expected = fromOther ? device(other) : device(dut);

    RdmControl *control = fixture.control();
    QSignalSpy mode(control, &RdmControl::kestrixTestModeEnableAck);
    QSignalSpy led(control, &RdmControl::kestrixLedColourAck);
    QSignalSpy preset(control, &RdmControl::kestrixTestRcallPresetAck);
    control->rdmSetKestrixEnableTestMode(true, device(dut), 0, true);
    QByteArray green = ScriptedSplitterNode::ledRecord(2);
    control->rdmSetKestrixLedColour(green, device(dut), 0, true);
    control->rdmSetKestrixRecallPreset(2, device(dut), 0, true);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.splitter(dut).presetRecalls, QList<int>{2}, kWaitMs);
    QTest::qWait(600); // late copies and stray answers have arrived
    for (QSignalSpy *spy : {&mode, &led, &preset}) {
        if (fromOther)
            QVERIFY2(spy->count() <= acks, qPrintable(QString::number(spy->count())));
        else
            QCOMPARE(spy->count(), acks);
        for (const QList<QVariant> &args : *spy)
            QCOMPARE(args.at(0).value<RdmDevice *>(), expected);
    }

    const Splitter &s = fixture.splitter(dut);
    QCOMPARE(s.ledRecords, QList<QByteArray>{QByteArray::fromHex("00ff00ffffff02")});
    QCOMPARE(s.testModeSets, QList<bool>{true});
    const bool applied = acks > 0 && !fromOther;
    QCOMPARE(s.testMode, applied);
    QCOMPARE(s.preset, applied ? 2 : 0);
    QVERIFY2(s.errors.isEmpty(), qPrintable(s.errors.join('\n')));
}

void tst_SplitterJig::buttonsFollowThePrompts()
{
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run for the jig's addresses");
    SplitterJigFixture fixture(Cabling::Kestrix210);
    Splitter scripted;
    scripted.deadButtons = 0x0001;
    scripted.currentButtons = 4;
    ScriptedSplitterNode::TestAnswer cut;
    cut.reaction = Reaction::Short;
    cut.shortPdl = 1;
    scripted.testAnswers.insert(ScriptedSplitterNode::CurrentButtonPid, cut);
    const T_Uid dut = fixture.addSplitter(0x0A0B0C0D, scripted, 2);
    QVERIFY(fixture.start());
    QVERIFY(post(rdmForm().replace("rdm0=1&rdmPoll0=1&inout1=0&protocol1=0&universe1=1&mode1=1&merge1=-1&legend1=input+2",
                                   "rdm0=1&rdmPoll0=1&inout1=1&protocol1=0&universe1=1&mode1=12&merge1=-1"
                                   "&legend1=output+2&rdm1=1&rdmPoll1=1")));
    QTRY_VERIFY_WITH_TIMEOUT(device(dut), kWaitMs);

    QCOMPARE(Prompt::question(nullptr, QStringLiteral("Button test"), QStringLiteral("Push all 12 buttons once.")),
             QMessageBox::Yes);
    RdmControl *control = fixture.control();
    QSignalSpy pushed(control, &RdmControl::kestrixPushedButtonAck);
    QSignalSpy current(control, &RdmControl::kestrixCurrentButtonAck);
    control->rdmGetKestrixPushedButton(device(dut), 0, true);
    control->rdmGetKestrixCurrentButton(device(dut), 0, true);
    QTRY_COMPARE_WITH_TIMEOUT(pushed.count(), 1, kWaitMs);
    QCOMPARE(pushed.first().at(0).toUInt(), 4094u);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.splitter(dut).testRequests.count(ScriptedSplitterNode::CurrentButtonPid), 1,
                              kWaitMs);
    QCOMPARE(fixture.prompts.size(), 1);
}

QTEST_MAIN(tst_SplitterJig)
#include "tst_SplitterJig.moc"
