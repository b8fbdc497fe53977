/*
 * Creates the object behind the QML singleton; the engine takes ownership of it.
 */
#include "Units.h"

QObject* Units::qmlSingletonFactory(QQmlEngine*, QJSEngine*)
{
    return new Units;
}
