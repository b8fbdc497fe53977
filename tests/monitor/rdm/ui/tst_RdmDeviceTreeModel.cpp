/*
 * Checks the device list model against a controller, registry and scripted device supplied by a
 * test rig. Tests set values on the device objects and read them back through the model's data
 * roles, or call one of the model's bulk actions and inspect the requests that drain() returns.
 * Changes to a device reach the model's signals only after the event loop has run, so tests either
 * wait with QTRY macros or process events before they count signals. Bulk actions take a list of
 * cell indexes, which the model reduces to one device per row. Many rows of test data name columns
 * and parameter ids by plain number.
 */
#include "../control/RdmTestRig.h"

#include "PromptQueue.h"
#include "RdmDeviceTreeModel.h"
#include "RdmDimmerInfo.h"
#include "RdmDmxModeInfo.h"
#include "RdmPresetInfo.h"

#include <QBrush>
#include <QtTest>

using namespace RdmTest;

namespace {
// The destination UID of a request, as text.
QString dudOf(const ArtRdm &p)
{
    // The destination follows the sub-start code and the length byte, hence offset 2. The plain
    // copy relies on T_Uid having the same six-byte layout as the packet.
    T_Uid uid;
    std::memcpy(&uid, p.RdmData + 2, sizeof uid);
    return uid.toString();
}
} // namespace

class tst_RdmDeviceTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void announcedDevicesBecomeRows();
    void listedBeforeTheModelStillRefresh();
    void displayValues_data();
    void displayValues();
    void numbersSortAsNumbers();
    void tooltipLines_data();
    void tooltipLines();
    void tooltipEscapesDeviceTexts();
    void modeText_data();
    void modeText();
    void patchColoursAndFlags();
    void indexesResolveToOneDevicePerRow();
    void countsByOnlineState();
    void edits();
    void labelEditSendsOneSet();
    void clearRemovesRowsAndEmitsOnce();
    void updateRefreshesTheWholeRow();
    void registryClearedResets();

    void identifyOnThreeRows();
    void bulkActionBytes_data();
    void bulkActionBytes();
    void personalitiesOfOneModel();
    void differentModelsGiveNoLists();
    void lockStatesAndPinCheck();
    void confirmations_data();
    void confirmations();
    void splitterSettings();
    void patchMark();
    void windowsAreRequested();

private:
    // Setting the identify state stands in for a reply from the device: countsByOnlineState()
    // expects a device treated this way to count as online.
    static void makeOnline(RdmDevice *d) { d->setIdentifyState(false); }
    static void makeOffline(RdmDevice *d)
    {
        // Three keep-alive checks in a row with no reply in between are enough for the device to
        // count as offline.
        for (int i = 0; i < 3; ++i)
            d->checkKeepAliveStatus();
    }
    // Every selectable cell of the given rows, as the window passes them.
    static QModelIndexList rows(RdmDeviceTreeModel &model, const QList<int> &rowList)
    {
        // The order of rowList is kept, since several tests check that requests follow it. The DMX
        // column is not selectable, so a row gives 16 indexes out of 17 columns.
        QModelIndexList out;
        for (int row : rowList)
            for (int column = 0; column < model.columnCount(); ++column)
                if (model.flags(model.index(row, column)) & Qt::ItemIsSelectable)
                    out.append(model.index(row, column));
        return out;
    }
};

void tst_RdmDeviceTreeModel::initTestCase()
{
    // Signal arguments of custom types must be known to the Qt meta-type system before they can be
    // queued or stored in a QVariant.
    ArtNet::registerMetaTypes();
}

void tst_RdmDeviceTreeModel::cleanupTestCase()
{
    // The registry belongs to a process-wide object that outlives the single tests, so it is shut
    // down once, after the last of them.
    GlobalVar::instance()->shutdown();
}

void tst_RdmDeviceTreeModel::announcedDevicesBecomeRows()
{
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    // The spy is attached after the model has been built, so it counts only the two devices added
    // below and not the rig's own.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QCOMPARE(model.rowCount(), 1); // the rig's device, listed before the model
    RdmDevice *a = rig.addDevice(T_Uid::fromIds(0x1111, 1), 1, 1);
    RdmDevice *b = rig.addDevice(T_Uid::fromIds(0x1111, 2), 1, 1);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(inserted.size(), 2);
    QCOMPARE(model.index(1, RdmDeviceTreeModel::ColUid).data().toString(), a->getUid());
    QCOMPARE(model.index(2, RdmDeviceTreeModel::ColUid).data().toString(), b->getUid());
    // Registry index and model row agree: b was added as the third device and is found at 2 in
    // both.
    QCOMPARE(rig.registry->getRdmDevIndex(b), 2);
    // Announcing a listed device again adds nothing.
    rig.registry->addRdmDevice(a->getUid(), a);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(rig.registry->deviceCount(), 3);
    // Row 3 and column 17 are each one past the end. The model is a flat list, so an index has no
    // parent and a row has no children.
    QVERIFY(!model.index(3, 0).isValid());
    QVERIFY(!model.index(0, 17).isValid());
    QVERIFY(!model.parent(model.index(0, 0)).isValid());
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
}

void tst_RdmDeviceTreeModel::listedBeforeTheModelStillRefresh()
{
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    // The device existed before the model, so the model has to connect to it at construction and
    // not only when a device is announced. Without that, this spy would stay empty.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    rig.device->setComment(QStringLiteral("front of house"));
    // The refresh is delayed until the event loop runs, so a plain compare right after the setter
    // would still see no signal.
    QTRY_COMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), model.index(0, 0));
}

