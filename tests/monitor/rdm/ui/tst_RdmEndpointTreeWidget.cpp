// The endpoint tab over records built in the test: the controller's model
// behind a sorting proxy, the timing editor and what it writes, Refresh.

#include "../control/RdmTestRig.h"

#include "RdmEndpointInfo.h"
#include "RdmEndpointTimingDelegate.h"
#include "RdmEndpointTreeModel.h"
#include "RdmEndpointTreeWidget.h"
#include "TestArtifacts.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QtTest>

using namespace RdmTest;

namespace {

// Serves the gateway and the responder alike, since both keep their endpoints in the same way.
RdmEndpointInfo *addEndpoint(RdmDevice *device, quint16 id)
{
    auto *info = new RdmEndpointInfo(id, device, device);
    device->addRdmEndpoint(id, info);
    return info;
}

// A gateway with endpoints 2 and 1 (added out of order); endpoint 1 lists
// responder A and an unknown UID; A has endpoint 5 of its own.
struct Gateway
{
    // Builds records only. The model is left to the controller, which the widget asks for it, so
    // these tests cover that path as well.
    explicit Gateway(Rig &rig)
    {
        const quint16 maker = rig.device->getRdmUid()->manufacturerId();
        two = addEndpoint(rig.device, 2);
        one = addEndpoint(rig.device, 1);
        a = rig.addDevice(T_Uid::fromIds(maker, 0xA), 0x0123, 2);
        // The brackets must show as typed in the cell, which is plain text, and escaped in the
        // tooltip, which is rich text.
        a->setModelDescription(QStringLiteral("Dimmer <6>"));
        a->setDmxStartAddr(7);
        // Listed ahead of A, so A is second in the list but must still be row 0.
        one->addUidToList(T_Uid::fromIds(maker, 0xDEAD).toString());
        one->addUidToList(a->getUid());
        five = addEndpoint(a, 5);
        one->setLabel(QStringLiteral("Stage left"));
        two->setLabel(QStringLiteral("Stage right"));
        GlobalVar::instance()->setRdmController(&rig.control);
    }
    // The controller belongs to the test's Rig, which is destroyed after this fixture, so the
    // global pointer must be cleared here.
    ~Gateway() { GlobalVar::instance()->setRdmController(nullptr); }

    RdmDevice *a = nullptr;
    RdmEndpointInfo *one = nullptr;
    RdmEndpointInfo *two = nullptr;
    RdmEndpointInfo *five = nullptr;
};

} // namespace

// Each test declares rig, fixture and widget in that order. They are destroyed in reverse, so the
// widget goes while its records and controller still exist.
class tst_RdmEndpointTreeWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void showsTheControllersModelSorted();
    void timingEditor_data();
    void timingEditor();
    void refreshWithoutSelectionAsksEveryEndpoint();
    void modelGoneWithItsSubDevice();
};

void tst_RdmEndpointTreeWidget::initTestCase()
{
    ArtNet::registerMetaTypes();
}

void tst_RdmEndpointTreeWidget::cleanupTestCase()
{
    GlobalVar::instance()->shutdown();
}

