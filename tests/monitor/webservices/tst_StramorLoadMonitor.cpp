/*
 * Hands reply texts straight to a StramorLoadMonitor and reads the outcome from its child widgets,
 * found by object name, so no switch needs to answer. Most replies are records parted by "|" with
 * fields parted by "/". The ports reply has to come first in the tests on tiles, because it
 * creates them, and the replies for groups, legends and statistics only fill tiles that exist.
 * Ports are numbered from 1 in the replies, while port() takes a key from 0. Messages are
 * collected in g_messages, as some checks count them.
 */
#include "StramorLoadMonitor.h"
#include "StramorPort.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QtTest>

namespace {

QStringList g_messages;
QtMessageHandler g_previous = nullptr;

void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Messages of every type are kept here, so a test that counts them must clear the list first.
    g_messages << message;
    g_previous(type, context, message);
}

// A /config/ports reply: one record of 19 fields per port, then the empty
// record after the last "|".
QString portsReply(int count, const QString &speed = QStringLiteral("1Gfdx"), int fields = 19)
{
    QString body;
    // Field 0 is the port number, field 9 the link and field 10 the speed; the rest stay empty.
    // Each record ends in "|", so splitting the reply for 2 ports yields 3 pieces.
    for (int i = 1; i <= count; ++i) {
        QStringList record;
        for (int f = 0; f < fields; ++f)
            record << (f == 0 ? QString::number(i) : f == 9 ? QStringLiteral("Up") : f == 10 ? speed : QString());
        body += record.join('/') + '|';
    }
    return body;
}

// Row and column of a tile in the monitor's grid.
QPoint cell(StramorLoadMonitor &monitor, int key)
{
    auto *grid = monitor.findChild<QGridLayout *>("portLayout");
    const int index = grid->indexOf(monitor.port(key));
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // Column first, then row, the same order as in the table of layout_data().
    return QPoint(column, row);
}

QString labelText(StramorLoadMonitor &monitor, const char *name)
{
    // The name must be that of an existing label, as the result of the search is used unchecked.
    return monitor.findChild<QLabel *>(name)->text();
}

QString title(StramorPort *tile)
{
    return tile->findChild<QGroupBox *>("portGroupBox")->title();
}

} // namespace

class tst_StramorLoadMonitor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void layout_data();
    void layout();
    void noPorts();
    void newPortCount();
    void portCap();
    void speeds();
    void hiddenLabels_data();
    void hiddenLabels();
    void poe_data();
    void poe();
    void sensors_data();
    void sensors();
    void groups();
    void legends();
    void statistics();
};

void tst_StramorLoadMonitor::initTestCase()
{
    // The checks read diagnostic lines, which are off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("tessara.webservices.debug=true"));
    g_previous = qInstallMessageHandler(keepMessage);
}

// QtTest calls this before each data row as well, so rows do not see each other's messages.
void tst_StramorLoadMonitor::init()
{
    g_messages.clear();
}

void tst_StramorLoadMonitor::cleanupTestCase()
{
    qInstallMessageHandler(g_previous);
}

// Up to 24 ports fill rows of 12 from left to right: port 24 has index 23, so column 23 % 12 = 11,
// row 23 / 12 = 1. The larger counts go in pairs, odd ports above even ones: port 26 has index 25,
// so column 25 / 2 = 12, row 25 % 2 = 1.
void tst_StramorLoadMonitor::layout_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<QList<QPoint>>("cells"); // (column, row) of ports 1, 2, 3 and the last
    QTest::newRow("10 ports: one row") << 10 << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {9, 0}};
    QTest::newRow("12 ports: one row") << 12 << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {11, 0}};
    QTest::newRow("13 ports: rows of 12") << 13 << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {0, 1}};
    QTest::newRow("24 ports: rows of 12") << 24 << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {11, 1}};
    QTest::newRow("26 ports: odd above, even below") << 26 << QList<QPoint>{{0, 0}, {0, 1}, {1, 0}, {12, 1}};
    QTest::newRow("52 ports") << 52 << QList<QPoint>{{0, 0}, {0, 1}, {1, 0}, {25, 1}};
}

