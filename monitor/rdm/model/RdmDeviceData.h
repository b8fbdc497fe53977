#pragma once

#include <QDomElement>
#include <QObject>
#include <QString>

class QDomDocument;

// The registry of RDM devices with the outgoing request queue per node,
// universe and port. Devices and the queue arrive with the RDM model; until
// then the registry is empty and its project file holds only its root.
class RdmDeviceData : public QObject
{
    Q_OBJECT
public:
    RdmDeviceData();
    ~RdmDeviceData() override;

    // Deletes every registered device, empties the queue, then signals.
    void clearData();

    // Writes folder/rdmschedule.xml; false when it could not be written.
    bool saveRdmDeviceData(const QString &folder);
    // Reads folder/rdmschedule.xml; false when it was missing, not XML or not
    // an RdmSchedule document.
    bool loadRdmDeviceData(const QString &folder);

    // A new "RdmData" element of doc describing the registered devices; the
    // caller appends it.
    QDomElement logRdmProjectFile(QDomDocument *doc);

    static QString fileName();

signals:
    void rdmDeviceDataCleared();
};
