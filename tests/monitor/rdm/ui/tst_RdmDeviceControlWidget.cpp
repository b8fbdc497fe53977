// The control panel over records built in the test: which tabs and controls
// a device gets, their ranges and items, navigation, and that building sends
// nothing; then the panel against the scripted Art-Net node over loopback.

#include "../control/RdmTestRig.h"

#include "ArtNetEngine.h"
#include "NetworkDeviceData.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "RdmCtrlWidgetCustomPid.h"
#include "RdmCtrlWidgetDmxModeInfo.h"
#include "RdmCtrlWidgetSelect.h"
#include "RdmCtrlWidgetSpinBox.h"
#include "RdmCtrlWidgetText.h"
#include "RdmDeviceControlWidget.h"
#include "RdmDimmerInfo.h"
#include "RdmEndpointInfo.h"
#include "RdmEndpointTreeModel.h"
#include "RdmEndpointTreeWidget.h"
#include "RdmParamDesc.h"
#include "RdmPresetInfo.h"
#include "RdmSensor.h"
#include "RdmSensorWidget.h"
#include "RdmValueLineEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QVBoxLayout>
#include <QSet>
#include <QtTest>

using namespace RdmTest;

namespace {

// Lists the title of every control in a tab, however deeply nested, in the order of the child
// lists. The expected lists therefore pin the order as well as the set. Every control needs a
// child named groupBox, as the result is used without a null check.
QStringList titles(const RdmDeviceControlWidget &panel, RdmDeviceControlWidget::Tab tab)
{
    QStringList out;
    const QList<RdmCtrlWidget *> controls = panel.tabContent(tab)->findChildren<RdmCtrlWidget *>();
    for (RdmCtrlWidget *c : controls)
        out << c->findChild<QGroupBox *>(QStringLiteral("groupBox"))->title();
    return out;
}

// Picks the control by type and exact title, since the controls of a tab have no object names of
// their own to go by. It returns null when none matches, so callers verify the result before using
// it. The template keyword is needed because the type of c depends on T.
template <typename T>
T *find(const RdmDeviceControlWidget &panel, RdmDeviceControlWidget::Tab tab, const QString &title)
{
    const QList<T *> controls = panel.tabContent(tab)->findChildren<T *>();
    for (T *c : controls)
        if (c->template findChild<QGroupBox *>(QStringLiteral("groupBox"))->title() == title)
            return c;
    return nullptr;
}

// The tests compare titles with the container's name for a PID instead of fixed texts, so a change
// of wording in the container does not break them.
QString pidName(quint16 pid)
{
    return GlobalVar::instance()->rdmContainer()->getPidName(Rdm::rdm_pid(pid));
}

// Grabbing renders the widget even if it was never shown. The result of save is ignored: a
// directory that cannot be written costs the picture and not the test.
void keepScreenshot(QWidget &widget, const QString &name)
{
    widget.grab().save(QDir::current().filePath(name + QStringLiteral(".png")));
}

QList<RdmSensorWidget *> gauges(const RdmDeviceControlWidget &panel)
{
    return panel.tabContent(RdmDeviceControlWidget::SensorTab)->findChildren<RdmSensorWidget *>();
}

// The endpoint tree as the panel's view shows it (through its proxy).
QAbstractItemModel *shownEndpoints(const RdmDeviceControlWidget &panel)
{
    // A tab without a tree gives null here, and shownEndpointIds turns that into an empty list. To
    // its callers no tree and a tree without rows look the same.
    auto *tree = panel.tabContent(RdmDeviceControlWidget::EndpointTab)->findChild<RdmEndpointTreeWidget *>();
    return tree ? tree->treeView()->model() : nullptr;
}

// Reads the top-level rows, which are the endpoints; responders hang below them and are not
// included. The ids come in the order of the view, so a comparison covers the sorting too.
QList<int> shownEndpointIds(const RdmDeviceControlWidget &panel)
{
    QList<int> ids;
    if (QAbstractItemModel *model = shownEndpoints(panel)) {
        for (int row = 0; row < model->rowCount(); ++row)
            ids << model->index(row, RdmEndpointTreeModel::IdColumn).data().toInt();
    }
    return ids;
}

// Paints every tab as a user would look at them.
void paintEveryTab(RdmDeviceControlWidget &panel)
{
    // The sensor and endpoint tabs are the two whose contents hang on records that the replacement
    // tests delete. grab paints at once, without waiting for the event loop, so a gauge or row
    // that still used a deleted record would be exercised here. The endpoint tab stays the current
    // one.
    for (int tab : {RdmDeviceControlWidget::SensorTab, RdmDeviceControlWidget::EndpointTab}) {
        panel.tabWidget()->setCurrentIndex(tab);
        panel.grab();
    }
}

// Copies the first six bytes of the object as they lie in memory. This works as long as T_Uid
// begins with the UID in the byte order RDM sends, two bytes of manufacturer and four of device.
QByteArray uidBytes(const T_Uid &uid)
{
    return QByteArray(reinterpret_cast<const char *>(&uid), 6);
}

// DEVICE_INFO of a dimmer model 4, software 1, footprint 1, personality 1
// of the given count, start address 1.
QByteArray dimmerInfo(quint16 subDevices, quint8 sensors, quint8 personalities = 1)
{
    // The last two arguments are what the tests vary. A different sub-device count makes the
    // device drop its sub-device records, and a lower sensor count makes it rebuild its sensors.
    return ScriptedArtNetNode::deviceInfo(0x0004, 0x0509, 1, 1, 1, personalities, 1, subDevices, sensors);
}

} // namespace

// Two tests, panelSetsReachTheNodeAheadOfPolling and dimmerAndCustomSetsReachTheNode, talk to a
// scripted node over sockets and are skipped without TESSARA_TEST_NETNS. The others build a Rig
// and either write the records directly or feed responses in, so they need no network.
class tst_RdmDeviceControlWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void bareDeviceShowsRequiredParameters();
    void startAddressStates_data();
    void startAddressStates();
    void minimumLevelControls_data();
    void minimumLevelControls();
    void withoutDimmerInformation();
    void presetLimitsShapeFourNumbers();
    void personalityItemsNameTheFootprint();
    void lampStateAloneGivesNoControl();
    void navigationAndAllTogether();
    void endpointTabOpensOnFirstEndpoint();
    void subDeviceShowsItsOwnSensorsAndParameters();
    void customTabHoldsDescribedParameters();
    void panelSetsReachTheNodeAheadOfPolling();
    void dimmerAndCustomSetsReachTheNode();
    void endpointTabHoldsTheTree();
    void replacedSubDevicesGiveWayToTheirSuccessors();
    void fewerSensorsReplaceTheGauges();
    void replacedEndpointsUnderAnExpandedTree();
    void subDevicePersonalitiesAreItsOwn();
    void titleNamesTheDevice();
    void setOutcomeIsShown_data();
    void setOutcomeIsShown();
};

// Takes the shared registries down after the last test, while the application object still exists.
void tst_RdmDeviceControlWidget::cleanupTestCase()
{
    GlobalVar::instance()->shutdown();
}

