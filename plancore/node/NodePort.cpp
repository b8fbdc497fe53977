/*
 * Builds a port in one of three ways and writes it back to JSON. Each constructor fills the
 * members directly and only then connects the range check and takes ownership of the trees and
 * sub-port, so construction itself starts no check. From then on a change of universe or protocol
 * leads to universeRangeCheck(), and a newly set tree or sub-port is adopted through its change
 * signal.
 */
#include "NodePort.h"
#include "JsonFields.h"
#include "NodeLimits.h"

namespace {

// The broadcast address of the default identities' network.
const QString DefaultUnicastIp = QStringLiteral("2.255.255.255");

// A null tree gives an empty object, which the JSON constructor reads as no tree, so a missing
// tree is still missing after saving and loading.
QJsonObject objectOf(const TreeModel* tree)
{
    QJsonObject object;
    if (tree)
        tree->writeToJson(object);
    return object;
}

} // namespace

// Direction, mode and merge setting are left unset and no trees are made; isReroute marks the
// object as a sub-port.
NodePort::NodePort(int port)
{
    setNumber(port);
    m_protocol = QStringLiteral("ArtNet");
    m_universe = 1;
    m_priority = 100;
    m_dmxChannelOffset = 1;
    m_inputNetworkBackup = 400;
    m_inputNetworkRecover = true;
    m_unicastIp = DefaultUnicastIp;
    m_isReroute = true;
    connectRangeCheck();
    adoptOwned();
}

NodePort::NodePort(int port, QString legend)
{
    setNumber(port);
    m_direction = QStringLiteral("Output");
    m_protocol = QStringLiteral("ArtNet");
    m_universe = 1;
    m_priority = 100;
    m_mode = QStringLiteral("Normal");
    m_dmxChannelOffset = 1;
    m_ipMerge = QStringLiteral("Disabled");
    m_inputNetworkBackup = 400;
    m_inputNetworkRecover = true;
    m_softpatchOutput = new TreeModel(this);
    m_softpatchInput = new TreeModel(this);
    m_legend = legend;
    m_unicastIp = DefaultUnicastIp;
    // Port 3 gets sub-port 31 and port 8 gets 81, clear of the real numbers 1 to 8. The sub-port
    // is created without a parent; adoptOwned() below gives it one.
    m_reroute = new NodePort(10 * port + 1);
    connectRangeCheck();
    adoptOwned();
}

NodePort::NodePort(const QJsonObject& json)
    : NodePort(json, false)
{
}

NodePort::NodePort(const QJsonObject& json, bool isSubPort)
{
    setNumber(JsonFields::toInt(json.value(QLatin1String("port"))));
    m_direction = json.value(QLatin1String("direction")).toString();
    m_protocol = json.value(QLatin1String("protocol")).toString();
    m_universe = JsonFields::toInt(json.value(QLatin1String("universe")));
    m_priority = JsonFields::toInt(json.value(QLatin1String("priority")));
    m_mode = json.value(QLatin1String("mode")).toString();
    m_dmxChannelOffset = JsonFields::toInt(json.value(QLatin1String("dmxChannelOffset")));
    m_ipMerge = json.value(QLatin1String("ipMerge")).toString();
    // This key and the next carry an "m_" prefix that the other keys lack. writeToJson() spells
    // them the same way, and documents already saved depend on it.
    m_inputNetworkBackup = JsonFields::toInt(json.value(QLatin1String("m_inputNetworkBackup")));
    m_inputNetworkRecover = json.value(QLatin1String("m_inputNetworkRecover")).toBool();
    m_softpatchEnabled = json.value(QLatin1String("softpatchEnabled")).toBool();
    m_legend = json.value(QLatin1String("legend")).toString();
    m_unicastEnabled = json.value(QLatin1String("unicastEnabled")).toBool();
    m_unicastIp = json.value(QLatin1String("unicastIp")).toString();
    m_rdmEnabled = json.value(QLatin1String("rdmEnabled")).toBool();
    m_adEnabled = json.value(QLatin1String("adEnabled")).toBool();
    m_iwEnabled = json.value(QLatin1String("iwEnabled")).toBool();
    m_backupSnapshotTimeOut = JsonFields::toInt(json.value(QLatin1String("backupSnapshotTimeOut")));
    m_backupSnapshot = JsonFields::toInt(json.value(QLatin1String("backupSnapshot")));
    m_isReroute = json.value(QLatin1String("isReroute")).toBool();
    m_isMerge = json.value(QLatin1String("isMerge")).toBool();

    // A sub-port never has trees or a sub-port of its own: what a document
    // stores there is not read.
    if (!isSubPort) {
        const QJsonObject output = json.value(QLatin1String("softpatchOutput")).toObject();
        // An absent or empty object leaves the pointer null, so code that uses the trees or the
        // sub-port has to test for null.
        if (!output.isEmpty())
            m_softpatchOutput = new TreeModel(output);
        const QJsonObject input = json.value(QLatin1String("softpatchInput")).toObject();
        if (!input.isEmpty())
            m_softpatchInput = new TreeModel(input);
        const QJsonObject reroute = json.value(QLatin1String("reroute")).toObject();
        // Passing true ends the recursion: the sub-port skips this whole block.
        if (!reroute.isEmpty())
            m_reroute = new NodePort(reroute, true);
    }
    connectRangeCheck();
    adoptOwned();
}

