#pragma once

#include <QModelIndex>
#include <QWidget>

class ArtNetUniverseModel;
class NetworkDeviceData;
class QMenu;
class QSortFilterProxyModel;
class QTableView;

// The content of the "ArtNet Universes" dock: the sorted universe list, from
// which the user opens live level views, resets counters and clears the list.
class ArtNetUniverseWidget : public QWidget
{
    Q_OBJECT
public:
    ArtNetUniverseWidget(NetworkDeviceData *store, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~ArtNetUniverseWidget() override;

    ArtNetUniverseModel *model() const { return m_model; }
    QSortFilterProxyModel *proxy() const { return m_proxy; }
    QTableView *tableView() const { return m_tableView; }
    // The context menu for the current selection (the caller owns it).
    QMenu *createContextMenu();

signals:
    void closeViewOnClear();

public slots:
    void universeCountChanged(int count);
    void viewDmxValues();
    void clearAllUniverses();
    void resetCounters();
    void handleDoubleClick(QModelIndex index);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QList<QModelIndex> selectedSourceRows() const;

    ArtNetUniverseModel *m_model;
    QSortFilterProxyModel *m_proxy;
    QTableView *m_tableView;
    bool m_dockable = false;
};
