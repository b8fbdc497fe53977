/*
 * Checks how sensor records appear as table rows, how ticks and typed entries get back into the
 * records, and how refreshing turns into RDM requests. Each test builds its own Rig, sets sensor
 * counts on the device and then creates the model or the whole widget on the rig's control.
 * Changes are made through the model, the buttons or the menu, and are checked in the sensor
 * records and the registry's poll list. Requests wait in the registry's queue until drain()
 * returns them in sending order, so a test has to drain what it doesn't want to see in its next
 * comparison.
 */
#include "../control/RdmTestRig.h"

#include "RdmSensor.h"
#include "RdmSensorDef.h"
#include "RdmSensorTable.h"
#include "RdmSensorTableModel.h"

#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include "TestArtifacts.h"

#include <QtTest>

using namespace RdmTest;

class tst_RdmSensorTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ArtNet::registerMetaTypes(); }
    void cleanupTestCase() { GlobalVar::instance()->shutdown(); }
    void rowsInOrder();
    void cells_data();
    void cells();
    void pollTickListsTheSensor();
    void alarmEntries_data();
    void alarmEntries();
    void valueRepaintsOnlyActLevel();
    void refreshButtonsSendWithPriority();
    void popupFollowsSelection();
    void replacedRecordsAreFollowed();
    void clearedRegistryEmptiesTheTable();

private:
    // The rig's device with two sensors, its sub-device 3 with one.
    static void sensors(Rig &rig)
    {
        // Gives three rows: sensors 0 and 1 of the device itself, then sensor 0 of sub-device 3.
        // Parameter 0x0201, RDM's sensor value, is declared as supported for the tests that expect
        // it to be asked. The sub-device has to be added before it can be given a sensor.
        rig.support({0x0201});
        rig.device->setSensorCount(2);
        rig.device->setSubDeviceCount(1);
        rig.device->addSubDevice(3);
        rig.device->getSubDevice(3)->setSensorCount(1);
    }
    static QString cell(const RdmSensorTableModel &m, int row, int column)
    {
        // A cell without data becomes an empty string here. Tests that must tell "no data" from
        // "empty text" check isValid() on the index instead.
        return m.index(row, column).data().toString();
    }
};

// Rows are grouped by device, the root before its sub-device, and sensor numbers start again at 0
// for each of them. The sub-device's row shows the label and start address of the device it
// belongs to.
void tst_RdmSensorTable::rowsInOrder()
{
    Rig rig;
    sensors(rig);
    rig.device->setLabel(QStringLiteral("Dimmer rack"));
    RdmSensorTableModel model(&rig.control);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 16);
    const QString uid = rig.device->getUid();
    QCOMPARE(cell(model, 0, 1), uid + " / 0");
    QCOMPARE(cell(model, 1, 1), uid + " / 0");
    QCOMPARE(cell(model, 2, 1), uid + " / 3");
    QCOMPARE(QStringList({cell(model, 0, 4), cell(model, 1, 4), cell(model, 2, 4)}), QStringList({"0", "1", "0"}));
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(cell(model, row, 2), QStringLiteral("Dimmer rack"));
        QCOMPARE(cell(model, row, 3), QStringLiteral("NS"));
    }
    QCOMPARE(model.headerData(9, Qt::Horizontal).toString(), QStringLiteral("Act. level"));
    QCOMPARE(model.index(0, 5).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

// The start address matters only for the rows of column 3, where 0 and 65535 have texts of their
// own. The other rows pass 1 as a filler.
void tst_RdmSensorTable::cells_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<quint16>("startAddress");
    QTest::addColumn<QString>("expected");

    QTest::newRow("DMX not set") << 3 << quint16(0) << "NS";
    QTest::newRow("DMX none") << 3 << quint16(65535) << "NA";
    QTest::newRow("DMX 12") << 3 << quint16(12) << "12";
    QTest::newRow("description") << 5 << quint16(1) << "Heat sink";
    QTest::newRow("unit") << 6 << quint16(1) << "Degrees Centigrade (None)";
    QTest::newRow("range min") << 7 << quint16(1) << "-40";
    QTest::newRow("normal min") << 8 << quint16(1) << "0";
    QTest::newRow("present") << 9 << quint16(1) << "-3";
    QTest::newRow("normal max") << 10 << quint16(1) << "80";
    QTest::newRow("range max") << 11 << quint16(1) << "120";
    QTest::newRow("poll shows nothing") << 0 << quint16(1) << "";
}

