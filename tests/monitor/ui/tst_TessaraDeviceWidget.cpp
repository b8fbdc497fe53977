// The device tree dock: the model over the real device store, the dock
// title, the items' hooks through the sorted view, and which selected
// addresses a dropped file would go to.
#include "ArtNetEngine.h"
#include "ArtNetRecords.h"
#include "DeviceTreeView.h"
#include "DockWindow.h"
#include "GlobalVar.h"
#include "MemoryCredentialStore.h"
#include "NetworkDevice.h"
#include "NetworkDeviceData.h"
#include "NetworkPeer.h"
#include "OlaNode.h"
#include "PopupMenuAnswer.h"
#include "PromptQueue.h"
#include "DeviceWebServer.h"
#include "NodeProfileList.h"
#include "StramorProfileList.h"
#include "TessaraDetect.h"
#include "TessaraNodePeer.h"
#include "TessaraDeviceModel.h"
#include "TessaraDeviceWidget.h"
#include "TsraNode.h"

#include <QAbstractItemModelTester>
#include <QDomDocument>
#include <QDesktopServices>
#include <QDialog>
#include <QHeaderView>
#include <QListWidget>
#include <QMimeData>
#include <QSortFilterProxyModel>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The last byte of the MAC address tells the devices apart.
TessaraDetect detect(quint16 model, const QString &ip, quint8 macTail)
{
    // The model id and address vary per call, while class and version stay fixed. Two calls with
    // the same macTail but different addresses describe one device reached at two addresses, which
    // several tests rely on.
    TessaraDetect d = TessaraDetect::make();
    d.setClass(2);
    d.setVersion(4);
    d.setModel(model);
    d.setIp(QHostAddress(ip));
    const quint8 mac[6] = {0x02, 0x43, 0x56, 0x00, 0x01, macTail};
    // The length matches the six-element array above, so the tail passed in lands in the last
    // byte.
    std::memcpy(d.mac, mac, 6);
    return d;
}

// Receives the URLs the desktop is asked to open, in place of a browser.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Kept in order of arrival. Tests clear the list before each click they judge, so a leftover
    // URL can't pass for a new one.
    QList<QUrl> urls;
public slots:
    // Called by name: setUrlHandler is given the string "open", so this has to stay a slot of that
    // name taking a QUrl.
    void open(const QUrl &url) { urls.append(url); }
};

// One device per entry: model id, address, connected.
struct DeviceSpec
{
    quint16 model;
    QString ip;
    bool connected;
    // Identity of the device. Entries with equal tails become one device with several addresses,
    // as the two entries with tail 9 in DropDevices do.
    quint8 macTail;
};

// A device tree widget over a store with the given devices.
struct Tree
{
    // Declared before the widget, so it is built first and destroyed last; the widget holds a
    // pointer to it.
    NetworkDeviceData store;
    std::unique_ptr<TessaraDeviceWidget> widget;

    // The devices go into the store before the widget is built, so the model starts out with rows
    // and no test using a Tree has to run the event loop to get them.
    explicit Tree(const QList<DeviceSpec> &devices)
    {
        for (const DeviceSpec &d : devices) {
            store.processTessaraDetect(detect(d.model, d.ip, d.macTail), QHostAddress(d.ip));
            // The connected flag is set by hand here, with no network session behind it. A peer
            // can lack a node object, hence the check; the peer itself must exist, because it is
            // dereferenced at once.
            if (TsraNode *node = peer(d.ip)->getTessaraDeviceData())
                node->setConnected(d.connected);
        }
        widget = std::make_unique<TessaraDeviceWidget>(&store);
        // Address rows sit one level below the devices. They have to be expanded to have a visual
        // rectangle, which the click and drop tests aim at.
        widget->treeView()->expandAll();
    }

    // Asks each top-level device in turn for the address and returns null when none has it.
    // Callers pass addresses from their own device list and use the result without a check.
    NetworkPeer *peer(const QString &ip) const
    {
        for (int r = 0; r < store.childCount(); ++r) {
            // The cast to NetworkDevice holds because the store's direct children are its devices;
            // the const_cast lets this lookup stay const.
            auto *device = static_cast<NetworkDevice *>(const_cast<NetworkDeviceData &>(store).child(r));
            if (NetworkPeer *p = device->getPeer(QHostAddress(ip)))
                return p;
        }
        return nullptr;
    }