// These objects are also children of the port. Deleting them here first is sound, because a
// deleted child removes itself from its parent's list and ~QObject() does not meet it again.
NodePort::~NodePort()
{
    delete m_reroute;
    delete m_softpatchOutput;
    delete m_softpatchInput;
}

// Integer division gives the identity's index: ports 1 to 4 yield 0, ports 5 to 8 yield 1. For a
// sub-port the result is no such index: 31 gives 6.
void NodePort::setNumber(int port)
{
    m_port = port;
    m_node = port / 5;
}

void NodePort::connectRangeCheck()
{
    connect(this, &NodePort::universeChanged, this, &NodePort::universeRangeCheck);
    connect(this, &NodePort::protocolChanged, this, &NodePort::universeRangeCheck);
}

// The port owns its trees and sub-port, also those set later: they become
// its children and go with it.
void NodePort::adoptOwned()
{
    // Null is allowed, and an object that is already a child, like the trees a new port creates
    // with itself as parent, is left alone.
    const auto adopt = [this](QObject* object) {
        if (object && object->parent() != this)
            object->setParent(this);
    };
    adopt(m_softpatchOutput);
    adopt(m_softpatchInput);
    adopt(m_reroute);
    // The slots adopt the new object only; they do not delete the one it replaces. With `this` as
    // context, the connections end together with the port.
    connect(this, &NodePort::softpatchOutputChanged, this, [adopt](TreeModel* tree) { adopt(tree); });
    connect(this, &NodePort::softpatchInputChanged, this, [adopt](TreeModel* tree) { adopt(tree); });
    connect(this, &NodePort::rerouteChanged, this, [adopt](NodePort* port) { adopt(port); });
}

// May run again through universeChanged when the value is altered, so clamping a value already in
// range must not change it.
void NodePort::universeRangeCheck()
{
    set_universe(NodeLimits::clampUniverse(m_protocol, m_universe));
}

// Universe 291 is 0x123, so the Net is 1.
int NodePort::get_netSwitch() const
{
    return m_universe >> 8;
}

// Only the lowest four bits are dropped: 0x123 gives 0x12, with Net 1 in the upper digit and
// Sub-Net 2 in the lower.
int NodePort::get_subSwitch() const
{
    return m_universe >> 4;
}

// Calls itself for the sub-port, one level deep because a sub-port has none of its own. The
// universe error and warning flags and the pointers to the mode and merge models are not saved.
void NodePort::writeToJson(QJsonObject& json) const
{
    QJsonObject reroute;
    if (m_reroute)
        m_reroute->writeToJson(reroute);
    json.insert(QLatin1String("port"), m_port);
    json.insert(QLatin1String("direction"), m_direction);
    json.insert(QLatin1String("protocol"), m_protocol);
    json.insert(QLatin1String("universe"), m_universe);
    json.insert(QLatin1String("priority"), m_priority);
    json.insert(QLatin1String("mode"), m_mode);
    json.insert(QLatin1String("dmxChannelOffset"), m_dmxChannelOffset);
    json.insert(QLatin1String("ipMerge"), m_ipMerge);
    json.insert(QLatin1String("m_inputNetworkBackup"), m_inputNetworkBackup);
    json.insert(QLatin1String("m_inputNetworkRecover"), m_inputNetworkRecover);
    json.insert(QLatin1String("softpatchEnabled"), m_softpatchEnabled);
    json.insert(QLatin1String("softpatchOutput"), objectOf(m_softpatchOutput));
    json.insert(QLatin1String("softpatchInput"), objectOf(m_softpatchInput));
    json.insert(QLatin1String("legend"), m_legend);
    json.insert(QLatin1String("unicastEnabled"), m_unicastEnabled);
    json.insert(QLatin1String("unicastIp"), m_unicastIp);
    json.insert(QLatin1String("rdmEnabled"), m_rdmEnabled);
    json.insert(QLatin1String("adEnabled"), m_adEnabled);
    json.insert(QLatin1String("iwEnabled"), m_iwEnabled);
    json.insert(QLatin1String("backupSnapshotTimeOut"), m_backupSnapshotTimeOut);
    json.insert(QLatin1String("backupSnapshot"), m_backupSnapshot);
    json.insert(QLatin1String("reroute"), reroute);
    json.insert(QLatin1String("isReroute"), m_isReroute);
    json.insert(QLatin1String("isMerge"), m_isMerge);
}
