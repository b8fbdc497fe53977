// Judging the switch's and the test stations' replies, and the URLs and forms
// the switch tests send: tables over the edge cases, no network.
#include "CredentialStore.h"
#include "MemoryCredentialStore.h"
#include "StramorChecks.h"

#include <QtTest>

using Result = StramorChecks::PingResult;
// QVariant must know this type because addColumn<Result>() and QFETCH(Result, ...) in the ping
// result test pass it through one. The macro has to stand outside any namespace and before the
// first use of the type as a column.
Q_DECLARE_METATYPE(StramorChecks::PingResult)

namespace {

// A /config/ports record of port n: 19 fields, link state and speed at 9 and 10.
QString portRecord(int n, const QString &link = QStringLiteral("Up"), const QString &speed = QStringLiteral("1Gfdx"))
{
    // Fields count from 0: the port number is field 0, six zeros fill 3 to 8, the link is 9, the
    // speed 10, and eight zeros end the record at 18. The first arg() takes the lowest
    // placeholder, %1, so the two strings land in %2 and %3.
    return QStringLiteral("%1/1/1/0/0/0/0/0/0/%2/%3/0/0/0/0/0/0/0/0").arg(n).arg(link, speed);
}

// Joins records 1 to the given count without a closing bar. Rows append "|" themselves where they
// want the empty last piece, which counts as a record: portTable(12) + "|" splits into 13 pieces.
QString portTable(int records)
{
    QStringList out;
    for (int n = 1; n <= records; ++n)
        out << portRecord(n);
    return out.join(QLatin1Char('|'));
}

// One record per port with the power in tenths of a watt: 72 for all but the given port. Port 0
// matches none, so poeTable(12, 0, "") has 7.2 W everywhere. Unlike portTable() it closes with a
// bar, so 12 ports split into 13 pieces.
QString poeTable(int ports, int port, const QString &tenths)
{
    QStringList out;
    for (int n = 1; n <= ports; ++n)
        out << QStringLiteral("%1/1/%2/0/0/PD").arg(n).arg(n == port ? tenths : QStringLiteral("72"));
    return out.join(QLatin1Char('|')) + QLatin1Char('|');
}

// The lines expected for poeTable()'s default of 72 tenths, with the line of one port replaced.
// The default of 0 replaces nothing, as the ports count from 1.
QStringList poeOk(int from, int to, int except = 0, const QString &instead = QString())
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << (n == except ? instead : QStringLiteral("Port %1: 7.20(W)").arg(n));
    return out;
}

} // namespace

// Qt Test runs a slot once for each row its _data slot adds. The column names and types there must
// match the QFETCH lines exactly, or the fetch fails at run time. Expected line lists are compared
// whole, so the order and number of the lines matter as much as their text.
class tst_StramorChecks : public QObject
{
    Q_OBJECT
private slots:
    void powerSupplies_data();
    void powerSupplies();
    void versionAndButton_data();
    void versionAndButton();
    void fans_data();
    void fans();
    void maFanLine_data();
    void maFanLine();
    void speeds_data();
    void speeds();
    void pingCommand_data();
    void pingCommand();
    void pingResult_data();
    void pingResult();
    void traffic_data();
    void traffic();
    void poe_data();
    void poe();
    void forms();
    void urlKeepsHost_data();
    void urlKeepsHost();
    void administratorPassword();
};

