/*
 * Drives a firmware transfer to one or several RDM splitters as a state machine fed by signals and
 * timers. A file is parsed and checked first; startUpgrade then emits stepUp, and step sends the
 * request that belongs to m_step. The acknowledgement slots, or ackTimeOut in All mode, move
 * m_step or m_blocksAcked on and emit stepUp again. That signal is delivered directly, so step
 * runs inside the emit and the state must be complete before it. m_ackTable holds the devices
 * still taking part and whether each has answered the current request. A run ends in
 * upgradeFinished, which unlocks the controls.
 */
#include "KestrixUpgradeWidget.h"

#include "Preferences.h"
#include "Prompt.h"
#include "Rdm.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmLog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char kFirmwareLabel[] = "corvane";

quint8 byteAt(const QByteArray &data, int i)
{
    // Header fields past the end of a short file read as 0.
    return i < data.size() ? quint8(data.at(i)) : 0;
}

quint16 u16At(const QByteArray &data, int i)
{
    // Big-endian: the bytes 0x12 0x34 give 0x1234.
    return quint16(byteAt(data, i) << 8 | byteAt(data, i + 1));
}

quint32 u32At(const QByteArray &data, int i)
{
    // The high half is widened before the shift, because a quint16 would promote to a signed int
    // and could shift into its sign bit. The bytes 00 01 00 02 give 65538.
    return quint32(u16At(data, i)) << 16 | u16At(data, i + 2);
}

} // namespace

KestrixUpgradeWidget::KestrixUpgradeWidget(QList<RdmDevice *> *devices, RdmControl *control,
                                           const QString &firmwarePath, QWidget *parent)
    : QWidget(parent)
    , m_devices(devices)
    , m_control(control)
{
    buildForm();
    retranslateUi();
    m_progressBar->setValue(0);
    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(kWatchdogMs);
    m_ackTimer.setSingleShot(true);
    m_ackTimer.setInterval(kAckTimeoutMs);
    m_dataTimer.setSingleShot(true);

    connect(this, &KestrixUpgradeWidget::sendMessage, this, &KestrixUpgradeWidget::showMessage);
    checkDevList();
    m_uidComboBox->setEnabled(!m_allCheckBox->isChecked());
    m_upgradeButton->setEnabled(false);
    fillDevCombo();
    // The combo box was filled before its signal is connected below, so the first selection has to
    // be taken over by hand.
    if (m_devices && !m_devices->isEmpty())
        m_current = m_devices->first();

    connect(m_uidComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KestrixUpgradeWidget::uidSelectionChanged);
    connect(m_fileButton, &QPushButton::clicked, this, &KestrixUpgradeWidget::fileSelectClicked);
    if (m_control) {
        connect(m_control, &RdmControl::kestrixUpgradeStartProcedureAck, this,
                &KestrixUpgradeWidget::upgradeStartProcedureAck);
        connect(m_control, &RdmControl::kestrixUpgradeDataAck, this, &KestrixUpgradeWidget::upgradeDataAck);
        connect(m_control, &RdmControl::kestrixUpgradeChecksumAck, this, &KestrixUpgradeWidget::upgradeChecksumAck);
        connect(m_control, &RdmControl::kestrixUpgradeApply, this, &KestrixUpgradeWidget::upgradeApplyAck);
    }
    connect(this, &KestrixUpgradeWidget::stepUp, this, &KestrixUpgradeWidget::step);
    connect(m_upgradeButton, &QPushButton::clicked, this, &KestrixUpgradeWidget::upgradeClicked);
    connect(&m_watchdog, &QTimer::timeout, this, &KestrixUpgradeWidget::upgradeTimeOut);
    connect(m_allCheckBox, &QCheckBox::clicked, this, &KestrixUpgradeWidget::allCheckBoxClicked);
    connect(&m_ackTimer, &QTimer::timeout, this, &KestrixUpgradeWidget::ackTimeOut);
    connect(&m_dataTimer, &QTimer::timeout, this, &KestrixUpgradeWidget::dataTimeOut);

    // This comes last because startUpgrade emits stepUp at once and needs the connections above.
    // The All box starts unchecked, so an automatic run upgrades the first device of the list. If
    // the file is rejected no run starts, and the window stays open with the message in its log.
    if (!firmwarePath.isEmpty()) {
        m_automatic = true;
        m_fileEdit->setText(firmwarePath);
        if (parseFile(firmwarePath))
            startUpgrade();
    }
}