    // The view's (proxy) index of an address row.
    QModelIndex row(const QString &ip, int column = 0) const
    {
        // Compares the displayed text of column 0 under each device, then returns the requested
        // column of the matching row. An unknown address gives an invalid index. The view's
        // selection model and visualRect need proxy indexes like these, not the source model's.
        const QAbstractItemModel *model = widget->treeView()->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex device = model->index(r, 0);
            for (int c = 0; c < model->rowCount(device); ++c)
                if (model->index(c, 0, device).data().toString() == ip)
                    return model->index(c, column, device);
        }
        return QModelIndex();
    }

    // Rows are added one by one without clearing the earlier ones, so the list order becomes the
    // order of selection. That order decides which address leads when targets are collected.
    void select(const QStringList &ips)
    {
        QItemSelectionModel *selection = widget->treeView()->selectionModel();
        for (const QString &ip : ips)
            selection->select(row(ip), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Whole rows are selected, so a row yields one index per column; looking at column 0 alone
    // counts each address once. The result is sorted as text, which puts an address ending in .10
    // before one ending in .9, and the expected lists follow that order.
    QStringList selectedIps() const
    {
        QStringList ips;
        QItemSelectionModel *selection = widget->treeView()->selectionModel();
        for (const QModelIndex &index : selection->selectedIndexes())
            if (index.column() == 0 && !ips.contains(index.data().toString()))
                ips << index.data().toString();
        ips.sort();
        return ips;
    }
};

// As the platform sends it: press, release, then the double click.
void doubleClick(QAbstractItemView *view, const QModelIndex &index)
{
    // The rectangle is empty for a row the view doesn't lay out, so the view must be shown and the
    // row's parent expanded before this is called.
    const QPoint at = view->visualRect(index).center();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

// Lets the data tables name the expected road as text and makes a failed comparison readable.
// Whatever is neither Switch nor Node, None included, becomes "none".
QString roadName(DeviceTreeView::Road road)
{
    switch (road) {
    case DeviceTreeView::Road::Switch:
        return QStringLiteral("switch");
    case DeviceTreeView::Road::Node:
        return QStringLiteral("node");
    default:
        return QStringLiteral("none");
    }
}

// The "Network Devices" dock as the main window builds it, over a store.
struct DeviceDock
{
    // The member order matters: the store must exist before the widget built over it, and the
    // model is read from the widget before the tester attaches to it. Destruction runs the other
    // way, so the tester goes first and the store last.
    NetworkDeviceData store;
    DockWindow dock{"Network Devices"};
    TessaraDeviceWidget *widget;
    TessaraDeviceModel *model;
    // Watches the model for as long as the dock lives and fails the running test when a signal or
    // index breaks the item model contract, even if no assertion looks at it.
    QAbstractItemModelTester tester;

    DeviceDock()
        : widget(new TessaraDeviceWidget(&store))
        , model(widget->model())
        , tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
        dock.setObjectName("TessaraDeviceWindow");
        dock.addWidget(widget);
    }
};

// Devices of the drop table: switches 48 and 38, nodes 8 and 11, a Pellion,
// a device with two node addresses, a plain Art-Net device.
const QList<DeviceSpec> DropDevices = {
    {48, "127.0.1.1", true, 1},  {48, "127.0.1.2", true, 2},  {38, "127.0.1.3", true, 3},
    {8, "127.0.1.4", true, 4},   {8, "127.0.1.5", true, 5},   {8, "127.0.1.6", false, 6},
    {11, "127.0.1.7", true, 7},  {71, "127.0.1.8", true, 8},  {8, "127.0.1.9", true, 9},
    {8, "127.0.1.10", true, 9},
};

} // namespace

// QtTest runs a function with a _data partner once per table row. The tests that need devices
// build their own Tree or DeviceDock, so rows and selections don't carry over from one to the
// next; what they share is the process-wide state set up in initTestCase.
class tst_TessaraDeviceWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A QSettings built without arguments takes its storage location from these two names, so
        // they are set before any test creates a widget.
        QCoreApplication::setOrganizationName("CorvaneCo");
        QCoreApplication::setApplicationName("TessaraMonitor");
        // Static because its address is handed on in the next line and has to stay valid after
        // this function returns.
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
        // Queued connections and QSignalSpy can carry only argument types known to Qt's meta-type
        // system, so this comes before any test connects the engine's signals.
        ArtNet::registerMetaTypes();
    }
    // DMX nodes reach the global state's patch mapper.
    void cleanupTestCase() { GlobalVar::instance()->shutdown(); }

    void emptyStore();
    void additionsShareOneInsertion();
    void modelChangeUnderAnOpenView_data();
    void modelChangeUnderAnOpenView();
    void modelOverRealNodes();
    void doubleClickThroughTheSortedView();
    void contextMenuNeedsASelection();
    void dropTargets_data();
    void dropTargets();
    void dropNeedsExactlyOneUrl();
    void slotDialog_data();
    void slotDialog();
    void dropUploads_data();
    void dropUploads();
    void progressLogLines_data();
    void progressLogLines();
};

void tst_TessaraDeviceWidget::emptyStore()
{
    DeviceDock d;
    TessaraDeviceModel *model = d.model;
    // With no devices the model still has its two columns and their headers; the header checks
    // below cover a column past the end, the vertical header and a role without data.
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(model->columnCount(), 2);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Device"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Info"));
    QVERIFY(!model->headerData(2, Qt::Horizontal).isValid());
    QVERIFY(!model->headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // The count in brackets appears only once there are devices.
    QCOMPARE(d.dock.windowTitle(), QStringLiteral("Network Devices"));
    QCOMPARE(d.widget->treeView()->dragDropMode(), QAbstractItemView::DropOnly);
    QCOMPARE(d.widget->treeView()->selectionMode(), QAbstractItemView::ExtendedSelection);
    // The cast selects the overload that takes a tree item. A null item gives an invalid index
    // rather than a top-level row.
    QVERIFY(!model->index(0, 0, static_cast<TessaraDeviceTreeItem *>(nullptr)).isValid());
}

