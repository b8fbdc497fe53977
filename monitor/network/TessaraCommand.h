#pragma once

#include "TessaraDetect.h"

#include <QByteArray>
#include <QtEndian>
#include <QtGlobal>

#include <cstddef>
#include <optional>

namespace Tessara {

enum FrameType : quint16 {
    TypeKeepAlive = 0x0001,
    TypeRequest = 0x0500,
    TypeReply = 0x0501,
};

enum Command : quint16 {
    DmxGetNodeInfo = 0x0200,
    DmxGetChannelLocks = 0x0201,
    DmxSetChannelLocks = 0x0202,
    DmxGetChannelLevels = 0x0203,
    DmxSetChannelLevels = 0x0204,
    DmxGetOutletConfig = 0x0205,
    DmxSetOutletConfig = 0x0206,
    DmxGetGlobalConfig = 0x0207,
    DmxSetGlobalConfig = 0x0208,
    DevFirmwareUpgrade = 0x0303,
};

// Big-endian reads from a payload whose size the caller has checked.
inline quint16 be16(const QByteArray &b, int offset)
{
    return qFromBigEndian<quint16>(b.constData() + offset);
}
inline quint32 be32(const QByteArray &b, int offset)
{
    return qFromBigEndian<quint32>(b.constData() + offset);
}
inline quint8 u8(const QByteArray &b, int offset)
{
    return quint8(b.at(offset));
}

} // namespace Tessara

#pragma pack(push, 1)

// The 18-byte header of every frame of the session; the payload (length
// bytes) follows it. Numbers big-endian.
struct TessaraCommand
{
    quint8 magic[8];
    quint8 type[2];
    quint8 cls[2];
    quint8 command[2];
    quint8 version[2];
    quint8 length[2];

    quint16 getType() const { return qFromBigEndian<quint16>(type); }
    quint16 getClass() const { return qFromBigEndian<quint16>(cls); }
    quint16 getCommand() const { return qFromBigEndian<quint16>(command); }
    quint16 getVersion() const { return qFromBigEndian<quint16>(version); }
    quint16 getLength() const { return qFromBigEndian<quint16>(length); }

    // The header at the front of data, when at least 18 bytes are there and
    // they start with the magic; type and class are not judged.
    static std::optional<TessaraCommand> parse(const char *data, qint64 size);
};

#pragma pack(pop)

static_assert(sizeof(TessaraCommand) == 18, "session header is 18 bytes");
static_assert(offsetof(TessaraCommand, type) == 8, "");
static_assert(offsetof(TessaraCommand, command) == 12, "");
static_assert(offsetof(TessaraCommand, version) == 14, "");
static_assert(offsetof(TessaraCommand, length) == 16, "");
