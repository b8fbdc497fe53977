/*
 * Compares a device catalogue, six switches followed by eight nodes, with a table written out in
 * the test. One shared instance serves all the tests here: they read it through its list roles,
 * its two lookups, its filter model and a QML engine. The filter belongs to that shared instance,
 * so a test that changes it has to put it back before the next one counts rows.
 */
#include "Devices.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

// The test functions run in the order they are declared, and qmlSingleton relies on the filter
// that typesAndFilter leaves behind.
class tst_Devices : public QObject
{
    Q_OBJECT

private slots:
    // The order of the table is checked too: the row column is the entry's position in the list,
    // so a device inserted in the middle shifts all those after it.
    void catalogue_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<int>("ports");
        QTest::addColumn<QString>("image");
        const struct {
            const char* type;
            const char* name;
            const char* shortName;
            int ports;
            const char* image;
        } rows[] = {
            {"Switch", "Stramor 10", "SM10", 10, "qrc:///graphics/devices/0100058.svg"},
            {"Switch", "Stramor 12", "SM12", 12, "qrc:///graphics/devices/0100036.svg"},
            {"Switch", "Stramor 14A", "SM14A", 14, "qrc:///graphics/devices/0100038.svg"},
            {"Switch", "Stramor 16B", "SM16B", 16, "qrc:///graphics/devices/0100048.svg"},
            {"Switch", "Stramor 16C", "SM16C", 16, "qrc:///graphics/devices/0100056.svg"},
            {"Switch", "Stramor 26D", "SM26D", 26, "qrc:///graphics/devices/0100052.svg"},
            {"Node", "Relaybox2 Truss MkII", "RBX2T", 2, "qrc:////graphics/devices/0100045.svg"},
            {"Node", "Relaybox2 Wall MkII", "RBX2W", 2, "qrc:////graphics/devices/0100060.svg"},
            {"Node", "Relaybox2 Rack MkII", "RBX2", 2, "qrc:////graphics/devices/0100032.svg"},
            {"Node", "Relaybox4 Rack MkII", "RBX4", 4, "qrc:////graphics/devices/0100030.svg"},
            {"Node", "Relaybox4 Truss MkII", "RBX4T", 4, "qrc:////graphics/devices/0100029.svg"},
            {"Node", "Ethernet-Railbx4", "Railbx4", 4, "qrc:////graphics/devices/0100042.svg"},
            {"Node", "Relaybox8 Truss MkII", "RBX8T", 8, "qrc:////graphics/devices/0100040.svg"},
            {"Node", "Relaybox8 Rack MkII", "RBX8", 8, "qrc:////graphics/devices/0100037.svg"},
        };
        // Counts up from 0, so "Stramor 10" is looked for at row 0 and "Relaybox8 Rack MkII" at
        // row 13.
        int row = 0;
        for (const auto& r : rows) {
            QTest::newRow(r.shortName) << row++ << r.type << r.name << r.shortName << r.ports << r.image;
        }
    }

    // Each entry read through the list roles, as the screens read it, and
    // found again by its type and name and by its short code.
    void catalogue()
    {
        QFETCH(int, row);
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, shortName);
        QFETCH(int, ports);
        QFETCH(QString, image);
        QQmlObjectListModelBase* list = Devices::instance().list();
        // The rows below can only cover devices the table names; the count makes an additional
        // catalogue entry fail as well.
        QCOMPARE(list->count(), 14);
        const QModelIndex index = list->index(row, 0);
        QCOMPARE(list->data(index, list->roleForName("type")).toString(), type);
        QCOMPARE(list->data(index, list->roleForName("name")).toString(), name);
        QCOMPARE(list->data(index, list->roleForName("shortName")).toString(), shortName);
        QCOMPARE(list->data(index, list->roleForName("ports")).toInt(), ports);
        // Compared as text: the switches have three slashes after "qrc:" and the nodes four, and
        // both have to match exactly.
        QCOMPARE(list->data(index, list->roleForName("image")).toString(), image);
        // Both lookups have to give the very entry the list holds at this row, not another with
        // equal values.
        QCOMPARE(Devices::instance().lookup(type, name), list->get(row));
        QCOMPARE(Devices::instance().lookupShortName(shortName), list->get(row));
    }

    // Each of the first three rows is one step from a real entry: the wrong type for an existing
    // name, or one part in lower case. They show that type and name must both match, case
    // included.
    void lookupMisses_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("switch name as node") << "Node" << "Stramor 10";
        QTest::newRow("lower-case name") << "Switch" << "stramor 10";
        QTest::newRow("lower-case type") << "switch" << "Stramor 10";
        QTest::newRow("empty") << "" << "";
    }

    void lookupMisses()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QVERIFY(!Devices::instance().lookup(type, name));
        // A full name is no short code, so "Stramor 10" must miss here although the catalogue has
        // a device of that name.
        QVERIFY(!Devices::instance().lookupShortName(name));
        // Differs from the existing code "RBX4" in case alone.
        QVERIFY(!Devices::instance().lookupShortName("rbx4"));
    }

    void typesAndFilter()
    {
        Devices& devices = Devices::instance();
        QCOMPARE(devices.types(), QStringList({"Switch", "Node"}));
        QSortFilterProxyModel* model = devices.model();
        const int nameRole = devices.list()->roleForName("name");
        // Six rows before this test sets a filter: the model starts out showing the switches
        // alone.
        QCOMPARE(model->rowCount(), 6);
        QCOMPARE(model->data(model->index(5, 0), nameRole).toString(), QString("Stramor 26D"));
        // Replaces the "Switch" filter; the eight nodes then appear in catalogue order.
        model->setFilterFixedString("Node");
        QStringList nodes;
        for (int row = 0; row < model->rowCount(); ++row)
            nodes << model->data(model->index(row, 0), devices.list()->roleForName("shortName")).toString();
        QCOMPARE(nodes, QStringList({"RBX2T", "RBX2W", "RBX2", "RBX4", "RBX4T", "Railbx4", "RBX8T", "RBX8"}));
        // Back to the starting filter, as qmlSingleton expects six rows from the same model.
        model->setFilterFixedString("Switch");
    }

    // QML reaches the same catalogue the library uses, and an engine that
    // goes away leaves it alive.
    void qmlSingleton()
    {
        // Has to come before setData, where the import of Project 1.0 is resolved.
        qmlRegisterSingletonType<Devices>("Project", 1, 0, "Devices", &Devices::qmlSingletonFactory);
        {
            // The inner block ends the engine before the last two checks. An engine deletes a
            // singleton object it owns, so those checks would then read a deleted catalogue.
            QQmlEngine engine;
            QQmlComponent component(&engine);
            component.setData("import QtQml 2.0\nimport Project 1.0\n"
                              "QtObject {\n"
                              "  property var catalogue: Devices\n"
                              "  property int count: Devices.list.count\n"
                              "  property int shown: Devices.model.rowCount()\n"
                              "  property string second: Devices.types[1]\n"
                              "}\n",
                              QUrl());
            // Declared after the engine and so destroyed before it.
            std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
            QCOMPARE(object->property("catalogue").value<QObject*>(), &Devices::instance());
            QCOMPARE(object->property("count").toInt(), 14);
            QCOMPARE(object->property("shown").toInt(), 6);
            QCOMPARE(object->property("second").toString(), QString("Node"));
            QCOMPARE(Devices::qmlSingletonFactory(&engine, &engine), &Devices::instance());
        }
        QCOMPARE(Devices::instance().list()->count(), 14);
        QCOMPARE(Devices::instance().model()->rowCount(), 6);
    }
};

QTEST_MAIN(tst_Devices)
#include "tst_Devices.moc"
