/*
 * Builds, edits and saves the profile of one DMX node. Both constructors fill most members
 * directly, without change signals, then derive the trigger flag, connect the range checks, let
 * NodeHelper update the mode models, set the version and finally connect the properties of the
 * finished objects. Later edits go through setters, whose signals drive those checks;
 * updateAllPorts() and copyPorts() work on the same port list. writeToJson() writes the keys the
 * JSON constructor reads, and a missing identity becomes an empty object, which that constructor
 * takes as absent.
 */
#include "NodeModel.h"
#include "JsonFields.h"
#include "ListJson.h"
#include "NodeHelper.h"
#include "NodeLimits.h"
#include "TreeModel.h"

#include <QDebug>
#include <QJsonArray>
#include <QMetaProperty>

#include <algorithm>

namespace {

const QString DefaultVersion = QStringLiteral("4.2.0");

// A locking code is stored as a number: "0123" becomes 123, letters 0.
int codeNumber(const QString& code)
{
    // An empty text and a number too large for int fail the conversion as well and also give 0.
    bool ok = false;
    const int number = code.toInt(&ok);
    return ok ? number : 0;
}

// The file keeps a code as a number, so "0123" comes back as 123: give it its
// leading zeros again, or the page would call the saved code too short. 0 is
// also what a code that was no number is saved as, so it stays "0".
QString codeText(int number)
{
    // From 1000 up a number already has four digits: 7 becomes "0007", 123 becomes "0123", and
    // 7395 passes unchanged.
    if (number > 0 && number < 1000)
        return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
    return QString::number(number);
}

// Sets `object`'s declared property `name`; a name the class does not have
// is ignored rather than made into a dynamic property.
void writeDeclaredProperty(QObject* object, const QString& name, const QVariant& value)
{
    // Inherited properties are found too. write() converts the value to the property's type where
    // Qt can, so the text "12" can set an int property. Its result is not looked at: a value that
    // does not convert is dropped silently.
    const int index = object->metaObject()->indexOfProperty(name.toUtf8().constData());
    if (index >= 0)
        object->metaObject()->property(index).write(object, value);
}

} // namespace

NodeModel::NodeModel(int ports, QString name)
{
    set_name(name);
    createDefaultFirstNode();
    // The list gets no parent, so the destructor has to delete it.
    m_portModel = new QQmlObjectListModel<NodePort>();
    m_id = 1;
    m_triggerMode = QStringLiteral("Disabled");
    m_triggerProtocol = QStringLiteral("ArtNet");
    m_triggerIpAddress = QStringLiteral("0.0.0.0");
    m_recoverChannel = QStringLiteral("-");
    m_dmxFramerate = 36;
    m_dmxBreak = 184;
    m_dmxMarkAfterBreak = 40;
    m_dmxOutputTime = QStringLiteral("Continuously");
    m_verboseLevel = QStringLiteral("Show Warnings + Errors");
    m_lockMode = QStringLiteral("No Lock");
    m_lockingCode = QStringLiteral("7395");
    m_confirmCode = QStringLiteral("7395");
    // A count outside 0 to MaxPorts moves to the nearer end, so the loop below cannot build a list
    // longer than the limit.
    m_numberOfPorts = qBound(0, ports, NodeLimits::MaxPorts);
    if (m_numberOfPorts > NodeLimits::PortsPerIdentity)
        createDefaultSecondNode();
    // Port numbers start at 1 but list positions at 0: "Port 1" is at index 0, and copyPorts()
    // takes the position, not the number.
    for (int i = 1; i <= m_numberOfPorts; ++i)
        m_portModel->append(new NodePort(i, QStringLiteral("Port %1").arg(i)));
    // Called by hand, because m_triggerMode was set without its signal and the signal is not
    // connected yet.
    updateTriggerEnabled();
    connectTrigger();
    NodeHelper::instance().updateModeModels(this);
    set_version(DefaultVersion);
    // Comes last because it walks the identities, ports and trees that exist at the time of the
    // call.
    connectNodeProperties();
}

