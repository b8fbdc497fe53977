/*
 * Drives real dock windows inside a shown main window and checks what they keep in QSettings, how
 * the lock restricts docking, and how the title bar follows the window. Before each test init
 * empties the settings and makes a new main window; cleanup deletes it together with the docks it
 * still owns. The tests build their docks mostly through makeDock, work them through title bar
 * buttons found by object name, and read the stored keys back through a separate QSettings object.
 */
#include "DockTitleBar.h"
#include "DockWindow.h"

#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <QSizeGrip>
#include <QToolButton>
#include <QtTest>

class tst_DockWindow : public QObject
{
    Q_OBJECT

    QMainWindow *m_window = nullptr;

    // Built as the main window builds its docks: named at once, then filled and added.
    DockWindow *makeDock(const QString &name, bool noLayoutMemory = false, bool closeHides = true)
    {
        auto *dock = new DockWindow(QStringLiteral("Title of ") + name, m_window, {}, noLayoutMemory, closeHides);
        // Settings keys start with the object name, as in NetworkDevices_ScreenLayout_0/pos, so
        // the name comes before anything that could read or save a layout.
        dock->setObjectName(name);
        dock->addWidget(new QLabel(QStringLiteral("content")));
        m_window->addDockWidget(Qt::LeftDockWidgetArea, dock);
        dock->show();
        return dock;
    }

    static QToolButton *button(DockWindow *dock, const char *name)
    {
        return dock->titleBar()->findChild<QToolButton *>(QLatin1String(name));
    }

    static QVariant stored(const QString &key)
    {
        // A default-constructed QSettings finds its store by the organization and application
        // names, so initTestCase has to set them first.
        return QSettings().value(key);
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("CorvaneCo");
        QCoreApplication::setApplicationName("TessaraMonitor");
    }

    void init()
    {
        // Deleting a dock can write its layout, so the docks removed by the previous cleanup may
        // have left keys behind that would pass for a saved layout here.
        QSettings().clear();
        m_window = new QMainWindow;
        m_window->setCentralWidget(new QLabel("centre"));
        m_window->resize(800, 600);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
    }

    void firstStartWritesTheLockKeyAsZero()
    {
        DockWindow *dock = makeDock("NetworkDevices");
        QCOMPARE(stored("NetworkDevices_ScreenLayout_0/NetworkDevices_lock"), QVariant(0));
        // A first start writes the lock key but no position; that appears only once a layout is
        // saved.
        QVERIFY(!stored("NetworkDevices_ScreenLayout_0/pos").isValid());
        QVERIFY(!dock->titleBar()->getLock());
        QCOMPARE(dock->allowedAreas(), Qt::AllDockWidgetAreas);
        QCOMPARE(dock->getWidget()->property("text").toString(), QString("content"));
        for (const char *name : {"lockButton", "floatButton", "closeButton"})
            QVERIFY2(!button(dock, name)->icon().pixmap(16).isNull(), name);
    }

    void layoutRoundTripsPerObjectName()
    {
        DockWindow *a = makeDock("Log");
        DockWindow *b = makeDock("Statistics");
        a->setFloating(true);
        a->move(123, 77);
        a->resize(321, 234);
        a->setDockable(false);
        // Taken while the dock still exists: deleting it is what writes the layout, and the stored
        // bytes must equal these.
        const QByteArray geometry = a->saveGeometry();
        delete a;
        delete b;

        QCOMPARE(stored("Log_ScreenLayout_0/pos").toPoint(), QPoint(123, 77));
        QCOMPARE(stored("Log_ScreenLayout_0/size").toSize(), QSize(321, 234));
        QCOMPARE(stored("Log_ScreenLayout_0/geometry").toByteArray(), geometry);
        QCOMPARE(stored("Log_ScreenLayout_0/Log_lock"), QVariant(true));
        QCOMPARE(stored("Statistics_ScreenLayout_0/Statistics_lock"), QVariant(false));
        // The object name stands both in the group and in the lock key, so the two docks cannot
        // overwrite each other's lock.
        QVERIFY(!stored("Log_ScreenLayout_0/Statistics_lock").isValid());

        auto *again = new DockWindow("Log again", m_window);
        again->setFloating(true);
        // The restore hangs on the name: until this call the dock has no key to read, and right
        // after it position, size and lock must match what the deleted dock left.
        again->setObjectName("Log");
        QCOMPARE(again->pos(), QPoint(123, 77));
        QCOMPARE(again->size(), QSize(321, 234));
        QVERIFY(again->titleBar()->getLock());
        QCOMPARE(again->allowedAreas(), Qt::NoDockWidgetArea);
    }

