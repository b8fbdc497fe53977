#include "PreferenceItemDmxView.h"

PreferenceItemDmxView::PreferenceItemDmxView(QObject *parent)
    : PreferenceDialogItem(QStringLiteral("DmxView"), parent)
{
    setItemText(tr("DMX View"));
    setItemIcon(QIcon(QStringLiteral(":/action_icon/values_icon")));
}