void tst_RdmDeviceTreeModel::displayValues_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<quint16>("startAddress");
    QTest::addColumn<quint32>("fixtureId");
    QTest::addColumn<bool>("supported"); // the model lists power, lamp state and lamp hours
    QTest::addColumn<QVariant>("expected");

    // Two start addresses have texts of their own: 0 reads "NS" and 0xFFFF reads "NA". Any real
    // address, such as 12, must come back as a number.
    QTest::newRow("DMX not set") << 10 << quint16(0) << 0u << false << QVariant(QStringLiteral("NS"));
    QTest::newRow("DMX no footprint") << 10 << quint16(0xFFFF) << 0u << false << QVariant(QStringLiteral("NA"));
    QTest::newRow("DMX 12") << 10 << quint16(12) << 0u << false << QVariant(12);
    QTest::newRow("ID none") << 1 << quint16(1) << 0u << false << QVariant(QString());
    QTest::newRow("ID 12") << 1 << quint16(1) << 12u << false << QVariant(12u);
    // Optional values come in pairs: the same value is set on the device in both rows, and only
    // the model's list of supported parameters decides whether the cell shows it or stays empty.
    QTest::newRow("lamp hours unlisted") << 13 << quint16(1) << 0u << false << QVariant(QString());
    QTest::newRow("lamp hours") << 13 << quint16(1) << 0u << true << QVariant(321u);
    QTest::newRow("power unlisted") << 11 << quint16(1) << 0u << false << QVariant(QString());
    QTest::newRow("power") << 11 << quint16(1) << 0u << true << QVariant(QStringLiteral("Standby"));
    QTest::newRow("lamp state unlisted") << 12 << quint16(1) << 0u << false << QVariant(QString());
    QTest::newRow("lamp state") << 12 << quint16(1) << 0u << true << QVariant(QStringLiteral("On"));
    QTest::newRow("state unknown") << 0 << quint16(1) << 0u << false << QVariant(1);
    QTest::newRow("port") << 4 << quint16(1) << 0u << false << QVariant(2);
    // The expected port 2 and universe 0x123 are the arguments the rig is built with in
    // displayValues().
    QTest::newRow("universe") << 9 << quint16(1) << 0u << false << QVariant(0x123);
    QTest::newRow("no peer: source") << 3 << quint16(1) << 0u << false << QVariant(QString());
    QTest::newRow("no peer: short name") << 5 << quint16(1) << 0u << false << QVariant(QString());
    QTest::newRow("node: source") << 3 << quint16(1) << 0u << false << QVariant(QStringLiteral("10.77.0.1"));
    QTest::newRow("node: short name") << 5 << quint16(1) << 0u << false << QVariant(QStringLiteral("ScriptedNode"));
}

void tst_RdmDeviceTreeModel::displayValues()
{
    QFETCH(int, column);
    QFETCH(quint16, startAddress);
    QFETCH(quint32, fixtureId);
    QFETCH(bool, supported);
    QFETCH(QVariant, expected);
    Rig rig(0x123, 2);
    // The rig's devices are found behind its node.
    if (QByteArray(QTest::currentDataTag()).startsWith("no peer"))
        rig.device->update(nullptr, rig.device->getPortNo(), rig.device->getUniverse());
    RdmDeviceTreeModel model(&rig.control);
    if (supported)
        rig.support({0x1010, 0x0403, 0x0401});
    rig.device->setDmxStartAddr(startAddress);
    rig.device->setFixtureId(fixtureId);
    // Hours, power and lamp state are set in each run, including the "unlisted" ones. An empty
    // cell therefore shows that the parameter is not supported, and not that the value is missing.
    rig.device->setLampHours(321);
    rig.device->setPowerState(Rdm::power_state_standby);
    rig.device->setLampState(Rdm::lamp_on);
    const QVariant value = model.index(0, column).data();
    // Comparing as text accepts 12 and "12" alike, so the type check that follows is needed to
    // tell a number from a string.
    QCOMPARE(value.toString(), expected.toString());
    // Numbers stay numbers so that the sort proxy orders them numerically.
    QCOMPARE(value.type() == QVariant::String, expected.type() == QVariant::String);
}

void tst_RdmDeviceTreeModel::numbersSortAsNumbers()
{
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    // The addresses are chosen so that the two orders differ: as text they would sort as 100, 20,
    // 9, as numbers they sort as 9, 20, 100.
    rig.device->setDmxStartAddr(100);
    rig.addDevice(T_Uid::fromIds(0x1112, 1), 1, 1)->setDmxStartAddr(9);
    rig.addDevice(T_Uid::fromIds(0x1112, 2), 1, 1)->setDmxStartAddr(20);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.sort(RdmDeviceTreeModel::ColDmx);
    QStringList order;
    for (int row = 0; row < 3; ++row)
        order << proxy.index(row, RdmDeviceTreeModel::ColDmx).data().toString();
    QCOMPARE(order, QStringList({"9", "20", "100"}));
}

