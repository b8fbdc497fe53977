/*
 * Turns a switch model into the text of a switch configuration, saves it, and can compare a saved
 * file with a reference. writeStramorProfile drives the export: buildText first asks refusal
 * whether the model can be expressed, then joins global commands, one block per port, the VLAN 1
 * interface and one block per group, and writeFile stores the result. The block writers overwrite
 * the string they are given, so buildText reuses one scratch string and appends it after each
 * call. Port blocks must be produced before group blocks, because the port loop collects the group
 * members.
 */
#include "VrkStramorWriter.h"

#include "DocumentSaveFile.h"
#include "ExportText.h"
#include "Profile.h"
#include "ProfileExport.h"
#include "Project.h"
#include "SwitchLog.h"
#include "SwitchModel.h"
#include "SwitchPort.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace {

// Cuts of the values the switch keeps.
constexpr int SwitchNameLength = 16;
constexpr int DescriptionLength = 255;
constexpr int ProfileNameLength = 16;
constexpr int PasswordLength = 31;
constexpr int LegendLength = 16;
constexpr int GroupNameLength = 12;

// Shared by the global ptp commands, the port blocks and the group blocks, which have to name the
// same instance.
constexpr int PtpInstance = 0;
// A model with this brightness gets no led line at all.
constexpr int DefaultLedBrightness = 2;

// Lowest firmware that gets AVB commands. It has two segments, so versions are normalized before
// the comparison: 2.7.0 becomes 2.7 and still qualifies.
const QVersionNumber AvbFirmware = QVersionNumber(2, 7);
const QVersionNumber LastWithoutQce = QVersionNumber(2, 7, 2);

QString line(const QString& text)
{
    return text + QLatin1Char('\n');
}

// PCP to CoS for PCP 2-7 (tag-cos), CoS to PCP for CoS 2-7 (cos-tag).
const int TagCos[] = {1, 1, 2, 3, 4, 5};
// Index 0 stands for 2 in both tables. For CoS 2-5 this undoes TagCos: PCP 4 maps to CoS 2, and
// CoS 2 maps back to PCP 4. PCP 2 and 3 share CoS 1, so they have no such round trip; CoS 6 and 7
// are the ones sent out as PCP 2 and 3.
const int CosTag[] = {4, 5, 6, 7, 2, 3};

} // namespace

VrkStramorWriter::VrkStramorWriter(QObject* parent)
    : QObject(parent)
{
}

// Makes free text fit inside one quoted argument on one line. Control characters and line or
// paragraph separators become spaces, since a line break would end the command early, and a double
// quote becomes a single one, since it would close the argument. Each replacement is one for one,
// so the later cut sees the same length; the surrounding quotes are not counted in maxCharacters.
QString VrkStramorWriter::quotedValue(const QString& text, int maxCharacters)
{
    QString clean = text;
    for (QChar& c : clean) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
        else if (c == QLatin1Char('"'))
            c = QLatin1Char('\'');
    }
    return QLatin1Char('"') + ExportText::cutCharacters(clean, maxCharacters) + QLatin1Char('"');
}

// Returns the reason a model cannot be exported, or an empty string when it can. buildText relies
// on these checks for its unchecked accesses: the first group, the group of each port and the own
// group beside each group in use. Relaxing one here means adding a guard there.
QString VrkStramorWriter::refusal(const SwitchModel* model, const ProjectSettings& project)
{
    if (!model)
        return QStringLiteral("no switch model");
    if (!ExportText::isDottedIpv4(model->get_ipAddress()))
        return QStringLiteral("address is not dotted IPv4");
    if (!ExportText::isDottedIpv4(model->get_netmask()))
        return QStringLiteral("netmask is not dotted IPv4");
    // The gateway is optional: when it is empty, buildText leaves out the route line.
    if (!model->get_gateway().isEmpty() && !ExportText::isDottedIpv4(model->get_gateway()))
        return QStringLiteral("gateway is not dotted IPv4");
    const QQmlObjectListModel<Group>* own = model->get_groupModel();
    const QQmlObjectListModel<Group>* groups = model->get_useGlobalGroups() ? project.globalGroups : own;
    if (!groups || groups->count() == 0)
        return QStringLiteral("no groups");
    // The group loop in buildText reads own->at(g) for every group in use, to find querier and
    // snooping overrides, so the own list must be at least as long. Five own groups against six
    // global ones is refused.
    if (own->count() < groups->count())
        return QStringLiteral("fewer own groups than groups in use");
    for (int i = 0; i < model->get_portModel()->count(); ++i) {
        const int group = model->get_portModel()->at(i)->get_groupIndex();
        // The index is checked against the groups in use, not the switch's own. The message counts
        // from 1, so the port at list position 0 is reported as port 1.
        if (group < 0 || group >= groups->count())
            return QStringLiteral("port %1 names no group").arg(i + 1);
    }
    return QString();
}

