/*
 * Accepts connections, collects each request up to its blank line and answers with a head followed
 * by filler. accept connects the signals of a socket, and answer sets up the writing: a timer for
 * a trickle, otherwise a pump that bytesWritten keeps going. Status, headers and counters belong
 * to the peer and are shared by its connections.
 */
#include "EndlessHttpPeer.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

EndlessHttpPeer::EndlessHttpPeer(Mode mode, QObject *parent)
    : QObject(parent)
    , m_mode(mode)
    , m_server(new QTcpServer(this))
{
    m_server->setProxy(QNetworkProxy::NoProxy);
    connect(m_server, &QTcpServer::newConnection, this, &EndlessHttpPeer::accept);
}

EndlessHttpPeer::~EndlessHttpPeer()
{
    // No counting while the sockets go.
    for (QTcpSocket *socket : findChildren<QTcpSocket *>())
        socket->disconnect(this);
}

bool EndlessHttpPeer::listen(const QHostAddress &address, quint16 port)
{
    return m_server->listen(address, port);
}

quint16 EndlessHttpPeer::port() const
{
    return m_server->serverPort();
}

void EndlessHttpPeer::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            if (request->endsWith("\r\n\r\n"))
                return; // answering already; the rest is not read
            *request += socket->readAll();
            if (request->contains("\r\n\r\n")) {
                // Cut right after the blank line, the buffer ends with the mark tested above, so a
                // connection gets one answer however much more it sends.
                request->truncate(request->indexOf("\r\n\r\n") + 4);
                ++m_requests;
                answer(socket);
            }
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            ++m_closed;
            socket->deleteLater();
        });
    }
}

void EndlessHttpPeer::answer(QTcpSocket *socket)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(m_status) + ' ' + m_reason + "\r\n";
    head += "Content-Type: text/html\r\nConnection: close\r\n";
    for (const auto &header : qAsConst(m_headers))
        head += header.first + ": " + header.second + "\r\n";
    // Without the blank line the head stays open, and the filler becomes the value of X-Filler.
    head += m_endlessHead ? QByteArray("X-Filler: ") : QByteArray("\r\n");
    socket->write(head);
    auto headLeft = std::make_shared<qint64>(head.size());
    connect(socket, &QTcpSocket::bytesWritten, this, [this, headLeft](qint64 written) {
        // bytesWritten counts head and body alike. With 100 bytes of head left and 160 written,
        // 100 go to the head and 60 to m_sent.
        const qint64 ofHead = qMin(written, *headLeft);
        *headLeft -= ofHead;
        m_sent += written - ofHead;
    });
    if (m_mode == Mode::Trickle) {
        // As a child of the socket, the timer goes when the socket is deleted.
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket] {
            if (socket->state() == QAbstractSocket::ConnectedState)
                socket->write("x", 1);
        });
        timer->start(m_trickleMs);
        return;
    }
    const QByteArray piece(int(PieceBytes), 'x');
    auto queued = std::make_shared<qint64>(0);
    const auto pump = [socket, piece, queued] {
        // A piece is added only while less than one is pending, so the pump leaves under 32 KiB
        // queued. The limit holds per connection: 512 MiB is 32768 pieces, after which the
        // connection stays open without new data.
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < PieceBytes
               && *queued < SafetyStopBytes) {
            socket->write(piece);
            *queued += piece.size();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, this, pump);
    pump();
}
