#include "TsraSocketThread.h"

#include "NetworkLog.h"
#include "ReadSlice.h"
#include "TessaraCommand.h"
#include "TessaraDetect.h"
#include "TsraNode.h"

#include <QAtomicInt>
#include <QDebug>
#include <QPointer>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QTimer>

namespace {

QAtomicInt g_beatTimeoutMs(TsraSocketThread::DefaultBeatTimeoutMs);

} // namespace

TsraSocketThread::TsraSocketThread(TsraNode *node)
    : m_session(node->session())
{ }

TsraSocketThread::~TsraSocketThread() = default;

void TsraSocketThread::setBeatTimeout(int ms)
{
    g_beatTimeoutMs.storeRelaxed(ms);
}

int TsraSocketThread::beatTimeout()
{
    return g_beatTimeoutMs.loadRelaxed();
}

void TsraSocketThread::start()
{
    if (m_session->ip.isNull() || m_socket)
        return;
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    qRegisterMetaType<QAbstractSocket::SocketState>("QAbstractSocket::SocketState");
    m_socket = new QTcpSocket(this);
    m_socket->setReadBufferSize(ReadBufferBytes);
    connect(m_socket, &QTcpSocket::connected, this, &TsraSocketThread::receivedConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &TsraSocketThread::receivedDisconnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &TsraSocketThread::readReady);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &TsraSocketThread::handleSocketError);
    connect(m_socket, &QTcpSocket::stateChanged, this, &TsraSocketThread::handleSocketStateChanged);
}

void TsraSocketThread::stop()
{
    if (m_socket) {
        // No slot of ours may run on a half-torn worker.
        m_socket->disconnect(this);
        m_socket->abort();
        delete m_socket;
        m_socket = nullptr;
    }
    if (m_beatTimer) {
        m_beatTimer->stop();
        delete m_beatTimer;
        m_beatTimer = nullptr;
    }
    m_session->connected.store(false);
}

void TsraSocketThread::handleConnect()
{
    // A request made right after the node's creation can arrive before the
    // thread's start notification.
    if (!m_socket)
        start();
    if (!m_socket)
        return;
    const auto state = m_socket->state();
    if (state == QAbstractSocket::ConnectedState || state == QAbstractSocket::ConnectingState
        || state == QAbstractSocket::HostLookupState)
        return;
    // The monitor's own entry never opens a session.
    if (m_session->oem != Tessara::MonitorModel)
        m_socket->connectToHost(m_session->ip, m_session->port, QIODevice::ReadWrite);
    if (!m_beatTimer) {
        m_beatTimer = new QTimer(this);
        m_beatTimer->setSingleShot(true);
        connect(m_beatTimer, &QTimer::timeout, this, &TsraSocketThread::handleBeatTimeOut);
    }
    m_beatTimer->start(beatTimeout());
}

void TsraSocketThread::handleSendData(const QByteArray &frame)
{
    if (!m_socket || !m_session->connected.load())
        return;
    const qint64 written = m_socket->write(frame);
    if (written != frame.size())
        qCDebug(lcNetwork).noquote() << QStringLiteral("handleSendData :: Unable to send total length %1, original length %2")
                                  .arg(written)
                                  .arg(frame.size());
    m_socket->flush();
}

void TsraSocketThread::handleBeatTimeOut()
{
    if (m_socket)
        m_socket->disconnectFromHost();
}

void TsraSocketThread::readReady()
{
    m_readQueued = false;
    int frames = 0;
    const bool more = m_socket && readFrames(m_socket, &frames);
    // Only whole frames are a sign of life: a peer that trickles bytes of a
    // frame it never ends, or bytes that are no frame, is let go.
    if (frames > 0 && m_beatTimer)
        m_beatTimer->start(beatTimeout());
    if (m_readingPaused) {
        // A worker that waits for the GUI thread is no silent node: the
        // silence limit counts again from when it reads again. Meanwhile the
        // socket's buffer fills to ReadBufferBytes and TCP holds the node back.
        if (m_beatTimer)
            m_beatTimer->stop();
        return;
    }
    // The socket says readyRead once per arrival: what a pass leaves in its
    // buffer is read by a pass of our own at the next turn.
    if (more && !m_readQueued) {
        m_readQueued = true;
        QMetaObject::invokeMethod(this, &TsraSocketThread::readReady, Qt::QueuedConnection);
    }
}

void TsraSocketThread::resumeReading()
{
    if (!m_readingPaused)
        return;
    m_readingPaused = false;
    // What a closed connection left is no longer read: its stream is gone.
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (m_beatTimer)
        m_beatTimer->start(beatTimeout());
    readReady();
}

