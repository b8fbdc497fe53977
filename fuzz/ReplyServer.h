#pragma once

// A loopback web server for the fuzz targets: every request, once its header
// is in, gets the input's bytes as its whole HTTP reply, and the connection
// is closed.

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

namespace Fuzz {

class ReplyServer : public QTcpServer
{
public:
    QByteArray reply;

    ReplyServer()
    {
        QObject::connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

private:
    void answer(QTcpSocket *socket)
    {
        const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n") || socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        socket->write(reply);
        socket->disconnectFromHost();
    }
};

} // namespace Fuzz
