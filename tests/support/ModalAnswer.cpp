/*
 * Polls with a timer for an awaited window and acts on it once. The timer fires inside the nested
 * event loop that the window runs, which is how the action gets in while exec() blocks the caller.
 */
#include "ModalAnswer.h"

#include <QApplication>
#include <QWidget>
#include <QtGlobal>

namespace {
constexpr int PollMs = 10;
}

ModalAnswer::ModalAnswer(Find find, Act act, int timeoutMs)
    : m_find(std::move(find))
    , m_act(std::move(act))
    , m_timeoutMs(timeoutMs)
{
    m_poll.setInterval(PollMs);
    QObject::connect(&m_poll, &QTimer::timeout, [this] { look(); });
    m_waited.start();
    m_poll.start();
}

QWidget *ModalAnswer::modalWindow()
{
    QWidget *w = QApplication::activeModalWidget();
    return w && w->isVisible() ? w : nullptr;
}

QWidget *ModalAnswer::popupWindow()
{
    QWidget *w = QApplication::activePopupWidget();
    return w && w->isVisible() ? w : nullptr;
}

void ModalAnswer::look()
{
    if (QWidget *window = m_find(); window && window->isVisible()) {
        // Stopped before acting, because the action may run an event loop itself and a further
        // tick there would act a second time.
        m_poll.stop();
        m_answered = true;
        m_act(window);
        return;
    }
    if (m_waited.elapsed() < m_timeoutMs)
        return;
    m_poll.stop();
    qWarning("ModalAnswer: the awaited window did not show within %d ms", m_timeoutMs);
    if (QWidget *popup = popupWindow())
        popup->close();
    if (QWidget *modal = modalWindow())
        modal->close();
}
