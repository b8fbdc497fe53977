#pragma once

#include "PreferenceTabWidget.h"

namespace Ui {
class PrefTabRdm2;
}

// RDM page "Timing" (group RdmTimingPref): pacing of RDM traffic and the keep-alive poll.
class PrefTabRdm2 : public PreferenceTabWidget
{
    Q_OBJECT
public:
    explicit PrefTabRdm2(const QString &title, QWidget *parent = nullptr);
    ~PrefTabRdm2() override;

    void init() override;
    void setDefaults() override;
    void settingsApply() override;
    void settingsCancel() override;

private:
    Ui::PrefTabRdm2 *m_ui;
};
