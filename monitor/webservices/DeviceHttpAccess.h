#pragma once

#include "HttpHead.h"
#include "WarningLimiter.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QString>

class QAuthenticator;

// The network access manager of the device web windows. Plain HTTP requests
// (GET, POST, HEAD) are carried by DeviceHttpReply, a reader of our own,
// rather than by Qt's HTTP client: Qt keeps the whole body of a 401 answer
// in memory before it says that a login is asked, whatever the read buffer
// size, so a device answering a login challenge with an endless body would
// fill the memory. Here the body of a challenge is never read.
//
// What the windows see stays the manager's: authenticationRequired with a
// QAuthenticator (the challenge's realm in its option "realm"; set a user or
// a password to send the request again with them, none to let it fail with
// AuthenticationRequiredError), finished, and the replies' signals. Accepted
// credentials are kept per host and realm, and go with the host's next
// requests without another challenge. Basic and Digest (MD5, MD5-sess, qop
// "auth") are spoken; other schemes leave the request failed. No proxy, no
// redirect followed, cookies through the manager's cookie jar.
class DeviceHttpAccess : public QNetworkAccessManager
{
    Q_OBJECT
public:
    // The authenticator option holding the challenge's realm.
    static const QString RealmOption; // "realm"

    explicit DeviceHttpAccess(QObject *parent = nullptr);

    // The realm of the challenge an authenticator answers, from Qt or from here.
    static QString realm(const QAuthenticator *authenticator);

    // Credentials for a host's requests -----------------------------------
    struct Login {
        HttpHead::Challenge challenge; // the scheme chosen and its parameters
        QString user;
        QString password;
        quint32 nonceCount = 0;
        bool isNull() const { return challenge.scheme.isEmpty(); }
    };
    // The login kept for a host; null when none.
    Login login(const QString &host) const { return m_logins.value(host); }
    void setLogin(const QString &host, const Login &login) { m_logins.insert(host, login); }
    // The Authorization value for a request with the host's kept login
    // (counting a Digest nonce's use); empty when none is kept.
    QByteArray authorization(const QString &host, const QByteArray &method, const QByteArray &uri);
    // The challenge of those offered that is answered: Digest before Basic;
    // a null scheme when none can be.
    static HttpHead::Challenge chooseChallenge(const QList<HttpHead::Challenge> &offered);
    // The Authorization value for one request.
    static QByteArray answer(const Login &login, const QByteArray &method, const QByteArray &uri,
                             const QByteArray &clientNonce);

    // The replies' limits (head, chunk line, kept body) say so once a minute.
    bool allowLimitWarning() { return m_limitWarning.allow(); }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override;

private:
    QHash<QString, Login> m_logins;
    WarningLimiter m_limitWarning;
};
