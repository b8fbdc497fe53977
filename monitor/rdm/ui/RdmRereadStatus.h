#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QStatusBar;
class RdmDeviceData;

// Tells in the status bar, while a project's RDM devices are read again
// from the network, how many of them have answered so far.
class RdmRereadStatus : public QObject
{
    Q_OBJECT
public:
    // How often the count is taken while devices are still waiting.
    static constexpr int RefreshIntervalMs = 500;
    // How long the closing line stays once every device has answered.
    static constexpr int DoneMessageMs = 10000;

    RdmRereadStatus(RdmDeviceData *registry, QStatusBar *statusBar, QObject *parent = nullptr);

    bool isRunning() const { return m_timer.isActive(); }

private:
    void start();
    void refresh();

    RdmDeviceData *m_registry;
    QPointer<QStatusBar> m_statusBar;
    QTimer m_timer;
};
