#pragma once

#include "PreferenceDialogItem.h"

// Entry "Mail": the SMTP account page.
class PreferenceItemMail : public PreferenceDialogItem
{
    Q_OBJECT
public:
    explicit PreferenceItemMail(QObject *parent = nullptr);
};
