/*
 * Supplies the option lists for node settings and applies the rules that link the ports of one
 * node. A single instance builds the lists once from the text tables below and keeps them until
 * process exit. updateModeModels settles directions, merge pairs and their universes, then calls
 * universeCheck, which runs the warning check before it looks for conflicts. Both checks work on
 * groups of four ports by list index and leave their results as flags on the ports, the sub-ports
 * and the model. The address methods write unicast and multicast addresses; NodeInfo calls
 * broadcastChangedHandler when its broadcast address changes.
 */
#include "NodeHelper.h"
#include "NodeInfo.h"
#include "NodeLimits.h"
#include "NodeLog.h"
#include "NodeModel.h"
#include "NodePort.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>

#include <map>
#include <optional>
#include <utility>

namespace {

// Option texts are stored untranslated and shown translated in the context "QObject".
const char* const TriggerItems[] = {QT_TRANSLATE_NOOP("QObject", "Disabled"), QT_TRANSLATE_NOOP("QObject", "DMX"),
                                    QT_TRANSLATE_NOOP("QObject", "UDP"), QT_TRANSLATE_NOOP("QObject", "DMX/UDP")};
const char* const DmxOutputItems[] = {
    QT_TRANSLATE_NOOP("QObject", "Continuously"), QT_TRANSLATE_NOOP("QObject", "1 Minute"),
    QT_TRANSLATE_NOOP("QObject", "2 Minutes"),    QT_TRANSLATE_NOOP("QObject", "3 Minutes"),
    QT_TRANSLATE_NOOP("QObject", "4 Minutes"),    QT_TRANSLATE_NOOP("QObject", "5 Minutes"),
    QT_TRANSLATE_NOOP("QObject", "6 Minutes"),    QT_TRANSLATE_NOOP("QObject", "7 Minutes"),
    QT_TRANSLATE_NOOP("QObject", "8 Minutes"),    QT_TRANSLATE_NOOP("QObject", "9 Minutes"),
    QT_TRANSLATE_NOOP("QObject", "10 Minutes")};
// The position is no duration: index 3 is three seconds, index 4 is one minute.
const char* const DmxOutputSecondsItems[] = {
    QT_TRANSLATE_NOOP("QObject", "Continuously"), QT_TRANSLATE_NOOP("QObject", "1 Second"),
    QT_TRANSLATE_NOOP("QObject", "2 Seconds"),    QT_TRANSLATE_NOOP("QObject", "3 Seconds"),
    QT_TRANSLATE_NOOP("QObject", "1 Minute"),     QT_TRANSLATE_NOOP("QObject", "2 Minutes"),
    QT_TRANSLATE_NOOP("QObject", "3 Minutes"),    QT_TRANSLATE_NOOP("QObject", "4 Minutes"),
    QT_TRANSLATE_NOOP("QObject", "5 Minutes"),    QT_TRANSLATE_NOOP("QObject", "6 Minutes"),
    QT_TRANSLATE_NOOP("QObject", "7 Minutes"),    QT_TRANSLATE_NOOP("QObject", "8 Minutes"),
    QT_TRANSLATE_NOOP("QObject", "9 Minutes"),    QT_TRANSLATE_NOOP("QObject", "10 Minutes")};
const char* const VerboseLevelItems[] = {
    QT_TRANSLATE_NOOP("QObject", "No Warnings, No Errors"), QT_TRANSLATE_NOOP("QObject", "Show Warnings"),
    QT_TRANSLATE_NOOP("QObject", "Show Errors"), QT_TRANSLATE_NOOP("QObject", "Show Warnings + Errors")};
const char* const LockModeItems[] = {QT_TRANSLATE_NOOP("QObject", "No Lock"), QT_TRANSLATE_NOOP("QObject", "Auto Lock"),
                                     QT_TRANSLATE_NOOP("QObject", "Code Protected")};
const char* const DirectionItems[] = {QT_TRANSLATE_NOOP("QObject", "Output"), QT_TRANSLATE_NOOP("QObject", "Input"),
                                      QT_TRANSLATE_NOOP("QObject", "Reroute")};
const char* const ProtocolItems[] = {QT_TRANSLATE_NOOP("QObject", "ArtNet"), QT_TRANSLATE_NOOP("QObject", "sACN")};
const char* const PatchProtocolItems[] = {QT_TRANSLATE_NOOP("QObject", "ArtNet"), QT_TRANSLATE_NOOP("QObject", "sACN"),
                                          QT_TRANSLATE_NOOP("QObject", "RTTrPL")};
const char* const ModeOutputItems[] = {QT_TRANSLATE_NOOP("QObject", "Disabled"), QT_TRANSLATE_NOOP("QObject", "Zero"),
                                       QT_TRANSLATE_NOOP("QObject", "Normal"), QT_TRANSLATE_NOOP("QObject", "Synced")};
const char* const ModeMergeItems[] = {QT_TRANSLATE_NOOP("QObject", "HTP"), QT_TRANSLATE_NOOP("QObject", "LTP"),
                                      QT_TRANSLATE_NOOP("QObject", "Backup"), QT_TRANSLATE_NOOP("QObject", "Custom")};
// updateModeModels compares a port's mode with the text "Merge" to form a pair, so the two
// spellings must stay equal.
const char* const ModeUnevenInputItems[] = {QT_TRANSLATE_NOOP("QObject", "Disabled"),
                                            QT_TRANSLATE_NOOP("QObject", "Normal"),
                                            QT_TRANSLATE_NOOP("QObject", "Merge")};
const char* const ModeEvenInputItems[] = {QT_TRANSLATE_NOOP("QObject", "Disabled"),
                                          QT_TRANSLATE_NOOP("QObject", "Normal")};
// isCustomMerge compares with the text "Custom" of this table; a port set to it drops out of the
// universe checks.
const char* const MergeOutputItems[] = {QT_TRANSLATE_NOOP("QObject", "Disabled"), QT_TRANSLATE_NOOP("QObject", "HTP"),
                                        QT_TRANSLATE_NOOP("QObject", "LTP"), QT_TRANSLATE_NOOP("QObject", "Custom")};
const char* const MergeInputItems[] = {QT_TRANSLATE_NOOP("QObject", "Disabled"), QT_TRANSLATE_NOOP("QObject", "Backup")};
const char* const InputMergeModeItems[] = {QT_TRANSLATE_NOOP("QObject", "Disabled"), QT_TRANSLATE_NOOP("QObject", "HTP"),
                                           QT_TRANSLATE_NOOP("QObject", "LTP")};
const char* const InputDmxMergeModeItems[] = {
    QT_TRANSLATE_NOOP("QObject", "Mixed"),     QT_TRANSLATE_NOOP("QObject", "Zero"),
    QT_TRANSLATE_NOOP("QObject", "HTP"),       QT_TRANSLATE_NOOP("QObject", "LTP"),
    QT_TRANSLATE_NOOP("QObject", "S1 Only"),   QT_TRANSLATE_NOOP("QObject", "S2 Only"),
    QT_TRANSLATE_NOOP("QObject", "S1 Backup"), QT_TRANSLATE_NOOP("QObject", "S2 Backup")};
const char* const OutputDmxMergeModeItems[] = {
    QT_TRANSLATE_NOOP("QObject", "Mixed"),      QT_TRANSLATE_NOOP("QObject", "Zero"),
    QT_TRANSLATE_NOOP("QObject", "HTP"),        QT_TRANSLATE_NOOP("QObject", "LTP"),
    QT_TRANSLATE_NOOP("QObject", "S1 Only"),    QT_TRANSLATE_NOOP("QObject", "S2 Only"),
    QT_TRANSLATE_NOOP("QObject", "S1 Backup"),  QT_TRANSLATE_NOOP("QObject", "S2 Backup"),
    QT_TRANSLATE_NOOP("QObject", "S2 Pick-up"), QT_TRANSLATE_NOOP("QObject", "X-Fade"),
    QT_TRANSLATE_NOOP("QObject", "HTP Limit"),  QT_TRANSLATE_NOOP("QObject", "LTP Limit"),
    QT_TRANSLATE_NOOP("QObject", "HTP Master"), QT_TRANSLATE_NOOP("QObject", "LTP Master")};
// The digits carry no translation mark: translate returns the source text when it finds no
// translation.
const char* const SnapshotItems[] = {QT_TRANSLATE_NOOP("QObject", "None"), "1", "2", "3"};

// The "Mixed" entry only summarises branch rows; no channel can choose it.
const QString Mixed = QStringLiteral("Mixed");

using List = QQmlObjectListModel<NodeHelperModel>;

// N is deduced from the table, so a new entry needs no count elsewhere. The name is translated
// once, when the item is created, so it follows the translators installed at the first call of
// instance().
template <size_t N>
void appendTranslated(List* list, const char* const (&items)[N])
{
    for (const char* item : items)
        list->append(new NodeHelperModel(QString::fromUtf8(item), QCoreApplication::translate("QObject", item)));
}

// Both ends are included: 10 to 40 gives 31 items. Digits need no translation, so uid and name are
// equal.
void appendNumbers(List* list, int first, int last)
{
    for (int n = first; n <= last; ++n)
        list->append(new NodeHelperModel(QString::number(n), QString::number(n)));
}

template <size_t N>
void appendWithMixedDisabled(List* list, const char* const (&items)[N])
{
    appendTranslated(list, items);
    // The lookup uses the untranslated uid, so it works in whatever language the names are shown.
    if (NodeHelperModel* mixed = list->getByUid(Mixed))
        mixed->set_enabled(false);
}

// The universe and protocol a port receives: its own on an input port, its
// sub-port's on a reroute port; `holder` is the object that carries them.
struct Receiving {
    int universe;
    QString protocol;
    NodePort* holder;
};

// Yields nothing for an output port and for a reroute port without a sub-port; callers must test
// the result before using it.
std::optional<Receiving> receivingOf(NodePort* port)
{
    if (port->get_direction() == QLatin1String("Input"))
        return Receiving{port->get_universe(), port->get_protocol(), port};
    NodePort* sub = port->get_reroute();
    if (port->get_direction() == QLatin1String("Reroute") && sub)
        return Receiving{sub->get_universe(), sub->get_protocol(), sub};
    return std::nullopt;
}

bool isCustomMerge(const NodePort* port)
{
    return port->get_ipMerge() == QLatin1String("Custom");
}

using NetPair = std::pair<int, int>;

// Pairs compare by Net first and Sub-Net second, which gives the tally map its order.
NetPair netPairOf(const NodePort* port)
{
    return {port->get_netSwitch(), port->get_subSwitch()};
}

// Direction is not tested, so output ports count as well. The second port of a merge pair and
// custom-merged ports stay out of the vote and get no warning for their own address.
bool countsForNet(const NodePort* port)
{
    return port->get_protocol() == QLatin1String("ArtNet") && !port->get_isMerge() && !isCustomMerge(port);
}

} // namespace

