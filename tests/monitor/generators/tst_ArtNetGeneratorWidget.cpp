/*
 * Drives the generator widget by calling its tick slot directly, so frame contents can be checked
 * after an exact number of ticks without waiting for a timer. Each test builds its own widget,
 * which starts with the timer stopped and row 0 disabled. The patterns are read from the widget's
 * shared frames and the output from a spy on sendArtDmx; only the last test relies on the real
 * timer.
 */
#include "ArtNetGeneratorWidget.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

// The single-window generator: its frames tick by tick and what it emits.
class tst_ArtNetGeneratorWidget : public QObject
{
    Q_OBJECT

    static QByteArray data(const ArtDmx &dmx, int from, int count)
    {
        return QByteArray(reinterpret_cast<const char *>(dmx.Data) + from, count);
    }

    // Returns the index of the one slot at 255, -1 if there is none and -2 if there are several,
    // so a comparison with a real index fails in both odd cases.
    static int fullSlot(const ArtDmx &dmx)
    {
        int found = -1;
        for (int i = 0; i < 512; ++i) {
            if (dmx.Data[i] == 255) {
                if (found >= 0)
                    return -2;
                found = i;
            }
        }
        return found;
    }

private slots:
    void initTestCase() { ArtNet::registerMetaTypes(); }

