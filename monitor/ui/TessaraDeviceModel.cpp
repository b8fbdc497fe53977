#include "TessaraDeviceModel.h"

#include "NetworkDeviceData.h"
#include "TessaraDeviceTreeItem.h"

namespace {
// Store, device, address, node part, port: an item at most this many levels
// below the root has an index.
constexpr int MaxDepth = 3;
} // namespace

TessaraDeviceModel::TessaraDeviceModel(TessaraDeviceTreeItem *root, QObject *parent)
    : QAbstractItemModel(parent)
    , m_root(root)
{
    // The signals are the device store's; another root only shows its tree.
    if (auto *store = qobject_cast<NetworkDeviceData *>(m_root)) {
        connect(store, &NetworkDeviceData::tessaraItemAdded, this, &TessaraDeviceModel::handleItemAdded);
        connect(store, &NetworkDeviceData::dataChanged, this, &TessaraDeviceModel::handleDataChanged);
        connect(store, &NetworkDeviceData::deviceRowsChanged, this, &TessaraDeviceModel::handleDeviceRowsChanged);
    }
}

TessaraDeviceModel::~TessaraDeviceModel() = default;

TessaraDeviceTreeItem *TessaraDeviceModel::itemOf(const QModelIndex &index)
{
    return static_cast<TessaraDeviceTreeItem *>(index.internalPointer());
}

QModelIndex TessaraDeviceModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!m_root || !hasIndex(row, column, parent))
        return QModelIndex();
    TessaraDeviceTreeItem *parentItem = parent.isValid() ? itemOf(parent) : m_root;
    TessaraDeviceTreeItem *childItem = parentItem->child(row);
    return childItem ? createIndex(row, column, childItem) : QModelIndex();
}

QModelIndex TessaraDeviceModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    TessaraDeviceTreeItem *parentItem = itemOf(index)->parentItem();
    if (!parentItem || parentItem == m_root)
        return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem);
}

int TessaraDeviceModel::rowCount(const QModelIndex &parent) const
{
    if (!m_root || parent.column() > 0)
        return 0;
    const TessaraDeviceTreeItem *parentItem = parent.isValid() ? itemOf(parent) : m_root;
    return parentItem->childCount();
}

int TessaraDeviceModel::columnCount(const QModelIndex &parent) const
{
    if (!m_root)
        return 0;
    const TessaraDeviceTreeItem *parentItem = parent.isValid() ? itemOf(parent) : m_root;
    return parentItem->columnCount();
}

QVariant TessaraDeviceModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    return itemOf(index)->data(index.column(), role);
}

QVariant TessaraDeviceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return tr("Device");
    if (section == 1)
        return tr("Info");
    return QVariant();
}

QModelIndex TessaraDeviceModel::indexOfItem(TessaraDeviceTreeItem *item) const
{
    if (!item || item == m_root)
        return QModelIndex();
    // The ancestors from the item up to (not including) the root.
    QList<TessaraDeviceTreeItem *> chain;
    for (TessaraDeviceTreeItem *at = item; at && at != m_root; at = at->parentItem()) {
        chain.prepend(at);
        if (chain.size() > MaxDepth)
            return QModelIndex();
    }
    if (chain.isEmpty() || chain.first()->parentItem() != m_root)
        return QModelIndex();
    QModelIndex at;
    for (TessaraDeviceTreeItem *level : qAsConst(chain)) {
        at = index(level->row(), 0, at);
        if (!at.isValid() || itemOf(at) != level)
            return QModelIndex();
    }
    return at;
}

QModelIndex TessaraDeviceModel::index(int row, int column, TessaraDeviceTreeItem *parentItem) const
{
    if (!parentItem)
        return QModelIndex();
    if (parentItem == m_root)
        return index(row, column, QModelIndex());
    const QModelIndex parentIndex = indexOfItem(parentItem);
    if (!parentIndex.isValid())
        return QModelIndex();
    return index(row, column, parentIndex);
}

void TessaraDeviceModel::doubleClicked(const QModelIndex &index)
{
    if (index.isValid() && index.model() == this)
        itemOf(index)->doubleClicked();
}

void TessaraDeviceModel::rightClicked(const QModelIndex &index)
{
    if (index.isValid() && index.model() == this)
        itemOf(index)->rightClicked();
}

void TessaraDeviceModel::handleItemAdded(TessaraDeviceTreeItem *)
{
    // A reset per addition re-sorted the whole tree in the sort proxy for
    // every device a flood of new MACs made: thousands of rows, thousands of
    // times. The views keep the rows they had until the reset, and the store
    // removes nothing meanwhile.
    if (m_resetPending)
        return;
    m_resetPending = true;
    QMetaObject::invokeMethod(this, &TessaraDeviceModel::resetNow, Qt::QueuedConnection);
}

void TessaraDeviceModel::resetNow()
{
    m_resetPending = false;
    beginResetModel();
    endResetModel();
    emit devCountChanged(m_root ? m_root->childCount() : 0);
}

void TessaraDeviceModel::handleDataChanged(TessaraDeviceTreeItem *item, int row)
{
    // Rows the views do not know yet; the reset shows them all.
    if (!item || m_resetPending)
        return;
    TessaraDeviceTreeItem *parentItem = item->parentItem();
    const QModelIndex first = index(row, 0, parentItem);
    if (!first.isValid())
        return;
    const QModelIndex last = index(row, 1, parentItem);
    emit dataChanged(first, last.isValid() ? last : first, {});
}

void TessaraDeviceModel::handleDeviceRowsChanged(int first, int last)
{
    if (m_resetPending)
        return;
    const QModelIndex topLeft = index(first, 0);
    const QModelIndex bottomRight = index(last, columnCount() - 1);
    if (topLeft.isValid() && bottomRight.isValid())
        emit dataChanged(topLeft, bottomRight, {});
}
