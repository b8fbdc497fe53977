/*
 * Redirects Qt's process-wide message handler into a string list. The list and the replaced
 * handler are file globals, because the handler is a plain function pointer, so the lifetimes of
 * two collectors must not overlap.
 */
#include "TessaraLineCollector.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

namespace {
QMutex g_mutex;
QStringList g_lines;
QtMessageHandler g_previous = nullptr;
} // namespace

TessaraLineCollector::TessaraLineCollector()
{
    QMutexLocker lock(&g_mutex);
    g_lines.clear();
    g_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        QMutexLocker inner(&g_mutex);
        g_lines.append(text);
    });
}

TessaraLineCollector::~TessaraLineCollector()
{
    qInstallMessageHandler(g_previous);
}

QStringList TessaraLineCollector::lines() const
{
    QMutexLocker lock(&g_mutex);
    return g_lines;
}
