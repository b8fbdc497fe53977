/*
 * Gives the stamped version and revision as Qt strings; titleVersion() cuts "2.3.2-beta-4" to
 * "2.3.2-beta", since only the last dash counts.
 */
#include "BuildVersion.h"

QString BuildVersion::version()
{
    return QStringLiteral(TESSARA_VERSION);
}

QString BuildVersion::revision()
{
    return QStringLiteral(TESSARA_REVISION);
}

QString BuildVersion::text()
{
    return QStringLiteral("%1 (%2)").arg(version(), revision());
}

QString BuildVersion::titleVersion(const QString &buildText)
{
    const int dash = buildText.lastIndexOf(QLatin1Char('-'));
    return dash < 0 ? buildText : buildText.left(dash);
}
