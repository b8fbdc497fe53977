#pragma once

#include "WarningLimiter.h"

#include <QHostAddress>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QAuthenticator;
class QFile;
class QHttpMultiPart;
class QHttpPart;
class QNetworkAccessManager;
class QNetworkReply;

// What one device web window (switch load monitor, switch or node profile
// list) shares: the device's host text, the user "admin", the password of
// the last login, the network access manager, and the answer to the
// device's login challenge with the login form and the password remembered
// per kind of device.
//
// Requests go through DeviceHttpAccess, which reads a login challenge from
// its head alone: the body of a 401 is never read, however long.
//
// Credentials never travel in a URL: a password holding "@", "/" or "#"
// would move the host, and every logged URL would carry it. They reach the
// network layer only through the QAuthenticator, and only for the window's
// own address; requests go through no proxy and follow no redirect.
//
// Anyone can announce a switch or a node, so the remembered password goes
// without asking only to a device that has accepted it before, known by its
// MAC and its address together (by its address alone where no MAC is known):
// a MAC is only what a datagram claims, so a known MAC at a new address is a
// device of its own. Any other device gets the login form naming its address
// with the remembered password filled in, and joins the trusted ones once
// the user confirmed it and it accepted that password.
class DeviceWebLogin : public QObject
{
    Q_OBJECT
public:
    // Settings group (older settings) and credential-store entry prefix.
    static const QString SwitchGroup; // "StramorTM"
    static const QString NodeGroup;   // "NodeTM"
    static const QString UserName;    // "admin"
    // Key, in the kind's settings group, of the devices trusted with its
    // remembered password (a key of this computer, never in a project).
    static const QString TrustedKey;  // "trustedDevices"
    static constexpr int MaxTrustedDevices = 1024;

    // A request without its whole answer this long is aborted and fails.
    static constexpr int RequestTimeoutMs = 30000;
    // An upload whose progress (bytes sent or received) stalls this long is
    // aborted and fails; a device writing its flash answers well within it.
    static constexpr int UploadStallTimeoutMs = 180000;
    // An upload with its answer that takes longer than this as a whole is
    // aborted and fails: the largest file over a slow link fits well in it.
    static constexpr int UploadDeadlineMs = 30 * 60 * 1000;

    // A reply body larger than this is aborted and handled as failed; one
    // warning line a minute says so.
    static constexpr qint64 MaxReplySize = 1024 * 1024;
    // An upload file larger than this is not sent.
    static constexpr qint64 MaxUploadSize = 64 * 1024 * 1024;
    // The realm shown in the login form is cut to this many characters.
    static constexpr int MaxDeviceInfoLength = 200;

    enum class FileCheck { Ok, CannotOpen, NotRegular, Empty, TooLarge };

    DeviceWebLogin(const QHostAddress &address, const QString &group, QObject *parent = nullptr);
    ~DeviceWebLogin() override;

    QString host() const { return m_host; }
    QString user() const { return UserName; }
    QString group() const { return m_group; }
    bool hasPassword() const { return !m_password.isEmpty(); }
    bool rememberedOffered() const { return m_rememberedOffered; }
    QNetworkAccessManager *manager() const { return m_manager; }
    // The device's MAC as the device tree knows it; empty: none known.
    void setDeviceMac(const QString &mac);
    // The device as the trusted list names it: "<mac>@<address>", or the
    // address alone where no MAC is known.
    QString deviceIdentity() const;

    // http://<host><path>, without user-info.
    QUrl url(const QString &path) const;
    // A request on the path: Content-Type application/x-www-form-urlencoded,
    // redirects not followed.
    QNetworkRequest request(const QString &path) const;
    // Every request is aborted after RequestTimeoutMs, an upload after
    // UploadStallTimeoutMs without progress or UploadDeadlineMs in all; the
    // login form pauses the clocks. A body past MaxReplySize is aborted.
    QNetworkReply *get(const QString &path);
    QNetworkReply *post(const QString &path, const QByteArray &formBody);
    // Multipart POST; the multipart object becomes a child of the reply.
    QNetworkReply *post(const QString &path, QHttpMultiPart *multiPart);