// One table feeds two checks. With field3 at 0 or above, the reply must hold field3 and field4 as
// the third and fourth numbers, counted from 1, of its last part. With -1 the reply is a bare
// power reading and field4 is the value expected.
void tst_StramorChecks::powerSupplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("field3"); // -1: a power reading
    QTest::addColumn<int>("field4");
    QTest::addColumn<bool>("ok");

    QTest::newRow("supplies as delivered") << QByteArray("1|48|0/0/0/1/0/0/0") << 0 << 1 << true;
    QTest::newRow("both connected") << QByteArray("1|48|0/0/1/1/0/0/0") << 1 << 1 << true;
    QTest::newRow("other value") << QByteArray("1|48|0/0/1/1/0/0/0") << 0 << 1 << false;
    QTest::newRow("blanks around numbers") << QByteArray("1|48|0/0/ 1 /0 /0/0/0") << 1 << 0 << true;
    // The third and fourth numbers are right here and in the next row; the reply fails only
    // because the part must have exactly seven fields.
    QTest::newRow("six fields") << QByteArray("1|48|0/0/0/1/0/0") << 0 << 1 << false;
    QTest::newRow("eight fields") << QByteArray("1|48|0/0/0/1/0/0/0/0") << 0 << 1 << false;
    QTest::newRow("two parts") << QByteArray("1|0/0/0/1/0/0/0") << 0 << 1 << false;
    QTest::newRow("not a number") << QByteArray("1|48|0/0/x/1/0/0/0") << 0 << 1 << false;
    QTest::newRow("empty") << QByteArray() << 0 << 1 << false;
    // The length is given because a constructor that takes only the literal would stop at the zero
    // byte. Without that byte this is the passing first row, so the row shows that text behind a
    // zero byte must not count.
    QTest::newRow("after a zero byte") << QByteArray("1|48\0|0/0/0/1/0/0/0", 19) << 0 << 1 << false;
    QTest::newRow("power 0") << QByteArray("0") << -1 << 0 << true;
    QTest::newRow("power 2 with line end") << QByteArray("2\n") << -1 << 2 << true;
    // The reply as a whole must be the number: a matching first part is not enough, while the line
    // end in the row before is accepted.
    QTest::newRow("power 1|0") << QByteArray("1|0") << -1 << 1 << false;
    QTest::newRow("power wrong") << QByteArray("1") << -1 << 2 << false;
    // The expected value is 0 on purpose: an empty reply must not pass as a reading of zero.
    QTest::newRow("power empty") << QByteArray() << -1 << 0 << false;
    QTest::newRow("power HTML") << QByteArray("<html>0</html>") << -1 << 0 << false;
}

void tst_StramorChecks::powerSupplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, field3);
    QFETCH(int, field4);
    QFETCH(bool, ok);
    // The rows are raw bytes, so both checks see the text as replyText() turns it out, with the
    // zero byte and line end cases included.
    const QString text = StramorChecks::replyText(reply);
    if (field3 < 0)
        QCOMPARE(StramorChecks::powerMatches(text, field4), ok);
    else
        QCOMPARE(StramorChecks::poeSupplyMatches(text, field3, field4), ok);
}

// The version is the fourth field between slashes, less its leading "v". hasVersion tells whether
// that field exists, not whether a version could be read from it.
void tst_StramorChecks::versionAndButton_data()
{
    QTest::addColumn<QString>("sys");
    QTest::addColumn<bool>("hasVersion");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("vrk");
    QTest::addColumn<bool>("pressed");

    QTest::newRow("2.3.0, pressed") << "Stramor/12/QOR1/v2.3.0/up" << true << "2.3.0" << "Tloc/45|fr_bttn_pressed/1"
                                    << true;
    QTest::newRow("2.4.1, released") << "a/b/c/v2.4.1" << true << "2.4.1" << "fan1/0|fr_bttn_pressed/0" << false;
    // Four fields are there, so the result is true, but without the "v" the version stays empty. A
    // caller has to look at both.
    QTest::newRow("no v, no button") << "a/b/c/2.3.0" << true << "" << "Tloc/45|fan1/3000" << false;
    QTest::newRow("three fields, not a number") << "a/b/v2.3.0" << false << "" << "fr_bttn_pressed/x" << false;
    // When the button is reported twice the last item wins, here 0, so it is not pressed.
    QTest::newRow("empty, last item counts") << "" << false << "" << "fr_bttn_pressed/1|fr_bttn_pressed/0" << false;
    QTest::newRow("HTML error page") << "<html><body>500</body></html>" << false << ""
                                     << "<html><body>500</body></html>" << false;
    // Blanks around the state are ignored, and any number but 0 is expected to mean pressed, as
    // the 2 does here.
    QTest::newRow("blank around state") << "x/y/z/v2.3.0.1" << true << "2.3.0.1" << "fr_bttn_pressed/ 2 " << true;
}