NodeHelper& NodeHelper::instance()
{
    // Built on the first call and destroyed at process exit; C++ makes this initialisation
    // thread-safe.
    static NodeHelper helper;
    return helper;
}

QObject* NodeHelper::qmlSingletonFactory(QQmlEngine*, QJSEngine*)
{
    NodeHelper* helper = &instance();
    // The QML engine would otherwise own the object its factory returns and delete it, although it
    // has static storage.
    QQmlEngine::setObjectOwnership(helper, QQmlEngine::CppOwnership);
    return helper;
}

NodeHelper::NodeHelper()
{
    // Every list must exist before the appends below use it. A list added here also belongs in
    // lists(), which the destructor relies on.
    for (List** list : {&m_triggerModel, &m_dmxOutputModel, &m_dmxOutputModelSeconds, &m_verboseLevelModel,
                        &m_lockModeModel, &m_dmxRateModel, &m_breakModel, &m_markAfterBreakModel, &m_directionModel,
                        &m_protocolModel, &m_patchProtocolModel, &m_modeOutputModel, &m_modeMergeModel,
                        &m_modeUnevenInputModel, &m_modeEvenInputModel, &m_mergeOutputModel, &m_mergeInputModel,
                        &m_inputMergeModeModel, &m_inputDmxMergeModeModel, &m_outputDmxMergeModeModel,
                        &m_snapshotModel})
        *list = new List(this, "name", "uid");

    appendTranslated(m_triggerModel, TriggerItems);
    appendTranslated(m_dmxOutputModel, DmxOutputItems);
    appendTranslated(m_dmxOutputModelSeconds, DmxOutputSecondsItems);
    appendTranslated(m_verboseLevelModel, VerboseLevelItems);
    appendTranslated(m_lockModeModel, LockModeItems);
    // These three ranges fix which numbers can be picked; the uid is the number as text, such as
    // "176".
    appendNumbers(m_dmxRateModel, 10, 40);
    appendNumbers(m_breakModel, 176, 352);
    appendNumbers(m_markAfterBreakModel, 16, 88);
    appendTranslated(m_directionModel, DirectionItems);
    appendTranslated(m_protocolModel, ProtocolItems);
    appendTranslated(m_patchProtocolModel, PatchProtocolItems);
    appendTranslated(m_modeOutputModel, ModeOutputItems);
    appendTranslated(m_modeMergeModel, ModeMergeItems);
    appendTranslated(m_modeUnevenInputModel, ModeUnevenInputItems);
    appendTranslated(m_modeEvenInputModel, ModeEvenInputItems);
    appendTranslated(m_mergeOutputModel, MergeOutputItems);
    appendTranslated(m_mergeInputModel, MergeInputItems);
    appendTranslated(m_inputMergeModeModel, InputMergeModeItems);
    // The two DMX merge lists are the ones that contain "Mixed", so they take the variant that
    // disables it.
    appendWithMixedDisabled(m_inputDmxMergeModeModel, InputDmxMergeModeItems);
    appendWithMixedDisabled(m_outputDmxMergeModeModel, OutputDmxMergeModeItems);
    appendTranslated(m_snapshotModel, SnapshotItems);
}

