#include "ArtNetLogWidget.h"

#include "ArtNetLogModel.h"
#include "ui_ArtNetLogWidget.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QSortFilterProxyModel>

ArtNetLogWidget::ArtNetLogWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ArtNetLogWidgetClass)
{
    ui->setupUi(this);
    m_model = new ArtNetLogModel(this);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    ui->artNetLogTreeView->setModel(m_proxy);

    QHeaderView *header = ui->artNetLogTreeView->header();
    header->setStretchLastSection(true);
    header->setSectionsMovable(true);
    header->resizeSection(0, 150);
    header->resizeSection(1, 100);
    header->resizeSection(2, 120);
    header->resizeSection(3, 150);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(0, Qt::DescendingOrder);

    ui->artNetLogTreeView->setSortingEnabled(true);
    ui->artNetLogTreeView->setUniformRowHeights(true);
    connect(header, &QHeaderView::sectionClicked, ui->artNetLogTreeView,
            [this](int column) { ui->artNetLogTreeView->sortByColumn(column, ui->artNetLogTreeView->header()->sortIndicatorOrder()); });

    // Newest on top; the time column sorts as its "dd/MM/yy - hh:mm:ss" text.
    m_proxy->sort(0, Qt::DescendingOrder);
}

ArtNetLogWidget::~ArtNetLogWidget()
{
    delete ui;
}

QTreeView *ArtNetLogWidget::view() const
{
    return ui->artNetLogTreeView;
}

void ArtNetLogWidget::clearLog()
{
    m_model->clearLog();
}

void ArtNetLogWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu;
    QAction *clear = menu.addAction(QIcon(QStringLiteral(":/action_icon/clear_icon")), tr("Clear"));
    connect(clear, &QAction::triggered, this, &ArtNetLogWidget::clearLog);
    menu.exec(QCursor::pos());
    event->accept();
}
