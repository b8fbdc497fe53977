/*
 * Triggers "Identify On" from the device list's context menu over real loopback sockets and checks
 * the packets that reach the node. The node's poll reply passes through the engine to the store,
 * which asks for the device table; the table goes to the controller, whose requests leave and
 * whose replies return through the same engine. Because this traffic runs in real time, the test
 * waits in turn for the rows, an empty request queue and the window title before it triggers the
 * action. Finally the received packets are written to a capture file and decoded by tshark as a
 * second opinion.
 */
#include "ArtNetEngine.h"
#include "ArtRdmPcap.h"
#include "DockWindow.h"
#include "GlobalVar.h"
#include "NetworkDeviceData.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "RdmControl.h"
#include "RdmDeviceData.h"
#include "RdmDeviceTreeModel.h"
#include "RdmDeviceTreeWidget.h"
#include "ScriptedArtNetNode.h"

#include <QMenu>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

// The device list against a scripted Art-Net node over loopback: the real
// engine, controller and request queue (its clock runs in real time here,
// so this stays a program of its own).
class tst_RdmDeviceTreeLoopback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ArtNet::registerMetaTypes(); }
    void cleanupTestCase() { GlobalVar::instance()->shutdown(); }
    void identifyOverLoopbackReadByTshark();

private:
    static QByteArray pdOf(const ArtRdm &p)
    {
        // RdmData begins at the sub-start code, without the start code in front of it, so the data
        // length sits at offset 22 and the data itself at 23.
        return QByteArray(reinterpret_cast<const char *>(p.RdmData) + 23, p.RdmData[22]);
    }
    static QByteArray hex(const char *text) { return QByteArray::fromHex(text); }
    static QMenu *submenu(const QMenu *menu, const QString &title)
    {
        for (QAction *a : menu->actions())
            if (a->text() == title)
                return a->menu();
        return nullptr;
    }
    static QAction *item(const QMenu *menu, const QString &title)
    {
        for (QAction *a : menu->actions())
            if (a->text() == title)
                return a;
        return nullptr;
    }
};

void tst_RdmDeviceTreeLoopback::identifyOverLoopbackReadByTshark()
{
    // QSKIP returns from the function, so no socket is opened when the variable is unset.
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run");
    Preferences *prefs = Preferences::instance();
    prefs->setPref("RdmTimingPref", "outletTrafficTime", 10);
    prefs->setPref("RdmTimingPref", "keepAlive", false);
    prefs->dialog()->readPreferences();

    ArtNetEngine engine(QHostAddress(QStringLiteral("127.0.0.1")), ArtNet::Port, 6, false);
    QVERIFY(engine.connectSocket());
    NetworkDeviceData store;
    RdmDeviceData *registry = GlobalVar::instance()->rdmDeviceData();
    registry->clearData();
    RdmControl control(&store, registry);
    const T_Uid own = T_Uid::fromIds(0x7FF0, 0x0A0B0C0D);
    control.setUid(&own);
    connect(&engine, &ArtNetEngine::receivedArtPollReply, &store, &NetworkDeviceData::processArtPollReply);
    connect(&store, &NetworkDeviceData::requestArtTod, &engine, &ArtNetEngine::sendArtTodRequest);
    connect(&engine, &ArtNetEngine::receivedArtTodData, &control, &RdmControl::processArtTodData);
    connect(&engine, &ArtNetEngine::receivedArtRdm, &control, &RdmControl::processArtRdm);
    connect(&control, &RdmControl::sendArtRdm, &engine, &ArtNetEngine::sendArtRdm);
    DockWindow dock(QStringLiteral("RDM Devices"));
    auto *w = new RdmDeviceTreeWidget(&control);
    dock.addWidget(w);

    ScriptedArtNetNode node(QHostAddress(QStringLiteral("127.0.0.2")));
    QVERIFY(node.listen());
    node.setUniverse(0x0005);
    QList<T_Uid> uids;
    for (quint32 n = 1; n <= 3; ++n) {
        uids << T_Uid::fromIds(0x7A71, n);
        node.addResponder(uids.last(), 1);
        node.answer(uids.last(), 0x0060, ScriptedArtNetNode::deviceInfo(0x0200, 0x0101, 3, 4, 1, 1, 10, 0, 0));
        // This rule answers a SET (0x30) of 0x1000 with one default reply. The online count of 3/3
        // further down depends on it.
        ScriptedArtNetNode::Rule identify;
        identify.uid = uids.last();
        identify.cmdClass = 0x30;
        identify.pid = 0x1000;
        identify.replies = {ScriptedArtNetNode::Reply()};
        node.addRule(identify);
    }
    control.handleSettingsChanged();
    node.announce(QHostAddress(QStringLiteral("127.0.0.1")));
    QTRY_COMPARE_WITH_TIMEOUT(w->model()->rowCount(), 3, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(registry->getRdmMessageCount() == 0, 15000);
    // Known, not yet online: no reply has said so.
    QTRY_COMPARE_WITH_TIMEOUT(dock.windowTitle(), QStringLiteral("RDM Devices (0/3)"), 10000);
    // Drops what was recorded during discovery, so that the count of 0x1000 requests below starts
    // from zero.
    node.clearRequests();

    w->selectAllDevices();
    std::unique_ptr<QMenu> m(w->buildContextMenu(w->getSelectedIndexes(), true));
    item(submenu(m.get(), "Identify"), "On")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(node.requestsFor(0x1000).size(), 3, 10000);
    const QList<ArtRdm> sent = node.requestsFor(0x1000);
    // A set swallows repeats, so a size of 3 shows that the three packets went to three different
    // devices and not several to the same one.
    QSet<QString> addressed;
    for (const ArtRdm &p : sent) {
        QCOMPARE(p.RdmData[19], quint8(0x30));
        QCOMPARE(pdOf(p), hex("01"));
        T_Uid dud;
        std::memcpy(&dud, p.RdmData + 2, sizeof dud);
        addressed << dud.toString();
        QCOMPARE(p.Address, quint8(0x05));
    }
    QCOMPARE(addressed.size(), 3);
    // The acknowledged SETs bring every device online.
    QTRY_COMPARE_WITH_TIMEOUT(dock.windowTitle(), QStringLiteral("RDM Devices (3/3)"), 10000);

    const QString tshark = QStandardPaths::findExecutable(QStringLiteral("tshark"));
    // Only the decoding needs tshark. The checks on the live traffic have already run at this
    // point.
    if (tshark.isEmpty())
        QSKIP("tshark is not installed (scripts/packages.d/test.txt)");
    QTemporaryDir dir;
    const QString pcap = dir.filePath("identify.pcap");
    QVERIFY(ArtRdmPcap::write(pcap, sent));
    const QStringList lines =
        ArtRdmPcap::dissect(tshark, pcap, {"rdm.cc", "rdm.pid", "rdm.pdl", "rdm.checksum.status", "_ws.malformed"});
    // Command class, parameter id, data length 1 and checksum status 1. The field after the last
    // comma is _ws.malformed, which stays empty when the dissector has no complaint.
    const QString expected = QStringLiteral("0x30,0x1000,1,1,");
    QCOMPARE(lines, QStringList({expected, expected, expected}));
}

QTEST_MAIN(tst_RdmDeviceTreeLoopback)
#include "tst_RdmDeviceTreeLoopback.moc"
