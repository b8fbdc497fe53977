#pragma once

#include "ArtNetRecords.h"
#include "MessageType.h"
#include "TessaraDetect.h"
#include "TessaraDeviceTreeItem.h"
#include "WarningLimiter.h"

#include <QByteArray>
#include <QDateTime>
#include <QDomElement>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class ArtNetUniverseData;
class ArtNetUniverseItem;
class NetworkDevice;
class NetworkPeer;
class QDomDocument;
class QDomNode;
class QStaticText;
class QTimer;

// The live store of what the monitor heard on the lighting network: the tree
// of physical devices (root of the device tree) and the received Art-Net
// universes with the level texts their views draw.
class NetworkDeviceData : public TessaraDeviceTreeItem
{
    Q_OBJECT
public:
    static constexpr int ArtNetTimerMs = 2000;
    static constexpr int KeepAliveTimerMs = 10000;
    // The program's ArtCommand manufacturer for the node trigger.
    static constexpr quint16 TriggerEstaMan = 0x7FF3;
    // The highest universe a trigger names: the 15 bits of an Art-Net
    // port-address (Net, Sub-Net, Universe).
    static constexpr int MaxTriggerUniverse = 0x7FFF;
    // Newest discovery protocol version understood.
    static constexpr quint16 MaxTessaraVersion = 4;
    // Caps on what unauthenticated datagrams can make the store create, far
    // above any real rig: past them new devices, addresses and session nodes
    // are dropped, with one warning line a minute.
    static constexpr int MaxDevices = 4096;
    static constexpr int MaxAddressesPerDevice = 256;
    static constexpr int MaxSessionThreads = 1024;
    // Rows of the universe list (source and port-address pairs): one ArtDmx
    // from each of thousands of forged sources would otherwise each add one.
    static constexpr int MaxUniverses = 4096;
    // The shortest time between two changes of model at one address: each
    // change rebuilds the node and its session, so a device announcing
    // itself as one model and then another at will is followed at this rate
    // (one warning line a minute past it).
    static constexpr int ModelChangeIntervalMs = 1000;
    // Art-Net records (one per OEM code) at one address: a real node answers
    // with one, a computer running several Art-Net programs with a few.
    static constexpr int MaxArtNetRecordsPerAddress = 16;

    struct Limits
    {
        int devices = MaxDevices;
        int addressesPerDevice = MaxAddressesPerDevice;
        int sessionThreads = MaxSessionThreads;
        int universes = MaxUniverses;
        int modelChangeIntervalMs = ModelChangeIntervalMs;
        int artNetRecordsPerAddress = MaxArtNetRecordsPerAddress;
    };

    using Clock = std::function<QDateTime()>;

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

    // Universes over all sources.
    int universeCount() const { return int(m_universeRows.size()); }
    // Universes of the sources in arrival order up to and including source.
    int universeCount(const QHostAddress &source) const;
    // Sources in arrival order, each source's universes in arrival order: a
    // new universe's row is the one announced, and rows keep their universe
    // until the universes are cleared.
    ArtNetUniverseItem *getArtNetUniverseByIndex(int index) const { return m_universeRows.value(index); }
    ArtNetUniverseData *getArtNetUniverseData(const QHostAddress &source) const { return m_universes.value(source); }
    void clearAllUniverses();
    void lampIdSelectionChanged(QList<unsigned int> lampIds);

    // The 768 level texts: decimal, hexadecimal and percent, by mode * 256 + level.
    QList<QStaticText *> *levelTexts() { return &m_levelTexts; }
    // The kind text of a log line for an ArtPollReply Style byte.
    QString styleName(quint8 style) const;

    // Writes folder/networkdata.xml; false when it could not be written.
    bool saveNetworkDeviceData(const QString &folder);
    // Reads folder/networkdata.xml and adds its devices and addresses; false
    // when missing, not XML or not a NetworkData document.
    bool loadNetworkDeviceData(const QString &folder);
    QDomElement storeNetworkDevices(QDomDocument *doc) const;
    void loadNetworkDevices(QDomNode *node);
    // The "NetworkData" element of the project log, built in doc.
    QDomElement logData(QDomDocument *doc);

    // Whether a newly discovered node is asked for its table of RDM devices.
    bool getTodEnabled() const { return m_getTod; }

    // Ends what the store runs (per-node threads); before the application
    // object goes. Calling it again does nothing.
    void shutdown();