void tst_StramorChecks::versionAndButton()
{
    QFETCH(QString, sys);
    QFETCH(bool, hasVersion);
    QFETCH(QString, version);
    QFETCH(QString, vrk);
    QFETCH(bool, pressed);
    QString got;
    QCOMPARE(StramorChecks::version(sys, &got), hasVersion);
    // Compared even when version() returns false: the output must then still be empty.
    QCOMPARE(got, version);
    QCOMPARE(StramorChecks::buttonPressed(vrk), pressed);
}

// "held" names the fans whose speed is judged, while fanCount sets how many are listed. There is
// one error line for each bound, however many fans break it, with Min before Max and the readings
// after both.
void tst_StramorChecks::fans_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("fanCount");
    QTest::addColumn<QList<int>>("held");
    QTest::addColumn<QStringList>("lines");

    const QList<int> both{1, 2};
    const QString min = QStringLiteral("--> ERROR::FanTest (Min): Unexpected fan values");
    const QString max = QStringLiteral("--> ERROR::FanTest (Max): Unexpected fan values");
    QTest::newRow("fan 2 too fast") << "Tloc/45|fan1/3000|fan2/9000" << 2 << both
                                    << QStringList{max, "Fan 1: 3000 rpm", "Fan 2: 9000 rpm"};
    QTest::newRow("slow and fast") << "fan1/500|fan2/9000" << 2 << both
                                   << QStringList{min, max, "Fan 1: 500 rpm", "Fan 2: 9000 rpm"};
    // Fan 1 stands still but is not in the held list, so its 0 rpm is listed without an error.
    QTest::newRow("12 ports: fan 1 free") << "fan1/0|fan2/3000" << 2 << QList<int>{2}
                                          << QStringList{"Fan 1: 0 rpm", "Fan 2: 3000 rpm"};
    // Both bounds are inclusive: exactly 1000 and exactly 8000 rpm pass.
    QTest::newRow("bounds pass") << "fan1/1000|fan2/8000" << 2 << both
                                 << QStringList{"Fan 1: 1000 rpm", "Fan 2: 8000 rpm"};
    QTest::newRow("later record counts") << "fan1/100|fan2/3000|fan1/3000" << 2 << both
                                         << QStringList{"Fan 1: 3000 rpm", "Fan 2: 3000 rpm"};
    QTest::newRow("26 ports: fan 3 stopped") << "fan1/3000|fan2/3000|fan3/0|fan4/3000" << 4 << QList<int>{1, 2, 3, 4}
                                             << QStringList{min, "Fan 1: 3000 rpm", "Fan 2: 3000 rpm", "Fan 3: 0 rpm",
                                                            "Fan 4: 3000 rpm"};
    // A fan without a reading counts as 0 rpm, which is under 1000, so a missing reply fails the
    // test instead of passing unseen.
    QTest::newRow("empty reading") << "" << 2 << both << QStringList{min, "Fan 1: 0 rpm", "Fan 2: 0 rpm"};
    // The reading sits inside the markup, so no record starts with the fan's name and both fans
    // stay at 0.
    QTest::newRow("HTML error page") << "<html><body>fan1/3000</body></html>" << 2 << both
                                     << QStringList{min, "Fan 1: 0 rpm", "Fan 2: 0 rpm"};
    QTest::newRow("not a number") << "fan1/fast|fan2/3000" << 2 << both
                                  << QStringList{min, "Fan 1: 0 rpm", "Fan 2: 3000 rpm"};
}

void tst_StramorChecks::fans()
{
    QFETCH(QString, reply);
    QFETCH(int, fanCount);
    QFETCH(QList<int>, held);
    QFETCH(QStringList, lines);
    QCOMPARE(StramorChecks::judgeFans(reply, fanCount, held, 1000, 8000), lines);
}