void tst_StramorLoadMonitor::layout()
{
    QFETCH(int, ports);
    QFETCH(QList<QPoint>, cells);
    // The second argument is the model number; hiddenLabels_data() shows what depends on it.
    StramorLoadMonitor monitor(QHostAddress("127.0.0.1"), 52);
    monitor.processConfigPorts(portsReply(ports));
    QCOMPARE(monitor.portCount(), ports);
    QCOMPARE(cell(monitor, 0), cells.at(0));
    QCOMPARE(cell(monitor, 1), cells.at(1));
    QCOMPARE(cell(monitor, 2), cells.at(2));
    QCOMPARE(cell(monitor, ports - 1), cells.at(3));
    QCOMPARE(title(monitor.port(0)), QStringLiteral("1: "));
    QCOMPARE(title(monitor.port(ports - 1)), QStringLiteral("%1: ").arg(ports));
    // The number reported is that of the ports, without the empty piece after the last "|".
    QVERIFY(g_messages.contains(QStringLiteral("processConfigPorts - number of ports %1").arg(ports)));
}

void tst_StramorLoadMonitor::noPorts()
{
    StramorLoadMonitor monitor(QHostAddress("127.0.0.1"), 52);
    // Without any "|" the reply is a single piece, which is taken as the closing one, so there are
    // no ports.
    monitor.processConfigPorts(QStringLiteral("1/x/x"));
    QCOMPARE(monitor.portCount(), 0);
    // The other replies may arrive while there are no tiles. Here they must pass without effect,
    // even a complete group record that names port 1.
    monitor.processStatVrkPorts(QString());
    monitor.processConfigPortLegend(QString());
    monitor.processConfigGroups(QStringLiteral("1/2/g/1/4/red/0/7/8/9"));
    QVERIFY(!monitor.port(0));
}

void tst_StramorLoadMonitor::newPortCount()
{
    StramorLoadMonitor monitor(QHostAddress("127.0.0.1"), 52);
    monitor.processConfigPorts(portsReply(26));
    // A QPointer turns null when its object is deleted, so it shows whether the tile is really
    // gone.
    QPointer<StramorPort> old = monitor.port(25);
    monitor.processConfigPorts(portsReply(26));
    QCOMPARE(monitor.port(25), old.data()); // same count: same tiles
    monitor.processConfigPorts(portsReply(10));
    // No event loop runs in between, so the old tiles must be deleted within the call itself; the
    // next lines check that neither the monitor nor the grid keeps leftovers.
    QVERIFY(old.isNull());
    QCOMPARE(monitor.portCount(), 10);
    QCOMPARE(monitor.findChildren<StramorPort *>().size(), 10);
    QCOMPARE(monitor.findChild<QGridLayout *>("portLayout")->count(), 10);
    QCOMPARE(cell(monitor, 9), QPoint(9, 0));
}

// A reply over the cap is ignored as a whole, and the tiles of the earlier one stay. Sent twice,
// it gives a single message in total. Exactly MaxPorts ports are still accepted.
void tst_StramorLoadMonitor::portCap()
{
    StramorLoadMonitor monitor(QHostAddress("127.0.0.1"), 52);
    monitor.processConfigPorts(portsReply(10));
    g_messages.clear();
    monitor.processConfigPorts(portsReply(StramorLoadMonitor::MaxPorts + 1));
    monitor.processConfigPorts(portsReply(StramorLoadMonitor::MaxPorts + 1));
    QCOMPARE(monitor.portCount(), 10);
    QCOMPARE(g_messages.size(), 1);
    monitor.processConfigPorts(portsReply(StramorLoadMonitor::MaxPorts));
    QCOMPARE(monitor.portCount(), StramorLoadMonitor::MaxPorts);
}

