#include "TsraNode.h"

#include "NetworkLog.h"
#include "TessaraDetect.h"
#include "TsraSocketThread.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

#include <QSet>

#include <atomic>
#include <cstring>
#include <utility>

namespace {
std::atomic<int> g_sessionThreads{0};

// Session threads whose node has gone, until they are deleted; GUI thread
// only. Never destroyed: the store's teardown may run from a static
// destructor, after this set's would have run.
QSet<QThread *> &endingThreads()
{
    static auto *threads = new QSet<QThread *>;
    return *threads;
}

std::shared_ptr<TsraNode::Session> makeSession(const QHostAddress &ip, quint16 port, quint16 oem)
{
    auto session = std::make_shared<TsraNode::Session>();
    session->ip = ip;
    session->port = port;
    session->oem = oem;
    return session;
}
} // namespace

TsraNode::TsraNode(const QHostAddress &ip, const quint16 &oem, const quint16 &workingFirmVer, bool threaded)
    : m_ip(ip)
    , m_port(Tessara::SessionPort)
    , m_session(makeSession(ip, Tessara::SessionPort, oem))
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
    if (!m_thread)
        return;
    // The worker is deleted on its own thread when the thread finishes; the
    // thread outlives this node until then. Waiting for it here held the GUI
    // thread for as long as the worker took to end, at every model change
    // of a node.
    QThread *thread = std::exchange(m_thread, nullptr);
    m_socketThread = nullptr;
    thread->setParent(nullptr);
    if (thread->isFinished()) {
        delete thread;
        return;
    }
    endingThreads().insert(thread);
    connect(thread, &QObject::destroyed, [thread] { endingThreads().remove(thread); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->quit();
}

int TsraNode::sessionThreadCount()
{
    return g_sessionThreads.load();
}

void TsraNode::endSessions()
{
    const QSet<QThread *> threads = std::exchange(endingThreads(), {});
    for (QThread *thread : threads) {
        thread->quit();
        thread->wait();
        delete thread;
    }
}

void TsraNode::setupThread()
{
    ++g_sessionThreads;
    m_socketThread = new TsraSocketThread(this);
    m_thread = new QThread(this);
    // Counted until the thread has ended, whether its node is still there or not.
    connect(m_thread, &QThread::finished, m_socketThread, [] { --g_sessionThreads; }, Qt::DirectConnection);
    m_socketThread->moveToThread(m_thread);
    connect(m_thread, &QThread::started, m_socketThread, &TsraSocketThread::start, Qt::QueuedConnection);
    connect(m_thread, &QThread::finished, m_socketThread, &TsraSocketThread::stop, Qt::DirectConnection);
    connect(m_thread, &QThread::finished, m_socketThread, &QObject::deleteLater, Qt::DirectConnection);
    connect(this, &TsraNode::sendData, m_socketThread, &TsraSocketThread::handleSendData, Qt::QueuedConnection);
    connect(this, &TsraNode::connectSocket, m_socketThread, &TsraSocketThread::handleConnect, Qt::QueuedConnection);
    // Queued behind the frames it counts, to this node: a count that comes
    // after the node has gone is dropped with it, and its worker is ending.
    connect(m_socketThread, &TsraSocketThread::framesHandedOver, this, &TsraNode::framesTaken, Qt::QueuedConnection);
    m_thread->start(QThread::InheritPriority);
}

void TsraNode::framesTaken(int frames, qint64 bytes)
{
    const int framesBefore = m_session->framesInFlight.fetch_sub(frames);
    const qint64 bytesBefore = m_session->bytesInFlight.fetch_sub(bytes);
    // Only counts that cross a mark wake the worker: it stopped while a count
    // was at its limit, so the crossing comes after it stopped. Both must be
    // below their marks; a wake-up too many finds the worker reading.
    const bool belowNow = framesBefore - frames < TsraSocketThread::ResumeFramesInFlight
                          && bytesBefore - bytes < TsraSocketThread::ResumeBytesInFlight;
    const bool aboveBefore = framesBefore >= TsraSocketThread::ResumeFramesInFlight
                             || bytesBefore >= TsraSocketThread::ResumeBytesInFlight;
    if (m_socketThread && belowNow && aboveBefore)
        QMetaObject::invokeMethod(m_socketThread, &TsraSocketThread::resumeReading, Qt::QueuedConnection);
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
    return m_session->connected.load();
}

void TsraNode::setConnected(bool connected)
{
    m_session->connected.store(connected);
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
