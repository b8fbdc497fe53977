/*
 * Models one switch: its settings, VLAN groups, ports and the option lists offered for them. The
 * public constructors first delegate to the default one, then fill the groups and ports from
 * defaults or JSON, and finally call connectSwitchProperties, which wires up just the objects
 * present by then. From there on, an edit in a group raises the changed flag and runs the VLAN,
 * PTP or AVB check on the whole list. The checks are static functions over a group list, with thin
 * members that apply them to this switch's own groups.
 */
#include "SwitchModel.h"

#include "JsonFields.h"
#include "SwitchLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>

namespace {

// QT_TRANSLATE_NOOP only marks a text for translation and leaves it as it is. The source text
// doubles as the stored uid, so rewording an entry here also changes what profiles have to
// contain.
const QList<const char*> SpeedOptions = {
    QT_TRANSLATE_NOOP("SwitchModel", "Disabled"),    QT_TRANSLATE_NOOP("SwitchModel", "Auto"),
    QT_TRANSLATE_NOOP("SwitchModel", "10Mbps HDX"),  QT_TRANSLATE_NOOP("SwitchModel", "10Mbps FDX"),
    QT_TRANSLATE_NOOP("SwitchModel", "100Mbps HDX"), QT_TRANSLATE_NOOP("SwitchModel", "100Mbps FDX"),
    QT_TRANSLATE_NOOP("SwitchModel", "1Gbps FDX"),
};
const QList<const char*> PriorityOptions = {
    QT_TRANSLATE_NOOP("SwitchModel", "Low"),
    QT_TRANSLATE_NOOP("SwitchModel", "High"),
    QT_TRANSLATE_NOOP("SwitchModel", "Critical"),
};
const QList<const char*> PoeManagementOptions = {
    QT_TRANSLATE_NOOP("SwitchModel", "Class"),
    QT_TRANSLATE_NOOP("SwitchModel", "LLDP"),
};
const QList<const char*> PoePowerBudgetOptions = {
    QT_TRANSLATE_NOOP("SwitchModel", "Consumption"),
    QT_TRANSLATE_NOOP("SwitchModel", "Reserved"),
};

// Tells a missing key from one that is present with a null or mistyped value: `present` is false
// only for the missing key, which lets the caller keep its default.
QJsonValue requireKey(const QJsonObject& json, const char* key, bool* present)
{
    *present = json.contains(QLatin1String(key));
    if (!*present)
        qCDebug(lcSwitch).noquote() << "Key is not defined in JSON profile:" << key;
    return json.value(QLatin1String(key));
}

} // namespace

const QList<const char*>& SwitchModel::linkCostOptions()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid for
    // the rest of the program.
    static const QList<const char*> options = {
        QT_TRANSLATE_NOOP("SwitchModel", "Auto (Manyway)"),
        QT_TRANSLATE_NOOP("SwitchModel", "Path Cost (RSTP)"),
    };
    return options;
}

SwitchModel::SwitchModel()
{
    m_id = 1;
    m_description = QStringLiteral("Corvane");
    m_ipAddress = QStringLiteral("192.168.1.1");
    m_netmask = QStringLiteral("255.255.0.0");
    m_ledBrightness = 2;
    m_poeManagement = QStringLiteral("LLDP");
    m_poePowerBudget = QStringLiteral("Reserved");
    m_unknownFloodingEnabled = true;
    // Parsing stops at the "x", so the version held, and later saved, is 2.6.
    set_version(QStringLiteral("2.6.x"));

    // These two lists have no parent and are deleted in the destructor, while the option lists
    // below are children of this object and go with it.
    m_groupModel = new QQmlObjectListModel<Group>();
    m_portModel = new QQmlObjectListModel<SwitchPort>();
    const auto optionList = [this](const QList<const char*>& uids) {
        auto* list = new QQmlObjectListModel<SwitchHelperModel>(this, "name", "uid");
        appendOptions(list, uids);
        return list;
    };
    m_linkCostModel = optionList(linkCostOptions());
    m_speedModel = optionList(SpeedOptions);
    m_poePriorityModel = optionList(PriorityOptions);
    m_poeManagementModel = optionList(PoeManagementOptions);
    m_poePowerBudgetModel = optionList(PoePowerBudgetOptions);
}

SwitchModel::SwitchModel(int ports, const QString& model)
    : SwitchModel()
{
    set_name(model);
    set_description(QStringLiteral("Corvane ") + model);
    Group::appendDefaultSet(m_groupModel);
    // Ports are numbered from 1 and capped at MaxStoredPorts; a count of zero or less gives a
    // switch without ports.
    for (int port = 1; port <= qMin(ports, MaxStoredPorts); ++port)
        m_portModel->append(SwitchPort::createDefault(port));
    connectSwitchProperties();
}