// The line shows the first four parts of the reply and drops the rest. A part that is absent or
// not a number shows as 0, and the others keep their places.
void tst_StramorChecks::maFanLine_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("line");
    QTest::newRow("five parts") << "35|40|60|5|1" << "Fan T: 35 - T on: 40 - T full: 60 - T hyst: 5";
    QTest::newRow("two parts") << "35|40" << "Fan T: 35 - T on: 40 - T full: 0 - T hyst: 0";
    QTest::newRow("empty") << "" << "Fan T: 0 - T on: 0 - T full: 0 - T hyst: 0";
    QTest::newRow("not numbers") << "a|40|b|5" << "Fan T: 0 - T on: 40 - T full: 0 - T hyst: 5";
}

void tst_StramorChecks::maFanLine()
{
    QFETCH(QString, reply);
    QFETCH(QString, line);
    QCOMPARE(StramorChecks::maFanLine(reply), line);
}

// A port passes only with the exact texts "Up" and "1Gfdx". The number of pieces between the bars
// is checked as well, and the empty piece behind a closing bar counts as one.
void tst_StramorChecks::speeds_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("portCount");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("12 ports, 13 records") << portTable(12) + "|" << 12 << QStringList();
    QTest::newRow("port down") << portTable(2) + "|" + portRecord(3, "Down", "") + "|" << 3
                               << QStringList{"--> ERROR::Speedtest: Port 3 incorrect link: Down - "};
    QTest::newRow("100fdx") << portRecord(1, "Up", "100fdx") + "|" + portRecord(2) + "|" << 2
                            << QStringList{"--> ERROR::Speedtest: Port 1 incorrect link: Up - 100fdx"};
    QTest::newRow("link text case matters") << portRecord(1, "up") + "|" + portRecord(2, "Up", "1gfdx") + "|" << 2
                                            << QStringList{"--> ERROR::Speedtest: Port 1 incorrect link: up - 1Gfdx",
                                                           "--> ERROR::Speedtest: Port 2 incorrect link: Up - 1gfdx"};
    // Only the first portCount ports are judged, so the fifth port being down gives no error when
    // four are tested.
    QTest::newRow("-testports 4 on a bad 5th port")
        << portTable(4) + "|" + portRecord(5, "Down") + "|" << 4 << QStringList();
    // The link says Down, yet no line is expected: a record whose first field is not a number is
    // passed over.
    QTest::newRow("number not a number") << QStringLiteral("x/1/1/0/0/0/0/0/0/Down/|") + portRecord(2) + "|" << 2
                                         << QStringList();
    // With three fields there is no field 9 or 10, so link and speed are both blank and the port
    // fails.
    QTest::newRow("short record") << QStringLiteral("1/1/1|") + portRecord(2) + "|" << 2
                                  << QStringList{"--> ERROR::Speedtest: Port 1 incorrect link:  - "};
    // There is no closing bar here: 19 records and one more make 20 pieces, fewer than the 26
    // ports. The faulty port is still reported, and the count error follows it.
    QTest::newRow("26 ports, 20 records") << portTable(19) + "|" + portRecord(20, "Down", "") << 26
                                          << QStringList{"--> ERROR::Speedtest: Port 20 incorrect link: Down - ",
                                                         "--> ERROR::Speedtest: Not all ports tested 20"};
    QTest::newRow("26 ports, 27 records") << portTable(26) + "|" << 26 << QStringList();
    QTest::newRow("long table") << portTable(30) + "|" << 26 << QStringList();
    // Splitting an empty text still gives one piece, hence the 1 in the message. The HTML page
    // below has no bar and gives the same count.
    QTest::newRow("empty reply") << "" << 12 << QStringList{"--> ERROR::Speedtest: Not all ports tested 1"};
    QTest::newRow("HTML error page") << "<html><body><h1>500</h1></body></html>" << 12
                                     << QStringList{"--> ERROR::Speedtest: Not all ports tested 1"};
}

