// The patch wizard: what it sends while the user walks through the devices
// (start addresses, identify), the rules that keep a footprint inside the
// 512 channels, its settings, and the channel locks and levels it holds on a
// scripted node of the maker's and releases when it goes.

#include "../control/RdmTestRig.h"
#include "CredentialStore.h"
#include "MemoryCredentialStore.h"
#include "NetworkPeer.h"
#include "RdmPatchWidget.h"
#include "TessaraDetect.h"
#include "TessaraNodePeer.h"
#include "TsraDmxNode.h"
#include "TsraNode.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <cstring>

using namespace RdmTest;

namespace {

// One captured request, reduced to what the tests compare. The UID is kept as text so that it can
// be matched directly against getUid().
struct Sent
{
    QString uid;
    quint16 pid;
    QByteArray pd;
};

// Keeps the packets in the order they were sent. The tests compare whole lists, so a swapped "on"
// and "off" shows up as a failure.
QList<Sent> sentOf(const QList<ArtRdm> &packets)
{
    QList<Sent> out;
    for (const ArtRdm &p : packets) {
        // An ArtRdm packet carries the RDM message without its start code. The sub-start code and
        // the length take bytes 0 and 1, so the six bytes of the destination UID begin at byte 2.
        T_Uid dud;
        std::memcpy(&dud, p.RdmData + 2, 6);
        out.append({dud.toString(), pidOf(p), pdOf(p)});
    }
    return out;
}

// "uid=value" for every request of pid.
QStringList requests(const QList<Sent> &sent, quint16 pid)
{
    // The value is the parameter data in lower-case hex with leading zeros, so a start address of
    // 11 appears as "uid=000b" and an identify switched on as "uid=01". Requests for other
    // parameters are dropped, the order of the rest is kept.
    QStringList out;
    for (const Sent &s : sent)
        if (s.pid == pid)
            out << s.uid + '=' + QString::fromLatin1(s.pd.toHex());
    return out;
}

// Looks a control up by its object name, at any depth below the widget. The names are therefore
// part of what the tests rely on: renaming a control in the wizard trips the assert here, in
// builds that keep asserts, rather than failing later on a null pointer.
template<typename T>
T *child(QWidget &w, const char *name)
{
    T *c = w.findChild<T *>(QLatin1String(name));
    Q_ASSERT(c);
    return c;
}

// One lock or level frame a node received: port, channels, codes.
struct NodeFrame
{
    quint16 command;
    quint8 port;
    QList<quint16> channels;
    QList<quint8> values; // lock codes or levels
};

// Bytes that come before the payload in a request the node received. The command sits inside them,
// at bytes 12 and 13.
constexpr int kHeader = 18;

// Picks the lock (0x0202) and level (0x0204) requests out of everything the peer received and
// skips the rest, so frame counts in the tests don't depend on other session traffic. The payload
// is the port, a two-byte count, the force byte for locks only, then all channels as two bytes
// each, then one value byte per channel. With two channels, a lock has its channels at 4 to 7 and
// its codes at 8 and 9; a level frame has them at 3 to 6 and 7 to 8.
QList<NodeFrame> nodeFrames(const QList<QByteArray> &requests)
{
    QList<NodeFrame> out;
    for (const QByteArray &r : requests) {
        // High byte first. The cast to quint8 is needed because char may be signed: a byte of 0x80
        // or more would otherwise be sign-extended and spoil the upper bits.
        const quint16 command = quint16(quint8(r.at(12)) << 8 | quint8(r.at(13)));
        if (command != 0x0202 && command != 0x0204)
            continue;
        const QByteArray p = r.mid(kHeader);
        NodeFrame f{command, quint8(p.at(0)), {}, {}};
        const int count = quint8(p.at(1)) << 8 | quint8(p.at(2));
        const int channelsAt = command == 0x0202 ? 4 : 3; // the lock request carries the force byte
        // Every lock request the wizard sends is expected to have the force byte set, for releases
        // as well as for locks.
        if (command == 0x0202)
            Q_ASSERT(p.at(3) == 1);
        for (int i = 0; i < count; ++i)
            f.channels << quint16(quint8(p.at(channelsAt + 2 * i)) << 8 | quint8(p.at(channelsAt + 2 * i + 1)));
        for (int i = 0; i < count; ++i)
            f.values << quint8(p.at(channelsAt + 2 * count + i));
        out << f;
    }
    return out;
}

// Both ends are included: range(500, 512) gives 13 channels. It is empty when from is greater than
// to.
QList<quint16> range(int from, int to)
{
    QList<quint16> out;
    for (int c = from; c <= to; ++c)
        out << quint16(c);
    return out;
}

// The value list of a frame that treats all its channels alike: n entries, each v.
QList<quint8> times(int n, quint8 v)
{
    return QList<quint8>().fromVector(QVector<quint8>(n, v));
}

// Describes a node as if it had answered a search, so that a NetworkPeer can be built without one.
// The last byte of the MAC comes from the model, which gives nodes of different models different
// addresses.
TessaraDetect detect(quint16 model, const QHostAddress &ip)
{
    TessaraDetect d = TessaraDetect::make();
    d.setClass(2);
    d.setVersion(3);
    d.setModel(model);
    d.setIp(ip);
    const quint8 mac[6] = {0x02, 0x43, 0x56, 0x00, 0x05, quint8(model)};
    std::memcpy(d.mac, mac, 6);
    return d;
}

// A maker node reached over a real session with the scripted peer.
struct Node
{
    // The peer has to listen before anything connects, so it is started first and the NetworkPeer
    // is made afterwards with the same address.
    Node(quint16 model, const QHostAddress &ip)
        : peer(ip)
    {
        peer.listen();
        network = std::make_unique<NetworkPeer>(nullptr, ip, detect(model, ip));
    }
    // Ends the session while the scripted peer still exists to serve the other side of it.
    ~Node()
    {
        network.reset();
    }
    bool connect()
    {
        // Waits for both ends: the client has to count itself as connected and the peer has to
        // have the connection, otherwise the first frames could be looked for too early. Gives up
        // after ten seconds and returns false, so callers wrap it in QVERIFY.
        network->getTessaraDeviceData()->connectNode();
        return QTest::qWaitFor([this] { return network->getTessaraDeviceData()->isConnected() && peer.hasConnection(); },
                               10000);
    }
    QList<NodeFrame> frames() const { return nodeFrames(peer.requests()); }

