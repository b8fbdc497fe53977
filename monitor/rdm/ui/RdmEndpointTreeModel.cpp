/*
 * Presents the endpoints of one sub-device as a tree of three levels: its endpoints, the
 * registered responders each of them lists, and the responders' own endpoints. Nothing is copied:
 * indexes point straight at the live records, and rows are worked out from the endpoint maps and
 * UID lists on request. Removal signals therefore have to wrap a model reset, so that no view
 * holds an index to a record that is going away. Edits go to the controller as requests and are
 * written to the local record at once.
 */
#include "RdmEndpointTreeModel.h"

#include "GlobalVar.h"
#include "RdmContainer.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmEndpointInfo.h"
#include "RdmLog.h"

#include <QDebug>

namespace {

// Indexes store a QObject pointer, and the same type must be read back from the void pointer.
// Callers then use qobject_cast to tell an endpoint from a responder, so the index must belong to
// this model.
QObject *itemOf(const QModelIndex &index)
{
    return index.isValid() ? static_cast<QObject *>(index.internalPointer()) : nullptr;
}

constexpr quint16 kNoStartAddress = 0;
constexpr quint16 kNotApplicable = 0xFFFF;

RdmDeviceData *registry()
{
    return GlobalVar::instance()->rdmDeviceData();
}

RdmContainer *container()
{
    return GlobalVar::instance()->rdmContainer();
}

} // namespace

// Both the sub-device and its endpoint map must exist here. The root record is not shown; it
// serves as the mark by which isTopLevel() knows the sub-device's own endpoints.
RdmEndpointTreeModel::RdmEndpointTreeModel(RdmDevice *device, RdmSubDevice *subDevice, QObject *parent)
    : QAbstractItemModel(parent)
    , m_device(device)
    , m_subDevice(subDevice)
    , m_root(new RdmEndpointInfo(0, device, subDevice))
{
    m_headers << tr("ID") << tr("Label") << tr("Mode") << tr("Universe") << tr("Timing") << tr("Identify")
              << tr("Filter");
    for (RdmEndpointInfo *endpoint : qAsConst(*m_subDevice->getEndpointMap())) {
        // Has to precede refreshChildren(), because rowCount() reports responders only for an
        // endpoint whose parent is the root.
        endpoint->setParentItem(m_root);
        refreshChildren(endpoint);
        watch(endpoint);
    }
    connect(m_subDevice, &RdmSubDevice::endpointAdded, this, &RdmEndpointTreeModel::addToModel);
    connect(m_subDevice, &RdmSubDevice::rdmDeviceUpdated, this, &RdmEndpointTreeModel::modelReset);
    connect(m_subDevice, &RdmSubDevice::endpointAboutToBeRemoved, this,
            &RdmEndpointTreeModel::endpointAboutToBeRemoved);
    connect(m_subDevice, &RdmSubDevice::endpointRemoved, this, &RdmEndpointTreeModel::endpointRemoved);
}

RdmEndpointTreeModel::~RdmEndpointTreeModel()
{
    delete m_root;
}

RdmDevice *RdmEndpointTreeModel::device() const
{
    return m_device;
}

RdmSubDevice *RdmEndpointTreeModel::subDevice() const
{
    return m_subDevice;
}

// Detaches the model from its sub-device and leaves it empty: with a null sub-device rowCount()
// returns 0 at the top. The pointer is cleared inside the reset, so views drop their indexes
// before the rows vanish.
void RdmEndpointTreeModel::release()
{
    beginResetModel();
    if (m_subDevice)
        disconnect(m_subDevice, nullptr, this, nullptr);
    m_subDevice = nullptr;
    endResetModel();
}

void RdmEndpointTreeModel::endpointAboutToBeRemoved()
{
    // Views and proxies drop every index (the record's children too) while
    // the record is still there to be asked.
    if (m_removals++ == 0)
        beginResetModel();
}

void RdmEndpointTreeModel::endpointRemoved()
{
    // A removal whose announcement was not received, for example because the responder was
    // connected in between, must not end a reset that was not begun.
    if (m_removals > 0 && --m_removals == 0)
        endResetModel();
}

// Called from index() and rowCount(), so a responder is watched from the moment its endpoints can
// be handed out. Those methods are const while a connection needs a mutable receiver, hence the
// cast. The unique connection makes repeated calls harmless, and the model's own sub-device was
// already connected in the constructor.
void RdmEndpointTreeModel::watchResponder(RdmDevice *device) const
{
    if (!device || device == m_subDevice)
        return;
    auto *self = const_cast<RdmEndpointTreeModel *>(this);
    connect(device, &RdmSubDevice::endpointAboutToBeRemoved, self, &RdmEndpointTreeModel::endpointAboutToBeRemoved,
            Qt::UniqueConnection);
    connect(device, &RdmSubDevice::endpointRemoved, self, &RdmEndpointTreeModel::endpointRemoved,
            Qt::UniqueConnection);
}

