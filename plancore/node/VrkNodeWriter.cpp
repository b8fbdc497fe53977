/*
 * Turns a node model into a packed archive of fixed-layout binary records, and compares two such
 * archives entry by entry. The entries go in by a fixed order: profile name, one or two node
 * records, then global settings; the comparison finds them again by that position. A node record
 * is zeroed, filled port by port into four slots and then given its device settings; a two-port
 * model takes the same path and is narrowed at the end. The record buffers and the lowest universe
 * are members shared by these steps, so SubSwitch has to be taken from one record's result before
 * the next record is begun.
 */
#include "VrkNodeWriter.h"

#include "DmxPort.h"
#include "ExportText.h"
#include "NodeInfo.h"
#include "NodeLog.h"
#include "NodeModel.h"
#include "NodePort.h"
#include "Profile.h"
#include "ProfileExport.h"
#include "Project.h"
#include "SoftPatchModel.h"
#include "TarGZip.h"
#include "TreeModel.h"

#include <QDebug>
#include <QHash>
#include <QVersionNumber>

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

using namespace NodeProfileRecords;

namespace {

// Ports 1-4 and 5-8 each fill one node record.
constexpr int Slots = 4;
// Stands in the backup time fields until a soft patch or an input port supplies its own value.
constexpr quint32 DefaultBackupTime = 400;
// Addresses are stored as text. This one fills both patch source addresses by default, and as a
// trigger address it keeps TriggerAddressFlag from being set.
const QByteArray NoAddress = QByteArrayLiteral("0.0.0.0");
// Written to the unicast field of merging and output ports, and of inputs that use sACN, in place
// of an address set on the port.
const QByteArray BroadcastAddress = QByteArrayLiteral("2.255.255.255");
const QString EntryPrefix = QStringLiteral("data_transfer/");

// portFlags bits.
enum PortFlag : quint32 {
    // Set for merging, input and reroute ports; a plain output port goes without it.
    TakesData = 0x00000001,
    // Goes together with mergeMode[slot], which holds the kind of merge.
    IpMerge = 0x00000002,
    Enabled = 0x00000010,
    OutputZero = 0x00000020,
    OutputNormal = 0x00000040,
    InputNormal = 0x00000080,
    InputMerge = 0x00000100,
    // A merging port gets one of these four, chosen from its mode. On output and reroute ports,
    // HTP or LTP can come from the output soft patch instead.
    MergeHtp = 0x00000200,
    MergeLtp = 0x00000400,
    MergeBackup = 0x00000800,
    MergeCustom = 0x00001000,
    Reroute = 0x00020000,
    Rdm = 0x00040000,
    // Set only on an output port that gets Rdm as well; the same holds for RdmInterweave.
    RdmDiscovery = 0x02000000,
    RdmInterweave = 0x20000000,
    OutputSynced = 0x40000000,
};
// These two are bits of the record-wide flags field, not of portFlags.
constexpr quint32 TriggerEnabledFlag = 0x1;
constexpr quint32 TriggerAddressFlag = 0x80;

// The position of a text in its table is the code stored in the record. Unknown text gives 0, the
// same as the table's first entry, so callers can't tell the two apart.
int codeOf(const QStringList& table, const QString& text)
{
    const int index = table.indexOf(text);
    return index < 0 ? 0 : index;
}

// Channel rows are read thousands of times per archive: plain digits are
// converted here, anything else as QString does (the benchmark's node
// archive against zlib measures this; the writer tests cover both paths).
bool plainDigits(const QString& text, quint32* value)
{
    // Nine digits reach at most 999999999, which fits in 32 bits, so the loop needs no overflow
    // check. Longer text such as 4294967295 is left to QString.
    const int size = text.size();
    if (size == 0 || size > 9)
        return false;
    const QChar* c = text.constData();
    // Built up in a local, so the caller's value stays untouched when a later character is
    // rejected.
    quint32 result = 0;
    for (int i = 0; i < size; ++i) {
        // Narrowing to ushort turns a character below '0' into a large number: a space gives 32 -
        // 48 = -16, stored as 65520. One comparison therefore rejects characters on both sides of
        // the digits.
        const ushort digit = c[i].unicode() - '0';
        if (digit > 9)
            return false;
        result = result * 10 + digit;
    }
    *value = result;
    return true;
}

// Text that is no number, or a number beyond 32 bits, gives 0 and so looks the same as a real 0.
quint32 numberOf(const QString& text)
{
    quint32 value = 0;
    if (plainDigits(text, &value))
        return value;
    bool ok = false;
    const uint parsed = text.toUInt(&ok);
    return ok ? parsed : 0;
}

// A channel 0-512 as text; "-" and anything else gives 0.
quint32 channelOf(const QString& text)
{
    quint32 value = 0;
    // 512 is returned as it is; 513 gives 0 at once, without trying the slower conversion.
    if (plainDigits(text, &value))
        return value <= quint32(Channels) ? value : 0;
    bool ok = false;
    const int parsed = text.toInt(&ok);
    return ok && parsed >= 0 && parsed <= Channels ? quint32(parsed) : 0;
}

// The channel merge code of a row's mode text, -1 for none.
int channelMergeCode(const QString& mode)
{
    // Built on the first call and kept, because this lookup runs for each channel row; the codes
    // are the positions in customMergeMode, so "HTP" gives 1.
    static const QHash<QString, int> codes = [] {
        QHash<QString, int> table;
        for (int i = 0; i < VrkNodeWriter::customMergeMode.size(); ++i)
            table.insert(VrkNodeWriter::customMergeMode.at(i), i);
        return table;
    }();
    return codes.value(mode, -1);
}

// Clears the whole field first, so no bytes of an earlier value remain after a shorter one. Input
// as long as the field leaves no room for a closing zero; a caller that needs one has to pass
// fewer bytes than the field holds.
void putBytes(char* field, int fieldSize, const QByteArray& bytes)
{
    std::memset(field, 0, size_t(fieldSize));
    std::memcpy(field, bytes.constData(), size_t(qMin(bytes.size(), fieldSize)));
}

void putUtf8(char* field, int fieldSize, const QString& text, int maxBytes)
{
    putBytes(field, fieldSize, ExportText::utf8Prefix(text, maxBytes));
}

// Latin-1 uses one byte per character, so cutting after maxBytes can't split a character.
void putLatin1(char* field, int fieldSize, const QString& text, int maxBytes)
{
    putBytes(field, fieldSize, text.toLatin1().left(maxBytes));
}

// Accepts a null tree, so callers can pass a port's soft patch without checking it and test only
// the result.
const SoftPatchModel* patchOf(const TreeModel* tree)
{
    return tree ? tree->get_softPatchModel() : nullptr;
}

// A soft patch from elsewhere may hold more rows than the record has channels.
int rowsOf(const SoftPatchModel* patch)
{
    return patch && patch->get_port() ? qMin(patch->get_port()->count(), Channels) : 0;
}

// Changes just the given bits and keeps the others. The flags of a slot are gathered over several
// calls, which relies on writeInitNode4 having zeroed the record.
void setFlag(_InitNode4& record, int slot, quint32 flag, bool on = true)
{
    if (on)
        record.portFlags[slot] |= flag;
    else
        record.portFlags[slot] &= ~flag;
}

// Gives 1 for sACN and 0 for ArtNet, matching the positions in triggerProtocol, which
// writeOutputPatch uses for the same record fields. Any other name is logged after the prefix in
// what and also becomes 0.
quint32 protocolCode(const QString& protocol, const char* what)
{
    if (protocol == QLatin1String("sACN"))
        return 1;
    if (protocol != QLatin1String("ArtNet"))
        qCDebug(lcNode).noquote() << QString::fromLatin1(what) + protocol;
    return 0;
}

// "Disabled" clears both bits, while HTP and LTP set their own bit without clearing the other. A
// null patch or an unknown mode leaves the flags as they were. Running it twice with the same
// patch changes nothing more, which happens for a reroute port with a custom merge.
void applyInputMergeMode(_InitNode4& record, int slot, const SoftPatchModel* patch)
{
    if (!patch)
        return;
    const QString mode = patch->get_inputMergeMode();
    if (mode == QLatin1String("Disabled")) {
        setFlag(record, slot, MergeHtp | MergeLtp, false);
    } else if (mode == QLatin1String("HTP")) {
        setFlag(record, slot, MergeHtp);
    } else if (mode == QLatin1String("LTP")) {
        setFlag(record, slot, MergeLtp);
    } else {
        qCDebug(lcNode) << "bad merge mode" << mode;
    }
}

// Cuts at the first zero byte; bytes without one come back whole.
QByteArray zeroTerminated(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return end < 0 ? bytes : bytes.left(end);
}

} // namespace

