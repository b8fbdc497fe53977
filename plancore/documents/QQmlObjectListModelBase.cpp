/*
 * Turns the property table of an item class into model roles once, at construction; reads, writes
 * and change signals then go through those tables. Items enter through insertObjects, which adopts
 * them, and leave through removeObjects, which releases them, or through onItemDestroyed when
 * someone else deletes them. All three change m_items between the begin and end calls that views
 * depend on. A property change in an item comes back through its notify signal and goes out as
 * dataChanged for its row.
 */
#include "QQmlObjectListModelBase.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlEngine>

QQmlObjectListModelBase::QQmlObjectListModelBase(const QMetaObject* itemMetaObject, QObject* parent,
                                                 const QByteArray& displayRole, const QByteArray& uidRole)
    : QAbstractListModel(parent)
    , m_itemMetaObject(itemMetaObject)
    , m_displayRoleName(displayRole)
    , m_uidRoleName(uidRole)
{
    m_roleNames.insert(Qt::DisplayRole, QByteArrayLiteral("display"));
    m_roleNames.insert(ObjectRole, QByteArrayLiteral("qtObject"));
    for (int i = 0; i < m_itemMetaObject->propertyCount(); ++i) {
        const QMetaProperty property = m_itemMetaObject->property(i);
        // The role is the property's index plus 257, so property 3 gets role 260;
        // propertyIndexForRole reverses this.
        const int role = FirstPropertyRole + i;
        m_roleNames.insert(role, QByteArray(property.name()));
        if (property.hasNotifySignal()) {
            // Properties may share a notify signal, so each signal collects a list of roles.
            QVector<int>& roles = m_rolesBySignal[property.notifySignalIndex()];
            roles.append(role);
            // With display role "name", the notify signal of that property also reports
            // Qt::DisplayRole, so views that show "display" refresh too.
            if (!m_displayRoleName.isEmpty() && m_displayRoleName == property.name())
                roles.append(Qt::DisplayRole);
        }
    }
    for (auto it = m_roleNames.cbegin(); it != m_roleNames.cend(); ++it)
        m_roleByName.insert(it.value(), it.key());
    // An unknown property name gives -1, the same as no display role at all.
    if (!m_displayRoleName.isEmpty())
        m_displayPropertyIndex = m_itemMetaObject->indexOfProperty(m_displayRoleName.constData());
    if (!m_uidRoleName.isEmpty())
        m_uidPropertyIndex = m_itemMetaObject->indexOfProperty(m_uidRoleName.constData());
}

QQmlObjectListModelBase::~QQmlObjectListModelBase()
{
    // Owned items go with the list as its children; the others only lose
    // their connections to it.
    for (QObject* item : qAsConst(m_items))
        disconnect(item, nullptr, this, nullptr);
    m_items.clear();
}

