/*
 * Polls the registry's count of restored devices on a timer and shows it in the status bar. The
 * registry's signals start and abort the run, and refresh() ends it once the count is complete.
 */
#include "RdmRereadStatus.h"

#include "RdmDeviceData.h"

#include <QStatusBar>

RdmRereadStatus::RdmRereadStatus(RdmDeviceData *registry, QStatusBar *statusBar, QObject *parent)
    : QObject(parent)
    , m_registry(registry)
    , m_statusBar(statusBar)
{
    m_timer.setInterval(RefreshIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &RdmRereadStatus::refresh);
    connect(registry, &RdmDeviceData::devicesRestored, this, &RdmRereadStatus::start);
    connect(registry, &RdmDeviceData::rdmDeviceDataCleared, this, [this]() {
        // When idle, the closing line or some other message may be showing, and it must stay.
        if (!m_timer.isActive())
            return;
        m_timer.stop();
        if (m_statusBar)
            m_statusBar->clearMessage();
    });
}

void RdmRereadStatus::start()
{
    // Started before refresh(), which can then stop it at once if nothing is left to read.
    m_timer.start();
    refresh();
}

void RdmRereadStatus::refresh()
{
    const RdmDeviceData::RestoredProgress progress = m_registry->restoredProgress();
    // With a total of 0 the timer stops without any message.
    if (progress.read >= progress.total) {
        m_timer.stop();
        if (m_statusBar && progress.total > 0)
            m_statusBar->showMessage(tr("The project's RDM devices are read again: %1 of %2")
                                         .arg(progress.read)
                                         .arg(progress.total),
                                     DoneMessageMs);
        return;
    }
    if (m_statusBar)
        m_statusBar->showMessage(
            tr("Reading the project's RDM devices again: %1 of %2").arg(progress.read).arg(progress.total));
}
