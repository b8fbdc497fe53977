/*
 * Reads a node's profile names out of its web page into a list widget, and turns deletes, profile
 * imports and firmware uploads into form posts. The requests share one DeviceWebLogin, and their
 * replies come back in lambdas that log a message or refill the list. List reads and deletes are
 * sent at once, while the two uploads wait in whenLoggedIn until the login outcome is known. List
 * rows and profile numbers are tied by position: row 0 is profile 1.
 */
#include "NodeProfileList.h"

#include "DeviceWebLogin.h"
#include "Prompt.h"
#include "ui_ProfileList.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHttpMultiPart>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QShowEvent>
#include <QStandardPaths>
#include <QUrlQuery>

namespace {
const QString kProfilePath = QStringLiteral("/cgi-bin/toolbox_profile.cgi");
const QString kFirmwarePath = QStringLiteral("/cgi-bin/toolbox_firmware.cgi");
} // namespace

NodeProfileList::NodeProfileList(const QHostAddress &address, QWidget *parent)
    : QWidget(parent)
    , m_form(new Ui::ProfileList)
    , m_list(new QListWidget)
{
    m_form->setupUi(this);
    // An open profile window must not keep the application running once the main windows are
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto *layout = new QHBoxLayout;
    layout->addWidget(m_list);
    m_form->scrollArea->setLayout(layout);
    // Must come before the connect to its manager and before the window title, which both read
    // m_login.
    m_login = new DeviceWebLogin(address, DeviceWebLogin::NodeGroup, this);
    connect(m_login->manager(), &QNetworkAccessManager::authenticationRequired, this,
            &NodeProfileList::handleAuthenticationRequired);
    connect(m_form->deleteButton, &QPushButton::clicked, this, &NodeProfileList::processDelete);
    connect(m_form->replaceButton, &QPushButton::clicked, this, &NodeProfileList::processReplace);
    setWindowTitelInfo();
}

NodeProfileList::~NodeProfileList()
{
    // The form object is no QObject, so it has no parent to free it; the widgets it set up go with
    // this window.
    delete m_form;
}

void NodeProfileList::setWindowTitelInfo()
{
    setWindowTitle(m_login->host());
}

void NodeProfileList::handleAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    m_login->answerChallenge(reply, authenticator, tr("%1 at %2"));
}

void NodeProfileList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each accepted show asks for the list again, so a window that was hidden and reopened catches
    // up with the device.
    if (event->isAccepted())
        getProfileList();
}

void NodeProfileList::checkAuthenticated()
{
    m_login->sendLoginTrigger(kProfilePath);
}

void NodeProfileList::logFailure()
{
    emit updateLog(tr("Error: Got no reply from device.\nPlease try again").toUtf8(), true);
}

void NodeProfileList::getProfileList()
{
    DeviceWebLogin::onFinished(m_login->get(kProfilePath), this, [this](bool ok, QByteArray &body) {
        if (ok)
            processProfileList(body);
    });
}

void NodeProfileList::processProfileList(QByteArray &body)
{
    // The lazy group ends at the first closing tag, so several options on one line give several
    // rows. The dot does not match a line break, so an option whose text spans lines is not
    // counted.
    static const QRegularExpression option(QStringLiteral("<option[^>]*>(.*?)</option>"));
    QStringList rows;
    QRegularExpressionMatchIterator it = option.globalMatch(DeviceWebLogin::bodyText(body));
    while (it.hasNext())
        rows << it.next().captured(1);
    // Any other count is no answer: the rows stay.
    if (rows.size() != ProfileCount)
        return;
    // The rows are replaced together and in page order, because processDelete and processReplace
    // derive the profile number from the row.
    m_list->clear();
    m_list->addItems(rows);
}

QString NodeProfileList::spanText(const QByteArray &body)
{
    // The line break right after the opening tag is required, and the text must close on that same
    // line: a tag, a line break and "Done</span>" give "Done". No match gives an empty string,
    // which uploadFirmware tests for.
    static const QRegularExpression span(QStringLiteral("<span[^>]*>\n(.*?)</span>"));
    return span.match(DeviceWebLogin::bodyText(body)).captured(1);
}