NodeModel::NodeModel(const QJsonObject& json)
{
    set_name(json.value(QLatin1String("name")).toString());
    m_portModel = new QQmlObjectListModel<NodePort>();
    m_id = JsonFields::toInt(json.value(QLatin1String("id")));
    m_triggerMode = json.value(QLatin1String("triggerMode")).toString();
    // The stored flag is only provisional: updateTriggerEnabled() below derives it again from
    // triggerMode.
    m_triggerEnabled = json.value(QLatin1String("triggerEnabled")).toBool();
    m_triggerUniverse = JsonFields::toInt(json.value(QLatin1String("triggerUniverse")));
    m_triggerProtocol = json.value(QLatin1String("triggerProtocol")).toString();
    m_triggerIpAddress = json.value(QLatin1String("triggerIpAddress")).toString();
    m_recoverChannel = json.value(QLatin1String("recoverChannel")).toString();
    m_dmxFramerate = JsonFields::toInt(json.value(QLatin1String("dmxFramerate")));
    m_dmxBreak = JsonFields::toInt(json.value(QLatin1String("dmxBreak")));
    m_dmxMarkAfterBreak = JsonFields::toInt(json.value(QLatin1String("dmxMarkAfterBreak")));
    m_dmxOutputTime = json.value(QLatin1String("dmxOutputTime")).toString();
    m_verboseLevel = json.value(QLatin1String("verboseLevel")).toString();
    m_lockMode = json.value(QLatin1String("lockMode")).toString();
    m_lockingCode = codeText(JsonFields::toInt(json.value(QLatin1String("lockingCode"))));
    m_confirmCode = codeText(JsonFields::toInt(json.value(QLatin1String("confirmCode"))));
    m_backlightEnabled = json.value(QLatin1String("backlightEnabled")).toBool();
    m_isConfigured = json.value(QLatin1String("isConfigured")).toBool();

    const QJsonArray ports = json.value(QLatin1String("portModel")).toArray();
    for (const QJsonValue& value : ports) {
        // Tested before each append, so the list stops at exactly MaxPorts entries and the rest of
        // the array is left out with one warning.
        if (m_portModel->count() == NodeLimits::MaxPorts) {
            qWarning() << "node profile with" << ports.size() << "ports, only" << NodeLimits::MaxPorts << "are read";
            break;
        }
        // Ports keep the order of the array; their stored numbers do not place them. An element
        // that is not an object still becomes a port, read from an empty object, so the ones after
        // it keep their positions.
        m_portModel->append(new NodePort(value.toObject()));
    }
    // Counted from the ports actually read. The "numberOfPorts" that writeToJson() stores is not
    // consulted, so the two cannot disagree after loading.
    m_numberOfPorts = m_portModel->count();

    // The screens and the writer rely on an identity for each group of ports.
    const QJsonObject first = json.value(QLatin1String("firstNode")).toObject();
    if (!first.isEmpty())
        m_firstNode = new NodeInfo(first, this);
    else
        createDefaultFirstNode();
    const QJsonObject second = json.value(QLatin1String("secondNode")).toObject();
    // A stored second identity is kept whatever the number of ports; the default is made only when
    // there are more than PortsPerIdentity ports and none is stored.
    if (!second.isEmpty())
        m_secondNode = new NodeInfo(second, this);
    else if (m_numberOfPorts > NodeLimits::PortsPerIdentity)
        createDefaultSecondNode();

    updateTriggerEnabled();
    connectTrigger();
    NodeHelper::instance().updateModeModels(this);
    const QJsonValue version = json.value(QLatin1String("version"));
    // A missing version, or one that is not a string, falls back to the default; an empty string
    // counts as a version and is kept.
    set_version(version.isString() ? version.toString() : DefaultVersion);
    connectNodeProperties();
}

// Deletes the parentless port list and clears the pointer, so nothing that runs later in the
// destruction can reach the freed list.
NodeModel::~NodeModel()
{
    delete m_portModel;
    m_portModel = nullptr;
}

void NodeModel::createDefaultFirstNode()
{
    m_firstNode = new NodeInfo(QStringLiteral("Node 1"), QStringLiteral("Node 1"), QStringLiteral("2.191.173.139"),
                               QStringLiteral("255.0.0.0"), QStringLiteral("0.0.0.0"), this);
}

