/*
 * Reads the licence from the built-in resource on each call, empty if it cannot be opened;
 * escaping precedes the break tags, which it would otherwise turn into text.
 */
#include "Licences.h"

#include <QFile>

QString Licences::lgpl3() const
{
    QFile file(QStringLiteral(":/licenses/LGPL-3"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br />"));
}

QObject* Licences::qmlSingletonFactory(QQmlEngine*, QJSEngine*)
{
    return new Licences;
}