// Replaces text and also returns it, as the other QString writers here do, so that a call can
// stand inside an append. The value written is the Base64 form of the UTF-8 bytes: "abc" gives
// "YWJj". An empty password gives "password none".
QString VrkStramorWriter::writePassword(QString& text, const QString& password)
{
    if (password.isEmpty())
        text = QStringLiteral("password none\n!\n");
    else
        text = line(QStringLiteral("password encrypted ") + QString::fromLatin1(password.toUtf8().toBase64()))
            + QStringLiteral("!\n");
    return text;
}

// Replaces text with the block of one port, closed by "!". Mostly only departures are written:
// Auto speed, Loopway on, PoE on and any priority other than High or Critical add no line. The
// leading space of the inner lines sets them under the interface line.
void VrkStramorWriter::writeInterfaceGigabitEthernet(QString& text, const QVersionNumber& version, int port,
                                                     const QString& speed, bool loopway, bool rmon, bool poe,
                                                     const QString& priority, bool ptp, int ptpInstance, bool avb,
                                                     bool mtu, const QString& legend)
{
    const QString number = QString::number(port);
    text = line(QStringLiteral("interface GigabitEthernet 1/") + number);
    if (rmon)
        text += line(QStringLiteral(" rmon collection stats ") + number);
    // The strings are matched exactly. Auto has its own empty branch so that it is not logged as
    // illegal; an unknown speed is logged and, like Auto, adds no speed line.
    if (speed == QLatin1String("Disabled"))
        text += QStringLiteral(" shutdown\n");
    else if (speed == QLatin1String("Auto"))
        ;
    else if (speed == QLatin1String("10Mbps HDX"))
        text += QStringLiteral(" speed 10\n duplex half\n");
    else if (speed == QLatin1String("10Mbps FDX"))
        text += QStringLiteral(" speed 10\n duplex full\n");
    else if (speed == QLatin1String("100Mbps HDX"))
        text += QStringLiteral(" speed 100\n duplex half\n");
    else if (speed == QLatin1String("100Mbps FDX"))
        text += QStringLiteral(" speed 100\n duplex full\n");
    else if (speed == QLatin1String("1Gbps FDX"))
        text += QStringLiteral(" speed 1000\n duplex full\n");
    else
        qCDebug(lcSwitch) << "Illegal value for speed";
    if (!loopway)
        text += QStringLiteral(" no spanning-tree\n");
    if (!poe)
        text += QStringLiteral(" no poe mode\n");
    if (priority == QLatin1String("High"))
        text += QStringLiteral(" poe priority high\n");
    else if (priority == QLatin1String("Critical"))
        text += QStringLiteral(" poe priority critical\n");
    if (ptp)
        text += line(QStringLiteral(" ptp ") + QString::number(ptpInstance));
    if (avb) {
        text += QStringLiteral(" qos trust tag\n");
        for (int pcp = 2; pcp <= 7; ++pcp) {
            // %2 appears twice, so the drop precedence always equals the DEI bit. PCP 4 with DEI 1
            // gives "qos map tag-cos pcp 4 dei 1 cos 2 dpl 1". The two loops write 12 lines.
            for (int dei = 0; dei <= 1; ++dei)
                text += QStringLiteral(" qos map tag-cos pcp %1 dei %2 cos %3 dpl %2\n").arg(pcp).arg(dei).arg(TagCos[pcp - 2]);
        }
        text += QStringLiteral(" qos tag-remark mapped\n");
        for (int cos = 2; cos <= 7; ++cos) {
            // The reverse direction, again with %2 used twice: CoS 2 with DPL 1 gives "qos map
            // cos-tag cos 2 dpl 1 pcp 4 dei 1".
            for (int dpl = 0; dpl <= 1; ++dpl)
                text += QStringLiteral(" qos map cos-tag cos %1 dpl %2 pcp %3 dei %2\n").arg(cos).arg(dpl).arg(CosTag[cos - 2]);
        }
        if (version.normalized() > LastWithoutQce)
            text += QStringLiteral(" qos qce addr destination\n");
        text += QStringLiteral(" mtu 1522\n");
        text += line(QStringLiteral(" ptp ") + QString::number(ptpInstance));
    } else if (mtu) {
        // A port outside the AVB and ISL groups still gets the larger MTU when the switch has AVB;
        // the caller passes that condition as mtu.
        text += QStringLiteral(" mtu 1522\n");
    }
    text += line(QStringLiteral(" legend ") + quotedValue(legend, LegendLength));
    // These lines follow the legend, so they stand apart from the other AVB lines above.
    if (avb)
        text += QStringLiteral(" msrp\n mvrp\n");
    text += QStringLiteral("!\n");
}

