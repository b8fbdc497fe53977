/*
 * Writes node profiles with VrkNodeWriter and checks the resulting tar.gz archives byte by byte. A
 * test builds a NodeModel, applies edits and has the writer store it. A Python script then unpacks
 * the archive with its own table of offsets, so a wrong layout in the C++ records can't hide
 * behind a matching reader. Expectations are "query=value" lines: the part before the equals sign
 * is sent to the script, and its output must equal the list. Further tests cover comparing two
 * archives, unusual input documents and writing to memory.
 */
#include "../LogCapture.h"
#include "NodeHelper.h"
#include "NodeModel.h"
#include "NodeProfileRecords.h"
#include "../PythonPeer.h"
#include "TarGZip.h"
#include "VrkNodeWriter.h"

#include <QBuffer>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Reads members of an archive's records with Python, at the offsets of the
// record layout written out here. A query is "entry.member", "entry.member[i]"
// or "entry.member[slot][channel]": entry 1 and 2 are the node records, "g"
// the global record, "n" the name record; "entries" lists names and sizes.
const char* const ReadRecords = R"(
import sys, tarfile, zlib, struct
F4 = dict(NodeVersion=(0x0000,'I',4), NodeName=(0x0004,'s',18), LongName=(0x0016,'s',64), flags=(0x0056,'I',4),
  OEM=(0x005A,'H',2), inet_Address=(0x005C,'s',32), inet_SubnetMask=(0x007C,'s',32), inet_port=(0x009C,'H',2),
  SubSwitch=(0x009E,'B',1), portFlags=(0x00A0,'I',4), inPortNr=(0x00B0,'I',4), outPortNr=(0x00C0,'I',4),
  mergeMode=(0x00D0,'B',1), mergeOffset=(0x00D4,'I',4), patchSourceIP_1=(0x00E4,'s',32), patchSourceIP_2=(0x0164,'s',32),
  secOutPortNr=(0x01E4,'I',4), ipMergeBackupTime=(0x01F4,'I',4), ipRecoveryMode=(0x0204,'B',1),
  patchSource_1=(0x0208,'I',4), patchSource_2=(0x2208,'I',4), ipSourceMergeMode=(0x4208,'B',1),
  patchDmxIn=(0x4A08,'I',4), dmxSourceMergeMode=(0x6A08,'B',1), dmxMergeBackupTime=(0x7208,'I',4),
  dmxRecoveryMode=(0x7218,'B',1), dmxToIpBackupTime=(0x721C,'I',4), dmxToIpRecoveryMode=(0x722C,'B',1),
  triggerPortnr=(0x7230,'H',2), triggerMode=(0x7234,'B',1), customOutputTrigger=(0x7235,'I',4),
  recoveryTrigger=(0x9235,'I',4), portLegend=(0x9239,'s',17), portUnicastIP=(0x927D,'s',32), inputPriority=(0x92FD,'I',4),
  rdmIp=(0x930D,'s',32), trigIp=(0x932D,'s',32), protocolIn=(0x934D,'B',1), protocolOutS1=(0x9351,'B',1),
  protocolOutS2=(0x9355,'B',1), triggerProtocol=(0x9359,'B',1), backupSnapshotTimeOut=(0x935A,'I',4),
  backupSnapshot=(0x936A,'B',1))
F2 = dict(F4, portFlags=(0x00A0,'I',4), inPortNr=(0x00A8,'I',4), outPortNr=(0x00B0,'I',4), mergeMode=(0x00B8,'B',1),
  mergeOffset=(0x00BA,'I',4), patchSourceIP_1=(0x00C2,'s',32), patchSourceIP_2=(0x0102,'s',32), secOutPortNr=(0x0142,'I',4),
  ipMergeBackupTime=(0x014A,'I',4), ipRecoveryMode=(0x0152,'B',1), patchSource_1=(0x0154,'I',4),
  patchSource_2=(0x1154,'I',4), ipSourceMergeMode=(0x2154,'B',1), patchDmxIn=(0x2554,'I',4),
  dmxSourceMergeMode=(0x3554,'B',1), dmxMergeBackupTime=(0x3954,'I',4), dmxRecoveryMode=(0x395C,'B',1),
  dmxToIpBackupTime=(0x395E,'I',4), dmxToIpRecoveryMode=(0x3966,'B',1), triggerPortnr=(0x3968,'H',2),
  triggerMode=(0x396C,'B',1), customOutputTrigger=(0x396D,'I',4), recoveryTrigger=(0x496D,'I',4),
  portLegend=(0x4971,'s',17), portUnicastIP=(0x4993,'s',32), inputPriority=(0x49D3,'I',4), rdmIp=(0x49DB,'s',32),
  trigIp=(0x49FB,'s',32), protocolIn=(0x4A1B,'B',1), protocolOutS1=(0x4A1D,'B',1), protocolOutS2=(0x4A1F,'B',1),
  triggerProtocol=(0x4A21,'B',1), backupSnapshotTimeOut=(0x4A22,'I',4), backupSnapshot=(0x4A2A,'B',1))
G = dict(GlobalVersion=(0,'I',4), IDNr=(4,'I',4), portNr=(8,'I',4), fps=(12,'I',4), breakTime=(16,'I',4),
  mabTime=(20,'I',4), outputTime=(24,'I',4), verboseLevel=(28,'I',4), lockMode=(32,'I',4), lockCode=(36,'I',4),
  flags=(40,'I',4), activeProfile=(44,'s',13), outputTimeSecs=(57,'I',4))
with tarfile.open(sys.argv[1], 'r:gz') as t:
    members = t.getmembers()
    data = [t.extractfile(m).read() for m in members]