// The position is the stored code and here equals the minutes: "5 Minutes" is entry 5, and 0 means
// continuous output. Reordering any of these tables changes what is written to the records.
const QStringList VrkNodeWriter::dmxOutputTimeValues = {
    "Continuously", "1 Minute",  "2 Minutes", "3 Minutes", "4 Minutes", "5 Minutes",
    "6 Minutes",    "7 Minutes", "8 Minutes", "9 Minutes", "10 Minutes",
};
// Paired by position with output_time_choices, so both need the same 14 entries in the same order.
const QStringList VrkNodeWriter::dmxOutputTimeSecondsValues = {
    "Continuously", "1 Second",  "2 Seconds", "3 Seconds", "1 Minute",  "2 Minutes", "3 Minutes",
    "4 Minutes",    "5 Minutes", "6 Minutes", "7 Minutes", "8 Minutes", "9 Minutes", "10 Minutes",
};
// The codes combine like bits: 1 is warnings, 2 is errors and 3 is both.
const QStringList VrkNodeWriter::verboseLevel = {
    "No Warnings, No Errors", "Show Warnings", "Show Errors", "Show Warnings + Errors",
};
const QStringList VrkNodeWriter::triggerMode = {"Disabled", "DMX", "UDP", "DMX/UDP"};
// Also supplies the protocol codes of the two sources in a custom output patch, not just the
// trigger's.
const QStringList VrkNodeWriter::triggerProtocol = {"ArtNet", "sACN", "RTTrPL"};
const QStringList VrkNodeWriter::lockMode = {"No Lock", "Auto Lock", "Code Protected"};
// writePort switches on these positions as plain numbers and stores 3 for an input's "Backup"
// merge, so a change of order has to be made there too.
const QStringList VrkNodeWriter::mergeMode = {"HTP", "LTP", "Custom", "Backup"};
// Channel merge codes by position, looked up through channelMergeCode.
const QStringList VrkNodeWriter::customMergeMode = {
    "Zero",      "HTP",       "LTP",    "S1 Only",   "S2 Only",   "S1 Backup",  "S2 Backup",
    "S2 Pick-up", "X-Fade",   "HTP Limit", "LTP Limit", "HTP Master", "LTP Master",
};
// Seconds for each entry of dmxOutputTimeSecondsValues: "4 Minutes" is entry 7, and entry 7 here
// is 240.
const int VrkNodeWriter::output_time_choices[14] = {0, 1, 2, 3, 60, 120, 180, 240, 300, 360, 420, 480, 540, 600};

// The node records hold several per-channel tables for each slot, so they live on the heap and are
// reused from one archive to the next. Two writes running at once on the same object would
// overwrite each other's records.
VrkNodeWriter::VrkNodeWriter(QObject* parent)
    : QObject(parent)
    , m_first(std::make_unique<_InitNode4>())
    , m_second(std::make_unique<_InitNode4>())
    , m_twoPort(std::make_unique<_InitNode2>())
{
}

// Defined here, where the record types are complete, as unique_ptr needs in order to delete them.
VrkNodeWriter::~VrkNodeWriter() = default;

// Chooses between the short and the long record layout by the model's version: up to and including
// 4.2.0 is short, 4.2.1 is already long. The model must not be null.
quint32 VrkNodeWriter::nodeVersion(const NodeModel* model)
{
    // Normalizing drops trailing zeros on both sides. Without it 4.2 and 4.2.0 would compare as
    // different, and a model at 4.2.0 would rank above a limit of 4.2.
    static const QVersionNumber last = QVersionNumber(4, 2, 0).normalized();
    return model->get_version().normalized() <= last ? NodeVersionShort : NodeVersionLong;
}

// Follows the node version, so the node and global records of one archive are both short or both
// long.
quint32 VrkNodeWriter::globalVersion(const NodeModel* model)
{
    return nodeVersion(model) == NodeVersionShort ? GlobalVersionShort : GlobalVersionLong;
}

// Succeeds only if the archive could be created, every step of writeEntries succeeded and the
// archive closed without error.
bool VrkNodeWriter::writeArchive(const QString& path, const NodeModel* model, const QString& profileName,
                                 const std::optional<QString>& containingFolder)
{
    TarGZip packer;
    if (!packer.create(path, containingFolder))
        return false;
    const bool entries = writeEntries(packer, model, profileName);
    // close stands first in the condition so that it runs even when an entry failed; the other way
    // round, a failed entry would leave the archive unclosed here.
    const bool written = packer.close() && entries;
    if (written)
        qCDebug(lcNode).noquote() << "Profile written " + profileName;
    else
        qWarning().noquote() << "Profile not written:" << path;
    return written;
}

bool VrkNodeWriter::writeEntries(TarGZip& packer, const NodeModel* model, const QString& profileName)
{
    // The gZip methods use the model and its port list without checking them again, so this test
    // has to come first.
    if (!model || !model->get_portModel()) {
        qCDebug(lcNode) << "No profile ";
        return false;
    }
    // The three results are collected before they are combined, so a failed entry doesn't stop the
    // later ones from being tried. The order of the calls is the order compareArchives expects:
    // name at 0, node records from 1, global settings last.
    const bool name = gZipName(packer, profileName);
    const bool nodes = gZipInitNode(packer, model);
    const bool global = gZipGlobalSet(packer, model, profileName);
    return name && nodes && global;
}

