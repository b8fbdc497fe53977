/*
 * Checks one port tile by itself: calls go in through its setters, and the results are read back
 * from the child widgets that show them. The table-driven tests build a new tile for each row, so
 * no counter sample or colour carries over from one row to the next. Counter samples are the
 * exception within a row: they are fed in order to the same tile, because a rate comes from the
 * difference between two of them. The size formatting is called directly, without a tile.
 */
#include "StramorPort.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QtTest>

#include <climits>

// Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per row. A
// column's name and type must match the QFETCH that reads it, or the test aborts at run time.
class tst_StramorPort : public QObject
{
    Q_OBJECT
private slots:
    void humanSize_data();
    void humanSize();
    void counters_data();
    void counters();
    void speed_data();
    void speed();
    void title();
    void groupColour_data();
    void groupColour();
    void switchTextIsPlain();
    void rateAboveFullScale();
};

// Finds a child by type and object name, so the names in the tile's form are part of what these
// tests rely on. T appears only in the return type and must be given by the caller.
template <typename T>
static T *part(StramorPort &tile, const char *name)
{
    T *widget = tile.findChild<T *>(QLatin1String(name));
    Q_ASSERT(widget);
    return widget;
}

// Units step by 1024 and the fraction is cut, not rounded: 1536 / 1024 is 1.5 and gives "1 Kb". A
// negative rate stays in bits.
void tst_StramorPort::humanSize_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0 bits";
    QTest::newRow("1023") << 1023 << "1023 bits";
    QTest::newRow("1024") << 1024 << "1 Kb";
    QTest::newRow("1536") << 1536 << "1 Kb";
    QTest::newRow("1048575") << 1048575 << "1023 Kb";
    QTest::newRow("1048576") << 1048576 << "1 Mb";
    QTest::newRow("100 Mb") << 104857600 << "100 Mb";
    QTest::newRow("1073741823") << 1073741823 << "1023 Mb";
    QTest::newRow("1073741824") << 1073741824 << "1 Gb";
    QTest::newRow("int max") << INT_MAX << "1 Gb";
    QTest::newRow("negative") << -5 << "-5 bits";
}

void tst_StramorPort::humanSize()
{
    QFETCH(int, rate);
    QFETCH(QString, text);
    QCOMPARE(StramorPort::getHumanSize(rate), text);
}

using Sample = QList<qulonglong>; // rx, tx, drops, time stamp (10 ms units)

void tst_StramorPort::counters_data()
{
    QTest::addColumn<QList<Sample>>("samples");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("drops");
    QTest::addColumn<int>("rxBar");

    // A new tile shows its form's texts until a rate is known.
    QTest::newRow("first sample shows nothing")
        << QList<Sample>{{5000000, 7000000, 3, 100}} << "Rx" << "Tx" << "0 dropped" << 24;
    // 1,250,000 octets in one second: ten million bits per second.
    QTest::newRow("one second later")
        << QList<Sample>{{1000, 2000, 0, 100}, {1251000, 2000 + 125000, 0, 200}} << "9 Mb Rx" << "976 Kb Tx"
        << "0 dropped" << 10000000;
    // The third sample has no time difference to divide by, so the rates of the second stay while
    // the new drop count is shown.
    QTest::newRow("same time stamp keeps rates, shows drops")
        << QList<Sample>{{0, 0, 0, 100}, {1250000, 0, 0, 200}, {9999999, 5, 7, 200}} << "9 Mb Rx" << "0 bits Tx"
        << "7 dropped" << 10000000;
    // Here not even the drops reach the label, unlike the row above, where the repeated time stamp
    // is not zero.
    QTest::newRow("time stamp always 0")
        << QList<Sample>{{0, 0, 1, 0}, {1250000, 1250000, 2, 0}} << "Rx" << "Tx" << "0 dropped" << 24;
    // A switch restart: the counters start again below the last sample. No
    // bogus rate; the next second counts from the restart.
    QTest::newRow("counter went back")
        << QList<Sample>{{9000000, 9000000, 0, 100}, {1000, 1000, 0, 200}} << "Rx" << "Tx" << "0 dropped" << 24;
    QTest::newRow("rate again after a restart")
        << QList<Sample>{{9000000, 9000000, 0, 100}, {1000, 1000, 0, 200}, {1251000, 1000, 0, 300}}
        << "9 Mb Rx" << "0 bits Tx" << "0 dropped" << 10000000;
    QTest::newRow("time stamp went back")
        << QList<Sample>{{0, 0, 0, 500}, {1250000, 1250000, 4, 100}} << "Rx" << "Tx" << "4 dropped" << 24;
    // The rate is held at 2147483647, which reads "1 Gb". That is above the bar's maximum of
    // 1073741824, and QProgressBar ignores a value outside its range, so the form's 24 stays.
    QTest::newRow("rate past the int range held at its maximum")
        << QList<Sample>{{0, 0, 0, 100}, {Q_UINT64_C(18000000000000000000), 0, 0, 101}} << "1 Gb Rx"
        << "0 bits Tx" << "0 dropped" << 24;
    // The largest 64-bit value: the drop count must not pass through a narrower or signed type on
    // its way to the label.
    QTest::newRow("drops in full")
        << QList<Sample>{{0, 0, 0, 100}, {0, 0, Q_UINT64_C(18446744073709551615), 200}} << "0 bits Rx" << "0 bits Tx"
        << "18446744073709551615 dropped" << 0;
}