// The model is created before the sensor has a definition, so the same cell can be checked without
// and with one. Column 9 shows the present value, which comes from the sensor and not from the
// definition, and is therefore left out of the first check.
void tst_RdmSensorTable::cells()
{
    QFETCH(int, column);
    QFETCH(quint16, startAddress);
    QFETCH(QString, expected);
    Rig rig;
    rig.device->setSensorCount(1);
    rig.device->setDmxStartAddr(startAddress);
    RdmSensorDef def(rig.model(), 0);
    def.setDescription(QStringLiteral("Heat sink"));
    def.setUnit(Rdm::units_degrees_centigrade);
    def.setPrefix(Rdm::prefix_none);
    def.setRangeMin(-40);
    def.setRangeMax(120);
    def.setNormalMin(0);
    def.setNormalMax(80);
    RdmSensor *sensor = rig.device->getRdmSensor(0);
    RdmSensorTableModel model(&rig.control);
    // Without a definition the definition's cells stay empty.
    if (column >= 5 && column != 9)
        QVERIFY(!model.index(0, column).data().isValid());
    sensor->setDefinition(&def);
    // The first argument is the present value, the -3 expected in column 9.
    sensor->updateValues(-3, -5, 7, 0);
    QCOMPARE(cell(model, 0, column), expected);
    // The definition is a local object and is destroyed before the rig. The sensor must not keep a
    // pointer to it.
    sensor->setDefinition(nullptr);
}

