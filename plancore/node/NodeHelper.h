#pragma once

#include "NodeHelperModel.h"
#include "QQmlObjectListModel.h"
#include "QmlPropertyHelpers.h"

#include <QObject>

class NodeInfo;
class NodeModel;
class QJSEngine;
class QQmlEngine;

// The process-wide option lists of node profiles and the rules that span
// several ports: mode lists and merge pairs, universe conflicts, the Art-Net
// Net/Sub-Net consistency, unicast and sACN addresses.
class NodeHelper : public QObject
{
    Q_OBJECT
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, triggerModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, dmxOutputModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, dmxOutputModelSeconds)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, verboseLevelModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, lockModeModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, dmxRateModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, breakModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, markAfterBreakModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, directionModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, protocolModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, patchProtocolModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, modeOutputModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, modeMergeModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, modeUnevenInputModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, modeEvenInputModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, mergeOutputModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, mergeInputModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, inputMergeModeModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, inputDmxMergeModeModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, outputDmxMergeModeModel)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodeHelperModel>, snapshotModel)

public:
    static NodeHelper& instance();
    // The QML singleton: the same object, never deleted by the engine.
    static QObject* qmlSingletonFactory(QQmlEngine* engine, QJSEngine* scriptEngine);

    // Gives every port its mode and IP-merge lists, pairs merge ports, then
    // runs the universe check.
    Q_INVOKABLE void updateModeModels(NodeModel* model);
    // Flags receiving ports of one port group that share universe and protocol.
    Q_INVOKABLE void universeCheck(NodeModel* model);
    // Keeps a port's sACN multicast address current, or resets its unicast
    // address to its identity's broadcast address.
    Q_INVOKABLE void updateUnicastIp(NodeModel* model, int index, bool resetToBroadcast = false,
                                     bool onReroute = false);

    // Warns the Art-Net ports whose Net or Sub-Net differs from their group's.
    void universeWarningCheck(NodeModel* model);
    // The ports of `info` turn unicast off and take its broadcast address.
    void broadcastChangedHandler(QObject* model, NodeInfo* info);

private:
    NodeHelper();
    ~NodeHelper() override;
    Q_DISABLE_COPY(NodeHelper)

    QList<QQmlObjectListModel<NodeHelperModel>*> lists() const;
};