SwitchModel::SwitchModel(QJsonObject& json)
    : SwitchModel()
{
    // Values from the default constructor survive for keys the JSON lacks. The default group set
    // is not added here, so JSON without "groupModel" gives a switch without groups.
    readFromJson(json);
    connectSwitchProperties();
}

SwitchModel::~SwitchModel()
{
    qCDebug(lcSwitch) << "destructor SwitchModel";
    delete m_groupModel;
    delete m_portModel;
}

void SwitchModel::appendOptions(QQmlObjectListModel<SwitchHelperModel>* list, const QList<const char*>& uids)
{
    // The context "SwitchModel" must equal the one in the QT_TRANSLATE_NOOP marks or no
    // translation is found. The shown text is constant, so it keeps the language that was active
    // when the model was built.
    for (const char* uid : uids)
        list->append(new SwitchHelperModel(QCoreApplication::translate("SwitchModel", uid), QString::fromUtf8(uid), true));
}

void SwitchModel::readFromJson(const QJsonObject& json)
{
    bool present = false;
    // The three helpers call a setter just when the key exists. A present key is applied whatever
    // its type, so a null replaces the default with the converter's fallback.
    const auto text = [&](const char* key, bool (SwitchModel::*setter)(QString)) {
        const QJsonValue value = requireKey(json, key, &present);
        if (present)
            (this->*setter)(JsonFields::toString(value));
    };
    const auto number = [&](const char* key, bool (SwitchModel::*setter)(int)) {
        const QJsonValue value = requireKey(json, key, &present);
        if (present)
            (this->*setter)(JsonFields::toInt(value));
    };
    const auto flag = [&](const char* key, bool (SwitchModel::*setter)(bool)) {
        const QJsonValue value = requireKey(json, key, &present);
        if (present)
            (this->*setter)(JsonFields::toBool(value));
    };

    // Name and version are read by hand because their setters come from DeviceModel and take const
    // references, which does not fit the setter pointer types of the helpers.
    const QJsonValue name = requireKey(json, "name", &present);
    if (present)
        set_name(JsonFields::toString(name));
    const QJsonValue version = requireKey(json, "version", &present);
    if (present)
        set_version(JsonFields::toString(version));
    number("id", &SwitchModel::set_id);
    text("description", &SwitchModel::set_description);
    flag("dhcpEnabled", &SwitchModel::set_dhcpEnabled);
    text("ipAddress", &SwitchModel::set_ipAddress);
    text("netmask", &SwitchModel::set_netmask);
    text("gateway", &SwitchModel::set_gateway);
    text("newPassword", &SwitchModel::set_newPassword);
    text("confirmPassword", &SwitchModel::set_confirmPassword);
    flag("useGlobalPassword", &SwitchModel::set_useGlobalPassword);
    number("ledBrightness", &SwitchModel::set_ledBrightness);
    text("poeManagement", &SwitchModel::set_poeManagement);
    text("poePowerBudget", &SwitchModel::set_poePowerBudget);
    flag("unknownFloodingEnabled", &SwitchModel::set_unknownFloodingEnabled);
    flag("snmpEnabled", &SwitchModel::set_snmpEnabled);
    flag("useGlobalGroups", &SwitchModel::set_useGlobalGroups);

    // A switch with fewer groups, or ports naming no group, loads as stored;
    // the export refuses such a switch.
    const QJsonArray groups = json.value("groupModel").toArray();
    // Entries past the limit are dropped, and since writeToJson writes the list as read, the next
    // save leaves them out as well.
    if (groups.size() > MaxStoredGroups)
        qWarning() << "switch profile has" << groups.size() << "groups; reading the first" << MaxStoredGroups;
    // An entry that is not an object still yields a group, made of fallback values, so the entries
    // after it keep their positions.
    for (int i = 0; i < qMin(groups.size(), MaxStoredGroups); ++i)
        m_groupModel->append(Group::fromJson(groups.at(i).toObject()));

    const QJsonArray ports = json.value("portModel").toArray();
    if (ports.size() > MaxStoredPorts)
        qWarning() << "switch profile has" << ports.size() << "ports; reading the first" << MaxStoredPorts;
    for (int i = 0; i < qMin(ports.size(), MaxStoredPorts); ++i)
        m_portModel->append(SwitchPort::fromJson(ports.at(i).toObject()));
}

