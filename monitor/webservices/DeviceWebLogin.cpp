/*
 * Gives one device window its web requests, its login and its upload files. Requests are built on
 * the stored host text and sent through one manager, and each reply is put under size and time
 * limits before the caller gets it. When the device asks for a login, answerChallenge tries the
 * window's password, then the remembered one, then the form, and a finished reply decides whether
 * the device becomes trusted. Login triggers are counted so that work handed to whenLoggedIn waits
 * until the last one has ended. The static functions below keep passwords in the credential store
 * and the trusted devices in QSettings, with older settings values as a fallback.
 */
#include "DeviceWebLogin.h"

#include "AuthDialog.h"
#include "CredentialStore.h"
#include "DeviceHttpAccess.h"
#include "Prompt.h"
#include "ReplyBound.h"

#include <QAuthenticator>
#include <QCheckBox>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSettings>
#include <QTimer>

const QString DeviceWebLogin::SwitchGroup = QStringLiteral("StramorTM");
const QString DeviceWebLogin::NodeGroup = QStringLiteral("NodeTM");
const QString DeviceWebLogin::UserName = QStringLiteral("admin");
const QString DeviceWebLogin::TrustedKey = QStringLiteral("trustedDevices");

namespace {
const QString kPasswordKey = QStringLiteral("password");
// Object name under which answerChallenge finds the stall timer that timed() hangs on an upload's
// reply.
const char kStallTimer[] = "tessaraUploadStall";
const char kTrustWatched[] = "tessaraTrustWatched";
constexpr int kHttpUnauthorized = 401;
// These limits hold for the whole program, not for one window; timed() reads them when a request
// starts.
int s_requestTimeoutMs = DeviceWebLogin::RequestTimeoutMs;
int s_uploadStallTimeoutMs = DeviceWebLogin::UploadStallTimeoutMs;
int s_uploadDeadlineMs = DeviceWebLogin::UploadDeadlineMs;
// Within the 70 characters MIME allows a boundary.
constexpr int kBoundaryLength = 40;

// The same text is the key in the credential store and in the older settings, for example
// "NodeTM/password". Changing it would leave already stored passwords unfound.
QString entryName(const QString &group)
{
    return group + QLatin1Char('/') + kPasswordKey;
}

// A failed "remember" is said once per kind of device and run.
QSet<QString> &reportedGroups()
{
    static QSet<QString> groups;
    return groups;
}
} // namespace

DeviceWebLogin::DeviceWebLogin(const QHostAddress &address, const QString &group, QObject *parent)
    : QObject(parent)
    , m_host(address.toString())
    , m_group(group)
    , m_manager(new DeviceHttpAccess)
{
}

DeviceWebLogin::~DeviceWebLogin()
{
    // Deleted in the destructor's body, while the members still exist: a reply that goes with the
    // manager emits destroyed, and forgetChallenged then still has its set to work on.
    delete m_manager;
}

void DeviceWebLogin::setDeviceMac(const QString &mac)
{
    // One spelling per MAC, since the trusted list is compared as exact text: " AB:CD " and
    // "ab:cd" must give the same identity.
    m_mac = mac.trimmed().toLower();
}

QString DeviceWebLogin::deviceIdentity() const
{
    return m_mac.isEmpty() ? m_host : m_mac + QLatin1Char('@') + m_host;
}

void DeviceWebLogin::setTimeouts(int requestMs, int uploadStallMs, int uploadDeadlineMs)
{
    // Zero or a negative value restores the default. Requests already running keep the limits they
    // started with.
    s_requestTimeoutMs = requestMs > 0 ? requestMs : RequestTimeoutMs;
    s_uploadStallTimeoutMs = uploadStallMs > 0 ? uploadStallMs : UploadStallTimeoutMs;
    s_uploadDeadlineMs = uploadDeadlineMs > 0 ? uploadDeadlineMs : UploadDeadlineMs;
}