void tst_StramorChecks::speeds()
{
    QFETCH(QString, reply);
    QFETCH(int, portCount);
    QFETCH(QStringList, lines);
    QCOMPARE(StramorChecks::judgeSpeeds(reply, portCount), lines);
}

// The only way to a command is a plain IPv4 target; everything else must give an empty string.
// 5000 packets at 0.0001 s apart take about half a second, well inside the 8 s deadline. The
// result goes to a file named after the two ports, and the closing "&" keeps the shell from
// waiting for the ping.
void tst_StramorChecks::pingCommand_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("command");
    QTest::newRow("port 12 pings port 1") << "192.168.0.1"
                                          << "/usr/bin/ping -I eth0.3 -i 0.0001 -c 5000 -w 8 -q 192.168.0.1 > "
                                             "/tmp/test12_1 &";
    QTest::newRow("IPv6") << "::1" << "";
    // Refused as well, although the address could be converted to plain IPv4.
    QTest::newRow("mapped IPv4") << "::ffff:192.168.0.1" << "";
    // QHostAddress cannot parse this text and stays null, so nothing of it reaches a command line.
    QTest::newRow("no address") << "192.168.0.1; rm -rf /" << "";
    QTest::newRow("empty") << "" << "";
}

void tst_StramorChecks::pingCommand()
{
    QFETCH(QString, target);
    QFETCH(QString, command);
    // The interface and the ports 12 and 1 are the same for each row; only the target varies.
    QCOMPARE(StramorChecks::pingCommand(QStringLiteral("eth0.3"), QHostAddress(target), 12, 1), command);
}

// Keep stands for a reply that holds no verdict yet, as opposed to Passed for a loss of zero and
// Lost for any loss above it.
void tst_StramorChecks::pingResult_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<Result>("result");
    QTest::newRow("no loss") << QByteArray("5000 packets transmitted, 5000 received, 0% packet loss, time 801ms")
                             << Result::Passed;
    QTest::newRow("2 %") << QByteArray("5000 packets transmitted, 4900 received, 2% packet loss") << Result::Lost;
    // One packet of 5000 is 0.02 %. The fraction must survive the parsing, as cutting it to a
    // whole number would turn this loss into a pass.
    QTest::newRow("one packet lost") << QByteArray("5000 packets transmitted, 4999 received, 0.02% packet loss")
                                     << Result::Lost;
    QTest::newRow("still running") << QByteArray("PING 192.168.0.5 56(84) bytes of data.") << Result::Keep;
    // A number before a percent sign is enough for a verdict, even without ping's usual summary.
    QTest::newRow("percent without summary") << QByteArray("<html>50% / 3/4 failed</html>") << Result::Lost;
    QTest::newRow("loss unreadable") << QByteArray("5000 packets transmitted, 0 received, lots% loss") << Result::Keep;
    QTest::newRow("empty") << QByteArray() << Result::Keep;
}

void tst_StramorChecks::pingResult()
{
    QFETCH(QByteArray, reply);
    QFETCH(Result, result);
    QCOMPARE(StramorChecks::pingResult(reply), result);
}

