#pragma once

#include "RdmEndpointTreeModel.h"

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QWidget>

class QPushButton;
class QSortFilterProxyModel;
class QTreeView;
class RdmControl;
class RdmDevice;
class RdmEndpointTimingDelegate;
class RdmSubDevice;

// The endpoint tab of the control panel: the controller's endpoint tree of
// one device or sub-device, sorted, with a button that asks for fresh values.
class RdmEndpointTreeWidget : public QWidget
{
    Q_OBJECT
public:
    RdmEndpointTreeWidget(RdmDevice *device, RdmSubDevice *subDevice, RdmControl *control,
                          QWidget *parent = nullptr);
    ~RdmEndpointTreeWidget() override;

    // The view's selection, as indexes of the model.
    QList<QModelIndex> getSelectedIndexes() const;
    QTreeView *treeView() const { return m_treeView; }
    QPushButton *refreshButton() const { return m_refreshButton; }
    RdmEndpointTreeModel *model() const { return m_model; }
    QSortFilterProxyModel *proxy() const { return m_proxy; }
    RdmEndpointTimingDelegate *timingDelegate() const { return m_delegate; }

public slots:
    void refreshEndpoints();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    // The controller owns the model and deletes it with its sub-device.
    QPointer<RdmEndpointTreeModel> m_model;
    QSortFilterProxyModel *m_proxy;
    RdmEndpointTimingDelegate *m_delegate;
    QTreeView *m_treeView;
    QPushButton *m_refreshButton;
};
