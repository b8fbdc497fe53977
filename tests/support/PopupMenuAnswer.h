#pragma once

#include <QString>
#include <QStringList>

// Answers the next popup menu a test opens (context menus run modally): it
// remembers the menu's entries, triggers the one named (if any) and closes
// the menu. Arm it before the event that opens the menu.
class PopupMenuAnswer
{
public:
    void arm(const QString &trigger = QString());

    QStringList entries;
    // Whether the triggered entry carried an icon.
    bool triggeredHasIcon = false;
};
