#include "ProfileMapData.h"

#include "XmlStoreFile.h"

ProfileMapData::ProfileMapData(QObject *parent)
    : QObject(parent)
{
}

ProfileMapData::~ProfileMapData() = default;

QString ProfileMapData::fileName()
{
    return QStringLiteral("profilemap.xml");
}

bool ProfileMapData::saveProfileMapData(const QString &folder)
{
    const QDomDocument doc = XmlStoreFile::create(QStringLiteral("ProfileMapData"), QStringLiteral("ProfileMaps"));
    return XmlStoreFile::write(XmlStoreFile::filePath(folder, fileName()), doc);
}

bool ProfileMapData::loadProfileMapData(const QString &folder)
{
    return XmlStoreFile::readRoot(XmlStoreFile::filePath(folder, fileName()), QStringLiteral("ProfileMaps"),
                                  "loadProfileMapData")
        .has_value();
}
