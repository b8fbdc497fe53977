/*
 * Compares the configuration text VrkStramorWriter builds for a switch with text written out by
 * hand, as a whole or by single lines and blocks. Most tests follow one path: create a Setup,
 * change a few model, group or port values, call text(), then cut the result up with linesOf or
 * blockOf. Two tests call a writer method directly instead, and compareFiles works on files alone.
 * Setup's settings point to its own list of project groups, which the model uses only after
 * set_useGlobalGroups(true). A model the writer turns down appears as the text "<refused>", and
 * tests that need log lines create a LogCapture before the call that logs them.
 */
#include "../LogCapture.h"
#include "ExportText.h"
#include "SwitchModel.h"
#include "VrkStramorWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A new "New Profile" for the catalogue's "Stramor 10" at firmware 2.6, with
// every setting at its default: the text below, written out line by line.
const char* const DefaultStramor10 =
        "password none\n"
        "!\n"
        "ptp 0 mode e2etransparent onestep vid 1\n"
        "swname \"Stramor 10\"\n"
        "swdescription \"Corvane Stramor 10\"\n"
        "swprofile \"New Profile\"\n"
        "swid 1\n"
        "ip address 192.168.1.1 255.255.0.0\n"
        "!\n"
        "interface GigabitEthernet 1/1\n"
        " ptp 0\n"
        " legend \"Port 1\"\n"
        "!\n"
        "interface GigabitEthernet 1/2\n"
        " ptp 0\n"
        " legend \"Port 2\"\n"
        "!\n"
        "interface GigabitEthernet 1/3\n"
        " ptp 0\n"
        " legend \"Port 3\"\n"
        "!\n"
        "interface GigabitEthernet 1/4\n"
        " ptp 0\n"
        " legend \"Port 4\"\n"
        "!\n"
        "interface GigabitEthernet 1/5\n"
        " ptp 0\n"
        " legend \"Port 5\"\n"
        "!\n"
        "interface GigabitEthernet 1/6\n"
        " ptp 0\n"
        " legend \"Port 6\"\n"
        "!\n"
        "interface GigabitEthernet 1/7\n"
        " ptp 0\n"
        " legend \"Port 7\"\n"
        "!\n"
        "interface GigabitEthernet 1/8\n"
        " ptp 0\n"
        " legend \"Port 8\"\n"
        "!\n"
        "interface GigabitEthernet 1/9\n"
        " ptp 0\n"
        " legend \"Port 9\"\n"
        "!\n"
        "interface GigabitEthernet 1/10\n"
        " ptp 0\n"
        " legend \"Port 10\"\n"
        "!\n"
        "interface vlan 1\n"
        " ip address 192.168.1.1 255.255.0.0\n"
        "!\n"
        "group 0\n"
        " no members\n"
        "!\n"
        "group 1\n"
        " members Gi 1/1-10\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " ptp 0 0 3\n"
        "!\n"
        "group 2\n"
        " no members\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " no ptp\n"
        " vid 200\n"
        " name \"Group02\"\n"
        "!\n"
        "group 3\n"
        " no members\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " no ptp\n"
        " vid 300\n"
        " name \"Group03\"\n"
        "!\n"
        "group 4\n"
        " no members\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " no ptp\n"
        " vid 400\n"
        " name \"Group04\"\n"
        "!\n"
        "group 5\n"
        " no members\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " no ptp\n"
        " vid 500\n"
        " name \"Group05\"\n"
        "!\n"
        "group 6\n"
        " no members\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " no ptp\n"
        " vid 600\n"
        " name \"Group06\"\n"
        "!\n"
        "group 7\n"
        " no members\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " no ptp\n"
        " vid 700\n"
        " name \"Group07\"\n"
        "!\n"
        "group 8\n"
        " no members\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " no ptp\n"
        " vid 800\n"
        " name \"Group08\"\n"
        "!\n"
        "group 9\n"
        " no members\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " no ptp\n"
        " vid 900\n"
        " name \"Group09\"\n"
        "!\n"
        "group 10\n"
        " no members\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " no ptp\n"
        " vid 1000\n"
        " name \"Group10\"\n"
        "!\n"
        "group 11\n"
        " no members\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " no ptp\n"
        " vid 1100\n"
        " name \"Group11\"\n"
        "!\n"
        "group 12\n"
        " no members\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " no ptp\n"
        " vid 1200\n"
        " name \"Group12\"\n"
        "!\n"
        "group 13\n"
        " no members\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " no ptp\n"
        " vid 1300\n"
        " name \"Group13\"\n"
        "!\n"
        "group 14\n"
        " no members\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " no ptp\n"
        " vid 1400\n"
        " name \"Group14\"\n"
        "!\n"
        "group 15\n"
        " no members\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " no ptp\n"
        " vid 1500\n"
        " name \"Group15\"\n"
        "!\n"
        "group 16\n"
        " no members\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " no ptp\n"
        " vid 1600\n"
        " name \"Group16\"\n"
        "!\n"
        "group 17\n"
        " no members\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " no ptp\n"
        " vid 1700\n"
        " name \"Group17\"\n"
        "!\n"
        "group 18\n"
        " no members\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " no ptp\n"
        " vid 1800\n"
        " name \"Group18\"\n"
        "!\n"
        "group 19\n"
        " no members\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " no ptp\n"
        " vid 1900\n"
        " name \"Group19\"\n"
        "!\n"
        "group 20\n"
        " no members\n"
        " querier\n"
        " snooping\n"
        " flooding\n"
        " no ptp\n"
        " vid 2000\n"
        " name \"Group20\"\n"
        "!\n"
        "!\n"
        "end\n"
    ;