// Adds the name as a record of NameRecordSize bytes, whatever its real length, with zeros after
// the text. compareName insists on exactly that size.
bool VrkNodeWriter::gZipName(TarGZip& packer, const QString& profileName)
{
    // One byte larger than what is written, so even a name that fills the record is followed by a
    // zero in memory.
    char name[NameRecordSize + 1] = {};
    // Limited by characters, then by encoded bytes, since one character can take several bytes in
    // UTF-8. The second limit is what keeps the copy below inside the buffer. A zero inside the
    // name ends it, leaving nothing but zeros behind it.
    const QByteArray bytes = zeroTerminated(ExportText::utf8Prefix(ExportText::cutCharacters(profileName, NameRecordSize), NameRecordSize));
    std::memcpy(name, bytes.constData(), size_t(bytes.size()));
    return packer.addFile(EntryPrefix + QStringLiteral("name"), name, NameRecordSize) == NameRecordSize;
}

// Adds one node record for two or four ports and two for eight. Another port count is logged and
// adds no node entry, but doesn't count as a failure.
bool VrkNodeWriter::gZipInitNode(TarGZip& packer, const NodeModel* model)
{
    const int ports = model->get_portModel()->count();
    // Both layouts share one struct: a short record is its first InitNode4Short bytes, and the
    // fields beyond are simply not written.
    const int length = nodeVersion(model) == NodeVersionShort ? InitNode4Short : InitNode4Long;
    _InitNode4* first = m_first.get();
    // An entry counts as added only when the packer reports the full size.
    const auto add = [&packer](const QString& entry, const void* record, int size) {
        return packer.addFile(EntryPrefix + entry, static_cast<const char*>(record), size) == size;
    };
    switch (ports) {
    case 4:
    case 8: {
        writeInitNode4(*first, model, true);
        // Has to follow writeInitNode4, which works out the lowest universe of these ports. With
        // universes 35 and 40 the lowest is 35, and 35 >> 4 gives 2. If no port supplied a
        // universe, the value is still 255 and the result is 15.
        first->SubSwitch = m_lowestUniverse >> 4;
        if (!add(QStringLiteral("initNode1"), first, length))
            return false;
        if (ports == 4)
            return true;
        _InitNode4* second = m_second.get();
        // Resets the lowest universe, so the second record gets a SubSwitch from ports 5-8 alone.
        writeInitNode4(*second, model, false);
        second->SubSwitch = m_lowestUniverse >> 4;
        return add(QStringLiteral("initNode2"), second, length);
    }
    case 2: {
        writeInitNode4(*first, model, true);
        // Set before the conversion, because convertInitNode4To2 copies SubSwitch along with the
        // other fields.
        first->SubSwitch = m_lowestUniverse >> 4;
        _InitNode2* twoPort = m_twoPort.get();
        convertInitNode4To2(*twoPort, *first);
        return add(QStringLiteral("initNode1"), twoPort,
                   nodeVersion(model) == NodeVersionShort ? InitNode2Short : InitNode2Long);
    }
    default:
        qCDebug(lcNode) << "Incorrect number of ports :" << ports;
        return true;
    }
}

bool VrkNodeWriter::gZipGlobalSet(TarGZip& packer, const NodeModel* model, const QString& profileName)
{
    _GlobInit record;
    writeGlobalSet(record, model, profileName);
    // The length comes from the version just written into the record, so the two can't disagree;
    // compareArchives derives it in the same way.
    const int length = record.GlobalVersion > GlobalVersionShort ? GlobInitLong : GlobInitShort;
    return packer.addFile(EntryPrefix + QStringLiteral("globalSet"), reinterpret_cast<const char*>(&record), length)
        == length;
}

// Fills one node record from the whole port list or, with eight ports, from the half that
// firstHalf selects. Besides the record it leaves the lowest universe of those ports in
// m_lowestUniverse for the caller.
void VrkNodeWriter::writeInitNode4(_InitNode4& record, const NodeModel* model, bool firstHalf)
{
    if (!model) {
        qCDebug(lcNode) << "No profile ";
        return;
    }
    // Later steps depend on this: flags are added with OR, and fields that a port's direction
    // doesn't use are left alone and must read as zero. It also removes what the previous archive
    // left in the reused buffer.
    std::memset(&record, 0, sizeof record);
    record.NodeVersion = nodeVersion(model);
    // Starts above any value takeUniverse accepts, so the first universe from 0 to 254 replaces
    // it.
    m_lowestUniverse = 255;

    const auto* list = model->get_portModel();
    const int ports = list->count();
    int from = 0;
    int count = 0;
    if (ports == 4 || ports == 2) {
        count = ports;
    } else if (ports == 8) {
        // With eight ports the list positions 0-3 go into the first record and 4-7 into the
        // second.
        from = firstHalf ? 0 : Slots;
        count = Slots;
    } else {
        qCDebug(lcNode) << "Wrong number of ports :" << ports;
    }
    // With an unexpected port count, count is 0 and no port is written, though the device settings
    // still are. A null port leaves its slot zeroed.
    for (int i = from; i < from + count; ++i) {
        if (const NodePort* port = list->at(i))
            writePort(record, port);
    }
    writeDeviceSettings(record, model, firstHalf);
}

// Fills the fields that belong to the node as a whole. It adds to the flags with OR and so needs
// the record already zeroed.
void VrkNodeWriter::writeDeviceSettings(_InitNode4& record, const NodeModel* model, bool firstHalf)
{
    const int ports = model->get_portModel()->count();
    // Only an eight-port model has a second node description. With four ports or fewer the first
    // one is used, whatever firstHalf says.
    const NodeInfo* half = (firstHalf || ports <= Slots) ? model->get_firstNode() : model->get_secondNode();

    if (model->get_triggerEnabled())
        record.flags |= TriggerEnabledFlag;
    // compareArchives reads this code back to learn how many node records an archive must hold.
    switch (ports) {
    case 8: record.OEM = OemEightPort; break;
    case 4: record.OEM = OemFourPort; break;
    case 2: record.OEM = OemTwoPort; break;
    default: qCDebug(lcNode) << "Wrong number of ports: " << ports; break;
    }
    // Without a description the names and addresses stay as zeros. The length limits count bytes,
    // not characters.
    if (half) {
        putUtf8(record.NodeName, sizeof record.NodeName, half->get_shortName(), 17);
        putUtf8(record.LongName, sizeof record.LongName, half->get_longName(), 63);
        putLatin1(record.inet_Address, sizeof record.inet_Address, half->get_ipAddress(), 31);
        putLatin1(record.inet_SubnetMask, sizeof record.inet_SubnetMask, half->get_netmask(), 31);
        putLatin1(record.rdmIp, sizeof record.rdmIp, half->get_rdmController(), 31);
    }
    record.inet_port = ArtNetPort;
    // An unknown mode becomes 0, the code of "Disabled", and so also keeps the address flag below
    // from being set.
    const int trigger = codeOf(triggerMode, model->get_triggerMode());
    record.triggerMode = quint8(trigger);
    record.triggerProtocol = quint8(codeOf(triggerProtocol, model->get_triggerProtocol()));
    // Only the low 16 bits are kept: 65537 would be stored as 1.
    record.triggerPortnr = quint16(model->get_triggerUniverse() & 0xFFFF);
    record.recoveryTrigger = channelOf(model->get_recoverChannel());
    putLatin1(record.trigIp, sizeof record.trigIp, model->get_triggerIpAddress(), 31);
    // Compares the text as stored in the record, so trigIp has to be filled first. The flag needs
    // both an active trigger and an address other than 0.0.0.0.
    if (trigger != 0 && qstrncmp(record.trigIp, NoAddress.constData(), 31) != 0)
        record.flags |= TriggerAddressFlag;
}