KestrixUpgradeWidget::~KestrixUpgradeWidget()
{
    m_watchdog.stop();
    m_ackTimer.stop();
    m_dataTimer.stop();
}

void KestrixUpgradeWidget::openFor(QList<RdmDevice *> *devices, RdmControl *control, const QString &firmwarePath)
{
    // The list is borrowed and must outlive the dialog. checkDevList removes entries from it, so
    // the caller may find it shorter afterwards.
    if (!devices || devices->isEmpty())
        return;
    auto *dialog = new QDialog(nullptr);
    auto *widget = new KestrixUpgradeWidget(devices, control, firmwarePath, dialog);
    auto *layout = new QVBoxLayout;
    layout->addWidget(widget);
    dialog->setLayout(layout);
    dialog->setWindowFlags(Qt::Tool);
    dialog->setSizeGripEnabled(true);
    dialog->setWindowTitle(QStringLiteral("Kestrix firmware upgrade"));
    Prompt::exec(dialog);
    // Deleting the child first takes it out of the dialog's children, so the dialog does not
    // delete it a second time.
    delete widget;
    delete dialog;
}

void KestrixUpgradeWidget::setTimeouts(int watchdogMs, int ackMs)
{
    // Setting the interval of a QTimer that is already running restarts its period with the new
    // value.
    m_watchdog.setInterval(watchdogMs);
    m_ackTimer.setInterval(ackMs);
}

// Creates the controls without texts; retranslateUi must run afterwards. The Qt parents own the
// widgets, and the members only point at them.
void KestrixUpgradeWidget::buildForm()
{
    setObjectName(QStringLiteral("KestrixUpgradeWidget"));
    resize(345, 356);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *form = new QFormLayout(m_groupBox);
    form->setObjectName(QStringLiteral("formLayout"));
    m_allCheckBox = new QCheckBox(m_groupBox);
    m_allCheckBox->setObjectName(QStringLiteral("allCheckBox"));
    m_label = new QLabel(m_groupBox);
    m_label->setObjectName(QStringLiteral("label"));
    m_uidComboBox = new QComboBox(m_groupBox);
    m_uidComboBox->setObjectName(QStringLiteral("uidComboBox"));
    form->addRow(m_allCheckBox);
    form->addRow(m_label, m_uidComboBox);
    verticalLayout->addWidget(m_groupBox);

    m_upgradeBox = new QGroupBox(this);
    m_upgradeBox->setObjectName(QStringLiteral("upgradeBox"));
    auto *upgradeLayout = new QVBoxLayout(m_upgradeBox);
    upgradeLayout->setObjectName(QStringLiteral("upgradeLayout"));
    auto *fileRow = new QHBoxLayout;
    fileRow->setObjectName(QStringLiteral("fileLayout"));
    m_fileEdit = new QLineEdit(m_upgradeBox);
    m_fileEdit->setObjectName(QStringLiteral("fileEdit"));
    m_fileButton = new QPushButton(m_upgradeBox);
    m_fileButton->setObjectName(QStringLiteral("fileButton"));
    fileRow->addWidget(m_fileEdit);
    fileRow->addWidget(m_fileButton);
    upgradeLayout->addLayout(fileRow);
    auto *versionRow = new QHBoxLayout;
    versionRow->setObjectName(QStringLiteral("versionLayout"));
    m_label2 = new QLabel(m_upgradeBox);
    m_label2->setObjectName(QStringLiteral("label_2"));
    m_verInfo = new QLabel(m_upgradeBox);
    m_verInfo->setObjectName(QStringLiteral("verInfo"));
    versionRow->addWidget(m_label2);
    versionRow->addWidget(m_verInfo, 1);
    upgradeLayout->addLayout(versionRow);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("buttonLayout"));
    m_upgradeButton = new QPushButton(m_upgradeBox);
    m_upgradeButton->setObjectName(QStringLiteral("upgradeButton"));
    buttonRow->addStretch();
    buttonRow->addWidget(m_upgradeButton);
    upgradeLayout->addLayout(buttonRow);
    m_logEdit = new QTextEdit(m_upgradeBox);
    m_logEdit->setObjectName(QStringLiteral("logEdit"));
    m_logEdit->setReadOnly(true);
    upgradeLayout->addWidget(m_logEdit);
    m_progressBar = new QProgressBar(m_upgradeBox);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    upgradeLayout->addWidget(m_progressBar);
    verticalLayout->addWidget(m_upgradeBox);
}