    void withoutLayoutMemoryNothingIsReadOrWritten()
    {
        {
            QSettings s;
            s.setValue("universe_3_ScreenLayout_0/pos", QPoint(5, 5));
            s.setValue("universe_3_ScreenLayout_0/universe_3_lock", true);
        }
        DockWindow *dock = makeDock("universe_3", true);
        QVERIFY(!dock->titleBar()->getLock());
        dock->close();
        delete dock;
        QSettings s;
        // Only the two seeded keys remain. A dock that saved on close or delete would have added
        // its size and geometry and raised the count.
        QCOMPARE(s.allKeys().size(), 2);
        QCOMPARE(s.value("universe_3_ScreenLayout_0/pos").toPoint(), QPoint(5, 5));
    }

    void dockedDockFloatsOnDoubleClick()
    {
        DockWindow *dock = makeDock("Universes");
        QVERIFY(!dock->isFloating());
        // Lock button and size grip belong to the floating state: both are off while docked, come
        // on when the dock floats and go off again when it returns.
        QVERIFY(!dock->titleBar()->isLockEnabled());
        QVERIFY(dock->sizeGrip()->isHidden());

        QTest::mouseDClick(dock->titleBar(), Qt::LeftButton);
        QVERIFY(dock->isFloating());
        QVERIFY(dock->titleBar()->isLockEnabled());
        QVERIFY(!dock->sizeGrip()->isHidden());

        button(dock, "floatButton")->click();
        QVERIFY(!dock->isFloating());
        QVERIFY(!dock->titleBar()->isLockEnabled());
        QVERIFY(dock->sizeGrip()->isHidden());
    }

    void lockedFloatingDockStaysAfloat()
    {
        DockWindow *dock = makeDock("Generator");
        button(dock, "floatButton")->click();
        QVERIFY(dock->isFloating());
        button(dock, "lockButton")->click();
        QVERIFY(dock->titleBar()->getLock());
        QCOMPARE(dock->allowedAreas(), Qt::NoDockWidgetArea);

        // The lock has to stop both ways back into the main window, the double click and the float
        // button, until it is released.
        QTest::mouseDClick(dock->titleBar(), Qt::LeftButton);
        QVERIFY(dock->isFloating());
        button(dock, "floatButton")->click();
        QVERIFY(dock->isFloating());

        button(dock, "lockButton")->click();
        QCOMPARE(dock->allowedAreas(), Qt::AllDockWidgetAreas);
        button(dock, "floatButton")->click();
        QVERIFY(!dock->isFloating());
    }

    void setDockableTogglesTheLock()
    {
        DockWindow *dock = makeDock("Patch");
        dock->setDockable(false);
        QVERIFY(button(dock, "lockButton")->isChecked());
        QCOMPARE(dock->allowedAreas(), Qt::NoDockWidgetArea);
        dock->setDockable(true);
        QVERIFY(!button(dock, "lockButton")->isChecked());
        QCOMPARE(dock->allowedAreas(), Qt::AllDockWidgetAreas);
    }

    void closeButton_data()
    {
        QTest::addColumn<bool>("closeHides");
        QTest::addColumn<bool>("saved");
        // With closeHides the button only hides the dock and saves nothing; without it the dock
        // really closes, which stores the position.
        QTest::newRow("hides") << true << false;
        QTest::newRow("closes") << false << true;
    }

    void closeButton()
    {
        QFETCH(bool, closeHides);
        QFETCH(bool, saved);
        DockWindow *dock = makeDock("ControlPanel", false, closeHides);
        button(dock, "closeButton")->click();
        QVERIFY(dock->isHidden());
        QCOMPARE(stored("ControlPanel_ScreenLayout_0/pos").isValid(), saved);
        if (closeHides) {
            // click() also works on a button that is not visible, so a second click shows that the
            // button toggles the dock.
            button(dock, "closeButton")->click();
            QVERIFY(!dock->isHidden());
        }
    }

    void titleFollowsTheWindowTitle()
    {
        DockWindow *dock = makeDock("Rdm");
        QCOMPARE(dock->titleBar()->title(), QString("Title of Rdm"));
        dock->setWindowTitle("RDM Devices");
        QCOMPARE(dock->titleBar()->title(), QString("RDM Devices"));
    }
};

QTEST_MAIN(tst_DockWindow)
#include "tst_DockWindow.moc"
