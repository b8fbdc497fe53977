// What a newcomer sees at 1280 x 800 and 1024 x 768: docks whose separators
// go (nearly) from edge to edge, titles and column heads shown whole,
// dialogs and floating views whole on the screen at a size that stays, and
// a window that comes back at its normal size beside its maximized state.
// The offscreen screen is 800 x 600: the window is sized after it shows, as
// the existing window tests do, and every dialog must fit the smaller screen.
#include "FirstStartSettings.h"
#include "NoHostTestMain.h"

#include "ArtNetLogWidget.h"
#include "ArtNetUniverseWidget.h"
#include "DockWindow.h"
#include "FirstStartLayout.h"
#include "GlobalVar.h"
#include "LampLibraryDownloader.h"
#include "LampLibraryInitializationDialog.h"
#include "MainWindowImpl.h"
#include "NetworkDeviceData.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "Prompt.h"
#include "RavelinDeviceSchedule.h"
#include "TestArtifacts.h"
#include "UniverseTestData.h"
#include "VersionDialog.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

namespace {

constexpr int kUniverses = 4;
// What a dock keeps when its neighbour's separator is dragged over it: its
// title bar, a list's head and a row or two, or a small form.
constexpr int kDockRest = 160;

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Larger than the offscreen screen: set once the window exists, as the
// platform fits a new window into its screen.
void showAt(MainWindowImpl &window, const QSize &size)
{
    window.setWindowState(Qt::WindowNoState);
    window.show();
    window.resize(size);
}

// Waits until the window shows and the first start's arrangement is done.
#define WAIT_SETTLED(window)                                                                                           \
    do {                                                                                                               \
        QVERIFY(QTest::qWaitForWindowExposed(&(window)));                                                              \
        QTRY_VERIFY_WITH_TIMEOUT(!(window).findChild<FirstStartLayout *>(), 10000);                                    \
    } while (false)

QString sizeName(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Drags with the mouse from the middle of the gap after `before` (below it
// or right of it) by offset, as a hand does, in steps.
void drag(MainWindowImpl &window, QWidget *before, QWidget *after, Qt::Orientation orientation, int offset)
{
    const QRect a = before->geometry();
    const QRect b = after->geometry();
    QPoint start;
    QPoint step;
    if (orientation == Qt::Vertical) {
        start = QPoint((qMax(a.left(), b.left()) + qMin(a.right(), b.right())) / 2, (a.bottom() + b.top()) / 2 + 1);
        step = QPoint(0, offset);
    } else {
        start = QPoint((a.right() + b.left()) / 2 + 1, (qMax(a.top(), b.top()) + qMin(a.bottom(), b.bottom())) / 2);
        step = QPoint(offset, 0);
    }
    QWindow *handle = window.windowHandle();
    QTest::mouseMove(handle, start);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, start);
    for (int n = 1; n <= 8; ++n)
        QTest::mouseMove(handle, start + step * n / 8);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, start + step);
    QCoreApplication::processEvents();
}

QSize smallest(const QWidget *widget)
{
    QSize least = widget->minimumSizeHint().expandedTo(widget->minimumSize());
    // Docks tabbed together share one place: it holds the largest smallest size of them.
    if (const auto *dock = qobject_cast<const QDockWidget *>(widget)) {
        if (const auto *window = qobject_cast<const QMainWindow *>(dock->parentWidget())) {
            for (const QDockWidget *other : window->tabifiedDockWidgets(const_cast<QDockWidget *>(dock)))
                least = least.expandedTo(other->minimumSizeHint().expandedTo(other->minimumSize()));
        }
    }
    return least;
}

// Shrunk as far as it goes.
bool atSmallest(const QWidget *widget, Qt::Orientation orientation)
{
    const QSize least = smallest(widget);
    return orientation == Qt::Vertical ? widget->height() <= least.height() + 2 : widget->width() <= least.width() + 2;
}

// The part of the window the docks and the central area share.
QRect dockArea(const MainWindowImpl &window)
{
    QRect area = window.rect();
    area.setTop(window.menuBar()->geometry().bottom() + 1);
    for (const QToolBar *bar : window.findChildren<QToolBar *>()) {
        if (bar->isVisible() && window.toolBarArea(const_cast<QToolBar *>(bar)) == Qt::TopToolBarArea)
            area.setTop(qMax(area.top(), bar->geometry().bottom() + 1));
    }
    area.setBottom(window.statusBar()->geometry().top() - 1);
    return area;
}

// The tab bar the main window shows for the docks tabbed together with dock.
QTabBar *tabBarOf(const MainWindowImpl &window, const QDockWidget *dock)
{
    for (QTabBar *bar : window.findChildren<QTabBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!bar->isVisible())
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabText(i) == dock->windowTitle())
                return bar;
        }
    }
    return nullptr;
}

