#include "TsraNode.h"

#include "NetworkLog.h"
#include "TessaraDetect.h"
#include "TsraSocketThread.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstring>

namespace {
std::atomic<int> g_sessionThreads{0};
} // namespace

TsraNode::TsraNode(const QHostAddress &ip, const quint16 &oem, const quint16 &workingFirmVer, bool threaded)
    : m_ip(ip)
    , m_port(Tessara::SessionPort)
    , m_threaded(threaded)
    , m_workingFirmVer(workingFirmVer)
    , m_oem(oem)
{
    if (m_threaded)
        setupThread();
    m_watchdog = new QTimer(this);
    m_watchdog->setSingleShot(true);
    connect(m_watchdog, &QTimer::timeout, this, &TsraNode::corvaneTimeout);
}

TsraNode::~TsraNode()
{
    if (m_thread) {
        if (m_thread->isRunning()) {
            m_thread->quit();
            m_thread->wait();
        }
        delete m_thread;
        m_thread = nullptr;
        --g_sessionThreads;
        // Deleted by its deferred deletion when the thread finished.
        m_socketThread = nullptr;
    }
}

int TsraNode::sessionThreadCount()
{
    return g_sessionThreads.load();
}

void TsraNode::setupThread()
{
    ++g_sessionThreads;
    m_socketThread = new TsraSocketThread(this);
    m_thread = new QThread(this);
    m_socketThread->moveToThread(m_thread);
    connect(m_thread, &QThread::started, m_socketThread, &TsraSocketThread::start, Qt::QueuedConnection);
    connect(m_thread, &QThread::finished, m_socketThread, &TsraSocketThread::stop, Qt::DirectConnection);
    connect(m_thread, &QThread::finished, m_socketThread, &QObject::deleteLater, Qt::DirectConnection);
    connect(this, &TsraNode::sendData, m_socketThread, &TsraSocketThread::handleSendData, Qt::QueuedConnection);
    connect(this, &TsraNode::connectSocket, m_socketThread, &TsraSocketThread::handleConnect, Qt::QueuedConnection);
    m_thread->start(QThread::InheritPriority);
}

void TsraNode::connectNode()
{
    emit connectSocket();
}

void TsraNode::setHeaderData(
    TessaraCommand *header, quint16 type, quint16 cls, quint16 command, quint16 version, quint16 length)
{
    std::memcpy(header->magic, Tessara::Magic, sizeof header->magic);
    qToBigEndian(type, header->type);
    qToBigEndian(cls, header->cls);
    qToBigEndian(command, header->command);
    qToBigEndian(version, header->version);
    qToBigEndian(length, header->length);
}

QByteArray TsraNode::buildRequest(quint16 command, const QByteArray &payload) const
{
    // Cut to the 16-bit length the node would read a different request.
    if (payload.size() > MaxPayloadBytes)
        return QByteArray();
    TessaraCommand header;
    setHeaderData(
        &header, Tessara::TypeRequest, Tessara::ClassDefault, command, m_workingFirmVer, quint16(payload.size()));
    return QByteArray(reinterpret_cast<const char *>(&header), sizeof header) + payload;
}

QByteArray TsraNode::keepAliveFrame()
{
    TessaraCommand header;
    setHeaderData(&header, Tessara::TypeKeepAlive, Tessara::ClassDefault, 0, 0, 0);
    return QByteArray(reinterpret_cast<const char *>(&header), sizeof header);
}

void TsraNode::keepAlive()
{
    if (isConnected())
        emit sendData(keepAliveFrame());
}

bool TsraNode::isConnected() const
{
    return m_connected.load();
}

void TsraNode::setConnected(bool connected)
{
    m_connected.store(connected);
}

void TsraNode::setHeard(bool alive)
{
    if (!m_threaded)
        setConnected(alive);
}

void TsraNode::corvaneTimeout()
{
    qCDebug(lcNetwork) << "Corvane TIMEOUTED \\\\\\\\\\\\\\\\\\\\\\\\\\\\";
    if (m_threaded)
        m_pending = false;
    else
        setHeard(false);
}
