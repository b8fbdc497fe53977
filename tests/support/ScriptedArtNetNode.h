#pragma once

#include "ArtNetRecords.h"
#include "T_Uid.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QUdpSocket>

#include <optional>

// An Art-Net node for the tests whose RDM responders answer from a script:
// what real responders rarely do on demand (ACK_OVERFLOW, NACKs, broken
// checksums or lengths, foreign UIDs, wrong transaction numbers, silence).
// It answers ArtPoll with one reply naming its output ports, ArtTodRequest
// with one table of devices per port, and every ArtRdm by the first rule that
// matches it. The rule table can be used without a socket (answer()).
class ScriptedArtNetNode : public QObject
{
    Q_OBJECT
public:
    // What goes wrong with a scripted answer on its way back.
    enum class Fault {
        None,
        BadChecksum,   // checksum off by one
        LongerLength,  // L one above 24 + PDL (checksum made to match)
        ShorterPdl,    // PDL one below L - 24 (checksum made to match)
        WrongTransNo,  // transaction number plus one
        ForeignDud,    // addressed to another controller
        Silence,       // no answer at all
    };

    struct Reply
    {
        quint8 responseType = 0x00; // ACK
        QByteArray pd;
        quint8 messageCount = 0;
        Fault fault = Fault::None;
        // The command class is the request's plus one unless set.
        int cmdClass = -1;
    };

    // One answer or a sequence of them for matching requests. The last reply
    // of a sequence stays for every further match unless once is set.
    struct Rule
    {
        T_Uid uid{};
        int cmdClass = 0x20;     // request command class
        quint16 pid = 0;
        int subDevice = -1;      // -1: any
        QByteArray pdPrefix;     // request data must start with it
        QList<Reply> replies;
        bool once = false;
    };

    struct Responder
    {
        T_Uid uid{};
        quint8 port = 1;        // physical port 1 to 4
    };

    explicit ScriptedArtNetNode(const QHostAddress &address, QObject *parent = nullptr);
    ~ScriptedArtNetNode() override;

    // Binds the Art-Net port on the node's address.
    bool listen();
    // Sends its ArtPollReply unasked, as a node does when it starts (a
    // socket on one loopback address hears no broadcast polls).
    void announce(const QHostAddress &controller);
    QHostAddress address() const { return m_address; }

    // The node's universe (net, sub-net, universe of port 1; port n adds n - 1).
    void setUniverse(quint16 portAddress) { m_universe = portAddress; }
    void addResponder(const T_Uid &uid, quint8 port = 1) { m_responders.append({uid, port}); }
    const QList<Responder> &responders() const { return m_responders; }
    void addRule(const Rule &rule) { m_rules.append(rule); }
    void clearRules() { m_rules.clear(); }
    // Answers every GET of pid for uid with pd.
    void answer(const T_Uid &uid, quint16 pid, const QByteArray &pd, int subDevice = -1);

    // The packets the node received (ArtRdm only), in arrival order.
    const QList<ArtRdm> &requests() const { return m_requests; }
    QList<ArtRdm> requestsFor(quint16 pid) const;
    void clearRequests() { m_requests.clear(); }
    int todRequests() const { return m_todRequests; }

    // The scripted answer to one request, as it would travel (faults
    // applied); nothing for silence or a request no responder of this node
    // takes. Unscripted GETs and SETs are NACKed with UNKNOWN_PID.
    virtual std::optional<ArtRdm> answer(const ArtRdm &request);

    // A response as a responder sends it, with L, PDL and checksum set.
    static ArtRdm makeResponse(const ArtRdm &request, const Reply &reply);
    static ArtRdm makeResponse(const T_Uid &from, const T_Uid &to, quint8 transNo, quint16 subDevice,
                               quint8 cmdClass, quint16 pid, const Reply &reply);
    // PD of a DEVICE_INFO answer.
    static QByteArray deviceInfo(quint16 model, quint16 category, quint32 software, quint16 footprint,
                                 quint8 personality, quint8 personalities, quint16 startAddress, quint16 subDevices,
                                 quint8 sensors);
    static QByteArray pids(const QList<quint16> &list);
    // The node's ArtPollReply: its address, universe and ports 1 to ports.
    static ArtPollReply pollReply(const QHostAddress &address, quint16 universe, int ports);
    static quint16 pidOf(const ArtRdm &packet);
    static quint16 subDeviceOf(const ArtRdm &packet);

private:
    void readPending();
    void replyPoll(const QHostAddress &to, quint16 port);
    void replyTod(const ArtTodRequest &request, const QHostAddress &to, quint16 port);

    QHostAddress m_address;
    QUdpSocket m_socket;
    quint16 m_universe = 0;
    QList<Responder> m_responders;
    QList<Rule> m_rules;
    QList<ArtRdm> m_requests;
    int m_todRequests = 0;
};
