/*
 * Runs a small HTTP server whose behaviour a test sets beforehand. accept() ties each accepted
 * socket to read(), which gathers bytes in m_buffers until a request is complete and then picks
 * the outcome: page mode, credentials, streamed or fixed body, and at last handle(). answer()
 * sends a whole reply and closes, while stream() feeds a long body at the pace of the connection.
 * All of it is driven by signals, so the event loop must run for a request to be served.
 */
#include "ScriptedHttpPeer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <memory>

namespace {

constexpr int kMaxHeaderBytes = 64 * 1024;
constexpr int kMaxBodyBytes = 1024 * 1024;
// A streamed body is written in pieces of this size, the next one only once
// the connection has taken the last.
constexpr qint64 kStreamPieceBytes = 64 * 1024;

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

QByteArray ScriptedHttpPeer::Request::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

QString ScriptedHttpPeer::Request::item(const QString &key) const
{
    // The body is asked first and wins when both hold the key; only a null result moves on to the
    // query.
    QByteArray value = formItem(body, key.toUtf8());
    if (value.isNull())
        value = formItem(query, key.toUtf8());
    return QString::fromUtf8(value);
}

QByteArray ScriptedHttpPeer::formItem(const QByteArray &form, const QByteArray &key)
{
    // The form is split before anything is decoded, so an encoded '&' or '=' stays inside its
    // value. Items without '=' or with an empty name are passed over, and the first match wins.
    for (const QByteArray &item : form.split('&')) {
        const int eq = item.indexOf('=');
        if (eq > 0 && QByteArray::fromPercentEncoding(item.left(eq)) == key) {
            QByteArray value = item.mid(eq + 1);
            // A plus becomes a space before the percent decoding, so an encoded plus survives:
            // a%2Bb+c gives "a+b c".
            value.replace('+', ' ');
            return QByteArray::fromPercentEncoding(value);
        }
    }
    return QByteArray();
}

ScriptedHttpPeer::ScriptedHttpPeer(const QHostAddress &address, QObject *parent)
    : QObject(parent)
    , m_address(address)
{
}

ScriptedHttpPeer::~ScriptedHttpPeer() = default;

bool ScriptedHttpPeer::listen()
{
    m_server = new QTcpServer(this);
    if (!m_server->listen(m_address, 80))
        return false;
    connect(m_server, &QTcpServer::newConnection, this, &ScriptedHttpPeer::accept);
    return true;
}

QList<ScriptedHttpPeer::Request> ScriptedHttpPeer::requests(const QByteArray &path) const
{
    QList<Request> out;
    for (const Request &r : m_requests) {
        if (r.path == path)
            out << r;
    }
    return out;
}

void ScriptedHttpPeer::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        ++m_connections;
        // The peer-wide Refuse drops the connection before a request is read, though it still
        // counts in m_connections. The disconnected handler is not connected yet, so the socket
        // has to be released here.
        if (m_mode == Mode::Refuse) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void ScriptedHttpPeer::read(QTcpSocket *socket)
{
    // The request is parsed anew from the buffer on each arrival until it is whole. Don't use this
    // reference after abort(): the disconnected signal removes the entry it points into.
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (buffer.size() > kMaxHeaderBytes)
            socket->abort();
        return;
    }
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    Request request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    const QByteArray target = first.value(1);
    const int q = target.indexOf('?');
    request.path = q < 0 ? target : target.left(q);
    request.query = q < 0 ? QByteArray() : target.mid(q + 1);
    int length = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = lines.at(i).left(colon).trimmed();
        const QByteArray value = lines.at(i).mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = value.toInt();
    }
    if (length < 0 || length > kMaxBodyBytes) {
        socket->abort();
        return;
    }
    // The 4 is the blank line: with end at 100 and a length of 20, 124 bytes must be there.
    if (buffer.size() < end + 4 + length)
        return;
    request.body = buffer.mid(end + 4, length);
    buffer.clear();
    const QByteArray authorization = request.header("Authorization");
    if (authorization.startsWith("Basic ")) {
        const QByteArray pair = QByteArray::fromBase64(authorization.mid(6));
        // Only the first colon divides the pair, so "admin:a:b" is user admin with password "a:b".
        const int colon = pair.indexOf(':');
        request.user = QString::fromUtf8(pair.left(colon));
        request.password = QString::fromUtf8(colon < 0 ? QByteArray() : pair.mid(colon + 1));
    }
    // The hook runs before the mode is looked up, so a mode or body it sets already counts for
    // this request.
    if (m_beforeRequest)
        m_beforeRequest();

    const Mode mode = m_pageModes.value(request.path, m_mode);
    if (mode == Mode::Silent)
        return;
    if (mode == Mode::Refuse) {
        socket->abort();
        return;
    }
    if (mode == Mode::Unauthorized) {
        answer(socket, 401, "<html><body><h1>401 Unauthorized</h1></body></html>", true);
        return;
    }
    if (m_auth && (authorization.isEmpty() || request.user != m_user || request.password != m_password)) {
        ++m_challenged;
        answer(socket, 401, "<html><body><h1>401 Unauthorized</h1></body></html>", true);
        return;
    }
    // Recorded before the reply is chosen, so requests answered with ServerError or Empty are in
    // the list, while those that met Silent, Refuse or Unauthorized returned above and are not.
    m_requests << request;
    if (mode == Mode::ServerError) {
        answer(socket, 500, "<html><body><h1>500 Internal Server Error</h1><p>50% / 3/4 failed</p></body></html>",
               false);
        return;
    }
    if (mode == Mode::Empty) {
        answer(socket, 200, QByteArray(), false);
        return;
    }
    if (m_pageStreams.contains(request.path)) {
        stream(socket, m_pageStreams.value(request.path));
        return;
    }
    if (m_pageBodies.contains(request.path)) {
        answer(socket, 200, m_pageBodies.value(request.path), false);
        return;
    }
    const Reply reply = handle(request);
    answer(socket, reply.status, reply.body, false);
}

