/*
 * Qt Test cases that pin down how a NodeModel is built, edited, copied between ports, tracked for
 * changes, written to JSON and loaded again. The helpers before the class reach a port by index,
 * take a JSON snapshot, parse a fixture and apply one broad set of edits; the test slots build on
 * them. Model state does not pass from one test to another, because the tests create their own
 * models on the stack. The NodeHelper instance is shared, and ports are expected to refer to the
 * mode lists it holds. Slots ending in _data fill a table, and the slot with the same name less
 * that ending runs once for each row.
 */
#include "NodeHelper.h"
#include "NodeInfo.h"
#include "NodeModel.h"
#include "NodePort.h"
#include "TreeModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Hands out the port held by the model, so setters called on the result edit the model itself.
// Neither the cast nor the index is checked here: callers must stay below the port count.
NodePort* portAt(NodeModel& model, int index)
{
    return static_cast<NodePort*>(model.get_portModel()->get(index));
}

// Starts from an empty object on every call, which makes two results independent snapshots that
// can be compared as a whole.
QJsonObject written(NodeModel& model)
{
    QJsonObject json;
    model.writeToJson(json);
    return json;
}

// Malformed text ends the run through qFatal. Without that, a typing slip in a fixture would turn
// into an empty object and look like the valid "{}" case. Well-formed JSON that is not an object
// still gives an empty object.
QJsonObject parse(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(text, &error).object();
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture: %s", qPrintable(error.errorString()));
    return object;
}

// Collects the universes in port order as the getters report them, after any clamping, for
// comparison with an expected list.
QList<int> universes(NodeModel& model)
{
    QList<int> result;
    for (int i = 0; i < model.get_portModel()->count(); ++i)
        result << portAt(model, i)->get_universe();
    return result;
}

// Edits every kind of object a node profile holds: identities, global
// settings, ports in each direction, sub-ports, both soft patches and presets.
void editProfile(NodeModel& model)
{
    model.set_id(12);
    model.set_triggerMode(QStringLiteral("DMX/UDP"));
    model.set_triggerProtocol(QStringLiteral("sACN"));
    // 77 lies inside both the sACN and the ArtNet range, so clamping leaves it alone and roundTrip
    // can look for the exact number.
    model.set_triggerUniverse(77);
    model.set_triggerIpAddress(QStringLiteral("10.1.1.1"));
    model.set_recoverChannel(QStringLiteral("12"));
    model.set_dmxFramerate(40);
    model.set_dmxOutputTime(QStringLiteral("5 Minutes"));
    model.set_lockMode(QStringLiteral("Code Protected"));
    // The code is stored as a number. Four digits without a leading zero come back unchanged
    // without relying on the padding, which lockingCodeIsStoredAsNumber covers.
    model.set_lockingCode(QStringLiteral("1234"));
    model.set_backlightEnabled(true);
    model.set_isConfigured(true);
    model.get_firstNode()->set_longName(QStringLiteral("Stage left"));
    model.get_firstNode()->set_forceArtNet(true);
    if (model.hasSecondNode())
        model.get_secondNode()->set_ipAddress(QStringLiteral("2.191.173.150"));

    // Each value depends on the index, so ports mixed up while saving or loading would show. With
    // four ports the universes are 100 to 103 and the backup times 1000 to 1003. Row i of port i
    // gets 500 - i, which makes row 0 of port 0 read "500".
    const int count = model.get_portModel()->count();
    for (int i = 0; i < count; ++i) {
        NodePort* port = portAt(model, i);
        port->set_universe(100 + i);
        port->set_legend(QStringLiteral("Truss %1").arg(i));
        port->get_softpatchOutput()->get_softPatchModel()->get_port()->at(i)->set_source1(QString::number(500 - i));
        port->get_softpatchInput()->get_softPatchModel()->set_backupTime(1000 + i);
    }
    // Ports 0 and 1 are edited without a check, so a model passed to this function needs at least
    // two ports.
    NodePort* input = portAt(model, 1);
    input->set_direction(QStringLiteral("Input"));
    input->set_inputNetworkRecover(false);
    input->set_inputNetworkBackup(900);
    input->set_protocol(QStringLiteral("sACN"));
    NodePort* reroute = portAt(model, 0);
    reroute->set_direction(QStringLiteral("Reroute"));
    reroute->get_reroute()->set_universe(321);
    reroute->get_reroute()->set_backupSnapshot(2);
    SoftPatchModel* patch = portAt(model, 0)->get_softpatchOutput()->get_softPatchModel();
    patch->set_sourceIp2(QStringLiteral("10.9.9.9"));
    patch->get_fixtureTypes()->at(2)->set_amount(7);
    // 511 is the last of the 512 channel rows, which proves that the whole list is stored and not
    // just its start.
    patch->get_port()->at(511)->set_mode(QStringLiteral("X-Fade"));
    portAt(model, 0)->set_rdmEnabled(true);
    portAt(model, 0)->set_softpatchEnabled(true);
    // Called after the directions are final, because the mode list that fits a port depends on its
    // direction: new output ports refer to the output list, while roundTrip expects the even input
    // list for port 1 after a reload.
    NodeHelper::instance().updateModeModels(&model);
}

} // namespace

