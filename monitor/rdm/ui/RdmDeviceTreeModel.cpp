/*
 * Presents the known RDM devices as a flat table, one row per device, and turns actions on
 * selected rows into calls on the RDM controller. Rows are read straight from the shared device
 * data and not copied, so a change to that list has to happen between the matching begin and end
 * calls of the model. Device updates are collected and passed to the views in one queued flush,
 * together with fresh device counts. Bulk actions first reduce the selected cells to devices; the
 * can... methods tell whether an action suits the selection, and the set... methods then send to
 * each device in turn. Work that needs a window goes to a dialog or leaves as a signal.
 */
#include "RdmDeviceTreeModel.h"

#include "GlobalVar.h"
#include "KestrixUpgradeWidget.h"
#include "NetworkPeer.h"
#include "Prompt.h"
#include "RdmContainer.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmDimmerInfo.h"
#include "RdmDmxModeInfo.h"
#include "RdmLockPinDialog.h"
#include "RdmPatchWidget.h"
#include "RdmPresetInfo.h"
#include "RdmSetLockPinDialog.h"

#include <QBrush>
#include <QColor>
#include <QIcon>

namespace {
// Three reserved readings of the same 16-bit value: a start address shown as "NA", a time shown as
// "Inf" and a scene shown as "All". They stay separate constants because they belong to different
// fields.
constexpr quint16 kNoStartAddress = 0xFFFF;
constexpr quint16 kInfiniteTime = 0xFFFF;
constexpr quint16 kAllScenes = 0xFFFF;
// About half of the full 255, so a cell's text and the row colour behind it still show through the
// patch mark.
constexpr int kPatchAlpha = 128;
} // namespace

const QColor &RdmDeviceTreeModel::patchedColour()
{
    // Built on the first call and kept until the program ends, which is what allows a reference to
    // be returned.
    static const QColor colour(88, 185, 87, kPatchAlpha);
    return colour;
}

const QColor &RdmDeviceTreeModel::patchedByOtherColour()
{
    static const QColor colour(255, 162, 0, kPatchAlpha);
    return colour;
}

RdmDeviceTreeModel::RdmDeviceTreeModel(RdmControl *control, QObject *parent)
    : QAbstractItemModel(parent)
    , m_data(control->getRdmDeviceData())
    , m_control(control)
    , m_container(GlobalVar::instance()->rdmContainer())
{
    // The order must follow the Col... enumerators: columnCount() is the length of this list,
    // while data(), flags() and setData() switch on the enumerators. A new column needs an entry
    // in both at the same position. The state column has an empty title because its icon speaks
    // for it.
    m_headers << QString() << tr("ID") << tr("RDM UID") << tr("Source") << tr("Port") << tr("Short name")
              << tr("Model") << tr("Manufacturer") << tr("Label") << tr("Universe") << tr("DMX") << tr("PWR State")
              << tr("Lamp state") << tr("Lamp hours") << tr("Category") << tr("Location") << tr("Comment");
    // The data object announces a new device before listing it; rdmDeviceAdded() does the listing,
    // so that the insertion can be framed for the views.
    connect(m_data, &RdmDeviceData::rdmDeviceAdded, this, &RdmDeviceTreeModel::rdmDeviceAdded);
    connect(m_data, &RdmDeviceData::rdmDeviceDataCleared, this, &RdmDeviceTreeModel::rdmDeviceDataCleared);
    // Devices listed before this model existed (the dock switched off and on)
    // must refresh their rows as well.
    for (RdmDevice *device : qAsConst(*m_data->getRdmDevList()))
        connect(device, &RdmSubDevice::rdmDeviceUpdated, this, &RdmDeviceTreeModel::rdmDeviceUpdated,
                Qt::UniqueConnection);
}

// The controller may be gone already: the main window deletes it first.
RdmDeviceTreeModel::~RdmDeviceTreeModel() = default;

QModelIndex RdmDeviceTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // A valid parent gets no children, since the table has one level. The range check also covers
    // a row that has just disappeared from the device list.
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return QModelIndex();
    // The device pointer travels in the index, but the methods here look the device up by row
    // again and do not read it back.
    return createIndex(row, column, m_data->getRdmDevice(row));
}

QModelIndex RdmDeviceTreeModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int RdmDeviceTreeModel::rowCount(const QModelIndex &parent) const
{
    // Counts the live list. A device added or removed without the begin and end calls would change
    // this number behind the views' backs.
    return parent.isValid() ? 0 : m_data->deviceCount();
}

int RdmDeviceTreeModel::columnCount(const QModelIndex &) const
{
    return m_headers.size();
}

bool RdmDeviceTreeModel::lists(const RdmDevice *device, quint16 pid) const
{
    // The answer belongs to the model ID and not to the single device: two devices of the same
    // model always get the same result for a parameter.
    return m_container->devSupParamContains(device->getUniqueModelId(), pid);
}