// Writes the interface block of one VLAN. With DHCP the static address is still written, as the
// fallback, which is why refusal checks address and netmask in both modes.
QString VrkStramorWriter::writeInterfaceVlan(QString& text, int vlan, bool dhcp, const QString& address,
                                             const QString& netmask)
{
    text = line(QStringLiteral("interface vlan ") + QString::number(vlan));
    if (dhcp)
        text += QStringLiteral(" ip address dhcp fallback %1 %2 timeout 45\n").arg(address, netmask);
    else
        text += QStringLiteral(" ip address %1 %2\n").arg(address, netmask);
    text += QStringLiteral("!\n");
    return text;
}

// Compresses port numbers into ranges: 5, 1, 2, 3, 8 gives "1-3,5,8". The caller's list is left
// sorted, because the binary searches need that order. Duplicates do no harm, and numbers below 1
// are not listed since the scan starts at 1.
QString VrkStramorWriter::writePortList(QString& text, QList<int>& ports)
{
    std::sort(ports.begin(), ports.end());
    text.clear();
    // last() may not be called on an empty list, so this return has to come first.
    if (ports.isEmpty())
        return text;
    const int last = ports.last();
    int m = 1;
    while (m <= last) {
        if (std::binary_search(ports.cbegin(), ports.cend(), m)) {
            // r runs to the end of the consecutive stretch that begins at m. For 1, 2, 3, 5 it
            // stops at 3, writes "1-3," and the scan goes on at 4.
            int r = m;
            while (r < last && std::binary_search(ports.cbegin(), ports.cend(), r + 1))
                ++r;
            text += r > m ? QStringLiteral("%1-%2,").arg(m).arg(r) : QString::number(m) + QLatin1Char(',');
            m = r + 1;
        } else {
            ++m;
        }
    }
    // Each entry ends in a comma, so the last one is taken off here.
    text.chop(1);
    return text;
}

// The "Gi 1/" prefix is written once for the whole list: ports 1, 2, 3 and 5 give "members Gi
// 1/1-3,5".
QString VrkStramorWriter::writeGroupMembers(QString& text, QList<int>& ports)
{
    QString list;
    writePortList(list, ports);
    text = list.isEmpty() ? QStringLiteral("no members") : QStringLiteral("members Gi 1/") + list;
    return text;
}

