/*
 * Builds the plain script object behind the QML singleton: three string properties filled from
 * compile-time macros, so nothing is looked up at run time.
 */
#include "AppInfo.h"

#include <QJSEngine>

QJSValue appVersionSingletonProvider(QQmlEngine*, QJSEngine* scriptEngine)
{
    QJSValue info = scriptEngine->newObject();
    info.setProperty(QStringLiteral("versionGit"), QStringLiteral(PLANNEX_VERSION_GIT));
    info.setProperty(QStringLiteral("versionApp"), QStringLiteral(PLANNEX_VERSION));
    info.setProperty(QStringLiteral("versionQt"), QStringLiteral(QT_VERSION_STR));
    return info;
}
