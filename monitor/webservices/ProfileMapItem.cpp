/*
 * Holds the settings for one address and converts them to and from an XML element. Loading
 * overwrites the single fields, with an empty text or 0 where an attribute is missing, but adds
 * params to those already held. The address is set only at construction.
 */
#include "ProfileMapItem.h"

#include <QDomDocument>
#include <QDomElement>

ProfileMapItem::ProfileMapItem(const QString &ip)
    : m_ip(ip)
{
}

bool ProfileMapItem::addParam(const QString &param, const QString &value)
{
    const Param pair(param, value);
    // Both parts are compared, so one param name may appear with several values.
    if (m_params.contains(pair) || m_params.size() >= MaxParams)
        return false;
    m_params.append(pair);
    return true;
}

QDomElement ProfileMapItem::storeProfileMapItem(QDomDocument &doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("ProfileMapItem"));
    element.setAttribute(QStringLiteral("ip"), m_ip);
    element.setAttribute(QStringLiteral("profileId"), QString::number(m_profileId));
    element.setAttribute(QStringLiteral("user"), m_user);
    element.setAttribute(QStringLiteral("netRecall"), m_networkRecall ? QStringLiteral("1") : QStringLiteral("0"));
    element.setAttribute(QStringLiteral("url"), m_url);
    element.setAttribute(QStringLiteral("waitSecs"), QString::number(m_waitSecs));
    for (const Param &p : m_params) {
        QDomElement param = doc.createElement(QStringLiteral("Param"));
        param.setAttribute(QStringLiteral("param"), p.first);
        param.setAttribute(QStringLiteral("value"), p.second);
        element.appendChild(param);
    }
    return element;
}

int ProfileMapItem::loadProfileMapItem(const QDomNode &node)
{
    // Another kind of element leaves the item unchanged.
    if (node.nodeName() != QLatin1String("ProfileMapItem"))
        return 0;
    const QDomElement element = node.toElement();
    // Numbers out of range keep their low 16 bits, as the file has always
    // been read.
    m_profileId = quint16(element.attribute(QStringLiteral("profileId"), QStringLiteral("0")).toInt());
    m_user = element.attribute(QStringLiteral("user"));
    // Only files of earlier versions carry a password; the credential store
    // entry, read after the whole file, wins over it.
    m_passwd = element.attribute(QStringLiteral("passwd"));
    // Any nonzero number means on; text that is no number, such as "true", reads as 0 and means
    // off.
    m_networkRecall = element.attribute(QStringLiteral("netRecall"), QStringLiteral("0")).toInt() != 0;
    m_url = element.attribute(QStringLiteral("url"));
    // 70000 becomes 4464, which is 70000 - 65536.
    m_waitSecs = quint16(element.attribute(QStringLiteral("waitSecs"), QStringLiteral("0")).toInt());

    int skipped = 0;
    for (QDomElement p = element.firstChildElement(QStringLiteral("Param")); !p.isNull();
         p = p.nextSiblingElement(QStringLiteral("Param"))) {
        const Param pair(p.attribute(QStringLiteral("param")), p.attribute(QStringLiteral("value")));
        // addParam returns false for a duplicate as well as for a full list, so duplicates are
        // ruled out first and only the overflow is counted. With 255 pairs held, one repeated and
        // two new pairs end at 256 held and 1 skipped.
        if (!m_params.contains(pair) && !addParam(pair.first, pair.second))
            ++skipped;
    }
    return skipped;
}