NodeHelper::~NodeHelper()
{
    qCDebug(lcNode) << "destructor NodeHelper";
    // Deleting a list deletes the items it owns, at once: this runs at
    // process exit, where no event loop would deliver a deferred delete.
    for (List* list : lists())
        delete list;
}

// Names the same lists as the constructor, since the destructor deletes exactly what this returns.
QList<List*> NodeHelper::lists() const
{
    return {m_triggerModel,         m_dmxOutputModel,         m_dmxOutputModelSeconds, m_verboseLevelModel,
            m_lockModeModel,        m_dmxRateModel,           m_breakModel,            m_markAfterBreakModel,
            m_directionModel,       m_protocolModel,          m_patchProtocolModel,    m_modeOutputModel,
            m_modeMergeModel,       m_modeUnevenInputModel,   m_modeEvenInputModel,    m_mergeOutputModel,
            m_mergeInputModel,      m_inputMergeModeModel,    m_inputDmxMergeModeModel, m_outputDmxMergeModeModel,
            m_snapshotModel};
}

// Walks the ports in ascending order because each one depends on the direction and mode of the
// port before it, which may have been changed one step earlier.
void NodeHelper::updateModeModels(NodeModel* model)
{
    if (!model || !model->get_portModel())
        return;
    const auto* ports = model->get_portModel();
    for (int i = 0; i < ports->count(); ++i) {
        NodePort* port = ports->at(i);
        const NodePort* before = i > 0 ? ports->at(i - 1) : nullptr;
        // The port before is an input in mode "Merge", so this port becomes its partner whatever
        // its own direction was. With port 1 merging on universe 5, port 2 turns into an input on
        // universe 5.
        if (before && before->get_direction() == QLatin1String("Input")
            && before->get_mode() == QLatin1String("Merge")) {
            port->set_modeModel(m_modeMergeModel);
            port->set_ipMergeModel(m_mergeInputModel);
            port->set_direction(QStringLiteral("Input"));
            port->set_universe(before->get_universe());
            // Marks the second half of the pair. universeCheck skips it; otherwise the shared
            // universe would count as a conflict.
            port->update_isMerge(true);
            continue;
        }
        // Read only after the merge case, which overrides the direction. A port with another
        // direction text keeps its lists and its merge mark.
        const QString direction = port->get_direction();
        if (direction == QLatin1String("Input")) {
            port->update_isMerge(false);
            port->set_ipMergeModel(m_mergeInputModel);
            // Only odd port numbers (even indexes) can start a merge pair.
            port->set_modeModel(i % 2 == 0 ? m_modeUnevenInputModel : m_modeEvenInputModel);
        } else if (direction == QLatin1String("Output") || direction == QLatin1String("Reroute")) {
            // A reroute port gets the output lists; what it receives is described by its sub-port.
            port->set_modeModel(m_modeOutputModel);
            port->set_ipMergeModel(m_mergeOutputModel);
            port->update_isMerge(false);
        }
    }
    // Comes last because the check reads the merge marks and universes set above.
    universeCheck(model);
}

