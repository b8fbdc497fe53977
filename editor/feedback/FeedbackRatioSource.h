/*
 * Declares the QML side of a source that reports shares of time. The values are held here as well
 * as in the library's object, which the setters reach through ratio() as long as it is not null.
 */
#pragma once

#include "FeedbackSource.h"

#include <QVariantMap>

namespace KUserFeedback {
// A forward declaration is enough for the pointer; the cast in ratio() needs the full type, which
// the .cpp includes.
class PropertyRatioSource;
}

// "PropertyRatioSource": the share of time a property of `object` held each
// value, values reported under the names of `valueNames`.
class FeedbackRatioSource : public FeedbackSource
{
    Q_OBJECT
    Q_PROPERTY(QObject* object READ object WRITE setObject NOTIFY objectChanged)
    Q_PROPERTY(QString propertyName READ propertyName WRITE setPropertyName NOTIFY propertyNameChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QVariantMap valueNames READ valueNames WRITE setValueNames NOTIFY valueNamesChanged)

public:
    explicit FeedbackRatioSource(QObject* parent = nullptr);

    QObject* object() const { return m_object; }
    void setObject(QObject* object);
    QString propertyName() const { return m_propertyName; }
    void setPropertyName(const QString& name);
    QString name() const { return m_name; }
    void setName(const QString& name);
    QString description() const { return m_description; }
    void setDescription(const QString& description);
    QVariantMap valueNames() const { return m_valueNames; }
    void setValueNames(const QVariantMap& names);

signals:
    void objectChanged();
    void propertyNameChanged();
    void nameChanged();
    void descriptionChanged();
    void valueNamesChanged();

private:
    KUserFeedback::PropertyRatioSource* ratio() const;

    // Becomes null by itself when the watched object is destroyed, so object() does not return a
    // dangling pointer.
    QPointer<QObject> m_object;
    QString m_propertyName;
    QString m_name;
    QString m_description;
    // Keys stay the strings QML gave; only the library's mapping gets numeric ones as ints.
    QVariantMap m_valueNames;
};