void tst_RdmDeviceTreeModel::tooltipLines_data()
{
    QTest::addColumn<quint16>("pid");
    QTest::addColumn<QString>("line");

    // No fail mode record is set on the device, so even a supported fail mode reads "undefined".
    QTest::newRow("fail mode") << quint16(0x0141) << "<br />DMX fail mode: undefined";
    // The delay is set to 19 tenths of a second and is cut to whole seconds, which gives 1s. The
    // hold time is never set and reads 0.
    QTest::newRow("startup mode") << quint16(0x0142) << "<br />DMX start mode: S: No 3, D: 1s, H: 0, L: 7";
    QTest::newRow("curve") << quint16(0x0343) << "<br />Dimmer curve: Square law";
    // The identify mode has no line of its own; it is added in brackets after the identify state.
    // The short text " (" also occurs in the heading as " (Unknown)", so tooltipLines() treats
    // this row separately.
    QTest::newRow("identify mode") << quint16(0x1040) << " (";
    QTest::newRow("device hours") << quint16(0x0400) << "<br />Dev hours: 1001";
    QTest::newRow("lamp hours") << quint16(0x0401) << "<br />Lamp hours: 1002";
    QTest::newRow("lamp strikes") << quint16(0x0402) << "<br />Lamp strikes: 1003";
    QTest::newRow("lamp state") << quint16(0x0403) << "<br />Lamp state: ";
    QTest::newRow("lamp on mode") << quint16(0x0404) << "<br />Lamp On mode: ";
    QTest::newRow("power cycles") << quint16(0x0405) << "<br />Power cycles: 1004";
    QTest::newRow("power state") << quint16(0x1010) << "<br />Power state: Standby";
    QTest::newRow("display invert") << quint16(0x0500) << "<br />Display invert: Auto";
    QTest::newRow("display level") << quint16(0x0501) << "<br />Display level: 77";
    QTest::newRow("pan invert") << quint16(0x0600) << "<br />Pan invert: On";
    QTest::newRow("tilt invert") << quint16(0x0601) << "<br />Tilt invert: Off";
    QTest::newRow("factory defaults") << quint16(0x0090) << "<br />Factory default: On";
    QTest::newRow("lock state") << quint16(0x0641) << "<br />Lock state: Locked";
    QTest::newRow("endpoints") << quint16(0x0900) << "<br />Endpoints: 0";
}

void tst_RdmDeviceTreeModel::tooltipLines()
{
    QFETCH(quint16, pid);
    QFETCH(QString, line);
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    RdmDevice *d = rig.device;
    d->setDevHours(1001);
    d->setLampHours(1002);
    d->setLampStrikes(1003);
    d->setPowerCycles(1004);
    d->setPowerState(Rdm::power_state_standby);
    d->setDisplayInvert(2);
    d->setDisplayLevel(77);
    d->setPanInvert(true);
    d->setFactDef(true);
    d->setLockState(1);
    // Personality 1 is active and the dimmer record below names curve 2. The description "Square
    // law" is filed under exactly that pair, and with another pair the tooltip would not find it.
    d->setDmxPersAct(1);
    d->setDmxPersTot(2);
    auto *startup = new RdmDmxModeInfo;
    startup->setScene(3);
    startup->setDelay(19);
    startup->setLvl(7);
    d->setRdmDmxStartupModeInfo(startup);
    auto *dimmer = new RdmDimmerInfo;
    dimmer->setActiveCurve(2);
    d->setRdmDimmerInfo(dimmer);
    rig.container->addDevDimmerCurveDescr(rig.model(), 1, 2, QStringLiteral("Square law"));
    rig.container->addDevLockStateDescr(rig.model(), 1, QStringLiteral("Locked"));

    // The values are already set but the parameter is not yet listed for the model, so the line
    // must be absent now and appear after support() with no other change.
    const QString before = model.index(0, 6).data(Qt::ToolTipRole).toString();
    if (pid != 0x1040)
        QVERIFY2(!before.contains(line), qPrintable(before));
    // Every device answers IDENTIFY_DEVICE: that line is always there.
    QVERIFY(before.contains(QLatin1String("<br />Identify state: Off")));
    QVERIFY(before.contains(QLatin1String("DMX: Not set")));
    QVERIFY(before.startsWith(QStringLiteral("<b>UID: %1</b> (Unknown)<br /><br />Manufacturer: ").arg(d->getUid())));

    // Only the one parameter of this data row is added, so a line that hangs on the wrong
    // parameter id would be noticed.
    rig.support({pid});
    const QString after = model.index(0, 6).data(Qt::ToolTipRole).toString();
    QVERIFY2(after.contains(line), qPrintable(after));
    if (pid == 0x1040)
        QVERIFY(after.contains(QLatin1String("Identify state: Off (")));
}

void tst_RdmDeviceTreeModel::tooltipEscapesDeviceTexts()
{
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    // Tooltips are rich text, so markup in a label received from a device has to appear as literal
    // characters and must not be rendered as an image.
    rig.device->setSoftVerLabel(QStringLiteral("<img src=x>"));
    rig.device->setDmxStartAddr(0xFFFF);
    const QString tip = model.index(0, 0).data(Qt::ToolTipRole).toString();
    QVERIFY(tip.contains(QLatin1String("&lt;img src=x&gt;")));
    QVERIFY(!tip.contains(QLatin1String("<img")));
    QVERIFY(tip.contains(QLatin1String("DMX: NA")));
}

void tst_RdmDeviceTreeModel::modeText_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("hold");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");

    // Times are in tenths and are cut down, not rounded: 35 gives 3s. A hold of 0xFFFF reads
    // "Inf", and scene 0 reads "Off".
    QTest::newRow("off, infinite hold") << 0 << 35 << 0xFFFF << 255 << "S: Off, D: 3s, H: Inf, L: 255";
    // Scene 0xFFFF reads "All". An endless delay reads "Infs" because the unit is appended to it
    // like to a number, while the hold time carries no unit.
    QTest::newRow("all scenes") << 0xFFFF << 0xFFFF << 10 << 0 << "S: All, D: Infs, H: 1, L: 0";
    // A delay of 9 tenths is below one second and reads 0s.
    QTest::newRow("scene 2") << 2 << 9 << 0 << 12 << "S: No 2, D: 0s, H: 0, L: 12";
}

void tst_RdmDeviceTreeModel::modeText()
{
    QFETCH(int, scene);
    QFETCH(int, delay);
    QFETCH(int, hold);
    QFETCH(int, level);
    QFETCH(QString, text);
    RdmDmxModeInfo info;
    info.setScene(quint16(scene));
    info.setDelay(quint16(delay));
    info.setHold(quint16(hold));
    info.setLvl(quint16(level));
    QCOMPARE(RdmDeviceTreeModel::modeText(&info), text);
    // A null pointer is valid input and stands for a device that has no such record, as in the
    // fail mode line of the tooltip.
    QCOMPARE(RdmDeviceTreeModel::modeText(nullptr), QStringLiteral("undefined"));
}