void tst_RdmDeviceControlWidget::bareDeviceShowsRequiredParameters()
{
    Rig rig;
    // Enters an empty list of supported parameters for the model. The controls expected below thus
    // come from what the panel shows for any device and not from a reported PID.
    rig.container->addDevSupParam(rig.model());
    rig.device->setSoftVerLabel(QStringLiteral("v1.2 <beta>"));
    QList<RdmDevice *> devices{rig.device};
    QDialog dialog;
    // The dialog owns the panel and deletes it. Rig and device list are declared before the
    // dialog, so they are still alive when the panel goes; the panel was given the address of the
    // list and not a copy.
    auto *panel = new RdmDeviceControlWidget(&devices, &rig.control, &dialog);
    QTabWidget *tabs = panel->tabWidget();
    QCOMPARE(tabs->count(), 10);
    // Tabs 0, 1 and 7 have content and are enabled. The other seven stay in place but disabled, so
    // the tab numbers do not shift from device to device.
    const QList<bool> enabled{true, true, false, false, false, false, false, true, false, false};
    for (int i = 0; i < 10; ++i)
        QCOMPARE(tabs->isTabEnabled(i), enabled.at(i));
    QCOMPARE(titles(*panel, RdmDeviceControlWidget::InfoTab), QStringList{pidName(0x00C0)});
    QCOMPARE(titles(*panel, RdmDeviceControlWidget::DmxTab), QStringList{pidName(0x00F0)});
    QCOMPARE(titles(*panel, RdmDeviceControlWidget::ControlTab), QStringList{pidName(0x1000)});
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("versionLabel"))->text(), QStringLiteral("v1.2 <beta>"));
    // The version text comes from the device. As plain text the "<beta>" in it is shown as it is,
    // where automatic detection could take it for markup.
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("versionLabel"))->textFormat(), Qt::PlainText);
    QCOMPARE(tabs->tabText(9), QStringLiteral("Custom"));
    // Building the panel asks the device nothing.
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
    // The first check looks at the queue and drain at what would go out, so a request is noticed
    // in either place.
    QVERIFY(rig.drain().isEmpty());
    dialog.show();
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void tst_RdmDeviceControlWidget::startAddressStates_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("buttons");
    // Two addresses are states and not positions: 65535 shows as "NA: " and 0 as "NS: ". Their
    // range is widened to 0 to 65535 because a spin box clamps its value to its limits; under 1 to
    // 512 it would show 512 or 1 instead.
    QTest::newRow("no footprint") << 65535 << "NA: " << 0 << 65535 << false;
    QTest::newRow("not set") << 0 << "NS: " << 0 << 65535 << false;
    QTest::newRow("usable") << 17 << "" << 1 << 512 << true;
}

// Every row checks how the address is shown. Only the usable one goes on to send: 300 is 0x012c,
// so the parameter data is the two bytes 01 and 2c, high byte first.
void tst_RdmDeviceControlWidget::startAddressStates()
{
    QFETCH(int, address);
    QFETCH(QString, prefix);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(bool, buttons);
    Rig rig;
    rig.support({});
    rig.device->setDmxStartAddr(quint16(address));
    QList<RdmDevice *> devices{rig.device};
    RdmDeviceControlWidget panel(&devices, &rig.control);
    auto *c = find<RdmCtrlWidgetSpinBox>(panel, RdmDeviceControlWidget::DmxTab, pidName(0x00F0));
    QVERIFY(c);
    QCOMPARE(c->spinBox()->prefix(), prefix);
    QCOMPARE(int(c->spinBox()->minimum()), min);
    QCOMPARE(int(c->spinBox()->maximum()), max);
    QCOMPARE(int(c->spinBox()->value()), address);
    QCOMPARE(c->getButton()->isEnabled(), buttons);
    QCOMPARE(c->setButton()->isEnabled(), buttons);
    if (buttons) {
        c->spinBox()->setValue(300);
        QTest::mouseClick(c->setButton(), Qt::LeftButton);
        // drain hands back what the click caused. The size is checked first because first() needs
        // an entry, and exactly one packet also shows that the click sent nothing beside the SET.
        const QList<ArtRdm> sent = rig.drain();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(pidOf(sent.first()), quint16(0x00F0));
        QCOMPARE(pdOf(sent.first()), hex("012c"));
    }
}

void tst_RdmDeviceControlWidget::minimumLevelControls_data()
{
    QTest::addColumn<int>("split");
    QTest::addColumn<QStringList>("shown");
    const QString name = pidName(0x0341);
    // With split support the rising and the falling minimum get a control each; without it one
    // control under the plain name stands for both. The "On Below" control is there in either
    // case.
    QTest::newRow("split") << 1 << QStringList{name + ": Increasing", name + ": Decreasing", name + ": On Below"};
    QTest::newRow("together") << 0 << QStringList{name, name + ": On Below"};
}

void tst_RdmDeviceControlWidget::minimumLevelControls()
{
    QFETCH(int, split);
    QFETCH(QStringList, shown);
    Rig rig;
    rig.support({0x0341});
    // The record is complete before the panel is built, so the limits and the value are there when
    // the controls are made. The test passes it to the device and does not delete it.
    auto *dimmer = new RdmDimmerInfo;
    dimmer->setMinLvlLowLim(0);
    dimmer->setMinLvlUpLim(1000);
    dimmer->setMinLvlSplitSup(quint8(split));
    dimmer->dimMinLevelInc = 120;
    rig.device->setRdmDimmerInfo(dimmer);
    QList<RdmDevice *> devices{rig.device};
    RdmDeviceControlWidget panel(&devices, &rig.control);
    QCOMPARE(titles(panel, RdmDeviceControlWidget::DimmerTab), shown);
    // The first spin box is the increasing level in one row and the common one in the other. Both
    // show dimMinLevelInc, so 120 is right for both rows.
    auto *first = panel.tabContent(RdmDeviceControlWidget::DimmerTab)->findChildren<RdmCtrlWidgetSpinBox *>().first();
    QCOMPARE(first->spinBox()->maximum(), 1000.0);
    QCOMPARE(first->spinBox()->value(), 120.0);
    QVERIFY(first->getButton()->isEnabled());
    QVERIFY(panel.tabWidget()->isTabEnabled(RdmDeviceControlWidget::DimmerTab));
}

void tst_RdmDeviceControlWidget::withoutDimmerInformation()
{
    // The device claims the three dimmer parameters but no dimmer record is set. The controls
    // still appear, so their title can be found, but they have no limits to work with.
    Rig rig;
    rig.support({0x0341, 0x0342, 0x0343});
    QList<RdmDevice *> devices{rig.device};
    RdmDeviceControlWidget panel(&devices, &rig.control);
    auto *minimum = find<RdmCtrlWidgetSpinBox>(panel, RdmDeviceControlWidget::DimmerTab, pidName(0x0341));
    auto *maximum = find<RdmCtrlWidgetSpinBox>(panel, RdmDeviceControlWidget::DimmerTab, pidName(0x0342));
    auto *curve = find<RdmCtrlWidgetSelect>(panel, RdmDeviceControlWidget::DimmerTab, pidName(0x0343));
    QVERIFY(minimum && maximum && curve);
    QCOMPARE(minimum->spinBox()->maximum(), 0.0);
    QVERIFY(!minimum->getButton()->isEnabled() && !minimum->setButton()->isEnabled());
    QCOMPARE(maximum->spinBox()->minimum(), 65535.0);
    QCOMPARE(maximum->spinBox()->maximum(), 65535.0);
    QVERIFY(!maximum->getButton()->isEnabled() && !maximum->setButton()->isEnabled());
    QCOMPARE(curve->selectBox()->count(), 0);
}

