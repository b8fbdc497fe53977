#pragma once

// Art-Net (protocol version 14) wire records. Each record's bytes are the
// datagram's bytes; multi-byte fields are kept as byte arrays in the order
// the protocol gives them and read through the accessors, so no field ever
// depends on the host's byte order or on alignment.

#include "T_Uid.h"

#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QtEndian>
#include <QtGlobal>

#include <cstddef>
#include <cstring>
#include <optional>
#include <type_traits>

namespace ArtNet {

constexpr quint16 Port = 6454;
constexpr quint8 ProtocolVersion = 14;
// The largest record the program knows (ArtTodData): also the receive buffer.
constexpr int MaxDatagramSize = 1228;

// "Art-Net" and a zero byte.
constexpr char Id[8] = {'A', 'r', 't', '-', 'N', 'e', 't', '\0'};

enum OpCode : quint16 {
    OpPoll = 0x2000,
    OpPollReply = 0x2100,
    OpCommand = 0x2400,
    OpDmx = 0x5000,
    OpSync = 0x5200,
    OpTodRequest = 0x8000,
    OpTodData = 0x8100,
    OpTodControl = 0x8200,
    OpRdm = 0x8300,
};

} // namespace ArtNet

#pragma pack(push, 1)

// Identifier, OpCode (LE) and, for all records but ArtPollReply, the version.
struct _ArtPoll
{
    quint8 ID[8];
    quint8 OpCode[2];   // LE
    quint8 ProtVerHi;
    quint8 ProtVerLo;
    quint8 TalkToMe;    // bit 0: reply to the poller only
    quint8 Priority;
};

struct _ArtPollReply
{
    quint8 ID[8];
    quint8 OpCode[2];      // LE
    quint8 IpAddress[4];   // first octet first
    quint8 Port[2];        // LE
    quint8 VersInfoH;
    quint8 VersInfoL;
    quint8 NetSwitch;      // port-address bits 14-8
    quint8 SubSwitch;      // port-address bits 7-4, low nibble
    quint8 Oem[2];         // BE
    quint8 UbeaVersion;
    quint8 Status1;
    quint8 EstaMan[2];     // LE
    quint8 ShortName[18];  // Latin-1, zero padded, not always terminated
    quint8 LongName[64];
    quint8 NodeReport[64];
    quint8 NumPorts[2];    // BE
    quint8 PortTypes[4];   // bit 7: the port outputs DMX
    quint8 GoodInput[4];
    quint8 GoodOutput[4];
    quint8 SwIn[4];
    quint8 SwOut[4];
    quint8 SwVideo;
    quint8 SwMacro;
    quint8 SwRemote;
    quint8 Spare[3];
    quint8 Style;
    quint8 MAC[6];         // first byte first
    quint8 BindIp[4];
    quint8 BindIndex;      // 0 or 1: root device
    quint8 Status2;        // bit 0: web configuration, bit 3: 15-bit port-addresses
    quint8 Filler[26];

    quint16 oem() const { return qFromBigEndian<quint16>(Oem); }
    quint16 port() const { return qFromLittleEndian<quint16>(Port); }
    quint16 numPorts() const { return qFromBigEndian<quint16>(NumPorts); }
    quint16 estaMan() const { return qFromLittleEndian<quint16>(EstaMan); }
};

// The record's type name is spelled this way throughout the program.
struct _ArtComamnd
{
    quint8 ID[8];
    quint8 OpCode[2];   // LE
    quint8 ProtVerHi;
    quint8 ProtVerLo;
    quint8 EstaMan[2];  // BE
    quint8 Length[2];   // BE, meaningful bytes of Data
    quint8 Data[512];

    quint16 estaMan() const { return qFromBigEndian<quint16>(EstaMan); }
    quint16 length() const { return qFromBigEndian<quint16>(Length); }
    void setLength(quint16 n) { qToBigEndian<quint16>(n, Length); }
};

