// The data check of the splitter production tests through the splitter jig's
// cabling: every connector drives once, and a broken or added path gives
// exactly its lines with the connectors' names.
#include "ArtNetTestNode.h"
#include "GlobalVar.h"
#include "KestrixTestRun.h"

using namespace KestrixTestRun;

namespace {

using Path = QPair<int, int>; // driving jig port, sensing jig port
using Paths = QList<Path>;

QString portLine(const QString &driving, const QString &sensing)
{
    return QStringLiteral("--> ERROR Port error:\tDriving (%1)\t--\tSensing (%2)").arg(driving, sensing);
}

} // namespace

class tst_KestrixDataCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void dataCheck_data();
    void dataCheck();
    void stopDuringDataCheck();
};

void tst_KestrixDataCheck::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run for the jig's addresses");
    QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCo"));
    QCoreApplication::setApplicationName(QStringLiteral("TessaraMonitor"));
}

void tst_KestrixDataCheck::cleanupTestCase()
{
    commandLine({});
}

void tst_KestrixDataCheck::dataCheck_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("rear");
    QTest::addColumn<Paths>("broken");
    QTest::addColumn<Paths>("added");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("1.6 healthy") << 16 << true << Paths{} << Paths{} << QStringList{};
    // Nothing reaches jig port 4 from the input.
    QTest::newRow("1.6 input to output 3") << 16 << true << Paths{{0, 4}} << Paths{}
                                           << QStringList{portLine("Input", "Output 3")};
    // The passes of outputs 5 and 6 are sent but not compared.
    QTest::newRow("1.6 output 2 to thru, output 6 to input")
        << 16 << true << Paths{{3, 1}, {7, 0}} << Paths{} << QStringList{portLine("Output 2", "Thru")};
    QTest::newRow("1.6 output 2 leaks onto output 1")
        << 16 << true << Paths{} << Paths{{3, 2}} << QStringList{portLine("Output 2", "Output 1")};
    QTest::newRow("2.10 healthy") << 210 << true << Paths{} << Paths{} << QStringList{};
    QTest::newRow("2.10 A front to output 4, output 9 to B back")
        << 210 << true << Paths{{2, 7}, {12, 0}} << Paths{}
        << QStringList{portLine("Input A front", "Output 4"), portLine("Output 9", "Input B back")};
    QTest::newRow("2.10 B back leaks onto A back")
        << 210 << true << Paths{} << Paths{{0, 1}} << QStringList{portLine("Input B back", "Input A back")};
    QTest::newRow("2.10 no rear healthy") << 210 << false << Paths{} << Paths{} << QStringList{};
    // Without rear connection jig port 5 is "Output 4" and jig port 0 "Input A front".
    QTest::newRow("2.10 no rear output 4 to A front")
        << 210 << false << Paths{{5, 0}} << Paths{} << QStringList{portLine("Output 4", "Input A front")};
    QTest::newRow("2.10 no rear A front leaks onto B front")
        << 210 << false << Paths{} << Paths{{0, 1}} << QStringList{portLine("Input A front", "Input B front")};
}

void tst_KestrixDataCheck::dataCheck()
{
    QFETCH(int, model);
    QFETCH(bool, rear);
    QFETCH(Paths, broken);
    QFETCH(Paths, added);
    QFETCH(QStringList, lines);

    SplitterJigFixture f(cablingOf(model, rear));
    f.addSplitter(0x01020304);
    for (const Path &p : broken)
        f.cable().breakPath(p.first, p.second);
    for (const Path &p : added)
        f.cable().addPath(p.first, p.second);
    QVERIFY(f.start());
    f.dmxNeedsTestMode = true;
    commandLine(QStringList{"-testnoconfig", "-testrdmuid", f.dutText(), "-testports"}
                + (rear ? QStringList{} : QStringList{"-testnorear"}));
    ProbedTest probe = makeTest(model, f.engine());
    probe.test->setDiscoveryWaits(300, 1500);
    const QStringList log = run(*probe.test);
    QCOMPARE(matching(log, QStringLiteral("--> ERROR")), lines);
    const int passes = model == 16 ? 8 : (rear ? 14 : 12);
    QCOMPARE(probe.visited->count(model == 16 ? 18 : 20), passes);
    QCOMPARE(matching(log, QStringLiteral("--> End data test")),
             QStringList{rear ? "--> End data test" : "--> End data test with No rear"});
}

// Stop during the data check of the 1.6: the loop ends, the restore phase
// starts at step 20 with driving port 0 and the run finishes.
void tst_KestrixDataCheck::stopDuringDataCheck()
{
    SplitterJigFixture f(SplitterCableModel::Cabling::Kestrix16);
    f.addSplitter(0x01020304);
    QVERIFY(f.start());
    commandLine({"-testnoconfig", "-testports"});
    ProbedTest probe = makeTest(16, f.engine());
    KestrixTestBase *test = probe.test.get();
    test->setDiscoveryWaits(1, 1);
    // The third pass's loop is running once its second frame is out.
    int frames = 0;
    QObject::connect(test, &RbxArtNetTest::sendArtDmx, test, [&frames, test] {
        if (++frames == 2 * 5 + 2)
            QTimer::singleShot(0, test, [test] { test->stopTest(); });
    });
    QSignalSpy finished(test, &RbxTest::testFinished);
    const QStringList log = run(*test);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(frames, 12);
    QVERIFY(log.contains(QStringLiteral("!!! Test stopped !!!")));
    QVERIFY(!log.contains(QStringLiteral("--> End data test")));
    const QList<int> &visited = *probe.visited;
    const int stop = visited.lastIndexOf(18);
    QCOMPARE(visited.mid(stop), QList<int>{18} + range(20, 28));
    QCOMPARE(test->driving(), 0);
    // The restore phase made every port an input again.
    for (int n = 0; n < 2; ++n) {
        for (int p = 0; p < 4; ++p)
            QVERIFY(!f.jig()->node(n)->portSetup(p).output);
    }
}

QTEST_MAIN(tst_KestrixDataCheck)
#include "tst_KestrixDataCheck.moc"