void tst_StramorLoadMonitor::speeds()
{
    StramorLoadMonitor monitor(QHostAddress("127.0.0.1"), 52);
    monitor.processConfigPorts(portsReply(3, "100fdx"));
    QCOMPARE(monitor.port(2)->findChild<QProgressBar *>("rxBar")->maximum(), StramorPort::FastEthernetScale);
    // A record of fewer than 19 fields scales the tile as for 1 Gb.
    monitor.processConfigPorts(portsReply(3, "100fdx", 18));
    QCOMPARE(monitor.port(2)->findChild<QProgressBar *>("rxBar")->maximum(), StramorPort::GigabitScale);
}

// Lists the model numbers that hide labels for sensors. Other numbers, such as 37 between two
// listed ones, hide nothing.
void tst_StramorLoadMonitor::hiddenLabels_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("Stramor 12") << 36 << QStringList{"temp3", "fan3", "fan4"};
    QTest::newRow("Stramor 14A") << 38 << QStringList{"temp3", "fan3", "fan4"};
    QTest::newRow("Stramor 16B") << 48 << QStringList{"temp3", "fan3", "fan4"};
    QTest::newRow("Stramor 26D") << 52 << QStringList{"fan3", "fan4"};
    QTest::newRow("Stramor 16C") << 56 << QStringList{"temp3", "fan3", "fan4"};
    QTest::newRow("Stramor 10") << 58 << QStringList{"temp3", "fan1", "fan3", "fan4"};
    QTest::newRow("40") << 40 << QStringList{};
    QTest::newRow("odd") << 37 << QStringList{};
    QTest::newRow("generic switch") << 1 << QStringList{};
}

void tst_StramorLoadMonitor::hiddenLabels()
{
    QFETCH(int, model);
    QFETCH(QStringList, hidden);
    StramorLoadMonitor monitor(QHostAddress("127.0.0.9"), quint16(model));
    QCOMPARE(monitor.windowTitle(), QStringLiteral("127.0.0.9"));
    QStringList found;
    for (const char *name : {"temp1", "temp2", "temp3", "fan1", "fan2", "fan3", "fan4"}) {
        // isHidden() is asked, not isVisible(), because the monitor is never shown and each label
        // would count as not visible. isHidden() is true only for labels that were hidden on
        // purpose.
        if (monitor.findChild<QLabel *>(name)->isHidden())
            found << name;
    }
    QCOMPARE(found, hidden);
}

// The reply shows the labels fan3 and fan4 if a record has "No PD detected" as its sixth field;
// one such record is enough.
void tst_StramorLoadMonitor::poe_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("shown");
    const QString nothing = "1/x/0/x/x/Searching|2/x/0/x/x/Searching|";
    const QString detected = "1/x/0/x/x/Searching|2/x/0/x/x/No PD detected|";
    QTest::newRow("26D, nothing detected") << 52 << nothing << false;
    QTest::newRow("26D, No PD detected") << 52 << detected << true;
    // Dropping the last "|" leaves 2 pieces where 2 ports call for 3, so the reply is not read.
    QTest::newRow("26D, record count off") << 52 << QString(detected).remove(QRegularExpression("\\|$")) << false;
    // The number of pieces is right here, but the first record has five fields and the text sits
    // one place too early.
    QTest::newRow("26D, too few fields") << 52 << "1/x/0/x/No PD detected|2/x|" << false;
    QTest::newRow("other model") << 36 << detected << false;
}

void tst_StramorLoadMonitor::poe()
{
    QFETCH(int, model);
    QFETCH(QString, reply);
    QFETCH(bool, shown);
    StramorLoadMonitor monitor(QHostAddress("127.0.0.1"), quint16(model));
    // Two ports, to match the two records of the replies.
    monitor.processConfigPorts(portsReply(2));
    monitor.processStatPoE(reply);
    // Both models used here start with fan3 and fan4 hidden, so seeing them means that this reply
    // has shown them.
    QCOMPARE(!monitor.findChild<QLabel *>("fan3")->isHidden(), shown);
    QCOMPARE(!monitor.findChild<QLabel *>("fan4")->isHidden(), shown);
}