void KestrixUpgradeWidget::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_groupBox->setTitle(tr("Device"));
    m_allCheckBox->setText(tr("All"));
    m_label->setText(tr("UID:"));
    m_upgradeBox->setTitle(tr("Upgrade"));
    m_fileButton->setText(tr("Select file"));
    m_label2->setText(tr("Version:"));
    m_upgradeButton->setText(tr("Upgrade"));
}

void KestrixUpgradeWidget::changeEvent(QEvent *event)
{
    // m_groupBox is null until buildForm has run, and before that there are no controls to
    // relabel.
    if (event->type() == QEvent::LanguageChange && m_groupBox)
        retranslateUi();
    QWidget::changeEvent(event);
}

void KestrixUpgradeWidget::checkDevList()
{
    if (!m_devices)
        return;
    // Goes backwards so that a removal shifts only entries already looked at: taking out index 2
    // leaves 1 and 0 where they were. Null entries go as well, which lets the later loops use each
    // device without a test.
    for (int i = m_devices->size() - 1; i >= 0; --i) {
        RdmDevice *device = m_devices->at(i);
        if (device && device->getEstaMan() == Rdm::corvaneEstaId)
            continue;
        showMessage(tr("Removed %1 from selected list").arg(device ? device->getUid() : QString()));
        m_devices->removeAt(i);
    }
    for (RdmDevice *device : qAsConst(*m_devices))
        m_ackTable.insert(device, false);
}

void KestrixUpgradeWidget::fillDevCombo()
{
    m_uidComboBox->clear();
    if (!m_devices)
        return;
    // Row i of the box stands for entry i of m_devices; uidSelectionChanged relies on this, so the
    // list must keep its order while the window is open.
    for (RdmDevice *device : qAsConst(*m_devices))
        m_uidComboBox->addItem(device->getUid());
    if (m_uidComboBox->count() > 0)
        m_uidComboBox->setCurrentIndex(0);
}

void KestrixUpgradeWidget::uidSelectionChanged(int index)
{
    // Qt reports index -1 when the box has no selection; m_current then keeps its last device.
    if (m_devices && index >= 0 && index < m_devices->size())
        m_current = m_devices->at(index);
}

void KestrixUpgradeWidget::allCheckBoxClicked()
{
    m_uidComboBox->setEnabled(!m_allCheckBox->isChecked() && !m_running);
}

void KestrixUpgradeWidget::showMessage(const QString &text)
{
    // QTextEdit::append treats text that looks like HTML as markup, and messages can carry text
    // taken from a file, such as its label.
    m_logEdit->append(text.toHtmlEscaped());
}

// ---------------------------------------------------------------- file

void KestrixUpgradeWidget::clearFile()
{
    m_passThrough = 0;
    m_length = 0;
    m_checkValue = 0;
    m_fileModel = 0;
    m_blockCount = 0;
    m_image.clear();
    m_fileOk = false;
    m_upgradeButton->setEnabled(false);
}

void KestrixUpgradeWidget::fileSelectClicked()
{
    // The previous image is dropped before the dialog opens, so cancelling leaves no file loaded
    // and the upgrade button disabled.
    clearFile();
    const QString path = Prompt::openFileName(this, tr("Select firmware image"), QString(),
                                              tr("Firmware Files (*.bin)"));
    m_fileEdit->setText(path);
    parseFile(path);
}