void NodeHelper::universeCheck(NodeModel* model)
{
    if (!model || !model->get_portModel())
        return;
    // Callers of universeCheck get fresh warnings too, even when no conflict is found.
    universeWarningCheck(model);
    model->updateErrorFlag(DeviceModel::Err_N_Universe, false);

    const auto* ports = model->get_portModel();
    // All error flags are cleared in a pass of their own, before any is set. Sub-ports are cleared
    // whatever the direction, so a port that is no longer a reroute leaves no old error behind.
    for (int i = 0; i < ports->count(); ++i) {
        NodePort* port = ports->at(i);
        port->set_universeError(false);
        if (NodePort* sub = port->get_reroute())
            sub->set_universeError(false);
    }

    // The first port of a merge pair still takes part and stands for both. The test reads the port
    // itself, also when its sub-port does the receiving.
    const auto takesPart = [](NodePort* port) {
        return !port->get_isMerge() && !isCustomMerge(port);
    };
    for (int i = 0; i < ports->count(); ++i) {
        NodePort* p = ports->at(i);
        const std::optional<Receiving> mine = receivingOf(p);
        // An empty protocol means there is nothing to compare, so two such ports do not conflict.
        if (!mine || mine->protocol.isEmpty() || !takesPart(p))
            continue;
        // Index 5 gives group 1, so it is compared with indexes 4 to 7. The same universe in the
        // other group is no conflict; qMin ends the scan early when the last group is not full.
        const int group = i / NodeLimits::PortsPerIdentity;
        for (int j = group * NodeLimits::PortsPerIdentity;
             j < qMin(ports->count(), (group + 1) * NodeLimits::PortsPerIdentity); ++j) {
            NodePort* q = ports->at(j);
            if (j == i || !takesPart(q))
                continue;
            const std::optional<Receiving> theirs = receivingOf(q);
            // Only the side of port i is flagged here. The other side gets its flag when the outer
            // loop reaches it, so both ends are marked.
            if (theirs && theirs->universe == mine->universe && theirs->protocol == mine->protocol) {
                model->updateErrorFlag(DeviceModel::Err_N_Universe, true);
                // On a reroute port the holder is the sub-port, so the error appears on the object
                // whose universe collides.
                mine->holder->set_universeError(true);
            }
        }
    }
}

