/*
 * Sends one HTTP request over its own socket and turns the answer into QNetworkReply data and
 * signals. send() starts an attempt; from then on pull() drives the work, taking the head through
 * readHead() and takeHead(), then the body through unframe(), deliver() and, for packed answers,
 * inflateMore() into m_out, where readData() takes it. m_stage moves from Head to Body to Done,
 * and a login challenge starts a new attempt with send(). Reading stops while the reader is behind
 * and resumes when it takes data.
 */
#include "DeviceHttpReply.h"

#include "DeviceHttpAccess.h"

#include <QAuthenticator>
#include <QDebug>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QTcpSocket>

#include <zlib.h>

namespace {
// What is read from the connection at a time, and what the connection
// buffers past it: with a reader that keeps up, the reply holds about this.
constexpr qint64 kPieceBytes = 64 * 1024;
// The request body waiting in the socket before more is read from its device.
constexpr qint64 kWriteAheadBytes = 256 * 1024;
constexpr int kInflateBytes = 16 * 1024;

QNetworkReply::NetworkError errorForStatus(int status)
{
    switch (status) {
    case 401: return QNetworkReply::AuthenticationRequiredError;
    case 403: return QNetworkReply::ContentAccessDenied;
    case 404: return QNetworkReply::ContentNotFoundError;
    case 405: return QNetworkReply::ContentOperationNotPermittedError;
    case 407: return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409: return QNetworkReply::ContentConflictError;
    case 410: return QNetworkReply::ContentGoneError;
    case 418: return QNetworkReply::ProtocolInvalidOperationError;
    case 500: return QNetworkReply::InternalServerError;
    case 501: return QNetworkReply::OperationNotImplementedError;
    case 503: return QNetworkReply::ServiceUnavailableError;
    default: break;
    }
    // Codes not listed above fall back by class: 502 becomes UnknownServerError and 422
    // UnknownContentError. Redirects count as success.
    if (status >= 500)
        return QNetworkReply::UnknownServerError;
    if (status >= 400)
        return QNetworkReply::UnknownContentError;
    return QNetworkReply::NoError;
}

QNetworkReply::NetworkError errorForSocket(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError: return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError: return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError: return QNetworkReply::TimeoutError;
    default: return QNetworkReply::UnknownNetworkError;
    }
}

