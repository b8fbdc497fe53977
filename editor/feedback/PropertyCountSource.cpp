/*
 * Connects to the notify signal of a property named at run time and adds to a counter in
 * PropertyCountData when it fires. Setting the object or the property name runs watch() again, so
 * the two may come in either order. The counts live in the library-side object, so counting stops
 * when countData() turns null with the provider.
 */
#include "PropertyCountSource.h"

#include "PropertyCountData.h"

#include <QDebug>
#include <QMetaProperty>

PropertyCountSource::PropertyCountSource(QObject* parent)
    : FeedbackSource(new PropertyCountData, parent)
{
}

PropertyCountData* PropertyCountSource::countData() const
{
    return static_cast<PropertyCountData*>(source());
}

void PropertyCountSource::setObject(QObject* object)
{
    if (m_object == object)
        return;
    m_object = object;
    watch();
    emit objectChanged();
}

void PropertyCountSource::setPropertyName(const QString& name)
{
    if (m_propertyName == name)
        return;
    m_propertyName = name;
    watch();
    emit propertyNameChanged();
}

void PropertyCountSource::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    if (auto* d = countData())
        d->setName(name);
    emit nameChanged();
}

void PropertyCountSource::setDescription(const QString& description)
{
    if (m_description == description)
        return;
    m_description = description;
    if (auto* d = countData())
        d->setDescription(description);
    emit descriptionChanged();
}

QVariantMap PropertyCountSource::counts() const
{
    QVariantMap map;
    if (const auto* d = countData()) {
        const auto counts = d->counts();
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            map.insert(it.key(), it.value());
    }
    return map;
}

void PropertyCountSource::watch()
{
    // The old connection goes first, whatever follows, so that a former object or property is no
    // longer counted.
    disconnect(m_connection);
    if (!m_object || m_propertyName.isEmpty())
        return;
    const QMetaObject* meta = m_object->metaObject();
    const int index = meta->indexOfProperty(m_propertyName.toUtf8().constData());
    if (index < 0 || !meta->property(index).hasNotifySignal()) {
        qWarning() << "No notifying property" << m_propertyName << "to count";
        return;
    }
    // The signal is known only as a QMetaMethod, so the slot is looked up as one too; the string
    // must match its signature.
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("propertyChanged()"));
    m_connection = connect(m_object, meta->property(index).notifySignal(), this, slot);
}

void PropertyCountSource::propertyChanged()
{
    auto* d = countData();
    if (!d || !m_object)
        return;
    // Only notifications count: a value already held when watch() connects is not added.
    const QString value = m_object->property(m_propertyName.toUtf8().constData()).toString();
    if (!value.isEmpty())
        d->count(value);
}
