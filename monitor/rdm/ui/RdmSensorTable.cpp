/*
 * Builds a panel with three refresh buttons above a sortable table and passes the user's choices
 * on to the model. Data runs from RdmSensorTableModel through a sorting proxy to the view, so a
 * row number in the view need not be the model's. Actions on the selection therefore go through
 * getSelectedIndexes(), which translates the cells back before the model sees them. The buttons
 * and the Poll entries of the context menu end in short slots that only forward to the model.
 */
#include "RdmSensorTable.h"

#include "RdmSensorTableModel.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int kDefaultWidth = 400;
constexpr int kDefaultHeight = 300;
constexpr int kNarrow = 30;
constexpr int kValueWidth = 64;
} // namespace

RdmSensorTable::RdmSensorTable(RdmControl *control, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RdmSensorTable"));
    resize(kDefaultWidth, kDefaultHeight);
    setWindowTitle(tr("Form"));
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // The expanding spacer is added first and takes up the free width, which pushes the buttons to
    // the far end of the row.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto button = [this, horizontalLayout](const char *name, const QString &text, const QString &tip) {
        auto *b = new QPushButton(QIcon(QStringLiteral(":/action_icon/refresh_black_icon")), text, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        horizontalLayout->addWidget(b);
        return b;
    };
    m_refreshAllButton = button("refreshAllButton", tr("All"), tr("Refresh all"));
    m_refreshSelectedButton = button("refreshSelectedButton", tr("Selected"), tr("Refresh selected"));
    m_refreshPollingButton = button("refreshPollingButton", tr("Polling"), tr("Refresh polling"));
    verticalLayout->addLayout(horizontalLayout);
    m_tableView = new QTableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    // With whole rows selected, each of them includes its Poll cell, the one the model's selection
    // methods look for.
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalLayout->addWidget(m_tableView);

    // The model gets no parent, so the destructor has to delete it.
    m_model = new RdmSensorTableModel(control, nullptr);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_tableView->setModel(m_proxy);

    QHeaderView *header = m_tableView->horizontalHeader();
    header->setVisible(true);
    header->setSectionsMovable(true);
    header->setSortIndicatorShown(true);
    // Set before sorting is switched on, because setSortingEnabled(true) sorts at once by the
    // indicator's column and order.
    header->setSortIndicator(RdmSensorTableModel::ColUid, Qt::AscendingOrder);
    for (int column : {RdmSensorTableModel::ColPoll, RdmSensorTableModel::ColUdp, RdmSensorTableModel::ColMail,
                       RdmSensorTableModel::ColId})
        m_tableView->setColumnWidth(column, kNarrow);
    m_tableView->setColumnWidth(RdmSensorTableModel::ColUid, 150);
    m_tableView->setColumnWidth(RdmSensorTableModel::ColLabel, 100);
    m_tableView->setColumnWidth(RdmSensorTableModel::ColDmx, 40);
    m_tableView->setColumnWidth(RdmSensorTableModel::ColDescription, 180);
    m_tableView->setColumnWidth(RdmSensorTableModel::ColUnit, 150);
    // Relies on the constants from ColMinRange to ColMaxAlarm being consecutive; a column inserted
    // between them gets this width too.
    for (int column = RdmSensorTableModel::ColMinRange; column <= RdmSensorTableModel::ColMaxAlarm; ++column)
        m_tableView->setColumnWidth(column, kValueWidth);
    m_tableView->setSortingEnabled(true);
    connect(header, &QHeaderView::sectionClicked, m_tableView,
            [this](int column) { m_tableView->sortByColumn(column, m_tableView->horizontalHeader()->sortIndicatorOrder()); });
    m_tableView->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tableView->verticalHeader()->setVisible(false);
    m_proxy->sort(RdmSensorTableModel::ColUid, Qt::AscendingOrder);

    connect(m_refreshAllButton, &QPushButton::clicked, this, &RdmSensorTable::refreshAllSensorValues);
    connect(m_refreshSelectedButton, &QPushButton::clicked, this, &RdmSensorTable::refreshSelectedSensorValues);
    connect(m_refreshPollingButton, &QPushButton::clicked, this, &RdmSensorTable::refreshPollingSensorValues);
}

RdmSensorTable::~RdmSensorTable()
{
    // Taken down from the reader to the source: the view lets go of the proxy, then the proxy
    // goes, then the model it reads from. Deleting the proxy here also takes it off this widget's
    // list of children.
    m_tableView->setModel(nullptr);
    delete m_proxy;
    delete m_model;
}

QModelIndexList RdmSensorTable::getSelectedIndexes() const
{
    // The view knows only proxy positions. After sorting, its first row may be the model's row 7,
    // so unmapped indexes would address other sensors.
    QModelIndexList indexes;
    for (const QModelIndex &index : m_tableView->selectionModel()->selectedIndexes())
        indexes.append(m_proxy->mapToSource(index));
    return indexes;
}

QMenu *RdmSensorTable::buildContextMenu()
{
    auto *menu = new QMenu(this);
    // Without a selection the menu is returned empty, not null.
    if (m_tableView->selectionModel()->hasSelection()) {
        QMenu *poll = menu->addMenu(tr("Poll"));
        connect(poll->addAction(tr("On")), &QAction::triggered, this, &RdmSensorTable::pollOn);
        connect(poll->addAction(tr("Off")), &QAction::triggered, this, &RdmSensorTable::pollOff);
    }
    return menu;
}

void RdmSensorTable::contextMenuEvent(QContextMenuEvent *)
{
    QMenu *menu = buildContextMenu();
    // Blocks until the popup closes; the slot of a chosen action has run by then, so the menu can
    // be deleted right after.
    menu->exec(QCursor::pos());
    delete menu;
}

void RdmSensorTable::refreshAllSensorValues()
{
    m_model->refreshAllSensorValues();
}

void RdmSensorTable::refreshSelectedSensorValues()
{
    m_model->refreshSelectedSensorValues(getSelectedIndexes());
}

void RdmSensorTable::refreshPollingSensorValues()
{
    m_model->refeshPolledSensorValues();
}

void RdmSensorTable::pollOn()
{
    // The indexes are collected before the call, because setPolling() resets the model and the
    // view loses its selection.
    m_model->setPolling(getSelectedIndexes(), true);
}

void RdmSensorTable::pollOff()
{
    m_model->setPolling(getSelectedIndexes(), false);
}
