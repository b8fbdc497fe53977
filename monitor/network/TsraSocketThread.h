#pragma once

#include "TessaraFrameReader.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>

class QIODevice;
class QTcpSocket;
class QTimer;
class TsraNode;

// Worker of one node's session, living on the node's own thread: owns the
// TCP socket, writes the frames handed to it, cuts received bytes into reply
// frames (one signal each) and drops a connection silent for 11000 ms.
class TsraSocketThread : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultBeatTimeoutMs = 11000;

    explicit TsraSocketThread(TsraNode *node);
    ~TsraSocketThread() override;

    // The receive-silence limit of workers that arm their timer from now on;
    // tests shorten it.
    static void setBeatTimeout(int ms);
    static int beatTimeout();

    // The read pass over what `device` holds: each whole reply frame goes to
    // its signal. readReady runs it over the session's socket; the fuzz
    // target hands it the stream in pieces. clearStream() drops an
    // unfinished frame. Returns the whole frames taken, of any kind.
    int readFrames(QIODevice *device);
    void clearStream() { m_reader.clear(); }

signals:
    void DmxGetNodeInfoReply(const QByteArray &payload, quint16 cls, quint16 version);
    void DmxGetChannelLocksReply(const QByteArray &payload, quint16 cls, quint16 version);
    void DmxSetChannelLocksReply(const QByteArray &payload, quint16 cls, quint16 version);
    void DmxGetChannelLevelsReply(const QByteArray &payload, quint16 cls, quint16 version);
    void DmxSetChannelLevelsReply(const QByteArray &payload, quint16 cls, quint16 version);
    void DmxGetOutletConfigReply(const QByteArray &payload, quint16 cls, quint16 version);
    void DmxSetOutletConfigReply(const QByteArray &payload, quint16 cls, quint16 version);
    void DmxGetGlobalConfigReply(const QByteArray &payload, quint16 cls, quint16 version);
    void DmxSetGlobalConfigReply(const QByteArray &payload, quint16 cls, quint16 version);
    void DevFirmwareUpgradeReply(const QByteArray &payload, quint16 cls, quint16 version);

public slots:
    void start();
    void stop();
    void handleConnect();
    void handleSendData(const QByteArray &frame);
    void handleBeatTimeOut();
    void readReady();
    void receivedConnected();
    void receivedDisconnected();
    void handleSocketError();
    void handleSocketStateChanged(QAbstractSocket::SocketState state);

private:
    void emitReply(quint16 command, const QByteArray &payload, quint16 version);

    TsraNode *const m_node;
    QTcpSocket *m_socket = nullptr;
    QTimer *m_beatTimer = nullptr;
    TessaraFrameReader m_reader;
};
