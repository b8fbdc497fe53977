/*
 * Tests SwitchModel, both as built from a port count and a name and as read from JSON. Edits to
 * groups, ports and the model itself drive the checks: duplicate or out-of-range VLAN ids end up
 * in vidError and Err_S_VID, PTP and AVB push each other out, and tracked edits raise isChanged.
 * For stored documents, readSwitch() builds the model while a message handler collects the names
 * of absent keys in missingKeyLines. That works only because initTestCase() has switched the debug
 * lines on. Other tests cover the written JSON, Group and SwitchPort on their own, and access from
 * QML.
 */
#include "SwitchModel.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// At file scope because a Qt message handler is a plain function and can carry no state of its
// own. readSwitch() empties it, so it describes the latest read only.
QStringList missingKeyLines;

void collectMissingKeys(QtMsgType, const QMessageLogContext&, const QString& message)
{
    const QString prefix = QStringLiteral("Key is not defined in JSON profile: ");
    if (message.startsWith(prefix))
        missingKeyLines << message.mid(prefix.size());
}

// Reads a hand-written device object and records the missing-key lines.
std::unique_ptr<SwitchModel> readSwitch(const QByteArray& document)
{
    // Text that does not parse gives an empty object, so a slip in a test document shows up as a
    // full list of missing keys rather than as a parse error.
    QJsonObject json = QJsonDocument::fromJson(document).object();
    missingKeyLines.clear();
    // The handler is in place for the constructor alone. The previous one goes back before the
    // caller compares anything, so that failures are reported as usual.
    const QtMessageHandler previous = qInstallMessageHandler(collectMissingKeys);
    auto model = std::make_unique<SwitchModel>(json);
    qInstallMessageHandler(previous);
    return model;
}

// Returns the rows, in ascending order, whose property reads as true. The property is looked up by
// name at run time: a misspelt name gives an invalid variant, which counts as false, and so an
// empty list.
QList<int> groupsWhere(const SwitchModel& model, const char* property)
{
    QList<int> rows;
    for (int i = 0; i < model.get_groupModel()->count(); ++i) {
        if (model.get_groupModel()->at(i)->property(property).toBool())
            rows << i;
    }
    return rows;
}

// The order counts: the lists of missing keys are compared element by element, so this has to
// follow the order in which the constructor reports them. groupModel and portModel are not here
// because their absence is not logged.
const QStringList ScalarKeys = {
    "name", "version", "id", "description", "dhcpEnabled", "ipAddress", "netmask", "gateway", "newPassword",
    "confirmPassword", "useGlobalPassword", "ledBrightness", "poeManagement", "poePowerBudget",
    "unknownFloodingEnabled", "snmpEnabled", "useGlobalGroups",
};

} // namespace

using Edits = QList<QPair<int, int>>;

class tst_SwitchModel : public QObject
{
    Q_OBJECT

private slots:
    // The lines these tests read are diagnostic lines, off by default.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("plannex.switch.debug=true")); }

