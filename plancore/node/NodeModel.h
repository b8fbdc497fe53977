#pragma once

#include "DeviceModel.h"
#include "NodeInfo.h"
#include "NodePort.h"
#include "QQmlObjectListModel.h"
#include "QmlPropertyHelpers.h"

#include <QJsonObject>
#include <QStringList>
#include <QVariant>

class TreeModel;

// The editable profile of a DMX node with 2, 4 or 8 ports: global settings,
// one identity per four ports and the ports in port order.
class NodeModel : public DeviceModel
{
    Q_OBJECT
    PLAN_CONSTANT_PTR_PROPERTY(NodeInfo, NodeInfo, firstNode)
    PLAN_CONSTANT_PTR_PROPERTY(NodeInfo, NodeInfo, secondNode)
    PLAN_CONSTANT_PTR_PROPERTY(QQmlObjectListModelBase, QQmlObjectListModel<NodePort>, portModel)
    PLAN_WRITABLE_PROPERTY(int, id)
    PLAN_WRITABLE_PROPERTY(QString, triggerMode)
    PLAN_READONLY_PROPERTY(bool, triggerEnabled)
    PLAN_WRITABLE_PROPERTY(int, triggerUniverse)
    PLAN_WRITABLE_PROPERTY(QString, triggerProtocol)
    PLAN_WRITABLE_PROPERTY(QString, triggerIpAddress)
    PLAN_WRITABLE_PROPERTY(QString, recoverChannel)
    PLAN_WRITABLE_PROPERTY(int, dmxFramerate)
    PLAN_WRITABLE_PROPERTY(int, dmxBreak)
    PLAN_WRITABLE_PROPERTY(int, dmxMarkAfterBreak)
    PLAN_WRITABLE_PROPERTY(QString, dmxOutputTime)
    PLAN_WRITABLE_PROPERTY(QString, verboseLevel)
    PLAN_WRITABLE_PROPERTY(QString, lockMode)
    PLAN_WRITABLE_PROPERTY(QString, lockingCode)
    PLAN_WRITABLE_PROPERTY(QString, confirmCode)
    PLAN_WRITABLE_PROPERTY(bool, backlightEnabled)
    PLAN_WRITABLE_PROPERTY(bool, isConfigured)

public:
    // A new profile's model for a catalogue entry.
    NodeModel(int ports, QString name);
    // A model read from the "deviceModel" object of a workspace document.
    explicit NodeModel(const QJsonObject& json);
    ~NodeModel() override;

    void writeToJson(QJsonObject& json) override;
    Q_INVOKABLE bool copyPorts(int from, int to) override;
    // Gives every port the same setting; "universe" also takes a range
    // "first-last", handed out to the ports in turn.
    Q_INVOKABLE void updateAllPorts(QString property, QVariant value, bool hex = false);
    // The role names of the port list that carry the port's own properties.
    Q_INVOKABLE QStringList userRoleNames();
    Q_INVOKABLE bool hasSecondNode();

    int numberOfPorts() const { return m_numberOfPorts; }

    void updateTriggerEnabled();
    void triggerUniverseRangeCheck();
    void connectNodeProperties();
    bool copySoftPatch(TreeModel* from, TreeModel* to);

private:
    void createDefaultFirstNode();
    void createDefaultSecondNode();
    void connectTrigger();
    void connectTree(TreeModel* tree);

    int m_numberOfPorts = 0;
};
