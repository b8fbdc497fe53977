/*
 * Gathers the bytes of each connection until the head and the announced body are there, logs the
 * request and sends the configured answer unless silent. Each socket has its own buffer in
 * m_buffers, created by its first read and removed when it disconnects. Response and silent flag
 * are looked up as a request completes, so a change applies from the next completed one.
 */
#include "HttpTestServer.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {
// Caps the body length that read waits for, whatever the request announces.
constexpr qint64 MaxBody = 16 * 1024 * 1024;
}

QByteArray HttpTestServer::Request::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

HttpTestServer::HttpTestServer(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &HttpTestServer::accept);
}

HttpTestServer::~HttpTestServer() = default;

bool HttpTestServer::listen(const QHostAddress &address, quint16 port)
{
    return m_server->listen(address, port);
}

void HttpTestServer::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpTestServer::read(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer.append(socket->readAll());
    // An unfinished head stays in the buffer, and the search starts over with the next data.
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;

    const QList<QByteArray> lines = buffer.left(end).split('\n');
    Request request;
    // value() gives an empty string for a missing field, so a malformed first line is logged with
    // empty parts.
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        // Lines without a colon, or with nothing before it, are skipped.
        if (colon > 0)
            request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    // A body (the editor's statistics POST) is read whole before the answer.
    const qint64 length = qBound<qint64>(0, request.header("Content-Length").toLongLong(), MaxBody);
    // The 4 is the blank line's length. With the head ending at 100 and a length of 20, the
    // request is complete at 124 bytes. Without a usable Content-Length the length is 0.
    if (buffer.size() < end + 4 + length)
        return;
    request.body = buffer.mid(end + 4, int(length));
    buffer.clear();
    m_requests.append(request);
    // The request is logged already, so a test can still see what a silent server received.
    if (m_silent)
        return;

    QByteArray answer = "HTTP/1.1 " + QByteArray::number(m_response.status) + ' ' + m_response.reason + "\r\n";
    for (const auto &h : qAsConst(m_response.headers))
        answer += h.first + ": " + h.second + "\r\n";
    answer += "Content-Type: text/html\r\nContent-Length: " + QByteArray::number(m_response.body.size())
        + "\r\nConnection: close\r\n\r\n" + m_response.body;
    socket->write(answer);
    // Qt sends the pending bytes before it closes the connection, so the answer is not cut off.
    socket->disconnectFromHost();
}
