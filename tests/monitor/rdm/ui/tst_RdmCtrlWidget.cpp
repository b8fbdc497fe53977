// The parameter controls against the real controller: what a click puts on
// the wire, how model changes show, and the button rules.

#include "../control/RdmTestRig.h"

#include "RdmCtrlWidgetDmxModeInfo.h"
#include "RdmCtrlWidgetSelect.h"
#include "RdmCtrlWidgetSpinBox.h"
#include "RdmCtrlWidgetText.h"
#include "RdmDmxModeInfo.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace RdmTest;

// Each test builds a control, binds it to member functions of the controller or the device,
// clicks, and then drains the rig to look at the finished packets. Tests that only look at the
// display pass no controller.
class tst_RdmCtrlWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void spinBoxSendsByWidth_data();
    void spinBoxSendsByWidth();
    void selectSendsItsValue_data();
    void selectSendsItsValue();
    void selectWithoutCurrentItemSendsNothing();
    void textAndFourNumbersOnTheWire();
    void getAsksEveryDevice();
    void groupOfDevicesSetsButCannotGet();
    void controlRequestsOvertakeRoutinePolling();
    void refreshFollowsTheModel();
    void spinBoxIgnoresModelValuesOutsideItsRange();
    void selectionUsesLowByte_data();
    void selectionUsesLowByte();
    void fourNumberAttributes_data();
    void fourNumberAttributes();
    void unboundButtonsDoNothing();
    void titleCarriesSuffix();
};

void tst_RdmCtrlWidget::cleanupTestCase()
{
    // Comes after the last rig, since GlobalVar is shared by all tests.
    GlobalVar::instance()->shutdown();
}

// The box shows a double, and the bound operation takes 8, 16 or 32 bits. The value is cut to that
// width and sent high byte first: 300 is 0x012C and leaves 0x2C, 65537 is 0x10001 and leaves
// 0x0001, and 70000 is 0x00011170.
void tst_RdmCtrlWidget::spinBoxSendsByWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QByteArray>("pd");
    QTest::newRow("8 bits wrap: 300 sends 44") << 8 << 300.0 << hex("2c");
    QTest::newRow("8 bits 255") << 8 << 255.0 << hex("ff");
    QTest::newRow("16 bits address 512") << 16 << 512.0 << hex("0200");
    QTest::newRow("16 bits wrap 65537") << 16 << 65537.0 << hex("0001");
    QTest::newRow("32 bits all set") << 32 << 4294967295.0 << hex("ffffffff");
    QTest::newRow("32 bits 70000") << 32 << 70000.0 << hex("00011170");
}

void tst_RdmCtrlWidget::spinBoxSendsByWidth()
{
    QFETCH(int, width);
    QFETCH(double, shown);
    QFETCH(QByteArray, pd);
    Rig rig;
    rig.support({0x0501, 0x00F0, 0x0400});
    RdmCtrlWidgetSpinBox control(&rig.control);
    control.canDoSet(true);
    // The range is opened to the full 32 bits, because otherwise the box itself would hold back
    // 300 or 65537 and the cut to the width would not be tested.
    control.setMinMax(0, 4294967295.0);
    quint16 pid = 0;
    // The attach function decides the width the control works with; the test then expects the
    // parameter ID of the operation that was bound.
    if (width == 8) {
        control.attachSet8(&RdmControl::rdmSetDisplayLevel);
        pid = 0x0501;
    } else if (width == 16) {
        control.attachSet16(&RdmControl::rdmSetDmxStartAddr);
        pid = 0x00F0;
    } else {
        control.attachSet32(&RdmControl::rdmSetDevHours);
        pid = 0x0400;
    }
    QCOMPARE(control.width(), width);
    control.addDevice(rig.device);
    control.spinBox()->setValue(shown);
    QTest::mouseClick(control.setButton(), Qt::LeftButton);
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 1);
    // Byte 19 of the RDM data is the command class, counted without the start code, as Art-Net
    // carries the packet.
    QCOMPARE(sent.first().RdmData[19], quint8(0x30)); // SET
    QCOMPARE(pidOf(sent.first()), pid);
    QCOMPARE(pdOf(sent.first()), pd);
}