// Texts of a tab bar cut short: a tab narrower than its text and the
// style's padding.
QStringList cutTabs(const QTabBar *bar)
{
    QStringList cut;
    const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        const int needed = bar->fontMetrics().horizontalAdvance(bar->tabText(i)) + padding;
        if (bar->tabRect(i).width() < needed || !bar->rect().contains(bar->tabRect(i)))
            cut << QStringLiteral("%1 (%2 < %3)").arg(bar->tabText(i)).arg(bar->tabRect(i).width()).arg(needed);
    }
    return cut;
}

// Column heads of a view cut short.
QStringList cutHeads(const QHeaderView *header)
{
    QStringList cut;
    const int margin = 2 * (header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header));
    const int arrow = header->isSortIndicatorShown()
                          ? header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin / 2
                          : 0;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        const int needed = header->fontMetrics().horizontalAdvance(text) + margin
                           + (header->sortIndicatorSection() == section ? arrow : 0);
        // A column scrolled out of sight is not cut; one narrower than its head is.
        if (header->sectionSize(section) < needed)
            cut << QStringLiteral("%1 (%2 < %3)").arg(text).arg(header->sectionSize(section)).arg(needed);
    }
    return cut;
}

// A cell's text cut short: wider than the cell less its margins.
bool cellCut(const QAbstractItemView *view, const QModelIndex &index, int extra = 0)
{
    const QString text = index.data().toString();
    const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    return view->visualRect(index).width() < view->fontMetrics().horizontalAdvance(text) + margin + extra;
}

// A label's text laid out in its own width fits its height and width.
bool labelWhole(const QLabel *label)
{
    const QRect room = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

bool wholeOnScreen(const QWidget *window)
{
    return available().contains(window->frameGeometry());
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class tst_MainWindowFitsTheScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void separatorsReachTheEdges_data();
    void separatorsReachTheEdges();
    void textsAreWhole();
    void universeListShowsItsColumns_data();
    void universeListShowsItsColumns();
    void preferencesKeepTheirSize();
    void firstRunQuestionIsWholeOnScreen();
    void dmxViewOpensOnTheScreen();
    void controlPanelOpensOnTheScreen();
    void aboutBoxOpensOnTheScreen();
    void normalSizeComesBackBesideMaximized();

private:
    void addUniverses();
};

void tst_MainWindowFitsTheScreen::initTestCase()
{
    GlobalVar::instance()->parseCommandLine({"TessaraMonitor", "-nohost"});
}

void tst_MainWindowFitsTheScreen::cleanup()
{
    Prompt::setHandler({});
    GlobalVar::instance()->networkDeviceData()->clearAllUniverses();
}

void tst_MainWindowFitsTheScreen::cleanupTestCase()
{
    MainWindowImpl::shutdownGlobalState();
}

void tst_MainWindowFitsTheScreen::addUniverses()
{
    for (quint16 universe = 1; universe <= kUniverses; ++universe)
        GlobalVar::instance()->networkDeviceData()->processArtDmx(dmxFor(universe), QHostAddress("10.0.0.5"), 6454);
}

void tst_MainWindowFitsTheScreen::separatorsReachTheEdges_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::newRow("1280 x 800") << QSize(1280, 800);
    QTest::newRow("1024 x 768") << QSize(1024, 768);
}