    void construction()
    {
        ArtNetGeneratorWidget widget;
        QTableWidget *table = widget.universeTable();
        QCOMPARE(table->rowCount(), 256);
        QCOMPARE(table->item(255, 0)->text(), QStringLiteral("255 (0xff)"));
        QCOMPARE(table->item(7, 0)->text(), QStringLiteral("  7 (0x07)"));
        QVERIFY(!(table->item(7, 0)->flags() & Qt::ItemIsEditable));
        QCOMPARE(widget.frameRateSpinBox()->value(), 36);
        QCOMPARE(widget.frameRateSpinBox()->maximum(), 44);
        QVERIFY(!widget.isRunning());
        QCOMPARE(widget.rowMode(0), int(ArtNetGeneratorWidget::Ramp));
        QVERIFY(!widget.rowEnabled(0));
        // The header every frame shares: ArtDmx, protocol 14, 512 slots.
        const ArtDmx &ramp = widget.frame(ArtNetGeneratorWidget::Ramp);
        // The raw bytes are compared, so the struct has to be laid out as it goes on the wire: the
        // opcode 0x5000 low byte first (00 50), the length 512 high byte first (02 00).
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&ramp), 18).toHex(' '),
            QByteArray("41 72 74 2d 4e 65 74 00 00 50 00 0e 00 00 00 00 02 00"));
        // Ramp holds the slot index modulo 256: slots 254 to 257 read fe, ff, 00, 01.
        QCOMPARE(data(ramp, 254, 4).toHex(), QByteArray("feff0001"));
        QCOMPARE(data(widget.frame(ArtNetGeneratorWidget::Alternate), 0, 4).toHex(), QByteArray("00ff00ff"));
        QCOMPARE(fullSlot(widget.frame(ArtNetGeneratorWidget::Step)), 0);
        QCOMPARE(data(widget.frame(ArtNetGeneratorWidget::Full), 0, 512), QByteArray(512, '\xff'));
    }

    void ticksWithoutRowsStillMove()
    {
        ArtNetGeneratorWidget widget;
        QSignalSpy spy(&widget, &ArtNetGeneratorWidget::sendArtDmx);
        widget.sendTimedOut();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(data(widget.frame(ArtNetGeneratorWidget::Ramp), 0, 2).toHex(), QByteArray("0102"));
        // Even slots start at 00 and rise while odd slots start at ff and fall, so one tick gives
        // 01 and fe.
        QCOMPARE(data(widget.frame(ArtNetGeneratorWidget::Alternate), 0, 4).toHex(), QByteArray("01fe01fe"));
        QCOMPARE(fullSlot(widget.frame(ArtNetGeneratorWidget::Step)), 1);
    }

    void stepWalksAround()
    {
        ArtNetGeneratorWidget widget;
        // 511 ticks bring the full slot from index 0 to 511; the next one has to wrap to 0.
        for (int i = 0; i < 511; ++i)
            widget.sendTimedOut();
        QCOMPARE(fullSlot(widget.frame(ArtNetGeneratorWidget::Step)), 511);
        widget.sendTimedOut();
        QCOMPARE(fullSlot(widget.frame(ArtNetGeneratorWidget::Step)), 0);
    }

    void blockCycle_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QByteArray>("halves"); // first and second half level
        QTest::newRow("tick 1") << 1 << QByteArray::fromHex("ff00");
        QTest::newRow("tick 2") << 2 << QByteArray::fromHex("00ff");
        QTest::newRow("tick 3") << 3 << QByteArray::fromHex("ffff");
        QTest::newRow("tick 4") << 4 << QByteArray::fromHex("0000");
        // The pattern repeats every four ticks: 257 = 64 * 4 + 1 looks like tick 1, and 260 = 65 *
        // 4 like tick 4.
        QTest::newRow("tick 257 after the wrap") << 257 << QByteArray::fromHex("ff00");
        QTest::newRow("tick 260") << 260 << QByteArray::fromHex("0000");
    }

    void blockCycle()
    {
        QFETCH(int, ticks);
        QFETCH(QByteArray, halves);
        ArtNetGeneratorWidget widget;
        for (int i = 0; i < ticks; ++i)
            widget.sendTimedOut();
        const ArtDmx &block = widget.frame(ArtNetGeneratorWidget::Block);
        QCOMPARE(data(block, 0, 256), QByteArray(256, halves.at(0)));
        QCOMPARE(data(block, 256, 256), QByteArray(256, halves.at(1)));
    }

    void enabledRowsSend()
    {
        ArtNetGeneratorWidget widget;
        widget.setRowEnabled(0, true);
        widget.setRowEnabled(255, true);
        // The selection decides which row the mode slot changes: row 0 keeps Ramp and row 255 gets
        // Full.
        widget.universeTable()->selectRow(255);
        widget.setModeToFull();
        QSignalSpy spy(&widget, &ArtNetGeneratorWidget::sendArtDmx);
        widget.sendTimedOut();
        QCOMPARE(spy.count(), 2);
        const ArtDmx first = spy.at(0).at(0).value<ArtDmx>();
        const ArtDmx last = spy.at(1).at(0).value<ArtDmx>();
        QCOMPARE(first.portAddress(), quint16(0x0000));
        QCOMPARE(last.portAddress(), quint16(0x00FF));
        QCOMPARE(first.Data[0], quint8(1)); // Ramp, one tick on
        QCOMPARE(last.Data[0], quint8(255)); // Full
        QVERIFY(spy.at(0).at(1).value<QHostAddress>().isNull());
        widget.setSelectionDisabled();
        QVERIFY(!widget.rowEnabled(255));
        QTest::mouseClick(widget.disableButton(), Qt::LeftButton);
        QVERIFY(!widget.rowEnabled(0));
    }

    void timerControl()
    {
        ArtNetGeneratorWidget widget;
        // Changing the rate while stopped starts the timer.
        widget.frameRateSpinBox()->setValue(44);
        QVERIFY(widget.isRunning());
        // 1000 / 44 is 22.7 ms, cut to 22.
        QCOMPARE(widget.timerInterval(), 22);
        // setChecked() does not emit clicked(), so the test calls the slot itself once the button
        // has the state the slot goes by.
        widget.runButton()->setChecked(true);
        widget.runClicked();
        QCOMPARE(widget.timerInterval(), 22);
        widget.runButton()->setChecked(false);
        widget.runClicked();
        QVERIFY(!widget.isRunning());
        widget.setRowEnabled(3, true);
        QSignalSpy spy(&widget, &ArtNetGeneratorWidget::sendArtDmx);
        // The timer was just stopped, so the rate change must start it again for frames to come;
        // QTRY_VERIFY runs the event loop meanwhile.
        widget.frameRateSpinBox()->setValue(40);
        QTRY_VERIFY(spy.count() >= 2);
        QCOMPARE(widget.tickCounter() > 0, true);
    }
};

QTEST_MAIN(tst_ArtNetGeneratorWidget)
#include "tst_ArtNetGeneratorWidget.moc"
