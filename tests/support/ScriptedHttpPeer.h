#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <functional>

class QTcpServer;
class QTcpSocket;

// A scripted web peer of the switch tests on port 80 of one loopback address:
// parses each request, answers through handle() and records it. Optionally
// wants HTTP basic authentication, and misbehaves on demand per page.
class ScriptedHttpPeer : public QObject
{
    Q_OBJECT
public:
    enum class Mode {
        Answer,       // handle() answers
        Refuse,       // the connection is closed unanswered
        Silent,       // read and never answered
        Unauthorized, // 401 with an HTML page, whatever the credentials
        ServerError,  // 500 with an HTML page
        Empty,        // 200 without a body
    };

    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray query;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QString user;
        QString password;
        QByteArray header(const QByteArray &name) const;
        // A decoded item of the form body (or of the query).
        QString item(const QString &key) const;
    };

    struct Reply {
        int status = 200;
        QByteArray body;
    };

    explicit ScriptedHttpPeer(const QHostAddress &address, QObject *parent = nullptr);
    ~ScriptedHttpPeer() override;

    bool listen();
    QHostAddress address() const { return m_address; }

    void setMode(Mode mode) { m_mode = mode; }
    // A page with a mode of its own; Answer restores handle().
    void setPageMode(const QByteArray &path, Mode mode) { m_pageModes.insert(path, mode); }
    // A page that answers this body (200) in place of handle().
    void setPageBody(const QByteArray &path, const QByteArray &body) { m_pageBodies.insert(path, body); }
    // A page that answers 200 with a body of `bytes` filler bytes, written a
    // piece at a time as the connection takes them, never held whole.
    void setPageStream(const QByteArray &path, qint64 bytes) { m_pageStreams.insert(path, bytes); }
    // Body bytes of the streamed pages that reached the connection so far.
    qint64 streamedBytes() const { return m_streamed; }
    // Connections of streamed pages that ended, by the peer or complete.
    int streamsEnded() const { return m_streamsEnded; }
    // Basic authentication wanted; requests without these credentials get 401.
    void setCredentials(const QString &user, const QString &password)
    {
        m_user = user;
        m_password = password;
        m_auth = true;
    }
    // Runs before each request is handled (a jig program reads the prompt log there).
    void setBeforeRequest(std::function<void()> hook) { m_beforeRequest = std::move(hook); }

    // Requests that passed the authentication, in order.
    const QList<Request> &requests() const { return m_requests; }
    QList<Request> requests(const QByteArray &path) const;
    void clearRequests() { m_requests.clear(); }
    // Requests turned away for missing or wrong credentials.
    int challenged() const { return m_challenged; }
    int connections() const { return m_connections; }

    static QByteArray formItem(const QByteArray &form, const QByteArray &key);

protected:
    virtual Reply handle(const Request &request) = 0;

private:
    void accept();
    void read(QTcpSocket *socket);
    void answer(QTcpSocket *socket, int status, const QByteArray &body, bool challenge);
    void stream(QTcpSocket *socket, qint64 bytes);

    QHostAddress m_address;
    QTcpServer *m_server = nullptr;
    Mode m_mode = Mode::Answer;
    QHash<QByteArray, Mode> m_pageModes;
    QHash<QByteArray, QByteArray> m_pageBodies;
    QHash<QByteArray, qint64> m_pageStreams;
    qint64 m_streamed = 0;
    int m_streamsEnded = 0;
    bool m_auth = false;
    QString m_user;
    QString m_password;
    std::function<void()> m_beforeRequest;
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    int m_challenged = 0;
    int m_connections = 0;
};
