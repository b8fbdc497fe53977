/*
 * Caches what is learned about RDM device models, keyed by model number, beside fixed tables that
 * turn protocol codes into display text. The add and set methods for per-model records first pass
 * admitModel(), which bounds the number of models, then create the nested tables on demand; the
 * getters look up without creating anything. The container owns the records it points to, and
 * replaced sensor definitions and slots are retired instead of deleted because others may still
 * hold pointers to them. The cache is written to one XML file per project with a section per
 * table, and loading feeds most sections back through the same add methods. forgetModels() drops
 * the per-model state and ends the life of the pointers handed out before.
 */
#include "RdmContainer.h"

#include "RdmLog.h"
#include "RdmParamDesc.h"
#include "RdmSensorDef.h"
#include "RdmSlot.h"
#include "RdmXmlAttr.h"
#include "XmlStoreFile.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QSet>
#include <algorithm>

namespace {
// The table's text of key, else the fallback that make() builds.
template <typename K, typename F>
QString textOr(const QHash<K, QString> &table, K key, F make)
{
    // constFind() does a single lookup and adds no entry to the table. make() runs only on a miss,
    // so the fallback text is not built or translated for codes the table knows.
    const auto it = table.constFind(key);
    return it != table.cend() ? *it : make();
}

// Counts of up to 256 entries are reported in a byte; the largest
// representable count stands for a full table.
unsigned char byteCount(int n)
{
    // A table keyed by a byte can hold 256 entries, keys 0 to 255. Cast directly, 256 would become
    // 0 and read as an empty table; the clamp turns it into 255, while 255 itself passes
    // unchanged.
    return static_cast<unsigned char>(std::min(n, 255));
}
} // namespace

// Each populate call fills a table of its own, so their order does not matter. The texts are
// translated at this moment and stored as plain strings; a translator installed later does not
// change them.
RdmContainer::RdmContainer(QObject *parent)
    : QObject(parent)
{
    populateCmdNameLookup();
    populatePidNameLookup();
    populateStatusTypeLookup();
    populateProductCategoryLookup();
    populateSensorTypeLookup();
    populateSensorUnitLookup();
    populateSensorUnitPrefix();
    populateLampStateLookup();
    populateLampOnModeLookup();
    populateOffonStateLookup();
    populateIdentifyModeLookup();
    populateStatusMsgId();
    populateNackReasonLookup();
    populateDataTypeLookup();
    populateParamCmdLookup();
    populateInvertValLookup();
    populatePowerStateLookup();
    populateEndpointModeLookup();

    // Discovery, SUPPORTED_PARAMETERS, PARAMETER_DESCRIPTION, DEVICE_INFO,
    // SOFTWARE_VERSION_LABEL, DMX_START_ADDRESS, IDENTIFY_DEVICE,
    // QUEUED_MESSAGE and STATUS_MESSAGES: every responder answers them.
    m_requiredPidList = {0x0001, 0x0002, 0x0003, 0x0050, 0x0051, 0x0060, 0x00C0, 0x00F0, 0x1000, 0x0020, 0x0030};
}

// The tables hold raw pointers, which their destructors do not delete, so the records must be
// freed here. Clearing the tables afterwards is not needed, as they go with the object.
RdmContainer::~RdmContainer()
{
    deleteModelRecords();
}

// Frees the records behind the pointer tables but leaves the dead pointers in them. A caller must
// therefore be the destructor or clear the tables at once, as forgetModels() does; a second call
// without that would delete everything twice. The label tables hold their strings by value and
// need nothing here.
void RdmContainer::deleteModelRecords()
{
    // qAsConst keeps the range loop from detaching, and so copying, a shared table just to read
    // its pointers.
    for (auto *t : qAsConst(m_manStatusMsgIdLookup))
        delete t;
    qDeleteAll(m_devSupParams);
    // Works from the inside out: first the descriptions, then the table that holds their pointers.
    // The other way round the pointers would be gone before their targets could be freed.
    for (auto *t : qAsConst(m_devParamDescs)) {
        qDeleteAll(*t);
        delete t;
    }
    qDeleteAll(m_devDmxPersFootprints);
    qDeleteAll(m_devDmxPersDescrs);
    // Three levels of ownership: model to sub-device table, sub-device to list, list to
    // definitions. Each level is freed after the one below it.
    for (auto *subs : qAsConst(m_sensorDefs)) {
        for (auto *list : qAsConst(*subs)) {
            qDeleteAll(*list);
            delete list;
        }
        delete subs;
    }
    // The curve texts are held by value inside the innermost hash, so deleting that hash per
    // personality is enough.
    for (auto *pers : qAsConst(m_dimmerCurveDescrs)) {
        qDeleteAll(*pers);
        delete pers;
    }
    qDeleteAll(m_lockStateDescrs);
    // The deepest nesting: model, sub-device, personality, and then the map from slot offset to
    // slot. A level added to the type in addDevSlotInfo() needs its own loop here.
    for (auto *subs : qAsConst(m_slotInfo)) {
        for (auto *pers : qAsConst(*subs)) {
            for (auto *offsets : qAsConst(*pers)) {
                qDeleteAll(*offsets);
                delete offsets;
            }
            delete pers;
        }
        delete subs;
    }
    for (auto *subs : qAsConst(m_endpointTimingDescrs)) {
        qDeleteAll(*subs);
        delete subs;
    }
    // Retired records were taken out of their live list or map when they were put here, so nothing
    // above has freed them already.
    qDeleteAll(m_retiredSensorDefs);
    qDeleteAll(m_retiredSlots);
}

// Brings the cache back to its state after construction, apart from the vocabulary tables, which
// do not depend on devices. Pointers handed out earlier by the getters, and those to retired
// sensor definitions and slots, are dead afterwards, so holders must have let go of them before
// this call.
void RdmContainer::forgetModels()
{
    // Must come before the clears, which drop the last pointers to the records. The clears in turn
    // must follow, or the destructor would delete the same records again.
    deleteModelRecords();
    m_manStatusMsgIdLookup.clear();
    m_devSupParams.clear();
    m_devParamDescs.clear();
    m_devModels.clear();
    m_devMans.clear();
    m_devSoftVerLabels.clear();
    m_devDmxPersFootprints.clear();
    m_devDmxPersDescrs.clear();
    m_sensorDefs.clear();
    m_dimmerCurveDescrs.clear();
    m_lockStateDescrs.clear();
    m_slotInfo.clear();
    m_endpointTimingDescrs.clear();
    // Emptying this list also gives back the room that addSensorDef() measures against
    // MaxRetiredSensorDefs.
    m_retiredSensorDefs.clear();
    m_retiredSlots.clear();
    // With the set of admitted models empty, admitModel() can again accept up to m_maxModels new
    // ones.
    m_models.clear();
    // Devices may have replaced the texts of standard status ids.
    m_statusMsgIdLookup.clear();
    // Filling alone would restore the standard texts but keep further ids below 0x8000 that
    // devices had added, so the table is emptied first.
    populateStatusMsgId();
}

QString RdmContainer::getCmdName(Rdm::rdm_cmd v) const
{
    return textOr(m_cmdNameLookup, v, [] { return tr("Unknown"); });
}

QString RdmContainer::getPidName(Rdm::rdm_pid v) const
{
    return textOr(m_pidNameLookup, v, [] { return tr("Unknown"); });
}

// The fallback carries the numeric code, so a value the table does not know can still be told from
// another: a code 99 without an entry reads "Unknown status type (99)". The other code getters
// below, down to getEndpointMode(), work the same way, while getCmdName() and getPidName() give a
// plain "Unknown".
QString RdmContainer::getStatusType(Rdm::rdm_status_type v) const
{
    return textOr(m_statusTypeLookup, v, [v] { return tr("Unknown status type (%1)").arg(int(v)); });
}

QString RdmContainer::getProductCategory(Rdm::rdm_product_category v) const
{
    return textOr(m_productCategoryLookup, v, [v] { return tr("Unknown category (%1)").arg(int(v)); });
}

QString RdmContainer::getSensorType(Rdm::rdm_sensor_type v) const
{
    return textOr(m_sensorTypeLookup, v, [v] { return tr("Unknown type (%1)").arg(int(v)); });
}

QString RdmContainer::getSensorUnit(Rdm::rdm_sensor_unit v) const
{
    return textOr(m_sensorUnitLookup, v, [v] { return tr("Unkown unit (%1)").arg(int(v)); });
}

QString RdmContainer::getSensorUnitPrefix(Rdm::rdm_sensor_unit_prefix v) const
{
    return textOr(m_sensorUnitPrefixLookup, v, [v] { return tr("Unknown prefix (%1)").arg(int(v)); });
}

QString RdmContainer::getLampState(Rdm::rdm_lamp_state v) const
{
    return textOr(m_lampStateLookup, v, [v] { return tr("Unknown state (%1)").arg(int(v)); });
}

QString RdmContainer::getLampOnMode(Rdm::rdm_lamp_on_mode v) const
{
    return textOr(m_lampOnModeLookup, v, [v] { return tr("Unknown mode (%1)").arg(int(v)); });
}

QString RdmContainer::getOffonState(Rdm::rdm_offon_state v) const
{
    return textOr(m_offonStateLookup, v, [v] { return tr("Unknown state (%1)").arg(int(v)); });
}

QString RdmContainer::getIdentifyMode(Rdm::rdm_identify_mode v) const
{
    return textOr(m_identifyModeLookup, v, [v] { return tr("Unknown mode (%1)").arg(int(v)); });
}

QString RdmContainer::getPowerState(Rdm::rdm_power_state v) const
{
    return textOr(m_powerStateLookup, v, [v] { return tr("Unknown power state (%1)").arg(int(v)); });
}

QString RdmContainer::getNackReason(Rdm::rdm_nack_reason_nr v) const
{
    return textOr(m_nackReasonLookup, v, [v] { return tr("Unknown nack (%1)").arg(int(v)); });
}

QString RdmContainer::getDataType(Rdm::rdm_data_type v) const
{
    return textOr(m_dataTypeLookup, v, [v] { return tr("Unknown data tyep (%1)").arg(int(v)); });
}

QString RdmContainer::getParamCmd(Rdm::rdm_param_cmd v) const
{
    return textOr(m_paramCmdLookup, v, [v] { return tr("Unknown paramter command class (%1)").arg(int(v)); });
}

QString RdmContainer::getInvertVal(Rdm::rdm_invert_value v) const
{
    return textOr(m_invertValLookup, v, [v] { return tr("Unknown invert value (%1)").arg(int(v)); });
}

QString RdmContainer::getEndpointMode(Rdm::rdm_endpoint_mode v) const
{
    return textOr(m_endpointModeLookup, v, [v] { return tr("Unknown endpoint mode %1").arg(int(v)); });
}

// The list is the same for every model, so a pid can be required here and yet be absent from the
// list a device reported. getDevSupParamList() merges the two on request.
bool RdmContainer::requiredPidContains(quint16 pid) const
{
    return m_requiredPidList.contains(pid);
}

// --- status-message texts ---------------------------------------------------

QString RdmContainer::getStatusMsgId(unsigned long long model, unsigned short id) const
{
    // The top bit divides the id space: ids from 0x8000 up are defined per manufacturer and kept
    // per model, lower ones share a single table. So 0x0001 reads the same for each model, while
    // 0x8001 depends on the model. The lookup, the contains test and the insert must apply the
    // same split.
    if (id & 0x8000)
        return getManStatusMsgId(model, id);
    return m_statusMsgIdLookup.value(id);
}

// Gives an empty string both for an unknown model and for an unknown id.
// manStatusMsgIdLkupContains() tells a missing text from one that was stored empty.
QString RdmContainer::getManStatusMsgId(unsigned long long model, unsigned short id) const
{
    const auto *t = m_manStatusMsgIdLookup.value(model);
    return t ? t->value(id) : QString();
}

// Chooses the table by the top bit exactly as getStatusMsgId() does, so a true result means that
// getter will find an entry, though its text may be empty.
bool RdmContainer::statusMsgIdLkupContains(unsigned long long model, unsigned short id) const
{
    if (id & 0x8000)
        return manStatusMsgIdLkupContains(model, id);
    return m_statusMsgIdLookup.contains(id);
}

// value() yields a null pointer for a model without a table, and the test for it must come before
// the lookup of the id.
bool RdmContainer::manStatusMsgIdLkupContains(unsigned long long model, unsigned short id) const
{
    const auto *t = m_manStatusMsgIdLookup.value(model);
    return t && t->contains(id);
}

// A text below 0x8000 goes into the table shared by all models and replaces the standard wording
// for each of them until forgetModels(). Such a text is stored without admitModel(), because it
// takes no room per model.
void RdmContainer::addStatusMsgId(unsigned long long model, unsigned short id, const QString &text)
{
    if (id & 0x8000)
        addManStatusMsgId(model, id, text);
    else
        m_statusMsgIdLookup.insert(id, text);
    // Emitted after the insert, so a directly connected slot can already read the new text with
    // getStatusMsgId().
    emit rdmMessageDescriptionAdded(model);
}

