#pragma once

#include "PreferenceTabWidget.h"

namespace Ui {
class PrefTabRdm1;
}

// RDM page "General" (group RdmGeneralPref): what RDM does by itself at start and
// when nodes and devices are discovered.
class PrefTabRdm1 : public PreferenceTabWidget
{
    Q_OBJECT
public:
    explicit PrefTabRdm1(const QString &title, QWidget *parent = nullptr);
    ~PrefTabRdm1() override;

    void init() override;
    void setDefaults() override;
    void settingsApply() override;
    void settingsCancel() override;

private:
    Ui::PrefTabRdm1 *m_ui;
};
