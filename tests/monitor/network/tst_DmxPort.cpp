/*
 * Checks how a DMX port turns its flag word, universe numbers and protocol codes into display
 * text, icon names and numeric keys, and what kind of node the factory builds for a model number.
 * Table-driven tests take their rows from the matching _data slot, set up a fresh object per row
 * and compare what it reports. A port is built without a parent unless its answer depends on the
 * surrounding tree, as with the firmware version or a neighbouring port. The day/night style in
 * GlobalVar is process-wide state, so it is put back after a test has run.
 */
#include "DmxPort.h"
#include "GlobalVar.h"
#include "TsraDmxNode.h"
#include "TsraNode.h"
#include "TsraNodeFactory.h"

#include <QHostAddress>
#include <QtTest>

#include <memory>

namespace {

quint32 ip(const char *text)
{
    return QHostAddress(QString::fromLatin1(text)).toIPv4Address();
}

} // namespace

// Qt Test finds its work through the private slots: a slot ending in _data feeds the test of the
// same name, and cleanup() is called by the framework rather than listed as a test.
class tst_DmxPort : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void description_data();
    void description();
    void mergeModeFollowsFirmware();
    void mergePairOfInputs_data();
    void mergePairOfInputs();
    void icon_data();
    void icon();
    void modeStrings_data();
    void modeStrings();
    void outputKey();
    void rowAndSetters();
    void modelFamily_data();
    void modelFamily();
};

// Runs after each data row, even one that failed, because a failing QCOMPARE merely returns from
// the test. Resetting in icon() itself would be skipped then, and the night style would leak into
// later rows.
void tst_DmxPort::cleanup()
{
    GlobalVar::instance()->setDayStyle(true);
}

void tst_DmxPort::description_data()
{
    // Values in a row must follow the column order and match the column types exactly, which is
    // why the numbers are wrapped in quint32() and quint8(). A bare literal would be an int and
    // trip Qt Test's type check.
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<quint8>("mergeMode");
    QTest::addColumn<quint8>("outProtocol");
    QTest::addColumn<QString>("text");
    QTest::newRow("output") << quint32(0x50) << quint8(0) << quint8(1) << "Universe: 5 (sACN) | Mode: Normal";
    // An unknown protocol code leaves the brackets empty instead of dropping them or falling back
    // to a known name.
    QTest::newRow("unknown protocol") << quint32(0x50) << quint8(0) << quint8(7) << "Universe: 5 () | Mode: Normal";
    QTest::newRow("LTP merge") << quint32(0x52) << quint8(1) << quint8(1)
                               << "Universe: 5 (sACN) | Mode: Normal | LTP IP merge";
    // Bit 0x02 alone brings in the merge suffix, as 0x50 against 0x52 shows. An unknown merge mode
    // keeps the suffix with an empty name, hence the two spaces before "IP merge".
    QTest::newRow("unknown merge mode") << quint32(0x52) << quint8(9) << quint8(1)
                                        << "Universe: 5 (sACN) | Mode: Normal |  IP merge";
    QTest::newRow("custom merge") << quint32(0x62) << quint8(2) << quint8(0)
                                  << "Universe: 5 (ArtNet) | Mode: Zero | Custom IP merge: S1 IP: 10.0.0.1 univ: 5 "
                                     "(ArtNet) / S2 IP: 10.0.0.2 univ: 6 (sACN)";
    QTest::newRow("reroute") << quint32(0x20011) << quint8(0) << quint8(1) << "Reroute to univ: 7 (ArtNet) from univ: 5 (sACN)";
    QTest::newRow("reroute, custom merge")
        << quint32(0x20013) << quint8(2) << quint8(1)
        << "Reroute to univ: 7 (ArtNet) | Custom IP merge from: S1 IP: 10.0.0.1 univ: 5 (sACN) / S2 IP: 10.0.0.2 "
           "univ: 6 (sACN)";
    // Backup names just the first source, universe 5, while the custom merge above lists both
    // sources with their addresses.
    QTest::newRow("reroute, backup merge") << quint32(0x20013) << quint8(3) << quint8(0)
                                           << "Reroute to univ: 7 (ArtNet) | Backup IP merge from univ: 5 (ArtNet)";
    QTest::newRow("input") << quint32(0x91) << quint8(0) << quint8(0) << "Universe: 7 (ArtNet) | Mode: Normal";
    // Inputs take their protocol from the flag word: outProtocol is 0 here, yet bit 0x10000000
    // turns the text to sACN.
    QTest::newRow("input, sACN bit") << quint32(0x10000211) << quint8(0) << quint8(0)
                                     << "Universe: 7 (sACN) | Mode: HTP";
    QTest::newRow("input disabled") << quint32(0x1) << quint8(0) << quint8(0) << "Universe: 7 (ArtNet) | Mode: Disabled";
}