// Creates the model's table on the first text. A later text for the same id replaces the earlier
// one, unlike the labels, where the first one stays.
void RdmContainer::addManStatusMsgId(unsigned long long model, unsigned short id, const QString &text)
{
    // The check must precede the operator[] below, which inserts an entry for the model by itself.
    // In the other order a refused model would still take up a place in the table.
    if (!admitModel(model))
        return;
    // A reference to the pointer inside the hash: a new entry starts as null, and assigning t
    // stores the new table in place. The reference holds only until the outer hash changes, so
    // nothing may be inserted there in between. The same pattern recurs in the other add methods.
    auto *&t = m_manStatusMsgIdLookup[model];
    if (!t)
        t = new QHash<unsigned short, QString>;
    t->insert(id, text);
}

// --- supported parameters ---------------------------------------------------

bool RdmContainer::devSupParamContains(unsigned long long model) const
{
    // True also for an empty list, so "the model has a list" and "the list has entries" are
    // separate questions.
    return m_devSupParams.contains(model);
}

// Compares the whole entry, including the sub-device flag 0x10000. An entry stored as 0x10080 is
// not found when asked for as 0x0080.
bool RdmContainer::devSupParamContains(unsigned long long model, unsigned int entry) const
{
    const auto *list = m_devSupParams.value(model);
    return list && list->contains(entry);
}

// Records that a model has a parameter list without adding an entry, so that
// devSupParamContains(model) becomes true even while no parameter is known.
void RdmContainer::addDevSupParam(unsigned long long model)
{
    if (!admitModel(model))
        return;
    auto *&list = m_devSupParams[model];
    if (!list)
        list = new QList<unsigned int>;
}

// Adds an entry once and keeps the order of arrival. The low 16 bits are the pid, and bit 0x10000
// marks an entry that also counts for sub-devices; see getDevSupParamList().
void RdmContainer::addDevSupParam(unsigned long long model, unsigned int entry)
{
    if (!admitModel(model))
        return;
    auto *&list = m_devSupParams[model];
    if (!list)
        list = new QList<unsigned int>;
    // A linear search, which suits single additions. loadSupParams() uses a set instead because it
    // reads whole lists.
    if (list->contains(entry))
        return;
    list->append(entry);
    qCDebug(lcRdm).noquote() << QString::number(model) + QStringLiteral(" : 4") << entry;
}

// Returns the live list, not a copy, or null for a model without one. The container keeps
// ownership, and the pointer is dead after forgetModels().
QList<unsigned int> *RdmContainer::getDevSupParam(unsigned long long model) const
{
    return m_devSupParams.value(model);
}

// Returns the pids from "from" to "to", both ends included, sorted and without duplicates. Take
// the entries 0x10080, 0x0081 and 0x8000 with sub-device 1 and the range 0x0060 to 0x7FFF: only
// 0x0080 passes. With addRequired, the required pids in that range join it, which gives 0x0060,
// 0x0080, 0x00C0, 0x00F0, 0x1000.
QList<unsigned short> RdmContainer::getDevSupParamList(unsigned long long model, unsigned short subDevice,
                                                       unsigned short from, unsigned short to, bool addRequired) const
{
    QList<unsigned short> result;
    // Both sources go through this filter, so a required pid that the device also reported appears
    // once. The same holds for a pid stored both with and without the sub-device flag.
    auto take = [&](unsigned short pid) {
        if (pid >= from && pid <= to && !result.contains(pid))
            result.append(pid);
    };
    if (const auto *list = m_devSupParams.value(model)) {
        for (unsigned int entry : *list) {
            // The root device, number 0, takes each entry; a sub-device takes those flagged with
            // 0x10000. The required pids below are added whatever the sub-device is.
            if (subDevice != 0 && !(entry & 0x10000))
                continue;
            // Cuts off the flag: 0x10080 becomes pid 0x0080. The range test and the duplicate test
            // in take() thus compare bare pids.
            take(static_cast<unsigned short>(entry & 0xFFFF));
        }
    }
    // Runs also when the model has no list, so an unknown model still yields the required pids in
    // the range.
    if (addRequired) {
        for (unsigned short pid : m_requiredPidList)
            take(pid);
    }
    // The stored entries are in order of arrival and the required list is not in numeric order
    // either, so the merged result has to be sorted.
    std::sort(result.begin(), result.end());
    return result;
}

// --- parameter descriptions -------------------------------------------------

RdmParamDesc *RdmContainer::addDevParamDesc(unsigned long long model, unsigned short pid)
{
    // A null result means that the model was refused, so callers have to test it before they fill
    // in the description.
    if (!admitModel(model))
        return nullptr;
    auto *&table = m_devParamDescs[model];
    if (!table)
        table = new QHash<unsigned short, RdmParamDesc *>;
    // Reuses the description already held for this pid, so earlier pointers to it stay good and
    // callers overwrite its fields in place. The container keeps ownership of the returned object.
    RdmParamDesc *&desc = (*table)[pid];
    if (!desc)
        desc = new RdmParamDesc;
    return desc;
}

// A pure lookup: null when either the model or the pid is unknown, and no entry is created. The
// pointer belongs to the container.
RdmParamDesc *RdmContainer::getDevParamDesc(unsigned long long model, unsigned short pid) const
{
    const auto *table = m_devParamDescs.value(model);
    return table ? table->value(pid) : nullptr;
}

// --- labels -----------------------------------------------------------------

void RdmContainer::addDevModel(unsigned long long model, const QString &text)
{
    if (!admitModel(model))
        return;
    // The first text wins, and it is the presence of an entry that counts, not its content: an
    // empty text stored first also blocks later ones. Because loadModels() comes through here, a
    // label already learned outranks the one in the file.
    if (!m_devModels.contains(model))
        m_devModels.insert(model, text);
}

// Same rule as addDevModel(): the first manufacturer text kept for a model stays until
// forgetModels().
void RdmContainer::addDevMan(unsigned long long model, const QString &text)
{
    if (!admitModel(model))
        return;
    if (!m_devMans.contains(model))
        m_devMans.insert(model, text);
}

// Also keeps the first text. Devices that share a model number therefore share one version label,
// whichever arrived first.
void RdmContainer::addDevSoftVerLabel(unsigned long long model, const QString &text)
{
    if (!admitModel(model))
        return;
    if (!m_devSoftVerLabels.contains(model))
        m_devSoftVerLabels.insert(model, text);
}

// The fallback is for display. It cannot be told apart from a device that really reports the text
// "Unknown".
QString RdmContainer::getDevModel(unsigned long long model) const
{
    return textOr(m_devModels, model, [] { return tr("Unknown"); });
}

QString RdmContainer::getDevMan(unsigned long long model) const
{
    return textOr(m_devMans, model, [] { return tr("Unknown"); });
}

QString RdmContainer::getDevSoftVerLabel(unsigned long long model) const
{
    return textOr(m_devSoftVerLabels, model, [] { return tr("Unknown version"); });
}

// --- personalities ----------------------------------------------------------

void RdmContainer::addDevDmxPers(unsigned long long model, unsigned char personality, unsigned short footprint,
                                 const QString &text)
{
    // Footprint and description live in two tables that are filled side by side, so a personality
    // found in one is also in the other. storeDmxPersFootprints() builds on that when it walks one
    // table and takes the text from the other.
    if (!admitModel(model))
        return;
    auto *&footprints = m_devDmxPersFootprints[model];
    if (!footprints)
        footprints = new QHash<unsigned char, unsigned short>;
    auto *&texts = m_devDmxPersDescrs[model];
    if (!texts)
        texts = new QHash<unsigned char, QString>;
    // The first footprint stays. A repeated call with other values changes neither the footprint
    // nor the text.
    if (!footprints->contains(personality))
        footprints->insert(personality, footprint);
    if (!texts->contains(personality))
        texts->insert(personality, text);
    // The text is filled in last, so a percent sequence inside it cannot be taken for a
    // placeholder by a later arg(). The line shows the values passed in, which may differ from
    // those kept when the personality was already known.
    qCDebug(lcRdm).noquote() << QStringLiteral("%1 : %2 : %3 / %4").arg(model).arg(personality).arg(footprint).arg(text);
}

// 0 stands for an unknown model, an unknown personality and a stored footprint of 0 alike.
unsigned short RdmContainer::getDevDmxPersFootprint(unsigned long long model, unsigned char personality) const
{
    const auto *footprints = m_devDmxPersFootprints.value(model);
    return footprints ? footprints->value(personality, 0) : 0;
}

// Two fallbacks for two cases: "Unsupported" when nothing is held about the model's personalities,
// "Unknown mode" when the model is known but this personality is not.
QString RdmContainer::getDevDmxPersDescr(unsigned long long model, unsigned char personality) const
{
    const auto *texts = m_devDmxPersDescrs.value(model);
    if (!texts)
        return QStringLiteral("Unsupported");
    return textOr(*texts, personality, [] { return tr("Unknown mode"); });
}

// --- sensor definitions -----------------------------------------------------

bool RdmContainer::addSensorDef(unsigned long long model, unsigned short subDevice, unsigned char count)
{
    // False means that the caller has no new definitions to fill, for whichever reason: model
    // refused, count unchanged, limit reached, or a count of 0. True means that fresh, blank
    // definitions are now in place.
    if (!admitModel(model))
        return false;
    auto *&subs = m_sensorDefs[model];
    if (!subs)
        subs = new QHash<unsigned short, QList<RdmSensorDef *> *>;
    auto *&list = (*subs)[subDevice];
    if (!list)
        list = new QList<RdmSensorDef *>;
    // With the count unchanged the existing definitions stay, contents included, so a second
    // device of the same model does not wipe what the first one supplied. A new list with count 0
    // also ends here.
    if (list->size() == count)
        return false;
    // Replacing the list moves its definitions to the retired ones, which live on, so the check is
    // made before anything changes. With 10 retired and 4 in the list the limit must be at least
    // 14. A first list is empty and adds nothing, so it is not turned away here.
    if (m_retiredSensorDefs.size() + list->size() > MaxRetiredSensorDefs) {
        // allow() decides only whether this refusal is logged. The old list stays in use and the
        // result is false either way.
        if (m_sensorDefCapWarning.allow())
            qWarning().noquote() << QStringLiteral("RDM sensor definitions full (%1 replaced); the count %2 of "
                                                   "model %3 sub-device %4 is not kept")
                                        .arg(m_retiredSensorDefs.size())
                                        .arg(int(count))
                                        .arg(model)
                                        .arg(subDevice);
        return false;
    }
    // Sensors of other devices of this model may still point at the old
    // definitions; they stay valid until the container goes.
    m_retiredSensorDefs.append(*list);
    // Ownership has passed to the retired list, so this drops the pointers without deleting.
    // Without the clear, the new definitions would be appended behind the old ones and
    // deleteModelRecords() would free the old ones twice.
    list->clear();
    for (int n = 0; n < count; ++n)
        list->append(new RdmSensorDef(model, subDevice));
    // A count that fell to 0 has emptied the list, but there is nothing for the caller to fill, so
    // it reports false as well.
    return count > 0;
}

// The pointer stays valid after addSensorDef() replaces the list, because old definitions are
// retired, but it then shows the old data. It is dead after forgetModels().
RdmSensorDef *RdmContainer::getSensorDef(unsigned long long model, unsigned short subDevice,
                                         unsigned char sensor) const
{
    const auto *subs = m_sensorDefs.value(model);
    const auto *list = subs ? subs->value(subDevice) : nullptr;
    // QList::value() gives null for an index past the end, so a sensor number outside the list
    // needs no check of its own.
    return list ? list->value(sensor) : nullptr;
}

// --- dimmer curves ----------------------------------------------------------

bool RdmContainer::setDevNoDimmerCurves(unsigned long long model, unsigned char personality, unsigned char count)
{
    // Prepares the curves 1 to count with empty texts so that their number is known before their
    // descriptions arrive. Returns true when the table was created or its size differed from
    // count, and false when there was nothing to do.
    if (!admitModel(model))
        return false;
    auto *&pers = m_dimmerCurveDescrs[model];
    if (!pers)
        pers = new QHash<unsigned char, QHash<unsigned char, QString> *>;
    auto *&curves = (*pers)[personality];
    // The null test matters for count 0: a personality without a table goes on and gets an empty
    // one, while an existing empty table returns here.
    if (curves && curves->size() == count)
        return false;
    if (!curves)
        curves = new QHash<unsigned char, QString>;
    // Curves are numbered from 1. The counter is an int because an unsigned char would wrap from
    // 255 to 0 and the loop would not end for a count of 255.
    for (int n = 1; n <= count; ++n) {
        // A description may arrive before the count and must survive it. With count 3 and curve 2
        // already described, curves 1 and 3 are added empty and the text of curve 2 stays.
        if (!curves->contains(static_cast<unsigned char>(n)))
            curves->insert(static_cast<unsigned char>(n), QStringLiteral(""));
    }
    return true;
}

