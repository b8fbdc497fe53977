/*
 * Exercises the list model QQmlObjectListModel with a small item class: role numbers, lookup by
 * row and by uid, change signals, writing, inserting and removing rows, ownership, and use from
 * QML. Most tests fill a fresh list of three lamps, act on it, and compare the items with what
 * QSignalSpy caught from the model. Slots ending in _data supply the rows for the slot of the same
 * name. Removed items are deleted through posted events, so tests that watch a QPointer first
 * flush those events by hand.
 */
#include "QQmlObjectListModel.h"
#include "QmlPropertyHelpers.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

// The order of the three properties fixes their role numbers: label 258, level 259, code 260,
// after the inherited objectName at 257. Adding a property before one of them, or reordering them,
// shifts the numbers in Role.
class Lamp : public QObject
{
    Q_OBJECT
    PLAN_WRITABLE_PROPERTY(QString, label)
    PLAN_WRITABLE_PROPERTY(int, level)
    PLAN_READONLY_PROPERTY(QString, code)

public:
    Lamp(const QString& label, int level, const QString& code, QObject* parent = nullptr)
        : QObject(parent)
    {
        set_label(label);
        set_level(level);
        // The code property is read-only to the property system, so it is filled through
        // update_code, and setData on its role is expected to fail.
        update_code(code);
    }
};

// A list class of its own over the kit, as the soft-patch tree is.
class Shelf : public QQmlObjectListModel<Lamp>
{
    Q_OBJECT

public:
    using QQmlObjectListModel<Lamp>::QQmlObjectListModel;
    // Must stay invokable, because readFromQml calls it from a binding. It sums over toList(), so
    // an empty shelf gives 0 and levels 5 and 7 give 12.
    Q_INVOKABLE int totalLevel() const
    {
        int total = 0;
        for (Lamp* lamp : toList())
            total += lamp->get_level();
        return total;
    }
};

namespace {

// Written out as numbers on purpose of the check: 256 is the item itself and 257 its objectName,
// so Lamp's own properties start at 258. The values must follow the order of the properties in
// Lamp.
enum Role { LabelRole = 258, LevelRole = 259, CodeRole = 260 };

// Three lamps A, B, C with levels 10, 20, 30, shown by label, found by code.
struct LampList {
    // The arguments are the parent, the property shown for Qt::DisplayRole, and the property that
    // get() searches when it is given a string.
    QQmlObjectListModel<Lamp> list {nullptr, "label", "code"};
    LampList()
    {
        // The lamps are created without a parent, so the list adopts them on append and nothing
        // here has to delete them.
        list.append(new Lamp("Alpha", 10, "A"));
        list.append(new Lamp("Beta", 20, "B"));
        list.append(new Lamp("Gamma", 30, "C"));
    }
};

// An item released with deleteLater() lives on until its DeferredDelete event is delivered. The
// test slots run no event loop of their own, so this sends those events at once, for any receiver.
void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class tst_QQmlObjectListModel : public QObject
{
    Q_OBJECT

private slots:
    void roles_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("display") << int(Qt::DisplayRole) << QByteArray("display");
        QTest::newRow("object") << 256 << QByteArray("qtObject");
        QTest::newRow("inherited objectName") << 257 << QByteArray("objectName");
        QTest::newRow("first own property") << int(LabelRole) << QByteArray("label");
        QTest::newRow("second own property") << int(LevelRole) << QByteArray("level");
        QTest::newRow("read-only property") << int(CodeRole) << QByteArray("code");
    }
    void roles()
    {
        QFETCH(int, role);
        QFETCH(QByteArray, name);
        LampList lamps;
        QCOMPARE(lamps.list.roleNames().value(role), name);
        QCOMPARE(lamps.list.roleForName(name), role);
    }

