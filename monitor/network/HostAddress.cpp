/*
 * Turns IPv4-mapped addresses into plain IPv4, leaving others unchanged.
 */
#include "HostAddress.h"

QHostAddress HostAddress::plainIpv4(const QHostAddress &address)
{
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    return ok ? QHostAddress(v4) : address;
}