struct _ArtDmx
{
    quint8 ID[8];
    quint8 OpCode[2];   // LE
    quint8 ProtVerHi;
    quint8 ProtVerLo;
    quint8 Sequence;
    quint8 Physical;
    quint8 SubUni;      // port-address bits 7-0
    quint8 Net;         // port-address bits 14-8
    quint8 Length[2];   // BE, slots in Data
    quint8 Data[512];

    quint16 portAddress() const { return quint16(Net << 8 | SubUni); }
    void setPortAddress(quint16 a)
    {
        SubUni = quint8(a);
        Net = quint8(a >> 8);
    }
    quint16 length() const { return qFromBigEndian<quint16>(Length); }
    void setLength(quint16 n) { qToBigEndian<quint16>(n, Length); }
};

struct _ArtSync
{
    quint8 ID[8];
    quint8 OpCode[2];
    quint8 ProtVerHi;
    quint8 ProtVerLo;
    quint8 Aux1;
    quint8 Aux2;
};

struct _ArtTodRequest
{
    quint8 ID[8];
    quint8 OpCode[2];
    quint8 ProtVerHi;
    quint8 ProtVerLo;
    quint8 Filler[2];
    quint8 Spare[7];
    quint8 Net;
    quint8 Command;      // 0: send the full table
    quint8 AdCount;      // valid entries of Address, 0 to 32
    quint8 Address[32];
};

struct _ArtTodData
{
    quint8 ID[8];
    quint8 OpCode[2];
    quint8 ProtVerHi;
    quint8 ProtVerLo;
    quint8 RdmVer;
    quint8 Port;            // physical port 1 to 4
    quint8 Spare[6];
    quint8 BindIndex;
    quint8 Net;
    quint8 CommandResponse;
    quint8 Address;
    quint8 UidTotal[2];     // BE
    quint8 BlockCount;
    quint8 UidCount;        // at most 200
    T_Uid ToD[200];

    quint16 uidTotal() const { return qFromBigEndian<quint16>(UidTotal); }
};

struct _ArtTodControl
{
    quint8 ID[8];
    quint8 OpCode[2];
    quint8 ProtVerHi;
    quint8 ProtVerLo;
    quint8 Filler[2];
    quint8 Spare[7];
    quint8 Net;
    quint8 Command;   // 1: flush and rediscover
    quint8 Address;
};

struct _ArtRdm
{
    quint8 ID[8];
    quint8 OpCode[2];
    quint8 ProtVerHi;
    quint8 ProtVerLo;
    quint8 RdmVer;
    quint8 Filler;
    quint8 Spare[7];
    quint8 Net;
    quint8 Command;
    quint8 Address;
    // The RDM message without its start code: sub-start code, message
    // length, destination UID, source UID, ...
    quint8 RdmData[279];

    // Message length of the RDM message (start code through parameter data).
    quint8 messageLength() const { return RdmData[1]; }
};

#pragma pack(pop)

typedef _ArtPoll ArtPoll;
typedef _ArtPollReply ArtPollReply;
typedef _ArtComamnd ArtCommand;
typedef _ArtDmx ArtDmx;
typedef _ArtSync ArtSync;
typedef _ArtTodRequest ArtTodRequest;
typedef _ArtTodData ArtTodData;
typedef _ArtTodControl ArtTodControl;
typedef _ArtRdm ArtRdm;
// 8-bit Art-Net addresses (sub-net << 4 | universe) of a table-of-devices request.
typedef QList<quint8> TODUnivList;

