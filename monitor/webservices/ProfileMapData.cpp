/*
 * Keeps the profile maps by id and moves them between memory, an XML file and the credential
 * store. Saving builds the document from the maps, stores the passwords, then writes the file.
 * Loading merges the file into the maps first and fetches the passwords last, because their keys
 * need the map ids and item addresses. A refusal by the credential store is logged and does not
 * change the result of either.
 */
#include "ProfileMapData.h"

#include "CredentialStore.h"
#include "ProfileMap.h"
#include "ProfileMapItem.h"
#include "XmlStoreFile.h"

#include <QDebug>

ProfileMapData::ProfileMapData(QObject *parent)
    : QObject(parent)
{
}

ProfileMapData::~ProfileMapData()
{
    qDeleteAll(m_maps);
}

QString ProfileMapData::fileName()
{
    return QStringLiteral("profilemap.xml");
}

QString ProfileMapData::credentialKey(int mapId, const QString &ip)
{
    return QStringLiteral("ProfileMap/%1/%2").arg(mapId).arg(ip);
}

ProfileMap *ProfileMapData::addProfileMap(int mapId)
{
    // A reference into the hash: operator[] inserts a null pointer for a new id, and the
    // assignment below fills that slot without a second lookup.
    ProfileMap *&map = m_maps[mapId];
    if (!map)
        map = new ProfileMap;
    return map;
}

ProfileMap *ProfileMapData::getProfileMap(int mapId) const
{
    return m_maps.value(mapId, nullptr);
}

bool ProfileMapData::saveProfileMapData(const QString &folder)
{
    QDomDocument doc = XmlStoreFile::create(QStringLiteral("ProfileMapData"), QStringLiteral("ProfileMaps"));
    QDomElement root = doc.documentElement();
    for (auto it = m_maps.cbegin(); it != m_maps.cend(); ++it) {
        QDomElement element = it.value()->storeProfileMap(doc);
        // The id is added here because a map does not know its own; it exists only as the hash
        // key.
        element.setAttribute(QStringLiteral("mapId"), QString::number(it.key()));
        root.appendChild(element);
    }
    storePasswords();
    return XmlStoreFile::write(XmlStoreFile::filePath(folder, fileName()), doc);
}

void ProfileMapData::storePasswords()
{
    CredentialStore *store = CredentialStore::instance();
    for (auto map = m_maps.cbegin(); map != m_maps.cend(); ++map) {
        for (const ProfileMapItem *item : map.value()->items()) {
            const QString key = credentialKey(map.key(), item->ip());
            QString error;
            // An empty password removes the entry, so a cleared one does not return with the next
            // load.
            const bool done = item->passwd().isEmpty() ? store->remove(key, &error)
                                                       : store->write(key, item->passwd(), &error);
            if (!done) {
                // A store that refused once (locked, not running) would make
                // the user dismiss one prompt per item; the passwords stay
                // in memory until the next save.
                qWarning().noquote() << "profile map passwords not stored, the credential store refused:" << error;
                return;
            }
        }
    }
}

bool ProfileMapData::loadProfileMapData(const QString &folder)
{
    const std::optional<QDomDocument> doc = XmlStoreFile::readRoot(
        XmlStoreFile::filePath(folder, fileName()), QStringLiteral("ProfileMaps"), "loadProfileMapData");
    // Leaves before any map is touched.
    if (!doc)
        return false;

    ProfileMap::Skipped skipped;
    const QDomElement root = doc->documentElement();
    for (QDomElement e = root.firstChildElement(QStringLiteral("ProfileMap")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("ProfileMap"))) {
        // A missing or unreadable id counts as 0, so such an element is merged into map 0.
        const int mapId = e.attribute(QStringLiteral("mapId"), QStringLiteral("0")).toInt();
        // The limit applies to new ids only: with 256 maps held, an element for a known id is
        // still merged.
        if (!m_maps.contains(mapId) && m_maps.size() >= MaxMaps) {
            ++skipped.maps;
            continue;
        }
        addProfileMap(mapId)->loadProfileMap(e, &skipped);
    }
    // One summary line after the loop, instead of a warning for each element left out.
    if (skipped.any()) {
        qWarning().noquote() << QStringLiteral(
                                    "profilemap.xml holds more than %1 maps, %2 items a map or %3 params an item;"
                                    " left out: %4 maps, %5 items, %6 params")
                                    .arg(MaxMaps)
                                    .arg(ProfileMap::MaxItems)
                                    .arg(ProfileMapItem::MaxParams)
                                    .arg(skipped.maps)
                                    .arg(skipped.items)
                                    .arg(skipped.params);
    }
    // Covers the items of all maps held, not just those the file brought in.
    readPasswords();
    return true;
}

void ProfileMapData::readPasswords()
{
    CredentialStore *store = CredentialStore::instance();
    for (auto map = m_maps.cbegin(); map != m_maps.cend(); ++map) {
        for (ProfileMapItem *item : map.value()->items()) {
            const CredentialStore::ReadResult result = store->read(credentialKey(map.key(), item->ip()));
            // Stops at the first refusal; the remaining items keep the password they have.
            if (result.status == CredentialStore::Status::Failed) {
                qWarning().noquote() << "profile map passwords not read, the credential store refused:"
                                     << result.error;
                return;
            }
            // With any other status the item keeps its password, which may have come from the file
            // itself.
            if (result.status == CredentialStore::Status::Ok)
                item->setPasswd(result.value);
        }
    }
}