// Keeps the smallest universe seen since writeInitNode4 reset it. Negative numbers are ignored. A
// number is stored only if it is below the current value, so it is at most 254 and the narrowing
// to quint8 loses nothing.
void VrkNodeWriter::takeUniverse(int universe)
{
    if (universe >= 0 && universe < m_lowestUniverse)
        m_lowestUniverse = quint8(universe);
}

// Copies the output soft patch into the slot's channel cells. Null rows, and channels past the end
// of the patch, keep the zeros from writeInitNode4.
void VrkNodeWriter::writePatchRows(_InitNode4& record, int slot, const SoftPatchModel* patch)
{
    const int rows = rowsOf(patch);
    for (int c = 0; c < rows; ++c) {
        const DmxPort* row = patch->get_port()->at(c);
        if (!row)
            continue;
        record.patchSource_1[slot][c] = numberOf(row->source1Text());
        record.patchSource_2[slot][c] = numberOf(row->source2Text());
        // A text without a code gives -1, which must not reach an unsigned byte, where it would
        // become 255; it is raised to 0, the code of "Zero".
        record.ipSourceMergeMode[slot][c] = quint8(qMax(channelMergeCode(row->modeText()), 0));
        record.customOutputTrigger[slot][c] = channelOf(row->triggerText());
    }
}

// Writes one port into its slot in two passes: defaults and channel cells first, then the fields
// of its role, which replace some of those defaults. Merging is tested before the direction, so a
// merging port is written as such whatever its direction says.
void VrkNodeWriter::writePort(_InitNode4& record, const NodePort* port)
{
    if (!port)
        return;
    // Port numbers start at 1. A port numbered 0 would give (0 - 1) % 4 = -1 and write in front of
    // the arrays.
    if (port->get_port() < 1) {
        qWarning() << "Port number" << port->get_port() << "is not written";
        return;
    }
    // The slot follows from the port's number, not from its place in the list: port 6 gives (6 -
    // 1) % 4 = 1, the second slot of the second record.
    const int slot = (port->get_port() - 1) % Slots;

    putUtf8(record.portLegend[slot], sizeof record.portLegend[slot], port->get_legend(), 16);
    // Both default writers have to run before the role is handled, or they would undo the values
    // set there, such as the merge offset and backup times.
    writeOutputPatchDefaults(record, port);
    writeInputPatchDefaults(record, port);
    record.dmxMergeBackupTime[slot] = DefaultBackupTime;
    record.dmxRecoveryMode[slot] = 0;
    if (port->get_mode() != QLatin1String("Disabled"))
        setFlag(record, slot, Enabled);

    const QString direction = port->get_direction();
    if (port->get_isMerge()) {
        // Enabled is set here regardless of the mode, which for a merging port names the kind of
        // merge.
        setFlag(record, slot, TakesData | Enabled);
        putBytes(record.portUnicastIP[slot], sizeof record.portUnicastIP[slot], BroadcastAddress);
        record.inPortNr[slot] = quint32(port->get_universe());
        takeUniverse(port->get_universe());
        record.mergeOffset[slot] = quint32(port->get_dmxChannelOffset());
        // The cases are positions in mergeMode. Position 0, "HTP", and unknown text both end in
        // the default. Custom and Backup also need channel cells from the input soft patch, which
        // writeInputPatch spreads over two slots.
        switch (codeOf(mergeMode, port->get_mode())) {
        case 1: setFlag(record, slot, MergeLtp); break;
        case 2: setFlag(record, slot, MergeCustom); writeInputPatch(record, port); break;
        case 3: setFlag(record, slot, MergeBackup); writeInputPatch(record, port); break;
        default: setFlag(record, slot, MergeHtp); break;
        }
        record.inputPriority[slot] = quint32(port->get_priority());
        if (port->get_rdmEnabled())
            setFlag(record, slot, Rdm);
    } else if (direction == QLatin1String("Input")) {
        setFlag(record, slot, TakesData);
        record.protocolIn[slot] = 0;
        record.protocolOutS1[slot] = 0;
        record.protocolOutS2[slot] = 0;
        record.protocolIn[slot] = quint8(protocolCode(port->get_protocol(), "Unrecognized protocol: "));
        record.inPortNr[slot] = quint32(port->get_universe());
        takeUniverse(port->get_universe());
        record.dmxToIpBackupTime[slot] = quint32(port->get_inputNetworkBackup());
        // The recovery fields are inverted: 0 means recovery is on and 1 means it is off.
        record.dmxToIpRecoveryMode[slot] = port->get_inputNetworkRecover() ? 0 : 1;
        if (port->get_mode() == QLatin1String("Normal"))
            setFlag(record, slot, InputNormal);
        else if (port->get_mode() == QLatin1String("Merge"))
            setFlag(record, slot, InputMerge);
        record.inputPriority[slot] = quint32(port->get_priority());
        // "Backup" is the only IP merge handled for an input; 3 is its position in mergeMode. Time
        // and recovery come from the input soft patch if there is one, otherwise the defaults set
        // above remain.
        if (port->get_ipMerge() == QLatin1String("Backup")) {
            setFlag(record, slot, IpMerge);
            record.mergeMode[slot] = 3;
            if (const SoftPatchModel* input = patchOf(port->get_softpatchInput())) {
                record.dmxMergeBackupTime[slot] = quint32(input->get_backupTime());
                record.dmxRecoveryMode[slot] = input->get_autoRecoverEnabled() ? 0 : 1;
            }
        }
        putBytes(record.portUnicastIP[slot], sizeof record.portUnicastIP[slot],
                 port->get_protocol() == QLatin1String("sACN") ? BroadcastAddress
                                                               : ExportText::utf8Prefix(port->get_unicastIp(), 31));
        if (port->get_rdmEnabled())
            setFlag(record, slot, Rdm);
    } else if (direction == QLatin1String("Output")) {
        const quint8 protocol = quint8(protocolCode(port->get_protocol(), "Unrecognized protocol: "));
        record.protocolOutS1[slot] = protocol;
        // Both sources start with the port's own protocol. A custom IP merge replaces them with
        // the protocols of the soft patch, so writeOutputMode has to come later.
        record.protocolOutS2[slot] = protocol;
        record.backupSnapshotTimeOut[slot] = quint32(port->get_backupSnapshotTimeOut());
        record.backupSnapshot[slot] = quint8(port->get_backupSnapshot() & 0xFF);
        record.outPortNr[slot] = quint32(port->get_universe());
        takeUniverse(port->get_universe());
        writeOutputMode(record, slot, port);
        putBytes(record.portUnicastIP[slot], sizeof record.portUnicastIP[slot], BroadcastAddress);
        // Discovery and interweave are looked at only when RDM itself is on, so their bits don't
        // appear without Rdm.
        if (port->get_rdmEnabled()) {
            setFlag(record, slot, Rdm);
            if (port->get_adEnabled())
                setFlag(record, slot, RdmDiscovery);
            if (port->get_iwEnabled())
                setFlag(record, slot, RdmInterweave);
        }
        record.inputPriority[slot] = quint32(port->get_priority());
    } else if (direction == QLatin1String("Reroute")) {
        // A reroute port joins two ports in one slot: the output side comes from the port itself,
        // the input side from the port that get_reroute returns. Only the receiving port's
        // universe counts towards the lowest one.
        setFlag(record, slot, TakesData | Reroute);
        const quint8 protocol = quint8(protocolCode(port->get_protocol(), "Unrecognized protocol: "));
        record.protocolOutS1[slot] = protocol;
        record.protocolOutS2[slot] = protocol;
        record.outPortNr[slot] = quint32(port->get_universe());
        const NodePort* receiving = port->get_reroute();
        // Without a receiving port the input protocol, universe and priority stay zero, and the
        // unicast field stays empty.
        if (receiving) {
            record.protocolIn[slot] =
                quint8(protocolCode(receiving->get_protocol(), "Unrecognized reroute in protocol: "));
            record.backupSnapshotTimeOut[slot] = quint32(receiving->get_backupSnapshotTimeOut());
            record.backupSnapshot[slot] = quint8(receiving->get_backupSnapshot() & 0xFF);
            record.inPortNr[slot] = quint32(receiving->get_universe());
            takeUniverse(receiving->get_universe());
            record.inputPriority[slot] = quint32(receiving->get_priority());
        }
        writeOutputMode(record, slot, port);
        // Applies the HTP or LTP choice of the output patch even when the IP merge isn't "Custom",
        // the one case in which writeOutputMode does this itself.
        applyInputMergeMode(record, slot, patchOf(port->get_softpatchOutput()));
        if (receiving) {
            putBytes(record.portUnicastIP[slot], sizeof record.portUnicastIP[slot],
                     receiving->get_protocol() == QLatin1String("sACN")
                         ? BroadcastAddress
                         : ExportText::utf8Prefix(receiving->get_unicastIp(), 31));
            if (receiving->get_rdmEnabled())
                setFlag(record, slot, Rdm);
        }
    } else {
        qCDebug(lcNode).noquote() << "Direction not recognized: " + direction;
    }
}