void SwitchModel::connectSwitchProperties()
{
    // The initial check and the two signals come before connectProperties, so they cannot reach
    // updateHandler and count as an edit.
    checkVidUnique();
    emit hasPtpGroupChanged();
    emit hasAvbGroupChanged();

    // Covers the properties declared by SwitchModel itself; name and version were connected in the
    // DeviceModel constructor.
    connectProperties(this);
    for (Group* group : m_groupModel->toList()) {
        connectProperties(group);
        // Qt runs slots in the order they were connected. The PTP and AVB checks therefore come
        // before the hasPtpGroupChanged and hasAvbGroupChanged signals, whose listeners then see
        // the list with the rule already applied.
        connect(group, &Group::vidChanged, this, &SwitchModel::checkVidUnique);
        connect(group, &Group::ptpEnabledChanged, this, &SwitchModel::checkPtpEnabled);
        connect(group, &Group::avbEnabledChanged, this, &SwitchModel::checkAvbEnabled);
        connect(group, &Group::ptpEnabledChanged, this, &SwitchModel::hasPtpGroupChanged);
        connect(group, &Group::avbEnabledChanged, this, &SwitchModel::hasAvbGroupChanged);
    }
    for (SwitchPort* port : m_portModel->toList())
        connectProperties(port);
}

bool SwitchModel::markDuplicateVids(const QQmlObjectListModel<Group>* groups)
{
    // VLAN 1 is exempt: the ISL and the management group share it by default.
    QHash<int, int> users;
    // The first pass counts the users of each id and the second marks them. With ids 1, 1, 200,
    // 300, 200, both groups on 200 are marked and the others are not.
    for (int i = 0; i < groups->count(); ++i)
        ++users[groups->at(i)->get_vid()];
    bool any = false;
    for (int i = 0; i < groups->count(); ++i) {
        Group* group = groups->at(i);
        const bool duplicate = group->get_vid() != 1 && users.value(group->get_vid()) > 1;
        // Set for unique ids too, so that a mark from an earlier clash is cleared.
        group->set_vidError(duplicate);
        any = any || duplicate;
    }
    return any;
}

bool SwitchModel::vidInRange(const Group* group)
{
    // ISL and Management may also stay on VLAN 1; an ordinary group has to lie within MinVid to
    // MaxVid, both included.
    if (group->get_isISL() || group->get_isManagement())
        return group->get_vid() == 1 || (group->get_vid() >= MinVid && group->get_vid() <= MaxVid);
    return group->get_vid() >= MinVid && group->get_vid() <= MaxVid;
}

bool SwitchModel::anyVidOutOfRange(const QQmlObjectListModel<Group>* groups)
{
    for (int i = 0; i < groups->count(); ++i) {
        if (!vidInRange(groups->at(i)))
            return true;
    }
    return false;
}

void SwitchModel::applyPtpRule(const QQmlObjectListModel<Group>* groups, Group* changed)
{
    // Acts only on a group that has just been switched on. This also ends the recursion: the
    // setters below signal back into the checks, which return here because the sender is now off.
    if (!changed || !changed->get_ptpEnabled() || !groups->contains(changed))
        return;
    // Enabling PTP on Group05 while Management has it leaves Group05 as the one PTP group and
    // turns AVB off throughout the list, Group05 included.
    for (Group* group : groups->toList()) {
        if (group != changed)
            group->set_ptpEnabled(false);
        group->set_avbEnabled(false);
    }
}

void SwitchModel::applyAvbRule(const QQmlObjectListModel<Group>* groups, Group* changed)
{
    // The same guard as in applyPtpRule. Switching AVB off returns here too, so nothing that the
    // rule turned off is restored.
    if (!changed || !changed->get_avbEnabled() || !groups->contains(changed))
        return;
    for (Group* group : groups->toList()) {
        if (group != changed)
            group->set_avbEnabled(false);
        group->set_ptpEnabled(false);
        // AVB on any group of the list also switches Manyway off on the ISL group, even when the
        // ISL group is not the one changed.
        if (group->get_isISL())
            group->set_manywayEnabled(false);
    }
}

void SwitchModel::checkVidUnique()
{
    // Both checks run: the duplicate marks are wanted even with an id out of range.
    const bool duplicates = markDuplicateVids(m_groupModel);
    // The whole list is judged again on each id change. If Group02 and Group03 both use 200, both
    // are marked and the flag is set; moving one to a free id in range clears both marks, and the
    // flag too if no other id is at fault.
    updateErrorFlag(Err_S_VID, anyVidOutOfRange(m_groupModel) || duplicates);
}

