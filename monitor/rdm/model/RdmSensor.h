#pragma once

#include <QObject>

class QDomDocument;
class QDomElement;
class QDomNode;
class RdmSensorDef;

// The last reported values of one sensor of one sub-device, with the user's
// alarm limits and flags. Owned by its sub-device.
class RdmSensor : public QObject
{
    Q_OBJECT
public:
    RdmSensor();

    short getPresentVal() const { return m_presentVal; }
    short getMinVal() const { return m_minVal; }
    short getMaxVal() const { return m_maxVal; }
    short getRecVal() const { return m_recVal; }
    short getMinAlarm() const { return m_minAlarm; }
    short getMaxAlarm() const { return m_maxAlarm; }
    bool getPolling() const { return m_polling; }
    bool udpAlarm() const { return m_udpAlarm; }
    bool mailAlarm() const { return m_mailAlarm; }
    bool getUpdated() const { return m_updated; }
    // Shared, not owned; null until linked.
    RdmSensorDef *getDefinition() const { return m_definition; }

    void setPresentVal(short v);
    // The alarm limits follow the detected extremes.
    void setMinVal(short v);
    void setMaxVal(short v);
    void setRecVal(short v) { m_recVal = v; }
    void setMinAlarm(short v) { m_minAlarm = v; }
    void setMaxAlarm(short v) { m_maxAlarm = v; }
    void setPolling(bool v) { m_polling = v; }
    void setUdpAlarm(bool v) { m_udpAlarm = v; }
    void setMailAlarm(bool v) { m_mailAlarm = v; }
    void setUpdated(bool v) { m_updated = v; }
    void setDefinition(RdmSensorDef *def) { m_definition = def; }

    // A SENSOR_VALUE report: stores all four values, moves the alarm limits
    // to the detected extremes and emits sensorUpdated.
    void updateValues(short present, short lowest, short highest, short recorded);

    // The "Sensor" element of the device schedule, without its "id" (the
    // record's writer adds it).
    QDomElement storeSensor(QDomDocument *doc) const;
    // Links the definition the per-model knowledge holds for the element's
    // "defId", "defSubDev" and "id", then reads values, limits and flags.
    void loadSensor(QDomNode *node);

signals:
    void sensorUpdated(RdmSensor *sensor);

private:
    short m_presentVal = 0;
    short m_minVal = 0;
    short m_maxVal = 0;
    short m_recVal = 0;
    RdmSensorDef *m_definition = nullptr;
    short m_minAlarm = 0;
    short m_maxAlarm = 0;
    bool m_polling = false;
    bool m_udpAlarm = false;
    bool m_mailAlarm = false;
    bool m_updated = false;
};