void tst_RdmDeviceTreeModel::patchColoursAndFlags()
{
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    rig.device->setDmxStartAddr(10);
    const QModelIndex dmx = model.index(0, RdmDeviceTreeModel::ColDmx);
    // An address alone gives the cell no colour; the background comes from the patch state and is
    // confined to the DMX column.
    QVERIFY(!dmx.data(Qt::BackgroundRole).isValid());
    rig.device->setPatched(RdmSubDevice::Patched);
    QCOMPARE(dmx.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(88, 185, 87, 128));
    rig.device->setPatched(RdmSubDevice::PatchedByOther);
    QCOMPARE(dmx.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 162, 0, 128));
    QVERIFY(!model.index(0, RdmDeviceTreeModel::ColUid).data(Qt::BackgroundRole).isValid());
    // The DMX cell is never selected with its row.
    QCOMPARE(model.flags(dmx), Qt::ItemIsEnabled);
    // Column 8 holds the label and can be edited, whereas the UID in column 2 can be selected but
    // not changed.
    QCOMPARE(model.flags(model.index(0, 8)), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    QCOMPARE(model.flags(model.index(0, 2)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(model.index(0, 10).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter));
    QVERIFY(!model.index(0, 2).data(Qt::TextAlignmentRole).isValid());
    // An editor starts empty.
    QVERIFY(!model.index(0, 8).data(Qt::EditRole).isValid());
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("RDM UID"));
    QVERIFY(!model.headerData(2, Qt::Vertical).isValid());
    QCOMPARE(model.columnCount(), 17);
}

void tst_RdmDeviceTreeModel::indexesResolveToOneDevicePerRow()
{
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    RdmDevice *b = rig.addDevice(T_Uid::fromIds(0x1113, 1), 1, 1);
    RdmDevice *c = rig.addDevice(T_Uid::fromIds(0x1113, 2), 1, 1);
    // Three rows of 16 selectable cells make 48 indexes. They must shrink to three devices in the
    // order in which the rows first appear: 2, 0, 1.
    const QModelIndexList all = rows(model, {2, 0, 1});
    QCOMPARE(all.size(), 48);
    QCOMPARE(model.getRdmDevices(all), QList<RdmDevice *>({c, rig.device, b}));
    QModelIndexList shortNames;
    // The rows are valid, yet cells of the short name column alone resolve to no device. A
    // selection therefore has to contain more than this column, as rows() ensures.
    for (int row = 0; row < 3; ++row)
        shortNames << model.index(row, RdmDeviceTreeModel::ColShortName);
    QVERIFY(model.getRdmDevices(shortNames).isEmpty());
    QVERIFY(model.getRdmDevices({}).isEmpty());
}

void tst_RdmDeviceTreeModel::countsByOnlineState()
{
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    QSignalSpy counts(&model, &RdmDeviceTreeModel::devCountChanged);
    makeOnline(rig.device);
    makeOnline(rig.addDevice(T_Uid::fromIds(0x1114, 1), 1, 1));
    // This device gets neither a reply nor a keep-alive check, so it stays in the unknown state
    // and appears in the total only.
    rig.addDevice(T_Uid::fromIds(0x1114, 2), 1, 1);
    RdmDevice *off = rig.addDevice(T_Uid::fromIds(0x1114, 3), 1, 1);
    makeOffline(off);
    // Changes are taken once per event loop pass.
    QTRY_COMPARE(counts.isEmpty() ? QList<QVariant>() : counts.last(), QList<QVariant>({4, 2, 1}));
    // The state column gives 2 for online and 3 for offline; an unknown device gives 1, as
    // displayValues() checks.
    QCOMPARE(model.index(3, 0).data().toInt(), 3);
    QCOMPARE(model.index(0, 0).data().toInt(), 2);
    QVERIFY(!model.index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
}

void tst_RdmDeviceTreeModel::edits()
{
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("12")));
    QCOMPARE(model.index(0, 1).data().toUInt(), 12u);
    // A true result does not mean that the text was taken: "abc" is no number, so the fixture id
    // remains 12.
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("abc")));
    QCOMPARE(rig.device->fixtureId(), 12u);
    QVERIFY(model.setData(model.index(0, 15), QStringLiteral("Truss 2")));
    QCOMPARE(rig.device->getLocation(), QStringLiteral("Truss 2"));
    QVERIFY(model.setData(model.index(0, 16), QStringLiteral("spare")));
    QCOMPARE(model.index(0, 16).data().toString(), QStringLiteral("spare"));
    // Only the edit role is accepted, and an invalid index is refused.
    QVERIFY(!model.setData(model.index(0, 16), QStringLiteral("x"), Qt::DisplayRole));
    QVERIFY(!model.setData(QModelIndex(), QStringLiteral("x")));
    QVERIFY(model.setData(model.index(0, 6), QStringLiteral("x")));
    // Program-only values are never sent.
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
}

void tst_RdmDeviceTreeModel::labelEditSendsOneSet()
{
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    rig.support({0x0082});
    rig.device->setLabel(QStringLiteral("old"));
    QVERIFY(model.setData(model.index(0, 8), QStringLiteral("Stage left")));
    // The cell still shows the old label after the edit, because the change is only a request
    // until the device has answered it.
    QCOMPARE(model.index(0, 8).data().toString(), QStringLiteral("old"));
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(pidOf(sent.at(0)), quint16(0x0082));
    QCOMPARE(sent.at(0).RdmData[19], quint8(0x30));
    // "Stage left" has 10 characters, so a length of 11 takes in the terminating zero byte, which
    // is sent along with the text.
    QCOMPARE(pdOf(sent.at(0)), QByteArray("Stage left", 11));
    // No text is passed here, so the new label shown afterwards must be the one the controller
    // kept from the edit.
    rig.set(0x0082);
    QCOMPARE(model.index(0, 8).data().toString(), QStringLiteral("Stage left"));
}

