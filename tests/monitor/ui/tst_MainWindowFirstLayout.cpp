// What a new user sees of the main window: the first start's size and dock
// layout, separators that drag, the layout kept for the next start, and the
// RDM tool dialogs at the size of their panels.
#include "FirstStartSettings.h"
#include "NoHostTestMain.h"

#include "ArtNetUniverseWidget.h"
#include "DockWindow.h"
#include "FirstStartLayout.h"
#include "GlobalVar.h"
#include "MainWindowImpl.h"
#include "ModalAnswer.h"
#include "NetworkDeviceData.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "RdmDevice.h"
#include "RdmDeviceControlWidget.h"
#include "RdmDeviceData.h"
#include "RdmDeviceTreeWidget.h"
#include "RdmStatusMsgWidget.h"
#include "TestArtifacts.h"
#include "UniverseTestData.h"

#include <QDialog>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTreeView>

namespace {

constexpr int kDevices = 10;
constexpr int kUniverses = 8;
constexpr int kRows = 8;
constexpr int kDrag = 100;
const QSize kWindowSize(1280, 800);

// Rows of the view whose whole height lies inside its viewport.
int wholeRowsShown(const QAbstractItemView *view)
{
    int rows = 0;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        if (rect.isValid() && view->viewport()->rect().contains(rect.adjusted(0, 0, 0, -1)))
            ++rows;
    }
    return rows;
}

// Larger than the offscreen screen: resized once the window exists, as
// the platform fits a new window into its screen.
void showAt1280x800(MainWindowImpl &window)
{
    window.setWindowState(Qt::WindowNoState);
    window.show();
    window.resize(kWindowSize);
}

QTreeView *rdmList(const MainWindowImpl &window)
{
    return qobject_cast<RdmDeviceTreeWidget *>(window.rdmDevicesDock()->getWidget())->treeView();
}

QTableView *universeList(const MainWindowImpl &window)
{
    return qobject_cast<ArtNetUniverseWidget *>(window.artNetUniverseDock()->getWidget())->tableView();
}

// A separator of the main window: the gap between two of its parts, the
// first of them above (vertical drag) or left of (horizontal drag) the second.
struct Separator
{
    QString name;
    QWidget *before;
    QWidget *after;
    Qt::Orientation drag;
};

QList<Separator> separators(const MainWindowImpl &window)
{
    // The views on the right share one place as tabs; Network Devices shows.
    return {
        {"RDM devices | docks below", window.rdmDevicesDock(), window.artNetUniverseDock(), Qt::Vertical},
        {"ArtNet Universes | centre", window.artNetUniverseDock(), window.centralWidget(), Qt::Horizontal},
        {"centre | right docks", window.centralWidget(), window.networkDevicesDock(), Qt::Horizontal},
    };
}

// Drags with the mouse from the middle of the gap between the two docks by
// distance pixels (down or right), as a user does. Returns how far the edge
// of the first dock moved.
int dragSeparator(MainWindowImpl &window, const Separator &separator, int distance)
{
    const QRect before = separator.before->geometry();
    const QRect after = separator.after->geometry();
    QPoint start;
    QPoint offset;
    if (separator.drag == Qt::Vertical) {
        const int x = (qMax(before.left(), after.left()) + qMin(before.right(), after.right())) / 2;
        start = QPoint(x, (before.bottom() + after.top()) / 2 + 1);
        offset = QPoint(0, distance);
    } else {
        const int y = (qMax(before.top(), after.top()) + qMin(before.bottom(), after.bottom())) / 2;
        start = QPoint((before.right() + after.left()) / 2 + 1, y);
        offset = QPoint(distance, 0);
    }
    QWindow *handle = window.windowHandle();
    QTest::mouseMove(handle, start);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, start);
    // In steps, as a hand moves.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(handle, start + offset * step / 4);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, start + offset);
    QCoreApplication::processEvents();
    const QRect moved = separator.before->geometry();
    return separator.drag == Qt::Vertical ? moved.bottom() - before.bottom() : moved.right() - before.right();
}

} // namespace

class tst_MainWindowFirstLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstStartUsesTheScreen();
    void firstStartShowsTheLists();
    void separatorsDrag();
    void layoutIsKept();
    void toolDialogsTakeThePanelSize_data();
    void toolDialogsTakeThePanelSize();

private:
    void addDevicesAndUniverses();
};

void tst_MainWindowFirstLayout::initTestCase()
{
    GlobalVar::instance()->parseCommandLine({"TessaraMonitor", "-nohost"});
}

void tst_MainWindowFirstLayout::cleanupTestCase()
{
    MainWindowImpl::shutdownGlobalState();
}

void tst_MainWindowFirstLayout::addDevicesAndUniverses()
{
    RdmDeviceData *registry = GlobalVar::instance()->rdmDeviceData();
    for (quint32 n = 1; n <= kDevices; ++n) {
        const T_Uid uid = T_Uid::fromIds(0x4A00, n);
        auto *device = new RdmDevice(nullptr, 1, 0, uid.toString(), uid);
        registry->addRdmDevice(uid.toString(), device);
    }
    for (quint16 universe = 1; universe <= kUniverses; ++universe)
        GlobalVar::instance()->networkDeviceData()->processArtDmx(dmxFor(universe), QHostAddress("10.0.0.5"), 6454);
}

