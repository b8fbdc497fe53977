#pragma once

#include <QAbstractItemModel>

class TessaraDeviceTreeItem;

// Thin item model over the device tree: every question goes to the items.
// Indexes carry their item as internal pointer.
class TessaraDeviceModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // Follows the root's tessaraItemAdded and dataChanged signals.
    TessaraDeviceModel(TessaraDeviceTreeItem *root, QObject *parent = nullptr);
    ~TessaraDeviceModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The index of (row, column) below parentItem; invalid for a null item or
    // one deeper than the tree's four levels.
    QModelIndex index(int row, int column, TessaraDeviceTreeItem *parentItem) const;
    TessaraDeviceTreeItem *rootItem() const { return m_root; }
    static TessaraDeviceTreeItem *itemOf(const QModelIndex &index);

signals:
    void devCountChanged(int count);

public slots:
    // Calls the hook of the item under a source index.
    void doubleClicked(const QModelIndex &index);
    void rightClicked(const QModelIndex &index);
    void handleItemAdded(TessaraDeviceTreeItem *item);
    void handleDataChanged(TessaraDeviceTreeItem *item, int row);
    // Top-level rows first..last, both columns.
    void handleDeviceRowsChanged(int first, int last);

private:
    QModelIndex indexOfItem(TessaraDeviceTreeItem *item) const;
    void resetNow();

    TessaraDeviceTreeItem *m_root;
    // A reset asked for and not yet made: the additions of one turn of the
    // event loop (a read pass of a socket, say) share one reset, and row
    // changes in between are left to it.
    bool m_resetPending = false;
};
