#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVector>

// A list model over QObject items of one class, for QML views and for C++.
// Roles: Qt::DisplayRole "display" (the display property, when one is named),
// 256 "qtObject" (the item itself), then one role per property of the item
// class from 257 on (257 is QObject's objectName), named after the property.
// Ownership: an item without a parent gets the list as parent; removing an
// item disconnects it and deletes it later only when the list is its parent,
// so an item shown in a second list stays with its first.
class QQmlObjectListModelBase : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    static constexpr int ObjectRole = Qt::UserRole;          // 256
    static constexpr int FirstPropertyRole = Qt::UserRole + 1;  // 257

    QQmlObjectListModelBase(const QMetaObject* itemMetaObject, QObject* parent = nullptr,
                            const QByteArray& displayRole = {}, const QByteArray& uidRole = {});
    ~QQmlObjectListModelBase() override;

    int count() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }

    Q_INVOKABLE QObject* get(int index) const;
    // The item whose uid-role property reads as `uid`; null without a uid role.
    Q_INVOKABLE QObject* get(const QString& uid) const;
    Q_INVOKABLE int indexOf(QObject* item) const;
    Q_INVOKABLE int roleForName(const QByteArray& name) const;
    Q_INVOKABLE bool contains(QObject* item) const;

    QObject* objectAt(int index) const { return m_items.value(index); }
    QByteArray displayRoleName() const { return m_displayRoleName; }
    QByteArray uidRoleName() const { return m_uidRoleName; }

    // Inserts `items` as one block before `row` (clamped to the list).
    void insertObjects(int row, const QList<QObject*>& items);
    // Removes `count` rows from `row` as one block; rows outside are ignored.
    void removeObjects(int row, int count = 1);
    void removeObject(QObject* item);
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Writes the item property of `role` through its setter; false for the
    // object role, read-only properties, unknown roles and rows outside.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private slots:
    void onItemPropertyChanged();

private:
    void adopt(QObject* item);
    void release(QObject* item);
    void onItemDestroyed(QObject* item);
    int propertyIndexForRole(int role) const;

    const QMetaObject* m_itemMetaObject;
    QByteArray m_displayRoleName;
    QByteArray m_uidRoleName;
    int m_displayPropertyIndex = -1;
    int m_uidPropertyIndex = -1;
    QHash<int, QByteArray> m_roleNames;
    QHash<QByteArray, int> m_roleByName;
    // Notify signal index of the item class -> roles that changed with it.
    QHash<int, QVector<int>> m_rolesBySignal;
    QList<QObject*> m_items;
};
