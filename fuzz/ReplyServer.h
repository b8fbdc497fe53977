#pragma once

// A loopback web server for the fuzz targets: every request, once its header
// is in, gets the input's bytes as its whole HTTP reply, and the connection
// is closed.

#include "LoopbackServer.h"

#include <QByteArray>

namespace Fuzz {

class ReplyServer : public LoopbackServer
{
public:
    QByteArray reply;
    // Requests answered so far: the targets' start-up check that a window's
    // request reaches this server.
    int answered = 0;

protected:
    void received(QTcpSocket *socket) override
    {
        const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n") || socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        ++answered;
        socket->write(reply);
        socket->disconnectFromHost();
    }
};

} // namespace Fuzz