void tst_RdmDeviceTreeModel::clearRemovesRowsAndEmitsOnce()
{
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    RdmDevice *b = rig.addDevice(T_Uid::fromIds(0x1115, 1), 1, 1);
    RdmDevice *c = rig.addDevice(T_Uid::fromIds(0x1115, 2), 1, 1);
    QSignalSpy counts(&model, &RdmDeviceTreeModel::devCountChanged);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Rows 0 and 2 are not adjacent, so they leave in two separate removals, and the first must
    // not shift the meaning of the second. The count is reported once, after both, with the final
    // total of 1.
    model.clearRdmDevice(rows(model, {0, 2}));
    QCOMPARE(removed.size(), 2);
    QCOMPARE(counts.size(), 1);
    QCOMPARE(counts.at(0).at(0).toInt(), 1);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 2).data().toString(), b->getUid());
    // Clearing takes the device out of the registry as well as the model. The test goes on using
    // c, so it relies on clearing not deleting the device object.
    QVERIFY(!rig.registry->getRdmDevice(c->getUid()));
    // The node's next table of devices brings it back as a new row.
    rig.registry->addRdmDevice(c->getUid(), c);
    QCOMPARE(model.rowCount(), 2);
}

void tst_RdmDeviceTreeModel::updateRefreshesTheWholeRow()
{
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    rig.addDevice(T_Uid::fromIds(0x1116, 1), 1, 1)->setLabel(QStringLiteral("b"));
    // Delivers the refresh still pending from the setup, so that it is not counted by the spies
    // attached next.
    QCoreApplication::processEvents();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy counts(&model, &RdmDeviceTreeModel::devCountChanged);
    // A reply sets field after field: the row is refreshed once.
    rig.device->setLabel(QStringLiteral("new"));
    rig.device->setDmxStartAddr(7);
    rig.device->setDmxFootprint(3);
    // Three setters have run, but nothing is emitted until the event loop turns. The single signal
    // that follows covers columns 0 to 16 of that row.
    QCOMPARE(changed.size(), 0);
    QTRY_COMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), model.index(0, 0));
    QCOMPARE(changed.at(0).at(1).value<QModelIndex>(), model.index(0, 16));
    QCOMPARE(counts.size(), 1);
    // A sub-device's own changes do not reach the list.
    rig.device->setSubDeviceCount(1);
    rig.device->addSubDevice(1);
    // Adding a sub-device may refresh the row of its root device. That signal is let through and
    // discarded first, so the count below concerns the sub-device's label alone.
    QCoreApplication::processEvents();
    changed.clear();
    rig.device->getSubDevice(1)->setLabel(QStringLiteral("sub"));
    QCoreApplication::processEvents();
    QCOMPARE(changed.size(), 0);
}

void tst_RdmDeviceTreeModel::registryClearedResets()
{
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    rig.registry->clearData();
    // Clearing the registry is reported as one model reset and not as row removals, so views drop
    // their stored indexes at once.
    QCOMPARE(reset.size(), 1);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.index(0, 0).data().isValid());
}

// Bulk actions.

void tst_RdmDeviceTreeModel::identifyOnThreeRows()
{
    Rig rig(0x0123, 2);
    RdmDeviceTreeModel model(&rig.control);
    RdmDevice *b = rig.addDevice(T_Uid::fromIds(0x1234, 0x56789ABC), 0x0123, 2);
    rig.addDevice(T_Uid::fromIds(0x1234, 0x56789ABD), 0x0123, 2);
    // The rows are passed as 1, 2, 0 to show that requests leave in selection order and not in row
    // order: the first packet goes to row 1 and the third to row 0.
    model.identifyRdmDevice(rows(model, {1, 2, 0}), Rdm::offon_on);
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 3);
    const quint8 expected[] = {
        'A', 'r', 't', '-', 'N', 'e', 't', 0, // ID
        0x00, 0x83,                           // OpCode ArtRdm, little-endian
        0, 14,                                // protocol version
        1,                                    // RdmVer
        0, 0, 0, 0, 0, 0, 0, 0,               // filler and spare
        0x01,                                 // Net: universe bits 8..14
        0,                                    // Command: process
        0x23,                                 // Address: universe low byte
        0x01,                                 // sub-start code
        25,                                   // L = 24 + PDL
        0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC,   // destination: the device of row 1
        0x7F, 0xF0, 0x01, 0x02, 0x03, 0x04,   // source: the controller
        0,                                    // transaction number
        2,                                    // port id
        0,                                    // message count
        0x00, 0x00,                           // root device
        0x30,                                 // SET_COMMAND
        0x10, 0x00,                           // IDENTIFY_DEVICE
        1,                                    // PDL
        0x01,                                 // on
    };
    // The comparison starts at the beginning of the structure, so ArtRdm has to be laid out in
    // memory just as on the wire. It covers 48 bytes and ends with the parameter data; the RDM
    // checksum behind it is not compared.
    const QByteArray first(reinterpret_cast<const char *>(&sent.at(0)), sizeof expected);
    QCOMPARE(first.toHex(' '), QByteArray(reinterpret_cast<const char *>(expected), sizeof expected).toHex(' '));
    QCOMPARE(dudOf(sent.at(0)), b->getUid());
    QCOMPARE(dudOf(sent.at(2)), rig.device->getUid());
    // QByteArray(1, 1) is one byte of value 0x01, the "on" value, and not a two-byte array.
    for (const ArtRdm &p : sent)
        QCOMPARE(pdOf(p), QByteArray(1, 1));
}

