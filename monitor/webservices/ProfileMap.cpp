/*
 * Holds the items of one profile map in a hash and converts the map to and from XML. Lookups by
 * text and by number meet in itemKey, so different spellings of one address reach the same item.
 * Loading goes through addProfileMapItem, which applies the size limit.
 */
#include "ProfileMap.h"

#include "ProfileMapItem.h"

#include <QDomDocument>
#include <QDomElement>
#include <QHostAddress>

ProfileMap::ProfileMap() = default;

ProfileMap::~ProfileMap()
{
    // The map owns its items; pointers handed out by the getters end here.
    qDeleteAll(m_items);
}

quint32 ProfileMap::itemKey(const QString &ip)
{
    return QHostAddress(ip).toIPv4Address();
}

ProfileMapItem *ProfileMap::getProfileMapItem(const QString &ip) const
{
    return getProfileMapItem(itemKey(ip));
}

ProfileMapItem *ProfileMap::getProfileMapItem(quint32 key) const
{
    return m_items.value(key, nullptr);
}

ProfileMapItem *ProfileMap::addProfileMapItem(const QString &ip)
{
    const quint32 key = itemKey(ip);
    // Looked up before the limit is checked, so a full map still returns the items it has.
    if (ProfileMapItem *item = m_items.value(key, nullptr))
        return item;
    if (m_items.size() >= MaxItems)
        return nullptr;
    auto *item = new ProfileMapItem(ip);
    m_items.insert(key, item);
    return item;
}

QDomElement ProfileMap::storeProfileMap(QDomDocument &doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("ProfileMap"));
    element.setAttribute(QStringLiteral("imagePath"), m_imagePath);
    element.setAttribute(QStringLiteral("text"), m_text);
    // QHash has no fixed order, so the items may be written in a different order from one save to
    // the next.
    for (const ProfileMapItem *item : m_items)
        element.appendChild(item->storeProfileMapItem(doc));
    return element;
}

void ProfileMap::loadProfileMap(const QDomNode &node, Skipped *skipped)
{
    const QDomElement element = node.toElement();
    m_imagePath = element.attribute(QStringLiteral("imagePath"));
    m_text = element.attribute(QStringLiteral("text"));
    for (QDomElement e = element.firstChildElement(QStringLiteral("ProfileMapItem")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("ProfileMapItem"))) {
        const QString ip = e.attribute(QStringLiteral("ip"));
        // An element without an address is passed over and not counted as skipped.
        if (ip.isEmpty())
            continue;
        ProfileMapItem *item = addProfileMapItem(ip);
        if (!item) {
            if (skipped)
                ++skipped->items;
            continue;
        }
        const int params = item->loadProfileMapItem(e);
        if (skipped)
            skipped->params += params;
    }
}
