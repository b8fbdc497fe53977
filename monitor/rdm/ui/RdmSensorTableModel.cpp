/*
 * Presents sensors as table rows, one for each sensor number of a device or sub-device record. The
 * constructor gathers the rows into four parallel lists, where the same position describes the
 * same row, and connects to the sensors, their records and the registry. Cell reads and edits use
 * the sensor looked up again through device, sub-device and number, while m_sensors remembers
 * which object a row is connected to. Refresh requests go out through the control object, and a
 * sensor's update signal marks its level cell as changed.
 */
#include "RdmSensorTableModel.h"

#include "GlobalVar.h"
#include "RdmContainer.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmSensor.h"
#include "RdmSensorDef.h"

#include <limits>

namespace {
constexpr quint16 kNoStartAddress = 0xFFFF;
}

RdmSensorTableModel::RdmSensorTableModel(RdmControl *control, QObject *parent)
    : QAbstractTableModel(parent)
    , m_control(control)
    , m_container(GlobalVar::instance()->rdmContainer())
    , m_data(GlobalVar::instance()->rdmDeviceData())
{
    // The order must match the Col constants: headerData() and columnCount() work from this list,
    // while data() switches on the constants.
    m_headers << tr("Poll") << tr("UID") << tr("Label") << tr("DMX") << tr("ID") << tr("Description") << tr("Unit")
              << tr("Min. range") << tr("Min. level") << tr("Act. level") << tr("Max. level") << tr("Max. range")
              << tr("Min. alarm") << tr("Max. alarm") << tr("UDP") << tr("Mail");
    for (RdmDevice *device : qAsConst(*m_data->getRdmDevList())) {
        // Sub-device 0 is the root device in RDM, so a device's own sensors come before those of
        // its sub-devices.
        addSensors(device, 0);
        for (quint16 number : device->getSubDeviceIdList())
            addSensors(device, number);
    }
    for (const QPointer<RdmSensor> &sensor : qAsConst(m_sensors))
        connect(sensor, &RdmSensor::sensorUpdated, this, &RdmSensorTableModel::sensorUpdated, Qt::UniqueConnection);
    // A record with three sensors fills three rows, and the unique connection keeps one signal
    // from calling recordUpdated() three times. Rows exist only for records that addSensors() has
    // just found, so the lookup is not null here.
    for (int row = 0; row < m_devices.size(); ++row)
        connect(m_devices.at(row)->getSubDevice(m_subDevices.at(row)), &RdmSubDevice::rdmDeviceUpdated, this,
                &RdmSensorTableModel::recordUpdated, Qt::UniqueConnection);
    connect(m_data, &RdmDeviceData::rdmDeviceDataCleared, this, &RdmSensorTableModel::rdmDeviceDataCleared);
}

RdmSensorTableModel::~RdmSensorTableModel()
{
    for (const QPointer<RdmSensor> &sensor : qAsConst(m_sensors))
        if (sensor)
            disconnect(sensor, nullptr, this, nullptr);
}

void RdmSensorTableModel::addSensors(RdmDevice *device, quint16 subDevice)
{
    RdmSubDevice *sub = device->getSubDevice(subDevice);
    if (!sub)
        return;
    // Each pass appends to all four lists, which keeps them equally long. A record without sensors
    // adds no row.
    for (quint8 n = 0; n < sub->getSensorCount(); ++n) {
        m_devices.append(device);
        m_subDevices.append(subDevice);
        m_sensorNumbers.append(n);
        m_sensors.append(sub->getRdmSensor(n));
    }
}

RdmSensor *RdmSensorTableModel::sensorAt(int row) const
{
    if (row < 0 || row >= m_devices.size())
        return nullptr;
    // Looked up on each call instead of taken from m_sensors, so a sensor replaced in its record
    // is found at once. Callers must expect null when the record or the sensor is gone.
    RdmSubDevice *sub = m_devices.at(row)->getSubDevice(m_subDevices.at(row));
    return sub ? sub->getRdmSensor(m_sensorNumbers.at(row)) : nullptr;
}