// Works without a preceding setDevNoDimmerCurves(), which is what loading relies on. A later text
// replaces an earlier one, including the empty placeholder set there.
void RdmContainer::addDevDimmerCurveDescr(unsigned long long model, unsigned char personality, unsigned char curve,
                                          const QString &text)
{
    if (!admitModel(model))
        return;
    auto *&pers = m_dimmerCurveDescrs[model];
    if (!pers)
        pers = new QHash<unsigned char, QHash<unsigned char, QString> *>;
    auto *&curves = (*pers)[personality];
    if (!curves)
        curves = new QHash<unsigned char, QString>;
    curves->insert(curve, text);
}

// Empty both for a curve that is not held and for one that is still waiting for its description.
QString RdmContainer::getDevDimmerCurveDescr(unsigned long long model, unsigned char personality,
                                             unsigned char curve) const
{
    const auto *pers = m_dimmerCurveDescrs.value(model);
    const auto *curves = pers ? pers->value(personality) : nullptr;
    return curves ? curves->value(curve) : QString();
}

// The number of entries held, not a separately stored count. Curves added by
// addDevDimmerCurveDescr() or from the file therefore count as well.
unsigned char RdmContainer::getDevNoDimmerCurves(unsigned long long model, unsigned char personality) const
{
    const auto *pers = m_dimmerCurveDescrs.value(model);
    const auto *curves = pers ? pers->value(personality) : nullptr;
    return curves ? byteCount(curves->size()) : 0;
}

// --- lock states ------------------------------------------------------------

bool RdmContainer::admitModel(unsigned long long model)
{
    // The gate for new models. A model admitted before passes even when the cache is full, so its
    // records can still grow; only further models are turned away. Callers must ask before they
    // touch a table with operator[], which would insert the model regardless.
    if (m_models.contains(model))
        return true;
    if (m_models.size() >= m_maxModels) {
        // allow() decides whether the message is written; the model is refused in both cases.
        if (m_modelCapWarning.allow())
            qWarning().noquote() << QStringLiteral("RDM model cache full (%1 models); model %2 is not kept")
                                        .arg(m_models.size())
                                        .arg(model);
        return false;
    }
    // Registers the model even if the caller then stores nothing, so a model takes one place in
    // the limit however many tables it appears in.
    m_models.insert(model);
    return true;
}

// Returns the model's list and creates it when needed. The index is the state number, and a new
// list starts with the text for state 0, so it is not empty when a caller gets it. It does not
// check the model limit; both callers call admitModel() first.
QStringList *RdmContainer::lockStates(unsigned long long model)
{
    auto *&list = m_lockStateDescrs[model];
    if (!list)
        list = new QStringList{tr("Unlocked")};
    return list;
}

// Sets up states 1 to count, which come on top of state 0. Returns true when the list was changed,
// which tells the caller that the descriptions are blank and have to be obtained.
bool RdmContainer::setDevNoLockStates(unsigned long long model, unsigned char count)
{
    if (!admitModel(model))
        return false;
    QStringList *list = lockStates(model);
    // The extra one is state 0: with count 3 a prepared list has 4 entries. For a new list and
    // count 0 the sizes already match, 1 and 1, so nothing changes.
    if (list->size() == count + 1)
        return false;
    // Starts at 1 to leave the text of state 0 alone. On a new list with count 2, both rounds
    // append and the size becomes 3.
    for (int n = 1; n <= count; ++n) {
        // Unlike the dimmer curves, texts already held for these states are blanked when the count
        // changes. A description received before the count is therefore lost here.
        if (n < list->size())
            (*list)[n] = QStringLiteral("");
        else
            list->append(QStringLiteral(""));
    }
    return true;
}

// Replaces the text of one state and accepts states in any order. State 0 is not special here: a
// text for it overwrites the default "Unlocked".
void RdmContainer::addDevLockStateDescr(unsigned long long model, unsigned char state, const QString &text)
{
    if (!admitModel(model))
        return;
    QStringList *list = lockStates(model);
    // Pads with empty texts until the index exists, since the list cannot have gaps. State 4 on a
    // new list of size 1 appends four entries, and then index 4 is assigned. A state is at most
    // 255, so the list grows to 256 entries at most.
    while (list->size() <= state)
        list->append(QStringLiteral(""));
    (*list)[state] = text;
}

// An empty string covers three cases: unknown model, state beyond the list, and a state that has
// no description yet.
QString RdmContainer::getDevLockStateDescr(unsigned long long model, unsigned char state) const
{
    const QStringList *list = m_lockStateDescrs.value(model);
    return list && state < list->size() ? list->at(state) : QString();
}

// Counts the entries including state 0, so after setDevNoLockStates() with 2 on a new model this
// gives 3. A model without a list gives 0. A full list of 256 is reported as 255.
unsigned char RdmContainer::getDevNoLockStates(unsigned long long model) const
{
    const QStringList *list = m_lockStateDescrs.value(model);
    return list ? byteCount(list->size()) : 0;
}

// --- slots and endpoint timings ---------------------------------------------

void RdmContainer::addDevSlotInfo(unsigned long long model, unsigned short subDevice, unsigned char personality,
                                  unsigned short offset, RdmSlot *slot)
{
    // The cache owns the slot, also when it does not keep it.
    if (!admitModel(model)) {
        // The caller has given up the slot on entry and must not use it after the call unless it
        // knows that the model was admitted. Deleting it here keeps a refused slot from leaking.
        delete slot;
        return;
    }
    // Builds the path model, sub-device, personality step by step. Each reference is used up
    // before the next outer insert, so none of them is left pointing into a rehashed table.
    auto *&subs = m_slotInfo[model];
    if (!subs)
        subs = new QHash<unsigned short, QHash<unsigned char, QMap<unsigned short, RdmSlot *> *> *>;
    auto *&pers = (*subs)[subDevice];
    if (!pers)
        pers = new QHash<unsigned char, QMap<unsigned short, RdmSlot *> *>;
    auto *&offsets = (*pers)[personality];
    if (!offsets)
        offsets = new QMap<unsigned short, RdmSlot *>;
    // take() removes the entry and gives null when the offset was free. If the same slot is passed
    // again, it must not be retired, as it would then be owned by both the map and the retired
    // list and be deleted twice.
    RdmSlot *old = offsets->take(offset);
    // A view may still show the replaced record; it stays valid until the
    // container goes.
    if (old && old != slot)
        m_retiredSlots.append(old);
    // The slot must not be null: storeSlotInfo() reads each value in the map without a check.
    offsets->insert(offset, slot);
}

// Null when any step of the path is missing. After addDevSlotInfo() has replaced the record, a
// pointer obtained earlier still works but shows the old one.
RdmSlot *RdmContainer::getDevSlotInfoSlot(unsigned long long model, unsigned short subDevice,
                                          unsigned char personality, unsigned short offset) const
{
    const auto *offsets = getDevSlotInfo(model, subDevice, personality);
    return offsets ? offsets->value(offset) : nullptr;
}

// Returns the live map, sorted by offset, or null. It stays owned by the container, and slots
// added later for the same path appear in it.
QMap<unsigned short, RdmSlot *> *RdmContainer::getDevSlotInfo(unsigned long long model, unsigned short subDevice,
                                                              unsigned char personality) const
{
    const auto *subs = m_slotInfo.value(model);
    const auto *pers = subs ? subs->value(subDevice) : nullptr;
    return pers ? pers->value(personality) : nullptr;
}

// A later text for the same timing replaces the earlier one. The inner table is a QMap, so it can
// be listed in order of the timing number without sorting.
void RdmContainer::addDevEndpointTimingDescr(unsigned long long model, unsigned short subDevice, unsigned char timing,
                                             const QString &text)
{
    if (!admitModel(model))
        return;
    auto *&subs = m_endpointTimingDescrs[model];
    if (!subs)
        subs = new QHash<unsigned short, QMap<unsigned char, QString> *>;
    auto *&timings = (*subs)[subDevice];
    if (!timings)
        timings = new QMap<unsigned char, QString>;
    timings->insert(timing, text);
}

// Distinguishes a sub-device without timing descriptions, "Unsupported", from one that has some
// but not this timing, "Unknown timing".
QString RdmContainer::getDevEndpointTimingDescr(unsigned long long model, unsigned short subDevice,
                                                unsigned char timing) const
{
    const auto *timings = getDevEndpointTimingDescriptions(model, subDevice);
    // An empty map counts as unsupported too. The null test has to come first, as
    // getDevEndpointTimingDescriptions() gives null for an unknown model or sub-device.
    if (!timings || timings->isEmpty())
        return tr("Unsupported");
    const auto it = timings->constFind(timing);
    return it != timings->cend() ? *it : tr("Unknown timing");
}

// Gives access to the live map, which the container still owns. Null means that nothing was added
// for this model and sub-device.
QMap<unsigned char, QString> *RdmContainer::getDevEndpointTimingDescriptions(unsigned long long model,
                                                                             unsigned short subDevice) const
{
    const auto *subs = m_endpointTimingDescrs.value(model);
    return subs ? subs->value(subDevice) : nullptr;
}

// --- project file -----------------------------------------------------------

QString RdmContainer::fileName()
{
    // Both saving and loading take the name from here, so they cannot drift apart.
    return QStringLiteral("rdmcontainer.xml");
}