    TessaraNodePeer peer;
    std::unique_ptr<NetworkPeer> network;
};

} // namespace

class tst_RdmPatchWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs before every test function and every data row. Without it, settings stored by one test
    // would change the defaults the next one starts from.
    void init() { QSettings().remove(QStringLiteral("RdmPatchWidget")); }
    void cleanupTestCase() { GlobalVar::instance()->shutdown(); }
    void walksAndIdentifies();
    void patchesWithAutoIncrement();
    void footprintMustFit();
    void autoIncrementPastTheEnd();
    void allSkipsWhatDoesNotFit();
    void settingsRoundTrip();
    void locksAndLevelsOnTheNode();
    void patchedDeviceLocksItsNewChannels_data();
    void patchedDeviceLocksItsNewChannels();
    void portsBeyondTheNodeGetNothing();
    void noNodeNoOverride();
    void screenshot();
};

void tst_RdmPatchWidget::initTestCase()
{
    // Static because only its address is handed over: the store has to outlive this function.
    static MemoryCredentialStore credentials;
    CredentialStore::setInstance(&credentials);
    // A default-constructed QSettings finds its storage through these two names. Qt Test calls
    // initTestCase() before the first init(), so they are set by the time init() opens the
    // settings.
    QCoreApplication::setOrganizationName(QStringLiteral("CorvaneCo"));
    QCoreApplication::setApplicationName(QStringLiteral("TessaraMonitor"));
}