// The unique connection keeps an endpoint that is added again from triggering two updates per
// signal.
void RdmEndpointTreeModel::watch(RdmEndpointInfo *endpoint)
{
    connect(endpoint, &RdmEndpointInfo::endpointUpdated, this, &RdmEndpointTreeModel::rdmEndpointUpdated,
            Qt::UniqueConnection);
}

// Searches by address, not by ID, and returns -1 for a record that is not in this map, such as a
// responder's endpoint.
int RdmEndpointTreeModel::rowInMap(RdmSubDevice *sub, const RdmEndpointInfo *endpoint)
{
    int row = 0;
    for (const RdmEndpointInfo *candidate : qAsConst(*sub->getEndpointMap())) {
        if (candidate == endpoint)
            return row;
        ++row;
    }
    return -1;
}

// The row is the position of the ID among the sorted keys: with IDs 1, 2 and 5, ID 5 is in row 2.
// Returns -1 for an unknown ID or after release().
int RdmEndpointTreeModel::topRow(quint16 id) const
{
    if (!m_subDevice)
        return -1;
    const QMap<quint16, RdmEndpointInfo *> *map = m_subDevice->getEndpointMap();
    const auto it = map->constFind(id);
    return it == map->cend() ? -1 : int(std::distance(map->cbegin(), it));
}

// The inverse of topRow(); a row outside the map gives null.
RdmEndpointInfo *RdmEndpointTreeModel::topEndpoint(int row) const
{
    if (!m_subDevice)
        return nullptr;
    const QMap<quint16, RdmEndpointInfo *> *map = m_subDevice->getEndpointMap();
    if (row < 0 || row >= map->size())
        return nullptr;
    return *std::next(map->cbegin(), row);
}

bool RdmEndpointTreeModel::isTopLevel(const RdmEndpointInfo *endpoint) const
{
    return endpoint->parentItem() == m_root;
}

// Unregistered UIDs are left out, so a row is not a position in the UID list: for A, B and C with
// B unknown, C is in row 1. index(), parent() and rowCount() all use this list and so agree on the
// rows.
QList<RdmDevice *> RdmEndpointTreeModel::responders(const RdmEndpointInfo *endpoint) const
{
    QList<RdmDevice *> found;
    const QStringList uids = endpoint->getUidStringList();
    for (const QString &uid : uids) {
        if (RdmDevice *device = registry()->getRdmDevice(uid))
            found.append(device);
    }
    return found;
}

// Looks the device up again by UID, so the result is the one registered now, or null if the UID is
// gone.
RdmDevice *RdmEndpointTreeModel::registered(const RdmDevice *device) const
{
    return registry()->getRdmDevice(device->getUid());
}

// Falls back to 0, the number of the root device, once the device is gone.
quint16 RdmEndpointTreeModel::subDeviceNumber() const
{
    return m_device ? m_device->getSubDeviceId(m_subDevice) : 0;
}

QModelIndex RdmEndpointTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // Checks row and column against rowCount() and columnCount(), which makes the unchecked
    // accesses below valid. It also rules out an unregistered responder, since rowCount() gives 0
    // for one.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    if (!parent.isValid())
        return createIndex(row, column, static_cast<QObject *>(topEndpoint(row)));
    QObject *item = itemOf(parent);
    if (auto *endpoint = qobject_cast<RdmEndpointInfo *>(item)) {
        const QList<RdmDevice *> list = responders(endpoint);
        return createIndex(row, column, static_cast<QObject *>(list.at(row)));
    }
    if (auto *device = qobject_cast<RdmDevice *>(item)) {
        RdmDevice *known = registered(device);
        watchResponder(known);
        return createIndex(row, column, static_cast<QObject *>(*std::next(known->getEndpointMap()->cbegin(), row)));
    }
    return QModelIndex();
}

