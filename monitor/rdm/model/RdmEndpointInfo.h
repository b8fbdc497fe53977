#pragma once

#include "Rdm.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QStringList>

class QDomDocument;
class QDomElement;
class QDomNode;
class RdmDevice;
class RdmSubDevice;

// One E1.37-7 endpoint of a gateway or splitter with the responders found
// behind it. Owned by its sub-device's endpoint map.
class RdmEndpointInfo : public QObject
{
    Q_OBJECT
public:
    RdmEndpointInfo(quint16 id, RdmDevice *device, RdmSubDevice *subDevice, QObject *parent = nullptr);

    // Values last requested by a SET, applied on its acknowledgement.
    bool pendingIdentify = false;
    QString pendingLabel;
    quint16 pendingUniverse = 0;
    Rdm::rdm_endpoint_mode pendingMode = Rdm::endpoint_mode_disabled;
    bool pendingRdmTrafficEnable = false;
    Rdm::rdm_discovery_state pendingDiscoveryState = Rdm::discovery_incomplete;
    bool pendingBackgroundDiscovery = false;
    quint8 pendingTiming = 0;

    quint16 getId() const { return m_id; }
    bool getIdentifyState() const { return m_identify; }
    QString getLabel() const { return m_label; }
    quint8 getActiveTiming() const { return m_activeTiming; }
    quint8 getNoTimings() const { return m_noTimings; }
    quint16 getUniverse() const { return m_universe; }
    bool getPhysical() const { return m_physical; }
    Rdm::rdm_endpoint_mode getMode() const { return m_mode; }
    // The RDM traffic flag (the start code filter flag in the draft numbering).
    bool getStartCodeFilterEnabled() const { return m_filterEnabled; }
    QByteArray getStartCodeFilter() const { return m_filter; }
    Rdm::rdm_discovery_state getDiscoveryState() const { return m_discoveryState; }
    quint16 getDevCount() const { return m_devCount; }
    bool getBackGroundDiscovery() const { return m_backgroundDiscovery; }
    bool getBackgroundDiscoverySupport() const { return m_backgroundDiscoverySupport; }
    quint32 getListChangeNumber() const { return m_listChangeNumber; }
    quint32 getListAgeTime() const { return m_listAgeTime; }
    QStringList getUidStringList() const { return m_uids; }
    RdmEndpointInfo *parentItem() const { return m_parentItem; }
    RdmDevice *device() const { return m_device; }
    RdmSubDevice *subDevice() const { return m_subDevice; }

    // These emit endpointUpdated only when the value changes.
    void setIdentifyState(bool v);
    void setLabel(const QString &v);
    void setActiveTiming(const unsigned char &v);
    void setUniverse(const unsigned short &v);
    void setPhysical(bool v);
    void setMode(const Rdm::rdm_endpoint_mode &v);
    void setStartCodeFilterEnabled(bool v);
    void setDiscoveryState(const Rdm::rdm_discovery_state &v);
    void setBackGroundDiscovery(bool v);
    void setBackgroundDiscoverySupport(bool v);

    void setNoTimings(const unsigned char &v) { m_noTimings = v; }
    void setDevCount(const unsigned short &v) { m_devCount = v; }
    void setListChangeNumber(const quint32 &v) { m_listChangeNumber = v; }
    void setListAgeTime(const quint32 &v) { m_listAgeTime = v; }
    void setStartCodeFilter(const QByteArray &v) { m_filter = v; }

    // Empties the responder list (count 0) and always signals.
    void clearUidList();
    // Appends a UID text not yet listed (exact comparison) and signals.
    void addUidToList(const QString &uid);
    // A null item never clears the parent.
    void setParentItem(RdmEndpointInfo *item);

    // The "Endpoint" element of the device schedule with one "device" child
    // per responder UID.
    QDomElement storeEndpoint(QDomDocument *doc) const;
    // Reads through the setters, so a restored endpoint announces what
    // changed; the responder count becomes the number of distinct UIDs.
    void loadEndpoint(QDomNode *node);

signals:
    void endpointUpdated(quint16 id);

private:
    template <typename T>
    void change(T &field, const T &value);

    quint16 m_id;
    bool m_identify = false;
    QString m_label;
    quint8 m_activeTiming = 0;
    quint8 m_noTimings = 0;
    quint16 m_universe = 0;
    bool m_physical = false;
    Rdm::rdm_endpoint_mode m_mode = Rdm::endpoint_mode_disabled;
    bool m_filterEnabled = false;
    QByteArray m_filter;
    Rdm::rdm_discovery_state m_discoveryState = Rdm::discovery_not_active;
    quint16 m_devCount = 0;
    bool m_backgroundDiscovery = false;
    bool m_backgroundDiscoverySupport = false;
    QStringList m_uids;
    // The same texts, for the duplicate check: a gateway may list tens of
    // thousands of responders.
    QSet<QString> m_uidSet;
    quint32 m_listChangeNumber = 0xFFFFFFFF;
    quint32 m_listAgeTime = 0;
    RdmEndpointInfo *m_parentItem = nullptr;
    RdmDevice *m_device;
    RdmSubDevice *m_subDevice;
};