// In on/off mode the item value only counts as zero or not zero, so 2 is sent as 01. Otherwise the
// value itself is the byte.
void tst_RdmCtrlWidget::selectSendsItsValue_data()
{
    QTest::addColumn<bool>("offOn");
    QTest::addColumn<int>("item");
    QTest::addColumn<QByteArray>("pd");
    QTest::newRow("8-bit personality 3") << false << 3 << hex("03");
    QTest::newRow("8-bit normal power 255") << false << 255 << hex("ff");
    QTest::newRow("on/off with value 2 is on") << true << 2 << hex("01");
    QTest::newRow("on/off with value 0 is off") << true << 0 << hex("00");
}

void tst_RdmCtrlWidget::selectSendsItsValue()
{
    QFETCH(bool, offOn);
    QFETCH(int, item);
    QFETCH(QByteArray, pd);
    Rig rig;
    rig.support({0x00E0, 0x0600});
    RdmCtrlWidgetSelect control(&rig.control);
    control.canDoSet(true);
    // The list has one entry whose value is not its position: value 3 sits at index 0. The
    // selection below therefore has to go by value.
    control.addSelectItem(quint8(item), QStringLiteral("item"));
    // The two attach functions take operations of different kinds, one with a byte and one with on
    // or off.
    if (offOn)
        control.attachOffonSet(&RdmControl::rdmSetPanInvert);
    else
        control.attachSet(&RdmControl::rdmSetDmxPers);
    control.addDevice(rig.device);
    control.setSelectedItem(item);
    QTest::mouseClick(control.setButton(), Qt::LeftButton);
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(pidOf(sent.first()), quint16(offOn ? 0x0600 : 0x00E0));
    QCOMPARE(pdOf(sent.first()), pd);
}

void tst_RdmCtrlWidget::selectWithoutCurrentItemSendsNothing()
{
    Rig rig;
    rig.support({0x00E0});
    RdmCtrlWidgetSelect control(&rig.control);
    control.canDoSet(true);
    // A QComboBox makes the first item added the current one, so without the unknown value from
    // the model a click would send 1.
    control.addSelectItem(1, QStringLiteral("one"));
    control.attachSet(&RdmControl::rdmSetDmxPers);
    control.attachUpdate(&RdmSubDevice::getDmxPersAct);
    control.addDevice(rig.device);
    control.setSubDevice(0);
    // The model reports a personality the list does not hold.
    rig.device->setDmxPersAct(7);
    // An unknown value clears the selection. Keeping the old item would show, and on a click send,
    // a personality the device does not have.
    QCOMPARE(control.selectBox()->currentIndex(), -1);
    QTest::mouseClick(control.setButton(), Qt::LeftButton);
    QVERIFY(rig.drain().isEmpty());
}

void tst_RdmCtrlWidget::textAndFourNumbersOnTheWire()
{
    Rig rig;
    rig.support({0x0082, 0x0141, 0x1030});
    RdmCtrlWidgetText label(&rig.control);
    label.canDoSet(true);
    label.attachSet(&RdmControl::rdmSetDevLabel);
    label.addDevice(rig.device);
    label.setText(QStringLiteral("Stage left"));
    QTest::mouseClick(label.setButton(), Qt::LeftButton);
    // Drained before the second control is used, so the label is known to be the first packet.
    QList<ArtRdm> sent = rig.drain();

    RdmCtrlWidgetDmxModeInfo fail(&rig.control);
    fail.canDoSet(true);
    fail.attachSet(&RdmControl::rdmSetDmxFailMode);
    fail.addDevice(rig.device);
    fail.spinBox(1)->setValue(2);
    fail.spinBox(2)->setValue(300);
    fail.spinBox(3)->setValue(65535);
    fail.spinBox(4)->setValue(128);
    QTest::mouseClick(fail.setButton(), Qt::LeftButton);
    sent += rig.drain();

    QCOMPARE(sent.size(), 2);
    QCOMPARE(pidOf(sent.at(0)), quint16(0x0082));
    // Only the beginning is compared, which leaves open what may follow the text.
    QVERIFY(pdOf(sent.at(0)).startsWith("Stage left"));
    QCOMPARE(pidOf(sent.at(1)), quint16(0x0141));
    // Three numbers of 16 bits and one of 8: 2 is 0002, 300 is 012c, 65535 is ffff and 128 is 80,
    // together 7 bytes.
    QCOMPARE(pdOf(sent.at(1)), hex("0002" "012c" "ffff" "80"));
}

