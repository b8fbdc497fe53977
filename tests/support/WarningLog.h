/*
 * Puts its own handler in Qt's message chain for its lifetime, copying warnings to a list and
 * passing every message on. List and earlier handler are static, so only one may live at a time: a
 * second would save collect as its predecessor, which would then call itself.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Keeps the warning lines written while it lives, and still prints them.
class WarningLog
{
public:
    WarningLog()
    {
        lines().clear();
        previous() = qInstallMessageHandler(collect);
    }
    ~WarningLog() { qInstallMessageHandler(previous()); }
    WarningLog(const WarningLog &) = delete;
    WarningLog &operator=(const WarningLog &) = delete;

    static QStringList &lines()
    {
        static QStringList collected;
        return collected;
    }

private:
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg)
            lines() << message;
        if (QtMessageHandler handler = previous())
            handler(type, context, message);
    }
};
