#include "FirstStartLayout.h"

#include <QAbstractItemView>
#include <QDockWidget>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QTreeView>
#include <QTimer>

namespace {
// Share of the screen's free area the window takes (when it is not maximized).
constexpr qreal kScreenShare = 0.9;
// A list row without rows to measure yet: the text line and its cell padding.
constexpr int kRowPadding = 8;
constexpr int kRowIcon = 16;
constexpr int kRounds = 3;

int rowHeight(const QAbstractItemView *view)
{
    if (const auto *table = qobject_cast<const QTableView *>(view)) {
        // The style may make rows taller than the size asked for.
        if (table->model() && table->model()->rowCount() > 0 && table->rowHeight(0) > 0)
            return table->rowHeight(0);
        return qMax(table->verticalHeader()->defaultSectionSize(), table->verticalHeader()->minimumSectionSize());
    }
    const int measured = view->model() && view->model()->rowCount() > 0 ? view->sizeHintForRow(0) : -1;
    return measured > 0 ? measured : qMax(view->fontMetrics().height(), kRowIcon) + kRowPadding;
}
} // namespace

FirstStartLayout::FirstStartLayout(QMainWindow *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

void FirstStartLayout::sizeWindow()
{
    QMainWindow *window = m_window;
    if (const QScreen *screen = window->screen()) {
        // The size it has when not maximized; a move or resize would end the maximized state.
        const Qt::WindowStates states = window->windowState();
        const QRect available = screen->availableGeometry();
        const QSize size = available.size() * kScreenShare;
        // The docks just stacked make the smallest size smaller than the
        // one the layout last set.
        if (QLayout *layout = window->layout())
            layout->activate();
        window->resize(size);
        window->move(available.center() - QPoint(size.width() / 2, size.height() / 2));
        window->setWindowState(states);
    }
}

void FirstStartLayout::addList(QDockWidget *dock, QAbstractItemView *view)
{
    if (dock && view)
        m_lists.append({dock, view});
}

void FirstStartLayout::stack(const QList<QDockWidget *> &docks)
{
    QDockWidget *first = nullptr;
    for (QDockWidget *dock : docks) {
        if (!dock)
            continue;
        if (first)
            m_window->tabifyDockWidget(first, dock);
        else
            first = dock;
    }
    if (first)
        first->raise();
}

void FirstStartLayout::widen(const QList<QDockWidget *> &left, const QList<QDockWidget *> &right)
{
    m_left.clear();
    m_right.clear();
    for (QDockWidget *dock : left) {
        if (dock)
            m_left << dock;
    }
    for (QDockWidget *dock : right) {
        if (dock)
            m_right << dock;
    }
}

int FirstStartLayout::widthNeeded(const QList<QPointer<QDockWidget>> &column) const
{
    int needed = 0;
    for (const QPointer<QDockWidget> &dock : column) {
        if (dock && !dock->isFloating())
            needed = qMax(needed, widthNeeded(dock));
    }
    return needed;
}

bool FirstStartLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show) {
        m_window->removeEventFilter(this);
        // After the show the docks have their first sizes to start from.
        QTimer::singleShot(0, this, &FirstStartLayout::arrange);
    }
    return QObject::eventFilter(watched, event);
}

int FirstStartLayout::widthNeeded(const QDockWidget *dock) const
{
    int needed = 0;
    // A list shows all its columns whole: its chrome around the viewport
    // and every column at its natural width (the stretched last one at what
    // its head and cells ask for).
    for (const List &list : m_lists) {
        if (list.dock != dock || !list.view)
            continue;
        const QHeaderView *header = nullptr;
        if (const auto *table = qobject_cast<const QTableView *>(list.view.data()))
            header = table->horizontalHeader();
        else if (const auto *tree = qobject_cast<const QTreeView *>(list.view.data()))
            header = tree->header();
        if (!header || header->count() == 0)
            continue;
        int columns = 0;
        const int last = header->logicalIndex(header->count() - 1);
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const int natural = qMax(header->sectionSizeHint(section), list.view->sizeHintForColumn(section));
            columns += section == last && header->stretchLastSection() ? natural
                                                                       : qMax(header->sectionSize(section), natural);
        }
        needed = qMax(needed, dock->width() - list.view->viewport()->width() + columns);
    }
    // Docks tabbed together show every title whole, with room for a count
    // in a title to grow by a digit or two.
    for (const QTabBar *bar : m_window->findChildren<QTabBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!bar->isVisible())
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabText(i) == dock->windowTitle()) {
                needed = qMax(needed, bar->sizeHint().width() + bar->fontMetrics().horizontalAdvance(QStringLiteral("00")));
                break;
            }
        }
    }
    return needed;
}

void FirstStartLayout::arrange()
{
    QDockWidget *left = m_left.isEmpty() ? nullptr : m_left.first().data();
    QDockWidget *right = m_right.isEmpty() ? nullptr : m_right.first().data();
    if (m_rounds == 0 && left && right && m_window->centralWidget()) {
        int spare = m_window->centralWidget()->width() - m_window->centralWidget()->minimumSizeHint().width();
        // The left side first (the universe list's columns), then the right
        // (its tab titles); what is left, half and half.
        const int toLeft = qBound(0, widthNeeded(m_left) - left->width(), qMax(spare, 0));
        spare -= toLeft;
        const int toRight = qBound(0, widthNeeded(m_right) - right->width(), qMax(spare, 0));
        spare = qMax(spare - toRight, 0);
        if (toLeft + toRight + spare > 0)
            m_window->resizeDocks({left, right},
                                  {left->width() + toLeft + spare / 2, right->width() + toRight + spare - spare / 2},
                                  Qt::Horizontal);
    }
    QList<QDockWidget *> docks;
    QList<int> heights;
    for (const List &list : qAsConst(m_lists)) {
        if (!list.dock || !list.view || list.dock->isFloating() || !list.dock->isVisible())
            continue;
        const int missing = kRows * rowHeight(list.view) - list.view->viewport()->height();
        if (missing > 0) {
            docks << list.dock;
            heights << list.dock->height() + missing;
        }
    }
    // The docks get what the others can give; a scroll bar that comes or
    // goes changes what a list shows. A few rounds settle it.
    if (!docks.isEmpty() && ++m_rounds < kRounds) {
        m_window->resizeDocks(docks, heights, Qt::Vertical);
        QTimer::singleShot(0, this, &FirstStartLayout::arrange);
        return;
    }
    deleteLater();
}
