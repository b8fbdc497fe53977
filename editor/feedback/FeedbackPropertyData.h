#pragma once

#include <KUserFeedback/AbstractDataSource>

#include <QVariantMap>

// The library side of a "PropertySource": a fixed object reported as is.
class FeedbackPropertyData : public KUserFeedback::AbstractDataSource
{
public:
    FeedbackPropertyData();

    QString description() const override { return m_description; }
    QVariant data() override { return m_data; }

    void setName(const QString& name) { setId(name); }
    void setDescription(const QString& description) { m_description = description; }
    void setData(const QVariantMap& data) { m_data = data; }

private:
    QString m_description;
    QVariantMap m_data;
};
