#pragma once

#include "TessaraCommand.h"

#include <QByteArray>
#include <QHostAddress>
#include <QMutex>
#include <QObject>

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

    TsraNode(const QHostAddress &ip, const quint16 &oem, const quint16 &workingFirmVer, bool threaded);
    // Quits the session thread and waits for it: the socket is closed first.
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
    // version) followed by the payload.
    QByteArray buildRequest(quint16 command, const QByteArray &payload) const;
    static QByteArray keepAliveFrame();

    // Sends the keep-alive frame when connected.
    void keepAlive();

    virtual bool isConnected() const;
    void setConnected(bool connected);
    bool isPending() const { return m_pending; }
    void setPending(bool pending) { m_pending = pending; }
    // The single-shot watchdog the device store restarts with WatchdogMs.
    QTimer *watchdog() const { return m_watchdog; }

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

    const QHostAddress m_ip;
    const quint16 m_port;
    bool m_connected = false;
    bool m_pending = false;
    QTimer *m_watchdog = nullptr;
    const bool m_threaded;
    const quint16 m_workingFirmVer;
    const quint16 m_oem;
    TsraSocketThread *m_socketThread = nullptr;
    QThread *m_thread = nullptr;
    mutable QMutex m_mutex;
};