void tst_RdmDeviceTreeModel::bulkActionBytes_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<quint16>("pid");
    QTest::addColumn<QByteArray>("pd");

    QTest::newRow("identify off") << 0 << quint16(0x1000) << hex("00");
    QTest::newRow("identify mode loud") << 1 << quint16(0x1040) << hex("ff");
    QTest::newRow("lamp on") << 2 << quint16(0x0403) << hex("01");
    QTest::newRow("lamp off") << 3 << quint16(0x0403) << hex("00");
    QTest::newRow("display invert auto") << 4 << quint16(0x0500) << hex("02");
    QTest::newRow("display level 128") << 5 << quint16(0x0501) << hex("80");
    QTest::newRow("pan invert on") << 6 << quint16(0x0600) << hex("01");
    QTest::newRow("tilt invert off") << 7 << quint16(0x0601) << hex("00");
    QTest::newRow("pan/tilt swap on") << 8 << quint16(0x0602) << hex("01");
    // Refresh is the one action in this table that reads: it sends a GET of 0x0060 without data,
    // where the others send a SET with one byte.
    QTest::newRow("refresh") << 9 << quint16(0x0060) << QByteArray();
}

void tst_RdmDeviceTreeModel::bulkActionBytes()
{
    QFETCH(int, action);
    QFETCH(quint16, pid);
    QFETCH(QByteArray, pd);
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    rig.support({0x1000, 0x1040, 0x0403, 0x0500, 0x0501, 0x0600, 0x0601, 0x0602});
    // The same manufacturer id lets the second device share the rig device's model, so the
    // parameters listed above hold for both rows.
    rig.addDevice(T_Uid::fromIds(rig.device->getEstaMan(), 0x99), 0x0123, 2);
    const QModelIndexList both = rows(model, {0, 1});
    switch (action) {
    case 0: model.identifyRdmDevice(both, Rdm::offon_off); break;
    case 1: model.setIdentifyMode(both, Rdm::identify_mode_loud); break;
    case 2: model.setLampState(both, true); break;
    case 3: model.setLampState(both, false); break;
    case 4: model.setDisplayInvert(both, 2); break;
    case 5: model.setDisplayLevel(both, 128); break;
    case 6: model.setPanInvert(both, true); break;
    case 7: model.setTiltInvert(both, false); break;
    case 8: model.setPanTiltSwap(both, true); break;
    case 9: model.refreshRdmDevice(both); break;
    }
    // Normal priority: behind what waits already.
    QCOMPARE(rig.registry->getRdmMessageCount(), 2);
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 2);
    for (const ArtRdm &p : sent) {
        QCOMPARE(pidOf(p), pid);
        // 0x20 is GET_COMMAND and 0x30 is SET_COMMAND.
        QCOMPARE(p.RdmData[19], quint8(pid == 0x0060 ? 0x20 : 0x30));
        QCOMPARE(ScriptedArtNetNode::subDeviceOf(p), quint16(0));
        QCOMPARE(pdOf(p), pd);
    }
}

void tst_RdmDeviceTreeModel::personalitiesOfOneModel()
{
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    const QModelIndexList one = rows(model, {0});
    QVERIFY(model.getPersonalities(one).isEmpty()); // model does not list DMX_PERSONALITY
    rig.support({0x00E0, 0x0343});
    rig.device->setDmxPersTot(3);
    rig.device->setDmxPersAct(2);
    // The arguments after the model are the personality number, its footprint and its name. The
    // list shows name and footprint, so personality 2 with 4 slots becomes "RGBW (4)".
    rig.container->addDevDmxPers(rig.model(), 1, 1, QStringLiteral("1 channel"));
    rig.container->addDevDmxPers(rig.model(), 2, 4, QStringLiteral("RGBW"));
    rig.container->addDevDmxPers(rig.model(), 3, 8, QStringLiteral("Extended"));
    QCOMPARE(model.getPersonalities(one), QStringList({"1 channel (1)", "RGBW (4)", "Extended (8)"}));
    // Dimmer curves are filed per personality. These belong to number 2, the active one, which is
    // why they appear in the list.
    rig.container->setDevNoDimmerCurves(rig.model(), 2, 2);
    rig.container->addDevDimmerCurveDescr(rig.model(), 2, 1, QStringLiteral("Linear"));
    rig.container->addDevDimmerCurveDescr(rig.model(), 2, 2, QStringLiteral("Square"));
    QCOMPARE(model.getDimCurves(one), QStringList({"Linear", "Square"}));

    // Personalities count from 1 up to the total of 3, so 4 and 0 fall just outside on either side
    // and send nothing.
    model.setPersonality(one, 4);
    model.setPersonality(one, 0);
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
    model.setPersonality(one, 2);
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(pidOf(sent.at(0)), quint16(0x00E0));
    QCOMPARE(pdOf(sent.at(0)), hex("02"));

    // Curves: out of the list nothing, else SET CURVE with the number (the
    // controller keeps the pending curve in the device's dimmer record).
    rig.device->setRdmDimmerInfo(new RdmDimmerInfo);
    // The active personality has two curves, so 3 is just past the end and 0 just before the
    // first.
    model.setDimCurve(one, 3);
    model.setDimCurve(one, 0);
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
    model.setDimCurve(one, 2);
    const QList<ArtRdm> curve = rig.drain();
    QCOMPARE(curve.size(), 1);
    QCOMPARE(pidOf(curve.at(0)), quint16(0x0343));
    QCOMPARE(pdOf(curve.at(0)), hex("02"));
    // The position in this list is the value to send: "Auto" is at 2, the number that the display
    // invert row in bulkActionBytes_data() passes.
    QCOMPARE(model.getInvertValues(), QStringList({"Off", "On", "Auto"}));
}

