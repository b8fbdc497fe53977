#pragma once

#include "PreferenceTabWidget.h"

#include <QByteArray>
#include <QStringList>

class QButtonGroup;
class QCheckBox;

namespace Ui {
class PrefTabEnvironment1;
}

// Environment page "Interface" (group Environment): which docks the main
// window builds, the interface language and the style loaded at start.
class PrefTabEnvironment1 : public PreferenceTabWidget
{
    Q_OBJECT
public:
    explicit PrefTabEnvironment1(const QString &title, QWidget *parent = nullptr);
    ~PrefTabEnvironment1() override;

    void init() override;
    void setDefaults() override;
    void settingsApply() override;
    void settingsCancel() override;

public slots:
    // 0 Custom (boxes from the held keys), 1 Light (all), 2 Audio (network devices only).
    void changeWidgetPreset(int index);

private:
    QList<QCheckBox *> dockBoxes() const;
    // The preset the boxes match ("Custom..." for none), without applying it.
    void showMatchingPreset();
    void populateLanguages();
    void addLanguage(const QByteArray &name, const QString &code);
    // Selects the code's row, English when the code is unknown.
    void setLanguage(const QString &code);

    Ui::PrefTabEnvironment1 *m_ui;
    QButtonGroup *m_styleGroup;
    QStringList m_languageCodes;
    int m_loadedLanguageRow = -1;
};