class tst_NodeModel : public QObject
{
    Q_OBJECT

private slots:
    // For models built from a port count, only the eight-port row expects a second identity. Four
    // ports still fit on the first one.
    void newModel_data()
    {
        QTest::addColumn<int>("ports");
        QTest::addColumn<bool>("second");
        QTest::newRow("two ports") << 2 << false;
        QTest::newRow("four ports") << 4 << false;
        QTest::newRow("eight ports") << 8 << true;
    }

    void newModel()
    {
        QFETCH(int, ports);
        QFETCH(bool, second);
        NodeModel model(ports, QStringLiteral("Relaybox"));
        QCOMPARE(model.get_name(), QStringLiteral("Relaybox"));
        QCOMPARE(model.numberOfPorts(), ports);
        QCOMPARE(model.hasSecondNode(), second);
        QCOMPARE(model.get_firstNode()->get_shortName(), QStringLiteral("Node 1"));
        QCOMPARE(model.get_firstNode()->get_ipAddress(), QStringLiteral("2.191.173.139"));
        QCOMPARE(model.get_firstNode()->get_broadcastIp(), QStringLiteral("2.255.255.255"));
        if (second) {
            QCOMPARE(model.get_secondNode()->get_longName(), QStringLiteral("Node 2"));
            QCOMPARE(model.get_secondNode()->get_ipAddress(), QStringLiteral("2.191.173.140"));
            QCOMPARE(model.get_secondNode()->get_broadcastIp(), QStringLiteral("2.255.255.255"));
        }
        QCOMPARE(model.get_portModel()->count(), ports);
        // Indexes start at 0 but port numbers at 1. The first four ports belong to node 0 and the
        // rest to node 1, so index 4, which is port 5, is the first on node 1.
        for (int i = 0; i < ports; ++i) {
            NodePort* port = portAt(model, i);
            QCOMPARE(port->get_port(), i + 1);
            QCOMPARE(port->get_node(), i >= 4 ? 1 : 0);
            QCOMPARE(port->get_legend(), QStringLiteral("Port %1").arg(i + 1));
            QCOMPARE(port->get_direction(), QStringLiteral("Output"));
            QCOMPARE(port->get_mode(), QStringLiteral("Normal"));
            // The port must refer to the helper's own list rather than hold a list of its own.
            QCOMPARE(port->get_modeModel(), NodeHelper::instance().get_modeOutputModel());
            QVERIFY(port->get_softpatchOutput() && port->get_softpatchInput());
            NodePort* sub = port->get_reroute();
            // A sub-port number is the parent's number followed by a 1: port 3 has sub-port 31.
            // Its node value comes from integer division by 5, so 31 gives 6 and 11 gives 2; it is
            // not the 0 or 1 used by the parent ports.
            QCOMPARE(sub->get_port(), 10 * (i + 1) + 1);
            QCOMPARE(sub->get_node(), (10 * (i + 1) + 1) / 5);
            QVERIFY(sub->get_isReroute());
            // A sub-port has neither a sub-port nor soft patch trees of its own, which ends the
            // nesting after one level.
            QVERIFY(!sub->get_reroute() && !sub->get_softpatchOutput() && !sub->get_softpatchInput());
            QCOMPARE(sub->get_direction(), QString());
        }
        QCOMPARE(model.get_dmxFramerate(), 36);
        QCOMPARE(model.get_dmxBreak(), 184);
        QCOMPARE(model.get_dmxMarkAfterBreak(), 40);
        QCOMPARE(model.get_lockingCode(), QStringLiteral("7395"));
        QCOMPARE(model.get_confirmCode(), QStringLiteral("7395"));
        QCOMPARE(model.get_triggerMode(), QStringLiteral("Disabled"));
        QVERIFY(!model.get_triggerEnabled());
        QCOMPARE(model.getVersion(), QStringLiteral("4.2.0"));
        QCOMPARE(model.get_id(), 1);
        // A new model counts as changed from the start. Tests that watch this flag therefore have
        // to clear it first.
        QVERIFY(model.get_isChanged());
    }

    // The enabled flag follows from the trigger mode. The spy expects two signals for three mode
    // changes, because going from DMX to UDP leaves the flag true; only the first and the last
    // change flip it.
    void triggerSettings()
    {
        NodeModel model(4, QStringLiteral("Relaybox4"));
        QSignalSpy enabled(&model, &NodeModel::triggerEnabledChanged);
        model.set_triggerMode(QStringLiteral("DMX"));
        QVERIFY(model.get_triggerEnabled());
        model.set_triggerMode(QStringLiteral("UDP"));
        model.set_triggerMode(QStringLiteral("Disabled"));
        QVERIFY(!model.get_triggerEnabled());
        QCOMPARE(enabled.count(), 2);

        // The allowed universe range follows the protocol. For sACN, 70000 is cut to 63999, and
        // switching to ArtNet then lowers the held value to 32767 without a further call to the
        // universe setter. RTTrPL applies no such limit, so even -4 stays.
        model.set_triggerProtocol(QStringLiteral("sACN"));
        QCOMPARE(model.get_triggerUniverse(), 1);
        model.set_triggerUniverse(70000);
        QCOMPARE(model.get_triggerUniverse(), 63999);
        model.set_triggerProtocol(QStringLiteral("ArtNet"));
        QCOMPARE(model.get_triggerUniverse(), 32767);
        model.set_triggerProtocol(QStringLiteral("RTTrPL"));
        model.set_triggerUniverse(-4);
        QCOMPARE(model.get_triggerUniverse(), -4);
    }

