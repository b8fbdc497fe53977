/*
 * Holds the state of one DMX outlet and renders it as a device-tree row: column 0 is the number
 * and name with an icon, column 1 a text summary. The setters only store and emit nothing; data()
 * computes text and icon from the current fields on every call, so there is no cached text to
 * refresh. The flag word selects one of three forms, output, reroute or input, and with it which
 * universe and protocol fields are shown. Some texts also depend on the parent node's firmware
 * version or on a neighbouring outlet.
 */
#include "DmxPort.h"

#include "GlobalVar.h"
#include "TsraDmxNode.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QIcon>

namespace {

QString trItem(const char *text)
{
    return QCoreApplication::translate("TessaraDeviceTreeItem", text);
}

// QHostAddress takes the number in host byte order, so 0x0A000001 reads as 10.0.0.1.
QString ipText(quint32 ip)
{
    return QHostAddress(ip).toString();
}

} // namespace

// Both tables get their full size here and are not resized later, which is why the accessors can
// check indexes against ChannelCount alone.
DmxPort::DmxPort(TessaraDeviceTreeItem *parent)
    : TessaraDeviceTreeItem(parent)
    , m_locks(ChannelCount, 0)
    , m_levels(ChannelCount, 0)
{ }

DmxPort::~DmxPort() = default;

int DmxPort::row() const
{
    // Before the first information reply the outlet is 0; keep the row in range.
    if (m_outletNo == 0)
        return 0;
    // Rows repeat every four outlets: outlets 1 to 4 give rows 0 to 3, and outlet 5 gives 0 again.
    return (int(m_outletNo) - 1) % 4;
}

bool DmxPort::setFlags(quint32 flags)
{
    const bool changed = m_flags != flags;
    m_flags = flags;
    return changed;
}

bool DmxPort::setInPortNr(quint32 nr)
{
    const bool changed = m_inPortNr != nr;
    m_inPortNr = nr;
    return changed;
}

bool DmxPort::setOutPortNr(quint32 nr)
{
    const bool changed = m_outPortNr != nr;
    m_outPortNr = nr;
    return changed;
}

bool DmxPort::setOutletNo(quint16 nr)
{
    const bool changed = m_outletNo != nr;
    m_outletNo = nr;
    return changed;
}

quint32 DmxPort::getLock(int index) const
{
    return index >= 0 && index < ChannelCount ? m_locks.at(index) : 0;
}

void DmxPort::setLock(int index, quint32 holder)
{
    if (index >= 0 && index < ChannelCount)
        m_locks[index] = holder;
}

quint8 DmxPort::getLevel(int index) const
{
    return index >= 0 && index < ChannelCount ? m_levels.at(index) : 0;
}

void DmxPort::setLevel(int index, quint8 level)
{
    if (index >= 0 && index < ChannelCount)
        m_levels[index] = level;
}

// Works on the flags passed in, not on m_flags. The bits are tested in order and the first match
// wins, so an input with both FlagInNormal and FlagInMerge reads Normal. A reroute also has
// FlagInput set, but it is described by the output bits.
QString DmxPort::getModeString(quint32 flags) const
{
    if ((flags & (FlagInput | FlagReroute)) == FlagInput) {
        if (flags & FlagInNormal)
            return trItem("Normal");
        if (flags & FlagInMerge)
            return trItem("Merge");
        if (flags & FlagInHtp)
            return trItem("HTP");
        if (flags & FlagInLtp)
            return trItem("LTP");
        if (flags & FlagInBackup)
            return trItem("Backup");
        if (flags & FlagInCustom)
            return trItem("Custom");
        return trItem("Disabled");
    }
    if (flags & FlagOutZero)
        return trItem("Zero");
    if (flags & FlagOutNormal)
        return trItem("Normal");
    if (flags & FlagOutSynced)
        return trItem("Synced");
    return trItem("Disabled");
}

QString DmxPort::getProtocolString(int protocol) const
{
    switch (protocol) {
    case 0:
        return QStringLiteral("ArtNet");
    case 1:
        return QStringLiteral("sACN");
    case 2:
        return QStringLiteral("RTTrPL");
    default:
        return QString();
    }
}

QString DmxPort::getMergeModeString(quint8 mode) const
{
    switch (mode) {
    case 0: {
        // Older firmware has one mode for all three.
        const auto *node = dynamic_cast<const TsraDmxNode *>(parentItem());
        // The cast gives null when the parent is not a TsraDmxNode; the combined label is then
        // used, as for old firmware.
        if (node && node->getWorkingFirmVer() >= 4)
            return QStringLiteral("HTP");
        return QStringLiteral("HTP/LTP/Custom");
    }
    case 1:
        return QStringLiteral("LTP");
    case 2:
        return QStringLiteral("Custom");
    case 3:
        return QStringLiteral("Backup");
    default:
        return QString();
    }
}

// The same universe number can be in use under both protocols. Bit 32 lies above every 32-bit
// number, so the keys stay apart: universe 5 gives 4294967301 for sACN and 5 otherwise.
quint64 DmxPort::getOutputDmxUniverse(int source) const
{
    constexpr quint64 sacnBit = quint64(1) << 32;
    if (source == 2)
        return quint64(m_outPortNr2) + (m_outProtocol2 == 1 ? sacnBit : 0);
    return quint64(m_outPortNr) + (m_outProtocol == 1 ? sacnBit : 0);
}

