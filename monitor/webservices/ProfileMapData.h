#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class ProfileMap;

// The project's profile maps, one per map id, kept in profilemap.xml. A load
// merges into what is held (New and Open never empty the set); a save writes
// everything. Item passwords go to the credential store under
// "ProfileMap/<map id>/<ip text>", never into the file.
class ProfileMapData : public QObject
{
    Q_OBJECT
public:
    // Maps a project file can bring in; more are left out.
    static constexpr int MaxMaps = 256;

    explicit ProfileMapData(QObject *parent = nullptr);
    ~ProfileMapData() override;

    // The map of that id, made empty when absent.
    ProfileMap *addProfileMap(int mapId);
    ProfileMap *getProfileMap(int mapId) const;
    const QHash<int, ProfileMap *> &profileMaps() const { return m_maps; }

    // Writes folder/profilemap.xml and the item passwords; false when the
    // file could not be written. A refusing credential store does not stop
    // the file.
    bool saveProfileMapData(const QString &folder);
    // Reads folder/profilemap.xml into the set; false when missing, not XML
    // or not a ProfileMaps document (the set is then unchanged).
    bool loadProfileMapData(const QString &folder);

    static QString fileName();
    static QString credentialKey(int mapId, const QString &ip);

private:
    void storePasswords();
    void readPasswords();

    QHash<int, ProfileMap *> m_maps;
};
