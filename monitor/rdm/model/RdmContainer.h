#pragma once

#include <QObject>
#include <QString>

// The RDM vocabulary with the per-model cache of what devices reported.
// The text tables and the cache arrive with the RDM model; until then the
// cache is empty and its project file holds only its root.
class RdmContainer : public QObject
{
    Q_OBJECT
public:
    explicit RdmContainer(QObject *parent = nullptr);
    ~RdmContainer() override;

    // Writes folder/rdmcontainer.xml; false when it could not be written.
    bool saveRdmContainerData(const QString &folder);
    // Reads folder/rdmcontainer.xml into the cache (a project clear does not
    // empty it); false when missing, not XML or not an RdmContainer document.
    bool loadRdmContainerData(const QString &folder);

    static QString fileName();
};
