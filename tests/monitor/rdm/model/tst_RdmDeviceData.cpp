/*
 * Tests the device registry and the request queues behind it, both reached through one
 * RdmDeviceData that GlobalVar hands out and the test functions share. init() empties it, puts its
 * clock under manual control and builds two nodes, so a test starts without the devices and
 * requests of the one before. A test registers devices with addDevice(), files requests built by
 * packet(), moves the clock with tick() and checks which requests come out. Requests taken out
 * belong to the test, which deletes them. Because the clock stands still between advances, holds
 * can be checked to the millisecond.
 */
#include "GlobalVar.h"
#include "NetworkPeer.h"
#include "RdmContainer.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "RdmIpPool.h"
#include "RdmPollSensor.h"
#include "RdmPoolMessage.h"
#include "RdmPortPool.h"
#include "RdmSensor.h"
#include "RdmSensorDef.h"
#include "RdmUnivPool.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <cstring>
#include <memory>

// The device registry and the request queue per node, universe and port.
class tst_RdmDeviceData : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void addAnnouncesOnce();
    void listedByReceiverOrItself();
    void lookups();
    void onlineCounts();
    void removeKeepsDeviceAlive();
    void clearEmptiesEverything();
    void pollSensorList();

    void order_data();
    void order();
    void portsLeaveTogether();
    void tickInParts();
    void transactionNumbers();
    void supportedParametersHold();
    void supportedPidRule_data();
    void supportedPidRule();
    void delayAndAckTimer();
    void copiesToEveryPort();
    void waitingCountFollowsQueue();
    void busyPortsForAnHour();
    void sensorDefinitionsOutliveRebuild();

private:
    RdmDevice *addDevice(NetworkPeer *peer, quint8 port, quint16 universe, quint32 id, quint16 maker = 0x00A1);
    static _ArtRdm packet(quint16 pid, quint16 subDevice = 0);
    // Copies the whole packet out as raw bytes so that a test can check positions on the wire:
    // byte 23 is the universe's low byte, 38 the transaction number and 39 the port id.
    static QByteArray bytes(const RdmPoolMessage *m)
    {
        return QByteArray(reinterpret_cast<const char *>(m->getArtRdm()), sizeof(_ArtRdm));
    }
    QList<RdmPoolMessage *> tick(qint64 advanceMs = 200);

    // Borrowed from GlobalVar and shared by the tests, so whatever a test leaves in it stays until
    // the next clearData().
    RdmDeviceData *m_data = nullptr;
    // The devices are built with raw pointers to these nodes, so a node has to outlive the devices
    // registered on it.
    std::unique_ptr<NetworkPeer> m_nodeA;
    std::unique_ptr<NetworkPeer> m_nodeB;
};

void tst_RdmDeviceData::init()
{
    m_data = GlobalVar::instance()->rdmDeviceData();
    // Cleared before the nodes below are replaced: devices left from the previous test still refer
    // to the old nodes, which the assignments destroy.
    m_data->clearData();
    // From here on the queues' time moves through advance(), in milliseconds. The tests rely on
    // differences from this start value, not on the value itself.
    m_data->poolClock()->setManual(1000000);
    m_nodeA = std::make_unique<NetworkPeer>(nullptr, QHostAddress("10.0.0.1"));
    m_nodeB = std::make_unique<NetworkPeer>(nullptr, QHostAddress("10.0.0.2"));
}

void tst_RdmDeviceData::cleanupTestCase()
{
    // The devices go first, while the nodes they refer to still exist, and before shutdown() ends
    // the shared objects that m_data belongs to.
    m_data->clearData();
    GlobalVar::instance()->shutdown();
}

// The UID text is both the registry key and the device's own UID string, so a lookup by getUid()
// finds it. Maker 0x00A1 with id 1 gives "00:a1:00:00:00:01". The caller just borrows the returned
// pointer; the registry deletes the device at clearData().
RdmDevice *tst_RdmDeviceData::addDevice(NetworkPeer *peer, quint8 port, quint16 universe, quint32 id, quint16 maker)
{
    const T_Uid uid = T_Uid::fromIds(maker, id);
    auto *d = new RdmDevice(peer, port, universe, uid.toString(), uid);
    m_data->addRdmDevice(uid.toString(), d);
    return d;
}

