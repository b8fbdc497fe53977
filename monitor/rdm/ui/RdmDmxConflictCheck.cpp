/*
 * Finds DMX channels claimed by more than one registered device or sub-device and hands the
 * devices involved over for re-patching. A check runs in one go on the button click: the table is
 * emptied, filled from the registry and then scanned for neighbouring entries with the same
 * channel, so filling has to come before scanning. Between check and resolve the result is held as
 * plain device pointers, which is why a cleared registry empties the list and disables the resolve
 * button.
 */
#include "RdmDmxConflictCheck.h"

#include "GlobalVar.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmPatchWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

// The registry must exist by now, as its device count is read here. buildForm() has to come first
// because the later lines use the widgets it creates.
RdmDmxConflictCheck::RdmDmxConflictCheck(QWidget *parent)
    : QWidget(parent)
    , m_registry(GlobalVar::instance()->rdmDeviceData())
{
    buildForm();
    retranslateUi();
    m_progressBar->setRange(0, m_registry->deviceCount());
    m_progressBar->setValue(0);
    m_resolveButton->setEnabled(false);
    connect(m_checkButton, &QPushButton::clicked, this, &RdmDmxConflictCheck::startConflictCheck);
    connect(m_resolveButton, &QPushButton::clicked, this, &RdmDmxConflictCheck::resolveDuplicates);
    // A new or opened project deletes the devices the list points to.
    connect(m_registry, &RdmDeviceData::rdmDeviceDataCleared, this, &RdmDmxConflictCheck::registryCleared);
}

RdmDmxConflictCheck::~RdmDmxConflictCheck() = default;

// Creates the widgets without their texts; retranslateUi() supplies those, so a change of language
// can set them again.
void RdmDmxConflictCheck::buildForm()
{
    setObjectName(QStringLiteral("RdmDmxConflictCheck"));
    resize(400, 300);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto *topRow = new QHBoxLayout;
    topRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_checkButton = new QPushButton(this);
    m_checkButton->setObjectName(QStringLiteral("checkButton"));
    m_resolveButton = new QPushButton(this);
    m_resolveButton->setObjectName(QStringLiteral("resolveButton"));
    topRow->addWidget(m_progressBar, 1);
    topRow->addWidget(m_checkButton);
    topRow->addWidget(m_resolveButton);
    verticalLayout->addLayout(topRow);
    auto *statusRow = new QHBoxLayout;
    statusRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusRow->addWidget(m_label);
    statusRow->addWidget(m_statusLabel, 1);
    verticalLayout->addLayout(statusRow);
    m_logEdit = new QTextEdit(this);
    m_logEdit->setObjectName(QStringLiteral("logEdit"));
    m_logEdit->setReadOnly(true);
    verticalLayout->addWidget(m_logEdit);
}

void RdmDmxConflictCheck::retranslateUi()
{
    setWindowTitle(tr("RDM - DMX Conflict checker"));
    m_checkButton->setText(tr("Check"));
    m_resolveButton->setText(tr("Resolve"));
    m_label->setText(tr("Status:"));
}

void RdmDmxConflictCheck::changeEvent(QEvent *event)
{
    // The button is null until buildForm() has run, and retranslateUi() would write through it.
    if (event->type() == QEvent::LanguageChange && m_checkButton)
        retranslateUi();
    QWidget::changeEvent(event);
}

QString RdmDmxConflictCheck::logText() const
{
    return m_logEdit->toPlainText();
}

void RdmDmxConflictCheck::appendLog(const QString &line)
{
    // append() accepts rich text, so without the escaping a '<' in a UID could be read as the
    // start of a tag.
    m_logEdit->append(line.toHtmlEscaped());
}

// Drops the pointers without reading through them. The log text stays as the record of the last
// check.
void RdmDmxConflictCheck::registryCleared()
{
    m_conflicts.clear();
    clearDmxTable();
    m_resolveButton->setEnabled(false);
}

void RdmDmxConflictCheck::clearDmxTable()
{
    m_table.clear();
}

// Old conflicts are dropped before the run, so a check that finds nothing leaves Resolve disabled.
// The range is set anew because the last run raised the maximum.
void RdmDmxConflictCheck::startConflictCheck()
{
    clearDmxTable();
    m_resolveButton->setEnabled(false);
    m_checkButton->setEnabled(false);
    m_conflicts.clear();
    m_logEdit->clear();
    m_progressBar->setRange(0, m_registry->deviceCount());
    m_progressBar->setValue(0);
    appendLog(tr("Start check"));
    fillDmxRdmDataTable();
    checkDuplicates();
    m_statusLabel->clear();
    appendLog(tr("Finished"));
    m_resolveButton->setEnabled(!m_conflicts.isEmpty());
    m_checkButton->setEnabled(true);
}

