#include "PreferenceItemGeneral.h"

PreferenceItemGeneral::PreferenceItemGeneral(QObject *parent)
    : PreferenceDialogItem(QStringLiteral("General"), parent)
{
    setItemText(tr("General"));
}
