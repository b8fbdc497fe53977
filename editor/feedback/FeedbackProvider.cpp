/*
 * Puts a QML-friendly layer over the statistics library's provider. Setters store their value and
 * call apply(), which does nothing until componentComplete() and from then on pushes the whole
 * configuration each time. Sources follow the same pattern: collected while the QML object is
 * built, handed over on completion, and at once if added later.
 */
#include "FeedbackProvider.h"

#include <KUserFeedback/SurveyInfo>

FeedbackProvider::FeedbackProvider(QObject* parent)
    : QObject(parent)
    , m_provider(new KUserFeedback::Provider(this))
{
    // Nothing may leave before the screens have set us up.
    m_provider->setTelemetryMode(KUserFeedback::Provider::NoTelemetry);
    connect(m_provider, &KUserFeedback::Provider::showEncouragementMessage, this,
            &FeedbackProvider::showEncouragementMessage);
    // The library's survey type is reduced to its URL, which QML can use directly.
    connect(m_provider, &KUserFeedback::Provider::surveyAvailable, this,
            [this](const KUserFeedback::SurveyInfo& survey) { emit surveyAvailable(survey.url()); });
}

FeedbackProvider::~FeedbackProvider() = default;

void FeedbackProvider::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    apply();
    emit enabledChanged();
}

void FeedbackProvider::setTelemetryMode(int mode)
{
    if (m_telemetryMode == mode)
        return;
    m_telemetryMode = mode;
    // The mode is kept even while disabled; apply() decides whether the library gets to see it.
    apply();
    emit telemetryModeChanged();
}

void FeedbackProvider::setProductIdentifier(const QString& id)
{
    if (m_productIdentifier == id)
        return;
    m_productIdentifier = id;
    apply();
    emit settingsChanged();
}

void FeedbackProvider::setFeedbackServer(const QUrl& url)
{
    if (m_feedbackServer == url)
        return;
    m_feedbackServer = url;
    apply();
    emit settingsChanged();
}

void FeedbackProvider::setSubmissionInterval(int days)
{
    if (m_submissionInterval == days)
        return;
    m_submissionInterval = days;
    apply();
    emit settingsChanged();
}

QQmlListProperty<FeedbackSource> FeedbackProvider::sources()
{
    // The null last argument is the clear function: QML can append to the list and read it, but
    // not empty it.
    return QQmlListProperty<FeedbackSource>(this, nullptr, &FeedbackProvider::appendSource,
                                            &FeedbackProvider::sourceCount, &FeedbackProvider::sourceAt,
                                            nullptr);
}

void FeedbackProvider::appendSource(QQmlListProperty<FeedbackSource>* list, FeedbackSource* source)
{
    static_cast<FeedbackProvider*>(list->object)->addSource(source);
}

int FeedbackProvider::sourceCount(QQmlListProperty<FeedbackSource>* list)
{
    return static_cast<FeedbackProvider*>(list->object)->m_sources.size();
}

FeedbackSource* FeedbackProvider::sourceAt(QQmlListProperty<FeedbackSource>* list, int index)
{
    // value() gives null for an index out of range, where at() would assert.
    return static_cast<FeedbackProvider*>(list->object)->m_sources.value(index);
}

void FeedbackProvider::addSource(FeedbackSource* source)
{
    // Null and repeated sources are dropped, so no source is handed over twice.
    if (!source || m_sources.contains(source))
        return;
    m_sources.append(source);
    if (m_complete)
        source->handTo(m_provider);
}

void FeedbackProvider::componentComplete()
{
    // Must be set before apply(), which returns early while it is false.
    m_complete = true;
    // An entry turns null when its source has been deleted; such entries are skipped, not removed.
    // The sources are handed over before apply() can turn telemetry on.
    for (const auto& source : qAsConst(m_sources))
        if (source)
            source->handTo(m_provider);
    apply();
}

void FeedbackProvider::apply()
{
    // While the QML object is being built its properties arrive one by one; waiting avoids running
    // the library on half a configuration.
    if (!m_complete)
        return;
    m_provider->setProductIdentifier(m_productIdentifier);
    m_provider->setFeedbackServer(m_feedbackServer);
    m_provider->setSubmissionInterval(m_submissionInterval);
    // Telemetry is switched last, with identifier, server and interval already in place. With
    // enabled false and mode DetailedUsageStatistics the library gets NoTelemetry, while
    // telemetryMode() still returns the chosen mode.
    const bool sending = m_enabled && m_feedbackServer.isValid() && !m_feedbackServer.isEmpty();
    m_provider->setTelemetryMode(sending ? KUserFeedback::Provider::TelemetryMode(m_telemetryMode)
                                         : KUserFeedback::Provider::NoTelemetry);
}

void FeedbackProvider::submit()
{
    // Checks the stored values and not the library's state, so the switch also stops a submission
    // asked for by hand.
    if (!m_enabled || m_feedbackServer.isEmpty() || !m_feedbackServer.isValid())
        return;
    m_provider->submit();
}

QString FeedbackProvider::submissionText() const
{
    return m_provider->describeDataSources();
}
