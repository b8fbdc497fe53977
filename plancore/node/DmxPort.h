#pragma once

#include "QmlPropertyHelpers.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

// One row of a soft patch: which channel of source 1 and of source 2 feeds a
// DMX channel, its merge mode and trigger. The soft-patch tree also uses it as
// a branch row that groups channel rows (its children, which it does not own).
class DmxPort : public QObject
{
    Q_OBJECT
    PLAN_WRITABLE_PROPERTY(QString, channel)
    PLAN_WRITABLE_PROPERTY(QString, source1)
    PLAN_WRITABLE_PROPERTY(QString, source2)
    PLAN_WRITABLE_PROPERTY(QString, mode)
    PLAN_WRITABLE_PROPERTY(QString, trigger)
    PLAN_READONLY_PROPERTY(QString, branchType)
    PLAN_WRITABLE_PROPERTY(bool, isParent)
    PLAN_READONLY_PROPERTY(bool, isExpanded)

public:
    DmxPort(QString channel, QString source1, QString source2, QString mode, QString trigger,
            QString branchType, QObject* parent = nullptr);
    explicit DmxPort(const QJsonObject& json, QObject* parent = nullptr);
    ~DmxPort() override;

    void writeToJson(QJsonObject& json) const;

    // The row's texts without a copy: the archive writer reads thousands of
    // rows per profile, and the copies' reference counting was a third of
    // its own time.
    const QString& source1Text() const { return m_source1; }
    const QString& source2Text() const { return m_source2; }
    const QString& modeText() const { return m_mode; }
    const QString& triggerText() const { return m_trigger; }

    void appendChild(DmxPort* child);
    DmxPort* child(int index) const;
    int childCount() const;
    bool hasChild(const DmxPort* row) const;
    const QList<DmxPort*>& childRows() const { return m_childRows; }

private:
    friend class TreeModel; // only the tree expands and collapses a branch

    QList<DmxPort*> m_childRows;
};
