/*
 * Creates, loads and stores VLAN groups. A group comes either from appendDefaultSet, which fills a
 * list with the starting set, or from fromJson, which reads back what writeToJson stored. Both use
 * the one constructor, whose long run of positional arguments must stay in step with them. The
 * duplicate mark starts false and is absent from the JSON, because SwitchModel::markDuplicateVids
 * works it out again from the whole list.
 */
#include "Group.h"

#include "JsonFields.h"

Group::Group(const QString& name, int vid, bool taggedManagement, bool manywayEnabled, const QString& linkCost,
             bool snoopingEnabled, bool snoopingOverruled, bool querierEnabled, bool querierOverruled,
             bool ptpEnabled, int domain, const QString& mode, bool avbEnabled, bool isISL, bool isManagement,
             QObject* parent)
    : QObject(parent)
    , m_name(name)
    , m_vid(vid)
    , m_vidError(false)
    , m_taggedManagement(taggedManagement)
    , m_manywayEnabled(manywayEnabled)
    , m_linkCost(linkCost)
    , m_snoopingEnabled(snoopingEnabled)
    , m_snoopingOverruled(snoopingOverruled)
    , m_querierEnabled(querierEnabled)
    , m_querierOverruled(querierOverruled)
    , m_ptpEnabled(ptpEnabled)
    , m_domain(domain)
    , m_mode(mode)
    , m_avbEnabled(avbEnabled)
    , m_isISL(isISL)
    , m_isManagement(isManagement)
{
}

void Group::appendDefaultSet(QQmlObjectListModel<Group>* list)
{
    for (int index = 0; index < DefaultSetSize; ++index) {
        const bool isl = index == IslIndex;
        const bool management = index == ManagementIndex;
        // Numbers are padded to two digits: index 2 gives "Group02" and index 20 gives "Group20".
        const QString name = isl ? QStringLiteral("ISL")
                           : management ? QStringLiteral("Management")
                                        : QStringLiteral("Group%1").arg(index, 2, 10, QLatin1Char('0'));
        // Index 2 gets VLAN 200 and index 20 gets 2000. ISL and Management share VLAN 1, which the
        // duplicate check exempts.
        const int vid = (isl || management) ? 1 : 100 * index;
        // The link cost text is the uid of the first entry in SwitchModel::linkCostOptions, so the
        // two must change together. PTP starts on for Management alone, in line with the rule of
        // one PTP group per list.
        list->append(new Group(name, vid, true, false, QStringLiteral("Auto (Manyway)"), true, false, true, false,
                               management, 0, QStringLiteral("E2E"), false, isl, management));
    }
}

Group* Group::fromJson(const QJsonObject& json)
{
    using namespace JsonFields;
    // The VLAN id is taken as stored, or as 0 when the key is missing; SwitchModel::checkVidUnique
    // judges its range later.
    return new Group(toString(json.value("name")), toInt(json.value("vid")), toBool(json.value("taggedManagement"), true),
                     toBool(json.value("manywayEnabled")), toString(json.value("linkCost")),
                     toBool(json.value("snoopingEnabled")), toBool(json.value("snoopingOverruled")),
                     toBool(json.value("querierEnabled")), toBool(json.value("querierOverruled")),
                     toBool(json.value("ptpEnabled")), toInt(json.value("domain")), toString(json.value("mode")),
                     toBool(json.value("avbEnabled")), toBool(json.value("isISL")), toBool(json.value("isManagement")));
}

void Group::writeToJson(QJsonObject& json) const
{
    // These keys must match those in fromJson: a key renamed on one side loads as its fallback
    // value without any message.
    json.insert("name", m_name);
    json.insert("vid", m_vid);
    json.insert("taggedManagement", m_taggedManagement);
    json.insert("manywayEnabled", m_manywayEnabled);
    json.insert("linkCost", m_linkCost);
    json.insert("snoopingEnabled", m_snoopingEnabled);
    json.insert("snoopingOverruled", m_snoopingOverruled);
    json.insert("querierEnabled", m_querierEnabled);
    json.insert("querierOverruled", m_querierOverruled);
    json.insert("ptpEnabled", m_ptpEnabled);
    json.insert("domain", m_domain);
    json.insert("mode", m_mode);
    json.insert("avbEnabled", m_avbEnabled);
    json.insert("isISL", m_isISL);
    json.insert("isManagement", m_isManagement);
}
