#pragma once

#include "ArtNetRecords.h"
#include "TessaraDetect.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>

class QUdpSocket;

// Discovery half of the maker's node protocol: hears the nodes' discovery
// datagrams on UDP 7362 and announces this program (model 35) every 2000 ms.
class TessaraEngine : public QObject
{
    Q_OBJECT
public:
    static constexpr int HeartbeatIntervalMs = 2000;

    explicit TessaraEngine(const QHostAddress &ip);
    ~TessaraEngine() override;

    void setNetMask(const QString &mask);
    // Empty text: the limited broadcast address.
    void setBcast(const QString &bcast);
    // Fills the heartbeat's MAC from "aa:bb:cc:dd:ee:ff" and starts the heartbeat.
    void setMac(const QString &mac);
    // Binds 0.0.0.0:7362 shared with other programs, closing the socket first
    // when it is bound already; false when that failed.
    bool connectSocket();

    QHostAddress netMask() const { return m_netMask; }
    QHostAddress broadcastAddress() const { return m_bcast; }
    const TessaraDetect &heartbeat() const { return m_heartbeat; }

signals:
    void receivedTessaraDetect(const TessaraDetect &detect, const QHostAddress sender);

public slots:
    void processLimitedDatagrams();
    void sendHartbeat();

private:
    QHostAddress m_host;
    QHostAddress m_netMask { QStringLiteral("255.0.0.0") };
    QHostAddress m_bcast { QHostAddress::Broadcast };
    quint16 m_port = Tessara::DiscoveryPort;
    QUdpSocket *m_socket;
    QTimer m_heartbeatTimer;
    TessaraDetect m_heartbeat;
};