void tst_RdmDeviceTreeModel::differentModelsGiveNoLists()
{
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    // The first model gets the list parameters and lock states, so the lock list further down is
    // empty because of the mixed selection and not for lack of data. Row 0 alone does give one.
    rig.support({0x00E0, 0x0343, 0x0641, 0x0403});
    rig.device->setDmxPersTot(2);
    rig.container->setDevNoLockStates(rig.model(), 2);
    RdmDevice *other = rig.addDevice(T_Uid::fromIds(freshManufacturer(), 1), 1, 1);
    // Lamp state is the only parameter the two models have in common, which is enough for
    // canSetLampState() on the pair.
    rig.container->addDevSupParam(other->getUniqueModelId(), 0x0403);
    const QModelIndexList both = rows(model, {0, 1});
    QVERIFY(model.getPersonalities(both).isEmpty());
    QVERIFY(model.getDimCurves(both).isEmpty());
    QVERIFY(model.getLockStates(both).isEmpty());
    QVERIFY(!model.getLockStates(rows(model, {0})).isEmpty());
    // The supported-parameter checks look at each device's own model.
    QVERIFY(model.canSetLampState(both));
    QVERIFY(!model.canSetPanInvert(both));
    // An empty selection is refused, although no device in it lacks the parameter.
    QVERIFY(!model.canSetLampState({}));
}

void tst_RdmDeviceTreeModel::lockStatesAndPinCheck()
{
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    rig.support({0x0641, 0x0640});
    // One lock state reported besides state 0, unlocked.
    rig.container->setDevNoLockStates(rig.model(), 1);
    rig.container->addDevLockStateDescr(rig.model(), 0, QStringLiteral("Unlocked"));
    rig.container->addDevLockStateDescr(rig.model(), 1, QStringLiteral("Locked"));
    // Sharing the manufacturer id makes the twin the same model, which getLockStates() needs to
    // return a list for the pair.
    RdmDevice *twin = rig.addDevice(T_Uid::fromIds(rig.device->getEstaMan(), 0x77), 1, 1);
    const QModelIndexList both = rows(model, {0, 1});
    QCOMPARE(model.getLockStates(both), QStringList({"Unlocked", "Locked"}));
    QVERIFY(model.canSetLockPin(both));
    // One locked device is enough to rule out a PIN change for the whole selection, even though
    // the other is still unlocked.
    twin->setLockState(1);
    QVERIFY(!model.canSetLockPin(both));
}

void tst_RdmDeviceTreeModel::confirmations_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<quint16>("pid");
    QTest::addColumn<QByteArray>("pd");

    // Factory defaults is a SET without data. The other two carry the number passed to the model's
    // method, 0xFF for the reset and 2 for standby, as a single byte.
    QTest::newRow("factory defaults") << 0 << "Set factory defaults" << quint16(0x0090) << QByteArray();
    QTest::newRow("reset cold") << 1 << "Reset device" << quint16(0x1001) << hex("ff");
    QTest::newRow("power standby") << 2 << "Power state" << quint16(0x1010) << hex("02");
}

void tst_RdmDeviceTreeModel::confirmations()
{
    QFETCH(int, action);
    QFETCH(QString, title);
    QFETCH(quint16, pid);
    QFETCH(QByteArray, pd);
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    rig.support({0x0090, 0x1001, 0x1010});
    rig.addDevice(T_Uid::fromIds(rig.device->getEstaMan(), 0x1117), 1, 1);
    const QModelIndexList both = rows(model, {0, 1});
    // The same action runs twice, first answered with No and then with Yes, so the answer is the
    // only difference between sending nothing and sending two requests.
    auto run = [&] {
        switch (action) {
        case 0: model.setFactoryDefaults(both); break;
        case 1: model.setResetDevice(both, 0xFF); break;
        case 2: model.setPowerDevice(both, 2); break;
        }
    };
    PromptQueue prompts;
    // The answer has to be queued before run(), because the question is raised inside the model's
    // call.
    prompts.answerButton(QMessageBox::No);
    run();
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.at(0).kind, Prompt::Kind::Warning);
    QCOMPARE(prompts.requests.at(0).title, title);
    QCOMPARE(prompts.requests.at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
    prompts.answerButton(QMessageBox::Yes);
    run();
    const QList<ArtRdm> sent = rig.drain();
    // One question covers the whole selection, but each of the two devices gets its own request.
    QCOMPARE(sent.size(), 2);
    for (const ArtRdm &p : sent) {
        QCOMPARE(pidOf(p), pid);
        QCOMPARE(pdOf(p), pd);
    }
    // Asked even when nothing is selected; Yes then sends nothing.
    prompts.answerButton(QMessageBox::Yes);
    model.setFactoryDefaults({});
    // The three questions are the refused one, the accepted one and the one for the empty
    // selection.
    QCOMPARE(prompts.requests.size(), 3);
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
}

