#pragma once

#include <QItemDelegate>
#include <QPointer>

class RdmDevice;
class RdmSubDevice;

// Edits an endpoint's timing with the list of timing descriptions its device
// model reported. List position p stands for the p-th smallest timing number.
class RdmEndpointTimingDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    RdmEndpointTimingDelegate(RdmDevice *device, RdmSubDevice *subDevice, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    // Neither is owned; a sub-device can go while the tree is open.
    QPointer<RdmDevice> m_device;
    QPointer<RdmSubDevice> m_subDevice;
};
