/*
 * Checks the soft patch and its fixture presets without a window: defaults, computed preset
 * limits, reading from JSON, universe clamping per protocol and the way back to JSON. Table-driven
 * tests come in pairs, where the _data slot fills the rows and the slot of the same name runs once
 * per row and fetches the columns by name. The tests build their own models, so no state passes
 * between them. Documents go in through parse() or a hand-built QJsonObject and come out through
 * written(), so a round trip is a comparison of two JSON objects.
 */
#include "FixtureType.h"
#include "SoftPatchModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <limits>

namespace {

QJsonObject parse(const QByteArray& text)
{
    // Text that is no valid JSON gives a null document, whose object() is empty, so a typing error
    // in a test document would read like "{}" instead of failing here.
    return QJsonDocument::fromJson(text).object();
}

QJsonObject written(const SoftPatchModel& patch)
{
    // Starting from an empty object makes the result hold what the patch itself writes and nothing
    // else, which the comparison in roundTripKeepsEdits() relies on.
    QJsonObject json;
    patch.writeToJson(json);
    return json;
}

} // namespace

class tst_SoftPatchModel : public QObject
{
    Q_OBJECT

private slots:
    void newSoftPatchPassesEachChannelThrough()
    {
        // The default constructor sets up a complete patch, unlike the JSON constructor, which
        // yields universe 0 and no channel rows for an empty object.
        SoftPatchModel patch;
        const auto* rows = patch.get_port();
        QCOMPARE(rows->count(), 512);
        for (int c = 0; c < rows->count(); ++c) {
            const DmxPort* row = rows->at(c);
            // Channels count from 1 and rows from 0, so row 511 is channel "512".
            const QString n = QString::number(c + 1);
            QCOMPARE(row->get_channel(), n);
            QCOMPARE(row->get_source1(), n);
            QCOMPARE(row->get_source2(), n);
            QCOMPARE(row->get_mode(), QStringLiteral("LTP"));
            QCOMPARE(row->get_trigger(), QStringLiteral("-"));
            QVERIFY(!row->get_isParent());
        }
        const auto* types = patch.get_fixtureTypes();
        QCOMPARE(types->count(), 5);
        QCOMPARE(types->at(0)->get_name(), QStringLiteral("Fixture A"));
        QCOMPARE(types->at(4)->get_name(), QStringLiteral("Fixture E"));
        QCOMPARE(types->getByUid("Fixture C"), types->at(2));
        QCOMPARE(rows->getByUid("17"), rows->at(16));
        const FixtureType* a = types->at(0);
        // These match start 1, amount 0 and offset 10: 512 / 10 is cut to 51, and an amount of 0
        // divides as 1, giving 512.
        QCOMPARE(a->get_startMax(), 512);
        QCOMPARE(a->get_amountMax(), 51);
        QCOMPARE(a->get_offsetMax(), 512);
        QCOMPARE(patch.get_universe1(), 1);
        QCOMPARE(patch.get_universe2(), 2);
        QCOMPARE(patch.get_backupTime(), 400);
        QVERIFY(patch.get_autoRecoverEnabled());
        QCOMPARE(patch.get_inputMergeMode(), QStringLiteral("Disabled"));
    }