void tst_DmxPort::description()
{
    QFETCH(quint32, flags);
    QFETCH(quint8, mergeMode);
    QFETCH(quint8, outProtocol);
    QFETCH(QString, text);
    DmxPort port(nullptr);
    port.setFlags(flags);
    port.setOutletNo(3);
    port.setName(QStringLiteral("Stage left"));
    // The three universe numbers differ so that a mix-up shows in the text. Outputs print 5,
    // inputs print 7, and a reroute reads from 5 and sends to 7.
    port.setInPortNr(7);
    port.setOutPortNr(5);
    port.setOutPortNr2(6);
    port.setMergeMode(mergeMode);
    port.setOutProtocol(outProtocol);
    port.setOutProtocol2(1);
    port.setMergeIp1(ip("10.0.0.1"));
    port.setMergeIp2(ip("10.0.0.2"));
    QCOMPARE(port.data(1, 0).toString(), text);
    QCOMPARE(port.data(0, 0).toString(), QStringLiteral("3: Stage left"));
    // The first argument picks the field and the second the kind of data, 0 being text. Requests
    // outside the supported combinations must yield an invalid QVariant.
    QVERIFY(!port.data(2, 0).isValid());
    QVERIFY(!port.data(0, 3).isValid());
}

void tst_DmxPort::mergeModeFollowsFirmware()
{
    for (quint16 version : {quint16(3), quint16(4)}) {
        // The node is declared before dmx and so outlives it, since dmx keeps a pointer to it.
        // Merge mode 0 reads "HTP/LTP/Custom" for version 3 and "HTP" from version 4 on; a port
        // with no node gets the older wording.
        TsraNode node(QHostAddress::LocalHost, 11, version, false);
        TsraDmxNode dmx(nullptr, 2);
        dmx.SetDmxNode(&node);
        QCOMPARE(dmx.getDmxPort(0)->getMergeModeString(0),
                 version >= 4 ? QStringLiteral("HTP") : QStringLiteral("HTP/LTP/Custom"));
    }
    QCOMPARE(DmxPort(nullptr).getMergeModeString(0), QStringLiteral("HTP/LTP/Custom"));
}

void tst_DmxPort::mergePairOfInputs_data()
{
    QTest::addColumn<quint32>("neighbourFlags");
    QTest::addColumn<quint32>("ownFlags");
    QTest::addColumn<QString>("text");
    QTest::newRow("HTP") << quint32(0x111) << quint32(0x211) << "Merge offset channel: 10 (Mode: HTP)";
    QTest::newRow("Backup") << quint32(0x111) << quint32(0x811) << "Backup mode";
    QTest::newRow("Custom") << quint32(0x111) << quint32(0x1011) << "Custom mode";
    // The neighbour lacks bit 0x100 here (0x91 against 0x111), so the port falls back to its
    // ordinary universe text although its own flags equal those of the HTP row.
    QTest::newRow("neighbour not merging") << quint32(0x91) << quint32(0x211) << "Universe: 8 (ArtNet) | Mode: HTP";
}