for q in sys.argv[2:]:
    if q == 'entries':
        print(q + '=' + ' '.join('%s:%d' % (m.name, m.size) for m in members)); continue
    entry, _, rest = q.partition('.')
    if entry == 'n':
        print(q + '=' + repr(data[0])); continue
    record = data[-1] if entry == 'g' else data[int(entry)]
    table = G if entry == 'g' else (F2 if len(record) < 30000 else F4)
    name, *idx = rest.replace(']', '').split('[')
    base, kind, size = table[name]
    idx = [int(i) for i in idx]
    off = base + ((idx[0] * 512 + idx[1]) if len(idx) == 2 else (idx[0] if idx else 0)) * size
    raw = record[off:off + size]
    if kind == 's':
        print(q + '=' + raw.split(b'\0')[0].decode('utf-8'))
    else:
        print(q + '=' + str(struct.unpack('<' + kind, raw)[0]))
)";

// Returns one "query=value" line per query, in the order asked. The script picks the two-port
// table for node records under 30000 bytes and the four-port table otherwise. An index pair
// [slot][channel] becomes slot * 512 + channel: patchSource_2[3][511] is read at 0x2208 + 2047 * 4
// = 0x4204, the last four bytes before ipSourceMergeMode at 0x4208.
QStringList readRecords(const QString& path, const QStringList& queries)
{
    // The path has to come first, as the script opens argv[1] and treats the rest as queries.
    // Skipping empty parts removes the piece after the final newline; a member with an empty value
    // still yields "query=" and so stays in the list.
    return QString::fromUtf8(runPython(QString::fromLatin1(ReadRecords), QStringList{path} + queries))
        .split('\n', Qt::SkipEmptyParts);
}

// Derives the queries from the expected lines, so that each expectation is written just once and
// both lists keep the same order.
QStringList queriesOf(const QStringList& expected)
{
    QStringList queries;
    // Section 0 ends at the first equals sign, so "1.portFlags[0]=80" gives "1.portFlags[0]", and
    // a value may itself contain an equals sign.
    for (const QString& line : expected)
        queries << line.section('=', 0, 0);
    return queries;
}

// Takes the port number as a user counts it, from 1, while record slots in the queries count from
// 0: portOf(m, 3) is checked through portFlags[2].
NodePort* portOf(NodeModel& model, int number)
{
    return model.get_portModel()->at(number - 1);
}

// The patch used when the port sends DMX out. It ends up in patchSource_1, patchSource_2 and
// customOutputTrigger.
SoftPatchModel* outputPatch(NodeModel& model, int number)
{
    return portOf(model, number)->get_softpatchOutput()->get_softPatchModel();
}

// The patch used when the port receives DMX. It ends up in patchDmxIn and dmxSourceMergeMode.
SoftPatchModel* inputPatch(NodeModel& model, int number)
{
    return portOf(model, number)->get_softpatchInput()->get_softPatchModel();
}

using Edit = std::function<void(NodeModel&)>;

} // namespace

// Lets QTest keep an Edit in a data column and QFETCH read it back. The macro has to be used at
// global scope, which is why it follows the end of the anonymous namespace.
Q_DECLARE_METATYPE(Edit)

class tst_VrkNodeWriter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns the path of the written archive, or an empty string if the writer fails. Each call
    // writes to the same out.prf, so read the result before calling again. The writer is created
    // anew here and carries nothing from one call to the next; subSwitchPerRecordAndWrite covers a
    // reused one.
    QString write(const NodeModel& model, const QString& profileName = QStringLiteral("Stage"))
    {
        const QString path = m_dir.filePath(QStringLiteral("out.prf"));
        VrkNodeWriter writer;
        if (!writer.writeArchive(path, &model, profileName))
            return QString();
        return path;
    }