// Each record gives its own line in the order of the reply. If not one of them carries a readable
// loss, the line about missing results closes the list.
void tst_StramorChecks::traffic_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("ports"); // 0: no pair expected, only the records judged
    QTest::addColumn<QStringList>("lines");
    const QString none = QStringLiteral("--> ERROR::DataTest: No traffic results");
    // Starts with an underscore and ends with a bar, so it completes "test_1_2" to a whole record
    // and several can be strung together.
    const QString passed = QStringLiteral("_5000 packets transmitted, 5000 received, 0% packet loss|");

    // Ping adds an extra comma part when it counts errors, so the loss cannot be taken from a
    // fixed position. 50 of 5000 packets missing are the 1 % expected.
    QTest::newRow("errors before loss")
        << "test_5_6_5000 packets transmitted, 4950 received, +10 errors, 1% packet loss|" << 0
        << QStringList{"--> ERROR::DataTest: Port 5 - 6: Traffic error: 1 %loss"};
    QTest::newRow("two pairs") << "test_1_2_5000 packets transmitted, 5000 received, 0% packet loss|"
                                  "test_3_4_5000 packets transmitted, 4000 received, 20% packet loss|"
                               << 0
                               << QStringList{"Port 1 - 2: Traffic OK",
                                              "--> ERROR::DataTest: Port 3 - 4: Traffic error: 20 %loss"};
    QTest::newRow("fraction") << "test_7_8_5000 packets transmitted, 4999 received, 0.02% packet loss" << 0
                              << QStringList{"--> ERROR::DataTest: Port 7 - 8: Traffic error: 0.02 %loss"};
    QTest::newRow("fraction of none") << "test_7_8_5000 packets transmitted, 5000 received, 0.0% packet loss" << 0
                                      << QStringList{"Port 7 - 8: Traffic OK"};
    QTest::newRow("empty") << "" << 0 << QStringList{none};
    QTest::newRow("foreign") << "<html><body>It works</body></html>" << 0 << QStringList{none};
    // Both lines are due: the pair has no result, and no other record supplies a verdict.
    QTest::newRow("three pieces") << "test_5_6" << 0 << QStringList{"--> ERROR::DataTest: Port 5 - 6: No result", none};
    QTest::newRow("one piece") << "test" << 0 << QStringList{"--> ERROR::DataTest: Port  - : No result", none};
    // One readable record is enough to leave out the closing line, and the loss is found without
    // the word "packet" too.
    QTest::newRow("no loss text") << "test_5_6_running|test_7_8_5000 packets transmitted, 5000 received, 0% loss"
                                  << 0
                                  << QStringList{"--> ERROR::DataTest: Port 5 - 6: No result", "Port 7 - 8: Traffic OK"};
    QTest::newRow("loss not a number") << "test_1_2_5000 packets transmitted, 0 received, many% packet loss" << 0
                                       << QStringList{"--> ERROR::DataTest: Port 1 - 2: No result", none};

    // Every pair of the ports has its line: a pair the station left out fails.
    QStringList onePair{"Port 1 - 2: Traffic OK"};
    // 26 ports make 25 neighbouring pairs: 1 - 2 is in the reply, and this loop adds the 24 from 2
    // - 3 to 25 - 26.
    for (int p = 2; p < 26; ++p)
        onePair << QStringLiteral("--> ERROR::DataTest: Port %1 - %2: No result").arg(p).arg(p + 1);
    QTest::newRow("one of 25 pairs") << "test_1_2" + passed << 26 << onePair;
    QString all;
    QStringList allPass;
    for (int p = 1; p < 6; ++p) {
        all += QStringLiteral("test_%1_%2").arg(p).arg(p + 1) + passed;
        allPass << QStringLiteral("Port %1 - %2: Traffic OK").arg(p).arg(p + 1);
    }
    QTest::newRow("every pair") << all << 6 << allPass;
    // Five ports expect the pairs 1 - 2, 2 - 3, 3 - 4 and 4 - 5. The record 2 - 1 settles 1 - 2,
    // and the unreadable 3 - 4 has its line already and is not named twice. The records 3 - 5 and
    // x - 4 are reported but settle no pair, so 2 - 3 and 4 - 5 follow as missing.
    QTest::newRow("pair named backwards, a stranger, an unreadable one")
        << "test_2_1" + passed + "test_3_5" + passed + "test_3_4_running|test_x_4" + passed << 5
        << QStringList{"Port 2 - 1: Traffic OK", "Port 3 - 5: Traffic OK", "--> ERROR::DataTest: Port 3 - 4: No result",
                       "Port x - 4: Traffic OK", "--> ERROR::DataTest: Port 2 - 3: No result",
                       "--> ERROR::DataTest: Port 4 - 5: No result"};
    // Three ports would also expect 2 - 3, but without a single verdict the missing pairs are not
    // listed; the closing line stands for them.
    QTest::newRow("no verdict at all") << "test_1_2_running|" << 3
                                       << QStringList{"--> ERROR::DataTest: Port 1 - 2: No result", none};
}

