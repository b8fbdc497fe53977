/*
 * Builds the RDM entry, looked up by the name "Rdm"; its three pages are read, defaulted and shown
 * one after another as they are added.
 */
#include "PreferenceItemRdm.h"

#include "PrefTabRdm1.h"
#include "PrefTabRdm2.h"
#include "PrefTabRdm3.h"

PreferenceItemRdm::PreferenceItemRdm(QObject *parent)
    : PreferenceDialogItem(QStringLiteral("Rdm"), parent)
{
    setItemText(tr("RDM"));
    setItemIcon(QIcon(QStringLiteral(":/action_icon/rdm_window")));
    addPrefTabWidget(new PrefTabRdm1(tr("General")));
    addPrefTabWidget(new PrefTabRdm2(tr("Timing")));
    addPrefTabWidget(new PrefTabRdm3(tr("Logging")));
}
