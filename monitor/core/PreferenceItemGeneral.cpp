#include "PreferenceItemGeneral.h"

#include "PrefTabGeneralProjInfo.h"

PreferenceItemGeneral::PreferenceItemGeneral(QObject *parent)
    : PreferenceDialogItem(QStringLiteral("General"), parent)
{
    setItemText(tr("General"));
    addPrefTabWidget(new PrefTabGeneralProjInfo(tr("Project")));
}