void RdmSensorTableModel::refreshRow(int row)
{
    // A replaced record: follow the new one, drop the old connection.
    RdmSensor *current = sensorAt(row);
    // A reference, so that the assignment below changes the list entry itself.
    QPointer<RdmSensor> &held = m_sensors[row];
    // Also true when the old sensor was destroyed and none took its place: both are null then.
    if (current == held)
        return;
    if (held)
        disconnect(held, nullptr, this, nullptr);
    held = current;
    if (current)
        connect(current, &RdmSensor::sensorUpdated, this, &RdmSensorTableModel::sensorUpdated, Qt::UniqueConnection);
}

int RdmSensorTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_devices.size();
}

int RdmSensorTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant RdmSensorTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_devices.size())
        return QVariant();
    const int row = index.row();
    RdmDevice *device = m_devices.at(row);
    RdmSensor *sensor = sensorAt(row);
    // Answered before the null check, so alignment does not depend on the sensor being present.
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (!sensor)
        return QVariant();
    const RdmSensorDef *def = sensor->getDefinition();
    if (role == Qt::CheckStateRole) {
        switch (index.column()) {
        case ColPoll:
            return sensor->getPolling() ? Qt::Checked : Qt::Unchecked;
        case ColUdp:
            return sensor->udpAlarm() ? Qt::Checked : Qt::Unchecked;
        case ColMail:
            return sensor->mailAlarm() ? Qt::Checked : Qt::Unchecked;
        default:
            // An invalid value draws no check box; Unchecked would put an empty box in the cell.
            return QVariant();
        }
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    // These columns do without the definition, so they are filled even while it is missing.
    switch (index.column()) {
    case ColUid:
        return device->getUid() + QStringLiteral(" / %1").arg(m_subDevices.at(row));
    case ColLabel:
        return device->getLabel();
    case ColDmx:
        // 0 and 0xFFFF are shown as text because they are not channels. Other addresses are
        // returned as numbers, so the proxy puts 9 before 10, where text would sort 10 first.
        if (device->getDmxStartAddr() == 0)
            return tr("NS");
        if (device->getDmxStartAddr() == kNoStartAddress)
            return tr("NA");
        return int(device->getDmxStartAddr());
    case ColId:
        return int(m_sensorNumbers.at(row));
    case ColActLevel:
        return int(sensor->getPresentVal());
    case ColMinAlarm:
        return int(sensor->getMinAlarm());
    case ColMaxAlarm:
        return int(sensor->getMaxAlarm());
    default:
        break;
    }
    // The definition arrives later than the sensor count: empty until then.
    if (!def)
        return QVariant();
    switch (index.column()) {
    case ColDescription:
        return def->getDescription();
    case ColUnit:
        return m_container->getSensorUnit(def->getUnit()) + QStringLiteral(" (")
               + m_container->getSensorUnitPrefix(def->getPrefix()) + QStringLiteral(")");
    case ColMinRange:
        return int(def->getRangeMin());
    case ColMinLevel:
        return int(def->getNormalMin());
    case ColMaxLevel:
        return int(def->getNormalMax());
    case ColMaxRange:
        return int(def->getRangeMax());
    default:
        return QVariant();
    }
}

bool RdmSensorTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole && role != Qt::EditRole)
        return false;
    if (!index.isValid() || index.row() >= m_devices.size())
        return true;
    RdmSensor *sensor = sensorAt(index.row());
    if (!sensor)
        return true;
    const int column = index.column();
    if (role == Qt::CheckStateRole) {
        // Only a full check mark counts as on; a partial one would switch the flag off.
        const bool on = value.toInt() == Qt::Checked;
        if (column == ColPoll) {
            sensor->setPolling(on);
            m_data->updateRdmPollSensorList();
        } else if (column == ColUdp) {
            sensor->setUdpAlarm(on);
        } else if (column == ColMail) {
            sensor->setMailAlarm(on);
        }
        return true;
    }
    if (column != ColMinAlarm && column != ColMaxAlarm)
        return true;
    bool ok = false;
    // Surrounding blanks are allowed, but empty text or "12.5" leaves ok false. 32767 is accepted
    // and 32768 refused, which the cast to short below would otherwise typically turn into -32768.
    const int limit = value.toString().trimmed().toInt(&ok);
    // A limit must fit the sensor's signed 16-bit values.
    if (!ok || limit < std::numeric_limits<qint16>::min() || limit > std::numeric_limits<qint16>::max())
        return false;
    if (column == ColMinAlarm)
        sensor->setMinAlarm(short(limit));
    else
        sensor->setMaxAlarm(short(limit));
    return true;
}

