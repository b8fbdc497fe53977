#pragma once

#include "ArtNetRecords.h"

#include <QDateTime>
#include <QDomElement>
#include <QMap>
#include <QObject>
#include <QString>
#include <functional>

class QDomDocument;

// What the program knows of one Art-Net node at one IP address: its
// ArtPollReply per bind index, the names of its OEM code, and whether it
// still answers.
class ArtNetDeviceData : public QObject
{
    Q_OBJECT
public:
    static constexpr unsigned DefaultTimeOutSeconds = 4;

    using Clock = std::function<QDateTime()>;

    explicit ArtNetDeviceData(const _ArtPollReply &reply);

    // False (and offline from now on) once more whole seconds than the
    // time-out have passed since the last reply.
    bool checkOnline(const QDateTime &now);

    bool isOnline() const { return m_online; }
    bool wasOnline() const { return m_wasOnline; }
    QDateTime lastSeen() const { return m_lastSeen; }

    // Fields of the first reply (lowest bind index).
    QString getShortName() const;
    quint8 getStyle() const;
    quint16 getOemCode() const;
    quint8 getIpBindIndex() const;
    quint16 getNumPorts() const;
    bool getWebSupport() const;

    const QMap<quint8, ArtPollReply> &getReplyData() const { return m_replies; }

    QString getManufacturerName() const { return m_manufacturerName; }
    QString getProductName() const { return m_productName; }

    // <ArtNetData oem="..." online="yes|no"/>
    QDomElement logData(QDomDocument *doc) const;

    // Tests shorten the time-out and set the time the record sees.
    void setTimeOut(unsigned seconds) { m_timeOut = seconds; }
    void setClock(Clock clock) { m_clock = std::move(clock); }

public slots:
    // Stores or replaces the reply of its bind index. True when the bind index
    // is new or the bytes differ from the stored copy. A slot, so a reply
    // signal can feed a record directly, also by signature string.
    bool updatePacket(const ArtPollReply &reply);

private:
    const ArtPollReply &firstReply() const { return m_replies.first(); }
    void setNames();

    QMap<quint8, ArtPollReply> m_replies;
    QDateTime m_lastSeen;
    bool m_online = true;
    bool m_wasOnline = false;
    unsigned m_timeOut = DefaultTimeOutSeconds;
    QString m_productName;
    QString m_manufacturerName;
    Clock m_clock;
};
