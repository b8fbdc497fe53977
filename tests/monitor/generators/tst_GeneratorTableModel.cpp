/*
 * Tests the generator table from the model up to the widget: cell values and roles, edits that
 * change neighbouring cells, removal, the context menu and the cell editors. The models and
 * widgets work on the one global GeneratorData, so a test can edit through the model and check the
 * generator object, or prepare the object and look at the model. That sharing is also why the list
 * is emptied before each test. The view sits on a sorting proxy, so source rows have to be mapped
 * before they are used with the view, its selection or its delegates.
 */
#include "GeneratorControlWidget.h"
#include "GeneratorControls.h"
#include "GeneratorData.h"
#include "GeneratorTableModel.h"
#include "GlobalVar.h"
#include "MainWindowImpl.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

// The generator table, its delegates and the dock's widget, offscreen.
class tst_GeneratorTableModel : public QObject
{
    Q_OBJECT

    GeneratorData *data() { return GlobalVar::instance()->generatorData(); }

    // The changed cells a dataChanged spy saw, as "row:column".
    static QStringList cells(const QSignalSpy &spy)
    {
        // Each signal's column span is spread into single cells, so a change from column 4 to 5 in
        // row 0 gives "0:4" and "0:5". Sorting and removing duplicates make the result independent
        // of how many signals were sent and in what order; expected lists must therefore be in
        // text order. Only the first row of a span is used, which suits the single-row tests that
        // call this.
        QStringList out;
        for (const QList<QVariant> &args : spy) {
            const QModelIndex from = args.at(0).toModelIndex();
            const QModelIndex to = args.at(1).toModelIndex();
            for (int c = from.column(); c <= to.column(); ++c)
                out << QStringLiteral("%1:%2").arg(from.row()).arg(c);
        }
        out.sort();
        out.removeDuplicates();
        return out;
    }

private slots:
    // QtTest runs this before each test, so getGenerator(0) is the first generator that test adds.
    void init() { data()->clearData(); }

    void cleanupTestCase()
    {
        data()->clearData();
        // The global data has a worker thread of its own that must be stopped before the program
        // ends.
        MainWindowImpl::shutdownGlobalState();
    }

