#pragma once

#include "QmlPropertyHelpers.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

// A preset for grouping soft-patch channels by fixture, with the upper limits
// that the screens offer. The limits are advice: the setters accept any value.
class FixtureType : public QObject
{
    Q_OBJECT
    PLAN_WRITABLE_PROPERTY(QString, name)
    PLAN_WRITABLE_PROPERTY(int, start)
    PLAN_WRITABLE_PROPERTY(int, startMax)
    PLAN_WRITABLE_PROPERTY(int, amount)
    PLAN_WRITABLE_PROPERTY(int, amountMax)
    PLAN_WRITABLE_PROPERTY(int, channels)
    PLAN_WRITABLE_PROPERTY(int, offset)
    PLAN_WRITABLE_PROPERTY(int, offsetMax)

public:
    FixtureType(QString name, int start, int amount, int channels, int offset, QObject* parent = nullptr);
    explicit FixtureType(const QJsonObject& json, QObject* parent = nullptr);

    void writeToJson(QJsonObject& json) const;

public slots:
    // Recomputes startMax, amountMax and offsetMax from start, amount and offset.
    void updateMax();

private:
    void init(QString name, int start, int amount, int channels, int offset);
};
