#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QStringList>

class QUdpSocket;

// Text command channel: "|"-separated commands arrive on UDP 51000 and are
// handed to the RDM controller or the device store by their first field;
// every answer goes to port 51001 of the address it is meant for.
//
// Commands are taken only from senders on the allow-list (settings group
// "Network", key "commandAllowList": IPv4 addresses or a.b.c.d/len subnets).
// An absent or empty list means this computer only: its loopback and its own
// interface addresses. Others are dropped unanswered, reported once each.
class UdpMessageEngine : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kCommandPort = 51000;
    static constexpr quint16 kAnswerPort = 51001;

    static const char *const kAllowListGroup;
    static const char *const kAllowListKey;

    explicit UdpMessageEngine(const QHostAddress &address, QObject *parent = nullptr);
    ~UdpMessageEngine() override;

    QHostAddress address() const { return m_address; }
    quint16 port() const { return m_port; }

    // Whether a command from this sender would be carried out.
    bool acceptsSender(const QHostAddress &sender) const;
    // One datagram as the read pass hands it on; the fuzz target feeds the
    // engine through it without a socket.
    void processDatagram(const QByteArray &datagram, const QHostAddress &sender);

public slots:
    // Binds any IPv4 address on `port`; false when the bind fails.
    bool connectSocket(quint16 port = kCommandPort);
    void sendMessage(const QByteArray &message, const QHostAddress &address);
    void readPendingDatagrams();
    // Re-reads the allow-list and this computer's addresses.
    void reloadAllowList();

signals:
    void receivedRdmMessage(const QStringList &fields, const QHostAddress &sender);
    void receivedProjectMessage(const QStringList &fields, const QHostAddress &sender);
    void receivedNodeMessage(const QStringList &fields, const QHostAddress &sender);

private:

    QUdpSocket *m_socket = nullptr;
    QHostAddress m_address;
    quint16 m_port = kCommandPort;

    QList<QPair<QHostAddress, int>> m_allowed;  // empty: this computer only
    QList<QHostAddress> m_ownAddresses;
    QSet<quint32> m_reportedSenders;
};