void ScriptedHttpPeer::answer(QTcpSocket *socket, int status, const QByteArray &body, bool challenge)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status) + "\r\n";
    if (challenge)
        head += "WWW-Authenticate: Basic realm=\"switch\"\r\n";
    head += "Content-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n";
    socket->write(head + body);
    socket->disconnectFromHost();
}

void ScriptedHttpPeer::stream(QTcpSocket *socket, qint64 bytes)
{
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(bytes)
        + "\r\nConnection: close\r\n\r\n";
    socket->write(head);
    // The counters are shared because pump is copied into the handler below, which outlives this
    // call.
    auto headLeft = std::make_shared<qint64>(head.size());
    auto left = std::make_shared<qint64>(bytes);
    const QByteArray piece(int(kStreamPieceBytes), 'x');
    const auto pump = [socket, left, piece] {
        // Less than one piece may be pending before the next is added, so memory stays bounded. A
        // body of 150000 bytes goes out as 65536, 65536 and 18928.
        while (*left > 0 && socket->bytesToWrite() < kStreamPieceBytes) {
            const qint64 size = qMin<qint64>(*left, piece.size());
            socket->write(piece.constData(), size);
            *left -= size;
        }
        if (*left == 0 && socket->bytesToWrite() == 0)
            socket->disconnectFromHost();
    };
    connect(socket, &QTcpSocket::bytesWritten, this, [this, headLeft, pump](qint64 written) {
        // The head leaves first, so its bytes are taken off before the rest counts as body: 65636
        // written with 100 of head left adds 65536.
        const qint64 ofHead = qMin(written, *headLeft);
        *headLeft -= ofHead;
        m_streamed += written - ofHead;
        pump();
    });
    connect(socket, &QTcpSocket::disconnected, this, [this] { ++m_streamsEnded; });
    pump();
}
