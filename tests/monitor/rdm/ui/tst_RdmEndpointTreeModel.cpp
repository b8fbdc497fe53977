// The endpoint tree: endpoints, the responders behind them and the
// responders' own endpoints; cells, edits and how updates reach the view.

#include "../control/RdmTestRig.h"

#include "RdmEndpointInfo.h"
#include "RdmEndpointTreeModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace RdmTest;

namespace {

// A gateway whose endpoint 1 lists A, an unknown UID and B; endpoint 2 lists
// nothing; B has endpoints 10 and 11 of its own.
struct Gateway
{
    // The records come first and the model last, so the model is built over a tree that is already
    // complete. Tests that want to see later changes make them after this constructor.
    explicit Gateway(Rig &rig)
        : rig(rig)
    {
        const quint16 maker = rig.device->getRdmUid()->manufacturerId();
        // The two numbers are the universe and port the responder sits on. 0x0123 is 291, which
        // the tooltip in responderCells shows as "Universe: 291" and "Port: 2".
        a = rig.addDevice(T_Uid::fromIds(maker, 0xA), 0x0123, 2);
        b = rig.addDevice(T_Uid::fromIds(maker, 0xB), 0x0124, 3);
        a->setDmxStartAddr(0);
        b->setDmxStartAddr(7);
        one = endpoint(rig.device, 1);
        two = endpoint(rig.device, 2);
        one->addUidToList(a->getUid());
        // No device is added for this UID, so it stays unresolved. It sits between A and B so that
        // a model counting list positions instead of known devices would put B on row 2 rather
        // than row 1.
        one->addUidToList(T_Uid::fromIds(maker, 0xDEAD).toString());
        one->addUidToList(b->getUid());
        ten = endpoint(b, 10);
        endpoint(b, 11);
        GlobalVar::instance()->setRdmController(&rig.control);
        // Both arguments are the root device, so the tree shows the root's own endpoints rather
        // than those of a sub-device.
        model = new RdmEndpointTreeModel(rig.device, rig.device);
    }
    // Each test declares its Gateway after the Rig, so this runs while the rig still exists. The
    // model goes first, then the global pointer is cleared, because it would otherwise keep
    // pointing into a rig that is about to be destroyed.
    ~Gateway()
    {
        delete model;
        GlobalVar::instance()->setRdmController(nullptr);
    }

    // Static, so that a test can also add an endpoint once the model exists, as consistentForViews
    // does with 3 and updatesReachTheView with 7.
    static RdmEndpointInfo *endpoint(RdmDevice *device, quint16 id)
    {
        auto *info = new RdmEndpointInfo(id, device, device);
        device->addRdmEndpoint(id, info);
        return info;
    }

    Rig &rig;
    RdmDevice *a = nullptr;
    RdmDevice *b = nullptr;
    RdmEndpointInfo *one = nullptr;
    RdmEndpointInfo *two = nullptr;
    RdmEndpointInfo *ten = nullptr;
    RdmEndpointTreeModel *model = nullptr;
};

} // namespace

// Every test builds its own Rig and Gateway, so edits and queued messages do not carry over. A
// slot ending in _data supplies the rows for the test of the same name, which then runs once per
// row.
class tst_RdmEndpointTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void threeLevels();
    void consistentForViews();
    void endpointCells();
    void responderCells_data();
    void responderCells();
    void timingColumn();
    void edits_data();
    void edits();
    void checkBoxesSendOnce();
    void updatesReachTheView();
    void refreshAsksTopLevelEndpointsOnly();
};

void tst_RdmEndpointTreeModel::initTestCase()
{
    ArtNet::registerMetaTypes();
}

void tst_RdmEndpointTreeModel::cleanupTestCase()
{
    // The singleton is shared by all tests, so it is shut down once at the end, when the last
    // Gateway has already taken its controller out.
    GlobalVar::instance()->shutdown();
}