// Parameter 0x1000 is RDM's identify request, with 01 for on and 00 for off. The third device
// keeps its footprint unset and reports 0xFFFF, RDM's value for a device without a start address.
// Each drain() empties the queue, so each comparison sees only what the last step sent.
void tst_RdmPatchWidget::walksAndIdentifies()
{
    Rig rig;
    rig.device->setDmxStartAddr(1);
    rig.device->setDmxFootprint(4);
    RdmDevice *b = rig.addDevice(T_Uid::fromIds(rig.device->getEstaMan(), 2), 0x0123, 2);
    b->setDmxStartAddr(40);
    b->setDmxFootprint(8);
    RdmDevice *c = rig.addDevice(T_Uid::fromIds(rig.device->getEstaMan(), 3), 0x0123, 2);
    c->setDmxStartAddr(0xFFFF);
    QList<RdmDevice *> list{rig.device, b, c};
    const QString a = rig.device->getUid();

    RdmPatchWidget wizard(&list, &rig.control);
    QCOMPARE(child<QGroupBox>(wizard, "groupBox")->title(), "RDM device : " + a);
    QCOMPARE(child<QLabel>(wizard, "actDmxStart")->text(), QStringLiteral("1"));
    QCOMPARE(child<QSpinBox>(wizard, "dmxIncrSpinBox")->value(), 4);
    QVERIFY(!child<QPushButton>(wizard, "previousButton")->isEnabled());
    // Opening the wizard is enough to identify the first device, because auto identify is on by
    // default.
    QCOMPARE(requests(sentOf(rig.drain()), 0x1000), QStringList{a + "=01"});

    QTest::mouseClick(child<QPushButton>(wizard, "nextButton"), Qt::LeftButton);
    QCOMPARE(child<QLabel>(wizard, "actDmxStart")->text(), QStringLiteral("40"));
    QCOMPARE(child<QSpinBox>(wizard, "dmxIncrSpinBox")->value(), 8);
    // The new device lights up before the old one goes dark, and the comparison holds that order.
    QCOMPARE(requests(sentOf(rig.drain()), 0x1000), (QStringList{b->getUid() + "=01", a + "=00"}));

    // No footprint: no address to show, nothing to patch.
    QTest::mouseClick(child<QPushButton>(wizard, "nextButton"), Qt::LeftButton);
    QCOMPARE(child<QLabel>(wizard, "actDmxStart")->text(), QStringLiteral("NA"));
    QVERIFY(!child<QPushButton>(wizard, "patchButton")->isEnabled());
    QVERIFY(!child<QPushButton>(wizard, "nextButton")->isEnabled());
    rig.drain();

    // Auto identify off: the shown device and the one before go dark.
    QTest::mouseClick(child<QPushButton>(wizard, "previousButton"), Qt::LeftButton);
    rig.drain();
    // The step back has just identified b and switched c off. Unticking the box sends "off" to
    // both of them, and nothing to the first device.
    child<QCheckBox>(wizard, "autoIdentifyCheckBox")->click();
    QCOMPARE(requests(sentOf(rig.drain()), 0x1000), (QStringList{b->getUid() + "=00", c->getUid() + "=00"}));

    // The address shown follows the record.
    b->setDmxStartAddr(77);
    // Called directly so that the label is read again at once, without waiting for a timer.
    wizard.refreshTimedOut();
    QCOMPARE(child<QLabel>(wizard, "actDmxStart")->text(), QStringLiteral("77"));
}

