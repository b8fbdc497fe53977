#pragma once

#include "ArtNetRecords.h"
#include "ReadSlice.h"
#include "T_Uid.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QTimer;
class QUdpSocket;

// The program's one Art-Net endpoint: two UDP sockets on the Art-Net port,
// one ready-made template per packet kind it sends, ArtPoll once a second,
// the automatic ArtPollReply, and every received datagram handed on as a
// record by OpCode.
class ArtNetEngine : public QObject
{
    Q_OBJECT
public:
    static constexpr int PollIntervalMs = 1000;
    static constexpr int DisconnectTimeoutMs = 30000;
    // Headroom for pauses of the GUI thread at line rate (the system default
    // holds about 160 full ArtDmx); the kernel grants at most net.core.rmem_max.
    static constexpr int ReceiveBufferBytes = 8 * 1024 * 1024;
    // A read pass on a socket ends after this long even with datagrams
    // waiting (the rest are read at the next pass): while datagrams arrive
    // as fast as their receivers take them, a pass would otherwise hold the
    // GUI thread for as long as they keep coming.
    static constexpr qint64 ReadPassBudgetMs = ReadSlice::BudgetMs;
    // The receive buffer the kernel granted, from the size the socket reports.
    static int grantedReceiveBuffer(int reported);

    ArtNetEngine(const QHostAddress &ownAddress, const unsigned short &port, unsigned char style, bool autoReply,
                 QObject *parent = nullptr);
    ~ArtNetEngine() override;

    // Latin-1, cut at the field size (18 / 64 bytes), zero padded.
    void setArtPollReplyShortName(const QString &name);
    void setArtPollReplyLongName(const QString &name);
    void setNetMask(const QString &mask);
    // An empty text means 255.255.255.255.
    void setBcast(const QString &bcast);
    // "xx:xx:xx:xx:xx:xx" into the reply's MAC; also derives the own RDM UID.
    void setMac(const QString &mac);
    // Also send each poll to 255.255.255.255.
    void useLimitedBroadcast(bool on);

    // Binds both sockets; false when a bind fails (the engine keeps running
    // without that socket's input).
    bool connectSocket();
    void startAutoPoll();

    T_Uid *getRdmUid() { return &m_rdmUid; }
    const T_Uid *getRdmUid() const { return &m_rdmUid; }
    quint32 getPacketCount() const { return m_packetCount; }
    void resetPacketCount() { m_packetCount = 0; }
    // Bytes of counted datagrams since the last rate reading.
    quint64 getByteCount() const { return m_byteCount; }
    // Bytes per second since the previous reading; 0 after a silent period.
    quint32 getBytesPerSecond();
    // ArtDmx of sendArtDmxPackets bursts the kernel did not take (send
    // buffer full, no route): dropped, never retried, since the next frame follows.
    quint64 droppedArtDmx() const { return m_droppedArtDmx; }

    QHostAddress ownAddress() const { return m_ownAddress; }
    QHostAddress netMask() const { return m_netMask; }
    QHostAddress broadcastAddress() const { return m_bcast; }
    quint16 port() const { return m_port; }
    const ArtPollReply &pollReplyTemplate() const { return m_pollReply; }

    // One datagram as the read pass hands it on (IPv4 senders only); the
    // fuzz target feeds the engine through it without a socket.
    void receiveDatagram(const char *datagram, qint64 size, const QHostAddress &sender, quint16 port);

public slots:
    // A null destination means the broadcast address.
    void sendArtCommand(ArtCommand command, QHostAddress destination);
    void sendArtDmx(ArtDmx dmx, QHostAddress destination);
    // One ArtDmx per port-address first..last to the broadcast address.
    void sendArtDmxPackets(quint32 first, quint32 last, QByteArray data);
    void sendArtSync();
    void sendArtRdm(ArtRdm rdm, QHostAddress destination);
    // Nothing is sent for more than 32 addresses.
    void sendArtTodRequest(QList<quint8> addresses, quint8 net, QHostAddress destination);
    // 256 flushes, one per 8-bit address, to the broadcast address.
    void sendForceDiscovery();

    void autoPollTimedOut();
    void processPendingDatagrams();

signals:
    void receivedArtPoll(ArtPoll, QHostAddress, quint16);
    void receivedArtPollReply(ArtPollReply, QHostAddress, quint16);
    void receivedArtCommand(ArtCommand, QHostAddress, quint16);
    void receivedArtDmx(ArtDmx, QHostAddress, quint16);
    void receivedArtSync(ArtSync, QHostAddress, quint16);
    void receivedArtTodData(ArtTodData, QHostAddress, quint16);
    void receivedArtRdm(ArtRdm, QHostAddress, quint16);

private:
    bool bindSocket(QUdpSocket *socket, const QHostAddress &address, const char *failure);
    void enlargeReceiveBuffers();
    bool readOne(QUdpSocket *socket, char *buffer);
    void readBatches(QUdpSocket *socket, const ReadSlice &pass);
    void setSender(quint32 ipv4, quint16 port);
    void dispatch(const char *datagram, qint64 size);
    void sendTo(const void *data, qint64 size, const QHostAddress &destination);
    bool sendDmxBurst(quint32 first, quint32 last);
    int sendBurstDatagrams(int fd, int begin, int end);

    QHostAddress m_ownAddress;
    QHostAddress m_netMask{QStringLiteral("255.0.0.0")};
    QHostAddress m_bcast{QHostAddress::Broadcast};
    quint16 m_port;
    T_Uid m_rdmUid{};
    QUdpSocket *m_sendSocket;
    QUdpSocket *m_receiveSocket;
    bool m_autoReply;
    bool m_limitedBroadcast = false;
    bool m_bufferLogged = false;

    ArtPollReply m_pollReply;
    ArtPoll m_poll;
    ArtTodRequest m_todRequest;
    ArtTodControl m_todControl;
    ArtDmx m_dmx;
    ArtSync m_sync;

    QTimer *m_pollTimer;
    QElapsedTimer m_byteClock;
    quint32 m_packetCount = 0;
    quint64 m_byteCount = 0;
    quint64 m_droppedArtDmx = 0;

    // The message headers of one sendmmsg of a burst, kept between bursts.
    struct Burst;
    std::unique_ptr<Burst> m_burst;

    // Receive buffers, reused by every read pass: nothing is allocated per
    // datagram. The sender's address object is only rebuilt when it changes.
    static constexpr int ReadBatch = 32;
    char m_buffer[ReadBatch][ArtNet::MaxDatagramSize];
    QHostAddress m_sender;
    quint32 m_senderIpv4 = 0;
    quint16 m_senderPort = 0;
    bool m_reading = false;
};
