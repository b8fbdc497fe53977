/*
 * Maps six RDM switches one to one between check boxes and the keys of group RdmGeneralPref.
 * init() reads the keys, settingsApply() writes them, and settingsCancel() calls init() to drop
 * unapplied changes. The page only holds the choices; it does not act on them.
 */
#include "PrefTabRdm1.h"

#include "ui_PrefTabRdm1.h"

namespace {
const QString kEnableRdm = QStringLiteral("enableRdmStartup");
const QString kGetTod = QStringLiteral("getTod");
const QString kDefaultInfo = QStringLiteral("defaultInfo");
const QString kQueued = QStringLiteral("keepAliveModeQueued");
const QString kStatus = QStringLiteral("keepAliveModeStatus");
const QString kIgnoreDuid = QStringLiteral("ignoreDuid");
}

PrefTabRdm1::PrefTabRdm1(const QString &title, QWidget *parent)
    : PreferenceTabWidget(title, QStringLiteral("RdmGeneralPref"), parent)
    , m_ui(new Ui::PrefTabRdm1)
{
    m_ui->setupUi(this);
}

PrefTabRdm1::~PrefTabRdm1()
{
    delete m_ui;
}

void PrefTabRdm1::init()
{
    m_ui->checkBoxEnableRdm->setChecked(getPref(kEnableRdm).toBool());
    m_ui->checkBoxGenGetTod->setChecked(getPref(kGetTod).toBool());
    m_ui->checkBoxDefaultInfo->setChecked(getPref(kDefaultInfo).toBool());
    // The two keep-alive modes are held as two separate booleans, not as one number, so both have
    // to be loaded and stored.
    m_ui->keepAliveModeQueued->setChecked(getPref(kQueued).toBool());
    m_ui->keepAliveModeStatus->setChecked(getPref(kStatus).toBool());
    m_ui->checkBoxIgnoreDuid->setChecked(getPref(kIgnoreDuid).toBool());
}

void PrefTabRdm1::setDefaults()
{
    setPrefDefault(kEnableRdm, true);
    setPrefDefault(kGetTod, true);
    setPrefDefault(kDefaultInfo, true);
    // Of the two modes, queued is on and status is off by default; keep this pair in step when
    // changing either.
    setPrefDefault(kQueued, true);
    setPrefDefault(kStatus, false);
    setPrefDefault(kIgnoreDuid, false);
}

void PrefTabRdm1::settingsApply()
{
    setPref(kEnableRdm, m_ui->checkBoxEnableRdm->isChecked());
    setPref(kGetTod, m_ui->checkBoxGenGetTod->isChecked());
    setPref(kDefaultInfo, m_ui->checkBoxDefaultInfo->isChecked());
    setPref(kQueued, m_ui->keepAliveModeQueued->isChecked());
    setPref(kStatus, m_ui->keepAliveModeStatus->isChecked());
    setPref(kIgnoreDuid, m_ui->checkBoxIgnoreDuid->isChecked());
}

void PrefTabRdm1::settingsCancel()
{
    init();
}