// A flood of new devices within one turn of the event loop (one read pass of
// a socket) is one insertion of rows at its end, not a reset nor one per
// device; until then the model shows the rows the views know.
void tst_TessaraDeviceWidget::additionsShareOneInsertion()
{
    DeviceDock d;
    // The view reads the proxy, not the model, so the proxy gets a tester of its own beside the
    // one in DeviceDock.
    QAbstractItemModelTester proxyTester(d.widget->proxy(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Adds count devices numbered from first: add(0, 50) gives last octets 1 to 50 and MAC tails 0
    // to 49. The tail is cut to eight bits and the octet is i + 1, so the numbers must stay below
    // 255 for the devices to remain distinct and the addresses valid.
    const auto add = [&d](int first, int count) {
        for (int i = first; i < first + count; ++i) {
            const QString ip = QStringLiteral("127.0.3.%1").arg(i + 1);
            d.store.processTessaraDetect(detect(1, ip, quint8(i)), QHostAddress(ip));
        }
    };
    // Both spies are made before the first device is added, so their totals cover the whole test
    // and are compared as running sums further down.
    QSignalSpy resets(d.model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(d.model, &QAbstractItemModel::rowsInserted);
    add(0, 50);
    QCOMPARE(d.store.childCount(), 50);
    // The store has the devices at once while the model still shows none. The event loop hasn't
    // run yet, and the model must not report rows it hasn't announced.
    QCOMPARE(d.model->rowCount(), 0);
    // This wait turns the event loop, which is what lets the pending insertion happen.
    QTRY_COMPARE(d.widget->proxy()->rowCount(), 50);
    QCOMPARE(inserted.size(), 1);
    // The arguments of rowsInserted are parent, first and last, so 50 devices in one go are rows 0
    // to 49.
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), 49);
    QCOMPARE(d.dock.windowTitle(), QStringLiteral("Network Devices (50)"));

    // More, and a second address of a known device: two insertions, the
    // proxy's rows in order.
    add(50, 30);
    const QString second = QStringLiteral("127.0.4.1");
    // MAC tail 7 belongs to the device in source row 7 from the first batch, so this adds an
    // address to it and no 81st device.
    TessaraDetect again = detect(1, second, 7);
    d.store.processTessaraDetect(again, QHostAddress(second));
    // The second address is held back like the new devices are: one row now, two after the wait.
    QCOMPARE(d.model->rowCount(d.model->index(7, 0)), 1);
    QTRY_COMPARE(d.widget->proxy()->rowCount(), 80);
    QCOMPARE(d.model->rowCount(d.model->index(7, 0)), 2);
    // One insertion for the first 50 devices, one for rows 50 to 79 and one for the address below
    // device 7.
    QCOMPARE(inserted.size(), 3);
    QCOMPARE(resets.size(), 0);
    QStringList names;
    for (int row = 0; row < d.widget->proxy()->rowCount(); ++row)
        names << d.widget->proxy()->index(row, 0).data().toString();
    // The proxy's order is checked against an independent sort of the same names, after rows have
    // arrived in two batches.
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(names, sorted);
    QCOMPARE(d.dock.windowTitle(), QStringLiteral("Network Devices (80)"));

    // A project restored over the devices there are (the last one with an
    // address more): one reset, no row twice.
    QDomDocument doc;
    QDomElement saved = d.store.storeNetworkDevices(&doc);
    QDomElement last = saved.firstChildElement("NetworkDevice");
    // Walks the siblings to the last saved device, the one in source row 79.
    while (!last.nextSiblingElement("NetworkDevice").isNull())
        last = last.nextSiblingElement("NetworkDevice");
    QDomElement peers = last.firstChildElement("NetworkPeerList");
    // Cloning a saved address keeps its other attributes as the store wrote them; only the ip
    // differs, so loading sees one more address for a known device.
    QDomElement address = peers.firstChildElement("NetworkPeer").cloneNode().toElement();
    address.setAttribute("ip", "127.0.4.80");
    peers.appendChild(address);
    QDomElement onlyLast = doc.createElement("NetworkDeviceList");
    // Appending an element that already has a parent moves it in QDom, so the new list holds this
    // one device and the rest stay behind in the saved tree.
    onlyLast.appendChild(last);
    d.store.loadNetworkDevices(&onlyLast);
    // The reset arrives through the event loop as well, so it has to be waited for. Exactly one is
    // allowed.
    QTRY_COMPARE(resets.size(), 1);
    QCOMPARE(d.widget->proxy()->rowCount(), 80);
    // The restored device kept its row and gained the added address.
    QCOMPARE(d.model->rowCount(d.model->index(79, 0)), 2);
    // Still the three insertions from before: the restore was announced by the reset alone, which
    // is why views don't get rows twice.
    QCOMPARE(inserted.size(), 3);
}

void tst_TessaraDeviceWidget::modelChangeUnderAnOpenView_data()
{
    // Model ids before and after the change. Together the rows cover an address that swaps its
    // child rows, one that gains them and one that loses them.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("one DMX node for another") << 8 << 11;
    QTest::newRow("a node without rows gets a DMX node") << 1 << 8;
    QTest::newRow("a DMX node for a node without rows") << 8 << 1;
}

// An address whose node is replaced (its model changes) while the tree is
// open and expanded: the rows below the address go before the old node is
// deleted and the new node's rows come after; painting the view then reads no
// row of the old node, and shows the new one's.
void tst_TessaraDeviceWidget::modelChangeUnderAnOpenView()
{
    QFETCH(int, from);
    QFETCH(int, to);
    DeviceDock d;
    NetworkDeviceData::Limits limits = d.store.limits();
    // The second detection follows the first immediately and its model id is compared right after,
    // so no waiting interval may hold the change back.
    limits.modelChangeIntervalMs = 0;
    d.store.setLimits(limits);
    QAbstractItemModelTester proxyTester(d.widget->proxy(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    d.dock.show();
    // The view must be on screen and laid out, so that the paints below really visit the rows.
    QVERIFY(QTest::qWaitForWindowExposed(&d.dock));
    DeviceTreeView *view = d.widget->treeView();
    QSortFilterProxyModel *proxy = d.widget->proxy();

    const QString ip = QStringLiteral("127.0.5.1");
    d.store.processTessaraDetect(detect(quint16(from), ip, 0x31), QHostAddress(ip));
    QTRY_COMPARE(proxy->rowCount(), 1);
    view->expandAll();
    // Grabbing renders the viewport, which makes the view read and hold the old node's rows before
    // they are taken away.
    view->viewport()->grab();

    // Counts two levels: children plus grandchildren. One child with four rows of its own gives 5.
    const auto rowsBelow = [](const QAbstractItemModel *model, const QModelIndex &index) {
        int rows = 0;
        for (int row = 0; row < model->rowCount(index); ++row)
            rows += 1 + model->rowCount(model->index(row, 0, index));
        return rows;
    };
    // The peer survives the change and only its node is replaced, so this pointer is still used
    // after the second detection.
    auto *peer = d.store.getUniquePeer(QHostAddress(ip));
    QVERIFY(peer);
    // Address and MAC tail match the first detection, so this is the same device and the same peer
    // with another model id.
    d.store.processTessaraDetect(detect(quint16(to), ip, 0x31), QHostAddress(ip));
    QCOMPARE(peer->getTessaraDeviceData()->getOem(), to);
    // The old node goes now; the view paints what it holds.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only deferred deletions were delivered above, not the rest of the queue, so the view now
    // paints between the removal of the old node and the arrival of the new rows. A row left over
    // would be read from a deleted object here.
    view->viewport()->grab();
    const QModelIndex address = proxy->index(0, 0, proxy->index(0, 0));
    QVERIFY(address.isValid());
    // The removal has to be immediate, unlike the insertion, which waits for the event loop.
    QCOMPARE(proxy->rowCount(address), 0);

    // The new node's rows, with the turn's other additions.
    const QModelIndex sourceAddress = d.model->index(0, 0, d.model->index(0, 0));
    QTRY_COMPARE(proxy->rowCount(address), peer->childCount());
    view->expandAll();
    view->viewport()->grab();
    // First the proxy is compared with the model, then with the peer's own items, so a row missing
    // from both model and proxy is noticed too.
    QCOMPARE(rowsBelow(proxy, address), rowsBelow(d.model, sourceAddress));
    int items = 0;
    for (int row = 0; row < peer->childCount(); ++row)
        items += 1 + peer->child(row)->childCount();
    QCOMPARE(rowsBelow(proxy, address), items);
}

void tst_TessaraDeviceWidget::modelOverRealNodes()
{
    OlaNode ola;
    const QString reason = ola.unavailableReason();
    // Ends the test as skipped, with the reason given, when the external node can't be run on this
    // machine.
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));

    DeviceDock d;
    NetworkDeviceData &store = d.store;
    DockWindow &dock = d.dock;
    TessaraDeviceModel *model = d.model;
    QAbstractItemModelTester proxyTester(d.widget->proxy(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    // olad, a real Art-Net node, answers the engine's polls.
    const std::unique_ptr<ArtNetEngine> engine = OlaNode::makeEngine();
    // The engine can be null, and it is used right below.
    QVERIFY(engine);
    connect(engine.get(), &ArtNetEngine::receivedArtPollReply, &store, &NetworkDeviceData::processArtPollReply);
    QString error;
    QVERIFY2(ola.start(&error), qPrintable(error));
    engine->startAutoPoll();
    // The long limit allows for a real process to start and answer a poll.
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 1, 30000);
    const QModelIndex olaDevice = model->index(0, 0);
    QCOMPARE(model->rowCount(olaDevice), 1);
    QCOMPARE(model->index(0, 0, olaDevice).data().toString(), OlaNode::NodeAddress.toString());
    QCOMPARE(model->index(0, 1, olaDevice).data().toString(), QString::fromLatin1(OlaNode::ShortName));
    // Children hang below column 0 only, as Qt's tree models do by convention; an index in column
    // 1 must report none.
    QCOMPARE(model->rowCount(model->index(0, 1, olaDevice)), 0);
    QCOMPARE(dock.windowTitle(), QStringLiteral("Network Devices (1)"));

    // The scripted node of the maker's: two discovery datagrams, then its session.
    TessaraNodePeer peer(QHostAddress("127.0.0.5"));
    // The node has to be listening before it is announced, because the detections below lead to a
    // connection to it.
    QVERIFY(peer.listen());
    store.processTessaraDetect(detect(8, "127.0.0.5", 0x50), QHostAddress("127.0.0.5"));
    store.processTessaraDetect(detect(8, "127.0.0.5", 0x50), QHostAddress("127.0.0.5"));
    QTRY_VERIFY_WITH_TIMEOUT(peer.hasConnection(), 10000);
    // The two identical detections made one device, which together with olad's makes two.
    QCOMPARE(model->rowCount(), 2);
    QTRY_COMPARE(dock.windowTitle(), QStringLiteral("Network Devices (2)"));
    // The source model keeps the order of arrival, so the second device is row 1 here whatever the
    // proxy's sorting does.
    const QModelIndex node = model->index(1, 0);
    QCOMPARE(node.data().toString(), QStringLiteral("Relaybox8"));
    const QModelIndex address = model->index(0, 0, node);
    QCOMPARE(address.data().toString(), QStringLiteral("127.0.0.5"));
    QCOMPARE(model->rowCount(address), 1); // the node's DMX part
    const QModelIndex dmxPart = model->index(0, 0, address);
    QVERIFY(dmxPart.isValid());
    QCOMPARE(dmxPart.parent(), address);
    // Both ways to an index, by parent index and by parent item, must give the same one.
    QCOMPARE(model->index(0, 0, TessaraDeviceModel::itemOf(address)), dmxPart);
    QVERIFY(model->rowCount(dmxPart) > 0); // its DMX ports

    // The node's answers to the information requests refresh its rows.
    TessaraDeviceTreeItem *part = TessaraDeviceModel::itemOf(dmxPart);
    // The session must be up before keepAlive is called, since the refresh below depends on the
    // node's answers.
    QTRY_VERIFY_WITH_TIMEOUT(static_cast<NetworkPeer *>(TessaraDeviceModel::itemOf(address))
                                 ->getTessaraDeviceData()->isConnected(), 10000);
    // Created after the connection is up, so changes from the first contact don't count as the
    // answer to keepAlive.
    QSignalSpy partChanged(&store, &NetworkDeviceData::dataChanged);
    store.keepAlive();
    // Other items may report changes in the meantime, so any one signal that names this part is
    // enough.
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(partChanged.cbegin(), partChanged.cend(),
                                         [part](const QList<QVariant> &args) {
                                             return args.at(0).value<TessaraDeviceTreeItem *>() == part;
                                         }),
                             10000);
    QVERIFY(!peer.sentReplies().isEmpty());

    // A second address of the same device: still two devices in the title.
    store.processTessaraDetect(detect(8, "127.0.0.6", 0x50), QHostAddress("127.0.0.6"));
    // The MAC tail is the same 0x50, so the address joins row 1 and the device count in the title
    // stays at 2.
    QTRY_COMPARE(model->rowCount(model->index(1, 0)), 2);
    QCOMPARE(dock.windowTitle(), QStringLiteral("Network Devices (2)"));

    // The store's periodic refresh tells of the device rows that changed (the
    // second address joins the short names), one column a notice. Rows below
    // a device can change first (answers still arriving), so wait for a device
    // row and check every device-row change.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    // A device row is a top-level row, so its index has no valid parent.
    const auto isDeviceRow = [](const QList<QVariant> &args) { return !args.at(0).value<QModelIndex>().parent().isValid(); };
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(changed.cbegin(), changed.cend(), isDeviceRow), 10000);
    // At least one device row has changed by now; notices for deeper rows are passed over, because
    // the rule of one column a notice is checked for device rows only.
    for (const QList<QVariant> &args : qAsConst(changed)) {
        if (!isDeviceRow(args))
            continue;
        const QModelIndex topLeft = args.at(0).value<QModelIndex>();
        const QModelIndex bottomRight = args.at(1).value<QModelIndex>();
        QCOMPARE(topLeft.column(), bottomRight.column());
        QVERIFY(topLeft.row() <= bottomRight.row());
        // A view indexes its own row data with this range, so it must not run past the last row.
        QVERIFY(bottomRight.row() < model->rowCount());
    }
}