QModelIndex RdmEndpointTreeModel::parent(const QModelIndex &child) const
{
    QObject *item = itemOf(child);
    if (!item)
        return QModelIndex();
    // A responder row is found through the first top-level endpoint that
    // lists it; a device listed twice always leads up to the first.
    QString uid;
    auto *endpoint = qobject_cast<RdmEndpointInfo *>(item);
    if (endpoint) {
        if (isTopLevel(endpoint))
            return QModelIndex();
        // For an endpoint in the third level, the parent is the responder that owns it, so the
        // search uses that device's UID.
        if (endpoint->device())
            uid = endpoint->device()->getUid();
    } else if (auto *device = qobject_cast<RdmDevice *>(item)) {
        uid = device->getUid();
    }
    if (!m_subDevice)
        return QModelIndex();
    // Finds the endpoint that lists the UID. For a responder that endpoint is the parent. For a
    // responder's endpoint, the parent is the responder's position in the endpoint's list, and the
    // search goes on if the device is not registered.
    int row = 0;
    for (RdmEndpointInfo *top : qAsConst(*m_subDevice->getEndpointMap())) {
        // An empty UID, left when the endpoint has no device, must not match anything.
        if (!uid.isEmpty() && top->getUidStringList().contains(uid)) {
            if (!endpoint)
                return createIndex(row, 0, static_cast<QObject *>(top));
            const QList<RdmDevice *> list = responders(top);
            for (int at = 0; at < list.size(); ++at) {
                if (list.at(at)->getUid() == uid)
                    return createIndex(at, 0, static_cast<QObject *>(list.at(at)));
            }
        }
        ++row;
    }
    qCDebug(lcRdm).noquote() << "End of parent function" << item->objectName();
    return QModelIndex();
}

int RdmEndpointTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return m_subDevice ? m_subDevice->getEndpointMap()->size() : 0;
    // By Qt convention children hang below column 0; the other cells of a row have none.
    if (parent.column() != 0)
        return 0;
    QObject *item = itemOf(parent);
    // A responder's endpoints are not expanded further, which ends the tree at the third level.
    if (auto *endpoint = qobject_cast<RdmEndpointInfo *>(item))
        return isTopLevel(endpoint) ? responders(endpoint).size() : 0;
    if (auto *device = qobject_cast<RdmDevice *>(item)) {
        RdmDevice *known = registered(device);
        watchResponder(known);
        return known ? known->getEndpointMap()->size() : 0;
    }
    return 0;
}

int RdmEndpointTreeModel::columnCount(const QModelIndex &parent) const
{
    // A responder row shows only its ID and Label cells.
    if (qobject_cast<RdmEndpointInfo *>(itemOf(parent)))
        return 2;
    return m_headers.size();
}

QVariant RdmEndpointTreeModel::data(const QModelIndex &index, int role) const
{
    QObject *item = itemOf(index);
    if (auto *endpoint = qobject_cast<RdmEndpointInfo *>(item))
        return endpointData(endpoint, index.column(), role);
    if (auto *device = qobject_cast<RdmDevice *>(item))
        return responderData(device, index.column(), role);
    return QVariant();
}

QVariant RdmEndpointTreeModel::endpointData(const RdmEndpointInfo *endpoint, int column, int role) const
{
    // Returning nothing for the label leaves it at the view's default alignment, while the other
    // columns are centred.
    if (role == Qt::TextAlignmentRole)
        return column == LabelColumn ? QVariant() : QVariant(int(Qt::AlignHCenter));
    switch (column) {
    case IdColumn:
        if (role == Qt::DisplayRole)
            return int(endpoint->getId());
        break;
    case LabelColumn:
        if (role == Qt::DisplayRole)
            return endpoint->getLabel();
        break;
    case ModeColumn:
        if (role == Qt::DisplayRole)
            return container()->getEndpointMode(endpoint->getMode());
        break;
    case UniverseColumn:
        if (role == Qt::DisplayRole)
            return int(endpoint->getUniverse());
        break;
    case TimingColumn: {
        const quint8 timing = endpoint->getActiveTiming();
        if (role == Qt::DisplayRole) {
            if (timing == 0 || !m_device)
                return tr("Unsupported");
            return container()->getDevEndpointTimingDescr(m_device->getUniqueModelId(), subDeviceNumber(), timing);
        }
        // The edit role carries the position in the delegate's list, one less than the timing
        // number: timing 3 becomes 2, and setData() adds the 1 again. Timing 0 means unsupported
        // and is kept from becoming -1.
        if (role == Qt::EditRole)
            return timing == 0 ? 0 : int(timing) - 1;
        break;
    }
    case IdentifyColumn:
        if (role == Qt::CheckStateRole)
            return endpoint->getIdentifyState() ? Qt::Checked : Qt::Unchecked;
        break;
    case FilterColumn:
        if (role == Qt::CheckStateRole)
            return endpoint->getStartCodeFilterEnabled() ? Qt::Checked : Qt::Unchecked;
        break;
    default: break;
    }
    return QVariant();
}

