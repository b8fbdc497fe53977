#pragma once

#include "TessaraCommand.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

#include <atomic>
#include <memory>

class QThread;
class QTimer;
class TsraSocketThread;
class TsraDmxNode;
class TsraDevNode;

// One of the maker's nodes as the monitor sees it: address, model id, layout
// version, the connected and pending flags, the watchdog and, for nodes that
// run a session, the worker and the thread that own the TCP connection.
class TsraNode : public QObject
{
    Q_OBJECT
public:
    static constexpr int WatchdogMs = 3300;
    // The header's length field is 16 bits wide.
    static constexpr int MaxPayloadBytes = 0xFFFF;

    // What the node shares with its worker. The worker ends on its own thread
    // after the node has gone, so it reads these here and never the node.
    struct Session
    {
        QHostAddress ip;
        quint16 port = 0;
        quint16 oem = 0;
        // Written by the worker's thread, read by the GUI thread.
        std::atomic<bool> connected{false};
        // Reply frames the worker has handed to the GUI thread that the GUI
        // thread has not yet taken: raised by the worker as it emits them,
        // lowered on the GUI thread behind them (framesTaken). The worker
        // stops reading past TsraSocketThread::MaxFramesInFlight, or past
        // MaxBytesInFlight of their payloads (bytesInFlight, kept alike).
        std::atomic<int> framesInFlight{0};
        std::atomic<qint64> bytesInFlight{0};
    };

    TsraNode(const QHostAddress &ip, const quint16 &oem, const quint16 &workingFirmVer, bool threaded);
    // Asks the session thread to quit and returns: the thread closes the
    // socket, deletes the worker and is deleted once it has finished, so the
    // GUI thread never waits for it (endSessions waits at program exit).
    ~TsraNode() override;

    // Asks the worker to connect when it is neither connected nor connecting.
    void connectNode();
    quint16 getOem() const { return m_oem; }
    quint16 getWorkingFirmVer() const { return m_workingFirmVer; }
    QHostAddress getIp() const { return m_ip; }
    quint16 getPort() const { return m_port; }
    bool isThreaded() const { return m_threaded; }

    // Writes the magic and the five numbers big-endian into the header.
    static void setHeaderData(
        TessaraCommand *header, quint16 type, quint16 cls, quint16 command, quint16 version, quint16 length);
    // A request frame: header (type request, class 2, this node's layout
    // version) followed by the payload; empty (nothing to send) when the
    // payload is longer than MaxPayloadBytes.
    QByteArray buildRequest(quint16 command, const QByteArray &payload) const;
    static QByteArray keepAliveFrame();

    // Sends the keep-alive frame when connected.
    void keepAlive();

    virtual bool isConnected() const;
    // The flag of a session node is the worker's alone (its TCP state); the
    // store calls setHeard instead.
    void setConnected(bool connected);
    // A sign of life (or its end) heard by the store: sets the flag of a node
    // without a session, leaves a session node's flag to its worker.
    void setHeard(bool alive);
    bool isPending() const { return m_pending; }
    void setPending(bool pending) { m_pending = pending; }
    // The single-shot watchdog the device store restarts with WatchdogMs.
    QTimer *watchdog() const { return m_watchdog; }

    // Session threads running now: those of the node objects alive and those
    // still ending after their node has gone.
    static int sessionThreadCount();
    // Waits for every session thread that is ending and deletes it; the one
    // wait on the GUI thread, at program exit, after the nodes are gone.
    static void endSessions();

    const std::shared_ptr<Session> &session() const { return m_session; }

    TsraSocketThread *socketThread() const { return m_socketThread; }
    QThread *sessionThread() const { return m_thread; }

    // The other parts of the same per-model object; null when the model has none.
    virtual TsraDmxNode *dmxNode() { return nullptr; }
    virtual TsraDevNode *devNode() { return nullptr; }

signals:
    void sendData(const QByteArray &frame);
    void connectSocket();

public slots:
    void corvaneTimeout();

private:
    void setupThread();
    // Runs on the GUI thread after the frames of one read pass of the
    // worker's have been delivered; wakes a worker that stopped reading for
    // them once they are down to TsraSocketThread::ResumeFramesInFlight and
    // ResumeBytesInFlight.
    void framesTaken(int frames, qint64 bytes);

    const QHostAddress m_ip;
    const quint16 m_port;
    const std::shared_ptr<Session> m_session;
    bool m_pending = false;
    QTimer *m_watchdog = nullptr;
    const bool m_threaded;
    const quint16 m_workingFirmVer;
    const quint16 m_oem;
    TsraSocketThread *m_socketThread = nullptr;
    QThread *m_thread = nullptr;
};