// Compares whole list items, so "gzip, chunked" holds "chunked" but "xchunked" does not.
bool hasToken(const QByteArray &list, const QByteArray &token)
{
    for (const QByteArray &item : list.split(',')) {
        if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
} // namespace

DeviceHttpReply::DeviceHttpReply(DeviceHttpAccess *access, QNetworkAccessManager::Operation operation,
                                 const QNetworkRequest &request, QIODevice *outgoing)
    : QNetworkReply(access)
    , m_access(access)
    , m_outgoing(outgoing)
{
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    // Unbuffered keeps QIODevice from reading ahead into a buffer of its own, so m_out alone shows
    // how far the reader is behind.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_method = operation == QNetworkAccessManager::PostOperation ? QByteArrayLiteral("POST")
               : operation == QNetworkAccessManager::HeadOperation ? QByteArrayLiteral("HEAD")
                                                                    : QByteArrayLiteral("GET");
    if (m_outgoing && m_outgoing->isSequential()) {
        // Read once, so kept for a second sending after a login.
        m_keepsBody = true;
        // The one byte past the limit is enough to tell that the body is too long; send() then
        // refuses it. Refusing here would signal the failure before the caller has connected.
        m_keptBody = m_outgoing->read(MaxKeptBodyBytes + 1);
        m_outgoing = nullptr;
        m_bodySize = m_keptBody.size();
    } else if (m_outgoing) {
        // A device that can seek is not copied; send() rewinds it for each attempt.
        m_bodySize = m_outgoing->size();
    }
    // As Qt's replies do: the caller connects to the signals first.
    QMetaObject::invokeMethod(this, &DeviceHttpReply::send, Qt::QueuedConnection);
}

// inflateEnd() frees the state zlib allocated behind the stream, which deleting the struct alone
// would leave behind.
DeviceHttpReply::~DeviceHttpReply()
{
    closeSocket();
    if (m_zip)
        inflateEnd(m_zip.get());
}

// The base class knows nothing of m_out, so the bytes waiting there are added to its own count.
qint64 DeviceHttpReply::bytesAvailable() const
{
    return m_out.size() + QNetworkReply::bytesAvailable();
}

qint64 DeviceHttpReply::readData(char *data, qint64 maxSize)
{
    const qint64 n = qMin<qint64>(maxSize, m_out.size());
    if (n > 0) {
        memcpy(data, m_out.constData(), size_t(n));
        m_out.remove(0, int(n));
    }
    // The reader made room: the connection is read again.
    if (m_stage != Stage::Done && !m_pullQueued) {
        // At most one pull is queued by reads, however many small reads come before it runs. It is
        // queued rather than called, so that no signal is emitted from inside the caller's read().
        m_pullQueued = true;
        QMetaObject::invokeMethod(this, &DeviceHttpReply::pull, Qt::QueuedConnection);
    }
    // Zero means nothing for now; -1 tells QIODevice that the data has ended, and is returned only
    // once m_out is drained and the reply is done.
    return (n == 0 && m_stage == Stage::Done) ? -1 : n;
}

// With no read buffer limit this is a fixed positive value, so reading never pauses. With a limit
// of 100000 and 40000 bytes waiting it is 60000. It can turn negative, because a piece is
// delivered whole, so callers test for more than zero.
qint64 DeviceHttpReply::room() const
{
    const qint64 limit = readBufferSize();
    return limit > 0 ? limit - m_out.size() : kPieceBytes;
}

// The same text goes into the request line and into the Digest hash, and the two must match. An
// empty path becomes "/", so a URL with only a query x=1 gives "/?x=1".
QByteArray DeviceHttpReply::requestTarget() const
{
    QByteArray target = url().path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url().hasQuery())
        target += '?' + url().query(QUrl::FullyEncoded).toLatin1();
    return target;
}

// A second abort, or one after the end, does nothing. The device is closed first, so slots run by
// finishWith() already find it closed.
void DeviceHttpReply::abort()
{
    if (m_stage == Stage::Done)
        return;
    close();
    finishWith(OperationCanceledError, QStringLiteral("Operation canceled"));
}

void DeviceHttpReply::closeSocket()
{
    if (!m_socket)
        return;
    // Disconnected before the abort, whose signals would otherwise call back into pull(). The
    // deletion is deferred because this often runs inside one of the socket's own signals.
    m_socket->disconnect(this);
    m_socket->abort();
    m_socket->deleteLater();
    m_socket = nullptr;
}