QVariant RdmDeviceTreeModel::data(const QModelIndex &index, int role) const
{
    // Views may ask with an invalid index, and a row can have lost its device; both get an empty
    // value.
    if (!index.isValid() || index.parent().isValid())
        return QVariant();
    RdmDevice *device = m_data->getRdmDevice(index.row());
    if (!device)
        return QVariant();
    const int column = index.column();
    const int state = device->getOnlineState();

    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case ColState:
            // A state outside the three known ones is reported as 0. The icon below keeps it
            // distinct by turning yellow.
            return state == RdmDevice::StateOffline || state == RdmDevice::StateOnline
                           || state == RdmDevice::StateUnknown
                       ? state
                       : 0;
        case ColId:
            // Fixture ID 0 stands for "none" and leaves the cell empty, so typing 0 into the cell
            // blanks it.
            return device->fixtureId() ? QVariant(uint(device->fixtureId())) : QVariant(QString());
        case ColUid:
            return device->getUid();
        case ColSource:
            // A device may have no network peer at the moment; source and short name are then
            // blank.
            return device->getNetworkPeer() ? device->getPeerIp() : QString();
        case ColPort:
            return int(device->getOutletNo());
        case ColShortName:
            return device->getNetworkPeer() ? device->getNetworkPeer()->getShortNames() : QString();
        case ColModel:
            return device->getModelDescription();
        case ColManufacturer:
            return device->getManLabel();
        case ColLabel:
            return device->getLabel();
        case ColUniverse:
            return int(device->getUniverse());
        case ColDmx:
            // Start addresses have two special readings: 0 shows "NS" and 0xFFFF shows "NA".
            // Anything else, such as 101, is returned as an int, so a sorting proxy would compare
            // numbers and not text for those rows.
            if (device->getDmxStartAddr() == 0)
                return tr("NS");
            if (device->getDmxStartAddr() == kNoStartAddress)
                return tr("NA");
            return int(device->getDmxStartAddr());
        case ColPowerState:
            // A parameter that the model does not list stays blank, so a default value in the
            // record is not mistaken for a report from the device. Lamp state and lamp hours
            // follow the same rule.
            return lists(device, Rdm::pid_power_state) ? m_container->getPowerState(device->getPowerState())
                                                        : QString();
        case ColLampState:
            return lists(device, Rdm::pid_lamp_state) ? m_container->getLampState(device->getLampState())
                                                       : QString();
        case ColLampHours:
            return lists(device, Rdm::pid_lamp_hours) ? QVariant(uint(device->getLampHours()))
                                                       : QVariant(QString());
        case ColCategory:
            return m_container->getProductCategory(device->getProductCategory());
        case ColLocation:
            return device->getLocation();
        case ColComment:
            return device->comment();
        default:
            return QVariant();
        }
    case Qt::DecorationRole:
        if (column != ColState)
            return QVariant();
        switch (state) {
        case RdmDevice::StateOffline:
            return QIcon(QStringLiteral(":/rdm_icon/rdm_xlr5_red"));
        case RdmDevice::StateOnline:
            return QIcon(QStringLiteral(":/rdm_icon/rdm_xlr5_green"));
        case RdmDevice::StateUnknown:
            return QIcon(QStringLiteral(":/rdm_icon/rdm_xlr5"));
        default:
            return QIcon(QStringLiteral(":/rdm_icon/rdm_xlr5_yellow"));
        }
    case Qt::ToolTipRole:
        return toolTip(device);
    case Qt::TextAlignmentRole:
        if (column == ColId || column == ColPort || column == ColUniverse || column == ColDmx
            || column == ColLampHours)
            return int(Qt::AlignHCenter);
        return QVariant();
    case Qt::BackgroundRole:
        // The patch mark colours the DMX cell alone. An unpatched device returns no brush and
        // keeps the view's normal background.
        if (column != ColDmx)
            return QVariant();
        if (device->getPatched() == RdmSubDevice::Patched)
            return QBrush(patchedColour());
        if (device->getPatched() == RdmSubDevice::PatchedByOther)
            return QBrush(patchedByOtherColour());
        return QVariant();
    default:
        return QVariant();
    }
}

QString RdmDeviceTreeModel::modeText(const RdmDmxModeInfo *info)
{
    // A device can list the parameter before its mode record exists, and toolTip() passes the null
    // pointer on to here.
    if (!info)
        return tr("undefined");
    QString scene;
    // Scene 0 and scene 0xFFFF have names of their own; a number in between is printed, so scene 5
    // becomes "No 5".
    if (info->scene() == 0)
        scene = tr("Off");
    else if (info->scene() == kAllScenes)
        scene = tr("All");
    else
        scene = tr("No %1").arg(info->scene());
    // Times are held in tenths of a second and cut to whole seconds: 25 gives "2" and 9 gives "0".
    // The reserved value has to be tested before the division, or it would print as 6553.
    auto seconds = [](quint16 tenths) {
        return tenths == kInfiniteTime ? QStringLiteral("Inf") : QString::number(tenths / 10);
    };
    // Scene 5 with delay 25, unlimited hold and level 200 reads "S: No 5, D: 2s, H: Inf, L: 200".
    return QStringLiteral("S: ") + scene
           + QStringLiteral(", D: %1s, H: %2, L: %3").arg(seconds(info->delay()), seconds(info->hold())).arg(info->lvl());
}

