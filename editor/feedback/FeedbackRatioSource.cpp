/*
 * Passes the properties set from QML on to the ratio source that the constructor creates. Each
 * setter keeps its own copy before it forwards the value, so the getters still answer once the
 * provider has gone and ratio() returns null.
 */
#include "FeedbackRatioSource.h"

#include <KUserFeedback/PropertyRatioSource>

FeedbackRatioSource::FeedbackRatioSource(QObject* parent)
    : FeedbackSource(new KUserFeedback::PropertyRatioSource(nullptr, "", QString()), parent)
{
}

// The cast holds because the constructor passes this very type and setSource() refuses to replace
// a source that is there.
KUserFeedback::PropertyRatioSource* FeedbackRatioSource::ratio() const
{
    return static_cast<KUserFeedback::PropertyRatioSource*>(source());
}

void FeedbackRatioSource::setObject(QObject* object)
{
    if (m_object == object)
        return;
    m_object = object;
    if (auto* r = ratio())
        r->setObject(object);
    emit objectChanged();
}

void FeedbackRatioSource::setPropertyName(const QString& name)
{
    if (m_propertyName == name)
        return;
    m_propertyName = name;
    if (auto* r = ratio())
        r->setPropertyName(name);
    emit propertyNameChanged();
}

void FeedbackRatioSource::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    if (auto* r = ratio()) {
        // The one name serves as both id and name of the library's source.
        r->setId(name);
        r->setName(name);
    }
    emit nameChanged();
}

void FeedbackRatioSource::setDescription(const QString& description)
{
    if (m_description == description)
        return;
    m_description = description;
    if (auto* r = ratio())
        r->setDescription(description);
    emit descriptionChanged();
}

void FeedbackRatioSource::setValueNames(const QVariantMap& names)
{
    m_valueNames = names;
    if (auto* r = ratio()) {
        // QML map keys are strings; the watched values are mostly numbers.
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            // toInt() tells through isNumber whether the whole key parsed: "2" is mapped as the
            // int 2, "auto" stays a string.
            bool isNumber = false;
            const int number = it.key().toInt(&isNumber);
            r->addValueMapping(isNumber ? QVariant(number) : QVariant(it.key()), it.value().toString());
        }
    }
    emit valueNamesChanged();
}