void tst_RdmCtrlWidget::getAsksEveryDevice()
{
    Rig rig;
    rig.support({0x0501});
    RdmCtrlWidgetSpinBox control(&rig.control);
    control.canDoGet(true);
    control.attachGet(&RdmControl::rdmGetDisplayLevel);
    control.addDevice(rig.device);
    QVERIFY(control.getButton()->isEnabled());
    QTest::mouseClick(control.getButton(), Qt::LeftButton);
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().RdmData[19], quint8(0x20)); // GET
    QCOMPARE(pidOf(sent.first()), quint16(0x0501));
    // A request to read carries no data; 0x20 against 0x30 in byte 19 is what tells it from a set.
    QCOMPARE(pdOf(sent.first()), QByteArray());
}

void tst_RdmCtrlWidget::groupOfDevicesSetsButCannotGet()
{
    Rig rig;
    rig.support({0x0501});
    // The second device has another manufacturer and model. Supported parameters are kept for each
    // model, so it needs entries of its own before a request for 0x0501 goes out to it.
    RdmDevice *second = rig.addDevice(T_Uid::fromIds(freshManufacturer(), 0x11), 0x0124, 3);
    rig.container->addDevSupParam(second->getUniqueModelId());
    rig.container->addDevSupParam(second->getUniqueModelId(), 0x0501);
    RdmCtrlWidgetSpinBox control(&rig.control);
    control.canDoGet(true);
    control.canDoSet(true);
    control.setMinMax(0, 255);
    control.attachGet(&RdmControl::rdmGetDisplayLevel);
    control.attachSet8(&RdmControl::rdmSetDisplayLevel);
    control.attachUpdate(&RdmSubDevice::getDisplayLevel);
    control.addDevice(rig.device);
    control.addDevice(second);
    control.setSubDevice(0);
    // One display cannot show the answers of two devices, so reading is off for a group while
    // setting stays possible.
    QVERIFY(!control.getButton()->isEnabled());
    // No refresh link with two devices.
    control.spinBox()->setValue(9);
    rig.device->setDisplayLevel(200);
    // The model now holds 200, but the 9 entered for the whole group must not be overwritten by
    // one of its members.
    QCOMPARE(control.spinBox()->value(), 9.0);

    // A click that reaches the button anyway asks nothing.
    emit control.getButton()->clicked();
    // The signal above is emitted directly because a disabled button ignores mouse clicks.
    QTest::mouseClick(control.setButton(), Qt::LeftButton);
    const QList<ArtRdm> sent = rig.drain();
    // Both packets come from the Set click. A Get that had slipped through would make it three or
    // more.
    QCOMPARE(sent.size(), 2);
    for (const ArtRdm &p : sent) {
        QCOMPARE(p.RdmData[19], quint8(0x30));
        QCOMPARE(pdOf(p), hex("09"));
    }
    // One request per device, in the order they were added.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(sent.at(0).RdmData) + 2, 6),
             QByteArray(reinterpret_cast<const char *>(rig.device->getRdmUid()), 6));
    // The destination UID is the 6 bytes from offset 2 of the RDM data.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(sent.at(1).RdmData) + 2, 6),
             QByteArray(reinterpret_cast<const char *>(second->getRdmUid()), 6));
}

void tst_RdmCtrlWidget::controlRequestsOvertakeRoutinePolling()
{
    Rig rig;
    rig.support({0x0501, 0x0400});
    // Routine polling waits in the queue first.
    rig.control.rdmGetDevHours(rig.device, 0, false);
    // The same request is queued twice on purpose: both must still come out, behind the set.
    rig.control.rdmGetDevHours(rig.device, 0, false);
    RdmCtrlWidgetSpinBox control(&rig.control);
    control.canDoSet(true);
    control.setMinMax(0, 255);
    control.attachSet8(&RdmControl::rdmSetDisplayLevel);
    control.addDevice(rig.device);
    control.spinBox()->setValue(77);
    QTest::mouseClick(control.setButton(), Qt::LeftButton);
    const QList<quint16> order = rig.drainPids();
    // The set was queued last and leaves first. The two routine requests keep their place after it
    // and are not merged.
    QCOMPARE(order, (QList<quint16>{0x0501, 0x0400, 0x0400}));
}

