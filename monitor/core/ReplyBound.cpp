#include "ReplyBound.h"

#include <QDebug>
#include <QNetworkReply>
#include <QTimer>

ReplyBound *ReplyBound::watch(QNetworkReply *reply, qint64 maxBytes, int deadlineMs,
                              std::shared_ptr<WarningLimiter> warning)
{
    return new ReplyBound(reply, maxBytes, deadlineMs, std::move(warning));
}

ReplyBound *ReplyBound::of(const QNetworkReply *reply)
{
    return reply ? reply->findChild<ReplyBound *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

ReplyBound::Cut ReplyBound::cutOf(const QNetworkReply *reply)
{
    ReplyBound *bound = of(reply);
    return bound ? bound->cut() : Cut::None;
}

ReplyBound::ReplyBound(QNetworkReply *reply, qint64 maxBytes, int deadlineMs,
                       std::shared_ptr<WarningLimiter> warning)
    : QObject(reply)
    , m_reply(reply)
    , m_maxBytes(qMax<qint64>(0, maxBytes))
    , m_deadlineMs(qMax(1, deadlineMs))
    , m_warning(warning ? std::move(warning) : std::make_shared<WarningLimiter>())
    , m_deadline(new QTimer(this))
{
    // Qt stops reading the connection while this much waits untaken; every
    // readyRead below takes it all, so the reply never holds more.
    reply->setReadBufferSize(ReadPieceBytes);
    connect(reply, &QNetworkReply::readyRead, this, &ReplyBound::take);
    // What is still buffered when the reply ends comes without a readyRead.
    connect(reply, &QNetworkReply::finished, this, [this] {
        m_deadline->stop();
        take();
    });
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, [this] { giveUp(Cut::TimedOut); });
    m_deadline->start(m_deadlineMs);
}

void ReplyBound::take()
{
    if (!m_reply || !m_reply->isOpen())
        return;
    const QByteArray piece = m_reply->readAll();
    if (m_cut != Cut::None || m_done)
        return; // what comes until the abort lands is dropped
    m_received += piece.size();
    if (m_received > m_maxBytes) {
        giveUp(Cut::TooLarge);
        return;
    }
    m_body += piece;
}

ReplyBound::Cut ReplyBound::cut()
{
    take();
    return m_cut;
}

const QByteArray &ReplyBound::body()
{
    take();
    return m_body;
}

QByteArray ReplyBound::takeBody()
{
    take();
    QByteArray body;
    body.swap(m_body);
    return body;
}

void ReplyBound::done()
{
    if (m_done || !m_reply)
        return;
    m_done = true;
    m_deadline->stop();
    QByteArray().swap(m_body);
    if (!m_reply->isFinished())
        QMetaObject::invokeMethod(m_reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

void ReplyBound::pauseDeadline()
{
    if (!m_deadline->isActive())
        return;
    m_remainingMs = qMax(1, m_deadline->remainingTime());
    m_deadline->stop();
}

void ReplyBound::resumeDeadline()
{
    if (m_remainingMs < 0 || m_cut != Cut::None || !m_reply || m_reply->isFinished())
        return;
    m_deadline->start(m_remainingMs);
    m_remainingMs = -1;
}

void ReplyBound::giveUp(Cut cut)
{
    if (m_cut != Cut::None || m_done || !m_reply)
        return;
    m_cut = cut;
    m_deadline->stop();
    // Freed now, not when the reader gets round to deleting the reply.
    QByteArray().swap(m_body);
    if (m_warning->allow()) {
        const QString where = m_reply->url().toDisplayString(QUrl::RemoveUserInfo);
        if (cut == Cut::TooLarge)
            qWarning().noquote() << QStringLiteral("Reply from %1 longer than %2 bytes; request aborted")
                                        .arg(where)
                                        .arg(m_maxBytes);
        else
            qWarning().noquote() << QStringLiteral("No whole reply from %1 within %2 ms; request aborted")
                                        .arg(where)
                                        .arg(m_deadlineMs);
    }
    if (m_reply->isFinished())
        return;
    // Not from inside the reply's own readyRead: the readers connected after
    // this one still run on an open reply, and Qt reports the error once.
    QMetaObject::invokeMethod(m_reply, &QNetworkReply::abort, Qt::QueuedConnection);
}
