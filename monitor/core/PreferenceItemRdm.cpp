#include "PreferenceItemRdm.h"

PreferenceItemRdm::PreferenceItemRdm(QObject *parent)
    : PreferenceDialogItem(QStringLiteral("Rdm"), parent)
{
    setItemText(tr("RDM"));
    setItemIcon(QIcon(QStringLiteral(":/action_icon/rdm_window")));
}
