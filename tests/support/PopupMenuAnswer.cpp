#include "PopupMenuAnswer.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

void PopupMenuAnswer::arm(const QString &trigger)
{
    QTimer::singleShot(0, [this, trigger] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            entries << action->text();
            if (!trigger.isEmpty() && action->text() == trigger) {
                triggeredHasIcon = !action->icon().isNull();
                action->trigger();
            }
        }
        menu->close();
    });
}
