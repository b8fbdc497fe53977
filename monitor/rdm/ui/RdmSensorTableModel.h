#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QModelIndexList>
#include <QPointer>
#include <QStringList>

class RdmContainer;
class RdmControl;
class RdmDevice;
class RdmDeviceData;
class RdmSensor;
class RdmSubDevice;

// One row per sensor of every listed RDM device and sub-device, fixed when
// the model is built: the sensor's definition, value and the user's polling
// and alarm settings.
class RdmSensorTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        ColPoll = 0,
        ColUid,
        ColLabel,
        ColDmx,
        ColId,
        ColDescription,
        ColUnit,
        ColMinRange,
        ColMinLevel,
        ColActLevel,
        ColMaxLevel,
        ColMaxRange,
        ColMinAlarm,
        ColMaxAlarm,
        ColUdp,
        ColMail,
        ColumnCount
    };

    RdmSensorTableModel(RdmControl *control, QObject *parent = nullptr);
    ~RdmSensorTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // GET SENSOR_VALUE with priority for all, the given (column 0) and the
    // polled rows.
    void refreshAllSensorValues();
    void refreshSelectedSensorValues(const QModelIndexList &indexes);
    void refeshPolledSensorValues();
    void setPolling(const QModelIndexList &indexes, bool on);

    // The sensor record of a row as the device holds it now; null when the
    // device no longer has it.
    RdmSensor *sensorAt(int row) const;

public slots:
    void sensorUpdated(RdmSensor *sensor);
    // A new or opened project deletes every device record.
    void rdmDeviceDataCleared();
    // A device or sub-device changed; its sensor records may be new.
    void recordUpdated(RdmSubDevice *record);

private:
    void addSensors(RdmDevice *device, quint16 subDevice);
    void refreshRow(int row);

    RdmControl *m_control;
    RdmContainer *m_container;
    RdmDeviceData *m_data;
    QStringList m_headers;
    QList<RdmDevice *> m_devices;
    QList<quint16> m_subDevices;
    QList<quint8> m_sensorNumbers;
    // The record each row is connected to; compared with the device's
    // current record, since a device that reports fewer sensors replaces them.
    QList<QPointer<RdmSensor>> m_sensors;
};
