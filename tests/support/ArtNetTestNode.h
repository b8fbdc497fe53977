#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <functional>

class QNetworkDatagram;
class QTcpServer;
class QTcpSocket;
class QUdpSocket;
class TestJig;

// One Art-Net test node of the factory jig on its own address: the web setup
// form (/cgi-bin/setup_node.cgi) and reboot page (/cgi-bin/toolbox_reboot.cgi)
// on port 80, each body recorded byte for byte, and four DMX ports on UDP
// 6454: ArtDmx in on its output ports goes onto the cable, DMX the cable
// brings to an input port goes out as ArtDmx. Only the port setup is read
// from a form; nothing it is sent is ever run.
class ArtNetTestNode : public QObject
{
    Q_OBJECT
public:
    static constexpr int PortCount = 4;

    enum class HttpMode {
        Answer,       // 200 and the setup applied
        IgnoreSetup,  // 200, the setup not applied
        ErrorStatus,  // 500, the setup not applied
        Silent,       // no answer until releaseHeld()
    };
    enum class DmxMode {
        Normal,
        Stale,        // an input keeps sending the first DMX it ever got
        Short,        // input frames carry only shortSlots slots
        ForeignUniverse, // input frames go out on universe + 100
    };

    struct Request {
        QByteArray method;
        QByteArray target;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray header(const QByteArray &name) const;
    };

    struct PortSetup {
        bool configured = false;
        bool output = false;
        int universe = -1;
        bool rdm = false;     // the form's rdm item of the port is "1"
    };

    // node: 0-based number of the node in the jig; port p of the node is jig
    // port node * 4 + p.
    ArtNetTestNode(TestJig *jig, int node, const QHostAddress &address, QObject *parent = nullptr);
    ~ArtNetTestNode() override;

    bool listen();
    QHostAddress address() const { return m_address; }

    void setHttpMode(HttpMode mode) { m_httpMode = mode; }
    void setDmxMode(DmxMode mode, int shortSlots = 100)
    {
        m_dmxMode = mode;
        m_shortSlots = shortSlots;
    }
    // Answers every request held in Silent mode (200, setup applied).
    void releaseHeld();

    const QList<Request> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    PortSetup portSetup(int port) const { return m_ports[port]; }
    int reboots() const { return m_reboots; }

    // DMX the cable brings to node port `port`.
    void deliver(int port, const QByteArray &dmx);

    // For what the node speaks besides DMX (RDM, polls): every datagram
    // that is not ArtDmx goes to the handler, and answers leave from the
    // node's own address and Art-Net port.
    void setDatagramHandler(std::function<void(const QNetworkDatagram &)> handler)
    {
        m_datagramHandler = std::move(handler);
    }
    void sendDatagram(const QByteArray &data, const QHostAddress &to, quint16 port);

signals:
    // A setup form was applied (its ports may have changed).
    void setupApplied();

private:
    void accept();
    void read(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);
    void applySetup(const QByteArray &body);
    void readDmx();

    TestJig *m_jig;
    int m_node;
    QHostAddress m_address;
    QTcpServer *m_server = nullptr;
    QUdpSocket *m_udp = nullptr;
    HttpMode m_httpMode = HttpMode::Answer;
    DmxMode m_dmxMode = DmxMode::Normal;
    int m_shortSlots = 100;
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QPair<QTcpSocket *, Request>> m_held;
    PortSetup m_ports[PortCount];
    QByteArray m_stale[PortCount];
    int m_reboots = 0;
    std::function<void(const QNetworkDatagram &)> m_datagramHandler;
};