void tst_RdmDeviceTreeModel::splitterSettings()
{
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    // Builds a device of the one model that the splitter actions accept. Each one gets its own
    // records, with values that can be recognised again in the packets checked below.
    auto splitter = [&rig](quint32 id, quint32 version) {
        RdmDevice *d = rig.addDevice(T_Uid::fromIds(Rdm::corvaneEstaId, id), 1, 1);
        d->setDeviceModelId(Rdm::kestrixModelIdA);
        d->setSoftwareVersionId(version);
        // This comes after the model and software version have been set, and the supported
        // parameters are then filed under the id it leaves behind.
        d->setUniqueModelId();
        auto *fail = new RdmDmxModeInfo;
        fail->setDelay(20);
        fail->setHold(0xFFFF);
        d->setRdmDmxFailModeInfo(fail);
        auto *startup = new RdmDmxModeInfo;
        startup->setDelay(5);
        startup->setHold(6);
        startup->setLvl(7);
        d->setRdmDmxStartupModeInfo(startup);
        d->rdmPresetInfo = new RdmPresetInfo;
        d->rdmPresetInfo->maxFadeTime = 50;
        d->rdmPresetInfo->maxWaitTime = 100;
        for (quint16 pid : {0x0141, 0x0142, 0x1030})
            rig.container->addDevSupParam(d->getUniqueModelId(), pid);
        return d;
    };
    // The two devices differ only in UID and software version, 4 against 5. They take rows 1 and
    // 2, behind the rig's own device, which is no splitter.
    splitter(0x4001, 4);
    RdmDevice *v5 = splitter(0x4002, 5);
    const QModelIndexList both = rows(model, {1, 2});
    const QModelIndexList second = rows(model, {2});
    QVERIFY(model.canKestrix(both));
    QVERIFY(!model.canKestrix(rows(model, {0, 2})));
    // One device with version 4 in the selection makes the check fail, while version 5 alone
    // passes.
    QVERIFY(!model.canSetDMXFailMode(both));
    QVERIFY(model.canSetDMXFailMode(second));
    QVERIFY(model.canSetDMXStartupMode(second));
    QVERIFY(model.canCaptureDMXSnapshot(second));

    // The actions get both devices even though the check above refuses the pair. They must pass
    // over version 4 and send to version 5 only, so four calls give four packets and not eight.
    model.setDMXFailMode(both, Rdm::kestrix_failmode_resend_last);
    model.setDMXStartupMode(both, Rdm::kestrix_startup_send_snapshot);
    model.setDMXStartupMode(both, Rdm::kestrix_startup_do_nothing);
    model.captureDMXSnapshot(both);
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 4);
    for (const ArtRdm &p : sent)
        QCOMPARE(dudOf(p), v5->getUid());
    QCOMPARE(pidOf(sent.at(0)), quint16(0x0141));
    // Scene 1 comes from the mode that was chosen; the rest is taken from the device's fail mode
    // record: delay 20 is 0x0014, hold 0xFFFF, and the level that was never set is 0.
    QCOMPARE(pdOf(sent.at(0)), hex("0001" "0014" "ffff" "00"));
    QCOMPARE(pidOf(sent.at(1)), quint16(0x0142));
    // Both startup packets repeat delay 5, hold 6 and level 7 from the startup record. Only the
    // scene differs, 2 for the snapshot and 0 for doing nothing.
    QCOMPARE(pdOf(sent.at(1)), hex("0002" "0005" "0006" "07"));
    QCOMPARE(pdOf(sent.at(2)), hex("0000" "0005" "0006" "07"));
    QCOMPARE(pidOf(sent.at(3)), quint16(0x1030));
    // The snapshot goes to scene 2. The longest fade time, 50 or 0x0032, is used for fading both
    // up and down, and the longest wait time, 100 or 0x0064, comes last.
    QCOMPARE(pdOf(sent.at(3)), hex("0002" "0032" "0032" "0064"));
}

void tst_RdmDeviceTreeModel::patchMark()
{
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    rig.device->setDmxStartAddr(1);
    RdmDevice *none = rig.addDevice(T_Uid::fromIds(0x1118, 1), 1, 1);
    // 0xFFFF is the start address of a device without a footprint, so there is nothing to patch
    // and no mark may be set on it.
    none->setDmxStartAddr(0xFFFF);
    RdmDevice *third = rig.addDevice(T_Uid::fromIds(0x1118, 2), 1, 1);
    third->setDmxStartAddr(40);
    model.setPatchMark(rows(model, {2}), 1);
    QCOMPARE(third->getPatched(), RdmSubDevice::Patched);
    QCOMPARE(rig.device->getPatched(), RdmSubDevice::NotPatched);
    // Unlike the other actions, an empty selection here means the whole list and not nothing: the
    // device in row 0 gets its mark, while the one without an address is passed over.
    model.setPatchMark({}, 1);
    QCOMPARE(rig.device->getPatched(), RdmSubDevice::Patched);
    QCOMPARE(none->getPatched(), RdmSubDevice::NotPatched);
    // A value of 0 takes the mark away again. Marks exist in the program only, so the request
    // queue stays empty throughout.
    model.setPatchMark(rows(model, {0}), 0);
    QCOMPARE(rig.device->getPatched(), RdmSubDevice::NotPatched);
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
}

void tst_RdmDeviceTreeModel::windowsAreRequested()
{
    Rig rig;
    RdmDeviceTreeModel model(&rig.control);
    RdmDevice *b = rig.addDevice(T_Uid::fromIds(0x1119, 1), 1, 1);
    QSignalSpy control(&model, &RdmDeviceTreeModel::controlPanelRequested);
    QSignalSpy status(&model, &RdmDeviceTreeModel::statusListRequested);
    // With no device selected neither signal is emitted, so no empty window is asked for.
    model.controlRdmDevice({});
    model.showStatusRdmDevice({});
    QCOMPARE(control.size() + status.size(), 0);
    // The control panel receives the whole selection in the order given, here row 1 before row 0.
    // The status list takes one device, the first of the selection.
    model.controlRdmDevice(rows(model, {1, 0}));
    QCOMPARE(control.at(0).at(0).value<QList<RdmDevice *>>(), QList<RdmDevice *>({b, rig.device}));
    model.showStatusRdmDevice(rows(model, {1, 0}));
    QCOMPARE(status.at(0).at(0).value<RdmDevice *>(), b);
}

QTEST_MAIN(tst_RdmDeviceTreeModel)
#include "tst_RdmDeviceTreeModel.moc"
