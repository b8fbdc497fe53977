#pragma once

#include "ArtNetRecords.h"
#include "TessaraDeviceTreeItem.h"

#include <QByteArray>
#include <QDomElement>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class NetworkDevice;
class NetworkPeer;
class QDomDocument;

// The live store of what the monitor heard on the lighting network: the tree
// of physical devices and the received Art-Net universes. This is its frame:
// the devices, universes and their timers arrive with the network engines;
// until then the store holds nothing and its project file only its skeleton.
class NetworkDeviceData : public TessaraDeviceTreeItem
{
    Q_OBJECT
public:
    NetworkDeviceData();
    ~NetworkDeviceData() override;

    // The root of the device tree: one child per physical device.
    int childCount() const override;
    int columnCount() const override;
    QVariant data(int column, int role) const override;
    TessaraDeviceTreeItem *child(int row) override;
    int row() const override;
    void doubleClicked() override;
    void rightClicked() override;

    // The device with exactly this MAC text, or null.
    NetworkDevice *getNetworkDevice(const QString &mac) const;
    QStringList getMacList() const;
    int getIndexOfNetworkDevice(const NetworkDevice *device) const;
    // The address item of this IPv4 address when exactly one device has it.
    NetworkPeer *getUniquePeer(const QHostAddress &address) const;

    int universeCount() const;
    int universeCount(const QHostAddress &source) const;
    void clearAllUniverses();
    void lampIdSelectionChanged(QList<unsigned int> lampIds);

    // Writes folder/networkdata.xml; false when it could not be written.
    bool saveNetworkDeviceData(const QString &folder);
    // Reads folder/networkdata.xml; false when missing, not XML or not a
    // NetworkData document.
    bool loadNetworkDeviceData(const QString &folder);
    // The "NetworkData" element of the project log, built in doc.
    QDomElement logData(QDomDocument *doc);

    // Whether a newly discovered node is asked for its table of RDM devices.
    bool getTodEnabled() const { return m_getTod; }

    // Ends what the store runs (per-node threads); before the application
    // object goes. Calling it again does nothing.
    void shutdown();

    static QString fileName();

signals:
    void artNetUniverseAdded(int index);
    void dataChanged(TessaraDeviceTreeItem *item, int row);
    void tessaraItemAdded(TessaraDeviceTreeItem *item);
    void requestArtTod(QList<quint8> addresses, quint8 net, QHostAddress address);
    void sendUdpMessage(QByteArray message, QHostAddress address);
    void sendArtCommand(ArtCommand command, QHostAddress address);

public slots:
    // Input of the engines; dropped until the device tree exists.
    void processArtPollReply(ArtPollReply reply, QHostAddress sender, quint16 port);
    void processArtDmx(ArtDmx dmx, QHostAddress sender, quint16 port);
    void processUdpNodeMsg(QStringList fields, QHostAddress sender);
    void processLoopwayData(QString mac, QHostAddress address, QString name);
    void handleSettingsChanged();

private:
    void readSettings();

    bool m_getTod = false;
};