// Runs once per attempt: first queued by the constructor, then called directly by challenged().
// The check covers an abort that came before the queued call.
void DeviceHttpReply::send()
{
    if (m_stage == Stage::Done)
        return;
    closeSocket();
    if (m_keepsBody && m_keptBody.size() > MaxKeptBodyBytes) {
        m_keptBody.clear();
        failAtLimit(QStringLiteral("Request body for %1 longer than %2 bytes; not sent"), MaxKeptBodyBytes);
        return;
    }
    // The first attempt may have read part of the device, so it goes back to the start before each
    // sending.
    if (m_outgoing && !m_outgoing->reset()) {
        finishWith(ProtocolInvalidOperationError, QStringLiteral("Cannot read the request body again"));
        return;
    }
    // Only the state of a single attempt is reset. The login flags and the stale counter stay,
    // since they keep a device that repeats its challenge from being answered with the same
    // credentials forever.
    m_stage = Stage::Head;
    m_in.clear();
    m_needMore = false;
    m_interim = 0;
    m_bodySent = 0;

    const QUrl target = url();
    // QUrl gives an IPv6 address without brackets, but the Host header needs them; a colon in the
    // host can only mean such an address. The port is added only when it is not 80.
    QByteArray host = target.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (target.port(80) != 80)
        host += ':' + QByteArray::number(target.port());
    const QByteArray path = requestTarget();
    QByteArray head = m_method + ' ' + path + " HTTP/1.1\r\nHost: " + host + "\r\n";
    // Called once per attempt, because each call counts a use of the nonce. It comes before the
    // header loop, which drops the caller's own Authorization header when a kept login is sent.
    const QByteArray login = m_access ? m_access->authorization(target.host(), m_method, path) : QByteArray();
    m_sentLogin = !login.isEmpty();
    // These headers are written below or would contradict how the request is sent, so the caller's
    // values are skipped rather than sent twice.
    static const QList<QByteArray> ours = {"host", "content-length", "connection", "transfer-encoding",
                                           "expect", "cookie"};
    bool agent = false;
    bool encodings = false;
    const QNetworkRequest req = request();
    for (const QByteArray &name : req.rawHeaderList()) {
        const QByteArray lower = name.toLower();
        if (ours.contains(lower) || (m_sentLogin && lower == "authorization"))
            continue;
        agent = agent || lower == "user-agent";
        encodings = encodings || lower == "accept-encoding";
        head += name + ": " + req.rawHeader(name) + "\r\n";
    }
    // What Qt's client sent, so the devices see the same requests.
    if (!agent)
        head += "User-Agent: Mozilla/5.0\r\n";
    if (!encodings)
        head += "Accept-Encoding: gzip, deflate\r\n";
    if (m_access) {
        const QList<QNetworkCookie> cookies = m_access->cookieJar()->cookiesForUrl(target);
        if (!cookies.isEmpty()) {
            QByteArray line;
            for (const QNetworkCookie &cookie : cookies)
                line += (line.isEmpty() ? "" : "; ") + cookie.toRawForm(QNetworkCookie::NameAndValueOnly);
            head += "Cookie: " + line + "\r\n";
        }
    }
    if (m_sentLogin)
        head += "Authorization: " + login + "\r\n";
    // A POST without a body still announces a length of 0, so the device does not wait for one.
    if (m_bodySize > 0 || m_method == "POST")
        head += "Content-Length: " + QByteArray::number(m_bodySize) + "\r\n";
    // One connection carries one request, so the device's close can mark the end of an answer that
    // gives no length.
    head += "Connection: close\r\n\r\n";
    m_requestHead = head;

    m_socket = new QTcpSocket(this);
    m_socket->setProxy(QNetworkProxy::NoProxy);
    // Once this buffer is full the socket stops reading, and TCP's flow control then holds the
    // device back while the reader is slow.
    m_socket->setReadBufferSize(kPieceBytes);
    QTcpSocket *socket = m_socket;
    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        // Starting below zero keeps the head out of the upload progress. With a head of 200 bytes,
        // the first 200 written bring the count to 0 and report nothing; the next 1000 report 1000
        // body bytes.
        m_flushed = -m_requestHead.size();
        socket->write(m_requestHead);
        writeBody();
    });
    connect(socket, &QTcpSocket::bytesWritten, this, [this](qint64 written) {
        m_flushed += written;
        if (m_bodySize > 0 && m_flushed > 0)
            emit uploadProgress(qMin(m_flushed, m_bodySize), m_bodySize);
        writeBody();
    });
    connect(socket, &QTcpSocket::readyRead, this, &DeviceHttpReply::pull);
    // The close needs a pull of its own, as it may come with no new data and still be what ends
    // the answer.
    connect(socket, &QTcpSocket::disconnected, this, &DeviceHttpReply::pull);
    connect(socket, &QAbstractSocket::errorOccurred, this, &DeviceHttpReply::socketError);
    socket->connectToHost(target.host(), quint16(target.port(80)));
}

void DeviceHttpReply::writeBody()
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    // Fills the socket only up to the write-ahead limit and is called again from bytesWritten.
    // With a 200-byte head and nothing sent yet, four pieces of 64 KiB go in and the fifth waits.
    while (m_bodySent < m_bodySize && m_socket->bytesToWrite() < kWriteAheadBytes) {
        const qint64 want = qMin(kPieceBytes, m_bodySize - m_bodySent);
        const QByteArray piece = m_keepsBody ? m_keptBody.mid(int(m_bodySent), int(want)) : m_outgoing->read(want);
        // The head has already promised m_bodySize bytes, so a device that runs dry early cannot
        // be sent as a shorter body.
        if (piece.isEmpty()) {
            finishWith(ProtocolInvalidOperationError, QStringLiteral("Cannot read the request body"));
            return;
        }
        m_socket->write(piece);
        m_bodySent += piece.size();
    }
}