void tst_RdmCtrlWidget::refreshFollowsTheModel()
{
    Rig rig;
    RdmCtrlWidgetText text(&rig.control);
    text.attachUpdate(&RdmSubDevice::getManLabel);
    text.addDevice(rig.device);
    // Choosing the sub-device comes after the getter is bound and the device added; 0 is the root
    // device.
    text.setSubDevice(0);
    RdmCtrlWidgetSelect select(&rig.control);
    select.addSelectItem(0, QStringLiteral("Off"));
    select.addSelectItem(1, QStringLiteral("On"));
    select.attachUpdate(&RdmSubDevice::getPanInvert);
    select.addDevice(rig.device);
    select.setSubDevice(0);
    RdmCtrlWidgetSpinBox number(&rig.control);
    // Needed for the counter below, since a model value outside the range of the box is ignored.
    number.setMinMax(0, 4294967295.0);
    number.attachUpdate(&RdmSubDevice::getDevHours);
    number.addDevice(rig.device);
    number.setSubDevice(0);
    RdmCtrlWidgetDmxModeInfo mode(&rig.control);
    mode.attachUpdate(&RdmSubDevice::getRdmDmxFailModeInfo);
    mode.addDevice(rig.device);
    mode.setSubDevice(0);

    // Any change of the sub-device refreshes every control of it; the root
    // device's own label getter answers (the model keeps it per model).
    rig.device->setManLabel(QStringLiteral("Lumen & Co"));
    rig.device->setPanInvert(true);
    // Counters above 2^31 are shown whole.
    rig.device->setDevHours(3000000000u);
    QCOMPARE(text.lineEdit()->text(), QStringLiteral("Lumen & Co"));
    QCOMPARE(select.selectBox()->currentText(), QStringLiteral("On"));
    // As a signed 32-bit number 3000000000 would come out as -1294967296.
    QCOMPARE(number.spinBox()->value(), 3000000000.0);
    // Without a fail-mode record the four numbers stay.
    mode.spinBox(1)->setValue(5);
    // Starts a refresh without changing a value, so the 5 typed by hand stays only if the missing
    // record is really left alone.
    rig.device->triggerUpdated();
    QCOMPARE(mode.spinBox(1)->value(), 5);
    auto *info = new RdmDmxModeInfo;
    info->setScene(3);
    info->setDelay(40);
    info->setHold(500);
    info->setLvl(200);
    rig.device->setRdmDmxFailModeInfo(info);
    rig.device->triggerUpdated();
    // The boxes 1 to 4 stand for scene, delay, hold and level, in that order.
    QCOMPARE(mode.spinBox(1)->value(), 3);
    QCOMPARE(mode.spinBox(2)->value(), 40);
    QCOMPARE(mode.spinBox(3)->value(), 500);
    QCOMPARE(mode.spinBox(4)->value(), 200);
    // A null sub-device is ignored.
    text.rdmDeviceUpdated(nullptr);
    QCOMPARE(text.lineEdit()->text(), QStringLiteral("Lumen & Co"));
}

// Values outside the range must be ignored and not clamped. A Qt spin box would turn 0 into 1 and
// 513 into 512; the start value 17 lies away from both ends, so either of these would be noticed.
void tst_RdmCtrlWidget::spinBoxIgnoresModelValuesOutsideItsRange()
{
    Rig rig;
    RdmCtrlWidgetSpinBox control(&rig.control);
    control.setMinMax(1, 512);
    control.setValue(17);
    control.attachUpdate(&RdmSubDevice::getDmxStartAddr);
    control.addDevice(rig.device);
    control.setSubDevice(0);
    rig.device->setDmxStartAddr(0);
    QCOMPARE(control.spinBox()->value(), 17.0);
    rig.device->setDmxStartAddr(513);
    QCOMPARE(control.spinBox()->value(), 17.0);
    rig.device->setDmxStartAddr(100);
    QCOMPARE(control.spinBox()->value(), 100.0);
    control.setValue(600);
    // The control's own setValue follows the same rule: 600 leaves 100 standing instead of moving
    // to 512.
    QCOMPARE(control.spinBox()->value(), 100.0);
}

// The value is reduced to its low byte before the search: 256 is 0x100 and finds 0, 257 finds 1,
// and -1 becomes 255, which is the third item. A byte that is not in the list gives index -1.
void tst_RdmCtrlWidget::selectionUsesLowByte_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("index");
    QTest::newRow("256 is 0") << 256 << 0;
    QTest::newRow("257 is 1") << 257 << 1;
    QTest::newRow("-1 is 255") << -1 << 2;
    QTest::newRow("no match") << 7 << -1;
}