void tst_StramorLoadMonitor::sensors_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("labels"); // temp1..3, fan1..4
    QTest::newRow("with second PHY") << "Tloc/45|Trem/50|Tphy/52|fan1/3000|fan2/3100|fan3/0|fan4/0"
                                     << QStringList{"45", "50", "52", "3000", "3100", "0", "0"};
    // In a reply without Tphy, the labels temp3, fan3 and fan4 are left untouched even though fan3
    // and fan4 are sent.
    QTest::newRow("without second PHY") << "Tloc/45|Trem/50|fan1/3000|fan2/3100|fan3/7|fan4/8|fr_bttn_pressed/0"
                                        << QStringList{"45", "50", "x", "3000", "3100", "x", "x"};
    // Six records are too few, and then none of them is used, not even the valid ones.
    QTest::newRow("six records") << "Tloc/45|Trem/50|fan1/3000|fan2/3100|fan3/7|fan4/8"
                                 << QStringList{"x", "x", "x", "x", "x", "x", "x"};
    // 40000 is above 32767, the largest signed 16-bit value, and "hot" is no number; both show as
    // 0. A record with three fields or an unexpected name leaves its label alone. fan4 is sent
    // twice and ends on the later value, 9.
    QTest::newRow("not 16-bit, wrong field count, wrong name")
        << "Tloc/40000|Trem/hot|Tphy/1/2|fan1/3000|fanX/1|fan3/5|fan4/-6|fan4/9"
        << QStringList{"0", "0", "x", "3000", "x", "5", "9"};
}

void tst_StramorLoadMonitor::sensors()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, labels);
    StramorLoadMonitor monitor(QHostAddress("127.0.0.1"), 52);
    const char *names[] = {"temp1", "temp2", "temp3", "fan1", "fan2", "fan3", "fan4"};
    // Marks each label beforehand, so that one left untouched can be told from one set to 0.
    for (const char *name : names)
        monitor.findChild<QLabel *>(name)->setText("x");
    monitor.processConfigVrk(reply);
    QStringList found;
    for (const char *name : names)
        found << labelText(monitor, name);
    QCOMPARE(found, labels);
}

// Counting fields from 0, a group record has its name in field 2, the member ports in field 3, the
// colour in field 5 and the aggregation flag in field 6. Only records of ten fields are used.
void tst_StramorLoadMonitor::groups()
{
    StramorLoadMonitor monitor(QHostAddress("127.0.0.1"), 52);
    monitor.processConfigPorts(portsReply(8));
    // Members 1, 2, x and 99 on an 8-port switch: ports 1 and 2 only.
    monitor.processConfigGroups("0/1/Stage/1,2,x,99/4/red/1/7/8/9|"
                                "0/1/Short/3/4/blue/0/7/8|"      // nine fields: passed over
                                "0/1/Empty//4/blue/0/7/8/9|"      // no members
                                "0/1/<b>FOH/3,4,5,6,7/4/#00ff00/0/7/8/9|"
                                "0/1/Late/8/4/red; } * { color: red/0/7/8/9");
    // Stage assigns 2 ports, the next full group 5 and Late 1, which makes 8, the port count. Had
    // the members x and 99 been counted, the total would have stood at 9 before Late, and port 8
    // would have no label.
    QCOMPARE(monitor.port(0)->findChild<QLabel *>("groupLabel")->text(), QStringLiteral("Stage"));
    QCOMPARE(monitor.port(1)->findChild<QFrame *>("frame")->styleSheet(),
             QStringLiteral("#frame { border: 3px solid red; }"));
    QVERIFY(monitor.port(0)->aggregation());
    QCOMPARE(monitor.port(2)->findChild<QLabel *>("groupLabel")->text(), QStringLiteral("<b>FOH"));
    QVERIFY(!monitor.port(2)->aggregation());
    // The hostile colour leaves the tile's border as it was.
    QCOMPARE(monitor.port(7)->findChild<QLabel *>("groupLabel")->text(), QStringLiteral("Late"));
    QCOMPARE(monitor.port(7)->findChild<QFrame *>("frame")->styleSheet(), QString());

    // Each reply counts its own assignments; once they reach the port
    // count, later records are not read.
    monitor.processConfigGroups("0/1/A/5/4/red/0/7/8/9|0/1/B/6/4/red/0/7/8/9|0/1/C/7/4/red/0/7/8/9");
    // The reply before this one used up all 8 assignments, so a label here shows that counting
    // began again at 0.
    QCOMPARE(monitor.port(4)->findChild<QLabel *>("groupLabel")->text(), QStringLiteral("A"));
    monitor.processConfigGroups("0/1/A/1,2,3,4,5,6,7,8/4/red/0/7/8/9|0/1/B/6/4/red/0/7/8/9");
    // Group A takes all eight ports, which reaches the port count, so the record for B is not read
    // and port 6 keeps A.
    QCOMPARE(monitor.port(5)->findChild<QLabel *>("groupLabel")->text(), QStringLiteral("A"));
}