void NodeProfileList::processDelete()
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    // One request per selected row; each successful reply reads the list again.
    for (QListWidgetItem *item : selected) {
        const int row = m_list->row(item);
        // QListWidget::row gives -1 for an item that is not in the list.
        if (row < 0 || row >= ProfileCount)
            continue;
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("pr_submitted"), QStringLiteral("1"));
        // The page counts profiles from 1: row 0 is sent as "1", row 39 as "40".
        form.addQueryItem(QStringLiteral("profile"), QString::number(row + 1));
        form.addQueryItem(QStringLiteral("delete_profile"), QStringLiteral("Delete"));
        DeviceWebLogin::onFinished(m_login->post(kProfilePath, form.query(QUrl::FullyEncoded).toUtf8()), this, [this](bool ok, QByteArray &body) {
            if (!ok)
                return;
            emit updateLog(body, false);
            getProfileList();
        });
    }
}

void NodeProfileList::processReplace()
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    const QString file = Prompt::openFileName(this, tr("Select a profile"),
                                              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                              tr("Profiles (*.prf)"));
    // A cancelled file dialog gives an empty path.
    if (file.isEmpty())
        return;
    for (QListWidgetItem *item : selected) {
        const int row = m_list->row(item);
        // The same file goes to each selected position. uploadProfile opens it anew for each one,
        // since a QFile has a single read position and a single parent.
        if (row >= 0 && row < ProfileCount)
            uploadProfile(file, row + 1);
    }
}

QFile *NodeProfileList::openUpload(const QString &fileName)
{
    QString problem;
    QFile *file = DeviceWebLogin::openUpload(fileName, this, tr("Could not open file %1").arg(fileName), &problem);
    if (!file)
        emit updateLog(problem.toUtf8(), true);
    return file;
}

bool NodeProfileList::uploadProfile(QString fileName, int profileNumber)
{
    QFile *file = openUpload(fileName);
    if (!file)
        return false;
    QHttpMultiPart *multiPart = DeviceWebLogin::newMultiPart(this);
    // The file is read while the request is being sent, so it has to live as long as the
    // multipart; as its child it is also freed with it.
    file->setParent(multiPart);
    multiPart->append(DeviceWebLogin::filePart("profile_file", file));
    multiPart->append(DeviceWebLogin::formPart("profile", QByteArray::number(profileNumber)));
    multiPart->append(DeviceWebLogin::formPart("import_profile", "Import"));
    // The lambda may run after this method has returned, so it captures the multipart pointer and
    // not the local file.
    m_login->whenLoggedIn(multiPart, [this, multiPart](bool loggedIn) {
        if (!loggedIn) {
            logFailure();
            // Nothing was posted, so no reply is tied to the multipart; this also deletes the
            // file.
            delete multiPart;
            return;
        }
        DeviceWebLogin::onFinished(m_login->post(kProfilePath, multiPart), this, [this](bool ok, QByteArray &body) {
            if (!ok) {
                logFailure();
                return;
            }
            emit updateLog(spanText(body).toUtf8(), true);
            getProfileList();
        });
    });
    // Only says that the file was opened and the upload queued; the outcome arrives through
    // updateLog.
    return true;
}

bool NodeProfileList::uploadFirmware(QString fileName)
{
    QFile *file = openUpload(fileName);
    if (!file)
        return false;
    QHttpMultiPart *multiPart = DeviceWebLogin::newMultiPart(this);
    file->setParent(multiPart);
    multiPart->append(DeviceWebLogin::filePart("upgrade_file", file));
    multiPart->append(DeviceWebLogin::formPart("upgrade", "Upgrade"));
    // Logged before the login is settled, so the user sees it at once; a failed login adds its own
    // line afterwards.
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
            const QString message = spanText(body);
            // A reply without a message span still counts as accepted, and the user gets the
            // general waiting text instead.
            emit updateLog((message.isEmpty() ? tr("Updating firmware.\nThis may take up to 3 minutes.") : message).toUtf8(),
                           true);
        });
    });
    return true;
}
