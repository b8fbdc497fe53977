#pragma once

#include "FeedbackSource.h"

#include <QVariantMap>

class FeedbackPropertyData;

// "PropertySource": reports the object it is given as `data`, under `name`.
class FeedbackPropertySource : public FeedbackSource
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QVariantMap data READ data WRITE setData NOTIFY dataChanged)

public:
    explicit FeedbackPropertySource(QObject* parent = nullptr);

    QString name() const;
    void setName(const QString& name);
    QString description() const;
    void setDescription(const QString& description);
    QVariantMap data() const;
    void setData(const QVariantMap& data);

signals:
    void nameChanged();
    void descriptionChanged();
    void dataChanged();

private:
    FeedbackPropertyData* propertyData() const;

    // Kept here too, so the properties read back after the provider is gone.
    QString m_name;
    QString m_description;
    QVariantMap m_data;
};
