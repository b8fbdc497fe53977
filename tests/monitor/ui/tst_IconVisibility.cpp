// Every icon the user meets in the menus, tool bars, context menus and
// preference pages must show on the day style's light background and on the
// night style's dark one. An icon drawn in a single dark colour vanishes at
// night: these tests paint each one over both backgrounds and count the
// pixels that stand out.
#include "FirstStartSettings.h"
#include "NoHostTestMain.h"

#include "DockWindow.h"
#include "GlobalVar.h"
#include "MainWindowImpl.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "PromptQueue.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmDeviceTreeModel.h"
#include "RdmDeviceTreeWidget.h"

#include <QDirIterator>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeView>

#include <cmath>
#include <memory>

namespace {

constexpr int kIconSide = 24;
// WCAG asks 3:1 of graphics against their background; a little less still
// reads as a shape.
constexpr double kMinimumContrast = 2.5;
// Share of the icon's square that must stand out (a 16 x 16 glyph centred in
// 24 x 24 covers much less than its square).
constexpr double kMinimumVisibleShare = 0.04;

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Share of the icon's square whose pixels, painted over background, stand
// out from it.
double visibleShare(const QIcon &icon, const QColor &background)
{
    QImage image(kIconSide, kIconSide, QImage::Format_ARGB32);
    image.fill(background);
    {
        QPainter painter(&image);
        icon.paint(&painter, image.rect());
    }
    int visible = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (contrast(QColor(image.pixel(x, y)), background) >= kMinimumContrast)
                ++visible;
    return double(visible) / (image.width() * image.height());
}

struct NamedIcon
{
    QString name;
    QIcon icon;
};

void collectMenu(const QMenu *menu, const QString &path, QList<NamedIcon> *icons)
{
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString name = path + QLatin1Char('/') + action->text();
        if (!action->icon().isNull())
            icons->append({name, action->icon()});
        if (action->menu())
            collectMenu(action->menu(), name, icons);
    }
}

} // namespace

class tst_IconVisibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void iconsShowInBothStyles();
    void preferencePagesHaveIcons();

private:
    std::unique_ptr<PromptQueue> m_prompts;
};

void tst_IconVisibility::initTestCase()
{
    m_prompts = std::make_unique<PromptQueue>();
    GlobalVar::instance()->parseCommandLine({"TessaraMonitor", "-nohost"});
    firstStartSettings();
}

void tst_IconVisibility::cleanupTestCase()
{
    m_prompts.reset();
    MainWindowImpl::shutdownGlobalState();
}

void tst_IconVisibility::iconsShowInBothStyles()
{
    MainWindowImpl window;
    QList<NamedIcon> icons;
    for (QAction *top : window.menuBar()->actions())
        if (top->menu())
            collectMenu(top->menu(), top->text(), &icons);
    for (const QToolBar *bar : window.findChildren<QToolBar *>())
        for (QAction *action : bar->actions())
            if (!action->icon().isNull())
                icons.append({bar->windowTitle() + QLatin1Char('/') + action->text(), action->icon()});

    // The device list's context menu, for one selected device.
    auto *list = qobject_cast<RdmDeviceTreeWidget *>(window.rdmDevicesDock()->getWidget());
    QVERIFY(list);
    const T_Uid uid = T_Uid::fromIds(0x4A00, 1);
    auto *device = new RdmDevice(nullptr, 1, 0, uid.toString(), uid);
    GlobalVar::instance()->rdmDeviceData()->addRdmDevice(uid.toString(), device);
    QTRY_COMPARE(list->model()->rowCount(), 1);
    list->treeView()->selectionModel()->select(list->proxy()->index(0, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    std::unique_ptr<QMenu> context(list->buildContextMenu(list->getSelectedIndexes(), true));
    collectMenu(context.get(), QStringLiteral("RDM context menu"), &icons);

    // Every action image of the program, the context menu's entries for
    // parameters a device may or may not list ("Lock state", "Set lock pin")
    // among them.
    for (const QString &prefix : {QStringLiteral(":/action_icon"), QStringLiteral(":/rdm_icon")}) {
        QDirIterator it(prefix);
        while (it.hasNext()) {
            const QString path = it.next();
            icons.append({path, QIcon(path)});
        }
    }
    // The entries of the preferences dialog.
    auto *pages = Preferences::instance()->dialog()->findChild<QTableWidget *>(QStringLiteral("itemTable"));
    QVERIFY(pages);
    for (int row = 0; row < pages->rowCount(); ++row)
        icons.append({QStringLiteral("Preferences/") + pages->item(row, 0)->text(), pages->item(row, 0)->icon()});
    QVERIFY(icons.size() > 40);

    // Each style's backgrounds: menus and tool bars on Window, lists on Base.
    QStringList failures;
    for (int pass = 0; pass < 2; ++pass) {
        const QPalette palette = QApplication::palette();
        const QString style = GlobalVar::instance()->getDayStyle() ? QStringLiteral("day") : QStringLiteral("night");
        for (const QColor &background : {palette.color(QPalette::Window), palette.color(QPalette::Base)}) {
            for (const NamedIcon &named : qAsConst(icons)) {
                const double share = visibleShare(named.icon, background);
                if (share < kMinimumVisibleShare)
                    failures << QStringLiteral("%1 on %2 %3: %4").arg(named.name, style, background.name()).arg(share);
            }
        }
        window.toggleStyle();
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    GlobalVar::instance()->rdmDeviceData()->clearData();
}

void tst_IconVisibility::preferencePagesHaveIcons()
{
    auto *table = Preferences::instance()->dialog()->findChild<QTableWidget *>(QStringLiteral("itemTable"));
    QVERIFY(table);
    QVERIFY(table->rowCount() >= 5);
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *item = table->item(row, 0);
        QVERIFY(item);
        QVERIFY2(!item->icon().isNull(), qPrintable(item->text()));
    }
}

int main(int argc, char *argv[])
{
    return runWithNoHost<tst_IconVisibility>(argc, argv);
}

#include "tst_IconVisibility.moc"