QUrl DeviceWebLogin::url(const QString &path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(m_host);
    // setPath takes decoded text, so a "?" in the path is percent-encoded as part of it and starts
    // no query.
    url.setPath(path.isEmpty() ? QStringLiteral("/") : path);
    return url;
}

QNetworkRequest DeviceWebLogin::request(const QString &path) const
{
    QNetworkRequest request(url(path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

// Puts the limits on a reply just started and hands the same reply back. An upload has two clocks:
// with the defaults, one that goes on making progress may run for 30 minutes, while one without
// progress ends after 3.
QNetworkReply *DeviceWebLogin::timed(QNetworkReply *reply, bool upload)
{
    // A silent or endless device would hold the window's log at "Uploading
    // firmware..." and every upload waiting for its login for good.
    ReplyBound::watch(reply, MaxReplySize, upload ? s_uploadDeadlineMs : s_requestTimeoutMs, m_replyWarning);
    if (!upload)
        return reply;
    // An upload may take long as a whole, but not stall for long.
    const int limit = s_uploadStallTimeoutMs;
    // A child of the reply, so it goes with the reply and can be found there by its name.
    auto *timer = new QTimer(reply);
    timer->setObjectName(QLatin1String(kStallTimer));
    timer->setSingleShot(true);
    timer->setInterval(limit);
    const QString where = reply->url().toDisplayString();
    connect(timer, &QTimer::timeout, reply, [reply, where, limit]() {
        qWarning().noquote() << "No answer from" << where << "within" << limit << "ms; request aborted";
        reply->abort();
    });
    // start() on a running timer begins the full interval again. A stopped one stays stopped, so
    // progress reported while the login form is open does not set the clock going behind the
    // user's back.
    const auto progressed = [timer](qint64, qint64) {
        if (timer->isActive())
            timer->start();
    };
    connect(reply, &QNetworkReply::uploadProgress, timer, progressed);
    connect(reply, &QNetworkReply::downloadProgress, timer, progressed);
    // The reply lives on for a while after it has finished, and must not be aborted as stalled
    // then.
    connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    timer->start();
    return reply;
}

QNetworkReply *DeviceWebLogin::get(const QString &path)
{
    return timed(m_manager->get(request(path)), false);
}

QNetworkReply *DeviceWebLogin::post(const QString &path, const QByteArray &formBody)
{
    return timed(m_manager->post(request(path), formBody), false);
}

QNetworkReply *DeviceWebLogin::post(const QString &path, QHttpMultiPart *multiPart)
{
    QNetworkRequest req = request(path);
    // Unquoted, as the devices expect it; the boundary holds only letters and digits.
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("multipart/form-data; boundary=") + multiPart->boundary());
    QNetworkReply *reply = m_manager->post(req, multiPart);
    // The body is read from the multipart object while it is being sent, so it has to live as long
    // as the reply.
    multiPart->setParent(reply);
    return timed(reply, true);
}

// A reply under a ReplyBound has its body collected there; without one the body is read here. Call
// it once the reply has finished, and before it is deleted.
bool DeviceWebLogin::readReply(QNetworkReply *reply, QByteArray *body)
{
    ReplyBound *bound = ReplyBound::of(reply);
    if (bound) {
        *body = bound->takeBody();
        // A body that was cut off is dropped whole, so no caller takes the part for the answer.
        if (bound->cut() != ReplyBound::Cut::None) {
            body->clear();
            return false;
        }
    } else {
        // An aborted reply is closed already.
        *body = reply->isOpen() ? reply->read(MaxReplySize + 1) : QByteArray();
        // One byte more than the limit was asked for: 1048576 bytes still pass, 1048577 show that
        // the body is too long.
        if (body->size() > MaxReplySize) {
            body->clear();
            return false;
        }
    }
    // A device that closes before the length it announced has not answered,
    // even where the network layer lets such a reply end without an error.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    // With 500 bytes announced and 320 received the result is false. Without a Content-Length
    // there is nothing to compare. Unlike the cut cases above, the bytes received stay in body,
    // here and on a reply error.
    if (announced.isValid() && body->size() < announced.toLongLong())
        return false;
    return reply->error() == QNetworkReply::NoError;
}

void DeviceWebLogin::onFinished(QNetworkReply *reply, QObject *context,
                                std::function<void(bool, QByteArray &)> handler)
{
    connect(reply, &QNetworkReply::finished, context, [reply, handler]() {
        QByteArray body;
        const bool ok = readReply(reply, &body);
        // Only marks the reply for deletion, which the event loop does later; asked for before the
        // handler runs, it does not depend on what the handler does. The handler gets the body
        // alone.
        reply->deleteLater();
        handler(ok, body);
    });
}

QString DeviceWebLogin::bodyText(const QByteArray &body)
{
    const int zero = body.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? body : body.left(zero));
}

// Runs from the reply's destroyed signal, so the pointer is only a key here and must not be used
// as a reply. Without the removal, a new reply at the same address would count as challenged
// already and miss its first answer with the window's password.
void DeviceWebLogin::forgetChallenged(QObject *reply)
{
    m_challenged.remove(reply);
}

void DeviceWebLogin::trustOnAcceptance(QNetworkReply *reply)
{
    // One reply can be challenged and answered several times; the mark keeps it to one connection.
    if (reply->property(kTrustWatched).toBool())
        return;
    reply->setProperty(kTrustWatched, true);
    connect(reply, &QNetworkReply::finished, this, [this, reply]() {
        // Any answer but another challenge means the device took them.
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // No status means that no answer came, which proves nothing about the password.
        if (!status.isValid() || status.toInt() == kHttpUnauthorized || m_password.isEmpty())
            return;
        // Compared when the reply ends, not when the password was given, so a password saved from
        // the form in between counts as remembered. One typed in without being saved makes no
        // device trusted.
        if (m_password == rememberedPassword(m_group))
            trust(m_group, deviceIdentity());
    });
}

// Returning with the authenticator untouched leaves the challenge unanswered. A second challenge
// on the same reply means the password just given was refused, so the next step is tried. Example:
// a trusted device that has changed its password gets the remembered one first; on its next
// challenge that one counts as offered, and the form opens with an empty field.
void DeviceWebLogin::answerChallenge(QNetworkReply *reply, QAuthenticator *authenticator,
                                     const QString &deviceInfoText, bool mayAsk)
{
    // Credentials go to the chosen device only, never to another host.
    if (!reply || !authenticator || reply->url().host() != m_host)
        return;
    if (!m_challenged.contains(reply)) {
        m_challenged.insert(reply);
        connect(reply, &QObject::destroyed, this, &DeviceWebLogin::forgetChallenged);
        // The window's password answers a request's first challenge.
        if (!m_password.isEmpty()) {
            authenticator->setUser(UserName);
            authenticator->setPassword(m_password);
            trustOnAcceptance(reply);
            return;
        }
    }

    QString offered;
    // The remembered password is offered once per window. The flag is set only when there is one,
    // so an empty store is looked up again at the next challenge.
    if (!m_rememberedOffered) {
        bool fromSettings = false;
        const QString remembered = rememberedPassword(m_group, &fromSettings);
        if (!remembered.isEmpty()) {
            m_rememberedOffered = true;
            // Moves an older settings value into the credential store. If that fails, the value
            // stays in the settings and is still used below.
            if (fromSettings)
                remember(m_group, remembered);
            if (isTrusted(m_group, deviceIdentity())) {
                authenticator->setUser(UserName);
                // Kept as the window's password, so later requests answer their first challenge
                // with it at once.
                m_password = remembered;
                authenticator->setPassword(m_password);
                return;
            }
            offered = remembered;
        }
    }
    if (!mayAsk)
        return;

    AuthDialog dialog;
    dialog.adjustSize();
    dialog.setWindowModality(Qt::ApplicationModal);
    // The realm is text chosen by the device, so its length is bounded before it is shown.
    const QString realm = DeviceHttpAccess::realm(authenticator).left(MaxDeviceInfoLength);
    // Both values go into one arg() call, which fills the places in a single pass: a realm holding
    // "%2" is shown as it is and not replaced by the address.
    dialog.setDeviceInfo(QString(deviceInfoText).arg(realm, reply->url().host(QUrl::FullyDecoded)));
    // Ready in the form, sent only once the user confirms this device.
    dialog.passwordEdit->setText(offered);
    // The user's time is no device's silence.
    const QPointer<ReplyBound> bound(ReplyBound::of(reply));
    // The form may stay open for long, and the reply's helpers can be gone when it closes; hence
    // the QPointers, tested again afterwards.
    const QPointer<QTimer> stall = reply->findChild<QTimer *>(QLatin1String(kStallTimer));
    const bool stalling = stall && stall->isActive();
    if (stalling)
        stall->stop();
    if (bound)
        bound->pauseDeadline();
    const int answer = Prompt::exec(&dialog);
    // Begins a full stall interval again, and only if the timer was running before the form
    // opened.
    if (stalling && stall)
        stall->start();
    if (bound)
        bound->resumeDeadline();
    // A cancelled form leaves the window's password as it was.
    if (answer != QDialog::Accepted)
        return;
    authenticator->setUser(UserName);
    m_password = dialog.passwordEdit->text();
    authenticator->setPassword(m_password);
    trustOnAcceptance(reply);
    // If storing fails, the login still goes ahead with the password held in m_password; the
    // message comes once per group while the program runs.
    if (dialog.savePassBox->isChecked() && !remember(m_group, m_password)) {
        if (!reportedGroups().contains(m_group)) {
            reportedGroups().insert(m_group);
            Prompt::warning(nullptr, tr("Device password"),
                            tr("The password could not be stored in the system's credential store.\n"
                               "It is kept only in this window until the program ends."));
        }
    }
}

void DeviceWebLogin::sendLoginTrigger(const QString &path)
{
    QNetworkReply *reply = get(path);
    ++m_pendingTriggers;
    connect(reply, &QNetworkReply::finished, reply, [this, reply]() {
        if (reply->isOpen())
            reply->readAll();
        reply->deleteLater();
        // Any answer of the device settles the login (a missing page too);
        // no answer, a time-out or a refused login does not.
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // A 404 gives true; a 401 or a reply without a status gives false. Each trigger overwrites
        // the value, so the one that finishes last decides.
        m_lastLoginOk = status.isValid() && status.toInt() != kHttpUnauthorized;
        // With two triggers under way the first to finish brings the count to 1 and stops here;
        // the second brings it to 0 and runs the waiting work.
        if (--m_pendingTriggers > 0)
            return;
        // The list is copied and emptied first, because a callback may itself send a trigger and
        // queue new work, which then belongs to the next round.
        const auto waiting = m_waiting;
        m_waiting.clear();
        for (const auto &entry : waiting) {
            if (entry.first)
                entry.second(m_lastLoginOk);
        }
    });
}

void DeviceWebLogin::whenLoggedIn(QObject *context, std::function<void(bool)> send)
{
    // The callback runs before this function returns here, so the caller must be ready for it.
    if (m_pendingTriggers == 0) {
        send(true);
        return;
    }
    m_waiting.append({QPointer<QObject>(context), std::move(send)});
}

// The checks go from the cheapest fact to the opening itself. The out pointer is null for every
// result but Ok; on Ok the parent owns the file, which is open for reading.
DeviceWebLogin::FileCheck DeviceWebLogin::openUploadFile(const QString &path, QObject *parent, QFile **file)
{
    *file = nullptr;
    const QFileInfo info(path);
    if (!info.exists())
        return FileCheck::CannotOpen;
    // A FIFO or device would block or never end; checked before opening.
    if (!info.isFile())
        return FileCheck::NotRegular;
    if (info.size() == 0)
        return FileCheck::Empty;
    // A file of exactly 64 MiB is still accepted.
    if (info.size() > MaxUploadSize)
        return FileCheck::TooLarge;
    auto *opened = new QFile(info.absoluteFilePath(), parent);
    if (!opened->open(QIODevice::ReadOnly)) {
        // Otherwise the unopened file would stay with the parent for as long as that lives.
        delete opened;
        return FileCheck::CannotOpen;
    }
    *file = opened;
    return FileCheck::Ok;
}

QString DeviceWebLogin::fileCheckText(FileCheck check, const QString &path)
{
    switch (check) {
    case FileCheck::NotRegular: return tr("%1 is not a regular file; nothing was sent").arg(path);
    case FileCheck::Empty: return tr("%1 is empty; nothing was sent").arg(path);
    case FileCheck::TooLarge:
        return tr("%1 is larger than %2 MiB; nothing was sent").arg(path).arg(MaxUploadSize / (1024 * 1024));
    // No text of its own for these two: Ok needs none, and for CannotOpen openUpload uses the
    // caller's wording.
    case FileCheck::Ok:
    case FileCheck::CannotOpen: break;
    }
    return QString();
}

// Writes problem only on failure, so a caller tells the outcome by the returned pointer.
QFile *DeviceWebLogin::openUpload(const QString &path, QObject *parent, const QString &cannotOpenText,
                                  QString *problem)
{
    QFile *file = nullptr;
    const FileCheck check = openUploadFile(path, parent, &file);
    if (check == FileCheck::Ok)
        return file;
    *problem = check == FileCheck::CannotOpen ? cannotOpenText : fileCheckText(check, path);
    return nullptr;
}

QHttpMultiPart *DeviceWebLogin::newMultiPart(QObject *parent)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray boundary;
    // The array holds 62 characters and a closing zero. sizeof gives 63, and bounded(62) yields 0
    // to 61, so the zero is never picked.
    for (int i = 0; i < kBoundaryLength; ++i)
        boundary += alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet) - 1))];
    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType, parent);
    multiPart->setBoundary(boundary);
    return multiPart;
}

