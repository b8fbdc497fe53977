#pragma once

// The monitor targets' start-up: every prompt is answered without a box, so a
// fuzzed file that makes the program ask something never blocks the run.

#include "FuzzSupport.h"

#include "ArtNetRecords.h"
#include "Prompt.h"

#include <QHostAddress>
#include <QtEndian>

#include <cstring>

namespace Fuzz {

// The ArtPollReply of a node at a loopback address (its MAC made from the
// address) with that many RDM output ports from universe 0 on: what the
// device store and the RDM controller know a node by.
inline ArtPollReply nodePollReply(const QHostAddress &address, int ports = 1)
{
    auto reply = ArtNet::makeRecord<ArtPollReply>(ArtNet::OpPollReply);
    const quint32 ip = address.toIPv4Address();
    qToBigEndian<quint32>(ip, reply.IpAddress);
    qToLittleEndian<quint16>(ArtNet::Port, reply.Port);
    std::memcpy(reply.ShortName, "FuzzNode", 8);
    ports = qBound(1, ports, 4);
    qToBigEndian<quint16>(quint16(ports), reply.NumPorts);
    for (int k = 0; k < ports; ++k) {
        reply.PortTypes[k] = 0x80;
        reply.SwOut[k] = quint8(k);
    }
    const quint8 mac[6] = {0x02, 0x00, quint8(ip >> 24), quint8(ip >> 16), quint8(ip >> 8), quint8(ip)};
    std::memcpy(reply.MAC, mac, sizeof mac);
    return reply;
}

inline QApplication *monitorApplication()
{
    static QApplication *app = [] {
        QApplication *a = application();
        Prompt::setHandler([](const Prompt::Request &request) {
            Prompt::Answer answer;
            answer.button = request.defaultButton;
            return answer;
        });
        return a;
    }();
    return app;
}

} // namespace Fuzz
