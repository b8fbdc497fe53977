#pragma once

#include <QHash>

class RdmNetInterface;

// The network interfaces of one sub-device by interface id; owns them.
class RdmNetInfo
{
public:
    RdmNetInfo() = default;
    ~RdmNetInfo();
    RdmNetInfo(const RdmNetInfo &) = delete;
    RdmNetInfo &operator=(const RdmNetInfo &) = delete;

    // Stores iface under id, deleting a different one held there; null is
    // ignored.
    void addRdmNetInterface(quint32 id, RdmNetInterface *iface);
    RdmNetInterface *getRdmNetInterface(quint32 id) const { return m_interfaces.value(id); }

private:
    QHash<quint32, RdmNetInterface *> m_interfaces;
};
