#pragma once

#include <QHash>
#include <QHostAddress>
#include <QNetworkReply>
#include <QObject>
#include <QString>

class QAuthenticator;
class QNetworkAccessManager;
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

    bool isBound() const { return m_bound; }
    // Bound and joined: reports are read and switches asked.
    bool isListening() const { return m_joined; }

signals:
    void receivedLoopwayData(QString mac, QHostAddress address, QString name);

public slots:
    void readPendingDatagrams();
    void handleAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void httpFinished();
    void slotError(QNetworkReply::NetworkError code);

private:
    void askSwitchName(const QString &mac, const QHostAddress &address);
    // Deferred delete of a reply of ours; its table entry keeps the MAC.
    void releaseReply(QNetworkReply *reply);

    QUdpSocket *m_socket = nullptr;
    QNetworkAccessManager *m_http = nullptr;
    // MAC text -> its request; null once that reply is released. An entry is
    // never removed, so each MAC is asked once.
    QHash<QString, QNetworkReply *> m_askedMacs;
    bool m_bound = false;
    bool m_joined = false;
};