void DeviceHttpReply::socketError()
{
    if (m_stage == Stage::Done || !m_socket)
        return;
    QTcpSocket *const socket = m_socket;
    // Taken before pull(), which may close this socket and open another.
    const QAbstractSocket::SocketError error = socket->error();
    // A device that answers and closes at once: its answer first.
    pull();
    // pull() may have finished the reply, or met a challenge and started a new attempt; the old
    // socket's error must not fail that one.
    if (m_stage == Stage::Done || m_socket != socket)
        return;
    // A closed connection is judged by pull() once it is disconnected: the
    // end of an answer that runs to the close, or an answer cut short.
    if (error == QAbstractSocket::RemoteHostClosedError)
        return;
    finishWith(errorForSocket(error), socket->errorString());
}

// Does as much as the data and the reader's room allow, then emits the signals once for the whole
// run. It may be called at any time, also when nothing is new, and simply returns after the end.
void DeviceHttpReply::pull()
{
    m_pullQueued = false;
    if (m_stage == Stage::Done)
        return;
    // Any slot run from here may delete the reply, so self is checked before members are touched
    // again after a signal.
    const QPointer<DeviceHttpReply> self(this);
    const qint64 before = m_received;
    QTcpSocket *const socket = m_socket;
    // The loop also ends when m_socket changes: bodyEnded() clears it, and a login replaces it
    // with the socket of the next attempt.
    while (self && m_stage != Stage::Done && m_socket == socket) {
        // Packed bytes left from an earlier run come first, to keep the output in order. After the
        // body has ended there is no socket, and this step alone drains the rest.
        if (m_zip && !m_zipIn.isEmpty()) {
            if (!inflateMore())
                return;
            if (!m_zipIn.isEmpty())
                break; // the reader is behind
        }
        if (m_stage == Stage::Head) {
            if (!socket || !readHead())
                break;
            continue;
        }
        // With no room, the bytes stay in the socket's bounded buffer instead of growing m_out.
        if (m_bodyComplete || room() <= 0)
            break;
        // An unfinished chunk line waits for the bytes that end it.
        if (m_in.isEmpty() || m_needMore) {
            const QByteArray more = socket ? socket->read(kPieceBytes) : QByteArray();
            if (more.isEmpty())
                break;
            m_in += more;
            m_needMore = false;
        }
        if (!unframe())
            return;
    }
    if (!self || m_stage == Stage::Done)
        return;
    // A connection closed with nothing left to read ends the answer: the
    // whole of it where the answer runs to the close, else too early.
    if (socket && m_socket == socket && socket->state() == QAbstractSocket::UnconnectedState
        && socket->bytesAvailable() == 0
        && (m_stage == Stage::Head || (room() > 0 && (!m_zip || m_zipIn.isEmpty())))) {
        // While the reader is behind, a closed connection is not judged yet; the next read queues
        // another pull that does it. A head cut short, or a body short of its length or its last
        // chunk, counts as a failure.
        if (m_stage == Stage::Body && m_framing == Framing::ToClose) {
            bodyEnded();
        } else {
            finishWith(RemoteHostClosedError, QStringLiteral("Connection closed"));
            return;
        }
    }
    // m_received counts bytes handed to the reader, unpacked where the answer was packed, so bytes
    // that only filled m_zipIn cause no signal.
    if (m_received != before) {
        emit readyRead();
        if (!self)
            return;
        emit downloadProgress(m_received, m_total);
        if (!self)
            return;
    }
    // The body may be complete on the wire while packed bytes still wait for room; the end is
    // signalled only after they are unpacked.
    if (m_stage != Stage::Done && m_bodyComplete && (!m_zip || m_zipEnded || m_zipIn.isEmpty())) {
        // Set before any signal, so a slot that reads to the end gets -1 and one that calls
        // abort() changes nothing.
        m_stage = Stage::Done;
        closeSocket();
        // An error status is raised only now, after its body was delivered: the page sent with a
        // 404 can be read before ContentNotFoundError arrives.
        const NetworkError error = errorForStatus(m_head.status());
        setFinished(true);
        if (error != NoError) {
            setError(error, QStringLiteral("Error transferring %1 - server replied: %2")
                                .arg(url().toDisplayString(), QString::fromLatin1(m_head.reason())));
            emit errorOccurred(error);
            if (!self)
                return;
        }
        emit readChannelFinished();
        if (!self)
            return;
        emit finished();
    }
}

