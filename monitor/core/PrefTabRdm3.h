#pragma once

#include "PreferenceTabWidget.h"

namespace Ui {
class PrefTabRdm3;
}

// RDM page "Logging" (group RdmLogPref): RDM logs, snapshots, the daily status
// mail and the daily double clear.
class PrefTabRdm3 : public PreferenceTabWidget
{
    Q_OBJECT
public:
    explicit PrefTabRdm3(const QString &title, QWidget *parent = nullptr);
    ~PrefTabRdm3() override;

    void init() override;
    void setDefaults() override;
    void settingsApply() override;
    void settingsCancel() override;

public slots:
    // Lets the user pick the log folder; it is stored at the next apply.
    void changeStoragePath();
    void doubleClearChanged();

private:
    Ui::PrefTabRdm3 *m_ui;
};
