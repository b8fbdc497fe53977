#include "WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

namespace {

const QString kPlacerName = QStringLiteral("WindowPlacementOnShow");

// The program's main window: the one whose screen the others open on.
QWidget *mainWindowFor(const QWidget *window)
{
    if (window && window->parentWidget()) {
        QWidget *top = window->parentWidget()->window();
        if (qobject_cast<QMainWindow *>(top))
            return top;
    }
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    QWidget *hidden = nullptr;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops) {
        if (top == window || !qobject_cast<QMainWindow *>(top))
            continue;
        if (top->isVisible())
            return top;
        if (!hidden)
            hidden = top;
    }
    return hidden;
}

// centre: put the window in the middle of the main window (else of the
// screen) rather than keep its own position.
void placeWindow(QWidget *window, bool centre, const QPoint *point)
{
    const QRect available = WindowPlacement::availableGeometry(window);
    if (available.isEmpty())
        return;
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    // Texts that wrap need more height at this width than the layout's
    // smallest size says, and a window does not grow for them by itself.
    if (QLayout *layout = window->layout(); layout && layout->hasHeightForWidth()) {
        // A text just set reaches the layout's cached heights through the
        // layout requests still queued.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const int needed = layout->totalHeightForWidth(window->width());
        if (needed > window->height())
            window->resize(window->width(), needed);
    }
    // The frame is known only once the platform shows the window; until
    // then it counts as none.
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                           frame.bottom() - inner.bottom());
    const QSize room = available.marginsRemoved(margins).size();
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room));

    QRect wanted(frame.topLeft(), window->size().grownBy(margins));
    if (point) {
        wanted.moveTopLeft(*point);
    } else if (centre) {
        const QWidget *main = mainWindowFor(window);
        wanted.moveCenter(main && main->isVisible() ? main->frameGeometry().center() : available.center());
    }
    wanted = WindowPlacement::fitted(wanted, available);
    if (wanted.topLeft() != frame.topLeft())
        window->move(wanted.topLeft());
}

// Places a window once it shows: by then its layout has given it its size.
class PlaceOnShow : public QObject
{
public:
    PlaceOnShow(QWidget *window, bool centre, const QPoint *point)
        : QObject(window)
        , m_centre(centre)
        , m_hasPoint(point != nullptr)
        , m_point(point ? *point : QPoint())
    {
        setObjectName(kPlacerName);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            placeWindow(static_cast<QWidget *>(watched), m_centre, m_hasPoint ? &m_point : nullptr);
            deleteLater();
        }
        return false;
    }

private:
    bool m_centre;
    bool m_hasPoint;
    QPoint m_point;
};

void placeOrWait(QWidget *window, const QPoint *point)
{
    if (!window)
        return;
    // A later request replaces one still waiting.
    delete window->findChild<QObject *>(kPlacerName, Qt::FindDirectChildrenOnly);
    const bool centre = !window->testAttribute(Qt::WA_Moved);
    if (window->isVisible())
        placeWindow(window, centre, point);
    else
        new PlaceOnShow(window, centre, point);
}

} // namespace

QScreen *WindowPlacement::screen(const QWidget *window)
{
    if (const QWidget *main = mainWindowFor(window)) {
        if (QScreen *screen = main->screen())
            return screen;
    }
    if (window) {
        if (QScreen *screen = window->screen())
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

QRect WindowPlacement::availableGeometry(const QWidget *window)
{
    const QScreen *shown = screen(window);
    return shown ? shown->availableGeometry() : QRect();
}

void WindowPlacement::place(QWidget *window)
{
    placeOrWait(window, nullptr);
}

void WindowPlacement::placeAt(QWidget *window, const QPoint &point)
{
    placeOrWait(window, &point);
}

QRect WindowPlacement::fitted(const QRect &frame, const QRect &available)
{
    QRect result(frame.topLeft(), frame.size().boundedTo(available.size()));
    // The top left corner wins where the window is larger than the screen:
    // its title bar stays reachable.
    result.moveLeft(qMax(available.left(), qMin(result.left(), available.right() - result.width() + 1)));
    result.moveTop(qMax(available.top(), qMin(result.top(), available.bottom() - result.height() + 1)));
    return result;
}
