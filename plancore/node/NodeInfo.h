#pragma once

#include "QmlPropertyHelpers.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

class NodeModel;

// The network identity of one group of four node ports ("Node 1", "Node 2").
class NodeInfo : public QObject
{
    Q_OBJECT
    PLAN_WRITABLE_PROPERTY(QString, shortName)
    PLAN_WRITABLE_PROPERTY(QString, longName)
    PLAN_WRITABLE_PROPERTY(bool, forceArtNet)
    PLAN_WRITABLE_PROPERTY(QString, ipAddress)
    PLAN_WRITABLE_PROPERTY(QString, netmask)
    PLAN_WRITABLE_PROPERTY(QString, rdmController)

public:
    NodeInfo(QString shortName, QString longName, QString ipAddress, QString netmask, QString rdmController,
             NodeModel* parent);
    NodeInfo(const QJsonObject& json, NodeModel* parent);

    void writeToJson(QJsonObject& json) const;

    // The broadcast address of the identity's network; "255.255.255.255"
    // while the address or netmask is no IPv4 address.
    QString get_broadcastIp() const { return m_broadcastIp; }
    // Recomputes it; on a change with `notify`, the ports of this identity
    // get it as their unicast address.
    Q_INVOKABLE void update_broadcastIp(bool notify = true);

    static QString broadcastAddress(const QString& ipAddress, const QString& netmask);

public slots:
    void broadcastIpChangedHandler(bool changed);

private:
    void notifyBroadcastChanged();

    QString m_broadcastIp;
};
