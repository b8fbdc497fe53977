#pragma once

#include <QStringList>

class QQmlEngine;

// Records every QML engine warning and every message that names a qrc:
// file (binding loops, ReferenceError, TypeError, ...) while it lives.
class QmlWarningGuard
{
public:
    QmlWarningGuard();
    ~QmlWarningGuard();

    void watch(QQmlEngine* engine);
    QStringList warnings() const;
    void clear();
    // Fails the running QtTest function when anything was recorded.
    bool verifyClean(const char* file, int line);
};

#define QVERIFY_NO_QML_WARNINGS(guard)                                                             \
    do {                                                                                           \
        if (!(guard).verifyClean(__FILE__, __LINE__))                                              \
            return;                                                                                \
    } while (false)