void tst_RdmDeviceControlWidget::presetLimitsShapeFourNumbers()
{
    Rig rig;
    rig.support({0x0141, 0x0142, 0x1030});
    auto *preset = new RdmPresetInfo;
    preset->maxSceneNo = 20;
    // Support for an infinite hold is set together with a largest hold time of 100. The check on
    // box 3 shows which of them wins: its maximum is 65535, the value that stands for infinite,
    // and not 100.
    preset->dmxFailInfHoldSup = true;
    preset->maxDmxFailHoldTime = 100;
    preset->minDmxFailDelayTime = 2;
    preset->maxDmxFailDelayTime = 600;
    // No support for the level disables the fourth box and fixes it at 255, full level, instead of
    // removing it. The SET needs the level in its data either way.
    preset->lvlSup = false;
    preset->minFadeTime = 1;
    preset->maxFadeTime = 50;
    rig.device->rdmPresetInfo = preset;
    QList<RdmDevice *> devices{rig.device};
    RdmDeviceControlWidget panel(&devices, &rig.control);
    keepScreenshot(panel, QStringLiteral("RdmDeviceControlWidget-dmx"));
    auto *fail = find<RdmCtrlWidgetDmxModeInfo>(panel, RdmDeviceControlWidget::DmxTab, pidName(0x0141));
    QVERIFY(fail);
    QCOMPARE(fail->spinBox(1)->maximum(), 20);
    // The delay limits 2 and 600 from the record become the range of box 2 directly.
    QCOMPARE(fail->spinBox(2)->minimum(), 2);
    QCOMPARE(fail->spinBox(2)->maximum(), 600);
    QCOMPARE(fail->spinBox(3)->maximum(), 65535);
    QCOMPARE(fail->label(4)->text(), QStringLiteral("Level"));
    QVERIFY(!fail->spinBox(4)->isEnabled());
    QCOMPARE(fail->spinBox(4)->value(), 255);
    QVERIFY(fail->spinBox(1)->wrapping());
    auto *capture = find<RdmCtrlWidgetDmxModeInfo>(panel, RdmDeviceControlWidget::ControlTab, pidName(0x1030));
    QVERIFY(capture);
    // CAPTURE_PRESET can be set but not read in RDM, so the Get button is disabled while Set stays
    // usable.
    QVERIFY(!capture->getButton()->isEnabled());
    QVERIFY(capture->setButton()->isEnabled());
    QCOMPARE(capture->label(2)->text(), QStringLiteral("Up time [1 - 50]"));
    // Four different places get 3, 10, 20 and 0. They leave as four words in box order, 0003 000a
    // 0014 0000, so two swapped boxes would show in the bytes.
    capture->spinBox(1)->setValue(3);
    capture->spinBox(2)->setValue(10);
    capture->spinBox(3)->setValue(20);
    capture->spinBox(4)->setValue(0);
    QTest::mouseClick(capture->setButton(), Qt::LeftButton);
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(pidOf(sent.first()), quint16(0x1030));
    QCOMPARE(pdOf(sent.first()), hex("0003" "000a" "0014" "0000"));
}

void tst_RdmDeviceControlWidget::personalityItemsNameTheFootprint()
{
    Rig rig;
    rig.support({0x00E0});
    // Three personalities, of which the second alone is described. The list still has three items:
    // number 2 reads "Extended (12)", while number 3 falls back to the container's text with a
    // footprint of 0.
    rig.device->setDmxPersTot(3);
    rig.device->setDmxPersAct(2);
    rig.container->addDevDmxPers(rig.model(), 2, 12, QStringLiteral("Extended"));
    QList<RdmDevice *> devices{rig.device};
    RdmDeviceControlWidget panel(&devices, &rig.control);
    auto *c = find<RdmCtrlWidgetSelect>(panel, RdmDeviceControlWidget::DmxTab, pidName(0x00E0));
    QVERIFY(c);
    QCOMPARE(c->selectBox()->count(), 3);
    QCOMPARE(c->selectBox()->itemText(1), QStringLiteral("Extended (12)"));
    QCOMPARE(c->selectBox()->itemText(2),
             rig.container->getDevDmxPersDescr(rig.model(), 3) + QStringLiteral(" (0)"));
    // Items count from 0 and personalities from 1, so active personality 2 is item 1. The choice
    // of item 2 below must go out as 03.
    QCOMPARE(c->selectBox()->currentIndex(), 1);
    c->selectBox()->setCurrentIndex(2);
    QTest::mouseClick(c->setButton(), Qt::LeftButton);
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(pdOf(sent.first()), hex("03"));
}

void tst_RdmDeviceControlWidget::lampStateAloneGivesNoControl()
{
    Rig rig;
    // Both PIDs are reported as supported, and still neither gives a control. A tab that stays
    // empty is disabled.
    rig.support({0x0403, 0x0404});
    QList<RdmDevice *> devices{rig.device};
    RdmDeviceControlWidget panel(&devices, &rig.control);
    QVERIFY(!panel.tabWidget()->isTabEnabled(RdmDeviceControlWidget::PowerLampTab));
    QVERIFY(titles(panel, RdmDeviceControlWidget::PowerLampTab).isEmpty());
}

void tst_RdmDeviceControlWidget::navigationAndAllTogether()
{
    Rig rig;
    // The second and third device get manufacturer ids of their own, so the three UIDs in the
    // combo box differ and an item can be told from its neighbours.
    QList<RdmDevice *> devices{rig.device, rig.addDevice(T_Uid::fromIds(freshManufacturer(), 2), 1, 1),
                               rig.addDevice(T_Uid::fromIds(freshManufacturer(), 3), 1, 1)};
    RdmDeviceControlWidget panel(&devices, &rig.control);
    auto *next = panel.findChild<QPushButton *>(QStringLiteral("nextButton"));
    auto *prev = panel.findChild<QPushButton *>(QStringLiteral("prevButton"));
    auto *combo = panel.findChild<QComboBox *>(QStringLiteral("devComboBox"));
    auto *all = panel.findChild<QCheckBox *>(QStringLiteral("allDeviceCheckBox"));
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(2), devices.at(2)->getUid());
    QVERIFY(!prev->isEnabled());
    combo->setCurrentIndex(1);
    // shownDevice is compared and not just the combo box, so the box, the buttons and the panel
    // are known to move together. Prev is disabled on the first device and Next on the last, so
    // there is no wrapping round.
    QCOMPARE(panel.shownDevice(), devices.at(1));
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(panel.shownDevice(), devices.at(2));
    QVERIFY(!next->isEnabled());
    QTest::mouseClick(prev, Qt::LeftButton);
    QTest::mouseClick(prev, Qt::LeftButton);
    QCOMPARE(panel.shownDevice(), devices.at(0));
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(!prev->isEnabled());
    // The last device is chosen before the box is ticked, because the state to restore then
    // differs per button. After unticking, Prev comes back and Next stays disabled; enabling both
    // without looking at the position would fail here.
    combo->setCurrentIndex(2);
    all->click();
    QVERIFY(!combo->isEnabled() && !prev->isEnabled() && !next->isEnabled());
    all->click();
    QVERIFY(combo->isEnabled());
    QVERIFY(prev->isEnabled());
    QVERIFY(!next->isEnabled());
    // Every control still addresses the shown device only.
    QCOMPARE(panel.tabContent(RdmDeviceControlWidget::ControlTab)->findChild<RdmCtrlWidget *>()->devices(),
             QList<RdmDevice *>{devices.at(2)});
}