bool TsraSocketThread::waitingForGuiThread()
{
    if (m_readingPaused)
        return true;
    const int waiting = m_session->framesInFlight.load();
    const qint64 bytes = m_session->bytesInFlight.load();
    if (waiting < MaxFramesInFlight && bytes < MaxBytesInFlight)
        return false;
    m_readingPaused = true;
    if (m_pauseWarning.allow())
        qWarning().noquote() << QStringLiteral("Node %1: %2 replies (%3 bytes) wait for the GUI thread; its session "
                                               "reads no more until the GUI thread has caught up")
                                    .arg(m_session->ip.toString())
                                    .arg(waiting)
                                    .arg(bytes);
    return true;
}

bool TsraSocketThread::readFrames(QIODevice *device, int *frames)
{
    // A handler may stop the session and with it delete the socket.
    const QPointer<QIODevice> alive(device);
    const ReadSlice slice;
    // Sent after the reply signals it counts, whichever way the pass ends:
    // queued behind them, it reaches the GUI thread once they are handled.
    int handedOver = 0;
    qint64 bytesHandedOver = 0;
    const auto report = qScopeGuard([this, &handedOver, &bytesHandedOver] {
        if (handedOver > 0)
            emit framesHandedOver(handedOver, bytesHandedOver);
    });
    // Taken in bounded pieces: between pieces only an unfinished frame stays,
    // or the frames a pass left when its slice was over or the GUI thread
    // was behind, which the next pass takes before it reads more.
    for (;;) {
        while (!waitingForGuiThread()) {
            const auto frame = m_reader.next();
            if (!frame)
                break;
            if (frames)
                ++*frames;
            // Frames of other types (a node's keep-alive) and classes are
            // stepped over by their length.
            if (frame->type == Tessara::TypeReply && frame->cls == Tessara::ClassDefault
                && emitReply(frame->command, frame->payload, frame->version)) {
                ++handedOver;
                bytesHandedOver += frame->payload.size();
                m_session->framesInFlight.fetch_add(1);
                m_session->bytesInFlight.fetch_add(frame->payload.size());
            }
            if (slice.expired())
                return true;
        }
        if (m_readingPaused)
            return true;
        if (!alive || device->bytesAvailable() <= 0 || !m_reader.readFrom(device))
            return false;
    }
}

bool TsraSocketThread::emitReply(quint16 command, const QByteArray &payload, quint16 version)
{
    const quint16 cls = Tessara::ClassDefault;
    switch (command) {
    case Tessara::DmxGetNodeInfo:
        emit DmxGetNodeInfoReply(payload, cls, version);
        break;
    case Tessara::DmxGetChannelLocks:
        emit DmxGetChannelLocksReply(payload, cls, version);
        break;
    case Tessara::DmxSetChannelLocks:
        emit DmxSetChannelLocksReply(payload, cls, version);
        break;
    case Tessara::DmxGetChannelLevels:
        emit DmxGetChannelLevelsReply(payload, cls, version);
        break;
    case Tessara::DmxSetChannelLevels:
        emit DmxSetChannelLevelsReply(payload, cls, version);
        break;
    case Tessara::DmxGetOutletConfig:
        emit DmxGetOutletConfigReply(payload, cls, version);
        break;
    case Tessara::DmxSetOutletConfig:
        emit DmxSetOutletConfigReply(payload, cls, version);
        break;
    case Tessara::DmxGetGlobalConfig:
        emit DmxGetGlobalConfigReply(payload, cls, version);
        break;
    case Tessara::DmxSetGlobalConfig:
        emit DmxSetGlobalConfigReply(payload, cls, version);
        break;
    case Tessara::DevFirmwareUpgrade:
        emit DevFirmwareUpgradeReply(payload, cls, version);
        break;
    default:
        return false;
    }
    return true;
}

void TsraSocketThread::receivedConnected()
{
    // A fresh connection starts a fresh stream.
    m_reader.clear();
    qCDebug(lcNetwork).noquote() << m_session->ip.toString() + QStringLiteral(" : Node connected");
    m_session->connected.store(true);
}

void TsraSocketThread::receivedDisconnected()
{
    m_reader.clear();
    qCDebug(lcNetwork).noquote() << m_session->ip.toString() + QStringLiteral(" : Node disconnected");
    m_session->connected.store(false);
}

void TsraSocketThread::handleSocketError()
{
    if (!m_socket)
        return;
    qCDebug(lcNetwork) << "Socket error:" << m_socket->error() << m_socket->errorString() << m_session->ip.toString();
}

void TsraSocketThread::handleSocketStateChanged(QAbstractSocket::SocketState) { }