void tst_RdmEndpointTreeModel::threeLevels()
{
    Rig rig;
    Gateway g(rig);
    RdmEndpointTreeModel *m = g.model;
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(m->columnCount(), 7);
    QStringList headers;
    for (int c = 0; c < m->columnCount(); ++c)
        headers << m->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, QStringList({"ID", "Label", "Mode", "Universe", "Timing", "Identify", "Filter"}));
    QVERIFY(!m->headerData(0, Qt::Vertical).isValid());

    const QModelIndex one = m->index(0, 0);
    QCOMPARE(m->getRdmEndpoint(one), g.one);
    QCOMPARE(m->getRdmEndpoint(m->index(1, 0)), g.two);
    // The unknown middle UID is skipped: A is row 0, B row 1.
    QCOMPARE(m->rowCount(one), 2);
    QCOMPARE(m->columnCount(one), 2);
    // Children hang from column 0 only. The same row asked through column 3 has none, as Qt
    // expects of tree models.
    QCOMPARE(m->rowCount(m->index(0, 3)), 0);
    const QModelIndex b = m->index(1, 0, one);
    // The model keeps QObject pointers in its indexes. The cast goes through QObject first because
    // a void pointer taken straight from a derived type can hold another address when the class
    // has several bases.
    QCOMPARE(b.internalPointer(), static_cast<void *>(static_cast<QObject *>(g.b)));
    QCOMPARE(m->parent(b), one);
    QVERIFY(!m->getRdmEndpoint(b));
    // B's own endpoints, which have no children of their own.
    QCOMPARE(m->rowCount(b), 2);
    const QModelIndex ten = m->index(0, 0, b);
    QCOMPARE(ten.internalPointer(), static_cast<void *>(static_cast<QObject *>(g.ten)));
    QCOMPARE(m->parent(ten), b);
    QCOMPARE(m->rowCount(ten), 0);
    // This row is an endpoint too, but it belongs to a responder, and the lookup answers for
    // top-level endpoints only.
    QVERIFY(!m->getRdmEndpoint(ten));
    // Four indexes give one endpoint: B is a responder, ten is B's own endpoint, and the last
    // index is on endpoint 2 but in column 2. Only column 0 counts, so a selected row yields its
    // endpoint once and not once per cell.
    QCOMPARE(m->getRdmEndpointList({one, b, ten, m->index(1, 2)}), QList<RdmEndpointInfo *>{g.one});
    QVERIFY(!m->parent(one).isValid());

    // A responder listed by two endpoints shows under both; going up always
    // leads to the first of them.
    g.two->addUidToList(g.b->getUid());
    // Endpoint 2 lists only B, so B is row 0 here while it is row 1 under endpoint 1. Both indexes
    // carry the same pointer, which is why the way up cannot tell them apart.
    const QModelIndex again = m->index(0, 0, m->index(1, 0));
    QCOMPARE(again.internalPointer(), b.internalPointer());
    QCOMPARE(m->parent(again), one.sibling(0, 0));
    QCOMPARE(m->parent(again).row(), 0);
    // The parent comes back as B's place under endpoint 1, row 1, and not as the index used to go
    // down, which has row 0.
    QCOMPARE(m->parent(m->index(0, 0, again)), b);
}

