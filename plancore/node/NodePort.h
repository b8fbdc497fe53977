#pragma once

#include "QQmlObjectListModelBase.h"
#include "QmlPropertyHelpers.h"
#include "TreeModel.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

// One DMX port of a node profile. A port in the reroute direction carries its
// receiving side in a second port object, its reroute sub-port, which has no
// trees and no sub-port of its own. The port owns its sub-port and trees.
class NodePort : public QObject
{
    Q_OBJECT
    PLAN_CONSTANT_PROPERTY(int, port)
    PLAN_CONSTANT_PROPERTY(int, node)
    PLAN_WRITABLE_PROPERTY(QString, direction)
    PLAN_WRITABLE_PROPERTY(QString, protocol)
    PLAN_WRITABLE_PROPERTY(int, universe)
    PLAN_WRITABLE_PROPERTY(bool, universeError)
    PLAN_WRITABLE_PROPERTY(bool, universeWarning)
    PLAN_WRITABLE_PROPERTY(int, priority)
    PLAN_WRITABLE_PROPERTY(QString, mode)
    PLAN_WRITABLE_PROPERTY(QQmlObjectListModelBase*, modeModel)
    PLAN_WRITABLE_PROPERTY(int, dmxChannelOffset)
    PLAN_WRITABLE_PROPERTY(QString, ipMerge)
    PLAN_WRITABLE_PROPERTY(QQmlObjectListModelBase*, ipMergeModel)
    PLAN_WRITABLE_PROPERTY(int, inputNetworkBackup)
    PLAN_WRITABLE_PROPERTY(bool, inputNetworkRecover)
    PLAN_WRITABLE_PROPERTY(bool, softpatchEnabled)
    PLAN_WRITABLE_PROPERTY(TreeModel*, softpatchOutput)
    PLAN_WRITABLE_PROPERTY(TreeModel*, softpatchInput)
    PLAN_WRITABLE_PROPERTY(QString, legend)
    PLAN_WRITABLE_PROPERTY(bool, unicastEnabled)
    PLAN_WRITABLE_PROPERTY(QString, unicastIp)
    PLAN_WRITABLE_PROPERTY(QString, sACNunicastIp)
    PLAN_WRITABLE_PROPERTY(bool, rdmEnabled)
    PLAN_WRITABLE_PROPERTY(bool, adEnabled)
    PLAN_WRITABLE_PROPERTY(bool, iwEnabled)
    PLAN_WRITABLE_PROPERTY(int, backupSnapshotTimeOut)
    PLAN_WRITABLE_PROPERTY(int, backupSnapshot)
    PLAN_WRITABLE_PROPERTY(NodePort*, reroute)
    PLAN_READONLY_PROPERTY(bool, isReroute)
    PLAN_READONLY_PROPERTY(bool, isMerge)

public:
    // A reroute sub-port.
    explicit NodePort(int port);
    // A port of a new profile.
    NodePort(int port, QString legend);
    // A port read from its document object; its sub-port is read one level
    // down only, so a crafted document cannot nest reroutes without end.
    explicit NodePort(const QJsonObject& json);
    ~NodePort() override;

    void writeToJson(QJsonObject& json) const;

    // Clamps the universe to the range of the protocol.
    void universeRangeCheck();
    // The Art-Net Net (universe >> 8) and Sub-Net with the Net above it (universe >> 4).
    int get_netSwitch() const;
    int get_subSwitch() const;

private:
    friend class NodeHelper; // the merge marker follows the port pairing rule

    NodePort(const QJsonObject& json, bool isSubPort);
    void setNumber(int port);
    void connectRangeCheck();
    void adoptOwned();
};