// Holds the whole input of one buildText call, already valid, so a test states only what differs
// from the default profile. The ten ports, the catalogue name and version 2.6 match
// DefaultStramor10; changing a default here also changes what many expected blocks must say.
struct Setup
{
    // Held by pointer so that a test can put another model in its place, as
    // portsOutOfOrderKeepTheirNumber does with one read from JSON.
    std::unique_ptr<SwitchModel> model;
    // The project's own groups, separate from those inside the model. project keeps a plain
    // pointer to this list, so both have to live in the same Setup.
    QQmlObjectListModel<Group> globalGroups;
    VrkStramorWriter::ProjectSettings project;
    QString profileName = QStringLiteral("New Profile");
    // Goes to the writer separately from the model and decides device-dependent lines: "SM10" and
    // "SM26D" can get a "led brightness" line, "SM12" gets none.
    QString shortName = QStringLiteral("SM10");

    explicit Setup(int ports = 10, const QString& version = QStringLiteral("2.6"))
        : model(std::make_unique<SwitchModel>(ports, QStringLiteral("Stramor 10")))
    {
        model->set_version(version);
        // Filling the list up front lets a test switch to project groups with one call. The
        // refusals test empties it again to get list sizes the writer turns down.
        Group::appendDefaultSet(&globalGroups);
        project.globalGroups = &globalGroups;
    }

    // Builds the text from the current state at each call, so a test may call it, change the model
    // and call it again to compare both results, as textsStayOneLine does.
    QString text()
    {
        // A new writer per call keeps one build from carrying anything over into the next.
        VrkStramorWriter writer;
        QString out;
        // Turns a false return into a marker that cannot be mistaken for output, since a built
        // text starts with a password line. A test that expects text then fails with "<refused>"
        // in its message.
        if (!writer.buildText(out, model.get(), profileName, shortName, project))
            return QStringLiteral("<refused>");
        return out;
    }
    // Counts from 0, and the index is also the number in the "group N" line: group(0) is the ISL
    // group and group(1) the one that holds all ports by default.
    Group* group(int index) { return model->get_groupModel()->at(index); }
    // Takes the port number as printed, counting from 1, and looks up by position: port(5) is
    // entry 4. The number stored in the port itself is not consulted, which matters once the two
    // differ.
    SwitchPort* port(int number) { return model->get_portModel()->at(number - 1); }
};

QStringList linesOf(const QString& text)
{
    // Empty parts are kept, so a text that ends in a newline gives one empty string as its last
    // entry. speedLines counts on that entry.
    return text.split(QLatin1Char('\n'));
}

// The lines from the one starting with `first` through the next "!".
QStringList blockOf(const QString& text, const QString& first)
{
    // The search compares whole lines, leading blank included. "group 1" therefore does not stop
    // at "group 10", and the whole header has to be passed, not just its beginning.
    const QStringList lines = linesOf(text);
    const int start = lines.indexOf(first);
    // A missing block comes back as an empty list, so the comparison in the test fails and
    // value(n) on it yields an empty string.
    if (start < 0)
        return {};
    const int end = lines.indexOf(QStringLiteral("!"), start);
    return lines.mid(start, end - start + 1);
}

} // namespace

// Qt Test runs initTestCase first and then the private slots. A slot with a "_data" partner runs
// once per row of that partner, and QFETCH has to use the same column names and types as addColumn
// there.
class tst_VrkStramorWriter : public QObject
{
    Q_OBJECT

private slots:
    // The lines these tests read are diagnostic lines, off by default.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("plannex.switch.debug=true")); }

