/*
 * Hands each call to the base list, which stores plain QObject pointers, and casts what comes back
 * to T. The casts are unchecked: they rely on the base taking in only items whose class inherits
 * T's meta-object.
 */
#pragma once

#include "QQmlObjectListModelBase.h"

// The typed face of QQmlObjectListModelBase over items of class T.
template <class T>
class QQmlObjectListModel : public QQmlObjectListModelBase
{
public:
    // T needs its own Q_OBJECT; without it staticMetaObject is that of a base class, and the type
    // check would accept other classes.
    explicit QQmlObjectListModel(QObject* parent = nullptr, const QByteArray& displayRole = {},
                                 const QByteArray& uidRole = {})
        : QQmlObjectListModelBase(&T::staticMetaObject, parent, displayRole, uidRole)
    {
    }

    T* at(int index) const { return static_cast<T*>(objectAt(index)); }
    T* first() const { return at(0); }
    // On an empty list this asks for row -1, which the base answers with null.
    T* last() const { return at(count() - 1); }
    int size() const { return count(); }
    T* getByUid(const QString& uid) const { return static_cast<T*>(get(uid)); }
    using QQmlObjectListModelBase::contains;
    using QQmlObjectListModelBase::indexOf;

    void append(T* item) { insertObjects(count(), {item}); }
    void append(const QList<T*>& items) { insert(count(), items); }
    void prepend(T* item) { insertObjects(0, {item}); }
    void insert(int row, T* item) { insertObjects(row, {item}); }
    void insert(int row, const QList<T*>& items)
    {
        QList<QObject*> objects;
        objects.reserve(items.size());
        for (T* item : items)
            objects.append(item);
        // One call for the whole list, so views see a single insertion and one countChanged.
        insertObjects(row, objects);
    }
    void remove(T* item) { removeObject(item); }
    void remove(int row, int count = 1) { removeObjects(row, count); }

    QList<T*> toList() const
    {
        QList<T*> items;
        items.reserve(count());
        for (int i = 0; i < count(); ++i)
            items.append(at(i));
        return items;
    }
};