void tst_RdmDeviceControlWidget::endpointTabOpensOnFirstEndpoint()
{
    Rig rig;
    RdmDevice *other = rig.addDevice(T_Uid::fromIds(freshManufacturer(), 9), 1, 1);
    QList<RdmDevice *> devices{rig.device, other};
    RdmDeviceControlWidget panel(&devices, &rig.control);
    QVERIFY(!panel.tabWidget()->isTabEnabled(RdmDeviceControlWidget::EndpointTab));
    // The endpoint is recorded first and the signal emitted by hand after it, so whoever reacts
    // finds the record already in the device. The tab opens while the panel is standing, with no
    // rebuild by the test.
    rig.device->addRdmEndpoint(1, new RdmEndpointInfo(1, rig.device, rig.device));
    emit rig.device->endpointAdded(rig.device->getRdmEndpoint(1));
    QVERIFY(panel.tabWidget()->isTabEnabled(RdmDeviceControlWidget::EndpointTab));
    // A device no longer shown does not open the tab.
    panel.nextButtonPressed();
    // Moving on closes the tab, as the other device has no endpoints. The second endpoint is then
    // added to the device that was left, which must not affect the one now shown.
    QVERIFY(!panel.tabWidget()->isTabEnabled(RdmDeviceControlWidget::EndpointTab));
    rig.device->addRdmEndpoint(2, new RdmEndpointInfo(2, rig.device, rig.device));
    emit rig.device->endpointAdded(rig.device->getRdmEndpoint(2));
    QVERIFY(!panel.tabWidget()->isTabEnabled(RdmDeviceControlWidget::EndpointTab));
}

void tst_RdmDeviceControlWidget::subDeviceShowsItsOwnSensorsAndParameters()
{
    Rig rig;
    rig.support({0x0501});
    rig.device->setManLabel(QStringLiteral("Root maker"));
    rig.device->setSensorCount(1);
    // The sub-devices have the numbers 3 and 1 and are added in that order. The combo box holds
    // the root as "0" and these two, and the test looks 3 up by text so as not to depend on their
    // order.
    rig.device->setSubDeviceCount(2);
    rig.device->addSubDevice(3);
    rig.device->addSubDevice(1);
    RdmSubDevice *three = rig.device->getSubDevice(3);
    // Root and sub-device get different sensor counts, 1 and 2, so the number of gauges tells
    // whose sensors are on show.
    three->setSensorCount(2);
    three->setDisplayLevel(42);
    QList<RdmDevice *> devices{rig.device};
    RdmDeviceControlWidget panel(&devices, &rig.control);
    auto *subCombo = panel.findChild<QComboBox *>(QStringLiteral("subDevComboBox"));
    QCOMPARE(subCombo->itemText(0), QStringLiteral("0"));
    QCOMPARE(subCombo->count(), 3);
    QCOMPARE(panel.tabContent(RdmDeviceControlWidget::SensorTab)->findChildren<RdmSensorWidget *>().size(), 1);
    subCombo->setCurrentIndex(subCombo->findText(QStringLiteral("3")));
    QCOMPARE(panel.subDeviceNumber(), quint16(3));
    QCOMPARE(panel.tabContent(RdmDeviceControlWidget::SensorTab)->findChildren<RdmSensorWidget *>().size(), 2);
    // The manufacturer label still reads the root's text while sub-device 3 is shown, although
    // sensors and parameters have switched over.
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("manufacturerLabel"))->text(), QStringLiteral("Root maker"));
    auto *level = find<RdmCtrlWidgetSpinBox>(panel, RdmDeviceControlWidget::DisplayTab, pidName(0x0501));
    QVERIFY(level);
    QCOMPARE(level->spinBox()->value(), 42.0);
    QCOMPARE(level->subDevice(), quint16(3));
    // Changing the record updates the standing control. Nothing is rebuilt or asked in between, so
    // the control follows the sub-device's own change signal and not the root's.
    three->setDisplayLevel(43);
    QCOMPARE(level->spinBox()->value(), 43.0);
    keepScreenshot(panel, QStringLiteral("RdmDeviceControlWidget-sub-device"));
}

void tst_RdmDeviceControlWidget::customTabHoldsDescribedParameters()
{
    Rig rig;
    // Two manufacturer parameters are supported but 0x8001 alone gets a description. Without one
    // there is no type or length to build fields from, so one control is expected and not two.
    rig.support({0x8001, 0x8002});
    RdmParamDesc *described = rig.container->addDevParamDesc(rig.model(), 0x8001);
    described->setPid(0x8001);
    described->setDataType(Rdm::ds_ascii);
    described->setPdl(32);
    described->setCmdClass(Rdm::cc_get);
    described->setDescription(QStringLiteral("Code Version"));
    QList<RdmDevice *> devices{rig.device};
    RdmDeviceControlWidget panel(&devices, &rig.control);
    const QList<RdmCtrlWidgetCustomPid *> custom =
        panel.tabContent(RdmDeviceControlWidget::CustomTab)->findChildren<RdmCtrlWidgetCustomPid *>();
    QCOMPARE(custom.size(), 1);
    // Only the start of the title is compared, as no unit is set here and what follows the bracket
    // is the container's text.
    QVERIFY(custom.first()->title().startsWith(QStringLiteral("Code Version (")));
    QVERIFY(panel.tabWidget()->isTabEnabled(RdmDeviceControlWidget::CustomTab));
    panel.tabWidget()->setCurrentIndex(RdmDeviceControlWidget::CustomTab);
    keepScreenshot(panel, QStringLiteral("RdmDeviceControlWidget-custom"));
}