namespace {

using Attr = RdmXmlAttr;

// These attribute names are part of the file format. kId holds the model number on the per-model
// elements, but the slot id on a Slot and the timing number on a Descr.
const QString kId = QStringLiteral("id");
const QString kDescr = QStringLiteral("descr");
const QString kName = QStringLiteral("name");

// QHash iterates in no fixed order, so the keys are sorted to make equal data give an equally
// ordered file. It copies the keys, which also leaves the table itself untouched.
template <typename Hash>
QList<typename Hash::key_type> sortedKeys(const Hash &hash)
{
    QList<typename Hash::key_type> keys = hash.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The id is a 64-bit parameter so that model numbers fit, and smaller ids widen to it. This also
// makes an unsigned char key come out as a decimal number and not as a character.
QDomElement element(QDomDocument *doc, const QString &tag, const QString &idName, quint64 id)
{
    QDomElement e = doc->createElement(tag);
    e.setAttribute(idName, QString::number(id));
    return e;
}

// Lets each loader be called with any node: a null pointer, a null node or a foreign section
// simply ends the loader. loadRdmContainerSections() depends on this, as it offers each element to
// every reader.
bool isSection(const QDomNode *node, const char *name)
{
    return node && !node->isNull() && node->nodeName() == QLatin1String(name);
}

// Reads the model number back from the attribute that element() wrote as a decimal text.
quint64 modelId(const QDomElement &e)
{
    return Attr::number<quint64>(e, kId);
}

// Labels stored once per model: the file's text never replaces a known one.
QDomElement storeLabels(QDomDocument *doc, const char *section, const char *item,
                        const QHash<unsigned long long, QString> &labels)
{
    QDomElement s = doc->createElement(QLatin1String(section));
    // A table without labels still yields its section element, just without children.
    for (unsigned long long model : sortedKeys(labels)) {
        QDomElement e = element(doc, QLatin1String(item), kId, model);
        e.setAttribute(kName, labels.value(model));
        s.appendChild(e);
    }
    return s;
}

} // namespace

// Nests model, sub-device and sensor in the way loadSensorDefinitions() reads them; a tag or
// attribute changed in one must be changed in the other.
QDomElement RdmContainer::storeSensorDefinitions(QDomDocument *doc) const
{
    QDomElement s = doc->createElement(QStringLiteral("SensorDefinitions"));
    for (unsigned long long model : sortedKeys(m_sensorDefs)) {
        QDomElement list = element(doc, QStringLiteral("SensDefList"), kId, model);
        const auto *subs = m_sensorDefs.value(model);
        for (unsigned short sub : sortedKeys(*subs)) {
            QDomElement subList = element(doc, QStringLiteral("SubDevSensList"), QStringLiteral("subId"), sub);
            const QList<RdmSensorDef *> *defs = subs->value(sub);
            // The position in the list is the sensor number, so it is saved as listId and used
            // again as the index when loading.
            for (int n = 0; n < defs->size(); ++n) {
                const RdmSensorDef *d = defs->at(n);
                QDomElement e = element(doc, QStringLiteral("SensorDefinition"), QStringLiteral("listId"), quint64(n));
                // Codes are written as numbers, not as their display texts, which depend on the
                // language in use.
                e.setAttribute(QStringLiteral("type"), int(d->getType()));
                e.setAttribute(QStringLiteral("unit"), int(d->getUnit()));
                e.setAttribute(QStringLiteral("prefix"), int(d->getPrefix()));
                e.setAttribute(QStringLiteral("rangeMin"), int(d->getRangeMin()));
                e.setAttribute(QStringLiteral("rangeMax"), int(d->getRangeMax()));
                e.setAttribute(QStringLiteral("normalMin"), int(d->getNormalMin()));
                e.setAttribute(QStringLiteral("normalMax"), int(d->getNormalMax()));
                e.setAttribute(QStringLiteral("recVal"), int(d->getRecordSupport()));
                e.setAttribute(kDescr, d->getDescription());
                subList.appendChild(e);
            }
            list.appendChild(subList);
        }
        s.appendChild(list);
    }
    return s;
}

// Walks the manufacturer texts only. The table of ids below 0x8000 is not written, so replacements
// for standard texts last no longer than the running container.
QDomElement RdmContainer::storeStatusMsgIds(QDomDocument *doc) const
{
    QDomElement s = doc->createElement(QStringLiteral("StatusMsgIds"));
    for (unsigned long long model : sortedKeys(m_manStatusMsgIdLookup)) {
        QDomElement list = element(doc, QStringLiteral("StatusMsgIdList"), kId, model);
        const auto *texts = m_manStatusMsgIdLookup.value(model);
        for (unsigned short id : sortedKeys(*texts)) {
            QDomElement e = element(doc, QStringLiteral("StatusMsgId"), QStringLiteral("statId"), id);
            e.setAttribute(kDescr, texts->value(id));
            list.appendChild(e);
        }
        s.appendChild(list);
    }
    return s;
}

// The entries are written in the order they are held, not sorted, so the order of arrival survives
// saving and loading.
QDomElement RdmContainer::storeSupParams(QDomDocument *doc) const
{
    QDomElement s = doc->createElement(QStringLiteral("SupParams"));
    for (unsigned long long model : sortedKeys(m_devSupParams)) {
        QDomElement list = element(doc, QStringLiteral("SupParamsList"), kId, model);
        // Writes the whole entry with its sub-device flag: 0x10080 is stored as 65664. The bare
        // pid would not show that the parameter also applies to sub-devices.
        for (unsigned int entry : *m_devSupParams.value(model))
            list.appendChild(element(doc, QStringLiteral("SupParam"), QStringLiteral("param"), entry));
        s.appendChild(list);
    }
    return s;
}

// Saves each description under the key of the table, with the fields of the description as
// attributes. The loader finds or creates the description by that key and then sets its fields.
QDomElement RdmContainer::storeSupParamDescrs(QDomDocument *doc) const
{
    QDomElement s = doc->createElement(QStringLiteral("SupParamDescrs"));
    for (unsigned long long model : sortedKeys(m_devParamDescs)) {
        QDomElement list = element(doc, QStringLiteral("SupParamDescrList"), kId, model);
        const auto *descs = m_devParamDescs.value(model);
        for (unsigned short pid : sortedKeys(*descs)) {
            const RdmParamDesc *d = descs->value(pid);
            // paramId is the key under which the description is held, while pid below is the value
            // the description itself carries. They are saved separately, so the file does not
            // assume that they agree.
            QDomElement e = element(doc, QStringLiteral("SupParamDescr"), QStringLiteral("paramId"), pid);
            e.setAttribute(QStringLiteral("pid"), int(d->getPid()));
            e.setAttribute(QStringLiteral("getPdl"), int(d->getGetPdl()));
            e.setAttribute(QStringLiteral("getReturnPdl"), int(d->getGetReturnPdl()));
            e.setAttribute(QStringLiteral("setPdl"), int(d->getSetPdl()));
            e.setAttribute(QStringLiteral("setReturnPdl"), int(d->getSetReturnPdl()));
            e.setAttribute(QStringLiteral("dataType"), int(d->getDataType()));
            e.setAttribute(QStringLiteral("cmdClass"), int(d->getCmdClass()));
            e.setAttribute(QStringLiteral("type"), int(d->getType()));
            e.setAttribute(QStringLiteral("unit"), int(d->getUnit()));
            e.setAttribute(QStringLiteral("prefix"), int(d->getPrefix()));
            e.setAttribute(QStringLiteral("min"), d->getMin());
            e.setAttribute(QStringLiteral("max"), d->getMax());
            e.setAttribute(QStringLiteral("def"), d->getDef());
            e.setAttribute(kDescr, d->getDescription());
            list.appendChild(e);
        }
        s.appendChild(list);
    }
    return s;
}

QDomElement RdmContainer::storeModels(QDomDocument *doc) const
{
    return storeLabels(doc, "Models", "Model", m_devModels);
}

QDomElement RdmContainer::storeManufacturers(QDomDocument *doc) const
{
    return storeLabels(doc, "Manufacturers", "Manufacturer", m_devMans);
}

QDomElement RdmContainer::storeSoftwareVerLabels(QDomDocument *doc) const
{
    return storeLabels(doc, "SoftwareVerLabels", "SoftwareVerLabel", m_devSoftVerLabels);
}

// Combines two tables in one element: the footprint and, as name, the description of the same
// personality. Loading hands both to addDevDmxPers() in one call.
QDomElement RdmContainer::storeDmxPersFootprints(QDomDocument *doc) const
{
    QDomElement s = doc->createElement(QStringLiteral("DmxPersFootprints"));
    for (unsigned long long model : sortedKeys(m_devDmxPersFootprints)) {
        QDomElement list = element(doc, QStringLiteral("DmxPersFootprintList"), kId, model);
        const auto *footprints = m_devDmxPersFootprints.value(model);
        for (unsigned char pers : sortedKeys(*footprints)) {
            QDomElement e = element(doc, QStringLiteral("DmxPersFootprint"), QStringLiteral("persId"), pers);
            e.setAttribute(QStringLiteral("footprint"), int(footprints->value(pers)));
            // addDevDmxPers() fills both tables together, so a personality found here has a text
            // of its own and the getter does not fall back.
            e.setAttribute(kName, getDevDmxPersDescr(model, pers));
            list.appendChild(e);
        }
        s.appendChild(list);
    }
    return s;
}

// Curves without a description are written with their empty text. That way the number of curves,
// which is the size of the table, is kept in the file too.
QDomElement RdmContainer::storeDimmerCurves(QDomDocument *doc) const
{
    QDomElement s = doc->createElement(QStringLiteral("DimmerCurves"));
    for (unsigned long long model : sortedKeys(m_dimmerCurveDescrs)) {
        QDomElement list = element(doc, QStringLiteral("DimCurveDescrList"), kId, model);
        const auto *pers = m_dimmerCurveDescrs.value(model);
        for (unsigned char p : sortedKeys(*pers)) {
            QDomElement persList = element(doc, QStringLiteral("DevPersDimCurveList"), QStringLiteral("persId"), p);
            const auto *curves = pers->value(p);
            for (unsigned char curve : sortedKeys(*curves)) {
                QDomElement e = element(doc, QStringLiteral("DimmerDescr"), QStringLiteral("curveId"), curve);
                e.setAttribute(kDescr, curves->value(curve));
                persList.appendChild(e);
            }
            list.appendChild(persList);
        }
        s.appendChild(list);
    }
    return s;
}

// The states are written with their index. Undescribed ones are included, so the length of the
// list survives as well.
QDomElement RdmContainer::storeLockStates(QDomDocument *doc) const
{
    QDomElement s = doc->createElement(QStringLiteral("LockStates"));
    for (unsigned long long model : sortedKeys(m_lockStateDescrs)) {
        QDomElement list = element(doc, QStringLiteral("LockStateDescrList"), kId, model);
        const QStringList *texts = m_lockStateDescrs.value(model);
        // Starts at 0, so the text of the unlocked state is saved as it was worded at the time and
        // replaces the default when the file is loaded.
        for (int n = 0; n < texts->size(); ++n) {
            QDomElement e = element(doc, QStringLiteral("LockStateDescr"), QStringLiteral("state"), quint64(n));
            e.setAttribute(kDescr, texts->at(n));
            list.appendChild(e);
        }
        s.appendChild(list);
    }
    return s;
}

// Writes the live slots. Those that addDevSlotInfo() has retired are no longer in these maps and
// do not reach the file.
QDomElement RdmContainer::storeSlotInfo(QDomDocument *doc) const
{
    QDomElement s = doc->createElement(QStringLiteral("SlotInfo"));
    for (unsigned long long model : sortedKeys(m_slotInfo)) {
        QDomElement list = element(doc, QStringLiteral("SubDevList"), kId, model);
        const auto *subs = m_slotInfo.value(model);
        for (unsigned short sub : sortedKeys(*subs)) {
            QDomElement persList = element(doc, QStringLiteral("PersList"), QStringLiteral("subDev"), sub);
            const auto *pers = subs->value(sub);
            for (unsigned char p : sortedKeys(*pers)) {
                QDomElement slotList = element(doc, QStringLiteral("SlotList"), QStringLiteral("pers"), p);
                const auto *offsets = pers->value(p);
                // The innermost table is a QMap and already runs in order of offset, so
                // sortedKeys() is not needed here.
                for (auto it = offsets->cbegin(); it != offsets->cend(); ++it) {
                    QDomElement e = element(doc, QStringLiteral("Slot"), QStringLiteral("offset"), it.key());
                    e.setAttribute(QStringLiteral("type"), int(it.value()->getType()));
                    // The slot's own id, not a model number. The offset is the attribute that
                    // gives its place in the map.
                    e.setAttribute(kId, int(it.value()->getId()));
                    e.setAttribute(kDescr, it.value()->getDescription());
                    e.setAttribute(QStringLiteral("defaultVal"), int(it.value()->getDefaultVal()));
                    slotList.appendChild(e);
                }
                persList.appendChild(slotList);
            }
            list.appendChild(persList);
        }
        s.appendChild(list);
    }
    return s;
}

// Shares the tag SubDevList with the slot section. The two do not mix, because each loader looks
// only below its own section element.
QDomElement RdmContainer::storeEndpointTiming(QDomDocument *doc) const
{
    QDomElement s = doc->createElement(QStringLiteral("EndpointTiming"));
    for (unsigned long long model : sortedKeys(m_endpointTimingDescrs)) {
        QDomElement list = element(doc, QStringLiteral("SubDevList"), kId, model);
        const auto *subs = m_endpointTimingDescrs.value(model);
        for (unsigned short sub : sortedKeys(*subs)) {
            QDomElement descrList = element(doc, QStringLiteral("DescrList"), QStringLiteral("subDev"), sub);
            const auto *timings = subs->value(sub);
            for (auto it = timings->cbegin(); it != timings->cend(); ++it) {
                QDomElement e = element(doc, QStringLiteral("Descr"), kId, it.key());
                e.setAttribute(kDescr, it.value());
                descrList.appendChild(e);
            }
            list.appendChild(descrList);
        }
        s.appendChild(list);
    }
    return s;
}

// Sizes each list first and then fills the definitions by index. The values in the file overwrite
// those already held when the count matches, since addSensorDef() then keeps the existing objects.
void RdmContainer::loadSensorDefinitions(QDomNode *node)
{
    if (!isSection(node, "SensorDefinitions"))
        return;
    Attr::forEachChild(*node, QStringLiteral("SensDefList"), [this](const QDomElement &list) {
        const quint64 model = modelId(list);
        Attr::forEachChild(list, QStringLiteral("SubDevSensList"), [&](const QDomElement &sub) {
            const auto subId = Attr::number<quint16>(sub, QStringLiteral("subId"));
            const auto count = quint8(Attr::childCount(sub));
            // The result is ignored on purpose of the flow below: false also means that a list of
            // the right size already exists and can be filled. Whether a definition is there is
            // decided by getSensorDef().
            addSensorDef(model, subId, count);
            Attr::forEachChild(sub, QStringLiteral("SensorDefinition"), [&](const QDomElement &e) {
                const auto listId = quint8(Attr::number<qint32>(e, QStringLiteral("listId")));
                // Skips an index outside the list just sized, so one stray element does not stop
                // the others from loading.
                if (listId >= count)
                    return;
                // Null when the model was refused, or when the retired limit kept an older,
                // shorter list in place.
                RdmSensorDef *d = getSensorDef(model, subId, listId);
                if (!d)
                    return;
                d->setType(Rdm::rdm_sensor_type(Attr::number<qint32>(e, QStringLiteral("type"))));
                d->setUnit(Rdm::rdm_sensor_unit(Attr::number<qint32>(e, QStringLiteral("unit"))));
                d->setPrefix(Rdm::rdm_sensor_unit_prefix(Attr::number<qint32>(e, QStringLiteral("prefix"))));
                d->setRangeMin(Attr::number<qint16>(e, QStringLiteral("rangeMin")));
                d->setRangeMax(Attr::number<qint16>(e, QStringLiteral("rangeMax")));
                d->setNormalMin(Attr::number<qint16>(e, QStringLiteral("normalMin")));
                d->setNormalMax(Attr::number<qint16>(e, QStringLiteral("normalMax")));
                d->setRecordSupport(quint8(Attr::number<qint32>(e, QStringLiteral("recVal"))));
                d->setDescription(e.attribute(kDescr));
            });
        });
    });
}

// Goes through addStatusMsgId(), so the id chooses the table by its top bit, the model limit
// applies to manufacturer texts, and rdmMessageDescriptionAdded is emitted for each text loaded.
void RdmContainer::loadStatusMsgIds(QDomNode *node)
{
    if (!isSection(node, "StatusMsgIds"))
        return;
    Attr::forEachChild(*node, QStringLiteral("StatusMsgIdList"), [this](const QDomElement &list) {
        const quint64 model = modelId(list);
        Attr::forEachChild(list, QStringLiteral("StatusMsgId"), [&](const QDomElement &e) {
            addStatusMsgId(model, Attr::number<quint16>(e, QStringLiteral("statId")), e.attribute(kDescr));
        });
    });
}

// Merges the file's entries into the list already held: known entries keep their place and new
// ones are appended in file order.
void RdmContainer::loadSupParams(QDomNode *node)
{
    if (!isSection(node, "SupParams"))
        return;
    Attr::forEachChild(*node, QStringLiteral("SupParamsList"), [this](const QDomElement &list) {
        const quint64 model = modelId(list);
        // Entries already held are found through a set: a long list read
        // into a long list stays linear.
        QList<unsigned int> *held = m_devSupParams.value(model);
        // Starts with what the list holds and grows with each entry read, so it catches repeats
        // within the file as well as entries known before.
        QSet<unsigned int> seen;
        if (held)
            seen = QSet<unsigned int>(held->cbegin(), held->cend());
        Attr::forEachChild(list, QStringLiteral("SupParam"), [&](const QDomElement &e) {
            const auto entry = Attr::number<quint32>(e, QStringLiteral("param"));
            // The list is created with the first entry, and "held" then points to it for the rest
            // of the loop. The captures are by reference so that this carries over from one call
            // to the next.
            if (!held)
                held = m_devSupParams[model] = new QList<unsigned int>;
            // Whole entries are compared, so 0x0080 and 0x10080 count as different and are both
            // kept.
            if (seen.contains(entry))
                return;
            seen.insert(entry);
            held->append(entry);
        });
    });
}

// Values from the file overwrite a description already held for the same pid, unlike the labels,
// where the known text stays.
void RdmContainer::loadSupParamDescrs(QDomNode *node)
{
    if (!isSection(node, "SupParamDescrs"))
        return;
    Attr::forEachChild(*node, QStringLiteral("SupParamDescrList"), [this](const QDomElement &list) {
        const quint64 model = modelId(list);
        Attr::forEachChild(list, QStringLiteral("SupParamDescr"), [&](const QDomElement &e) {
            // Returns the existing description or a new one, or null when the model limit refuses
            // the model; then the element is skipped.
            RdmParamDesc *d = addDevParamDesc(model, Attr::number<quint16>(e, QStringLiteral("paramId")));
            if (!d)
                return;
            // Both helpers read a signed 32-bit number. byte() keeps its low 8 bits, so 255
            // arrives as 255, while int32() passes the value on whole, negative limits included.
            auto byte = [&e](const char *name) { return quint8(Attr::number<qint32>(e, QLatin1String(name))); };
            auto int32 = [&e](const char *name) { return Attr::number<qint32>(e, QLatin1String(name)); };
            d->setPid(Attr::number<quint16>(e, QStringLiteral("pid")));
            d->setGetPdl(byte("getPdl"));
            d->setGetReturnPdl(byte("getReturnPdl"));
            d->setSetPdl(byte("setPdl"));
            d->setSetReturnPdl(byte("setReturnPdl"));
            d->setVarSetPdlId(byte("varSetPdlId"));
            d->setVarGetPdlId(byte("varGetPdlId"));
            d->setDataType(Rdm::rdm_data_type(int32("dataType")));
            d->setCmdClass(Rdm::rdm_param_cmd(int32("cmdClass")));
            d->setType(Rdm::rdm_sensor_type(int32("type")));
            d->setUnit(Rdm::rdm_sensor_unit(int32("unit")));
            d->setPrefix(Rdm::rdm_sensor_unit_prefix(int32("prefix")));
            d->setMin(int32("min"));
            d->setMax(int32("max"));
            d->setDef(int32("def"));
            d->setDescription(e.attribute(kDescr));
        });
    });
}

// addDevModel() keeps the first text, so loading after devices have already answered does not
// replace their labels.
void RdmContainer::loadModels(QDomNode *node)
{
    if (!isSection(node, "Models"))
        return;
    Attr::forEachChild(*node, QStringLiteral("Model"),
              [this](const QDomElement &e) { addDevModel(modelId(e), e.attribute(kName)); });
}

void RdmContainer::loadManufacturers(QDomNode *node)
{
    if (!isSection(node, "Manufacturers"))
        return;
    Attr::forEachChild(*node, QStringLiteral("Manufacturer"),
              [this](const QDomElement &e) { addDevMan(modelId(e), e.attribute(kName)); });
}

void RdmContainer::loadSoftwareVerLabels(QDomNode *node)
{
    if (!isSection(node, "SoftwareVerLabels"))
        return;
    Attr::forEachChild(*node, QStringLiteral("SoftwareVerLabel"),
              [this](const QDomElement &e) { addDevSoftVerLabel(modelId(e), e.attribute(kName)); });
}

// Footprint and text go in together, and both follow the first-wins rule of addDevDmxPers():
// personalities already known are left as they are.
void RdmContainer::loadDmxPersFootprints(QDomNode *node)
{
    if (!isSection(node, "DmxPersFootprints"))
        return;
    Attr::forEachChild(*node, QStringLiteral("DmxPersFootprintList"), [this](const QDomElement &list) {
        const quint64 model = modelId(list);
        Attr::forEachChild(list, QStringLiteral("DmxPersFootprint"), [&](const QDomElement &e) {
            addDevDmxPers(model, quint8(Attr::number<quint32>(e, QStringLiteral("persId"))),
                          Attr::number<quint16>(e, QStringLiteral("footprint")), e.attribute(kName));
        });
    });
}

// Adds the curves one by one, without setting a count first. The number of curves then follows
// from the size of the table, empty descriptions included. A text in the file replaces one already
// held.
void RdmContainer::loadDimmerCurves(QDomNode *node)
{
    if (!isSection(node, "DimmerCurves"))
        return;
    Attr::forEachChild(*node, QStringLiteral("DimCurveDescrList"), [this](const QDomElement &list) {
        const quint64 model = modelId(list);
        Attr::forEachChild(list, QStringLiteral("DevPersDimCurveList"), [&](const QDomElement &pers) {
            const auto p = quint8(Attr::number<quint32>(pers, QStringLiteral("persId")));
            Attr::forEachChild(pers, QStringLiteral("DimmerDescr"), [&](const QDomElement &e) {
                addDevDimmerCurveDescr(model, p, quint8(Attr::number<quint32>(e, QStringLiteral("curveId"))),
                                       e.attribute(kDescr));
            });
        });
    });
}

// The list is padded as needed, so the states may stand in any order in the file. State 0 is read
// like the others and replaces the default text.
void RdmContainer::loadLockStates(QDomNode *node)
{
    if (!isSection(node, "LockStates"))
        return;
    Attr::forEachChild(*node, QStringLiteral("LockStateDescrList"), [this](const QDomElement &list) {
        const quint64 model = modelId(list);
        Attr::forEachChild(list, QStringLiteral("LockStateDescr"), [&](const QDomElement &e) {
            addDevLockStateDescr(model, quint8(Attr::number<quint32>(e, QStringLiteral("state"))),
                                 e.attribute(kDescr));
        });
    });
}

// Builds a new slot for each element. Where a slot is already held at the same place,
// addDevSlotInfo() retires the old one, so views that show it keep a valid pointer.
void RdmContainer::loadSlotInfo(QDomNode *node)
{
    if (!isSection(node, "SlotInfo"))
        return;
    Attr::forEachChild(*node, QStringLiteral("SubDevList"), [this](const QDomElement &list) {
        const quint64 model = modelId(list);
        Attr::forEachChild(list, QStringLiteral("PersList"), [&](const QDomElement &persList) {
            const auto sub = Attr::number<quint16>(persList, QStringLiteral("subDev"));
            Attr::forEachChild(persList, QStringLiteral("SlotList"), [&](const QDomElement &slotList) {
                const auto pers = quint8(Attr::number<quint32>(slotList, QStringLiteral("pers")));
                Attr::forEachChild(slotList, QStringLiteral("Slot"), [&](const QDomElement &e) {
                    auto *slot = new RdmSlot(Rdm::rdm_slot_type(Attr::number<qint32>(e, QStringLiteral("type"))),
                                             Rdm::rdm_slot_id(Attr::number<qint32>(e, kId)));
                    // The slot is completed before it is handed over. After the call below it may
                    // already have been deleted, if the model was refused.
                    slot->setDescription(e.attribute(kDescr));
                    slot->setDefaultVal(quint8(Attr::number<quint32>(e, QStringLiteral("defaultVal"))));
                    // Passes ownership of the slot in every case, so there is nothing to free
                    // here.
                    addDevSlotInfo(model, sub, pers, Attr::number<quint16>(e, QStringLiteral("offset")), slot);
                });
            });
        });
    });
}

// Texts from the file replace those held for the same timing, because addDevEndpointTimingDescr()
// overwrites.
void RdmContainer::loadEndpointTiming(QDomNode *node)
{
    if (!isSection(node, "EndpointTiming"))
        return;
    Attr::forEachChild(*node, QStringLiteral("SubDevList"), [this](const QDomElement &list) {
        const quint64 model = modelId(list);
        Attr::forEachChild(list, QStringLiteral("DescrList"), [&](const QDomElement &descrList) {
            const auto sub = Attr::number<quint16>(descrList, QStringLiteral("subDev"));
            Attr::forEachChild(descrList, QStringLiteral("Descr"), [&](const QDomElement &e) {
                addDevEndpointTimingDescr(model, sub, quint8(Attr::number<quint32>(e, kId)), e.attribute(kDescr));
            });
        });
    });
}

// Builds the whole document in memory and then writes it in one step. The result is that of the
// write, so false means that the data was not saved.
bool RdmContainer::saveRdmContainerData(const QString &folder)
{
    QDomDocument doc = XmlStoreFile::createForProject(QStringLiteral("RdmContainerData"), QStringLiteral("RdmContainer"));
    QDomElement root = doc.documentElement();
    // A braced list is evaluated from left to right, which fixes the order of the sections in the
    // file. A new table needs an entry here and a matching reader in loadRdmContainerSections().
    for (const QDomElement &section :
         {storeSensorDefinitions(&doc), storeStatusMsgIds(&doc), storeSupParams(&doc), storeSupParamDescrs(&doc),
          storeModels(&doc), storeManufacturers(&doc), storeSoftwareVerLabels(&doc), storeDmxPersFootprints(&doc),
          storeDimmerCurves(&doc), storeLockStates(&doc), storeSlotInfo(&doc), storeEndpointTiming(&doc)})
        root.appendChild(section);
    return XmlStoreFile::write(XmlStoreFile::filePath(folder, fileName()), doc);
}

// Adds the file's data to what the container already holds. To start from the file alone,
// forgetModels() has to be called first.
bool RdmContainer::loadRdmContainerData(const QString &folder)
{
    const auto doc = XmlStoreFile::readRoot(XmlStoreFile::filePath(folder, fileName()), QStringLiteral("RdmContainer"),
                                            "loadRdmContainerData");
    // Without a document nothing has been changed yet, so the cache is as it was before the call.
    if (!doc)
        return false;
    loadRdmContainerSections(doc->documentElement());
    return true;
}

// Takes the root element on its own, so the sections can also be read from a document that was not
// opened by loadRdmContainerData().
void RdmContainer::loadRdmContainerSections(const QDomElement &root)
{
    using Reader = void (RdmContainer::*)(QDomNode *);
    // Member function pointers of one common type, so reading a further section means one more
    // entry. The order in this table does not set the order of loading; that follows the elements
    // in the file.
    static const Reader readers[] = {
        &RdmContainer::loadSensorDefinitions, &RdmContainer::loadStatusMsgIds,   &RdmContainer::loadSupParams,
        &RdmContainer::loadSupParamDescrs,    &RdmContainer::loadModels,         &RdmContainer::loadManufacturers,
        &RdmContainer::loadSoftwareVerLabels, &RdmContainer::loadDmxPersFootprints, &RdmContainer::loadDimmerCurves,
        &RdmContainer::loadLockStates,        &RdmContainer::loadSlotInfo,       &RdmContainer::loadEndpointTiming,
    };
    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // Text and comment nodes between the sections are passed over. An element that no reader
        // knows has no effect either.
        if (!child.isElement())
            continue;
        // Each reader passes over a section not its own.
        for (Reader read : readers)
            (this->*read)(&child);
    }
}

