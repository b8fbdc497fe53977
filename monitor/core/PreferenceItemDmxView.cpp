/*
 * Builds the DMX view entry with one page; getPref finds it by the fixed name "DmxView", not by
 * its translated text.
 */
#include "PreferenceItemDmxView.h"

#include "PrefTabDmxView1.h"

PreferenceItemDmxView::PreferenceItemDmxView(QObject *parent)
    : PreferenceDialogItem(QStringLiteral("DmxView"), parent)
{
    setItemText(tr("DMX View"));
    setItemIcon(QIcon(QStringLiteral(":/action_icon/values_icon")));
    addPrefTabWidget(new PrefTabDmxView1(tr("Layout and colours")));
}
