/*
 * Tests the helper that gives node ports their option lists, pairs merge ports, flags universe
 * conflicts and fills in unicast addresses, together with the port and node behaviour it builds
 * on. Most tests describe the ports in a short text that configure() applies to a NodeModel, call
 * the helper, and read the outcome back through flags() as one character per port. The helper is a
 * singleton shared by the tests, and its option names are translated once, so the French
 * translator has to be installed before its first use.
 */
#include "NodeHelper.h"
#include "NodeInfo.h"
#include "NodeModel.h"
#include "NodePort.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// The cast is unchecked, so the index must name an existing port of the model.
NodePort* portAt(NodeModel& model, int index)
{
    return static_cast<NodePort*>(model.get_portModel()->get(index));
}

// Only "Art" is expanded. Any other word passes through unchanged, so "sACN" is used as written.
QString protocolName(const QString& shortName)
{
    return shortName == QLatin1String("Art") ? QStringLiteral("ArtNet") : shortName;
}

// One port per word group, separated by ",": "<direction> <protocol> <universe>
// [Custom] [Merge] [sub=<protocol>:<universe>]", e.g. "In Art 5", "Rr Art 9 sub=sACN:5".
// Direction In, Out or Rr; protocol Art or sACN; universes in decimal or 0x hex.
void configure(NodeModel& model, const QString& spec)
{
    // Entries are matched to ports by position, so a text must not list more ports than the model
    // has. Ports beyond the last entry keep the values they were built with.
    const QStringList ports = spec.split(QLatin1Char(','));
    for (int i = 0; i < ports.size(); ++i) {
        // Trims the blank that follows each comma; otherwise the first word would be empty and the
        // port would be taken for a reroute.
        const QStringList words = ports.at(i).simplified().split(QLatin1Char(' '));
        NodePort* port = portAt(model, i);
        const QString direction = words.at(0);
        // Any word other than In and Out ends up as Reroute, including a misspelled one.
        port->set_direction(direction == "In" ? "Input" : direction == "Out" ? "Output" : "Reroute");
        port->set_protocol(protocolName(words.at(1)));
        // The protocol is set before the universe because a port limits its universe to the range
        // of its current protocol: 40000 is valid for sACN but would be cut to 32767 on an ArtNet
        // port. Base 0 lets the prefix decide, so "10" is 10 and "0x10" is 16.
        port->set_universe(words.at(2).toInt(nullptr, 0));
        // The options may come in any order after the first three words. A word that is none of
        // the known ones is skipped without notice.
        for (const QString& word : words.mid(3)) {
            if (word == QLatin1String("Custom"))
                port->set_ipMerge(word);
            else if (word == QLatin1String("Merge"))
                port->set_mode(word);
            else if (word.startsWith(QLatin1String("sub="))) {
                // For "sub=sACN:5" this leaves "sACN" and "5". As above, the protocol goes in
                // first so that the universe is limited to the right range.
                const QStringList sub = word.mid(4).split(QLatin1Char(':'));
                port->get_reroute()->set_protocol(protocolName(sub.at(0)));
                port->get_reroute()->set_universe(sub.at(1).toInt(nullptr, 0));
            }
        }
    }
}

// One character a port: `mark` where the port's flag is set, `subMark` where
// its sub-port's is, "." elsewhere.
QString flags(NodeModel& model, const char* property, QChar mark, QChar subMark)
{
    QString result;
    for (int i = 0; i < model.get_portModel()->count(); ++i) {
        NodePort* port = portAt(model, i);
        QChar c = QLatin1Char('.');
        // The flag is read by its property name, so the same code serves universeError and
        // universeWarning. A misspelled name would read as false and show only dots.
        if (port->property(property).toBool())
            c = mark;
        // A port flagged both itself and on its sub-port shows "*". For example, with marks E and
        // S, a reroute whose sub-port alone is in conflict shows "S".
        if (port->get_reroute() && port->get_reroute()->property(property).toBool())
            c = c == mark ? QLatin1Char('*') : subMark;
        result.append(c);
    }
    return result;
}

// Tests go through this call and keep no copy in a global, which could create the helper before
// initTestCase has installed the translator.
NodeHelper& helper()
{
    return NodeHelper::instance();
}

} // namespace