// --- vocabulary tables ------------------------------------------------------

void RdmContainer::populatePidNameLookup()
{
    // Keys are the protocol codes and values the translated names that getPidName() returns.
    // insert() replaces the value of an equal key, so if two names stood for the same code the
    // later line would win.
    m_pidNameLookup.insert(Rdm::pid_disc_unique_branch, tr("Discovery unique branch"));
    m_pidNameLookup.insert(Rdm::pid_disc_mute, tr("Discovery mute"));
    m_pidNameLookup.insert(Rdm::pid_disc_un_mute, tr("Discovery un mute"));
    m_pidNameLookup.insert(Rdm::pid_proxied_devices, tr("Proxied devices"));
    m_pidNameLookup.insert(Rdm::pid_proxied_device_count, tr("Proxied device count"));
    m_pidNameLookup.insert(Rdm::pid_comms_status, tr("Communication Status"));
    m_pidNameLookup.insert(Rdm::pid_queued_message, tr("Queued message"));
    m_pidNameLookup.insert(Rdm::pid_status_messages, tr("Status message"));
    m_pidNameLookup.insert(Rdm::pid_status_id_description, tr("StatusIdDescription"));
    m_pidNameLookup.insert(Rdm::pid_clear_status_id, tr("Clear status id"));
    m_pidNameLookup.insert(Rdm::pid_sub_device_status_report_threshold, tr("Sub-Device status reporting threshold"));
    m_pidNameLookup.insert(Rdm::pid_supported_parameters, tr("Supported parameters"));
    m_pidNameLookup.insert(Rdm::pid_parameter_description, tr("Parameter description"));
    m_pidNameLookup.insert(Rdm::pid_device_info, tr("Device info"));
    m_pidNameLookup.insert(Rdm::pid_product_detail_id_list, tr("Product detail id list"));
    m_pidNameLookup.insert(Rdm::pid_device_model_description, tr("Device model description"));
    m_pidNameLookup.insert(Rdm::pid_manufacturer_label, tr("Manufacturer label"));
    m_pidNameLookup.insert(Rdm::pid_device_label, tr("Device label"));
    m_pidNameLookup.insert(Rdm::pid_factory_defaults, tr("Factory defaults"));
    m_pidNameLookup.insert(Rdm::pid_language_capabilities, tr("Language capabilities"));
    m_pidNameLookup.insert(Rdm::pid_language, tr("Language"));
    m_pidNameLookup.insert(Rdm::pid_software_version_label, tr("Software version label"));
    m_pidNameLookup.insert(Rdm::pid_boot_software_version_id, tr("Boot software version id"));
    m_pidNameLookup.insert(Rdm::pid_boot_software_version_label, tr("Boot software version label"));
    m_pidNameLookup.insert(Rdm::pid_dmx_personality, tr("Dmx personality"));
    m_pidNameLookup.insert(Rdm::pid_dmx_personality_description, tr("Dmx personality description"));
    m_pidNameLookup.insert(Rdm::pid_dmx_start_address, tr("Dmx start address"));
    m_pidNameLookup.insert(Rdm::pid_slot_info, tr("Slot info"));
    m_pidNameLookup.insert(Rdm::pid_slot_description, tr("Slot description"));
    m_pidNameLookup.insert(Rdm::pid_default_slot_value, tr("Default slot value"));
    m_pidNameLookup.insert(Rdm::pid_dmx_block_address, tr("Dmx block address"));
    m_pidNameLookup.insert(Rdm::pid_dmx_fail_mode, tr("Dmx fail mode"));
    m_pidNameLookup.insert(Rdm::pid_dmx_startup_mode, tr("Dmx start up mode"));
    m_pidNameLookup.insert(Rdm::pid_sensor_definition, tr("Sensor definition"));
    m_pidNameLookup.insert(Rdm::pid_sensor_value, tr("Sensor value"));
    m_pidNameLookup.insert(Rdm::pid_record_sensors, tr("Record sensors"));
    m_pidNameLookup.insert(Rdm::pid_dimmer_info, tr("Dimmer info"));
    m_pidNameLookup.insert(Rdm::pid_minimum_level, tr("Minimum level"));
    m_pidNameLookup.insert(Rdm::pid_maximum_level, tr("Maximum level"));
    m_pidNameLookup.insert(Rdm::pid_curve, tr("Curve"));
    m_pidNameLookup.insert(Rdm::pid_curve_description, tr("Curve description"));
    m_pidNameLookup.insert(Rdm::pid_output_response_time, tr("Output response time"));
    m_pidNameLookup.insert(Rdm::pid_output_response_time_description, tr("Output response time description"));
    m_pidNameLookup.insert(Rdm::pid_modulation_frequency, tr("Modulation frequency"));
    m_pidNameLookup.insert(Rdm::pid_modulation_frequency_description, tr("Modulation frequency description"));
    m_pidNameLookup.insert(Rdm::pid_device_hours, tr("Device hours"));
    m_pidNameLookup.insert(Rdm::pid_lamp_hours, tr("Lamp hours"));
    m_pidNameLookup.insert(Rdm::pid_lamp_strikes, tr("Lamp strikes"));
    m_pidNameLookup.insert(Rdm::pid_lamp_state, tr("Lamp state"));
    m_pidNameLookup.insert(Rdm::pid_lamp_on_mode, tr("Lamp on mode"));
    m_pidNameLookup.insert(Rdm::pid_device_power_cycles, tr("Device power cycles"));
    m_pidNameLookup.insert(Rdm::pid_burn_in, tr("Device burn in"));
    m_pidNameLookup.insert(Rdm::pid_display_invert, tr("Display invert"));
    m_pidNameLookup.insert(Rdm::pid_display_level, tr("Display level"));
    m_pidNameLookup.insert(Rdm::pid_pan_invert, tr("Pan invert"));
    m_pidNameLookup.insert(Rdm::pid_tilt_invert, tr("Tilt invert"));
    m_pidNameLookup.insert(Rdm::pid_pan_tilt_swap, tr("Pan tilt swap"));
    m_pidNameLookup.insert(Rdm::pid_real_time_clock, tr("Real time clock"));
    m_pidNameLookup.insert(Rdm::pid_lock_pin, tr("Lock pin"));
    m_pidNameLookup.insert(Rdm::pid_lock_state, tr("Lock state"));
    m_pidNameLookup.insert(Rdm::pid_lock_state_description, tr("Lock state description"));
    m_pidNameLookup.insert(Rdm::pid_list_interfaces, tr("List interfaces"));
    m_pidNameLookup.insert(Rdm::pid_interface_label, tr("Interface label"));
    m_pidNameLookup.insert(Rdm::pid_interface_hardware_address_type1, tr("Interface hardware type 1"));
    m_pidNameLookup.insert(Rdm::pid_ipv4_dhcp_mode, tr("IPv4 DHCP mode"));
    m_pidNameLookup.insert(Rdm::pid_ipv4_zeroconf_mode, tr("IPv4 zeroconf mode"));
    m_pidNameLookup.insert(Rdm::pid_ipv4_current_address, tr("IPv4 current address"));
    m_pidNameLookup.insert(Rdm::pid_ipv4_static_address, tr("IPv4 static address"));
    m_pidNameLookup.insert(Rdm::pid_interface_renew_dhcp, tr("Interface renew DHCP"));
    m_pidNameLookup.insert(Rdm::pid_interface_release_dhcp, tr("Interface release DHCP"));
    m_pidNameLookup.insert(Rdm::pid_interface_apply_configuration, tr("Interface apply configuration"));
    m_pidNameLookup.insert(Rdm::pid_ipv4_default_route, tr("IPv4 default route"));
    m_pidNameLookup.insert(Rdm::pid_dns_ipv4_name_server, tr("DNS IPv4 name server"));
    m_pidNameLookup.insert(Rdm::pid_dns_hostname, tr("DNS host name"));
    m_pidNameLookup.insert(Rdm::pid_dns_domain_name, tr("DNS domain name"));
    m_pidNameLookup.insert(Rdm::pid_endpoint_list, tr("Endpoint list"));
    m_pidNameLookup.insert(Rdm::pid_endpoint_list_change, tr("Endpoint list change"));
    m_pidNameLookup.insert(Rdm::pid_identify_endpoint, tr("Identify endpoint"));
    m_pidNameLookup.insert(Rdm::pid_endpoint_to_universe, tr("Endpoint to universe"));
    m_pidNameLookup.insert(Rdm::pid_endpoint_mode, tr("Endpoint mode"));
    m_pidNameLookup.insert(Rdm::pid_endpoint_label, tr("Endpoint label"));
    m_pidNameLookup.insert(Rdm::pid_rdm_traffic_enable, tr("Rdm Traffic enable"));
    m_pidNameLookup.insert(Rdm::pid_discovery_state, tr("Discovery state"));
    m_pidNameLookup.insert(Rdm::pid_background_discovery, tr("Background discovery"));
    m_pidNameLookup.insert(Rdm::pid_endpoint_timing, tr("Endpoint timing"));
    m_pidNameLookup.insert(Rdm::pid_endpoint_timing_description, tr("Endpoint timing description"));
    m_pidNameLookup.insert(Rdm::pid_endpoint_responders, tr("Endpoint devices"));
    m_pidNameLookup.insert(Rdm::pid_endpoint_responder_list_change, tr("Endpoint device list change"));
    m_pidNameLookup.insert(Rdm::pid_binding_control_fields, tr("Binding control fields"));
    m_pidNameLookup.insert(Rdm::pid_background_queued_status_policy, tr("Background queued status policy"));
    m_pidNameLookup.insert(Rdm::pid_background_queued_status_policy_description, tr("Background queued status policy description"));
    m_pidNameLookup.insert(Rdm::pid_identify_device, tr("Identify device"));
    m_pidNameLookup.insert(Rdm::pid_reset_device, tr("Reset device"));
    m_pidNameLookup.insert(Rdm::pid_power_state, tr("Power state"));
    m_pidNameLookup.insert(Rdm::pid_perform_selftest, tr("Perform self test"));
    m_pidNameLookup.insert(Rdm::pid_self_test_description, tr("Self test description"));
    m_pidNameLookup.insert(Rdm::pid_capture_preset, tr("Capture preset"));
    m_pidNameLookup.insert(Rdm::pid_preset_playback, tr("Preset playback"));
    m_pidNameLookup.insert(Rdm::pid_identify_mode, tr("Identify mode"));
    m_pidNameLookup.insert(Rdm::pid_preset_info, tr("Preset info"));
    m_pidNameLookup.insert(Rdm::pid_preset_status, tr("Preset status"));
    m_pidNameLookup.insert(Rdm::pid_preset_mergemode, tr("Preset merge mode"));
    m_pidNameLookup.insert(Rdm::pid_power_on_self_test, tr("Power on self test"));
    // The draft codes are keys of their own. Where an entry above has the same meaning they carry
    // the same text, so a displayed name does not tell which of the two codes a device used and
    // cannot be mapped back to a pid.
    m_pidNameLookup.insert(Rdm::pid_draft_background_queued_status_policy, tr("Background queued status policy"));
    m_pidNameLookup.insert(Rdm::pid_draft_background_queued_status_policy_description, tr("Background queued status policy description"));
    m_pidNameLookup.insert(Rdm::pid_draft_endpoint_list, tr("Endpoint list"));
    m_pidNameLookup.insert(Rdm::pid_draft_start_code_filter_description, tr("Start code filter description"));
    m_pidNameLookup.insert(Rdm::pid_draft_endpoint_to_universe, tr("Endpoint to universe"));
    m_pidNameLookup.insert(Rdm::pid_draft_start_code_filter, tr("Start code filter"));
    m_pidNameLookup.insert(Rdm::pid_draft_endpoint_mode, tr("Endpoint mode"));
    m_pidNameLookup.insert(Rdm::pid_draft_endpoint_label, tr("Endpoint label"));
    m_pidNameLookup.insert(Rdm::pid_draft_discovery_state, tr("Discovery state"));
    m_pidNameLookup.insert(Rdm::pid_draft_endpoint_timing, tr("Endpoint timing"));
    m_pidNameLookup.insert(Rdm::pid_draft_endpoint_timing_description, tr("Endpoint timing description"));
    m_pidNameLookup.insert(Rdm::pid_draft_binding_control_fields, tr("Binding control fields"));
    m_pidNameLookup.insert(Rdm::pid_draft_identify_endpoint, tr("Identify endpoint"));
    m_pidNameLookup.insert(Rdm::pid_draft_background_discovery, tr("Background discovery"));
    m_pidNameLookup.insert(Rdm::pid_draft_endpoint_responder_list_change, tr("Endpoint device list change"));
    m_pidNameLookup.insert(Rdm::pid_draft_endpoint_responders, tr("Endpoint devices"));
    m_pidNameLookup.insert(Rdm::pid_draft_endpoint_list_change, tr("Endpoint list change"));
}