// Layout of the file: label in bytes 0 to 31, model at 32, version at 34, pass-through at 38,
// image length at 39, then the image from byte 43 and a two-byte check value. The members are
// filled only after every check has passed, so a rejected file leaves the cleared state behind.
bool KestrixUpgradeWidget::parseFile(const QString &path)
{
    clearFile();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        showMessage(tr("Unable to open file: %1").arg(path));
        return false;
    }
    const qint64 size = file.size();
    // Lets 42 bytes and more through. A file that short still fails the total size test below,
    // since header and check value alone take 45.
    if (size <= kHeaderSize - 2) {
        showMessage(tr("Invalid file size %1").arg(size));
        return false;
    }
    const QByteArray header = file.read(kHeaderSize);
    const QByteArray labelBytes = header.left(kLabelSize);
    // The label ends at its first NUL, or fills all 32 bytes when there is none.
    const int nul = labelBytes.indexOf('\0');
    const QString label = QString::fromLatin1(nul < 0 ? labelBytes : labelBytes.left(nul));
    const quint16 model = u16At(header, 32);
    const quint32 version = u32At(header, 34);
    const quint8 passThrough = byteAt(header, 38);
    const quint32 length = u32At(header, 39);
    qCDebug(lcRdm).noquote() << "Firmware header: label" << label << "model" << model << "version" << version
                       << "pass-through" << passThrough << "length" << length;

    if (label != QLatin1String(kFirmwareLabel)) {
        showMessage(tr("Invalid firmware label %1").arg(label));
        return false;
    }
    // Model and version are compared with the selected device, so one is needed even when All is
    // checked.
    if (!m_current) {
        showMessage(tr("No splitter to upgrade"));
        return false;
    }
    if (model != m_current->getDeviceModelId()) {
        showMessage(tr("Incorrect modelId expected %1 vs %2").arg(m_current->getDeviceModelId()).arg(model));
        return false;
    }
    // An equal version is only reported; the same firmware may be sent again.
    if (version == m_current->getSoftwareVersionId())
        showMessage(tr("Equal software version %1").arg(version));
    // In 64 bits: a length near 4 GB must not wrap round to a small total.
    if (qint64(size) != qint64(length) + kHeaderSize + kCheckValueSize) {
        showMessage(tr("Incorrect file match file:%1, header:%2, firmw:%3, crc:%4")
                        .arg(size)
                        .arg(kHeaderSize)
                        .arg(length)
                        .arg(kCheckValueSize));
        return false;
    }
    // No image, nothing to send.
    if (length == 0) {
        showMessage(tr("Invalid file size %1").arg(size));
        return false;
    }
    const QByteArray image = file.read(length);
    const QByteArray tail = file.read(kCheckValueSize);
    // A read can still deliver fewer bytes than the file size promised, for instance after an I/O
    // error.
    if (image.size() != int(length) || tail.size() != kCheckValueSize) {
        showMessage(tr("Unable to open file: %1").arg(path));
        return false;
    }
    m_image = image;
    m_passThrough = passThrough;
    m_length = length;
    m_fileModel = model;
    // The check value is taken from the file as it stands and sent on later; it is not calculated
    // over the image here.
    m_checkValue = u16At(tail, 0);
    // Rounds up so that a partial last block counts: 300 bytes give (300 + 127) / 128 = 3 blocks.
    m_blockCount = int((length + kBlockSize - 1) / kBlockSize);
    m_verInfo->setText(tr("Ver. %1").arg(version));
    m_fileOk = true;
    m_upgradeButton->setEnabled(!m_running);
    // step shows m_blocksAcked + m_step, so the maximum is reached at the last step: with 3 blocks
    // the range ends at 7, and StepFinished gives 3 + 4.
    m_progressBar->setRange(0, m_blockCount + StepFinished);
    m_progressBar->setValue(0);
    return true;
}

// ---------------------------------------------------------------- steps

bool KestrixUpgradeWidget::allMode() const
{
    return m_allCheckBox->isChecked();
}

void KestrixUpgradeWidget::upgradeClicked()
{
    if (m_fileOk && !m_running)
        startUpgrade();
}