// Builds a GET request without parameter data, which makes the message length 24. Universe, source
// UID, transaction number and port id stay zero. RdmData starts at byte 24 of the packet, so
// RdmData[14] is byte 38 as read through bytes().
_ArtRdm tst_RdmDeviceData::packet(quint16 pid, quint16 subDevice)
{
    _ArtRdm p;
    std::memset(&p, 0, sizeof p);
    std::memcpy(p.ID, "Art-Net", 8);
    p.OpCode[1] = 0x83;
    p.ProtVerLo = 14;
    p.RdmVer = 1;
    p.RdmData[0] = 0x01;              // sub-start code
    p.RdmData[1] = 24;                // message length
    std::memset(p.RdmData + 2, 0xFF, 6); // destination UID: everyone
    // Sub-device and PID go in high byte first, as RDM sends them: PID 0x1041 becomes 0x10, 0x41.
    p.RdmData[17] = quint8(subDevice >> 8);
    p.RdmData[18] = quint8(subDevice);
    p.RdmData[19] = 0x20; // GET
    p.RdmData[20] = quint8(pid >> 8);
    p.RdmData[21] = quint8(pid);
    return p;
}

// Moves the queues' clock, then takes what is due: at most one request per port. The caller owns
// the returned messages and has to delete them. An advance of 0 asks again at the same moment,
// which still yields a request if no hold is running on the port.
QList<RdmPoolMessage *> tst_RdmDeviceData::tick(qint64 advanceMs)
{
    m_data->poolClock()->advance(advanceMs);
    return m_data->getRdmPoolMessages(QDateTime::currentDateTime());
}

// --- registry ---------------------------------------------------------------

void tst_RdmDeviceData::addAnnouncesOnce()
{
    QSignalSpy added(m_data, &RdmDeviceData::rdmDeviceAdded);
    RdmDevice *d = addDevice(m_nodeA.get(), 1, 0, 1);
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.at(0).at(0).value<RdmDevice *>(), d);
    // Adding the same device again under the same UID changes nothing and must not announce it a
    // second time, or receivers would list it twice.
    m_data->addRdmDevice(d->getUid(), d);
    QCOMPARE(added.size(), 1);
    QCOMPARE(m_data->deviceCount(), 1);
}

void tst_RdmDeviceData::listedByReceiverOrItself()
{
    // A receiver that lists the device (as the list window does) sees it in
    // the hash but not yet counted.
    bool seenBeforeListed = false;
    auto conn = connect(m_data, &RdmDeviceData::rdmDeviceAdded, this, [&](RdmDevice *d) {
        // The lambda runs inside addRdmDevice(), since sender and receiver live in one thread.
        // That is how it can observe the moment between entry into the hash and entry into the
        // list.
        seenBeforeListed = m_data->getRdmDevice(d->getUid()) == d && m_data->deviceCount() == 0;
        m_data->appendListed(d);
    });
    RdmDevice *listed = addDevice(m_nodeA.get(), 1, 0, 1);
    // Disconnected before the next device is added, so that nobody lists that one and the registry
    // has to do it. It then gets index 1, behind the device listed by the lambda.
    disconnect(conn);
    QVERIFY(seenBeforeListed);
    QCOMPARE(m_data->getRdmDevList()->count(listed), 1);

    // Without a receiver the registry lists it itself.
    RdmDevice *unwatched = addDevice(m_nodeA.get(), 1, 0, 2);
    QCOMPARE(m_data->getRdmDevIndex(unwatched), 1);
    QCOMPARE(m_data->deviceCount(), 2);
}

void tst_RdmDeviceData::lookups()
{
    RdmDevice *a = addDevice(m_nodeA.get(), 1, 0, 1);
    RdmDevice *b = addDevice(m_nodeA.get(), 2, 0, 2);
    QCOMPARE(m_data->getRdmDevice(QStringLiteral("00:a1:00:00:00:02")), b);
    QVERIFY(!m_data->getRdmDevice(QStringLiteral("00:a1:00:00:00:03")));
    // Two devices make 0 and 1 the valid indexes. The index just below and the one just past the
    // end both give null, while an unknown UID gives null as a device and -1 as an index.
    QCOMPARE(m_data->getRdmDevice(0), a);
    QVERIFY(!m_data->getRdmDevice(-1));
    QVERIFY(!m_data->getRdmDevice(m_data->deviceCount()));
    QCOMPARE(m_data->getRdmDevIndex(b->getUid()), 1);
    QCOMPARE(m_data->getRdmDevIndex(QStringLiteral("00:a1:00:00:00:03")), -1);
    QCOMPARE(m_data->getRdmDevHash()->size(), 2);
}

