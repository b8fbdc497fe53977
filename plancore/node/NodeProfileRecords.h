/*
 * Lays out the binary records of a profile archive as packed structs and pins that layout at
 * compile time. InitNode sizes its per-port arrays by P, while GlobInit holds settings without
 * port slots. Members that exist only in the newer versions stand at the end, so one struct serves
 * both forms: a short record is simply its first bytes. The assertions fix the sizes and many
 * member offsets, so a member moved, resized or inserted stops the build instead of shifting the
 * data in an archive.
 */
#pragma once

#include <QtGlobal>

#include <cstddef>

// The packed records of a node profile archive, the node firmware's own
// memory image: little-endian, no alignment padding beyond the members named
// padding. The writer fills them and the reference check compares them.
namespace NodeProfileRecords {

// The records hold host integers; the nodes and every host we build for are
// little-endian.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "node profile records are little-endian");

// The OEM code in the first node record tells the form of the archive.
constexpr quint16 OemEightPort = 0x7FF8;
constexpr quint16 OemTwoPort = 0x7FF9;
constexpr quint16 OemFourPort = 0x7FFA;

// The channel count of a full DMX512 universe; the per-channel arrays below have this many entries
// for each port.
constexpr int Channels = 512;
// The well-known UDP port of Art-Net.
constexpr quint16 ArtNetPort = 6454;
constexpr int NameRecordSize = 12;

// Record versions by firmware: up to 4.2.0 the short forms.
constexpr quint32 NodeVersionShort = 5;
// Node and global records count their versions separately: 5 is the short form of a node record
// but the long form of the global one.
constexpr quint32 NodeVersionLong = 6;
constexpr quint32 GlobalVersionShort = 4;
constexpr quint32 GlobalVersionLong = 5;

#pragma pack(push, 1)

// P slots: 4 for a four-port node half, 2 for a two-port node.
template <int P>
struct InitNode
{
    // The version has to agree with the bytes stored: 5 goes with the Short length, 6 with the
    // Long one.
    quint32 NodeVersion;
    char NodeName[18];
    char LongName[64];
    quint32 flags;
    quint16 OEM;
    char inet_Address[32];
    char inet_SubnetMask[32];
    quint16 inet_port;
    quint8 SubSwitch;
    // Fills offset 0x9F so that portFlags starts at 0xA0. Packing keeps the compiler from adding
    // such a byte, so without this member everything behind it would move up by one.
    quint8 padding1;
    quint32 portFlags[P];
    quint32 inPortNr[P];
    quint32 outPortNr[P];
    quint8 mergeMode[P];
    // In the two-port record this starts at 0xBA, which is not a multiple of four, because
    // mergeMode before it takes only two bytes. Access such members by name: a plain quint32
    // pointer or reference to them may be misaligned.
    quint32 mergeOffset[P];
    char patchSourceIP_1[P][32];
    char patchSourceIP_2[P][32];
    quint32 secOutPortNr[P];
    quint32 ipMergeBackupTime[P];
    quint8 ipRecoveryMode[P];
    // One 32-bit entry per channel and port: 4 x 512 x 4 = 8192 bytes for four ports, half of that
    // for two.
    quint32 patchSource_1[P][Channels];
    quint32 patchSource_2[P][Channels];
    quint8 ipSourceMergeMode[P][Channels];
    quint32 patchDmxIn[P][Channels];
    quint8 dmxSourceMergeMode[P][Channels];
    quint32 dmxMergeBackupTime[P];
    quint8 dmxRecoveryMode[P];
    quint32 dmxToIpBackupTime[P];
    quint8 dmxToIpRecoveryMode[P];
    quint16 triggerPortnr;
    // Two filler bytes that put triggerMode at 0x7234 in the four-port record and at 0x396C in the
    // two-port one.
    quint16 padding2;
    quint8 triggerMode;
    // Starts at an odd offset in both sizes, since the single byte of triggerMode stands directly
    // before it.
    quint32 customOutputTrigger[P][Channels];
    quint32 recoveryTrigger;
    char portLegend[P][17];
    char portUnicastIP[P][32];
    quint32 inputPriority[P];
    char rdmIp[32];
    char trigIp[32];
    quint8 protocolIn[P];
    quint8 protocolOutS1[P];
    quint8 protocolOutS2[P];
    quint8 triggerProtocol;
    // Only at NodeVersion 6.
    quint32 backupSnapshotTimeOut[P];
    // The end of the long form. A member inserted further up would move the point where the short
    // form ends.
    quint8 backupSnapshot[P];
};

struct GlobInit
{
    // This and the ten members after it are 32 bits wide, so activeProfile starts at 11 x 4 = 44.
    quint32 GlobalVersion;
    quint32 IDNr;
    quint32 portNr;
    quint32 fps;
    quint32 breakTime;
    quint32 mabTime;
    quint32 outputTime;
    quint32 verboseLevel;
    quint32 lockMode;
    quint32 lockCode;
    quint32 flags;
    char activeProfile[13];
    // Only at GlobalVersion 5.
    quint32 outputTimeSecs;
};

#pragma pack(pop)

} // namespace NodeProfileRecords