    void lockingCodeIsStoredAsNumber_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("reloaded");
        // Storing "0123" as a number drops the zero, and loading pads it back to four digits: 123
        // becomes "0123" and 7 becomes "0007".
        QTest::newRow("leading zero") << "0123" << 123 << "0123";
        QTest::newRow("three leading zeros") << "0007" << 7 << "0007";
        // Text that is not a whole number is stored as 0, and so is an empty code. Zero is the
        // exception to the padding: it loads as "0", not "0000".
        QTest::newRow("letters") << "12ab" << 0 << "0";
        QTest::newRow("empty") << "" << 0 << "0";
        QTest::newRow("plain") << "9999" << 9999 << "9999";
        QTest::newRow("lowest without zeros") << "1000" << 1000 << "1000";
    }

    void lockingCodeIsStoredAsNumber()
    {
        QFETCH(QString, code);
        QFETCH(int, stored);
        QFETCH(QString, reloaded);
        NodeModel model(2, QStringLiteral("Relaybox2"));
        model.set_lockingCode(code);
        model.set_confirmCode(code);
        const QJsonObject json = written(model);
        // The type is checked separately because toInt() on a JSON string returns 0, which would
        // match the expected value in the "letters" and "empty" rows.
        QVERIFY(json.value("lockingCode").isDouble());
        QCOMPARE(json.value("lockingCode").toInt(), stored);
        QCOMPARE(json.value("confirmCode").toInt(), stored);
        NodeModel copy(json);
        QCOMPARE(copy.get_lockingCode(), reloaded);
        QCOMPARE(copy.get_confirmCode(), reloaded);
    }

    void updateAllPortsUniverses_data()
    {
        QTest::addColumn<int>("ports");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QList<int>>("expected");
        // A range is dealt out port by port and starts again when it runs out, so 1-4 covers eight
        // ports twice.
        QTest::newRow("range repeats") << 8 << "1-4" << false << QList<int> {1, 2, 3, 4, 1, 2, 3, 4};
        QTest::newRow("one universe") << 8 << "7" << false << QList<int> {7, 7, 7, 7, 7, 7, 7, 7};
        // When the end lies below the start, only the start counts and every port gets 10.
        QTest::newRow("range downwards") << 8 << "10-5" << false << QList<int> {10, 10, 10, 10, 10, 10, 10, 10};
        // Read as hexadecimal, A-C is 10, 11, 12. The fourth port wraps around to 10.
        QTest::newRow("hexadecimal") << 4 << "A-C" << true << QList<int> {10, 11, 12, 10};
        QTest::newRow("huge range") << 4 << "1-99999999" << false << QList<int> {1, 2, 3, 4};
        // The end is the largest int, so a loop that counts past it would overflow. Only two
        // values are needed here, and the second, 32767, is also the ArtNet maximum.
        QTest::newRow("range to the top") << 2 << "32766-2147483647" << false << QList<int> {32766, 32767};
        QTest::newRow("no number") << 2 << "abc" << false << QList<int> {0, 0};
        // The text before the dash is empty and reads as 0, so "-3" acts as the range 0 to 3 and
        // not as a negative number.
        QTest::newRow("leading dash") << 4 << "-3" << false << QList<int> {0, 1, 2, 3};
    }

    void updateAllPortsUniverses()
    {
        QFETCH(int, ports);
        QFETCH(QString, value);
        QFETCH(bool, hex);
        QFETCH(QList<int>, expected);
        NodeModel model(ports, QStringLiteral("Relaybox"));
        for (int i = 0; i < ports; ++i)
            portAt(model, i)->set_direction(QStringLiteral("Input"));
        model.updateAllPorts(QStringLiteral("universe"), value, hex);
        QCOMPARE(universes(model), expected);
        // The universe check ran: repeated universes of one group clash.
        const QList<int> group = expected.mid(0, 4);
        // A set drops repeats, so it is smaller than the group when two ports share a universe:
        // 10, 11, 12, 10 leaves three of four. Looking at the first four ports is enough, and in
        // the "range repeats" row it is essential: ports 5 to 8 repeat 1 to 4 there, yet no clash
        // is expected across groups.
        const bool clash = QSet<int>(group.begin(), group.end()).size() < group.size();
        QCOMPARE(model.get_hasError().testFlag(DeviceModel::Err_N_Universe), clash);
    }

    void updateAllPortsOtherSettings()
    {
        NodeModel model(4, QStringLiteral("Relaybox4"));
        model.updateAllPorts(QStringLiteral("rdmEnabled"), true);
        model.updateAllPorts(QStringLiteral("legend"), QStringLiteral("Same"));
        // QObject::setProperty() with an undeclared name would silently attach a dynamic property
        // to the port. The check in the loop below makes sure that an unknown setting leaves no
        // such trace.
        model.updateAllPorts(QStringLiteral("noSuchSetting"), 5);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(portAt(model, i)->get_rdmEnabled());
            QCOMPARE(portAt(model, i)->get_legend(), QStringLiteral("Same"));
            QVERIFY(portAt(model, i)->dynamicPropertyNames().isEmpty());
        }
    }

    void userRoleNamesAreThePortProperties()
    {
        NodeModel model(2, QStringLiteral("Relaybox2"));
        QStringList expected;
        const QMetaObject& meta = NodePort::staticMetaObject;
        // Starting at propertyOffset() leaves out inherited properties such as objectName, so the
        // expected names are those NodePort declares itself, in declaration order.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            expected << QString::fromLatin1(meta.property(i).name());
        QCOMPARE(model.userRoleNames(), expected);
        QCOMPARE(expected.first(), QStringLiteral("port"));
        // Qt::UserRole is 256, so the first declared property has the role number two above it. A
        // change to the property order or to the role base would shift this.
        QCOMPARE(model.get_portModel()->roleForName("port"), 258);
    }

    void copyPortsRefuses_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("same port") << 0 << 0;
        QTest::newRow("target outside") << 0 << 9;
        QTest::newRow("source negative") << -1 << 2;
        // With four ports the valid indexes are 0 to 3, which makes 4 the first one past the end.
        QTest::newRow("source outside") << 4 << 1;
    }

    void copyPortsRefuses()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        NodeModel model(4, QStringLiteral("Relaybox4"));
        // Port 0 gets a universe unlike the others, so a copy made in spite of the refusal would
        // show in the list. The flag is cleared after this edit, because the edit itself would set
        // it again.
        portAt(model, 0)->set_universe(9);
        model.set_isChanged(false);
        QVERIFY(!model.copyPorts(from, to));
        QVERIFY(!model.get_isChanged());
        QCOMPARE(universes(model), QList<int>({9, 1, 1, 1}));
    }

    void copyPorts_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<bool>("result");
        QTest::newRow("output") << "Output" << true;
        QTest::newRow("input") << "Input" << true;
        QTest::newRow("reroute") << "Reroute" << true;
        // A false result does not mean that nothing was copied. For an unknown direction the
        // direction, universe and RDM setting still reach the target; only the soft patch stays
        // behind.
        QTest::newRow("unknown direction") << "Sideways" << false;
    }

    // Copies port 0 to port 2 and separates three groups of settings: those copied for every
    // direction, those copied only where the direction uses them, and those that stay with the
    // target.
    void copyPorts()
    {
        QFETCH(QString, direction);
        QFETCH(bool, result);
        NodeModel model(4, QStringLiteral("Relaybox4"));
        NodePort* source = portAt(model, 0);
        NodePort* target = portAt(model, 2);
        source->set_direction(direction);
        source->set_universe(44);
        source->set_legend(QStringLiteral("Kept"));
        source->set_rdmEnabled(true);
        source->set_inputNetworkBackup(800);
        source->set_backupSnapshot(3);
        source->get_reroute()->set_universe(55);
        const bool input = direction == QLatin1String("Input");
        // Only an input port uses the input tree. The edits go to the tree that belongs to the
        // direction, since that is the one the copy is expected to carry over.
        TreeModel* tree = input ? source->get_softpatchInput() : source->get_softpatchOutput();
        tree->get_softPatchModel()->get_port()->at(4)->set_source2(QStringLiteral("99"));
        tree->get_softPatchModel()->get_fixtureTypes()->at(0)->set_name(QStringLiteral("Blinders"));
        tree->get_softPatchModel()->set_universe1(66);

        QCOMPARE(model.copyPorts(0, 2), result);
        QCOMPARE(target->get_direction(), direction);
        QCOMPARE(target->get_universe(), 44);
        QVERIFY(target->get_rdmEnabled());
        // The legend and the snapshot number stay with the target. The network backup time follows
        // only for inputs, otherwise the default 400 remains, and the sub-port's universe follows
        // only for "Reroute", otherwise it stays 1.
        QCOMPARE(target->get_legend(), QStringLiteral("Port 3"));
        QCOMPARE(target->get_backupSnapshot(), 0);
        QCOMPARE(target->get_inputNetworkBackup(), input ? 800 : 400);
        QCOMPARE(target->get_reroute()->get_universe(), direction == "Reroute" ? 55 : 1);
        TreeModel* copied = input ? target->get_softpatchInput() : target->get_softpatchOutput();
        SoftPatchModel* patch = copied->get_softPatchModel();
        // Row 4 is channel 5, and its default second source is its own number. Reading "5"
        // therefore means the row was left untouched.
        QCOMPARE(patch->get_port()->at(4)->get_source2(), result ? "99" : "5");
        QCOMPARE(patch->get_fixtureTypes()->at(0)->get_name(), result ? "Blinders" : "Fixture A");
        QCOMPARE(patch->get_universe1(), result ? 66 : 1);
    }

    void copySoftPatchNeedsBothTrees()
    {
        NodeModel model(2, QStringLiteral("Relaybox2"));
        TreeModel tree;
        // Null is passed on each side in turn, so checking only one of the two arguments would not
        // be enough.
        QVERIFY(!model.copySoftPatch(nullptr, &tree));
        QVERIFY(!model.copySoftPatch(&tree, nullptr));
        // Positions only in the source are not added.
        TreeModel shortTree(QJsonObject {{"port", QJsonArray {QJsonObject {{"channel", "1"}}}}});
        tree.get_softPatchModel()->get_port()->at(0)->set_trigger(QStringLiteral("3"));
        QVERIFY(model.copySoftPatch(&tree, &shortTree));
        QCOMPARE(shortTree.get_softPatchModel()->get_port()->count(), 1);
        QCOMPARE(shortTree.get_softPatchModel()->get_port()->at(0)->get_trigger(), QStringLiteral("3"));
    }

    void broadcastAddress_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("netmask");
        QTest::addColumn<QString>("broadcast");
        QTest::newRow("class B mask") << "10.1.2.3" << "255.255.0.0" << "10.1.255.255";
        QTest::newRow("default identity") << "2.191.173.139" << "255.0.0.0" << "2.255.255.255";
        QTest::newRow("host mask") << "192.168.4.7" << "255.255.255.255" << "192.168.4.7";
        QTest::newRow("invalid netmask") << "10.1.2.3" << "255.255.0" << "255.255.255.255";
        QTest::newRow("invalid address") << "10.1.2.300" << "255.0.0.0" << "255.255.255.255";
        QTest::newRow("empty") << "" << "" << "255.255.255.255";
        // QString's number conversion accepts a leading plus sign, so a part such as "+1" has to
        // be turned down explicitly.
        QTest::newRow("signed part") << "10.+1.2.3" << "255.0.0.0" << "255.255.255.255";
    }

    void broadcastAddress()
    {
        QFETCH(QString, ip);
        QFETCH(QString, netmask);
        QFETCH(QString, broadcast);
        QCOMPARE(NodeInfo::broadcastAddress(ip, netmask), broadcast);
    }

    void dirtyTracking_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("changed");
        QTest::newRow("model setting") << "framerate" << true;
        QTest::newRow("identity") << "identity" << true;
        QTest::newRow("port") << "port" << true;
        QTest::newRow("sub-port") << "sub-port" << true;
        QTest::newRow("soft patch") << "soft patch" << true;
        QTest::newRow("channel row") << "channel row" << true;
        QTest::newRow("fixture preset") << "preset" << true;
        // From here on the rows change check results, option lists or view state. These do not
        // make the profile count as edited.
        QTest::newRow("universe error") << "universeError" << false;
        QTest::newRow("universe warning") << "universeWarning" << false;
        QTest::newRow("multicast address") << "sACNunicastIp" << false;
        QTest::newRow("option list") << "modeModel" << false;
        QTest::newRow("branch expanded") << "expand" << false;
        QTest::newRow("error flag") << "hasError" << false;
    }

    void dirtyTracking()
    {
        QFETCH(QString, edit);
        QFETCH(bool, changed);
        NodeModel model(8, QStringLiteral("Relaybox8"));
        model.set_isChanged(false);
        NodePort* port = portAt(model, 5);
        TreeModel* tree = port->get_softpatchInput();
        // The row name selects the edit. A name without a branch of its own is used as a property
        // name on the port, and setProperty() returns false for an undeclared one, so a misspelt
        // row fails instead of passing as "not changed".
        if (edit == "framerate")
            model.set_dmxFramerate(20);
        else if (edit == "identity")
            model.get_secondNode()->set_rdmController(QStringLiteral("2.0.0.9"));
        else if (edit == "port")
            port->set_priority(150);
        else if (edit == "sub-port")
            port->get_reroute()->set_rdmEnabled(true);
        else if (edit == "soft patch")
            tree->get_softPatchModel()->set_inputMergeMode(QStringLiteral("LTP"));
        else if (edit == "channel row")
            tree->get_softPatchModel()->get_port()->at(300)->set_source1(QStringLiteral("1"));
        else if (edit == "preset")
            tree->get_softPatchModel()->get_fixtureTypes()->at(4)->set_offset(20);
        else if (edit == "expand")
            tree->toggleExpanded(0);
        else if (edit == "hasError")
            model.updateErrorFlag(DeviceModel::Err_N_TriggerIp);
        else
            QVERIFY(port->setProperty(edit.toUtf8().constData(),
                                      edit == "modeModel" ? QVariant::fromValue<QQmlObjectListModelBase*>(nullptr)
                                      : edit == "sACNunicastIp" ? QVariant(QStringLiteral("239.255.0.1"))
                                                                : QVariant(true)));
        QCOMPARE(model.get_isChanged(), changed);
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("ports");
        QTest::newRow("two ports") << 2;
        QTest::newRow("four ports") << 4;
        QTest::newRow("eight ports") << 8;
    }

    void roundTrip()
    {
        QFETCH(int, ports);
        NodeModel model(ports, QStringLiteral("Relaybox"));
        // Differs from the 4.2.0 a new model reports, so a version lost in storage cannot hide
        // behind the default.
        model.set_version(QStringLiteral("4.3.1"));
        editProfile(model);
        const QJsonObject first = written(model);
        // Through the stored form, as a workspace document holds it.
        const QJsonObject stored = QJsonDocument::fromJson(QJsonDocument(first).toJson()).object();
        NodeModel copy(stored);
        // Comparing whole documents finds anything that is written but not read back. A value that
        // writeToJson leaves out would be missing on both sides and go unnoticed, which is why
        // single values are checked afterwards as well.
        QCOMPARE(written(copy), first);

        QCOMPARE(copy.numberOfPorts(), ports);
        QCOMPARE(first.value("numberOfPorts").toInt(), ports);
        // Up to four ports there is no second identity, and an empty object is written in its
        // place.
        QCOMPARE(first.value("secondNode").toObject().isEmpty(), ports <= 4);
        QCOMPARE(copy.getVersion(), QStringLiteral("4.3.1"));
        QVERIFY(copy.get_triggerEnabled());
        QCOMPARE(copy.get_triggerUniverse(), 77);
        QCOMPARE(copy.get_lockingCode(), QStringLiteral("1234"));
        QCOMPARE(copy.get_firstNode()->get_longName(), QStringLiteral("Stage left"));
        QVERIFY(copy.get_firstNode()->get_forceArtNet());
        NodePort* input = portAt(copy, 1);
        QVERIFY(!input->get_inputNetworkRecover());
        QCOMPARE(input->get_modeModel(), NodeHelper::instance().get_modeEvenInputModel());
        QCOMPARE(input->get_sACNunicastIp(), QString()); // not stored
        NodePort* reroute = portAt(copy, 0);
        QCOMPARE(reroute->get_direction(), QStringLiteral("Reroute"));
        QCOMPARE(reroute->get_reroute()->get_universe(), 321);
        // The sub-port of port 1 keeps its number 11 through the reload, and it must not gain soft
        // patch trees on the way.
        QCOMPARE(reroute->get_reroute()->get_port(), 11);
        QVERIFY(!reroute->get_reroute()->get_softpatchOutput());
        const QJsonObject sub = first.value("portModel").toArray().at(0).toObject().value("reroute").toObject();
        QVERIFY(sub.value("softpatchOutput").toObject().isEmpty());
        QVERIFY(sub.value("reroute").toObject().isEmpty());
        SoftPatchModel* patch = portAt(copy, 0)->get_softpatchOutput()->get_softPatchModel();
        QCOMPARE(patch->get_port()->at(0)->get_source1(), QStringLiteral("500"));
        QCOMPARE(patch->get_port()->at(511)->get_mode(), QStringLiteral("X-Fade"));
        QCOMPARE(patch->get_fixtureTypes()->at(2)->get_amount(), 7);
        QCOMPARE(patch->get_sourceIp2(), QStringLiteral("10.9.9.9"));
        QCOMPARE(portAt(copy, ports - 1)->get_softpatchInput()->get_softPatchModel()->get_backupTime(),
                 1000 + ports - 1);
    }

    void handWrittenDocuments_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<int>("ports");
        QTest::addColumn<QString>("firstNode");
        QTest::addColumn<QString>("secondNode");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QList<int>>("universes");
        QTest::addColumn<bool>("triggerEnabled");
        QTest::addColumn<int>("id");

        // A missing trigger mode differs from "Disabled", so the trigger counts as enabled.
        QTest::newRow("empty object") << QByteArray("{}") << 0 << "Node 1" << "" << "4.2.0" << QList<int> {}
                                      << true << 0;
        // Values of the wrong JSON type are treated like missing ones: the id given as text reads
        // as 0, the numeric version gives way to the default, and an object in place of the port
        // array yields no ports.
        QTest::newRow("mistyped keys")
            << QByteArray(R"({"id": "5", "portModel": {"port": 1}, "firstNode": "x", "version": 5,
                             "lockingCode": "7395", "triggerMode": 3})")
            << 0 << "Node 1" << "" << "4.2.0" << QList<int> {} << true << 0;
        // A universe given as text is not converted: "12" loads as 0, while the number 12 loads as
        // 12.
        QTest::newRow("universe stored as text")
            << QByteArray(R"({"portModel": [{"port": 1, "protocol": "ArtNet", "universe": "12"},
                                            {"port": 2, "protocol": "ArtNet", "universe": 12}]})")
            << 2 << "Node 1" << "" << "4.2.0" << QList<int> {0, 12} << true << 0;
        QTest::newRow("not clamped at load")
            << QByteArray(R"({"portModel": [{"port": 1, "protocol": "ArtNet", "universe": 70000},
                                            {"port": 2, "protocol": "sACN", "universe": 0}],
                             "triggerProtocol": "sACN", "triggerUniverse": 0})")
            << 2 << "Node 1" << "" << "4.2.0" << QList<int> {70000, 0} << true << 0;
        // The flag in the document is ignored and worked out again from the mode, so "Disabled"
        // wins over a stored true.
        QTest::newRow("stored trigger flag is derived again")
            << QByteArray(R"({"triggerEnabled": true, "triggerMode": "Disabled", "id": 3, "version": "4.3"})")
            << 0 << "Node 1" << "" << "4.3" << QList<int> {} << false << 3;
        // A second identity present in the document is kept even for a single port. The port count
        // matters only when none is given, as in the five-port row below, where the fifth port
        // calls for one.
        QTest::newRow("identities read")
            << QByteArray(R"({"firstNode": {"shortName": "Left"}, "secondNode": {"shortName": "Right"},
                             "portModel": [{"port": 1}], "triggerMode": "UDP"})")
            << 1 << "Left" << "Right" << "4.2.0" << QList<int> {0} << true << 0;
        QTest::newRow("five ports without identities")
            << QByteArray(R"({"portModel": [{}, {}, {}, {}, {}], "firstNode": {}})") << 5 << "Node 1" << "Node 2"
            << "4.2.0" << QList<int> {0, 0, 0, 0, 0} << true << 0;
    }

    void handWrittenDocuments()
    {
        QFETCH(QByteArray, document);
        QFETCH(int, ports);
        QFETCH(QString, firstNode);
        QFETCH(QString, secondNode);
        QFETCH(QString, version);
        QFETCH(QList<int>, universes);
        QFETCH(bool, triggerEnabled);
        QFETCH(int, id);
        NodeModel model(parse(document));
        QCOMPARE(model.numberOfPorts(), ports);
        QCOMPARE(model.get_firstNode()->get_shortName(), firstNode);
        QCOMPARE(model.hasSecondNode(), !secondNode.isEmpty());
        if (model.hasSecondNode())
            QCOMPARE(model.get_secondNode()->get_shortName(), secondNode);
        QCOMPARE(model.getVersion(), version);
        // The leading colons are needed because the fetched variable of the same name hides the
        // helper function.
        QCOMPARE(::universes(model), universes);
        QCOMPARE(model.get_triggerEnabled(), triggerEnabled);
        QCOMPARE(model.get_id(), id);
        // 0 lies below the sACN minimum of 1, so finding it here shows that loading keeps the
        // stored number and does not clamp it.
        if (document.contains("triggerProtocol"))
            QCOMPARE(model.get_triggerUniverse(), 0);
        // A port without trees or sub-port writes empty objects for them.
        const QJsonObject json = written(model);
        for (const QJsonValue& port : json.value("portModel").toArray()) {
            QVERIFY(port.toObject().value("softpatchOutput").toObject().isEmpty());
            QVERIFY(port.toObject().value("reroute").toObject().isEmpty());
        }
        QCOMPARE(NodeModel(json).numberOfPorts(), ports);
    }

    void loadedValuesClampOnTheirNextChange()
    {
        NodeModel model(parse(R"({"portModel": [{"port": 1, "protocol": "ArtNet", "universe": 70000}],
                                  "triggerProtocol": "sACN", "triggerUniverse": 0})"));
        // 69999 differs from the loaded 70000, so this is a real change of value. Only then does
        // the ArtNet limit apply and give 32767; likewise -1 is raised to the sACN minimum of 1.
        portAt(model, 0)->set_universe(69999);
        QCOMPARE(portAt(model, 0)->get_universe(), 32767);
        model.set_triggerUniverse(-1);
        QCOMPARE(model.get_triggerUniverse(), 1);
    }

    void screensReadAndEditTheModel()
    {
        // The model is declared before the engine, so it is destroyed after it, and the QML object
        // goes first of all. The bindings thus never outlive the model they read.
        NodeModel model(8, QStringLiteral("Relaybox8 Rack MkII"));
        QQmlEngine engine;
        // Has to be set before create(), because the bindings in the component look up deviceModel
        // as soon as the object is built.
        engine.rootContext()->setContextProperty(QStringLiteral("deviceModel"), &model);
        QQmlComponent component(&engine);
        component.setData(R"(import QtQml 2.0
QtObject {
    property int subPort: deviceModel.portModel.get(2).reroute.port
    property string secondIp: deviceModel.secondNode.ipAddress
    property int rows: deviceModel.portModel.get(0).softpatchOutput.softPatchModel.port.count
    property string branch: deviceModel.portModel.get(0).softpatchOutput.get(0).channel
    property int modes: deviceModel.portModel.get(3).modeModel.count
    function edit() {
        deviceModel.portModel.get(1).set_universe(70000)
        deviceModel.portModel.get(0).softpatchOutput.changeBranch(
            deviceModel.portModel.get(0).softpatchOutput.index(0, 0), "1-512", "source2")
        return deviceModel.copyPorts(0, 4)
    }
})", QUrl());
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // The port at index 2 is port 3, so its sub-port is 31.
        QCOMPARE(object->property("subPort").toInt(), 31);
        QCOMPARE(object->property("secondIp").toString(), QStringLiteral("2.191.173.140"));
        QCOMPARE(object->property("rows").toInt(), 512);
        QCOMPARE(object->property("branch").toString(), QStringLiteral("All channels"));
        QCOMPARE(object->property("modes").toInt(), 4);
        QVariant copied;
        // A function written in QML without type annotations returns a QVariant, and
        // invokeMethod() finds it only with that return type. The value is the result of
        // copyPorts(0, 4).
        QVERIFY(QMetaObject::invokeMethod(object.data(), "edit", Q_RETURN_ARG(QVariant, copied)));
        QVERIFY(copied.toBool());
        QCOMPARE(portAt(model, 1)->get_universe(), 32767);
        // The branch "All channels" received "1-512", which is spread over its rows as "1" to
        // "512". Reading the rows from port index 4 proves that the spread values were copied too,
        // while the branch on port 0 keeps the range text.
        const auto* rows = portAt(model, 4)->get_softpatchOutput()->get_softPatchModel()->get_port();
        QCOMPARE(rows->at(0)->get_source2(), QStringLiteral("1"));
        QCOMPARE(rows->at(511)->get_source2(), QStringLiteral("512"));
        QCOMPARE(portAt(model, 0)->get_softpatchOutput()->at(0)->get_source2(), QStringLiteral("1-512"));
    }

    void hostileDocumentsLoad()
    {
        // A reroute nested thousands deep: only the first sub-port is read.
        QJsonObject nested {{"port", 9}, {"universe", 9}};
        // Wraps the object 3000 times. The innermost universe is 9 and all the outer ones are 5,
        // so the 5 checked later comes from an outer level.
        for (int depth = 0; depth < 3000; ++depth)
            nested = QJsonObject {{"port", depth}, {"universe", 5}, {"reroute", nested}};
        QJsonArray rows;
        for (int i = 0; i < 600; ++i)
            rows.append(QJsonObject {{"channel", QString::number(i + 1)}, {"mode", "HTP"}});
        QJsonArray ports;
        ports.append(QJsonObject {{"port", 1}, {"direction", "Reroute"}, {"protocol", "ArtNet"}, {"reroute", nested},
                                  {"softpatchOutput", QJsonObject {{"port", rows}, {"fixtureTypes", QJsonArray {1, 2}}}}});
        for (int i = 1; i < 600; ++i)
            ports.append(QJsonObject {{"port", i + 1}, {"direction", "Input"}, {"protocol", "ArtNet"}, {"universe", 5}});

        // Both expectations must be in place before the model is constructed, since loading emits
        // the warnings. Qt Test fails the case if an expected message does not arrive, so cutting
        // the lists without a warning would be noticed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("600 ports, only 8"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("600 channel rows, only 512"));
        NodeModel model(QJsonObject {{"portModel", ports}, {"firstNode", QJsonObject {}}});
        QCOMPARE(model.numberOfPorts(), 8);
        QCOMPARE(model.get_firstNode()->get_shortName(), QStringLiteral("Node 1"));
        QVERIFY(model.hasSecondNode());
        QCOMPARE(model.get_secondNode()->get_shortName(), QStringLiteral("Node 2"));
        NodePort* sub = portAt(model, 0)->get_reroute();
        QVERIFY(sub);
        QCOMPARE(sub->get_universe(), 5);
        QVERIFY(!sub->get_reroute());
        TreeModel* tree = portAt(model, 0)->get_softpatchOutput();
        QCOMPARE(tree->get_softPatchModel()->get_port()->count(), 512);
        // The fixture list in the document holds plain numbers instead of objects, and such
        // entries are dropped.
        QCOMPARE(tree->get_softPatchModel()->get_fixtureTypes()->count(), 0);
        QVERIFY(tree->toggleExpanded(0));
        // The single branch takes one row and, once expanded, its 512 channels follow: 513 in all.
        QCOMPARE(tree->count(), 513);
        tree->sortPerFixture(QStringLiteral("F"), false, 500, 10, false, 3, false, 20, false);
        QCOMPARE(tree->getBranches().size(), 7);

        const QJsonObject json = written(model);
        // Writing gives the eight ports that were kept, with one level of sub-port, so the excess
        // does not return on the next save.
        QCOMPARE(json.value("portModel").toArray().size(), 8);
        QVERIFY(json.value("portModel").toArray().at(0).toObject().value("reroute").toObject()
                    .value("reroute").toObject().isEmpty());
        // The universe check copes with what was read: the inputs clash, the
        // sub-port without a protocol takes no part.
        QVERIFY(model.get_hasError().testFlag(DeviceModel::Err_N_Universe));
        QVERIFY(portAt(model, 1)->get_universeError());
        QVERIFY(!sub->get_universeError());
    }
};

// Creates a QCoreApplication without a GUI, which is enough because the QML above imports only
// QtQml. The moc file is included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(tst_NodeModel)
#include "tst_NodeModel.moc"
