#pragma once

#include "ArtNetRecords.h"
#include "RdmPoolClock.h"
#include "WarningLimiter.h"

#include <QDateTime>
#include <QDomElement>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QVector>

#include <atomic>

class NetworkPeer;
class QDomDocument;
class RdmDevice;
class RdmSensor;
class RdmStatusMessage;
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
    // Caps on the devices that tables of devices from the network can
    // register, far above any real rig: past them new UIDs are ignored, with
    // one warning line a minute.
    static constexpr int MaxDevicesPerPort = 4096;
    static constexpr int MaxDevices = 16384;

    struct Limits
    {
        int devicesPerPort = MaxDevicesPerPort;
        int devices = MaxDevices;
    };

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
    // Whether one more device may be registered behind this port of the node
    // at address; warns (rate-limited) when not.
    bool admitRdmDevice(const QHostAddress &address, quint16 universe, quint8 port);
    // Rebinds a registered device to the node, port and universe that
    // reported it last.
    void moveRdmDevice(RdmDevice *device, NetworkPeer *peer, quint8 port, quint16 universe);
    // Whether the device is in the display list; the list model appends
    // through appendListed so that this stays a hash look-up.
    bool isListed(RdmDevice *device) const { return m_listed.contains(device); }
    void appendListed(RdmDevice *device);
    // Tests lower the caps.
    void setLimits(const Limits &limits) { m_limits = limits; }
    int deviceCount() const { return m_devList.size(); }
    // true: listed devices online; false: listed devices in unknown state.
    int onlineCount(bool online) const;
    // The display list; add to it only through appendListed.
    QList<RdmDevice *> *getRdmDevList() { return &m_devList; }
    QHash<QString, RdmDevice *> *getRdmDevHash() { return &m_devHash; }

    // Deletes every device and queued request, then signals.
    void clearData();

    // The devices the last opened project brought back, each read again
    // from the network: how many of them have answered or were found
    // offline since, of how many.
    struct RestoredProgress
    {
        int read = 0;
        int total = 0;
    };
    RestoredProgress restoredProgress() const;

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
    // The same over the port queues from *cursor on, at most `max` of them
    // looked at: the cursor moves past them, to -1 once the last was. A tick
    // taken in parts sees queues added or removed meanwhile at most once.
    QList<RdmPoolMessage *> takeDuePart(int *cursor, int max);
    void delayPoolMessages(const QHostAddress &address, quint16 universe, quint8 port, qint64 ms);
    int getRdmPoolCount() const;
    int getRdmMessageCount() const;
    void clearRdmPool();
    // The clock of the queue's holds; tests drive it.
    RdmPoolClock *poolClock() { return &m_clock; }

    // Writes folder/rdmschedule.xml; false when it could not be written.
    bool saveRdmDeviceData(const QString &folder);
    // Reads folder/rdmschedule.xml and recreates its devices on the nodes
    // the device store knows; false when it was missing, not XML or not an
    // RdmSchedule document. The whole file is read before a device is made.
    bool loadRdmDeviceData(const QString &folder);

    // Device logs: one file per UID in the RDM log folder, one "LogDev"
    // entry more per call, appended to the file in place.
    void logRdmDeviceFile(RdmDevice *device);
    // One entry more in the log of each device, made now from the devices
    // as they are and written on a thread of its own, so a snapshot of many
    // devices does not hold the GUI thread for their files.
    void snapshotDeviceLogs(const QList<RdmDevice *> &devices);
    // Returns once the entries of every snapshot so far are written.
    void waitForDeviceLogs();
    // Snapshots whose entries may wait for the log thread at once; past it a
    // snapshot's entries are dropped, with one warning line a minute (the
    // files cannot take them as fast as they come).
    static constexpr int MaxPendingLogSnapshots = 4;
    QDomElement logRdmDevice(RdmDevice *device, QDomDocument *doc);
    QDomElement logRdmSensor(quint8 sensorNumber, RdmSensor *sensor, QDomDocument *doc);
    QDomElement logRdmStatusMessage(RdmStatusMessage *message, QDomDocument *doc);
    // A new "RdmData" element of doc describing the registered devices; the
    // caller appends it.
    QDomElement logRdmProjectFile(QDomDocument *doc);
    // The log file of a UID text in folder ("7f-f3-00-12-34-56.xml").
    static QString deviceLogPath(const QString &folder, RdmDevice *device);

    // The HTML online status report of the registered devices.
    QString createOnlineLog() const;
    // Mails the report through the account of the Mail preferences. A call
    // while a mail is on its way returns at once.
    void sendRdmDeviceStatusMail();
    // How long each step of the mail may take; tests shorten it.
    static constexpr int MailStepTimeoutMs = 30000;
    void setMailStepTimeout(int ms) { m_mailStepTimeoutMs = ms; }
    bool isSendingMail() const { return m_sendingMail; }

    static QString fileName();

signals:
    void rdmDeviceAdded(RdmDevice *device);
    void rdmDeviceDataCleared();
    // A project brought count devices back; each is read again.
    void devicesRestored(int count);

private:
    // A node port: IPv4 address, universe and port number in one key.
    static quint64 portKey(const QHostAddress &address, quint16 universe, quint8 port);
    static quint64 portKey(const RdmDevice *device);
    void countDevice(RdmDevice *device);
    void uncountDevice(RdmDevice *device);
    void clearPollSensors();
    // The one place where a restored device's GET DEVICE_INFO is to be
    // queued: the controller's request builder is not part of the model.
    void requestRestoredDeviceInfo(RdmDevice *device);

    QHash<QString, RdmDevice *> m_devHash;
    // Registry keys of the devices the last project brought back.
    QStringList m_restored;
    QList<RdmDevice *> m_devList;
    // The members of m_devList, for the look-up per registration.
    QSet<RdmDevice *> m_listed;
    // Registered devices per node port, and the port each was counted on.
    QHash<quint64, int> m_portDevices;
    QHash<RdmDevice *, quint64> m_devicePorts;
    Limits m_limits;
    WarningLimiter m_portCapWarning;
    WarningLimiter m_deviceCapWarning;
    QHash<QHostAddress, RdmIpPool *> m_pools;
    // Every port queue of m_pools once, in creation order: the tick walks
    // this flat list instead of three levels of hash nodes.
    QVector<RdmPortPool *> m_portPools;
    QList<RdmPollSensor *> m_pollSensors;
    // Devices no longer registered but possibly still referred to.
    QSet<RdmDevice *> m_unregistered;
    RdmPoolClock m_clock;
    // The missing-folder box is shown once until a folder is set.
    bool m_logPathWarned = false;
    bool m_sendingMail = false;
    int m_mailStepTimeoutMs = MailStepTimeoutMs;
    std::atomic<int> m_pendingLogSnapshots{0};
    WarningLimiter m_logBacklogWarning;
    // Last: its end waits for the entries still being written.
    QThreadPool m_logWriter;
};