QVariant RdmSensorTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    return QVariant();
}

Qt::ItemFlags RdmSensorTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    switch (index.column()) {
    case ColPoll:
    case ColUdp:
    case ColMail:
        return f | Qt::ItemIsUserCheckable;
    case ColMinAlarm:
    case ColMaxAlarm:
        return f | Qt::ItemIsEditable;
    default:
        return f;
    }
}

void RdmSensorTableModel::refreshAllSensorValues()
{
    for (int row = 0; row < m_devices.size(); ++row)
        m_control->rdmGetSensVal(m_sensorNumbers.at(row), m_devices.at(row), m_subDevices.at(row), true);
}

void RdmSensorTableModel::refreshSelectedSensorValues(const QModelIndexList &indexes)
{
    for (const QModelIndex &index : indexes) {
        // A selected row arrives as one index per column, 16 in all. Taking just the Poll cell
        // sends one request per row instead of 16. The indexes must belong to this model, not to
        // the proxy.
        if (index.column() != ColPoll || index.parent().isValid() || index.row() < 0
            || index.row() >= m_devices.size())
            continue;
        const int row = index.row();
        m_control->rdmGetSensVal(m_sensorNumbers.at(row), m_devices.at(row), m_subDevices.at(row), true);
    }
}

void RdmSensorTableModel::refeshPolledSensorValues()
{
    for (int row = 0; row < m_devices.size(); ++row) {
        RdmSensor *sensor = sensorAt(row);
        if (sensor && sensor->getPolling())
            m_control->rdmGetSensVal(m_sensorNumbers.at(row), m_devices.at(row), m_subDevices.at(row), true);
    }
}

void RdmSensorTableModel::setPolling(const QModelIndexList &indexes, bool on)
{
    for (const QModelIndex &index : indexes) {
        if (index.column() != ColPoll || index.parent().isValid())
            continue;
        // sensorAt() checks the row range itself and returns null outside it, so no bounds test is
        // needed before this call.
        if (RdmSensor *sensor = sensorAt(index.row()))
            sensor->setPolling(on);
    }
    // Called once, after all the flags are set, not for each sensor.
    m_data->updateRdmPollSensorList();
    // No dataChanged() was sent for the new flags; the reset makes attached views read everything
    // again, and it clears their selection.
    beginResetModel();
    endResetModel();
}

void RdmSensorTableModel::sensorUpdated(RdmSensor *sensor)
{
    for (int row = 0; row < m_devices.size(); ++row) {
        // Rows passed during the search also get their connections brought up to date; those after
        // the match are left alone.
        refreshRow(row);
        if (m_sensors.at(row) == sensor) {
            const QModelIndex cell = index(row, ColActLevel);
            // The empty role list tells views that any role of the cell may have changed.
            emit dataChanged(cell, cell, {});
            return;
        }
    }
}

void RdmSensorTableModel::rdmDeviceDataCleared()
{
    // All four lists must be emptied inside the same reset, since the row count comes from
    // m_devices and its positions index the other three.
    beginResetModel();
    m_devices.clear();
    m_subDevices.clear();
    m_sensorNumbers.clear();
    m_sensors.clear();
    endResetModel();
}

void RdmSensorTableModel::recordUpdated(RdmSubDevice *record)
{
    // There is no early exit, because a record owns as many rows as it has sensors. A sensor newly
    // put into a record is not connected to this model until refreshRow() does it.
    for (int row = 0; row < m_devices.size(); ++row)
        if (m_devices.at(row)->getSubDevice(m_subDevices.at(row)) == record)
            refreshRow(row);
}
