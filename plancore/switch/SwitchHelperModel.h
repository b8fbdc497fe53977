#pragma once

#include "QmlPropertyHelpers.h"

// One entry of an option list: the text shown (`name`, translated), the text
// stored and exported (`uid`) and whether the screens offer it.
class SwitchHelperModel : public QObject
{
    Q_OBJECT
    PLAN_CONSTANT_PROPERTY(QString, name)
    PLAN_CONSTANT_PROPERTY(QString, uid)
    PLAN_WRITABLE_PROPERTY(bool, enabled)

public:
    SwitchHelperModel(const QString& name, const QString& uid, bool enabled, QObject* parent = nullptr);
};