QString RdmDeviceTreeModel::toolTip(RdmDevice *device) const
{
    // Descriptions of personalities, curves and lock states are stored per model, so they are
    // looked up with this ID plus the number that the device reports.
    const quint64 model = device->getUniqueModelId();
    // Turns a plain bool into the container's wording for on and off, shared by the identify,
    // invert and factory default lines.
    auto offOn = [this](bool on) { return m_container->getOffonState(on ? Rdm::offon_on : Rdm::offon_off); };
    QString text = QStringLiteral("<b>UID: %1</b>").arg(device->getUid());
    switch (device->getOnlineState()) {
    case RdmDevice::StateUnknown:
        text += tr(" (Unknown)");
        break;
    case RdmDevice::StateOnline:
        text += tr(" (Online)");
        break;
    case RdmDevice::StateOffline:
        text += tr(" (Offline)");
        break;
    default:
        text += tr(" (Error)");
        break;
    }
    // Labels and descriptions come from the network.
    text += tr("<br /><br />Manufacturer: %1").arg(device->getManLabel().toHtmlEscaped());
    text += QStringLiteral("<br />") + tr("Model: %1").arg(device->getModelDescription().toHtmlEscaped());
    text += QStringLiteral("<br />")
            + tr("Version: %1 (%2)").arg(device->getSoftwareVersionId()).arg(device->getSoftVerLabel().toHtmlEscaped());
    text += QStringLiteral("<br />") + tr("Sensors: %1").arg(device->getSensorCount());
    text += QStringLiteral("<br />") + tr("Subdevices: %1").arg(device->getSubDeviceCount());
    QString dmx;
    // Same special addresses as in the DMX column, but with 0 written out as "Not set".
    if (device->getDmxStartAddr() == kNoStartAddress)
        dmx = tr("NA");
    else if (device->getDmxStartAddr() == 0)
        dmx = tr("Not set");
    else
        dmx = QString::number(device->getDmxStartAddr());
    text += QStringLiteral("<br />") + QStringLiteral("DMX: %1").arg(dmx);
    // The active personality is also the key for the curve description further down, since curves
    // are looked up by model and personality together.
    const quint8 pers = device->getDmxPersAct();
    text += QStringLiteral("<br />")
            + QStringLiteral("Pers: %1/%2 %3 (%4)")
                  .arg(pers)
                  .arg(device->getDmxPersTot())
                  .arg(m_container->getDevDmxPersDescr(model, pers).toHtmlEscaped())
                  .arg(m_container->getDevDmxPersFootprint(model, pers));
    // From here on a line appears when the model lists the parameter, so the length of the tooltip
    // differs between models.
    if (lists(device, Rdm::pid_dmx_fail_mode))
        text += tr("<br />DMX fail mode: ") + modeText(device->getRdmDmxFailModeInfo());
    if (lists(device, Rdm::pid_dmx_startup_mode))
        text += tr("<br />DMX start mode: ") + modeText(device->getRdmDmxStartupModeInfo());
    if (lists(device, Rdm::pid_curve)) {
        // Without a dimmer record the curve number falls back to 0, and the container is asked for
        // the description of that number.
        const quint8 curve = device->getRdmDimmerInfo() ? device->getRdmDimmerInfo()->activeCurve() : 0;
        text += tr("<br />Dimmer curve: %1")
                    .arg(m_container->getDevDimmerCurveDescr(model, pers, curve).toHtmlEscaped());
    }
    // Parameters that RDM requires of each responder need not appear in a device's own list of
    // supported ones, so the container's set of required parameters is asked as well.
    if (lists(device, Rdm::pid_identify_device) || m_container->requiredPidContains(Rdm::pid_identify_device))
        text += tr("<br />Identify state: %1").arg(offOn(device->getIdentifyState()));
    // Continues the identify line in brackets and adds no line break of its own.
    if (lists(device, Rdm::pid_identify_mode) || m_container->requiredPidContains(Rdm::pid_identify_mode))
        text += tr(" (%1)").arg(m_container->getIdentifyMode(device->getIdentifyMode()));
    if (lists(device, Rdm::pid_device_hours))
        text += tr("<br />Dev hours: %1").arg(device->getDevHours());
    if (lists(device, Rdm::pid_lamp_hours))
        text += tr("<br />Lamp hours: %1").arg(device->getLampHours());
    if (lists(device, Rdm::pid_lamp_strikes))
        text += tr("<br />Lamp strikes: %1").arg(device->getLampStrikes());
    if (lists(device, Rdm::pid_lamp_state))
        text += tr("<br />Lamp state: %1").arg(m_container->getLampState(device->getLampState()));
    if (lists(device, Rdm::pid_lamp_on_mode))
        text += tr("<br />Lamp On mode: %1").arg(m_container->getLampOnMode(device->getLampOnMode()));
    if (lists(device, Rdm::pid_device_power_cycles))
        text += tr("<br />Power cycles: %1").arg(device->getPowerCycles());
    if (lists(device, Rdm::pid_power_state))
        text += tr("<br />Power state: %1").arg(m_container->getPowerState(device->getPowerState()));
    if (lists(device, Rdm::pid_display_invert))
        text += tr("<br />Display invert: %1")
                    .arg(m_container->getInvertVal(Rdm::rdm_invert_value(device->getDisplayInvert())));
    if (lists(device, Rdm::pid_display_level))
        text += tr("<br />Display level: %1").arg(device->getDisplayLevel());
    if (lists(device, Rdm::pid_pan_invert))
        text += tr("<br />Pan invert: %1").arg(offOn(device->getPanInvert()));
    if (lists(device, Rdm::pid_tilt_invert))
        text += tr("<br />Tilt invert: %1").arg(offOn(device->getTiltInvert()));
    if (lists(device, Rdm::pid_factory_defaults))
        text += tr("<br />Factory default: %1").arg(offOn(device->getFactDef()));
    if (lists(device, Rdm::pid_lock_state))
        text += tr("<br />Lock state: %1")
                    .arg(m_container->getDevLockStateDescr(model, device->getLockState()).toHtmlEscaped());
    if (lists(device, Rdm::pid_endpoint_list))
        text += tr("<br />Endpoints: %1").arg(device->getEndpointCount());
    return text;
}