void tst_RdmDeviceData::onlineCounts()
{
    RdmDevice *online = addDevice(m_nodeA.get(), 1, 0, 1);
    addDevice(m_nodeA.get(), 1, 0, 2); // unknown
    RdmDevice *offline = addDevice(m_nodeA.get(), 1, 0, 3);
    // A check followed by clearAliveStatus() counts as an answered poll and makes the device
    // online. Three checks without an answer make the third device offline. The second device is
    // never checked, so neither count includes it.
    online->checkKeepAliveStatus();
    online->clearAliveStatus();
    for (int i = 0; i < 3; ++i)
        offline->checkKeepAliveStatus();
    QCOMPARE(m_data->onlineCount(true), 1);
    QCOMPARE(m_data->onlineCount(false), 1);
}

void tst_RdmDeviceData::removeKeepsDeviceAlive()
{
    RdmDevice *d = addDevice(m_nodeA.get(), 1, 0, 1);
    _ArtRdm p = packet(0x0020);
    // Two requests on one port: the tick below takes the first, and the second stays queued for
    // the removed device until clearData().
    m_data->addRdmPoolMessage(d, &p, false, true);
    m_data->addRdmPoolMessage(d, &p, false, true);

    m_data->removeRdmDevice(d);
    QCOMPARE(m_data->deviceCount(), 0);
    QVERIFY(!m_data->getRdmDevice(d->getUid()));
    m_data->removeRdmDevice(d); // in neither container: nothing

    // Its queued requests still leave and still point at a live device.
    const QList<RdmPoolMessage *> out = tick();
    QCOMPARE(out.size(), 1);
    QCOMPARE(out.first()->getRdmDevice()->getUid(), QString("00:a1:00:00:00:01"));
    qDeleteAll(out);

    // A device replaced under its UID text is kept too.
    RdmDevice *again = addDevice(m_nodeA.get(), 1, 0, 1);
    // Same UID text, different object. The hash now returns the new device, yet the old one must
    // stay readable because queued requests may still point at it.
    RdmDevice *replacement = new RdmDevice(m_nodeA.get(), 1, 0, again->getUid(), *again->getRdmUid());
    m_data->addRdmDevice(again->getUid(), replacement);
    QCOMPARE(m_data->getRdmDevice(again->getUid()), replacement);
    QCOMPARE(again->getUid(), replacement->getUid());
    // Everything goes at clearData (the sanitizer sees leaks and double frees).
}

void tst_RdmDeviceData::clearEmptiesEverything()
{
    RdmDevice *d = addDevice(m_nodeA.get(), 1, 0, 1);
    d->setSensorCount(1);
    d->getRdmSensor(0)->setPolling(true);
    m_data->updateRdmPollSensorList();
    _ArtRdm p = packet(0x0060);
    m_data->addRdmPoolMessage(d, &p, false, false);
    // A QPointer turns null when its object is destroyed, so the check after clearData() shows
    // that the device is deleted at once and not merely dropped from the lists.
    QPointer<RdmDevice> watch = d;

    QSignalSpy cleared(m_data, &RdmDeviceData::rdmDeviceDataCleared);
    m_data->clearData();
    QCOMPARE(cleared.size(), 1);
    QVERIFY(watch.isNull());
    QCOMPARE(m_data->deviceCount(), 0);
    QVERIFY(m_data->getRdmDevHash()->isEmpty());
    QVERIFY(m_data->rdmPollSensList().isEmpty());
    QCOMPARE(m_data->getRdmPoolCount(), 0);
    QCOMPARE(m_data->getRdmMessageCount(), 0);
}

void tst_RdmDeviceData::pollSensorList()
{
    RdmDevice *d = addDevice(m_nodeA.get(), 1, 0, 1);
    d->setSensorCount(2);
    d->getRdmSensor(1)->setPolling(true);
    d->setSubDeviceCount(2);
    d->addSubDevice(2);
    d->getSubDevice(2)->setSensorCount(2);
    d->getSubDevice(2)->getRdmSensor(0)->setPolling(true);

    // The second round shows that a rebuild replaces the list: if it added to the old one, the
    // size would be 4. The order is the root's sensors first, then those of the sub-devices.
    for (int round = 0; round < 2; ++round) {
        m_data->updateRdmPollSensorList();
        const QList<RdmPollSensor *> list = m_data->rdmPollSensList();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0)->rdmDev(), d);
        QCOMPARE(int(list.at(0)->subDev()), 0);
        QCOMPARE(int(list.at(0)->sens()), 1);
        QCOMPARE(int(list.at(1)->subDev()), 2);
        QCOMPARE(int(list.at(1)->sens()), 0);
    }
}

