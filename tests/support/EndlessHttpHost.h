#pragma once

#include "EndlessHttpPeer.h"

#include <QHostAddress>
#include <QThread>

// An EndlessHttpPeer on a thread of its own, so that its writing takes no
// time from the thread of the program under test.
class EndlessHttpHost
{
public:
    explicit EndlessHttpHost(EndlessHttpPeer::Mode mode);
    ~EndlessHttpHost();
    EndlessHttpHost(const EndlessHttpHost &) = delete;
    EndlessHttpHost &operator=(const EndlessHttpHost &) = delete;

    // Listens on port 80 of address; false when it cannot.
    bool listen(const QHostAddress &address);

private:
    QThread m_thread;
    EndlessHttpPeer *m_peer;
};