#define TESSARA_ARTNET_CHECK_HEADER(R)                                                        \
    static_assert(std::is_trivially_copyable<R>::value && std::is_standard_layout<R>::value, \
                  #R " is copied as bytes");                                                  \
    static_assert(offsetof(R, ID) == 0 && offsetof(R, OpCode) == 8, #R " header")

TESSARA_ARTNET_CHECK_HEADER(_ArtPoll);
TESSARA_ARTNET_CHECK_HEADER(_ArtPollReply);
TESSARA_ARTNET_CHECK_HEADER(_ArtComamnd);
TESSARA_ARTNET_CHECK_HEADER(_ArtDmx);
TESSARA_ARTNET_CHECK_HEADER(_ArtSync);
TESSARA_ARTNET_CHECK_HEADER(_ArtTodRequest);
TESSARA_ARTNET_CHECK_HEADER(_ArtTodData);
TESSARA_ARTNET_CHECK_HEADER(_ArtTodControl);
TESSARA_ARTNET_CHECK_HEADER(_ArtRdm);
#undef TESSARA_ARTNET_CHECK_HEADER

static_assert(sizeof(_ArtPoll) == 14, "ArtPoll size");
static_assert(offsetof(_ArtPoll, ProtVerLo) == 11 && offsetof(_ArtPoll, TalkToMe) == 12, "ArtPoll layout");

static_assert(sizeof(_ArtPollReply) == 239, "ArtPollReply size");
static_assert(offsetof(_ArtPollReply, IpAddress) == 10 && offsetof(_ArtPollReply, Port) == 14 &&
                  offsetof(_ArtPollReply, NetSwitch) == 18 && offsetof(_ArtPollReply, SubSwitch) == 19 &&
                  offsetof(_ArtPollReply, Oem) == 20 && offsetof(_ArtPollReply, EstaMan) == 24 &&
                  offsetof(_ArtPollReply, ShortName) == 26 && offsetof(_ArtPollReply, LongName) == 44 &&
                  offsetof(_ArtPollReply, NodeReport) == 108 && offsetof(_ArtPollReply, NumPorts) == 172 &&
                  offsetof(_ArtPollReply, PortTypes) == 174 && offsetof(_ArtPollReply, SwOut) == 190 &&
                  offsetof(_ArtPollReply, Style) == 200 && offsetof(_ArtPollReply, MAC) == 201 &&
                  offsetof(_ArtPollReply, BindIp) == 207 && offsetof(_ArtPollReply, BindIndex) == 211 &&
                  offsetof(_ArtPollReply, Status2) == 212 && offsetof(_ArtPollReply, Filler) == 213,
              "ArtPollReply layout");

static_assert(sizeof(_ArtComamnd) == 528, "ArtCommand size");
static_assert(offsetof(_ArtComamnd, EstaMan) == 12 && offsetof(_ArtComamnd, Length) == 14 &&
                  offsetof(_ArtComamnd, Data) == 16,
              "ArtCommand layout");

static_assert(sizeof(_ArtDmx) == 530, "ArtDmx size");
static_assert(offsetof(_ArtDmx, Sequence) == 12 && offsetof(_ArtDmx, SubUni) == 14 && offsetof(_ArtDmx, Net) == 15 &&
                  offsetof(_ArtDmx, Length) == 16 && offsetof(_ArtDmx, Data) == 18,
              "ArtDmx layout");

static_assert(sizeof(_ArtSync) == 14 && offsetof(_ArtSync, Aux1) == 12, "ArtSync layout");

static_assert(sizeof(_ArtTodRequest) == 56, "ArtTodRequest size");
static_assert(offsetof(_ArtTodRequest, Net) == 21 && offsetof(_ArtTodRequest, Command) == 22 &&
                  offsetof(_ArtTodRequest, AdCount) == 23 && offsetof(_ArtTodRequest, Address) == 24,
              "ArtTodRequest layout");

static_assert(sizeof(_ArtTodData) == 1228 && sizeof(_ArtTodData) == ArtNet::MaxDatagramSize, "ArtTodData size");
static_assert(offsetof(_ArtTodData, Port) == 13 && offsetof(_ArtTodData, BindIndex) == 20 &&
                  offsetof(_ArtTodData, Net) == 21 && offsetof(_ArtTodData, Address) == 23 &&
                  offsetof(_ArtTodData, UidTotal) == 24 && offsetof(_ArtTodData, UidCount) == 27 &&
                  offsetof(_ArtTodData, ToD) == 28,
              "ArtTodData layout");

static_assert(sizeof(_ArtTodControl) == 24, "ArtTodControl size");
static_assert(offsetof(_ArtTodControl, Net) == 21 && offsetof(_ArtTodControl, Command) == 22 &&
                  offsetof(_ArtTodControl, Address) == 23,
              "ArtTodControl layout");

static_assert(sizeof(_ArtRdm) == 303, "ArtRdm size");
static_assert(offsetof(_ArtRdm, Net) == 21 && offsetof(_ArtRdm, Command) == 22 && offsetof(_ArtRdm, Address) == 23 &&
                  offsetof(_ArtRdm, RdmData) == 24,
              "ArtRdm layout");

namespace ArtNet {

inline quint16 opCodeOf(const quint8 (&opCode)[2]) { return qFromLittleEndian<quint16>(opCode); }

// A zeroed record with the identifier, the OpCode and (except ArtPollReply)
// the protocol version filled in.
template <typename R>
R makeRecord(quint16 opCode)
{
    R r;
    std::memset(&r, 0, sizeof r);
    std::memcpy(r.ID, Id, sizeof Id);
    qToLittleEndian<quint16>(opCode, r.OpCode);
    if constexpr (!std::is_same<R, _ArtPollReply>::value) {
        r.ProtVerHi = 0;
        r.ProtVerLo = ProtocolVersion;
    }
    return r;
}

// The OpCode of a datagram that starts with the Art-Net identifier; empty for
// anything else.
inline std::optional<quint16> datagramOpCode(const char *data, qint64 size)
{
    if (size < 10 || std::memcmp(data, Id, sizeof Id) != 0)
        return std::nullopt;
    return qFromLittleEndian<quint16>(data + 8);
}

// Copies a datagram into a zeroed record: bytes past the datagram's end are
// zero, bytes past the record's end are not read.
template <typename R>
R recordFromDatagram(const char *data, qint64 size)
{
    R r;
    std::memset(&r, 0, sizeof r);
    if (size > 0)
        std::memcpy(&r, data, size_t(qMin<qint64>(size, qint64(sizeof r))));
    return r;
}

// Readers of received datagrams. They check the identifier and OpCode, and
// return nothing for a datagram that is not that record.
std::optional<ArtPoll> parseArtPoll(const char *data, qint64 size);
// Only complete 239-byte replies are accepted.
std::optional<ArtPollReply> parseArtPollReply(const char *data, qint64 size);
// Length is cut to the data bytes that arrived (and to 512).
std::optional<ArtCommand> parseArtCommand(const char *data, qint64 size);
// Length is cut to the slots the datagram actually carried (and to 512).
std::optional<ArtDmx> parseArtDmx(const char *data, qint64 size);
std::optional<ArtSync> parseArtSync(const char *data, qint64 size);
// UidCount is cut to the whole UIDs that arrived (and to 200).
std::optional<ArtTodData> parseArtTodData(const char *data, qint64 size);
std::optional<ArtRdm> parseArtRdm(const char *data, qint64 size);

// The bytes a record is sent as (whole record).
template <typename R>
QByteArray toBytes(const R &r)
{
    return QByteArray(reinterpret_cast<const char *>(&r), int(sizeof r));
}

// Registers the record aliases, "QHostAddress" and "TODUnivList" with the
// meta-type system, so they can travel through queued connections.
void registerMetaTypes();

} // namespace ArtNet

Q_DECLARE_METATYPE(ArtPoll)
Q_DECLARE_METATYPE(ArtPollReply)
Q_DECLARE_METATYPE(ArtCommand)
Q_DECLARE_METATYPE(ArtDmx)
Q_DECLARE_METATYPE(ArtSync)
Q_DECLARE_METATYPE(ArtTodRequest)
Q_DECLARE_METATYPE(ArtTodData)
Q_DECLARE_METATYPE(ArtTodControl)
Q_DECLARE_METATYPE(ArtRdm)
// Qt 5 leaves QHostAddress undeclared; every engine's signals carry it.
// Declared here once for the whole program: include this header for it.
Q_DECLARE_METATYPE(QHostAddress)
