/*
 * Hands ModalAnswer two callbacks: one accepts the open popup only if it is a QMenu, the other
 * records, triggers and closes it.
 */
#include "PopupMenuAnswer.h"

#include <QAction>
#include <QMenu>

void PopupMenuAnswer::arm(const QString &trigger)
{
    m_answer = std::make_unique<ModalAnswer>(
        [] { return qobject_cast<QMenu *>(ModalAnswer::popupWindow()); },
        [this, trigger](QWidget *window) {
            auto *menu = static_cast<QMenu *>(window);
            const QList<QAction *> actions = menu->actions();
            for (QAction *action : actions) {
                entries << action->text();
                if (!trigger.isEmpty() && action->text() == trigger) {
                    // Read before the trigger, whose slots may change the action.
                    triggeredHasIcon = !action->icon().isNull();
                    action->trigger();
                }
            }
            menu->close();
        });
}