QVariant RdmEndpointTreeModel::responderData(const RdmDevice *device, int column, int role) const
{
    const quint16 address = device->getDmxStartAddr();
    if (role == Qt::DisplayRole && column == LabelColumn) {
        QString start;
        if (address == kNoStartAddress)
            start = QStringLiteral("NS");
        else if (address == kNotApplicable)
            start = QStringLiteral("NA");
        else
            start = QStringLiteral("%1").arg(address, 3, 10, QLatin1Char('0'));
        return QStringLiteral("%1 (%2)").arg(start, device->getModelDescription());
    }
    if (role == Qt::ToolTipRole && (column == IdColumn || column == LabelColumn)) {
        QString dmx;
        if (address == kNotApplicable)
            dmx = tr("NA");
        else if (address == kNoStartAddress)
            dmx = tr("Not set");
        else
            dmx = QString::number(address);
        // Texts reported by devices go into rich text escaped.
        return QStringLiteral("<b>UID: %1</b>").arg(device->getUid().toHtmlEscaped())
               + tr("<br /><br />Manufacturer: %1").arg(device->getManLabel().toHtmlEscaped())
               + QStringLiteral("<br />") + tr("Model: %1").arg(device->getModelDescription().toHtmlEscaped())
               + QStringLiteral("<br />") + QStringLiteral("DMX: %1").arg(dmx) + QStringLiteral("<br />")
               + tr("Universe: %1").arg(device->getUniverse()) + QStringLiteral("<br />")
               + tr("Port: %1").arg(device->getPortNo());
    }
    return QVariant();
}

// Sends the change to the controller, if there is one, and then updates the record, so the new
// value shows without waiting for the device's answer. A value that is refused returns false and
// changes nothing. True does not prove a change: it is also returned for responder rows and for a
// role the column does not take.
bool RdmEndpointTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || (role != Qt::EditRole && role != Qt::CheckStateRole))
        return false;
    auto *endpoint = qobject_cast<RdmEndpointInfo *>(itemOf(index));
    if (!endpoint || !endpoint->device() || !endpoint->subDevice())
        return true;
    // Device and number come from the endpoint itself, so an edit in the third level goes to the
    // responder and not to the device this model was made for.
    RdmDevice *device = endpoint->device();
    const quint16 number = device->getSubDeviceId(endpoint->subDevice());
    const quint16 id = endpoint->getId();
    RdmControl *control = GlobalVar::instance()->rdmController();
    bool ok = false;
    switch (index.column()) {
    case LabelColumn: {
        if (role != Qt::EditRole)
            return true;
        QString label = value.toString();
        // Checked before sending, so a label that is too long reaches neither the device nor the
        // record.
        if (label.size() > kMaxLabelLength)
            return false;
        if (control)
            control->rdmSetEndpointLabel(id, label, device, number, true);
        endpoint->setLabel(label);
        break;
    }
    case UniverseColumn: {
        if (role != Qt::EditRole)
            return true;
        const uint universe = value.toUInt(&ok);
        // Both text that is not a number and a number above the limit are refused before the cast
        // to 16 bits could cut the value.
        if (!ok || universe > kMaxUniverse)
            return false;
        if (control)
            control->rdmSetEndpointToUniverse(id, quint16(universe), device, number, true);
        endpoint->setUniverse(quint16(universe));
        break;
    }
    case TimingColumn: {
        if (role != Qt::EditRole)
            return true;
        // The editor gives a list position; timings count from 1.
        const uint position = value.toUInt(&ok);
        if (!ok)
            return false;
        const quint8 timing = quint8(position + 1);
        if (control)
            control->rdmSetEndpointTiming(id, timing, device, number, true);
        endpoint->setActiveTiming(timing);
        break;
    }
    case IdentifyColumn: {
        if (role != Qt::CheckStateRole)
            return true;
        const bool on = value.toInt() == Qt::Checked;
        if (control)
            control->rdmSetEndpointIdentify(id, on, device, number, true);
        endpoint->setIdentifyState(on);
        break;
    }
    case FilterColumn: {
        if (role != Qt::CheckStateRole)
            return true;
        const bool on = value.toInt() == Qt::Checked;
        if (control)
            control->rdmSetEndpointRdmTrafficEnable(id, on, device, number, true);
        endpoint->setStartCodeFilterEnabled(on);
        break;
    }
    default: return true;
    }
    emit dataChanged(index, index);
    return true;
}

QVariant RdmEndpointTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The bounds check keeps at() within the list of titles.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    return QVariant();
}

