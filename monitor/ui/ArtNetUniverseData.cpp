/*
 * Keeps the universes of one source in two containers that point at the same heap items: a hash
 * for look-up by port-address and a list for positions. createUniverse() is where both are filled,
 * which keeps them in step, and the destructor frees the items through the list alone. Changed
 * settings, lamp selections and log requests are passed on by walking the list.
 */
#include "ArtNetUniverseData.h"

#include "ArtNetUniverseItem.h"

#include <QDomDocument>

ArtNetUniverseData::ArtNetUniverseData(QList<QStaticText *> *levelTexts, const _ArtDmx &dmx,
                                       const QHostAddress &source)
    : m_hostAddress(source)
    , m_levelTexts(levelTexts)
{
    createUniverse(dmx, source);
}

ArtNetUniverseData::~ArtNetUniverseData()
{
    qDeleteAll(m_order);
    m_order.clear();
    m_universes.clear();
}

void ArtNetUniverseData::createUniverse(const _ArtDmx &dmx, const QHostAddress &source)
{
    const quint16 portAddress = dmx.portAddress();
    m_hostAddress = source;
    auto *item = new ArtNetUniverseItem(m_levelTexts, dmx, source);
    // Never asked for a port-address it holds; should it be, the new item
    // takes the old one's place.
    if (ArtNetUniverseItem *old = m_universes.value(portAddress)) {
        // Taking over the old position leaves the other universes' positions unchanged. Until the
        // insert below overwrites it, the hash still holds the deleted pointer, so nothing may
        // look the universe up in between.
        m_order.replace(m_order.indexOf(old), item);
        delete old;
    } else {
        m_order.append(item);
    }
    m_universes.insert(portAddress, item);
}

ArtNetUniverseItem *ArtNetUniverseData::getUniverseIndex(int index) const
{
    if (index < 0 || index >= m_order.size())
        return nullptr;
    return m_order.at(index);
}

void ArtNetUniverseData::handleSettingChanged()
{
    for (ArtNetUniverseItem *item : m_order) {
        item->setColors();
        item->setFuncMode();
        item->setRefresh();
    }
}

void ArtNetUniverseData::lampIdSelectionChanged(QList<unsigned int> lampIds)
{
    for (ArtNetUniverseItem *item : m_order)
        item->lampIdSelectionChanged(lampIds);
}

QDomElement ArtNetUniverseData::logData(QDomDocument *doc) const
{
    QDomElement element = doc->createElement(QStringLiteral("UniverseList"));
    for (ArtNetUniverseItem *item : m_order)
        element.appendChild(item->logData(doc));
    return element;
}
