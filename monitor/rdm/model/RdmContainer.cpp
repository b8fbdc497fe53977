#include "RdmContainer.h"

#include "Preferences.h"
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
    QDomDocument doc = XmlStoreFile::create(QStringLiteral("RdmContainerData"), QStringLiteral("RdmContainer"));
    doc.documentElement().setAttribute(
        QStringLiteral("projectName"),
        Preferences::instance()
            ->getPref(QStringLiteral("General"), QStringLiteral("GeneralProjInfoPref"), QStringLiteral("projectName"))
            .toString());
    return XmlStoreFile::write(XmlStoreFile::filePath(folder, fileName()), doc);
}

bool RdmContainer::loadRdmContainerData(const QString &folder)
{
    return XmlStoreFile::readRoot(XmlStoreFile::filePath(folder, fileName()), QStringLiteral("RdmContainer"),
                                  "loadRdmContainerData")
        .has_value();
}
