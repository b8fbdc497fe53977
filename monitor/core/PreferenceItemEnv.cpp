/*
 * Builds the environment entry, found by the name "Env"; its two tabs appear in the order they are
 * added here.
 */
#include "PreferenceItemEnv.h"

#include "PrefTabEnvironment1.h"
#include "PrefTabEnvironment2.h"

PreferenceItemEnv::PreferenceItemEnv(QObject *parent)
    : PreferenceDialogItem(QStringLiteral("Env"), parent)
{
    setItemText(tr("Environment"));
    setItemIcon(QIcon(QStringLiteral(":/window_icon/env_icon")));
    addPrefTabWidget(new PrefTabEnvironment1(tr("Interface")));
    addPrefTabWidget(new PrefTabEnvironment2(tr("Auto Load/Save")));
}
