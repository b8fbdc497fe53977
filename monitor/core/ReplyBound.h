#pragma once

#include "WarningLimiter.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QNetworkReply;
class QTimer;

// Bounds one reply that the program reads from a device or a server, in size
// and in time. It takes the body off the reply as it arrives, so the network
// layer never holds more than one piece, and aborts the reply once the body
// grows past its cap, or once the whole request has run past its deadline
// however steadily bytes keep coming. What was gathered is dropped then, and
// one warning line a minute per limiter says why. It is a child of the reply
// and goes with it.
//
// Readers take the body from here (body(), takeBody()), never from the reply.
class ReplyBound : public QObject
{
    Q_OBJECT
public:
    enum class Cut {
        None,     // still running, or ended by the peer or the network
        TooLarge, // the body went past the cap
        TimedOut, // the whole request took longer than its deadline
    };
    // The most the network layer buffers for a reply before it is taken here.
    static constexpr qint64 ReadPieceBytes = 64 * 1024;

    // Call right after the request is made, before any other connection to
    // the reply's readyRead, so the body is here when the others run.
    // deadlineMs counts from now; warning may be shared by a reader's replies.
    static ReplyBound *watch(QNetworkReply *reply, qint64 maxBytes, int deadlineMs,
                             std::shared_ptr<WarningLimiter> warning);
    // The bound watching a reply; null when there is none.
    static ReplyBound *of(const QNetworkReply *reply);
    // Why the reply was given up; None for a reply without a bound.
    static Cut cutOf(const QNetworkReply *reply);

    Cut cut();
    qint64 maxBytes() const { return m_maxBytes; }
    // The body gathered and not taken yet (at most the cap), with what the
    // reply still buffers: a reader told by the access manager's finished
    // hears of the end before this bound does.
    const QByteArray &body();
    // Hands the gathered bytes over and forgets them: a reader that streams
    // the body elsewhere keeps nothing here. The cap counts every byte.
    QByteArray takeBody();
    // Body bytes received so far, taken or not.
    qint64 received() const { return m_received; }

    // The reader has what it wants: the reply is aborted, and what still
    // comes until then is dropped without a word.
    void done();

    // The user's time is no device's silence: while the program waits for the
    // user (a login form), the deadline stands still.
    void pauseDeadline();
    void resumeDeadline();

private:
    ReplyBound(QNetworkReply *reply, qint64 maxBytes, int deadlineMs, std::shared_ptr<WarningLimiter> warning);
    void take();
    void giveUp(Cut cut);

    QPointer<QNetworkReply> m_reply;
    qint64 m_maxBytes;
    int m_deadlineMs;
    std::shared_ptr<WarningLimiter> m_warning;
    QTimer *m_deadline;
    int m_remainingMs = -1;
    QByteArray m_body;
    qint64 m_received = 0;
    Cut m_cut = Cut::None;
    bool m_done = false;
};
