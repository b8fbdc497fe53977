// The DMX hub test against the scripted jig: four test nodes with the hub's
// cabling between them; the prompt handler sets the hub's switches as asked.
#include "ArtNetTestNode.h"
#include "GlobalVar.h"
#include "HubJigFixture.h"
#include "RbxDuv210Test.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int kRunTimeoutMs = 400000;

QStringList portErrors(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("Port error:")))
            out << line;
    }
    return out;
}

QString errorLine(const QString &driving, const QString &sensing)
{
    return QStringLiteral("Port error:\tDriving (%1)\t--\tSensing (%2)").arg(driving, sensing);
}

QDialog *openDialog(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->objectName() == name)
            return dialog;
    }
    return nullptr;
}

} // namespace

class tst_RbxDuv210Test : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void healthyHubFourPasses();
    void deadOutput10InQuickPass();
    void misbehavingNode_data();
    void misbehavingNode();
    void cancelledAddressesAndSecondStart();

private:
    // Starts the test and collects its lines until it finishes.
    QStringList run(RbxDuv210Test &test, int timeoutMs = kRunTimeoutMs);
};

void tst_RbxDuv210Test::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run for the jig's addresses");
    QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCo"));
    QCoreApplication::setApplicationName(QStringLiteral("TessaraMonitor"));
}

void tst_RbxDuv210Test::init()
{
    GlobalVar::instance()->parseCommandLine({QStringLiteral("TessaraMonitor")});
}

QStringList tst_RbxDuv210Test::run(RbxDuv210Test &test, int timeoutMs)
{
    QStringList lines;
    connect(&test, &RbxTest::sendText, &test, [&lines](const QString &line) { lines << line; });
    QSignalSpy finished(&test, &RbxTest::testFinished);
    test.startTest();
    if (!finished.wait(timeoutMs) && finished.isEmpty())
        qWarning() << "the run did not finish; lines so far:" << lines;
    disconnect(&test, &RbxTest::sendText, &test, nullptr);
    return lines;
}

void tst_RbxDuv210Test::healthyHubFourPasses()
{
    HubJigFixture fixture;
    QVERIFY(fixture.start());
    RbxDuv210Test test(fixture.engine());
    QSignalSpy total(&test, &RbxTest::updateTotalProgress);

    const QStringList lines = run(test);
    QVERIFY2(portErrors(lines).isEmpty(), qPrintable(portErrors(lines).join('\n')));
    QCOMPARE(lines.first(), QStringLiteral("127.0.0.2 -- IP 2: 127.0.0.3 -- IP 3: 127.0.0.4 -- IP 4: 127.0.0.5")
                                .prepend(QStringLiteral("IP1: ")));
    QStringList ends;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("---- End test")))
            ends << line;
    }
    QCOMPARE(ends, (QStringList{"---- End test 1 ----", "---- End test 2 ----", "---- End test 3 ----",
                                "---- End test 4 ----"}));
    QCOMPARE(fixture.switchPrompts,
             (QStringList{"Set all input switches bidirectional ON", "Set all output switches to zone A",
                          "Set all output switches to zone B", "Set all input switches bidirectional OFF",
                          "Set all output switches to zone A"}));
    QCOMPARE(test.currentStep(), 1);
    QCOMPARE(total.last().at(1).toInt(), RbxDuv210Test::TotalSteps);

    // Every node got its setup once per driving port and pass, as a form.
    for (int n = 0; n < 4; ++n) {
        const QList<ArtNetTestNode::Request> &requests = fixture.jig()->node(n)->requests();
        QCOMPARE(requests.size(), 4 * RbxDuv210Test::PortCount);
        QCOMPARE(requests.first().method, QByteArray("POST"));
        QCOMPARE(requests.first().target, QByteArray("/cgi-bin/setup_node.cgi"));
        QCOMPARE(requests.first().header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    }
    // Node 1 while its port 0 drives, byte for byte.
    QCOMPARE(fixture.jig()->node(0)->requests().first().body,
             QByteArray("inout0=1&protocol0=0&universe0=0&mode0=12&merge0=-1&legend0=output+1"
                        "&inout1=0&protocol1=0&universe1=1&mode1=1&merge1=-1&legend1=input+2"
                        "&inout2=0&protocol2=0&universe2=2&mode2=1&merge2=-1&legend2=input+3"
                        "&inout3=0&protocol3=0&universe3=3&mode3=1&merge3=-1&legend3=input+4"
                        "&submitted=1&save=Submit+Changes&mask=255.0.0.0&port=1936"
                        "&short_name=Port+1+--+5&long_name=Port+1+--+5&rdmip=0.0.0.0&node=1&ip=127.0.0.2"));
}

