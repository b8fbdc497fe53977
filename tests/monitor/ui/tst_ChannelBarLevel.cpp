/*
 * Checks the graphics item that shows one DMX channel: the colours of its value and background,
 * the texts it writes, the size of its cell and the pixels it paints. The tests build bars on the
 * level texts of one shared store, set modes and levels, and compare the getters with tables of
 * expected results; the last one paints into an image and reads single pixels. Colours are written
 * as role numbers, which a helper turns into distinct test colours. One test changes the
 * application's style for good, so the order of its rows counts.
 */
#include "ChannelBarLevel.h"
#include "MemoryCredentialStore.h"
#include "NetworkDeviceData.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {
// Role i gets a colour of its own, so a wrong role shows.
ChannelBarLevel::Colors testColors()
{
    ChannelBarLevel::Colors colors;
    // A hue must stay below 360: index 9, which is role 10 in the tables, gets 324. None of these
    // colours is the white that drawing() uses as background.
    for (int i = 0; i < ChannelBarLevel::ColorRoleCount; ++i)
        colors[i] = QColor::fromHsv(i * 36, 255, 200);
    return colors;
}

// "5" is role 5, "5@200" role 5 with alpha 200 (roles count from 1, as in the
// preference table).
QString rectText(const QRectF &r)
{
    // Used in failure messages: QRectF(1, -67, 58, 66) reads "1,-67 58x66".
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Turns a table code into a colour: "5@128" takes index 4, as the array counts from 0, and sets
// alpha 128. A code without "@" stays opaque.
QColor expected(const QString &code)
{
    const QStringList parts = code.split(QLatin1Char('@'));
    QColor colour = testColors()[parts.at(0).toInt() - 1];
    if (parts.size() > 1)
        colour.setAlpha(parts.at(1).toInt());
    return colour;
}
} // namespace

class tst_ChannelBarLevel : public QObject
{
    Q_OBJECT
    std::unique_ptr<NetworkDeviceData> m_store;

private slots:
    void initTestCase()
    {
        // Text is measured at the screen's resolution, as in the program
        // (100 dpi offscreen and under Xvfb), not at QtTest's fixed 96 dpi,
        // at which a three-digit number at 9 points still fits 24 pixels.
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
        // Built here and not together with the test object, so that the credential store is
        // installed first.
        m_store = std::make_unique<NetworkDeviceData>();
    }
    void cleanupTestCase() { m_store.reset(); }

    void colourRule_data()
    {
        // The levels in before are sent ahead of switching flicker mode on, and the last of them
        // becomes its reference. Those in levels follow one at a time; values and fills give the
        // colours expected after the level at the same position.
        QTest::addColumn<bool>("colorMode");
        QTest::addColumn<bool>("graphMode");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<bool>("flicker");
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("fills");

        // 10 and the first 200 are changes and give role 6. The second 200 changes nothing and
        // drops to role 2, where the third stays. The background is role 5 throughout, with the
        // level as alpha.
        QTest::newRow("colour, text only: one packet in role 6 after a change")
            << true << false << QList<int>{} << false << QList<int>{10, 200, 200, 200}
            << QStringList{"6", "6", "2", "2"} << QStringList{"5@10", "5@200", "5@200", "5@200"};
        // With bars, an unchanged level falls back to role 5 instead of 2, and the background is
        // role 1 and opaque.
        QTest::newRow("colour with bars") << true << true << QList<int>{} << false << QList<int>{10, 10}
                                          << QStringList{"6", "5"} << QStringList{"1", "1"};
        QTest::newRow("plain text: level as alpha, 0 transparent")
            << false << false << QList<int>{} << false << QList<int>{128, 0} << QStringList{"5", "5"}
            << QStringList{"5@128", "5@0"};
        QTest::newRow("plain bars") << false << true << QList<int>{} << false << QList<int>{50}
                                    << QStringList{"5"} << QStringList{"1"};
        // 100 equals the reference and keeps the old look, 120 is above it and gives role 8, the
        // return to 100 gives role 10, and 90 is below it and gives role 9. Once the level has
        // left the reference, the background stays in role 7 even when the level is back at 100.
        QTest::newRow("flicker around a reference of 100")
            << false << true << QList<int>{100} << true << QList<int>{100, 120, 100, 90}
            << QStringList{"5", "8", "10", "9"} << QStringList{"1", "7", "7", "7"};
        // At the reference the look is frozen: colour mode alone would drop the repeated 40 from
        // role 6 to role 2. A step of 1, to 41, is enough to count as flicker.
        QTest::newRow("flicker over colour mode") << true << false << QList<int>{40} << true
                                                  << QList<int>{40, 40, 41}
                                                  << QStringList{"6", "6", "8"}
                                                  << QStringList{"5@40", "5@40", "7"};
    }
    void colourRule()
    {
        QFETCH(bool, colorMode);
        QFETCH(bool, graphMode);
        QFETCH(QList<int>, before);
        QFETCH(bool, flicker);
        QFETCH(QList<int>, levels);
        QFETCH(QStringList, values);
        QFETCH(QStringList, fills);

        ChannelBarLevel bar(m_store->levelTexts(), 1);
        bar.setColors(testColors());
        bar.setGraphMode(graphMode);
        bar.setColorMode(colorMode);
        for (int level : before)
            bar.setValue(quint8(level));
        if (flicker) {
            const QColor value = bar.valueColor();
            const QColor fill = bar.fillColor();
            bar.setFlickerMode(true);
            QCOMPARE(bar.valueColor(), value); // switching on keeps the look
            QCOMPARE(bar.fillColor(), fill);
        }
        for (int i = 0; i < levels.size(); ++i) {
            bar.setValue(quint8(levels.at(i)));
            QCOMPARE(bar.level(), quint8(levels.at(i)));
            QVERIFY2(bar.valueColor() == expected(values.at(i)), qPrintable(QString("value at step %1").arg(i)));
            QVERIFY2(bar.fillColor() == expected(fills.at(i)), qPrintable(QString("fill at step %1").arg(i)));
        }
    }

