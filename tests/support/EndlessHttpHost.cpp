/*
 * Moves a peer to its own thread, calls it there through a queued invocation, and has it deleted
 * as that thread finishes.
 */
#include "EndlessHttpHost.h"

EndlessHttpHost::EndlessHttpHost(EndlessHttpPeer::Mode mode)
    : m_peer(new EndlessHttpPeer(mode))
{
    m_peer->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_peer, &QObject::deleteLater);
    m_thread.start();
}

EndlessHttpHost::~EndlessHttpHost()
{
    m_thread.quit();
    m_thread.wait();
}

bool EndlessHttpHost::listen(const QHostAddress &address)
{
    bool listening = false;
    EndlessHttpPeer *peer = m_peer;
    // Blocks until the peer's thread has run the lambda, so its reference to the local stays
    // valid.
    QMetaObject::invokeMethod(
        peer, [peer, &listening, address] { listening = peer->listen(address); }, Qt::BlockingQueuedConnection);
    return listening;
}
