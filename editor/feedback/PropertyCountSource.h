#pragma once

#include "FeedbackSource.h"

class PropertyCountData;

// "PropertyCountSource": counts, per value, how often the property
// `propertyName` of `object` took that value. Empty values are not counted:
// the screens pass through "" to make a repeated value count again.
class PropertyCountSource : public FeedbackSource
{
    Q_OBJECT
    Q_PROPERTY(QObject* object READ object WRITE setObject NOTIFY objectChanged)
    Q_PROPERTY(QString propertyName READ propertyName WRITE setPropertyName NOTIFY propertyNameChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)

public:
    explicit PropertyCountSource(QObject* parent = nullptr);

    QObject* object() const { return m_object; }
    void setObject(QObject* object);
    QString propertyName() const { return m_propertyName; }
    void setPropertyName(const QString& name);
    QString name() const { return m_name; }
    void setName(const QString& name);
    QString description() const { return m_description; }
    void setDescription(const QString& description);

    // The counts so far, by value.
    Q_INVOKABLE QVariantMap counts() const;

signals:
    void objectChanged();
    void propertyNameChanged();
    void nameChanged();
    void descriptionChanged();

private slots:
    void propertyChanged();

private:
    PropertyCountData* countData() const;
    void watch();

    QPointer<QObject> m_object;
    QString m_propertyName;
    QString m_name;
    QString m_description;
    QMetaObject::Connection m_connection;
};