// Each separator dragged as far as the window goes, both ways: the dock on
// the far side keeps only what it needs.
void tst_MainWindowFitsTheScreen::separatorsReachTheEdges()
{
    QFETCH(QSize, windowSize);
    firstStartSettings();
    MainWindowImpl window;
    showAt(window, windowSize);
    WAIT_SETTLED(window);
    QTRY_COMPARE(window.size(), windowSize);
    QTest::qWait(50);
    const QRect area = dockArea(window);
    DockWindow *rdm = window.rdmDevicesDock();
    DockWindow *left = window.artNetUniverseDock();
    DockWindow *right = window.networkDevicesDock();
    QWidget *centre = window.centralWidget();

    // Down it goes until the docks below it are at their smallest.
    drag(window, rdm, left, Qt::Vertical, area.bottom() - rdm->geometry().bottom());
    QVERIFY2(rdm->geometry().bottom() >= area.bottom() - 2 * kDockRest,
             qPrintable(QStringLiteral("RDM devices down to %1 of %2").arg(rdm->geometry().bottom()).arg(area.bottom())));
    QVERIFY2(atSmallest(left, Qt::Vertical) || atSmallest(right, Qt::Vertical),
             qPrintable(QStringLiteral("RDM devices down to %1").arg(rdm->geometry().bottom())));
    drag(window, rdm, left, Qt::Vertical, area.top() - rdm->geometry().bottom());
    QVERIFY2(atSmallest(rdm, Qt::Vertical), qPrintable(QStringLiteral("RDM devices up to %1").arg(rdm->height())));

    // The universe list (left) to the right edge, until the central area
    // and the docks on the right are at their smallest, and back.
    drag(window, left, centre, Qt::Horizontal, area.right() - left->geometry().right());
    QVERIFY2(atSmallest(centre, Qt::Horizontal) && atSmallest(right, Qt::Horizontal),
             qPrintable(QStringLiteral("universes right to %1 of %2").arg(left->geometry().right()).arg(area.right())));
    drag(window, left, centre, Qt::Horizontal, area.left() - left->geometry().right());
    QVERIFY2(atSmallest(left, Qt::Horizontal), qPrintable(QStringLiteral("universes left to %1").arg(left->width())));

    // The tabbed docks (right) to the left edge and back to the right one.
    drag(window, centre, right, Qt::Horizontal, area.left() - right->geometry().left());
    QVERIFY2(atSmallest(centre, Qt::Horizontal) && atSmallest(left, Qt::Horizontal),
             qPrintable(QStringLiteral("right docks left to %1").arg(right->geometry().left())));
    drag(window, centre, right, Qt::Horizontal, area.right() - right->geometry().left());
    QVERIFY2(atSmallest(right, Qt::Horizontal), qPrintable(QStringLiteral("right docks right to %1").arg(right->width())));

    // And the smallest each dock can be is small: what scrolls, scrolls. A
    // dock across the top keeps the width of its tool row.
    for (QDockWidget *dock : window.findChildren<QDockWidget *>()) {
        if (dock->isFloating())
            continue;
        const QSize least = smallest(dock);
        const bool across = window.dockWidgetArea(dock) == Qt::TopDockWidgetArea;
        QVERIFY2(least.height() <= kDockRest && (across || least.width() <= 2 * kDockRest),
                 qPrintable(QStringLiteral("%1: %2 x %3").arg(dock->objectName()).arg(least.width()).arg(least.height())));
    }
}

// At 1280 x 800 with a few universes: the titles of the tabbed docks, the
// column heads of the lists and the event log's times are whole.
void tst_MainWindowFitsTheScreen::textsAreWhole()
{
    firstStartSettings();
    MainWindowImpl window;
    addUniverses();
    showAt(window, QSize(1280, 800));
    WAIT_SETTLED(window);
    QTRY_COMPARE(window.size(), QSize(1280, 800));
    QTest::qWait(50);

    QStringList cut;
    QList<const QTabBar *> bars;
    for (QDockWidget *dock : window.findChildren<QDockWidget *>()) {
        if (const QTabBar *bar = tabBarOf(window, dock); bar && !bars.contains(bar)) {
            bars << bar;
            cut << cutTabs(bar);
        }
    }
    QVERIFY(!bars.isEmpty());
    for (QDockWidget *dock : window.findChildren<QDockWidget *>()) {
        if (dock->isFloating())
            continue;
        // The lists of the docks on show.
        for (QAbstractItemView *view : dock->findChildren<QAbstractItemView *>()) {
            if (!view->isVisible())
                continue;
            QHeaderView *header = nullptr;
            if (auto *table = qobject_cast<QTableView *>(view))
                header = table->horizontalHeader();
            else if (auto *tree = qobject_cast<QTreeView *>(view))
                header = tree->isHeaderHidden() ? nullptr : tree->header();
            if (header && header->isVisible())
                for (const QString &head : cutHeads(header))
                    cut << dock->objectName() + QStringLiteral(": ") + head;
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));

    // The event log's time column holds a whole time stamp.
    auto *log = qobject_cast<ArtNetLogWidget *>(window.artNetLogDock()->getWidget());
    QVERIFY(log);
    window.artNetLogDock()->raise();
    QCoreApplication::processEvents();
    GlobalVar::instance()->networkDeviceData()->sendArtNetLogMessage("started", "10.0.0.5", MessageDiscovered, "test");
    QTRY_VERIFY(log->view()->model()->rowCount() > 0);
    const QModelIndex time = log->view()->model()->index(0, 0);
    QTRY_VERIFY(log->view()->isVisible());
    QVERIFY2(!cellCut(log->view(), time),
             qPrintable(QStringLiteral("%1 in %2").arg(time.data().toString()).arg(log->view()->columnWidth(0))));
    window.artNetUniverseDock()->raise();
    QVERIFY(window.grab().save(testArtifactPath(QStringLiteral("MainWindowFirstStart1280x800.png"))));
}

