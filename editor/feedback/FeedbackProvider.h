/*
 * Declares the QML element that owns the library's provider and holds its own copy of each
 * setting. As a QQmlParserStatus it learns when its QML declaration is complete, and only then do
 * settings and sources reach the library. Child objects written inside the element land in its
 * default property, the source list.
 */
#pragma once

#include "FeedbackSource.h"

#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QUrl>

// "Provider": the statistics library's provider for the screens. `enabled` is
// this program's own switch: off, the library runs with no telemetry at all
// and submits nothing; the library's user-wide switch is never written.
class FeedbackProvider : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int telemetryMode READ telemetryMode WRITE setTelemetryMode NOTIFY telemetryModeChanged)
    Q_PROPERTY(QString productIdentifier READ productIdentifier WRITE setProductIdentifier NOTIFY settingsChanged)
    Q_PROPERTY(QUrl feedbackServer READ feedbackServer WRITE setFeedbackServer NOTIFY settingsChanged)
    Q_PROPERTY(int submissionInterval READ submissionInterval WRITE setSubmissionInterval NOTIFY settingsChanged)
    Q_PROPERTY(QQmlListProperty<FeedbackSource> sources READ sources)
    Q_CLASSINFO("DefaultProperty", "sources")

public:
    // The values are taken from the library's enum, so that apply() can cast the stored int
    // straight back to it.
    enum TelemetryMode {
        NoTelemetry = KUserFeedback::Provider::NoTelemetry,
        BasicSystemInformation = KUserFeedback::Provider::BasicSystemInformation,
        BasicUsageStatistics = KUserFeedback::Provider::BasicUsageStatistics,
        DetailedSystemInformation = KUserFeedback::Provider::DetailedSystemInformation,
        DetailedUsageStatistics = KUserFeedback::Provider::DetailedUsageStatistics,
    };
    // Makes the names usable from QML, while the property itself is a plain int.
    Q_ENUM(TelemetryMode)

    explicit FeedbackProvider(QObject* parent = nullptr);
    ~FeedbackProvider() override;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int telemetryMode() const { return m_telemetryMode; }
    void setTelemetryMode(int mode);
    QString productIdentifier() const { return m_productIdentifier; }
    void setProductIdentifier(const QString& id);
    QUrl feedbackServer() const { return m_feedbackServer; }
    // Shares settingsChanged with the product identifier and the interval: changing one makes
    // bindings on all three evaluate again.
    void setFeedbackServer(const QUrl& url);
    int submissionInterval() const { return m_submissionInterval; }
    void setSubmissionInterval(int days);
    QQmlListProperty<FeedbackSource> sources();

    // Sends what was gathered now; nothing while disabled or without server.
    Q_INVOKABLE void submit();
    // Does from code what a nested QML child does, with the same checks for null and duplicates.
    Q_INVOKABLE void addSource(FeedbackSource* source);
    // The JSON text a submission would carry now.
    Q_INVOKABLE QString submissionText() const;

    // The provider stays owned by this object; callers must not delete it.
    KUserFeedback::Provider* provider() const { return m_provider; }

    void classBegin() override {}
    // Called by the QML engine. An object created from C++ must have it called by hand, or its
    // settings never reach the library.
    void componentComplete() override;

signals:
    void enabledChanged();
    void telemetryModeChanged();
    void settingsChanged();
    void showEncouragementMessage();
    // Carries the survey's URL, not the library's survey object.
    void surveyAvailable(const QVariant& survey);

private:
    // Pushes all settings together, so each setter can call it without knowing the others.
    void apply();
    // The three static functions are the callbacks of the QML list; each finds its provider
    // through the list's object pointer.
    static void appendSource(QQmlListProperty<FeedbackSource>* list, FeedbackSource* source);
    static int sourceCount(QQmlListProperty<FeedbackSource>* list);
    static FeedbackSource* sourceAt(QQmlListProperty<FeedbackSource>* list, int index);

    // Created in the constructor with this object as parent, so it is never null and goes with it.
    KUserFeedback::Provider* m_provider;
    // Guarded pointers, since a source may be deleted while it is still listed.
    QList<QPointer<FeedbackSource>> m_sources;
    bool m_complete = false;
    bool m_enabled = false;
    // Enabling alone therefore sends no telemetry; a mode must be chosen too.
    int m_telemetryMode = NoTelemetry;
    QString m_productIdentifier;
    QUrl m_feedbackServer;
    // In days.
    int m_submissionInterval = 7;
};
