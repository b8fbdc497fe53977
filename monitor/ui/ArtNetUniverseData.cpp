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
    qDeleteAll(m_universes);
    m_universes.clear();
}

void ArtNetUniverseData::createUniverse(const _ArtDmx &dmx, const QHostAddress &source)
{
    const quint16 portAddress = dmx.portAddress();
    m_hostAddress = source;
    // Never asked for a port-address it holds; should it be, the old item goes.
    delete m_universes.value(portAddress);
    m_universes.insert(portAddress, new ArtNetUniverseItem(m_levelTexts, dmx, source));
}

ArtNetUniverseItem *ArtNetUniverseData::getUniverseIndex(int index) const
{
    if (index < 0 || index >= m_universes.size())
        return nullptr;
    auto it = m_universes.cbegin();
    std::advance(it, index);
    return it.value();
}

void ArtNetUniverseData::handleSettingChanged()
{
    for (ArtNetUniverseItem *item : m_universes) {
        item->setColors();
        item->setFuncMode();
        item->setRefresh();
    }
}

void ArtNetUniverseData::lampIdSelectionChanged(QList<unsigned int> lampIds)
{
    for (ArtNetUniverseItem *item : m_universes)
        item->lampIdSelectionChanged(lampIds);
}

QDomElement ArtNetUniverseData::logData(QDomDocument *doc) const
{
    QDomElement element = doc->createElement(QStringLiteral("UniverseList"));
    for (ArtNetUniverseItem *item : m_universes)
        element.appendChild(item->logData(doc));
    return element;
}