void tst_MainWindowFitsTheScreen::universeListShowsItsColumns_data()
{
    separatorsReachTheEdges_data();
}

// Source, Universe, FPS and Channels, side by side and whole.
void tst_MainWindowFitsTheScreen::universeListShowsItsColumns()
{
    QFETCH(QSize, windowSize);
    firstStartSettings();
    MainWindowImpl window;
    addUniverses();
    showAt(window, windowSize);
    WAIT_SETTLED(window);
    QTRY_COMPARE(window.size(), windowSize);
    QTest::qWait(50);
    QTableView *list = qobject_cast<ArtNetUniverseWidget *>(window.artNetUniverseDock()->getWidget())->tableView();
    QTRY_COMPARE(list->model()->rowCount(), kUniverses);
    const QStringList cut = cutHeads(list->horizontalHeader());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    for (int column = 0; column < list->model()->columnCount(); ++column)
        QVERIFY2(!cellCut(list, list->model()->index(0, column)),
                 qPrintable(list->model()->index(0, column).data().toString()));
    QVERIFY(window.grab().save(
        testArtifactPath(QStringLiteral("MainWindowFirstStart%1.png").arg(sizeName(windowSize)))));
}

// Every entry of the preferences shows in one and the same dialog size,
// whole on the screen; the screenshot shows the largest entry.
void tst_MainWindowFitsTheScreen::preferencesKeepTheirSize()
{
    firstStartSettings();
    MainWindowImpl window;
    showAt(window, QSize(1280, 800));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PreferenceDialog *dialog = Preferences::instance()->dialog();
    QList<QSize> sizes;
    QStringList outside;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(dialog->isVisible());
        auto *entries = dialog->findChild<QTableWidget *>(QStringLiteral("itemTable"));
        QVERIFY(entries);
        for (int row = 0; row < entries->rowCount(); ++row) {
            entries->selectRow(row);
            QCoreApplication::processEvents();
            sizes << dialog->size();
            if (!wholeOnScreen(dialog))
                outside << rectText(dialog->frameGeometry());
            dialog->grab().save(testArtifactPath(QStringLiteral("Preferences%1.png").arg(row)));
        }
        entries->selectRow(0);
        dialog->reject();
    });
    // As the Preferences action opens it.
    Prompt::exec(dialog);
    QVERIFY(!sizes.isEmpty());
    QCOMPARE(sizes.count(sizes.first()), sizes.size());
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral("; "))));
    // Every control of every page is inside the dialog.
    QVERIFY(sizes.first().width() >= dialog->minimumSizeHint().width());
}

// Before the main window shows: the first-run question opens in the middle
// of the screen, and its connection error wraps instead of being cut.
void tst_MainWindowFitsTheScreen::firstRunQuestionIsWholeOnScreen()
{
    QSettings().setValue(LampLibraryDownloader::serverSettingGroup() + QLatin1Char('/')
                             + LampLibraryDownloader::serverSettingKey(),
                         QStringLiteral("http://127.0.0.1:1/"));
    QMainWindow main;
    main.resize(1280, 800);
    LampLibraryInitializationDialog dialog(&main);
    QRect opened;
    QRect frame;
    bool labelCut = true;
    QString text;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(dialog.isVisible());
        opened = dialog.frameGeometry();
        // A server with a long name that cannot be reached.
        Preferences::instance()->setPref(LampLibraryDownloader::serverSettingGroup(),
                                         LampLibraryDownloader::serverSettingKey(),
                                         QStringLiteral("https://lamp-library-downloads.a-maker-of-stage-lighting.example/"));
        dialog.set_version(std::nullopt);
        QCoreApplication::processEvents();
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("versionLabel"));
        QVERIFY(label);
        text = label->text();
        // Laid out again once the text is in.
        QTest::qWaitFor([label] { return labelWhole(label); }, 5000);
        labelCut = !labelWhole(label) || !dialog.rect().contains(QRect(label->mapTo(&dialog, QPoint()), label->size()));
        frame = dialog.frameGeometry();
        dialog.grab().save(testArtifactPath(QStringLiteral("LampLibraryFirstRun.png")));
        dialog.reject();
    });
    Prompt::exec(&dialog);
    QVERIFY2(text.contains(QStringLiteral("a-maker-of-stage-lighting")), qPrintable(text));
    QVERIFY2(!labelCut, qPrintable(text));
    QVERIFY2(available().contains(frame), qPrintable(rectText(frame)));
    // It opened centred, not in the corner (and grew for the message where it was).
    QVERIFY2(qAbs(opened.center().x() - available().center().x()) <= 2
                 && qAbs(opened.center().y() - available().center().y()) <= 2,
             qPrintable(rectText(opened)));
}