// Column 0 is the poll tick, 14 the UDP alarm and 15 the mail alarm. Each tick is set on a
// different row, so a tick that lands on the wrong sensor is noticed.
void tst_RdmSensorTable::pollTickListsTheSensor()
{
    Rig rig;
    sensors(rig);
    RdmSensorTableModel model(&rig.control);
    QCOMPARE(model.index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(model.flags(model.index(1, 0)) & Qt::ItemIsUserCheckable);
    QVERIFY(model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(rig.registry->rdmPollSensList().size(), 1);
    QVERIFY(rig.device->getRdmSensor(1)->getPolling());
    QVERIFY(model.setData(model.index(2, 14), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(rig.device->getSubDevice(3)->getRdmSensor(0)->udpAlarm());
    QVERIFY(model.setData(model.index(0, 15), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(rig.device->getRdmSensor(0)->mailAlarm());
    // "Polling" asks the polled sensor from then on.
    model.refeshPolledSensorValues();
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(pidOf(sent.at(0)), quint16(0x0201));
    // The parameter data is the sensor number: row 1 is sensor 1 of the device. The other two rows
    // were ticked for alarms only and aren't asked.
    QCOMPARE(pdOf(sent.at(0)), hex("01"));
    // Nothing of the user's settings is sent.
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
}

// The limits are those of a signed 16-bit value: -32768 is accepted, while -32769 and 40000 are
// refused. A refused entry leaves the 11 that the test stored beforehand.
void tst_RdmSensorTable::alarmEntries_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("stored");

    QTest::newRow("min -5") << 12 << "-5" << true << -5;
    QTest::newRow("max 300") << 13 << "300" << true << 300;
    QTest::newRow("min abc") << 12 << "abc" << false << 11;
    QTest::newRow("max 40000") << 13 << "40000" << false << 11;
    QTest::newRow("min -32769") << 12 << "-32769" << false << 11;
    QTest::newRow("min -32768") << 12 << "-32768" << true << -32768;
}

void tst_RdmSensorTable::alarmEntries()
{
    QFETCH(int, column);
    QFETCH(QString, entry);
    QFETCH(bool, accepted);
    QFETCH(int, stored);
    Rig rig;
    rig.device->setSensorCount(1);
    RdmSensor *sensor = rig.device->getRdmSensor(0);
    // A start value that none of the entries uses, so a refused entry can be told from one stored
    // as 0.
    sensor->setMinAlarm(11);
    sensor->setMaxAlarm(11);
    RdmSensorTableModel model(&rig.control);
    QVERIFY(model.flags(model.index(0, column)) & Qt::ItemIsEditable);
    // The edit role gives no value, so the editor doesn't start from the stored alarm.
    QVERIFY(!model.index(0, column).data(Qt::EditRole).isValid());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QCOMPARE(model.setData(model.index(0, column), entry, Qt::EditRole), accepted);
    QCOMPARE(int(column == 12 ? sensor->getMinAlarm() : sensor->getMaxAlarm()), stored);
    // No dataChanged is emitted, not even for an accepted entry.
    QCOMPARE(changed.size(), 0);
}

// Both corners of the reported range are the same cell, row 2 and column 9. A new value therefore
// repaints one cell and not the whole row.
void tst_RdmSensorTable::valueRepaintsOnlyActLevel()
{
    Rig rig;
    sensors(rig);
    RdmSensorTableModel model(&rig.control);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    rig.device->getSubDevice(3)->getRdmSensor(0)->updateValues(42, 0, 50, 0);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), model.index(2, 9));
    QCOMPARE(changed.at(0).at(1).value<QModelIndex>(), model.index(2, 9));
    QCOMPARE(cell(model, 2, 9), QStringLiteral("42"));
}

void tst_RdmSensorTable::refreshButtonsSendWithPriority()
{
    Rig rig;
    sensors(rig);
    RdmSensorTable table(&rig.control);
    // Routine traffic first; the sensor reads go ahead of it.
    rig.control.rdmGetDeviceInfo(rig.device);
    table.findChild<QPushButton *>("refreshAllButton")->click();
    QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 4);
    QCOMPARE(pidOf(sent.at(3)), quint16(0x0060));
    // A set, because the test fixes only which sensors are asked and not their order among
    // themselves. The sub-device number is part of each entry since sensor 0 exists twice.
    QSet<QPair<quint16, QByteArray>> asked;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(pidOf(sent.at(i)), quint16(0x0201));
        asked.insert({ScriptedArtNetNode::subDeviceOf(sent.at(i)), pdOf(sent.at(i))});
    }
    QCOMPARE(asked, (QSet<QPair<quint16, QByteArray>>{{0, hex("00")}, {0, hex("01")}, {3, hex("00")}}));

    // "Selected" with the sub-device's row.
    const QModelIndex proxyRow = table.proxy()->mapFromSource(table.model()->index(2, 0));
    table.tableView()->selectRow(proxyRow.row());
    table.findChild<QPushButton *>("refreshSelectedButton")->click();
    sent = rig.drain();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(ScriptedArtNetNode::subDeviceOf(sent.at(0)), quint16(3));
    table.tableView()->clearSelection();
    // With nothing selected the button sends nothing; it doesn't fall back to all rows.
    table.findChild<QPushButton *>("refreshSelectedButton")->click();
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);

    table.resize(1200, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QVERIFY(table.grab().save(testArtifactPath(QStringLiteral("RdmSensorTable.png"))));
}

// The caller owns the menu that buildContextMenu() returns. Without a selection it has no entries.
// The second row is added through the selection model because another selectRow() could replace
// the first.
void tst_RdmSensorTable::popupFollowsSelection()
{
    Rig rig;
    sensors(rig);
    RdmSensorTable table(&rig.control);
    std::unique_ptr<QMenu> empty(table.buildContextMenu());
    QVERIFY(empty->actions().isEmpty());
    table.tableView()->selectRow(0);
    table.tableView()->selectionModel()->select(table.proxy()->index(1, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    std::unique_ptr<QMenu> menu(table.buildContextMenu());
    QCOMPARE(menu->actions().size(), 1);
    QMenu *poll = menu->actions().at(0)->menu();
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Poll"));
    QCOMPARE(poll->actions().at(0)->text(), QStringLiteral("On"));
    QSignalSpy reset(table.model(), &QAbstractItemModel::modelReset);
    poll->actions().at(0)->trigger();
    // One reset for both rows together, not one for each.
    QCOMPARE(reset.size(), 1);
    QCOMPARE(rig.registry->rdmPollSensList().size(), 2);
}

// Lowering the sensor count replaces the records the model was built on, while the model still has
// its two rows. Row 0 has to find the new record of sensor 0, and row 1 has no sensor left and
// shows no value.
void tst_RdmSensorTable::replacedRecordsAreFollowed()
{
    Rig rig;
    rig.support({0x0201});
    rig.device->setSensorCount(2);
    RdmSensorTableModel model(&rig.control);
    // Fewer sensors reported: the device makes new records.
    rig.device->setSensorCount(1);
    QCOMPARE(cell(model, 0, 9), QStringLiteral("0"));
    QVERIFY(!model.index(1, 9).data().isValid());
    QVERIFY(model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Sent from the new record: the model has to react to it just as it did to the one it
    // replaced.
    rig.device->getRdmSensor(0)->updateValues(9, 0, 9, 0);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(cell(model, 0, 9), QStringLiteral("9"));
    // A sensor that is gone is not asked for.
    model.refreshAllSensorValues();
    QCOMPARE(rig.drain().size(), 1);
}

// The model exists before the registry is cleared and has to drop its rows by itself. Refreshing
// afterwards must not reach for the removed devices, and queues nothing.
void tst_RdmSensorTable::clearedRegistryEmptiesTheTable()
{
    Rig rig;
    sensors(rig);
    RdmSensorTableModel model(&rig.control);
    rig.registry->clearData();
    QCOMPARE(model.rowCount(), 0);
    model.refreshAllSensorValues();
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
}

// The tests need a full widget application, since the table is shown and grabbed.
QTEST_MAIN(tst_RdmSensorTable)
#include "tst_RdmSensorTable.moc"