void tst_StramorChecks::traffic()
{
    QFETCH(QString, reply);
    QFETCH(int, ports);
    QFETCH(QStringList, lines);
    QCOMPARE(StramorChecks::judgeTraffic(reply, ports), lines);
}

// First the number of records must fit portCount, then the ports up to lastPort are judged one by
// one. With 12 ports and lastPort 10, ports 11 and 12 get no line.
void tst_StramorChecks::poe_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("portCount");
    QTest::addColumn<int>("lastPort");
    QTest::addColumn<QStringList>("lines");
    const QString readBack = QStringLiteral("--> ERROR::PoeTest: Testing POE invalid read back");

    QTest::newRow("12 ports, 7.2 W") << poeTable(12, 0, "") << 12 << 10 << poeOk(1, 10);
    // The lower limit is exclusive: 50 tenths fail and 51 pass. The upper one is too, as 150 fails
    // below. Errors print the value in its short form, "5", while good ports always show two
    // decimals, "5.10".
    QTest::newRow("5.0 W fails") << poeTable(12, 3, "50") << 12 << 10
                                 << poeOk(1, 10, 3, "--> ERROR::PoeTest: Invalid power value 5 for port 3");
    QTest::newRow("5.1 W passes") << poeTable(12, 3, "51") << 12 << 10 << poeOk(1, 10, 3, "Port 3: 5.10(W)");
    QTest::newRow("15.0 W fails") << poeTable(12, 4, "150") << 12 << 10
                                  << poeOk(1, 10, 4, "--> ERROR::PoeTest: Invalid power value 15 for port 4");
    QTest::newRow("4.2 W fails") << poeTable(12, 1, "42") << 12 << 10
                                 << poeOk(1, 10, 1, "--> ERROR::PoeTest: Invalid power value 4.2 for port 1");
    // An empty power field stops the judging: ports 1 and 2 keep their lines, and ports 4 to 10
    // get none although their values are good.
    QTest::newRow("empty power ends the walk")
        << poeTable(12, 3, "") << 12 << 10
        << QStringList{"Port 1: 7.20(W)", "Port 2: 7.20(W)", "--> ERROR::PoeTest: Testing POE invalid power value"};
    // A wrong number of records gives the read-back error alone, with no port judged, whether
    // there is one too many or one too few.
    QTest::newRow("one record too many") << poeTable(13, 0, "") << 12 << 10 << QStringList{readBack};
    QTest::newRow("one record too few") << poeTable(11, 0, "") << 12 << 10 << QStringList{readBack};
    QTest::newRow("empty reply") << "" << 12 << 10 << QStringList{readBack};
    QTest::newRow("HTML error page") << "<html><body>500</body></html>" << 12 << 10 << QStringList{readBack};
    QTest::newRow("26 ports end at 24") << poeTable(26, 0, "") << 26 << 24 << poeOk(1, 24);
}

void tst_StramorChecks::poe()
{
    QFETCH(QString, reply);
    QFETCH(int, portCount);
    QFETCH(int, lastPort);
    QFETCH(QStringList, lines);
    // The last argument is true only for the 26-port row.
    QCOMPARE(StramorChecks::judgePoe(reply, portCount, lastPort, portCount == 26), lines);
}