    // Compares the complete default text, so a change to any line the writer emits by default
    // shows up here first. It then checks what writeFile puts on disk.
    void defaultProfileGivesTheReferenceText()
    {
        Setup setup;
        QCOMPARE(setup.text(), QString::fromLatin1(DefaultStramor10));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("New_Profile_SM10"));
        QVERIFY(VrkStramorWriter::writeFile(path, setup.text()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file holds the text plus one closing zero byte. Building a QByteArray from a C
        // string stops before its terminator, so that byte is added by hand. The file is opened
        // without the Text flag, so line ends are compared byte for byte.
        QCOMPARE(file.readAll(), QByteArray(DefaultStramor10) + QByteArray(1, '\0'));
    }

    // The expected value is the Base64 form of the password's UTF-8 bytes, taken after the
    // password has been cut to its maximum length.
    void passwordBlock_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<bool>("useGlobal");
        QTest::addColumn<QString>("global");
        QTest::addColumn<QString>("line");
        QTest::newRow("own") << "secret" << false << "glob" << "password encrypted c2VjcmV0";
        // 40 letters are cut to 31. These are 31 bytes, which give 44 Base64 characters including
        // the two "=" at the end.
        QTest::newRow("cut to 31") << QString(40, 'a') << false << ""
                                   << "password encrypted YWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYQ==";
        // One character but two bytes in UTF-8; a Latin-1 conversion would give one byte and
        // another result.
        QTest::newRow("UTF-8 bytes") << QString::fromUtf8("é") << false << "" << "password encrypted w6k=";
        // Each emoji takes two UTF-16 units, so 16 of them make 32 and a plain cut at 31 would
        // split the last pair. The expected value holds 15 whole emoji: 60 bytes, 80 Base64
        // characters.
        QTest::newRow("cut keeps characters whole")
            << QString::fromUtf8("😀").repeated(16) << false << ""
            << "password encrypted 8J+YgPCfmIDwn5iA8J+YgPCfmIDwn5iA8J+YgPCfmIDwn5iA8J+YgPCfmIDwn5iA8J+YgPCfmIDwn5iA";
        QTest::newRow("global") << "own" << true << "glob" << "password encrypted Z2xvYg==";
        // With the global password switched on, an empty one means no password; the switch's own
        // "own" is not used as a fallback.
        QTest::newRow("empty global") << "own" << true << "" << "password none";
        QTest::newRow("none") << "" << false << "glob" << "password none";
    }

    void passwordBlock()
    {
        QFETCH(QString, own);
        QFETCH(bool, useGlobal);
        QFETCH(QString, global);
        QFETCH(QString, line);
        Setup setup;
        setup.model->set_newPassword(own);
        setup.model->set_useGlobalPassword(useGlobal);
        setup.project.globalPassword = global;
        // The password has to be the very first line, with its "!" right after it. value() returns
        // an empty string when there is no such line, so a short text fails the comparison instead
        // of asserting.
        QCOMPARE(linesOf(setup.text()).value(0), line);
        QCOMPARE(linesOf(setup.text()).value(1), QStringLiteral("!"));
    }

    // Each row names model properties to set, lines that must appear and lines that must not.
    // Lines are compared whole, so a leading blank tells a line inside a block from a top-level
    // one.
    void settingLines_data()
    {
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const QStringList poe = {"poe management mode lldp-consumption", "poe management mode class-consumption",
                                 "poe management mode class-reserved-power"};
        // Returns the PoE list without the expected line, so each PoE row also proves that the
        // other two modes are not written. The list is taken by value and poe stays complete for
        // the next row.
        const auto without = [](QStringList list, const QString& line) {
            list.removeAll(line);
            return list;
        };
        QTest::newRow("LLDP consumption") << "SM10" << QVariantMap{{"poeManagement", "LLDP"}, {"poePowerBudget", "Consumption"}}
                                          << QStringList{poe[0]} << without(poe, poe[0]);
        QTest::newRow("Class consumption") << "SM10" << QVariantMap{{"poeManagement", "Class"}, {"poePowerBudget", "Consumption"}}
                                           << QStringList{poe[1]} << without(poe, poe[1]);
        QTest::newRow("Class reserved") << "SM10" << QVariantMap{{"poeManagement", "Class"}, {"poePowerBudget", "Reserved"}}
                                        << QStringList{poe[2]} << without(poe, poe[2]);
        // Sets no property at all, so it checks that the model's default PoE settings produce none
        // of the three lines.
        QTest::newRow("LLDP reserved") << "SM10" << QVariantMap{} << QStringList{} << poe;
        QTest::newRow("LED SM10") << "SM10" << QVariantMap{{"ledBrightness", 3}} << QStringList{"led brightness 3"} << QStringList{};
        // Brightness 0 is a real value and must be written; only the default of 2, tested below,
        // leaves the line out.
        QTest::newRow("LED SM26D") << "SM26D" << QVariantMap{{"ledBrightness", 0}} << QStringList{"led brightness 0"} << QStringList{};
        QTest::newRow("LED SM12") << "SM12" << QVariantMap{{"ledBrightness", 3}} << QStringList{} << QStringList{"led brightness 3"};
        QTest::newRow("LED default") << "SM10" << QVariantMap{{"ledBrightness", 2}} << QStringList{} << QStringList{"led brightness 2"};
        // DHCP changes the address line in two places, at the top level and, with a leading blank,
        // in the "interface vlan 1" block. The static address stays in the text as the fallback.
        QTest::newRow("DHCP") << "SM10" << QVariantMap{{"dhcpEnabled", true}}
                              << QStringList{"ip address dhcp fallback 192.168.1.1 255.255.0.0 timeout 45",
                                             " ip address dhcp fallback 192.168.1.1 255.255.0.0 timeout 45"}
                              << QStringList{"ip address 192.168.1.1 255.255.0.0"};
        QTest::newRow("gateway") << "SM10" << QVariantMap{{"gateway", "10.0.0.254"}}
                                 << QStringList{"ip route 0.0.0.0 0.0.0.0 10.0.0.254"} << QStringList{};
        // Switching unknown flooding off for the switch reaches every group: one group left with "
        // flooding" would break the absent check.
        QTest::newRow("SNMP and no flooding") << "SM10" << QVariantMap{{"snmpEnabled", true}, {"unknownFloodingEnabled", false}}
                                              << QStringList{"snmp-server", "no ip igmp unknown-flooding", " no flooding"}
                                              << QStringList{" flooding"};
        // The id is reduced to 16 bits: 70000 - 65536 = 4464.
        QTest::newRow("id as 16 bits") << "SM10" << QVariantMap{{"id", 70000}} << QStringList{"swid 4464"} << QStringList{};
        // Only newPassword feeds the password line. A value in confirmPassword alone leaves
        // "password none".
        QTest::newRow("password lines") << "SM10" << QVariantMap{{"confirmPassword", "other"}} << QStringList{"password none"}
                                        << QStringList{"password encrypted b3RoZXI="};
    }

