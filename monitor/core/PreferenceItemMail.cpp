#include "PreferenceItemMail.h"

PreferenceItemMail::PreferenceItemMail(QObject *parent)
    : PreferenceDialogItem(QStringLiteral("Mail"), parent)
{
    setItemText(tr("Mail"));
    setItemIcon(QIcon(QStringLiteral(":/action_icon/mail_icon")));
}