// The line holds instance, domain and a number for the mode, 3 for E2E and 2 for P2P, so instance
// 0, domain 0 and E2E give "ptp 0 0 3". Other modes are only logged.
QString VrkStramorWriter::writeGroupPtp(QString& text, bool ptp, int ptpInstance, int domain, const QString& mode)
{
    if (!ptp) {
        text = QStringLiteral("no ptp");
    } else if (mode == QLatin1String("E2E") || mode == QLatin1String("P2P")) {
        text = QStringLiteral("ptp %1 %2 %3").arg(ptpInstance).arg(domain).arg(mode == QLatin1String("E2E") ? 3 : 2);
    } else {
        qCDebug(lcSwitch).noquote() << "PTP mode unknown: " + mode;
        text.clear();
    }
    return text;
}

// Writes one group block, whose content depends on the group's position in the list. The ISL group
// gets members, aggregation and native tagging only. The others get querier, snooping, flooding
// and PTP lines, and all but the management group also get a VLAN id and a name. members is sorted
// on the way.
QString VrkStramorWriter::writeGroup(const QVersionNumber&, QString& text, int index, QList<int>& members,
                                     bool querier, bool snooping, bool flooding, bool aggregated, bool taggedNative,
                                     bool ptp, int ptpInstance, int ptpDomain, const QString& ptpMode, bool avb,
                                     int vlan, const QString& name)
{
    QString memberText;
    writeGroupMembers(memberText, members);
    text = line(QStringLiteral("group ") + QString::number(index));
    text += line(QLatin1Char(' ') + memberText);
    if (index == Group::IslIndex) {
        // Written only when Manyway is on, while native tagging below is written only when it is
        // off.
        if (aggregated)
            text += QStringLiteral(" aggregated\n");
        if (!taggedNative)
            text += QStringLiteral(" no vlan tag native\n");
        text += QStringLiteral("!\n");
        return text;
    }
    // Querier, snooping and flooding are stated either way, with "no " in front when off, unlike
    // the port settings that are left out at their usual value.
    const QString no = QStringLiteral("no ");
    text += line(QLatin1Char(' ') + (querier ? QString() : no) + QStringLiteral("querier"));
    text += line(QLatin1Char(' ') + (snooping ? QString() : no) + QStringLiteral("snooping"));
    text += line(QLatin1Char(' ') + (flooding ? QString() : no) + QStringLiteral("flooding"));
    QString ptpText;
    writeGroupPtp(ptpText, ptp, ptpInstance, ptpDomain, ptpMode);
    text += line(QLatin1Char(' ') + ptpText);
    if (avb)
        text += QStringLiteral(" avb\n");
    if (index != Group::ManagementIndex) {
        if (vlan == 0) {
            qCDebug(lcSwitch) << "VID 0 is illegal";
            // A group with id 0 is written as "vid 1", after a log entry, rather than stopping the
            // export.
            vlan = 1;
        }
        text += line(QStringLiteral(" vid ") + QString::number(vlan));
        text += line(QStringLiteral(" name ") + quotedValue(name, GroupNameLength));
    }
    text += QStringLiteral("!\n");
    return text;
}

