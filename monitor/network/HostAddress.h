#pragma once

#include <QHostAddress>

// Addresses of the network's devices are handed on, kept and compared as plain
// IPv4, also when the stack gives an IPv4-mapped IPv6 form.
namespace HostAddress {

// The plain IPv4 form of the address; any other address as it is.
QHostAddress plainIpv4(const QHostAddress &address);

} // namespace HostAddress