void NodeModel::createDefaultSecondNode()
{
    m_secondNode = new NodeInfo(QStringLiteral("Node 2"), QStringLiteral("Node 2"), QStringLiteral("2.191.173.140"),
                                QStringLiteral("255.0.0.0"), QStringLiteral("0.0.0.0"), this);
}

// The allowed universe range depends on the protocol, so a change of either one starts the check.
// Both constructors call this after filling the members, and once only: a second call would make
// each slot run twice.
void NodeModel::connectTrigger()
{
    connect(this, &NodeModel::triggerModeChanged, this, &NodeModel::updateTriggerEnabled);
    connect(this, &NodeModel::triggerUniverseChanged, this, &NodeModel::triggerUniverseRangeCheck);
    connect(this, &NodeModel::triggerProtocolChanged, this, &NodeModel::triggerUniverseRangeCheck);
}

// Any mode text other than "Disabled" counts as enabled, an empty one included.
void NodeModel::updateTriggerEnabled()
{
    update_triggerEnabled(m_triggerMode != QLatin1String("Disabled"));
}

// Setting the universe can start this slot again through triggerUniverseChanged, so
// clampUniverse() has to return a value already in range unchanged.
void NodeModel::triggerUniverseRangeCheck()
{
    set_triggerUniverse(NodeLimits::clampUniverse(m_triggerProtocol, m_triggerUniverse));
}

// Goes by the identity object, not by the port count: a small profile whose document stored a
// second identity answers true.
bool NodeModel::hasSecondNode()
{
    return m_secondNode != nullptr;
}

// Connects a tree from the top down: the tree itself, its soft patch, then each fixture type and
// each patch row. A port read from a document may have no tree, so null simply ends the walk.
void NodeModel::connectTree(TreeModel* tree)
{
    if (!tree)
        return;
    connectProperties(tree);
    SoftPatchModel* patch = tree->get_softPatchModel();
    if (!patch)
        return;
    connectProperties(patch);
    const auto* types = patch->get_fixtureTypes();
    for (int i = 0; i < types->count(); ++i)
        connectProperties(types->at(i));
    const auto* rows = patch->get_port();
    for (int i = 0; i < rows->count(); ++i)
        connectProperties(rows->at(i));
}

// Covers only the objects present at the time of the call; a tree or sub-port set later is not
// connected by it.
void NodeModel::connectNodeProperties()
{
    connectProperties(this);
    connectProperties(m_firstNode);
    // This pointer is null in a profile with a single identity, and get_reroute() below may return
    // null too, so connectProperties() has to accept null.
    connectProperties(m_secondNode);
    for (int i = 0; i < m_portModel->count(); ++i) {
        NodePort* port = m_portModel->at(i);
        connectProperties(port);
        connectTree(port->get_softpatchOutput());
        connectTree(port->get_softpatchInput());
        connectProperties(port->get_reroute());
    }
}

// Collects the role numbers first and sorts them, because a QHash has no dependable order; the
// names then come out in ascending role order each time.
QStringList NodeModel::userRoleNames()
{
    const QHash<int, QByteArray> roles = m_portModel->roleNames();
    QList<int> numbers;
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        // The comparison is strict: the role numbered exactly FirstPropertyRole is left out along
        // with the lower ones.
        if (it.key() > QQmlObjectListModelBase::FirstPropertyRole)
            numbers.append(it.key());
    }
    std::sort(numbers.begin(), numbers.end());
    QStringList names;
    for (int role : qAsConst(numbers))
        names.append(QString::fromUtf8(roles.value(role)));
    return names;
}