bool RdmDeviceTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Refuses roles other than editing, so a view cannot store a colour or a check state through
    // this model.
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    RdmDevice *device = m_data->getRdmDevice(index.row());
    if (!device)
        return true;
    switch (index.column()) {
    case ColId: {
        bool ok = false;
        // Spaces around the number are accepted, so " 12 " sets 12. Text that is no unsigned
        // number, such as "abc", "-1" or an emptied cell, leaves the old ID in place.
        const uint id = value.toString().trimmed().toUInt(&ok);
        if (ok)
            device->setFixtureId(id);
        break;
    }
    case ColLabel: {
        QString label = value.toString();
        // The label lives in the device itself, so it is sent through the controller. Fixture ID,
        // location and comment are handed to the device record instead.
        m_control->rdmSetDevLabel(label, device, 0, false);
        break;
    }
    case ColLocation:
        device->setLocation(value.toString());
        break;
    case ColComment:
        device->setComment(value.toString());
        break;
    default:
        break;
    }
    return true;
}

QVariant RdmDeviceTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    return QVariant();
}

Qt::ItemFlags RdmDeviceTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    switch (index.column()) {
    // The DMX cell is enabled but cannot be selected, which keeps the selection colour from
    // covering the patch mark.
    case ColDmx:
        return Qt::ItemIsEnabled;
    case ColId:
    case ColLabel:
    case ColLocation:
    case ColComment:
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    // The UID cell has to stay selectable: getRdmDevices() recognises a selected row by that cell.
    default:
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    }
}

QList<RdmDevice *> RdmDeviceTreeModel::getRdmDevices(const QModelIndexList &indexes) const
{
    QList<RdmDevice *> devices;
    for (const QModelIndex &index : indexes) {
        // A selected row arrives as one index per selectable column. Counting just the UID cell
        // yields each device once; a selection that lacks this cell yields no device. The order of
        // the result is that of the indexes.
        if (index.column() != ColUid || !index.isValid() || index.parent().isValid())
            continue;
        if (RdmDevice *device = m_data->getRdmDevice(index.row()))
            devices.append(device);
    }
    return devices;
}

void RdmDeviceTreeModel::logData(const QModelIndexList &indexes)
{
    // No selection means the whole list. The list is copied, so the loop does not depend on the
    // live one.
    const QList<RdmDevice *> devices = indexes.isEmpty() ? *m_data->getRdmDevList() : getRdmDevices(indexes);
    for (RdmDevice *device : devices)
        m_data->logRdmDeviceFile(device);
}

void RdmDeviceTreeModel::clearRdmDevice(const QModelIndexList &indexes)
{
    // Devices are collected before the first removal, because each removal shifts the rows below
    // it and the given indexes would then point at the wrong devices.
    const QList<RdmDevice *> devices = getRdmDevices(indexes);
    for (RdmDevice *device : devices) {
        // The row is looked up afresh for each device. When rows 2 and 5 are selected, the second
        // device has moved to row 4 once the first is gone. A device no longer in the list is
        // skipped.
        const int row = m_data->getRdmDevIndex(device);
        if (row < 0)
            continue;
        // The views must hear of the removal before the list shrinks, and the end call must follow
        // directly after it.
        beginRemoveRows(QModelIndex(), row, row);
        m_data->removeRdmDevice(device);
        endRemoveRows();
    }
    // Counted once after the loop and at once, without waiting for a queued flush.
    emitCounts();
}

void RdmDeviceTreeModel::refreshRdmDevice(const QModelIndexList &indexes)
{
    for (RdmDevice *device : getRdmDevices(indexes))
        m_control->rdmGetDeviceInfo(device, 0, false);
}

void RdmDeviceTreeModel::emitCounts()
{
    emit devCountChanged(m_data->deviceCount(), m_data->onlineCount(true), m_data->onlineCount(false));
}

void RdmDeviceTreeModel::rdmDeviceAdded(RdmDevice *device)
{
    // A device announced twice must not get a second row.
    if (!device || m_data->isListed(device))
        return;
    // New devices go to the end, so the current count is the row that the device is about to take.
    // It has to be read before the append.
    const int row = m_data->deviceCount();
    beginInsertRows(QModelIndex(), row, row);
    m_data->appendListed(device);
    // The unique connection keeps a device that is announced again after leaving the list from
    // reporting each update twice.
    connect(device, &RdmSubDevice::rdmDeviceUpdated, this, &RdmDeviceTreeModel::rdmDeviceUpdated,
            Qt::UniqueConnection);
    endInsertRows();
    // Counting walks every device: a table of 200 new devices is counted
    // once, with the next flush, not once per device.
    if (!m_flushQueued) {
        m_flushQueued = true;
        QMetaObject::invokeMethod(this, &RdmDeviceTreeModel::flushUpdates, Qt::QueuedConnection);
    }
}

