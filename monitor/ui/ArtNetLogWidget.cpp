#include "ArtNetLogWidget.h"

#include "ArtNetLogItem.h"
#include "ArtNetLogModel.h"
#include "ui_ArtNetLogWidget.h"

#include <QContextMenuEvent>
#include <QDateTime>
#include <QStyle>
#include <QHeaderView>
#include <QMenu>
#include <QSortFilterProxyModel>

namespace {
// The time column's width where the font needs no more.
constexpr int kTimeColumnWidth = 150;
// Room for the sort arrow and a gap to the next column.
constexpr int kTimeColumnSlack = 8;
} // namespace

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
    header->resizeSection(0, qMax(kTimeColumnWidth, timeColumnWidth()));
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

int ArtNetLogWidget::timeColumnWidth() const
{
    // A whole time stamp in the view's font, with the cell's margins and
    // the tree's indentation: a fixed width cuts it off in larger fonts.
    const QTreeView *view = ui->artNetLogTreeView;
    const QString sample = QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)).toString(ArtNetLogItem::timeFormat());
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return view->fontMetrics().horizontalAdvance(sample) + 2 * margin + (view->rootIsDecorated() ? view->indentation() : 0)
           + kTimeColumnSlack;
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