void tst_TessaraDeviceWidget::doubleClickThroughTheSortedView()
{
    // Store order: switch, node, Pellion; sorted by name they come otherwise.
    Tree tree({{48, "127.0.2.1", true, 1}, {8, "127.0.2.2", true, 2}, {71, "127.0.2.3", true, 3}});
    UrlRecorder recorder;
    // The handler is process-wide and points to a local object, so it is unset at the end of the
    // test before the recorder goes away.
    QDesktopServices::setUrlHandler("http", &recorder, "open");
    DeviceTreeView *view = tree.widget->treeView();
    // Large enough for the three devices and their addresses to be visible, since clicks are sent
    // to row centres within the viewport.
    tree.widget->resize(600, 400);
    tree.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree.widget.get()));
    view->expandAll();

    const QAbstractItemModel *shown = view->model();
    QStringList names;
    for (int r = 0; r < shown->rowCount(); ++r)
        names << shown->index(r, 0).data().toString();
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(names, sorted);
    // The first row shown must not be the store's first. If the orders agreed, code that used a
    // proxy row as a source row would pass unnoticed.
    QVERIFY(tree.widget->proxy()->mapToSource(shown->index(0, 0)).row() != 0);

    for (int r = 0; r < shown->rowCount(); ++r) {
        // Each device in this tree has one address, so child 0 is the row to click.
        const QModelIndex address = shown->index(0, 0, shown->index(r, 0));
        recorder.urls.clear();
        doubleClick(view, address);
        // The list must hold exactly this URL: one click opens one page, and it is that of the
        // address clicked, not of the one in the same source row.
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl("http://" + address.data().toString())});
    }
    // A device row has no page of its own.
    recorder.urls.clear();
    doubleClick(view, shown->index(0, 0));
    QVERIFY(recorder.urls.isEmpty());
    QDesktopServices::unsetUrlHandler("http");
}

