#pragma once

#include <KUserFeedback/AbstractDataSource>
#include <KUserFeedback/Provider>

#include <QObject>
#include <QPointer>

// The QML face of one data source of the statistics library. The wrapper
// owns its source until a provider takes it; from then on the library's
// provider owns (and deletes) it, and the wrapper only reaches it while that
// provider lives.
class FeedbackSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged)

public:
    ~FeedbackSource() override;

    int mode() const;
    void setMode(int mode);

    // The library's source, or null once its provider is gone.
    KUserFeedback::AbstractDataSource* source() const;
    // Hands the source to `provider`, once.
    void handTo(KUserFeedback::Provider* provider);

signals:
    void modeChanged();

protected:
    FeedbackSource(KUserFeedback::AbstractDataSource* source, QObject* parent);
    // For wrappers that learn their kind of source after construction.
    void setSource(KUserFeedback::AbstractDataSource* source);

private:
    KUserFeedback::AbstractDataSource* m_source;
    int m_mode = -1;
    QPointer<KUserFeedback::Provider> m_owner;
    bool m_handed = false;
};