void tst_RdmEndpointTreeWidget::showsTheControllersModelSorted()
{
    Rig rig;
    Gateway g(rig);
    RdmEndpointTreeWidget widget(rig.device, rig.device, &rig.control);
    QCOMPARE(widget.objectName(), QStringLiteral("RdmEndpointTreeWidget"));
    QCOMPARE(widget.refreshButton()->text(), QStringLiteral("Refresh"));
    // Every panel of the same device shows the one cached model.
    QCOMPARE(widget.model(), rig.control.getRdmEndpointTreeModel(qMakePair(rig.device, rig.device)));
    QTreeView *view = widget.treeView();
    QCOMPARE(view->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(!view->header()->stretchLastSection());
    // The cast gives both sides the same type, which QCOMPARE requires.
    QCOMPARE(view->itemDelegateForColumn(RdmEndpointTreeModel::TimingColumn),
             static_cast<QAbstractItemDelegate *>(widget.timingDelegate()));
    QCOMPARE(view->columnWidth(RdmEndpointTreeModel::LabelColumn), 205);
    QCOMPARE(view->columnWidth(RdmEndpointTreeModel::TimingColumn), 200);

    // This is the sorting proxy, not the endpoint model. Rows and indexes taken from it are the
    // proxy's own and must be mapped before the endpoint model can use them.
    QAbstractItemModel *shown = view->model();
    QCOMPARE(shown->rowCount(), 2);
    // Endpoint 1 comes first although 2 was added before it.
    QCOMPARE(shown->index(0, 1).data().toString(), QStringLiteral("Stage left"));
    QCOMPARE(shown->index(1, 1).data().toString(), QStringLiteral("Stage right"));
    // The unknown UID is skipped; A's endpoint hangs under A, A under endpoint 1.
    const QModelIndex one = shown->index(0, 0);
    QCOMPARE(shown->rowCount(one), 1);
    const QModelIndex a = shown->index(0, 0, one);
    QCOMPARE(shown->index(0, 1, one).data().toString(), QStringLiteral("007 (Dimmer <6>)"));
    QVERIFY(shown->index(0, 1, one).data(Qt::ToolTipRole).toString().contains(QStringLiteral("Dimmer &lt;6&gt;")));
    QCOMPARE(shown->parent(a), one);
    QCOMPARE(shown->rowCount(a), 1);
    QCOMPARE(shown->parent(shown->index(0, 0, a)), a);
    QCOMPARE(shown->index(0, 0, a).data().toInt(), 5);

    // Selections come back as the model's indexes.
    view->selectionModel()->select(shown->index(1, 0), QItemSelectionModel::Select);
    const QList<QModelIndex> selected = widget.getSelectedIndexes();
    QCOMPARE(selected.size(), 1);
    // Checks the mapping itself: the index must name the endpoint model and not the proxy, since
    // getRdmEndpoint below reads it directly.
    QCOMPARE(selected.first().model(), static_cast<const QAbstractItemModel *>(widget.model()));
    QCOMPARE(widget.model()->getRdmEndpoint(selected.first()), g.two);

    view->expandAll();
    widget.resize(760, 260);
    // The test only requires that the picture can be drawn and saved. Its content is not compared.
    QVERIFY(widget.grab().save(testArtifactPath(QStringLiteral("RdmEndpointTreeWidget.png"))));
}

// A pick of -1 leaves the editor as it opened. An empty pd means that nothing may be sent.
void tst_RdmEndpointTreeWidget::timingEditor_data()
{
    QTest::addColumn<int>("descriptions");
    QTest::addColumn<int>("pick");
    QTest::addColumn<QByteArray>("pd");
    // Position p stands for timing p + 1.
    QTest::newRow("third of three, first picked") << 3 << 0 << hex("000101");
    // Committing without a change still sends the timing that was preselected.
    QTest::newRow("third of three kept") << 3 << -1 << hex("000103");
    // With no descriptions the list is empty and has no current position, so there is nothing to
    // write.
    QTest::newRow("no descriptions") << 0 << -1 << QByteArray();
}

void tst_RdmEndpointTreeWidget::timingEditor()
{
    QFETCH(int, descriptions);
    QFETCH(int, pick);
    QFETCH(QByteArray, pd);

    Rig rig;
    rig.support({0x0909});
    Gateway g(rig);
    for (int n = 1; n <= descriptions; ++n)
        rig.container->addDevEndpointTimingDescr(rig.model(), 0, quint8(n), QStringLiteral("T%1").arg(n));
    // Timing 3 should open the editor at position 2. In the row without descriptions it has no
    // entry to match.
    g.one->setActiveTiming(3);
    RdmEndpointTreeWidget widget(rig.device, rig.device, &rig.control);
    QAbstractItemModel *shown = widget.treeView()->model();
    // Row 0 of the proxy is endpoint 1, because the view is sorted.
    const QModelIndex timing = shown->index(0, RdmEndpointTreeModel::TimingColumn);
    RdmEndpointTimingDelegate *delegate = widget.timingDelegate();
    QWidget parent;
    QStyleOptionViewItem option;
    option.rect = QRect(3, 4, 120, 20);
    // The delegate is called step by step, as a view would do it: create, fill, place, write back.
    // The editor is a child of the local parent widget and is deleted with it.
    QWidget *editor = delegate->createEditor(&parent, option, timing);
    auto *combo = qobject_cast<QComboBox *>(editor);
    QVERIFY(combo);
    QCOMPARE(combo->count(), descriptions);
    delegate->setEditorData(combo, timing);
    delegate->updateEditorGeometry(combo, option, timing);
    // The rectangle is deliberately off the origin, so an editor that took over only the size
    // would fail.
    QCOMPARE(combo->geometry(), option.rect);
    if (descriptions) {
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(combo->currentText(), QStringLiteral("T3"));
    }
    if (pick >= 0)
        combo->setCurrentIndex(pick);
    // Written through the proxy with the proxy's index, the way a view commits an edit, so the
    // value has to pass through to the endpoint model.
    delegate->setModelData(combo, shown, timing);
    const QList<ArtRdm> sent = rig.drain();
    if (pd.isEmpty()) {
        QVERIFY(sent.isEmpty());
        // The old timing stays, even though it has no description.
        QCOMPARE(g.one->getActiveTiming(), quint8(3));
        return;
    }
    QCOMPARE(sent.size(), 1);
    QCOMPARE(pidOf(sent.first()), quint16(0x0909));
    QCOMPARE(int(sent.first().RdmData[19]), 0x30);
    QCOMPARE(pdOf(sent.first()), pd);
    // Bytes 0 and 1 of the data are the endpoint number and byte 2 is the timing, so 000101 leaves
    // timing 1 in the record.
    QCOMPARE(g.one->getActiveTiming(), quint8(pd.at(2)));
}

void tst_RdmEndpointTreeWidget::refreshWithoutSelectionAsksEveryEndpoint()
{
    Rig rig;
    rig.support({0x0902, 0x0903, 0x0904, 0x0905, 0x0906, 0x0907, 0x0908, 0x0909, 0x090B, 0x090C});
    Gateway g(rig);
    RdmEndpointTreeWidget widget(rig.device, rig.device, &rig.control);
    QTreeView *view = widget.treeView();
    // With nothing selected, Refresh takes both top-level endpoints, ten requests each. A's
    // endpoint 5 is not asked.
    QTest::mouseClick(widget.refreshButton(), Qt::LeftButton);
    QCOMPARE(rig.registry->getRdmMessageCount(), 20);
    QVERIFY(view->selectionModel()->selectedIndexes().isEmpty());
    rig.registry->clearRdmPool();
    // Only a responder row selected: nothing is asked.
    view->expandAll();
    // Row 0 under row 0 is responder A.
    const QModelIndex a = view->model()->index(0, 0, view->model()->index(0, 0));
    // The Rows flag selects the full row, so the cells beside the first one must not trigger
    // requests either.
    view->selectionModel()->select(a, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // This selection is not empty, so it must not fall back to asking every endpoint.
    widget.refreshEndpoints();
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
    // One endpoint selected: its ten requests only.
    view->selectionModel()->clearSelection();
    view->selectionModel()->select(view->model()->index(1, 0), QItemSelectionModel::Select);
    widget.refreshEndpoints();
    QCOMPARE(rig.registry->getRdmMessageCount(), 10);
}

void tst_RdmEndpointTreeWidget::modelGoneWithItsSubDevice()
{
    Rig rig;
    Gateway g(rig);
    rig.device->setSubDeviceCount(1);
    rig.device->addSubDevice(1);
    RdmSubDevice *sub = rig.device->getSubDevice(1);
    // The second argument picks whose endpoints are shown. The sub-device has none, so the view is
    // empty although the root device has two.
    RdmEndpointTreeWidget widget(rig.device, sub, &rig.control);
    QVERIFY(widget.model());
    QCOMPARE(widget.treeView()->model()->rowCount(), 0);
    // The controller drops the model with the sub-device; the tab stays usable.
    rig.registry->clearData();
    // The widget must report the model as gone and not hand out a pointer to a deleted object.
    QVERIFY(!widget.model());
    // Has to cope with the missing model. The view still has its proxy, which now simply has no
    // rows.
    widget.refreshEndpoints();
    QCOMPARE(widget.treeView()->model()->rowCount(), 0);
}

QTEST_MAIN(tst_RdmEndpointTreeWidget)
#include "tst_RdmEndpointTreeWidget.moc"