void tst_RbxDuv210Test::deadOutput10InQuickPass()
{
    HubJigFixture fixture;
    QVERIFY(fixture.start());
    fixture.hub().setDead(13);
    // The operator ticks "Quick" and changes the first address in the dialog.
    fixture.dialogAnswer = [] {
        QDialog *dialog = openDialog(QStringLiteral("testNodeAddresses"));
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->findChild<QCheckBox *>(QStringLiteral("quick"))->setChecked(true);
        dialog->findChild<QLineEdit *>(QStringLiteral("ip1"))->setText(QStringLiteral(" 127.0.0.2 "));
        return int(QDialog::Accepted);
    };
    RbxDuv210Test test(fixture.engine());
    test.setDataInterval(100);

    const QStringList lines = run(test);
    QCOMPARE(lines.first(), QStringLiteral("IP settings -> IP1: 127.0.0.2 -- IP 2: 127.0.0.3 -- IP 3: 127.0.0.4 -- "
                                           "IP 4: 127.0.0.5"));
    const QStringList names = RbxDuv210Test::hubPortNames();
    QStringList expected;
    const QList<int> group{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (int driving : group)
        expected << errorLine(names.at(driving), QStringLiteral("Output 10"));
    for (int sensing : group)
        expected << errorLine(QStringLiteral("Output 10"), names.at(sensing));
    QCOMPARE(portErrors(lines), expected);
    QCOMPARE(lines.last(), QStringLiteral("---- End test 1 ----"));
    QCOMPARE(fixture.switchPrompts,
             (QStringList{"Set all input switches bidirectional ON", "Set all output switches to zone A"}));
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("Test-Duv210/quick")).toBool(), true);
}

void tst_RbxDuv210Test::misbehavingNode_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("httpMode");
    QTest::addColumn<int>("dmxMode");
    QTest::addColumn<QString>("timeout");
    QTest::addColumn<bool>("noAddress");

    using H = ArtNetTestNode::HttpMode;
    using D = ArtNetTestNode::DmxMode;
    QTest::newRow("no answer") << 1 << int(H::Silent) << int(D::Normal) << "1" << false;
    QTest::newRow("error status") << 1 << int(H::ErrorStatus) << int(D::Normal) << "300" << false;
    QTest::newRow("setup ignored") << 2 << int(H::IgnoreSetup) << int(D::Normal) << "300" << false;
    QTest::newRow("stale frames") << 0 << int(H::Answer) << int(D::Stale) << "300" << false;
    QTest::newRow("short frames") << 3 << int(H::Answer) << int(D::Short) << "300" << false;
    QTest::newRow("foreign universe") << 2 << int(H::Answer) << int(D::ForeignUniverse) << "300" << false;
    // A setting that is no address: the node's requests fail and the run goes on.
    QTest::newRow("no address") << 2 << int(H::Answer) << int(D::Normal) << "300" << true;
}

