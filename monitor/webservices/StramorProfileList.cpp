/*
 * Lists the profiles held in a switch's slots, deletes or replaces them, and uploads firmware, all
 * through the switch's web pages. Showing the window reads the lock state and then the list; a
 * successful delete or profile upload runs the same two reads again. Rows stand for slots by
 * position, so the actions turn a row number into a name through slotNames(). Results leave
 * through updateLog(), whose flag is true for messages to the user and false for the body of a
 * switch's reply.
 */
#include "StramorProfileList.h"

#include "DeviceWebLogin.h"
#include "Prompt.h"
#include "ui_ProfileList.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHttpMultiPart>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QShowEvent>
#include <QStandardPaths>
#include <QUrlQuery>

namespace {
const QString kRootPath = QStringLiteral("/");
const QString kLockPath = QStringLiteral("/config/icfg_protect_reset");
const QString kListPath = QStringLiteral("/config/icfg_profile_list");
const QString kDeletePath = QStringLiteral("/config/icfg_profile_delete");
const QString kUploadPath = QStringLiteral("/config/icfg_profile_upload");
const QString kFirmwarePath = QStringLiteral("/config/vrk_firmware");
// Length of a name such as "Slot1", which opens each entry of the list and is split off by
// position.
constexpr int kSlotNameLength = 5;
} // namespace

StramorProfileList::StramorProfileList(const QHostAddress &address, QWidget *parent)
    : QWidget(parent)
    , m_form(new Ui::ProfileList)
    , m_list(new QListWidget)
{
    m_form->setupUi(this);
    setAttribute(Qt::WA_QuitOnClose, false);
    auto *layout = new QHBoxLayout;
    layout->addWidget(m_list);
    m_form->scrollArea->setLayout(layout);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &StramorProfileList::handleSelectionChanged);
    m_login = new DeviceWebLogin(address, DeviceWebLogin::SwitchGroup, this);
    connect(m_login->manager(), &QNetworkAccessManager::authenticationRequired, this,
            &StramorProfileList::handleAuthenticationRequired);
    connect(m_form->deleteButton, &QPushButton::clicked, this, &StramorProfileList::processDelete);
    connect(m_form->replaceButton, &QPushButton::clicked, this, &StramorProfileList::processReplace);
    // Comes after m_login is set, which supplies the host for the title.
    setWindowTitelInfo();
}

// The form is a plain object without a parent; the list, the layout and the login helper are
// children and go with the widget.
StramorProfileList::~StramorProfileList()
{
    delete m_form;
}

// The order must match the rows of the list, and the names are what the switch receives as
// slot_name. The tenth is "SlotA" and not "Slot10", which keeps every name at five characters.
QStringList StramorProfileList::slotNames()
{
    return {QStringLiteral("Slot1"), QStringLiteral("Slot2"), QStringLiteral("Slot3"), QStringLiteral("Slot4"),
            QStringLiteral("Slot5"), QStringLiteral("Slot6"), QStringLiteral("Slot7"), QStringLiteral("Slot8"),
            QStringLiteral("Slot9"), QStringLiteral("SlotA")};
}

void StramorProfileList::setWindowTitelInfo()
{
    setWindowTitle(m_login->host());
}

void StramorProfileList::handleAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    m_login->answerChallenge(reply, authenticator, tr("%1 at %2"));
}

void StramorProfileList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->isAccepted())
        getLockStatus();
}

void StramorProfileList::checkAuthenticated()
{
    m_login->sendLoginTrigger(kRootPath);
}

void StramorProfileList::logFailure()
{
    emit updateLog(tr("Error: Got no reply from device.\nPlease try again").toUtf8(), true);
}

// The lock state is read before the list because the rows are marked with it. If this request
// fails, the list is not asked for and the rows stay as they were.
void StramorProfileList::getLockStatus()
{
    DeviceWebLogin::onFinished(m_login->get(kLockPath), this, [this](bool ok, QByteArray &body) {
        if (ok)
            processLockStatus(body);
        else
            logFailure();
    });
}

void StramorProfileList::processLockStatus(QByteArray &body)
{
    const QStringList fields = DeviceWebLogin::bodyText(body).split(QLatin1Char('|'));
    // Only an exact "1" in the second field means locked; a reply with fewer fields counts as
    // unlocked.
    m_locked = fields.size() >= 2 && fields.at(1) == QLatin1String("1");
    getProfileList();
}

void StramorProfileList::getProfileList()
{
    DeviceWebLogin::onFinished(m_login->get(kListPath), this, [this](bool ok, QByteArray &body) {
        if (ok)
            processProfileList(body);
        else
            logFailure();
    });
}

