/*
 * Checks the contract of the abstract tree item with a minimal subclass: the tree parent is the
 * QObject parent, so deleting the root deletes the whole branch. Parents are built before their
 * children, because each item enters itself in its parent's list on construction.
 */
#include "TessaraDeviceTreeItem.h"

#include <QPointer>
#include <QtTest>

namespace {

// The smallest item that fulfils the contract. It leaves its children to the
// QObject parent, to show that an item dies with its parent even where the
// parent's destructor does not delete it.
class Item : public TessaraDeviceTreeItem
{
public:
    explicit Item(TessaraDeviceTreeItem *parent, const QString &name)
        : TessaraDeviceTreeItem(parent)
        , m_name(name)
    {
        // The cast gives null for a null parent, so a root is entered in no list.
        if (auto *p = dynamic_cast<Item *>(parent))
            p->m_children << this;
    }
    ~Item() override = default;

    int childCount() const override { return m_children.size(); }
    int columnCount() const override { return 2; }
    QVariant data(int column, int role) const override
    {
        return column == 0 && role == Qt::DisplayRole ? QVariant(m_name) : QVariant();
    }
    // The row must lie between 0 and childCount() - 1, as at() does not accept any other index.
    TessaraDeviceTreeItem *child(int row) override { return m_children.at(row); }
    // The position in the parent's list, or 0 for a root. The const_cast is needed because the
    // list holds non-const pointers.
    int row() const override
    {
        auto *p = dynamic_cast<Item *>(parentItem());
        return p ? int(p->m_children.indexOf(const_cast<Item *>(this))) : 0;
    }
    void doubleClicked() override {}
    void rightClicked() override {}

private:
    QString m_name;
    QList<Item *> m_children;
};

} // namespace

class tst_TessaraDeviceTreeItem : public QObject
{
    Q_OBJECT
private slots:
    void parentIsTheQObjectParent()
    {
        auto *root = new Item(nullptr, "root");
        auto *device = new Item(root, "device");
        auto *address = new Item(device, "address");
        QCOMPARE(root->parentItem(), nullptr);
        QCOMPARE(device->parentItem(), root);
        QCOMPARE(address->parentItem(), device);
        QCOMPARE(address->parent(), device);
        QCOMPARE(root->child(0)->child(0), address);
        QCOMPARE(address->row(), 0);
        QCOMPARE(root->row(), 0);
        QVERIFY(!root->data(1, Qt::DisplayRole).isValid());

        // A QPointer turns null when its object is destroyed, which shows the deletion without
        // touching freed memory.
        QPointer<TessaraDeviceTreeItem> watchDevice(device), watchAddress(address);
        delete root;
        QVERIFY(watchDevice.isNull());
        QVERIFY(watchAddress.isNull());
    }

    void hasAMetaObjectOfItsOwn()
    {
        Item item(nullptr, "x");
        QVERIFY(item.inherits("TessaraDeviceTreeItem"));
        // Without Q_OBJECT in the class this name would mean QObject's own meta object, whose
        // superclass is null.
        QCOMPARE(TessaraDeviceTreeItem::staticMetaObject.superClass(), &QObject::staticMetaObject);
    }
};

QTEST_MAIN(tst_TessaraDeviceTreeItem)
#include "tst_TessaraDeviceTreeItem.moc"