private slots:
    // The lines these tests read are diagnostic lines, off by default.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("plannex.node.debug=true")); }

    // The entry sizes tell the record versions apart. Node version 6 adds a four-byte time-out and
    // a one-byte snapshot per slot: 2 * 5 = 10 bytes for two ports (18978 to 18988) and 4 * 5 = 20
    // for four (37722 to 37742). Global version 5 adds the four bytes of outputTimeSecs, 57 to 61.
    void archiveLayout_data()
    {
        QTest::addColumn<int>("ports");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("expected");
        const QString name = "data_transfer/name:12 ";
        // The change of record version falls between 4.2 and 4.2.1. The row with 4.2.0 shows that
        // a third part of zero still counts as the older version.
        QTest::newRow("2 ports at 4.2") << 2 << "4.2"
            << QStringList{"entries=" + name + "data_transfer/initNode1:18978 data_transfer/globalSet:57",
                           "1.NodeVersion=5", QString("1.OEM=%1").arg(NodeProfileRecords::OemTwoPort), "g.GlobalVersion=4"};
        QTest::newRow("2 ports at 4.2.1") << 2 << "4.2.1"
            << QStringList{"entries=" + name + "data_transfer/initNode1:18988 data_transfer/globalSet:61",
                           "1.NodeVersion=6", "g.GlobalVersion=5"};
        QTest::newRow("4 ports at 4.2.0") << 4 << "4.2.0"
            << QStringList{"entries=" + name + "data_transfer/initNode1:37722 data_transfer/globalSet:57",
                           "1.NodeVersion=5", QString("1.OEM=%1").arg(NodeProfileRecords::OemFourPort)};
        // Eight ports are split into two four-port records. Ports 5 to 8 restart at slot 0 in the
        // second one, so port 8 is read as 2.portLegend[3], and the second record has its own name
        // and IP address.
        QTest::newRow("8 ports at 5.1") << 8 << "5.1"
            << QStringList{"entries=" + name + "data_transfer/initNode1:37742 data_transfer/initNode2:37742 data_transfer/globalSet:61",
                           "1.NodeVersion=6", "2.NodeVersion=6", QString("1.OEM=%1").arg(NodeProfileRecords::OemEightPort),
                           QString("2.OEM=%1").arg(NodeProfileRecords::OemEightPort), "1.NodeName=Node 1", "2.NodeName=Node 2",
                           "2.inet_Address=2.191.173.140", "2.portLegend[0]=Port 5", "2.portLegend[3]=Port 8"};
    }

    void archiveLayout()
    {
        QFETCH(int, ports);
        QFETCH(QString, version);
        QFETCH(QStringList, expected);
        NodeModel model(ports, "Relaybox");
        model.set_version(version);
        const QString path = write(model);
        QVERIFY(!path.isEmpty());
        QCOMPARE(readRecords(path, queriesOf(expected)), expected);
        // A set drops duplicates, so a size of 3 proves that the three OEM codes differ. If two
        // were equal, the OEM checks above could not tell the models apart.
        QSet<quint16> codes{NodeProfileRecords::OemTwoPort, NodeProfileRecords::OemFourPort, NodeProfileRecords::OemEightPort};
        QCOMPARE(codes.size(), 3);
    }

    // Fixes the values written for an untouched model. Later rows rely on them to show that
    // something was left alone, such as 80 for the flags of an output port or 2 for a merge mode.
    void defaultFourPortRecords()
    {
        NodeModel model(4, "Relaybox4 Rack MkII");
        const QString path = write(model, "Stage");
        // Patches are one to one by default: the value is the channel number counted from 1, so
        // index 9 holds 10 and index 511 holds 512. The name record is 12 bytes long, which leaves
        // seven zeros after the five letters of "Stage".
        const QStringList expected = {
            "1.NodeName=Node 1", "1.LongName=Node 1", "1.flags=0", "1.inet_Address=2.191.173.139",
            "1.inet_SubnetMask=255.0.0.0", "1.inet_port=6454", "1.SubSwitch=0", "1.rdmIp=0.0.0.0", "1.trigIp=0.0.0.0",
            "1.triggerMode=0", "1.recoveryTrigger=0", "1.portFlags[0]=80", "1.portFlags[3]=80", "1.outPortNr[2]=1",
            "1.inPortNr[0]=0", "1.mergeMode[1]=0", "1.mergeOffset[3]=1", "1.patchSourceIP_1[1]=0.0.0.0",
            "1.patchSourceIP_2[3]=0.0.0.0", "1.ipMergeBackupTime[0]=400", "1.patchSource_1[0][0]=1",
            "1.patchSource_2[3][511]=512", "1.ipSourceMergeMode[2][100]=2", "1.patchDmxIn[1][9]=10",
            "1.dmxSourceMergeMode[3][511]=2", "1.customOutputTrigger[0][0]=0", "1.dmxMergeBackupTime[2]=400",
            "1.dmxToIpBackupTime[1]=400", "1.portLegend[2]=Port 3", "1.portUnicastIP[3]=2.255.255.255",
            "1.inputPriority[0]=100", "1.protocolOutS1[0]=0",
            "g.IDNr=1", "g.portNr=6454", "g.fps=36", "g.breakTime=184", "g.mabTime=40", "g.outputTime=0",
            "g.verboseLevel=3", "g.lockMode=0", "g.lockCode=7395", "g.flags=0", "g.activeProfile=Stage",
            "n=b'Stage\\x00\\x00\\x00\\x00\\x00\\x00\\x00'",
        };
        QCOMPARE(readRecords(path, queriesOf(expected)), expected);
    }

    // Each row edits a fresh four-port model and lists only the members that matter to it. The
    // last column is a log line that must appear during the write, or empty if the log isn't
    // checked.
    void ports_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("logged");

        QTest::newRow("output with RDM, synced, IP merge") << Edit([](NodeModel& m) {
            // Needed for the snapshot members. They start at 0x935A = 37722, exactly where a 4.2
            // record ends, so with the older record the script would get no bytes to unpack.
            m.set_version("4.3");
            NodePort* p = portOf(m, 2);
            p->set_mode("Synced"); p->set_ipMerge("LTP"); p->set_rdmEnabled(true); p->set_adEnabled(true);
            // The snapshot number is stored in a single byte, so only its low eight bits remain:
            // 258 - 256 = 2.
            p->set_iwEnabled(true); p->set_backupSnapshotTimeOut(30); p->set_backupSnapshot(258);
            // Without a Custom merge the port's own protocol goes to both sources, hence 1 in
            // protocolOutS1 as well as in protocolOutS2.
            p->set_protocol("sACN"); p->set_universe(9);
        }) << QStringList{"1.portFlags[1]=1644429330", "1.mergeMode[1]=1", "1.protocolOutS1[1]=1",
                          "1.protocolOutS2[1]=1", "1.backupSnapshotTimeOut[1]=30", "1.backupSnapshot[1]=2",
                          "1.outPortNr[1]=9"} << "";
        QTest::newRow("discovery without RDM") << Edit([](NodeModel& m) {
            // Both discovery options depend on RDM. With RDM off the flags stay at 80, the value
            // of an untouched output.
            portOf(m, 1)->set_adEnabled(true); portOf(m, 1)->set_iwEnabled(true);
        }) << QStringList{"1.portFlags[0]=80"} << "";
        QTest::newRow("output zero, disabled") << Edit([](NodeModel& m) {
            // Disabled clears the whole flags word, whereas Zero still leaves bits set.
            portOf(m, 1)->set_mode("Zero"); portOf(m, 2)->set_mode("Disabled");
        }) << QStringList{"1.portFlags[0]=48", "1.portFlags[1]=0"} << "";
        QTest::newRow("output custom merge") << Edit([](NodeModel& m) {
            NodePort* p = portOf(m, 3);
            // With a Custom merge, universes, protocols and addresses come from the soft patch
            // instead of the port: source 1 fills outPortNr and protocolOutS1, source 2 fills
            // secOutPortNr and protocolOutS2.
            p->set_ipMerge("Custom");
            SoftPatchModel* s = outputPatch(m, 3);
            s->set_sourceIp1("10.0.0.1"); s->set_universe1(17); s->set_protocol1("sACN");
            s->set_sourceIp2("10.0.0.2"); s->set_universe2(33); s->set_protocol2("RTTrPL");
            // The recovery members are stored inverted: automatic recovery switched off is written
            // as 1.
            s->set_inputMergeMode("HTP"); s->set_backupTime(900); s->set_autoRecoverEnabled(false);
            s->get_port()->at(0)->set_source1("5"); s->get_port()->at(0)->set_source2("6");
            s->get_port()->at(0)->set_mode("X-Fade"); s->get_port()->at(0)->set_trigger("512");
            // Trigger channels run up to 512, so 513 is written as 0. A source that isn't a
            // number, such as "x", becomes 0 too.
            s->get_port()->at(1)->set_trigger("513"); s->get_port()->at(2)->set_source1("x");
        }) << QStringList{"1.portFlags[2]=594", "1.mergeMode[2]=2", "1.patchSourceIP_1[2]=10.0.0.1",
                          "1.outPortNr[2]=17", "1.protocolOutS1[2]=1", "1.patchSourceIP_2[2]=10.0.0.2",
                          "1.secOutPortNr[2]=33", "1.protocolOutS2[2]=2", "1.ipMergeBackupTime[2]=900",
                          "1.ipRecoveryMode[2]=1", "1.patchSource_1[2][0]=5", "1.patchSource_2[2][0]=6",
                          "1.ipSourceMergeMode[2][0]=8", "1.customOutputTrigger[2][0]=512",
                          "1.customOutputTrigger[2][1]=0", "1.patchSource_1[2][2]=0", "1.SubSwitch=0"} << "";
        QTest::newRow("input sACN with backup") << Edit([](NodeModel& m) {
            NodePort* p = portOf(m, 1);
            // An input puts its universe in inPortNr and leaves outPortNr at 0.
            p->set_direction("Input"); p->set_protocol("sACN"); p->set_universe(40); p->set_mode("Normal");
            // Two separate backups are set here. The network one of the port goes to
            // dmxToIpBackupTime and dmxToIpRecoveryMode, the one of the soft patch to
            // dmxMergeBackupTime and dmxRecoveryMode; the different times, 700 and 800, would
            // reveal a swap.
            p->set_ipMerge("Backup"); p->set_inputNetworkBackup(700); p->set_inputNetworkRecover(false);
            inputPatch(m, 1)->set_backupTime(800); inputPatch(m, 1)->set_autoRecoverEnabled(false);
            // Raises the other ports above port 1, as their default universe of 1 would bring
            // SubSwitch down to 0. The lowest universe is now 40, and 40 / 16 gives the expected
            // 2.
            for (int i = 2; i <= 4; ++i) portOf(m, i)->set_universe(300);
        }) << QStringList{"1.portFlags[0]=147", "1.protocolIn[0]=1", "1.inPortNr[0]=40", "1.outPortNr[0]=0",
                          "1.dmxToIpBackupTime[0]=700", "1.dmxToIpRecoveryMode[0]=1", "1.mergeMode[0]=3",
                          "1.dmxMergeBackupTime[0]=800", "1.dmxRecoveryMode[0]=1",
                          "1.portUnicastIP[0]=2.255.255.255", "1.SubSwitch=2"} << "";
        QTest::newRow("input Art-Net unicast") << Edit([](NodeModel& m) {
            NodePort* p = portOf(m, 2);
            // The flags are 145, as for a Normal input without options in
            // twoPortRecordIsTheFourPortSlots, plus 262144 (0x40000) for RDM.
            p->set_direction("Input"); p->set_mode("Normal"); p->set_unicastIp("10.1.2.3"); p->set_rdmEnabled(true);
        }) << QStringList{"1.portFlags[1]=262289", "1.protocolIn[1]=0", "1.portUnicastIP[1]=10.1.2.3"} << "";
        // Port 4 merges its own input with that of port 3, so its single patch is spread over two
        // slots: source 1 goes to patchDmxIn[2] and source 2 to patchDmxIn[3]. Merge mode and
        // backup time are written to both slots, and port 4 takes over universe 20 from port 3.
        QTest::newRow("merge pair on ports 3 and 4") << Edit([](NodeModel& m) {
            portOf(m, 3)->set_direction("Input"); portOf(m, 3)->set_mode("Merge"); portOf(m, 3)->set_universe(20);
            NodeHelper::instance().updateModeModels(&m);
            NodePort* p = portOf(m, 4);
            p->set_mode("Custom"); p->set_dmxChannelOffset(5);
            SoftPatchModel* s = inputPatch(m, 4);
            s->set_backupTime(650);
            s->get_port()->at(0)->set_source1("7"); s->get_port()->at(0)->set_source2("9");
            // A known mode is written to both slots. An unknown one becomes 0 in slot 3, while
            // slot 2 keeps its default of 2.
            s->get_port()->at(0)->set_mode("HTP"); s->get_port()->at(1)->set_mode("bogus");
        }) << QStringList{"1.portFlags[2]=273", "1.portFlags[3]=4113", "1.inPortNr[3]=20", "1.mergeOffset[3]=5",
                          "1.patchDmxIn[2][0]=7", "1.patchDmxIn[3][0]=9", "1.dmxSourceMergeMode[3][0]=1",
                          "1.dmxSourceMergeMode[2][0]=1", "1.dmxSourceMergeMode[3][1]=0",
                          "1.dmxSourceMergeMode[2][1]=2", "1.dmxMergeBackupTime[2]=650",
                          "1.dmxMergeBackupTime[3]=650", "1.mergeMode[3]=0", "1.portUnicastIP[3]=2.255.255.255"} << "";
        // Ports 2 and 3 don't form a merge pair, unlike 3 and 4. The writer logs the port and
        // leaves the patches of both slots at their defaults, so source 2 with its "9" appears
        // nowhere; the flags of port 3 are written all the same.
        QTest::newRow("merge port 3 is refused") << Edit([](NodeModel& m) {
            portOf(m, 2)->set_direction("Input"); portOf(m, 2)->set_mode("Merge");
            NodeHelper::instance().updateModeModels(&m);
            portOf(m, 3)->set_mode("Custom");
            inputPatch(m, 3)->get_port()->at(0)->set_source2("9");
        }) << QStringList{"1.portFlags[2]=4113", "1.patchDmxIn[2][0]=1", "1.patchDmxIn[1][0]=1"} << "WRONG MERGE PORT 3";
        QTest::newRow("reroute") << Edit([](NodeModel& m) {
            m.set_version("4.3");
            NodePort* p = portOf(m, 1);
            // A reroute has two sides. Protocol and universe of the port itself describe the
            // output (protocolOutS1, outPortNr), those of its sub-port the input (protocolIn,
            // inPortNr).
            p->set_direction("Reroute"); p->set_protocol("sACN"); p->set_universe(5);
            NodePort* s = p->get_reroute();
            s->set_universe(18); s->set_priority(50); s->set_unicastIp("10.9.8.7"); s->set_rdmEnabled(true);
            s->set_backupSnapshotTimeOut(12); s->set_backupSnapshot(3);
            outputPatch(m, 1)->set_inputMergeMode("LTP");
            // Keeps the other ports from lowering SubSwitch. The expected 1 comes from the input
            // side, 18 / 16 = 1; the output universe 5 would have given 0.
            for (int i = 2; i <= 4; ++i) portOf(m, i)->set_universe(300);
        }) << QStringList{"1.portFlags[0]=394321", "1.protocolIn[0]=0", "1.protocolOutS1[0]=1", "1.inPortNr[0]=18",
                          "1.outPortNr[0]=5", "1.inputPriority[0]=50", "1.backupSnapshotTimeOut[0]=12",
                          "1.backupSnapshot[0]=3", "1.portUnicastIP[0]=10.9.8.7", "1.SubSwitch=1"} << "";
        // A direction the writer doesn't know is logged and the write goes on: the legend is still
        // stored, and the universe stays 0.
        QTest::newRow("unknown direction") << Edit([](NodeModel& m) {
            portOf(m, 4)->set_direction("Sideways");
        }) << QStringList{"1.portFlags[3]=16", "1.outPortNr[3]=0", "1.portLegend[3]=Port 4"} << "Direction not recognized: Sideways";
        QTest::newRow("high universes") << Edit([](NodeModel& m) {
            // Gives universes 256 to 259. The lowest would be 256 / 16 = 16, but SubSwitch stops
            // at 15.
            for (int i = 1; i <= 4; ++i) portOf(m, i)->set_universe(255 + i);
        }) << QStringList{"1.SubSwitch=15"} << "";
        QTest::newRow("trigger and identity") << Edit([](NodeModel& m) {
            m.set_triggerMode("UDP"); m.set_triggerIpAddress("10.0.0.9"); m.set_triggerProtocol("sACN");
            // The trigger universe is clamped to sACN's range.
            m.set_triggerUniverse(70000); m.set_recoverChannel("512");
            // Nine letters of two bytes each would fill all 18 bytes of NodeName and leave no room
            // for the closing zero. Of the 17 usable bytes only 16 hold whole letters, so eight
            // remain; half a letter would make the script's UTF-8 decoding fail.
            m.get_firstNode()->set_shortName(QString::fromUtf8("ÄÄÄÄÄÄÄÄÄ"));
            m.get_firstNode()->set_rdmController("10.0.0.2");
        }) << QStringList{"1.flags=129", "1.triggerMode=2", "1.triggerProtocol=1", "1.triggerPortnr=63999",
                          "1.recoveryTrigger=512", "1.trigIp=10.0.0.9", QString::fromUtf8("1.NodeName=ÄÄÄÄÄÄÄÄ"),
                          "1.rdmIp=10.0.0.2"} << "";
        QTest::newRow("trigger without address") << Edit([](NodeModel& m) {
            // A recover channel of 513 is out of range and becomes 0, while 512 in the row above
            // is kept.
            m.set_triggerMode("DMX"); m.set_recoverChannel("513");
        }) << QStringList{"1.flags=1", "1.triggerMode=1", "1.recoveryTrigger=0"} << "";
    }

    void ports()
    {
        QFETCH(Edit, edit);
        QFETCH(QStringList, expected);
        QFETCH(QString, logged);
        NodeModel model(4, "Relaybox4 Rack MkII");
        edit(model);
        // Created after the edit and just before the write, whose messages the check below looks
        // for.
        LogCapture log;
        const QString path = write(model);
        QVERIFY(!path.isEmpty());
        // An empty column means no check at all, so such a row doesn't prove that the writer
        // logged nothing.
        if (!logged.isEmpty())
            QVERIFY2(LogCapture::lines().contains(logged), qPrintable(LogCapture::lines().join('\n')));
        QCOMPARE(readRecords(path, queriesOf(expected)), expected);
    }

    // A two-port record has the same members as a four-port one, but its arrays have two slots,
    // which moves everything behind them. The last elements are checked for that reason:
    // patchSource_1[1][511] is at 0x0154 + 1023 * 4 = 0x1150, directly before patchSource_2 at
    // 0x1154.
    void twoPortRecordIsTheFourPortSlots()
    {
        NodeModel model(2, "Relaybox2 Rack MkII");
        portOf(model, 2)->set_direction("Input");
        portOf(model, 2)->set_mode("Normal");
        portOf(model, 2)->set_universe(33);
        portOf(model, 1)->set_legend("Left");
        const QString path = write(model);
        const QStringList expected = {"1.portFlags[0]=80", "1.portFlags[1]=145", "1.inPortNr[1]=33", "1.outPortNr[0]=1",
                                      "1.mergeOffset[1]=1", "1.patchSource_1[1][511]=512", "1.patchDmxIn[1][0]=1",
                                      "1.customOutputTrigger[1][511]=0", "1.portLegend[0]=Left",
                                      "1.portUnicastIP[1]=2.255.255.255", "1.inputPriority[1]=100",
                                      "1.trigIp=0.0.0.0", "1.inet_port=6454", "1.SubSwitch=0"};
        QCOMPARE(readRecords(path, queriesOf(expected)), expected);
    }

    // SubSwitch is found anew for each record and each write, even if one writer is used for
    // several archives.
    void subSwitchPerRecordAndWrite()
    {
        QTemporaryDir dir;
        VrkNodeWriter writer;
        NodeModel first(4, "Relaybox4 Rack MkII");
        // Makes 0 the lowest universe of the first archive. If the writer kept that value, both
        // records of the second archive would show 0.
        portOf(first, 1)->set_universe(0);
        QVERIFY(writer.writeArchive(dir.filePath("a.prf"), &first, "A"));
        NodeModel second(8, "Relaybox8 Rack MkII");
        // Ports 1 to 4 get universes 32 to 35, and 32 / 16 = 2. Ports 5 to 8 get 65 to 68, and 65
        // / 16 = 4; a value carried over from the first record would leave 2 here.
        for (int i = 1; i <= 4; ++i)
            portOf(second, i)->set_universe(31 + i);
        for (int i = 5; i <= 8; ++i)
            portOf(second, i)->set_universe(60 + i);
        QVERIFY(writer.writeArchive(dir.filePath("b.prf"), &second, "B"));
        QCOMPARE(readRecords(dir.filePath("b.prf"), {"1.SubSwitch", "2.SubSwitch"}),
                 QStringList({"1.SubSwitch=2", "2.SubSwitch=4"}));
    }

    // The output time depends on the record version. Version 4 has only outputTime, in whole
    // minutes, so "2 Seconds" becomes 0, the same as continuous output. Version 5 leaves that
    // member at 0 and stores seconds in outputTimeSecs: "5 Minutes" is 5 * 60 = 300.
    void globalRecord_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("continuously v4") << "4.2" << Edit([](NodeModel&) {}) << QStringList{"g.outputTime=0", "g.verboseLevel=3"};
        QTest::newRow("2 seconds v4") << "4.2" << Edit([](NodeModel& m) { m.set_dmxOutputTime("2 Seconds"); })
                                      << QStringList{"g.outputTime=0"};
        QTest::newRow("5 minutes v4") << "4.2" << Edit([](NodeModel& m) { m.set_dmxOutputTime("5 Minutes"); })
                                      << QStringList{"g.outputTime=5"};
        QTest::newRow("5 minutes v5") << "4.3" << Edit([](NodeModel& m) { m.set_dmxOutputTime("5 Minutes"); })
                                      << QStringList{"g.outputTime=0", "g.outputTimeSecs=300"};
        QTest::newRow("3 seconds v5") << "4.3" << Edit([](NodeModel& m) { m.set_dmxOutputTime("3 Seconds"); })
                                      << QStringList{"g.outputTimeSecs=3"};
        QTest::newRow("fps 0") << "4.3" << Edit([](NodeModel& m) { m.set_dmxFramerate(0); }) << QStringList{"g.fps=0"};
        // Together with the next row this marks the upper limit: 40 is written as it is, 41 is
        // replaced by 0.
        QTest::newRow("fps 41") << "4.3" << Edit([](NodeModel& m) { m.set_dmxFramerate(41); }) << QStringList{"g.fps=0"};
        QTest::newRow("fps 40") << "4.3" << Edit([](NodeModel& m) { m.set_dmxFramerate(40); }) << QStringList{"g.fps=40"};
        QTest::newRow("options") << "4.3" << Edit([](NodeModel& m) {
            // The locking code is text in the model and a number in the record. It is read as
            // decimal, so "0042" gives 42 and loses its leading zeros; text that isn't a number
            // gives 0, as the last row shows.
            m.set_verboseLevel("Show Errors"); m.set_lockMode("Code Protected"); m.set_lockingCode("0042");
            m.set_backlightEnabled(true); m.set_id(77); m.set_dmxBreak(100); m.set_dmxMarkAfterBreak(12);
        }) << QStringList{"g.verboseLevel=2", "g.lockMode=2", "g.lockCode=42", "g.flags=1", "g.IDNr=77",
                          "g.breakTime=100", "g.mabTime=12"};
        QTest::newRow("unknown options") << "4.3" << Edit([](NodeModel& m) {
            m.set_verboseLevel("Loud"); m.set_lockMode("?"); m.set_lockingCode("abc");
        }) << QStringList{"g.verboseLevel=0", "g.lockMode=0", "g.lockCode=0"};
    }

    void globalRecord()
    {
        QFETCH(QString, version);
        QFETCH(Edit, edit);
        QFETCH(QStringList, expected);
        NodeModel model(4, "Relaybox4 Rack MkII");
        model.set_version(version);
        edit(model);
        QCOMPARE(readRecords(write(model), queriesOf(expected)), expected);
    }

    // The name is stored twice with different room. The name record has 12 bytes and needs no
    // closing zero, activeProfile has 13 with one, so both hold the same 12 bytes of text.
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("nameRecord");
        QTest::addColumn<QString>("activeProfile");
        QTest::newRow("short") << "Stage" << "n=b'Stage\\x00\\x00\\x00\\x00\\x00\\x00\\x00'" << "g.activeProfile=Stage";
        QTest::newRow("12 and more") << "Stage Left Rig 1" << "n=b'Stage Left R'" << "g.activeProfile=Stage Left R";
        // The limit counts bytes, not letters. These seven letters take 14 bytes, so the last one
        // is dropped although seven is well below 12.
        QTest::newRow("UTF-8 cut whole") << QString::fromUtf8("ÄÖÜäöüß")
                                         << "n=b'\\xc3\\x84\\xc3\\x96\\xc3\\x9c\\xc3\\xa4\\xc3\\xb6\\xc3\\xbc'"
                                         << QString::fromUtf8("g.activeProfile=ÄÖÜäöü");
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, nameRecord);
        QFETCH(QString, activeProfile);
        NodeModel model(4, "Relaybox4 Rack MkII");
        QCOMPARE(readRecords(write(model, name), {"n", "g.activeProfile"}), QStringList({nameRecord, activeProfile}));
    }

    void documentsFromElsewhere()
    {
        // Port numbers below 1, a reroute without its sub-port, ports without
        // soft patches, and a soft patch with more rows than channels.
        NodeModel base(4, "Relaybox4 Rack MkII");
        // Starts from the JSON of a valid model, so that only the keys changed below differ from
        // what the program itself writes.
        QJsonObject json;
        base.writeToJson(json);
        QJsonArray ports = json.value("portModel").toArray();
        QJsonObject p1 = ports.at(0).toObject();
        p1.insert("port", 0);
        QJsonObject p2 = ports.at(1).toObject();
        p2.insert("direction", "Reroute");
        p2.remove("reroute");
        // Port 2 now lacks both its sub-port and its output patch, yet it is still written: its
        // flags are set and its input universe is 0.
        p2.remove("softpatchOutput");
        QJsonObject p3 = ports.at(2).toObject();
        p3.remove("softpatchOutput");
        p3.remove("softpatchInput");
        p3.insert("ipMerge", "Custom");
        p3.insert("port", -5);
        ports = QJsonArray{p1, p2, p3, ports.at(3)};
        json.insert("portModel", ports);
        NodeModel model(json);
        // Port 4 is the one row left unchanged in the JSON, so its patch still exists.
        SoftPatchModel* patch = outputPatch(model, 4);
        // The extra rows must not reach the record. In slot 3 the row after index 511 would land
        // at 0x0208 + 2048 * 4 = 0x2208, the start of patchSource_2.
        for (int i = 0; i < 88; ++i)
            patch->get_port()->append(new DmxPort("x", "600", "600", "HTP", "1", QString()));
        LogCapture log;
        const QString path = write(model);
        QVERIFY(!path.isEmpty());
        // One line each for the ports numbered 0 and -5. The slot that port 1 would have filled
        // stays zero, as portFlags[0] shows.
        QCOMPARE(LogCapture::lines().filter("is not written").size(), 2);
        const QStringList expected = {"1.portFlags[1]=131153", "1.inPortNr[1]=0", "1.portFlags[0]=0",
                                      "1.patchSource_1[3][511]=512", "1.customOutputTrigger[3][511]=0"};
        QCOMPARE(readRecords(path, queriesOf(expected)), expected);
    }

    // Messages are listed in full and in the order they are logged. Where two values are given,
    // the tested archive comes before the reference: "NodeVersion member differs 5 6" means 5 in
    // the test file and 6 in the reference.
    void compareArchives_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("referenceVersion");
        QTest::addColumn<bool>("equal");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("same profile") << Edit([](NodeModel&) {}) << "4.3" << true << QStringList{};
        QTest::newRow("universe") << Edit([](NodeModel& m) {
            // All four ports have to move, as SubSwitch follows the lowest universe: 20 / 16 = 1
            // against 0 in the reference.
            for (int i = 1; i <= 4; ++i) portOf(m, i)->set_universe(20);
        }) << "4.3" << false
                                  << QStringList{"InitNode structs differ", "SubSwitch member differs 1 0",
                                                 "outPortNr member differs"};
        QTest::newRow("snapshot time-out") << Edit([](NodeModel& m) { portOf(m, 1)->set_backupSnapshotTimeOut(9); })
                                           << "4.3" << false
                                           << QStringList{"InitNode structs differ", "backupSnapshotTimeOut member differs"};
        QTest::newRow("record versions") << Edit([](NodeModel& m) { m.set_version("4.2"); }) << "4.3" << false
                                         << QStringList{"InitNodes sizes differ! 37722 37742", "InitNode structs differ",
                                                        "NodeVersion member differs 5 6", "GlobInit sizes differ! 57 61",
                                                        "GlobInit structs differ", "GlobalVersion differs"};
        QTest::newRow("output time") << Edit([](NodeModel& m) { m.set_dmxOutputTime("1 Second"); }) << "4.3" << false
                                     << QStringList{"GlobInit structs differ", "outputTimeSecs member differs 1 0"};
    }

    void compareArchives()
    {
        QFETCH(Edit, edit);
        QFETCH(QString, referenceVersion);
        QFETCH(bool, equal);
        QFETCH(QStringList, messages);
        QTemporaryDir dir;
        VrkNodeWriter writer;
        NodeModel reference(4, "Relaybox4 Rack MkII");
        reference.set_version(referenceVersion);
        QVERIFY(writer.writeArchive(dir.filePath("ref.prf"), &reference, "Stage"));
        NodeModel test(4, "Relaybox4 Rack MkII");
        test.set_version(referenceVersion);
        // Applied after the version is set, so that an edit can replace it; the "record versions"
        // row does this to get archives of different sizes.
        edit(test);
        QVERIFY(writer.writeArchive(dir.filePath("test.prf"), &test, "Stage"));
        LogCapture log;
        QCOMPARE(writer.compareArchives(dir.filePath("test.prf"), dir.filePath("ref.prf")), equal);
        // Leaves out log lines on other matters. The remaining ones must match the list exactly,
        // so an extra difference fails the test just like an absent one.
        const QStringList reported = LogCapture::lines().filter(QRegularExpression("differ"));
        QCOMPARE(reported, messages);
    }

    // An archive that can't be opened, is too short or has an unknown model must make the
    // comparison return false. The first two cases are tried on either side, as each file is read
    // separately.
    void compareBrokenArchives()
    {
        QTemporaryDir dir;
        VrkNodeWriter writer;
        NodeModel four(4, "Relaybox4 Rack MkII");
        QVERIFY(writer.writeArchive(dir.filePath("ref.prf"), &four, "Stage"));
        // An archive with the name record only, one with an unknown code.
        {
            TarGZip packer;
            QVERIFY(packer.create(dir.filePath("short.prf")));
            // The length is given explicitly because the text contains zeros; counting up to the
            // first one would give 5 instead of 12.
            packer.addFile("data_transfer/name", "Stage\0\0\0\0\0\0\0", 12);
            QVERIFY(packer.close());
        }
        {
            // Has the size of a valid four-port record of version 6, so the size gives no reason
            // to reject it and the model code is what counts.
            QByteArray record(37742, '\0');
            // Sets the low byte of OEM, which is little-endian at 0x5A. The high byte stays 0, so
            // the code is 0x34 = 52, the number expected in the log below.
            record[0x5A] = 0x34;
            TarGZip packer;
            QVERIFY(packer.create(dir.filePath("unknown.prf")));
            packer.addFile("data_transfer/name", "Stage\0\0\0\0\0\0\0", 12);
            packer.addFile("data_transfer/initNode1", record.constData(), record.size());
            // The first 61 bytes of the same buffer serve as a global record. They are all zero,
            // since the changed byte is at 90.
            packer.addFile("data_transfer/globalSet", record.constData(), 61);
            QVERIFY(packer.close());
        }
        NodeModel eight(8, "Relaybox8 Rack MkII");
        QVERIFY(writer.writeArchive(dir.filePath("eight.prf"), &eight, "Stage"));
        LogCapture log;
        QVERIFY(!writer.compareArchives(dir.filePath("missing.prf"), dir.filePath("ref.prf")));
        QVERIFY(!writer.compareArchives(dir.filePath("ref.prf"), dir.filePath("missing.prf")));
        QVERIFY(!writer.compareArchives(dir.filePath("short.prf"), dir.filePath("ref.prf")));
        QVERIFY(!writer.compareArchives(dir.filePath("ref.prf"), dir.filePath("short.prf")));
        QVERIFY(!writer.compareArchives(dir.filePath("unknown.prf"), dir.filePath("ref.prf")));
        QVERIFY(LogCapture::lines().contains("Unknown model :  52"));
        QVERIFY(!writer.compareArchives(dir.filePath("eight.prf"), dir.filePath("ref.prf")));
        // Comparing the file with itself shows that the false result above comes from the
        // different models and not from the eight-port archive as such.
        QVERIFY(writer.compareArchives(dir.filePath("eight.prf"), dir.filePath("eight.prf")));
    }

    void writesIntoMemory()
    {
        // The benchmark's path: the same entries through a buffer.
        NodeModel model(8, "Relaybox8 Rack MkII");
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        VrkNodeWriter writer;
        TarGZip packer;
        // Here the caller opens and closes the packer, and writeEntries only adds the entries.
        // writeArchive, by contrast, takes just a path.
        QVERIFY(packer.create(&buffer));
        QVERIFY(writer.writeEntries(packer, &model, "Stage"));
        // Has to come before the buffer is read, because the end of the archive is written on
        // closing.
        QVERIFY(packer.close());
        // The script can only open an archive by path, so the bytes are copied to a file. Closing
        // that file flushes it before Python reads it.
        QFile file(m_dir.filePath("memory.prf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(buffer.data());
        file.close();
        // Using value(0) gives an empty string if the script printed nothing, so the comparison
        // fails instead of the access going out of range. The sizes are those of the older
        // records, which a model gets when no version is set.
        QCOMPARE(readRecords(file.fileName(), {"entries"}).value(0),
                 QString("entries=data_transfer/name:12 data_transfer/initNode1:37722 data_transfer/initNode2:37722 "
                         "data_transfer/globalSet:57"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_VrkNodeWriter)
#include "tst_VrkNodeWriter.moc"