void RdmDmxConflictCheck::fillDmxRdmDataTable()
{
    // The loop works on a copy of the list, so a change to the registry's own list does not
    // disturb the iteration.
    const QList<RdmDevice *> devices = *m_registry->getRdmDevList();
    for (RdmDevice *device : devices) {
        if (!device)
            continue;
        const quint16 universe = device->getUniverse();
        QString uid = device->getUid();
        // Sub-devices and the root device, entered as number 0, share one UID. Two overlapping
        // parts of the same device are therefore logged as a UID in conflict with itself.
        for (quint16 id : device->getSubDeviceIdList())
            addSubDev(universe, uid, device->getSubDevice(id), id);
        addSubDev(universe, uid, device, 0);
        m_statusLabel->setText(tr("Checking %1").arg(uid));
        m_progressBar->setValue(m_progressBar->value() + 1);
    }
}

void RdmDmxConflictCheck::addSubDev(quint16 universe, QString &uid, RdmSubDevice *record, quint16 subDeviceId)
{
    if (!record)
        return;
    const quint16 start = record->getDmxStartAddr();
    const quint16 footprint = record->getDmxFootprint();
    // Channels count from 1, so start address 0 means there is nothing to map, and so does an
    // empty footprint.
    if (start == 0 || start > kLastChannel || footprint == 0)
        return;
    // The last channel used is start + footprint - 1. Start 508 with footprint 5 ends at 512 and
    // fits; start 510 with footprint 5 ends at 514 and is logged. The range is still entered in
    // full, so overlaps above 512 are found too.
    if (int(start) + int(footprint) > kLastChannel + 1)
        appendLog(tr("%1, sub device %2 exceeds the border of 512                          channels")
                      .arg(uid)
                      .arg(subDeviceId));
    for (int c = start; c < int(start) + int(footprint); ++c)
        addUnivDmxUidToTable(universe, quint16(c), uid);
}

void RdmDmxConflictCheck::addUnivDmxUidToTable(quint16 universe, quint16 channel, QString &uid)
{
    // A universe seen for the first time adds one scanning step to the bar: 3 devices on 2
    // universes give a maximum of 5. The test must precede the insert, because operator[] creates
    // the missing entry.
    if (!m_table.contains(universe))
        m_progressBar->setMaximum(m_progressBar->maximum() + 1);
    m_table[universe].insert(channel, uid);
}

void RdmDmxConflictCheck::addConflict(const QString &uid)
{
    RdmDevice *device = m_registry->getRdmDevice(uid);
    // A UID that has left the registry is skipped, and a device that shares many channels is
    // listed once.
    if (device && !m_conflicts.contains(device))
        m_conflicts.append(device);
}

// The map is sorted by channel, so entries for the same channel are neighbours and comparing with
// the previous one is enough. Three entries A, B and C on a channel, inserted in that order, give
// two lines: C with B, then B with A.
void RdmDmxConflictCheck::checkDuplicates()
{
    for (auto universe = m_table.cbegin(); universe != m_table.cend(); ++universe) {
        // Matches no entry, since addSubDev() rejects start address 0.
        quint16 previousChannel = 0;
        QString previousUid;
        const QMultiMap<quint16, QString> &map = universe.value();
        for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
            if (entry.key() == previousChannel) {
                appendLog(tr("%1 conflicts with %2 : Univ %3 - Ch %4")
                              .arg(previousUid, entry.value())
                              .arg(universe.key())
                              .arg(entry.key()));
                addConflict(previousUid);
                addConflict(entry.value());
            }
            previousChannel = entry.key();
            previousUid = entry.value();
        }
        m_progressBar->setValue(m_progressBar->value() + 1);
    }
    if (!m_conflicts.isEmpty())
        appendLog(tr("Found %1 conflicting UIDs").arg(m_conflicts.size()));
}

void RdmDmxConflictCheck::resolveDuplicates()
{
    // Only devices still registered: a cleared registry deleted the others.
    QList<RdmDevice *> devices;
    const QList<RdmDevice *> registered = *m_registry->getRdmDevList();
    // contains() compares addresses and reads nothing through the stored pointers.
    for (RdmDevice *device : qAsConst(m_conflicts))
        if (registered.contains(device))
            devices.append(device);
    if (devices.isEmpty())
        return;
    RdmPatchWidget::openFor(&devices, GlobalVar::instance()->rdmController());
}
