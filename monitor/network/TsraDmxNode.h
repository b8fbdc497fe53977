#pragma once

#include "TessaraDeviceTreeItem.h"

#include <QByteArray>
#include <QList>

class DmxPort;
class TsraNode;

// The DMX command part of one of the maker's DMX nodes: builds the node
// information, lock, level and outlet configuration requests, parses their
// replies into its ports, and is the tree item whose children are the ports.
class TsraDmxNode : public TessaraDeviceTreeItem
{
    Q_OBJECT
public:
    // A set-levels or set-locks request names 1 to this many channels.
    static constexpr int MaxChannelsPerRequest = 512;

    TsraDmxNode(TessaraDeviceTreeItem *parent, const unsigned char &portCount);
    ~TsraDmxNode() override;

    int childCount() const override;
    int columnCount() const override { return 2; }
    QVariant data(int column, int role) const override;
    TessaraDeviceTreeItem *child(int row) override;
    int row() const override;
    void doubleClicked() override { }
    void rightClicked() override { }

    // Binds this part to the node's session worker (the node must run one).
    void SetDmxNode(TsraNode *node);
    TsraNode *getNode() const { return m_node; }
    quint16 getWorkingFirmVer() const;
    quint8 getPortCount() const { return m_portCount; }

    DmxPort *getDmxPort(unsigned char index) const;
    QList<DmxPort *> getDmxPorts() const { return m_ports; }
    quint8 getDmxValue(unsigned char port, unsigned short index) const;

    // Node information, then the outlet configuration of every port.
    void UpdateInfo();

    // Each request is sent only while the node is connected; returns whether it was.
    bool DmxGetNodeInfo();
    bool DmxGetChannelLocks(unsigned char port);
    bool DmxGetChannelLevels(unsigned char port);
    // Also stores the levels in the port's table, sent or not.
    bool DmxSetChannelLevels(unsigned char port, QList<unsigned char> &levels, QList<unsigned short> &channels);
    bool DmxSetChannelLocks(
        unsigned char port, QList<unsigned char> &locks, QList<unsigned short> &channels, bool force);
    bool DmxGetOutletConfig(unsigned char port);

signals:
    void sendData(QByteArray frame);
    void dataChanged(TsraDmxNode *node, quint8 port);
    void nodeOutputPortDataChanged(TsraDmxNode *node);
    void getChannelLocksHandled(TsraDmxNode *node, quint8 port, bool ok);
    void setChannelLocksHandled(TsraDmxNode *node, quint8 port, bool ok, QList<quint16> list);
    void getChannelLevelsHandled(TsraDmxNode *node, quint8 port, bool ok);

public slots:
    void handleDmxGetNodeInfoReply(const QByteArray &payload, quint16 cls, quint16 version);
    void handleDmxGetChannelLocksReply(const QByteArray &payload, quint16 cls, quint16 version);
    void handleDmxSetChannelLocksReply(const QByteArray &payload, quint16 cls, quint16 version);
    void handleDmxGetChannelLevelsReply(const QByteArray &payload, quint16 cls, quint16 version);
    void handleDmxSetChannelLevelsReply(const QByteArray &payload, quint16 cls, quint16 version);
    void handleDmxGetOutletConfigReply(const QByteArray &payload, quint16 cls, quint16 version);
    void handleDmxSetOutletConfigReply(const QByteArray &payload, quint16 cls, quint16 version);

private:
    static bool isChannelCountValid(qsizetype count);
    static bool areChannelsValid(const QList<unsigned short> &channels);
    bool send(quint16 command, const QByteArray &payload);

    QList<DmxPort *> m_ports;
    TsraNode *m_node = nullptr;
    quint8 m_portCount;
};
