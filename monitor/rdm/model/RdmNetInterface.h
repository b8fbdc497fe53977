/*
 * Holds the addressing state of one network interface as plain values. Setters store what they are
 * given without range checks or change signals, so a caller must validate and announce changes
 * itself. Configured static values and currently active ones are separate fields, and setting one
 * leaves the other untouched.
 */
#pragma once

#include "Rdm.h"

#include <QString>

// One E1.37-2 network interface of a responder.
class RdmNetInterface
{
public:
    RdmNetInterface(quint32 identifier, quint16 hardwareType)
        : m_identifier(identifier)
        , m_hardwareType(hardwareType)
    {
    }

    quint32 identifier() const { return m_identifier; }
    // Changes only the number stored here; a RdmNetInfo map that holds this object keeps the key
    // it was added under.
    void setIdentifier(quint32 v) { m_identifier = v; }
    // An ARP hardware type number.
    quint16 hardwareType() const { return m_hardwareType; }
    void setHardwareType(quint16 v) { m_hardwareType = v; }
    QString label() const { return m_label; }
    void setLabel(const QString &v) { m_label = v; }
    bool dhcpModeEnabled() const { return m_dhcpModeEnabled; }
    void setDhcpModeEnabled(bool v) { m_dhcpModeEnabled = v; }
    bool zeroconfModeEnabled() const { return m_zeroconfModeEnabled; }
    void setZeroconfModeEnabled(bool v) { m_zeroconfModeEnabled = v; }
    quint32 currIpv4Address() const { return m_currIpv4Address; }
    void setCurrIpv4Address(quint32 v) { m_currIpv4Address = v; }
    // E1.37-2 sends the mask as a prefix length, which is why one byte is enough: 24 stands for
    // 255.255.255.0.
    quint8 currIpv4Mask() const { return m_currIpv4Mask; }
    void setCurrIpv4Mask(quint8 v) { m_currIpv4Mask = v; }
    Rdm::rdm_dhcp_mode currDhcpMode() const { return m_currDhcpMode; }
    void setCurrDhcpMode(Rdm::rdm_dhcp_mode v) { m_currDhcpMode = v; }
    quint32 staticIpv4Address() const { return m_staticIpv4Address; }
    void setStaticIpv4Address(quint32 v) { m_staticIpv4Address = v; }
    quint8 staticIpv4Mask() const { return m_staticIpv4Mask; }
    void setStaticIpv4Mask(quint8 v) { m_staticIpv4Mask = v; }
    quint32 ipv4DefaultRoute() const { return m_ipv4DefaultRoute; }
    void setIpv4DefaultRoute(quint32 v) { m_ipv4DefaultRoute = v; }
    QString dnsHostName() const { return m_dnsHostName; }
    void setDnsHostName(const QString &v) { m_dnsHostName = v; }
    QString dnsDomainName() const { return m_dnsDomainName; }
    void setDnsDomainName(const QString &v) { m_dnsDomainName = v; }

    // Read and written directly by callers, who must stay within six bytes here and indexes 0 to 2
    // below.
    quint8 hardwareAddress[6] = {};
    quint32 nameServers[3] = {};

private:
    quint32 m_identifier;
    quint16 m_hardwareType;
    QString m_label;
    bool m_dhcpModeEnabled = false;
    bool m_zeroconfModeEnabled = false;
    // In E1.37-2 an address of 0 means unconfigured, so a new object starts without one.
    quint32 m_currIpv4Address = 0;
    quint8 m_currIpv4Mask = 0;
    Rdm::rdm_dhcp_mode m_currDhcpMode = Rdm::dhcp_status_unknown;
    quint32 m_staticIpv4Address = 0;
    quint8 m_staticIpv4Mask = 0;
    quint32 m_ipv4DefaultRoute = 0;
    QString m_dnsHostName;
    QString m_dnsDomainName;
};