void tst_TessaraDeviceWidget::contextMenuNeedsASelection()
{
    Tree tree({{71, "127.0.3.1", true, 1}});
    tree.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree.widget.get()));

    {
        PopupMenuAnswer none;
        none.arm();
        // The event goes straight to the widget, so it carries both the local position and the
        // matching global one.
        QContextMenuEvent first(QContextMenuEvent::Mouse, QPoint(5, 5), tree.widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(tree.widget.get(), &first);
        // A menu runs in its own loop within the event: none came if none was answered.
        QVERIFY(!none.answered());
        // Also rules out a menu that opened without running its own loop.
        QVERIFY(!ModalAnswer::popupWindow());
    } // no longer waiting for a menu

    tree.select({"127.0.3.1"});
    PopupMenuAnswer menu;
    menu.arm();
    QContextMenuEvent second(QContextMenuEvent::Mouse, QPoint(5, 5), tree.widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(tree.widget.get(), &second);
    QVERIFY(menu.answered());
    // The whole list is compared, so an extra entry fails the test as well.
    QCOMPARE(menu.entries, QStringList{"Reset device"});
}

void tst_TessaraDeviceWidget::dropTargets_data()
{
    QTest::addColumn<QStringList>("selected");      // in selection order
    QTest::addColumn<QString>("road");
    // Compared only when the road is not "none"; in the other rows this column has no effect.
    QTest::addColumn<QStringList>("targets");       // in order
    QTest::addColumn<QStringList>("stillSelected"); // sorted

    QTest::newRow("nothing selected") << QStringList() << "none" << QStringList() << QStringList();
    QTest::newRow("two switches of one model")
        << QStringList{"127.0.1.1", "127.0.1.2"} << "switch" << QStringList{"127.0.1.1", "127.0.1.2"}
        << QStringList{"127.0.1.1", "127.0.1.2"};
    // The first address leads with model 48. The one ending in .3 has model 38, so it is taken out
    // of the selection and isn't a target.
    QTest::newRow("switches of two models: the second is dropped")
        << QStringList{"127.0.1.1", "127.0.1.3"} << "switch" << QStringList{"127.0.1.1"}
        << QStringList{"127.0.1.1"};
    QTest::newRow("a switch and a node: nothing")
        << QStringList{"127.0.1.1", "127.0.1.4"} << "none" << QStringList{"127.0.1.1"}
        << QStringList{"127.0.1.1"};
    // The one ending in .4 leads with model 8. The one ending in .6 has the same model but no
    // connection, so it gets no file yet keeps its selection.
    QTest::newRow("an unconnected node after the first stays selected, skipped")
        << QStringList{"127.0.1.4", "127.0.1.6", "127.0.1.5"} << "node"
        << QStringList{"127.0.1.4", "127.0.1.5"} << QStringList{"127.0.1.4", "127.0.1.5", "127.0.1.6"};
    // The same three addresses as above in another order: an unconnected node can't lead, so it is
    // deselected and the next one takes the lead.
    QTest::newRow("an unconnected first node is deselected")
        << QStringList{"127.0.1.6", "127.0.1.4", "127.0.1.5"} << "node"
        << QStringList{"127.0.1.4", "127.0.1.5"} << QStringList{"127.0.1.4", "127.0.1.5"};
    // With the unconnected node gone a switch remains selected, but the collection still ends
    // without a road.
    QTest::newRow("an unconnected first node, then a switch leads")
        << QStringList{"127.0.1.6", "127.0.1.1"} << "none" << QStringList{"127.0.1.1"}
        << QStringList{"127.0.1.1"};
    QTest::newRow("nodes of two models: the other model is deselected")
        << QStringList{"127.0.1.4", "127.0.1.7", "127.0.1.5"} << "node"
        << QStringList{"127.0.1.4", "127.0.1.5"} << QStringList{"127.0.1.4", "127.0.1.5"};
    // Both addresses share MAC tail 9, so sending to both would send the file to one device twice.
    // Both stay selected, listed in text order.
    QTest::newRow("two addresses of one device: the first only")
        << QStringList{"127.0.1.9", "127.0.1.10"} << "node" << QStringList{"127.0.1.9"}
        << QStringList{"127.0.1.10", "127.0.1.9"};
    QTest::newRow("a Pellion alone: nothing")
        << QStringList{"127.0.1.8"} << "none" << QStringList{"127.0.1.8"} << QStringList{"127.0.1.8"};
}

void tst_TessaraDeviceWidget::dropTargets()
{
    QFETCH(QStringList, selected);
    QFETCH(QString, road);
    QFETCH(QStringList, targets);
    QFETCH(QStringList, stillSelected);

    Tree tree(DropDevices);
    tree.select(selected);
    QList<NetworkPeer *> collected;
    // Collecting also changes the selection, so the selection is compared afterwards as a second
    // result.
    const DeviceTreeView::Road chosen = tree.widget->treeView()->collectTargets(&collected);
    QStringList collectedIps;
    for (NetworkPeer *peer : collected)
        collectedIps << peer->getIp().toString();
    QCOMPARE(roadName(chosen), road);
    if (chosen != DeviceTreeView::Road::None)
        QCOMPARE(collectedIps, targets);
    QCOMPARE(tree.selectedIps(), stillSelected);
}

void tst_TessaraDeviceWidget::dropNeedsExactlyOneUrl()
{
    Tree tree(DropDevices);
    DeviceTreeView *view = tree.widget->treeView();
    tree.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree.widget.get()));
    // Two nodes of different models, 8 and 11. Choosing targets deselects the second, so an
    // unchanged selection shows that a refused drop never got that far.
    const QStringList selection = {"127.0.1.4", "127.0.1.7"};
    tree.select(selection);
    const QPoint at = view->visualRect(tree.row("127.0.1.4")).center();
    // As a drag from the desktop arrives: enter, then the drop.
    auto drop = [&](QMimeData *mime) {
        QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &enter);
        // A refused enter ends the drag here, since no drop would follow it.
        if (!enter.isAccepted())
            return false;
        QDropEvent event(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
        return event.isAccepted();
    };

    QMimeData twoFiles;
    twoFiles.setUrls({QUrl::fromLocalFile("/tmp/a.prf"), QUrl::fromLocalFile("/tmp/b.prf")});
    QVERIFY(!drop(&twoFiles));
    QMimeData text;
    text.setText("/tmp/a.prf");
    QVERIFY(!drop(&text));
    // Neither two files nor plain text touched the selection.
    QCOMPARE(tree.selectedIps(), QStringList({"127.0.1.4", "127.0.1.7"}));

    // One file: the targets are chosen (the other model is deselected), the
    // drop is taken and the slot asked for.
    PromptQueue prompts;
    QMimeData oneFile;
    oneFile.setUrls({QUrl::fromLocalFile("/tmp/a.prf")});
    // The prompt queue is in place before this drop, because the drop opens the slot chooser while
    // it is being handled.
    QVERIFY(drop(&oneFile));
    QCOMPARE(tree.selectedIps(), QStringList{"127.0.1.4"});
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().title, QStringLiteral("Choose a profile slot"));

    // Every drag is welcome while it moves over the view, whatever it carries.
    QDragEnterEvent enter(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // The same text was refused as a drop above. What a drag carries is judged at the drop, not on
    // entering or moving.
    QApplication::sendEvent(view->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    // 200 pixels below the row, to show that the position doesn't decide either.
    QDragMoveEvent move(at + QPoint(0, 200), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QVERIFY(move.isAccepted());
}

void tst_TessaraDeviceWidget::slotDialog_data()
{
    QTest::addColumn<bool>("progressLog");
    QTest::addColumn<bool>("slotA");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("entries");

    QStringList node;
    for (int i = 1; i <= 40; ++i)
        node << QStringLiteral("Slot%1").arg(i);
    // The first nine node slots plus SlotA, ten entries in all.
    const QStringList switchSlots = node.mid(0, 9) + QStringList{"SlotA"};
    QTest::newRow("node profile") << false << false << "Choose a profile slot" << node;
    QTest::newRow("switch profile") << false << true << "Choose a profile slot" << switchSlots;
    QTest::newRow("progress log") << true << false << "Progress log" << QStringList();
    // The progress log starts empty whatever slotA says.
    QTest::newRow("progress log, switch") << true << true << "Progress log" << QStringList();
}

void tst_TessaraDeviceWidget::slotDialog()
{
    QFETCH(bool, progressLog);
    QFETCH(bool, slotA);
    QFETCH(QString, title);
    QFETCH(QStringList, entries);

    DeviceTreeView view;
    // An entry from an earlier use must be gone when the dialog opens, or the comparison with the
    // expected entries fails.
    view.listWidget()->addItem("left over");
    // Returns while the dialog is still open, which is why the checks below can look at it.
    view.showListDialog(progressLog, slotA);
    QDialog *dialog = view.listDialog();
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->windowTitle(), title);
    QStringList shown;
    for (int i = 0; i < view.listWidget()->count(); ++i)
        shown << view.listWidget()->item(i)->text();
    QCOMPARE(shown, entries);
    // Closes the open modal dialog before the view that owns the test's state goes out of scope.
    dialog->reject();
}

void tst_TessaraDeviceWidget::dropUploads_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("slot");     // the chooser's answer; empty: cancelled
    QTest::addColumn<int>("status");       // of the devices' upload replies
    QTest::addColumn<QString>("uploadPath");
    QTest::addColumn<QString>("slotPart"); // part name and value naming the slot
    QTest::addColumn<QStringList>("rows"); // the progress log, sorted; %1 the address

    const QStringList switches{"127.0.1.1", "127.0.1.2"};
    const QStringList nodes{"127.0.1.4", "127.0.1.5"};
    // Each %1 is replaced by the device's address when the expected rows are built.
    const QString uploading = "%1: Uploading firmware.\nPlease wait, this may take a while.";
    const QString error = "%1: Error: Got no reply from device.\nPlease try again";
    // Three rows for each of two devices, six rows in the log. Their order in this table doesn't
    // matter, because the test sorts the expected rows.
    QTest::newRow("switch firmware")
        << switches << "sm.vrk" << "" << 200 << "/config/vrk_firmware" << ""
        << QStringList{"%1: OK: Done", uploading, "%1: Updating firmware.\nThis may take up to 3 minutes."};
    // For switches a file name without a suffix is a profile, and the slot is sent by its full
    // name.
    QTest::newRow("switch profile into SlotA")
        << switches << "studio" << "SlotA" << 200 << "/config/icfg_profile_upload" << "slot_name=SlotA"
        << QStringList{"%1: OK: Done"};
    // A failed profile upload shows the error alone, whereas failed node firmware below also keeps
    // its uploading row.
    QTest::newRow("switch profile, 500") << switches << "studio" << "Slot3" << 500 << "/config/icfg_profile_upload"
                                         << "slot_name=Slot3" << QStringList{error};
    QTest::newRow("switch profile, chooser cancelled")
        << switches << "studio" << "" << 200 << "" << "" << QStringList();
    // An empty upload path means that no device may receive the file and no log is shown; a switch
    // takes no .prf file.
    QTest::newRow("switch, other suffix") << switches << "studio.prf" << "" << 200 << "" << "" << QStringList();
    // Nodes are sent the bare number, 40, where switches get the slot's name.
    QTest::newRow("node profile into Slot40") << nodes << "club.prf" << "Slot40" << 200 << "/cgi-bin/toolbox_profile.cgi"
                                              << "profile=40" << QStringList{"%1: Done"};
    QTest::newRow("node firmware") << nodes << "node.bin" << "" << 200 << "/cgi-bin/toolbox_firmware.cgi" << ""
                                   << QStringList{"%1: Done", uploading};
    QTest::newRow("node firmware, 500")
        << nodes << "node.bin" << "" << 500 << "/cgi-bin/toolbox_firmware.cgi" << "" << QStringList{error, uploading};
    QTest::newRow("node, switch suffix") << nodes << "node.vrk" << "" << 200 << "" << "" << QStringList();
}