bool DeviceHttpReply::readHead()
{
    // Asks for no more than one byte past the limit in total, so an endless head cannot grow m_in;
    // that extra byte shows that the limit was passed.
    const int want = MaxHeadBytes + 1 - m_in.size();
    if (want > 0)
        m_in += m_socket->read(want);
    const int end = HttpHead::endOf(m_in);
    if (end < 0) {
        if (m_in.size() > MaxHeadBytes)
            failAtLimit(QStringLiteral("Answer head from %1 longer than %2 bytes; request aborted"), MaxHeadBytes);
        return false;
    }
    HttpHead head;
    if (!head.parse(m_in.left(end))) {
        finishWith(ProtocolFailure, QStringLiteral("Not an HTTP answer"));
        return false;
    }
    // What follows the head stays in m_in, as the start of the body or, after an interim answer,
    // of the next head.
    m_in.remove(0, end);
    takeHead(head);
    // True does not mean that the body follows: after an interim answer the stage is still Head,
    // and after a challenge a new attempt is running. The loop in pull() tells these apart.
    return m_stage != Stage::Done;
}

void DeviceHttpReply::takeHead(const HttpHead &head)
{
    if (head.status() < 200) {
        // An interim answer (100 Continue): the final one follows.
        if (++m_interim > MaxInterimAnswers)
            finishWith(ProtocolFailure, QStringLiteral("Too many interim answers"));
        return;
    }
    if (head.status() == 401) {
        challenged(head);
        return;
    }
    // Kept because the status and reason are needed again when pull() ends the reply.
    m_head = head;
    const QByteArray encoding = head.value("Content-Encoding").trimmed().toLower();
    const bool packed = encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate";
    setHeadMetaData(head);
    if (packed) {
        // The length is that of the packed bytes; the reader gets them unpacked.
        setRawHeader("Content-Length", QByteArray());
        // The zeroed struct makes zlib use its default allocators. If the set-up fails it is
        // dropped at once, so later code can take a set m_zip to be a working stream.
        m_zip.reset(new z_stream_s{});
        // gzip (or zlib, told by the stream's header); deflate below.
        if (inflateInit2(m_zip.get(), encoding == "deflate" ? 15 : 15 + 32) != Z_OK) {
            m_zip.reset();
            finishWith(ProtocolFailure, QStringLiteral("Cannot unpack the answer"));
            return;
        }
        m_zipRaw = encoding == "deflate";
    }
    m_stage = Stage::Body;
    // -1 tells downloadProgress listeners that the size is unknown, which stays so for chunked,
    // packed and open-ended answers.
    m_total = -1;
    m_remaining = 0;
    m_chunkStep = ChunkStep::Size;
    // The order decides: these answers have no body even if they announce a length, and chunked
    // framing takes precedence over a Content-Length sent with it.
    if (m_method == "HEAD" || head.status() == 204 || head.status() == 304) {
        m_framing = Framing::None;
    } else if (hasToken(head.value("Transfer-Encoding"), "chunked")) {
        m_framing = Framing::Chunked;
    } else if (!head.value("Content-Length").isNull()) {
        bool ok = false;
        const qint64 length = head.value("Content-Length").trimmed().toLongLong(&ok);
        if (!ok || length < 0) {
            finishWith(ProtocolFailure, QStringLiteral("Invalid Content-Length"));
            return;
        }
        m_framing = Framing::Length;
        m_remaining = length;
        // The announced length counts packed bytes but the progress counts unpacked ones, so it
        // serves as the total only when nothing is packed.
        if (!packed)
            m_total = length;
    } else {
        m_framing = Framing::ToClose;
    }
    const QPointer<DeviceHttpReply> self(this);
    emit metaDataChanged();
    if (!self || m_stage == Stage::Done)
        return;
    // No further bytes are due in these cases, so unframe() would never run to notice the end.
    if (m_framing == Framing::None || (m_framing == Framing::Length && m_remaining == 0))
        bodyEnded();
}