void tst_MainWindowFirstLayout::firstStartUsesTheScreen()
{
    firstStartSettings();
    MainWindowImpl window;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Maximized, and most of the screen when it is not.
    QVERIFY(window.windowState() & Qt::WindowMaximized);
    QVERIFY2(window.width() >= available.width() * 8 / 10 && window.height() >= available.height() * 8 / 10,
             qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
    QVERIFY(available.contains(window.geometry()));
}

void tst_MainWindowFirstLayout::firstStartShowsTheLists()
{
    firstStartSettings();
    MainWindowImpl window;
    addDevicesAndUniverses();
    showAt1280x800(window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(rdmList(window)->model()->rowCount(), kDevices);
    QTRY_COMPARE(universeList(window)->model()->rowCount(), kUniverses);
    QTRY_VERIFY(!window.findChild<FirstStartLayout *>());
    QTRY_VERIFY2(wholeRowsShown(rdmList(window)) >= kRows,
                 qPrintable(QString::number(wholeRowsShown(rdmList(window)))));
    QTRY_VERIFY2(wholeRowsShown(universeList(window)) >= kRows,
                 qPrintable(QString::number(wholeRowsShown(universeList(window)))));
    // The empty central area takes no more room than it must.
    QVERIFY2(window.centralWidget()->width() <= window.centralWidget()->minimumSizeHint().width() + 2,
             qPrintable(QString::number(window.centralWidget()->width())));
    QVERIFY(window.grab().save(testArtifactPath(QStringLiteral("MainWindowFirstStart.png"))));
    GlobalVar::instance()->rdmDeviceData()->clearData();
    GlobalVar::instance()->networkDeviceData()->clearAllUniverses();
}

void tst_MainWindowFirstLayout::separatorsDrag()
{
    firstStartSettings();
    MainWindowImpl window;
    showAt1280x800(window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The first start's arrangement is done before a hand takes a separator.
    QTRY_VERIFY(!window.findChild<FirstStartLayout *>());
    // Each separator goes 100 pixels one way (the side that has the room)
    // and back.
    for (const Separator &separator : separators(window)) {
        QVERIFY2(separator.before && separator.after, qPrintable(separator.name));
        int direction = -1;
        int moved = dragSeparator(window, separator, -kDrag);
        if (moved != -kDrag) {
            direction = 1;
            moved = dragSeparator(window, separator, kDrag);
        }
        QVERIFY2(moved == direction * kDrag, qPrintable(QStringLiteral("%1: %2").arg(separator.name).arg(moved)));
        const int back = dragSeparator(window, separator, -direction * kDrag);
        QVERIFY2(back == -direction * kDrag, qPrintable(QStringLiteral("%1 back: %2").arg(separator.name).arg(back)));
    }
}

// Once the user has a layout, the next start restores it and arranges
// nothing of its own.
void tst_MainWindowFirstLayout::layoutIsKept()
{
    firstStartSettings();
    {
        MainWindowImpl window;
        QVERIFY(window.findChild<FirstStartLayout *>());
        showAt1280x800(window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!window.findChild<FirstStartLayout *>());
        window.saveIni(0);
    }
    MainWindowImpl window;
    QVERIFY(!window.findChild<FirstStartLayout *>());
}

void tst_MainWindowFirstLayout::toolDialogsTakeThePanelSize_data()
{
    QTest::addColumn<bool>("controlPanel");
    QTest::addColumn<QSize>("panelSize");
    QTest::newRow("Control") << true << QSize(880, 400);
    QTest::newRow("Messages") << false << QSize(530, 300);
}

// Through the device list's own signals, into the real dialog helper: the
// open dialog is read, photographed and closed.
void tst_MainWindowFirstLayout::toolDialogsTakeThePanelSize()
{
    QFETCH(bool, controlPanel);
    QFETCH(QSize, panelSize);
    firstStartSettings();
    MainWindowImpl window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    addDevicesAndUniverses();
    auto *list = qobject_cast<RdmDeviceTreeWidget *>(window.rdmDevicesDock()->getWidget());
    RdmDevice *device = GlobalVar::instance()->rdmDeviceData()->getRdmDevice(0);
    QVERIFY(device);

    QSize dialogSize;
    QSize frame;
    QSize panel;
    QSize margins;
    auto contentOf = [controlPanel](QWidget *dialog) -> QWidget * {
        if (controlPanel)
            return dialog->findChild<RdmDeviceControlWidget *>();
        return dialog->findChild<RdmStatusMsgWidget *>();
    };
    // Read once the dialog shows in its own loop, however late that is.
    ModalAnswer answer(
        [contentOf]() -> QWidget * {
            auto *dialog = qobject_cast<QDialog *>(ModalAnswer::modalWindow());
            return dialog && contentOf(dialog) ? dialog : nullptr;
        },
        [&](QWidget *shown) {
            auto *dialog = static_cast<QDialog *>(shown);
            dialogSize = dialog->size();
            frame = dialog->frameGeometry().size() - dialog->size();
            const QMargins m = dialog->layout()->contentsMargins();
            margins = QSize(m.left() + m.right(), m.top() + m.bottom());
            panel = contentOf(dialog)->size();
            dialog->grab().save(testArtifactPath(controlPanel ? QStringLiteral("ControlPanel.png")
                                                              : QStringLiteral("StatusMessages.png")));
            dialog->reject();
        });
    if (controlPanel)
        emit list->controlPanelRequested({device});
    else
        emit list->statusListRequested(device);
    QVERIFY2(answer.answered(), "the tool dialog did not show");
    // The panel's own size, as far as the screen holds it (the offscreen
    // screen is 800 x 600).
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // The window's frame, too, stays on the screen.
    QCOMPARE(dialogSize, (panelSize + margins).boundedTo(screen - frame));
    QCOMPARE(panel, dialogSize - margins);
    GlobalVar::instance()->rdmDeviceData()->clearData();
    GlobalVar::instance()->networkDeviceData()->clearAllUniverses();
}

int main(int argc, char *argv[])
{
    return runWithNoHost<tst_MainWindowFirstLayout>(argc, argv);
}

#include "tst_MainWindowFirstLayout.moc"
