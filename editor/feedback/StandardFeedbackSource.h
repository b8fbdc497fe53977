#pragma once

#include "FeedbackSource.h"

// One of the statistics library's own sources, chosen by `kind` ("ApplicationVersion",
// "CpuInfo", "CompilerInfo", "LocaleInfo", "UsageTime", "StartCount",
// "ScreenInfo", "QtVersion", "OpenGLInfo", "QPAInfo", "PlatformInfo"). The QML
// types of the same names (plus "Source") set it.
class StandardFeedbackSource : public FeedbackSource
{
    Q_OBJECT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)

public:
    explicit StandardFeedbackSource(QObject* parent = nullptr);

    QString kind() const { return m_kind; }
    // Only the first known kind counts.
    void setKind(const QString& kind);

    static const QStringList& kinds();

signals:
    void kindChanged();

private:
    QString m_kind;
};