    void rolesCoverEveryPropertyOnly()
    {
        LampList lamps;
        // propertyCount() includes the inherited objectName, so it is 4 here. With the display
        // role and the object role that makes 6 names.
        QCOMPARE(lamps.list.roleNames().size(), 2 + Lamp::staticMetaObject.propertyCount());
        QCOMPARE(lamps.list.roleForName("missing"), -1);
    }

    void dataByRole()
    {
        LampList lamps;
        const QModelIndex beta = lamps.list.index(1);
        QCOMPARE(lamps.list.data(beta, Qt::DisplayRole).toString(), QString("Beta"));
        QCOMPARE(lamps.list.data(beta, LevelRole).toInt(), 20);
        QCOMPARE(lamps.list.data(beta, 256).value<QObject*>(), lamps.list.at(1));
        // Row 3 is one past the end of three lamps, so the read must give an invalid QVariant and
        // not a default such as 0.
        QVERIFY(!lamps.list.data(lamps.list.index(3), LevelRole).isValid());
        QVERIFY(!lamps.list.data(beta, 999).isValid());

        // Built without a display property, the model has no value for Qt::DisplayRole even though
        // row 0 exists.
        QQmlObjectListModel<Lamp> noDisplay;
        noDisplay.append(new Lamp("Delta", 1, "D"));
        QVERIFY(!noDisplay.data(noDisplay.index(0), Qt::DisplayRole).isValid());
    }

    void getAndIndexOfByUid_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("row");
        QTest::newRow("first") << "A" << 0;
        QTest::newRow("last") << "C" << 2;
        QTest::newRow("unknown") << "Z" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void getAndIndexOfByUid()
    {
        QFETCH(QString, uid);
        QFETCH(int, row);
        LampList lamps;
        QObject* item = lamps.list.get(uid);
        QCOMPARE(item, row < 0 ? nullptr : lamps.list.get(row));
        // For an unknown uid the item is null, so these two lines also check that indexOf(nullptr)
        // gives -1 and contains(nullptr) gives false.
        QCOMPARE(lamps.list.indexOf(item), row);
        QCOMPARE(lamps.list.contains(item), row >= 0);
    }

    // Without a uid property a string lookup finds nothing, although the lamp's code is "A". Rows
    // 5 and -1 lie outside the single row and give null as well.
    void getWithoutUidRoleFindsNothing()
    {
        QQmlObjectListModel<Lamp> list;
        list.append(new Lamp("Alpha", 10, "A"));
        QCOMPARE(list.get(QString("A")), nullptr);
        QCOMPARE(list.get(5), nullptr);
        QCOMPARE(list.get(-1), nullptr);
    }