void RdmDeviceTreeModel::rdmDeviceDataCleared()
{
    // The records are gone.
    m_changed.clear();
    // The number of rows has changed as a whole, so the views are told to start over. A flush that
    // is still queued finds an empty list of changes and just sends the counts.
    beginResetModel();
    endResetModel();
}

void RdmDeviceTreeModel::rdmDeviceUpdated(RdmSubDevice *device)
{
    // The sender may be a sub-device, which has no row of its own. Climbing the parents as long as
    // they are sub-device objects ends at the root device, whose row is refreshed instead.
    QObject *top = device;
    while (top && qobject_cast<RdmSubDevice *>(top->parent()))
        top = top->parent();
    // The cast relies on the topmost object of such a chain being an RdmDevice; a sub-device
    // without a sub-device parent must not send this signal.
    auto *root = static_cast<RdmDevice *>(qobject_cast<RdmSubDevice *>(top));
    // A device that reports ten changes before the flush is held once.
    if (root && !m_changed.contains(root))
        m_changed.append(root);
    // One flush serves whatever arrives before control returns to the event loop. The flag is
    // shared with rdmDeviceAdded(), so additions and updates in one burst cause a single flush.
    if (!m_flushQueued) {
        m_flushQueued = true;
        QMetaObject::invokeMethod(this, &RdmDeviceTreeModel::flushUpdates, Qt::QueuedConnection);
    }
}

void RdmDeviceTreeModel::flushUpdates()
{
    // Cleared first, so that an update raised by a slot during the signals below queues a new
    // flush and is not lost.
    m_flushQueued = false;
    int first = -1;
    int last = -1;
    for (RdmDevice *device : qAsConst(m_changed)) {
        // A device may have left the list between its update and this call; it has no row and is
        // passed over.
        const int row = m_data->getRdmDevIndex(device);
        if (row < 0)
            continue;
        // The changes are merged into one range. Rows 3 and 7 give 3 to 7, which repaints the
        // unchanged rows between them but costs a single signal. The value -1 marks that no row
        // was found yet.
        first = first < 0 ? row : qMin(first, row);
        last = qMax(last, row);
    }
    // Emptied before the signal goes out, so a slot that causes further updates adds to a fresh
    // list.
    m_changed.clear();
    if (first >= 0)
        emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
    // Sent even without a changed row, because a newly added device queues the flush without
    // entering the list of changes.
    emitCounts();
}

void RdmDeviceTreeModel::forceDiscovery()
{
    // The reset that follows makes attached views drop their selection and read the rows again.
    // Devices found later arrive one by one through rdmDeviceAdded().
    m_control->forceRdmDiscovery();
    beginResetModel();
    endResetModel();
}

void RdmDeviceTreeModel::refreshData()
{
    m_control->refreshRdmTods();
    beginResetModel();
    endResetModel();
}

void RdmDeviceTreeModel::sendStatusMail()
{
    m_data->sendRdmDeviceStatusMail();
}

// Bulk actions on a selection.

quint64 RdmDeviceTreeModel::oneModel(const QList<RdmDevice *> &devices)
{
    // Returns the model ID shared by the whole selection, or 0 when it is empty or mixed. Callers
    // take 0 as "no common model", so a device with model ID 0 counts as having none.
    if (devices.isEmpty())
        return 0;
    const quint64 model = devices.first()->getUniqueModelId();
    for (RdmDevice *device : devices)
        if (device->getUniqueModelId() != model)
            return 0;
    return model;
}

bool RdmDeviceTreeModel::isSplitter(RdmDevice *device)
{
    return device->isCorvaneDevice() && device->isKestrix();
}

bool RdmDeviceTreeModel::isUpgradedSplitter(RdmDevice *device)
{
    // The version is compared as a number, and the version that first has the settings counts as
    // upgraded.
    return isSplitter(device) && device->getSoftwareVersionId() >= Rdm::kestrixSettingsVersion;
}

bool RdmDeviceTreeModel::canSetPid(const QModelIndexList &indexes, quint16 pid) const
{
    if (indexes.isEmpty())
        return false;
    // One device whose model lacks the parameter rules out the action for the entire selection.
    // The single-parameter checks below differ in nothing but the ID they pass.
    for (RdmDevice *device : getRdmDevices(indexes))
        if (!lists(device, pid))
            return false;
    return true;
}

bool RdmDeviceTreeModel::canSetIdentifyMode(const QModelIndexList &indexes) const
{
    return canSetPid(indexes, Rdm::pid_identify_mode);
}

bool RdmDeviceTreeModel::canSetLampState(const QModelIndexList &indexes) const
{
    return canSetPid(indexes, Rdm::pid_lamp_state);
}

bool RdmDeviceTreeModel::canSetDisplayInvert(const QModelIndexList &indexes) const
{
    return canSetPid(indexes, Rdm::pid_display_invert);
}

