#pragma once

#include "QmlPropertyHelpers.h"

#include <QObject>
#include <QString>

// One option of a node option list: `uid` is the stored (untranslated) text,
// `name` what the screens show.
class NodeHelperModel : public QObject
{
    Q_OBJECT
    PLAN_CONSTANT_PROPERTY(QString, name)
    PLAN_CONSTANT_PROPERTY(QString, uid)
    PLAN_WRITABLE_PROPERTY(bool, enabled)

public:
    NodeHelperModel(QString uid, QString name, QObject* parent = nullptr);
};