// --- request queue ----------------------------------------------------------

void tst_RdmDeviceData::order_data()
{
    QTest::addColumn<QString>("filings"); // name, then '!' for priority
    QTest::addColumn<QString>("leaves");
    QTest::newRow("first in, first out") << "A B" << "AB";
    QTest::newRow("priority first") << "A B C!" << "CAB";
    // A priority request goes to the front of the queue, ahead of earlier priority requests too. C
    // goes before A and B, then D before C, which gives DCAB.
    QTest::newRow("priorities reversed") << "A B C! D!" << "DCAB";
}

void tst_RdmDeviceData::order()
{
    QFETCH(QString, filings);
    QFETCH(QString, leaves);
    RdmDevice *d = addDevice(m_nodeA.get(), 1, 0, 1);
    // "C!" is split into the name C, giving PID 0x1043, and the priority flag. The supported-PID
    // check is off, because these made-up PIDs would otherwise be discarded.
    for (const QString &f : filings.split(' ')) {
        // The request's name rides in the PID's low byte.
        _ArtRdm p = packet(quint16(0x1000 | f.at(0).toLatin1()));
        m_data->addRdmPoolMessage(d, &p, f.endsWith('!'), false);
    }
    QString got;
    // One tick more than there are requests, so that a request sent twice would show up in the
    // result.
    for (int i = 0; i < leaves.size() + 1; ++i) {
        const QList<RdmPoolMessage *> out = tick();
        QVERIFY(out.size() <= 1); // one per port and tick
        for (RdmPoolMessage *m : out)
            got += QChar(char(m->pid() & 0xFF));
        qDeleteAll(out);
    }
    QCOMPARE(got, leaves);
}

void tst_RdmDeviceData::portsLeaveTogether()
{
    RdmDevice *p1 = addDevice(m_nodeA.get(), 1, 5, 1);
    RdmDevice *p2 = addDevice(m_nodeA.get(), 2, 5, 2);
    RdmDevice *samePort = addDevice(m_nodeA.get(), 1, 5, 3);
    _ArtRdm p = packet(0x0060);
    for (RdmDevice *d : {p1, p2, samePort})
        m_data->addRdmPoolMessage(d, &p, false, false);
    // Queues are kept per port, not per device: p1 and samePort share node, universe and port, so
    // three requests sit in two queues. The first tick takes one from each queue and the second
    // tick takes the one left over.
    QCOMPARE(m_data->getRdmPoolCount(), 2);
    QCOMPARE(m_data->getRdmMessageCount(), 3);

    QList<RdmPoolMessage *> first = tick();
    QCOMPARE(first.size(), 2);
    QList<RdmPoolMessage *> second = tick();
    QCOMPARE(second.size(), 1);
    QCOMPARE(second.first()->getRdmDevice(), samePort);
    QCOMPARE(second.first()->getPoolHost(), QHostAddress("10.0.0.1"));
    qDeleteAll(first);
    qDeleteAll(second);
    QCOMPARE(m_data->getRdmMessageCount(), 0);
}

// A tick taken in parts: each part looks at its share of the port queues,
// the cursor ends at -1, every port's due request leaves once, and a port
// queue added meanwhile is seen by the part that reaches it.
void tst_RdmDeviceData::tickInParts()
{
    _ArtRdm p = packet(0x0060);
    // A different universe for each device gives 150 separate port queues with one request each.
    for (quint16 universe = 0; universe < 150; ++universe)
        m_data->addRdmPoolMessage(addDevice(m_nodeA.get(), 1, universe, 100 + universe), &p, false, false);
    QCOMPARE(m_data->getRdmPoolCount(), 150);
    m_data->poolClock()->advance(200);
    int cursor = 0;
    QList<RdmPoolMessage *> taken = m_data->takeDuePart(&cursor, 64);
    QCOMPARE(taken.size(), 64);
    QCOMPARE(cursor, 64);
    m_data->addRdmPoolMessage(addDevice(m_nodeA.get(), 1, 999, 999), &p, false, false);
    QList<int> parts;
    while (cursor >= 0) {
        const QList<RdmPoolMessage *> part = m_data->takeDuePart(&cursor, 64);
        parts << part.size();
        taken += part;
    }
    // The first part looked at queues 0 to 63. With the queue added afterwards there are 151, so
    // 87 remain: a part of 64 and one of 23.
    QCOMPARE(parts, (QList<int>{64, 23}));
    QSet<quint16> universes;
    for (const RdmPoolMessage *m : qAsConst(taken))
        universes.insert(m->getRdmDevice()->getUniverse());
    // 151 different universes among 151 requests mean that no queue was skipped and none was
    // served twice.
    QCOMPARE(universes.size(), 151);
    qDeleteAll(taken);
    QCOMPARE(m_data->getRdmMessageCount(), 0);
    // Past the end, nothing is looked at.
    cursor = 500;
    QVERIFY(m_data->takeDuePart(&cursor, 64).isEmpty());
    QCOMPARE(cursor, -1);
}

