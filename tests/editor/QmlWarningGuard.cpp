/*
 * Collects warnings in one list shared by all guards in the process. They come from a message
 * handler, which the first guard installs and the last removes, and from the signal of each
 * watched engine. verifyClean() turns what was collected into a test failure.
 */
#include "QmlWarningGuard.h"

#include <QMutex>
#include <QQmlEngine>
#include <QTest>

namespace {
QMutex mutex;
QStringList recorded;
QtMessageHandler previous = nullptr;
int guards = 0;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString file = QString::fromUtf8(context.file ? context.file : "");
    if (type != QtDebugMsg && type != QtInfoMsg
        && (message.contains(QLatin1String("qrc:")) || file.startsWith(QLatin1String("qrc:")))) {
        QMutexLocker lock(&mutex);
        recorded << message;
    }
    // The lock has ended by now: a previous handler that logs in turn would otherwise block on
    // this non-recursive mutex.
    if (previous)
        previous(type, context, message);
}
} // namespace

QmlWarningGuard::QmlWarningGuard()
{
    if (guards++ == 0)
        previous = qInstallMessageHandler(handler);
}

QmlWarningGuard::~QmlWarningGuard()
{
    if (--guards == 0)
        qInstallMessageHandler(previous);
}

void QmlWarningGuard::watch(QQmlEngine* engine)
{
    QObject::connect(engine, &QQmlEngine::warnings, engine, [](const QList<QQmlError>& errors) {
        QMutexLocker lock(&mutex);
        for (const QQmlError& error : errors)
            recorded << error.toString();
    });
}

QStringList QmlWarningGuard::warnings() const
{
    QMutexLocker lock(&mutex);
    return recorded;
}

void QmlWarningGuard::clear()
{
    QMutexLocker lock(&mutex);
    recorded.clear();
}

bool QmlWarningGuard::verifyClean(const char* file, int line)
{
    const QStringList found = warnings();
    if (found.isEmpty())
        return true;
    // Emptied before failing, so the same warnings are not reported again by the next check.
    clear();
    QTest::qFail(qPrintable(QStringLiteral("QML warnings:\n") + found.join(QLatin1Char('\n'))), file, line);
    return false;
}
