#pragma once

#include <KUserFeedback/AbstractDataSource>

#include <QMap>

// The library side of a "PropertyCountSource": how often the watched property
// took each value since the last submission, kept in the provider's settings.
class PropertyCountData : public KUserFeedback::AbstractDataSource
{
public:
    PropertyCountData();

    QString description() const override { return m_description; }
    QVariant data() override;

    void setName(const QString& name) { setId(name); }
    void setDescription(const QString& description) { m_description = description; }
    void count(const QString& value) { ++m_counts[value]; }
    QMap<QString, int> counts() const { return m_counts; }

protected:
    void loadImpl(QSettings* settings) override;
    void storeImpl(QSettings* settings) override;
    void resetImpl(QSettings* settings) override;

private:
    QString m_description;
    QMap<QString, int> m_counts;
};
