#pragma once

#include "PreferenceTabWidget.h"

namespace Ui {
class PrefTabEnvironment2;
}

// Environment page "Auto Load/Save" (group EnvAuto): what happens to the
// project at start and at exit.
class PrefTabEnvironment2 : public PreferenceTabWidget
{
    Q_OBJECT
public:
    explicit PrefTabEnvironment2(const QString &title, QWidget *parent = nullptr);
    ~PrefTabEnvironment2() override;

    void init() override;
    void setDefaults() override;
    void settingsApply() override;
    void settingsCancel() override;

private:
    Ui::PrefTabEnvironment2 *m_ui;
};