// Turns the port's mode into output flags, then adds the IP merge. "Disabled" and "Zero" return
// early, so those modes set no IP merge.
void VrkNodeWriter::writeOutputMode(_InitNode4& record, int slot, const NodePort* port)
{
    const QString mode = port->get_mode();
    if (mode == QLatin1String("Disabled"))
        return;
    if (mode == QLatin1String("Zero")) {
        setFlag(record, slot, OutputZero);
        return;
    }
    if (mode == QLatin1String("Normal"))
        setFlag(record, slot, OutputNormal);
    else if (mode == QLatin1String("Synced"))
        setFlag(record, slot, OutputSynced);
    const QString ipMerge = port->get_ipMerge();
    if (ipMerge != QLatin1String("Disabled")) {
        // The code and the flag are set together. For "LTP" the code is 1; for "HTP" it is 0, so
        // the IpMerge flag alone tells that case from no merge.
        record.mergeMode[slot] = quint8(codeOf(mergeMode, ipMerge));
        setFlag(record, slot, IpMerge);
        if (ipMerge == QLatin1String("Custom"))
            writeOutputPatch(record, port);
    }
}

// Gives the slot a complete output patch whatever the port's role. The channel cells are final
// here; the addresses, backup time and recovery mode may be replaced by writeOutputPatch.
void VrkNodeWriter::writeOutputPatchDefaults(_InitNode4& record, const NodePort* port)
{
    const int slot = (port->get_port() - 1) % Slots;
    putBytes(record.patchSourceIP_1[slot], sizeof record.patchSourceIP_1[slot], NoAddress);
    putBytes(record.patchSourceIP_2[slot], sizeof record.patchSourceIP_2[slot], NoAddress);
    writePatchRows(record, slot, patchOf(port->get_softpatchOutput()));
    record.ipMergeBackupTime[slot] = DefaultBackupTime;
    record.ipRecoveryMode[slot] = 0;
}

// Fills the input side with defaults and takes each channel's first source from the input soft
// patch. For a merging port in Custom or Backup mode, writeInputPatch later replaces these cells
// with those of both sources.
void VrkNodeWriter::writeInputPatchDefaults(_InitNode4& record, const NodePort* port)
{
    const int slot = (port->get_port() - 1) % Slots;
    record.mergeOffset[slot] = 1;
    record.ipMergeBackupTime[slot] = DefaultBackupTime;
    record.dmxToIpBackupTime[slot] = DefaultBackupTime;
    const SoftPatchModel* input = patchOf(port->get_softpatchInput());
    const int rows = rowsOf(input);
    for (int c = 0; c < rows; ++c) {
        if (const DmxPort* row = input->get_port()->at(c)) {
            record.patchDmxIn[slot][c] = numberOf(row->source1Text());
            record.dmxSourceMergeMode[slot][c] = quint8(qMax(channelMergeCode(row->modeText()), 0));
        }
    }
}

// Replaces the slot's source addresses, universes, protocols and timing with those of the output
// soft patch. Used only for a custom IP merge; without a patch the values written earlier stay.
void VrkNodeWriter::writeOutputPatch(_InitNode4& record, const NodePort* port)
{
    const SoftPatchModel* patch = patchOf(port->get_softpatchOutput());
    if (!patch)
        return;
    const int slot = (port->get_port() - 1) % Slots;
    putLatin1(record.patchSourceIP_1[slot], sizeof record.patchSourceIP_1[slot], patch->get_sourceIp1(), 31);
    record.outPortNr[slot] = quint32(patch->get_universe1());
    record.protocolOutS1[slot] = quint8(codeOf(triggerProtocol, patch->get_protocol1()));
    putLatin1(record.patchSourceIP_2[slot], sizeof record.patchSourceIP_2[slot], patch->get_sourceIp2(), 31);
    record.secOutPortNr[slot] = quint32(patch->get_universe2());
    record.protocolOutS2[slot] = quint8(codeOf(triggerProtocol, patch->get_protocol2()));
    applyInputMergeMode(record, slot, patch);
    record.ipMergeBackupTime[slot] = quint32(patch->get_backupTime());
    record.ipRecoveryMode[slot] = patch->get_autoRecoverEnabled() ? 0 : 1;
    // The channel cells come from this same soft patch, and writePort has
    // written them already (writeOutputPatchDefaults).
}

