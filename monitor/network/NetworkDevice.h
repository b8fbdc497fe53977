#pragma once

#include "ArtNetRecords.h"
#include "TessaraDetect.h"
#include "TessaraDeviceTreeItem.h"

#include <QDomElement>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QString>

class ArtNetDeviceData;
class NetworkPeer;
class QDomDocument;
class QDomNode;
class TsraNode;

// One physical device, keyed by its MAC text, with one address item per IP
// address it was heard at. A row of the device tree below the store.
class NetworkDevice : public TessaraDeviceTreeItem
{
    Q_OBJECT
public:
    // The maker's IEEE OUI, the first three bytes of its MAC addresses.
    static const char *const kMakerOui;

    // No addresses (as restored from a project file).
    NetworkDevice(TessaraDeviceTreeItem *parent, const QString &mac);
    // One address holding one record made from the reply; not announced.
    NetworkDevice(TessaraDeviceTreeItem *parent, const QString &mac, const QHostAddress &ip,
                  const _ArtPollReply &reply);
    // One address holding the node object of the detect's model; not announced.
    NetworkDevice(TessaraDeviceTreeItem *parent, const QString &mac, const QHostAddress &ip,
                  const TessaraDetect &detect);
    ~NetworkDevice() override;

    void createArtNetDeviceData(const QHostAddress &ip, const _ArtPollReply &reply, bool announce);
    // Gives the address a node object of the detect's model, replacing one
    // of another model (the new one starts connected).
    void createTessaraDeviceData(const QHostAddress &ip, const TessaraDetect &detect, bool announce);
    TsraNode *getTessaraDeviceData(const QHostAddress &ip) const;

    NetworkPeer *getPeer(const QHostAddress &ip) const;
    ArtNetDeviceData *getArtNetDeviceData(const QHostAddress &ip, const quint16 &oem) const;
    QList<NetworkPeer *> getPeerData() const { return m_peers; }
    QString getMacAddress() const { return m_mac; }
    int getIndexOfPeer(const NetworkPeer *peer) const;
    quint16 getModelId() const { return m_modelId; }

    // Column 0: the model's name (role 0) or tool tip (role 3).
    QVariant getDeviceInfo(int role) const;
    QString findDeviceName() const;
    QString getDeviceToolTipInfo() const;
    // The resource name of the status icon, and the icon.
    QString getOnlineStatusIconName() const;
    QVariant getOnlineStatusIcon() const;
    QString getShortNames() const;
    // The columns whose text or icon differs from what the last call saw:
    // bit 0 for column 0, bit 1 for column 1 (both at the first call).
    int takeChangedColumns();

    QDomElement storeNetworkDevice(QDomDocument *doc) const;
    void loadNetworkDevice(QDomNode *node);
    QDomElement logData(QDomDocument *doc) const;

    int childCount() const override;
    int columnCount() const override;
    QVariant data(int column, int role) const override;
    TessaraDeviceTreeItem *child(int row) override;
    int row() const override;
    void doubleClicked() override;
    void rightClicked() override;

signals:
    void tessaraItemAdded(TessaraDeviceTreeItem *item);
    // Every address added, announced or not; the store indexes it.
    void peerAdded(NetworkPeer *peer);
    // An address's node is about to be replaced (a model change) or made
    // (an Art-Net address turning out to be a node of the maker's), and then
    // is: the rows below the address change between the two.
    void nodeAboutToChange(TessaraDeviceTreeItem *peer);
    void nodeChanged(TessaraDeviceTreeItem *peer);

private:
    void addPeer(NetworkPeer *peer);

    const QString m_mac;
    QList<NetworkPeer *> m_peers;
    // The IPv4 addresses of m_peers: a datagram's address is found by one
    // look-up, not a walk over the device's addresses.
    QHash<quint32, NetworkPeer *> m_peerByIpv4;
    quint16 m_modelId = 0;
    // What takeChangedColumns last saw.
    QString m_seenName;
    QString m_seenIcon;
    QString m_seenShortNames;
    bool m_seen = false;
    QString m_location;
    QString m_group;
};
