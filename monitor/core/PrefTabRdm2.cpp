/*
 * Exchanges one switch and two numbers for RDM timing between the widgets and the keys of group
 * RdmTimingPref; cancelling reloads the held values.
 */
#include "PrefTabRdm2.h"

#include "ui_PrefTabRdm2.h"

namespace {
const QString kKeepAlive = QStringLiteral("keepAlive");
const QString kOutletTrafficTime = QStringLiteral("outletTrafficTime");
const QString kKeepAliveInterval = QStringLiteral("keepAliveInterval");
}

PrefTabRdm2::PrefTabRdm2(const QString &title, QWidget *parent)
    : PreferenceTabWidget(title, QStringLiteral("RdmTimingPref"), parent)
    , m_ui(new Ui::PrefTabRdm2)
{
    m_ui->setupUi(this);
}

PrefTabRdm2::~PrefTabRdm2()
{
    delete m_ui;
}

void PrefTabRdm2::init()
{
    m_ui->groupBoxKeepAlive->setChecked(getPref(kKeepAlive).toBool());
    // A spin box limits what it is given to its own range, so a held value outside it shows as the
    // nearest end, and the next Apply stores that end in its place.
    m_ui->spinBoxOutletTrafficTime->setValue(getPref(kOutletTrafficTime).toInt());
    m_ui->spinBoxKeepAliveInterval->setValue(getPref(kKeepAliveInterval).toInt());
}

void PrefTabRdm2::setDefaults()
{
    setPrefDefault(kKeepAlive, true);
    setPrefDefault(kOutletTrafficTime, 200);
    setPrefDefault(kKeepAliveInterval, 2);
}

void PrefTabRdm2::settingsApply()
{
    setPref(kKeepAlive, m_ui->groupBoxKeepAlive->isChecked());
    setPref(kKeepAliveInterval, m_ui->spinBoxKeepAliveInterval->value());
    setPref(kOutletTrafficTime, m_ui->spinBoxOutletTrafficTime->value());
}

void PrefTabRdm2::settingsCancel()
{
    init();
}