class tst_NodeHelper : public QObject
{
    Q_OBJECT

    QTranslator m_french;

private slots:
    void initTestCase()
    {
        // Before the helper exists: its option names are translated once.
        QVERIFY(m_french.load("plancore_fr", PLANCORE_QM_DIR));
        // Qt does not take ownership of an installed translator, so it is a member of the test
        // object and lives as long as the tests run.
        QCoreApplication::installTranslator(&m_french);
    }

    // The columns first and last hold the untranslated uids of the outer entries, and shown holds
    // the French display name of the first one. For lists of numbers the uid and the name are the
    // same.
    void optionLists_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("shown");
        QTest::newRow("trigger") << QByteArray("triggerModel") << 4 << "Disabled" << "DMX/UDP" << "Désactivé";
        QTest::newRow("output time") << QByteArray("dmxOutputModel") << 11 << "Continuously" << "10 Minutes" << "En continu";
        QTest::newRow("output time, seconds")
            << QByteArray("dmxOutputModelSeconds") << 14 << "Continuously" << "10 Minutes" << "En continu";
        QTest::newRow("verbose") << QByteArray("verboseLevelModel") << 4 << "No Warnings, No Errors"
                                 << "Show Warnings + Errors" << "Ni avertissements, ni erreurs";
        QTest::newRow("lock") << QByteArray("lockModeModel") << 3 << "No Lock" << "Code Protected" << "Pas de verrouillage";
        // Number lists include both ends: 10 to 40 gives 31 entries. In the same way, 176 to 352
        // below gives 177 and 16 to 88 gives 73.
        QTest::newRow("rate") << QByteArray("dmxRateModel") << 31 << "10" << "40" << "10";
        QTest::newRow("break") << QByteArray("breakModel") << 177 << "176" << "352" << "176";
        QTest::newRow("mark after break") << QByteArray("markAfterBreakModel") << 73 << "16" << "88" << "16";
        QTest::newRow("direction") << QByteArray("directionModel") << 3 << "Output" << "Reroute" << "Sortie";
        QTest::newRow("protocol") << QByteArray("protocolModel") << 2 << "ArtNet" << "sACN" << "ArtNet";
        QTest::newRow("patch protocol") << QByteArray("patchProtocolModel") << 3 << "ArtNet" << "RTTrPL" << "ArtNet";
        QTest::newRow("output mode") << QByteArray("modeOutputModel") << 4 << "Disabled" << "Synced" << "Désactivé";
        QTest::newRow("merge mode") << QByteArray("modeMergeModel") << 4 << "HTP" << "Custom" << "HTP";
        QTest::newRow("odd input mode") << QByteArray("modeUnevenInputModel") << 3 << "Disabled" << "Merge" << "Désactivé";
        QTest::newRow("even input mode") << QByteArray("modeEvenInputModel") << 2 << "Disabled" << "Normal" << "Désactivé";
        QTest::newRow("output merge") << QByteArray("mergeOutputModel") << 4 << "Disabled" << "Custom" << "Désactivé";
        QTest::newRow("input merge") << QByteArray("mergeInputModel") << 2 << "Disabled" << "Backup" << "Désactivé";
        QTest::newRow("input merge mode") << QByteArray("inputMergeModeModel") << 3 << "Disabled" << "LTP" << "Désactivé";
        QTest::newRow("input DMX merge") << QByteArray("inputDmxMergeModeModel") << 8 << "Mixed" << "S2 Backup" << "Mixte";
        QTest::newRow("output DMX merge") << QByteArray("outputDmxMergeModeModel") << 14 << "Mixed"
                                          << "LTP Master" << "Mixte";
        QTest::newRow("snapshot") << QByteArray("snapshotModel") << 4 << "None" << "3" << "Aucun";
    }

    void optionLists()
    {
        QFETCH(QByteArray, list);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, shown);
        // The lists are reached by property name, as QML would do it. A wrong name or type gives
        // null, which the next line catches before the pointer is used.
        auto* model = helper().property(list.constData()).value<QQmlObjectListModelBase*>();
        QVERIFY(model);
        QCOMPARE(model->count(), count);
        const auto item = [model](int i) { return static_cast<NodeHelperModel*>(model->get(i)); };
        // The uid stays in its original wording while the name is translated. Lookups by uid, as
        // further down, therefore work in any language.
        QCOMPARE(item(0)->get_uid(), first);
        QCOMPARE(item(count - 1)->get_uid(), last);
        // Shown in the context "QObject"; numbers are not translated.
        QCOMPARE(item(0)->get_name(), shown);
        QCOMPARE(model->get(last), item(count - 1));
        // Matches just the input and output DMX merge lists; inputMergeModeModel lacks the "Dmx"
        // and is not meant. In those two the first entry, "Mixed", is expected to be disabled, and
        // in the other lists no entry is.
        const bool mergeModes = list.endsWith("DmxMergeModeModel");
        for (int i = 0; i < count; ++i)
            QCOMPARE(item(i)->get_enabled(), !(mergeModes && i == 0));
        QCOMPARE(model->data(model->index(0), Qt::DisplayRole).toString(), shown);
    }

    void updateModeModelsPairsMergePorts()
    {
        NodeModel model(8, QStringLiteral("Relaybox8 Rack MkII"));
        // Describes six of the eight ports. The first one is an input in merge mode, which must
        // claim its neighbour, although that one is configured as an output on universe 3.
        configure(model, "In Art 9 Merge, Out Art 3, In Art 4, In Art 5, Out Art 1, Rr Art 2");
        helper().updateModeModels(&model);
        NodePort* merge = portAt(model, 1);
        // The claimed port has been turned into an input, carries the merge flag and has taken
        // over universe 9 from the first port. Its mode list now offers the merge modes.
        QCOMPARE(merge->get_direction(), QStringLiteral("Input"));
        QVERIFY(merge->get_isMerge());
        QCOMPARE(merge->get_universe(), 9);
        QCOMPARE(merge->get_modeModel(), helper().get_modeMergeModel());
        QCOMPARE(merge->get_ipMergeModel(), helper().get_mergeInputModel());
        // Inputs get their mode list by position: ports 1 and 3 the uneven one, port 4 the even
        // one, since the uneven port is the one that can merge.
        QCOMPARE(portAt(model, 0)->get_modeModel(), helper().get_modeUnevenInputModel());
        QCOMPARE(portAt(model, 2)->get_modeModel(), helper().get_modeUnevenInputModel());
        QCOMPARE(portAt(model, 3)->get_modeModel(), helper().get_modeEvenInputModel());
        QCOMPARE(portAt(model, 3)->get_ipMergeModel(), helper().get_mergeInputModel());
        // The output at index 4 and the reroute at index 5 get the same lists, so a reroute counts
        // as an output here.
        for (int i : {4, 5}) {
            QCOMPARE(portAt(model, i)->get_modeModel(), helper().get_modeOutputModel());
            QCOMPARE(portAt(model, i)->get_ipMergeModel(), helper().get_mergeOutputModel());
            QVERIFY(!portAt(model, i)->get_isMerge());
        }

        // Undoing the merge mode frees the second port again.
        QSignalSpy isMerge(merge, &NodePort::isMergeChanged);
        portAt(model, 0)->set_mode(QStringLiteral("Normal"));
        helper().updateModeModels(&model);
        QVERIFY(!merge->get_isMerge());
        // The flag must change once over both steps, without flickering in between.
        QCOMPARE(isMerge.count(), 1);
        // The freed port now has the list for even inputs, so it is still treated as an input and
        // does not return to being an output.
        QCOMPARE(merge->get_modeModel(), helper().get_modeEvenInputModel());
    }

    void universeCheck_data()
    {
        QTest::addColumn<QString>("ports");
        QTest::addColumn<QString>("errors");
        QTest::addColumn<bool>("modelFlag");
        // Fills ports 5 to 8 with outputs, which cannot conflict, so a row using it tests only the
        // first group of four.
        const QString outputs = ", Out Art 5, Out Art 5, Out Art 5, Out Art 5";
        QTest::newRow("two inputs of one group") << "In Art 5, In Art 5, Out Art 5, Out Art 5" + outputs
                                                 << "EE......" << true;
        QTest::newRow("three-way") << "In Art 5, In Art 5, In Art 5, Out Art 5" + outputs << "EEE....." << true;
        // Ports 1 and 5 both receive universe 5 but belong to different groups of four, and
        // conflicts are looked for within a group only.
        QTest::newRow("groups apart") << "In Art 5, Out Art 1, Out Art 1, Out Art 1, In Art 5, Out Art 1, "
                                         "Out Art 1, Out Art 1"
                                      << "........" << false;
        QTest::newRow("second group") << "Out Art 1, Out Art 1, Out Art 1, Out Art 1, Out Art 1, In sACN 7, "
                                         "Out Art 1, In sACN 7"
                                      << ".....E.E" << true;
        QTest::newRow("output and input") << "Out Art 5, In Art 5, Out Art 5, Out Art 5" + outputs << "........"
                                          << false;
        QTest::newRow("protocols differ") << "In Art 5, In sACN 5, Out Art 5, Out Art 5" + outputs << "........"
                                          << false;
        // A reroute receives on its sub-port. The sub-port's universe 5 meets the input on port 2,
        // so the mark is "S" for the first and "E" for the second, while the reroute's own
        // universe 9 is not involved.
        QTest::newRow("reroute receives on its sub-port")
            << "Rr Art 9 sub=Art:5, In Art 5, Out Art 5, Out Art 5" + outputs << "SE......" << true;
        QTest::newRow("reroute's own universe sends") << "Rr Art 5 sub=Art:6, In Art 5, Out Art 5, Out Art 5" + outputs
                                                      << "........" << false;
        QTest::newRow("custom merge takes no part")
            << "In Art 5 Custom, In Art 5, Out Art 5, Out Art 5" + outputs << "........" << false;
        // The first port turns port 2 into its merge partner with the same universe 5. That pair
        // is intended and port 2 stays unflagged, but the input on port 3 still conflicts with
        // port 1.
        QTest::newRow("merge port takes no part")
            << "In Art 5 Merge, Out Art 1, In Art 5, Out Art 5" + outputs << "E.E....." << true;
    }

    void universeCheck()
    {
        QFETCH(QString, ports);
        QFETCH(QString, errors);
        QFETCH(bool, modelFlag);
        NodeModel model(8, QStringLiteral("Relaybox8 Rack MkII"));
        configure(model, ports);
        // universeCheck() is not called here, so the flags have to be up to date once
        // updateModeModels() returns. A merge port must be known before the check, as it takes no
        // part in it.
        helper().updateModeModels(&model);
        QCOMPARE(flags(model, "universeError", 'E', 'S'), errors);
        // The model carries one error bit for its ports together. It is set as soon as any port or
        // sub-port is flagged.
        QCOMPARE(model.get_hasError().testFlag(DeviceModel::Err_N_Universe), modelFlag);
    }

    void universeCheckClearsAgain()
    {
        NodeModel model(4, QStringLiteral("Relaybox4 Rack MkII"));
        // Sets an unrelated error first, to show later that the universe check changes only its
        // own bit.
        model.updateErrorFlag(DeviceModel::Err_N_Password, true);
        configure(model, "In Art 5, In Art 5, Rr Art 1 sub=Art:5, Out Art 5");
        helper().universeCheck(&model);
        QCOMPARE(flags(model, "universeError", 'E', 'S'), QStringLiteral("EES."));
        QSignalSpy hasError(&model, &DeviceModel::hasErrorChanged);
        // Ports 1, 2 and the sub-port of port 3 share universe 5. Taking port 2 out of the
        // comparison and moving the sub-port to 6 leaves port 1 alone, so the three flags must go.
        portAt(model, 1)->set_ipMerge(QStringLiteral("Custom"));
        portAt(model, 2)->get_reroute()->set_universe(6);
        helper().universeCheck(&model);
        QCOMPARE(flags(model, "universeError", 'E', 'S'), QStringLiteral("...."));
        QCOMPARE(model.get_hasError(), DeviceModel::ErrorList(DeviceModel::Err_N_Password));
        // The spy was created after the first check, so it sees a single change: the universe bit
        // going away.
        QCOMPARE(hasError.count(), 1);
    }

    void netAndSubNetWarning_data()
    {
        QTest::addColumn<QString>("ports");
        QTest::addColumn<QString>("warnings");
        // Universes are compared by everything above their lowest hex digit. 0x10, 0x11 and 0x12
        // agree on 0x1 and form the majority, so only 0x21 on port 3 is warned about.
        QTest::newRow("one port off the Sub-Net") << "Out Art 0x10, Out Art 0x11, Out Art 0x21, Out Art 0x12"
                                                  << "..W.";
        QTest::newRow("tie: the smallest pair wins") << "Out Art 0x10, Out Art 0x20, Out Art 0x30, Out Art 0x40"
                                                     << ".WWW";
        QTest::newRow("two against two") << "In Art 0x20, Out Art 0x21, Out Art 0x10, In Art 0x11" << "WW..";
        // 0x110 has the same Sub-Net digit as 0x10 but Net 1 instead of 0, so it counts as a
        // different pair.
        QTest::newRow("Net differs") << "Out Art 0x110, Out Art 0x10, Out Art 0x10, Out Art 0x10" << "W...";
        QTest::newRow("sACN ports neither count nor warn")
            << "Out sACN 0x50, Out sACN 0x50, Out sACN 0x50, Out Art 0x10" << "....";
        // The two custom ports would otherwise win with 0x3. Without them, 0x1 and 0x2 have one
        // port each, the smaller wins, and port 4 gets the warning.
        QTest::newRow("custom merge neither counts nor warns")
            << "Out Art 0x30 Custom, Out Art 0x30 Custom, Out Art 0x10, Out Art 0x20" << "...W";
        // Counting the sub-port, 0x3 occurs three times and 0x1 twice, so the ports on 0x10 are
        // warned about. Without the sub-port it would be a tie and the smaller pair would win.
        QTest::newRow("sub-ports count and warn")
            << "Rr Art 0x10 sub=Art:0x30, Out Art 0x30, Out Art 0x10, Out Art 0x30" << "W.W.";
        QTest::newRow("sub-port off the group") << "Rr Art 0x10 sub=Art:0x40, Out Art 0x10, Out Art 0x10, Out Art 0x10"
                                                << "w...";
        // Each group of four has its own majority: 0x1 in the first, 0x2 in the second. Port 8 is
        // off its group although its value would fit the other one.
        QTest::newRow("groups of one node apart")
            << "Out Art 0x10, Out Art 0x10, Out Art 0x10, Out Art 0x10, Out Art 0x20, Out Art 0x20, "
               "Out Art 0x20, Out Art 0x10"
            << ".......W";
    }

    void netAndSubNetWarning()
    {
        QFETCH(QString, ports);
        QFETCH(QString, warnings);
        // The expected text has one character per port, so its length also sets the size of the
        // node: 4 or 8.
        NodeModel model(warnings.size(), QStringLiteral("Relaybox"));
        configure(model, ports);
        const DeviceModel::ErrorList before = model.get_hasError();
        helper().universeCheck(&model);
        QCOMPARE(flags(model, "universeWarning", 'W', 'w'), warnings);
        // Warnings are advice only and must not touch the model's error flags.
        QCOMPARE(model.get_hasError(), before);
    }

    void netSwitches()
    {
        NodePort port(1, QStringLiteral("Port 1"));
        // 0x123 gives Net 1 from the bits above the lowest eight. The Sub-Net value drops just the
        // last hex digit, so it is 0x12 and still contains the Net. Universe 15 has nothing above
        // its last digit and gives 0 for both.
        port.set_universe(0x123);
        QCOMPARE(port.get_netSwitch(), 1);
        QCOMPARE(port.get_subSwitch(), 0x12);
        port.set_universe(15);
        QCOMPARE(port.get_netSwitch(), 0);
        QCOMPARE(port.get_subSwitch(), 0);
    }

    void unicastAddresses_data()
    {
        QTest::addColumn<int>("ports");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<int>("universe");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("onReroute");
        QTest::addColumn<QString>("sacnIp");
        QTest::addColumn<QString>("unicastIp");
        // The sACN multicast address carries the universe in its last two bytes: 300 is 1 * 256 +
        // 44, so it ends in 1 and 44. Universe 70 further down ends in 0 and 70.
        QTest::newRow("sACN 300") << 4 << 0 << "sACN" << 300 << false << false << "239.255.1.44" << "2.255.255.255";
        // The reset is asked for, yet the unicast address keeps its initial value, because on an
        // sACN port only the sACN address is filled in.
        QTest::newRow("sACN 1, reset asked") << 4 << 0 << "sACN" << 1 << true << false << "239.255.0.1"
                                             << "2.255.255.255";
        QTest::newRow("sACN on the sub-port") << 4 << 1 << "sACN" << 70 << false << true << "239.255.0.70"
                                              << "2.255.255.255";
        QTest::newRow("Art-Net keeps its address") << 4 << 0 << "ArtNet" << 7 << false << false << ""
                                                   << "2.255.255.255";
        QTest::newRow("reset on port 3 to Node 1") << 4 << 2 << "ArtNet" << 7 << true << false << ""
                                                   << "192.168.1.255";
        // Index 5 is the sixth port. Ports 5 to 8 belong to the second node, so the reset takes
        // that node's broadcast address and not the first one's.
        QTest::newRow("reset on port 6 to Node 2") << 8 << 5 << "ArtNet" << 7 << true << false << ""
                                                   << "10.0.0.255";
        QTest::newRow("reset on sub-port of port 6") << 8 << 5 << "ArtNet" << 7 << true << true << ""
                                                     << "10.0.0.255";
        QTest::newRow("index outside") << 4 << 4 << "sACN" << 7 << true << false << "" << "2.255.255.255";
    }

    void unicastAddresses()
    {
        QFETCH(int, ports);
        QFETCH(int, index);
        QFETCH(QString, protocol);
        QFETCH(int, universe);
        QFETCH(bool, reset);
        QFETCH(bool, onReroute);
        QFETCH(QString, sacnIp);
        QFETCH(QString, unicastIp);
        NodeModel model(ports, QStringLiteral("Relaybox"));
        model.get_firstNode()->set_ipAddress(QStringLiteral("192.168.1.9"));
        model.get_firstNode()->set_netmask(QStringLiteral("255.255.255.0"));
        // The broadcast address is worked out from the address and the netmask, so both are set
        // first. Passing false keeps the ports' unicast addresses from following, and the rows
        // without a reset rely on that.
        model.get_firstNode()->update_broadcastIp(false);
        if (model.hasSecondNode()) {
            model.get_secondNode()->set_ipAddress(QStringLiteral("10.0.0.2"));
            model.get_secondNode()->set_netmask(QStringLiteral("255.255.255.0"));
            model.get_secondNode()->update_broadcastIp(false);
        }
        // For the row with an index outside the model, port 1 is examined instead and must be left
        // as it was.
        NodePort* target = index < ports ? portAt(model, index) : portAt(model, 0);
        if (onReroute)
            target = target->get_reroute();
        target->set_protocol(protocol);
        target->set_universe(universe);
        helper().updateUnicastIp(&model, index, reset, onReroute);
        QCOMPARE(target->get_sACNunicastIp(), sacnIp);
        QCOMPARE(target->get_unicastIp(), unicastIp);
        // A null model must be accepted. There is nothing to compare; the test passes if the call
        // returns.
        helper().updateUnicastIp(nullptr, 0, true);
    }

    void broadcastChangeReachesItsPortsOnly()
    {
        NodeModel model(8, QStringLiteral("Relaybox8 Rack MkII"));
        // Holds each port followed by its sub-port, 16 entries in all. Entries 8 to 15 are
        // therefore ports 5 to 8 with their sub-ports, the half that belongs to the second node.
        QList<NodePort*> all;
        for (int i = 0; i < 8; ++i)
            all << portAt(model, i) << portAt(model, i)->get_reroute();
        for (NodePort* port : all) {
            port->set_unicastEnabled(true);
            port->set_unicastIp(QStringLiteral("1.1.1.1"));
        }
        NodeInfo* second = model.get_secondNode();
        second->set_netmask(QStringLiteral("255.255.0.0"));
        // Called without an argument, this also resets the node's ports: unicast is switched off
        // and their address becomes the new broadcast address. The first node's ports must keep
        // what the loop above gave them.
        second->update_broadcastIp();
        QCOMPARE(second->get_broadcastIp(), QStringLiteral("2.191.255.255"));
        for (int i = 0; i < all.size(); ++i) {
            const bool secondGroup = i >= 8;
            QCOMPARE(all.at(i)->get_unicastEnabled(), !secondGroup);
            QCOMPARE(all.at(i)->get_unicastIp(), secondGroup ? "2.191.255.255" : "1.1.1.1");
        }
        // No change of the address, no reset of the ports.
        portAt(model, 4)->set_unicastEnabled(true);
        second->update_broadcastIp();
        QVERIFY(portAt(model, 4)->get_unicastEnabled());
        // With true the handler resets the ports even though the address is the same as before.
        second->broadcastIpChangedHandler(true);
        QVERIFY(!portAt(model, 4)->get_unicastEnabled());
    }

    // A new protocol together with universe -1 means that only the protocol is changed, so the
    // limiting must come from that change alone. Without a new protocol the universe is set even
    // if it is negative.
    void portUniverseClamps_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<int>("universe");
        QTest::addColumn<QString>("newProtocol");
        QTest::addColumn<int>("newUniverse");
        QTest::addColumn<int>("expected");
        QTest::newRow("to sACN from 0") << "ArtNet" << 0 << "sACN" << -1 << 1;
        QTest::newRow("Art-Net above") << "ArtNet" << 1 << "" << 40000 << 32767;
        QTest::newRow("Art-Net below") << "ArtNet" << 1 << "" << -2 << 0;
        QTest::newRow("sACN above") << "sACN" << 1 << "" << 64000 << 63999;
        // 63999 is the highest sACN universe but lies above the Art-Net limit, so the change of
        // protocol alone must bring it down to 32767.
        QTest::newRow("to Art-Net from 63999") << "sACN" << 63999 << "ArtNet" << -1 << 32767;
        // An unknown protocol has no range, so 70000 is kept as it is.
        QTest::newRow("other protocol") << "ArtNet" << 1 << "Other" << 70000 << 70000;
    }

    void portUniverseClamps()
    {
        QFETCH(QString, protocol);
        QFETCH(int, universe);
        QFETCH(QString, newProtocol);
        QFETCH(int, newUniverse);
        QFETCH(int, expected);
        NodePort port(QJsonObject {{"port", 1}, {"protocol", protocol}, {"universe", universe}});
        if (!newProtocol.isEmpty())
            port.set_protocol(newProtocol);
        if (newUniverse >= 0 || newProtocol.isEmpty())
            port.set_universe(newUniverse);
        QCOMPARE(port.get_universe(), expected);
    }

    void qmlSingletonStaysWithTheLibrary()
    {
        // The type is registered here with the helper's own factory, and this must happen before
        // the document below imports the module.
        qmlRegisterSingletonType<NodeHelper>("Project", 1, 0, "NodeHelper", NodeHelper::qmlSingletonFactory);
        {
            // The engine lives in a block of its own, so it is destroyed before the last two
            // checks. If it owned the singleton, it would take the helper and its lists along.
            QQmlEngine engine;
            QQmlComponent component(&engine);
            component.setData("import QtQml 2.0\nimport Project 1.0\n"
                              "QtObject { property int rates: NodeHelper.dmxRateModel.count;"
                              " property string first: NodeHelper.triggerModel.get(1).uid }",
                              QUrl());
            QScopedPointer<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
            QCOMPARE(object->property("rates").toInt(), 31);
            QCOMPARE(object->property("first").toString(), QStringLiteral("DMX"));
        }
        // The engine is gone; the singleton and its lists are not.
        QCOMPARE(helper().get_triggerModel()->count(), 4);
        QCOMPARE(helper().get_triggerModel()->at(0)->get_uid(), QStringLiteral("Disabled"));
    }
};

// The tests use no windows, so a plain QCoreApplication is enough. The translator is installed on
// it as well.
QTEST_GUILESS_MAIN(tst_NodeHelper)
#include "tst_NodeHelper.moc"
