#pragma once

#include "DeviceHttpAccess.h"
#include "WarningLimiter.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QWidget>
#include <memory>

class ArtNetEngine;
class QIODevice;
class QNetworkReply;
class QTimer;
class RbxTest;

namespace Ui {
class TestLab;
}

// The factory test station: the operator or a production script picks the
// product and the serial number; the window waits for the jig or the device
// under test, runs the product's test, shows its log and progress, appends
// each run to the test log file and standard output, and can quit when done.
class TestLabWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PollIntervalMs = 1000;
    static constexpr int StartDelayMs = 5000;
    // The DUT's page is a few kilobytes; a longer answer is cut off here.
    static constexpr qint64 MaxDutReplyBytes = 64 * 1024;

    TestLabWidget(ArtNetEngine *engine, QWidget *parent, Qt::WindowFlags flags);
    ~TestLabWidget() override;

    // Tests: where the copy of the log lines goes (null: standard output),
    // and a shorter start delay.
    static void setStandardOutput(QIODevice *device);
    void setStartDelay(int ms) { m_startDelayMs = ms; }
    // Tests: a shorter deadline of each DUT request (0: the "-timeout" seconds).
    static void setDutRequestTimeout(int ms);

    RbxTest *test() const { return currentTest; }

signals:
    void startTesting();
    void checkIpTimedOut();

public slots:
    void testChanged(int row);
    void testStarted();
    void testStopped();
    void testReset();
    void testFinished();
    void updateStepProgress(int value, int maximum);
    void updateTotalProgress(int value, int maximum);
    void checkIpTimeOut();
    void checkIp();
    void checkDut();
    void checkDutTimeOut();
    void logTestToFile();
    void waitForStart();
    void managerFinished(QNetworkReply *reply);
    void logToStdout(QString text);

private:
    void makeConnections();
    void startTest();
    void connectTest(RbxTest *test);
    void disConnectTest(RbxTest *test);
    void setIdle(bool idle);
    // A line from a test: plain text, whatever it holds.
    void appendPlain(const QString &text);
    void sendDutRequest();
    void abortDutRequest();
    // Hands pollTimer over to the start delay.
    void delayStart(const char *message);
    void deletePollTimer();
    RbxTest *createTest(int row);

    Ui::TestLab *ui;
    QPointer<ArtNetEngine> engine;
    RbxTest *currentTest = nullptr;
    // Plain HTTP to the device under test, read by our own reader, so a
    // login challenge's body is never read.
    DeviceHttpAccess manager;
    QTimer *pollTimer = nullptr;
    QDateTime deadline;
    QPointer<QNetworkReply> m_dutReply;
    std::shared_ptr<WarningLimiter> m_dutReplyWarning = std::make_shared<WarningLimiter>();
    int m_startDelayMs = StartDelayMs;
    QList<QMetaObject::Connection> m_testConnections;
};
