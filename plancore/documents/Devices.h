#pragma once

#include "Device.h"
#include "QQmlObjectListModel.h"

#include <QSortFilterProxyModel>
#include <QStringList>

class QJSEngine;
class QQmlEngine;

// The fixed catalogue of the switch and node models a profile can be made
// for, one object for the whole process. `model` is the list filtered by
// type ("Switch" at first) for the screens.
class Devices : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList types READ types CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase* list READ list CONSTANT)
    Q_PROPERTY(QSortFilterProxyModel* model READ model NOTIFY modelChanged)

public:
    static Devices& instance();
    // Hands QML the process-wide catalogue; the engine never deletes it.
    static QObject* qmlSingletonFactory(QQmlEngine* engine, QJSEngine* scriptEngine);

    ~Devices() override;

    QStringList types() const { return m_types; }
    QQmlObjectListModelBase* list() const { return m_list; }
    QSortFilterProxyModel* model() const { return m_model; }

    // Exact, case-sensitive matches; null when none.
    Device* lookup(const QString& type, const QString& name) const;
    Device* lookupShortName(const QString& shortName) const;

signals:
    void modelChanged(QSortFilterProxyModel* model);

private:
    Devices();

    QQmlObjectListModel<Device>* m_list = nullptr;
    QSortFilterProxyModel* m_model = nullptr;
    QStringList m_types;
};
