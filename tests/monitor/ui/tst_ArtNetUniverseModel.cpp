/*
 * Drives the list of received DMX universes from test packets to the text, colour and log messages
 * a user sees. Packets enter a NetworkDeviceData store through processArtDmx(). The store
 * announces a new universe by artNetUniverseAdded, which the fixture or the test itself connects
 * to the model, and the rows are read back through the model, the proxy or the store. The rate
 * tests share a Fixture whose clock moves just when a test moves it, so rates and silence come out
 * exact without waiting. The widget tests build their own store and list, and check selection,
 * context menu and the docks opened from a row.
 */
#include "ArtNetUniverseData.h"
#include "ArtNetUniverseItem.h"
#include "ArtNetUniverseModel.h"
#include "ArtNetUniverseWidget.h"
#include "DockWindow.h"
#include "MemoryCredentialStore.h"
#include "NetworkDeviceData.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "UniverseDmxView.h"
#include "UniverseTestData.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTextDocument>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// Makes the poll reply that names a node. At most 18 bytes of the name are copied, so a longer one
// is cut; "<b>Hall</b> node" has 16 and arrives whole.
ArtPollReply replyNamed(const QByteArray &shortName)
{
    ArtPollReply r = ArtNet::makeRecord<ArtPollReply>(ArtNet::OpPollReply);
    const QByteArray mac = QByteArray::fromHex("0a1bfc000009");
    std::memcpy(r.MAC, mac.constData(), 6);
    std::memcpy(r.ShortName, shortName.constData(), size_t(qMin(shortName.size(), 18)));
    return r;
}

// Renders rich text and returns what is left to read. Escaped markup comes back as typed, while an
// unescaped tag would vanish: "<b>Hall</b>" would come back as "Hall".
QString plain(const QVariant &richText)
{
    QTextDocument doc;
    doc.setHtml(richText.toString());
    return doc.toPlainText();
}

struct LogLine
{
    QString message, source, kind;
    MessageType type;
};
} // namespace

class tst_ArtNetUniverseModel : public QObject
{
    Q_OBJECT

    // One store with a fake clock for every universe of source 10.0.0.5.
    struct Fixture
    {
        // Declared before the model, which is given its address: members are destroyed in reverse
        // order, so the store outlives the model.
        NetworkDeviceData store;
        ArtNetUniverseModel model{&store};
        // Fake time in milliseconds, read through the lambda that add() installs. The lambda
        // captures this, so a Fixture must stay where it was built.
        qint64 now = 0;
        QList<LogLine> log;
        QHostAddress source{"10.0.0.5"};

        Fixture()
        {
            model.setWatchInterval(24 * 3600 * 1000); // the test runs the checks
            QObject::connect(&store, &NetworkDeviceData::artNetUniverseAdded, &model,
                             &ArtNetUniverseModel::artNetUniverseAdded);
            QObject::connect(&model, &ArtNetUniverseModel::sendArtNetLogMessage, &model,
                             [this](QString m, QString s, MessageType t, QString k) { log.append({m, s, k, t}); });
        }
        // Sends the first packet, which makes the store create the item, then puts the item on the
        // fake clock. That packet counts, so a test starts with one packet already received.
        ArtNetUniverseItem *add(quint16 universe)
        {
            store.processArtDmx(dmxFor(universe), source, 6454);
            ArtNetUniverseItem *item = store.getArtNetUniverseData(source)->getUniverse(universe);
            item->setElapsedSource([this] { return now; });
            return item;
        }
        // One check of the silence watch, one and a half seconds on.
        void check(ArtNetUniverseItem *item, int packets)
        {
            // The packets go in before the clock moves, so they belong to the interval that
            // updateFps() closes: 10 packets over 1500 ms are about 6.7 per second.
            for (int i = 0; i < packets; ++i)
                store.processArtDmx(dmxFor(item->getUniverseNo()), source, 6454);
            now += 1500;
            model.updateFps();
        }
    };

private slots:
    void initTestCase()
    {
        // Static, since setInstance() is given its address and the object must outlive this
        // function.
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
        ArtNet::registerMetaTypes();
    }