// Joins kind and state, then the suffixes: an enabled, active output with RDM gives
// output_act_rdm, and an enabled input without RDM gives input_en, or input_en_dark outside day
// style.
QString DmxPort::iconName() const
{
    QString kind;
    if ((m_flags & FlagInput) && (m_flags & FlagReroute))
        kind = QStringLiteral("reroute");
    else if (m_flags & FlagInput)
        kind = QStringLiteral("input");
    else
        kind = QStringLiteral("output");

    QString state;
    // Disabled wins over active, and an active input still shows as en.
    if (!(m_flags & FlagEnabled))
        state = QStringLiteral("dis");
    else if ((m_flags & FlagActive) && kind != QLatin1String("input"))
        state = QStringLiteral("act");
    else
        state = QStringLiteral("en");
    if (state != QLatin1String("dis") && (m_flags & FlagRdm))
        state += QStringLiteral("_rdm");

    QString name = kind + QLatin1Char('_') + state;
    // The active RDM icon has one form for both styles.
    if (!GlobalVar::instance()->getDayStyle() && state != QLatin1String("act_rdm"))
        name += QStringLiteral("_dark");
    return name;
}

QVariant DmxPort::data(int column, int role) const
{
    // Roles 1 and 0 are Qt's decoration and display roles.
    if (role == 1 && column == 0)
        return icon(QStringLiteral(":/device_icon/") + iconName());
    if (role != 0)
        return QVariant();
    // The name is filled in last, so a marker such as %1 inside it stays plain text.
    if (column == 0)
        return QStringLiteral("%1: %2").arg(m_outletNo).arg(m_name);
    if (column == 1)
        return portDescription();
    return QVariant();
}

QString DmxPort::portDescription() const
{
    const QString mergeSources = QStringLiteral("S1 IP: %1 univ: %2 (%3) / S2 IP: %4 univ: %5 (%6)")
                                     .arg(ipText(m_mergeIp1))
                                     .arg(m_outPortNr)
                                     .arg(getProtocolString(m_outProtocol))
                                     .arg(ipText(m_mergeIp2))
                                     .arg(m_outPortNr2)
                                     .arg(getProtocolString(m_outProtocol2));
    const QString ipMerge = QStringLiteral(" | %1 IP merge").arg(getMergeModeString(m_mergeMode));

    if (!(m_flags & FlagInput)) {
        QString text = QStringLiteral("Universe: %1 (%2) | Mode: %3")
                           .arg(m_outPortNr)
                           .arg(getProtocolString(m_outProtocol), getModeString(m_flags));
        if (m_flags & FlagIpMerge) {
            text += ipMerge;
            // Mode 2 is Custom, the one mode whose text lists both sources with their addresses.
            if (m_mergeMode == 2)
                text += QStringLiteral(": ") + mergeSources;
        }
        return text;
    }

    // In a reroute the input fields name the destination and the output fields the source. A
    // custom merge has two sources, so their list replaces the single source universe.
    if (m_flags & FlagReroute) {
        QString text = QStringLiteral("Reroute to univ: %1 (%2)").arg(m_inPortNr).arg(getProtocolString(m_inProtocol));
        const QString fromUniverse
            = QStringLiteral(" from univ: %1 (%2)").arg(m_outPortNr).arg(getProtocolString(m_outProtocol));
        if (m_flags & FlagIpMerge) {
            text += ipMerge;
            text += m_mergeMode == 2 ? QStringLiteral(" from: ") + mergeSources : fromUniverse;
        } else {
            text += fromUniverse;
        }
        return text;
    }

    // The even outlet of a merging pair shows the pair's merge settings.
    const int low = m_outletNo & 0xFF;
    const auto *node = dynamic_cast<const TsraDmxNode *>(parentItem());
    // Outlet 2 asks the node for port 0 and outlet 4 for port 2. An outlet number still at 0 also
    // counts as even and asks for port 254, as the mask wraps -2; a null result falls through to
    // the plain input text.
    if (low % 2 == 0 && node) {
        const DmxPort *odd = node->getDmxPort(quint8((low - 2) & 0xFF));
        if (odd && (odd->flags() & FlagInMerge)) {
            const QString mode = getModeString(m_flags);
            // Both sides are translated texts, so the comparison holds only while getModeString
            // and this line translate the same words through trItem.
            if (mode != trItem("Custom") && mode != trItem("Backup"))
                return QStringLiteral("Merge offset channel: %1 (Mode: %2)").arg(m_mergeOffset).arg(mode);
            return QStringLiteral("%1 mode").arg(mode);
        }
    }
    // Either the flag or the protocol field is enough to show sACN.
    const bool sacn = (m_flags & FlagInSacn) || m_inProtocol == 1;
    return QStringLiteral("Universe: %1 (%2) | Mode: %3")
        .arg(m_inPortNr)
        .arg(sacn ? QStringLiteral("sACN") : QStringLiteral("ArtNet"), getModeString(m_flags));
}