    // The steps of a login, for the window's handleAuthenticationRequired.
    // deviceInfoText is the window's translation of "%1 at %2"; with mayAsk
    // false the form is not shown and the challenge stays unanswered.
    void answerChallenge(QNetworkReply *reply, QAuthenticator *authenticator, const QString &deviceInfoText,
                         bool mayAsk = true);

    // The login trigger: a GET whose body is dropped; a device that wants a
    // password challenges now.
    void sendLoginTrigger(const QString &path);
    bool loginPending() const { return m_pendingTriggers > 0; }
    // Runs send(loggedIn) once no login trigger is pending any more (at once,
    // with true, when none is), unless context is gone by then. loggedIn is
    // false when the last trigger got no answer, timed out or was refused.
    void whenLoggedIn(QObject *context, std::function<void(bool loggedIn)> send);

    // Shorter time-outs for tests; 0 restores the defaults above.
    static void setTimeouts(int requestMs, int uploadStallMs, int uploadDeadlineMs = 0);

    // The whole body of a finished reply; false on any reply error, also
    // for a reply that was cut off at MaxReplySize.
    static bool readReply(QNetworkReply *reply, QByteArray *body);
    // Runs handler(ok, body) when the reply finishes (while context lives),
    // then deletes the reply later.
    static void onFinished(QNetworkReply *reply, QObject *context, std::function<void(bool, QByteArray &)> handler);
    // A body as text: its bytes up to the first zero byte, as UTF-8.
    static QString bodyText(const QByteArray &body);

    // Checks an upload file: a regular file (links followed), not empty,
    // at most MaxUploadSize, and opens it (parent: the given object).
    static FileCheck openUploadFile(const QString &path, QObject *parent, QFile **file);
    // The line for a failed check other than CannotOpen.
    static QString fileCheckText(FileCheck check, const QString &path);
    // openUploadFile with the line to show when the file is unfit
    // (cannotOpenText when it cannot be opened); null then.
    static QFile *openUpload(const QString &path, QObject *parent, const QString &cannotOpenText, QString *problem);
    // A multipart form-data object with a boundary of random letters and digits.
    static QHttpMultiPart *newMultiPart(QObject *parent);
    static QHttpPart formPart(const QByteArray &name, const QByteArray &value);
    // A file part; the file goes with the multipart object.
    static QHttpPart filePart(const QByteArray &name, QFile *file);
    // The file name as a browser writes it in Content-Disposition: '"' as
    // %22, CR as %0D, LF as %0A, everything else UTF-8.
    static QByteArray dispositionFileName(const QString &fileName);

    // The password remembered for a kind of device: the credential-store
    // entry, else (also while the store cannot be reached) an older
    // settings value. Empty: nothing remembered.
    static QString rememberedPassword(const QString &group, bool *fromSettings = nullptr);
    // Stores it (an empty password clears it); false when the store did
    // not confirm. Removes an older settings value once it did.
    static bool remember(const QString &group, const QString &password);
    // The devices of a kind trusted with its remembered password. Entries of
    // older versions that name a MAC alone match no device any more.
    static bool isTrusted(const QString &group, const QString &identity);
    // Adds the device, dropping an older MAC-only entry of its MAC.
    static void trust(const QString &group, const QString &identity);
    // At start: moves older settings values into the credential store.
    static void moveOldPasswords();
    // The password an older settings value holds (Base64 of UTF-8).
    static QString decodeOldPassword(const QString &value);

private:
    void forgetChallenged(QObject *reply);
    // Once the reply shows the device took the credentials given for it,
    // the device joins the trusted ones if they were the remembered ones.
    void trustOnAcceptance(QNetworkReply *reply);
    QNetworkReply *timed(QNetworkReply *reply, bool upload);

    QString m_host;
    QString m_mac;
    QString m_group;
    QString m_password;
    bool m_rememberedOffered = false;
    QNetworkAccessManager *m_manager;
    int m_pendingTriggers = 0;
    bool m_lastLoginOk = true;
    QList<QPair<QPointer<QObject>, std::function<void(bool)>>> m_waiting;
    QSet<QObject *> m_challenged;
    // Replies cut off for their size or time: one line a minute.
    std::shared_ptr<WarningLimiter> m_replyWarning = std::make_shared<WarningLimiter>();
};
