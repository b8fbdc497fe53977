#pragma once

#include "PreferenceDialogItem.h"

// Entry "RDM": the RDM general, timing and logging pages.
class PreferenceItemRdm : public PreferenceDialogItem
{
    Q_OBJECT
public:
    explicit PreferenceItemRdm(QObject *parent = nullptr);
};