    void propertyChangeBecomesDataChanged_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        // The roles are compared as a vector, so their order counts: the property's own role comes
        // first, then Qt::DisplayRole if that property is the displayed one.
        QTest::addColumn<QVector<int>>("roles");
        QTest::newRow("plain property") << QByteArray("level") << QVariant(99) << QVector<int> {LevelRole};
        QTest::newRow("display property") << QByteArray("label") << QVariant("Omega")
                                          << QVector<int> {LabelRole, Qt::DisplayRole};
    }
    void propertyChangeBecomesDataChanged()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QVector<int>, roles);
        LampList lamps;
        QSignalSpy spy(&lamps.list, &QAbstractItemModel::dataChanged);
        QVERIFY(lamps.list.at(2)->setProperty(property, value));
        QCOMPARE(spy.count(), 1);
        // The first and last index of the signal both name row 2, so the change of one lamp
        // refreshes just its own row.
        QCOMPARE(spy.at(0).at(0).toModelIndex().row(), 2);
        QCOMPARE(spy.at(0).at(1).toModelIndex().row(), 2);
        QCOMPARE(spy.at(0).at(2).value<QVector<int>>(), roles);

        // The same value again changes nothing and announces nothing.
        QVERIFY(lamps.list.at(2)->setProperty(property, value));
        QCOMPARE(spy.count(), 1);
    }

    void setData_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("level");
        QTest::newRow("writable property") << 1 << int(LevelRole) << QVariant(55) << true << 55;
        QTest::newRow("object role") << 1 << 256 << QVariant(55) << false << 20;
        QTest::newRow("read-only property") << 1 << int(CodeRole) << QVariant("X") << false << 20;
        QTest::newRow("row outside") << 3 << int(LevelRole) << QVariant(55) << false << 20;
        QTest::newRow("negative row") << -1 << int(LevelRole) << QVariant(55) << false << 20;
        QTest::newRow("unknown role") << 1 << 999 << QVariant(55) << false << 20;
    }
    void setData()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(QVariant, value);
        QFETCH(bool, written);
        QFETCH(int, level);
        LampList lamps;
        QSignalSpy spy(&lamps.list, &QAbstractItemModel::dataChanged);
        QCOMPARE(lamps.list.setData(lamps.list.index(row), value, role), written);
        // Row 1 is read whatever row was written to. For rows 3 and -1 this shows that a refused
        // write did not land on another lamp: its level stays 20.
        QCOMPARE(lamps.list.at(1)->get_level(), level);
        QCOMPARE(lamps.list.at(1)->get_code(), QString("B"));
        QCOMPARE(spy.count(), written ? 1 : 0);
    }

    void insertAndRemoveKeepOrderAndCount()
    {
        LampList lamps;
        // The spies start after LampList has filled itself, so the three appends of its
        // constructor are not counted.
        QSignalSpy counts(&lamps.list, &QQmlObjectListModelBase::countChanged);
        QSignalSpy inserted(&lamps.list, &QAbstractItemModel::rowsInserted);
        lamps.list.insert(1, QList<Lamp*> {new Lamp("X", 0, "X"), new Lamp("Y", 0, "Y")});
        // Two lamps inserted together are announced as one block, from row 1 to row 2, and not as
        // two signals.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 1);
        QCOMPARE(inserted.at(0).at(2).toInt(), 2);
        QStringList codes;
        for (Lamp* lamp : lamps.list.toList())
            codes << lamp->get_code();
        QCOMPARE(codes, QStringList({"A", "X", "Y", "B", "C"}));

        // The arguments are the first row and the number of rows, so this takes out X and Y and
        // leaves A, B, C.
        lamps.list.remove(1, 2);
        lamps.list.remove(7, 1);  // outside: nothing
        QCOMPARE(lamps.list.count(), 3);
        QCOMPARE(lamps.list.at(1)->get_code(), QString("B"));
        // One change for the insertion and one for the removal. The removal at row 7 must not
        // signal, or this would be 3.
        QCOMPARE(counts.count(), 2);
    }

    void ownership()
    {
        // Allocated on the heap because the test deletes this list halfway, while viewer still
        // shows one of its lamps.
        auto* owner = new QQmlObjectListModel<Lamp>(nullptr, "label", "code");
        QQmlObjectListModel<Lamp> viewer;
        QObject holder;
        QPointer<Lamp> owned = new Lamp("Owned", 1, "O");
        QPointer<Lamp> shared = new Lamp("Shared", 2, "S");
        QPointer<Lamp> foreign = new Lamp("Foreign", 3, "F", &holder);
        owner->append(owned);
        owner->append(shared);
        owner->append(foreign);
        viewer.append(shared);
        // The first list to receive a lamp without a parent becomes its parent. A lamp that
        // already has one keeps it, whether that is another list or a plain QObject.
        QCOMPARE(owned->parent(), owner);
        QCOMPARE(shared->parent(), owner);
        QCOMPARE(foreign->parent(), &holder);

        // A row shown by a second list stays with its owner when removed there,
        // and no longer reports to it.
        QSignalSpy viewerChanges(&viewer, &QAbstractItemModel::dataChanged);
        viewer.remove(shared.data());
        processDeferredDeletes();
        QVERIFY(shared);
        QVERIFY(owner->contains(shared.data()));
        shared->set_level(42);
        QCOMPARE(viewerChanges.count(), 0);

        // An item of another parent survives its removal.
        owner->remove(foreign.data());
        processDeferredDeletes();
        QVERIFY(foreign);

        // An owned item is deleted later, not at once.
        owner->remove(owned.data());
        QVERIFY(owned);
        processDeferredDeletes();
        QVERIFY(!owned);

        // A row deleted by its owner leaves the lists that show it.
        viewer.append(shared);
        QCOMPARE(viewer.count(), 1);
        // The lamp is a child of the list and dies with it at once, with no event to flush. The
        // viewer must drop the row in the same moment, or it would hold a dangling pointer.
        delete owner;
        QVERIFY(!shared);
        QCOMPARE(viewer.count(), 0);
    }

    void clearDeletesOwnedItems()
    {
        LampList lamps;
        QPointer<Lamp> first = lamps.list.first();
        lamps.list.clear();
        QCOMPARE(lamps.list.count(), 0);
        processDeferredDeletes();
        QVERIFY(!first);
    }

    void readFromQml()
    {
        // Declared before the engine, so the list outlives the engine and the bindings that read
        // from it.
        LampList lamps;
        QQmlEngine engine;
        // The context property has to be set before create(), since the bindings look up lamps
        // when the object is built.
        engine.rootContext()->setContextProperty("lamps", &lamps.list);
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.12\n"
                          "QtObject {\n"
                          "    property string second: lamps.get(1).label\n"
                          "    property int level: lamps.get('C').level\n"
                          "    property int rows: lamps.count\n"
                          "    property int row: lamps.indexOf(lamps.get('C'))\n"
                          "    property int role: lamps.roleForName('level')\n"
                          "}\n",
                          QUrl());
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("second").toString(), QString("Beta"));
        QCOMPARE(object->property("level").toInt(), 30);
        QCOMPARE(object->property("rows").toInt(), 3);
        QCOMPARE(object->property("row").toInt(), 2);
        QCOMPARE(object->property("role").toInt(), int(LevelRole));

        // Repeats the check with a derived class, whose own invokable and inherited get() must
        // both be reachable from QML. The sum is 5 + 7 from totalLevel() plus 7 from lamp "2",
        // which makes 19.
        Shelf shelf(nullptr, "label", "code");
        shelf.append(new Lamp("One", 5, "1"));
        shelf.append(new Lamp("Two", 7, "2"));
        engine.rootContext()->setContextProperty("shelf", &shelf);
        QQmlComponent derived(&engine);
        derived.setData("import QtQml 2.12\n"
                        "QtObject { property int total: shelf.totalLevel() + shelf.get('2').level }\n",
                        QUrl());
        QScopedPointer<QObject> derivedObject(derived.create());
        QVERIFY2(derivedObject, qPrintable(derived.errorString()));
        QCOMPARE(derivedObject->property("total").toInt(), 19);
        QCOMPARE(shelf.roleForName("label"), int(LabelRole));

        // Bindings follow the items, and QML never collects the list's items.
        lamps.list.at(1)->set_label("Bravo");
        lamps.list.append(new Lamp("Delta", 40, "D"));
        QCOMPARE(object->property("second").toString(), QString("Bravo"));
        QCOMPARE(object->property("rows").toInt(), 4);
        QPointer<Lamp> beta = lamps.list.at(1);
        // Destroying the QML object first drops its bindings, so the collector has no reason from
        // there to spare the lamp. Flushing the deferred deletes afterwards makes a wrong
        // collection visible in the QPointer.
        object.reset();
        engine.collectGarbage();
        processDeferredDeletes();
        QVERIFY(beta);
    }
};

QTEST_GUILESS_MAIN(tst_QQmlObjectListModel)
#include "tst_QQmlObjectListModel.moc"