void NodeModel::updateAllPorts(QString property, QVariant value, bool hex)
{
    const int portCount = m_portModel->count();
    // Any other property gets the same value on each port, and `hex` has no effect on it.
    if (property != QLatin1String("universe")) {
        for (int i = 0; i < portCount; ++i)
            writeDeclaredProperty(m_portModel->at(i), property, value);
        return;
    }

    // The base applies to reading only; the texts built below are decimal. With hex set, "A-C"
    // gives "10", "11" and "12".
    const int base = hex ? 16 : 10;
    const QStringList parts = value.toString().split(QLatin1Char('-'));
    // Text that is no number reads as 0. The 64-bit type lets the loop counter step past the
    // largest int, so a range ending there still terminates.
    const qint64 first = parts.at(0).toInt(nullptr, base);
    const qint64 last = parts.size() > 1 ? parts.at(1).toInt(nullptr, base) : 0;
    // Port i gets text i modulo the list's length: a range longer than the
    // port list hands out only its first texts, so only those are built.
    QStringList universes;
    // With eight ports, "3-5" builds three texts and the ports get 3, 4, 5, 3, 4, 5, 3, 4. With
    // four ports, "1-100" stops after "4".
    for (qint64 u = first; u <= last && universes.size() < portCount; ++u)
        universes.append(QString::number(u));
    // Reached for a single number, where `last` is 0, and for a reversed range: "7" and "7-3" both
    // give each port 7. It also keeps the list from being empty, which the modulo below relies on.
    if (universes.isEmpty())
        universes.append(QString::number(first < 0 ? 0 : first));

    for (int i = 0; i < portCount; ++i) {
        writeDeclaredProperty(m_portModel->at(i), property, universes.at(i % universes.size()));
        NodeHelper::instance().universeCheck(this);
    }
}

// Both arguments are list positions. The result tells whether a soft patch was copied: it is also
// false when the plain settings were copied but the direction uses no patch or a tree is missing.
// The target keeps its own number and legend.
bool NodeModel::copyPorts(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= m_portModel->count() || to >= m_portModel->count())
        return false;
    NodePort* source = m_portModel->at(from);
    NodePort* target = m_portModel->at(to);
    const QString direction = source->get_direction();

    target->set_direction(direction);
    NodePort* sourceReroute = source->get_reroute();
    NodePort* targetReroute = target->get_reroute();
    if (direction == QLatin1String("Reroute") && sourceReroute && targetReroute) {
        // The protocol has to go before the universe. set_universe() starts the range check
        // against the protocol the target has at that moment, so under the old protocol a valid
        // number could be clamped. The port's own settings below follow the same order.
        targetReroute->set_protocol(sourceReroute->get_protocol());
        targetReroute->set_universe(sourceReroute->get_universe());
        targetReroute->set_priority(sourceReroute->get_priority());
        targetReroute->set_unicastEnabled(sourceReroute->get_unicastEnabled());
        targetReroute->set_unicastIp(sourceReroute->get_unicastIp());
        targetReroute->set_rdmEnabled(sourceReroute->get_rdmEnabled());
    }
    target->set_protocol(source->get_protocol());
    target->set_universe(source->get_universe());
    target->set_priority(source->get_priority());
    target->set_mode(source->get_mode());
    target->set_dmxChannelOffset(source->get_dmxChannelOffset());
    target->set_ipMerge(source->get_ipMerge());
    target->set_softpatchEnabled(source->get_softpatchEnabled());

    bool copied = false;
    // Only the tree that the direction uses is copied, and a rerouted port uses its output tree.
    // The target's other tree stays as it was.
    if (direction == QLatin1String("Output") || direction == QLatin1String("Reroute")) {
        copied = copySoftPatch(source->get_softpatchOutput(), target->get_softpatchOutput());
    } else if (direction == QLatin1String("Input")) {
        copied = copySoftPatch(source->get_softpatchInput(), target->get_softpatchInput());
        target->set_inputNetworkBackup(source->get_inputNetworkBackup());
        target->set_inputNetworkRecover(source->get_inputNetworkRecover());
    }
    target->set_unicastEnabled(source->get_unicastEnabled());
    target->set_unicastIp(source->get_unicastIp());
    target->set_rdmEnabled(source->get_rdmEnabled());
    target->set_adEnabled(source->get_adEnabled());
    target->set_iwEnabled(source->get_iwEnabled());
    NodeHelper::instance().updateModeModels(this);
    return copied;
}