// Two patches in a row, each taking the footprint of the device just patched as the step. The
// address starts at 11, moves by 4 to 15 (000f) for the second device and by 8 to 23 after it. The
// fixture ID goes 7, 9, 11 with its increment of 2. Parameter 0x00F0 is RDM's DMX start address.
void tst_RdmPatchWidget::patchesWithAutoIncrement()
{
    Rig rig;
    rig.device->setDmxStartAddr(1);
    rig.device->setDmxFootprint(4);
    RdmDevice *b = rig.addDevice(T_Uid::fromIds(rig.device->getEstaMan(), 2), 0x0123, 2);
    b->setDmxStartAddr(1);
    b->setDmxFootprint(8);
    QList<RdmDevice *> list{rig.device, b};
    RdmPatchWidget wizard(&list, &rig.control);
    child<QSpinBox>(wizard, "dmxStartSpinBox")->setValue(11);
    child<QSpinBox>(wizard, "fixtureIdSpinBox")->setValue(7);
    child<QSpinBox>(wizard, "fixtureIdIncrSpinBox")->setValue(2);
    // Drops the identify request from opening the wizard.
    rig.drain();

    QTest::mouseClick(child<QPushButton>(wizard, "patchButton"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(wizard, "patchButton"), Qt::LeftButton);
    const QList<Sent> sent = sentOf(rig.drain());
    QCOMPARE(requests(sent, 0x00F0), (QStringList{rig.device->getUid() + "=000b", b->getUid() + "=000f"}));
    QCOMPARE(rig.device->fixtureId(), 7u);
    QCOMPARE(b->fixtureId(), 9u);
    // At the last device the address still moves on; the device stays.
    QCOMPARE(child<QSpinBox>(wizard, "dmxStartSpinBox")->value(), 23);
    QCOMPARE(wizard.currentDevice(), b);
    QCOMPARE(child<QSpinBox>(wizard, "fixtureIdSpinBox")->value(), 11);
}

void tst_RdmPatchWidget::footprintMustFit()
{
    Rig rig;
    rig.device->setDmxStartAddr(1);
    rig.device->setDmxFootprint(20);
    QList<RdmDevice *> list{rig.device};
    RdmPatchWidget wizard(&list, &rig.control);
    auto *patch = child<QPushButton>(wizard, "patchButton");
    auto *address = child<QSpinBox>(wizard, "dmxStartSpinBox");
    rig.drain();

    address->setValue(494); // 494 + 20 - 1 = 513
    QVERIFY(!patch->isEnabled());
    QVERIFY(patch->toolTip().contains("512"));
    // Calls the slot directly, past the disabled button: the slot has to refuse a footprint that
    // doesn't fit by itself.
    wizard.patchButtonClicked();
    QVERIFY(requests(sentOf(rig.drain()), 0x00F0).isEmpty());

    address->setValue(493); // ends on 512
    QVERIFY(patch->isEnabled());
    QVERIFY(patch->toolTip().isEmpty());
    QTest::mouseClick(patch, Qt::LeftButton);
    QCOMPARE(requests(sentOf(rig.drain()), 0x00F0), QStringList{rig.device->getUid() + "=01ed"});
}

// A footprint of 10 at 503 ends exactly on 512 and is patched. The next address would be 513,
// which the spin box can't hold, so it stops at 512 and patching stays blocked until another
// address is entered.
void tst_RdmPatchWidget::autoIncrementPastTheEnd()
{
    Rig rig;
    rig.device->setDmxStartAddr(1);
    rig.device->setDmxFootprint(10);
    QList<RdmDevice *> list{rig.device};
    RdmPatchWidget wizard(&list, &rig.control);
    auto *patch = child<QPushButton>(wizard, "patchButton");
    auto *address = child<QSpinBox>(wizard, "dmxStartSpinBox");
    address->setValue(503);
    QTest::mouseClick(patch, Qt::LeftButton);
    QCOMPARE(address->value(), 512);
    // 512 is where the box stopped, not an address anybody chose.
    QVERIFY(!patch->isEnabled());
    QVERIFY(!patch->toolTip().isEmpty());
    wizard.patchButtonClicked();
    // 01f7 is 503. The list has a single entry, so the direct call to the slot sent nothing.
    QCOMPARE(requests(sentOf(rig.drain()), 0x00F0), QStringList{rig.device->getUid() + "=01f7"});

    address->setValue(300);
    QVERIFY(patch->isEnabled());
}

// With "All", every device gets the same start address and the fit is checked for each one on its
// own. At 495 the footprint of 20 would end on 514 and is skipped, 4 ends on 498, and 18 ends on
// 512, the last channel that exists.
void tst_RdmPatchWidget::allSkipsWhatDoesNotFit()
{
    Rig rig;
    rig.device->setDmxStartAddr(1);
    rig.device->setDmxFootprint(20);
    RdmDevice *b = rig.addDevice(T_Uid::fromIds(rig.device->getEstaMan(), 2), 0x0123, 2);
    b->setDmxStartAddr(1);
    b->setDmxFootprint(4);
    RdmDevice *c = rig.addDevice(T_Uid::fromIds(rig.device->getEstaMan(), 3), 0x0123, 2);
    c->setDmxStartAddr(9);
    c->setDmxFootprint(18);
    QList<RdmDevice *> list{rig.device, b, c};
    RdmPatchWidget wizard(&list, &rig.control);
    child<QCheckBox>(wizard, "allCheckBox")->click();
    QCOMPARE(child<QGroupBox>(wizard, "groupBox")->title(), QStringLiteral("RDM device : All"));
    QVERIFY(!child<QPushButton>(wizard, "previousButton")->isEnabled());
    QVERIFY(!child<QPushButton>(wizard, "nextButton")->isEnabled());
    QVERIFY(!child<QSpinBox>(wizard, "dmxIncrSpinBox")->isEnabled());
    // All devices identify together.
    QCOMPARE(requests(sentOf(rig.drain()), 0x1000).filter("=01").size(), 4); // the first on opening

    child<QSpinBox>(wizard, "dmxStartSpinBox")->setValue(495);
    child<QSpinBox>(wizard, "fixtureIdSpinBox")->setValue(5);
    QTest::mouseClick(child<QPushButton>(wizard, "patchButton"), Qt::LeftButton);
    // 01ef is 495. The first device is missing from the list because it was skipped, and the label
    // below reports one such device.
    QCOMPARE(requests(sentOf(rig.drain()), 0x00F0), (QStringList{b->getUid() + "=01ef", c->getUid() + "=01ef"}));
    auto *skipped = child<QLabel>(wizard, "skippedLabel");
    QVERIFY(!skipped->isHidden());
    QVERIFY(skipped->text().contains('1'));
    // No fixture ID with "All"; the increments still apply.
    QCOMPARE(b->fixtureId(), 0u);
    QCOMPARE(child<QSpinBox>(wizard, "fixtureIdSpinBox")->value(), 6);
}

// init() has removed the group, so the first wizard shows the built-in defaults. The second one
// has to come up with what the first one stored.
void tst_RdmPatchWidget::settingsRoundTrip()
{
    Rig rig;
    rig.device->setDmxFootprint(1);
    QList<RdmDevice *> list{rig.device};
    {
        RdmPatchWidget wizard(&list, &rig.control);
        QVERIFY(child<QCheckBox>(wizard, "autoIdentifyCheckBox")->isChecked());
        QCOMPARE(child<QSlider>(wizard, "levelSlider")->value(), 25);
        QCOMPARE(child<QSpinBox>(wizard, "fixtureIdSpinBox")->value(), 1);
        child<QCheckBox>(wizard, "autoIdentifyCheckBox")->setChecked(false);
        child<QSlider>(wizard, "levelSlider")->setValue(200);
        child<QCheckBox>(wizard, "fixtureIdCheckBox")->setChecked(false);
        child<QSpinBox>(wizard, "fixtureIdIncrSpinBox")->setValue(4);
        wizard.storeSettings();
    }
    QSettings settings;
    settings.beginGroup(QStringLiteral("RdmPatchWidget"));
    // Counts the keys so that a setting added or dropped without adjusting this test is noticed.
    QCOMPARE(settings.allKeys().size(), 10);
    QCOMPARE(settings.value("autoIdentify").toBool(), false);
    QCOMPARE(settings.value("OverRuleLevel").toInt(), 200);
    QCOMPARE(settings.value("fixtureIdIncNo").toInt(), 4);
    RdmPatchWidget again(&list, &rig.control);
    QVERIFY(!child<QCheckBox>(again, "autoIdentifyCheckBox")->isChecked());
    // The fixture ID check box was stored as off, and that also disables the number next to it.
    QVERIFY(!child<QSpinBox>(again, "fixtureIdSpinBox")->isEnabled());
    QCOMPARE(child<QSpinBox>(again, "fixtureIdIncrSpinBox")->value(), 4);
}

// Follows one wizard from opening to closing on a real session. The lock codes are 1 to lock and 2
// to release, and port 1 of a device is port 0 in the frame. Channels of devices on the same port
// are merged into one frame.
void tst_RdmPatchWidget::locksAndLevelsOnTheNode()
{
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run");
    Rig rig;
    Node node(8, QHostAddress(QStringLiteral("127.0.2.1")));
    QVERIFY(node.connect());
    auto *a = new RdmDevice(node.network.get(), 1, 0, "7f:f3:00:00:00:a1", T_Uid::fromIds(0x7FF3, 0xA1));
    a->setDmxStartAddr(500);
    a->setDmxFootprint(20);
    auto *b = new RdmDevice(node.network.get(), 2, 1, "7f:f3:00:00:00:a2", T_Uid::fromIds(0x7FF3, 0xA2));
    b->setDmxStartAddr(0); // not set: channel 0 is no channel
    b->setDmxFootprint(4);
    auto *c = new RdmDevice(node.network.get(), 1, 0, "7f:f3:00:00:00:a3", T_Uid::fromIds(0x7FF3, 0xA3));
    c->setDmxStartAddr(10);
    c->setDmxFootprint(2);
    rig.registry->addRdmDevice(a->getUid(), a);
    rig.registry->addRdmDevice(b->getUid(), b);
    rig.registry->addRdmDevice(c->getUid(), c);
    QList<RdmDevice *> list{a, b, c};
    // Ascending, although the device at 500 comes first in the list. Its footprint of 20 would
    // reach 519 and is cut at 512, which leaves 13 channels, plus 10 and 11 from c. The device at
    // address 0 adds nothing, so its port gets no frame.
    const QList<quint16> held = QList<quint16>{10, 11} + range(500, 512);

    // Held by pointer so that the test can destroy the wizard midway and watch what it sends on
    // its way out.
    auto wizard = std::make_unique<RdmPatchWidget>(&list, &rig.control);
    QVERIFY(child<QGroupBox>(*wizard, "levelBox")->isEnabled());
    // Saved as off: a release of everything the wizard holds.
    QTRY_VERIFY_WITH_TIMEOUT(node.frames().size() >= 1, 10000);
    QCOMPARE(node.frames().size(), 1);
    NodeFrame f = node.frames().at(0);
    QCOMPARE(f.command, quint16(0x0202));
    QCOMPARE(f.port, quint8(0));
    QCOMPARE(f.channels, held);
    QCOMPARE(f.values, times(held.size(), 2));

    // Moving the slider while the override is off sends nothing: the next frame is the lock that
    // follows ticking the box. The level comes after the lock and already carries 77.
    child<QSlider>(*wizard, "levelSlider")->setValue(77);
    child<QGroupBox>(*wizard, "levelBox")->setChecked(true);
    QTRY_COMPARE_WITH_TIMEOUT(node.frames().size(), 3, 10000);
    f = node.frames().at(1);
    QCOMPARE(f.command, quint16(0x0202));
    QCOMPARE(f.values, times(held.size(), 1));
    f = node.frames().at(2);
    QCOMPARE(f.command, quint16(0x0204));
    QCOMPARE(f.channels, held);
    QCOMPARE(f.values, times(held.size(), 77));

    // Destroying the wizard sends the release, for the same channels that were locked.
    wizard.reset();
    QTRY_COMPARE_WITH_TIMEOUT(node.frames().size(), 4, 10000);
    f = node.frames().at(3);
    QCOMPARE(f.command, quint16(0x0202));
    QCOMPARE(f.channels, held);
    QCOMPARE(f.values, times(held.size(), 2));
    // The rig is declared before the node and outlives it. Clearing the registry here takes the
    // devices out while the NetworkPeer they were built with still exists.
    rig.registry->clearData();
}

void tst_RdmPatchWidget::patchedDeviceLocksItsNewChannels_data()
{
    QTest::addColumn<bool>("excluded");
    QTest::newRow("held at the new address") << false;
    QTest::newRow("patched devices excluded") << true;
}

// Nobody presses the patch button here: a changed start address in the device's record is what
// makes the wizard lock again. The settings are written before the wizard is built because it
// reads them on opening.
void tst_RdmPatchWidget::patchedDeviceLocksItsNewChannels()
{
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run");
    QFETCH(bool, excluded);
    QSettings().setValue(QStringLiteral("RdmPatchWidget/OverRule"), true);
    QSettings().setValue(QStringLiteral("RdmPatchWidget/exclOverRule"), excluded);
    Rig rig;
    Node node(8, QHostAddress(QStringLiteral("127.0.2.2")));
    QVERIFY(node.connect());
    auto *a = new RdmDevice(node.network.get(), 3, 0, "7f:f3:00:00:00:b1", T_Uid::fromIds(0x7FF3, 0xB1));
    a->setDmxStartAddr(1);
    a->setDmxFootprint(3);
    rig.registry->addRdmDevice(a->getUid(), a);
    QList<RdmDevice *> list{a};
    {
        RdmPatchWidget wizard(&list, &rig.control);
        // Saved as on: locks, then levels at the default level.
        QTRY_COMPARE_WITH_TIMEOUT(node.frames().size(), 2, 10000);
        QCOMPARE(node.frames().at(0).port, quint8(2));
        QCOMPARE(node.frames().at(0).values, times(3, 1));
        QCOMPARE(node.frames().at(1).values, times(3, 25));

        a->setDmxStartAddr(100); // the device acknowledged a new address
        if (excluded) {
            // Nothing is expected to happen, so there is no condition to wait for. The pause gives
            // an unwanted frame time to arrive before the count is checked.
            QTest::qWait(300);
            QCOMPARE(node.frames().size(), 2);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(node.frames().size(), 4, 10000);
            // The old channels stay locked next to the new ones, so the frame has six channels
            // instead of three.
            QCOMPARE(node.frames().at(2).channels, range(1, 3) + range(100, 102));
            QCOMPARE(node.frames().at(2).values, times(6, 1));
        }
    }
    // Closing releases whatever is held.
    const int before = excluded ? 2 : 4;
    QTRY_COMPARE_WITH_TIMEOUT(node.frames().size(), before + 1, 10000);
    QCOMPARE(node.frames().last().values, times(excluded ? 3 : 6, 2));
    rig.registry->clearData();
}

// The node has two ports. The device on port 3 is left out, while the one on port 2 is served as
// port index 1. Opening and closing the wizard gives one release each.
void tst_RdmPatchWidget::portsBeyondTheNodeGetNothing()
{
    if (qEnvironmentVariableIsEmpty("TESSARA_TEST_NETNS"))
        QSKIP("needs the private network namespace of tests/support/isolated-run");
    Rig rig;
    Node node(17, QHostAddress(QStringLiteral("127.0.2.3"))); // two ports
    QVERIFY(node.connect());
    auto *a = new RdmDevice(node.network.get(), 3, 0, "7f:f3:00:00:00:c1", T_Uid::fromIds(0x7FF3, 0xC1));
    a->setDmxStartAddr(1);
    a->setDmxFootprint(3);
    auto *b = new RdmDevice(node.network.get(), 2, 0, "7f:f3:00:00:00:c2", T_Uid::fromIds(0x7FF3, 0xC2));
    b->setDmxStartAddr(1);
    b->setDmxFootprint(1);
    rig.registry->addRdmDevice(a->getUid(), a);
    rig.registry->addRdmDevice(b->getUid(), b);
    QList<RdmDevice *> list{a, b};
    {
        RdmPatchWidget wizard(&list, &rig.control);
    }
    QTRY_COMPARE_WITH_TIMEOUT(node.frames().size(), 2, 10000);
    // The count has already reached two; the pause lets a late frame for the missing port show
    // itself.
    QTest::qWait(300);
    QCOMPARE(node.frames().size(), 2); // the release on open and on close, port 1 only
    for (const NodeFrame &f : node.frames())
        QCOMPARE(f.port, quint8(1));
    rig.registry->clearData();
}

// The rig's device has no maker node behind it, so the box for locks and levels stays disabled.
void tst_RdmPatchWidget::noNodeNoOverride()
{
    Rig rig;
    rig.device->setDmxFootprint(1);
    QList<RdmDevice *> list{rig.device};
    RdmPatchWidget wizard(&list, &rig.control);
    QVERIFY(!child<QGroupBox>(wizard, "levelBox")->isEnabled());
}

// Writes the picture to the current directory. The window has to be exposed first so that it is
// laid out and painted at its real size.
void tst_RdmPatchWidget::screenshot()
{
    Rig rig;
    rig.device->setDmxStartAddr(17);
    rig.device->setDmxFootprint(12);
    QList<RdmDevice *> list{rig.device};
    RdmPatchWidget wizard(&list, &rig.control);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QVERIFY(wizard.grab().save(QDir::current().filePath("RdmPatchWidget.png")));
}

// Creates the application object the widgets need and runs the slots in the order they are
// declared. The moc file is included below because the Q_OBJECT class is defined in this source
// file.
QTEST_MAIN(tst_RdmPatchWidget)
#include "tst_RdmPatchWidget.moc"
