#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>

class QTcpServer;
class QTcpSocket;

// A web peer that never finishes its answer: every request gets a status
// line and headers, then a body without a length that either streams filler
// as fast as the connection takes it ("endless") or comes one byte at a time
// ("trickle"), so the connection never goes silent. It stops only when the
// other end closes the connection.
class EndlessHttpPeer : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Endless, Trickle };
    static constexpr qint64 PieceBytes = 16 * 1024;
    // An endless body stops here, so a reader without a cap fails its test
    // instead of taking the machine's memory.
    static constexpr qint64 SafetyStopBytes = 512LL * 1024 * 1024;

    explicit EndlessHttpPeer(Mode mode, QObject *parent = nullptr);
    ~EndlessHttpPeer() override;

    bool listen(const QHostAddress &address, quint16 port = 80);
    quint16 port() const;
    void setStatus(int status, const QByteArray &reason) { m_status = status; m_reason = reason; }
    void addHeader(const QByteArray &name, const QByteArray &value) { m_headers.append({name, value}); }
    // Time between two bytes of a trickle.
    void setTrickleInterval(int ms) { m_trickleMs = ms; }
    // The head itself never ends: the filler goes on as its last header.
    void setEndlessHead(bool endless) { m_endlessHead = endless; }

    int requests() const { return m_requests; }
    // Body bytes the connections took so far.
    qint64 sentBytes() const { return m_sent; }
    // Connections the other end closed.
    int closedByPeer() const { return m_closed; }

private:
    void accept();
    void answer(QTcpSocket *socket);

    Mode m_mode;
    QTcpServer *m_server;
    int m_status = 200;
    QByteArray m_reason = "OK";
    QList<QPair<QByteArray, QByteArray>> m_headers;
    int m_trickleMs = 50;
    bool m_endlessHead = false;
    int m_requests = 0;
    qint64 m_sent = 0;
    int m_closed = 0;
};