void RdmContainer::populateCmdNameLookup()
{
    // A command class without an entry shows as plain "Unknown", without its number.
    m_cmdNameLookup.insert(Rdm::discovery_command, tr("Discovery"));
    m_cmdNameLookup.insert(Rdm::discovery_command_response, tr("Discovery response"));
    m_cmdNameLookup.insert(Rdm::get_command, tr("Get"));
    m_cmdNameLookup.insert(Rdm::get_command_response, tr("Get response"));
    m_cmdNameLookup.insert(Rdm::set_command, tr("Set"));
    m_cmdNameLookup.insert(Rdm::set_command_response, tr("Set response"));
}

void RdmContainer::populateStatusTypeLookup()
{
    // The cleared variants have codes and texts of their own, so a fault and its later clearing
    // can be told apart in a list.
    m_statusTypeLookup.insert(Rdm::status_none, tr("None"));
    m_statusTypeLookup.insert(Rdm::status_get_last_message, tr("Last"));
    m_statusTypeLookup.insert(Rdm::status_advisory, tr("Advisory"));
    m_statusTypeLookup.insert(Rdm::status_warning, tr("Warning"));
    m_statusTypeLookup.insert(Rdm::status_error, tr("Error"));
    m_statusTypeLookup.insert(Rdm::status_advisory_cleared, tr("Advisory Cleared"));
    m_statusTypeLookup.insert(Rdm::status_warning_cleared, tr("Warning Cleared"));
    m_statusTypeLookup.insert(Rdm::status_error_cleared, tr("Error Cleared"));
}

