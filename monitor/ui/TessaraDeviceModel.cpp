/*
 * Presents a tree of items as a Qt model and turns the store's notices into the row signals that
 * views need. The tree has already grown when an addition is reported, so m_knownRows keeps the
 * row count the views know until a queued insertHeldRows() announces the rest in one batch. A
 * scheduled reset replaces pending inserts, and notices of added items or changed data are dropped
 * until it has run. Replacing a node takes two calls in order: handleNodeAboutToChange() opens the
 * removal of the old rows, handleNodeChanged() closes it and holds the new ones.
 */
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
        connect(store, &NetworkDeviceData::nodeAboutToChange, this, &TessaraDeviceModel::handleNodeAboutToChange);
        connect(store, &NetworkDeviceData::nodeChanged, this, &TessaraDeviceModel::handleNodeChanged);
        connect(store, &NetworkDeviceData::devicesAboutToBeRestored, this, &TessaraDeviceModel::scheduleReset);
    }
}

TessaraDeviceModel::~TessaraDeviceModel() = default;

// The index must be valid and made by this model, since only then is its pointer one that
// createIndex() stored here.
TessaraDeviceTreeItem *TessaraDeviceModel::itemOf(const QModelIndex &index)
{
    return static_cast<TessaraDeviceTreeItem *>(index.internalPointer());
}

QModelIndex TessaraDeviceModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex() checks against rowCount(), so a row that is still held back gets no index
    // although its item exists.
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
    // Column 0, because rowCount() gives rows only to that column.
    return createIndex(parentItem->row(), 0, parentItem);
}

