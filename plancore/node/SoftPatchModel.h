#pragma once

#include "DmxPort.h"
#include "FixtureType.h"
#include "QQmlObjectListModel.h"
#include "QmlPropertyHelpers.h"

#include <QJsonObject>
#include <QObject>

// The soft patch of one node port in one direction: two network sources, the
// merge settings, one channel row per DMX channel and the fixture presets.
class SoftPatchModel : public QObject
{
    Q_OBJECT
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<FixtureType>, fixtureTypes)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<DmxPort>, port)
    PLAN_WRITABLE_PROPERTY(QString, sourceIp1)
    PLAN_WRITABLE_PROPERTY(int, universe1)
    PLAN_WRITABLE_PROPERTY(QString, protocol1)
    PLAN_WRITABLE_PROPERTY(QString, sourceIp2)
    PLAN_WRITABLE_PROPERTY(int, universe2)
    PLAN_WRITABLE_PROPERTY(QString, protocol2)
    PLAN_WRITABLE_PROPERTY(int, backupTime)
    PLAN_WRITABLE_PROPERTY(bool, autoRecoverEnabled)
    PLAN_WRITABLE_PROPERTY(QString, inputMergeMode)

public:
    SoftPatchModel();
    explicit SoftPatchModel(const QJsonObject& json);
    ~SoftPatchModel() override;

    void writeToJson(QJsonObject& json) const;

public slots:
    void universe1RangeCheck();
    void universe2RangeCheck();

private:
    void createLists();
    void appendDefaultFixtureTypes();
    void connectRangeChecks();
};
