#pragma once

#include <QObject>
#include <QString>

// The profile maps kept in the project. Maps arrive with the device web
// services; until then the set is empty and its file holds only its root.
class ProfileMapData : public QObject
{
    Q_OBJECT
public:
    explicit ProfileMapData(QObject *parent = nullptr);
    ~ProfileMapData() override;

    // Writes folder/profilemap.xml; false when it could not be written.
    bool saveProfileMapData(const QString &folder);
    // Reads folder/profilemap.xml; maps already held stay. False when
    // missing, not XML or not a ProfileMaps document.
    bool loadProfileMapData(const QString &folder);

    static QString fileName();
};
