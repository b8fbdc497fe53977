#pragma once

#include "DeviceHttpAccess.h"
#include "WarningLimiter.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>

class QNetworkReply;
class QUrl;

// Base of every production test of the test lab: a step machine that runs in
// the GUI thread. A step ends by sending one request (its reply advances),
// starting waitTimer (its time-out advances), showing an operator prompt, or
// setting stepIndex itself and emitting stepUp.
class RbxTest : public QObject
{
    Q_OBJECT
public:
    // Display time of every status text.
    static constexpr int StatusMessageMs = 3000;
    // A longer reply body is aborted and read as none, so a peer that sends
    // without end costs no more than this.
    static constexpr qint64 MaxReplyBytes = 1024 * 1024;
    // The head of a reply that the debug output shows.
    static constexpr int DebugReplyHeadBytes = 256;

    RbxTest();
    ~RbxTest() override;

    // Number of the step that runs next.
    int currentStep() const { return stepIndex; }

    // A reply field as one log line: line breaks become blanks, so one
    // sendText stays one line of the log file.
    static QString logField(const QString &text);
    // Plays ":/sounds/test_ready"; a machine without audio plays nothing.
    static void playReadySound();

signals:
    void sendText(QString text);
    void updateStepProgress(int value, int maximum);
    void updateTotalProgress(int value, int maximum);
    void showMessage(QString text, int timeout);
    void testFinished();
    void stepUp();

public slots:
    virtual void startTest() = 0;
    virtual void stopTest() = 0;

protected slots:
    virtual void step() = 0;
    void managerFinished(QNetworkReply *reply);
    void waitTimedOut();

protected:
    // Adds 1 to stepIndex and runs that step at once.
    void advance();
    // One form POST (Content-Type "application/x-www-form-urlencoded"); its
    // reply, or its end after the "-timeout" seconds, advances the machine.
    void postForm(const QUrl &url, const QByteArray &body);
    void getPage(const QUrl &url);
    void startWait(int ms);
    // Ends every wait of the run: the request in flight is aborted (its
    // finished is dropped) and waitTimer stops.
    void cancelWaits();
    // Information prompt: closing it in any way counts as done.
    void operatorPrompt(const QString &status, const QString &text, bool sound);
    // Yes/No question with No as its default: only a deliberate Yes is true.
    bool askYesNo(const QString &status, const QString &text, bool sound);
    // The two lines of a stopped run: a stopped run is not a clean one.
    void logStopped();

    // Plain HTTP to the device under test, read by our own reader, so a
    // login challenge's body is never read.
    DeviceHttpAccess manager;
    QByteArray replyData;
    // HTTP status of the last reply; 0 when none came (refused, timed out).
    int replyStatus = 0;
    int stepIndex = 0;
    QTimer waitTimer;

private:
    void send(QNetworkReply *reply);

    QPointer<QNetworkReply> m_pending;
    // Replies cut off for their size or time: one line a minute.
    std::shared_ptr<WarningLimiter> m_replyWarning = std::make_shared<WarningLimiter>();
};