void tst_StramorLoadMonitor::legends()
{
    StramorLoadMonitor monitor(QHostAddress("127.0.0.1"), 52);
    monitor.processConfigPorts(portsReply(3));
    // Legends are parted by "/" alone. This text splits into three pieces, the last one empty,
    // which fits three ports; markup in a legend is kept as plain text.
    monitor.processConfigPortLegend("Stage/<i>FOH/");
    QCOMPARE(title(monitor.port(0)), QStringLiteral("1: Stage"));
    QCOMPARE(title(monitor.port(1)), QStringLiteral("2: <i>FOH"));
    QCOMPARE(title(monitor.port(2)), QStringLiteral("3: "));
    g_messages.clear();
    // Four legends for three ports: nothing is assigned, and the titles set before remain.
    monitor.processConfigPortLegend("a/b/c/d");
    QCOMPARE(g_messages, QStringList{"processConfigPortLegend - Incorrect port count 4"});
    QCOMPARE(title(monitor.port(0)), QStringLiteral("1: Stage"));
}

void tst_StramorLoadMonitor::statistics()
{
    StramorLoadMonitor monitor(QHostAddress("127.0.0.1"), 52);
    monitor.processConfigPorts(portsReply(3));
    auto rx = [&](int key) { return monitor.port(key)->findChild<QLabel *>("rxLoad")->text(); };
    // The first reply only sets the starting values; a load is worked out from the difference to
    // the next one.
    monitor.processStatVrkPorts("1/100/x/x/0/0/x/x/0|2/100/x/x/0/0/x/x/0|3/100/x/x/0/0/x/x/0");
    // Records are matched by the port number in field 0, not by position. Port 9 does not exist
    // and is passed over, but it counts as a record, which brings the reply to the three needed.
    monitor.processStatVrkPorts("3/200/x/x/1250000/0/x/x/5|2/200/x/x/125000/0/x/x/0|9/200/x/x/1/1/x/x/1");
    // Port 3 received 1250000 bytes more: 1250000 * 8 = 10000000 bits, divided by 1024 twice is
    // 9.5, cut to 9 Mb. For port 2, 125000 * 8 / 1024 = 976.6 gives 976 Kb.
    QCOMPARE(rx(2), QStringLiteral("9 Mb Rx"));
    QCOMPARE(rx(1), QStringLiteral("976 Kb Rx"));
    // Port 1 was absent from the second reply, so it has no difference to show and keeps the plain
    // label.
    QCOMPARE(rx(0), QStringLiteral("Rx"));
    QCOMPARE(monitor.port(2)->drops(), 5ull);
    // A reply whose record count is not the port count is left alone.
    monitor.processStatVrkPorts("3/300/x/x/9999999999/0/x/x/7|2/300/x/x/1/0/x/x/0|1/300/x/x/0/0/x/x/0|");
    QCOMPARE(rx(2), QStringLiteral("9 Mb Rx"));
    QCOMPARE(monitor.port(2)->drops(), 5ull);
}

QTEST_MAIN(tst_StramorLoadMonitor)
#include "tst_StramorLoadMonitor.moc"