void tst_RdmDeviceData::transactionNumbers()
{
    RdmDevice *d = addDevice(m_nodeA.get(), 1, 0, 1);
    RdmDevice *other = addDevice(m_nodeA.get(), 2, 0, 2);
    _ArtRdm p = packet(0x0060);
    // One request leaves per tick, so 258 are needed to see the one-byte number wrap: 0 to 255,
    // then 0 and 1 again.
    for (int i = 0; i < 258; ++i)
        m_data->addRdmPoolMessage(d, &p, false, false);
    m_data->addRdmPoolMessage(other, &p, false, false);

    QList<int> numbers;
    for (int i = 0; i < 258; ++i) {
        const QList<RdmPoolMessage *> out = tick();
        for (RdmPoolMessage *m : out) {
            // The cast matters where char is signed: number 255 would read as -1 without it.
            const int n = quint8(bytes(m).at(38)); // transaction number
            if (m->getRdmDevice() == other)
                QCOMPARE(n, 0); // its own port starts at 0
            else
                numbers << n;
            // The device has to know the number of the request just taken, since a reply carries
            // the same number back.
            QCOMPARE(int(m->getRdmDevice()->getExpectedTransNo()), n);
        }
        qDeleteAll(out);
    }
    QCOMPARE(numbers.mid(0, 3), (QList<int>{0, 1, 2}));
    QCOMPARE(numbers.mid(255, 3), (QList<int>{255, 0, 1}));

    // A new queue after clearing starts at 0 again.
    m_data->clearRdmPool();
    QCOMPARE(m_data->getRdmPoolCount(), 0);
    m_data->addRdmPoolMessage(d, &p, false, false);
    const QList<RdmPoolMessage *> out = tick();
    QCOMPARE(quint8(bytes(out.first()).at(38)), quint8(0));
    qDeleteAll(out);
}

void tst_RdmDeviceData::supportedParametersHold()
{
    RdmDevice *d = addDevice(m_nodeA.get(), 1, 0, 1);
    _ArtRdm sup = packet(0x0050);
    _ArtRdm info = packet(0x0060);
    m_data->addRdmPoolMessage(d, &sup, false, true);
    m_data->addRdmPoolMessage(d, &info, false, true);
    QList<RdmPoolMessage *> out = tick(0);
    QCOMPARE(out.size(), 1);
    qDeleteAll(out);
    // Ticks faster than the hold yield nothing until 100 ms have passed.
    QCOMPARE(tick(50).size(), 0);
    QCOMPARE(tick(49).size(), 0);
    out = tick(1);
    QCOMPARE(out.size(), 1);
    QCOMPARE(out.first()->pid(), quint16(0x0060));
    qDeleteAll(out);
}

void tst_RdmDeviceData::supportedPidRule_data()
{
    // With check set, a PID passes if it is on the model's list for that kind of target or on a
    // fixed list of allowed ones. The fixed list differs for root and sub-devices: 0x1000 passes
    // for the root but not for sub-device 3. With check clear, everything passes.
    QTest::addColumn<int>("pid");
    QTest::addColumn<int>("subDevice");
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("known"); // the model has a supported list
    QTest::addColumn<bool>("taken");
    // The model reports 0x0082 for the root and 0x0400 for sub-devices.
    QTest::newRow("listed for root") << 0x0082 << 0 << true << true << true;
    QTest::newRow("not listed") << 0x0200 << 0 << true << true << false;
    QTest::newRow("always allowed") << 0x1000 << 0 << true << true << true;
    QTest::newRow("root only, asked of sub-device") << 0x0082 << 3 << true << true << false;
    QTest::newRow("listed for sub-devices") << 0x0400 << 3 << true << true << true;
    QTest::newRow("always allowed, sub-device") << 0x1000 << 3 << true << true << false;
    QTest::newRow("supported parameters, sub-device") << 0x0050 << 3 << true << false << true;
    QTest::newRow("no list yet") << 0x0082 << 0 << true << false << false;
    QTest::newRow("no list yet, required") << 0x0060 << 0 << true << false << true;
    QTest::newRow("check clear") << 0x0200 << 3 << false << false << true;
}