void tst_RdmDeviceControlWidget::panelSetsReachTheNodeAheadOfPolling()
{
    ArtNet::registerMetaTypes();
    // The test binds the Art-Net port and uses several loopback addresses, which could collide
    // with other programs on a shared network. The variable says it runs in a namespace of its
    // own.
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run");
    Preferences *prefs = Preferences::instance();
    // A short traffic time keeps the test quick, and without keep-alive no periodic requests mix
    // with the ones counted. The values take effect through readPreferences here and
    // handleSettingsChanged further down.
    prefs->setPref("RdmTimingPref", "outletTrafficTime", 10);
    prefs->setPref("RdmTimingPref", "keepAlive", false);
    prefs->dialog()->readPreferences();

    ArtNetEngine engine(QHostAddress(QStringLiteral("127.0.0.1")), ArtNet::Port, 6, false);
    QVERIFY(engine.connectSocket());
    NetworkDeviceData store;
    RdmDeviceData *registry = GlobalVar::instance()->rdmDeviceData();
    registry->clearData();
    // The queue's clock runs by hand here, as in the other tests of this
    // program: a timer moves it.
    registry->poolClock()->setManual(1000000);
    QTimer clock;
    connect(&clock, &QTimer::timeout, [registry]() { registry->poolClock()->advance(10); });
    clock.start(10);
    RdmControl control(&store, registry);
    const T_Uid own = T_Uid::fromIds(0x7FF0, 0x0A0B0C0E);
    control.setUid(&own);
    // The chain of discovery and control: a poll reply enters the store, the store asks for the
    // table of devices, the table makes the controller create and question the device, and RDM
    // packets then run both ways through the engine. A missing link would end in the time-outs
    // below.
    connect(&engine, &ArtNetEngine::receivedArtPollReply, &store, &NetworkDeviceData::processArtPollReply);
    connect(&store, &NetworkDeviceData::requestArtTod, &engine, &ArtNetEngine::sendArtTodRequest);
    connect(&engine, &ArtNetEngine::receivedArtTodData, &control, &RdmControl::processArtTodData);
    connect(&engine, &ArtNetEngine::receivedArtRdm, &control, &RdmControl::processArtRdm);
    connect(&control, &RdmControl::sendArtRdm, &engine, &ArtNetEngine::sendArtRdm);

    ScriptedArtNetNode node(QHostAddress(QStringLiteral("127.0.0.3")));
    QVERIFY(node.listen());
    node.setUniverse(0x0007);
    const T_Uid uid = T_Uid::fromIds(freshManufacturer(), 0x00000201);
    node.addResponder(uid, 1);
    // The two GET answers every device is asked for first: DEVICE_INFO, which makes the record
    // usable, and the list of supported parameters, which decides the controls the panel builds.
    node.answer(uid, 0x0060, ScriptedArtNetNode::deviceInfo(0x0300, 0x0101, 1, 4, 1, 1, 10, 0, 0));
    node.answer(uid, 0x0050, ScriptedArtNetNode::pids({0x0082, 0x0501, 0x0400}));
    // Class 0x30 is a SET command in RDM. The rules are in place before the node announces itself,
    // so no SET can arrive that the node has no answer for.
    for (quint16 pid : {0x0082, 0x0501, 0x1000}) {
        ScriptedArtNetNode::Rule set;
        set.uid = uid;
        set.cmdClass = 0x30;
        set.pid = pid;
        set.replies = {ScriptedArtNetNode::Reply()};
        node.addRule(set);
    }
    // From here the controller uses the short timing, and the announcement after it starts
    // discovery. The node must be listening and know its answers by then.
    control.handleSettingsChanged();
    node.announce(QHostAddress(QStringLiteral("127.0.0.1")));
    QTRY_VERIFY_WITH_TIMEOUT(registry->getRdmDevice(uid.toString()), 10000);
    RdmDevice *device = registry->getRdmDevice(uid.toString());
    // The panel shows what the device said it supports: its answer is in
    // (an empty queue only says the question went out).
    RdmContainer *container = GlobalVar::instance()->rdmContainer();
    QTRY_VERIFY_WITH_TIMEOUT(container->devSupParamContains(device->getUniqueModelId(), 0x0501), 15000);
    // The remaining start-up questions have to leave the queue before clearRequests below, or they
    // would appear among the requests whose order is tested.
    QTRY_VERIFY_WITH_TIMEOUT(registry->getRdmMessageCount() == 0, 15000);

    QList<RdmDevice *> devices{device};
    RdmDeviceControlWidget panel(&devices, &control);
    // Forgets the requests of the start-up phase. What the node records from now on is the polling
    // queued next and what the panel sends.
    node.clearRequests();
    // Routine polling of the device is queued first.
    for (int i = 0; i < 6; ++i)
        control.rdmGetDevHours(device, 0, false);
    auto *label = find<RdmCtrlWidgetText>(panel, RdmDeviceControlWidget::InfoTab, pidName(0x0082));
    auto *level = find<RdmCtrlWidgetSpinBox>(panel, RdmDeviceControlWidget::DisplayTab, pidName(0x0501));
    auto *identify = find<RdmCtrlWidgetSelect>(panel, RdmDeviceControlWidget::ControlTab, pidName(0x1000));
    QVERIFY(label && level && identify);
    // The three SETs are made after six polls are already waiting. If the queue were served in
    // order of arrival, the node would see the six 0x0400 requests first.
    label->lineEdit()->setText(QStringLiteral("Truss 2"));
    QTest::mouseClick(label->setButton(), Qt::LeftButton);
    level->spinBox()->setValue(200);
    QTest::mouseClick(level->setButton(), Qt::LeftButton);
    identify->selectBox()->setCurrentIndex(1);
    QTest::mouseClick(identify->setButton(), Qt::LeftButton);
    // Waiting for the sixth poll means the whole queue has been worked off, so the order below is
    // complete and not a snapshot.
    QTRY_COMPARE_WITH_TIMEOUT(node.requestsFor(0x0400).size(), 6, 15000);

    QList<quint16> order;
    for (const ArtRdm &p : node.requests())
        order << ScriptedArtNetNode::pidOf(p);
    // The three SETs left before the polling that waited. The re-read that
    // follows a SET's answer goes ahead of polling too: on a loaded machine
    // an answer can come in before the last SET leaves, and its GET with it.
    QStringList shown;
    for (quint16 pid : qAsConst(order))
        shown << QString::number(pid, 16);
    // Everything before the first 0x0400 counts as ahead. Comparing sets drops order and repeats,
    // so the re-read GETs may be in it, but a missing SET or any other PID fails.
    const QList<quint16> ahead = order.mid(0, order.indexOf(0x0400));
    QVERIFY2(QSet<quint16>(ahead.cbegin(), ahead.cend()) == (QSet<quint16>{0x0082, 0x0501, 0x1000}),
             qPrintable(shown.join(QLatin1Char(' '))));
    // RdmData starts after the RDM start code, which puts the command class at index 19. The first
    // request for a PID must be the SET; a re-read GET can only follow it.
    QVERIFY(node.requestsFor(0x0082).first().RdmData[19] == 0x30);
    QVERIFY(pdOf(node.requestsFor(0x0082).first()).startsWith("Truss 2"));
    // Level 200 is 0xc8 in one byte, and item 1 of the identify list goes out as 01.
    QCOMPARE(pdOf(node.requestsFor(0x0501).first()), hex("c8"));
    QCOMPARE(pdOf(node.requestsFor(0x1000).first()), hex("01"));
    QCOMPARE(node.requestsFor(0x1000).first().RdmData[19], quint8(0x30));
    // The registry is shared by the tests of this program, so the device found here is removed
    // again. The device pointer must not be used after this.
    registry->clearData();
}