// Builds the whole configuration in text. When refusal gives a reason, a warning is logged, false
// is returned and text stays empty. The groups come from the project or from the switch itself,
// depending on useGlobalGroups; ports, addresses and names come from the model in both cases.
bool VrkStramorWriter::buildText(QString& text, const SwitchModel* model, const QString& profileName,
                                 const QString& shortName, const ProjectSettings& project)
{
    text.clear();
    const QString refused = refusal(model, project);
    if (!refused.isEmpty()) {
        qWarning().noquote() << "Switch profile" << profileName << "is not exported:" << refused;
        return false;
    }
    const bool global = model->get_useGlobalGroups();
    const QQmlObjectListModel<Group>* own = model->get_groupModel();
    const QQmlObjectListModel<Group>* groups = global ? project.globalGroups : own;
    const QQmlObjectListModel<SwitchPort>* ports = model->get_portModel();
    const QVersionNumber version = model->get_version();
    const bool avbFirmware = version.normalized() >= AvbFirmware;
    // The switch's own groups count even while the project's groups are in use, so these flags can
    // be true when no group in use has PTP or AVB. The lookups further down therefore handle
    // finding nothing.
    const bool hasPtp = (global && SwitchModel::anyGroupWithPtp(project.globalGroups)) || model->hasPtpGroup();
    const bool hasAvb = (global && SwitchModel::anyGroupWithAvb(project.globalGroups)) || model->hasAvbGroup();
    text.reserve(4096 + ports->count() * 1024);

    QString block;
    const QString password = model->get_useGlobalPassword() ? project.globalPassword : model->get_newPassword();
    // The cut is made before encoding, so the Base64 text stays whole and decodes to at most the
    // permitted characters.
    text += writePassword(block, ExportText::cutCharacters(password, PasswordLength));
    if (!model->get_gateway().isEmpty())
        text += line(QStringLiteral("ip route 0.0.0.0 0.0.0.0 ") + model->get_gateway());
    if (!model->get_unknownFloodingEnabled())
        text += QStringLiteral("no ip igmp unknown-flooding\n");
    // Three pairs of management and budget have a command. Any other pair, such as LLDP with
    // Reserved, adds no line.
    const QString management = model->get_poeManagement();
    const QString budget = model->get_poePowerBudget();
    if (management == QLatin1String("LLDP") && budget == QLatin1String("Consumption"))
        text += QStringLiteral("poe management mode lldp-consumption\n");
    else if (management == QLatin1String("Class") && budget == QLatin1String("Consumption"))
        text += QStringLiteral("poe management mode class-consumption\n");
    else if (management == QLatin1String("Class") && budget == QLatin1String("Reserved"))
        text += QStringLiteral("poe management mode class-reserved-power\n");
    if (model->get_snmpEnabled())
        text += QStringLiteral("snmp-server\n");

    if (avbFirmware && hasAvb) {
        // Writes 55 lines, one for each DSCP from 9 to 63. Only 34, 46 and 56 get a CoS of their
        // own (2, 3 and 4); the rest map to 0, for example "qos map dscp-cos 46 cos 3 dpl 0".
        for (int dscp = 9; dscp <= 63; ++dscp) {
            const int cos = dscp == 34 ? 2 : dscp == 46 ? 3 : dscp == 56 ? 4 : 0;
            text += QStringLiteral("qos map dscp-cos %1 cos %2 dpl 0\n").arg(dscp).arg(cos);
        }
        const int avbVid = global ? SwitchModel::avbVidOf(project.globalGroups) : model->getAvbVid();
        // AVB only on the switch's own groups while it uses the project's
        // groups: the project has no AVB VLAN to name.
        if (avbVid != -1)
            text += QStringLiteral("ptp %1 mode gptp twostep vid %2\n").arg(PtpInstance).arg(avbVid);
    }
    if (hasPtp) {
        // ptpInfoOf and getPtpInfo leave their outputs untouched when no group has PTP, so these
        // start values are what marks "not found" in the test below.
        int vid = -1;
        int domain = -1;
        QString mode;
        if (global)
            SwitchModel::ptpInfoOf(project.globalGroups, &vid, &domain, &mode);
        else
            model->getPtpInfo(&vid, &domain, &mode);
        if (domain != -1 && !mode.isEmpty() && vid != -1) {
            text += QStringLiteral("ptp %1 mode %2 onestep vid %3\n")
                        .arg(PtpInstance)
                        .arg(mode == QLatin1String("E2E") ? QStringLiteral("e2etransparent")
                                                          : QStringLiteral("p2ptransparent"))
                        .arg(vid);
            // Domain 0 needs no line; domain 5 adds "ptp 0 domain 5" after the mode line.
            if (domain != 0)
                text += QStringLiteral("ptp %1 domain %2\n").arg(PtpInstance).arg(domain);
        }
    }

    text += line(QStringLiteral("swname ") + quotedValue(model->get_name(), SwitchNameLength));
    text += line(QStringLiteral("swdescription ") + quotedValue(model->get_description(), DescriptionLength));
    text += line(QStringLiteral("swprofile ") + quotedValue(profileName, ProfileNameLength));
    // The conversion keeps the low 16 bits, so the number written lies between 0 and 65535; an id
    // of 65536 comes out as 0.
    text += line(QStringLiteral("swid ") + QString::number(quint16(model->get_id())));
    if (model->get_ledBrightness() != DefaultLedBrightness
        && (shortName == QLatin1String("SM10") || shortName == QLatin1String("SM26D")))
        text += line(QStringLiteral("led brightness ") + QString::number(model->get_ledBrightness()));
    // refusal has ruled out an empty list, so index 0 exists. The path cost line appears only if
    // that group is the ISL group and its link cost is something other than the Manyway automatic
    // setting.
    const Group* first = groups->at(0);
    if (first->get_isISL() && first->get_linkCost() != QLatin1String("Auto (Manyway)"))
        text += QStringLiteral("pathcostmethod %1\n").arg(0);
    if (model->get_dhcpEnabled())
        text += QStringLiteral("ip address dhcp fallback %1 %2 timeout 45\n").arg(model->get_ipAddress(), model->get_netmask());
    else
        text += QStringLiteral("ip address %1 %2\n").arg(model->get_ipAddress(), model->get_netmask());
    text += QStringLiteral("!\n");

    // One list per group in use, indexed like groups. The port loop fills them and the group loop
    // reads them, so the loops cannot change places.
    QVector<QList<int>> members(groups->count());
    for (int i = 0; i < ports->count(); ++i) {
        const SwitchPort* port = ports->at(i);
        if (port->get_port() != i + 1)
            qCDebug(lcSwitch) << "Ports are out of order";
        const Group* group = groups->at(port->get_groupIndex());
        // Membership uses the position in the list, while the interface block uses the stored port
        // number. The two agree as long as the model keeps its ports in the order 1, 2, 3 and so
        // on.
        members[port->get_groupIndex()].append(i + 1);
        // ISL ports carry PTP as soon as any counted group has it; other ports follow their own
        // group. AVB on the next line works the same way, with the firmware as an extra condition.
        const bool ptp = (group->get_isISL() && hasPtp) || group->get_ptpEnabled();
        const bool avb = avbFirmware && ((group->get_isISL() && hasAvb) || group->get_avbEnabled());
        writeInterfaceGigabitEthernet(block, version, port->get_port(), port->get_speed(), port->get_loopway(),
                                      port->get_rmon(), port->get_poe(), port->get_priority(), ptp, PtpInstance,
                                      avb, avbFirmware && hasAvb, port->get_legend());
        text += block;
    }
    text += writeInterfaceVlan(block, 1, model->get_dhcpEnabled(), model->get_ipAddress(), model->get_netmask());

    for (int g = 0; g < groups->count(); ++g) {
        const Group* group = groups->at(g);
        // The own group at the same index supplies the switch's overrides. With querierOverruled
        // set, its querier value replaces that of the group in use; snooping has a separate flag.
        // When the switch uses its own groups, both pointers name the same object and the choice
        // makes no difference.
        const Group* ownGroup = own->at(g);
        const bool querier = ownGroup->get_querierOverruled() ? ownGroup->get_querierEnabled() : group->get_querierEnabled();
        const bool snooping =
            ownGroup->get_snoopingOverruled() ? ownGroup->get_snoopingEnabled() : group->get_snoopingEnabled();
        // Flooding is one setting of the whole switch, so each group gets the same value.
        text += writeGroup(version, block, g, members[g], querier, snooping, model->get_unknownFloodingEnabled(),
                           group->get_manywayEnabled(), group->get_taggedManagement(), group->get_ptpEnabled(),
                           PtpInstance, group->get_domain(), group->get_mode(),
                           group->get_avbEnabled() && avbFirmware, group->get_vid(), group->get_name());
    }
    text += QStringLiteral("!\nend\n");
    return true;
}