void tst_RdmDeviceData::supportedPidRule()
{
    QFETCH(int, pid);
    QFETCH(int, subDevice);
    QFETCH(bool, check);
    QFETCH(bool, known);
    QFETCH(bool, taken);
    // Each row gets a model of its own. Supported lists are stored in the shared container under
    // the model id, and init() does not clear that container, so a reused id would give the "no
    // list yet" rows a list.
    static quint32 nextId = 0x100;
    RdmDevice *d = addDevice(m_nodeA.get(), 1, 0, ++nextId, 0x00B2);
    d->setDeviceModelId(quint16(nextId));
    d->setUniqueModelId();
    if (known) {
        RdmContainer *c = GlobalVar::instance()->rdmContainer();
        c->addDevSupParam(d->getUniqueModelId(), 0x0082);
        // Bit 0x10000 files the PID as supported by sub-devices instead of the root.
        c->addDevSupParam(d->getUniqueModelId(), 0x0400 | 0x10000);
    }
    _ArtRdm p = packet(quint16(pid), quint16(subDevice));
    _ArtRdm next = packet(0x1001);
    m_data->addRdmPoolMessage(d, &p, false, check);
    m_data->addRdmPoolMessage(d, &next, false, false);
    // A discarded request does not cost the tick: the next one leaves in it.
    const QList<RdmPoolMessage *> out = tick();
    QCOMPARE(out.size(), 1);
    QCOMPARE(int(out.first()->pid()), taken ? pid : 0x1001);
    // The number is 0 in both cases, so a discarded request uses up no transaction number.
    QCOMPARE(quint8(bytes(out.first()).at(38)), quint8(0));
    qDeleteAll(out);
    // If the request was taken, the second one is still waiting. If it was discarded, the second
    // one left in its place and nothing waits.
    QCOMPARE(d->waitingRequestCount(), taken ? 1 : 0);
}

void tst_RdmDeviceData::delayAndAckTimer()
{
    RdmDevice *d = addDevice(m_nodeA.get(), 1, 7, 1);
    // No queue: nothing is created.
    m_data->delayPoolMessages(QHostAddress("10.0.0.1"), 7, 1, 1000);
    m_data->delayPoolMessages(QHostAddress("10.9.9.9"), 0, 0, 1000);
    QCOMPARE(m_data->getRdmPoolCount(), 0);
    QVERIFY(!m_data->getRdmIpPool(QHostAddress("10.9.9.9")));

    _ArtRdm p = packet(0x0060);
    m_data->addRdmPoolMessage(d, &p, false, false);
    // The hold runs for the port as a whole: 200 + 200 = 400 ms yields nothing, and the next 100
    // ms reaches 500 and releases the request.
    m_data->delayPoolMessages(QHostAddress("10.0.0.1"), 7, 1, 500);
    QCOMPARE(tick(200).size(), 0);
    QCOMPARE(tick(200).size(), 0);
    const QList<RdmPoolMessage *> out = tick(100);
    QCOMPARE(out.size(), 1);
    qDeleteAll(out);

    // The hold is measured on the queue's clock, not the wall time handed in.
    m_data->addRdmPoolMessage(d, &p, false, false);
    m_data->delayPoolMessages(QHostAddress("10.0.0.1"), 7, 1, 300);
    QCOMPARE(m_data->getRdmPoolMessages(QDateTime::currentDateTime().addSecs(3600)).size(), 0);
    // The path to a port queue is host, then universe, then port. The held request must still be
    // in it.
    RdmPortPool *port = m_data->getRdmIpPool(QHostAddress("10.0.0.1"))->getRdmUnivPool(7)->getRdmPortPool(1);
    QVERIFY(port);
    QCOMPARE(port->getMessageCount(), 1);
}

