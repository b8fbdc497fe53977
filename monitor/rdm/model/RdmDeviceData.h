#pragma once

#include "ArtNetRecords.h"
#include "RdmPoolClock.h"

#include <QDateTime>
#include <QDomElement>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

class QDomDocument;
class RdmDevice;
class RdmIpPool;
class RdmPollSensor;
class RdmPoolMessage;
class RdmPortPool;

// The registry of RDM root devices by UID text, their display order, the
// sensors the snapshot tick reads, and the outgoing request queue per node
// address, universe and port.
class RdmDeviceData : public QObject
{
    Q_OBJECT
public:
    RdmDeviceData();
    ~RdmDeviceData() override;

    RdmDevice *getRdmDevice(const QString &uid) const;
    RdmDevice *getRdmDevice(int index) const;
    int getRdmDevIndex(RdmDevice *device) const;
    int getRdmDevIndex(const QString &uid) const;
    // Registers (or re-registers) the device under uid and owns it. A device
    // not yet listed is announced with rdmDeviceAdded; when no receiver lists
    // it, the registry appends it itself.
    void addRdmDevice(const QString &uid, RdmDevice *device);
    // Unregisters the device; it stays alive until clearData, since queued
    // requests and views may still refer to it.
    void removeRdmDevice(RdmDevice *device);
    int deviceCount() const { return m_devList.size(); }
    // true: listed devices online; false: listed devices in unknown state.
    int onlineCount(bool online) const;
    QList<RdmDevice *> *getRdmDevList() { return &m_devList; }
    QHash<QString, RdmDevice *> *getRdmDevHash() { return &m_devHash; }

    // Deletes every device and queued request, then signals.
    void clearData();

    const QList<RdmPollSensor *> &rdmPollSensList() const { return m_pollSensors; }
    void updateRdmPollSensorList();

    // Request queue. A request for a device goes to its node, universe and
    // port; one without a device is copied to every existing port.
    void addRdmPoolMessage(RdmDevice *device, _ArtRdm *packet, bool priority, bool check);
    void addRdmPoolMessage(const QHostAddress &address, quint16 universe, quint8 port, RdmPoolMessage *message,
                           bool priority);
    void addRdmPoolMessageToAll(RdmPoolMessage *message, bool priority);
    RdmIpPool *getRdmIpPool(const QHostAddress &address) const { return m_pools.value(address); }
    // At most one due request per port; the caller owns them.
    QList<RdmPoolMessage *> getRdmPoolMessages(const QDateTime &now);
    void delayPoolMessages(const QHostAddress &address, quint16 universe, quint8 port, qint64 ms);
    int getRdmPoolCount() const;
    int getRdmMessageCount() const;
    void clearRdmPool();
    // The clock of the queue's holds; tests drive it.
    RdmPoolClock *poolClock() { return &m_clock; }

    // Writes folder/rdmschedule.xml; false when it could not be written.
    bool saveRdmDeviceData(const QString &folder);
    // Reads folder/rdmschedule.xml; false when it was missing, not XML or not
    // an RdmSchedule document.
    bool loadRdmDeviceData(const QString &folder);

    // A new "RdmData" element of doc describing the registered devices; the
    // caller appends it.
    QDomElement logRdmProjectFile(QDomDocument *doc);

    static QString fileName();

signals:
    void rdmDeviceAdded(RdmDevice *device);
    void rdmDeviceDataCleared();

private:
    void clearPollSensors();

    QHash<QString, RdmDevice *> m_devHash;
    QList<RdmDevice *> m_devList;
    QHash<QHostAddress, RdmIpPool *> m_pools;
    // Every port queue of m_pools once, in creation order: the tick walks
    // this flat list instead of three levels of hash nodes.
    QVector<RdmPortPool *> m_portPools;
    QList<RdmPollSensor *> m_pollSensors;
    // Devices no longer registered but possibly still referred to.
    QList<RdmDevice *> m_unregistered;
    RdmPoolClock m_clock;
};
