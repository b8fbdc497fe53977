#pragma once

#include "ArtNetRecords.h"

#include <QDomElement>
#include <QHash>
#include <QHostAddress>
#include <QList>

class ArtNetUniverseItem;
class QDomDocument;
class QStaticText;

// The universes received from one Art-Net source address, by port-address.
// Created, owned and deleted by the device store. Positions follow arrival:
// a new universe is always the last, and no position changes universe until
// the store clears them all (look-ups by port-address stay hashed).
class ArtNetUniverseData
{
public:
    // Creates the first universe from the packet.
    ArtNetUniverseData(QList<QStaticText *> *levelTexts, const _ArtDmx &dmx, const QHostAddress &source);
    ~ArtNetUniverseData();
    ArtNetUniverseData(const ArtNetUniverseData &) = delete;
    ArtNetUniverseData &operator=(const ArtNetUniverseData &) = delete;

    void createUniverse(const _ArtDmx &dmx, const QHostAddress &source);
    int universeCount() const { return m_universes.size(); }
    ArtNetUniverseItem *getUniverse(unsigned short portAddress) const { return m_universes.value(portAddress); }
    // Position in arrival order; null outside 0..count-1.
    ArtNetUniverseItem *getUniverseIndex(int index) const;
    QHostAddress getHostAddress() const { return m_hostAddress; }

    void handleSettingChanged();
    void lampIdSelectionChanged(QList<unsigned int> lampIds);
    // <UniverseList> with one <Universe> per item, in arrival order.
    QDomElement logData(QDomDocument *doc) const;

private:
    QHash<quint16, ArtNetUniverseItem *> m_universes;
    QList<ArtNetUniverseItem *> m_order;
    QHostAddress m_hostAddress;
    QList<QStaticText *> *m_levelTexts;
};
