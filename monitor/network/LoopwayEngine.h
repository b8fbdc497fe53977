#pragma once

#include "WarningLimiter.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QSet>
#include <QObject>
#include <QString>
#include <memory>

class QAuthenticator;
class QTcpSocket;
class QUdpSocket;
class QWidget;

// Listens for the Loopway reports that the Stramor switches send to
// 239.192.243.243:19243 and tells the device store which switch MAC answers
// at which address. The model name is learnt once per MAC from the realm of
// the login challenge of the switch's web root page.
class LoopwayEngine : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kPort = 19243;
    static const char *const kMulticastGroup;
    static const char *const kDefaultName;
    // A switch's answer whose head has not come whole within this time is
    // given up, however steadily it trickles in.
    static constexpr int HttpTimeoutMs = 5000;
    // The head of a switch's answer (status line and headers, the login
    // challenge naming the switch among them) is well under a kilobyte; a
    // longer one is cut off and given up. The body is never read.
    static constexpr qint64 MaxSwitchPageBytes = 64 * 1024;
    // MACs asked for their model name; reports of further MACs are used
    // with the default name, one warning a minute.
    static constexpr int MaxAskedMacs = 4096;

    // Outcome of reading one datagram.
    enum class ParseStatus {
        Report,   // a switch report; mac holds its MAC text
        TooShort, // less than one item head
        Ignored,  // foreign, malformed or another kind of report
        EmptyMac, // a report without a usable MAC
    };

    // Reads one datagram; `mac` gets the MAC text of a report.
    static ParseStatus parseReport(const char *data, qsizetype size, QString *mac);
    // Six bytes as "aa:bb:cc:dd:ee:ff"; all 0xFF gives an empty text.
    static QString macText(const quint8 *bytes);

    // Binds `address` port 19243 and joins the group; a failed bind is shown
    // in a warning box over `widget`.
    LoopwayEngine(const QHostAddress &address, QWidget *widget, QObject *parent = nullptr);
    ~LoopwayEngine() override;

    // Tests shorten the HTTP deadline and lower the table's cap.
    void setHttpTimeout(int ms) { m_httpTimeoutMs = ms; }
    void setMaxAskedMacs(int count) { m_maxAskedMacs = count; }

    bool isBound() const { return m_bound; }
    // Bound and joined: reports are read and switches asked.
    bool isListening() const { return m_joined; }

signals:
    void receivedLoopwayData(QString mac, QHostAddress address, QString name);

public slots:
    void readPendingDatagrams();

private:
    void askSwitchName(const QString &mac, const QHostAddress &address);
    // Whether the address lies in a subnet of the chosen interface (or of
    // the stored address and mask when the interface is unknown).
    bool isLocal(const QHostAddress &address) const;
    // Reads the head of a switch's answer as it comes; once it is whole, the
    // realm of its login challenge is the switch's name.
    void readSwitchAnswer(QTcpSocket *socket);
    // Ends a request, whatever state it is in; its table entry keeps the MAC.
    void endSwitchRequest(QTcpSocket *socket);

    // One request for a switch's name.
    struct NameRequest
    {
        QString mac;
        quint32 sender = 0;
        QByteArray head;
    };

    QUdpSocket *m_socket = nullptr;
    // MAC text -> its request's connection; null once that request ended.
    // An entry is never removed, so each MAC is asked once.
    QHash<QString, QTcpSocket *> m_askedMacs;
    QHash<QTcpSocket *, NameRequest> m_nameRequests;
    // Senders with a request under way: one at a time each.
    QSet<quint32> m_busySenders;
    QList<QPair<QHostAddress, int>> m_subnets;
    int m_httpTimeoutMs = HttpTimeoutMs;
    int m_maxAskedMacs = MaxAskedMacs;
    WarningLimiter m_tableFullWarning;
    // Pages cut off for their size or time: one line a minute.
    std::shared_ptr<WarningLimiter> m_pageWarning = std::make_shared<WarningLimiter>();
    bool m_bound = false;
    bool m_joined = false;
};