using _InitNode4 = NodeProfileRecords::InitNode<4>;
using _InitNode2 = NodeProfileRecords::InitNode<2>;
using _GlobInit = NodeProfileRecords::GlobInit;

namespace NodeProfileRecords {

// Bytes of a record at a version: the short forms end before the last members.
constexpr int InitNode4Short = offsetof(_InitNode4, backupSnapshotTimeOut);
// Packing leaves no padding at the end, so sizeof is exactly the stored length. A buffer of only
// the Short length must not be accessed as a whole struct, because the last members would lie
// beyond its end.
constexpr int InitNode4Long = sizeof(_InitNode4);
constexpr int InitNode2Short = offsetof(_InitNode2, backupSnapshotTimeOut);
constexpr int InitNode2Long = sizeof(_InitNode2);
constexpr int GlobInitShort = offsetof(_GlobInit, outputTimeSecs);
constexpr int GlobInitLong = sizeof(_GlobInit);

} // namespace NodeProfileRecords

static_assert(sizeof(_InitNode4) == 37742, "four-port node record");
static_assert(sizeof(_InitNode2) == 18988, "two-port node record");
// 44 bytes of numbers, 13 of activeProfile and 4 of outputTimeSecs make 61; without the last
// member it is 57.
static_assert(sizeof(_GlobInit) == 61, "global record");
// Version 6 adds a 32-bit value and a byte per port: 4 x 5 = 20 bytes, and 37742 - 20 = 37722. For
// two ports it is 10 bytes, and 18988 - 10 = 18978.
static_assert(NodeProfileRecords::InitNode4Short == 37722, "four-port node record, version 5");
static_assert(NodeProfileRecords::InitNode2Short == 18978, "two-port node record, version 5");
static_assert(NodeProfileRecords::GlobInitShort == 57, "global record, version 4");