void tst_RdmEndpointTreeModel::consistentForViews()
{
    Rig rig;
    Gateway g(rig);
    // The tester checks the model now and again on each signal the model emits, and reports a
    // broken rule as a test failure. The changes below exist to give it such signals.
    QAbstractItemModelTester tester(g.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The suffix makes the UID match no device, so the list grows without a new row appearing.
    g.two->addUidToList(g.b->getUid() + QStringLiteral("-unknown"));
    auto *three = Gateway::endpoint(rig.device, 3);
    three->setLabel(QStringLiteral("late"));
    // This makes the model reset, so the tester also checks the tree after a reset.
    emit rig.device->rdmDeviceUpdated(rig.device);
}

void tst_RdmEndpointTreeModel::endpointCells()
{
    Rig rig;
    Gateway g(rig);
    RdmEndpointTreeModel *m = g.model;
    g.one->setLabel(QStringLiteral("Stage left"));
    g.one->setMode(Rdm::endpoint_mode_output);
    g.one->setUniverse(42);
    g.one->setIdentifyState(true);
    // Reads a cell of endpoint 1, which is row 0, straight from the model.
    auto cell = [m](int column, int role = Qt::DisplayRole) { return m->data(m->index(0, column), role); };
    QCOMPARE(cell(0).toInt(), 1);
    QCOMPARE(cell(1).toString(), QStringLiteral("Stage left"));
    QCOMPARE(cell(2).toString(), QStringLiteral("Output"));
    QCOMPARE(cell(3).toInt(), 42);
    QCOMPARE(cell(5, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(cell(6, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // The check box columns answer the check state role but have no display text, so a view draws
    // the box alone.
    QVERIFY(!cell(5).isValid());
    QCOMPARE(cell(0, Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter));
    QVERIFY(!cell(1, Qt::TextAlignmentRole).isValid());
    // Label and universe editors open empty.
    QVERIFY(!cell(1, Qt::EditRole).isValid());
    QVERIFY(!cell(3, Qt::EditRole).isValid());
    QVERIFY(!cell(0, Qt::BackgroundRole).isValid());
    // The flags are compared as a whole, so an extra flag fails the test just as a missing one
    // does.
    const Qt::ItemFlags base = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    QCOMPARE(m->flags(m->index(0, 0)), base);
    QCOMPARE(m->flags(m->index(0, 1)), base | Qt::ItemIsEditable);
    QCOMPARE(m->flags(m->index(0, 3)), base | Qt::ItemIsEditable);
    // Timing is not editable here because no timing descriptions are known for this device.
    // timingColumn shows it becoming editable once there are some.
    QCOMPARE(m->flags(m->index(0, 4)), base);
    QCOMPARE(m->flags(m->index(0, 5)), base | Qt::ItemIsUserCheckable);
    QCOMPARE(m->flags(m->index(0, 6)), base | Qt::ItemIsUserCheckable);
    // The label cell of responder A: the column that is editable for an endpoint is read-only one
    // level down.
    QCOMPARE(m->flags(m->index(0, 1, m->index(0, 0))), base);
    QCOMPARE(m->flags(QModelIndex()), Qt::NoItemFlags);
}

// 0 and 65535 are special addresses with their own texts. Others are padded to three digits in the
// cell but not in the tooltip, so 7 reads "007" in one and "DMX: 7" in the other.
void tst_RdmEndpointTreeModel::responderCells_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("dmx");
    QTest::newRow("not set") << 0 << "NS (Dimmer 6)" << "DMX: Not set";
    QTest::newRow("not applicable") << 65535 << "NA (Dimmer 6)" << "DMX: NA";
    QTest::newRow("seven") << 7 << "007 (Dimmer 6)" << "DMX: 7";
    QTest::newRow("512") << 512 << "512 (Dimmer 6)" << "DMX: 512";
}

void tst_RdmEndpointTreeModel::responderCells()
{
    QFETCH(int, address);
    QFETCH(QString, label);
    QFETCH(QString, dmx);

    Rig rig;
    Gateway g(rig);
    g.a->setDeviceModelId(0x0606);
    g.a->setUniqueModelId();
    g.a->setModelDescription(QStringLiteral("Dimmer 6"));
    // The angle brackets check that the tooltip, which is rich text, escapes what a device
    // reports. Left alone, "<A>" would be taken as a tag and vanish.
    g.a->setManLabel(QStringLiteral("Maker <A>"));
    g.a->setDmxStartAddr(quint16(address));
    RdmEndpointTreeModel *m = g.model;
    const QModelIndex a = m->index(0, 1, m->index(0, 0));
    QCOMPARE(m->data(a).toString(), label);
    // Column 0 of a responder has no text; its label is in column 1. Both columns give the same
    // tooltip.
    QVERIFY(!m->data(m->index(0, 0, m->index(0, 0))).isValid());
    const QString tip = m->data(a, Qt::ToolTipRole).toString();
    QCOMPARE(m->data(m->index(0, 0, m->index(0, 0)), Qt::ToolTipRole).toString(), tip);
    QCOMPARE(tip, QStringLiteral("<b>UID: %1</b><br /><br />Manufacturer: Maker &lt;A&gt;<br />Model: Dimmer 6"
                                 "<br />%2<br />Universe: 291<br />Port: 2")
                      .arg(g.a->getUid(), dmx));
    QVERIFY(!m->data(a, Qt::TextAlignmentRole).isValid());
}

void tst_RdmEndpointTreeModel::timingColumn()
{
    Rig rig;
    Gateway g(rig);
    RdmEndpointTreeModel *m = g.model;
    const QModelIndex timing = m->index(0, 4);
    // Without descriptions the cell says so, and the editor value falls back to position 0.
    QCOMPARE(m->data(timing).toString(), QStringLiteral("Unsupported"));
    QCOMPARE(m->data(timing, Qt::EditRole).toInt(), 0);
    QVERIFY(!(m->flags(timing) & Qt::ItemIsEditable));
    // The descriptions arrive after the model was built, so the cell has to look them up when it
    // is read.
    for (quint8 n = 1; n <= 3; ++n)
        rig.container->addDevEndpointTimingDescr(rig.model(), 0, n, QStringLiteral("T%1").arg(n));
    g.one->setActiveTiming(3);
    QCOMPARE(m->data(timing).toString(), QStringLiteral("T3"));
    // Timings count from 1 and editor positions from 0, so timing 3 is position 2.
    QCOMPARE(m->data(timing, Qt::EditRole).toInt(), 2);
    QVERIFY(m->flags(timing) & Qt::ItemIsEditable);
    // Descriptions exist now, but none for 9, which gives a different text from having none at
    // all.
    g.one->setActiveTiming(9);
    QCOMPARE(m->data(timing).toString(), QStringLiteral("Unknown timing"));
}

void tst_RdmEndpointTreeModel::edits_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("pd");

    // The data starts with the endpoint number, 00 01, followed by the 32 characters, the longest
    // label accepted. The explicit length 2 is needed because the first byte is zero and would
    // otherwise end the string at once.
    QTest::newRow("label of 32") << 1 << QVariant(QString(32, 'L')) << true << QByteArray("\x00\x01", 2) + QByteArray(32, 'L');
    QTest::newRow("label of 33") << 1 << QVariant(QString(33, 'L')) << false << QByteArray();
    // 63999 is 0xF9FF, sent high byte first after the endpoint number. It is the highest universe
    // accepted.
    QTest::newRow("universe 63999") << 3 << QVariant(63999) << true << QByteArray::fromHex("0001f9ff");
    QTest::newRow("universe 64000") << 3 << QVariant(64000) << false << QByteArray();
    // 70000 does not fit 16 bits. Cut down it would be 4464, a valid universe, so the range has to
    // be checked before the value is narrowed.
    QTest::newRow("universe 70000") << 3 << QVariant(70000) << false << QByteArray();
    QTest::newRow("universe abc") << 3 << QVariant(QStringLiteral("abc")) << false << QByteArray();
    // Position 1 stands for timing 2, the last byte of the data.
    QTest::newRow("timing position 1") << 4 << QVariant(1) << true << QByteArray::fromHex("000102");
    QTest::newRow("timing xyz") << 4 << QVariant(QStringLiteral("xyz")) << false << QByteArray();
}

void tst_RdmEndpointTreeModel::edits()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, pd);

    Rig rig;
    rig.support({0x0902, 0x0903, 0x0905, 0x0906, 0x0909});
    Gateway g(rig);
    // Starts at a value other than the 2 that the timing row writes, so that the change can be
    // seen.
    g.one->setActiveTiming(1);
    RdmEndpointTreeModel *m = g.model;
    QSignalSpy changed(m, &QAbstractItemModel::dataChanged);
    QCOMPARE(m->setData(m->index(0, column), value), accepted);
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), accepted ? 1 : 0);
    if (!accepted)
        return;
    QCOMPARE(pdOf(sent.first()), pd);
    // Byte 19 is the command class, since this data leaves out the RDM start code. 0x30 is
    // SET_COMMAND.
    QCOMPARE(int(sent.first().RdmData[19]), 0x30);
    // Shown at once, before any answer.
    if (column == 1)
        QCOMPARE(g.one->getLabel(), value.toString());
    if (column == 3)
        QCOMPARE(g.one->getUniverse(), quint16(value.toUInt()));
    if (column == 4)
        QCOMPARE(g.one->getActiveTiming(), quint8(2));
    QVERIFY(!changed.isEmpty());
}