// Copies values into the target's existing objects instead of replacing them, so connections made
// by connectTree() stay valid. If either side lacks a tree or patch, it returns false before
// anything is changed.
bool NodeModel::copySoftPatch(TreeModel* from, TreeModel* to)
{
    if (!from || !to || !from->get_softPatchModel() || !to->get_softPatchModel())
        return false;
    SoftPatchModel* source = from->get_softPatchModel();
    SoftPatchModel* target = to->get_softPatchModel();

    const auto* sourceTypes = source->get_fixtureTypes();
    const auto* targetTypes = target->get_fixtureTypes();
    // Only positions present in both lists are copied: with three source types and five target
    // types, the target's last two keep their values. The patch rows below follow the same rule.
    for (int i = 0; i < qMin(sourceTypes->count(), targetTypes->count()); ++i) {
        const FixtureType* a = sourceTypes->at(i);
        FixtureType* b = targetTypes->at(i);
        b->set_name(a->get_name());
        b->set_start(a->get_start());
        b->set_amount(a->get_amount());
        b->set_channels(a->get_channels());
        b->set_offset(a->get_offset());
    }
    const auto* sourceRows = source->get_port();
    const auto* targetRows = target->get_port();
    for (int i = 0; i < qMin(sourceRows->count(), targetRows->count()); ++i) {
        const DmxPort* a = sourceRows->at(i);
        DmxPort* b = targetRows->at(i);
        b->set_channel(a->get_channel());
        b->set_source1(a->get_source1());
        b->set_source2(a->get_source2());
        b->set_mode(a->get_mode());
        b->set_trigger(a->get_trigger());
    }
    target->set_sourceIp1(source->get_sourceIp1());
    target->set_universe1(source->get_universe1());
    target->set_protocol1(source->get_protocol1());
    target->set_sourceIp2(source->get_sourceIp2());
    target->set_universe2(source->get_universe2());
    target->set_protocol2(source->get_protocol2());
    target->set_backupTime(source->get_backupTime());
    target->set_autoRecoverEnabled(source->get_autoRecoverEnabled());
    target->set_inputMergeMode(source->get_inputMergeMode());
    return true;
}

void NodeModel::writeToJson(QJsonObject& json)
{
    QJsonObject first;
    if (m_firstNode)
        m_firstNode->writeToJson(first);
    QJsonObject second;
    if (m_secondNode)
        m_secondNode->writeToJson(second);
    json.insert(QLatin1String("firstNode"), first);
    json.insert(QLatin1String("secondNode"), second);
    json.insert(QLatin1String("portModel"), listToJson(m_portModel));
    json.insert(QLatin1String("id"), m_id);
    json.insert(QLatin1String("name"), get_name());
    json.insert(QLatin1String("version"), getVersion());
    json.insert(QLatin1String("triggerMode"), m_triggerMode);
    json.insert(QLatin1String("triggerEnabled"), m_triggerEnabled);
    json.insert(QLatin1String("triggerUniverse"), m_triggerUniverse);
    json.insert(QLatin1String("triggerProtocol"), m_triggerProtocol);
    json.insert(QLatin1String("triggerIpAddress"), m_triggerIpAddress);
    json.insert(QLatin1String("recoverChannel"), m_recoverChannel);
    json.insert(QLatin1String("dmxFramerate"), m_dmxFramerate);
    json.insert(QLatin1String("dmxBreak"), m_dmxBreak);
    json.insert(QLatin1String("dmxMarkAfterBreak"), m_dmxMarkAfterBreak);
    json.insert(QLatin1String("dmxOutputTime"), m_dmxOutputTime);
    json.insert(QLatin1String("verboseLevel"), m_verboseLevel);
    json.insert(QLatin1String("lockMode"), m_lockMode);
    json.insert(QLatin1String("lockingCode"), codeNumber(m_lockingCode));
    json.insert(QLatin1String("confirmCode"), codeNumber(m_confirmCode));
    json.insert(QLatin1String("backlightEnabled"), m_backlightEnabled);
    json.insert(QLatin1String("isConfigured"), m_isConfigured);
    json.insert(QLatin1String("numberOfPorts"), m_numberOfPorts);
}