// Works in two passes: the first finds the most frequent Net/Sub-Net pair of each group, the
// second warns the ports that differ from it. One pass would not do, since the winner is known
// only after the whole group is counted.
void NodeHelper::universeWarningCheck(NodeModel* model)
{
    if (!model || !model->get_portModel())
        return;
    const auto* ports = model->get_portModel();
    const int count = ports->count();
    const int perGroup = NodeLimits::PortsPerIdentity;
    // Rounds up so that a partly filled group gets an entry: 6 ports give (6 + 3) / 4 = 2. A group
    // without a counted port keeps the pair (0, 0).
    QVector<NetPair> groupPairs((count + perGroup - 1) / perGroup, NetPair(0, 0));

    std::map<NetPair, int> tally;
    for (int i = 0; i < count; ++i) {
        NodePort* port = ports->at(i);
        // A new group starts, so the votes of the group before must not carry over.
        if (i % perGroup == 0)
            tally.clear();
        if (countsForNet(port))
            ++tally[netPairOf(port)];
        NodePort* sub = port->get_reroute();
        // A reroute port can cast two votes, one for its own address and one for its sub-port's.
        if (port->get_direction() == QLatin1String("Reroute") && sub
            && sub->get_protocol() == QLatin1String("ArtNet"))
            ++tally[netPairOf(sub)];
        // The second condition closes a last group with fewer than four ports.
        if (i % perGroup == perGroup - 1 || i == count - 1) {
            // Ascending order: among equal tallies the smallest pair stays.
            int best = 0;
            for (const auto& entry : tally) {
                // The pairs (0,1), (0,1), (0,2) and (1,0) make (0,1) the winner with two votes, so
                // the other two ports get a warning. With one vote each for (0,1) and (0,2), the
                // strict comparison keeps (0,1).
                if (entry.second > best) {
                    best = entry.second;
                    groupPairs[i / perGroup] = entry.first;
                }
            }
        }
    }

    for (int i = 0; i < count; ++i) {
        NodePort* port = ports->at(i);
        const NetPair group = groupPairs.at(i / perGroup);
        // Cleared first, so a port that now agrees, or has left Art-Net, loses its old warning.
        port->set_universeWarning(false);
        if (countsForNet(port) && netPairOf(port) != group)
            port->set_universeWarning(true);
        NodePort* sub = port->get_reroute();
        if (port->get_direction() == QLatin1String("Reroute") && sub) {
            // The sub-port carries a warning of its own, separate from the one on its port.
            sub->set_universeWarning(false);
            if (sub->get_protocol() == QLatin1String("ArtNet") && !port->get_isMerge() && netPairOf(sub) != group)
                sub->set_universeWarning(true);
        }
    }
}