bool RdmDeviceTreeModel::canSetDisplayLevel(const QModelIndexList &indexes) const
{
    return canSetPid(indexes, Rdm::pid_display_level);
}

bool RdmDeviceTreeModel::canSetPanInvert(const QModelIndexList &indexes) const
{
    return canSetPid(indexes, Rdm::pid_pan_invert);
}

bool RdmDeviceTreeModel::canSetTiltInvert(const QModelIndexList &indexes) const
{
    return canSetPid(indexes, Rdm::pid_tilt_invert);
}

bool RdmDeviceTreeModel::canSetPanTiltSwap(const QModelIndexList &indexes) const
{
    return canSetPid(indexes, Rdm::pid_pan_tilt_swap);
}

bool RdmDeviceTreeModel::canSetFactoryDefaults(const QModelIndexList &indexes) const
{
    return canSetPid(indexes, Rdm::pid_factory_defaults);
}

bool RdmDeviceTreeModel::canResetDevice(const QModelIndexList &indexes) const
{
    return canSetPid(indexes, Rdm::pid_reset_device);
}

bool RdmDeviceTreeModel::canPowerDevice(const QModelIndexList &indexes) const
{
    return canSetPid(indexes, Rdm::pid_power_state);
}

bool RdmDeviceTreeModel::canSetLockPin(const QModelIndexList &indexes) const
{
    if (!canSetPid(indexes, Rdm::pid_lock_pin))
        return false;
    const QList<RdmDevice *> devices = getRdmDevices(indexes);
    // One PIN dialog serves the whole selection, so the devices have to share the model and, as
    // checked next, the present lock state.
    if (!oneModel(devices))
        return false;
    for (RdmDevice *device : devices)
        if (device->getLockState() != devices.first()->getLockState())
            return false;
    return true;
}

bool RdmDeviceTreeModel::canKestrix(const QModelIndexList &indexes) const
{
    const QList<RdmDevice *> devices = getRdmDevices(indexes);
    if (devices.isEmpty())
        return false;
    for (RdmDevice *device : devices)
        if (!isSplitter(device))
            return false;
    return true;
}

bool RdmDeviceTreeModel::canSetDMXFailMode(const QModelIndexList &indexes) const
{
    const QList<RdmDevice *> devices = getRdmDevices(indexes);
    if (devices.isEmpty())
        return false;
    // The mode record is required as well as the version, because setDMXFailMode() takes the
    // delay, hold time and level from it.
    for (RdmDevice *device : devices)
        if (!isUpgradedSplitter(device) || !device->hasRdmDmxFailModeInfo())
            return false;
    return true;
}

bool RdmDeviceTreeModel::canSetDMXStartupMode(const QModelIndexList &indexes) const
{
    const QList<RdmDevice *> devices = getRdmDevices(indexes);
    if (devices.isEmpty())
        return false;
    for (RdmDevice *device : devices)
        if (!isUpgradedSplitter(device) || !device->hasRdmDmxStartupModeInfo())
            return false;
    return true;
}

bool RdmDeviceTreeModel::canCaptureDMXSnapshot(const QModelIndexList &indexes) const
{
    const QList<RdmDevice *> devices = getRdmDevices(indexes);
    if (devices.isEmpty())
        return false;
    // The preset record supplies the times that captureDMXSnapshot() sends, so without it there is
    // nothing to offer.
    for (RdmDevice *device : devices)
        if (!isUpgradedSplitter(device) || !device->rdmPresetInfo)
            return false;
    return true;
}

QStringList RdmDeviceTreeModel::getPersonalities(const QModelIndexList &indexes) const
{
    const QList<RdmDevice *> devices = getRdmDevices(indexes);
    // A personality number means the same thing only within one model. A mixed or empty selection
    // therefore gets an empty list, which setPersonality() in turn reads as "nothing is valid".
    const quint64 model = oneModel(devices);
    QStringList list;
    if (!model || !m_container->devSupParamContains(model, Rdm::pid_dmx_personality))
        return list;
    const int count = devices.last()->getDmxPersTot();
    // Personalities count from 1, so entry 0 of the list is personality 1. An entry reads like
    // "Standard (16)", with the footprint in brackets; the lone %2 is filled because arg()
    // replaces the lowest marker present.
    for (int n = 1; n <= count; ++n)
        list << m_container->getDevDmxPersDescr(model, quint8(n))
                    + QStringLiteral(" (%2)").arg(m_container->getDevDmxPersFootprint(model, quint8(n)));
    return list;
}

QStringList RdmDeviceTreeModel::getDimCurves(const QModelIndexList &indexes) const
{
    const QList<RdmDevice *> devices = getRdmDevices(indexes);
    const quint64 model = oneModel(devices);
    QStringList list;
    if (!model || !m_container->devSupParamContains(model, Rdm::pid_curve))
        return list;
    // The number of curves and their names depend on the personality as well as the model, and the
    // last selected device supplies it.
    const quint8 personality = devices.last()->getDmxPersAct();
    const int count = m_container->getDevNoDimmerCurves(model, personality);
    for (int n = 1; n <= count; ++n)
        list << m_container->getDevDimmerCurveDescr(model, personality, quint8(n));
    return list;
}