    void levelTexts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::newRow("decimal 0") << 0 << 0 << "0";
        QTest::newRow("decimal 255") << 0 << 255 << "255";
        QTest::newRow("hex 15") << 1 << 15 << "0F";
        QTest::newRow("hex 171") << 1 << 171 << "AB";
        QTest::newRow("percent 255") << 2 << 255 << "100%";
        // Percentages are cut, not rounded: 128 * 100 / 255 is 50.2 and shows 50%, 127 gives 49.8
        // and shows 49%, and 1 gives 0.4 and shows 0%.
        QTest::newRow("percent 128") << 2 << 128 << "50%";
        QTest::newRow("percent 127") << 2 << 127 << "49%";
        QTest::newRow("percent 1") << 2 << 1 << "0%";
    }
    void levelTexts()
    {
        QFETCH(int, mode);
        QFETCH(int, level);
        QFETCH(QString, text);
        ChannelBarLevel bar(m_store->levelTexts(), 7);
        bar.setColors(testColors());
        bar.setValue(quint8(level));
        // Set after the level, so the text has to follow the mode without a new value coming in.
        bar.setViewMode(ChannelBarLevel::ViewMode(mode));
        QCOMPARE(bar.levelText(), text);
    }

    // Heights and left edges are fixed; the widths follow the font (see
    // textsFitTheirCells): the frame one pixel inside the cell, the level
    // bar up to the frame's right edge.
    void geometry_data()
    {
        // The origin is the cell's lower left corner and y is negative upwards, so the first cell
        // runs from -68 to 0. Its level bar ends at -38 + 35 = -3, and its right edge, 18 + 41 =
        // 59, is the frame's 1 + 58. Function mode raises the least width from 30 to 60 and moves
        // the bar from 3 to 18; graph mode adds 16 to the height and leaves the bar's rectangle
        // alone.
        QTest::addColumn<bool>("funcMode");
        QTest::addColumn<bool>("graphMode");
        QTest::addColumn<QRectF>("bounding"); // width: at least
        QTest::addColumn<QRectF>("frame");    // width: at least
        QTest::addColumn<QRectF>("levelBar"); // at level 255; width: at least
        QTest::newRow("function, bars") << true << true << QRectF(0, -68, 60, 68) << QRectF(1, -67, 58, 66)
                                        << QRectF(18, -38, 41, 35);
        QTest::newRow("function, text") << true << false << QRectF(0, -52, 60, 52) << QRectF(1, -51, 58, 50)
                                        << QRectF(18, -38, 41, 35);
        QTest::newRow("no function, bars") << false << true << QRectF(0, -52, 30, 52) << QRectF(1, -51, 28, 50)
                                           << QRectF(3, -38, 26, 35);
        QTest::newRow("no function, text") << false << false << QRectF(0, -36, 30, 36) << QRectF(1, -35, 28, 34)
                                           << QRectF(3, -38, 26, 35);
    }
    void geometry()
    {
        QFETCH(bool, funcMode);
        QFETCH(bool, graphMode);
        QFETCH(QRectF, bounding);
        QFETCH(QRectF, frame);
        QFETCH(QRectF, levelBar);
        ChannelBarLevel bar(m_store->levelTexts(), 1);
        bar.setFuncMode(funcMode);
        bar.setGraphMode(graphMode);
        bar.setValue(255);
        // Position and height must match exactly, while the width in the table is a lower bound
        // that a wider font may exceed.
        const auto sameButWidth = [](const QRectF &shown, const QRectF &expected) {
            return shown.topLeft() == expected.topLeft() && shown.height() == expected.height()
                   && shown.width() >= expected.width();
        };
        QVERIFY2(sameButWidth(bar.boundingRect(), bounding), qPrintable(rectText(bar.boundingRect())));
        QVERIFY2(sameButWidth(bar.frameRect(), frame), qPrintable(rectText(bar.frameRect())));
        QCOMPARE(bar.frameRect().right(), bar.boundingRect().right() - 1);
        QVERIFY2(sameButWidth(bar.levelBarRect(), levelBar), qPrintable(rectText(bar.levelBarRect())));
        QCOMPARE(bar.levelBarRect().right(), bar.frameRect().right());
        // Level 0 keeps a stub 4 high, against 35 at level 255.
        bar.setValue(0);
        QCOMPARE(bar.levelBarRect().height(), 4.0);
    }

    // Every channel number and every level text of every view mode fits
    // inside its cell's frame in the font it is drawn in, in the style the
    // program starts in and in the night style, at the screen's resolution:
    // at 100 dpi a three-digit number at 9 points is some 25 pixels wide,
    // "100%" some 37.
    void textsFitTheirCells_data()
    {
        QTest::addColumn<bool>("funcMode");
        QTest::addColumn<bool>("graphMode");
        QTest::addColumn<QString>("style");
        // The default style has to come first. setStyle() in the test changes the whole
        // application and nothing sets it back, so from the first Fusion row on the starting style
        // is gone, for the tests that run later too.
        for (const QString &style : {QString(), QStringLiteral("Fusion")}) {
            const QString name = style.isEmpty() ? QStringLiteral("default style") : style;
            QTest::addRow("function, bars, %s", qPrintable(name)) << true << true << style;
            QTest::addRow("function, text, %s", qPrintable(name)) << true << false << style;
            QTest::addRow("no function, bars, %s", qPrintable(name)) << false << true << style;
            QTest::addRow("no function, text, %s", qPrintable(name)) << false << false << style;
        }
    }
    void textsFitTheirCells()
    {
        QFETCH(bool, funcMode);
        QFETCH(bool, graphMode);
        QFETCH(QString, style);
        if (!style.isEmpty())
            QApplication::setStyle(style);
        // The channel number goes in through the constructor, so the loop over the 512 channels
        // needs a new bar for each.
        const auto made = [&](int channel) {
            auto bar = std::make_unique<ChannelBarLevel>(m_store->levelTexts(), quint16(channel));
            bar->setFuncMode(funcMode);
            bar->setGraphMode(graphMode);
            return bar;
        };
        for (int channel = 1; channel <= 512; ++channel) {
            const auto bar = made(channel);
            // Both conditions are needed: the text must fit its own rectangle, and that rectangle
            // must end inside the frame.
            const qreal width = QFontMetricsF(bar->textFont()).horizontalAdvance(bar->numberText());
            QVERIFY2(width <= bar->numberRect().width() && bar->numberRect().right() <= bar->frameRect().right(),
                     qPrintable(QStringLiteral("channel %1: %2 px in %3, frame right at %4")
                                    .arg(channel)
                                    .arg(width)
                                    .arg(rectText(bar->numberRect()))
                                    .arg(bar->frameRect().right())));
        }
        // The levels are the same for every channel.
        const auto bar = made(1);
        // Relies on the view modes having consecutive numbers from Decimal to Percent.
        for (int mode = ChannelBarLevel::Decimal; mode <= ChannelBarLevel::Percent; ++mode) {
            bar->setViewMode(ChannelBarLevel::ViewMode(mode));
            // An int, because a quint8 would wrap from 255 to 0 and the loop would not end.
            for (int level = 0; level < 256; ++level) {
                bar->setValue(quint8(level));
                const qreal width = QFontMetricsF(bar->textFont()).horizontalAdvance(bar->levelText());
                QVERIFY2(width <= bar->valueRect().width() && bar->valueRect().right() <= bar->frameRect().right(),
                         qPrintable(QStringLiteral("level \"%1\": %2 px in %3, frame right at %4")
                                        .arg(bar->levelText())
                                        .arg(width)
                                        .arg(rectText(bar->valueRect()))
                                        .arg(bar->frameRect().right())));
            }
        }
    }

    void patchTexts()
    {
        ChannelBarLevel bar(m_store->levelTexts(), 12);
        // Without a patch the text is a single space, not "0" and not empty.
        QCOMPARE(bar.lampText(), QString(" "));
        bar.setLampId(42);
        bar.setFunction("Dimmer");
        QCOMPARE(bar.getLampId(), 42u);
        QCOMPARE(bar.lampText(), QString("42"));
        QCOMPARE(bar.functionText(), QString("Dimmer"));
        QCOMPARE(bar.getChannelNo(), quint16(12));
    }

    // Drawn: the level bar in the value colour, the frame outline by patch
    // and selection, nothing filled at level 0 without bars.
    void drawing_data()
    {
        QTest::addColumn<bool>("graphMode");
        QTest::addColumn<int>("level");
        QTest::addColumn<uint>("lampId");
        QTest::addColumn<bool>("selected");
        // The pixels with x = 1 lie on the left edge of the frame, where the outline is drawn.
        QTest::addColumn<QPoint>("pixel"); // item coordinates
        QTest::addColumn<QColor>("colour");
        const ChannelBarLevel::Colors c = testColors();
        QTest::newRow("level bar") << true << 200 << 0u << false << QPoint(50, -25) << c[ChannelBarLevel::ChannelBar];
        // Selected on purpose: a channel with lamp id 0 keeps the unpatched colour even then.
        QTest::newRow("unpatched outline") << true << 0 << 0u << true << QPoint(1, -30)
                                           << c[ChannelBarLevel::UnpatchedChannel];
        QTest::newRow("odd lamp, selected") << true << 0 << 3u << true << QPoint(1, -30)
                                            << c[ChannelBarLevel::ChannelText];
        // Without selection the outline is darkened: darker(180) divides the brightness by 1.8,
        // here from 200 to about 111.
        QTest::newRow("even lamp, not selected") << true << 0 << 4u << false << QPoint(1, -30)
                                                 << c[ChannelBarLevel::AlternateChannel].darker(180);
        // Without bars the level is the alpha of the fill, so at 0 the white image shows through.
        QTest::newRow("level 0 without bars shows the background")
            << false << 0 << 0u << false << QPoint(10, -30) << QColor(Qt::white);
    }
    void drawing()
    {
        QFETCH(bool, graphMode);
        QFETCH(int, level);
        QFETCH(uint, lampId);
        QFETCH(bool, selected);
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        QGraphicsScene scene;
        auto *bar = new ChannelBarLevel(m_store->levelTexts(), 1);
        bar->setColors(testColors());
        bar->setGraphMode(graphMode);
        bar->setLampId(lampId);
        bar->setSelected(selected);
        bar->setValue(quint8(level));
        bar->setValue(quint8(level)); // recoloured from its own level
        // The scene takes ownership here and deletes the bar when it goes out of scope.
        scene.addItem(bar);
        scene.setSceneRect(0, -80, 80, 80);
        QImage image(80, 80, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Source and target are both 80 by 80, so one scene unit is one pixel and nothing is
        // scaled. The scene starts at y = -80, which puts item row -25 on image row 55.
        scene.render(&painter, QRectF(0, 0, 80, 80), scene.sceneRect());
        painter.end();
        // rgb() leaves the alpha out, so just the visible colour is compared.
        QCOMPARE(QColor(image.pixel(pixel.x(), pixel.y() + 80)).rgb(), colour.rgb());
    }
};

QTEST_MAIN(tst_ChannelBarLevel)
#include "tst_ChannelBarLevel.moc"