// Spreads the two sources of a merging port over two slots: source 1 goes to the slot below and
// source 2 to the port's own. The slot below must have been written before, because its own
// writePort call would reset the backup time and could replace the cells. This relies on the lower
// port standing earlier in the list.
void VrkNodeWriter::writeInputPatch(_InitNode4& record, const NodePort* port)
{
    const int slot = (port->get_port() - 1) % Slots;
    // Only the second port of a pair can merge: ports 2 and 4, or 6 and 8, which are slots 1 and
    // 3. The test also keeps slot - 1 from becoming negative.
    if (slot != 1 && slot != 3) {
        qCDebug(lcNode).noquote() << "WRONG MERGE PORT " + QString::number(port->get_port());
        return;
    }
    const SoftPatchModel* input = patchOf(port->get_softpatchInput());
    if (!input)
        return;
    const int rows = rowsOf(input);
    for (int c = 0; c < rows; ++c) {
        const DmxPort* row = input->get_port()->at(c);
        if (!row)
            continue;
        record.patchDmxIn[slot - 1][c] = numberOf(row->source1Text());
        record.patchDmxIn[slot][c] = numberOf(row->source2Text());
        const int code = channelMergeCode(row->modeText());
        record.dmxSourceMergeMode[slot][c] = quint8(qMax(code, 0));
        // A row without a valid mode leaves the lower slot's code from its own patch in place,
        // while the port's own slot gets 0.
        if (code >= 0)
            record.dmxSourceMergeMode[slot - 1][c] = quint8(code);
    }
    record.dmxMergeBackupTime[slot] = quint32(input->get_backupTime());
    record.dmxMergeBackupTime[slot - 1] = quint32(input->get_backupTime());
    record.dmxRecoveryMode[slot] = input->get_autoRecoverEnabled() ? 0 : 1;
}

// Copies field by field because the per-port arrays have two slots instead of four, which moves
// the fields behind them to other offsets. A field added to the records has to be added here too,
// or it stays zero for two-port models.
void VrkNodeWriter::convertInitNode4To2(_InitNode2& two, const _InitNode4& four)
{
    std::memset(&two, 0, sizeof two);
    two.NodeVersion = four.NodeVersion;
    std::memcpy(two.NodeName, four.NodeName, sizeof two.NodeName);
    std::memcpy(two.LongName, four.LongName, sizeof two.LongName);
    two.flags = four.flags;
    two.OEM = four.OEM;
    std::memcpy(two.inet_Address, four.inet_Address, sizeof two.inet_Address);
    std::memcpy(two.inet_SubnetMask, four.inet_SubnetMask, sizeof two.inet_SubnetMask);
    two.inet_port = four.inet_port;
    two.SubSwitch = four.SubSwitch;
    two.triggerPortnr = four.triggerPortnr;
    two.triggerMode = four.triggerMode;
    two.recoveryTrigger = four.recoveryTrigger;
    std::memcpy(two.rdmIp, four.rdmIp, sizeof two.rdmIp);
    std::memcpy(two.trigIp, four.trigIp, sizeof two.trigIp);
    two.triggerProtocol = four.triggerProtocol;
    // Only slots 0 and 1 are taken; the other two of the four-port record are dropped.
    for (int s = 0; s < 2; ++s) {
        two.portFlags[s] = four.portFlags[s];
        two.inPortNr[s] = four.inPortNr[s];
        two.outPortNr[s] = four.outPortNr[s];
        two.mergeMode[s] = four.mergeMode[s];
        two.mergeOffset[s] = four.mergeOffset[s];
        std::memcpy(two.patchSourceIP_1[s], four.patchSourceIP_1[s], 32);
        std::memcpy(two.patchSourceIP_2[s], four.patchSourceIP_2[s], 32);
        two.secOutPortNr[s] = four.secOutPortNr[s];
        two.ipMergeBackupTime[s] = four.ipMergeBackupTime[s];
        two.ipRecoveryMode[s] = four.ipRecoveryMode[s];
        std::memcpy(two.patchSource_1[s], four.patchSource_1[s], sizeof two.patchSource_1[s]);
        std::memcpy(two.patchSource_2[s], four.patchSource_2[s], sizeof two.patchSource_2[s]);
        std::memcpy(two.ipSourceMergeMode[s], four.ipSourceMergeMode[s], sizeof two.ipSourceMergeMode[s]);
        std::memcpy(two.patchDmxIn[s], four.patchDmxIn[s], sizeof two.patchDmxIn[s]);
        std::memcpy(two.dmxSourceMergeMode[s], four.dmxSourceMergeMode[s], sizeof two.dmxSourceMergeMode[s]);
        two.dmxMergeBackupTime[s] = four.dmxMergeBackupTime[s];
        two.dmxRecoveryMode[s] = four.dmxRecoveryMode[s];
        two.dmxToIpBackupTime[s] = four.dmxToIpBackupTime[s];
        two.dmxToIpRecoveryMode[s] = four.dmxToIpRecoveryMode[s];
        std::memcpy(two.customOutputTrigger[s], four.customOutputTrigger[s], sizeof two.customOutputTrigger[s]);
        std::memcpy(two.portLegend[s], four.portLegend[s], 17);
        std::memcpy(two.portUnicastIP[s], four.portUnicastIP[s], 32);
        two.inputPriority[s] = four.inputPriority[s];
        two.protocolIn[s] = four.protocolIn[s];
        two.protocolOutS1[s] = four.protocolOutS1[s];
        two.protocolOutS2[s] = four.protocolOutS2[s];
        two.backupSnapshotTimeOut[s] = four.backupSnapshotTimeOut[s];
        two.backupSnapshot[s] = four.backupSnapshot[s];
    }
}

// Fills the global record, whose version also decides which of the two output time fields is used;
// the record is zeroed first, so the unused one isn't left undefined.
void VrkNodeWriter::writeGlobalSet(_GlobInit& record, const NodeModel* model, const QString& profileName)
{
    std::memset(&record, 0, sizeof record);
    record.GlobalVersion = globalVersion(model);
    record.IDNr = quint32(model->get_id());
    record.portNr = ArtNetPort;
    const int fps = model->get_dmxFramerate();
    // A frame rate outside 1-40 is stored as 0 instead of being moved to the nearest limit: 44
    // gives 0, not 40.
    record.fps = (fps >= 1 && fps <= 40) ? quint32(fps) : 0;
    record.breakTime = quint32(model->get_dmxBreak());
    record.mabTime = quint32(model->get_dmxMarkAfterBreak());
    if (record.GlobalVersion == GlobalVersionShort) {
        // The short layout stores the table position, which equals the minutes. A text in seconds,
        // such as "2 Seconds", isn't in this table and becomes 0, the same as "Continuously".
        record.outputTime = quint32(codeOf(dmxOutputTimeValues, model->get_dmxOutputTime()));
        qCDebug(lcNode) << "Output time " << record.outputTime;
    } else {
        // The long layout stores seconds: "2 Minutes" is entry 5 and gives 120. Unknown text gives
        // entry 0, so the index stays inside the array.
        record.outputTimeSecs = quint32(output_time_choices[codeOf(dmxOutputTimeSecondsValues, model->get_dmxOutputTime())]);
        qCDebug(lcNode) << "Output time seconds " << record.outputTimeSecs;
    }
    record.verboseLevel = quint32(codeOf(verboseLevel, model->get_verboseLevel()));
    record.lockMode = quint32(codeOf(lockMode, model->get_lockMode()));
    // Stored as a number, so leading zeros are lost: "0042" becomes 42.
    record.lockCode = numberOf(model->get_lockingCode());
    record.flags = model->get_backlightEnabled() ? 1 : 0;
    putUtf8(record.activeProfile, sizeof record.activeProfile, profileName, 12);
}

