/*
 * Edits the RDM log settings of group RdmLogPref: where and how to log, the daily mail, the
 * snapshots and the double clear time. init() loads the keys, settingsApply() stores the widgets,
 * and settingsCancel() loads again. Times of day are kept as three numbers, split on Apply and
 * joined by showTime(). doubleClearChanged() keeps the double clear time editable only while both
 * its own box and the snapshot group are ticked.
 */
#include "PrefTabRdm3.h"

#include "Prompt.h"
#include "ui_PrefTabRdm3.h"

#include <QTime>

namespace {
const QString kAutolog = QStringLiteral("autolog");
const QString kLogInUtc = QStringLiteral("logInUTC");
const QString kPlace = QStringLiteral("placeLocation");
const QString kStorage = QStringLiteral("storageLocation");
const QString kDailyMail = QStringLiteral("dailyOnlineEmail");
const QString kDailyHour = QStringLiteral("dailyOnlineEmailHour");
const QString kDailyMinute = QStringLiteral("dailyOnlineEmailMinute");
const QString kDailySecond = QStringLiteral("dailyOnlineEmailSecond");
const QString kDailyTo = QStringLiteral("dailyOnlineEmailToAddress");
const QString kSnapshot = QStringLiteral("snapshotLog");
const QString kSnapshotInterval = QStringLiteral("snapshotLogInterval");
const QString kSnapshotDev = QStringLiteral("snapshotLogDev");
const QString kSnapshotProj = QStringLiteral("snapshotLogProj");
const QString kSnapshotSensor = QStringLiteral("snapshotReadSensor");
const QString kSequenceNo = QStringLiteral("logSequenceNo");
const QString kDoubleClear = QStringLiteral("doubleClearCheck");
const QString kDoubleClearHour = QStringLiteral("doubleClearHour");
const QString kDoubleClearMinute = QStringLiteral("doubleClearMinute");
const QString kDoubleClearSecond = QStringLiteral("doubleClearSecond");

// The program's own local mailbox for the daily status mail.
const QString kDefaultDailyTo = QStringLiteral("tessaramonitor@localhost");

// An invalid time of day leaves the edit at the time it showed.
void showTime(QTimeEdit *edit, const QVariant &hour, const QVariant &minute, const QVariant &second)
{
    // 10, 0, 0 becomes 10:00:00, while 24, 0, 0 or 12, 60, 0 is no valid time and is skipped. A
    // value that is not a number counts as 0.
    const QTime time(hour.toInt(), minute.toInt(), second.toInt());
    if (time.isValid())
        edit->setTime(time);
}
} // namespace

PrefTabRdm3::PrefTabRdm3(const QString &title, QWidget *parent)
    : PreferenceTabWidget(title, QStringLiteral("RdmLogPref"), parent)
    , m_ui(new Ui::PrefTabRdm3)
{
    m_ui->setupUi(this);
    // The RDM controller counts it up straight in the store.
    markNotEdited(kSequenceNo);
    connect(m_ui->locationBrowseButton, &QPushButton::clicked, this, &PrefTabRdm3::changeStoragePath);
    // clicked() comes from the user and not from setChecked(), which is why init() has to call the
    // slot itself.
    connect(m_ui->doubleClearCheckBox, &QCheckBox::clicked, this, &PrefTabRdm3::doubleClearChanged);
    // The group box enables all its children when ticked; the time stays
    // locked while double clear is off.
    connect(m_ui->snapshotLogGroupBox, &QGroupBox::toggled, this, &PrefTabRdm3::doubleClearChanged);
}

PrefTabRdm3::~PrefTabRdm3()
{
    delete m_ui;
}

void PrefTabRdm3::init()
{
    m_ui->autoLogCheckBox->setChecked(getPref(kAutolog).toBool());
    m_ui->utcLogCheckBox->setChecked(getPref(kLogInUtc).toBool());
    m_ui->placeLineEdit->setText(getPref(kPlace).toString());
    m_ui->locationLineEdit->setText(getPref(kStorage).toString());
    m_ui->dailyOnlineEmailGroupBox->setChecked(getPref(kDailyMail).toBool());
    showTime(m_ui->dailyOnlineEmailTimeEdit, getPref(kDailyHour), getPref(kDailyMinute), getPref(kDailySecond));
    m_ui->EmailDailyAddressLineEdit->setText(getPref(kDailyTo).toString());
    // If this changes the tick, toggled() runs doubleClearChanged() at once, while the double
    // clear box still shows its old state. The result is provisional until the call at the end of
    // init().
    m_ui->snapshotLogGroupBox->setChecked(getPref(kSnapshot).toBool());
    m_ui->snapshotIntervalSpinBox->setValue(getPref(kSnapshotInterval).toInt());
    m_ui->snapshotLogDevCheckBox->setChecked(getPref(kSnapshotDev).toBool());
    m_ui->snapshotLogProjCheckBox->setChecked(getPref(kSnapshotProj).toBool());
    m_ui->snapshotReadSensorCheckBox->setChecked(getPref(kSnapshotSensor).toBool());
    m_ui->doubleClearCheckBox->setChecked(getPref(kDoubleClear).toBool());
    showTime(m_ui->doubleClearTimeEdit, getPref(kDoubleClearHour), getPref(kDoubleClearMinute),
             getPref(kDoubleClearSecond));
    // Must come after both boxes are loaded. It is also needed when the group box keeps its state,
    // as no toggled() is emitted then.
    doubleClearChanged();
}

