/*
 * Builds the general entry with its single project page; lookups use the untranslated name
 * "General", whatever the language.
 */
#include "PreferenceItemGeneral.h"

#include "PrefTabGeneralProjInfo.h"

#include <QIcon>

PreferenceItemGeneral::PreferenceItemGeneral(QObject *parent)
    : PreferenceDialogItem(QStringLiteral("General"), parent)
{
    setItemText(tr("General"));
    setItemIcon(QIcon(QStringLiteral(":/action_icon/general_icon")));
    addPrefTabWidget(new PrefTabGeneralProjInfo(tr("Project")));
}