    static QString fileName();

    // Tests lower the caps.
    void setLimits(const Limits &limits) { m_limits = limits; }
    const Limits &limits() const { return m_limits; }

    // The time the Art-Net records are aged against; tests set their own.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    const Clock &clock() const { return m_clock; }
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

signals:
    void sendArtNetLogMessage(QString message, QString source, MessageType type, QString kind);
    void artNetUniverseAdded(int index);
    void dataChanged(TessaraDeviceTreeItem *item, int row);
    // The cells of device rows first..last, columns firstColumn..lastColumn,
    // changed (the periodic refresh).
    void deviceRowsChanged(int first, int last, int firstColumn, int lastColumn);
    void tessaraItemAdded(TessaraDeviceTreeItem *item);
    // A device's address is about to get another node, and has it (see
    // NetworkDevice).
    void nodeAboutToChange(TessaraDeviceTreeItem *peer);
    void nodeChanged(TessaraDeviceTreeItem *peer);
    // Devices are about to be restored from a project, over those there are:
    // rows change anywhere in the tree.
    void devicesAboutToBeRestored();
    void requestArtTod(QList<quint8> addresses, quint8 net, QHostAddress address);
    void sendUdpMessage(QByteArray message, QHostAddress address);
    void sendArtCommand(ArtCommand command, QHostAddress address);

public slots:
    void processArtPollReply(ArtPollReply reply, QHostAddress sender, quint16 port);
    void processTessaraDetect(const TessaraDetect &detect, const QHostAddress &sender);
    void processArtDmx(ArtDmx dmx, QHostAddress sender, quint16 port);
    void processUdpNodeMsg(QStringList fields, QHostAddress sender);
    void processLoopwayData(QString mac, QHostAddress address, QString name);
    void handleSettingsChanged();
    void handleTessaraItemAdded(TessaraDeviceTreeItem *item);
    void handleSendArtNetLogMessage(QString message, QString source, MessageType type, quint8 style);
    void ArtNetTimerTimedOut();
    void keepAlive();

private:
    void readSettings();
    void checkForRdmTod(const _ArtPollReply &reply, const QHostAddress &sender);
    void processTrigger(const QStringList &fields, const QHostAddress &sender);
    void reply(const QString &text, const QHostAddress &sender);
    void watchDevice(NetworkDevice *device);
    // Appends a device and indexes it and its addresses.
    void addDevice(NetworkDevice *device);
    void indexPeer(NetworkPeer *peer);
    // Whether the node at this address may be rebuilt for another model now;
    // warns (rate-limited) when not.
    bool admitModelChange(NetworkPeer *peer);
    // Whether one more device, address of device, or node object may be
    // made; warns (rate-limited) when not.
    bool admitDevice();
    bool admitAddress(const NetworkDevice *device, const QHostAddress &ip);
    // Whether the address may take one more Art-Net record (a new OEM code).
    bool admitRecord(const NetworkDevice *device, const QHostAddress &ip);
    bool admitNode();
    bool admitUniverse();
    void connectLog(NetworkPeer *peer);
    static TessaraDetect makeDetect(quint16 model, const QHostAddress &ip, const quint8 *mac);
    void makeLevelTexts();

    QList<NetworkDevice *> m_devices;
    // Look-ups per datagram: the device by MAC text, the addresses by IPv4
    // address (several devices may share one).
    QHash<QString, NetworkDevice *> m_deviceByMac;
    QMultiHash<quint32, NetworkPeer *> m_peersByIpv4;
    QHash<QHostAddress, ArtNetUniverseData *> m_universes;
    QList<ArtNetUniverseData *> m_universeSources; // arrival order
    // Every universe in row order, so that the universe list's look-ups per
    // row and its count do not walk the sources.
    QVector<ArtNetUniverseItem *> m_universeRows;
    QTimer *m_artNetTimer = nullptr;
    QTimer *m_keepAliveTimer = nullptr;
    QStringList m_styleNames;
    QList<QStaticText *> m_levelTexts;
    bool m_getTod = false;
    bool m_shutDown = false;
    Clock m_clock;
    Limits m_limits;
    WarningLimiter m_deviceCapWarning;
    WarningLimiter m_addressCapWarning;
    WarningLimiter m_recordCapWarning;
    WarningLimiter m_threadCapWarning;
    WarningLimiter m_universeCapWarning;
    WarningLimiter m_modelChangeWarning;
};