    void newSwitchForCatalogueEntry()
    {
        SwitchModel model(10, "Stramor 10");
        QCOMPARE(model.get_name(), QString("Stramor 10"));
        // The description is a fixed word followed by the name. With no name, as for the empty
        // object in handWrittenDocuments_data(), the word stands alone.
        QCOMPARE(model.get_description(), QString("Corvane Stramor 10"));
        QCOMPARE(model.getVersion(), QString("2.6"));
        QCOMPARE(model.get_ipAddress(), QString("192.168.1.1"));
        QCOMPARE(model.get_netmask(), QString("255.255.0.0"));
        QCOMPARE(model.get_ledBrightness(), 2);
        QCOMPARE(model.get_poeManagement(), QString("LLDP"));
        QCOMPARE(model.get_poePowerBudget(), QString("Reserved"));
        QVERIFY(model.get_unknownFloodingEnabled());
        QVERIFY(model.get_isChanged());
        // Follows from the default groups: the management group starts with PTP on, and no group
        // starts with AVB.
        QVERIFY(model.hasPtpGroup());
        QVERIFY(!model.hasAvbGroup());
        QCOMPARE(int(model.get_hasError()), 0);

        QCOMPARE(model.get_groupModel()->count(), 21);
        QStringList names;
        QList<int> vids;
        for (Group* group : model.get_groupModel()->toList()) {
            names << group->get_name();
            vids << group->get_vid();
            QVERIFY(group->get_taggedManagement() && group->get_snoopingEnabled() && group->get_querierEnabled());
            QCOMPARE(group->get_linkCost(), QString("Auto (Manyway)"));
            QCOMPARE(group->get_mode(), QString("E2E"));
        }
        QCOMPARE(names.mid(0, 4), QStringList({"ISL", "Management", "Group02", "Group03"}));
        QCOMPARE(names.last(), QString("Group20"));
        // From row 2 on, the VLAN id is the row times 100: row 2 has 200 and row 20 has 2000. The
        // conflict tests build on these numbers. The first two rows share VLAN 1 without an error.
        QCOMPARE(vids.mid(0, 4), QList<int>({1, 1, 200, 300}));
        QCOMPARE(vids.last(), 2000);
        QCOMPARE(groupsWhere(model, "isISL"), QList<int> {0});
        QCOMPARE(groupsWhere(model, "isManagement"), QList<int> {1});
        QCOMPARE(groupsWhere(model, "ptpEnabled"), QList<int> {1});

        QCOMPARE(model.get_portModel()->count(), 10);
        for (int i = 0; i < 10; ++i) {
            SwitchPort* port = model.get_portModel()->at(i);
            QCOMPARE(port->get_port(), i + 1);
            QCOMPARE(port->get_legend(), QString("Port %1").arg(i + 1));
            QCOMPARE(port->get_speed(), QString("Auto"));
            QVERIFY(port->get_loopway() && port->get_poe() && !port->get_rmon());
            QCOMPARE(port->get_priority(), QString("Low"));
            QCOMPARE(port->get_groupIndex(), 1);
        }
    }

    void propertyOrder()
    {
        const QMetaObject& meta = SwitchModel::staticMetaObject;
        QStringList names;
        // propertyOffset() skips what SwitchModel inherits, so name, version, isChanged and
        // hasError do not appear. The list is compared in order: adding, removing or moving a
        // property fails here.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            names << meta.property(i).name();
        QCOMPARE(names, QStringList({"id", "description", "dhcpEnabled", "ipAddress", "netmask", "gateway",
                                     "newPassword", "confirmPassword", "useGlobalPassword", "ledBrightness",
                                     "poeManagement", "poePowerBudget", "unknownFloodingEnabled", "snmpEnabled",
                                     "groupModel", "useGlobalGroups", "portModel", "linkCostModel", "speedModel",
                                     "poePriorityModel", "poeManagementModel", "poePowerBudgetModel",
                                     "hasPtpGroup", "hasAvbGroup"}));
    }