// Opened with the mouse in the screen's bottom right corner, the DMX view
// lies whole on the screen.
void tst_MainWindowFitsTheScreen::dmxViewOpensOnTheScreen()
{
    firstStartSettings();
    MainWindowImpl window;
    addUniverses();
    showAt(window, QSize(1280, 800));
    WAIT_SETTLED(window);
    auto *universes = qobject_cast<ArtNetUniverseWidget *>(window.artNetUniverseDock()->getWidget());
    QTRY_COMPARE(universes->tableView()->model()->rowCount(), kUniverses);
    universes->tableView()->selectRow(0);
    QCursor::setPos(available().bottomRight() - QPoint(5, 5));
    universes->viewDmxValues();
    DockWindow *view = nullptr;
    QTRY_VERIFY((view = window.findChild<DockWindow *>(QStringLiteral("universe_4"))) != nullptr
                || (view = window.findChild<DockWindow *>(QStringLiteral("universe_1"))) != nullptr);
    QTRY_VERIFY(view->isVisible());
    QVERIFY(view->isFloating());
    QTRY_VERIFY2(wholeOnScreen(view), qPrintable(rectText(view->frameGeometry())));
    QVERIFY(view->grab().save(testArtifactPath(QStringLiteral("DmxView.png"))));
}

// The fixture control panel floats at the mouse and, as the DMX view, stays
// whole on the screen.
void tst_MainWindowFitsTheScreen::controlPanelOpensOnTheScreen()
{
    firstStartSettings();
    MainWindowImpl window;
    showAt(window, QSize(1280, 800));
    WAIT_SETTLED(window);
    auto *schedule = qobject_cast<RavelinDeviceSchedule *>(window.deviceScheduleDock()->getWidget());
    QVERIFY(schedule);
    QCursor::setPos(available().bottomRight() - QPoint(5, 5));
    QVERIFY(schedule->controlDevice());
    auto *panel = window.findChild<DockWindow *>(QStringLiteral("controlpanel"));
    QVERIFY(panel);
    panel->show();
    QTRY_VERIFY(panel->isVisible());
    QTRY_VERIFY2(wholeOnScreen(panel), qPrintable(rectText(panel->frameGeometry())));
    panel->close();
}

void tst_MainWindowFitsTheScreen::aboutBoxOpensOnTheScreen()
{
    firstStartSettings();
    MainWindowImpl window;
    showAt(window, QSize(1280, 800));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.aboutDialog();
    QDialog *about = window.versionDialog();
    QVERIFY(about);
    QTRY_VERIFY(about->isVisible());
    QVERIFY2(wholeOnScreen(about), qPrintable(rectText(about->frameGeometry())));
    about->reject();
}

// Closed maximized, the window comes back maximized, and at its normal size
// once it is no longer maximized (as it opens without a window manager).
void tst_MainWindowFitsTheScreen::normalSizeComesBackBesideMaximized()
{
    firstStartSettings();
    const QRect normal(40, 30, 720, 520);
    {
        MainWindowImpl window;
        window.setWindowState(Qt::WindowNoState);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(normal);
        QTRY_COMPARE(window.geometry(), normal);
        window.setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(window.isMaximized());
        window.saveIni(0);
    }
    QSettings settings;
    QVERIFY(settings.value("mainwindowstate0/maximized").toBool());
    QVERIFY(settings.contains("mainwindowstate0/state"));

    MainWindowImpl window;
    QVERIFY(window.windowState() & Qt::WindowMaximized);
    QCOMPARE(window.normalGeometry().size(), normal.size());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.isMaximized());
    window.setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(window.size(), normal.size());
}

int main(int argc, char *argv[])
{
    return runWithNoHost<tst_MainWindowFitsTheScreen>(argc, argv);
}

#include "tst_MainWindowFitsTheScreen.moc"
