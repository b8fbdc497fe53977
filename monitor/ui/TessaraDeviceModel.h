#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QPointer>
#include <QVector>

class TessaraDeviceTreeItem;

// Thin item model over the device tree: every question goes to the items.
// Indexes carry their item as internal pointer.
//
// The store adds items first and tells of them after; the rows added in one
// turn of the event loop (a read pass of a socket, say) are announced together
// at its end, as rows inserted, and until then the model shows each such
// parent with the rows the views know. A reset (one for every addition of a
// turn) re-sorted the whole tree in the sort proxy: with thousands of devices,
// tens of milliseconds of the GUI thread on every turn of a flood.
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
    // Top-level rows first..last, columns firstColumn..lastColumn.
    void handleDeviceRowsChanged(int first, int last, int firstColumn, int lastColumn);
    // The rows below an address whose node is replaced: removed before the
    // old node can go, the new ones added with the turn's other additions.
    void handleNodeAboutToChange(TessaraDeviceTreeItem *peer);
    void handleNodeChanged(TessaraDeviceTreeItem *peer);
    // Rows may change anywhere: one reset shows them.
    void scheduleReset();

private:
    QModelIndex indexOfItem(TessaraDeviceTreeItem *item) const;
    // `parentItem` has rows the views do not know yet, after its first `known`.
    void holdRows(TessaraDeviceTreeItem *parentItem, int known);
    void insertHeldRows();
    void resetNow();

    TessaraDeviceTreeItem *m_root;
    // Parents with rows added and not yet announced: the rows the views know.
    QHash<const TessaraDeviceTreeItem *, int> m_knownRows;
    QVector<QPointer<TessaraDeviceTreeItem>> m_heldParents;
    bool m_insertPending = false;
    // A reset asked for and not yet made: the changes up to it are left to it.
    bool m_resetPending = false;
    // The address whose rows are being removed, between the two node notices.
    TessaraDeviceTreeItem *m_removingBelow = nullptr;
};
