#pragma once

#include "ModalAnswer.h"

#include <QString>
#include <QStringList>
#include <memory>

// Answers the next popup menu a test opens (context menus run modally): it
// remembers the menu's entries, triggers the one named (if any) and closes
// the menu. Arm it before the event that opens the menu; it waits for the
// menu to show, however long the machine takes.
class PopupMenuAnswer
{
public:
    void arm(const QString &trigger = QString());
    // Whether a menu came and was answered.
    bool answered() const { return m_answer && m_answer->answered(); }

    QStringList entries;
    // Whether the triggered entry carried an icon.
    bool triggeredHasIcon = false;

private:
    std::unique_ptr<ModalAnswer> m_answer;
};
