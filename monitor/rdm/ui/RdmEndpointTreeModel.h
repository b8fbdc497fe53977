#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>

class RdmDevice;
class RdmEndpointInfo;
class RdmSubDevice;

// The endpoints of one device or sub-device as a tree: endpoints, the
// responders found behind each, and the endpoints of those responders. It
// reads the sub-device's endpoint map live; the controller owns it.
class RdmEndpointTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Column { IdColumn, LabelColumn, ModeColumn, UniverseColumn, TimingColumn, IdentifyColumn, FilterColumn };
    // Universes an endpoint can be patched to.
    static constexpr uint kMaxUniverse = 63999;
    static constexpr int kMaxLabelLength = 32;

    RdmEndpointTreeModel(RdmDevice *device, RdmSubDevice *subDevice, QObject *parent = nullptr);
    ~RdmEndpointTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Asks the listed top-level endpoints for all their details again.
    void refreshEndpoints(const QList<QModelIndex> &indexes);
    QList<RdmEndpointInfo *> getRdmEndpointList(const QList<QModelIndex> &indexes) const;
    // The endpoint of a top-level index, else null.
    RdmEndpointInfo *getRdmEndpoint(const QModelIndex &index) const;
    RdmDevice *device() const;
    // Null once the sub-device was released or deleted.
    RdmSubDevice *subDevice() const;
    // Empties the model and lets go of its sub-device before that record
    // goes; the model then has no rows.
    void release();

public slots:
    void modelReset();
    void addToModel(RdmEndpointInfo *endpoint);
    void rdmEndpointUpdated(quint16 id);
    void refreshAllEndpoints();

private slots:
    // A record the model may have handed out indexes for is about to go,
    // and is gone: the model resets around its removal.
    void endpointAboutToBeRemoved();
    void endpointRemoved();

private:
    void refreshChildren(RdmEndpointInfo *endpoint);
    void watch(RdmEndpointInfo *endpoint);
    // Follows the endpoint removals of a responder whose endpoints are shown.
    void watchResponder(RdmDevice *device) const;
    // Position of an endpoint in its sub-device's map (ascending id), or -1.
    static int rowInMap(RdmSubDevice *sub, const RdmEndpointInfo *endpoint);
    int topRow(quint16 id) const;
    RdmEndpointInfo *topEndpoint(int row) const;
    // The responders of a top-level endpoint that the registry knows.
    QList<RdmDevice *> responders(const RdmEndpointInfo *endpoint) const;
    // The registry's record of a responder: its endpoints are read there.
    RdmDevice *registered(const RdmDevice *device) const;
    bool isTopLevel(const RdmEndpointInfo *endpoint) const;
    quint16 subDeviceNumber() const;
    QVariant endpointData(const RdmEndpointInfo *endpoint, int column, int role) const;
    QVariant responderData(const RdmDevice *device, int column, int role) const;

    QPointer<RdmDevice> m_device;
    QPointer<RdmSubDevice> m_subDevice;
    RdmEndpointInfo *m_root;
    // Removals announced and not yet done; one reset spans nested ones.
    int m_removals = 0;
    QStringList m_headers;
};