void tst_DmxPort::mergePairOfInputs()
{
    QFETCH(quint32, neighbourFlags);
    QFETCH(quint32, ownFlags);
    QFETCH(QString, text);
    // Both ports must belong to one parent, as the second port's text depends on the flags of the
    // first.
    TsraDmxNode dmx(nullptr, 2);
    dmx.getDmxPort(0)->setFlags(neighbourFlags);
    dmx.getDmxPort(0)->setOutletNo(1);
    DmxPort *port = dmx.getDmxPort(1);
    port->setFlags(ownFlags);
    port->setOutletNo(2);
    port->setInPortNr(8);
    port->setMergeOffset(10);
    QCOMPARE(port->data(1, 0).toString(), text);
}

void tst_DmxPort::icon_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<bool>("day");
    QTest::addColumn<QString>("name");
    QTest::newRow("output enabled") << quint32(0x50) << true << "output_en";
    QTest::newRow("output enabled, night") << quint32(0x50) << false << "output_en_dark";
    // The active RDM icon has no dark variant, so night style adds no suffix; plain active and
    // enabled icons do get "_dark".
    QTest::newRow("active rdm, night") << quint32(0x40014) << false << "output_act_rdm";
    QTest::newRow("active, night") << quint32(0x14) << false << "output_act_dark";
    QTest::newRow("input active shows enabled") << quint32(0x15) << true << "input_en";
    QTest::newRow("input rdm") << quint32(0x40011) << false << "input_en_rdm_dark";
    // 0x60001 carries the RDM bit 0x40000 but not the enable bit 0x10, and a disabled port shows
    // no RDM suffix.
    QTest::newRow("reroute disabled") << quint32(0x60001) << true << "reroute_dis";
    QTest::newRow("reroute active rdm") << quint32(0x60015) << true << "reroute_act_rdm";
}

void tst_DmxPort::icon()
{
    QFETCH(quint32, flags);
    QFETCH(bool, day);
    QFETCH(QString, name);
    GlobalVar::instance()->setDayStyle(day);
    DmxPort port(nullptr);
    port.setFlags(flags);
    QCOMPARE(port.iconName(), name);
    // The name is assembled from parts, so a matching string is not enough: the icon must also
    // exist in the compiled-in resources.
    QVERIFY(QFile::exists(QStringLiteral(":/device_icon/") + name));
    QVERIFY(port.data(0, 1).canConvert<QIcon>());
    QVERIFY(!port.data(1, 1).isValid());
}

void tst_DmxPort::modeStrings_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<QString>("mode");
    // A reroute has bit 0x01 set like an input but takes its mode from the output bits, so the
    // input Normal bit 0x80 counts for nothing.
    QTest::newRow("reroute with input Normal bit") << quint32(0x20081) << "Disabled";
    // 0x1281 holds three input mode bits, 0x80, 0x200 and 0x1000; the lowest decides.
    QTest::newRow("input: first bit wins") << quint32(0x1281) << "Normal";
    QTest::newRow("input LTP") << quint32(0x401) << "LTP";
    QTest::newRow("output Synced") << quint32(0x40000000) << "Synced";
    QTest::newRow("output Zero before Normal") << quint32(0x60) << "Zero";
}

void tst_DmxPort::modeStrings()
{
    QFETCH(quint32, flags);
    QFETCH(QString, mode);
    QCOMPARE(DmxPort(nullptr).getModeString(flags), mode);
}

void tst_DmxPort::outputKey()
{
    DmxPort port(nullptr);
    port.setOutPortNr(9);
    port.setOutPortNr2(3);
    port.setOutProtocol2(1);
    // The key holds the protocol in the upper 32 bits and the universe in the lower ones, so sACN
    // universe 3 gives 4294967299 and cannot collide with ArtNet universe 3.
    QCOMPARE(port.getOutputDmxUniverse(2), (quint64(1) << 32) + 3);
    QCOMPARE(port.getOutputDmxUniverse(1), quint64(9));
    port.setOutProtocol2(2);
    // Protocol code 2 adds nothing to the upper half, leaving the bare universe number.
    QCOMPARE(port.getOutputDmxUniverse(2), quint64(3));
    port.setOutProtocol(1);
    QCOMPARE(port.getOutputDmxUniverse(1), (quint64(1) << 32) + 9);
}

