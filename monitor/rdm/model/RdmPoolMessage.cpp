/*
 * Copies a request packet, or zeroes it when none is given, and can readdress the copy.
 */
#include "RdmPoolMessage.h"

#include "RdmDevice.h"

#include <cstring>

RdmPoolMessage::RdmPoolMessage(const _ArtRdm *packet, RdmDevice *device, bool check)
    : m_device(device)
    , m_check(check)
    , m_poolHost(device ? device->getPeerHost() : QHostAddress(QHostAddress::Broadcast))
{
    if (packet)
        std::memcpy(&m_packet, packet, sizeof m_packet);
    else
        std::memset(&m_packet, 0, sizeof m_packet);
}

void RdmPoolMessage::setPortAddress(quint16 universe, quint8 port)
{
    bytes()[portIdOffset] = port;
    // The net takes bits 8 to 14 and the address the low byte: 0x1234 becomes 0x12 and 0x34.
    bytes()[netOffset] = quint8((universe >> 8) & 0x7F);
    bytes()[addressOffset] = quint8(universe & 0xFF);
}
