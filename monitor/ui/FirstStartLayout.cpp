#include "FirstStartLayout.h"

#include <QAbstractItemView>
#include <QDockWidget>
#include <QEvent>
#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QTableView>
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
    if (const auto *table = qobject_cast<const QTableView *>(view))
        return table->verticalHeader()->defaultSectionSize();
    const int measured = view->model() && view->model()->rowCount() > 0 ? view->sizeHintForRow(0) : -1;
    return measured > 0 ? measured : qMax(view->fontMetrics().height(), kRowIcon) + kRowPadding;
}
} // namespace

FirstStartLayout::FirstStartLayout(QMainWindow *window)
    : QObject(window)
    , m_window(window)
{
    if (const QScreen *screen = window->screen()) {
        // The size it has when not maximized; a move or resize would end the maximized state.
        const Qt::WindowStates states = window->windowState();
        const QRect available = screen->availableGeometry();
        const QSize size = available.size() * kScreenShare;
        window->resize(size);
        window->move(available.center() - QPoint(size.width() / 2, size.height() / 2));
        window->setWindowState(states);
    }
    window->installEventFilter(this);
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

void FirstStartLayout::widen(QDockWidget *left, QDockWidget *right)
{
    m_left = left;
    m_right = right;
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

void FirstStartLayout::arrange()
{
    if (m_rounds == 0 && m_left && m_right && m_window->centralWidget()) {
        const int spare = m_window->centralWidget()->width() - m_window->centralWidget()->minimumSizeHint().width();
        if (spare > 0)
            m_window->resizeDocks({m_left, m_right}, {m_left->width() + spare / 2, m_right->width() + spare - spare / 2},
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
