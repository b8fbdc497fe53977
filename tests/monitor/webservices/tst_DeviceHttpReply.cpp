/*
 * Runs DeviceHttpAccess and its replies against a small TCP server on the loopback address that
 * sends scripted raw bytes, so broken framing, early closes and oversized answers can be produced
 * at will. A test fills the peer's answers, calls listen() and only then asks for url(), because
 * the port is not known earlier. The peer stores each complete request and uses the number stored
 * to pick the next answer; the test then compares what the reply delivered with what the peer
 * received. Choosing, parsing and answering login challenges is also tested directly, without a
 * connection.
 */
#include "DeviceHttpAccess.h"
#include "DeviceHttpReply.h"
#include "HttpHead.h"

#include <QAuthenticator>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <zlib.h>

#include <memory>

namespace {
// A peer that answers each connection with a scripted byte string once the
// request head is in, then closes (or keeps the connection open). It keeps
// every request it read.
class ScriptedPeer : public QObject
{
public:
    QList<QByteArray> answers; // one per connection, in order; the last one repeats
    // When false the connection stays open, so a reply can finish only by its own decision and not
    // because the peer hung up.
    bool closeAfter = true;
    // Its size selects the next answer, so clearing it starts the script again from the first
    // entry.
    QList<QByteArray> requests;
    // Summed over all connections. It counts what the sockets passed on, not what the reply's
    // reader has taken.
    qint64 written = 0;

    bool listen()
    {
        // Keeps a proxy configured for the application away from this local server.
        m_server.setProxy(QNetworkProxy::NoProxy);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                // One buffer per connection, because a request may arrive in several pieces. The
                // lambda's copy of the pointer keeps it alive as long as the signal is connected.
                auto request = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::bytesWritten, this, [this](qint64 n) { written += n; });
                connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
                    if (socket->property("answered").toBool())
                        return; // the rest is not read
                    *request += socket->readAll();
                    const int headEnd = request->indexOf("\r\n\r\n");
                    if (headEnd < 0)
                        return;
                    static const QRegularExpression lengthField(QStringLiteral("\r\nContent-Length: (\\d+)\r\n"));
                    // The four bytes of the blank line are included, since the pattern needs a
                    // line end after the digits even when the length is the last field.
                    const QRegularExpressionMatch match =
                        lengthField.match(QString::fromLatin1(request->left(headEnd + 4)));
                    // Without a length field the body counts as empty, so a GET is answered as
                    // soon as its head is complete.
                    const int bodyLength = match.hasMatch() ? match.captured(1).toInt() : 0;
                    if (request->size() < headEnd + 4 + bodyLength)
                        return; // the answer goes once the body is whole
                    // Stored before the answer is picked: the first request makes the size 1 and
                    // so selects entry 0.
                    requests.append(*request);
                    socket->setProperty("answered", true);
                    // An index past the end falls back to the last answer; with an empty list the
                    // result is an empty byte string.
                    socket->write(answers.value(requests.size() - 1, answers.value(answers.size() - 1)));
                    // disconnectFromHost() first sends what is still waiting to be written, so the
                    // answer is not cut off by the close.
                    if (closeAfter)
                        socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // No port is given, so the system picks a free one and tests running side by side do not
        // collide.
        return m_server.listen(QHostAddress::LocalHost);
    }
    QUrl url(const QString &path) const
    {
        // Valid only after listen(). An empty path is allowed and is used to read the port alone.
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

private:
    QTcpServer m_server;
};

// windowBits as zlib takes them: 15 a zlib stream, -15 a bare one, 31 gzip.
QByteArray packed(const QByteArray &data, int windowBits)
{
    // Zeroed fields make zlib use its own allocation functions.
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    // deflateBound() gives the largest possible result, so a single deflate() call with Z_FINISH
    // can complete the stream. The unused rest is cut off afterwards.
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))) + 64, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// The head must end with a line break, since the length field is appended directly to it. The
// length is that of the body as sent, so for a packed body the packed size.
QByteArray answerWith(const QByteArray &head, const QByteArray &body)
{
    return head + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}
} // namespace