// Needs an image accepted by parseFile, because the model filter uses m_fileModel. If no device
// qualifies, the table stays empty and the first step ends the run straight away.
void KestrixUpgradeWidget::startUpgrade()
{
    // Every run starts afresh, also a second one in the same window.
    m_step = StepStart;
    m_blocksAcked = 0;
    m_pacingMs = kInitialPacingMs;
    m_applied.clear();
    m_ackTable.clear();
    m_targets.clear();
    if (allMode()) {
        // A splitter of another model than the image's gets nothing.
        for (RdmDevice *device : qAsConst(*m_devices)) {
            if (device->getDeviceModelId() != m_fileModel)
                continue;
            m_targets.append(device);
            m_ackTable.insert(device, false);
        }
    } else if (m_current) {
        m_targets.append(m_current);
        m_ackTable.insert(m_current, false);
    }
    // Stays set after the run, unlike m_running, so callers can tell a finished run from one that
    // never began.
    m_started = true;
    setRunning(true);
    m_watchdog.start();
    m_upgradeButton->setEnabled(false);
    emit stepUp();
}

void KestrixUpgradeWidget::setRunning(bool running)
{
    // A change mid-transfer would send the rest of an image to another
    // device, or swap the image.
    m_running = running;
    // After a run the box comes back only if All is unchecked, the same rule as in
    // allCheckBoxClicked.
    m_uidComboBox->setEnabled(!running && !m_allCheckBox->isChecked());
    m_allCheckBox->setEnabled(!running);
    m_fileButton->setEnabled(!running);
    m_fileEdit->setReadOnly(running);
}

void KestrixUpgradeWidget::step()
{
    // Restarted on each step, so the watchdog limits the time without progress and not the length
    // of the whole upgrade.
    m_watchdog.start();
    m_progressBar->setValue(m_blocksAcked + m_step);
    // The answers belonged to the previous request. The devices stay in the table and must answer
    // again, once for each data block.
    clearDevsAckFlag();
    if (m_ackTable.isEmpty() && m_step != StepFinished) {
        // Nobody left to wait for.
        upgradeFinished();
        return;
    }
    switch (m_step) {
    case StepStart: upgradeStartProcedure(); break;
    case StepData: upgradeData(); break;
    case StepChecksum: upgradeChecksum(); break;
    case StepApply: upgradeApply(); break;
    case StepFinished: upgradeFinished(); break;
    default: m_watchdog.stop(); break;
    }
}

QList<RdmDevice *> KestrixUpgradeWidget::requestTargets() const
{
    return m_targets;
}

void KestrixUpgradeWidget::upgradeStartProcedure()
{
    emit sendMessage(tr("Send start upgrade procedure"));
    for (RdmDevice *device : requestTargets())
        m_control->rdmSetKestrixUpgradeStartProcedure(m_passThrough, m_length, device, 0, true);
    // Set only after the requests are handed over, so an acknowledgement delivered from inside a
    // send call would be ignored.
    m_awaitingAck = true;
    // In All mode a silent device is dropped after this shorter time so the others can go on. With
    // a single device there is nobody to go on with, and a missing answer is left to the watchdog.
    if (allMode())
        m_ackTimer.start();
}

// Only starts the pause before the next block; dataTimeOut does the sending. Acknowledgements that
// arrive during the pause do not count.
void KestrixUpgradeWidget::upgradeData()
{
    m_awaitingAck = false;
    showMessage(tr("start data timer %1 ms").arg(m_pacingMs));
    m_dataTimer.start(m_pacingMs);
}

void KestrixUpgradeWidget::dataTimeOut()
{
    if (!m_running || m_step != StepData)
        return;
    // Only one block is under way at a time, so the number of acknowledged blocks is also the
    // zero-based index of the next one.
    const int n = m_blocksAcked;
    // The last block carries the rest: for 300 bytes in 3 blocks, block index 2 starts at offset
    // 256 and has 300 - 256 = 44 bytes.
    const int size = n + 1 == m_blockCount ? int(m_length) - kBlockSize * n : kBlockSize;
    showMessage(tr("Send data block: %1, %2 bytes").arg(n + 1).arg(size));
    QByteArray block = m_image.mid(kBlockSize * n, size);
    for (RdmDevice *device : requestTargets())
        m_control->rdmSetKestrixUpgradeData(m_passThrough, quint32(kBlockSize * n), block, device, 0, true);
    m_awaitingAck = true;
    if (allMode())
        m_ackTimer.start();
}

void KestrixUpgradeWidget::upgradeChecksum()
{
    emit sendMessage(tr("Send upgrade CRC"));
    // The devices compare this value with what they received and answer with a state, where
    // upgradeChecksumAck takes 0 as a match.
    for (RdmDevice *device : requestTargets())
        m_control->rdmSetKestrixUpgradeChecksum(m_passThrough, m_checkValue, device, 0, true);
    m_awaitingAck = true;
    if (allMode())
        m_ackTimer.start();
}

