#include "RdmContainer.h"

#include "XmlStoreFile.h"

RdmContainer::RdmContainer(QObject *parent)
    : QObject(parent)
{
}

RdmContainer::~RdmContainer() = default;

QString RdmContainer::fileName()
{
    return QStringLiteral("rdmcontainer.xml");
}

bool RdmContainer::saveRdmContainerData(const QString &folder)
{
    const QDomDocument doc = XmlStoreFile::createForProject(QStringLiteral("RdmContainerData"), QStringLiteral("RdmContainer"));
    return XmlStoreFile::write(XmlStoreFile::filePath(folder, fileName()), doc);
}

bool RdmContainer::loadRdmContainerData(const QString &folder)
{
    return XmlStoreFile::readRoot(XmlStoreFile::filePath(folder, fileName()), QStringLiteral("RdmContainer"),
                                  "loadRdmContainerData")
        .has_value();
}
