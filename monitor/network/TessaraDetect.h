#pragma once

#include <QHostAddress>
#include <QMetaType>
#include <QtEndian>
#include <QtGlobal>

#include <cstddef>
#include <optional>

namespace Tessara {

// "Tessara" and a NUL: the start of every datagram and session frame.
constexpr char Magic[8] = { 'T', 'e', 's', 's', 'a', 'r', 'a', '\0' };
constexpr quint16 DiscoveryPort = 7362;
constexpr quint16 SessionPort = 7361;
constexpr quint16 TypeDetect = 0x0700;
constexpr quint16 ClassDefault = 0x0002;
// The model id that stands for this program.
constexpr quint16 MonitorModel = 35;
constexpr quint16 MonitorVersion = 4;

} // namespace Tessara

#pragma pack(push, 1)

// The 26-byte discovery datagram of the maker's nodes; numbers big-endian.
// Also the record the device store builds from other protocols' reports.
struct TessaraDetect
{
    quint8 magic[8];
    quint8 type[2];
    quint8 cls[2];
    quint8 version[2];
    quint8 model[2];
    quint8 ip[4]; // first octet first
    quint8 mac[6]; // first byte first

    quint16 getType() const { return qFromBigEndian<quint16>(type); }
    quint16 getClass() const { return qFromBigEndian<quint16>(cls); }
    quint16 getVersion() const { return qFromBigEndian<quint16>(version); }
    quint16 getModel() const { return qFromBigEndian<quint16>(model); }
    QHostAddress getIp() const { return QHostAddress(qFromBigEndian<quint32>(ip)); }
    void setType(quint16 v) { qToBigEndian(v, type); }
    void setClass(quint16 v) { qToBigEndian(v, cls); }
    void setVersion(quint16 v) { qToBigEndian(v, version); }
    void setModel(quint16 v) { qToBigEndian(v, model); }
    void setIp(const QHostAddress &address) { qToBigEndian<quint32>(address.toIPv4Address(), ip); }
    // Magic and type are written; everything else is zero.
    static TessaraDetect make();
    // Only an exact 26-byte datagram with the magic and the discovery type;
    // the other fields are not judged here.
    static std::optional<TessaraDetect> parse(const char *data, qint64 size);
};

#pragma pack(pop)

static_assert(sizeof(TessaraDetect) == 26, "discovery datagram is 26 bytes");
static_assert(offsetof(TessaraDetect, type) == 8, "");
static_assert(offsetof(TessaraDetect, version) == 12, "");
static_assert(offsetof(TessaraDetect, model) == 14, "");
static_assert(offsetof(TessaraDetect, ip) == 16, "");
static_assert(offsetof(TessaraDetect, mac) == 20, "");

Q_DECLARE_METATYPE(TessaraDetect)