    void rowData()
    {
        Fixture f;
        f.store.processArtPollReply(replyNamed("<b>Hall</b> node"), f.source, 6454);
        QSignalSpy counted(&f.model, &ArtNetUniverseModel::universeCountChanged);
        f.add(0x1a);
        // 0x7fff is the largest 15-bit port-address. The short frame of 24 slots shows that column
        // 3 gives the received length and not a fixed 512.
        f.store.processArtDmx(dmxFor(0x7fff, 24), QHostAddress("10.0.0.6"), 6454);
        QCOMPARE(f.model.rowCount(), 2);
        QCOMPARE(counted.count(), 2);
        QCOMPARE(counted.last().at(0).toInt(), 2);
        QCOMPARE(f.model.headerData(2, Qt::Horizontal).toString(), QString("FPS"));
        const QModelIndex first = f.model.index(0, 0);
        QCOMPARE(first.data().toString(), QString("10.0.0.5"));
        QCOMPARE(f.model.index(0, 1).data().toString(), QString("0x001a (26)"));
        QCOMPARE(f.model.index(0, 2).data().toString(), QString("1"));
        QCOMPARE(f.model.index(0, 3).data(), QVariant(512));
        QCOMPARE(f.model.index(1, 1).data().toString(), QString("0x7fff (32767)"));
        QCOMPARE(f.model.index(1, 3).data(), QVariant(24));
        QCOMPARE(f.model.index(0, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QVERIFY(!f.model.index(0, 0).data(Qt::ForegroundRole).isValid());
        // Names from the network show as they are, never as markup.
        QCOMPARE(plain(f.model.index(0, 2).data(Qt::ToolTipRole)), QString("<b>Hall</b> node\nPacket count: 1"));
        QCOMPARE(plain(f.model.index(1, 0).data(Qt::ToolTipRole)), QString("\nPacket count: 1"));
        QVERIFY(!f.model.index(2, 0).data().isValid());
    }

    void rateText_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("44") << 44 << 1000 << "44";
        QTest::newRow("4.5") << 9 << 2000 << "4.5";
        // Two significant digits are shown, so 100 turns to exponent form while 44 and 4.5 appear
        // in full.
        QTest::newRow("100") << 100 << 1000 << "1e+02";
        QTest::newRow("0.5") << 1 << 2000 << "0.5";
    }
    void rateText()
    {
        QFETCH(int, frames);
        QFETCH(int, ms);
        QFETCH(QString, text);
        Fixture f;
        ArtNetUniverseItem *item = f.add(1);
        // Starts the measured period. The packet from add() must survive this call: in row "0.5"
        // it is the sole frame, and 1 frame over 2000 ms gives 0.5.
        item->updateLastFps(); // the fake clock starts at 0
        for (int i = 1; i < frames; ++i)
            f.store.processArtDmx(dmxFor(1), f.source, 6454);
        f.now = ms;
        item->updateLastFps();
        QCOMPARE(f.model.index(0, 2).data().toString(), text);
    }

    // Silence: red at rate 0, "failed" once at the fifth check that finds
    // both rates at 0, "recovered" at the first check after packets return.
    void silenceWatch_data()
    {
        // silentChecks counts the checks that read rate 0, and messages is the whole log expected
        // at the end. Three checks end before the sixth, where "failed" is due; twelve go well
        // past it, so a second "failed" would show.
        QTest::addColumn<int>("silentChecks");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("short silence: recovered only") << 3 << QStringList{"recovered"};
        QTest::newRow("long silence: failed once, then recovered") << 12 << QStringList{"failed", "recovered"};
    }
    void silenceWatch()
    {
        QFETCH(int, silentChecks);
        QFETCH(QStringList, messages);
        Fixture f;
        ArtNetUniverseItem *item = f.add(0x1a);
        f.check(item, 10); // 1 + 10 packets: never below 2
        QVERIFY(f.log.isEmpty());
        int zeroChecks = 0;
        int failedAt = -1;
        // A check that still finds a rate above 0 is not counted, so the loop may take more rounds
        // than silentChecks.
        while (zeroChecks < silentChecks) {
            f.check(item, 0);
            if (item->readPrevFps() == 0.0 && f.model.index(0, 2).data().toString() == "0")
                ++zeroChecks;
            // zeroChecks already includes this round, so failedAt is the number, from 1, of the
            // zero check that logged.
            if (failedAt < 0 && !f.log.isEmpty())
                failedAt = zeroChecks;
        }
        QCOMPARE(f.model.index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        if (messages.contains("failed")) {
            // The first zero check has a previous rate above 0: the fifth
            // check with both at 0 is the sixth at rate 0.
            QCOMPARE(failedAt, 6);
        }
        f.check(item, 8);
        QStringList seen;
        for (const LogLine &line : qAsConst(f.log)) {
            seen << line.message;
            QCOMPARE(line.source, QString("10.0.0.5"));
            QCOMPARE(line.kind, QString("Universe 0x001a (26)"));
            QCOMPARE(line.type, line.message == "failed" ? MessageFailed : MessageRecovered);
        }
        QCOMPARE(seen, messages);
        QVERIFY(!f.model.index(0, 0).data(Qt::ForegroundRole).isValid());
    }

    // Repaints of the list between two checks read the rate: they must not
    // swallow the recovery.
    void recoveryLoggedWhileTheListRepaints()
    {
        Fixture f;
        ArtNetUniverseItem *item = f.add(0x1a);
        for (int i = 0; i < 8; ++i)
            f.check(item, 0);
        QCOMPARE(f.log.size(), 1); // failed
        for (int i = 0; i < 20; ++i)
            f.store.processArtDmx(dmxFor(0x1a), f.source, 6454);
        f.now += 1000;
        // The list is read 1000, 1200 and 1400 ms after the packets, and updateFps() runs at 1800
        // ms. If reading changed the rates that the check compares, it would find no rise from 0
        // and log nothing.
        for (int repaint = 0; repaint < 3; ++repaint) {
            f.model.index(0, 2).data();
            f.model.index(0, 0).data(Qt::ForegroundRole);
            f.now += 200;
        }
        f.now += 200;
        f.model.updateFps();
        QCOMPARE(f.log.size(), 2);
        QCOMPARE(f.log.last().message, QString("recovered"));
    }

    // Rows keep their universe while the store's tables grow: the announced
    // row is the new one, and a selected row still names the same universe.
    void rowsKeepTheirUniverse()
    {
        NetworkDeviceData store;
        ArtNetUniverseWidget widget(&store);
        QObject::connect(&store, &NetworkDeviceData::artNetUniverseAdded, widget.model(),
                         &ArtNetUniverseModel::artNetUniverseAdded);
        QSignalSpy added(&store, &NetworkDeviceData::artNetUniverseAdded);
        const QHostAddress a("10.0.0.5"), b("10.0.0.9");
        store.processArtDmx(dmxFor(500), b, 6454);
        for (quint16 u = 0; u < 10; ++u)
            store.processArtDmx(dmxFor(u), a, 6454);
        // The view counts proxy rows, so source row 5 is mapped before it is selected. It holds
        // universe 4 of source a, as row 0 belongs to b.
        widget.tableView()->selectRow(widget.proxy()->mapFromSource(widget.model()->index(5, 0)).row());
        ArtNetUniverseItem *selected = store.getArtNetUniverseByIndex(5);
        // The first packet of each universe adds a row, the second must not. Growing from 11 to
        // 601 rows would also expose items that move in memory, since selected is a plain pointer.
        for (quint16 u = 10; u < 600; ++u) {
            store.processArtDmx(dmxFor(u), a, 6454);
            store.processArtDmx(dmxFor(u), a, 6454);
        }
        // The second universe of b goes right behind its first, to row 1, and pushes the rows of a
        // down by one, the selected one from 5 to 6. In total 1 + 10 + 590 + 1 universes make 602
        // rows.
        store.processArtDmx(dmxFor(501), b, 6454);
        QCOMPARE(widget.model()->rowCount(), 602);
        // The signal carries the row at the moment of arrival: the first 601 were appended, so
        // their row equals their order, and the last was inserted at row 1.
        for (int row = 0; row < added.count(); ++row)
            QCOMPARE(added.at(row).at(0).toInt(), row == 601 ? 1 : row);
        // Sources in arrival order, each source's universes in arrival order.
        QCOMPARE(store.getArtNetUniverseByIndex(0)->getUniverseNo(), quint16(500));
        QCOMPARE(store.getArtNetUniverseByIndex(1)->getUniverseNo(), quint16(501));
        for (int row = 2; row < 602; ++row)
            QCOMPARE(store.getArtNetUniverseByIndex(row)->getUniverseNo(), quint16(row - 2));
        QCOMPARE(store.universeCount(a), 602);
        QCOMPARE(store.universeCount(b), 2);

        // Acts on the selection. Every universe has had a packet, so a count of 0 marks the one
        // that was reset, and it must still be the item that stood at row 5 before the insertion.
        widget.resetCounters();
        for (int row = 0; row < 602; ++row) {
            ArtNetUniverseItem *item = store.getArtNetUniverseByIndex(row);
            QCOMPARE(item->getPacketCount() == 0, item == selected);
        }
    }

    void contextMenu_data()
    {
        QTest::addColumn<bool>("select");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("nothing selected") << false << QStringList{"Clear"};
        QTest::newRow("a row selected") << true << QStringList{"View DMX", "Reset counters", "Clear"};
    }
    void contextMenu()
    {
        QFETCH(bool, select);
        QFETCH(QStringList, entries);
        NetworkDeviceData store;
        ArtNetUniverseWidget widget(&store);
        QObject::connect(&store, &NetworkDeviceData::artNetUniverseAdded, widget.model(),
                         &ArtNetUniverseModel::artNetUniverseAdded);
        store.processArtDmx(dmxFor(1), QHostAddress("10.0.0.5"), 6454);
        if (select)
            widget.tableView()->selectRow(0);
        std::unique_ptr<QMenu> menu(widget.createContextMenu());
        QStringList texts;
        // Every action is taken, so a separator would show up as an empty string.
        for (QAction *action : menu->actions())
            texts << action->text();
        QCOMPARE(texts, entries);
    }

    // The list as the main window builds it: the dock's title counts the
    // universes, a double click opens a floating view dock, "Clear" empties
    // the list and deletes the view docks.
    void viewDocksAndClear()
    {
        // Declared before the window, so it is destroyed after the docks and lists that use it.
        NetworkDeviceData store;
        QMainWindow window;
        auto *dock = new DockWindow("ArtNet Universes", &window);
        dock->setObjectName("ArtNetUniverseWindow");
        auto *widget = new ArtNetUniverseWidget(&store, dock);
        dock->addWidget(widget);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        window.show();
        QObject::connect(&store, &NetworkDeviceData::artNetUniverseAdded, widget->model(),
                         &ArtNetUniverseModel::artNetUniverseAdded);
        store.processArtDmx(dmxFor(0x1a), QHostAddress("10.0.0.5"), 6454);
        store.processArtDmx(dmxFor(0x1b), QHostAddress("10.0.0.5"), 6454);
        QCOMPARE(dock->windowTitle(), QString("ArtNet Universes (2)"));

        widget->tableView()->selectRow(0);
        const QModelIndex clicked = widget->tableView()->model()->index(0, 1);
        emit widget->tableView()->doubleClicked(clicked);
        // View docks are found by object name; the list's own dock is named ArtNetUniverseWindow
        // and does not match.
        QList<DockWindow *> views = window.findChildren<DockWindow *>(QRegularExpression("^universe_"));
        QCOMPARE(views.size(), 1);
        QPointer<DockWindow> viewDock = views.first();
        // View row 0 can be either universe, depending on the sorting, so the proxy is asked which
        // one it shows.
        ArtNetUniverseItem *item = widget->model()->getArtNetUniverseItem(
            widget->proxy()->mapToSource(widget->tableView()->model()->index(0, 0)));
        QCOMPARE(viewDock->objectName(), QString("universe_%1").arg(item->getUniverseNo()));
        QCOMPARE(viewDock->windowTitle(), QString("10.0.0.5 :: universe %1").arg(item->getUniverseNo()));
        QVERIFY(viewDock->isFloating());
        QVERIFY(qobject_cast<UniverseDmxView *>(viewDock->getWidget()));
        viewDock->close(); // only hides
        // The hidden dock must come back instead of a second one being made for the same universe.
        emit widget->tableView()->doubleClicked(clicked);
        QCOMPARE(window.findChildren<DockWindow *>(QRegularExpression("^universe_")).size(), 1);
        QVERIFY(viewDock->isVisible());

        widget->clearAllUniverses();
        QCOMPARE(widget->model()->rowCount(), 0);
        QCOMPARE(dock->windowTitle(), QString("ArtNet Universes (2)"));
        // Retried while events are handled, as the deletion may be left to the event loop; the
        // QPointer turns null once the dock is gone.
        QTRY_VERIFY(viewDock.isNull());
    }

    // The universes dock switched off and on: a "Clear" in the new list
    // deletes the view docks opened from the old one.
    void clearAfterTheDockWasRebuilt()
    {
        NetworkDeviceData store;
        QMainWindow window;
        window.show();
        const auto build = [&] {
            auto *dock = new DockWindow("ArtNet Universes", &window);
            auto *widget = new ArtNetUniverseWidget(&store, dock);
            dock->addWidget(widget);
            window.addDockWidget(Qt::LeftDockWidgetArea, dock);
            QObject::connect(&store, &NetworkDeviceData::artNetUniverseAdded, widget->model(),
                             &ArtNetUniverseModel::artNetUniverseAdded);
            return std::make_pair(dock, widget);
        };
        auto [oldDock, oldWidget] = build();
        store.processArtDmx(dmxFor(1), QHostAddress("10.0.0.5"), 6454);
        oldWidget->tableView()->selectRow(0);
        // Takes no row and works from the selection, so selectRow() has to come first.
        oldWidget->viewDmxValues();
        QPointer<DockWindow> viewDock = window.findChild<DockWindow *>("universe_1");
        QVERIFY(viewDock);
        QPointer<UniverseDmxView> view = qobject_cast<UniverseDmxView *>(viewDock->getWidget());
        // Takes the old list along, since the dock is its parent.
        delete oldDock;

        auto [newDock, newWidget] = build();
        // The universe arrived before this model was connected, so its row comes from what the
        // store already holds and not from a signal.
        QCOMPARE(newWidget->model()->rowCount(), 1);
        newWidget->clearAllUniverses();
        QTRY_VERIFY(viewDock.isNull());
        QVERIFY(view.isNull());
        QTest::qWait(100); // timers that would have reached the old scene
        // After the clear the same universe must count as new and be announced again, which gives
        // one row.
        store.processArtDmx(dmxFor(1), QHostAddress("10.0.0.5"), 6454);
        QCOMPARE(newWidget->model()->rowCount(), 1);
        Q_UNUSED(newDock)
    }
};

QTEST_MAIN(tst_ArtNetUniverseModel)
#include "tst_ArtNetUniverseModel.moc"
