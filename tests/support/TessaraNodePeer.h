#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>

class QTcpServer;
class QTcpSocket;
class QTimer;

// A scripted node of the maker's for the tests: listens on its own loopback
// address, port 7361, answers every request of a session with a reply of the
// layout its reply version selects, and announces itself with discovery
// datagrams. How the replies travel (whole, byte by byte, several joined)
// and what noise goes between them is set by the test.
class TessaraNodePeer : public QObject
{
public:
    enum class Delivery { Whole, ByteByByte, Joined };
    enum class Noise {
        None,
        JunkEndingInMagic, // bytes that are no frame, ending in the start of the magic
        EmptyReplies,      // a zero-length reply of a command nothing answers to
        OtherFrames,       // a keep-alive, a request-type frame and a reply of another class
    };
    using Reply = QPair<quint16, QByteArray>; // command and payload

    static constexpr quint16 SessionPort = 7361;
    static constexpr quint16 DiscoveryPort = 7362;

    explicit TessaraNodePeer(const QHostAddress &address, QObject *parent = nullptr);
    ~TessaraNodePeer() override;

    QHostAddress address() const { return m_address; }
    bool listen();
    // Stops listening and drops the connection: the next attempt is refused.
    void refuse();
    void closeConnection();

    void setDelivery(Delivery delivery) { m_delivery = delivery; }
    // Time between two bytes sent byte by byte (0: as fast as the loop turns).
    void setByteInterval(int ms);
    void setNoise(Noise noise) { m_noise = noise; }
    void setReplyVersion(quint16 version) { m_version = version; }
    void setPortCount(int count) { m_portCount = count; }
    // A silent node reads what it gets and answers nothing.
    void setAnswering(bool answering) { m_answering = answering; }

    int connectionCount() const { return m_connections; }
    bool hasConnection() const;
    // Request frames received (keep-alives counted apart), in order.
    const QList<QByteArray> &requests() const { return m_requests; }
    int keepAlives() const { return m_keepAlives; }
    // Every reply (type reply, class 2) sent on the current connection, in order.
    const QList<Reply> &sentReplies() const { return m_sent; }
    // Nothing is waiting to go out.
    bool idle() const { return m_pending.isEmpty(); }

    // A reply of the node's own accord, through the delivery and noise set.
    void sendReply(quint16 command, quint16 version, const QByteArray &payload);
    // One discovery datagram to `to`, port 7362, from this node's address.
    bool announce(const QHostAddress &to, quint16 model, quint16 version, const QByteArray &mac);

    static QByteArray frame(quint16 type, quint16 cls, quint16 command, quint16 version, const QByteArray &payload);
    // The payload a node answers a request with (empty: no answer); seed
    // makes each answer differ.
    static QByteArray answerPayload(quint16 command, quint16 version, const QByteArray &request, int portCount,
                                    quint32 seed);

private:
    void accept();
    void read();
    void answer(const QByteArray &request);
    void queue(const QByteArray &bytes);
    void flush();
    void writeNextByte();

    const QHostAddress m_address;
    QTcpServer *m_server = nullptr;
    QTcpSocket *m_socket = nullptr;
    QTimer *m_byteTimer = nullptr;
    QByteArray m_received;
    QByteArray m_pending;
    QList<QByteArray> m_requests;
    QList<Reply> m_sent;
    Delivery m_delivery = Delivery::Whole;
    Noise m_noise = Noise::None;
    quint16 m_version = 3;
    int m_portCount = 4;
    bool m_answering = true;
    bool m_joining = false;
    int m_connections = 0;
    int m_keepAlives = 0;
    quint32 m_seed = 1;
};