int TessaraDeviceModel::rowCount(const QModelIndex &parent) const
{
    if (!m_root || parent.column() > 0)
        return 0;
    const TessaraDeviceTreeItem *parentItem = parent.isValid() ? itemOf(parent) : m_root;
    const auto known = m_knownRows.constFind(parentItem);
    // A parent with five children, two of them not yet announced, reports 3 here.
    return known != m_knownRows.cend() ? *known : parentItem->childCount();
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

// Climbs to the root to collect the ancestors, then walks down again through index(), so a
// held-back row at any level makes the result invalid. The root's own index is invalid too:
// callers compare with m_root first to tell the two apart.
QModelIndex TessaraDeviceModel::indexOfItem(TessaraDeviceTreeItem *item) const
{
    if (!item || item == m_root)
        return QModelIndex();
    // The ancestors from the item up to (not including) the root.
    QList<TessaraDeviceTreeItem *> chain;
    for (TessaraDeviceTreeItem *at = item; at && at != m_root; at = at->parentItem()) {
        chain.prepend(at);
        // Three levels below the root still pass; the fourth ends the climb.
        if (chain.size() > MaxDepth)
            return QModelIndex();
    }
    if (chain.isEmpty() || chain.first()->parentItem() != m_root)
        return QModelIndex();
    QModelIndex at;
    for (TessaraDeviceTreeItem *level : qAsConst(chain)) {
        at = index(level->row(), 0, at);
        // Guards against a row() that no longer matches the parent's child at that place.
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
    // An index of another model, such as a proxy, carries a pointer that must not be read as an
    // item.
    if (index.isValid() && index.model() == this)
        itemOf(index)->doubleClicked();
}

void TessaraDeviceModel::rightClicked(const QModelIndex &index)
{
    if (index.isValid() && index.model() == this)
        itemOf(index)->rightClicked();
}

void TessaraDeviceModel::handleItemAdded(TessaraDeviceTreeItem *item)
{
    if (m_resetPending || !item)
        return;
    // The store appends an item and tells of it at once; anything else is
    // shown by a reset.
    TessaraDeviceTreeItem *parentItem = item->parentItem();
    const int count = parentItem ? parentItem->childCount() : 0;
    if (count == 0 || parentItem->child(count - 1) != item) {
        scheduleReset();
        return;
    }
    // The new item is already counted: with four children now, the views know three.
    holdRows(parentItem, count - 1);
}

// The first call for a parent fixes its known count and later ones return early. Three items added
// one by one to a parent with two rows leave 2 on record, and rows 2 to 4 are then announced
// together.
void TessaraDeviceModel::holdRows(TessaraDeviceTreeItem *parentItem, int known)
{
    if (m_knownRows.contains(parentItem))
        return;
    // Below a parent the views do not know yet, the rows come with it.
    if (parentItem != m_root && !indexOfItem(parentItem).isValid())
        return;
    m_knownRows.insert(parentItem, known);
    m_heldParents.append(parentItem);
    if (m_insertPending)
        return;
    m_insertPending = true;
    // Queued, so additions made before control returns to the event loop share one call, whatever
    // their parents.
    QMetaObject::invokeMethod(this, &TessaraDeviceModel::insertHeldRows, Qt::QueuedConnection);
}

void TessaraDeviceModel::insertHeldRows()
{
    m_insertPending = false;
    const QVector<QPointer<TessaraDeviceTreeItem>> parents = std::exchange(m_heldParents, {});
    bool devicesAdded = false;
    for (const QPointer<TessaraDeviceTreeItem> &parentItem : parents) {
        // A deleted parent reads as null, and one listed twice is skipped the second time because
        // its key is gone.
        if (!parentItem || !m_knownRows.contains(parentItem))
            continue;
        const int known = m_knownRows.value(parentItem);
        const int count = parentItem->childCount();
        const QModelIndex parentIndex = parentItem == m_root ? QModelIndex() : indexOfItem(parentItem);
        if (count > known && (parentItem == m_root || parentIndex.isValid())) {
            // The old count must still hold during beginInsertRows() and the new one by
            // endInsertRows(), hence the removal of the key between them. With 3 known and 5
            // children, rows 3 to 4 are announced.
            beginInsertRows(parentIndex, known, count - 1);
            m_knownRows.remove(parentItem);
            endInsertRows();
            devicesAdded = devicesAdded || parentItem == m_root;
        } else {
            m_knownRows.remove(parentItem);
        }
    }
    // Parents gone meanwhile leave their keys.
    m_knownRows.clear();
    if (devicesAdded)
        emit devCountChanged(m_root->childCount());
}

void TessaraDeviceModel::scheduleReset()
{
    // The views keep the rows they had until the reset; the store removes
    // nothing meanwhile.
    m_knownRows.clear();
    m_heldParents.clear();
    if (m_resetPending)
        return;
    m_resetPending = true;
    QMetaObject::invokeMethod(this, &TessaraDeviceModel::resetNow, Qt::QueuedConnection);
}

void TessaraDeviceModel::resetNow()
{
    // handleNodeAboutToChange() may have run the reset early; the queued call then finds nothing
    // left to do.
    if (!m_resetPending)
        return;
    m_resetPending = false;
    beginResetModel();
    endResetModel();
    emit devCountChanged(m_root ? m_root->childCount() : 0);
}

void TessaraDeviceModel::handleNodeAboutToChange(TessaraDeviceTreeItem *peer)
{
    // Nothing may keep an index below the old node once it is deleted.
    resetNow();
    const QModelIndex peerIndex = indexOfItem(peer);
    // Counts the rows the views know, not the children: rows still held back were never announced
    // and must not be removed.
    const int rows = peerIndex.isValid() ? rowCount(peerIndex) : 0;
    if (rows == 0)
        return;
    beginRemoveRows(peerIndex, 0, rows - 1);
    // The removal stays open from here until handleNodeChanged() comes with the same item.
    m_removingBelow = peer;
}

void TessaraDeviceModel::handleNodeChanged(TessaraDeviceTreeItem *peer)
{
    if (m_removingBelow == peer) {
        m_removingBelow = nullptr;
        // The views must find the parent empty when the removal ends, even if the new node already
        // has children, so its count is forced to 0 for that call. The new rows then follow as an
        // insert starting at row 0.
        m_knownRows.insert(peer, 0);
        endRemoveRows();
        m_knownRows.remove(peer);
    }
    if (peer && peer->childCount() > 0)
        holdRows(peer, 0);
}

void TessaraDeviceModel::handleDataChanged(TessaraDeviceTreeItem *item, int row)
{
    // Rows the views do not know yet are not asked for: index() has none.
    if (!item || m_resetPending)
        return;
    TessaraDeviceTreeItem *parentItem = item->parentItem();
    const QModelIndex first = index(row, 0, parentItem);
    if (!first.isValid())
        return;
    // Covers both columns if the second has an index, else just the first cell. The empty role
    // list means that any role may have changed.
    const QModelIndex last = index(row, 1, parentItem);
    emit dataChanged(first, last.isValid() ? last : first, {});
}

void TessaraDeviceModel::handleDeviceRowsChanged(int first, int last, int firstColumn, int lastColumn)
{
    if (m_resetPending)
        return;
    // Cut to the rows the views know: with five of them, 2 to 6 becomes 2 to 4, and a range
    // starting at 5 sends nothing.
    last = qMin(last, rowCount() - 1);
    if (first > last)
        return;
    const QModelIndex topLeft = index(first, firstColumn);
    const QModelIndex bottomRight = index(last, lastColumn);
    if (topLeft.isValid() && bottomRight.isValid())
        emit dataChanged(topLeft, bottomRight, {});
}