    void settingLines()
    {
        QFETCH(QString, shortName);
        QFETCH(QVariantMap, settings);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Setup setup;
        setup.shortName = shortName;
        // setProperty returns false when the class declares no property of that name or the value
        // cannot be converted. A misspelt key in a row therefore fails here and does not pass
        // unnoticed.
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            QVERIFY(setup.model->setProperty(it.key().toLatin1(), it.value()));
        const QStringList lines = linesOf(setup.text());
        for (const QString& line : present)
            QVERIFY2(lines.contains(line), qPrintable(line));
        for (const QString& line : absent)
            QVERIFY2(!lines.contains(line), qPrintable(line));
    }

    // The rows sit on both sides of two firmware limits: AVB lines are missing at 2.6 and present
    // at 2.7.0, and the extra "qos qce" line is missing at 2.7.2 and present at 2.7.3.
    void avbFirmware_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("avb");
        QTest::addColumn<bool>("qce");
        QTest::newRow("2.6") << "2.6" << false << false;
        QTest::newRow("2.7.0") << "2.7.0" << true << false;
        QTest::newRow("2.7.2") << "2.7.2" << true << false;
        QTest::newRow("2.7.3") << "2.7.3" << true << true;
    }

    // Turns AVB on for group 3 and moves port 5 into it, then checks the global map, one port
    // inside the AVB group, one outside it, and both groups involved.
    void avbFirmware()
    {
        QFETCH(QString, version);
        QFETCH(bool, avb);
        QFETCH(bool, qce);
        Setup setup(10, version);
        setup.group(3)->set_avbEnabled(true);
        setup.port(5)->set_groupIndex(3);
        const QString text = setup.text();
        const QStringList lines = linesOf(text);

        QStringList dscp;
        // Builds the 55 lines for DSCP 9 to 63. Values 34, 46 and 56 map to cos 2, 3 and 4, all
        // others to 0.
        for (int n = 9; n <= 63; ++n)
            dscp << QStringLiteral("qos map dscp-cos %1 cos %2 dpl 0").arg(n).arg(n == 34 ? 2 : n == 46 ? 3 : n == 56 ? 4 : 0);
        const int first = lines.indexOf(QStringLiteral("qos map dscp-cos 9 cos 0 dpl 0"));
        // With older firmware the group's AVB setting must leave no trace, so the whole text is
        // searched for parts of words and not for single lines. Nothing further applies to that
        // row.
        if (!avb) {
            QCOMPARE(first, -1);
            QVERIFY(!text.contains(QLatin1String("avb")));
            QVERIFY(!text.contains(QLatin1String("mtu")));
            QVERIFY(!text.contains(QLatin1String("qos")));
            return;
        }
        QVERIFY(first > 0);
        // Takes 56 lines: the 55 map lines and the one directly after them. This also fixes the
        // order, with the gPTP line following the map without a gap; its vid 300 is that of group
        // 3.
        QCOMPARE(lines.mid(first, 56), dscp + QStringList{"ptp 0 mode gptp twostep vid 300"});
        // AVB drops PTP from the management group.
        QVERIFY(!text.contains(QLatin1String("onestep")));

        // The order of lines counts, as the block is compared as a whole. The two maps are not
        // mirror images: pcp 2 and 3 both go to cos 1, while cos 6 and 7 go back to pcp 2 and 3.
        // In each line dpl equals dei.
        QStringList port5 = {
            "interface GigabitEthernet 1/5",
            " qos trust tag",
            " qos map tag-cos pcp 2 dei 0 cos 1 dpl 0", " qos map tag-cos pcp 2 dei 1 cos 1 dpl 1",
            " qos map tag-cos pcp 3 dei 0 cos 1 dpl 0", " qos map tag-cos pcp 3 dei 1 cos 1 dpl 1",
            " qos map tag-cos pcp 4 dei 0 cos 2 dpl 0", " qos map tag-cos pcp 4 dei 1 cos 2 dpl 1",
            " qos map tag-cos pcp 5 dei 0 cos 3 dpl 0", " qos map tag-cos pcp 5 dei 1 cos 3 dpl 1",
            " qos map tag-cos pcp 6 dei 0 cos 4 dpl 0", " qos map tag-cos pcp 6 dei 1 cos 4 dpl 1",
            " qos map tag-cos pcp 7 dei 0 cos 5 dpl 0", " qos map tag-cos pcp 7 dei 1 cos 5 dpl 1",
            " qos tag-remark mapped",
            " qos map cos-tag cos 2 dpl 0 pcp 4 dei 0", " qos map cos-tag cos 2 dpl 1 pcp 4 dei 1",
            " qos map cos-tag cos 3 dpl 0 pcp 5 dei 0", " qos map cos-tag cos 3 dpl 1 pcp 5 dei 1",
            " qos map cos-tag cos 4 dpl 0 pcp 6 dei 0", " qos map cos-tag cos 4 dpl 1 pcp 6 dei 1",
            " qos map cos-tag cos 5 dpl 0 pcp 7 dei 0", " qos map cos-tag cos 5 dpl 1 pcp 7 dei 1",
            " qos map cos-tag cos 6 dpl 0 pcp 2 dei 0", " qos map cos-tag cos 6 dpl 1 pcp 2 dei 1",
            " qos map cos-tag cos 7 dpl 0 pcp 3 dei 0", " qos map cos-tag cos 7 dpl 1 pcp 3 dei 1",
        };
        // The firmware-dependent line belongs between the maps and the mtu line, so it has to be
        // added before the rest of the block.
        if (qce)
            port5 << " qos qce addr destination";
        port5 << " mtu 1522" << " ptp 0" << " legend \"Port 5\"" << " msrp" << " mvrp" << "!";
        QCOMPARE(blockOf(text, "interface GigabitEthernet 1/5"), port5);
        // A port outside the AVB group still gets the larger mtu but no qos, msrp or mvrp lines.
        // Its " ptp 0" from the default text is gone as well.
        QCOMPARE(blockOf(text, "interface GigabitEthernet 1/4"),
                 QStringList({"interface GigabitEthernet 1/4", " mtu 1522", " legend \"Port 4\"", "!"}));
        QCOMPARE(blockOf(text, "group 3"), QStringList({"group 3", " members Gi 1/5", " querier", " snooping",
                                                        " flooding", " no ptp", " avb", " vid 300", " name \"Group03\"", "!"}));
        // Moving port 5 away splits the member range 1-10 into 1-4 and 6-10, and the group's PTP
        // line turns into " no ptp".
        QCOMPARE(blockOf(text, "group 1"), QStringList({"group 1", " members Gi 1/1-4,6-10", " querier", " snooping",
                                                        " flooding", " no ptp", "!"}));
    }

    // The group line ends in the domain and a number that depends on the mode: domain 5 with E2E
    // gives " ptp 0 5 3", domain 2 with P2P gives " ptp 0 2 2".
    void ptpDomainAndMode_data()
    {
        QTest::addColumn<int>("domain");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("block");
        QTest::addColumn<QString>("groupLine");
        QTest::newRow("domain 0") << 0 << "E2E" << QStringList{"ptp 0 mode e2etransparent onestep vid 1"} << " ptp 0 0 3";
        QTest::newRow("domain 5") << 5 << "E2E"
                                  << QStringList{"ptp 0 mode e2etransparent onestep vid 1", "ptp 0 domain 5"} << " ptp 0 5 3";
        QTest::newRow("P2P") << 2 << "P2P"
                             << QStringList{"ptp 0 mode p2ptransparent onestep vid 1", "ptp 0 domain 2"} << " ptp 0 2 2";
        QTest::newRow("unknown mode") << 0 << "Boundary"
                                      << QStringList{"ptp 0 mode p2ptransparent onestep vid 1"} << " ";
    }

    void ptpDomainAndMode()
    {
        QFETCH(int, domain);
        QFETCH(QString, mode);
        QFETCH(QStringList, block);
        QFETCH(QString, groupLine);
        Setup setup;
        setup.group(1)->set_domain(domain);
        setup.group(1)->set_mode(mode);
        const QStringList lines = linesOf(setup.text());
        const int start = lines.indexOf(block.first());
        QVERIFY(start > 0);
        // Reads one line more than the block and expects "swname" there. That proves domain 0
        // writes no "ptp 0 domain" line, which a mere search for the expected lines would miss.
        QCOMPARE(lines.mid(start, block.size() + 1), block + QStringList{"swname \"Stramor 10\""});
        // Entry 5 is the PTP line, after the header, members, querier, snooping and flooding
        // lines. A new line further up in the group block would shift this index.
        QCOMPARE(blockOf(setup.text(), "group 1").value(5), groupLine);
    }

    void projectGroups()
    {
        // PTP on a global group: the project's VLAN and domain; the port in
        // the ISL group gets PTP, querier follows an overruling own group.
        Setup setup;
        // From here the project's groups supply VLAN, name and PTP, while the model's own groups
        // count only where they overrule. The values below are set on both lists to tell the two
        // sources apart.
        setup.model->set_useGlobalGroups(true);
        // PTP moves from group 1 to group 2, so the global PTP line has to change from vid 1 to
        // vid 200.
        setup.globalGroups.at(1)->set_ptpEnabled(false);
        setup.globalGroups.at(2)->set_ptpEnabled(true);
        setup.globalGroups.at(2)->set_domain(7);
        // Overruling applies to the querier setting alone: the block expected below has " no
        // querier" next to the project's " snooping" and " flooding".
        setup.group(2)->set_querierOverruled(true);
        setup.group(2)->set_querierEnabled(false);
        setup.group(4)->set_snoopingEnabled(false); // not overruled: the global value holds
        setup.port(1)->set_groupIndex(0);
        const QString text = setup.text();
        const QStringList lines = linesOf(text);
        QVERIFY(lines.contains("ptp 0 mode e2etransparent onestep vid 200"));
        QVERIFY(lines.contains("ptp 0 domain 7"));
        QCOMPARE(blockOf(text, "group 2"), QStringList({"group 2", " no members", " no querier", " snooping",
                                                        " flooding", " ptp 0 7 3", " vid 200", " name \"Group02\"", "!"}));
        QCOMPARE(blockOf(text, "group 4").value(3), QStringLiteral(" snooping"));
        QCOMPARE(blockOf(text, "interface GigabitEthernet 1/1").value(1), QStringLiteral(" ptp 0"));
        // Group 0 lists its port but has no PTP line of its own, although the port's interface
        // block does.
        QCOMPARE(blockOf(text, "group 0"), QStringList({"group 0", " members Gi 1/1", "!"}));
    }

    // AVB is enabled on one of the model's own groups while the project's groups are in use. The
    // DSCP map must still be written, but there may be no gPTP line, and no VLAN number of -1 may
    // reach the text.
    void avbOnOwnGroupsOnlyWithProjectGroups()
    {
        Setup setup(10, "2.7.3");
        setup.model->set_useGlobalGroups(true);
        setup.group(3)->set_avbEnabled(true);
        const QString text = setup.text();
        QVERIFY(text.contains(QLatin1String("qos map dscp-cos 63 cos 0 dpl 0\n")));
        QVERIFY(!text.contains(QLatin1String("gptp")));
        QVERIFY(!text.contains(QLatin1String("vid -1")));
    }

    // Changes nearly every port and ISL group setting at once, so that the expected blocks fix not
    // only each line but also the order in which the lines follow one another.
    void islGroupLines()
    {
        Setup setup;
        setup.group(0)->set_linkCost("Path Cost (RSTP)");
        setup.group(0)->set_manywayEnabled(true);
        setup.group(0)->set_taggedManagement(false);
        setup.port(2)->set_groupIndex(0);
        setup.port(3)->set_groupIndex(0);
        // Only port 3 gets these settings. Port 2 joins the group just to form the member range
        // "1/2-3".
        setup.port(3)->set_speed("100Mbps FDX");
        setup.port(3)->set_loopway(false);
        setup.port(3)->set_poe(false);
        setup.port(3)->set_rmon(true);
        setup.port(3)->set_priority("Critical");
        // The legend has 19 characters and comes back as its first 16, with the umlaut intact.
        setup.port(3)->set_legend(QString::fromUtf8("Bühne links vorn 12"));
        const QString text = setup.text();
        QVERIFY(linesOf(text).contains("pathcostmethod 0"));
        // The path cost line must stand directly before the top-level address line. The check
        // above has to come first: if the line were missing, indexOf would give -1 and this
        // comparison would start from 0.
        QCOMPARE(linesOf(text).indexOf("pathcostmethod 0") + 1, linesOf(text).indexOf("ip address 192.168.1.1 255.255.0.0"));
        QCOMPARE(blockOf(text, "group 0"),
                 QStringList({"group 0", " members Gi 1/2-3", " aggregated", " no vlan tag native", "!"}));
        // The settings turn into lines as follows: rmon carries the port number, loopway off
        // becomes " no spanning-tree", and the speed text is split into a speed and a duplex line.
        QCOMPARE(blockOf(text, "interface GigabitEthernet 1/3"),
                 QStringList({"interface GigabitEthernet 1/3", " rmon collection stats 3", " speed 100", " duplex full",
                              " no spanning-tree", " no poe mode", " poe priority critical", " ptp 0",
                              QString::fromUtf8(" legend \"Bühne links vorn\""), "!"}));
    }

    // "Auto" and a speed text the writer does not know both give no speed line, while "Disabled"
    // gives " shutdown" in place of speed and duplex.
    void speedLines_data()
    {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Disabled") << "Disabled" << QStringList{" shutdown"};
        QTest::newRow("Auto") << "Auto" << QStringList{};
        QTest::newRow("10 half") << "10Mbps HDX" << QStringList{" speed 10", " duplex half"};
        QTest::newRow("10 full") << "10Mbps FDX" << QStringList{" speed 10", " duplex full"};
        QTest::newRow("100 half") << "100Mbps HDX" << QStringList{" speed 100", " duplex half"};
        QTest::newRow("1G") << "1Gbps FDX" << QStringList{" speed 1000", " duplex full"};
        QTest::newRow("unknown") << "2.5Gbps" << QStringList{};
    }

    void speedLines()
    {
        QFETCH(QString, speed);
        QFETCH(QStringList, lines);
        VrkStramorWriter writer;
        QString block;
        // Calls the block writer without a model. The arguments after the speed are chosen so that
        // only the legend follows the speed lines, which keeps the expected block short; most are
        // bare flags, so their order has to match the signature.
        writer.writeInterfaceGigabitEthernet(block, QVersionNumber(2, 6), 7, speed, true, false, true, "Low", false,
                                             0, false, false, "P");
        // The empty last entry comes from the newline after "!", since linesOf keeps what follows
        // it.
        const QStringList expected = QStringList{"interface GigabitEthernet 1/7"} + lines
            + QStringList{" legend \"P\"", "!", ""};
        QCOMPARE(linesOf(block), expected);
    }

    // The port numbers are sorted, repeats count once, numbers below 1 are dropped and neighbours
    // join into ranges. In the first row 7, 1, 5, 3, 2, 8 becomes 1, 2, 3, 5, 7, 8 and so
    // "1-3,5,7-8"; two neighbours are already written as a range.
    void portList_data()
    {
        QTest::addColumn<QList<int>>("ports");
        QTest::addColumn<QString>("text");
        QTest::newRow("runs") << QList<int>{7, 1, 5, 3, 2, 8} << "1-3,5,7-8";
        QTest::newRow("single") << QList<int>{4} << "4";
        QTest::newRow("twice") << QList<int>{2, 2, 3} << "2-3";
        QTest::newRow("below 1") << QList<int>{0, -3, 2} << "2";
        QTest::newRow("none") << QList<int>{} << "";
    }

    void portList()
    {
        QFETCH(QList<int>, ports);
        QFETCH(QString, text);
        VrkStramorWriter writer;
        QString out;
        // The list comes back in two ways, as the return value and in out, and both must agree.
        QCOMPARE(writer.writePortList(out, ports), text);
        QCOMPARE(out, text);
    }

    // Makes the stored port number differ from the position in the list: the third entry claims to
    // be port 9. Interface headers follow the stored number, group members follow the position.
    void portsOutOfOrderKeepTheirNumber()
    {
        QJsonObject json;
        Setup setup;
        setup.model->writeToJson(json);
        QJsonArray ports = json.value("portModel").toArray();
        QJsonObject third = ports.at(2).toObject();
        third.insert("port", 9);
        // toArray and toObject return copies, so the changed port goes back into the array and the
        // array back into the object; otherwise the new model would still see port 3.
        ports.replace(2, third);
        json.insert("portModel", ports);
        setup.model = std::make_unique<SwitchModel>(json);
        // port(3) looks up by position and so reaches the entry that now carries number 9.
        setup.port(3)->set_groupIndex(5);
        LogCapture log;
        const QString text = setup.text();
        QVERIFY(LogCapture::lines().contains("Ports are out of order"));
        // Two headers for 1/9 are expected: the changed third entry and the real ninth port.
        QCOMPARE(linesOf(text).count("interface GigabitEthernet 1/9"), 2);
        QCOMPARE(blockOf(text, "group 5").value(1), QStringLiteral(" members Gi 1/3"));
    }

    // Combines five text fields with four values into 20 rows. Line breaks, tabs and the Unicode
    // line separator each become one blank, so "\r\n" leaves two, and a double quote becomes an
    // apostrophe so that it cannot end the quoted text early.
    void textsStayOneLine_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("line");
        const QStringList fields = {"name", "description", "profile", "legend", "group"};
        // Belongs to fields by index, so both lists need the same order and length. The leading
        // blank marks lines inside an interface or group block.
        const QStringList prefixes = {"swname ", "swdescription ", "swprofile ", " legend ", " name "};
        const QList<QPair<QString, QString>> values = {
            {"a\nusername x", "\"a username x\""},
            {"a\r\nenable", "\"a  enable\""},
            {"a\"b", "\"a'b\""},
            {QString::fromUtf8("a\u2028b\tc"), "\"a b c\""},
        };
        for (int f = 0; f < fields.size(); ++f) {
            for (int v = 0; v < values.size(); ++v) {
                QTest::addRow("%s %d", qPrintable(fields[f]), v)
                    << fields[f] << values[v].first << prefixes[f] + values[v].second;
            }
        }
    }

    void textsStayOneLine()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, line);
        Setup setup;
        // Counted before the field is changed. An equal count afterwards shows that no part of the
        // value became a line of its own.
        const int lineCount = linesOf(setup.text()).size();
        if (field == "name")
            setup.model->set_name(value);
        else if (field == "description")
            setup.model->set_description(value);
        else if (field == "profile")
            setup.profileName = value;
        else if (field == "legend")
            setup.port(1)->set_legend(value);
        else
            setup.group(2)->set_name(value);
        const QStringList lines = linesOf(setup.text());
        QCOMPARE(lines.size(), lineCount);
        QVERIFY2(lines.contains(line), qPrintable(setup.text()));
    }

    // The column "property" has two special names, "group" for a port's group index and "global"
    // for the size of the project's list; anything else is a property of the model. The default
    // text has groups 0 to 20, so 21 and -1 lie just outside at either end.
    void refusals_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("address with a command") << "ipAddress" << QVariant("192.168.1.1\nusername x");
        QTest::newRow("address out of range") << "ipAddress" << QVariant("192.168.1.256");
        QTest::newRow("address short") << "ipAddress" << QVariant("192.168.1");
        QTest::newRow("netmask with a blank") << "netmask" << QVariant("255.255.0.0 x");
        QTest::newRow("gateway with a command") << "gateway" << QVariant("10.0.0.1\r\nend");
        QTest::newRow("gateway name") << "gateway" << QVariant("router");
        QTest::newRow("port beyond the groups") << "group" << QVariant(21);
        QTest::newRow("port below the groups") << "group" << QVariant(-1);
        QTest::newRow("no project groups") << "global" << QVariant(0);
        QTest::newRow("more project groups") << "global" << QVariant(22);
    }

    void refusals()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        Setup setup;
        if (property == "group") {
            setup.port(4)->set_groupIndex(value.toInt());
        } else if (property == "global") {
            setup.model->set_useGlobalGroups(true);
            // The default set has to go first, so that the list holds exactly the number of groups
            // the row asks for: none, or 22, one more than the switch's 21.
            setup.globalGroups.clear();
            for (int i = 0; i < value.toInt(); ++i)
                setup.globalGroups.append(new Group("G", i + 1, true, false, "Auto (Manyway)", true, false, true,
                                                    false, false, 0, "E2E", false, i == 0, i == 1));
        } else {
            QVERIFY(setup.model->setProperty(property.toLatin1(), value));
        }
        // Has to exist before text() runs, because a refusal must also leave at least one line in
        // the log.
        LogCapture log;
        QCOMPARE(setup.text(), QStringLiteral("<refused>"));
        QVERIFY(!LogCapture::lines().isEmpty());
    }

    void compareFiles_data()
    {
        QTest::addColumn<QByteArray>("test");
        QTest::addColumn<QByteArray>("reference");
        QTest::addColumn<bool>("equal");
        QTest::addColumn<QStringList>("messages");
        // Ends in a zero byte as the files from writeFile do, which the plain rows below leave
        // out.
        const QByteArray base = "l1\nl2\nl3\nl4\nl5\nl6\nl7\nend\n" + QByteArray(1, '\0');
        QByteArray twoLines = base;
        // Two differences far apart show that the comparison goes on after the first one and
        // reports each with its line number, counting from 1.
        twoLines.replace("l3", "x3").replace("l7", "x7");
        QTest::newRow("equal") << base << base << true << QStringList{};
        QTest::newRow("lines 3 and 7") << twoLines << base << false
                                       << QStringList{"Difference at line 3: x3 != l3", "Difference at line 7: x7 != l7"};
        const QByteArray plain = "l1\nl2\nend\n";
        // When one file merely continues after the other has ended, the single message names the
        // longer file and no line difference is reported.
        QTest::newRow("test longer") << plain + "more\n" << plain << false
                                     << QStringList{"Test profile is bigger than reference profile!"};
        QTest::newRow("reference longer") << plain << plain + "more\n" << false
                                          << QStringList{"Reference profile is bigger than test profile!"};
        // For password lines the message says only that they differ and leaves the contents out.
        QTest::newRow("password") << QByteArray("password encrypted c2VjcmV0\n!\n") << QByteArray("password encrypted b3RoZXI=\n!\n")
                                  << false << QStringList{"Difference at line 1 : password lines differ"};
    }

    void compareFiles()
    {
        QFETCH(QByteArray, test);
        QFETCH(QByteArray, reference);
        QFETCH(bool, equal);
        QFETCH(QStringList, messages);
        QTemporaryDir dir;
        // Returns nothing, as QVERIFY contains a plain return. The QFile closes when the lambda
        // ends, so the bytes are on disk before compareFiles opens the file.
        const auto write = [&dir](const QString& name, const QByteArray& bytes) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        write("test", test);
        write("reference", reference);
        LogCapture log;
        QCOMPARE(VrkStramorWriter::compareFiles(dir.filePath("test"), dir.filePath("reference")), equal);
        // Keeps only the messages about the comparison, in their order, so other log lines do not
        // disturb the test. They are copied here, before the calls with missing files below can
        // log anything more.
        QStringList reported = LogCapture::lines().filter(QRegularExpression("^(Difference|Test|Reference)"));
        QCOMPARE(reported, messages);
        // Searches all captured lines, not just the filtered ones, so the encoded password may not
        // appear in any other message either.
        QVERIFY(!LogCapture::lines().join('\n').contains("c2VjcmV0"));
        // A file that cannot be opened counts as different, whichever of the two arguments it is.
        QVERIFY(!VrkStramorWriter::compareFiles(dir.filePath("missing"), dir.filePath("reference")));
        QVERIFY(!VrkStramorWriter::compareFiles(dir.filePath("test"), dir.filePath("missing")));
    }
};

// Runs the tests without a GUI application, so no display is needed. The include after it brings
// in the moc code for the Q_OBJECT class, which has to follow the class definition because that
// class lives in a source file.
QTEST_GUILESS_MAIN(tst_VrkStramorWriter)
#include "tst_VrkStramorWriter.moc"