void DeviceHttpReply::setHeadMetaData(const HttpHead &head)
{
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, head.status());
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, head.reason());
    // Names are gathered once each in lower case, so a field that is repeated, or written in
    // another case, is set a single time.
    QList<QByteArray> names;
    for (const HttpHead::Field &field : head.fields()) {
        if (!names.contains(field.first.toLower()))
            names.append(field.first.toLower());
    }
    for (const QByteArray &name : names) {
        const QList<QByteArray> values = head.values(name);
        if (name == "set-cookie") {
            QList<QNetworkCookie> cookies;
            for (const QByteArray &value : values)
                cookies += QNetworkCookie::parseCookies(value);
            // A challenge that is answered by sending again does not come through here, so its
            // cookies are not stored.
            if (m_access)
                m_access->cookieJar()->setCookiesFromUrl(cookies, url());
            setRawHeader(name, values.join('\n'));
        } else {
            setRawHeader(name, head.value(name));
        }
    }
    const QByteArray location = head.value("Location");
    // The target is only recorded, exactly as sent, and may be relative; following it is left to
    // the caller.
    if (head.status() >= 300 && head.status() < 400 && !location.isEmpty())
        setAttribute(QNetworkRequest::RedirectionTargetAttribute, QUrl::fromEncoded(location));
}

void DeviceHttpReply::challenged(const HttpHead &head)
{
    // The body of a challenge is never read.
    closeSocket();
    // The checks below run in a fixed order: a stale nonce, a login kept meanwhile, the URL's
    // credentials, then the question to the user. The first that fits sends again and returns.
    const HttpHead::Challenge offered = DeviceHttpAccess::chooseChallenge(head.challenges());
    const QString host = url().host();
    // The request goes again with these credentials, answering this challenge.
    const auto sendAgainWith = [this, &offered, &host](const QString &user, const QString &password) {
        DeviceHttpAccess::Login login;
        login.challenge = offered;
        login.user = user;
        login.password = password;
        // Stored before send(), which reads it back through authorization(). The fresh Login
        // starts its nonce count at 0, so the new nonce goes out with count 1.
        m_access->setLogin(host, login);
        send();
    };
    if (m_access && !offered.scheme.isEmpty()) {
        const QString realm = QString::fromLatin1(offered.params.value("realm"));
        const DeviceHttpAccess::Login kept = m_access->login(host);
        // A Digest nonce gone stale: the same credentials with the new one.
        if (m_sentLogin && !kept.isNull() && offered.scheme == "digest"
            && offered.params.value("stale").toLower() == "true" && m_staleRetries < MaxStaleRetries) {
            // The limit stops a device that calls every nonce stale; past it, the challenge is
            // handled like any other.
            ++m_staleRetries;
            sendAgainWith(kept.user, kept.password);
            return;
        }
        // Credentials this host took earlier for the realm, not tried yet.
        if (!m_sentLogin && !m_triedKeptLogin && !kept.isNull()
            && QString::fromLatin1(kept.challenge.params.value("realm")) == realm) {
            // send() adds a kept login by itself, so getting here without one sent means that
            // another request stored it after this one had left.
            m_triedKeptLogin = true;
            sendAgainWith(kept.user, kept.password);
            return;
        }
        // Credentials in the request's URL answer its first challenge, as
        // Qt's client took them (an empty password too: the switch test's
        // "admin:").
        if (!m_triedUrlLogin && !url().userInfo().isEmpty()) {
            m_triedUrlLogin = true;
            sendAgainWith(url().userName(), url().password());
            return;
        }
        QAuthenticator authenticator;
        // The option carries the realm for DeviceHttpAccess::realm(), as the authenticator's own
        // realm is left empty here.
        authenticator.setOption(DeviceHttpAccess::RealmOption, realm);
        const QPointer<DeviceHttpReply> self(this);
        emit m_access->authenticationRequired(this, &authenticator);
        // A slot may show a dialog and take a long time, in which the reply can be aborted or
        // deleted.
        if (!self || m_stage == Stage::Done)
            return;
        // Either field is enough to try again. Wrong credentials bring another 401 and the same
        // signal, until the slot leaves both empty.
        if (m_access && (!authenticator.user().isEmpty() || !authenticator.password().isEmpty())) {
            m_triedKeptLogin = true;
            sendAgainWith(authenticator.user(), authenticator.password());
            return;
        }
    }
    m_head = head;
    setHeadMetaData(head);
    finishWith(AuthenticationRequiredError, QStringLiteral("Host requires authentication"));
}