QStringList RdmDeviceTreeModel::getInvertValues() const
{
    // Three choices, as the display can also be set to auto; pan and tilt inversion take a plain
    // on or off.
    return {m_container->getInvertVal(Rdm::invert_off), m_container->getInvertVal(Rdm::invert_on),
            m_container->getInvertVal(Rdm::invert_auto)};
}

QStringList RdmDeviceTreeModel::getLockStates(const QModelIndexList &indexes) const
{
    const quint64 model = oneModel(getRdmDevices(indexes));
    QStringList list;
    if (!model || !m_container->devSupParamContains(model, Rdm::pid_lock_state))
        return list;
    const int count = m_container->getDevNoLockStates(model);
    // Lock states count from 0, unlike personalities and curves, so a position in this list is the
    // state number itself.
    for (int s = 0; s < count; ++s)
        list << m_container->getDevLockStateDescr(model, quint8(s));
    return list;
}

void RdmDeviceTreeModel::identifyRdmDevice(const QModelIndexList &indexes, Rdm::rdm_offon_state state)
{
    // Anything other than the off state switches identification on.
    for (RdmDevice *device : getRdmDevices(indexes))
        m_control->rdmSetIdentifyDevice(state != Rdm::offon_off, device, 0, false);
}

void RdmDeviceTreeModel::setIdentifyMode(const QModelIndexList &indexes, int mode)
{
    for (RdmDevice *device : getRdmDevices(indexes))
        m_control->rdmSetIdentifyMode(Rdm::rdm_identify_mode(mode), device, 0, false);
}

void RdmDeviceTreeModel::setPersonality(const QModelIndexList &indexes, int personality)
{
    // The list is built again to check the number against the present selection. With three
    // personalities 1 to 3 pass and 0 or 4 is ignored; a mixed selection has an empty list, so no
    // number passes.
    const QStringList list = getPersonalities(indexes);
    if (personality < 1 || personality > list.size())
        return;
    for (RdmDevice *device : getRdmDevices(indexes))
        m_control->rdmSetDmxPers(quint8(personality), device, 0, false);
}

void RdmDeviceTreeModel::setDimCurve(const QModelIndexList &indexes, int curve)
{
    // Same check as for personalities: curves are numbered from 1 up to the length of the list.
    const QStringList list = getDimCurves(indexes);
    if (curve < 1 || curve > list.size())
        return;
    for (RdmDevice *device : getRdmDevices(indexes))
        m_control->rdmSetDimmerCurve(quint8(curve), device, 0, false);
}

void RdmDeviceTreeModel::setLampState(const QModelIndexList &indexes, bool on)
{
    for (RdmDevice *device : getRdmDevices(indexes))
        m_control->rdmSetLampState(on ? Rdm::lamp_on : Rdm::lamp_off, device, 0, false);
}

void RdmDeviceTreeModel::setDisplayInvert(const QModelIndexList &indexes, int invert)
{
    for (RdmDevice *device : getRdmDevices(indexes))
        m_control->rdmSetDisplayInvert(quint8(invert), device, 0, false);
}

void RdmDeviceTreeModel::setDisplayLevel(const QModelIndexList &indexes, int level)
{
    for (RdmDevice *device : getRdmDevices(indexes))
        m_control->rdmSetDisplayLevel(quint8(level), device, 0, false);
}

void RdmDeviceTreeModel::setPanInvert(const QModelIndexList &indexes, bool on)
{
    for (RdmDevice *device : getRdmDevices(indexes))
        m_control->rdmSetPanInvert(on, device, 0, false);
}

void RdmDeviceTreeModel::setTiltInvert(const QModelIndexList &indexes, bool on)
{
    for (RdmDevice *device : getRdmDevices(indexes))
        m_control->rdmSetTiltInvert(on, device, 0, false);
}

void RdmDeviceTreeModel::setPanTiltSwap(const QModelIndexList &indexes, bool on)
{
    for (RdmDevice *device : getRdmDevices(indexes))
        m_control->rdmSetPanTiltSwap(on, device, 0, false);
}