// The name goes into the header as it stands, so it must hold no quote or line break.
QHttpPart DeviceWebLogin::formPart(const QByteArray &name, const QByteArray &value)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", "form-data; name=\"" + name + '"');
    part.setBody(value);
    return part;
}

// Only the last part of the path is sent, "fw.bin" for "/a/b/fw.bin". The part reads from the file
// during sending and does not own it, so the file must stay open and alive until the upload has
// ended.
QHttpPart DeviceWebLogin::filePart(const QByteArray &name, QFile *file)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", "form-data; name=\"" + name + "\"; filename=\""
                                                 + dispositionFileName(QFileInfo(file->fileName()).fileName()) + '"');
    part.setRawHeader("Content-Type", "application/octet-stream");
    part.setBodyDevice(file);
    return part;
}

QByteArray DeviceWebLogin::dispositionFileName(const QString &fileName)
{
    QByteArray out;
    const QByteArray utf8 = fileName.toUtf8();
    // Going byte by byte is enough: the bytes of a multi-byte UTF-8 character are all above 127
    // and match none of the three cases. The name a"b.bin becomes a%22b.bin.
    for (const char c : utf8) {
        switch (c) {
        case '"': out += "%22"; break;
        case '\r': out += "%0D"; break;
        case '\n': out += "%0A"; break;
        default: out += c; break;
        }
    }
    return out;
}