// A file dropped on selected devices: each device's login trigger, the
// slot chooser, the uploads as the devices received them and the progress
// log's rows.
void tst_TessaraDeviceWidget::dropUploads()
{
    QFETCH(QStringList, selected);
    QFETCH(QString, file);
    QFETCH(QString, slot);
    QFETCH(int, status);
    QFETCH(QString, uploadPath);
    QFETCH(QString, slotPart);
    QFETCH(QStringList, rows);
    if (!qEnvironmentVariableIsSet("TESSARA_TEST_NETNS"))
        QSKIP("needs a network namespace of its own (port 80 on loopback addresses)");

    DeviceWebServer server;
    QVERIFY(server.start(selected));
    // The lists in the data table don't mix the kinds, so the first address tells the kind of all
    // of them.
    const bool switchRoad = selected.first() == QLatin1String("127.0.1.1");
    for (const QString &ip : selected) {
        DeviceWebServer::Device device;
        device.address = ip;
        device.kind = switchRoad ? "switch" : "node";
        QVERIFY(server.setDevice(device));
        DeviceWebServer::Reply reply;
        reply.status = status;
        // The bodies differ because the log reads them differently: the switch's gives "OK: Done",
        // the node's gives "Done" without the line end before it.
        reply.body = switchRoad ? "<response><status>OK</status><text>Done</text></response>"
                                : "<html><span>\nDone</span></html>";
        // Every upload path answers, so a file sent to the wrong one fails at the count of
        // received requests rather than through a missing reply.
        for (const QString &path : {QStringLiteral("/config/vrk_firmware"), QStringLiteral("/config/icfg_profile_upload"),
                                    QStringLiteral("/cgi-bin/toolbox_profile.cgi"), QStringLiteral("/cgi-bin/toolbox_firmware.cgi")})
            QVERIFY(server.setReply(ip, "POST", path, reply));
    }
    QTemporaryDir dir;
    // The length is given because the text contains a zero byte that would end it early: 14 bytes
    // up to the last line end, the zero, then "end" make 18, repeated to 18000. Line ends and
    // dashes resemble multipart separators, so the body must be carried through unchanged.
    const QByteArray bytes = QByteArray("line one\r\n--\r\n\0end", 18).repeated(1000);
    const QString path = dir.filePath(file);
    {
        // The inner scope closes the file, so its whole content is on disk before it is dropped.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    }

    Tree tree(DropDevices);
    DeviceTreeView *view = tree.widget->treeView();
    tree.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree.widget.get()));
    tree.select(selected);

    QStringList expected;
    for (const QString &ip : selected)
        for (const QString &row : rows)
            expected << row.arg(ip);
    // Replies from two devices can arrive in either order, so both sides are sorted before they
    // are compared.
    expected.sort();
    QStringList titles;
    const int uploads = uploadPath.isEmpty() ? 0 : selected.size();
    // Stands in for the user while the drop is being handled. It captures locals by reference and
    // is therefore removed as soon as the event has been sent.
    Prompt::setHandler([&](const Prompt::Request &request) -> Prompt::Answer {
        titles << request.title;
        Prompt::Answer answer;
        answer.dialogResult = QDialog::Rejected;
        if (request.title == QLatin1String("Choose a profile slot")) {
            // An empty slot, or one missing from the list, leaves the answer at Rejected, which is
            // the cancelled case.
            const QList<QListWidgetItem *> found = view->listWidget()->findItems(slot, Qt::MatchExactly);
            if (!slot.isEmpty() && !found.isEmpty()) {
                view->listWidget()->setCurrentItem(found.first());
                answer.dialogResult = QDialog::Accepted;
            }
        } else {
            // The log stays open until the devices have the file and answered.
            QElapsedTimer waited;
            waited.start();
            // qWait keeps the event loop running so the uploads can go on. After 30 seconds the
            // log is closed anyway, and the comparison of the rows at the end fails instead of the
            // test hanging.
            while (view->listWidget()->count() < expected.size() && waited.elapsed() < 30000)
                QTest::qWait(50);
            answer.dialogResult = QDialog::Accepted;
        }
        return answer;
    });
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = view->visualRect(tree.row(selected.first())).center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    QDropEvent event(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Chooser and log are both answered within this call, so the titles and the list are complete
    // when it returns.
    QApplication::sendEvent(view->viewport(), &event);
    Prompt::setHandler({});
    QVERIFY(event.isAccepted());

    const QString trigger = switchRoad ? "/" : "/cgi-bin/toolbox_profile.cgi";
    for (const QString &ip : selected) {
        // Asked of every selected device, also when the chooser was cancelled or the suffix didn't
        // fit: the login trigger goes out regardless of an upload.
        QVERIFY(server.waitForRequests(1, ip, trigger));
        NetworkPeer *peer = tree.peer(ip);
        QVERIFY(switchRoad ? peer->getStramorProfileList() != nullptr : peer->getNodeProfileList() != nullptr);
        // The profile list's window exists for the login but must not appear on screen.
        QVERIFY(switchRoad ? !peer->getStramorProfileList()->isVisible() : !peer->getNodeProfileList()->isVisible());
        if (uploadPath.isEmpty())
            continue;
        QList<DeviceWebServer::Request> received;
        // The node's trigger and its profile upload share one path, so only POST requests count as
        // uploads.
        for (const auto &request : server.requests(ip, uploadPath))
            if (request.method == "POST")
                received << request;
        QCOMPARE(received.size(), 1);
        const DeviceWebServer::Part *filePart = nullptr;
        // The part with a file name is the file itself; the remaining parts are form fields.
        for (const auto &part : received.first().parts)
            if (!part.filename.isEmpty())
                filePart = &part;
        QVERIFY(filePart);
        QCOMPARE(filePart->filename, file);
        QVERIFY(filePart->data == bytes);
        if (!slotPart.isEmpty()) {
            // Splits at the equals sign: "profile=40" looks up the part "profile" and expects the
            // value "40".
            const DeviceWebServer::Part *named = received.first().part(slotPart.section('=', 0, 0));
            QVERIFY(named);
            QCOMPARE(QString::fromLatin1(named->data), slotPart.section('=', 1));
        }
    }
    // Nodes ask for a slot for .prf files, switches for names without a dot: "studio" asks,
    // "sm.vrk" doesn't. The cancelled chooser counts as shown too.
    const bool chooser = !switchRoad ? file.endsWith(".prf") : !file.contains('.');
    QCOMPARE(titles.contains("Choose a profile slot"), chooser);
    QCOMPARE(titles.contains("Progress log"), uploads > 0);
    QStringList shown;
    // Chooser and log use the same list widget, so without an upload its entries may be slot names
    // and are not read as log rows.
    if (uploads > 0) {
        for (int i = 0; i < view->listWidget()->count(); ++i)
            shown << view->listWidget()->item(i)->text();
        shown.sort();
    }
    QCOMPARE(shown, expected);
}