void KestrixUpgradeWidget::upgradeApply()
{
    showMessage(tr("Send upgrade apply"));
    // Only splitters that confirmed the whole image get to apply it.
    for (RdmDevice *device : requestTargets())
        if (m_ackTable.contains(device))
            m_control->rdmSetKestrixUpgradeApply(m_passThrough, device, 0, true);
    m_awaitingAck = true;
    if (allMode())
        m_ackTimer.start();
}

// Reached after the last step, on a watchdog timeout or when no device is left. It reports
// failures as well, so the message above them does not mean success.
void KestrixUpgradeWidget::upgradeFinished()
{
    m_watchdog.stop();
    m_ackTimer.stop();
    m_dataTimer.stop();
    m_awaitingAck = false;
    m_step = StepFinished;
    showMessage(tr("Upgrade Finished"));
    // In All mode this is the whole list and not m_targets, so splitters of another model, which
    // were sent nothing, are named as well.
    QList<RdmDevice *> expected = allMode() ? *m_devices : QList<RdmDevice *>{m_current};
    for (RdmDevice *device : qAsConst(expected))
        if (device && !m_applied.contains(device))
            emit sendMessage(tr("%1 NOT correctly upgraded").arg(device->getUid()));
    setRunning(false);
    m_upgradeButton->setEnabled(m_fileOk);
    // Queued, because this can run deep inside an emit or even in the constructor; the window
    // closes once control is back in the event loop.
    if (m_automatic && window() != this)
        QMetaObject::invokeMethod(window(), "close", Qt::QueuedConnection);
}

void KestrixUpgradeWidget::upgradeTimeOut()
{
    if (!m_running)
        return;
    emit sendMessage(tr("ERROR: Upgrade timed out"));
    upgradeFinished();
}

// ---------------------------------------------------------------- acknowledgements

bool KestrixUpgradeWidget::allDevsAcked() const
{
    // An empty table counts as fully acknowledged. upgradeChecksumAck depends on that when it has
    // removed the last device.
    for (auto it = m_ackTable.cbegin(); it != m_ackTable.cend(); ++it)
        if (!it.value())
            return false;
    return true;
}

void KestrixUpgradeWidget::clearDevsAckFlag()
{
    for (auto it = m_ackTable.begin(); it != m_ackTable.end(); ++it)
        it.value() = false;
}

bool KestrixUpgradeWidget::countAck(RdmDevice *device)
{
    // Filters repeated answers. With one device, the handler clears m_awaitingAck after the first
    // valid answer, which shuts out a second. In All mode the flag stays up until everybody has
    // answered, so the entry in m_ackTable does that work for each device.
    if (!m_running || !m_awaitingAck)
        return false;
    if (!allMode())
        return device == m_current;
    auto it = m_ackTable.find(device);
    if (it == m_ackTable.end() || it.value())
        return false;
    it.value() = true;
    return true;
}

void KestrixUpgradeWidget::upgradeStartProcedureAck(quint16 ms, RdmDevice *device)
{
    if (m_step != StepStart || !countAck(device))
        return;
    // A preference that is missing, not a number or not positive falls back to the default traffic
    // time.
    bool ok = false;
    int traffic = Preferences::instance()
                      ->getPref(QStringLiteral("Rdm"), QStringLiteral("RdmTimingPref"),
                                QStringLiteral("outletTrafficTime"))
                      .toInt(&ok);
    if (!ok || traffic <= 0)
        traffic = kDefaultOutletTrafficMs;
    showMessage(tr("Start Procedure Ack received timeOut %1").arg(ms));
    const int floor = traffic + kPacingMarginMs;
    // The device's own wait time counts only if it is longer than the floor. With a traffic time
    // of 200 the floor is 220: a device asking for 50 ms gets 220, one asking for 500 gets 500.
    const int candidate = std::max<int>(ms, floor);
    if (!allMode()) {
        m_pacingMs = candidate;
        if (floor > int(ms))
            showMessage(tr("Data time out set to RDM interval to avoid async packets %1 ms").arg(floor));
    } else if (candidate > m_pacingMs) {
        // All devices share one pause, so the slowest sets it: after a candidate of 500, a later
        // one of 220 changes nothing. The value starts at kInitialPacingMs and never drops below
        // it in this mode.
        showMessage(tr("Data time out set to RDM interval to avoid async packets %1 ms").arg(candidate));
        m_pacingMs = candidate;
    }
    if (!allMode() || allDevsAcked()) {
        m_ackTimer.stop();
        m_awaitingAck = false;
        m_step = StepData;
        emit stepUp();
    }
}

