#include "RdmDeviceData.h"

#include "GlobalVar.h"
#include "RdmControl.h"
#include "XmlStoreFile.h"

#include <QDomDocument>

RdmDeviceData::RdmDeviceData() = default;

RdmDeviceData::~RdmDeviceData() = default;

QString RdmDeviceData::fileName()
{
    return QStringLiteral("rdmschedule.xml");
}

void RdmDeviceData::clearData()
{
    emit rdmDeviceDataCleared();
}

bool RdmDeviceData::saveRdmDeviceData(const QString &folder)
{
    const QDomDocument doc = XmlStoreFile::createForProject(QStringLiteral("RdmScheduleData"), QStringLiteral("RdmSchedule"));
    return XmlStoreFile::write(XmlStoreFile::filePath(folder, fileName()), doc);
}

bool RdmDeviceData::loadRdmDeviceData(const QString &folder)
{
    const auto doc = XmlStoreFile::readRoot(XmlStoreFile::filePath(folder, fileName()), QStringLiteral("RdmSchedule"),
                                            "LoadRdmScheduleData");
    if (!doc)
        return false;
    // The nodes are asked again for their tables of devices, which brings the
    // devices of the project back as they answer.
    if (RdmControl *control = GlobalVar::instance()->rdmController())
        control->refreshRdmTods();
    return true;
}

QDomElement RdmDeviceData::logRdmProjectFile(QDomDocument *doc)
{
    return doc->createElement(QStringLiteral("RdmData"));
}