    void firstGenerator()
    {
        GeneratorControlWidget widget;
        // The tester rechecks the model's consistency whenever it changes and reports a violation
        // as a test failure.
        QAbstractItemModelTester tester(widget.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        widget.show();
        QVERIFY(!widget.addButton()->icon().pixmap(16).isNull());
        QTest::mouseClick(widget.addButton(), Qt::LeftButton);
        GeneratorTableModel *model = widget.model();
        QCOMPARE(model->rowCount(), 1);
        auto cell = [&](int column, int role = Qt::DisplayRole) { return model->index(0, column).data(role); };
        QCOMPARE(cell(GeneratorTableModel::Name).toString(), QStringLiteral("Generator 1"));
        QCOMPARE(cell(GeneratorTableModel::Protocol).toString(), QStringLiteral("ArtNet"));
        QCOMPARE(cell(GeneratorTableModel::Priority).toInt(), 100);
        // An exact comparison: for Art-Net the priority cell is neither enabled nor editable.
        // settersAndRoles() shows it becoming editable with sACN.
        QCOMPARE(model->flags(model->index(0, GeneratorTableModel::Priority)), Qt::ItemIsSelectable);
        QCOMPARE(cell(GeneratorTableModel::Start).toInt(), 0);
        QCOMPARE(cell(GeneratorTableModel::Stop).toInt(), 0);
        QCOMPARE(cell(GeneratorTableModel::Function).toString(), QStringLiteral("Ramp"));
        QCOMPARE(cell(GeneratorTableModel::Fps).toInt(), 36);
        QCOMPARE(cell(GeneratorTableModel::State, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(cell(GeneratorTableModel::Sync, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // The checkbox columns answer only the check state role; a valid display value would put
        // text beside the box.
        QVERIFY(!cell(GeneratorTableModel::State).isValid());
        QCOMPARE(cell(GeneratorTableModel::Start, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QVERIFY(!cell(GeneratorTableModel::Name, Qt::TextAlignmentRole).isValid());
        QVERIFY(!model->index(0, 0).data(Qt::ToolTipRole).isValid());
        QCOMPARE(model->headerData(7, Qt::Horizontal).toString(), QStringLiteral("FPS"));
        QVERIFY(!model->headerData(0, Qt::Vertical).isValid());

        // The Start cell holds an open spin box bounded by Art-Net's universes.
        const QModelIndex start = widget.proxy()->mapFromSource(model->index(0, GeneratorTableModel::Start));
        // indexWidget() finds a widget only if one is already in place, so this proves that the
        // editor is open without a click. The view knows proxy indexes, hence the mapping above.
        auto *spin = qobject_cast<QSpinBox *>(widget.tableView()->indexWidget(start));
        QVERIFY(spin);
        QCOMPARE(spin->minimum(), 0);
        // Art-Net port addresses have 15 bits, so the last one is 2^15 - 1 = 32767.
        QCOMPARE(spin->maximum(), 32767);
    }

    void namesCountAfterRemoval()
    {
        GeneratorTableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int i = 0; i < 3; ++i)
            model.addGenerator();
        // The number in a new name is the row count plus one, not a running number. Removing the
        // first of three leaves two rows, so the next is called "Generator 3" again; names are not
        // unique and cannot serve as keys.
        model.removeGenerator({ model.index(0, 0) });
        model.addGenerator();
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.index(row, 1).data().toString();
        QCOMPARE(names, QStringList({ "Generator 2", "Generator 3", "Generator 3" }));
    }

    void editing_data()
    {
        // `start` and `stop` are the range before the edit, and `column` is the model column
        // written: 2 is the protocol, 4 the start, 5 the stop. `changed` lists the cells that must
        // be reported, in the form cells() returns.
        QTest::addColumn<quint32>("start");
        QTest::addColumn<quint32>("stop");
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<quint32>("newStart");
        QTest::addColumn<quint32>("newStop");
        QTest::addColumn<QStringList>("changed");

        // The value just entered wins and the other end follows: start 10 over a range of 0 to 0
        // gives 10 to 10.
        QTest::newRow("start above stop pulls stop")
            << 0u << 0u << 4 << QVariant(10) << 10u << 10u << QStringList { "0:4", "0:5" };
        QTest::newRow("stop below start pulls start")
            << 10u << 10u << 5 << QVariant(5) << 5u << 5u << QStringList { "0:4", "0:5" };
        QTest::newRow("start within range") << 0u << 20u << 4 << QVariant(5) << 5u << 20u << QStringList { "0:4" };
        // Switching the protocol forces the range into that protocol's limits, 1 to 63999 for
        // sACN: 0 rises to 1 and 70000 drops to 63999.
        QTest::newRow("sACN clamps both")
            << 0u << 70000u << 2 << QVariant(1) << 1u << 63999u << QStringList { "0:2", "0:3", "0:4", "0:5" };
        // Both ends lie above 32767, so the range shrinks to that single universe.
        QTest::newRow("Art-Net clamps both")
            << 40000u << 50000u << 2 << QVariant(0) << 32767u << 32767u << QStringList { "0:2", "0:3", "0:4", "0:5" };
        // The priority cell is reported along with the protocol even when the protocol keeps its
        // value, since its editability depends on it. The range cells are reported only when
        // clamping changed them.
        QTest::newRow("protocol kept in range")
            << 3u << 4u << 2 << QVariant(0) << 3u << 4u << QStringList { "0:2", "0:3" };
    }

    void editing()
    {
        QFETCH(quint32, start);
        QFETCH(quint32, stop);
        QFETCH(int, column);
        QFETCH(QVariant, value);
        QFETCH(quint32, newStart);
        QFETCH(quint32, newStop);
        QFETCH(QStringList, changed);
        GeneratorTableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addGenerator();
        GeneratorControls *g = data()->getGenerator(0);
        // Set on the generator itself, not through the model, so that a range the model would
        // correct, such as a stop of 70000, can be the starting point. The spy is created
        // afterwards and sees only the edit under test.
        g->setRangeStart(start);
        g->setRangeStop(stop);
        QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(model.index(0, column), value));
        QCOMPARE(g->getRangeStart(), newStart);
        QCOMPARE(g->getRangeStop(), newStop);
        QCOMPARE(cells(spy), changed);
    }

    void settersAndRoles()
    {
        GeneratorTableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addGenerator();
        GeneratorControls *g = data()->getGenerator(0);
        QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(g->getRunning());
        QVERIFY(model.setData(model.index(0, 8), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(g->getSync());
        QVERIFY(model.setData(model.index(0, 6), 4));
        QCOMPARE(model.index(0, 6).data().toString(), QStringLiteral("Control"));
        QVERIFY(model.setData(model.index(0, 7), 12));
        QCOMPARE(g->getFrameRate(), 12);
        QVERIFY(model.setData(model.index(0, 3), 300)); // low 8 bits
        // 300 - 256 = 44: the model cuts the value to a byte and does not hold it to the editor's
        // limit of 200. The row is still Art-Net, so setData() also accepts a priority where
        // flags() offers no editing.
        QCOMPARE(int(g->getPriority()), 44);
        QVERIFY(model.setData(model.index(0, 1), QStringLiteral("Front")));
        QCOMPARE(g->getName(), QStringLiteral("Front"));
        // Each of these edits reports just its own cell. The comparison comes before the protocol
        // change below, which would add more.
        QCOMPARE(cells(spy), QStringList({ "0:0", "0:1", "0:3", "0:6", "0:7", "0:8" }));
        // An invalid index and a role that cannot be edited are both refused with false.
        QVERIFY(!model.setData(QModelIndex(), 1));
        QVERIFY(!model.setData(model.index(0, 1), 1, Qt::ToolTipRole));
        // An unknown function code shows no name; an sACN row its priority.
        g->setFunction(9);
        QVERIFY(model.index(0, 6).data().toString().isEmpty());
        // The edit role still returns the raw code, so an unknown function is kept even though it
        // has no name to show.
        QCOMPARE(model.index(0, 6).data(Qt::EditRole).toInt(), 9);
        QVERIFY(model.setData(model.index(0, 2), 1));
        QVERIFY(model.flags(model.index(0, 3)) & Qt::ItemIsEditable);
        // The protocol table has an entry for Art-Net only, so an sACN row has no protocol name to
        // display.
        QVERIFY(model.index(0, 2).data().toString().isEmpty());
    }

    void removeSelectedRows()
    {
        GeneratorControlWidget widget;
        QAbstractItemModelTester tester(widget.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int i = 0; i < 4; ++i)
            widget.model()->addGenerator();
        // The pointers are taken before the removal, so the final comparison proves which
        // generators survived and in what order, not just how many.
        QList<GeneratorControls *> kept { data()->getGenerator(0), data()->getGenerator(2) };
        // The view sorts by name, descending: select by the source rows 1 and 3.
        QItemSelection selection;
        // Source row 1 is "Generator 2" and appears in view row 2; source row 3 is "Generator 4"
        // and appears in view row 0. Using view rows unmapped would remove the wrong generators,
        // and so would removing source row 1 first without allowing for row 3 moving up to 2.
        for (int row : { 1, 3 }) {
            const QModelIndex index = widget.proxy()->mapFromSource(widget.model()->index(row, 0));
            // The selection spans columns 0 to 8 so that it covers whole rows, not single cells.
            selection.select(index, index.sibling(index.row(), 8));
        }
        widget.tableView()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        widget.removeGenerator();
        QCOMPARE(data()->generatorList(), kept);
    }

    void contextMenu_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("nothing selected") << QList<int> {} << QStringList {};
        // Source row 1 is a Control generator, yet the panel entry is missing here: it is offered
        // only when exactly one row is selected.
        QTest::newRow("two rows") << QList<int> { 0, 1 } << QStringList { "Remove" };
        QTest::newRow("one Control row") << QList<int> { 1 } << QStringList { "Remove", "Control panel" };
        QTest::newRow("one Ramp row") << QList<int> { 0 } << QStringList { "Remove" };
    }

    void contextMenu()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, entries);
        GeneratorControlWidget widget;
        widget.model()->addGenerator();
        widget.model()->addGenerator();
        // Row 0 keeps the default function, Ramp, which gives the data rows one generator of each
        // kind.
        data()->getGenerator(1)->setFunction(GeneratorControls::Control);
        for (int row : rows) {
            const QModelIndex index = widget.proxy()->mapFromSource(widget.model()->index(row, 0));
            widget.tableView()->selectionModel()->select(
                index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        // The caller owns the menu. With nothing selected there may be no menu at all, so a null
        // pointer and an empty menu both count as no entries.
        std::unique_ptr<QMenu> menu(widget.createContextMenu());
        QStringList got;
        if (menu) {
            for (QAction *action : menu->actions())
                got << action->text();
        }
        QCOMPARE(got, entries);
    }

    void protocolAndSpinEditors()
    {
        GeneratorControlWidget widget;
        widget.model()->addGenerator();
        widget.model()->addGenerator();
        data()->getGenerator(1)->setProtocol(Ravelin::sACN);
        QTableView *view = widget.tableView();
        // Asks the column's delegate for an editor directly, without opening one in the view, and
        // fills it from the cell. The caller owns the editor; since these pointers are declared
        // after the widget, the editors are deleted before the viewport that is their parent. The
        // index returned belongs to the proxy, as setModelData() needs below.
        auto editorFor = [&](int row, int column) {
            const QModelIndex index = widget.proxy()->mapFromSource(widget.model()->index(row, column));
            QAbstractItemDelegate *delegate = view->itemDelegateForColumn(column);
            QWidget *editor = delegate->createEditor(view->viewport(), QStyleOptionViewItem(), index);
            delegate->setEditorData(editor, index);
            return std::make_pair(std::unique_ptr<QWidget>(editor), index);
        };
        // Protocols: one item per entry of the table, "ArtNet" alone.
        auto [protocolEditor, protocolIndex] = editorFor(0, GeneratorTableModel::Protocol);
        auto *combo = qobject_cast<QComboBox *>(protocolEditor.get());
        QVERIFY(combo);
        QCOMPARE(combo->count(), 1);
        QCOMPARE(combo->itemText(0), QStringLiteral("ArtNet"));
        QCOMPARE(combo->itemData(0).toInt(), 0);
        // An sACN row: no universes in the table, so 0 to 0; priority up to 200.
        auto [stopEditor, stopIndex] = editorFor(1, GeneratorTableModel::Stop);
        auto *stop = qobject_cast<QSpinBox *>(stopEditor.get());
        QCOMPARE(stop->maximum(), 0);
        auto [priorityEditor, priorityIndex] = editorFor(1, GeneratorTableModel::Priority);
        auto *priority = qobject_cast<QSpinBox *>(priorityEditor.get());
        QCOMPARE(priority->maximum(), 200);
        QCOMPARE(priority->value(), 100);
        QVERIFY(priority->isEnabled());
        auto [artPriorityEditor, artPriorityIndex] = editorFor(0, GeneratorTableModel::Priority);
        auto *artPriority = qobject_cast<QSpinBox *>(artPriorityEditor.get());
        QVERIFY(!artPriority->isEnabled());
        // The model gives 100 as the priority of a new Art-Net row, but the disabled editor shows
        // 0 instead.
        QCOMPARE(artPriority->value(), 0);
        // FPS 1 to 40, written through the set.
        auto [fpsEditor, fpsIndex] = editorFor(0, GeneratorTableModel::Fps);
        auto *fps = qobject_cast<QSpinBox *>(fpsEditor.get());
        QCOMPARE(fps->minimum(), 1);
        QCOMPARE(fps->maximum(), 40);
        fps->setValue(25);
        // Written to the proxy with a proxy index; the check on the generator proves that the
        // value passes through the proxy and the model to the object.
        view->itemDelegateForColumn(GeneratorTableModel::Fps)->setModelData(fps, widget.proxy(), fpsIndex);
        QCOMPARE(data()->getGenerator(0)->getFrameRate(), 25);
        // Function: item index = code.
        auto [functionEditor, functionIndex] = editorFor(0, GeneratorTableModel::Function);
        auto *functions = qobject_cast<QComboBox *>(functionEditor.get());
        QCOMPARE(functions->count(), 6);
        // The codes run from 0 to 5, so the last item stores 5. The order of the items is
        // therefore part of the meaning: moving one would store a different function.
        functions->setCurrentIndex(5);
        view->itemDelegateForColumn(GeneratorTableModel::Function)
            ->setModelData(functions, widget.proxy(), functionIndex);
        QCOMPARE(data()->getGenerator(0)->getFunction(), 5);
    }
};

QTEST_MAIN(tst_GeneratorTableModel)
#include "tst_GeneratorTableModel.moc"