void KestrixUpgradeWidget::upgradeDataAck(RdmDevice *device)
{
    if (m_step != StepData || !countAck(device))
        return;
    // The block counts once, when the last device still in the table has confirmed it, and not
    // once per device.
    if (allMode() && !allDevsAcked())
        return;
    m_ackTimer.stop();
    m_awaitingAck = false;
    ++m_blocksAcked;
    showMessage(tr("Upgrade Data Ack received %1/%2").arg(m_blocksAcked).arg(m_blockCount));
    // Until the last block is confirmed m_step stays at StepData, so the next stepUp starts the
    // pause for another block.
    if (m_blocksAcked >= m_blockCount)
        m_step = StepChecksum;
    emit stepUp();
}

void KestrixUpgradeWidget::upgradeChecksumAck(quint8 state, RdmDevice *device)
{
    if (m_step != StepChecksum || !countAck(device))
        return;
    if (allMode()) {
        emit sendMessage(tr("CRC Ack received state: %1 of %2").arg(state).arg(device->getUid()));
        if (state != 0) {
            emit sendMessage(tr("checksum not OK %1 of %2").arg(state).arg(device->getUid()));
            // A splitter whose image does not match must not apply it.
            m_ackTable.remove(device);
        }
        // Checked after the removal above, since a device with a bad checksum may have been the
        // last one awaited.
        if (!allDevsAcked())
            return;
        m_ackTimer.stop();
        m_awaitingAck = false;
        // Every device failed its checksum, so there is nobody to send the apply request to.
        if (m_ackTable.isEmpty()) {
            upgradeFinished();
            return;
        }
        m_step = StepApply;
        emit stepUp();
        return;
    }
    emit sendMessage(tr("CRC Ack received state: %1").arg(state));
    if (state != 0) {
        emit sendMessage(tr("checksum not OK %1").arg(state));
        m_awaitingAck = false;
        return; // the watchdog ends it
    }
    m_awaitingAck = false;
    m_step = StepApply;
    emit stepUp();
}

void KestrixUpgradeWidget::upgradeApplyAck(RdmDevice *device)
{
    if (m_step != StepApply || !countAck(device))
        return;
    // Recorded before waiting for the others, so this device is not reported as failed when
    // another one stays silent.
    m_applied.insert(device);
    if (allMode() && !allDevsAcked())
        return;
    m_ackTimer.stop();
    m_awaitingAck = false;
    emit sendMessage(tr("Upgrade Apply Ack received"));
    m_step = StepFinished;
    emit stepUp();
}

// Drops the devices that have not answered and moves on as if the request were complete. With
// three splitters and one silent on the fifth block, that one is removed, m_blocksAcked goes from
// 4 to 5, and the other two get the sixth.
void KestrixUpgradeWidget::ackTimeOut()
{
    if (!m_running || !allMode())
        return;
    for (auto it = m_ackTable.begin(); it != m_ackTable.end();) {
        if (it.value()) {
            ++it;
            continue;
        }
        showMessage(tr("%1 did not ACK and is removed from upgrage").arg(it.key()->getUid()));
        // erase returns the next entry, so the iterator is advanced by hand only for entries that
        // stay.
        it = m_ackTable.erase(it);
    }
    m_awaitingAck = false;
    if (m_step == StepData) {
        ++m_blocksAcked;
        if (m_blocksAcked >= m_blockCount)
            m_step = StepChecksum;
    } else {
        // The Step values are consecutive, so adding one leads from start to data, from checksum
        // to apply and from apply to finished.
        ++m_step;
    }
    // If the loop has emptied the table, step notices it and ends the run instead of sending.
    emit stepUp();
}
