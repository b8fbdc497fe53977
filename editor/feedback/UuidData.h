#pragma once

#include <KUserFeedback/AbstractDataSource>

// The library side of "UuidSource": a random identifier of this
// installation, made once and kept in the provider's settings.
class UuidData : public KUserFeedback::AbstractDataSource
{
public:
    UuidData();

    QString description() const override;
    QVariant data() override;

protected:
    void loadImpl(QSettings* settings) override;
    void storeImpl(QSettings* settings) override;

private:
    QString m_uuid;
};
