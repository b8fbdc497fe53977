#pragma once

#include "ArtNetRecords.h"
#include "MessageType.h"
#include "TessaraDetect.h"
#include "TessaraDeviceTreeItem.h"

#include <QDateTime>
#include <QDomElement>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QString>

class ArtNetDeviceData;
class QDomDocument;
class NodeProfileList;
class PellionReset;
class StramorLoadMonitor;
class StramorProfileList;
class QDomNode;
class TsraNode;

// One IP address of a physical device: the Art-Net node records heard from
// it, one per OEM code, and at most one node object of the maker's protocol.
// A row of the device tree below its device.
class NetworkPeer : public TessaraDeviceTreeItem
{
    Q_OBJECT
public:
    // The kind of a model id: 0 switch, 1 node, 2 Pellion or Brannic, 3 other.
    enum DeviceType : quint8 { SwitchType = 0, NodeType = 1, PellionType = 2, OtherType = 3 };
    static quint8 getDeviceType(quint16 modelId);

    // An address without records (as restored from a project file).
    NetworkPeer(TessaraDeviceTreeItem *parent, const QHostAddress &ip);
    NetworkPeer(TessaraDeviceTreeItem *parent, const QHostAddress &ip, const _ArtPollReply &reply);
    NetworkPeer(TessaraDeviceTreeItem *parent, const QHostAddress &ip, const TessaraDetect &detect);
    ~NetworkPeer() override;

    // The record of the reply's OEM code takes the reply; a new code gets a
    // new record.
    void createArtNetDeviceData(const _ArtPollReply &reply);
    // For code 0 the first record in hash order.
    ArtNetDeviceData *getArtNetDeviceData(const quint16 &oem) const;
    // Makes the node object of the detect's model id; false (and no node
    // object) for a model without one. The caller has disposed of an old one.
    bool createTessaraDeviceData(const TessaraDetect &detect);
    TsraNode *getTessaraDeviceData() const { return m_node; }
    // Hands the node object over (it is deleted later), leaving none.
    TsraNode *takeTessaraDeviceData();
    // Milliseconds since the node object was last replaced by one of another
    // model; -1 when it never was.
    qint64 msSinceModelChange() const { return m_modelChange.isValid() ? m_modelChange.elapsed() : -1; }
    void markModelChange() { m_modelChange.start(); }
    const QHash<quint16, ArtNetDeviceData *> &getArtNetDeviceDataHash() const { return m_artNetData; }
    QHostAddress getIp() const { return m_ip; }
    // The MAC of the device this address belongs to; empty when unknown.
    QString deviceMac() const;
    // Short names of the records joined with " / ".
    QString getShortNames() const;
    // Whether a double click opens the device's web page.
    bool hasWebPage() const;
    // The entries of the context menu of a connected node (untranslated).
    QStringList contextMenuEntries() const;
    PellionReset *getPellionReset() const { return m_resetWindow; }
    StramorLoadMonitor *getStramorLoadMonitor() const { return m_loadMonitor; }

    // The profile windows of a switch or node at this address, made once
    // (without showing them) and kept until the address goes.
    void createStramorProfileList();
    StramorProfileList *getStramorProfileList() const { return m_stramorProfileList; }
    void createNodeProfileList();
    NodeProfileList *getNodeProfileList() const { return m_nodeProfileList; }

    // Ages the records against the store's clock; a record silent for longer
    // than its time-out goes offline and is reported "failed".
    void ArtNetTimerTimedOut();
    void ArtNetTimerTimedOut(const QDateTime &now);

    QDomElement storeNetworkPeer(QDomDocument *doc) const;
    void loadNetworkPeer(QDomNode *node);
    QDomElement logData(QDomDocument *doc) const;

    int childCount() const override;
    int columnCount() const override;
    QVariant data(int column, int role) const override;
    TessaraDeviceTreeItem *child(int row) override;
    int row() const override;
    void doubleClicked() override;
    void rightClicked() override;

public slots:
    // Shows the switch's load monitor, made on first use with the node's
    // model id.
    void openStramorLoadMonitor();
    // Create the window when needed, then show, raise and activate it.
    void openStramorProfileList();
    void openNodeProfileList();
    // Shows the reset window of this device's MAC address, made on first use.
    void resetPellion();

signals:
    void sendArtNetLogMessage(QString message, QString source, MessageType type, quint8 style);

private:
    void addRecord(const _ArtPollReply &reply);

    const QHostAddress m_ip;
    QHash<quint16, ArtNetDeviceData *> m_artNetData;
    TsraNode *m_node = nullptr;
    QElapsedTimer m_modelChange;
    PellionReset *m_resetWindow = nullptr;
    StramorLoadMonitor *m_loadMonitor = nullptr;
    StramorProfileList *m_stramorProfileList = nullptr;
    NodeProfileList *m_nodeProfileList = nullptr;
};
