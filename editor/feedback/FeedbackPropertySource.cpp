/*
 * Holds name, description and data twice: in members that QML reads back, and in the library-side
 * object made in the constructor. Each setter stores the value, passes it on while that object
 * exists, then signals.
 */
#include "FeedbackPropertySource.h"

#include "FeedbackPropertyData.h"

FeedbackPropertySource::FeedbackPropertySource(QObject* parent)
    : FeedbackSource(new FeedbackPropertyData, parent)
{
}

FeedbackPropertyData* FeedbackPropertySource::propertyData() const
{
    // The cast needs no check of the type, because the constructor hands over exactly this class;
    // a null pointer stays null.
    return static_cast<FeedbackPropertyData*>(source());
}

QString FeedbackPropertySource::name() const
{
    return m_name;
}

void FeedbackPropertySource::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    if (auto* d = propertyData())
        d->setName(name);
    // Emitted even when there was no library object to update, since the property itself did
    // change.
    emit nameChanged();
}

QString FeedbackPropertySource::description() const
{
    return m_description;
}

void FeedbackPropertySource::setDescription(const QString& description)
{
    if (m_description == description)
        return;
    m_description = description;
    if (auto* d = propertyData())
        d->setDescription(description);
    emit descriptionChanged();
}

QVariantMap FeedbackPropertySource::data() const
{
    return m_data;
}

void FeedbackPropertySource::setData(const QVariantMap& data)
{
    if (m_data == data)
        return;
    m_data = data;
    if (auto* d = propertyData())
        d->setData(data);
    emit dataChanged();
}
