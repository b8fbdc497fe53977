#pragma once

#include "PreferenceDialog.h"
#include "Preferences.h"

#include <QSettings>

// The settings of a first start on loopback with every dock switched on
// (preset 1), read again by the preferences.
inline void firstStartSettings()
{
    {
        QSettings settings;
        settings.clear();
        settings.setValue("Network/ip", "127.0.0.1");
        settings.setValue("Environment/widgetSet", 1);
        settings.sync();
    }
    Preferences::instance()->dialog()->readPreferences();
}
