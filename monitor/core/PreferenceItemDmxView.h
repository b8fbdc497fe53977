#pragma once

#include "PreferenceDialogItem.h"

// Entry "DMX View": the look and refresh of the DMX level views.
class PreferenceItemDmxView : public PreferenceDialogItem
{
    Q_OBJECT
public:
    explicit PreferenceItemDmxView(QObject *parent = nullptr);
};
