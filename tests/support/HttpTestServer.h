#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>

class QTcpServer;
class QTcpSocket;

// A one-page HTTP/1.1 server on a loopback address for one test: every
// request gets the same configured answer, then the connection is closed.
class HttpTestServer : public QObject
{
public:
    struct Response {
        int status = 200;
        QByteArray reason = "OK";
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body = "<html><body>switch</body></html>";
    };

    struct Request {
        QByteArray method;
        QByteArray target;
        QList<QPair<QByteArray, QByteArray>> headers;
        // The body its Content-Length announces (a POST), else empty.
        QByteArray body;
        QByteArray header(const QByteArray &name) const;
    };

    explicit HttpTestServer(QObject *parent = nullptr);
    ~HttpTestServer() override;

    bool listen(const QHostAddress &address, quint16 port = 80);
    void setResponse(const Response &response) { m_response = response; }
    // A silent server reads requests and never answers nor closes.
    void setSilent(bool silent) { m_silent = silent; }
    const QList<Request> &requests() const { return m_requests; }

private:
    void accept();
    void read(QTcpSocket *socket);

    QTcpServer *m_server = nullptr;
    Response m_response;
    bool m_silent = false;
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