// Strips the framing from m_in and passes the content on. It returns false once the reply is done,
// and pull() then stops at once; true means that more input can be taken.
bool DeviceHttpReply::unframe()
{
    while (!m_in.isEmpty() && m_stage == Stage::Body && !m_bodyComplete) {
        switch (m_framing) {
        case Framing::None:
            m_in.clear();
            break;
        case Framing::ToClose:
            deliver(m_in.constData(), m_in.size());
            m_in.clear();
            break;
        case Framing::Length: {
            // With 10 bytes still due and 14 in the buffer, 10 are delivered and 4 are dropped.
            const qint64 n = qMin<qint64>(m_in.size(), m_remaining);
            deliver(m_in.constData(), n);
            m_remaining -= n;
            // Anything past the announced length is no part of the answer.
            m_in.clear();
            if (m_remaining == 0)
                bodyEnded();
            break;
        }
        case Framing::Chunked: {
            // The chunk steps run in a cycle. For the lines "5", "hello", "0" and an empty one,
            // Size reads 5, Data delivers hello, DataEnd takes the line break after it, Size reads
            // 0, and Trailer ends the body at the empty line.
            if (m_chunkStep == ChunkStep::Data) {
                const qint64 n = qMin<qint64>(m_in.size(), m_remaining);
                deliver(m_in.constData(), n);
                m_in.remove(0, int(n));
                m_remaining -= n;
                if (m_remaining == 0)
                    m_chunkStep = ChunkStep::DataEnd;
                break;
            }
            const int lineEnd = m_in.indexOf('\n');
            if (lineEnd < 0) {
                // The limit is checked here for a line still growing and again below for one that
                // arrived whole.
                if (m_in.size() > MaxChunkLineBytes) {
                    failAtLimit(QStringLiteral("Chunk line from %1 longer than %2 bytes; request aborted"),
                                MaxChunkLineBytes);
                    return false;
                }
                // Without this flag pull() would see a filled m_in, read nothing more and loop on
                // the same partial line.
                m_needMore = true; // the rest of the line comes later
                return true;
            }
            if (lineEnd > MaxChunkLineBytes) {
                failAtLimit(QStringLiteral("Chunk line from %1 longer than %2 bytes; request aborted"),
                            MaxChunkLineBytes);
                return false;
            }
            // Trimming removes the carriage return before the line feed, so a line that held
            // nothing else becomes empty.
            QByteArray line = m_in.left(lineEnd).trimmed();
            m_in.remove(0, lineEnd + 1);
            if (m_chunkStep == ChunkStep::DataEnd) {
                if (!line.isEmpty()) {
                    finishWith(ProtocolFailure, QStringLiteral("Chunk longer than its size"));
                    return false;
                }
                m_chunkStep = ChunkStep::Size;
            } else if (m_chunkStep == ChunkStep::Size) {
                // An extension after the size is ignored: "1a; x=1" gives 1a, which is 26 bytes.
                const int extension = line.indexOf(';');
                if (extension >= 0)
                    line = line.left(extension).trimmed();
                bool ok = false;
                const qint64 size = line.toLongLong(&ok, 16);
                if (!ok || size < 0) {
                    finishWith(ProtocolFailure, QStringLiteral("Invalid chunk size"));
                    return false;
                }
                m_remaining = size;
                m_chunkStep = size == 0 ? ChunkStep::Trailer : ChunkStep::Data;
            } else if (line.isEmpty()) {
                bodyEnded();
            }
            break;
        }
        }
        // deliver() returns nothing, so a failure while unpacking shows up here as the Done stage.
        if (m_stage == Stage::Done)
            return false;
    }
    return m_stage != Stage::Done;
}