void RdmContainer::populateProductCategoryLookup()
{
    // The part before the colon names the main category and repeats in its subcategories. The
    // table is flat, so a subcategory missing here falls back to its number and not to the main
    // category.
    m_productCategoryLookup.insert(Rdm::product_category_undeclared, tr("Undeclared"));
    m_productCategoryLookup.insert(Rdm::product_category_fixture, tr("Fixture"));
    m_productCategoryLookup.insert(Rdm::product_category_fixture_fixed, tr("Fixture: Fixed"));
    m_productCategoryLookup.insert(Rdm::product_category_fixture_moving_yoke, tr("Fixture: Moving Yoke"));
    m_productCategoryLookup.insert(Rdm::product_category_fixture_moving_mirror, tr("Fixture: Moving Mirror"));
    m_productCategoryLookup.insert(Rdm::product_category_fixture_other, tr("Fixture: Other"));
    m_productCategoryLookup.insert(Rdm::product_category_fixture_accessory, tr("Fixture Accesory"));
    m_productCategoryLookup.insert(Rdm::product_category_fixture_accessory_color, tr("Fixture Accesory: Color"));
    m_productCategoryLookup.insert(Rdm::product_category_fixture_accessory_yoke, tr("Fixture Accesory: Yoke"));
    m_productCategoryLookup.insert(Rdm::product_category_fixture_accessory_mirror, tr("Fixture Accesory: Mirror"));
    m_productCategoryLookup.insert(Rdm::product_category_fixture_accessory_effect, tr("Fixture Accesory: Effect"));
    m_productCategoryLookup.insert(Rdm::product_category_fixture_accessory_beam, tr("Fixture Accesory: Beam"));
    m_productCategoryLookup.insert(Rdm::product_category_fixture_accessory_other, tr("Fixture Accesory: Other"));
    m_productCategoryLookup.insert(Rdm::product_category_projector, tr("Projector"));
    m_productCategoryLookup.insert(Rdm::product_category_projector_fixed, tr("Projector: Fixed"));
    m_productCategoryLookup.insert(Rdm::product_category_projector_moving_yoke, tr("Projector: Moving Yoke"));
    m_productCategoryLookup.insert(Rdm::product_category_projector_moving_mirror, tr("Projector: Moving Mirror"));
    m_productCategoryLookup.insert(Rdm::product_category_projector_other, tr("Projector: Other"));
    m_productCategoryLookup.insert(Rdm::product_category_atmospheric, tr("Atmospheric"));
    m_productCategoryLookup.insert(Rdm::product_category_atmospheric_effect, tr("Atmospheric: Effect"));
    m_productCategoryLookup.insert(Rdm::product_category_atmospheric_pyro, tr("Atmospheric: Pyro"));
    m_productCategoryLookup.insert(Rdm::product_category_atmospheric_other, tr("Atmospheric: Other"));
    m_productCategoryLookup.insert(Rdm::product_category_dimmer, tr("Dimmer"));
    m_productCategoryLookup.insert(Rdm::product_category_dimmer_ac_incandescent, tr("Dimmer: AC Incandescent"));
    m_productCategoryLookup.insert(Rdm::product_category_dimmer_ac_fluorescent, tr("Dimmer: AC Fluorescent"));
    m_productCategoryLookup.insert(Rdm::product_category_dimmer_ac_cold_cathode, tr("Dimmer: AC Cold Cathode"));
    m_productCategoryLookup.insert(Rdm::product_category_dimmer_ac_non_dim, tr("Dimmer: AC Non Dim"));
    m_productCategoryLookup.insert(Rdm::product_category_dimmer_ac_elv, tr("Dimmer: AC Elv"));
    m_productCategoryLookup.insert(Rdm::product_category_dimmer_ac_other, tr("Dimmer: AC Other"));
    m_productCategoryLookup.insert(Rdm::product_category_dimmer_variable_dc_level, tr("Dimmer: Variable DC Level"));
    m_productCategoryLookup.insert(Rdm::product_category_dimmer_dc_pwm, tr("Dimmer: DC PWM"));
    m_productCategoryLookup.insert(Rdm::product_category_dimmer_cs_led, tr("Dimmer: CS LED"));
    m_productCategoryLookup.insert(Rdm::product_category_dimmer_other, tr("Dimmer: Other"));
    m_productCategoryLookup.insert(Rdm::product_category_power, tr("Power"));
    m_productCategoryLookup.insert(Rdm::product_category_power_controller, tr("Power: Controller"));
    m_productCategoryLookup.insert(Rdm::product_category_power_generator, tr("Power: Generator"));
    m_productCategoryLookup.insert(Rdm::product_category_power_other, tr("Power: Other"));
    m_productCategoryLookup.insert(Rdm::product_category_scenic, tr("Scenic"));
    m_productCategoryLookup.insert(Rdm::product_category_scenic_rotators_kabuki_etc, tr("Scenic: Rotators / Kabuki etc."));
    m_productCategoryLookup.insert(Rdm::product_category_scenic_other, tr("Scenic: Other"));
    m_productCategoryLookup.insert(Rdm::product_category_data, tr("Data"));
    m_productCategoryLookup.insert(Rdm::product_category_data_splitters_nodes, tr("Data: Splitters/ nodes"));
    m_productCategoryLookup.insert(Rdm::product_category_data_protocol_convertor, tr("Data: Protocol convertor"));
    m_productCategoryLookup.insert(Rdm::product_category_data_other, tr("Data: Other"));
    m_productCategoryLookup.insert(Rdm::product_category_audio_visual_av, tr("Audio-Visual (AV)"));
    m_productCategoryLookup.insert(Rdm::product_category_av_audio, tr("AV: Audio"));
    m_productCategoryLookup.insert(Rdm::product_category_av_video, tr("AV: Video"));
    m_productCategoryLookup.insert(Rdm::product_category_av_other, tr("AV: Other"));
    m_productCategoryLookup.insert(Rdm::product_category_monitor, tr("Monitor"));
    m_productCategoryLookup.insert(Rdm::product_category_monitor_ac_line_voltage_current_power, tr("Monitor: AC line voltage / corrent / power"));
    m_productCategoryLookup.insert(Rdm::product_category_monitor_dc_line_voltage_current_power, tr("Monitor: DC line voltage / corrent / power"));
    m_productCategoryLookup.insert(Rdm::product_category_monitor_environmental, tr("Monitor: Environmenal"));
    m_productCategoryLookup.insert(Rdm::product_category_monitor_other, tr("Monitor: Other"));
    m_productCategoryLookup.insert(Rdm::product_category_control, tr("Control"));
    m_productCategoryLookup.insert(Rdm::product_category_control_controller, tr("Control: Controller"));
    m_productCategoryLookup.insert(Rdm::product_category_control_backup_device, tr("Control: Backup device"));
    m_productCategoryLookup.insert(Rdm::product_category_control_other, tr("Control: Other"));
    m_productCategoryLookup.insert(Rdm::product_category_test, tr("Test"));
    m_productCategoryLookup.insert(Rdm::product_category_test_equipment, tr("Test: Equipment"));
    m_productCategoryLookup.insert(Rdm::product_category_test_other, tr("Test: Other"));
    m_productCategoryLookup.insert(Rdm::product_category_miscellaneous, tr("Miscellaneous"));
}

void RdmContainer::populateSensorTypeLookup()
{
    // Codes without an entry are not an error: getSensorType() shows them with their number.
    m_sensorTypeLookup.insert(Rdm::sens_temperature, tr("Temperature"));
    m_sensorTypeLookup.insert(Rdm::sens_voltage, tr("Voltage"));
    m_sensorTypeLookup.insert(Rdm::sens_current, tr("Current"));
    m_sensorTypeLookup.insert(Rdm::sens_frequency, tr("Frequency"));
    m_sensorTypeLookup.insert(Rdm::sens_resistance, tr("Resistance"));
    m_sensorTypeLookup.insert(Rdm::sens_power, tr("Power"));
    m_sensorTypeLookup.insert(Rdm::sens_mass, tr("Mass"));
    m_sensorTypeLookup.insert(Rdm::sens_length, tr("Length"));
    m_sensorTypeLookup.insert(Rdm::sens_area, tr("Area"));
    m_sensorTypeLookup.insert(Rdm::sens_volume, tr("Volume"));
    m_sensorTypeLookup.insert(Rdm::sens_density, tr("Density"));
    m_sensorTypeLookup.insert(Rdm::sens_velocity, tr("Velocity"));
    m_sensorTypeLookup.insert(Rdm::sens_acceleration, tr("Acceleration"));
    m_sensorTypeLookup.insert(Rdm::sens_force, tr("Force"));
    m_sensorTypeLookup.insert(Rdm::sens_energy, tr("Energy"));
    m_sensorTypeLookup.insert(Rdm::sens_pressure, tr("Pressure"));
    m_sensorTypeLookup.insert(Rdm::sens_time, tr("Time"));
    m_sensorTypeLookup.insert(Rdm::sens_angle, tr("Angle"));
    m_sensorTypeLookup.insert(Rdm::sens_position_x, tr("Position X"));
    m_sensorTypeLookup.insert(Rdm::sens_position_y, tr("Position Y"));
    m_sensorTypeLookup.insert(Rdm::sens_position_z, tr("Position Z"));
    m_sensorTypeLookup.insert(Rdm::sens_angular_velocity, tr("Angular velocity"));
    m_sensorTypeLookup.insert(Rdm::sens_luminous_intensity, tr("Luminous intensity"));
    m_sensorTypeLookup.insert(Rdm::sens_luminous_flux, tr("Luminous flux"));
    m_sensorTypeLookup.insert(Rdm::sens_illuminance, tr("Illuminance"));
    m_sensorTypeLookup.insert(Rdm::sens_chrominance_red, tr("Chrominance red"));
    m_sensorTypeLookup.insert(Rdm::sens_chrominance_green, tr("Chrominance green"));
    m_sensorTypeLookup.insert(Rdm::sens_chrominance_blue, tr("Chrominance blue"));
    m_sensorTypeLookup.insert(Rdm::sens_contact, tr("Contact"));
    m_sensorTypeLookup.insert(Rdm::sens_memory, tr("Memory"));
    m_sensorTypeLookup.insert(Rdm::sens_items, tr("Items"));
    m_sensorTypeLookup.insert(Rdm::sens_humidity, tr("Humidity"));
    m_sensorTypeLookup.insert(Rdm::sens_counter_16bit, tr("Counter (16 bit)"));
    m_sensorTypeLookup.insert(Rdm::sens_other, tr("Other"));
}

void RdmContainer::populateSensorUnitLookup()
{
    // Holds unit names only. The scale is a separate code with its own table, and a reader has to
    // combine the two, for instance "Milli" with "Volts DC".
    m_sensorUnitLookup.insert(Rdm::units_contacts, tr("Contacts"));
    m_sensorUnitLookup.insert(Rdm::units_degrees_centigrade, tr("Degrees Centigrade"));
    m_sensorUnitLookup.insert(Rdm::units_volts_dc, tr("Volts DC"));
    m_sensorUnitLookup.insert(Rdm::units_volts_ac_peak, tr("Volts AC Peak"));
    m_sensorUnitLookup.insert(Rdm::units_volts_ac_rms, tr("Volts AC RMS"));
    m_sensorUnitLookup.insert(Rdm::units_amperes_dc, tr("Amperes DC"));
    m_sensorUnitLookup.insert(Rdm::units_amperes_ac_peak, tr("Amperes AC Peak"));
    m_sensorUnitLookup.insert(Rdm::units_amperes_ac_rms, tr("Amperes AC RMS"));
    m_sensorUnitLookup.insert(Rdm::units_hertz, tr("Hertz"));
    m_sensorUnitLookup.insert(Rdm::units_ohm, tr("Ohm"));
    m_sensorUnitLookup.insert(Rdm::units_watt, tr("Watt"));
    m_sensorUnitLookup.insert(Rdm::units_kilogram, tr("Kilogram"));
    m_sensorUnitLookup.insert(Rdm::units_meters, tr("Meters"));
    m_sensorUnitLookup.insert(Rdm::units_square_meters, tr("Square Meters"));
    m_sensorUnitLookup.insert(Rdm::units_cubic_meters, tr("Cubic Meters"));
    m_sensorUnitLookup.insert(Rdm::units_kilograms_per_meter_cubed, tr("Kilograms per meter cubed"));
    m_sensorUnitLookup.insert(Rdm::units_meters_per_second, tr("Meters per second"));
    m_sensorUnitLookup.insert(Rdm::units_meters_per_second_squared, tr("Meters per second squared"));
    m_sensorUnitLookup.insert(Rdm::units_newton, tr("Newton"));
    m_sensorUnitLookup.insert(Rdm::units_joule, tr("Joule"));
    m_sensorUnitLookup.insert(Rdm::units_pascal, tr("Pascal"));
    m_sensorUnitLookup.insert(Rdm::units_second, tr("Second"));
    m_sensorUnitLookup.insert(Rdm::units_degree, tr("Degree"));
    m_sensorUnitLookup.insert(Rdm::units_steradian, tr("Steradian"));
    m_sensorUnitLookup.insert(Rdm::units_candela, tr("Candela"));
    m_sensorUnitLookup.insert(Rdm::units_lumen, tr("Lumen"));
    m_sensorUnitLookup.insert(Rdm::units_lux, tr("Lux"));
    m_sensorUnitLookup.insert(Rdm::units_ire, tr("Ire"));
    m_sensorUnitLookup.insert(Rdm::units_byte, tr("Byte"));
}