// An index outside the list, or a request for a missing sub-port, changes nothing.
void NodeHelper::updateUnicastIp(NodeModel* model, int index, bool resetToBroadcast, bool onReroute)
{
    if (!model || !model->get_portModel() || index < 0 || index >= model->get_portModel()->count())
        return;
    NodePort* port = model->get_portModel()->at(index);
    NodePort* target = onReroute ? port->get_reroute() : port;
    if (!target)
        return;
    // This branch ignores resetToBroadcast, because the address follows from the universe alone.
    // Other protocols keep their address unless a reset is asked for.
    if (target->get_protocol() == QLatin1String("sACN")) {
        // The standard sACN multicast address of the universe.
        const int universe = target->get_universe();
        // The universe is split into its high and low byte: 300 = 1 * 256 + 44 gives 239.255.1.44.
        target->set_sACNunicastIp(QStringLiteral("239.255.%1.%2").arg(universe / 256).arg(universe % 256));
    } else if (resetToBroadcast) {
        // The number of the port itself picks the identity, also when the target is its sub-port.
        // Without a second node the first one serves all numbers.
        const int number = port->get_port();
        const NodeInfo* info = number >= 5 && number <= 9 && model->get_secondNode() ? model->get_secondNode()
                                                                                      : model->get_firstNode();
        // Without any identity the broadcast address of the Art-Net 2.x.x.x network is used.
        target->set_unicastIp(info ? info->get_broadcastIp() : QStringLiteral("2.255.255.255"));
    }
}

void NodeHelper::broadcastChangedHandler(QObject* model, NodeInfo* info)
{
    // The cast gives null for a null pointer or another type of object, so both end here.
    auto* node = qobject_cast<NodeModel*>(model);
    if (!node || !node->get_portModel() || !info)
        return;
    // The identity is found by comparing pointers, and its number is what the ports hold in their
    // node value. An info in neither slot leaves all ports alone.
    int identity = -1;
    if (info == node->get_firstNode())
        identity = 0;
    else if (info == node->get_secondNode())
        identity = 1;
    else
        return;
    const QString broadcast = info->get_broadcastIp();
    const auto* ports = node->get_portModel();
    for (int i = 0; i < ports->count(); ++i) {
        NodePort* port = ports->at(i);
        if (port->get_node() != identity)
            continue;
        // Sub-ports follow their port's identity and get the same values. The sACN address is not
        // written here.
        port->set_unicastEnabled(false);
        port->set_unicastIp(broadcast);
        if (NodePort* sub = port->get_reroute()) {
            sub->set_unicastEnabled(false);
            sub->set_unicastIp(broadcast);
        }
    }
}
