/*
 * Keeps the broadcast address of a node identity in line with its IP address and netmask. The
 * constructors compute it silently; later updates pass a changed address through NodeHelper to the
 * ports of this identity.
 */
#include "NodeInfo.h"
#include "NodeHelper.h"
#include "NodeModel.h"

#include <QStringList>

#include <optional>

namespace {

// Strict dotted-quad IPv4 text: four decimal numbers 0 to 255.
std::optional<quint32> parseIpv4(const QString& text)
{
    // Empty parts are kept by split, so "1.2.3." has four parts and fails on the empty one below.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    quint32 address = 0;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return std::nullopt;
        bool ok = false;
        const uint byte = part.toUInt(&ok, 10);
        // The first-character test refuses a leading sign or space, which the conversion may
        // accept.
        if (!ok || byte > 255 || !part.at(0).isDigit())
            return std::nullopt;
        address = (address << 8) | byte;
    }
    return address;
}

} // namespace

NodeInfo::NodeInfo(QString shortName, QString longName, QString ipAddress, QString netmask, QString rdmController,
                   NodeModel* parent)
    : QObject(parent)
{
    m_shortName = shortName;
    m_longName = longName;
    m_ipAddress = ipAddress;
    m_netmask = netmask;
    m_rdmController = rdmController;
    // No notification here: the node can store this pointer only after the constructor returns, so
    // the handler could not match it.
    update_broadcastIp(false);
}

NodeInfo::NodeInfo(const QJsonObject& json, NodeModel* parent)
    : QObject(parent)
{
    m_shortName = json.value(QLatin1String("shortName")).toString();
    m_longName = json.value(QLatin1String("longName")).toString();
    m_forceArtNet = json.value(QLatin1String("forceArtNet")).toBool();
    m_ipAddress = json.value(QLatin1String("ipAddress")).toString();
    m_netmask = json.value(QLatin1String("netmask")).toString();
    m_rdmController = json.value(QLatin1String("rdmController")).toString();
    update_broadcastIp(false);
}

QString NodeInfo::broadcastAddress(const QString& ipAddress, const QString& netmask)
{
    const std::optional<quint32> ip = parseIpv4(ipAddress);
    const std::optional<quint32> mask = parseIpv4(netmask);
    if (!ip || !mask)
        return QStringLiteral("255.255.255.255");
    const quint32 broadcast = (*ip & *mask) | ~*mask;
    return QStringLiteral("%1.%2.%3.%4")
        .arg(broadcast >> 24)
        .arg((broadcast >> 16) & 0xFF)
        .arg((broadcast >> 8) & 0xFF)
        .arg(broadcast & 0xFF);
}

void NodeInfo::update_broadcastIp(bool notify)
{
    const QString broadcast = broadcastAddress(m_ipAddress, m_netmask);
    // An unchanged address stops here, so the ports keep their unicast settings.
    if (broadcast == m_broadcastIp)
        return;
    m_broadcastIp = broadcast;
    if (notify)
        notifyBroadcastChanged();
}

// Passes on the stored address without recomputing it, which also reaches the ports after a silent
// update.
void NodeInfo::broadcastIpChangedHandler(bool changed)
{
    if (changed)
        notifyBroadcastChanged();
}

void NodeInfo::notifyBroadcastChanged()
{
    if (parent())
        NodeHelper::instance().broadcastChangedHandler(parent(), this);
}

void NodeInfo::writeToJson(QJsonObject& json) const
{
    // The broadcast address is not written, since loading derives it again.
    json.insert(QLatin1String("shortName"), m_shortName);
    json.insert(QLatin1String("longName"), m_longName);
    json.insert(QLatin1String("forceArtNet"), m_forceArtNet);
    json.insert(QLatin1String("ipAddress"), m_ipAddress);
    json.insert(QLatin1String("netmask"), m_netmask);
    json.insert(QLatin1String("rdmController"), m_rdmController);
}