void SwitchModel::checkPtpEnabled()
{
    // sender() is the group whose signal is being handled. In a direct call it is null, and the
    // rule then does nothing.
    applyPtpRule(m_groupModel, qobject_cast<Group*>(sender()));
}

void SwitchModel::checkAvbEnabled()
{
    applyAvbRule(m_groupModel, qobject_cast<Group*>(sender()));
}

bool SwitchModel::anyGroupWithPtp(const QQmlObjectListModel<Group>* groups)
{
    for (Group* group : groups->toList()) {
        if (group->get_ptpEnabled())
            return true;
    }
    return false;
}

bool SwitchModel::anyGroupWithAvb(const QQmlObjectListModel<Group>* groups)
{
    for (Group* group : groups->toList()) {
        if (group->get_avbEnabled())
            return true;
    }
    return false;
}

void SwitchModel::ptpInfoOf(const QQmlObjectListModel<Group>* groups, int* vid, int* domain, QString* mode)
{
    // Without a PTP group, or with any null pointer, the outputs keep their old values, so callers
    // should preset them. The rules act on edits and not on loading, so stored data may hold
    // several PTP groups; the last one wins.
    if (!vid || !domain || !mode)
        return;
    for (Group* group : groups->toList()) {
        if (group->get_ptpEnabled()) {
            *vid = group->get_vid();
            *domain = group->get_domain();
            *mode = group->get_mode();
        }
    }
}

int SwitchModel::avbVidOf(const QQmlObjectListModel<Group>* groups)
{
    // -1 stands for no AVB group; with several, the last one in the list decides.
    int vid = -1;
    for (Group* group : groups->toList()) {
        if (group->get_avbEnabled())
            vid = group->get_vid();
    }
    return vid;
}

bool SwitchModel::hasPtpGroup() const
{
    return anyGroupWithPtp(m_groupModel);
}

bool SwitchModel::hasAvbGroup() const
{
    return anyGroupWithAvb(m_groupModel);
}

void SwitchModel::getPtpInfo(int* vid, int* domain, QString* mode) const
{
    ptpInfoOf(m_groupModel, vid, domain, mode);
}

int SwitchModel::getAvbVid() const
{
    return avbVidOf(m_groupModel);
}

bool SwitchModel::copyPorts(int from, int to)
{
    if (from == to || !m_portModel)
        return false;
    SwitchPort* source = m_portModel->at(from);
    SwitchPort* target = m_portModel->at(to);
    if (!source || !target)
        return false;
    // These setters emit the port's change signals, so copying a differing tracked setting also
    // marks the profile as changed.
    target->set_speed(source->get_speed());
    target->set_loopway(source->get_loopway());
    target->set_rmon(source->get_rmon());
    target->set_poe(source->get_poe());
    target->set_priority(source->get_priority());
    target->set_groupIndex(source->get_groupIndex());
    // Always false: the screens follow the copied values through the port signals.
    return false;
}

void SwitchModel::writeToJson(QJsonObject& json)
{
    // The keys mirror readFromJson, and the option lists, changed flag and error flags are not
    // stored. The order of the inserts is irrelevant because QJsonObject keeps its keys sorted.
    json.insert("name", get_name());
    json.insert("version", getVersion());
    json.insert("id", m_id);
    json.insert("description", m_description);
    json.insert("dhcpEnabled", m_dhcpEnabled);
    json.insert("ipAddress", m_ipAddress);
    json.insert("netmask", m_netmask);
    json.insert("gateway", m_gateway);
    json.insert("newPassword", m_newPassword);
    json.insert("confirmPassword", m_confirmPassword);
    json.insert("useGlobalPassword", m_useGlobalPassword);
    json.insert("ledBrightness", m_ledBrightness);
    json.insert("poeManagement", m_poeManagement);
    json.insert("poePowerBudget", m_poePowerBudget);
    json.insert("unknownFloodingEnabled", m_unknownFloodingEnabled);
    json.insert("snmpEnabled", m_snmpEnabled);
    QJsonArray groups;
    // The switch's own groups are written even when useGlobalGroups is set, so they are still
    // there if that setting is turned off later.
    for (Group* group : m_groupModel->toList()) {
        QJsonObject object;
        group->writeToJson(object);
        groups.append(object);
    }
    json.insert("groupModel", groups);
    json.insert("useGlobalGroups", m_useGlobalGroups);
    QJsonArray ports;
    // Arrays keep their order, so each port returns to the same list position on loading.
    for (SwitchPort* port : m_portModel->toList()) {
        QJsonObject object;
        port->writeToJson(object);
        ports.append(object);
    }
    json.insert("portModel", ports);
}