// Returns true only after both the full write and the commit have succeeded. The file is opened
// without the Text flag, so line ends stay a single "\n" on every platform.
bool VrkStramorWriter::writeFile(const QString& path, const QString& text,
                                 const std::optional<QString>& containingFolder)
{
    DocumentSaveFile file(path, containingFolder);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "Error when creating vkp file " + path << file.errorString();
        return false;
    }
    QByteArray bytes = text.toUtf8();
    // The file ends in one zero byte after the text. It is part of the size that the write result
    // is compared with.
    bytes.append('\0');
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning().noquote() << "Could not write" << path << file.errorString();
        return false;
    }
    return true;
}

// Compares two files line by line and returns true only if they match to the end. A difference
// does not stop the loop, so one run logs every differing line within the shorter file's length.
// The Text flag keeps "\r\n" against "\n" from counting as a difference.
bool VrkStramorWriter::compareFiles(const QString& testPath, const QString& referencePath)
{
    QFile reference(referencePath);
    QFile test(testPath);
    if (!reference.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcSwitch).noquote() << "Could not read " + referencePath;
        return false;
    }
    if (!test.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcSwitch).noquote() << "Could not read " + testPath;
        return false;
    }
    QTextStream testStream(&test);
    QTextStream referenceStream(&reference);
    testStream.setCodec("UTF-8");
    referenceStream.setCodec("UTF-8");
    bool equal = true;
    int number = 1;
    while (!testStream.atEnd() && !referenceStream.atEnd()) {
        const QString testLine = testStream.readLine();
        const QString referenceLine = referenceStream.readLine();
        if (testLine != referenceLine) {
            // A password line differs in its secret: name the line, not the values.
            if (testLine.startsWith(QLatin1String("password")) || referenceLine.startsWith(QLatin1String("password")))
                qCDebug(lcSwitch).noquote() << "Difference at line" << number << ": password lines differ";
            else
                qCDebug(lcSwitch).noquote() << "Difference at line" << QString::number(number) + ":" << testLine << "!="
                                   << referenceLine;
            equal = false;
        }
        ++number;
    }
    // The loop ends as soon as either stream does, so at most one of these two checks finds text
    // left over. The zero byte from writeFile counts as content here, so a reference without it is
    // reported as smaller.
    if (!testStream.atEnd()) {
        qCDebug(lcSwitch) << "Test profile is bigger than reference profile!";
        equal = false;
    }
    if (!referenceStream.atEnd()) {
        qCDebug(lcSwitch) << "Reference profile is bigger than test profile!";
        equal = false;
    }
    return equal;
}

