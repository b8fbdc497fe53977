#pragma once

#include <QHash>
#include <QList>
#include <QString>

class ProfileMapItem;
class QDomDocument;
class QDomElement;
class QDomNode;

// One numbered slot of profile maps: the picture and text of its button and
// one item per node address, keyed by the address as a 32-bit IPv4 number
// (0 for a text that is no IPv4 address).
class ProfileMap
{
public:
    // Items a map takes from a project file; more are left out.
    static constexpr int MaxItems = 4096;

    // What a load left out past the caps.
    struct Skipped {
        int maps = 0;
        int items = 0;
        int params = 0;
        bool any() const { return maps || items || params; }
    };

    ProfileMap();
    ~ProfileMap();
    ProfileMap(const ProfileMap &) = delete;
    ProfileMap &operator=(const ProfileMap &) = delete;

    static quint32 itemKey(const QString &ip);

    ProfileMapItem *getProfileMapItem(const QString &ip) const;
    ProfileMapItem *getProfileMapItem(quint32 key) const;
    const QHash<quint32, ProfileMapItem *> &items() const { return m_items; }
    // The item of that address, made when absent; null when the map is full.
    ProfileMapItem *addProfileMapItem(const QString &ip);
    // Rows of the map's table; nothing fills them yet.
    int getProfileMapCount() const { return m_rows.size(); }

    QString getImageFilePath() const { return m_imagePath; }
    void setImageFilePath(const QString &path) { m_imagePath = path; }
    QString getText() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

    // The ProfileMap element of this map, without its mapId.
    QDomElement storeProfileMap(QDomDocument &doc) const;
    // Merges one ProfileMap element into this map: picture and text are
    // replaced, items updated or added.
    void loadProfileMap(const QDomNode &node, Skipped *skipped = nullptr);

private:
    QHash<quint32, ProfileMapItem *> m_items;
    QList<int> m_rows;
    QString m_imagePath;
    QString m_text;
};
