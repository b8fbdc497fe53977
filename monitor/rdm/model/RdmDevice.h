#pragma once

#include "RdmSubDevice.h"
#include "T_Uid.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QString>

class NetworkPeer;
class QDomElement;
class RdmContainer;
class RdmStatusMessage;

// One RDM responder as seen through one port of one Art-Net node: its root
// record plus its UID, node, port, sub-devices, location, keep-alive state
// and status messages. Owned by the registry (RdmDeviceData).
class RdmDevice : public RdmSubDevice
{
    Q_OBJECT
public:
    enum OnlineState { StateError = 0, StateUnknown = 1, StateOnline = 2, StateOffline = 3 };

    RdmDevice(NetworkPeer *peer, quint8 port, quint16 universe, const QString &uidText, const T_Uid &uid,
              QObject *parent = nullptr);
    ~RdmDevice() override;

    // The three model labels live once per model in RdmContainer; the first
    // text stored for a model stays. The setters emit nothing.
    void setModelDescription(const QString &text) override;
    QString getModelDescription() const override;
    void setManLabel(const QString &text) override;
    // Without a stored label: "ESTA: 0x" and the manufacturer id.
    QString getManLabel() const override;
    void setSoftVerLabel(const QString &text) override;
    QString getSoftVerLabel() const override;
    // Also marks the device online: it answered.
    void setIdentifyState(bool on) override;

    // Stores node, port and universe again and recomputes the outlet number.
    void update(NetworkPeer *peer, quint8 port, quint16 universe);

    QString getUid() const { return m_uidText; }
    T_Uid *getRdmUid() { return &m_uid; }
    NetworkPeer *getNetworkPeer() const { return m_peer; }
    // The node's address as text and as the destination of ArtRdm packets;
    // null without a node.
    QString getPeerIp() const;
    QHostAddress getPeerHost() const;
    quint8 getPortNo() const { return m_port; }
    void setPortNo(quint8 port) { m_port = port; }
    // The port as the user sees it, with the node's bind offset.
    quint8 getOutletNo() const { return m_outlet; }
    // A restored device keeps its saved outlet (bind offset included) until
    // the node's table of devices brings the real port.
    void setOutletNo(quint8 outlet) { m_outlet = outlet; }
    quint16 getUniverse() const { return m_universe; }

    // Known sub-devices plus those still to find.
    quint16 getSubDeviceCount() const;
    quint16 getNoSubDevToFind() const { return m_toFind; }
    RdmSubDevice *getSubDevice(quint16 n);
    quint16 getSubDeviceId(RdmSubDevice *s) const;
    QList<quint16> getSubDeviceIdList() const { return m_subDevices.keys(); }
    // A count other than the current one forgets every known sub-device
    // (subDevicesAboutToBeRemoved first, so views let go of them); the same
    // count keeps them and the number still to find.
    void setSubDeviceCount(quint16 n);
    // Announced with subDeviceListChanged.
    void addSubDevice(quint16 n);

    QString getLocation() const { return m_location; }
    // Emits only when the text changes.
    void setLocation(const QString &text);

    // Splitters before software version 6 speak the pre-approval E1.37-7 ids.
    bool useApproved_E1_37_7_Version() const;
    bool isKestrix() const { return modelIsKestrix(getDeviceModelId()); }
    bool isCorvaneDevice() const { return uidIsCorvane(&m_uid); }

    // DMX_BLOCK_ADDRESS: lays the known sub-devices out from baseAddress in
    // ascending number until footprintSum slots are used.
    void setDmxBlockAddress(quint16 footprintSum, quint16 baseAddress);

    quint8 getExpectedTransNo() const { return m_expectedTransNo; }
    void setExpectedTransNo(quint8 n) { m_expectedTransNo = n; }
    Rdm::rdm_status_type getStatusType() const { return m_statusType; }
    void setStatusType(Rdm::rdm_status_type t) { m_statusType = t; }

    // Ids whose STATUS_ID_DESCRIPTION request is queued; getStatusId takes
    // the first (0 when none).
    void setStatusId(quint16 id, bool front);
    quint16 getStatusId();

    // Takes ownership; keeps the newest maxStatusMessagesPerDevice.
    void addStatusMessage(RdmStatusMessage *m);
    QList<RdmStatusMessage *> getStatusMessages() const { return m_statusMessages; }
    void clearStatusMessages();

    int getOnlineState() const { return m_onlineState; }
    // Called on every keep-alive tick: non-zero asks for a poll. While a
    // request for the device still waits in the queue it answers 0 and
    // changes nothing, so a busy port does not take answering devices offline.
    quint8 checkKeepAliveStatus();
    // A response arrived.
    void clearAliveStatus();

    // Requests of this device waiting in the queue, kept by the queue.
    int waitingRequestCount() const { return m_waitingRequests; }
    void requestQueued() { ++m_waitingRequests; }
    void requestLeftQueue() { --m_waitingRequests; }

    // The device's "RdmDevice" element of the device schedule, not attached.
    QDomElement storeRdmDevice(QDomDocument *doc) const;
    // Reads the root record, the location and the sub-devices of an
    // "RdmDevice" element.
    void loadRdmDevice(QDomNode *node);

    // Sub-device numbers a responder can announce.
    static constexpr quint16 MaxSubDevice = 512;

signals:
    void addMessage(RdmStatusMessage *message);
    // Every sub-device record is about to be deleted; they are still alive.
    void subDevicesAboutToBeRemoved(RdmDevice *device);
    // Sub-device records were deleted or one was added.
    void subDeviceListChanged(RdmDevice *device);

private:
    void markOnline();

    QString m_uidText;
    T_Uid m_uid;
    NetworkPeer *m_peer = nullptr;
    quint8 m_port = 0;
    quint8 m_outlet = 0;
    quint16 m_universe = 0;
    QHash<quint16, RdmSubDevice *> m_subDevices;
    quint16 m_toFind = 0;
    QString m_location;
    int m_onlineState = StateUnknown;
    quint8 m_keepAlive = 0;
    // Written together when the queue hands out a request: one cache line.
    quint8 m_expectedTransNo = 0;
    int m_waitingRequests = 0;
    Rdm::rdm_status_type m_statusType = Rdm::status_none;
    QList<quint16> m_statusIds;
    QList<RdmStatusMessage *> m_statusMessages;
    RdmContainer *m_container;
};