// Exports one profile and returns true only when the file was written. An empty path from
// preparePath ends the export before anything is built.
bool VrkStramorWriter::writeStramorProfile(Profile* profile, Project* project)
{
    const QString path = ProfileExport::preparePath(profile, project, false);
    if (path.isEmpty())
        return false;
    // The cast gives null for a device model of another kind; refusal turns that into "no switch
    // model", so no separate test is needed here.
    const auto* model = qobject_cast<const SwitchModel*>(profile->get_deviceModel());
    QString text;
    const ProjectSettings settings{project->get_globalGroupModel(), project->get_globalNewPassword()};
    if (!buildText(text, model, profile->get_name(), profile->get_shortName(), settings)) {
        // A refused profile has its path passed on for removal of an earlier export, so that an
        // outdated file is not taken for the current settings. A failed write below returns
        // without this step.
        ProfileExport::removeEarlierExport(project, path, QStringLiteral("switch profile %1").arg(profile->get_name()));
        return false;
    }
    if (!writeFile(path, text, project->resolvedFolder()))
        return false;
    qCDebug(lcSwitch).noquote() << "Profile written " + profile->get_name();
    return true;
}

// Compares the file already at the export path with its reference. It builds no text itself, so
// the result describes the last export, not later edits to the model; run writeStramorProfile
// first.
bool VrkStramorWriter::checkSwitchProfile(Profile* profile, Project* project)
{
    const QString path = ProfileExport::preparePath(profile, project, false);
    if (path.isEmpty())
        return false;
    qCDebug(lcSwitch).noquote() << "check Switch Profile: " + QFileInfo(path).fileName();
    return compareFiles(path, ProfileExport::referencePath(project, path));
}