void tst_StramorPort::counters()
{
    QFETCH(QList<Sample>, samples);
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(QString, drops);
    QFETCH(int, rxBar);

    StramorPort tile;
    // An empty speed gives the bars a maximum of 1073741824, so the expected 10000000 fits.
    tile.setSpeed(QString()); // as the monitor does on the first port read
    for (const Sample &s : samples)
        tile.setCounters(s.at(0), s.at(1), s.at(2), s.at(3));
    QCOMPARE(part<QLabel>(tile, "rxLoad")->text(), rx);
    QCOMPARE(part<QLabel>(tile, "txLoad")->text(), tx);
    QCOMPARE(part<QLabel>(tile, "dropLabel")->text(), drops);
    QCOMPARE(part<QProgressBar>(tile, "rxBar")->value(), rxBar);
}

// The match is case-sensitive: "100FDX" is not taken as "100fdx" and gets the same full scale as
// an empty speed.
void tst_StramorPort::speed_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("maximum");
    QTest::newRow("100fdx") << "100fdx" << 104857600;
    QTest::newRow("1Gfdx") << "1Gfdx" << 1073741824;
    QTest::newRow("capitals") << "100FDX" << 1073741824;
    QTest::newRow("empty") << "" << 1073741824;
}

void tst_StramorPort::speed()
{
    QFETCH(QString, speed);
    QFETCH(int, maximum);
    StramorPort tile;
    tile.setSpeed(speed);
    for (const char *name : {"rxBar", "txBar"}) {
        QCOMPARE(part<QProgressBar>(tile, name)->minimum(), 0);
        QCOMPARE(part<QProgressBar>(tile, name)->maximum(), maximum);
    }
}

void tst_StramorPort::title()
{
    StramorPort tile;
    QCOMPARE(part<QGroupBox>(tile, "portGroupBox")->title(), QStringLiteral("GroupBox"));
    // Index and legend arrive separately, and each call rebuilds the title from both, so the
    // separator shows before there is a legend.
    tile.setIndex(3);
    QCOMPARE(part<QGroupBox>(tile, "portGroupBox")->title(), QStringLiteral("3: "));
    tile.setLegend("Stage");
    QCOMPARE(part<QGroupBox>(tile, "portGroupBox")->title(), QStringLiteral("3: Stage"));
}

// The colour text is placed inside a style sheet rule, so only a single colour may pass. Spaces,
// commas and percent signs are accepted inside the brackets of a colour function, but not between
// bare words.
void tst_StramorPort::groupColour_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("taken");
    QTest::newRow("name") << "red" << true;
    QTest::newRow("hex") << "#00ff7f" << true;
    QTest::newRow("rgb") << "rgb(10, 20, 30)" << true;
    QTest::newRow("hsla with percent") << "hsla(120, 50%, 40%, 0.5)" << true;
    QTest::newRow("closes the rule") << "red; } * { background: red" << false;
    QTest::newRow("another property") << "red; image: url(/etc/passwd)" << false;
    QTest::newRow("function with text") << "rgb(1,2,3); image: url(x)" << false;
    QTest::newRow("url") << "url(/etc/passwd)" << false;
    QTest::newRow("two words") << "light blue" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_StramorPort::groupColour()
{
    QFETCH(QString, colour);
    QFETCH(bool, taken);
    StramorPort tile;
    // Starting from blue shows that a refused colour keeps the previous one; on a new tile that
    // would look the same as never setting any.
    tile.setGroupColor("blue");
    const QString before = part<QFrame>(tile, "frame")->styleSheet();
    QCOMPARE(before, QStringLiteral("#frame { border: 3px solid blue; }"));
    tile.setGroupColor(colour);
    QCOMPARE(part<QFrame>(tile, "frame")->styleSheet(),
             taken ? QStringLiteral("#frame { border: 3px solid %1; }").arg(colour) : before);
    // Nothing else of the tile ever takes a style from the switch.
    QCOMPARE(tile.styleSheet(), QString());
}

void tst_StramorPort::switchTextIsPlain()
{
    StramorPort tile;
    tile.show();
    tile.setGroupName("<b>x</b>");
    tile.setLegend("<img src=/etc/hosts>");
    auto *label = part<QLabel>(tile, "groupLabel");
    QCOMPARE(label->text(), QStringLiteral("<b>x</b>"));
    // text() returns the same string in any format, so only the format shows that markup is not
    // rendered. QLabel's default, AutoText, would render it.
    for (QLabel *l : tile.findChildren<QLabel *>())
        QCOMPARE(l->textFormat(), Qt::PlainText);
    QCOMPARE(part<QGroupBox>(tile, "portGroupBox")->title(), QStringLiteral("0: <img src=/etc/hosts>"));
}

// The label and the bar part ways above full scale: 200000000 exceeds the bar's 104857600, so the
// bar keeps 1000, while the label shows 200000000 / 1048576, cut to 190 Mb.
void tst_StramorPort::rateAboveFullScale()
{
    StramorPort tile;
    tile.setSpeed("100fdx");
    tile.setRxLoad(1000);
    tile.setRxLoad(200000000);
    QCOMPARE(part<QProgressBar>(tile, "rxBar")->value(), 1000);
    QCOMPARE(part<QLabel>(tile, "rxLoad")->text(), QStringLiteral("190 Mb Rx"));
}

QTEST_MAIN(tst_StramorPort)
#include "tst_StramorPort.moc"