    void fixtureLimits_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("startMax");
        QTest::addColumn<int>("amountMax");
        QTest::addColumn<int>("offsetMax");
        // The expected values follow startMax = 513 - amount * offset, amountMax = (513 - start) /
        // offset and offsetMax = (513 - start) / amount, in whole numbers. Here that is 513 - 50 =
        // 463, 512 / 10 = 51 and 512 / 5 = 102.
        QTest::newRow("five of ten") << 1 << 5 << 10 << 463 << 51 << 102;
        // A zero divisor counts as 1, so both quotients are 513 - 101 = 412. The start limit would
        // come to 513 and is capped at the last channel, 512.
        QTest::newRow("no amount, no offset") << 101 << 0 << 0 << 512 << 412 << 412;
        QTest::newRow("fills the universe") << 1 << 51 << 10 << 3 << 51 << 10;
        // A start beyond the universe gives negative limits, not zero: 513 - 600 = -87, and
        // division cuts toward zero, so -87 / 10 = -8 and -87 / 2 = -43.
        QTest::newRow("start past the end") << 600 << 2 << 10 << 493 << -8 << -43;
        // Values a document may hold: the limits must not overflow.
        const int big = std::numeric_limits<int>::max();
        // The product is far outside int, so the start limit stops at the lowest int, while 512 /
        // big is 0 for both quotients.
        QTest::newRow("huge amount") << 1 << big << big << std::numeric_limits<int>::min() << 0 << 0;
        // Offset -1 turns the sign: 513 + 1 = 514 is capped at 512. (513 + 2147483648) / -1 lies
        // below the int range and stops at its minimum; divided by amount 1, the same number stops
        // at the maximum.
        QTest::newRow("lowest start") << std::numeric_limits<int>::min() << 1 << -1 << 512
                                      << std::numeric_limits<int>::min() << big;
    }

    void fixtureLimits()
    {
        QFETCH(int, start);
        QFETCH(int, amount);
        QFETCH(int, offset);
        // The limits must be ready straight from the constructor, with no setter called.
        FixtureType type(QStringLiteral("Wash"), start, amount, 10, offset);
        QFETCH(int, startMax);
        QFETCH(int, amountMax);
        QFETCH(int, offsetMax);
        QCOMPARE(type.get_startMax(), startMax);
        QCOMPARE(type.get_amountMax(), amountMax);
        QCOMPARE(type.get_offsetMax(), offsetMax);
    }

    void fixtureLimitsFollowEdits()
    {
        FixtureType type(QStringLiteral("Spot"), 1, 0, 10, 10);
        // The spy has to exist before the edit. Amount 0 puts the limit at 512, so setting 5 is a
        // real change to 513 - 5 * 10 = 463 and signals once.
        QSignalSpy startMax(&type, &FixtureType::startMaxChanged);
        type.set_amount(5);
        QCOMPARE(type.get_startMax(), 463);
        QCOMPARE(startMax.count(), 1);
        type.set_channels(30); // channels take no part in the limits
        QCOMPARE(startMax.count(), 1);
        type.set_start(101);
        // Start 101 leaves 412 channels: 412 / 10 = 41 and 412 / 5 = 82.
        QCOMPARE(type.get_amountMax(), 41);
        QCOMPARE(type.get_offsetMax(), 82);
        // The preset does not enforce its limits.
        QVERIFY(type.set_amount(1000));
        QCOMPARE(type.get_amount(), 1000);
    }

    void readsDocuments_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<int>("universe1");
        QTest::addColumn<int>("universe2");
        QTest::addColumn<QStringList>("fixtureNames");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstChannel");

        const QStringList defaults {"Fixture A", "Fixture B", "Fixture C", "Fixture D", "Fixture E"};
        // Universe 0 and no rows, not the values of a new patch. The five default presets do
        // appear, since they stand in when the document gives no usable preset.
        QTest::newRow("empty object") << QByteArray("{}") << 0 << 0 << defaults << 0 << QString();
        QTest::newRow("universe as text")
            << QByteArray(R"({"universe1": "12", "universe2": "twelve"})") << 12 << 0 << defaults << 0 << QString();
        QTest::newRow("universe as number, empty text")
            << QByteArray(R"({"universe1": 300, "universe2": ""})") << 300 << 0 << defaults << 0 << QString();
        QTest::newRow("empty preset array") << QByteArray(R"({"fixtureTypes": []})") << 0 << 0 << defaults << 0
                                            << QString();
        // An empty object is dropped like the number and the text, so one preset is left. One
        // usable preset is enough to keep the defaults out.
        QTest::newRow("presets other than objects skipped")
            << QByteArray(R"({"fixtureTypes": [1, {}, {"name": "Par", "start": 3}, "x"]})") << 0 << 0
            << QStringList {"Par"} << 0 << QString();
        QTest::newRow("mistyped arrays")
            << QByteArray(R"({"fixtureTypes": "many", "port": {"channel": "1"}})") << 0 << 0 << defaults << 0
            << QString();
        // Unlike presets, unusable channel rows keep their place: the 7 and the empty object
        // become rows with empty texts, so channel "2" stays at index 1.
        QTest::newRow("three rows, one no object")
            << QByteArray(R"({"port": [7, {"channel": "2", "source1": 5}, {}]})") << 0 << 0 << defaults << 3
            << QString();
    }

    void readsDocuments()
    {
        QFETCH(QByteArray, document);
        QFETCH(QStringList, fixtureNames);
        SoftPatchModel patch(parse(document));
        QFETCH(int, universe1);
        QFETCH(int, universe2);
        QCOMPARE(patch.get_universe1(), universe1);
        QCOMPARE(patch.get_universe2(), universe2);
        QStringList names;
        for (int i = 0; i < patch.get_fixtureTypes()->count(); ++i)
            names << patch.get_fixtureTypes()->at(i)->get_name();
        QCOMPARE(names, fixtureNames);
        QFETCH(int, rows);
        QCOMPARE(patch.get_port()->count(), rows);
        QFETCH(QString, firstChannel);
        if (rows > 0) {
            QCOMPARE(patch.get_port()->at(0)->get_channel(), firstChannel);
            // A mistyped text reads empty.
            QCOMPARE(patch.get_port()->at(1)->get_channel(), QStringLiteral("2"));
            QCOMPARE(patch.get_port()->at(1)->get_source1(), QString());
        }
    }

    void longChannelArrayStopsAtTheLastDmxChannel()
    {
        QJsonArray rows;
        for (int i = 1; i <= 600; ++i)
            rows.append(QJsonObject {{"channel", QString::number(i)}});
        // Has to be announced before the model is built; the test also fails if the warning does
        // not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("600 channel rows, only 512"));
        SoftPatchModel patch(QJsonObject {{"port", rows}});
        QCOMPARE(patch.get_port()->count(), 512);
        QCOMPARE(patch.get_port()->at(511)->get_channel(), QStringLiteral("512"));
    }

    void clampsOnlyOnChange_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("expected");
        // sACN is held to 1 to 63999 and Art-Net to 0 to 32767, so a 0 is raised for sACN.
        QTest::newRow("sACN zero") << "sACN" << 0 << 0 << 1;
        QTest::newRow("sACN above") << "sACN" << 1 << 70000 << 63999;
        QTest::newRow("Art-Net above") << "ArtNet" << 1 << 70000 << 32767;
        QTest::newRow("Art-Net below") << "ArtNet" << 1 << -3 << 0;
        QTest::newRow("RTTrPL left alone") << "RTTrPL" << 1 << 70000 << 70000;
    }

    void clampsOnlyOnChange()
    {
        QFETCH(QString, protocol);
        QFETCH(int, stored);
        QFETCH(int, set);
        QFETCH(int, expected);
        // Universe 2 is stored as 0, which is out of range under sACN, so the check below shows
        // that reading does not clamp.
        const QJsonObject json {{"protocol1", protocol}, {"universe1", stored}, {"protocol2", protocol},
                                {"universe2", 0}};
        SoftPatchModel patch(json);
        QCOMPARE(patch.get_universe1(), stored); // read as stored
        QCOMPARE(patch.get_universe2(), 0);
        QSignalSpy changed(&patch, &SoftPatchModel::universe1Changed);
        // Setting the present value is no change and would not clamp. The detour through 5 makes
        // "sACN zero" a change from 5 to 0, which is then raised to 1.
        if (set == stored)
            patch.set_universe1(5);
        patch.set_universe1(set);
        QCOMPARE(patch.get_universe1(), expected);
        // The clamped value is signalled too, from within the first signal.
        QVERIFY(changed.contains(QVariantList {expected}));
    }

    void protocolChangeClampsTheOtherSource()
    {
        SoftPatchModel patch;
        // 40000 fits sACN, is unbounded under RTTrPL and exceeds the Art-Net limit, so the last
        // switch alone alters it. The protocol change itself clamps, without a call to
        // set_universe2().
        patch.set_protocol2(QStringLiteral("sACN"));
        patch.set_universe2(40000);
        QCOMPARE(patch.get_universe2(), 40000);
        patch.set_protocol2(QStringLiteral("RTTrPL"));
        QCOMPARE(patch.get_universe2(), 40000);
        patch.set_protocol2(QStringLiteral("ArtNet"));
        QCOMPARE(patch.get_universe2(), 32767);
        QCOMPARE(patch.get_universe1(), 1);
    }

    void roundTripKeepsEdits()
    {
        SoftPatchModel patch;
        patch.set_sourceIp1(QStringLiteral("10.0.0.7"));
        patch.set_protocol2(QStringLiteral("sACN"));
        patch.set_universe2(600);
        patch.set_backupTime(1200);
        patch.set_autoRecoverEnabled(false);
        patch.set_inputMergeMode(QStringLiteral("HTP"));
        patch.get_port()->at(9)->set_source2(QStringLiteral("300"));
        patch.get_port()->at(9)->set_mode(QStringLiteral("S2 Only"));
        patch.get_port()->at(511)->set_trigger(QStringLiteral("12"));
        patch.get_fixtureTypes()->at(1)->set_amount(5);
        patch.get_fixtureTypes()->at(1)->set_name(QStringLiteral("Movers"));

        const QJsonObject first = written(patch);
        SoftPatchModel copy(first);
        // Comparing the complete objects also catches keys that the single checks below do not
        // name.
        QCOMPARE(written(copy), first);
        QCOMPARE(copy.get_port()->at(9)->get_source2(), QStringLiteral("300"));
        QCOMPARE(copy.get_port()->at(9)->get_mode(), QStringLiteral("S2 Only"));
        QCOMPARE(copy.get_fixtureTypes()->at(1)->get_name(), QStringLiteral("Movers"));
        // Limits are not stored; they come back by recomputation.
        QVERIFY(!first.value("fixtureTypes").toArray().at(0).toObject().contains("startMax"));
        // Amount 5 with the default offset 10 gives 513 - 50 = 463 again.
        QCOMPARE(copy.get_fixtureTypes()->at(1)->get_startMax(), 463);
        QCOMPARE(copy.get_universe2(), 600);
        QVERIFY(!copy.get_autoRecoverEnabled());
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(tst_SoftPatchModel)
#include "tst_SoftPatchModel.moc"
