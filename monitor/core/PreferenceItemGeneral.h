#pragma once

#include "PreferenceDialogItem.h"

// Entry "General": the project information page.
class PreferenceItemGeneral : public PreferenceDialogItem
{
    Q_OBJECT
public:
    explicit PreferenceItemGeneral(QObject *parent = nullptr);
};