void tst_RdmCtrlWidget::selectionUsesLowByte()
{
    QFETCH(int, value);
    QFETCH(int, index);
    // No controller is needed, as nothing is sent in this test.
    RdmCtrlWidgetSelect control(nullptr);
    control.addSelectItem(0, QStringLiteral("Off"));
    control.addSelectItem(1, QStringLiteral("On"));
    control.addSelectItem(255, QStringLiteral("Normal"));
    control.setSelectedItem(value);
    QCOMPARE(control.selectBox()->currentIndex(), index);
}

// Equal ends leave nothing to choose, so the box is locked and the label stays bare. Otherwise the
// ends are added to the label. An upper end of 65535 must not be read as a signed 16-bit number,
// which would be -1.
void tst_RdmCtrlWidget::fourNumberAttributes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("label");
    QTest::newRow("fixed delay") << 2 << 5 << 5 << false << "Delay";
    QTest::newRow("delay range") << 2 << 0 << 600 << true << "Delay [0 - 600]";
    QTest::newRow("unsigned ends") << 2 << 1 << 65535 << true << "Delay [1 - 65535]";
}

void tst_RdmCtrlWidget::fourNumberAttributes()
{
    QFETCH(int, index);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(bool, enabled);
    QFETCH(QString, label);
    RdmCtrlWidgetDmxModeInfo control(nullptr);
    control.setSpinBoxAttributes(quint8(index), QStringLiteral("Delay"), quint16(min), quint16(max), false);
    QCOMPARE(control.spinBox(index)->minimum(), min);
    QCOMPARE(control.spinBox(index)->maximum(), max);
    QCOMPARE(control.spinBox(index)->isEnabled(), enabled);
    QCOMPARE(control.spinBox(index)->wrapping(), false);
    QCOMPARE(control.label(index)->text(), label);
    // Indexes outside 1 to 4 change nothing.
    const QString before = control.label(1)->text();
    control.setSpinBoxAttributes(0, QStringLiteral("X"), 1, 2, false);
    control.setSpinBoxAttributes(5, QStringLiteral("X"), 1, 2, false);
    QCOMPARE(control.label(1)->text(), before);
    // The fourth box keeps its limit of 255, the largest value of the single byte it is sent in,
    // so index 5 has not landed on the last box.
    QCOMPARE(control.spinBox(4)->maximum(), 255);
}

void tst_RdmCtrlWidget::unboundButtonsDoNothing()
{
    Rig rig;
    rig.support({0x0501});
    RdmCtrlWidgetSpinBox control(&rig.control);
    // Before canDoGet/canDoSet Get is enabled but linked to nothing, Set off.
    QVERIFY(control.getButton()->isEnabled());
    QVERIFY(!control.setButton()->isEnabled());
    control.addDevice(rig.device);
    control.canDoGet(true);
    control.canDoSet(true);
    // A width whose operation is not bound sends nothing.
    control.attachSet16(&RdmControl::rdmSetDmxStartAddr);
    // Two widths are bound to working operations first and the 32-bit one is bound to null last.
    // The click must not fall back to an earlier one.
    control.attachSet8(&RdmControl::rdmSetDisplayLevel);
    control.attachSet32(nullptr);
    QTest::mouseClick(control.getButton(), Qt::LeftButton);
    QTest::mouseClick(control.setButton(), Qt::LeftButton);
    // Get is allowed as well but has no operation bound, so neither click may put anything in the
    // queue.
    QVERIFY(rig.drain().isEmpty());
    control.canDoSet(false);
    QVERIFY(!control.setButton()->isEnabled());
}

void tst_RdmCtrlWidget::titleCarriesSuffix()
{
    RdmCtrlWidgetSpinBox control(nullptr);
    QCOMPARE(control.findChild<QGroupBox *>(QStringLiteral("groupBox"))->title(), QStringLiteral("GroupBox"));
    // The suffix is given before the title and must be kept until the title arrives; the two are
    // then joined without a space between them.
    control.setTitleSuffix(QStringLiteral(": Increasing"));
    control.setTitle(QStringLiteral("Minimum level"));
    QCOMPARE(control.findChild<QGroupBox *>(QStringLiteral("groupBox"))->title(),
             QStringLiteral("Minimum level: Increasing"));
    QCOMPARE(control.getButton()->text(), QStringLiteral("Get"));
    QCOMPARE(control.setButton()->text(), QStringLiteral("Set"));
}

// Creates the QApplication for the widgets. The moc output is included below because the test
// class is declared in this source file.
QTEST_MAIN(tst_RdmCtrlWidget)
#include "tst_RdmCtrlWidget.moc"