// The message names the member, for example "_InitNode4::NodeName", so a failed build shows where
// the layout first moved. Offsets also catch what the size checks cannot, such as two members of
// equal size changing places.
#define NODE_RECORD_OFFSET(type, member, offset) \
    static_assert(offsetof(type, member) == offset, #type "::" #member)
NODE_RECORD_OFFSET(_InitNode4, NodeName, 0x0004);
NODE_RECORD_OFFSET(_InitNode4, LongName, 0x0016);
NODE_RECORD_OFFSET(_InitNode4, flags, 0x0056);
NODE_RECORD_OFFSET(_InitNode4, OEM, 0x005A);
NODE_RECORD_OFFSET(_InitNode4, inet_Address, 0x005C);
NODE_RECORD_OFFSET(_InitNode4, inet_SubnetMask, 0x007C);
NODE_RECORD_OFFSET(_InitNode4, inet_port, 0x009C);
NODE_RECORD_OFFSET(_InitNode4, SubSwitch, 0x009E);
NODE_RECORD_OFFSET(_InitNode4, portFlags, 0x00A0);
NODE_RECORD_OFFSET(_InitNode4, inPortNr, 0x00B0);
NODE_RECORD_OFFSET(_InitNode4, outPortNr, 0x00C0);
NODE_RECORD_OFFSET(_InitNode4, mergeMode, 0x00D0);
NODE_RECORD_OFFSET(_InitNode4, mergeOffset, 0x00D4);
// Four addresses of 32 bytes take 0x80, which leads from 0xE4 to 0x164 for the next member.
NODE_RECORD_OFFSET(_InitNode4, patchSourceIP_1, 0x00E4);
NODE_RECORD_OFFSET(_InitNode4, patchSourceIP_2, 0x0164);
NODE_RECORD_OFFSET(_InitNode4, secOutPortNr, 0x01E4);
NODE_RECORD_OFFSET(_InitNode4, ipMergeBackupTime, 0x01F4);
NODE_RECORD_OFFSET(_InitNode4, ipRecoveryMode, 0x0204);
NODE_RECORD_OFFSET(_InitNode4, patchSource_1, 0x0208);
NODE_RECORD_OFFSET(_InitNode4, patchSource_2, 0x2208);
NODE_RECORD_OFFSET(_InitNode4, ipSourceMergeMode, 0x4208);
NODE_RECORD_OFFSET(_InitNode4, patchDmxIn, 0x4A08);
NODE_RECORD_OFFSET(_InitNode4, dmxSourceMergeMode, 0x6A08);
NODE_RECORD_OFFSET(_InitNode4, dmxMergeBackupTime, 0x7208);
NODE_RECORD_OFFSET(_InitNode4, dmxRecoveryMode, 0x7218);
NODE_RECORD_OFFSET(_InitNode4, dmxToIpBackupTime, 0x721C);
NODE_RECORD_OFFSET(_InitNode4, dmxToIpRecoveryMode, 0x722C);
NODE_RECORD_OFFSET(_InitNode4, triggerPortnr, 0x7230);
NODE_RECORD_OFFSET(_InitNode4, triggerMode, 0x7234);
NODE_RECORD_OFFSET(_InitNode4, customOutputTrigger, 0x7235);
NODE_RECORD_OFFSET(_InitNode4, recoveryTrigger, 0x9235);
NODE_RECORD_OFFSET(_InitNode4, portLegend, 0x9239);
NODE_RECORD_OFFSET(_InitNode4, portUnicastIP, 0x927D);
NODE_RECORD_OFFSET(_InitNode4, inputPriority, 0x92FD);
NODE_RECORD_OFFSET(_InitNode4, rdmIp, 0x930D);
NODE_RECORD_OFFSET(_InitNode4, trigIp, 0x932D);
NODE_RECORD_OFFSET(_InitNode4, protocolIn, 0x934D);
NODE_RECORD_OFFSET(_InitNode4, protocolOutS1, 0x9351);
NODE_RECORD_OFFSET(_InitNode4, protocolOutS2, 0x9355);
NODE_RECORD_OFFSET(_InitNode4, triggerProtocol, 0x9359);
// 0x935A is 37722, the length of the short form, so this line and InitNode4Short have to change
// together.
NODE_RECORD_OFFSET(_InitNode4, backupSnapshotTimeOut, 0x935A);
NODE_RECORD_OFFSET(_InitNode4, backupSnapshot, 0x936A);
// The two-port checks start here because everything up to the start of portFlags has the same size
// for any P and is covered by the four-port checks.
NODE_RECORD_OFFSET(_InitNode2, inPortNr, 0x00A8);
NODE_RECORD_OFFSET(_InitNode2, outPortNr, 0x00B0);
NODE_RECORD_OFFSET(_InitNode2, mergeMode, 0x00B8);
NODE_RECORD_OFFSET(_InitNode2, mergeOffset, 0x00BA);
NODE_RECORD_OFFSET(_InitNode2, patchSourceIP_1, 0x00C2);
NODE_RECORD_OFFSET(_InitNode2, patchSourceIP_2, 0x0102);
NODE_RECORD_OFFSET(_InitNode2, secOutPortNr, 0x0142);
NODE_RECORD_OFFSET(_InitNode2, ipMergeBackupTime, 0x014A);
NODE_RECORD_OFFSET(_InitNode2, ipRecoveryMode, 0x0152);
NODE_RECORD_OFFSET(_InitNode2, patchSource_1, 0x0154);
NODE_RECORD_OFFSET(_InitNode2, patchSource_2, 0x1154);
NODE_RECORD_OFFSET(_InitNode2, ipSourceMergeMode, 0x2154);
NODE_RECORD_OFFSET(_InitNode2, patchDmxIn, 0x2554);
NODE_RECORD_OFFSET(_InitNode2, dmxSourceMergeMode, 0x3554);
NODE_RECORD_OFFSET(_InitNode2, dmxMergeBackupTime, 0x3954);
NODE_RECORD_OFFSET(_InitNode2, dmxRecoveryMode, 0x395C);
NODE_RECORD_OFFSET(_InitNode2, dmxToIpBackupTime, 0x395E);
NODE_RECORD_OFFSET(_InitNode2, dmxToIpRecoveryMode, 0x3966);
NODE_RECORD_OFFSET(_InitNode2, triggerPortnr, 0x3968);
NODE_RECORD_OFFSET(_InitNode2, triggerMode, 0x396C);
NODE_RECORD_OFFSET(_InitNode2, customOutputTrigger, 0x396D);
NODE_RECORD_OFFSET(_InitNode2, recoveryTrigger, 0x496D);
NODE_RECORD_OFFSET(_InitNode2, portLegend, 0x4971);
NODE_RECORD_OFFSET(_InitNode2, portUnicastIP, 0x4993);
NODE_RECORD_OFFSET(_InitNode2, inputPriority, 0x49D3);
NODE_RECORD_OFFSET(_InitNode2, rdmIp, 0x49DB);
NODE_RECORD_OFFSET(_InitNode2, trigIp, 0x49FB);
NODE_RECORD_OFFSET(_InitNode2, protocolIn, 0x4A1B);
// The two output protocol arrays are covered indirectly: three arrays of two bytes lead from
// 0x4A1B to 0x4A21.
NODE_RECORD_OFFSET(_InitNode2, triggerProtocol, 0x4A21);
NODE_RECORD_OFFSET(_InitNode2, backupSnapshotTimeOut, 0x4A22);
NODE_RECORD_OFFSET(_InitNode2, backupSnapshot, 0x4A2A);
NODE_RECORD_OFFSET(_GlobInit, activeProfile, 44);
NODE_RECORD_OFFSET(_GlobInit, outputTimeSecs, 57);
#undef NODE_RECORD_OFFSET
