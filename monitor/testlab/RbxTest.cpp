/*
 * Runs a test as a chain of steps: advance() raises stepIndex and emits stepUp, which calls the
 * subclass's step(). A step may finish at once or leave a request or a timer behind, whose end
 * then advances for it. m_pending holds the one reply that may do so; it is cleared before an
 * abort, which keeps a cancelled request from moving the test.
 */
#include "RbxTest.h"

#include "GlobalVar.h"
#include "Prompt.h"
#include "ReplyBound.h"
#include "TestLabLog.h"

#include <QDebug>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSound>
#include <QUrl>

namespace {

const QString kReadySound = QStringLiteral(":/sounds/test_ready");
const QByteArray kFormContentType = "application/x-www-form-urlencoded";

QNetworkRequest formRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, kFormContentType);
    return request;
}

} // namespace

RbxTest::RbxTest()
{
    connect(&manager, &QNetworkAccessManager::finished, this, &RbxTest::managerFinished);
    waitTimer.setSingleShot(true);
    connect(&waitTimer, &QTimer::timeout, this, &RbxTest::waitTimedOut);
    connect(this, &RbxTest::stepUp, this, &RbxTest::step);
}

RbxTest::~RbxTest()
{
    // The aborted reply is only dropped, so no step runs on an object that is being destroyed.
    cancelWaits();
}

QString RbxTest::logField(const QString &text)
{
    QString line = text;
    // Each break becomes one blank, so "\r\n" gives two and the length stays the same.
    for (QChar &c : line) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return line;
}

void RbxTest::playReadySound()
{
    QSound::play(kReadySound);
}

void RbxTest::advance()
{
    // The next step runs inside the emit, so when advance() returns, stepIndex may have moved on
    // by more than one.
    ++stepIndex;
    emit stepUp();
}

void RbxTest::postForm(const QUrl &url, const QByteArray &body)
{
    send(manager.post(formRequest(url), body));
}

void RbxTest::getPage(const QUrl &url)
{
    send(manager.get(formRequest(url)));
}

void RbxTest::send(QNetworkReply *reply)
{
    if (m_pending) {
        // One request at a time: a step that sends while another waits has lost its reply.
        QNetworkReply *old = m_pending;
        // Cleared first because abort() reports the old reply as finished, and managerFinished()
        // would otherwise take it for the awaited one and advance.
        m_pending = nullptr;
        old->abort();
    }
    m_pending = reply;
    // A peer that sends without end costs no more than the cap, one that
    // trickles no longer than the "-timeout" seconds.
    ReplyBound::watch(reply, MaxReplyBytes, qMax(1, GlobalVar::instance()->getCmdTimeOut()) * 1000, m_replyWarning);
}

void RbxTest::startWait(int ms)
{
    waitTimer.start(ms);
}

void RbxTest::cancelWaits()
{
    waitTimer.stop();
    if (m_pending) {
        QNetworkReply *reply = m_pending;
        m_pending = nullptr;
        reply->abort();
    }
}

void RbxTest::managerFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_pending) {
        qCDebug(lcTestLab) << "RbxTest dropped a reply no step waits for:" << reply->url().toString(QUrl::RemoveUserInfo);
        return;
    }
    // Cleared before advance(), since the next step may send a request of its own and send() would
    // abort a reply still held here.
    m_pending = nullptr;
    // A reply cut off for its size or time leaves nothing to read.
    ReplyBound *bound = ReplyBound::of(reply);
    replyData = bound && bound->cut() == ReplyBound::Cut::None ? bound->takeBody() : QByteArray();
    // The status is 0 when no HTTP response came. The test advances after a failed request too, so
    // a step that depends on the answer has to look at replyStatus and replyData.
    replyStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    qCDebug(lcTestLab) << "RbxTest reply" << reply->url().toString(QUrl::RemoveUserInfo) << replyData.size() << "bytes"
             << replyData.left(DebugReplyHeadBytes);
    advance();
}

void RbxTest::waitTimedOut()
{
    advance();
}

void RbxTest::operatorPrompt(const QString &status, const QString &text, bool sound)
{
    emit showMessage(status, StatusMessageMs);
    if (sound)
        playReadySound();
    Prompt::information(nullptr, QString(), text);
    advance();
}

bool RbxTest::askYesNo(const QString &status, const QString &text, bool sound)
{
    emit showMessage(status, StatusMessageMs);
    if (sound)
        playReadySound();
    // Unlike operatorPrompt(), this does not advance; the caller chooses the next step. Any answer
    // but Yes gives false.
    return Prompt::question(nullptr, QString(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void RbxTest::logStopped()
{
    emit sendText(QStringLiteral("!!! Test stopped !!!"));
    emit sendText(QStringLiteral("--> ERROR::Test stopped"));
}
