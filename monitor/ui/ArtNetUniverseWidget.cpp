/*
 * Shows the universe model in a table through a sorting proxy and carries out the user's actions
 * on the selected rows. The selection is in proxy rows, so selectedSourceRows() maps it back
 * before the model is asked for an item. viewDmxValues() puts each new level view into a floating
 * dock of its own, and closeViewOnClear later tells those docks to go. The widget finds its own
 * dock and the main window by walking up its parents, so it relies on sitting two levels below the
 * dock.
 */
#include "ArtNetUniverseWidget.h"

#include "ArtNetUniverseItem.h"
#include "ArtNetUniverseModel.h"
#include "DockWindow.h"
#include "Preferences.h"
#include "UniverseDmxView.h"
#include "WindowPlacement.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QTableView>

namespace {
constexpr int kRowHeight = 17;
// Rows measured to size a column to its contents (Qt measures 1,000 by
// default, on every resize, which thousands of universes arriving at once
// make often); the visible rows and those near them.
constexpr int kSizedRows = 100;
}

ArtNetUniverseWidget::ArtNetUniverseWidget(NetworkDeviceData *store, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ArtNetUniverseWidgetClass"));
    resize(400, 304);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("hboxLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tableView = new QTableView(this);
    m_tableView->setObjectName(QStringLiteral("artNetUniverseTableView"));
    m_tableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setShowGrid(false);
    m_tableView->verticalHeader()->setDefaultSectionSize(kRowHeight);
    layout->addWidget(m_tableView);

    m_model = new ArtNetUniverseModel(store, this);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_tableView->setModel(m_proxy);

    QHeaderView *header = m_tableView->horizontalHeader();
    header->setStretchLastSection(true);
    header->setSectionsMovable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(0, Qt::DescendingOrder);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setResizeContentsPrecision(kSizedRows);
    // Rows keep the fixed height set above, so none has to be measured when universes arrive.
    m_tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tableView->verticalHeader()->hide();

    // The order the header's indicator shows after the click.
    connect(header, &QHeaderView::sectionClicked, m_tableView,
            [this, header](int column) { m_tableView->sortByColumn(column, header->sortIndicatorOrder()); });
    // Sorting is not enabled on the view itself, so the indicator set above only draws the arrow.
    // This call gives the list its first order, and the proxy keeps to it as rows arrive.
    m_proxy->sort(0, Qt::DescendingOrder);

    connect(m_tableView, &QTableView::doubleClicked, this, &ArtNetUniverseWidget::handleDoubleClick);
    connect(m_model, &ArtNetUniverseModel::universeCountChanged, this, &ArtNetUniverseWidget::universeCountChanged);

    // Read once here; every dock opened later gets this value.
    m_dockable = Preferences::instance()
                     ->getPref(QStringLiteral("DmxView"), QStringLiteral("DmxViewPref"), QStringLiteral("dockableDmxView"))
                     .toBool();
}

ArtNetUniverseWidget::~ArtNetUniverseWidget() = default;

void ArtNetUniverseWidget::universeCountChanged(int count)
{
    QWidget *parent = parentWidget();
    // With fewer than two ancestors there is no dock to rename and the count is dropped.
    if (QWidget *grandparent = parent ? parent->parentWidget() : nullptr)
        grandparent->setWindowTitle(tr("ArtNet Universes (%1)").arg(count));
}

QList<QModelIndex> ArtNetUniverseWidget::selectedSourceRows() const
{
    QList<QModelIndex> rows;
    const QModelIndexList selected = m_tableView->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
        // Whole rows are selected, so each one comes with an index for every column. Keeping
        // column 0 yields each row once: three selected rows give twelve indexes and three
        // results.
        if (index.column() == 0)
            rows << m_proxy->mapToSource(index);
    }
    return rows;
}

void ArtNetUniverseWidget::viewDmxValues()
{
    QWidget *parent = parentWidget();
    QWidget *grandparent = parent ? parent->parentWidget() : nullptr;
    // Null when the widget is not docked in a main window; the docks below are then created
    // without a parent and are not added to a dock area.
    auto *mainWindow = qobject_cast<QMainWindow *>(grandparent ? grandparent->parentWidget() : nullptr);
    for (const QModelIndex &index : selectedSourceRows()) {
        ArtNetUniverseItem *item = m_model->getArtNetUniverseItem(index);
        if (!item)
            continue;
        UniverseDmxView *view = item->viewDmx();
        // Null means that the universe already had a view, which viewDmx() has just shown, so no
        // second dock is made.
        if (!view)
            continue;
        auto *dock = new DockWindow(tr("%1 :: universe %2").arg(item->getIp().toString()).arg(item->getUniverseNo()),
                                    mainWindow, {}, true, true);
        dock->setObjectName(QStringLiteral("universe_%1").arg(item->getUniverseNo()));
        dock->addWidget(view);
        if (mainWindow)
            mainWindow->addDockWidget(Qt::TopDockWidgetArea, dock);
        dock->setFloating(true);
        dock->setDockable(m_dockable);
        // At the mouse, but whole on the screen.
        WindowPlacement::placeAt(dock, QCursor::pos());
        dock->show();
        // The dock is the receiver, so Qt drops the connection by itself if the user's dock is
        // destroyed before the list is cleared.
        connect(this, &ArtNetUniverseWidget::closeViewOnClear, dock, &QObject::deleteLater);
    }
}

// Clears only the packet count shown in the tool tip. The frame counter behind the rate runs on,
// so a reset does not make a universe look silent.
void ArtNetUniverseWidget::resetCounters()
{
    for (const QModelIndex &index : selectedSourceRows()) {
        if (ArtNetUniverseItem *item = m_model->getArtNetUniverseItem(index))
            item->resetPacketCount();
    }
}

void ArtNetUniverseWidget::clearAllUniverses()
{
    // Comes first, but only schedules the docks for deletion: they still exist while the model
    // removes its rows, and go when control returns to the event loop.
    emit closeViewOnClear();
    m_model->clearAllUniverses();
}

// The clicked index is ignored; the selection decides, so every selected row gets its view.
void ArtNetUniverseWidget::handleDoubleClick(QModelIndex)
{
    viewDmxValues();
}

QMenu *ArtNetUniverseWidget::createContextMenu()
{
    auto *menu = new QMenu(this);
    // The menu is the parent of all three actions, so those left out of it below are still deleted
    // with it.
    auto *view = new QAction(QIcon(QStringLiteral(":/action_icon/values_icon")), tr("View DMX"), menu);
    auto *clear = new QAction(QIcon(QStringLiteral(":/action_icon/clear_icon")), tr("Clear"), menu);
    auto *reset = new QAction(tr("Reset counters"), menu);
    connect(view, &QAction::triggered, this, &ArtNetUniverseWidget::viewDmxValues);
    connect(clear, &QAction::triggered, this, &ArtNetUniverseWidget::clearAllUniverses);
    connect(reset, &QAction::triggered, this, &ArtNetUniverseWidget::resetCounters);
    // These two act on selected rows and would do nothing without any; Clear concerns the whole
    // list and is offered in either case.
    if (m_tableView->selectionModel()->hasSelection()) {
        menu->addAction(view);
        menu->addAction(reset);
    }
    menu->addAction(clear);
    return menu;
}

void ArtNetUniverseWidget::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    QMenu *menu = createContextMenu();
    // Blocks until the menu is closed, which is why it can be deleted straight afterwards.
    menu->exec(QCursor::pos());
    delete menu; // its actions go with it
}
