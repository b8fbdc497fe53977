// The sensor gauge painted offscreen: the colours of the bar's parts, the
// scale, the title, and what it draws for sensors without a definition or
// without a span. The pictures are kept beside the test as artifacts.

#include "GlobalVar.h"
#include "RdmContainer.h"
#include "RdmSensor.h"
#include "RdmSensorDef.h"
#include "RdmSensorWidget.h"

#include <QDir>
#include <QtTest>

#include <cmath>

namespace {

// def is declared before sensor, so it is built first and destroyed last. sensor receives its
// address in the constructor, so a Gauge must not be copied: the copy's sensor would still be tied
// to the first one's def.
struct Gauge
{
    Gauge(int rangeMin, int rangeMax, int normalMin, int normalMax, quint8 recordSupport = 0)
        : def(0x1234000000000000ull, 0)
    {
        // The tests pass plain ints from -32768 to 32767, so these casts lose nothing.
        def.setRangeMin(qint16(rangeMin));
        def.setRangeMax(qint16(rangeMax));
        def.setNormalMin(qint16(normalMin));
        def.setNormalMax(qint16(normalMax));
        def.setRecordSupport(recordSupport);
        def.setDescription(QStringLiteral("Lamp"));
        def.setUnit(Rdm::units_degrees_centigrade);
        sensor.setDefinition(&def);
    }
    RdmSensorDef def;
    RdmSensor sensor;
};

// The tests address pixels by number, so they depend on this fixed size and on a device pixel
// ratio of 1, because grab() returns device pixels. It renders the widget without showing it. The
// result of save() is ignored: an unwritable folder loses the picture but does not fail the test.
QImage paint(RdmSensorWidget &widget, const QString &artifact)
{
    widget.resize(440, 70);
    const QImage image = widget.grab().toImage();
    image.save(QDir::current().filePath(artifact + QStringLiteral(".png")));
    return image;
}

// Bar row below the title and clear of the marks.
constexpr int Row = 46;

// The three colour checks use bands instead of exact shades, and the bands exclude each other:
// blue must exceed 180 here but stay below 60 for green and below 100 for red.
bool isBlue(QColor c)
{
    return c.blue() > 180 && c.red() < 110 && c.green() < 160;
}
bool isGreen(QColor c)
{
    return c.green() > 200 && c.red() < 60 && c.blue() < 60;
}
bool isRed(QColor c)
{
    return c.red() > 180 && c.green() < 100 && c.blue() < 100;
}

struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False passes the event on; true would keep the widget from painting at all.
        return false;
    }
};

} // namespace

class tst_RdmSensorWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void barShowsBelowWithinAndAbove();
    void scaleEnds_data();
    void scaleEnds();
    void titleNamesUnit();
    void sensorWithoutDefinitionGetsEmptyBar();
    void zeroWidthScaleDrawsAtTheMiddle();
    void extremesOnlyWhenSupported();
    void repaintsOnSensorUpdate();
};

void tst_RdmSensorWidget::cleanupTestCase()
{
    // Runs inside qExec(), while the application object made by QTEST_MAIN still exists.
    GlobalVar::instance()->shutdown();
}

void tst_RdmSensorWidget::barShowsBelowWithinAndAbove()
{
    // The normal limits fall at x = 6 + 0.2 * 400 = 86 and 6 + 0.8 * 400 = 326. The samples at 36,
    // 156, 306 and 386 stand for 7.5, 37.5, 75 and 95, so they lie on both sides of each limit.
    Gauge g(0, 100, 20, 80);
    g.sensor.updateValues(50, 10, 90, 0);
    RdmSensorWidget widget(&g.sensor);
    const QImage image = paint(widget, QStringLiteral("RdmSensorWidget-0-100-20-80"));
    // The bar runs from x = 6 over 400 pixels: 0.1, 0.5 and 0.9 of the scale.
    QVERIFY2(isBlue(image.pixelColor(6 + 30, Row)), qPrintable(image.pixelColor(36, Row).name()));
    QVERIFY2(isGreen(image.pixelColor(6 + 150, Row)), qPrintable(image.pixelColor(156, Row).name()));
    QVERIFY2(isGreen(image.pixelColor(6 + 300, Row)), qPrintable(image.pixelColor(306, Row).name()));
    QVERIFY2(isRed(image.pixelColor(6 + 380, Row)), qPrintable(image.pixelColor(386, Row).name()));
    // Nothing of the bar beyond its right end (x = 406).
    QVERIFY(!isRed(image.pixelColor(420, Row)));
}

void tst_RdmSensorWidget::scaleEnds_data()
{
    QTest::addColumn<int>("rangeMin");
    QTest::addColumn<int>("rangeMax");
    QTest::addColumn<int>("normalMin");
    QTest::addColumn<int>("normalMax");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    // Both extremes of the 16-bit type mean no range, and the normal limits alone set the scale.
    QTest::newRow("undefined range") << -32768 << 32767 << 10 << 60 << 10 << 60;
    QTest::newRow("range outside normal") << 0 << 100 << 20 << 80 << 0 << 100;
    // The scale takes the outer value at each end: min(0, -10) = -10 and max(50, 80) = 80.
    QTest::newRow("normal wider than range") << 0 << 50 << -10 << 80 << -10 << 80;
    // One step inside the extremes counts as a real range. Its span, 65533, does not fit in 16
    // bits.
    QTest::newRow("full short range") << -32767 << 32766 << -32767 << 32766 << -32767 << 32766;
}