namespace {

// How a differing member is logged: both numbers, the left record's text, or the name alone.
enum class Show { Values, Text, Nothing };

// Describes one record field by its byte position, so a single comparison routine can serve both
// node record sizes.
struct Member
{
    const char* name;
    size_t offset;
    size_t size;
    Show show;
};

// Each record size gets its own table, since the offsets depend on the number of port slots. The
// table only steers logging: a difference in a field missing from it still makes the records
// unequal, but isn't named.
template <int P>
const std::vector<Member>& membersOf()
{
    using R = NodeProfileRecords::InitNode<P>;
#define NODE_MEMBER(name, show) Member{#name, offsetof(R, name), sizeof(R::name), Show::show}
    static const std::vector<Member> members = {
        NODE_MEMBER(NodeVersion, Values),        NODE_MEMBER(NodeName, Text),
        NODE_MEMBER(LongName, Text),             NODE_MEMBER(flags, Values),
        NODE_MEMBER(OEM, Values),                NODE_MEMBER(inet_Address, Text),
        NODE_MEMBER(inet_SubnetMask, Text),      NODE_MEMBER(inet_port, Values),
        NODE_MEMBER(SubSwitch, Values),          NODE_MEMBER(padding1, Values),
        NODE_MEMBER(portFlags, Nothing),         NODE_MEMBER(inPortNr, Nothing),
        NODE_MEMBER(outPortNr, Nothing),         NODE_MEMBER(mergeMode, Nothing),
        NODE_MEMBER(mergeOffset, Nothing),       NODE_MEMBER(patchSourceIP_1, Text),
        NODE_MEMBER(patchSourceIP_2, Text),      NODE_MEMBER(secOutPortNr, Nothing),
        NODE_MEMBER(ipMergeBackupTime, Nothing), NODE_MEMBER(ipRecoveryMode, Nothing),
        NODE_MEMBER(patchSource_1, Nothing),     NODE_MEMBER(patchSource_2, Nothing),
        NODE_MEMBER(ipSourceMergeMode, Nothing), NODE_MEMBER(patchDmxIn, Nothing),
        NODE_MEMBER(dmxSourceMergeMode, Nothing), NODE_MEMBER(dmxMergeBackupTime, Nothing),
        NODE_MEMBER(dmxRecoveryMode, Nothing),   NODE_MEMBER(dmxToIpBackupTime, Nothing),
        NODE_MEMBER(dmxToIpRecoveryMode, Nothing), NODE_MEMBER(triggerPortnr, Values),
        NODE_MEMBER(padding2, Nothing),          NODE_MEMBER(triggerMode, Values),
        NODE_MEMBER(customOutputTrigger, Nothing), NODE_MEMBER(recoveryTrigger, Values),
        NODE_MEMBER(portLegend, Text),           NODE_MEMBER(portUnicastIP, Text),
        NODE_MEMBER(inputPriority, Nothing),     NODE_MEMBER(rdmIp, Text),
        NODE_MEMBER(trigIp, Text),               NODE_MEMBER(protocolIn, Nothing),
        NODE_MEMBER(protocolOutS1, Nothing),     NODE_MEMBER(protocolOutS2, Nothing),
        NODE_MEMBER(triggerProtocol, Values),    NODE_MEMBER(backupSnapshotTimeOut, Nothing),
        NODE_MEMBER(backupSnapshot, Nothing),
    };
#undef NODE_MEMBER
    return members;
}

// Copies at most four bytes, which avoids an unaligned read and lets one- and two-byte fields be
// read too. These land in the low bytes on a little-endian machine, so the number comes out right
// there.
quint32 valueAt(const char* record, const Member& member)
{
    quint32 value = 0;
    std::memcpy(&value, record + member.offset, qMin(member.size, sizeof value));
    return value;
}

// Relies on the version being the first four bytes of a record.
quint32 versionOf(const void* record)
{
    quint32 version = 0;
    std::memcpy(&version, record, sizeof version);
    return version;
}

// Both records are whole buffers of their full size, zero past their length.
bool compareMembers(const char* left, int leftLength, const char* right, int rightLength, size_t size,
                    const std::vector<Member>& members)
{
    bool equal = true;
    // A difference in length is remembered but doesn't end the comparison, so the differing fields
    // are still logged.
    if (leftLength != rightLength) {
        qCDebug(lcNode) << "InitNodes sizes differ!" << leftLength << rightLength;
        equal = false;
    }
    // The whole struct decides the result, including any bytes no member covers; this is why both
    // buffers must be zeroed before they are filled.
    if (std::memcmp(left, right, size) == 0)
        return equal;
    qCDebug(lcNode) << "InitNode structs differ";
    for (const Member& member : members) {
        if (std::memcmp(left + member.offset, right + member.offset, member.size) == 0)
            continue;
        QStringList line{QString::fromLatin1(member.name), QStringLiteral("member differs")};
        if (member.show == Show::Values)
            line << QString::number(valueAt(left, member)) << QString::number(valueAt(right, member));
        else if (member.show == Show::Text)
            line << QString::fromUtf8(zeroTerminated(QByteArray(left + member.offset, int(member.size))));
        qCDebug(lcNode).noquote() << line.join(QLatin1Char(' '));
    }
    return false;
}

// The slot count P is deduced from the record type and selects the matching size and member table.
template <int P>
bool compareNodeRecords(const InitNode<P>* left, int leftLength, const InitNode<P>* right, int rightLength)
{
    if (!left || !right) {
        qCDebug(lcNode) << "InitNode struct is null";
        return false;
    }
    return compareMembers(reinterpret_cast<const char*>(left), leftLength, reinterpret_cast<const char*>(right),
                          rightLength, sizeof(InitNode<P>), membersOf<P>());
}

} // namespace

// Equal names of the wrong size are rejected as well; since both are equal, checking the size of
// one is enough.
bool VrkNodeWriter::compareName(const QByteArray& left, const QByteArray& right)
{
    if (left.size() == NameRecordSize && left == right)
        return true;
    qCDebug(lcNode).noquote() << "Name structs differ" << QString::fromUtf8(zeroTerminated(left))
                       << QString::fromUtf8(zeroTerminated(right));
    return false;
}

bool VrkNodeWriter::compareInitNode4(const _InitNode4* left, int leftLength, const _InitNode4* right, int rightLength)
{
    return compareNodeRecords(left, leftLength, right, rightLength);
}

bool VrkNodeWriter::compareInitNode2(const _InitNode2* left, int leftLength, const _InitNode2* right, int rightLength)
{
    return compareNodeRecords(left, leftLength, right, rightLength);
}

// Same procedure as compareMembers, with the fields listed by hand. The comparison of the whole
// struct decides; the lines below it only name what differs.
bool VrkNodeWriter::compareGlobInit(const _GlobInit* left, int leftLength, const _GlobInit* right, int rightLength)
{
    if (!left || !right) {
        qCDebug(lcNode) << "GlobInit struct is null";
        return false;
    }
    bool equal = true;
    if (leftLength != rightLength) {
        qCDebug(lcNode) << "GlobInit sizes differ!" << leftLength << rightLength;
        equal = false;
    }
    if (std::memcmp(left, right, sizeof(_GlobInit)) == 0)
        return equal;
    qCDebug(lcNode) << "GlobInit structs differ";
    const auto differs = [](quint32 a, quint32 b, const char* line) {
        if (a != b)
            qCDebug(lcNode) << line;
    };
    differs(left->GlobalVersion, right->GlobalVersion, "GlobalVersion differs");
    differs(left->IDNr, right->IDNr, "IDNr differs");
    differs(left->portNr, right->portNr, "portNr differs");
    differs(left->fps, right->fps, "fps differs");
    differs(left->breakTime, right->breakTime, "breakTime differs");
    differs(left->mabTime, right->mabTime, "mabTime differs");
    differs(left->verboseLevel, right->verboseLevel, "verboseLevel differs");
    differs(left->lockMode, right->lockMode, "lockMode differs");
    differs(left->lockCode, right->lockCode, "lockCode differs");
    differs(left->flags, right->flags, "flags differs");
    if (std::memcmp(left->activeProfile, right->activeProfile, sizeof left->activeProfile) != 0)
        qCDebug(lcNode) << "activeProfile differs";
    if (left->outputTimeSecs != right->outputTimeSecs)
        qCDebug(lcNode) << "outputTimeSecs" << "member differs" << quint32(left->outputTimeSecs)
                        << quint32(right->outputTimeSecs);
    return false;
}

