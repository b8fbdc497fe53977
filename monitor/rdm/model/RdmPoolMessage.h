#pragma once

#include "ArtNetRecords.h"

#include <QHostAddress>

class RdmDevice;

// One queued RDM request: its own copy of the ArtRdm packet, the target root
// device (not owned; null for a request to every port) and whether the
// supported-parameter rule applies when it is taken.
class RdmPoolMessage
{
public:
    // Packet offsets of the fields the queue reads or writes.
    static constexpr int netOffset = 21;
    static constexpr int addressOffset = 23;
    static constexpr int transNoOffset = 38;
    static constexpr int portIdOffset = 39;
    static constexpr int subDeviceOffset = 41;
    static constexpr int pidOffset = 44;

    RdmPoolMessage(const _ArtRdm *packet, RdmDevice *device, bool check);

    _ArtRdm *getArtRdm() { return &m_packet; }
    const _ArtRdm *getArtRdm() const { return &m_packet; }
    RdmDevice *getRdmDevice() const { return m_device; }
    bool getValidCheck() const { return m_check; }
    void setTransNo(quint8 n) { bytes()[transNoOffset] = n; }
    void setPoolHost(const QHostAddress &host) { m_poolHost = host; }
    QHostAddress getPoolHost() const { return m_poolHost; }

    quint16 pid() const { return quint16(bytes()[pidOffset] << 8 | bytes()[pidOffset + 1]); }
    quint16 subDevice() const { return quint16(bytes()[subDeviceOffset] << 8 | bytes()[subDeviceOffset + 1]); }
    // Readdresses a copy to one port of one universe of its node.
    void setPortAddress(quint16 universe, quint8 port);

    // Asks the processor for the lines a tick reads of this message.
    void prefetch() const
    {
        __builtin_prefetch(this);
        __builtin_prefetch(bytes() + pidOffset);
    }

private:
    quint8 *bytes() { return reinterpret_cast<quint8 *>(&m_packet); }
    const quint8 *bytes() const { return reinterpret_cast<const quint8 *>(&m_packet); }

    // What a tick reads first, so device, flag and the PID share the
    // message's first two cache lines.
    RdmDevice *m_device;
    bool m_check;
    QHostAddress m_poolHost;
    _ArtRdm m_packet;
};

static_assert(sizeof(_ArtRdm) == 303, "ArtRdm is 303 bytes");
static_assert(offsetof(_ArtRdm, Net) == RdmPoolMessage::netOffset, "ArtRdm Net");
static_assert(offsetof(_ArtRdm, Address) == RdmPoolMessage::addressOffset, "ArtRdm Address");
static_assert(offsetof(_ArtRdm, RdmData) == 24, "ArtRdm RDM message");