void tst_RdmSensorWidget::scaleEnds()
{
    QFETCH(int, rangeMin);
    QFETCH(int, rangeMax);
    QFETCH(int, normalMin);
    QFETCH(int, normalMax);
    QFETCH(int, low);
    QFETCH(int, high);
    Gauge g(rangeMin, rangeMax, normalMin, normalMax);
    RdmSensorWidget widget(&g.sensor);
    QCOMPARE(widget.scaleLow(), low);
    QCOMPARE(widget.scaleHigh(), high);
    QCOMPARE(widget.relative(low), 0.0);
    QCOMPARE(widget.relative(high), 1.0);
}

void tst_RdmSensorWidget::titleNamesUnit()
{
    Gauge g(0, 100, 20, 80);
    RdmSensorWidget plain(&g.sensor);
    const QString unit = GlobalVar::instance()->rdmContainer()->getSensorUnit(Rdm::units_degrees_centigrade);
    // Without a prefix a blank still follows the parenthesis.
    QCOMPARE(plain.title(), QStringLiteral("Lamp ( %1)").arg(unit));
    // The prefix is set after plain was built, so a second widget is made to read the changed
    // definition.
    g.def.setPrefix(Rdm::prefix_kilo);
    RdmSensorWidget kilo(&g.sensor);
    QCOMPARE(kilo.title(), QStringLiteral("Lamp (%1 %2)")
                               .arg(GlobalVar::instance()->rdmContainer()->getSensorUnitPrefix(Rdm::prefix_kilo),
                                    unit));
    QCOMPARE(kilo.minimumSizeHint(), QSize(400, 70));
}

void tst_RdmSensorWidget::sensorWithoutDefinitionGetsEmptyBar()
{
    RdmSensor sensor;
    sensor.updateValues(25, 0, 0, 0);
    RdmSensorWidget widget(&sensor);
    const QImage image = paint(widget, QStringLiteral("RdmSensorWidget-no-definition"));
    const QColor background = widget.palette().color(widget.backgroundRole());
    for (int x : {36, 156, 306, 386})
        QCOMPARE(image.pixelColor(x, Row), background);
    // The outline stands.
    const int edge = qMin(qMin(image.pixelColor(5, Row).lightness(), image.pixelColor(6, Row).lightness()),
                          image.pixelColor(7, Row).lightness());
    // The darkest of three neighbouring columns counts, so the line may fall one pixel to either
    // side of x = 6.
    QVERIFY(edge < background.lightness() - 40);
    QVERIFY(widget.title().isEmpty());
}

void tst_RdmSensorWidget::zeroWidthScaleDrawsAtTheMiddle()
{
    // With no range and both normal limits at 40 the scale has no width, and a plain (40 - 40) /
    // (40 - 40) would give NaN.
    Gauge g(-32768, 32767, 40, 40, 2);
    g.sensor.updateValues(40, -5, 900, 0);
    RdmSensorWidget widget(&g.sensor);
    QCOMPARE(widget.relative(40), 0.5);
    QCOMPARE(widget.relative(-5), 0.5);
    QVERIFY(!std::isnan(widget.relative(0)));
    const QImage image = paint(widget, QStringLiteral("RdmSensorWidget-zero-width"));
    QVERIFY(isGreen(image.pixelColor(206, Row + 3)) || image.pixelColor(206, Row + 3).green() > 150);
    QVERIFY(isBlue(image.pixelColor(36, Row)));
    QVERIFY(isRed(image.pixelColor(386, Row)));
}

void tst_RdmSensorWidget::extremesOnlyWhenSupported()
{
    // Triangles hang below the bar (y 51 to 59) at the lowest and highest.
    auto shadeBelow = [](const QImage &image, int x) {
        // The reference at x = 420 lies beyond the bar's end in the same row, which makes the
        // check independent of the background colour.
        return image.pixelColor(x, 38 + 19).lightness() < image.pixelColor(420, 38 + 19).lightness() - 20;
    };
    for (quint8 support : {quint8(1), quint8(2), quint8(3)}) {
        Gauge g(0, 100, 20, 80, support);
        g.sensor.updateValues(50, 25, 75, 0);
        RdmSensorWidget widget(&g.sensor);
        const QImage image = paint(widget, QStringLiteral("RdmSensorWidget-record-%1").arg(support));
        // x(25) = 106, triangle to its left; x(75) = 306, to its right.
        QCOMPARE(shadeBelow(image, 103), support != 1);
        QCOMPARE(shadeBelow(image, 309), support != 1);
    }
}

void tst_RdmSensorWidget::repaintsOnSensorUpdate()
{
    Gauge g(0, 100, 20, 80);
    RdmSensorWidget widget(&g.sensor);
    widget.resize(440, 70);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    PaintCounter counter;
    // Installed after the window is exposed, so the paints made until then are not counted.
    widget.installEventFilter(&counter);
    g.sensor.updateValues(95, 0, 0, 0);
    // A repaint may only be queued, so the event loop has to turn before it is seen.
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints > 0, 10000);
}

QTEST_MAIN(tst_RdmSensorWidget)
#include "tst_RdmSensorWidget.moc"