// Both archives are read fully into memory. The number of node records is taken from the test
// archive's OEM code, and the reference must have the same number of entries. Once the structure
// fits, all records are compared even after a difference, so the log shows every one that differs.
bool VrkNodeWriter::compareArchives(const QString& testPath, const QString& referencePath)
{
    TarGZip test;
    TarGZip reference;
    test.open(testPath);
    reference.open(referencePath);
    const QList<QByteArray>& left = test.contents;
    const QList<QByteArray>& right = reference.contents;
    // The results of open aren't checked; an archive that yields no entries is caught here, before
    // the first entry is accessed.
    if (left.isEmpty() || right.isEmpty()) {
        qCDebug(lcNode) << "An archive is missing or empty";
        return false;
    }
    const bool name = compareName(left.at(0), right.at(0));

    quint16 oem = 0;
    // Reads the code before the record's size is known, using the four-port layout; this requires
    // OEM to lie at the same offset in the two-port record. An entry too short to hold it leaves
    // 0.
    if (left.size() > 1 && left.at(1).size() >= int(offsetof(_InitNode4, OEM) + sizeof oem))
        std::memcpy(&oem, left.at(1).constData() + offsetof(_InitNode4, OEM), sizeof oem);
    int nodeRecords = 0;
    switch (oem) {
    case OemTwoPort:
    case OemFourPort: nodeRecords = 1; break;
    case OemEightPort: nodeRecords = 2; break;
    default:
        qCDebug(lcNode) << "Unknown model : " << oem;
        return false;
    }
    // The 2 stands for the name and global entries: an eight-port archive needs 2 + 2 = 4. The
    // accesses by position below depend on this check.
    if (left.size() != nodeRecords + 2 || right.size() != nodeRecords + 2) {
        qCDebug(lcNode) << "Archives hold" << left.size() << "and" << right.size() << "entries, the model needs"
                 << nodeRecords + 2;
        return false;
    }

    // A record's length follows its own version; an entry of another length
    // than its version gives is a difference of its own.
    const auto copy = [](void* buffer, size_t size, const QByteArray& entry) {
        // Zero-fills what a short record lacks, so that whole structs can be compared, and cuts
        // off an entry longer than the struct.
        std::memset(buffer, 0, size);
        std::memcpy(buffer, entry.constData(), qMin(size, size_t(entry.size())));
    };
    bool equal = name;
    bool lengthsMatch = true;
    const auto nodeLength = [&lengthsMatch](const void* record, const QByteArray& entry, int shortLength, int longLength) {
        // Needs the record already copied, because the version is read from it. A mismatch is only
        // noted in lengthsMatch, which takes part in the result at the end.
        const int length = versionOf(record) > NodeVersionShort ? longLength : shortLength;
        lengthsMatch = lengthsMatch && entry.size() == length;
        return length;
    };
    if (oem == OemTwoPort) {
        auto a = std::make_unique<_InitNode2>();
        auto b = std::make_unique<_InitNode2>();
        copy(a.get(), sizeof *a, left.at(1));
        copy(b.get(), sizeof *b, right.at(1));
        const int la = nodeLength(a.get(), left.at(1), InitNode2Short, InitNode2Long);
        const int lb = nodeLength(b.get(), right.at(1), InitNode2Short, InitNode2Long);
        // The comparison stands before && so that it runs, and logs its differences, even if equal
        // is already false.
        equal = compareInitNode2(a.get(), la, b.get(), lb) && equal;
    } else {
        for (int i = 1; i <= nodeRecords; ++i) {
            auto a = std::make_unique<_InitNode4>();
            auto b = std::make_unique<_InitNode4>();
            copy(a.get(), sizeof *a, left.at(i));
            copy(b.get(), sizeof *b, right.at(i));
            const int la = nodeLength(a.get(), left.at(i), InitNode4Short, InitNode4Long);
            const int lb = nodeLength(b.get(), right.at(i), InitNode4Short, InitNode4Long);
            equal = compareInitNode4(a.get(), la, b.get(), lb) && equal;
        }
    }
    _GlobInit ga;
    _GlobInit gb;
    const QByteArray& leftGlobal = left.at(nodeRecords + 1);
    const QByteArray& rightGlobal = right.at(nodeRecords + 1);
    copy(&ga, sizeof ga, leftGlobal);
    copy(&gb, sizeof gb, rightGlobal);
    const int la = ga.GlobalVersion > GlobalVersionShort ? GlobInitLong : GlobInitShort;
    const int lb = gb.GlobalVersion > GlobalVersionShort ? GlobInitLong : GlobInitShort;
    lengthsMatch = lengthsMatch && leftGlobal.size() == la && rightGlobal.size() == lb;
    equal = compareGlobInit(&ga, la, &gb, lb) && equal;
    if (!lengthsMatch)
        qCDebug(lcNode) << "An entry's length does not match its record version";
    return equal && lengthsMatch;
}

// Writes the archive for a profile. The profile and project are used directly only after
// preparePath has returned a path; an empty path ends the call.
bool VrkNodeWriter::writeNodeProfile(Profile* profile, Project* project)
{
    const QString path = ProfileExport::preparePath(profile, project, true);
    if (path.isEmpty())
        return false;
    // The cast gives null for a missing device model as well as for one of another type. In both
    // cases no archive is written, and removeEarlierExport gets the path and the reason.
    const auto* model = qobject_cast<const NodeModel*>(profile->get_deviceModel());
    if (!model) {
        ProfileExport::removeEarlierExport(project, path,
                                           QStringLiteral("profile %1 has no node model").arg(profile->get_name()));
        return false;
    }
    return writeArchive(path, model, profile->get_name(), project->resolvedFolder());
}

// Compares an archive already at the profile's path with its reference and doesn't call
// writeArchive itself, so the profile has to be written first.
bool VrkNodeWriter::checkNodeProfile(Profile* profile, Project* project)
{
    // Checked here because the log line below already reads the profile's name, before preparePath
    // is reached.
    if (!profile || !project)
        return false;
    qCDebug(lcNode).noquote() << "check Node Profile: " + ExportText::cutCharacters(profile->get_name(), 16);
    const QString path = ProfileExport::preparePath(profile, project, true);
    if (path.isEmpty())
        return false;
    return compareArchives(path, ProfileExport::referencePath(project, path));
}