// A dimmer SET and a manufacturer SET made in the panel leave as the right
// RDM bytes towards the node.
void tst_RdmDeviceControlWidget::dimmerAndCustomSetsReachTheNode()
{
    // The surroundings match those of the polling test: private namespace, short timing, a clock
    // moved by a timer, and the same chain from engine to controller. The dimmer and custom
    // parameters differ in that their limits and description are supplied by the test below.
    ArtNet::registerMetaTypes();
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run");
    Preferences *prefs = Preferences::instance();
    prefs->setPref("RdmTimingPref", "outletTrafficTime", 10);
    prefs->setPref("RdmTimingPref", "keepAlive", false);
    prefs->dialog()->readPreferences();

    ArtNetEngine engine(QHostAddress(QStringLiteral("127.0.0.1")), ArtNet::Port, 6, false);
    QVERIFY(engine.connectSocket());
    NetworkDeviceData store;
    RdmDeviceData *registry = GlobalVar::instance()->rdmDeviceData();
    registry->clearData();
    // The queue takes its time from the pool clock, so in manual mode nothing falls due until it
    // is advanced. The timer adds 10 ms every 10 ms, which lets the queue run along with the
    // sockets.
    registry->poolClock()->setManual(1000000);
    QTimer clock;
    connect(&clock, &QTimer::timeout, [registry]() { registry->poolClock()->advance(10); });
    clock.start(10);
    RdmControl control(&store, registry);
    const T_Uid own = T_Uid::fromIds(0x7FF0, 0x0A0B0C0F);
    control.setUid(&own);
    connect(&engine, &ArtNetEngine::receivedArtPollReply, &store, &NetworkDeviceData::processArtPollReply);
    connect(&store, &NetworkDeviceData::requestArtTod, &engine, &ArtNetEngine::sendArtTodRequest);
    connect(&engine, &ArtNetEngine::receivedArtTodData, &control, &RdmControl::processArtTodData);
    connect(&engine, &ArtNetEngine::receivedArtRdm, &control, &RdmControl::processArtRdm);
    connect(&control, &RdmControl::sendArtRdm, &engine, &ArtNetEngine::sendArtRdm);

    ScriptedArtNetNode node(QHostAddress(QStringLiteral("127.0.0.3")));
    QVERIFY(node.listen());
    node.setUniverse(0x0007);
    const T_Uid uid = T_Uid::fromIds(freshManufacturer(), 0x00000202);
    node.addResponder(uid, 1);
    node.answer(uid, 0x0060, ScriptedArtNetNode::deviceInfo(0x0300, 0x0101, 1, 4, 1, 1, 10, 0, 0));
    node.answer(uid, 0x0050, ScriptedArtNetNode::pids({0x0342, 0x8001}));
    for (quint16 pid : {0x0342, 0x8001}) {
        // One rule per PID answers the SET, so each request is settled. Their GETs have no
        // scripted data, as the test looks at what the panel sends and not at values coming back.
        ScriptedArtNetNode::Rule set;
        set.uid = uid;
        set.cmdClass = 0x30;
        set.pid = pid;
        set.replies = {ScriptedArtNetNode::Reply()};
        node.addRule(set);
    }
    control.handleSettingsChanged();
    node.announce(QHostAddress(QStringLiteral("127.0.0.1")));
    QTRY_VERIFY_WITH_TIMEOUT(registry->getRdmDevice(uid.toString()), 10000);
    RdmDevice *device = registry->getRdmDevice(uid.toString());
    // The device's supported parameters are in, not only asked for.
    QTRY_VERIFY_WITH_TIMEOUT(
        GlobalVar::instance()->rdmContainer()->devSupParamContains(device->getUniqueModelId(), 0x8001), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(registry->getRdmMessageCount() == 0, 15000);

    // The node is not scripted to deliver dimmer limits or a parameter description, so both
    // records are filled in by hand before the panel is built. The limits 0 to 0xFFFE are what
    // enables the Set button; withoutDimmerInformation shows it disabled without them.
    auto *dimmer = new RdmDimmerInfo;
    dimmer->setMaxLvlLowLim(0);
    dimmer->setMaxLvlUpLim(0xFFFE);
    device->setRdmDimmerInfo(dimmer);
    RdmParamDesc *speed = GlobalVar::instance()->rdmContainer()->addDevParamDesc(device->getUniqueModelId(), 0x8001);
    speed->setPid(0x8001);
    // An unsigned word with PDL 2 gives exactly one field, and cc_get_set enables both of its
    // buttons.
    speed->setDataType(Rdm::ds_unsigned_word);
    speed->setPdl(2);
    speed->setMin(0);
    speed->setMax(65535);
    speed->setCmdClass(Rdm::cc_get_set);
    speed->setDescription(QStringLiteral("Fan speed"));

    QList<RdmDevice *> devices{device};
    RdmDeviceControlWidget panel(&devices, &control);
    node.clearRequests();
    auto *maximum = find<RdmCtrlWidgetSpinBox>(panel, RdmDeviceControlWidget::DimmerTab, pidName(0x0342));
    QVERIFY(maximum);
    QVERIFY(maximum->setButton()->isEnabled());
    // 0x1234 has two different bytes, so a swap of high and low byte would show. 384, used for the
    // custom field below, serves the same end as 0x0180.
    maximum->spinBox()->setValue(0x1234);
    QTest::mouseClick(maximum->setButton(), Qt::LeftButton);
    const QList<RdmCtrlWidgetCustomPid *> custom =
        panel.tabContent(RdmDeviceControlWidget::CustomTab)->findChildren<RdmCtrlWidgetCustomPid *>();
    QCOMPARE(custom.size(), 1);
    QCOMPARE(custom.first()->fields().size(), 1);
    custom.first()->fields().first()->lineEdit()->setText(QStringLiteral("384"));
    QTest::mouseClick(custom.first()->setButton(), Qt::LeftButton);

    // The two SETs are waited for one after the other, each by its own PID, so the test does not
    // depend on which one leaves first.
    QTRY_COMPARE_WITH_TIMEOUT(node.requestsFor(0x0342).size(), 1, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(node.requestsFor(0x8001).size(), 1, 15000);
    const ArtRdm level = node.requestsFor(0x0342).first();
    QCOMPARE(level.RdmData[19], quint8(0x30));
    QCOMPARE(pdOf(level), hex("1234"));
    const ArtRdm fan = node.requestsFor(0x8001).first();
    QCOMPARE(fan.RdmData[19], quint8(0x30));
    QCOMPARE(pdOf(fan), hex("0180"));
    registry->clearData();
}

void tst_RdmDeviceControlWidget::endpointTabHoldsTheTree()
{
    Rig rig;
    auto *endpoint = new RdmEndpointInfo(1, rig.device, rig.device);
    rig.device->addRdmEndpoint(1, endpoint);
    endpoint->setLabel(QStringLiteral("Output A"));
    QList<RdmDevice *> devices{rig.device};
    RdmDeviceControlWidget panel(&devices, &rig.control);
    QVERIFY(panel.tabWidget()->isTabEnabled(RdmDeviceControlWidget::EndpointTab));
    auto *tree = panel.tabContent(RdmDeviceControlWidget::EndpointTab)->findChild<RdmEndpointTreeWidget *>();
    QVERIFY(tree);
    // The panel's tree shows the model the controller keeps for this pair, here the root device
    // with itself, and not a copy. Changes the controller makes to that model thus reach the view
    // directly.
    QCOMPARE(tree->model(), rig.control.getRdmEndpointTreeModel(qMakePair(rig.device, rig.device)));
    QCOMPARE(tree->treeView()->model()->index(0, 1).data().toString(), QStringLiteral("Output A"));
    // Building the panel asked nothing.
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
    panel.tabWidget()->setCurrentIndex(RdmDeviceControlWidget::EndpointTab);
    keepScreenshot(panel, QStringLiteral("RdmDeviceControlWidget-endpoint"));
}

// The panel shows sub-device 1 with its sensors and endpoints when the
// root reports another sub-device count: every sub-device record is
// deleted under it. The panel steps back to the root and shows sub-device 1
// again, with its new sensors and endpoints, once the device has it again.
void tst_RdmDeviceControlWidget::replacedSubDevicesGiveWayToTheirSuccessors()
{
    Rig rig;
    // Responses are fed in the order a device would give them. The root names two sub-devices, and
    // each of them then answers for its supported parameters, which brings its record into being.
    rig.get(0x0060, dimmerInfo(2, 0));
    rig.get(0x0050, ScriptedArtNetNode::pids({0x0060}), 1);
    rig.get(0x0050, ScriptedArtNetNode::pids({0x0060}), 2);
    rig.get(0x0060, dimmerInfo(2, 2), 1);
    // An endpoint list is a four-byte change number followed by three bytes per endpoint, two of
    // id and one of type. This one has change number 1 and the endpoints 1 and 2.
    rig.get(0x0900, hex("00000001" "000101" "000201"), 1);
    // QPointer turns null by itself when the object is deleted, so the test can ask later whether
    // the old record is gone without touching it.
    QPointer<RdmSubDevice> one = rig.device->getSubDevice(1);
    QVERIFY(one);
    QCOMPARE(int(one->getSensorCount()), 2);
    QList<RdmDevice *> devices{rig.device};
    RdmDeviceControlWidget panel(&devices, &rig.control);
    auto *subCombo = panel.findChild<QComboBox *>(QStringLiteral("subDevComboBox"));
    subCombo->setCurrentIndex(subCombo->findData(1));
    QCOMPARE(panel.subDeviceNumber(), quint16(1));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(gauges(panel).size(), 2);
    QCOMPARE(shownEndpointIds(panel), QList<int>({1, 2}));
    paintEveryTab(panel);

    // Another count: the records go at once, the new ones come one by one.
    rig.get(0x0060, dimmerInfo(3, 0));
    // The old record is gone as soon as the response has been handled. Painting follows before the
    // event loop has run, so the panel must have let go of it by then and cannot leave that to a
    // queued update.
    QVERIFY(one.isNull());
    paintEveryTab(panel);
    QCOMPARE(panel.subDeviceNumber(), quint16(0));
    // The combo box is brought up to date later through the event loop, hence the waiting form.
    // The root's single entry is left, and with no sensors of its own the gauges disappear.
    QTRY_COMPARE(subCombo->count(), 1);
    QVERIFY(gauges(panel).isEmpty());

    rig.get(0x0050, ScriptedArtNetNode::pids({0x0060}), 1);
    // The panel goes back to sub-device 1 by itself; the test does not touch the combo box. Its
    // sensors and endpoints are still missing at this point and come with the two responses below.
    QTRY_COMPARE(panel.subDeviceNumber(), quint16(1));
    QCOMPARE(subCombo->currentText(), QStringLiteral("1"));
    paintEveryTab(panel);
    rig.get(0x0060, dimmerInfo(3, 1), 1);
    QTRY_COMPARE(gauges(panel).size(), 1);
    // The new list names endpoint 3 where the old one had 1 and 2, so rows left over from the
    // deleted record would show at once.
    rig.get(0x0900, hex("00000001" "000301"), 1);
    QTRY_COMPARE(shownEndpointIds(panel), QList<int>({3}));
    paintEveryTab(panel);
    rig.get(0x0050, ScriptedArtNetNode::pids({0x0060}), 2);
    // The arrival of sub-device 2 makes three entries with the root and 1. It must not move the
    // selection away from 1; the third sub-device never answers and gets no entry.
    QTRY_COMPARE(subCombo->count(), 3);
    QCOMPARE(panel.subDeviceNumber(), quint16(1));
}

// A device that reports fewer sensors has them all made anew; the gauges
// of the old ones are replaced.
void tst_RdmDeviceControlWidget::fewerSensorsReplaceTheGauges()
{
    Rig rig;
    // Three sensors at first, then one, then two: fewer makes the set anew, more extends it. The
    // first step down is followed by a grab with no event loop between, while the old gauges may
    // still be waiting for their replacement.
    rig.get(0x0060, dimmerInfo(0, 3));
    QList<RdmDevice *> devices{rig.device};
    RdmDeviceControlWidget panel(&devices, &rig.control);
    panel.tabWidget()->setCurrentIndex(RdmDeviceControlWidget::SensorTab);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(gauges(panel).size(), 3);
    panel.grab();
    rig.get(0x0060, dimmerInfo(0, 1));
    panel.grab();
    QTRY_COMPARE(gauges(panel).size(), 1);
    // The new record's values reach the new gauge.
    rig.get(0x0201, hex("00" "0011" "0000" "0020" "0000"));
    // The value response names sensor 0 and carries 0x0011 as its present value. Reading it back
    // from the device's current record shows that it did not go to one of the discarded sensors.
    QCOMPARE(int(rig.device->getRdmSensor(0)->getPresentVal()), 0x11);
    panel.grab();
    // More sensors keep the present ones and add gauges.
    rig.get(0x0060, dimmerInfo(0, 2));
    QTRY_COMPARE(gauges(panel).size(), 2);
}

// An expanded endpoint with a responder under it, the responder row
// current, when the device lists its endpoints afresh (a new change
// number): every endpoint record is replaced under the view.
void tst_RdmDeviceControlWidget::replacedEndpointsUnderAnExpandedTree()
{
    Rig rig;
    // The responder shares the manufacturer id of the gateway and has a device id of its own, so
    // the two UIDs differ in the lower four bytes.
    const T_Uid responderUid = T_Uid::fromIds(rig.device->getRdmUid()->manufacturerId(), 0x00000042);
    RdmDevice *responder = rig.addDevice(responderUid, 0x0123, 2);
    rig.get(0x0900, hex("00000001" "000101" "000200"));
    // This response gives the endpoint id 1, the change number 5 and then six bytes per responder
    // UID. It hangs the responder below endpoint 1.
    rig.get(0x090B, hex("0001" "00000005") + uidBytes(responderUid));
    // The responder is a gateway too: its endpoints hang below it.
    rig.receive(responseFrom(responder, 0x21, 0x0900, hex("00000001" "000701")));
    QList<RdmDevice *> devices{rig.device};
    RdmDeviceControlWidget panel(&devices, &rig.control);
    panel.tabWidget()->setCurrentIndex(RdmDeviceControlWidget::EndpointTab);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *tree = panel.tabContent(RdmDeviceControlWidget::EndpointTab)->findChild<RdmEndpointTreeWidget *>();
    QVERIFY(tree);
    QTreeView *view = tree->treeView();
    QAbstractItemModel *shown = view->model();
    // The tree now has three levels: two endpoints, the responder under the first, and the
    // responder's endpoint 7 under that. The checks on the way down make sure every level is there
    // before it is expanded.
    QCOMPARE(shown->rowCount(), 2);
    const QModelIndex first = shown->index(0, 0);
    QCOMPARE(shown->rowCount(first), 1);
    view->expand(first);
    const QModelIndex responderRow = shown->index(0, 0, first);
    QCOMPARE(shown->rowCount(responderRow), 1);
    view->expand(responderRow);
    // The current row is the deepest one and the selection adds the top row. The view thus holds
    // on to rows on different levels when the records below it are replaced.
    view->setCurrentIndex(shown->index(0, 0, responderRow));
    view->selectionModel()->select(first, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    panel.grab();

    // The responder's own list changes, then the gateway's.
    rig.receive(responseFrom(responder, 0x21, 0x0900, hex("00000002" "000701" "000801")));
    // Painting right after each response tests the tree in the state between two changes. first
    // and responderRow are plain indexes and not updated by the model, so they are not used again
    // from here on.
    panel.grab();
    rig.get(0x0900, hex("00000002" "000101" "000200" "000301"));
    panel.grab();
    QCOMPARE(shownEndpointIds(panel), QList<int>({1, 2, 3}));
    // The new records are the ones shown and edited.
    QCOMPARE(rig.device->getEndpointCount(), 3);
    // The label goes to endpoint 3, which exists in the new list alone. Its text arriving in row 2
    // shows that the view reads the new records.
    rig.get(0x0905, hex("0003") + QByteArray("Output C"));
    QTRY_COMPARE(shown->index(2, RdmEndpointTreeModel::LabelColumn).data().toString(), QStringLiteral("Output C"));
    // The fresh record of endpoint 1 has no responders until they are reported again, here with
    // change number 6. The responder then shows two endpoints, 7 and 8, from its own second list.
    rig.get(0x090B, hex("0001" "00000006") + uidBytes(responderUid));
    const QModelIndex again = shown->index(0, 0);
    QTRY_COMPARE(shown->rowCount(again), 1);
    view->expand(again);
    QCOMPARE(shown->rowCount(shown->index(0, 0, again)), 2);
    panel.grab();
}

// olad's dimmer: the root has one personality it does not describe, each
// sub-device two it does. The sub-device's list shows its own texts.
void tst_RdmDeviceControlWidget::subDevicePersonalitiesAreItsOwn()
{
    Rig rig;
    rig.get(0x0060, dimmerInfo(1, 0, 1));
    rig.get(0x0050, ScriptedArtNetNode::pids({0x0050, 0x0060, 0x00E0, 0x00E1, 0x00F0}), 1);
    // Throws away what the first responses caused to be asked, so the requests collected below are
    // due to the sub-device's DEVICE_INFO alone.
    rig.drain();
    // Its DEVICE_INFO tells the count: the texts are asked then.
    rig.get(0x0060, dimmerInfo(1, 0, 2), 1);
    // Keeps the description requests for sub-device 1 and passes over everything else in the
    // queue. Two personalities must give two requests with the numbers 01 and 02, counted from 1.
    QList<QByteArray> asked;
    for (const ArtRdm &p : rig.drain()) {
        if (pidOf(p) == 0x00E1 && ScriptedArtNetNode::subDeviceOf(p) == 1)
            asked << pdOf(p);
    }
    QCOMPARE(asked, QList<QByteArray>({hex("01"), hex("02")}));
    // The answer holds the personality number, a two-byte footprint and the text. Number 1 with
    // footprint 0001 becomes the item "8 bit dimming (1)".
    rig.get(0x00E1, hex("01" "0001") + QByteArray("8 bit dimming"), 1);
    rig.get(0x00E1, hex("02" "0002") + QByteArray("16 bit dimming"), 1);
    QList<RdmDevice *> devices{rig.device};
    RdmDeviceControlWidget panel(&devices, &rig.control);
    auto *subCombo = panel.findChild<QComboBox *>(QStringLiteral("subDevComboBox"));
    subCombo->setCurrentIndex(subCombo->findData(1));
    auto *c = find<RdmCtrlWidgetSelect>(panel, RdmDeviceControlWidget::DmxTab, pidName(0x00E0));
    QVERIFY(c);
    // Two items can come from the sub-device alone, as the root reports a single personality.
    // Using the root's count or texts would fail here and in the two lines below.
    QCOMPARE(c->selectBox()->count(), 2);
    QCOMPARE(c->selectBox()->itemText(0), QStringLiteral("8 bit dimming (1)"));
    QCOMPARE(c->selectBox()->itemText(1), QStringLiteral("16 bit dimming (2)"));
}

// The generated main runs the slots declared in the class, so the test functions defined below
// this line take part like the others.
QTEST_MAIN(tst_RdmDeviceControlWidget)
#include "tst_RdmDeviceControlWidget.moc"

void tst_RdmDeviceControlWidget::titleNamesTheDevice()
{
    // The panel writes the title of the dialog around it, with UID and label, and renews it on
    // moving to another device. The second device has no label set, so its UID is what is looked
    // for.
    Rig rig;
    rig.device->setLabel(QStringLiteral("Stage left wash"));
    RdmDevice *second = rig.addDevice(T_Uid::fromIds(freshManufacturer(), 7), 1, 1);
    QList<RdmDevice *> devices{rig.device, second};
    QDialog dialog;
    auto *panel = new RdmDeviceControlWidget(&devices, &rig.control, &dialog);
    QVERIFY(dialog.windowTitle().contains(rig.device->getUid()));
    QVERIFY(dialog.windowTitle().contains(QStringLiteral("Stage left wash")));
    panel->nextButtonPressed();
    QVERIFY(dialog.windowTitle().contains(second->getUid()));
    QCOMPARE(panel->findChild<QCheckBox *>(QStringLiteral("allDeviceCheckBox"))->text(),
             QStringLiteral("All together"));
}

void tst_RdmDeviceControlWidget::setOutcomeIsShown_data()
{
    QTest::addColumn<int>("answer"); // 0 ACK, 2 NACK_REASON, -1 none
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("error");
    // The shown column is a part of the status text and the error column the property beside it. A
    // refusal and a missing answer both count as errors, but they must be worded differently.
    QTest::newRow("acknowledged") << 0 << QStringLiteral("acknowledged") << false;
    QTest::newRow("refused") << 2 << QStringLiteral("refused") << true;
    QTest::newRow("unanswered") << -1 << QStringLiteral("no answer") << true;
}

void tst_RdmDeviceControlWidget::setOutcomeIsShown()
{
    QFETCH(int, answer);
    QFETCH(QString, shown);
    QFETCH(bool, error);
    Rig rig;
    rig.container->addDevSupParam(rig.model());
    QList<RdmDevice *> devices{rig.device};
    QDialog dialog;
    auto *panel = new RdmDeviceControlWidget(&devices, &rig.control, &dialog);
    // Set before the click, so the wait started by the SET already uses 50 ms. The unanswered row
    // then ends quickly, and the rows with an answer feed it in directly after the request is out.
    panel->setSetAnswerTimeout(50);
    auto *identify = find<RdmCtrlWidgetSelect>(*panel, RdmDeviceControlWidget::ControlTab, pidName(0x1000));
    QVERIFY(identify);
    QLabel *status = panel->setStatusLabel();
    QVERIFY(status->text().isEmpty());
    identify->setButton()->click();
    // The text names the parameter and says it is waiting before anything has been sent. The
    // request itself leaves with the tick below.
    QVERIFY(status->text().contains(pidName(0x1000)));
    QVERIFY(status->text().contains(QStringLiteral("waiting")));
    const QList<ArtRdm> sent = rig.tick();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(int(pidOf(sent.first())), 0x1000);
    // Class 0x31 is the response to a SET. An acknowledgement carries no data, while a refusal
    // needs a two-byte reason code. In the row with -1 nothing is fed in, and the time-out has to
    // settle the SET.
    if (answer >= 0)
        rig.receive(rig.response(0x31, 0x1000, answer == 2 ? hex("0000") : QByteArray(), 0, quint8(answer)));
    QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(shown), 10000);
    // The property is read after the text has changed, so it belongs to the final outcome and not
    // to the waiting state.
    QCOMPARE(status->property("error").toBool(), error);
    // Every outcome settles the SET: no time-out line follows an answer.
    QVERIFY(!panel->awaitingSetAnswer());
}