// A node that misbehaves fails its own ports and no other, and the run ends.
void tst_RbxDuv210Test::misbehavingNode()
{
    QFETCH(int, node);
    QFETCH(int, httpMode);
    QFETCH(int, dmxMode);
    QFETCH(QString, timeout);
    QFETCH(bool, noAddress);
    GlobalVar::instance()->parseCommandLine({QStringLiteral("TessaraMonitor"), QStringLiteral("-timeout"), timeout});
    HubJigFixture fixture;
    QVERIFY(fixture.start());
    QSettings().setValue(QStringLiteral("Test-Duv210/quick"), true);
    if (noAddress)
        QSettings().setValue(QStringLiteral("Test-Duv210/testip%1").arg(node + 1), QStringLiteral("node three"));
    fixture.jig()->node(node)->setHttpMode(ArtNetTestNode::HttpMode(httpMode));
    fixture.jig()->node(node)->setDmxMode(ArtNetTestNode::DmxMode(dmxMode));
    RbxDuv210Test test(fixture.engine());
    test.setDataInterval(100);

    const QStringList lines = run(test);
    QCOMPARE(lines.last(), QStringLiteral("---- End test 1 ----"));
    if (noAddress)
        QVERIFY(fixture.jig()->node(node)->requests().isEmpty());
    const QStringList errors = portErrors(lines);
    QVERIFY(!errors.isEmpty());
    const QStringList names = RbxDuv210Test::hubPortNames();
    QStringList own;
    for (int p = node * 4; p < node * 4 + 4 && p < names.size(); ++p)
        own << QStringLiteral("(%1)").arg(names.at(p));
    for (const QString &error : errors) {
        const bool involved = std::any_of(own.cbegin(), own.cend(), [&](const QString &n) { return error.contains(n); });
        QVERIFY2(involved, qPrintable(error));
    }
}

void tst_RbxDuv210Test::cancelledAddressesAndSecondStart()
{
    HubJigFixture fixture;
    QVERIFY(fixture.start());
    QSettings().setValue(QStringLiteral("Test-Duv210/testip4"), QStringLiteral("127.0.0.5"));
    fixture.dialogAnswer = [] {
        QDialog *dialog = openDialog(QStringLiteral("testNodeAddresses"));
        if (dialog)
            dialog->findChild<QLineEdit *>(QStringLiteral("ip2"))->setText(QStringLiteral("10.9.9.9"));
        return int(QDialog::Rejected);
    };
    fixture.jig()->node(0)->setHttpMode(ArtNetTestNode::HttpMode::Silent);
    RbxDuv210Test test(fixture.engine());
    QStringList lines;
    connect(&test, &RbxTest::sendText, this, [&lines](const QString &line) { lines << line; });
    QSignalSpy finished(&test, &RbxTest::testFinished);

    test.startTest();
    QTRY_COMPARE_WITH_TIMEOUT(fixture.jig()->node(0)->requests().size(), 1, 30000);
    QCOMPARE(lines, QStringList{"IP1: 127.0.0.2 -- IP 2: 127.0.0.3 -- IP 3: 127.0.0.4 -- IP 4: 127.0.0.5"});
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("Test-Duv210/testip2")).toString(), QStringLiteral("127.0.0.3"));
    QCOMPARE(settings.value(QStringLiteral("Test-Duv210/quick")).toBool(), false);

    test.stopTest();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(lines.mid(1), (QStringList{"!!! Test stopped !!!", "--> ERROR::Test stopped"}));
    fixture.jig()->node(0)->releaseHeld();
    QTest::qWait(300);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(test.currentStep(), 1);

    // The address dialog comes once per test object; the next run opens with the switches.
    fixture.prompts.clear();
    fixture.jig()->node(0)->setHttpMode(ArtNetTestNode::HttpMode::Silent);
    test.startTest();
    QTRY_COMPARE_WITH_TIMEOUT(fixture.jig()->node(0)->requests().size(), 2, 30000);
    QCOMPARE(fixture.prompts.size(), 2);
    QCOMPARE(fixture.prompts.first().text, QStringLiteral("Set all input switches bidirectional ON"));
    test.stopTest();
    QCOMPARE(finished.size(), 2);
}

QTEST_MAIN(tst_RbxDuv210Test)
#include "tst_RbxDuv210Test.moc"
