#pragma once

#include <QModelIndexList>
#include <QWidget>

class DeviceTreeView;
class NetworkDeviceData;
class QShortcut;
class QSortFilterProxyModel;
class TessaraDeviceModel;
namespace Ui {
class TessaraDeviceWidget;
}

// Content of the "Network Devices" dock: the device tree sorted through a
// proxy, expand and collapse shortcuts, the items' hooks and the device
// count in the dock's title.
class TessaraDeviceWidget : public QWidget
{
    Q_OBJECT
public:
    TessaraDeviceWidget(NetworkDeviceData *store, QWidget *parent = nullptr);
    ~TessaraDeviceWidget() override;

    // The selection of the view as indexes of the source model.
    QModelIndexList getSelectedIndexes() const;

    TessaraDeviceModel *model() const { return m_model; }
    QSortFilterProxyModel *proxy() const { return m_proxy; }
    DeviceTreeView *treeView() const;
    QShortcut *expandShortcut() const { return m_expandShortcut; }
    QShortcut *collapseShortcut() const { return m_collapseShortcut; }

public slots:
    // Writes "Network Devices (count)" into the dock's title.
    void devCountChanged(int count);
    void devDoubleClicked(const QModelIndex &index);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    TessaraDeviceModel *m_model;
    QSortFilterProxyModel *m_proxy;
    Ui::TessaraDeviceWidget *ui;
    QShortcut *m_expandShortcut = nullptr;
    QShortcut *m_collapseShortcut = nullptr;
};
