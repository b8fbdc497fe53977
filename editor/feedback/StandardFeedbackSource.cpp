/*
 * Turns a kind name into one of the library's sources. The table in makers() is the single list of
 * kinds: kinds() takes its names from it and setKind() its constructors. The wrapper starts with
 * no source, and the first known kind creates one for good.
 */
#include "StandardFeedbackSource.h"

#include <KUserFeedback/ApplicationVersionSource>
#include <KUserFeedback/CompilerInfoSource>
#include <KUserFeedback/CpuInfoSource>
#include <KUserFeedback/LocaleInfoSource>
#include <KUserFeedback/OpenGLInfoSource>
#include <KUserFeedback/PlatformInfoSource>
#include <KUserFeedback/QPAInfoSource>
#include <KUserFeedback/QtVersionSource>
#include <KUserFeedback/ScreenInfoSource>
#include <KUserFeedback/StartCountSource>
#include <KUserFeedback/UsageTimeSource>

#include <QDebug>

#include <functional>
#include <map>

namespace {
using namespace KUserFeedback;

// Holds functions and not objects, because each wrapper needs a source of its own that a provider
// may later own and delete.
const std::map<QString, std::function<AbstractDataSource*()>>& makers()
{
    static const std::map<QString, std::function<AbstractDataSource*()>> table = {
        {QStringLiteral("ApplicationVersion"), [] { return new ApplicationVersionSource; }},
        {QStringLiteral("CpuInfo"), [] { return new CpuInfoSource; }},
        {QStringLiteral("CompilerInfo"), [] { return new CompilerInfoSource; }},
        {QStringLiteral("LocaleInfo"), [] { return new LocaleInfoSource; }},
        {QStringLiteral("UsageTime"), [] { return new UsageTimeSource; }},
        {QStringLiteral("StartCount"), [] { return new StartCountSource; }},
        {QStringLiteral("ScreenInfo"), [] { return new ScreenInfoSource; }},
        {QStringLiteral("QtVersion"), [] { return new QtVersionSource; }},
        {QStringLiteral("OpenGLInfo"), [] { return new OpenGLInfoSource; }},
        {QStringLiteral("QPAInfo"), [] { return new QPAInfoSource; }},
        {QStringLiteral("PlatformInfo"), [] { return new PlatformInfoSource; }},
    };
    return table;
}
} // namespace

StandardFeedbackSource::StandardFeedbackSource(QObject* parent)
    : FeedbackSource(nullptr, parent)
{
}

const QStringList& StandardFeedbackSource::kinds()
{
    static const QStringList names = [] {
        QStringList list;
        // std::map iterates in key order, so the list is sorted: ApplicationVersion, CompilerInfo,
        // CpuInfo and so on.
        for (const auto& entry : makers())
            list << entry.first;
        return list;
    }();
    return names;
}

void StandardFeedbackSource::setKind(const QString& kind)
{
    if (!m_kind.isEmpty() || kind.isEmpty())
        return;
    const auto maker = makers().find(kind);
    if (maker == makers().end()) {
        // m_kind stays empty here, so a later known kind is still accepted.
        qWarning() << "Unknown statistics source" << kind;
        return;
    }
    m_kind = kind;
    // A mode set before the kind is applied inside setSource(), so QML may assign the two
    // properties in either order.
    setSource(maker->second());
    emit kindChanged();
}