void DeviceHttpReply::deliver(const char *data, qint64 size)
{
    if (size <= 0)
        return;
    if (!m_zip) {
        m_out.append(data, int(size));
        m_received += size;
        return;
    }
    // Packed bytes are queued first and unpacked only as far as the reader has room; pull() takes
    // up the rest later.
    m_zipIn.append(data, int(size));
    inflateMore();
}

bool DeviceHttpReply::inflateMore()
{
    // Room is checked before each round, so a small packed piece that unpacks to a huge amount
    // passes the limit by less than one output buffer.
    while (m_zip && !m_zipEnded && !m_zipIn.isEmpty() && room() > 0) {
        if (m_zipRaw && !m_zipStarted) {
            // "deflate" is a zlib stream, or a bare one from some servers.
            if (m_zipIn.size() < 2 && !m_bodyComplete)
                return true;
            const quint8 cmf = quint8(m_zipIn.at(0));
            const quint8 flg = m_zipIn.size() > 1 ? quint8(m_zipIn.at(1)) : 0;
            // A zlib header has 8 in the low four bits of its first byte, and its two bytes as one
            // number are a multiple of 31. 78 9c in hex is 30876, or 31 times 996, so it passes;
            // otherwise the stream is set up again without a header, which the negative window
            // size asks for.
            if ((cmf & 0x0f) != 8 || ((cmf << 8) | flg) % 31 != 0) {
                inflateEnd(m_zip.get());
                *m_zip = z_stream_s{};
                if (inflateInit2(m_zip.get(), -15) != Z_OK) {
                    finishWith(ProtocolFailure, QStringLiteral("Cannot unpack the answer"));
                    return false;
                }
            }
        }
        // From here on the format is settled; testing later input again would mistake ordinary
        // data for a header.
        m_zipStarted = true;
        char out[kInflateBytes];
        m_zip->next_in = reinterpret_cast<Bytef *>(m_zipIn.data());
        m_zip->avail_in = uInt(m_zipIn.size());
        m_zip->next_out = reinterpret_cast<Bytef *>(out);
        m_zip->avail_out = sizeof(out);
        const int rc = inflate(m_zip.get(), Z_NO_FLUSH);
        const qint64 produced = qint64(sizeof(out)) - m_zip->avail_out;
        // Drops what zlib consumed and keeps the tail: with 1000 bytes given and 200 left in
        // avail_in, the first 800 go.
        m_zipIn.remove(0, m_zipIn.size() - int(m_zip->avail_in));
        m_out.append(out, int(produced));
        m_received += produced;
        if (rc == Z_STREAM_END) {
            m_zipEnded = true;
            // Bytes after the end of the packed stream are not content, and leaving them would
            // keep pull() from finishing.
            m_zipIn.clear();
            break;
        }
        // zlib could make no progress, which is no failure: the loop stops until deliver() brings
        // more.
        if (rc == Z_BUF_ERROR && produced == 0)
            break; // more input is needed
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            finishWith(ProtocolFailure, QStringLiteral("Cannot unpack the answer"));
            return false;
        }
    }
    return true;
}

// Marks the end on the wire, not the end of the reply: pull() still has to unpack what is left and
// emit the signals. It is not for failures, which go through finishWith().
void DeviceHttpReply::bodyEnded()
{
    m_bodyComplete = true;
    m_in.clear();
    closeSocket();
}

void DeviceHttpReply::failAtLimit(const QString &text, qint64 limit)
{
    // The limiter affects only the log line; the reply fails each time.
    if (m_access && m_access->allowLimitWarning())
        qWarning().noquote() << text.arg(url().toDisplayString()).arg(limit);
    finishWith(ProtocolFailure, text.arg(url().toDisplayString()).arg(limit));
}

// The way out for failures and aborts, effective once. Bytes already in m_out are kept, so the
// reader can still take them unless the device was closed.
void DeviceHttpReply::finishWith(NetworkError error, const QString &text)
{
    if (m_stage == Stage::Done)
        return;
    // Set before the signals, so that anything a slot calls on this reply finds it finished.
    m_stage = Stage::Done;
    closeSocket();
    m_zipIn.clear();
    setError(error, text);
    setFinished(true);
    const QPointer<DeviceHttpReply> self(this);
    emit errorOccurred(error);
    if (!self)
        return;
    emit finished();
}