void tst_RdmDeviceData::copiesToEveryPort()
{
    // Nowhere to go yet: nothing is queued.
    _ArtRdm identifyOff = packet(0x1000);
    // A null device means one copy for every existing port queue. As no device has filed anything
    // yet, there are no queues and no copies.
    m_data->addRdmPoolMessage(nullptr, &identifyOff, true, true);
    QCOMPARE(m_data->getRdmMessageCount(), 0);

    RdmDevice *a1 = addDevice(m_nodeA.get(), 1, 0, 1);
    RdmDevice *a2 = addDevice(m_nodeA.get(), 2, 0, 2);
    RdmDevice *b1 = addDevice(m_nodeB.get(), 1, 0x0103, 3);
    _ArtRdm p = packet(0x0060);
    for (RdmDevice *d : {a1, a2, b1})
        m_data->addRdmPoolMessage(d, &p, false, false);
    m_data->addRdmPoolMessage(nullptr, &identifyOff, true, true);
    // Three requests for devices plus one copy on each of the three ports. The copies were filed
    // with priority, so the next tick takes just those.
    QCOMPARE(m_data->getRdmMessageCount(), 6);

    QList<RdmPoolMessage *> out = tick();
    QCOMPARE(out.size(), 3);
    QMap<QString, QByteArray> copies;
    for (RdmPoolMessage *m : out) {
        QVERIFY(!m->getRdmDevice());
        // Filed with the check on, but there is no device whose supported list could be asked, so
        // the copies carry the flag cleared.
        QVERIFY(!m->getValidCheck());
        // The port id is read from the packet itself, so the keys also prove that each copy was
        // addressed to its own port.
        copies.insert(m->getPoolHost().toString() + "/" + QString::number(quint8(bytes(m).at(39))), bytes(m));
    }
    qDeleteAll(out);
    QCOMPARE(copies.keys(), (QStringList{"10.0.0.1/1", "10.0.0.1/2", "10.0.0.2/1"}));

    // The copy for node B, port 1, universe 0x0103, as it goes out.
    const quint8 expected[48] = {
        'A', 'r', 't', '-', 'N', 'e', 't', 0, // ID
        0x00, 0x83,                           // OpCode ArtRdm, little-endian
        0, 14,                                // protocol version 14
        1,                                    // RDM version
        0,                                    // filler
        0, 0, 0, 0, 0, 0, 0,                  // spare
        0x01,                                 // Net: universe bits 8-14
        0,                                    // command
        0x03,                                 // Address: universe low byte
        0x01, 24,                             // sub-start code, message length
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,   // destination UID: all devices
        0, 0, 0, 0, 0, 0,                     // source UID (left to the builder)
        0,                                    // transaction number: the port's first
        1,                                    // port id: the node's port 1
        0,                                    // message count
        0, 0,                                 // sub-device
        0x20,                                 // GET
        0x10, 0x00,                           // PID IDENTIFY_DEVICE
        0,                                    // parameter data length
    };
    QCOMPARE(copies.value("10.0.0.2/1").left(48),
             QByteArray(reinterpret_cast<const char *>(expected), sizeof expected));
    QCOMPARE(quint8(copies.value("10.0.0.1/2").at(39)), quint8(2));
    QCOMPARE(quint8(copies.value("10.0.0.1/2").at(23)), quint8(0));
}

void tst_RdmDeviceData::waitingCountFollowsQueue()
{
    RdmDevice *d = addDevice(m_nodeA.get(), 1, 0, 1);
    d->setDeviceModelId(0x0999);
    d->setUniqueModelId();
    _ArtRdm allowed = packet(0x0020);
    _ArtRdm unsupported = packet(0x0200);
    // Filed with priority, so it is at the head when the tick comes. It is discarded for lack of
    // support and the tick goes on to the next request, which takes the count from 3 to 1.
    m_data->addRdmPoolMessage(d, &unsupported, true, true);
    m_data->addRdmPoolMessage(d, &allowed, false, true);
    m_data->addRdmPoolMessage(d, &allowed, false, true);
    QCOMPARE(d->waitingRequestCount(), 3);
    qDeleteAll(tick()); // one discarded, one taken
    QCOMPARE(d->waitingRequestCount(), 1);
    m_data->clearRdmPool();
    QCOMPARE(d->waitingRequestCount(), 0);
}