void PrefTabRdm3::setDefaults()
{
    setPrefDefault(kAutolog, false);
    setPrefDefault(kLogInUtc, false);
    setPrefDefault(kPlace, QStringLiteral("My place"));
    setPrefDefault(kStorage, QString());
    setPrefDefault(kDailyMail, false);
    setPrefDefault(kDailyHour, 10);
    setPrefDefault(kDailyMinute, 0);
    setPrefDefault(kDailySecond, 0);
    setPrefDefault(kDailyTo, kDefaultDailyTo);
    setPrefDefault(kSnapshot, false);
    setPrefDefault(kSnapshotInterval, 10);
    setPrefDefault(kSnapshotDev, false);
    setPrefDefault(kSnapshotProj, false);
    setPrefDefault(kSnapshotSensor, false);
    // Has a default but no widget, so init() and settingsApply() leave it out; writing it on Apply
    // could set back a number that was counted up meanwhile.
    setPrefDefault(kSequenceNo, 0u);
    setPrefDefault(kDoubleClear, false);
    // With the two zeros below this is 12:00:00; the three defaults must form a valid time, or
    // showTime() would ignore them.
    setPrefDefault(kDoubleClearHour, 12);
    setPrefDefault(kDoubleClearMinute, 0);
    setPrefDefault(kDoubleClearSecond, 0);
}

void PrefTabRdm3::settingsApply()
{
    setPref(kAutolog, m_ui->autoLogCheckBox->isChecked());
    setPref(kLogInUtc, m_ui->utcLogCheckBox->isChecked());
    setPref(kPlace, m_ui->placeLineEdit->text());
    setPref(kStorage, m_ui->locationLineEdit->text());
    setPref(kDailyMail, m_ui->dailyOnlineEmailGroupBox->isChecked());
    // Read once so that the three parts belong to the same time: 18:30:05 is stored as 18, 30 and
    // 5.
    const QTime daily = m_ui->dailyOnlineEmailTimeEdit->time();
    setPref(kDailyHour, daily.hour());
    setPref(kDailyMinute, daily.minute());
    setPref(kDailySecond, daily.second());
    setPref(kDailyTo, m_ui->EmailDailyAddressLineEdit->text());
    setPref(kSnapshot, m_ui->snapshotLogGroupBox->isChecked());
    setPref(kSnapshotInterval, m_ui->snapshotIntervalSpinBox->value());
    setPref(kSnapshotDev, m_ui->snapshotLogDevCheckBox->isChecked());
    setPref(kSnapshotProj, m_ui->snapshotLogProjCheckBox->isChecked());
    setPref(kSnapshotSensor, m_ui->snapshotReadSensorCheckBox->isChecked());
    setPref(kDoubleClear, m_ui->doubleClearCheckBox->isChecked());
    // Stored even while the edit is disabled, so the chosen time is still there when double clear
    // is switched on again.
    const QTime clear = m_ui->doubleClearTimeEdit->time();
    setPref(kDoubleClearHour, clear.hour());
    setPref(kDoubleClearMinute, clear.minute());
    setPref(kDoubleClearSecond, clear.second());
}

void PrefTabRdm3::settingsCancel()
{
    init();
}

void PrefTabRdm3::changeStoragePath()
{
    // The dialog is given the path now in the edit, which may not be applied yet. An empty result
    // leaves that path alone; a chosen one changes only the edit and reaches the key with
    // settingsApply().
    const QString chosen =
        Prompt::existingDirectory(this, tr("Select RDM log directory"), m_ui->locationLineEdit->text());
    if (!chosen.isEmpty())
        m_ui->locationLineEdit->setText(chosen);
}

// Reads both boxes each time instead of relying on a signal's argument, because either box can
// trigger it and init() calls it directly. Double clear ticked with snapshots unticked gives a
// locked time.
void PrefTabRdm3::doubleClearChanged()
{
    // An explicit enable would escape the unticked snapshot group box.
    m_ui->doubleClearTimeEdit->setEnabled(m_ui->doubleClearCheckBox->isChecked()
                                          && m_ui->snapshotLogGroupBox->isChecked());
}
