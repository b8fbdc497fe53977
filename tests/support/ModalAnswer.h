#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

class QWidget;

// Acts on a window that the code under test opens and runs in a loop of its
// own (QDialog::exec, QMenu::exec), from inside that loop. It looks for the
// window every few milliseconds until it is there and shown: however loaded
// the machine, the action never runs before the window exists, and it runs
// once. Arm it before the call that opens the window; after the call,
// answered() says whether it acted. Past the time-out it closes what is open
// modally, so a test whose window never came fails instead of hanging.
class ModalAnswer
{
public:
    using Find = std::function<QWidget *()>;
    using Act = std::function<void(QWidget *)>;

    static constexpr int TimeoutMs = 60000;

    ModalAnswer(Find find, Act act, int timeoutMs = TimeoutMs);
    ModalAnswer(const ModalAnswer &) = delete;
    ModalAnswer &operator=(const ModalAnswer &) = delete;

    bool answered() const { return m_answered; }

    // The shown modal window (a dialog in its exec), if any.
    static QWidget *modalWindow();
    // The shown popup (a context menu in its exec), if any.
    static QWidget *popupWindow();

private:
    void look();

    Find m_find;
    Act m_act;
    int m_timeoutMs;
    QTimer m_poll;
    QElapsedTimer m_waited;
    bool m_answered = false;
};