void RdmContainer::populateSensorUnitPrefix()
{
    // Texts for display only; the factor that belongs to a prefix is not kept here. "None" is an
    // entry too, so no prefix reads differently from an unknown one.
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_none, tr("None"));
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_deci, tr("Deci"));
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_centi, tr("Centi"));
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_milli, tr("Milli"));
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_micro, tr("Micro"));
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_pico, tr("Pico"));
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_fempto, tr("Fempto"));
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_atto, tr("Atto"));
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_zepto, tr("Zepto"));
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_yocto, tr("Yocto"));
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_deca, tr("Deca"));
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_hecto, tr("Hecto"));
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_kilo, tr("Kilo"));
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_mega, tr("Mega"));
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_giga, tr("Giga"));
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_terra, tr("Terra"));
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_peta, tr("Peta"));
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_exa, tr("Exa"));
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_zetta, tr("Zetta"));
    m_sensorUnitPrefixLookup.insert(Rdm::prefix_yotta, tr("Yotta"));
}

void RdmContainer::populateLampStateLookup()
{
    // "Off" and "On" also appear in other tables. Each table is keyed by its own enum type, so a
    // lamp state cannot be looked up among the lamp-on modes by mistake.
    m_lampStateLookup.insert(Rdm::lamp_off, tr("Off"));
    m_lampStateLookup.insert(Rdm::lamp_on, tr("On"));
    m_lampStateLookup.insert(Rdm::lamp_strike, tr("Strike"));
    m_lampStateLookup.insert(Rdm::lamp_standby, tr("Standby"));
    m_lampStateLookup.insert(Rdm::lamp_not_present, tr("Not present"));
    m_lampStateLookup.insert(Rdm::lamp_error, tr("Error"));
}

void RdmContainer::populateLampOnModeLookup()
{
    m_lampOnModeLookup.insert(Rdm::lamp_on_mode_off, tr("Off"));
    m_lampOnModeLookup.insert(Rdm::lamp_on_mode_dmx, tr("DMX"));
    m_lampOnModeLookup.insert(Rdm::lamp_on_mode_on, tr("On"));
    m_lampOnModeLookup.insert(Rdm::lamp_on_mode_after_cal, tr("After Cal/Home"));
}

void RdmContainer::populateOffonStateLookup()
{
    m_offonStateLookup.insert(Rdm::offon_off, tr("Off"));
    m_offonStateLookup.insert(Rdm::offon_on, tr("On"));
}

void RdmContainer::populateIdentifyModeLookup()
{
    m_identifyModeLookup.insert(Rdm::identify_mode_quiet, tr("Quiet"));
    m_identifyModeLookup.insert(Rdm::identify_mode_loud, tr("Loud"));
}

// Runs in the constructor and again in forgetModels(), because devices can change this table
// through addStatusMsgId(). The keys must stay below 0x8000; the getter looks for higher ids in
// the per-model tables and would not find them here.
void RdmContainer::populateStatusMsgId()
{
    // The markers %L, %d and %x stay in the stored text, and getStatusMsgId() returns them
    // unfilled. They are not the numbered form that QString::arg() replaces, so whoever shows the
    // text has to put in the values.
    m_statusMsgIdLookup.insert(0x0001, tr("%L failed calibration"));
    m_statusMsgIdLookup.insert(0x0002, tr("%L sensor not found"));
    m_statusMsgIdLookup.insert(0x0003, tr("%L sensor always on"));
    m_statusMsgIdLookup.insert(0x0004, tr("%L feedback error"));
    m_statusMsgIdLookup.insert(0x0005, tr("%L index circuit error"));
    m_statusMsgIdLookup.insert(0x0011, tr("Lamp doused"));
    m_statusMsgIdLookup.insert(0x0012, tr("Lamp failed to strike"));
    m_statusMsgIdLookup.insert(0x0013, tr("Lamp access open"));
    m_statusMsgIdLookup.insert(0x0014, tr("Lamp on without command"));
    // Two markers of the same kind are told apart only by their order, here first the sensor and
    // then the temperature. A translation must keep that order.
    m_statusMsgIdLookup.insert(0x0021, tr("Sensor %d over temp at %d degrees C"));
    m_statusMsgIdLookup.insert(0x0022, tr("Sensor %d under temp at %d degrees C"));
    m_statusMsgIdLookup.insert(0x0023, tr("Sensor %d out of range"));
    m_statusMsgIdLookup.insert(0x0031, tr("Phase %d over voltage at %d V."));
    m_statusMsgIdLookup.insert(0x0032, tr("Phase %d under voltage at %d V."));
    m_statusMsgIdLookup.insert(0x0033, tr("Phase %d over current at %d A."));
    m_statusMsgIdLookup.insert(0x0034, tr("Phase %d under current at %d A."));
    m_statusMsgIdLookup.insert(0x0035, tr("Phase %d is at %d degrees"));
    m_statusMsgIdLookup.insert(0x0036, tr("Phase %d Error."));
    m_statusMsgIdLookup.insert(0x0037, tr("%d Amps"));
    m_statusMsgIdLookup.insert(0x0038, tr("%d Volts"));
    m_statusMsgIdLookup.insert(0x0041, tr("No Dimmer"));
    m_statusMsgIdLookup.insert(0x0042, tr("Tripped Breaker"));
    m_statusMsgIdLookup.insert(0x0043, tr("%d Watts"));
    m_statusMsgIdLookup.insert(0x0044, tr("Dimmer Failure"));
    m_statusMsgIdLookup.insert(0x0045, tr("Panic Mode"));
    m_statusMsgIdLookup.insert(0x0046, tr("Lamp or cable failure"));
    m_statusMsgIdLookup.insert(0x0050, tr("%L ready"));
    m_statusMsgIdLookup.insert(0x0051, tr("%L not ready"));
    m_statusMsgIdLookup.insert(0x0052, tr("%L low fluid"));
    m_statusMsgIdLookup.insert(0x0060, tr("EEPROM error"));
    m_statusMsgIdLookup.insert(0x0061, tr("RAM error"));
    m_statusMsgIdLookup.insert(0x0062, tr("FPGA programming error"));
    m_statusMsgIdLookup.insert(0x0070, tr("Proxy Drop: PID %x at TN %d"));
    m_statusMsgIdLookup.insert(0x0071, tr("DMX ASC %x received OK"));
    m_statusMsgIdLookup.insert(0x0072, tr("DMX ASC %x now droped"));
    m_statusMsgIdLookup.insert(0x0080, tr("DMX NSC never received"));
    m_statusMsgIdLookup.insert(0x0081, tr("DMX NSC received, now dropped"));
    m_statusMsgIdLookup.insert(0x0082, tr("DMX NSC timing or packet error"));
    m_statusMsgIdLookup.insert(0x0083, tr("DMX NSC received OK"));
}

void RdmContainer::populateNackReasonLookup()
{
    // Gives the wording for a refused request. A reason without an entry is shown as its number by
    // getNackReason().
    m_nackReasonLookup.insert(Rdm::nr_unknown_pid, tr("Unknown PID"));
    m_nackReasonLookup.insert(Rdm::nr_format_error, tr("Format error"));
    m_nackReasonLookup.insert(Rdm::nr_hardware_fault, tr("Hardware fault"));
    m_nackReasonLookup.insert(Rdm::nr_proxy_reject, tr("Proxy Reject"));
    m_nackReasonLookup.insert(Rdm::nr_write_protect, tr("Write protect"));
    m_nackReasonLookup.insert(Rdm::nr_unsupported_command_class, tr("Unsupported command class"));
    m_nackReasonLookup.insert(Rdm::nr_data_out_of_range, tr("Data out of range"));
    m_nackReasonLookup.insert(Rdm::nr_buffer_full, tr("Buffer full"));
    m_nackReasonLookup.insert(Rdm::nr_packet_size_unsupported, tr("Packet size unsupported"));
    m_nackReasonLookup.insert(Rdm::nr_sub_device_out_of_range, tr("Sub-device is out of range or unknown"));
    m_nackReasonLookup.insert(Rdm::nr_proxy_buffer_full, tr("Proxy buffer full"));
    m_nackReasonLookup.insert(Rdm::nr_action_not_supported, tr("Action not supported"));
    m_nackReasonLookup.insert(Rdm::nr_endpoint_number_invalid, tr("Endpoint number invalid"));
    m_nackReasonLookup.insert(Rdm::nr_invalid_endpoint_mode, tr("Invalid endpoint mode"));
    m_nackReasonLookup.insert(Rdm::nr_unknown_uid, tr("Unknown UID"));
    // Shares its text with nr_endpoint_number_invalid, so the two reasons look the same on screen
    // although their codes differ.
    m_nackReasonLookup.insert(Rdm::nr_unsupported_endpoint_number, tr("Endpoint number invalid"));
}

void RdmContainer::populateDataTypeLookup()
{
    // "Not defined" is a type code like the others and has its own entry; the fallback with a
    // number is left for codes missing from this table.
    m_dataTypeLookup.insert(Rdm::ds_not_defined, tr("Not defined"));
    m_dataTypeLookup.insert(Rdm::ds_bit_field, tr("Bit field"));
    m_dataTypeLookup.insert(Rdm::ds_ascii, tr("Ascii"));
    m_dataTypeLookup.insert(Rdm::ds_unsigned_byte, tr("Unsigned byte"));
    m_dataTypeLookup.insert(Rdm::ds_signed_byte, tr("Signed byte"));
    m_dataTypeLookup.insert(Rdm::ds_unsigned_word, tr("Unsigned word"));
    m_dataTypeLookup.insert(Rdm::ds_signed_word, tr("Signed word"));
    m_dataTypeLookup.insert(Rdm::ds_unsigned_dword, tr("Unsigned DWord"));
    m_dataTypeLookup.insert(Rdm::ds_signed_dword, tr("Signed DWord"));
}

void RdmContainer::populateParamCmdLookup()
{
    // Getting and setting together is a code of its own with its own text, not two lookups joined.
    m_paramCmdLookup.insert(Rdm::cc_none, tr("None"));
    m_paramCmdLookup.insert(Rdm::cc_get, tr("Get"));
    m_paramCmdLookup.insert(Rdm::cc_set, tr("Set"));
    m_paramCmdLookup.insert(Rdm::cc_get_set, tr("Get and Set"));
}

void RdmContainer::populateInvertValLookup()
{
    // Has a third value besides off and on, which is why it does not share the table of the plain
    // on/off states.
    m_invertValLookup.insert(Rdm::invert_off, tr("Off"));
    m_invertValLookup.insert(Rdm::invert_on, tr("On"));
    m_invertValLookup.insert(Rdm::invert_auto, tr("Auto"));
}

void RdmContainer::populatePowerStateLookup()
{
    // The additions in brackets are part of the displayed text and tell the user what to expect
    // from the device in that state.
    m_powerStateLookup.insert(Rdm::power_state_full_off, tr("Full power off (no response)"));
    m_powerStateLookup.insert(Rdm::power_state_shutdown, tr("Shutdown (reset for normal)"));
    m_powerStateLookup.insert(Rdm::power_state_standby, tr("Standby"));
    m_powerStateLookup.insert(Rdm::power_state_normal, tr("Normal operating mode"));
}

void RdmContainer::populateEndpointModeLookup()
{
    // The last of the vocabulary tables. A further one needs its populate call in the constructor;
    // otherwise its getter returns the fallback for each code.
    m_endpointModeLookup.insert(Rdm::endpoint_mode_disabled, tr("Disabled"));
    m_endpointModeLookup.insert(Rdm::endpoint_mode_input, tr("Input"));
    m_endpointModeLookup.insert(Rdm::endpoint_mode_output, tr("Output"));
}