class tst_DeviceHttpReply : public QObject
{
    Q_OBJECT
private slots:
    // How the answer's body is framed and packed, and what the reader gets.
    void answers_data()
    {
        // Status 0 in a row means that no answer head was accepted.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("error");
        const int none = QNetworkReply::NoError;
        const int closed = QNetworkReply::RemoteHostClosedError;
        const int protocol = QNetworkReply::ProtocolFailure;
        const QByteArray text = "<html>switch</html>";
        QTest::newRow("length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello") << 200
                                << QByteArray("hello") << none;
        // The length decides: 3 of the 5 bytes are the body, and the surplus is dropped without an
        // error.
        QTest::newRow("past the length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nhello") << 200
                                         << QByteArray("hel") << none;
        // With neither a length nor chunks the close is the regular end of the body, so it is no
        // error here.
        QTest::newRow("to the close") << QByteArray("HTTP/1.0 200 OK\r\n\r\nhello") << 200 << QByteArray("hello")
                                      << none;
        QTest::newRow("bare line feeds") << QByteArray("HTTP/1.1 200 OK\nContent-Length: 2\n\nok") << 200
                                         << QByteArray("ok") << none;
        // The text after the semicolon and the trailer field belong to the framing and must not
        // show up in the body. The second chunk has 6 bytes because of its leading space.
        QTest::newRow("chunked") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                               "5\r\nhello\r\n6;name=value\r\n world\r\n0\r\nX-Trailer: 1\r\n\r\n")
                                 << 200 << QByteArray("hello world") << none;
        // If the length of 99 counted, the close after 2 bytes would be reported as an answer cut
        // short.
        QTest::newRow("chunked over a length")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 99\r\nTransfer-Encoding: chunked\r\n\r\n"
                          "2\r\nok\r\n0\r\n\r\n")
            << 200 << QByteArray("ok") << none;
        // The interim head is skipped, so both status and body come from the second one.
        QTest::newRow("interim answer first")
            << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok") << 200
            << QByteArray("ok") << none;
        QTest::newRow("no content") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << 204 << QByteArray() << none;
        // The status sets an error, yet the page sent with it can still be read.
        QTest::newRow("not found, with its page")
            << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nnope") << 404 << QByteArray("nope")
            << int(QNetworkReply::ContentNotFoundError);
        QTest::newRow("gzip") << answerWith("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n", packed(text, 31))
                              << 200 << text << none;
        // Peers send "deflate" with or without the zlib wrapper, so this row and the next expect
        // both to unpack to the same text.
        QTest::newRow("deflate, zlib stream")
            << answerWith("HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\n", packed(text, 15)) << 200 << text << none;
        QTest::newRow("deflate, bare stream")
            << answerWith("HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\n", packed(text, -15)) << 200 << text
            << none;
        // The chunk framing has to be removed before unpacking. The chunk size is the packed size
        // written in hex.
        QTest::newRow("gzip, chunked")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n")
                   + QByteArray::number(packed(text, 31).size(), 16) + "\r\n" + packed(text, 31) + "\r\n0\r\n\r\n"
            << 200 << text << none;
        // The 5 bytes that did arrive are delivered, and the error tells that 5 more were
        // announced.
        QTest::newRow("cut short of its length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello")
                                                 << 200 << QByteArray("hello") << closed;
        QTest::newRow("cut short in a chunk")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\nhello") << 200
            << QByteArray("hello") << closed;
        QTest::newRow("cut short in a chunk's size")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n1") << 200
            << QByteArray("ok") << closed;
        // A close after a complete chunk is still too early: only the chunk of size 0 ends the
        // body.
        QTest::newRow("no last chunk") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                                     "2\r\nok\r\n")
                                       << 200 << QByteArray("ok") << closed;
        QTest::newRow("chunk size not hex")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n0\r\n\r\n") << 200
            << QByteArray() << protocol;
        // Two bytes are taken as the chunk. The next ones should be a line break but are "ll", so
        // the reply fails after delivering "he".
        QTest::newRow("chunk longer than its size")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nhello\r\n0\r\n\r\n") << 200
            << QByteArray("he") << protocol;
        // Expected to fail as a protocol error and not as a closed connection, although the peer
        // hangs up without ever ending the line.
        QTest::newRow("chunk line without end")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n") + QByteArray(4096, '1') << 200
            << QByteArray() << protocol;
        QTest::newRow("length not a number")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nhello") << 200 << QByteArray() << protocol;
        // The bytes do not begin a gzip stream, so none of them may reach the reader as if they
        // were content.
        QTest::newRow("packed body not packed")
            << answerWith("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n", QByteArray(64, 'x')) << 200
            << QByteArray() << protocol;
        QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH\r\n\r\n") << 0 << QByteArray() << protocol;
        // The status line is whole but the blank line after it is missing, so its 200 must not be
        // reported.
        QTest::newRow("closed before a head") << QByteArray("HTTP/1.1 200 OK\r\n") << 0 << QByteArray() << closed;
    }
    void answers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, error);
        ScriptedPeer peer;
        peer.answers = {answer};
        QVERIFY(peer.listen());
        DeviceHttpAccess access;
        QNetworkReply *reply = access.get(QNetworkRequest(peer.url(QStringLiteral("/page"))));
        QByteArray read;
        // Collects the body as it arrives; the readAll() after the finish picks up what was still
        // waiting then.
        connect(reply, &QNetworkReply::readyRead, this, [&] { read += reply->readAll(); });
        QSignalSpy finished(&access, &QNetworkAccessManager::finished);
        QVERIFY(finished.wait(10000));
        read += reply->readAll();
        QCOMPARE(int(reply->error()), error);
        // If no head was accepted the attribute is unset, and toInt() turns that into the 0 used
        // in the table.
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
        QCOMPARE(read, body);
        // The length field gives the packed size, which would be wrong for the unpacked body that
        // the reader gets.
        if (answer.contains("Content-Encoding"))
            QVERIFY(!reply->header(QNetworkRequest::ContentLengthHeader).isValid());
        delete reply;
    }

    // What goes out: the request line with path and query, the host with its
    // port, the form body with its length, one connection per request.
    void request()
    {
        ScriptedPeer peer;
        peer.answers = {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"};
        QVERIFY(peer.listen());
        DeviceHttpAccess access;
        // The query holds an escaped space, which must go out as %20, neither decoded nor escaped
        // a second time.
        QNetworkRequest request(peer.url(QStringLiteral("/config/ports?id=3&x=a%20b")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        QNetworkReply *reply = access.post(request, QByteArray("slot=2&name=a%26b"));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(peer.requests.size(), 1);
        const QByteArray sent = peer.requests.first();
        // Cut before the blank line, so each entry is the request line or one complete header
        // field.
        const QStringList lines = QString::fromLatin1(sent.left(sent.indexOf("\r\n\r\n"))).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.first(), QStringLiteral("POST /config/ports?id=3&x=a%20b HTTP/1.1"));
        const QString port = QString::number(peer.url(QString()).port());
        for (const QString &expected : {QStringLiteral("Host: 127.0.0.1:") + port,
                                        QStringLiteral("Content-Type: application/x-www-form-urlencoded"),
                                        QStringLiteral("Content-Length: 17"), QStringLiteral("Connection: close")})
            QVERIFY2(lines.contains(expected), sent.constData());
        // No challenge has been received, so no credentials may be sent.
        QVERIFY(!sent.contains("Authorization"));
        // The body follows the blank line unchanged. Its 17 bytes are the length expected above.
        QVERIFY(sent.endsWith("\r\n\r\nslot=2&name=a%26b"));
        delete reply;
    }

    // A reader that does not read holds the answer back: at most its read
    // buffer and one piece wait in the reply, also for a packed body that
    // unpacks to far more than it is.
    void readerHoldsTheAnswerBack_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // 64 MiB of zeros pack to a small fraction of that, so the second row shows whether the
        // limit holds for unpacked bytes too.
        const QByteArray zeros(64 * 1024 * 1024, '\0');
        QTest::newRow("plain") << answerWith("HTTP/1.1 200 OK\r\n", zeros);
        QTest::newRow("packed") << answerWith("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n", packed(zeros, 31));
    }
    void readerHoldsTheAnswerBack()
    {
        QFETCH(QByteArray, answer);
        ScriptedPeer peer;
        peer.answers = {answer};
        QVERIFY(peer.listen());
        DeviceHttpAccess access;
        QNetworkReply *reply = access.get(QNetworkRequest(peer.url(QStringLiteral("/"))));
        // Set before the event loop runs again, so the limit is in place when the first bytes
        // arrive.
        reply->setReadBufferSize(64 * 1024);
        // The peer pushes what the connection takes, the whole packed body
        // or far more than the bound of the plain one.
        QTRY_VERIFY_WITH_TIMEOUT(peer.written >= qMin<qint64>(answer.size(), 2 * 1024 * 1024), 30000);
        QTRY_VERIFY(reply->bytesAvailable() > 0);
        // Gives data that is already waiting a chance to be taken in before the limit is checked.
        QCoreApplication::processEvents();
        // The bound is 64 KiB of read buffer plus one piece of 64 KiB, 131072 bytes in all.
        QVERIFY2(reply->bytesAvailable() <= 64 * 1024 + 64 * 1024, qPrintable(QString::number(reply->bytesAvailable())));
        // Most of the answer is still unread, so the reply must not report its end yet.
        QVERIFY(!reply->isFinished());
        // Read as it comes, the whole answer arrives.
        qint64 total = reply->readAll().size();
        // Connected after the first readAll() with no event loop in between, so no signal is
        // missed. Each read empties the buffer and makes room for the next piece.
        connect(reply, &QNetworkReply::readyRead, this, [&] {
            total += reply->readAll().size();
            QVERIFY(reply->bytesAvailable() == 0);
        });
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 60000);
        total += reply->readAll().size();
        // Both rows must give the unpacked size, so holding the data back has lost nothing.
        QCOMPARE(total, qint64(64 * 1024 * 1024));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        delete reply;
    }

    // A head without end fails the request at its cap, with one warning.
    void endlessHead()
    {
        ScriptedPeer peer;
        // The filler passes the cap by 1024 bytes and has no line end, so the head can never be
        // completed.
        peer.answers = {"HTTP/1.1 200 OK\r\nX-Filler: " + QByteArray(DeviceHttpReply::MaxHeadBytes + 1024, 'x')};
        // With the connection left open, the failure has to come from the cap and not from a
        // close.
        peer.closeAfter = false;
        QVERIFY(peer.listen());
        // Registered before the request starts. QtTest fails the test if the expected warning
        // never comes. The pattern spells out the cap, so a change of MaxHeadBytes must be made
        // here too.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^Answer head from http://127.0.0.1:\\d+/ longer than 65536 bytes; "
                                               "request aborted$")));
        DeviceHttpAccess access;
        QNetworkReply *reply = access.get(QNetworkRequest(peer.url(QStringLiteral("/"))));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(reply->error(), QNetworkReply::ProtocolFailure);
        delete reply;
    }

    // A challenge is answered from its head: the manager asks, and the
    // request goes again with the credentials; kept ones go with the next
    // request at once. A Digest nonce gone stale is taken without asking.
    void challenges_data()
    {
        QTest::addColumn<QList<QByteArray>>("answers");
        QTest::addColumn<QString>("user");  // empty: nothing given
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("error");
        QTest::addColumn<QByteArray>("authorization"); // start of the last request's
        const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        // Announces 1000000 bytes but sends 5. A reply that waited for this body would end as cut
        // short instead of being answered from the head.
        const QByteArray basic = "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"switch\"\r\n"
                                 "Content-Length: 1000000\r\n\r\nlogin";
        const QByteArray digest = "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"node\", "
                                  "qop=\"auth\", nonce=\"n1\", algorithm=MD5\r\n\r\n";
        // The new nonce together with stale=true means that the login was right and only the nonce
        // too old, so the same user and password can be used again.
        const QByteArray stale = "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"node\", "
                                 "qop=\"auth\", nonce=\"n2\", stale=true\r\n\r\n";
        const int none = QNetworkReply::NoError;
        const int auth = QNetworkReply::AuthenticationRequiredError;
        QTest::newRow("basic") << QList<QByteArray>{basic, ok} << "admin" << 1 << 2 << none
                               << QByteArray("Authorization: Basic YWRtaW46cHc=");
        // With no user given the manager is asked once, nothing is sent again and the reply ends
        // with the authentication error.
        QTest::newRow("basic refused") << QList<QByteArray>{basic} << QString() << 1 << 1 << auth << QByteArray();
        QTest::newRow("digest") << QList<QByteArray>{digest, ok} << "admin" << 1 << 2 << none
                                << QByteArray("Authorization: Digest username=\"admin\", realm=\"node\", nonce=\"n1\"");
        // Three requests but one question: the first goes without credentials, the second with
        // nonce n1, the third with n2.
        QTest::newRow("digest, stale nonce") << QList<QByteArray>{digest, stale, ok} << "admin" << 1 << 3 << none
                                             << QByteArray("Authorization: Digest username=\"admin\", realm=\"node\", "
                                                           "nonce=\"n2\"");
        // A scheme that cannot be answered is not worth asking the user for, so a user is set in
        // this row but the count stays 0.
        QTest::newRow("unknown scheme")
            << QList<QByteArray>{"HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Negotiate\r\n\r\n"} << "admin" << 0
            << 1 << auth << QByteArray();
    }
    void challenges()
    {
        QFETCH(QList<QByteArray>, answers);
        QFETCH(QString, user);
        QFETCH(int, asked);
        QFETCH(int, requests);
        QFETCH(int, error);
        QFETCH(QByteArray, authorization);
        ScriptedPeer peer;
        peer.answers = answers;
        QVERIFY(peer.listen());
        DeviceHttpAccess access;
        // Gets one entry per question, so its size is the number of times the manager asked.
        QStringList realms;
        connect(&access, &QNetworkAccessManager::authenticationRequired, this,
                [&](QNetworkReply *, QAuthenticator *authenticator) {
                    realms << DeviceHttpAccess::realm(authenticator);
                    // Leaving the authenticator untouched is how a handler declines to log in.
                    if (!user.isEmpty()) {
                        authenticator->setUser(user);
                        authenticator->setPassword(QStringLiteral("pw"));
                    }
                });
        QNetworkReply *reply = access.get(QNetworkRequest(peer.url(QStringLiteral("/"))));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(int(reply->error()), error);
        QCOMPARE(realms.size(), asked);
        QCOMPARE(peer.requests.size(), requests);
        // The line break in front makes sure that the text starts a header field and is not found
        // in the middle of one.
        if (!authorization.isEmpty())
            QVERIFY2(peer.requests.last().contains("\r\n" + authorization), peer.requests.last().constData());
        // The challenge's body is never read.
        QCOMPARE(reply->readAll(), error == QNetworkReply::NoError ? QByteArray("ok") : QByteArray());
        delete reply;
        // Without a successful login there are no kept credentials, so the second part applies
        // only to the rows that end well.
        if (error != QNetworkReply::NoError)
            return;
        // The next request takes the kept credentials without a challenge.
        peer.answers = {answers.last()};
        // Restarts the script at its first entry and lets the request count below start from 0.
        peer.requests.clear();
        reply = access.get(QNetworkRequest(peer.url(QStringLiteral("/next"))));
        QSignalSpy next(reply, &QNetworkReply::finished);
        QVERIFY(next.wait(10000));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(peer.requests.size(), 1);
        QVERIFY(peer.requests.first().contains("\r\nAuthorization: "));
        // Unchanged since the first request: the kept credentials were used without asking.
        QCOMPARE(realms.size(), asked);
        delete reply;
    }

    // Hand-checked answers: the examples of RFC 2617 (Digest) and RFC 7617 (Basic).
    void answersToChallenges_data()
    {
        QTest::addColumn<QByteArray>("challenge");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("uri");
        QTest::addColumn<QByteArray>("expected");
        // The server offers auth and auth-int; the expected answer takes auth.
        QTest::newRow("digest, qop auth")
            << QByteArray("Digest realm=\"testrealm@host.com\", qop=\"auth,auth-int\", "
                          "nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\", opaque=\"5ccc069c403ebaf9f0171e9517f40e41\"")
            << "Mufasa" << "Circle Of Life" << QByteArray("/dir/index.html")
            << QByteArray("Digest username=\"Mufasa\", realm=\"testrealm@host.com\", "
                          "nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\", uri=\"/dir/index.html\", "
                          "response=\"6629fae49393a05397450978507c4ef1\", opaque=\"5ccc069c403ebaf9f0171e9517f40e41\", "
                          "qop=auth, nc=00000001, cnonce=\"0a4f113b\"");
        QTest::newRow("basic") << QByteArray("Basic realm=\"WallyWorld\"") << "Aladdin" << "open sesame"
                               << QByteArray("/") << QByteArray("Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
    }
    void answersToChallenges()
    {
        QFETCH(QByteArray, challenge);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QByteArray, uri);
        QFETCH(QByteArray, expected);
        DeviceHttpAccess::Login login;
        // The login is filled in by hand, so the answer is computed without a connection or a
        // manager.
        login.challenge = DeviceHttpAccess::chooseChallenge(HttpHead::parseChallenges(challenge));
        login.user = user;
        login.password = password;
        // Shows up in the Digest answer as nc=00000001, eight hex digits.
        login.nonceCount = 1;
        // The client nonce is passed in instead of being drawn at random; otherwise the response
        // could not be compared with a fixed text. A Basic answer depends on user and password
        // alone.
        QCOMPARE(DeviceHttpAccess::answer(login, "GET", uri, "0a4f113b"), expected);
    }

    // Challenges as devices write them, and which one is answered.
    void parseChallenges_data()
    {
        // The schemes are expected in lower case, whatever their spelling in the field.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QStringList>("schemes");
        QTest::addColumn<QString>("realm"); // of the chosen one
        QTest::addColumn<QString>("chosen");
        QTest::newRow("basic") << QByteArray("Basic realm=\"switch\"") << QStringList{"basic"} << "switch" << "basic";
        QTest::newRow("unquoted") << QByteArray("Basic realm=switch") << QStringList{"basic"} << "switch" << "basic";
        // A comma inside quotes does not separate parameters, and an escaped quote does not end
        // the value. The backslashes are gone from the result.
        QTest::newRow("comma and quote in the realm")
            << QByteArray("Digest realm=\"a, \\\"b\\\"\", nonce=\"n\", qop=\"auth,auth-int\"")
            << QStringList{"digest"} << "a, \"b\"" << "digest";
        // Digest is preferred to Basic even when it comes second in the list.
        QTest::newRow("two challenges, digest first")
            << QByteArray("Basic realm=\"x\", Digest realm=\"y\", nonce=\"n\"") << QStringList{"basic", "digest"}
            << "y" << "digest";
        // A Digest challenge with SHA-256 is parsed but not chosen, so the choice falls to Basic,
        // although it comes later.
        QTest::newRow("digest with another hash")
            << QByteArray("Digest realm=\"y\", nonce=\"n\", algorithm=SHA-256, Basic realm=\"x\"")
            << QStringList{"digest", "basic"} << "x" << "basic";
        // With auth-int as the only offer nothing is chosen, and scheme and realm of the result
        // stay empty.
        QTest::newRow("digest, auth-int only") << QByteArray("Digest realm=\"y\", nonce=\"n\", qop=\"auth-int\"")
                                               << QStringList{"digest"} << QString() << QString();
        QTest::newRow("unknown scheme") << QByteArray("Negotiate") << QStringList{"negotiate"} << QString()
                                        << QString();
        QTest::newRow("empty") << QByteArray() << QStringList() << QString() << QString();
    }
    void parseChallenges()
    {
        QFETCH(QByteArray, value);
        QFETCH(QStringList, schemes);
        QFETCH(QString, realm);
        QFETCH(QString, chosen);
        const QList<HttpHead::Challenge> challenges = HttpHead::parseChallenges(value);
        QStringList found;
        // Appended in list order, so the comparison also checks that the challenges keep the order
        // of the field.
        for (const HttpHead::Challenge &challenge : challenges)
            found << QString::fromLatin1(challenge.scheme);
        QCOMPARE(found, schemes);
        // When no challenge fits, the result is an empty one and not an error, so the two
        // comparisons below work for those rows as well.
        const HttpHead::Challenge choice = DeviceHttpAccess::chooseChallenge(challenges);
        QCOMPARE(QString::fromLatin1(choice.scheme), chosen);
        QCOMPARE(QString::fromLatin1(choice.params.value("realm")), realm);
    }
};

// Creates the application object before the tests run; the sockets and the signal waits depend on
// its event handling.
QTEST_MAIN(tst_DeviceHttpReply)

#include "tst_DeviceHttpReply.moc"