// Responder rows can be selected but not edited, as the cast to an endpoint fails for them.
Qt::ItemFlags RdmEndpointTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    auto *endpoint = qobject_cast<RdmEndpointInfo *>(itemOf(index));
    if (!endpoint)
        return flags;
    switch (index.column()) {
    case LabelColumn:
    case UniverseColumn: flags |= Qt::ItemIsEditable; break;
    case TimingColumn:
        // An endpoint without timing support gets no editor, so position 0 is not written back as
        // timing 1.
        if (endpoint->getActiveTiming() != 0)
            flags |= Qt::ItemIsEditable;
        break;
    case IdentifyColumn:
    case FilterColumn: flags |= Qt::ItemIsUserCheckable; break;
    default: break;
    }
    return flags;
}

// Makes views drop what they hold and read the tree again; the data itself lives in the records
// and is not touched.
void RdmEndpointTreeModel::modelReset()
{
    beginResetModel();
    endResetModel();
}

// Prepares a new endpoint as the constructor does, and in the same order: the parent mark first,
// then the refresh that depends on it.
void RdmEndpointTreeModel::addToModel(RdmEndpointInfo *endpoint)
{
    if (!endpoint)
        return;
    endpoint->setParentItem(m_root);
    refreshChildren(endpoint);
    watch(endpoint);
}

// The signal carries just an ID, which is looked up among the top-level endpoints. The children
// are refreshed as well because the responder list may have changed, and the empty role list means
// that all roles may differ.
void RdmEndpointTreeModel::rdmEndpointUpdated(quint16 id)
{
    const int row = topRow(id);
    if (row < 0)
        return;
    refreshChildren(topEndpoint(row));
    emit dataChanged(index(row, 0), index(row, m_headers.size() - 1), {});
}

// Announces a layout change limited to one top-level endpoint, so views ask again for the rows
// below it. Does nothing for an endpoint outside the sub-device's map.
void RdmEndpointTreeModel::refreshChildren(RdmEndpointInfo *endpoint)
{
    if (!m_subDevice)
        return;
    const int row = rowInMap(m_subDevice, endpoint);
    if (row < 0)
        return;
    const QList<QPersistentModelIndex> parents{QPersistentModelIndex(index(row, 0))};
    emit layoutAboutToBeChanged(parents);
    emit layoutChanged(parents);
}

void RdmEndpointTreeModel::refreshAllEndpoints()
{
    if (!m_subDevice)
        return;
    RdmControl *control = GlobalVar::instance()->rdmController();
    // values() makes a separate list, so the loop does not hold iterators into the map while
    // requests are sent.
    const QList<RdmEndpointInfo *> endpoints = m_subDevice->getEndpointMap()->values();
    for (RdmEndpointInfo *endpoint : endpoints) {
        if (control)
            control->rdmGetDefaultEndpointInfo(endpoint->getId(), m_device, subDeviceNumber(), true);
        refreshChildren(endpoint);
    }
    modelReset();
}

// Asks the controller about the selected top-level endpoints. m_device and subDeviceNumber() are
// the right target because getRdmEndpointList() leaves out responders and their endpoints.
void RdmEndpointTreeModel::refreshEndpoints(const QList<QModelIndex> &indexes)
{
    RdmControl *control = GlobalVar::instance()->rdmController();
    const QList<RdmEndpointInfo *> endpoints = getRdmEndpointList(indexes);
    for (RdmEndpointInfo *endpoint : endpoints) {
        if (control)
            control->rdmGetDefaultEndpointInfo(endpoint->getId(), m_device, subDeviceNumber(), true);
        refreshChildren(endpoint);
    }
}

QList<RdmEndpointInfo *> RdmEndpointTreeModel::getRdmEndpointList(const QList<QModelIndex> &indexes) const
{
    QList<RdmEndpointInfo *> list;
    for (const QModelIndex &index : indexes) {
        // A selected row brings one index per cell; taking column 0 alone yields its endpoint
        // once. A selection without that cell yields nothing.
        if (index.column() != 0)
            continue;
        if (RdmEndpointInfo *endpoint = getRdmEndpoint(index))
            list.append(endpoint);
    }
    return list;
}

// Returns null for rows below the top level, even where the row is an endpoint of a responder.
RdmEndpointInfo *RdmEndpointTreeModel::getRdmEndpoint(const QModelIndex &index) const
{
    if (!index.isValid() || index.parent().isValid())
        return nullptr;
    return qobject_cast<RdmEndpointInfo *>(itemOf(index));
}
