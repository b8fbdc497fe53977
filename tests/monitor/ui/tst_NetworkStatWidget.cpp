// The network statistics dock: its rate texts, the link-speed choice, and
// the count and peak of a real engine receiving datagrams.
#include "ArtNetEngine.h"
#include "ArtNetRecords.h"
#include "NetworkStatWidget.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUdpSocket>
#include <QtTest>

// The child widgets are reached by object name, so the names used here and those in the widget's
// form must change together.
class tst_NetworkStatWidget : public QObject
{
    Q_OBJECT

    template<typename T>
    static T *child(QWidget &widget, const char *name)
    {
        // Both the type and the object name must match, otherwise the result is null; callers use
        // it without a check.
        return widget.findChild<T *>(QLatin1String(name));
    }
    static QString text(QWidget &widget, const char *label) { return child<QLabel>(widget, label)->text(); }

private slots:
    void initTestCase() { ArtNet::registerMetaTypes(); }

    void rateTexts_data();
    void rateTexts();
    void linkSpeedSetsTheBarMaximum();
    void realEngineCountAndPeak();
};

void tst_NetworkStatWidget::rateTexts_data()
{
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("peak");

    // A unit is left only above 1024, not at it: 1024 bits stay "1024.00 bps", while 1025 / 1024
    // gives "1.00 Kbps". The next step works the same way: 1048576 bits are still "1024.00 Kbps",
    // and 1049600 (1025 * 1024) are "1.00 Mbps". The peak text stays in Mbps throughout, so small
    // values round to "0.00 Mbps".
    QTest::newRow("silent") << 0u << "0.00 bps" << "0.00 Mbps";
    QTest::newRow("100 bytes/s") << 800u << "800.00 bps" << "0.00 Mbps";
    QTest::newRow("128 bytes/s") << 1024u << "1024.00 bps" << "0.00 Mbps";
    QTest::newRow("1025 bits/s") << 1025u << "1.00 Kbps" << "0.00 Mbps";
    QTest::newRow("131072 bytes/s") << 1048576u << "1024.00 Kbps" << "1.00 Mbps";
    QTest::newRow("131200 bytes/s") << 1049600u << "1.00 Mbps" << "1.00 Mbps";
    QTest::newRow("10 Mbps") << 10485760u << "10.00 Mbps" << "10.00 Mbps";
    // The largest quint32: 4294967295 / 1048576 is just under 4096 and rounds up to it, so the top
    // value neither wraps nor turns negative.
    QTest::newRow("top of 32 bits") << 4294967295u << "4096.00 Mbps" << "4096.00 Mbps";
}

void tst_NetworkStatWidget::rateTexts()
{
    QFETCH(quint32, bits);
    QFETCH(QString, rate);
    QFETCH(QString, peak);
    QCOMPARE(NetworkStatWidget::rateText(bits), rate);
    QCOMPARE(NetworkStatWidget::peakText(bits), peak);
}

void tst_NetworkStatWidget::linkSpeedSetsTheBarMaximum()
{
    NetworkStatWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    auto *bar = child<QProgressBar>(widget, "artnetLoadBar");
    QCOMPARE(bar->minimum(), 0);
    // The maximum is in bits with 1024-based units: 10 * 1024 * 1024.
    QCOMPARE(bar->maximum(), 10485760);
    QVERIFY(child<QRadioButton>(widget, "radioButton10")->isChecked());

    const struct {
        const char *button;
        int maximum;
    } choices[] = {{"radioButton1000", 1048576000}, {"radioButton100", 104857600}, {"radioButton10", 10485760}};
    // The 10 button is checked at the start, so it comes last: by then another speed is chosen and
    // the click has to bring the maximum back down.
    for (const auto &choice : choices) {
        QTest::mouseClick(child<QRadioButton>(widget, choice.button), Qt::LeftButton);
        QCOMPARE(bar->maximum(), choice.maximum);
    }
    // Without an engine there is nothing to show.
    QVERIFY(!child<QTabWidget>(widget, "tabWidget")->isTabVisible(0));
    // The labels still hold the placeholder text of the form, because no engine has supplied
    // figures.
    QCOMPARE(text(widget, "artnetPacketCount"), QStringLiteral("TextLabel"));
    QCOMPARE(text(widget, "artnetBitsPerSecond"), QStringLiteral("TextLabel"));
}

void tst_NetworkStatWidget::realEngineCountAndPeak()
{
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run (port 6454)");

    // Declared before the widget, so that the widget, which is given a pointer to the engine, is
    // destroyed first.
    ArtNetEngine engine(QHostAddress("127.0.0.1"), ArtNet::Port, 6, false);
    QVERIFY(engine.connectSocket());
    NetworkStatWidget widget;
    widget.setArtNetEngine(&engine);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QVERIFY(child<QTabWidget>(widget, "tabWidget")->isTabVisible(0));

    QUdpSocket node;
    // The sender has a loopback address of its own, distinct from the one the engine is given.
    QVERIFY(node.bind(QHostAddress("127.0.0.2"), 6000));
    ArtDmx dmx = ArtNet::makeRecord<ArtDmx>(ArtNet::OpDmx);
    dmx.setPortAddress(1);
    dmx.setLength(512);
    const int count = 25;
    // writeDatagram returns the number of bytes sent, or -1 on failure, so the comparison shows
    // that each record left whole.
    for (int i = 0; i < count; ++i)
        QCOMPARE(node.writeDatagram(reinterpret_cast<const char *>(&dmx), sizeof dmx, QHostAddress("127.0.0.1"),
                                    ArtNet::Port),
                 qint64(sizeof dmx));

    // The widget's own once-a-second refresh shows them.
    QTRY_COMPARE_WITH_TIMEOUT(text(widget, "artnetPacketCount"), QString::number(count), 10000);
    // Waited for separately from the count, with the event loop running, since nothing here says
    // that both appear in the same refresh.
    QTRY_VERIFY_WITH_TIMEOUT(widget.peak() > 0, 10000);
    const QString peak = text(widget, "artnetPeakBand");
    QCOMPARE(peak, NetworkStatWidget::peakText(widget.peak()));
    QVERIFY(peak.endsWith(" Mbps"));

    // A silent second: no rate, the peak stays.
    QTRY_COMPARE_WITH_TIMEOUT(text(widget, "artnetBitsPerSecond"), QStringLiteral("0.00 bps"), 10000);
    // The bar follows the current rate, not the peak, so it falls back to empty while the peak
    // label keeps its text.
    QCOMPARE(child<QProgressBar>(widget, "artnetLoadBar")->value(), 0);
    QCOMPARE(text(widget, "artnetPeakBand"), peak);
    QCOMPARE(text(widget, "artnetPacketCount"), QString::number(count));

    // The labels are compared right after the click without waiting, so the reset has to update
    // them itself and not leave it to the next refresh.
    QTest::mouseClick(child<QPushButton>(widget, "artnetResetButton"), Qt::LeftButton);
    QCOMPARE(text(widget, "artnetPacketCount"), QStringLiteral("0"));
    QCOMPARE(text(widget, "artnetPeakBand"), QStringLiteral("0.00 Mbps"));
    // The engine's own counter must be back at zero too, not just the label.
    QCOMPARE(engine.getPacketCount(), 0u);
}

QTEST_MAIN(tst_NetworkStatWidget)
#include "tst_NetworkStatWidget.moc"