void tst_StramorChecks::forms()
{
    // The items must come out in the order of the ports, each mode ahead of its port number, with
    // "&" only between items.
    QCOMPARE(StramorChecks::formBody(StramorChecks::poeForm(1, 5, 1)),
             QByteArray("hidden_poe_mode_1=1&hidden_portno_1=1&hidden_poe_mode_2=1&hidden_portno_2=2"
                        "&hidden_poe_mode_3=1&hidden_portno_3=3&hidden_poe_mode_4=1&hidden_portno_4=4"
                        "&hidden_poe_mode_5=1&hidden_portno_5=5"));
    // The command line travels as one item: its blanks, ">" and "&" encoded.
    const QString command = StramorChecks::pingCommand(QStringLiteral("eth0.2"), QHostAddress(QStringLiteral("192.168.0.5")),
                                                       1, 2);
    // The command ends in "&", which unencoded would read as the end of the item. In the expected
    // body it is %26, and the bare "&" behind it is the separator before "run".
    const QByteArray body = StramorChecks::formBody({qMakePair(QStringLiteral("cmd"), command),
                                                     qMakePair(QStringLiteral("run"), QStringLiteral("run"))});
    QCOMPARE(body, QByteArray("cmd=%2Fusr%2Fbin%2Fping%20-I%20eth0.2%20-i%200.0001%20-c%205000%20-w%208%20-q%20"
                              "192.168.0.5%20%3E%20%2Ftmp%2Ftest1_2%20%26&run=run"));
}

void tst_StramorChecks::urlKeepsHost_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("admin, empty password") << "admin" << "";
    QTest::newRow("reserved characters") << "administrator" << "p@ss/:#word";
    QTest::newRow("host in the password") << "administrator" << "x@127.0.0.99/";
    // The percent sign itself has to be encoded, or it could be taken for the start of an escape;
    // a bare "?" would begin the query.
    QTest::newRow("percent and query") << "administrator" << "50%?a=b&c";
}

void tst_StramorChecks::urlKeepsHost()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    const QUrl url = StramorChecks::dutUrl(QHostAddress(QStringLiteral("127.0.0.10")), user, password,
                                           QStringLiteral("/config/vrk"));
    QVERIFY(url.isValid());
    QCOMPARE(url.host(), QStringLiteral("127.0.0.10"));
    QCOMPARE(url.path(), QStringLiteral("/config/vrk"));
    QCOMPARE(url.userName(), user);
    // password() returns the decoded text by default, so this compares with the plain password and
    // not with its escapes.
    QCOMPARE(url.password(), password);
    QCOMPARE(url.toString(QUrl::RemoveUserInfo), QStringLiteral("http://127.0.0.10/config/vrk"));
    // Parsed back from its text, it still names the same host and secret.
    const QUrl again(url.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    // Strict parsing refuses a badly encoded text instead of repairing it, so an escape missing
    // from the URL shows up here.
    QCOMPARE(again.host(), QStringLiteral("127.0.0.10"));
    QCOMPARE(again.password(), password);
}

void tst_StramorChecks::administratorPassword()
{
    MemoryCredentialStore store;
    // The store is a local object and only its address is handed over, so the instance is set back
    // to null at the end of the test, before the store goes out of scope.
    CredentialStore::setInstance(&store);
    // Nothing is stored yet, so this is the built-in default.
    QCOMPARE(StramorChecks::administratorPassword(), QStringLiteral("quilt"));
    QVERIFY(StramorChecks::setAdministratorPassword(QStringLiteral("p@ss/:#")));
    QCOMPARE(store.entries().value(QStringLiteral("Test-Stramor/administratorPassword")), QStringLiteral("p@ss/:#"));
    QCOMPARE(StramorChecks::administratorPassword(), QStringLiteral("p@ss/:#"));
    store.setReadFailing(true);
    // Has to be announced before the call that logs it. Qt Test also fails the test if the warning
    // does not come, so the message is checked too.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read")));
    // The password set above is still in the store, but a failed read falls back to the default
    // instead of returning an empty string.
    QCOMPARE(StramorChecks::administratorPassword(), QStringLiteral("quilt"));
    CredentialStore::setInstance(nullptr);
}

// Creates a QCoreApplication only, so the tables run without a display.
QTEST_GUILESS_MAIN(tst_StramorChecks)
#include "tst_StramorChecks.moc"
