/*
 * Moves five texts that describe the project between the edits and the keys of group
 * GeneralProjInfoPref. init() loads them, settingsApply() stores them, and settingsCancel() loads
 * them again; clearData() empties keys and edits together.
 */
#include "PrefTabGeneralProjInfo.h"

#include "ui_PrefTabGeneralProjInfo.h"

namespace {
const QString kName = QStringLiteral("projectName");
const QString kCreator = QStringLiteral("projectCreator");
const QString kEmail = QStringLiteral("projectEmail");
const QString kPhone = QStringLiteral("projectPhone");
const QString kNote = QStringLiteral("projectNote");
} // namespace

PrefTabGeneralProjInfo::PrefTabGeneralProjInfo(const QString &title, QWidget *parent)
    : PreferenceTabWidget(title, QStringLiteral("GeneralProjInfoPref"), parent)
    , m_ui(new Ui::PrefTabGeneralProjInfo)
{
    m_ui->setupUi(this);
}

PrefTabGeneralProjInfo::~PrefTabGeneralProjInfo()
{
    delete m_ui;
}

void PrefTabGeneralProjInfo::init()
{
    m_ui->projNameLineEdit->setText(getPref(kName).toString());
    m_ui->creatorLineEdit->setText(getPref(kCreator).toString());
    m_ui->emailLineEdit->setText(getPref(kEmail).toString());
    m_ui->phoneLineEdit->setText(getPref(kPhone).toString());
    // Set and read back as plain text, so a note containing "<b>" shows those characters instead
    // of being taken as markup.
    m_ui->noteTextEdit->setPlainText(getPref(kNote).toString());
}

void PrefTabGeneralProjInfo::setDefaults()
{
    for (const QString &key : {kName, kCreator, kEmail, kPhone, kNote})
        setPrefDefault(key, QString());
}

void PrefTabGeneralProjInfo::settingsApply()
{
    setPref(kName, m_ui->projNameLineEdit->text());
    setPref(kCreator, m_ui->creatorLineEdit->text());
    setPref(kEmail, m_ui->emailLineEdit->text());
    setPref(kPhone, m_ui->phoneLineEdit->text());
    setPref(kNote, m_ui->noteTextEdit->toPlainText());
}

void PrefTabGeneralProjInfo::settingsCancel()
{
    init();
}

void PrefTabGeneralProjInfo::clearData()
{
    // The keys are emptied first because init() copies them into the edits; the other way round,
    // the page would still show the old texts.
    for (const QString &key : {kName, kCreator, kEmail, kPhone, kNote})
        setPref(key, QString());
    init();
}
