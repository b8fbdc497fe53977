#pragma once

#include "TessaraFrameReader.h"
#include "TsraNode.h"
#include "WarningLimiter.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>

#include <memory>

class QIODevice;
class QTcpSocket;
class QTimer;

// Worker of one node's session, living on the node's own thread: owns the
// TCP socket, writes the frames handed to it, cuts received bytes into reply
// frames (one signal each), stops reading while the GUI thread is behind
// with them and drops a connection silent for 11000 ms.
class TsraSocketThread : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultBeatTimeoutMs = 11000;
    // What the socket buffers past what the worker has read: a node that
    // sends faster than the frames are taken is held back by TCP instead of
    // growing the buffer.
    static constexpr qint64 ReadBufferBytes = 1024 * 1024;
    // Reply frames handed to the GUI thread and not yet taken there
    // (Session::framesInFlight) at which the worker stops reading: each is a
    // queued event of up to 64 KiB on the GUI thread. A node answers the
    // requests of the window, a handful at a time, far below this.
    static constexpr int MaxFramesInFlight = 256;
    // The bytes of their payloads at which it stops too: at the frame
    // maximum, 256 frames were 16 MiB a node.
    static constexpr qint64 MaxBytesInFlight = 1024 * 1024;
    // The GUI thread has caught up, and the worker reads on, below both.
    static constexpr int ResumeFramesInFlight = MaxFramesInFlight / 2;
    static constexpr qint64 ResumeBytesInFlight = MaxBytesInFlight / 2;

    // Keeps the node's session state, never the node: the worker may end
    // after the node has gone.
    explicit TsraSocketThread(TsraNode *node);
    ~TsraSocketThread() override;

    // The receive-silence limit of workers that arm their timer from now on;
    // tests shorten it.
    static void setBeatTimeout(int ms);
    static int beatTimeout();

    // The read pass over what `device` holds: each whole reply frame goes to
    // its signal, for at most a read slice and while fewer than
    // MaxFramesInFlight wait on the GUI thread; true when it stopped with
    // bytes left or for the GUI thread, and frames (when given) counts the
    // whole frames taken, of any kind. readReady runs it over the session's
    // socket and reads the rest at the next turn; the fuzz target hands it
    // the stream in pieces. clearStream() drops an unfinished frame.
    bool readFrames(QIODevice *device, int *frames = nullptr);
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
    // After the reply signals of one read pass: how many it emitted, and
    // their payloads' bytes. The node, on the GUI thread, takes them off the
    // session's counts.
    void framesHandedOver(int frames, qint64 bytes);

public slots:
    void start();
    void stop();
    void handleConnect();
    void handleSendData(const QByteArray &frame);
    void handleBeatTimeOut();
    void readReady();
    // The GUI thread has caught up: a worker stopped for it reads on.
    void resumeReading();
    void receivedConnected();
    void receivedDisconnected();
    void handleSocketError();
    void handleSocketStateChanged(QAbstractSocket::SocketState state);

private:
    // Whether a signal went out (false for a command the node classes do not know).
    bool emitReply(quint16 command, const QByteArray &payload, quint16 version);
    // Whether reading waits for the GUI thread; stops it at the limit.
    bool waitingForGuiThread();

    const std::shared_ptr<TsraNode::Session> m_session;
    QTcpSocket *m_socket = nullptr;
    QTimer *m_beatTimer = nullptr;
    TessaraFrameReader m_reader;
    bool m_readQueued = false;
    // Set when reading stopped at MaxFramesInFlight, until resumeReading.
    bool m_readingPaused = false;
    WarningLimiter m_pauseWarning;
};
