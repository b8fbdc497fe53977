/*
 * Holds a library source and tracks who deletes it: the wrapper before handTo(), the provider
 * after it. The mode is kept here too, for the time when source() gives null.
 */
#include "FeedbackSource.h"

FeedbackSource::FeedbackSource(KUserFeedback::AbstractDataSource* source, QObject* parent)
    : QObject(parent)
    , m_source(source)
{
}

FeedbackSource::~FeedbackSource()
{
    if (!m_handed)
        delete m_source;
}

int FeedbackSource::mode() const
{
    const auto* s = source();
    return s ? int(s->telemetryMode()) : m_mode;
}

void FeedbackSource::setMode(int mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    if (auto* s = source())
        s->setTelemetryMode(KUserFeedback::Provider::TelemetryMode(mode));
    emit modeChanged();
}

void FeedbackSource::setSource(KUserFeedback::AbstractDataSource* source)
{
    if (m_source || m_handed)
        return;
    m_source = source;
    // A mode set while there was no source is passed on now; -1 means none was set.
    if (m_mode >= 0)
        m_source->setTelemetryMode(KUserFeedback::Provider::TelemetryMode(m_mode));
}

KUserFeedback::AbstractDataSource* FeedbackSource::source() const
{
    if (m_handed && !m_owner)
        return nullptr;
    return m_source;
}

void FeedbackSource::handTo(KUserFeedback::Provider* provider)
{
    if (m_handed || !provider || !m_source)
        return;
    // Stays true for good, so the destructor leaves the source alone even after m_owner has become
    // null.
    m_handed = true;
    m_owner = provider;
    provider->addDataSource(m_source);
}