    void optionLists_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("uids");
        QTest::addColumn<QStringList>("french");
        // The uids are the values that get stored, and the last column is what a French user sees.
        // Some texts are the same in both, such as Auto (Manyway).
        QTest::newRow("link cost") << QByteArray("linkCostModel") << QStringList({"Auto (Manyway)", "Path Cost (RSTP)"})
                                   << QStringList({"Auto (Manyway)", "Coût de chemin (RSTP)"});
        QTest::newRow("speed") << QByteArray("speedModel")
                               << QStringList({"Disabled", "Auto", "10Mbps HDX", "10Mbps FDX", "100Mbps HDX",
                                               "100Mbps FDX", "1Gbps FDX"})
                               << QStringList({"Désactivé", "Auto", "10 Mbit/s semi-duplex", "10 Mbit/s duplex intégral",
                                               "100 Mbit/s semi-duplex", "100 Mbit/s duplex intégral",
                                               "1 Gbit/s duplex intégral"});
        QTest::newRow("priority") << QByteArray("poePriorityModel") << QStringList({"Low", "High", "Critical"})
                                  << QStringList({"Basse", "Haute", "Critique"});
        QTest::newRow("PoE management") << QByteArray("poeManagementModel") << QStringList({"Class", "LLDP"})
                                        << QStringList({"Classe", "LLDP"});
        QTest::newRow("PoE budget") << QByteArray("poePowerBudgetModel") << QStringList({"Consumption", "Reserved"})
                                    << QStringList({"Consommation", "Réservée"});
    }
    void optionLists()
    {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, uids);
        QFETCH(QStringList, french);
        // Returns void because QVERIFY and QCOMPARE leave the enclosing function with a plain
        // return. A failure inside therefore ends only the lambda: the row is marked as failed,
        // but optionLists() carries on.
        const auto names = [&](const SwitchModel& model, QStringList* shown, QStringList* stored) {
            auto* options = model.property(list).value<QQmlObjectListModelBase*>();
            QVERIFY(options);
            QCOMPARE(options->parent(), &model);
            for (int i = 0; i < options->count(); ++i) {
                auto* option = qobject_cast<SwitchHelperModel*>(options->get(i));
                QVERIFY(option->get_enabled());
                QCOMPARE(options->data(options->index(i), Qt::DisplayRole).toString(), option->get_name());
                // get() finds an item by row or by uid, and both ways must lead to the same
                // object.
                QCOMPARE(options->get(option->get_uid()), option);
                *shown << option->get_name();
                *stored << option->get_uid();
            }
        };
        QStringList shown, stored;
        names(SwitchModel(), &shown, &stored);
        QCOMPARE(stored, uids);
        QCOMPARE(shown, uids);

        QTranslator translator;
        QVERIFY(translator.load("plancore_fr", PLANCORE_QM_DIR));
        QCoreApplication::installTranslator(&translator);
        shown.clear();
        stored.clear();
        // A fresh model, built while the translator is installed, has to show its names in French.
        names(SwitchModel(), &shown, &stored);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(stored, uids);
        QCOMPARE(shown, french);
    }

    void vidConflicts_data()
    {
        QTest::addColumn<Edits>("edits");  // group index, new vid
        QTest::addColumn<QList<int>>("flagged");
        QTest::addColumn<bool>("outOfRange");  // an ordinary group outside 2 to 4095
        // Row 2 already has 200, so rows 2 and 5 are both flagged, not just the edited one.
        QTest::newRow("two groups share 200") << Edits {{5, 200}} << QList<int> {2, 5} << false;
        // 500 is the id row 5 started with. Row 2 must lose its mark as well, though it was never
        // edited.
        QTest::newRow("cleared again") << Edits {{5, 200}, {5, 500}} << QList<int> {} << false;
        // VLAN 1 is no duplicate, but only the ISL and the management group may carry it.
        QTest::newRow("VLAN 1 is exempt") << Edits {{5, 1}, {6, 1}} << QList<int> {} << true;
        QTest::newRow("three-way") << Edits {{5, 200}, {7, 200}} << QList<int> {2, 5, 7} << false;
        QTest::newRow("three-way, one moves away") << Edits {{5, 200}, {7, 200}, {2, 250}} << QList<int> {5, 7} << false;
        QTest::newRow("three-way, all cleared") << Edits {{5, 200}, {7, 200}, {5, 501}, {7, 701}} << QList<int> {} << false;
        QTest::newRow("two pairs") << Edits {{3, 400}, {9, 1000}} << QList<int> {3, 4, 9, 10} << false;
        QTest::newRow("2 and 4095") << Edits {{5, 2}, {6, 4095}} << QList<int> {} << false;
        // Err_S_VID without any vidError: the range check reports to the model only.
        QTest::newRow("4096") << Edits {{5, 4096}} << QList<int> {} << true;
        QTest::newRow("5000, then mended") << Edits {{5, 5000}, {5, 555}} << QList<int> {} << false;
        QTest::newRow("emptied") << Edits {{5, 0}} << QList<int> {} << true;
        QTest::newRow("out of range and shared") << Edits {{5, 5000}, {6, 5000}} << QList<int> {5, 6} << true;
    }
    void vidConflicts()
    {
        // The alias keeps the comma of QPair<int, int> out of the macro, which would take it for
        // an argument separator.
        QFETCH(Edits, edits);
        QFETCH(QList<int>, flagged);
        QFETCH(bool, outOfRange);
        SwitchModel model(10, "Stramor 10");
        for (const auto& edit : edits)
            model.get_groupModel()->at(edit.first)->set_vid(edit.second);
        QCOMPARE(groupsWhere(model, "vidError"), flagged);
        // vidError marks duplicates only, whereas the model's flag also covers ids out of range,
        // hence the two reasons on the right.
        QCOMPARE(model.get_hasError().testFlag(DeviceModel::Err_S_VID), !flagged.isEmpty() || outOfRange);
    }

    void ptpAvbRules_data()
    {
        // Steps "group:ptp|avb:on|off" from a new switch whose ISL group has
        // Manyway on; then the groups with PTP, with AVB, and the ISL Manyway.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("ptp");
        QTest::addColumn<QList<int>>("avb");
        QTest::addColumn<bool>("manyway");
        // At the start PTP is on in row 1 and AVB is on nowhere. Turning AVB on in row 4 takes PTP
        // away from row 1 and switches off Manyway on row 0.
        QTest::newRow("AVB clears PTP everywhere and Manyway")
            << QStringList {"4:avb:on"} << QList<int> {} << QList<int> {4} << false;
        QTest::newRow("AVB moves to another group")
            << QStringList {"4:avb:on", "6:avb:on"} << QList<int> {} << QList<int> {6} << false;
        QTest::newRow("PTP afterwards clears AVB")
            << QStringList {"4:avb:on", "6:ptp:on"} << QList<int> {6} << QList<int> {} << false;
        // PTP is held by one group at a time: row 3 gets it and row 1 loses it. With no AVB
        // involved, Manyway stays on.
        QTest::newRow("PTP moves and leaves Manyway")
            << QStringList {"3:ptp:on"} << QList<int> {3} << QList<int> {} << true;
        QTest::newRow("AVB on the ISL group itself")
            << QStringList {"0:avb:on"} << QList<int> {} << QList<int> {0} << false;
        QTest::newRow("PTP off changes no other group")
            << QStringList {"1:ptp:off"} << QList<int> {} << QList<int> {} << true;
        // Step by step: AVB on row 4 clears PTP and Manyway, PTP on row 1 clears that AVB, and AVB
        // on row 7 clears that PTP. The last step only removes AVB from row 7, and nothing that
        // was cleared comes back.
        QTest::newRow("AVB off changes no other group")
            << QStringList {"4:avb:on", "1:ptp:on", "7:avb:on", "7:avb:off"} << QList<int> {} << QList<int> {} << false;
    }
    void ptpAvbRules()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, ptp);
        QFETCH(QList<int>, avb);
        QFETCH(bool, manyway);
        SwitchModel model(10, "Stramor 10");
        QQmlObjectListModel<Group>* groups = model.get_groupModel();
        groups->at(0)->set_manywayEnabled(true);
        QSignalSpy ptpSignals(&model, &SwitchModel::hasPtpGroupChanged);
        for (const QString& step : steps) {
            const QStringList parts = step.split(':');
            Group* group = groups->at(parts.at(0).toInt());
            const bool on = parts.at(2) == "on";
            if (parts.at(1) == "ptp")
                group->set_ptpEnabled(on);
            else
                group->set_avbEnabled(on);
        }
        QCOMPARE(groupsWhere(model, "ptpEnabled"), ptp);
        QCOMPARE(groupsWhere(model, "avbEnabled"), avb);
        QCOMPARE(groups->at(0)->get_manywayEnabled(), manyway);
        QCOMPARE(model.hasPtpGroup(), !ptp.isEmpty());
        QCOMPARE(model.hasAvbGroup(), !avb.isEmpty());
        // Holds for each row of the table, since each takes PTP from row 1 in some step. That
        // includes the case where PTP only moves, though hasPtpGroup() is true both before and
        // after.
        QVERIFY(!ptpSignals.isEmpty());
    }

    void rulesIgnoreDirectCallsAndLoadedValues()
    {
        // A stored switch may carry PTP and AVB on several groups: kept as
        // stored; only the duplicate VLAN ids are flagged at once.
        auto model = readSwitch(R"({"groupModel": [
            {"name": "ISL", "vid": 1, "isISL": true, "manywayEnabled": true, "avbEnabled": true},
            {"name": "A", "vid": 300, "ptpEnabled": true, "avbEnabled": true},
            {"name": "B", "vid": 300, "ptpEnabled": true}]})");
        QCOMPARE(groupsWhere(*model, "ptpEnabled"), QList<int>({1, 2}));
        QCOMPARE(groupsWhere(*model, "avbEnabled"), QList<int>({0, 1}));
        QVERIFY(model->get_groupModel()->at(0)->get_manywayEnabled());
        QCOMPARE(groupsWhere(*model, "vidError"), QList<int>({1, 2}));
        QVERIFY(model->get_hasError().testFlag(DeviceModel::Err_S_VID));

        // The rules react to a group being edited. Called directly, the checks have no such group
        // and must leave everything as it was.
        model->checkPtpEnabled();
        model->checkAvbEnabled();
        QCOMPARE(groupsWhere(*model, "ptpEnabled"), QList<int>({1, 2}));
        QCOMPARE(groupsWhere(*model, "avbEnabled"), QList<int>({0, 1}));
    }

    void dirtyTracking_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("changed");
        QTest::newRow("switch setting") << "model" << QByteArray("ipAddress") << QVariant("10.0.0.2") << true;
        QTest::newRow("global groups switch") << "model" << QByteArray("useGlobalGroups") << QVariant(true) << true;
        QTest::newRow("model name") << "model" << QByteArray("name") << QVariant("Stage left") << true;
        QTest::newRow("group setting") << "group" << QByteArray("querierEnabled") << QVariant(false) << true;
        QTest::newRow("group VLAN id") << "group" << QByteArray("vid") << QVariant(200) << true;
        QTest::newRow("group vidError") << "group" << QByteArray("vidError") << QVariant(true) << false;
        QTest::newRow("port setting") << "port" << QByteArray("legend") << QVariant("FOH") << true;
        QTest::newRow("port group") << "port" << QByteArray("groupIndex") << QVariant(4) << true;
        QTest::newRow("option item") << "option" << QByteArray("enabled") << QVariant(false) << false;
        // Tracking covers the groups that were there when the model was built. Appending the
        // default groups is no change either, or the flag would be set before the rename.
        QTest::newRow("group added later") << "new group" << QByteArray("name") << QVariant("Late") << false;
    }
    void dirtyTracking()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(bool, changed);
        SwitchModel model(10, "Stramor 10");
        model.set_isChanged(false);
        QObject* object = &model;
        if (target == "group")
            object = model.get_groupModel()->at(5);
        else if (target == "port")
            object = model.get_portModel()->at(3);
        else if (target == "option")
            object = model.get_speedModel()->at(0);
        else if (target == "new group") {
            Group::appendDefaultSet(model.get_groupModel());
            object = model.get_groupModel()->last();
        }
        // A name that is not a declared property, or a value that cannot be converted, makes
        // setProperty() return false. Without this check such a slip would pass as an untracked
        // row.
        QVERIFY(object->setProperty(property, value));
        QCOMPARE(model.get_isChanged(), changed);
    }

    void errorFlagsLeaveChangedFlag()
    {
        SwitchModel model(10, "Stramor 10");
        model.set_isChanged(false);
        QVERIFY(model.updateErrorFlag(DeviceModel::Err_S_Ip));
        QVERIFY(!model.get_isChanged());
    }

    void copyPorts_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("copied");
        QTest::newRow("third onto sixth") << 2 << 5 << true;
        QTest::newRow("same port") << 3 << 3 << false;
        // Rows run from 0 to 9, so 10 is the first one past the end.
        QTest::newRow("target beyond the list") << 2 << 10 << false;
        QTest::newRow("source before the list") << -1 << 5 << false;
    }
    void copyPorts()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, copied);
        SwitchModel model(10, "Stramor 10");
        QQmlObjectListModel<SwitchPort>* ports = model.get_portModel();
        for (SwitchPort* port : ports->toList()) {
            port->set_speed("100Mbps FDX");
            port->set_priority("High");
        }
        if (from >= 0) {
            SwitchPort* source = ports->at(from);
            source->set_speed("1Gbps FDX");
            source->set_loopway(false);
            source->set_rmon(true);
            source->set_poe(false);
            source->set_priority("Critical");
            source->set_groupIndex(7);
        }
        // Snapshot of the whole switch: a refused copy must change nothing anywhere, not only in
        // the target port.
        QJsonObject before;
        model.writeToJson(before);

        // The result is false in each row, for a copy that took place as well, so it says nothing
        // about success. The JSON and the target port are examined instead.
        QVERIFY(!model.copyPorts(from, to));

        QJsonObject after;
        model.writeToJson(after);
        if (!copied) {
            QCOMPARE(after, before);
            return;
        }
        SwitchPort* target = ports->at(to);
        // The port number and the legend belong to the target and are not copied.
        QCOMPARE(target->get_port(), 6);
        QCOMPARE(target->get_legend(), QString("Port 6"));
        QCOMPARE(target->get_speed(), QString("1Gbps FDX"));
        QVERIFY(!target->get_loopway() && target->get_rmon() && !target->get_poe());
        QCOMPARE(target->get_priority(), QString("Critical"));
        QCOMPARE(target->get_groupIndex(), 7);
    }

    void jsonRoundTrip()
    {
        SwitchModel model(12, "Stramor 12");
        model.set_version("2.7.1");
        model.set_id(9);
        model.set_description("Front of house");
        model.set_dhcpEnabled(true);
        model.set_ipAddress("10.1.2.3");
        model.set_netmask("255.0.0.0");
        model.set_gateway("10.0.0.1");
        model.set_newPassword("secret-1");
        model.set_confirmPassword("secret-1");
        model.set_useGlobalPassword(true);
        model.set_ledBrightness(4);
        model.set_poeManagement("Class");
        model.set_poePowerBudget("Consumption");
        model.set_unknownFloodingEnabled(false);
        model.set_snmpEnabled(true);
        model.set_useGlobalGroups(true);
        Group* group = model.get_groupModel()->at(3);
        group->set_name("Video");
        group->set_vid(200);  // shares 200 with Group02: vidError is not stored
        group->set_taggedManagement(false);
        group->set_linkCost("Path Cost (RSTP)");
        group->set_snoopingOverruled(true);
        group->set_querierOverruled(true);
        group->set_domain(12);
        group->set_mode("P2P");
        // Also triggers the AVB rule, which turns PTP off on the management group before anything
        // is written.
        group->set_avbEnabled(true);
        model.get_portModel()->at(11)->set_legend("Uplink");
        model.get_portModel()->at(11)->set_rmon(true);

        QJsonObject written;
        model.writeToJson(written);
        // The 17 entries of ScalarKeys plus groupModel and portModel.
        QCOMPARE(written.keys().size(), 19);
        QCOMPARE(written.value("groupModel").toArray().size(), 21);
        // One key for each argument of the Group constructor used in groupRoundTrip(); vidError is
        // not among them.
        QCOMPARE(written.value("groupModel").toArray().at(3).toObject().keys().size(), 15);
        QVERIFY(!written.value("groupModel").toArray().at(3).toObject().contains("vidError"));
        QCOMPARE(written.value("portModel").toArray().at(11).toObject().keys().size(), 8);
        QCOMPARE(written.value("version").toString(), QString("2.7.1"));

        // Through the stored form, as the workspace document keeps it.
        QJsonObject stored = QJsonDocument::fromJson(QJsonDocument(written).toJson()).object();
        SwitchModel reread(stored);
        QJsonObject rewritten;
        reread.writeToJson(rewritten);
        QCOMPARE(rewritten, written);
        // vidError was not written, so the new model has worked it out again: rows 2 and 3 both
        // have 200.
        QCOMPARE(groupsWhere(reread, "vidError"), QList<int>({2, 3}));
        QCOMPARE(groupsWhere(reread, "avbEnabled"), QList<int>({3}));
        QCOMPARE(reread.get_portModel()->at(11)->get_port(), 12);
    }

    void handWrittenDocuments_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("ports");
        // An absent key gets its default and one log line. The absent group and port lists are not
        // logged and stay empty, without the default groups that a switch built from a port count
        // gets.
        QTest::newRow("empty object") << QByteArray("{}") << ScalarKeys
                                      << QVariantMap {{"id", 1}, {"ledBrightness", 2}, {"ipAddress", "192.168.1.1"},
                                                      {"description", "Corvane"}, {"unknownFloodingEnabled", true}}
                                      << 0 << 0;
        QStringList allButLed = ScalarKeys;
        allButLed.removeAll("ledBrightness");
        QByteArray withoutLed = "{";
        for (const QString& key : allButLed)
            withoutLed += "\"" + key.toUtf8() + "\": null,";
        // Ends with an entry that has no comma, as each key before it leaves one behind.
        withoutLed += "\"groupModel\": []}";
        // null counts as present: no line is logged, and the value becomes 0 or an empty string
        // instead of the default. An absent id gives 1, a null one 0.
        QTest::newRow("only ledBrightness missing") << withoutLed << QStringList {"ledBrightness"}
                                                    << QVariantMap {{"ledBrightness", 2}, {"id", 0}, {"name", ""}}
                                                    << 0 << 0;
        QByteArray mistyped = R"({"id": "7", "dhcpEnabled": "yes", "ipAddress": 5, "ledBrightness": 2.5,
                                  "snmpEnabled": 1, "name": ["x"], "unknownFloodingEnabled": "true",
                                  "groupModel": 5, "portModel": {"port": 1}})";
        // A wrong type counts as present as well and is not converted: the text "7" becomes 0, 2.5
        // becomes 0 and not 2, and the text "true" becomes false, though the default is true.
        QTest::newRow("mistyped values") << mistyped
                                         << QStringList {"version", "description", "netmask", "gateway", "newPassword",
                                                         "confirmPassword", "useGlobalPassword", "poeManagement",
                                                         "poePowerBudget", "useGlobalGroups"}
                                         << QVariantMap {{"id", 0}, {"dhcpEnabled", false}, {"ipAddress", ""},
                                                         {"ledBrightness", 0}, {"snmpEnabled", false}, {"name", ""},
                                                         {"unknownFloodingEnabled", false}}
                                         << 0 << 0;
        QStringList allBut = ScalarKeys;
        allBut.removeAll("id");
        allBut.removeAll("ledBrightness");
        // Neither number fits a 32-bit int, whose lowest value is -2147483648, so both read as 0
        // rather than as a clamped value.
        QTest::newRow("huge numbers") << QByteArray(R"({"id": 1e300, "ledBrightness": -3000000000})")
                                      << allBut << QVariantMap {{"id", 0}, {"ledBrightness", 0}} << 0 << 0;
        // Row 40 does not exist among three groups, but the port is kept. The group objects lack
        // most of their keys, and still only the keys of the switch itself are logged.
        QTest::newRow("few groups, port in no group")
            << QByteArray(R"({"groupModel": [{"vid": 1}, {"vid": 1}, {"vid": 1}], "portModel": [{"port": 1, "groupIndex": 40}]})")
            << ScalarKeys << QVariantMap() << 3 << 1;
    }
    void handWrittenDocuments()
    {
        QFETCH(QByteArray, document);
        QFETCH(QStringList, missing);
        QFETCH(QVariantMap, expected);
        QFETCH(int, groups);
        QFETCH(int, ports);
        auto model = readSwitch(document);
        QCOMPARE(missingKeyLines, missing);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(model->property(it.key().toUtf8()).toString(), it.value().toString());
        QCOMPARE(model->get_groupModel()->count(), groups);
        QCOMPARE(model->get_portModel()->count(), ports);
    }

    void longArraysAreBounded()
    {
        QJsonArray groups, ports;
        for (int i = 0; i < 1000; ++i) {
            // Ids run from 2 to 1001, unique and inside 2 to 4095, so that cutting the list is the
            // only thing that happens and no error flag is raised.
            groups.append(QJsonObject {{"name", QString("G%1").arg(i)}, {"vid", 2 + i}});
            ports.append(QJsonObject {{"port", i + 1}});
        }
        QJsonObject json {{"groupModel", groups}, {"portModel", ports}};
        SwitchModel model(json);
        QCOMPARE(model.get_groupModel()->count(), SwitchModel::MaxStoredGroups);
        QCOMPARE(model.get_portModel()->count(), SwitchModel::MaxStoredPorts);
        // Port i + 1 is at row i, so this shows that the first entries are the ones kept.
        QCOMPARE(model.get_portModel()->last()->get_port(), SwitchModel::MaxStoredPorts);
        QCOMPARE(int(model.get_hasError()), 0);
    }

    void groupObjectDefaults_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QVariantMap>("expected");
        // Of the flags in this row, taggedManagement is the one that is on when absent; the others
        // read as false.
        QTest::newRow("empty") << QByteArray("{}")
                               << QVariantMap {{"name", ""}, {"vid", 0}, {"taggedManagement", true},
                                               {"snoopingEnabled", false}, {"querierEnabled", false},
                                               {"linkCost", ""}, {"mode", ""}, {"domain", 0}, {"vidError", false}};
        // Unlike the flags of the switch, which turn false when mistyped, taggedManagement falls
        // back to its own default of true.
        QTest::newRow("mistyped") << QByteArray(R"({"taggedManagement": "no", "snoopingEnabled": 1, "vid": "200"})")
                                  << QVariantMap {{"taggedManagement", true}, {"snoopingEnabled", false}, {"vid", 0}};
        QTest::newRow("stored untagged") << QByteArray(R"({"taggedManagement": false, "vid": 300})")
                                         << QVariantMap {{"taggedManagement", false}, {"vid", 300}};
    }
    void groupObjectDefaults()
    {
        QFETCH(QByteArray, object);
        QFETCH(QVariantMap, expected);
        std::unique_ptr<Group> group(Group::fromJson(QJsonDocument::fromJson(object).object()));
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(group->property(it.key().toUtf8()).toString(), it.value().toString());
    }

    void groupRoundTrip()
    {
        Group group("Lights", 1234, false, true, "Path Cost (RSTP)", false, true, false, true, true, 7, "P2P", true,
                    true, true);
        // Set so that the check for false below proves that the value was left behind, not merely
        // that it was never on.
        group.set_vidError(true);
        QJsonObject json;
        group.writeToJson(json);
        std::unique_ptr<Group> copy(Group::fromJson(json));
        const QMetaObject& meta = Group::staticMetaObject;
        // Walks Group's own properties through its meta-object, so one added later is compared too
        // without a change here.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const char* name = meta.property(i).name();
            if (qstrcmp(name, "vidError") == 0)
                QCOMPARE(copy->get_vidError(), false);
            else
                QCOMPARE(copy->property(name), group.property(name));
        }
    }

    void screensReadAndWriteThroughQml()
    {
        SwitchModel model(10, "Stramor 10");
        model.set_isChanged(false);
        // Declared after the model and so destroyed before it: the context refers to switchModel
        // by pointer and does not own it.
        QQmlEngine engine;
        engine.rootContext()->setContextProperty("switchModel", &model);
        QQmlComponent component(&engine);
        // The script takes items by row and by uid, writes through setters and calls
        // updateErrorFlag() with two, three and one arguments.
        component.setData("import QtQml 2.12\n"
                          "QtObject {\n"
                          "    property string management: switchModel.groupModel.get(1).name\n"
                          "    property int ports: switchModel.portModel.count\n"
                          "    property string speed: switchModel.speedModel.get('1Gbps FDX').name\n"
                          "    property bool ptp: switchModel.hasPtpGroup\n"
                          "    Component.onCompleted: {\n"
                          "        switchModel.ipAddress = '10.0.0.9'\n"
                          "        switchModel.groupModel.get(4).avbEnabled = true\n"
                          "        switchModel.updateErrorFlag(0x100000, true)\n"
                          "        switchModel.updateErrorFlag(0x800, true, 2)\n"
                          "        switchModel.updateErrorFlag(0x4)\n"
                          "    }\n"
                          "}\n",
                          QUrl());
        // By the time create() returns, the bindings have been evaluated and onCompleted has run.
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("management").toString(), QString("Management"));
        QCOMPARE(object->property("ports").toInt(), 10);
        QCOMPARE(object->property("speed").toString(), QString("1Gbps FDX"));
        QCOMPARE(model.get_ipAddress(), QString("10.0.0.9"));
        QVERIFY(model.get_isChanged());
        // 0x800 shifted by 2 is 0x2000, and the call with a single argument sets 0x4.
        QCOMPARE(int(model.get_hasError()), 0x100000 | 0x2000 | 0x4);
        // The AVB rule ran and the binding followed the PTP change.
        QCOMPARE(groupsWhere(model, "ptpEnabled"), QList<int>());
        QCOMPARE(object->property("ptp").toBool(), false);
    }

    void setterReportsChange()
    {
        // Ports are numbered from 1 and the default legend is Port 3, so setting that text again
        // is no change: it returns false and sends no signal.
        std::unique_ptr<SwitchPort> port(SwitchPort::createDefault(3));
        QSignalSpy spy(port.get(), &SwitchPort::legendChanged);
        QVERIFY(!port->set_legend("Port 3"));
        QVERIFY(port->set_legend("Desk"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString("Desk"));
    }
};

// QCoreApplication is enough here: the QML part imports QtQml only, and the translator needs no
// window.
QTEST_GUILESS_MAIN(tst_SwitchModel)
#include "tst_SwitchModel.moc"