QObject* QQmlObjectListModelBase::get(int index) const
{
    // value() gives null for an index outside the list, negative ones included.
    QObject* item = m_items.value(index);
    // QML must never collect an item returned to it: the lists own them.
    if (item)
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

QObject* QQmlObjectListModelBase::get(const QString& uid) const
{
    if (m_uidPropertyIndex < 0)
        return nullptr;
    const QMetaProperty property = m_itemMetaObject->property(m_uidPropertyIndex);
    // A linear search that compares the property as text; with duplicate uids the lowest row wins.
    for (int i = 0; i < m_items.size(); ++i) {
        if (property.read(m_items.at(i)).toString() == uid)
            return get(i);
    }
    return nullptr;
}

int QQmlObjectListModelBase::indexOf(QObject* item) const
{
    return item ? m_items.indexOf(item) : -1;
}

int QQmlObjectListModelBase::roleForName(const QByteArray& name) const
{
    return m_roleByName.value(name, -1);
}

bool QQmlObjectListModelBase::contains(QObject* item) const
{
    return indexOf(item) >= 0;
}

void QQmlObjectListModelBase::insertObjects(int row, const QList<QObject*>& items)
{
    QList<QObject*> accepted;
    // A null or an item of another class is left out with a warning; the rest of the block still
    // goes in.
    for (QObject* item : items) {
        if (item && item->metaObject()->inherits(m_itemMetaObject))
            accepted.append(item);
        else
            qWarning() << "ignored an item that is not a" << m_itemMetaObject->className();
    }
    // beginInsertRows needs at least one row, so nothing is signalled for an empty block.
    if (accepted.isEmpty())
        return;
    // With 3 items, row 9 becomes 3, and two accepted items take rows 3 and 4.
    row = qBound(0, row, m_items.size());
    beginInsertRows(QModelIndex(), row, row + accepted.size() - 1);
    for (int i = 0; i < accepted.size(); ++i) {
        adopt(accepted.at(i));
        m_items.insert(row + i, accepted.at(i));
    }
    endInsertRows();
    emit countChanged();
}

void QQmlObjectListModelBase::removeObjects(int row, int count)
{
    if (row < 0 || count <= 0 || row >= m_items.size())
        return;
    // With 5 items, row 3 and count 10 give min(13, 5) - 1 = 4, so rows 3 and 4 go.
    const int last = qMin(row + count, m_items.size()) - 1;
    beginRemoveRows(QModelIndex(), row, last);
    const QList<QObject*> removed = m_items.mid(row, last - row + 1);
    // The rows must leave m_items before release() runs, because release() keeps an item that it
    // still finds in the list.
    m_items.erase(m_items.begin() + row, m_items.begin() + last + 1);
    for (QObject* item : removed)
        release(item);
    endRemoveRows();
    emit countChanged();
}

void QQmlObjectListModelBase::removeObject(QObject* item)
{
    // An item not in the list gives row -1, which removeObjects ignores; of an item listed twice
    // only the first row goes.
    removeObjects(indexOf(item), 1);
}

void QQmlObjectListModelBase::clear()
{
    removeObjects(0, m_items.size());
}

int QQmlObjectListModelBase::rowCount(const QModelIndex& parent) const
{
    // The list is flat: only the invalid root index has rows.
    return parent.isValid() ? 0 : m_items.size();
}

// Maps a role to an index in the item's property table: 258 gives 1, while the object role and
// unknown roles give -1. Qt::DisplayRole also gives -1 when no display property was found.
int QQmlObjectListModelBase::propertyIndexForRole(int role) const
{
    if (role == Qt::DisplayRole)
        return m_displayPropertyIndex;
    if (role >= FirstPropertyRole && role < FirstPropertyRole + m_itemMetaObject->propertyCount())
        return role - FirstPropertyRole;
    return -1;
}

QVariant QQmlObjectListModelBase::data(const QModelIndex& index, int role) const
{
    if (index.parent().isValid() || index.column() != 0 || index.row() < 0 || index.row() >= m_items.size())
        return {};
    QObject* item = m_items.at(index.row());
    if (role == ObjectRole)
        return QVariant::fromValue(item);
    const int propertyIndex = propertyIndexForRole(role);
    if (propertyIndex < 0)
        return {};
    // Read from the item at each call; the model keeps no copy of values.
    return m_itemMetaObject->property(propertyIndex).read(item);
}

bool QQmlObjectListModelBase::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (index.parent().isValid() || index.column() != 0 || index.row() < 0 || index.row() >= m_items.size())
        return false;
    // The default Qt::EditRole has no property behind it, so a caller must pass a property role
    // or, with a display property, Qt::DisplayRole.
    const int propertyIndex = propertyIndexForRole(role);
    if (propertyIndex < 0)
        return false;
    QMetaProperty property = m_itemMetaObject->property(propertyIndex);
    if (!property.isWritable())
        return false;
    // The item's setter signals the change, which becomes dataChanged.
    return property.write(m_items.at(index.row()), value);
}

QHash<int, QByteArray> QQmlObjectListModelBase::roleNames() const
{
    return m_roleNames;
}

void QQmlObjectListModelBase::adopt(QObject* item)
{
    if (!item->parent())
        item->setParent(this);
    // The notify signals are known only as QMetaMethod values at run time, and connecting those
    // needs the slot in the same form. One slot serves them all and finds out the signal when
    // called.
    static const QMetaMethod handler = staticMetaObject.method(
        staticMetaObject.indexOfSlot("onItemPropertyChanged()"));
    // The unique connection keeps an item inserted twice from reporting each change twice.
    for (auto it = m_rolesBySignal.cbegin(); it != m_rolesBySignal.cend(); ++it)
        connect(item, m_itemMetaObject->method(it.key()), this, handler, Qt::UniqueConnection);
    // An item deleted by its owner while this list shows it leaves the list.
    connect(item, &QObject::destroyed, this, &QQmlObjectListModelBase::onItemDestroyed, Qt::UniqueConnection);
}

void QQmlObjectListModelBase::release(QObject* item)
{
    // A second list may still show the item: drop only our connections.
    if (m_items.contains(item))
        return;
    disconnect(item, nullptr, this, nullptr);
    // Deletion waits for the event loop, so the item is still alive during endRemoveRows and the
    // handlers of countChanged.
    if (item->parent() == this)
        item->deleteLater();
}

void QQmlObjectListModelBase::onItemPropertyChanged()
{
    // sender() and senderSignalIndex() are valid only while a signal is calling this slot, so it
    // must not be called directly.
    QObject* item = sender();
    const int row = m_items.indexOf(item);
    if (row < 0)
        return;
    // The signal's index is the key the constructor stored, so only the roles tied to that signal
    // are reported.
    const QVector<int> roles = m_rolesBySignal.value(senderSignalIndex());
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, roles);
}

// Runs from the item's QObject destructor, when its derived part is already gone, so the pointer
// is only compared here. The loop takes out each row that shows the item, one at a time.
void QQmlObjectListModelBase::onItemDestroyed(QObject* item)
{
    for (int row = m_items.indexOf(item); row >= 0; row = m_items.indexOf(item)) {
        beginRemoveRows(QModelIndex(), row, row);
        m_items.removeAt(row);
        endRemoveRows();
        emit countChanged();
    }
}