// "YWJj" gives "abc"; an empty value gives an empty password, which counts as nothing remembered.
QString DeviceWebLogin::decodeOldPassword(const QString &value)
{
    const QByteArray bytes = QByteArray::fromBase64(value.toLatin1());
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

QString DeviceWebLogin::rememberedPassword(const QString &group, bool *fromSettings)
{
    if (fromSettings)
        *fromSettings = false;
    const CredentialStore::ReadResult read = CredentialStore::instance()->read(entryName(group));
    // An entry that was read wins even when it is empty; the settings are looked at only when the
    // store gave none.
    if (read.status == CredentialStore::Status::Ok)
        return read.value;
    if (read.status == CredentialStore::Status::Failed)
        qWarning() << "Cannot read the remembered" << group << "password from the credential store:" << read.error;
    QSettings settings;
    const QString old = decodeOldPassword(settings.value(entryName(group)).toString());
    if (fromSettings && !old.isEmpty())
        *fromSettings = true;
    return old;
}

bool DeviceWebLogin::isTrusted(const QString &group, const QString &identity)
{
    QSettings settings;
    return settings.value(group + QLatin1Char('/') + TrustedKey).toStringList().contains(identity);
}

void DeviceWebLogin::trust(const QString &group, const QString &identity)
{
    QSettings settings;
    const QString key = group + QLatin1Char('/') + TrustedKey;
    QStringList trusted = settings.value(key).toStringList();
    if (trusted.contains(identity))
        return;
    // For "ab:cd@host" the older entry "ab:cd" is dropped. An identity without "@" is an address
    // alone and replaces nothing.
    const int at = identity.indexOf(QLatin1Char('@'));
    if (at > 0)
        trusted.removeAll(identity.left(at));
    trusted.append(identity);
    // New entries go to the end, so the ones added first leave first. Being accepted again does
    // not move a device back.
    while (trusted.size() > MaxTrustedDevices)
        trusted.removeFirst();
    settings.setValue(key, trusted);
}

// The old password has to be compared before the store is written, as afterwards both would be
// equal. If the new one differs, the trusted list is emptied, and a device comes back through
// trustOnAcceptance once it has accepted the new password.
bool DeviceWebLogin::remember(const QString &group, const QString &password)
{
    // Devices trusted with another password have not accepted this one.
    const bool changed = rememberedPassword(group) != password;
    CredentialStore *store = CredentialStore::instance();
    QString error;
    const bool ok = password.isEmpty() ? store->remove(entryName(group), &error)
                                       : store->write(entryName(group), password, &error);
    // On failure neither the older settings value nor the trusted list is touched, so nothing is
    // lost.
    if (!ok) {
        qWarning() << "Cannot keep the" << group << "password in the credential store:" << error;
        return false;
    }
    QSettings settings;
    settings.remove(entryName(group));
    if (changed)
        settings.remove(group + QLatin1Char('/') + TrustedKey);
    return true;
}

void DeviceWebLogin::moveOldPasswords()
{
    for (const QString &group : {SwitchGroup, NodeGroup}) {
        QSettings settings;
        if (!settings.contains(entryName(group)))
            continue;
        const QString old = decodeOldPassword(settings.value(entryName(group)).toString());
        const CredentialStore::ReadResult kept = CredentialStore::instance()->read(entryName(group));
        // While the store cannot be read, the settings' copy stays for a later start, and
        // rememberedPassword falls back to it meanwhile.
        if (kept.status == CredentialStore::Status::Failed)
            continue;
        // A password the store holds already is newer than the settings' copy.
        if (kept.status == CredentialStore::Status::Ok && !kept.value.isEmpty()) {
            settings.remove(entryName(group));
            continue;
        }
        // A value that decodes to nothing is simply removed. Otherwise remember() deletes the
        // settings' copy once the store has confirmed; where the store had no entry, it finds the
        // password unchanged and the trusted list stays.
        if (old.isEmpty())
            settings.remove(entryName(group));
        else
            remember(group, old);
    }
}
