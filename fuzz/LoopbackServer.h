#pragma once

// The loopback servers the fuzz targets play their peers with: each accepted
// connection is handed to accepted(), each arrival of bytes on it to
// received(), and a socket goes once its peer has closed.

#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

namespace Fuzz {

class LoopbackServer : public QTcpServer
{
public:
    LoopbackServer()
    {
        QObject::connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { received(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                accepted(socket);
            }
        });
    }

protected:
    // A server that speaks first (a greeting) does so here.
    virtual void accepted(QTcpSocket *) {}
    virtual void received(QTcpSocket *socket) = 0;
};

} // namespace Fuzz