void tst_RdmDeviceData::busyPortsForAnHour()
{
    // 16 devices on each of 4 ports; a quarter never answers.
    QList<RdmDevice *> devices;
    QSet<RdmDevice *> silent;
    for (int port = 0; port < 4; ++port) {
        NetworkPeer *node = port < 2 ? m_nodeA.get() : m_nodeB.get();
        for (int i = 0; i < 16; ++i) {
            // Ports 0 and 1 are on node A, 2 and 3 on node B, each numbered 1 or 2 there. Ids run
            // 0 to 15, 100 to 115 and so on, which keeps the UIDs distinct.
            RdmDevice *d = addDevice(node, quint8(1 + port % 2), 0, quint32(port * 100 + i));
            devices << d;
            if (i % 4 == 3)
                silent.insert(d);
        }
    }
    QSet<RdmDevice *> wentOffline;
    for (RdmDevice *d : qAsConst(devices)) {
        // Records a device that goes offline at any time during the hour, so an answering device
        // that drops out briefly and recovers still fails the comparison at the end.
        connect(d, &RdmSubDevice::rdmDeviceUpdated, this, [&wentOffline, d] {
            if (d->getOnlineState() == RdmDevice::StateOffline)
                wentOffline.insert(d);
        });
    }

    const _ArtRdm poll = packet(0x0020);
    int maxWaiting = 0;
    // 18000 ticks of 200 ms make one hour.
    for (int t = 0; t < 3600 * 5; ++t) {
        if (t % 10 == 0) { // keep-alive round every 2 s
            for (RdmDevice *d : qAsConst(devices)) {
                // A zero return means no poll is to be filed now. Without that brake a port would
                // get 16 requests per round but send just 10, and its queue would grow by 6 every
                // 2 s.
                if (d->checkKeepAliveStatus() != 0) {
                    _ArtRdm p = poll;
                    m_data->addRdmPoolMessage(d, &p, false, true);
                }
            }
        }
        const QList<RdmPoolMessage *> out = tick(200);
        for (RdmPoolMessage *m : out) {
            // An answer is simulated as soon as the request leaves; silent devices get none.
            if (!silent.contains(m->getRdmDevice()))
                m->getRdmDevice()->clearAliveStatus();
        }
        qDeleteAll(out);
        for (RdmIpPool *ip : {m_data->getRdmIpPool(QHostAddress("10.0.0.1")),
                              m_data->getRdmIpPool(QHostAddress("10.0.0.2"))}) {
            for (quint8 port : {1, 2})
                maxWaiting = qMax(maxWaiting, ip->getRdmUnivPool(0)->getRdmPortPool(port)->getMessageCount());
        }
    }
    // At most 16 waiting on a port with 16 devices, which is no more than one poll per device on
    // average.
    QVERIFY2(maxWaiting <= 16, qPrintable(QString::number(maxWaiting)));
    QCOMPARE(wentOffline, silent);
    for (RdmDevice *d : qAsConst(devices))
        QCOMPARE(d->getOnlineState(), int(silent.contains(d) ? RdmDevice::StateOffline : RdmDevice::StateOnline));
}

void tst_RdmDeviceData::sensorDefinitionsOutliveRebuild()
{
    RdmContainer *c = GlobalVar::instance()->rdmContainer();
    RdmDevice *first = addDevice(m_nodeA.get(), 1, 0, 1, 0x00C3);
    RdmDevice *second = addDevice(m_nodeA.get(), 1, 0, 2, 0x00C3);
    // Same maker and same model, so both devices use one set of definitions in the container.
    for (RdmDevice *d : {first, second}) {
        d->setDeviceModelId(0x0042);
        d->setUniqueModelId();
        d->setSensorCount(2);
    }
    const quint64 model = first->getUniqueModelId();
    c->addSensorDef(model, 0, 2);
    c->getSensorDef(model, 0, 1)->setDescription("Fan");
    first->checkCorrectSensorDefPointer(0);
    // The model reports another count through the second device; the first
    // device's sensors still point at the old definitions.
    c->addSensorDef(model, 0, 3);
    second->setSensorCount(3);
    second->checkCorrectSensorDefPointer(0);
    QCOMPARE(first->getRdmSensor(1)->getDefinition()->getDescription(), QString("Fan"));
    QVERIFY(second->getRdmSensor(1)->getDefinition() != first->getRdmSensor(1)->getDefinition());
}

QTEST_MAIN(tst_RdmDeviceData)
#include "tst_RdmDeviceData.moc"
