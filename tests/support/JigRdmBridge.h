#pragma once

#include "ArtNetRecords.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QUdpSocket>
#include <functional>

class ArtNetTestNode;
class QNetworkDatagram;
class ScriptedArtNetNode;

// A test node of the jig turned into an RDM output, as the splitter tests
// turn test node 1: while its last setup form made a port an output with
// rdm "1", that port answers ArtTodRequest and ArtTodControl (flush) with the
// UIDs of the responders behind it (a ScriptedArtNetNode's, on physical port
// = node port + 1) and carries ArtRdm to them; the node then also answers
// ArtPoll and announces itself to the monitor when a form turns RDM on. Until
// then, and after a form without RDM, it speaks no RDM at all. The
// responders' node itself must not listen: its answers leave from the jig
// node's address.
class JigRdmBridge : public QObject
{
    Q_OBJECT
public:
    // broadcast: where the monitor's polls and ArtTodControl go (a socket on
    // one loopback address hears no broadcast).
    JigRdmBridge(ArtNetTestNode *node, ScriptedArtNetNode *responders, const QHostAddress &monitor,
                 const QHostAddress &broadcast, QObject *parent = nullptr);
    ~JigRdmBridge() override;

    // Binds the broadcast address on the Art-Net port.
    bool listen();

    bool rdmOn(int nodePort) const;
    bool anyRdm() const;
    // Runs before each ArtRdm is answered (the jig program reads the
    // operator's prompts there).
    void setBeforeRdm(std::function<void()> hook) { m_beforeRdm = std::move(hook); }

    // ArtRdm the RDM ports took, in arrival order.
    const QList<ArtRdm> &requests() const { return m_requests; }
    // ArtRdm that arrived while no port spoke RDM (dropped).
    int droppedRdm() const { return m_dropped; }
    int todRequests() const { return m_todRequests; }
    int todFlushes() const { return m_todFlushes; }
    // Forms that turned RDM on.
    int rdmForms() const { return m_rdmForms; }

private:
    void handle(const QNetworkDatagram &datagram);
    void setupApplied();
    QByteArray pollReply() const;
    QByteArray todData(int nodePort) const;
    void readBroadcast();

    ArtNetTestNode *m_node;
    ScriptedArtNetNode *m_responders;
    QHostAddress m_monitor;
    QHostAddress m_broadcast;
    QUdpSocket m_broadcastSocket;
    std::function<void()> m_beforeRdm;
    QList<ArtRdm> m_requests;
    int m_dropped = 0;
    int m_todRequests = 0;
    int m_todFlushes = 0;
    int m_rdmForms = 0;
};
