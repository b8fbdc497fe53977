/*
 * Joins the device tree model, a sort proxy and the tree view, and translates between the view's
 * proxy indexes and the model's own. Double clicks and context menu events start from proxy
 * indexes, are mapped to the source and end in the model's doubleClicked or rightClicked. The
 * device count runs the other way, from the model to a window title two parents up. The
 * constructor builds the chain from model to proxy to view, and the destructor takes it apart from
 * the view's end.
 */
#include "TessaraDeviceWidget.h"

#include "DeviceTreeView.h"
#include "NetworkDeviceData.h"
#include "TessaraDeviceModel.h"
#include "ui_TessaraDeviceWidget.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QShortcut>
#include <QSortFilterProxyModel>

TessaraDeviceWidget::TessaraDeviceWidget(NetworkDeviceData *store, QWidget *parent)
    : QWidget(parent)
    , m_model(new TessaraDeviceModel(store, nullptr))
    , m_proxy(new QSortFilterProxyModel(this))
    , ui(new Ui::TessaraDeviceWidget)
{
    ui->setupUi(this);
    m_proxy->setSourceModel(m_model);
    ui->treeView->setModel(m_proxy);

    QHeaderView *header = ui->treeView->header();
    header->setVisible(true);
    header->setStretchLastSection(true);
    header->setSectionsMovable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(0, Qt::AscendingOrder);
    // Sections come from the model's columns, so the resize has to follow setModel; ahead of it
    // column 0 would not exist and the call would do nothing.
    header->resizeSection(0, 240);

    // Every row is one line of text beside a small icon. Without this the
    // view measures each changed row, which for the store's periodic refresh
    // of thousands of devices took seconds.
    ui->treeView->setUniformRowHeights(true);
    ui->treeView->setSortingEnabled(true);
    connect(header, &QHeaderView::sectionClicked, ui->treeView,
            [this](int column) { ui->treeView->sortByColumn(column, ui->treeView->header()->sortIndicatorOrder()); });
    m_proxy->sort(0, Qt::AscendingOrder);

    connect(m_model, &TessaraDeviceModel::devCountChanged, this, &TessaraDeviceWidget::devCountChanged);

    m_expandShortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_A, Qt::SHIFT | Qt::Key_N, Qt::SHIFT | Qt::Key_D),
                                     this, nullptr, nullptr, Qt::WindowShortcut);
    connect(m_expandShortcut, &QShortcut::activated, ui->treeView, &QTreeView::expandAll);
    m_collapseShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_N, Qt::CTRL | Qt::Key_D),
                                       this, nullptr, nullptr, Qt::WindowShortcut);
    connect(m_collapseShortcut, &QShortcut::activated, ui->treeView, &QTreeView::collapseAll);

    connect(ui->treeView, &QTreeView::doubleClicked, this, &TessaraDeviceWidget::devDoubleClicked);
}

TessaraDeviceWidget::~TessaraDeviceWidget()
{
    delete m_expandShortcut;
    delete m_collapseShortcut;
    // The view goes with the form's widgets when this widget dies; it must not
    // outlive its models in between.
    ui->treeView->setModel(nullptr);
    delete ui;
    // The proxy goes before the model it reads. The model was created without a parent, so this
    // destructor has to delete it.
    delete m_proxy;
    delete m_model;
}

DeviceTreeView *TessaraDeviceWidget::treeView() const
{
    return ui->treeView;
}

QModelIndexList TessaraDeviceWidget::getSelectedIndexes() const
{
    const QItemSelectionModel *selection = ui->treeView->selectionModel();
    if (!selection)
        return {};
    // Yields one index per selected cell, not per row: a fully selected row of three columns gives
    // three indexes.
    return m_proxy->mapSelectionToSource(selection->selection()).indexes();
}

void TessaraDeviceWidget::devCountChanged(int count)
{
    // The title belongs to the grandparent, looked up at each call; with fewer than two ancestors
    // the count is dropped.
    QWidget *container = parentWidget();
    QWidget *dock = container ? container->parentWidget() : nullptr;
    if (dock)
        dock->setWindowTitle(tr("Network Devices (%1)").arg(count));
}

void TessaraDeviceWidget::devDoubleClicked(const QModelIndex &index)
{
    m_model->doubleClicked(m_proxy->mapToSource(index));
}

void TessaraDeviceWidget::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndexList selected = getSelectedIndexes();
    const QItemSelectionModel *selection = ui->treeView->selectionModel();
    // The hook runs for the first selected index, which need not be the item under the pointer.
    // With nothing selected the event is still accepted, so it does not travel on to the parent.
    if (selection && selection->hasSelection() && !selected.isEmpty())
        m_model->rightClicked(selected.first());
    event->accept();
}

void TessaraDeviceWidget::changeEvent(QEvent *)
{
    // Deliberately not passed on.
}
