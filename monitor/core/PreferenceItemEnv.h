#pragma once

#include "PreferenceDialogItem.h"

// Entry "Environment": the interface and auto load/save pages.
class PreferenceItemEnv : public PreferenceDialogItem
{
    Q_OBJECT
public:
    explicit PreferenceItemEnv(QObject *parent = nullptr);
};