bool RdmDeviceTreeModel::confirm(const QString &title, const QString &text) const
{
    // Nothing but a Yes lets the action go on; any other result of the prompt counts as a refusal.
    return Prompt::warning(nullptr, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void RdmDeviceTreeModel::setFactoryDefaults(const QModelIndexList &indexes)
{
    // Asked once for the whole selection and before the first message, so a refusal leaves each
    // device untouched.
    if (!confirm(tr("Set factory defaults"), tr("Are you sure to set selected device(s) to factory default settings?")))
        return;
    for (RdmDevice *device : getRdmDevices(indexes))
        m_control->rdmSetFactDef(device, 0, false);
}

void RdmDeviceTreeModel::setResetDevice(const QModelIndexList &indexes, int type)
{
    if (!confirm(tr("Reset device"), tr("Are you sure to reset the selected device(s)?")))
        return;
    for (RdmDevice *device : getRdmDevices(indexes))
        m_control->rdmSetResetDevice(quint8(type), device, 0, false);
}

void RdmDeviceTreeModel::setPowerDevice(const QModelIndexList &indexes, int state)
{
    if (!confirm(tr("Power state"), tr("Are you sure to change the power state of the selected device(s)?")))
        return;
    for (RdmDevice *device : getRdmDevices(indexes))
        m_control->rdmSetPowerState(quint8(state), device, 0, false);
}

void RdmDeviceTreeModel::setDMXFailMode(const QModelIndexList &indexes, Rdm::kestrix_dmx_failmode_option option)
{
    // Off is the starting point; an option that matches neither case below sends the off scene.
    quint16 scene = Rdm::kestrixSceneOff;
    if (option == Rdm::kestrix_failmode_resend_last)
        scene = Rdm::kestrixSceneResendLast;
    else if (option == Rdm::kestrix_failmode_send_snapshot)
        scene = Rdm::kestrixSceneSnapshot;
    for (RdmDevice *device : getRdmDevices(indexes)) {
        const RdmDmxModeInfo *mode = device->getRdmDmxFailModeInfo();
        // Repeats the check of canSetDMXFailMode() for each device, so an unsuitable one is
        // skipped while the others are still set.
        if (!isUpgradedSplitter(device) || !mode)
            continue;
        // The message carries scene, delay, hold time and level together. Repeating the known
        // values changes the scene alone; sending zeros would overwrite the other three.
        m_control->rdmSetDmxFailMode(scene, mode->delay(), mode->hold(), mode->lvl(), device, 0, false);
    }
}

void RdmDeviceTreeModel::setDMXStartupMode(const QModelIndexList &indexes, Rdm::kestrix_dmx_startup_option option)
{
    // Startup knows two outcomes: the stored snapshot for that option, the off scene for any
    // other.
    const quint16 scene = option == Rdm::kestrix_startup_send_snapshot ? Rdm::kestrixSceneSnapshot
                                                                       : Rdm::kestrixSceneOff;
    for (RdmDevice *device : getRdmDevices(indexes)) {
        const RdmDmxModeInfo *mode = device->getRdmDmxStartupModeInfo();
        if (!isUpgradedSplitter(device) || !mode)
            continue;
        m_control->rdmSetDmxStartUpMode(scene, mode->delay(), mode->hold(), mode->lvl(), device, 0, false);
    }
}

void RdmDeviceTreeModel::captureDMXSnapshot(const QModelIndexList &indexes)
{
    for (RdmDevice *device : getRdmDevices(indexes)) {
        const RdmPresetInfo *preset = device->rdmPresetInfo;
        if (!isUpgradedSplitter(device) || !preset)
            continue;
        // Stores into the same scene that the fail and startup modes recall for their snapshot
        // option. The longest fade time of the preset record is used for both fade values, and its
        // longest wait time for the wait.
        m_control->rdmSetCapturePreset(Rdm::kestrixSceneSnapshot, preset->maxFadeTime, preset->maxFadeTime,
                                       preset->maxWaitTime, device, 0, false);
    }
}

void RdmDeviceTreeModel::setPatchMark(const QModelIndexList &indexes, int mark)
{
    // As with logging, an empty selection addresses the whole list, which allows all marks to be
    // cleared in one call.
    const QList<RdmDevice *> devices = indexes.isEmpty() ? *m_data->getRdmDevList() : getRdmDevices(indexes);
    // Sets or removes the device's own mark; the third state, patched by another, is not assigned
    // here.
    for (RdmDevice *device : devices)
        device->setPatched(mark ? RdmSubDevice::Patched : RdmSubDevice::NotPatched);
}

void RdmDeviceTreeModel::patchRdmDevice(const QModelIndexList &indexes)
{
    QList<RdmDevice *> devices = getRdmDevices(indexes);
    // Unlike the lock dialogs below, this is called for an empty selection too. The list is a
    // local one and exists until this method returns.
    RdmPatchWidget::openFor(&devices, m_control);
}

void RdmDeviceTreeModel::setLockState(const QModelIndexList &indexes, int state)
{
    const QList<RdmDevice *> devices = getRdmDevices(indexes);
    // The range check uses the list of the common model. A mixed selection has no states, so it
    // ends here, as does a negative number.
    if (devices.isEmpty() || state < 0 || state >= getLockStates(indexes).size())
        return;
    RdmLockPinDialog::setLockState(devices, quint8(state), m_control);
}

void RdmDeviceTreeModel::setLockPin(const QModelIndexList &indexes)
{
    const QList<RdmDevice *> devices = getRdmDevices(indexes);
    if (!devices.isEmpty())
        RdmSetLockPinDialog::setLockPin(devices, m_control);
}

void RdmDeviceTreeModel::kestrixUpgrade(const QModelIndexList &indexes)
{
    QList<RdmDevice *> devices = getRdmDevices(indexes);
    KestrixUpgradeWidget::openFor(&devices, m_control);
}

void RdmDeviceTreeModel::controlRdmDevice(const QModelIndexList &indexes)
{
    const QList<RdmDevice *> devices = getRdmDevices(indexes);
    // The control panel demands a list that is not empty, so an empty selection sends no request.
    if (!devices.isEmpty())
        emit controlPanelRequested(devices);
}

void RdmDeviceTreeModel::showStatusRdmDevice(const QModelIndexList &indexes)
{
    const QList<RdmDevice *> devices = getRdmDevices(indexes);
    // The status list shows one device, so of several selected ones the first is taken, in the
    // order of the indexes.
    if (!devices.isEmpty())
        emit statusListRequested(devices.first());
}
