#pragma once

#include <QObject>

class QQmlEngine;
class QJSEngine;

// Licence texts built into the program, as rich text for the About screen.
class Licences : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString lgpl3 READ lgpl3 CONSTANT)

public:
    using QObject::QObject;
    // The GNU LGPL version 3, escaped, one "<br />" per line.
    QString lgpl3() const;

    static QObject* qmlSingletonFactory(QQmlEngine* engine, QJSEngine* scriptEngine);
};
