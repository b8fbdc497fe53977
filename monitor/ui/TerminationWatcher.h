#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a signal on the GUI thread, so that the
// program shuts down through its normal close path instead of dying mid-way.
// One instance at a time.
class TerminationWatcher : public QObject
{
    Q_OBJECT
public:
    explicit TerminationWatcher(QObject *parent = nullptr);
    ~TerminationWatcher() override;

    bool isWatching() const { return m_notifier != nullptr; }
    // Whether a signal came already: one that arrives while nothing is
    // connected yet (start-up runs local event loops) is not lost.
    bool wasRequested() const { return m_requested; }

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
    bool m_requested = false;
};
