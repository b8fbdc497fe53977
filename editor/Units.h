#pragma once

#include <QObject>

class QQmlEngine;
class QJSEngine;

// Device pixels per logical unit for the screens. Qt's high-DPI scaling
// already maps logical to device pixels, so one unit is one pixel.
class Units : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal dp READ dp CONSTANT)

public:
    using QObject::QObject;
    qreal dp() const { return 1.0; }

    static QObject* qmlSingletonFactory(QQmlEngine* engine, QJSEngine* scriptEngine);
};
