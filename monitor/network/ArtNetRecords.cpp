/*
 * Turns received Art-Net datagrams into fixed-size records. Each reader goes through parseAs,
 * which checks the header before copying. The command, DMX and table-of-devices readers then lower
 * the record's count to what arrived, because the copy fills missing bytes with zeros that would
 * otherwise pass for data.
 */
#include "ArtNetRecords.h"

namespace ArtNet {

namespace {

template <typename R>
std::optional<R> parseAs(quint16 opCode, const char *data, qint64 size)
{
    const auto op = datagramOpCode(data, size);
    if (!op || *op != opCode)
        return std::nullopt;
    return recordFromDatagram<R>(data, size);
}

} // namespace

std::optional<ArtPoll> parseArtPoll(const char *data, qint64 size)
{
    return parseAs<ArtPoll>(OpPoll, data, size);
}

std::optional<ArtPollReply> parseArtPollReply(const char *data, qint64 size)
{
    // Checked before the copy, since the zero fill would hide a truncated reply.
    if (size < qint64(sizeof(ArtPollReply)))
        return std::nullopt;
    return parseAs<ArtPollReply>(OpPollReply, data, size);
}

std::optional<ArtCommand> parseArtCommand(const char *data, qint64 size)
{
    auto command = parseAs<ArtCommand>(OpCommand, data, size);
    if (command) {
        // Data starts at byte 16: a 20-byte datagram claiming 100 bytes gets Length 4, and one cut
        // off inside the header gives a negative difference, clamped to 0.
        const qint64 received = qBound<qint64>(0, size - qint64(offsetof(ArtCommand, Data)), 512);
        if (command->length() > received)
            command->setLength(quint16(received));
    }
    return command;
}

std::optional<ArtDmx> parseArtDmx(const char *data, qint64 size)
{
    auto dmx = parseAs<ArtDmx>(OpDmx, data, size);
    if (dmx) {
        // A receiver walks Data up to Length: never further than what arrived.
        const qint64 received = qBound<qint64>(0, size - qint64(offsetof(ArtDmx, Data)), 512);
        if (dmx->length() > received)
            dmx->setLength(quint16(received));
    }
    return dmx;
}

std::optional<ArtSync> parseArtSync(const char *data, qint64 size)
{
    return parseAs<ArtSync>(OpSync, data, size);
}

std::optional<ArtTodData> parseArtTodData(const char *data, qint64 size)
{
    auto tod = parseAs<ArtTodData>(OpTodData, data, size);
    if (tod) {
        // Whole UIDs that arrived, and never more than the record holds.
        const qint64 received = qBound<qint64>(0, (size - qint64(offsetof(ArtTodData, ToD))) / qint64(sizeof(T_Uid)), 200);
        // A 45-byte datagram leaves 17 bytes after offset 28, which is two whole six-byte UIDs.
        if (tod->UidCount > received)
            tod->UidCount = quint8(received);
    }
    return tod;
}

std::optional<ArtRdm> parseArtRdm(const char *data, qint64 size)
{
    return parseAs<ArtRdm>(OpRdm, data, size);
}

void registerMetaTypes()
{
    // The names are given explicitly because the records are typedefs: Qt matches signal
    // parameters by their written name, which differs from the struct's.
    qRegisterMetaType<ArtPoll>("ArtPoll");
    qRegisterMetaType<ArtPollReply>("ArtPollReply");
    qRegisterMetaType<ArtCommand>("ArtCommand");
    qRegisterMetaType<ArtDmx>("ArtDmx");
    qRegisterMetaType<ArtSync>("ArtSync");
    qRegisterMetaType<ArtRdm>("ArtRdm");
    qRegisterMetaType<ArtTodData>("ArtTodData");
    qRegisterMetaType<ArtTodRequest>("ArtTodRequest");
    qRegisterMetaType<QHostAddress>("QHostAddress");
    qRegisterMetaType<TODUnivList>("TODUnivList");
}

} // namespace ArtNet