// Turns each entry between '*' signs into a row: "Slot3" becomes "Slot3: (empty)" and
// "Slot2My%20setup" becomes "Slot2: My setup". The rows keep the order of the reply, on which
// processDelete() and processReplace() rely.
void StramorProfileList::processProfileList(QByteArray &body)
{
    QStringList entries = DeviceWebLogin::bodyText(body).split(QLatin1Char('*'));
    while (entries.size() > SlotCount)
        entries.removeLast();
    QStringList rows;
    for (QString entry : qAsConst(entries)) {
        // Tested before the separator goes in, while the bare length still tells an empty slot.
        if (entry.size() == kSlotNameLength)
            entry += QLatin1String("(empty)");
        // A shorter entry is padded and not skipped, so it still takes up its row and the rows
        // after it keep their slots.
        if (entry.size() < kSlotNameLength)
            entry = entry.leftJustified(kSlotNameLength, QLatin1Char(' '));
        entry.insert(kSlotNameLength, QLatin1String(": "));
        entry.replace(QLatin1String("%20"), QLatin1String(" "));
        if (m_locked && entry.contains(QLatin1String("Slot1")))
            entry += QLatin1String(" [Locked]");
        rows << entry;
    }
    m_list->clear();
    m_list->addItems(rows);
}

// The lock concerns row 0. While it is set, a selection that includes this row, alone or among
// others, turns off both buttons.
void StramorProfileList::handleSelectionChanged()
{
    const bool lockedRow = m_list->count() > 0 && m_list->item(0)->isSelected() && m_locked;
    m_form->deleteButton->setEnabled(!lockedRow);
    m_form->replaceButton->setEnabled(!lockedRow);
}

// Sends one request per selected slot, and each success reads the lock state and list again. The
// row number and not the shown text gives the name, so row 9 sends "SlotA".
void StramorProfileList::processDelete()
{
    const QStringList names = slotNames();
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    for (QListWidgetItem *item : selected) {
        const int row = m_list->row(item);
        if (row < 0 || row >= SlotCount)
            continue;
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("slot_name"), names.at(row));
        DeviceWebLogin::onFinished(m_login->post(kDeletePath, form.query(QUrl::FullyEncoded).toUtf8()), this, [this](bool ok, QByteArray &) {
            if (ok)
                getLockStatus();
        });
    }
}

// The one chosen file goes to every selected slot in an upload of its own, which opens the file
// anew. An empty selection or a cancelled dialog ends it with nothing sent.
void StramorProfileList::processReplace()
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    const QString file = Prompt::openFileName(this, tr("Select a profile"),
                                              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (file.isEmpty())
        return;
    const QStringList names = slotNames();
    for (QListWidgetItem *item : selected) {
        const int row = m_list->row(item);
        if (row >= 0 && row < SlotCount)
            uploadProfile(file, names.at(row));
    }
}

// Returns null once the problem has gone out through updateLog(), so the callers need only stop.
QFile *StramorProfileList::openUpload(const QString &fileName)
{
    QString problem;
    QFile *file = DeviceWebLogin::openUpload(fileName, this, tr("Could not open file %1").arg(fileName), &problem);
    if (!file)
        emit updateLog(problem.toUtf8(), true);
    return file;
}

// True means that the file could be opened and the upload was set going, not that it succeeded; a
// later failure and the switch's answer arrive through updateLog().
bool StramorProfileList::uploadProfile(QString fileName, QString slotName)
{
    QFile *file = openUpload(fileName);
    if (!file)
        return false;
    QHttpMultiPart *multiPart = DeviceWebLogin::newMultiPart(this);
    // As a child of the multipart body the file lives as long as the part that refers to it, and
    // is deleted with it.
    file->setParent(multiPart);
    multiPart->append(DeviceWebLogin::formPart("slot_name", slotName.toLatin1()));
    multiPart->append(DeviceWebLogin::filePart("source_file", file));
    m_login->whenLoggedIn(multiPart, [this, multiPart](bool loggedIn) {
        if (!loggedIn) {
            logFailure();
            // Nothing has been posted at this point, so the body is deleted here and the open file
            // goes with it.
            delete multiPart;
            return;
        }
        DeviceWebLogin::onFinished(m_login->post(kUploadPath, multiPart), this, [this](bool ok, QByteArray &body) {
            if (!ok) {
                logFailure();
                return;
            }
            emit updateLog(body, false);
            // Shows the new content of the slot.
            getLockStatus();
        });
    });
    return true;
}

// Works like uploadProfile(), with the same meaning of the result, but sends a single "firmware"
// part without a slot name and does not read the list again afterwards.
bool StramorProfileList::uploadFirmware(QString fileName)
{
    QFile *file = openUpload(fileName);
    if (!file)
        return false;
    QHttpMultiPart *multiPart = DeviceWebLogin::newMultiPart(this);
    file->setParent(multiPart);
    multiPart->append(DeviceWebLogin::filePart("firmware", file));
    // Sent before the login is settled, so the message about a failed login follows this one.
    emit updateLog(tr("Uploading firmware.\nPlease wait, this may take a while.").toUtf8(), true);
    m_login->whenLoggedIn(multiPart, [this, multiPart](bool loggedIn) {
        if (!loggedIn) {
            logFailure();
            delete multiPart;
            return;
        }
        DeviceWebLogin::onFinished(m_login->post(kFirmwarePath, multiPart), this, [this](bool ok, QByteArray &body) {
            if (!ok) {
                logFailure();
                return;
            }
            // Reached once the POST has succeeded; the notice goes out first, then the switch's
            // own reply.
            emit updateLog(tr("Updating firmware.\nThis may take up to 3 minutes.").toUtf8(), true);
            emit updateLog(body, false);
        });
    });
    return true;
}
