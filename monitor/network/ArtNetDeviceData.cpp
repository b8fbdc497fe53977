#include "ArtNetDeviceData.h"

#include "ArtNetOem.h"

#include <QDomDocument>

ArtNetDeviceData::ArtNetDeviceData(const _ArtPollReply &reply)
    : QObject(nullptr)
{
    m_lastSeen = QDateTime::currentDateTimeUtc();
    updatePacket(reply);
    m_timeOut = DefaultTimeOutSeconds;
}

bool ArtNetDeviceData::updatePacket(const ArtPollReply &reply)
{
    bool changed = true;
    auto it = m_replies.find(reply.BindIndex);
    if (it != m_replies.end()) {
        changed = std::memcmp(&it.value(), &reply, sizeof reply) != 0;
        if (changed)
            it.value() = reply;
    } else {
        m_replies.insert(reply.BindIndex, reply);
        // The names are the OEM code's, the same in every reply of a record:
        // looking them up for every changed reply was a walk over the OEM
        // table for each datagram of a node whose replies change.
        setNames();
    }
    // In UTC: the local time reads the time zone file again for every reply.
    m_lastSeen = m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
    m_online = true;
    m_wasOnline = true;
    return changed;
}

void ArtNetDeviceData::setNames()
{
    if (const ArtNetOem::Entry *e = ArtNetOem::find(getOemCode())) {
        m_productName = QString::fromUtf8(e->product);
        m_manufacturerName = QString::fromUtf8(e->manufacturer);
    }
}

bool ArtNetDeviceData::checkOnline(const QDateTime &now)
{
    // Whole seconds, unsigned: a clock set back gives a huge difference and
    // the record goes offline.
    const quint32 nowSecs = quint32(now.toSecsSinceEpoch());
    const quint32 seenSecs = quint32(m_lastSeen.toSecsSinceEpoch());
    if (quint32(nowSecs - seenSecs) <= m_timeOut)
        return true;
    m_online = false;
    return false;
}

QString ArtNetDeviceData::getShortName() const
{
    const ArtPollReply &r = firstReply();
    const char *name = reinterpret_cast<const char *>(r.ShortName);
    return QString::fromLatin1(name, int(qstrnlen(name, sizeof r.ShortName)));
}

quint8 ArtNetDeviceData::getStyle() const
{
    return firstReply().Style;
}

quint16 ArtNetDeviceData::getOemCode() const
{
    return firstReply().oem();
}

quint8 ArtNetDeviceData::getIpBindIndex() const
{
    return firstReply().BindIndex;
}

quint16 ArtNetDeviceData::getNumPorts() const
{
    return firstReply().numPorts();
}

bool ArtNetDeviceData::getWebSupport() const
{
    return firstReply().Status2 & 0x01;
}

QDomElement ArtNetDeviceData::logData(QDomDocument *doc) const
{
    QDomElement e = doc->createElement(QStringLiteral("ArtNetData"));
    e.setAttribute(QStringLiteral("oem"), QString::number(getOemCode()));
    e.setAttribute(QStringLiteral("online"), m_online ? QStringLiteral("yes") : QStringLiteral("no"));
    return e;
}
