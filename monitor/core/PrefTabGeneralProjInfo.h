#pragma once

#include "PreferenceTabWidget.h"

namespace Ui {
class PrefTabGeneralProjInfo;
}

// General page "Project" (group GeneralProjInfoPref): the describing data of
// the open project. Its values belong to the project, so a project clear
// empties them.
class PrefTabGeneralProjInfo : public PreferenceTabWidget
{
    Q_OBJECT
public:
    explicit PrefTabGeneralProjInfo(const QString &title, QWidget *parent = nullptr);
    ~PrefTabGeneralProjInfo() override;

    void init() override;
    void setDefaults() override;
    void settingsApply() override;
    void settingsCancel() override;
    void clearData() override;

private:
    Ui::PrefTabGeneralProjInfo *m_ui;
};