void tst_RdmEndpointTreeModel::checkBoxesSendOnce()
{
    Rig rig;
    rig.support({0x0902, 0x0906});
    Gateway g(rig);
    RdmEndpointTreeModel *m = g.model;
    QVERIFY(m->setData(m->index(0, 5), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(g.one->getIdentifyState());
    QCOMPARE(m->data(m->index(0, 5), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY(m->setData(m->index(0, 6), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(g.one->getStartCodeFilterEnabled());
    // Drained after both edits, so a box that sent its request twice would show up as a third
    // message. The order is that of the clicks.
    const QList<ArtRdm> sent = rig.drain();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(pidOf(sent.at(0)), quint16(0x0906));
    // Endpoint 0001, then 01 for on.
    QCOMPARE(pdOf(sent.at(0)), QByteArray::fromHex("000101"));
    QCOMPARE(pidOf(sent.at(1)), quint16(0x0902));
    QCOMPARE(pdOf(sent.at(1)), QByteArray::fromHex("000101"));
    // Other roles and responder rows.
    QVERIFY(!m->setData(m->index(0, 5), true, Qt::DisplayRole));
    QVERIFY(!m->setData(QModelIndex(), 1));
    // A write to a responder row reports success, but it queues nothing, as the count below shows.
    QVERIFY(m->setData(m->index(0, 1, m->index(0, 0)), QStringLiteral("x")));
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
}

void tst_RdmEndpointTreeModel::updatesReachTheView()
{
    Rig rig;
    Gateway g(rig);
    RdmEndpointTreeModel *m = g.model;
    QSignalSpy changed(m, &QAbstractItemModel::dataChanged);
    QSignalSpy layout(m, &QAbstractItemModel::layoutChanged);
    QSignalSpy reset(m, &QAbstractItemModel::modelReset);
    // One change to an endpoint gives one dataChanged over its whole row, columns 0 to 6, and one
    // layoutChanged.
    g.two->setLabel(QStringLiteral("two"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).value<QModelIndex>(), m->index(1, 0));
    QCOMPARE(changed.first().at(1).value<QModelIndex>(), m->index(1, 6));
    QCOMPARE(layout.size(), 1);
    // A responder's own endpoint is not watched.
    g.ten->setLabel(QStringLiteral("ten"));
    QCOMPARE(changed.size(), 1);
    // A new endpoint appears without reopening.
    auto *late = Gateway::endpoint(rig.device, 7);
    QCOMPARE(late->parentItem() != nullptr, true);
    QCOMPARE(m->rowCount(), 3);
    QCOMPARE(m->getRdmEndpoint(m->index(2, 0)), late);
    // The second dataChanged shows that the model also watches an endpoint added after it was
    // built.
    late->setLabel(QStringLiteral("late"));
    QCOMPARE(changed.size(), 2);
    emit rig.device->rdmDeviceUpdated(rig.device);
    // A single reset in the whole test: it comes from the device update, while the label changes
    // and the new endpoint managed without one.
    QCOMPARE(reset.size(), 1);
}

void tst_RdmEndpointTreeModel::refreshAsksTopLevelEndpointsOnly()
{
    Rig rig;
    // Ten parameters, so each endpoint that is refreshed costs ten requests.
    rig.support({0x0902, 0x0903, 0x0904, 0x0905, 0x0906, 0x0907, 0x0908, 0x0909, 0x090B, 0x090C});
    Gateway g(rig);
    RdmEndpointTreeModel *m = g.model;
    const QModelIndex b = m->index(1, 0, m->index(0, 0));
    // A responder and its endpoint: neither is a top-level endpoint, so nothing is asked.
    m->refreshEndpoints({b, m->index(0, 0, b)});
    QCOMPARE(rig.registry->getRdmMessageCount(), 0);
    // Two cells of the same row ask once, giving 10 and not 20.
    m->refreshEndpoints({m->index(1, 0), m->index(1, 3)});
    QCOMPARE(rig.registry->getRdmMessageCount(), 10);
    // Empties the queue so that the next count starts from zero.
    rig.registry->clearRdmPool();
    QSignalSpy reset(m, &QAbstractItemModel::modelReset);
    m->refreshAllEndpoints();
    // Two top-level endpoints with ten requests each. B's endpoints 10 and 11 are left out.
    QCOMPARE(rig.registry->getRdmMessageCount(), 20);
    QCOMPARE(reset.size(), 1);
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included here,
// after the class.
QTEST_MAIN(tst_RdmEndpointTreeModel)
#include "tst_RdmEndpointTreeModel.moc"
