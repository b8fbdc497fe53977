/*
 * Carries three yes/no choices about loading and saving the project between check boxes and the
 * keys of group EnvAuto. init() shows the held values, settingsApply() writes the boxes back, and
 * settingsCancel() shows the held values again, so unapplied ticks are lost.
 */
#include "PrefTabEnvironment2.h"

#include "ui_PrefTabEnvironment2.h"

namespace {
const QString kAutoLoad = QStringLiteral("autoLoadProject");
const QString kAutoSave = QStringLiteral("autoSaveProject");
const QString kDontAsk = QStringLiteral("dontAskToSave");
}

PrefTabEnvironment2::PrefTabEnvironment2(const QString &title, QWidget *parent)
    : PreferenceTabWidget(title, QStringLiteral("EnvAuto"), parent)
    , m_ui(new Ui::PrefTabEnvironment2)
{
    m_ui->setupUi(this);
    // The project operations write it with every save and open.
    markNotEdited(QStringLiteral("lastProjectFile"));
}

PrefTabEnvironment2::~PrefTabEnvironment2()
{
    delete m_ui;
}

void PrefTabEnvironment2::init()
{
    m_ui->projectAutoLoadCheckBox->setChecked(getPref(kAutoLoad).toBool());
    m_ui->projectAutoSaveCheckBox->setChecked(getPref(kAutoSave).toBool());
    m_ui->dontAskToSaveCheckBox->setChecked(getPref(kDontAsk).toBool());
}

void PrefTabEnvironment2::setDefaults()
{
    setPrefDefault(kAutoLoad, false);
    setPrefDefault(kAutoSave, false);
    setPrefDefault(kDontAsk, false);
}

// Each box must go to the same key that init() read it from; a further option needs a line in
// init(), setDefaults() and here.
void PrefTabEnvironment2::settingsApply()
{
    setPref(kAutoLoad, m_ui->projectAutoLoadCheckBox->isChecked());
    setPref(kAutoSave, m_ui->projectAutoSaveCheckBox->isChecked());
    setPref(kDontAsk, m_ui->dontAskToSaveCheckBox->isChecked());
}

void PrefTabEnvironment2::settingsCancel()
{
    init();
}