void tst_DmxPort::rowAndSetters()
{
    DmxPort port(nullptr);
    QCOMPARE(port.row(), 0); // no outlet yet: kept in range
    QVERIFY(port.setOutletNo(5));
    // The setters return whether the value changed, so repeating the same one gives false.
    QVERIFY(!port.setOutletNo(5));
    // Outlet 4 maps to row 3, but outlet 5 falls back to row 0 instead of giving row 4.
    QCOMPARE(port.row(), 0);
    port.setOutletNo(4);
    QCOMPARE(port.row(), 3);
    QVERIFY(port.setFlags(1));
    QVERIFY(!port.setFlags(1));
}

void tst_DmxPort::modelFamily_data()
{
    QTest::addColumn<quint16>("model");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("ports");
    QTest::addColumn<bool>("threaded");
    QTest::addColumn<QString>("className");
    QTest::newRow("1") << quint16(1) << true << 0 << false << "TsraNode";
    // For model numbers the factory does not know it returns null, and the remaining columns of
    // such a row go unchecked.
    QTest::newRow("2") << quint16(2) << false << 0 << false << "";
    QTest::newRow("0") << quint16(0) << false << 0 << false << "";
    QTest::newRow("8") << quint16(8) << true << 4 << true << "TsraCrv0100008Node";
    QTest::newRow("11") << quint16(11) << true << 2 << true << "TsraCrv0100011Node";
    QTest::newRow("35") << quint16(35) << true << 0 << true << "TsraCrv0100035Node";
    QTest::newRow("48") << quint16(48) << true << 0 << false << "TsraCrv0100038Node";
    QTest::newRow("60") << quint16(60) << true << 2 << true << "TsraCrv0100060Node";
    QTest::newRow("82") << quint16(82) << true << 0 << false << "TsraCrv0100082Node";
}

void tst_DmxPort::modelFamily()
{
    QFETCH(quint16, model);
    QFETCH(bool, exists);
    QFETCH(int, ports);
    QFETCH(bool, threaded);
    QFETCH(QString, className);
    TsraDmxNode parent(nullptr, 0); // stands in for the address item
    std::unique_ptr<TsraNode> node(TsraNodeFactory::create(&parent, QHostAddress::LocalHost, model, 3));
    QCOMPARE(bool(node), exists);
    if (!node)
        return;
    QCOMPARE(node->getOem(), model);
    QCOMPARE(node->getWorkingFirmVer(), quint16(3));
    QCOMPARE(node->isThreaded(), threaded);
    QCOMPARE(bool(node->socketThread()), threaded);
    // A node without a DMX branch counts as having 0 ports.
    QCOMPARE(node->dmxNode() ? node->dmxNode()->childCount() : 0, ports);
    QCOMPARE(bool(node->devNode()), model != 1);
    if (TsraDmxNode *dmx = node->dmxNode()) {
        QCOMPARE(dmx->parentItem(), &parent);
        QCOMPARE(dmx->getNode(), node.get());
        QCOMPARE(dmx->data(0, 0).toString(), QStringLiteral("DMX port config"));
        QCOMPARE(dmx->getDmxPort(0)->parentItem(), dmx);
    }
    // typeid names are implementation-defined and often mangled, so the class name is searched for
    // within the string rather than compared whole.
    QCOMPARE(QString::fromLatin1(typeid(*node).name()).contains(className), true);
}

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included after it; without
// that the meta-object is missing at link time.
QTEST_MAIN(tst_DmxPort)
#include "tst_DmxPort.moc"
