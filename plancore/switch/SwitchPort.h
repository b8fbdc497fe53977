#pragma once

#include "QmlPropertyHelpers.h"

#include <QJsonObject>

// One front-panel port of a switch profile.
class SwitchPort : public QObject
{
    Q_OBJECT
    PLAN_READONLY_PROPERTY(int, port)
    PLAN_WRITABLE_PROPERTY(QString, legend)
    PLAN_WRITABLE_PROPERTY(QString, speed)
    PLAN_WRITABLE_PROPERTY(bool, loopway)
    PLAN_WRITABLE_PROPERTY(bool, rmon)
    PLAN_WRITABLE_PROPERTY(bool, poe)
    PLAN_WRITABLE_PROPERTY(QString, priority)
    PLAN_WRITABLE_PROPERTY(int, groupIndex)

public:
    SwitchPort(int port, const QString& legend, const QString& speed, bool loopway, bool rmon, bool poe,
               const QString& priority, int groupIndex, QObject* parent = nullptr);
    ~SwitchPort() override;

    // A new switch's port p: "Port p", Auto speed, Loopway and PoE on, low
    // priority, in the management group.
    static SwitchPort* createDefault(int port);
    // Every key optional: missing or mistyped values read as 0, "" or false.
    static SwitchPort* fromJson(const QJsonObject& json);
    void writeToJson(QJsonObject& json) const;
};
