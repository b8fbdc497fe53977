/*
 * Registers the statistics types with QML under the caller's module name. The C++ classes are
 * registered directly, while each standard kind gets a QML file as its type. The static flag makes
 * later calls return at once, even with another uri.
 */
#include "FeedbackTypes.h"

#include "FeedbackPropertySource.h"
#include "FeedbackProvider.h"
#include "FeedbackRatioSource.h"
#include "PropertyCountSource.h"
#include "StandardFeedbackSource.h"
#include "UuidSource.h"

#include <QtQml>

void FeedbackTypes::registerTypes(const char* uri)
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    qmlRegisterType<FeedbackProvider>(uri, 1, 0, "Provider");
    qmlRegisterUncreatableType<FeedbackSource>(uri, 1, 0, "AbstractDataSource",
                                               QStringLiteral("Use one of the sources"));
    qmlRegisterType<StandardFeedbackSource>(uri, 1, 0, "StandardSource");
    // Each standard source is a one-line QML type over StandardSource.
    // The registry keeps the name pointers: they must live as long.
    static QList<QByteArray> names;
    for (const QString& kind : StandardFeedbackSource::kinds()) {
        // "CpuInfo" becomes the type CpuInfoSource, loaded from CpuInfoSource.qml. Growing the
        // list moves only the QByteArray handles, not their characters, so pointers already handed
        // out stay valid.
        names.append((kind + QStringLiteral("Source")).toLatin1());
        qmlRegisterType(QUrl(QStringLiteral("qrc:/feedback/%1Source.qml").arg(kind)), uri, 1, 0,
                        names.last().constData());
    }
    qmlRegisterType<FeedbackPropertySource>(uri, 1, 0, "PropertySource");
    qmlRegisterType<FeedbackRatioSource>(uri, 1, 0, "PropertyRatioSource");
    qmlRegisterType<PropertyCountSource>(uri, 1, 0, "PropertyCountSource");
    qmlRegisterType<UuidSource>(uri, 1, 0, "UuidSource");
}