void tst_TessaraDeviceWidget::progressLogLines_data()
{
    QTest::addColumn<bool>("switchRoad");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QStringList>("lines");

    const QByteArray both = "<response><status>OK</status><text>Saved</text></response>";
    QTest::newRow("switch reply: status and text") << true << both << false << QStringList{"A: OK: Saved"};
    // Without a text element the status stands alone, with no separator after it.
    QTest::newRow("switch reply: status, no text element")
        << true << QByteArray("<status>Busy</status>") << false << QStringList{"A: Busy"};
    // An empty text element still counts as present, so the separator stays: "OK: ".
    QTest::newRow("switch reply: empty text element")
        << true << QByteArray("<status>OK</status><text></text>") << false << QStringList{"A: OK: "};
    // The status decides whether there is a row at all; text next to an empty status is dropped.
    QTest::newRow("switch reply: empty status") << true << QByteArray("<status></status><text>x</text>") << false
                                                << QStringList();
    QTest::newRow("switch reply: status across a line end")
        << true << QByteArray("<status>O\nK</status>") << false << QStringList();
    // The explicit length keeps what follows the zero byte: 19 bytes of status, the zero and 17
    // bytes of text make 37. The text must not reach the log.
    QTest::newRow("switch reply: only up to a zero byte")
        << true << QByteArray("<status>OK</status>\0<text>late</text>", 37) << false << QStringList{"A: OK"};
    QTest::newRow("switch reply: no elements") << true << QByteArray("<html>saved</html>") << false << QStringList();
    // The program's own lines show on the switch's profile road too.
    QTest::newRow("switch: could not open") << true << QByteArray("Could not open file ") << true
                                            << QStringList{"A: Could not open file "};
    QTest::newRow("switch: error line") << true << QByteArray("Error: Got no reply from device.\nPlease try again")
                                        << true << QStringList{"A: Error: Got no reply from device.\nPlease try again"};
    QTest::newRow("node: own line") << false << QByteArray("Done") << true << QStringList{"A: Done"};
    // An own line is shown even when empty, unlike a switch reply with an empty status.
    QTest::newRow("node: empty own line") << false << QByteArray() << true << QStringList{"A: "};
    // The same body gives a row on the switch road, so the difference lies in the road and not in
    // the reply.
    QTest::newRow("node: reply body not shown") << false << both << false << QStringList();
}

// The progress log's rows for each updateLog of a device's window.
void tst_TessaraDeviceWidget::progressLogLines()
{
    QFETCH(bool, switchRoad);
    QFETCH(QByteArray, reply);
    QFETCH(bool, custom);
    QFETCH(QStringList, lines);
    const auto road = switchRoad ? DeviceTreeView::Road::Switch : DeviceTreeView::Road::Node;
    // Called without a view, as the rows depend on these four arguments alone; "A" stands where
    // the device's address would.
    QCOMPARE(DeviceTreeView::logLines(road, QStringLiteral("A"), reply, custom), lines);
}

// Creates a QApplication, which the widgets need. The moc output is included below because the
// classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(tst_TessaraDeviceWidget)
#include "tst_TessaraDeviceWidget.moc"
