/*
 * Builds the mail entry with one page of server settings, looked up by the name "Mail".
 */
#include "PreferenceItemMail.h"

#include "PrefTabMail1.h"

PreferenceItemMail::PreferenceItemMail(QObject *parent)
    : PreferenceDialogItem(QStringLiteral("Mail"), parent)
{
    setItemText(tr("Mail"));
    setItemIcon(QIcon(QStringLiteral(":/action_icon/mail_icon")));
    addPrefTabWidget(new PrefTabMail1(tr("Server settings")));
}
