/*
 * Routes plain HTTP requests to DeviceHttpReply, leaves the rest to Qt, and computes the
 * Authorization values for the replies. A reply that meets a login challenge picks one through
 * chooseChallenge(), stores it with the credentials through setLogin(), and gets its header from
 * authorization() when it sends again. The login table is shared by the replies of this manager,
 * so one login serves later requests to the same host.
 */
#include "DeviceHttpAccess.h"

#include "DeviceHttpReply.h"

#include <QAuthenticator>
#include <QCryptographicHash>
#include <QNetworkProxy>
#include <QRandomGenerator>

const QString DeviceHttpAccess::RealmOption = QStringLiteral("realm");

namespace {
QByteArray md5Hex(const QByteArray &text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
}

// The backslashes are doubled first; in the other order, those added before the quotes would be
// doubled as well. For example, a"b becomes "a\"b" with its outer quotes.
QByteArray quoted(const QByteArray &value)
{
    QByteArray escaped = value;
    escaped.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + escaped + '"';
}

bool offersAuth(const QByteArray &qop)
{
    for (const QByteArray &item : qop.split(',')) {
        if (item.trimmed().toLower() == "auth")
            return true;
    }
    return false;
}

// A Digest challenge this client can answer: MD5 or MD5-sess, and "auth"
// among the qop values when any are offered.
bool answerableDigest(const HttpHead::Challenge &challenge)
{
    // A challenge that names no algorithm means MD5, so an empty value passes.
    const QByteArray algorithm = challenge.params.value("algorithm").toLower();
    if (!algorithm.isEmpty() && algorithm != "md5" && algorithm != "md5-sess")
        return false;
    const QByteArray qop = challenge.params.value("qop");
    return challenge.params.contains("nonce") && (qop.isEmpty() || offersAuth(qop));
}
} // namespace

DeviceHttpAccess::DeviceHttpAccess(QObject *parent)
    : QNetworkAccessManager(parent)
{
    setProxy(QNetworkProxy::NoProxy);
    setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QString DeviceHttpAccess::realm(const QAuthenticator *authenticator)
{
    if (!authenticator)
        return QString();
    // Qt fills in the realm itself for its own challenges, while DeviceHttpReply can only pass it
    // as an option; the option is the fallback.
    return authenticator->realm().isEmpty() ? authenticator->option(RealmOption).toString() : authenticator->realm();
}

QNetworkReply *DeviceHttpAccess::createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData)
{
    const QUrl url = request.url();
    // Anything else, such as https or PUT, keeps Qt's own handling, including its own login logic.
    const bool plain = (op == GetOperation || op == PostOperation || op == HeadOperation)
                       && url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 && !url.host().isEmpty();
    if (plain)
        return new DeviceHttpReply(this, op, request, outgoingData);
    return QNetworkAccessManager::createRequest(op, request, outgoingData);
}

HttpHead::Challenge DeviceHttpAccess::chooseChallenge(const QList<HttpHead::Challenge> &offered)
{
    // Two passes make Digest win even where the device lists Basic first.
    for (const HttpHead::Challenge &challenge : offered) {
        if (challenge.scheme == "digest" && answerableDigest(challenge))
            return challenge;
    }
    for (const HttpHead::Challenge &challenge : offered) {
        if (challenge.scheme == "basic")
            return challenge;
    }
    return HttpHead::Challenge();
}

QByteArray DeviceHttpAccess::authorization(const QString &host, const QByteArray &method, const QByteArray &uri)
{
    const auto it = m_logins.find(host);
    if (it == m_logins.end() || it->isNull())
        return QByteArray();
    // Counted before the answer is built, so the first use of a nonce goes out as 1. setLogin()
    // with a fresh Login starts the count again for a new nonce.
    ++it->nonceCount;
    // Sixteen bytes are filled as four 32-bit words and sent as 32 hex digits; the size and the
    // word count must change together.
    QByteArray clientNonce(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(clientNonce.data()), 4);
    return answer(*it, method, uri, clientNonce.toHex());
}

QByteArray DeviceHttpAccess::answer(const Login &login, const QByteArray &method, const QByteArray &uri,
                                    const QByteArray &clientNonce)
{
    // Latin-1, as the devices have always been sent the credentials.
    const QByteArray user = login.user.toLatin1();
    const QByteArray password = login.password.toLatin1();
    if (login.challenge.scheme == "basic")
        return "Basic " + (user + ':' + password).toBase64();
    if (login.challenge.scheme != "digest")
        return QByteArray();
    const QMap<QByteArray, QByteArray> &params = login.challenge.params;
    const QByteArray realm = params.value("realm");
    const QByteArray nonce = params.value("nonce");
    const QByteArray algorithm = params.value("algorithm");
    const bool withQop = offersAuth(params.value("qop"));
    // Eight hex digits, as Digest requires: use 10 gives 0000000a. The minimum of 1 covers a Login
    // passed in directly without being counted.
    const QByteArray count = QByteArray::number(qMax<quint32>(1, login.nonceCount), 16).rightJustified(8, '0');
    QByteArray ha1 = md5Hex(user + ':' + realm + ':' + password);
    // The session variant hashes both nonces into the first hash, so the client nonce matters here
    // even without qop.
    if (algorithm.toLower() == "md5-sess")
        ha1 = md5Hex(ha1 + ':' + nonce + ':' + clientNonce);
    const QByteArray ha2 = md5Hex(method + ':' + uri);
    // Without qop, the older form of the response leaves out the count and the client nonce. The
    // values hashed here must be the same as those written into the header below, or the device
    // computes another response.
    const QByteArray response = withQop ? md5Hex(ha1 + ':' + nonce + ':' + count + ':' + clientNonce + ":auth:" + ha2)
                                        : md5Hex(ha1 + ':' + nonce + ':' + ha2);
    QByteArray value = "Digest username=" + quoted(user) + ", realm=" + quoted(realm) + ", nonce=" + quoted(nonce)
                       + ", uri=" + quoted(uri) + ", response=" + quoted(response);
    if (!algorithm.isEmpty())
        value += ", algorithm=" + algorithm;
    if (params.contains("opaque"))
        value += ", opaque=" + quoted(params.value("opaque"));
    if (withQop)
        value += ", qop=auth, nc=" + count + ", cnonce=" + quoted(clientNonce);
    return value;
}
