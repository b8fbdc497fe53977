/*
 * Drives RdmDevice and RdmSubDevice directly through their setters and compares the resulting
 * state, signals and object lifetimes. Most tests build a fresh root device with the device()
 * helper, without a network peer, and watch it with QSignalSpy or QPointer. Manufacturer and model
 * texts and sensor definitions lie in a container shared through GlobalVar, so they outlast a
 * single device and are found by model id. Tests that depend on them therefore set the model id
 * and call setUniqueModelId() first. Keep-alive is stepped by hand: checkKeepAliveStatus() is one
 * tick and clearAliveStatus() one response, so no timer is involved.
 */
#include "ArtNetRecords.h"
#include "GlobalVar.h"
#include "NetworkPeer.h"
#include "RdmContainer.h"
#include "RdmDevice.h"
#include "RdmDimmerInfo.h"
#include "RdmDmxModeInfo.h"
#include "RdmEndpointInfo.h"
#include "RdmNetInterface.h"
#include "RdmSensor.h"
#include "RdmSensorDef.h"
#include "RdmStatusMessage.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <cstring>
#include <memory>

// The sub-device record and the root device: defaults, owned records,
// signals, sub-devices, keep-alive and status messages.
class tst_RdmDevice : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void newRecord();
    void settersAlwaysSignal();
    void sensorCount();
    void patchState_data();
    void patchState();
    void splitterPersonality_data();
    void splitterPersonality();
    void ownedRecords();
    void uniqueModelId();
    void uidChecks();
    void outletNumber_data();
    void outletNumber();
    void subDevices();
    void blockAddress_data();
    void blockAddress();
    void labelsLiveInContainer();
    void approvedEndpointIds_data();
    void approvedEndpointIds();
    void keepAlive();
    void keepAliveWaitsForQueuedPoll();
    void statusIds();
    void statusMessages();
    void sensorDefinitionRepair();

private:
    // Text and binary UID come from the same two ids and so agree. The peer may be null, in which
    // case getPeerHost() returns a null address. The fixed 0x0102 comes back from getUniverse().
    static std::unique_ptr<RdmDevice> device(quint16 manufacturer = 0x7FF3, quint32 id = 0x12345678,
                                             NetworkPeer *peer = nullptr, quint8 port = 1)
    {
        const T_Uid uid = T_Uid::fromIds(manufacturer, id);
        return std::make_unique<RdmDevice>(peer, port, 0x0102, uid.toString(), uid);
    }
};

void tst_RdmDevice::cleanupTestCase()
{
    GlobalVar::instance()->shutdown();
}

void tst_RdmDevice::newRecord()
{
    auto d = device(0x00A1);
    QCOMPARE(d->objectName(), QString("RdmDevice"));
    QCOMPARE(d->getDmxPersAct(), quint8(0xFF));
    QCOMPARE(int(d->getProductCategory()), 0x7FFF);
    QCOMPARE(int(d->getLampState()), 4);
    QCOMPARE(int(d->getPowerState()), 0xFE);
    QCOMPARE(d->getEndpointChangeNumber(), 0xFFFFFFFFu);
    QCOMPARE(d->getPatched(), RdmSubDevice::NotPatched);
    QCOMPARE(d->getSensorCount(), quint8(0));
    QVERIFY(!d->getRdmSensor(0));
    QVERIFY(!d->hasRdmDmxFailModeInfo());
    QCOMPARE(d->getOnlineState(), int(RdmDevice::StateUnknown));
    QCOMPARE(d->getLocation(), QString("Undefined"));
    QCOMPARE(d->getSubDeviceCount(), quint16(0));
    // Index 0 is the root device itself; sub-devices start at 1 and give null until they are
    // added.
    QCOMPARE(d->getSubDevice(0), d.get());
    QVERIFY(!d->getSubDevice(1));
    QCOMPARE(d->getStatusId(), quint16(0));
    // Before setUniqueModelId() the id holds just the manufacturer in its top 16 bits, with model
    // and version still zero.
    QCOMPARE(d->getUniqueModelId(), quint64(0x00A1) << 48);
    QCOMPARE(d->getEstaMan(), quint16(0x00A1));
    QCOMPARE(d->getUid(), QString("00:a1:12:34:56:78"));
    QCOMPARE(d->getDimmerMaxLevel(), 65535);
    QCOMPARE(d->getDimmerActiveCurve(), -1);
    QVERIFY(d->getPeerHost().isNull());
}

void tst_RdmDevice::settersAlwaysSignal()
{
    auto d = device();
    QSignalSpy updated(d.get(), &RdmSubDevice::rdmDeviceUpdated);
    // The same value twice: two signals each.
    for (int i = 0; i < 2; ++i) {
        d->setDmxStartAddr(1);
        d->setLabel("Front wash");
        d->setLampHours(10);
        d->setIdentifyMode(Rdm::identify_mode_loud);
        d->setComment("left");
        d->setFixtureId(4);
        d->setEndpointChangeNumber(3);
    }
    // Seven setters, run twice, give 14 signals, although the second round changes no value.
    QCOMPARE(updated.size(), 14);
    QCOMPARE(updated.at(0).at(0).value<RdmSubDevice *>(), d.get());

    // The location is the one exception.
    updated.clear();
    d->setLocation("Truss 2");
    d->setLocation("Truss 2");
    QCOMPARE(updated.size(), 1);
}

void tst_RdmDevice::sensorCount()
{
    auto d = device();
    d->setSensorCount(3);
    const QList<RdmSensor *> three = d->getRdmSensorList();
    // QPointer turns null when the sensor is deleted, which shows whether a count change kept the
    // object or replaced it.
    QPointer<RdmSensor> watch = three.at(0);
    d->setSensorCount(5);
    QCOMPARE(d->getSensorCount(), quint8(5));
    // Growing from 3 to 5 keeps the first three objects and appends two, so pointers to existing
    // sensors remain valid.
    QCOMPARE(d->getRdmSensorList().mid(0, 3), three);
    QVERIFY(!d->getRdmSensor(5));

    // Shrinking also replaces the sensors that remain, so a pointer fetched before this call must
    // not be used after it.
    d->setSensorCount(2);
    QCOMPARE(d->getSensorCount(), quint8(2));
    QVERIFY(watch.isNull()); // all recreated
}

void tst_RdmDevice::patchState_data()
{
    QTest::addColumn<int>("startAddress");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("stored");
    // With start address 0xFFFF the requested state 1 is refused and 0 is stored.
    QTest::newRow("no footprint") << 0xFFFF << 1 << 0;
    QTest::newRow("address 1") << 1 << 1 << 1;
    QTest::newRow("other controller") << 10 << 2 << 2;
}

void tst_RdmDevice::patchState()
{
    QFETCH(int, startAddress);
    QFETCH(int, requested);
    QFETCH(int, stored);
    auto d = device();
    // The address goes in before the patch state because the stored state depends on it.
    d->setDmxStartAddr(quint16(startAddress));
    d->setPatched(RdmSubDevice::PatchState(requested));
    QCOMPARE(int(d->getPatched()), stored);
}

void tst_RdmDevice::splitterPersonality_data()
{
    QTest::addColumn<int>("manufacturer");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("refreshes");
    QTest::newRow("splitter 44") << 0x7FF3 << 44 << 1;
    QTest::newRow("splitter 64") << 0x7FF3 << 64 << 1;
    QTest::newRow("model 45") << 0x7FF3 << 45 << 0;
    // Model 44 under another manufacturer must not refresh: model ids have meaning only together
    // with the manufacturer id.
    QTest::newRow("other maker") << 0x00A1 << 44 << 0;
}

void tst_RdmDevice::splitterPersonality()
{
    QFETCH(int, manufacturer);
    QFETCH(int, model);
    QFETCH(int, refreshes);
    auto d = device(quint16(manufacturer));
    d->setDeviceModelId(quint16(model));
    QList<QString> order;
    connect(d.get(), &RdmSubDevice::rdmUpdateEndDevices, this, [&] { order << "endpoints"; });
    connect(d.get(), &RdmSubDevice::rdmDeviceUpdated, this, [&] { order << "updated"; });
    // The personality changes here from the initial 0xFF to 2. Setting 2 again then counts as a
    // refresh, even though the value is equal.
    d->setDmxPersAct(2); // first personality: nothing to refresh
    d->setDmxPersAct(2);
    // For a splitter the whole order is updated, endpoints, updated: on the second call the
    // endpoint signal comes before the general one.
    QStringList expected = {"updated"};
    if (refreshes)
        expected << "endpoints";
    expected << "updated";
    QCOMPARE(order, expected);
    QCOMPARE(d->getDmxPersAct(), quint8(2));
}

void tst_RdmDevice::ownedRecords()
{
    auto d = device();
    // Replacing a held record deletes it; handing the same one again keeps it.
    auto *dim = new RdmDimmerInfo;
    d->setRdmDimmerInfo(dim);
    // Without a check for the same pointer this call would delete the record and go on holding it.
    d->setRdmDimmerInfo(dim);
    d->setRdmDimmerInfo(new RdmDimmerInfo);
    QVERIFY(d->getRdmDimmerInfo() != nullptr);
    d->setRdmDmxFailModeInfo(new RdmDmxModeInfo);
    d->setRdmDmxFailModeInfo(new RdmDmxModeInfo);
    QVERIFY(d->hasRdmDmxFailModeInfo());
    QVERIFY(!d->hasRdmDmxStartupModeInfo());

    QVERIFY(!d->getRdmNetInterface(1));
    auto *iface = new RdmNetInterface(1, 1);
    d->setRdmNetInterface(1, iface);
    QCOMPARE(d->getRdmNetInterface(1), iface);

    QByteArray ten(10, 'x');
    QByteArray four("abcd");
    QVERIFY(!d->getRdmCustomPidData(0x8001));
    d->setRdmCustomPidData(0x8001, &ten);
    QByteArray *held = d->getRdmCustomPidData(0x8001);
    // The new content replaces the old in the existing buffer, so the pointer in held stays valid
    // while its size goes from 10 bytes to 4.
    d->setRdmCustomPidData(0x8001, &four);
    QCOMPARE(d->getRdmCustomPidData(0x8001), held); // the same buffer
    QCOMPARE(*held, four);

    QSignalSpy added(d.get(), &RdmSubDevice::endpointAdded);
    auto *a = new RdmEndpointInfo(5, d.get(), d.get());
    QPointer<RdmEndpointInfo> watchA = a;
    d->addRdmEndpoint(5, a);
    auto *b = new RdmEndpointInfo(5, d.get(), d.get());
    d->addRdmEndpoint(5, b);
    // A null endpoint is ignored: b stays registered and no signal follows, which is why two
    // signals are counted for three calls.
    d->addRdmEndpoint(5, nullptr);
    QVERIFY(watchA.isNull());
    QCOMPARE(d->getRdmEndpoint(5), b);
    QCOMPARE(d->getEndpointCount(), 1);
    QCOMPARE(added.size(), 2);
}

void tst_RdmDevice::uniqueModelId()
{
    auto d = device(0x7FF3);
    d->setDeviceModelId(44);
    d->setSoftwareVersionId(5);
    d->setUniqueModelId();
    // Manufacturer 0x7FF3 fills the top 16 bits, model 44 (0x002C) the next 16 and software
    // version 5 the low 32.
    QCOMPARE(d->getUniqueModelId(), 0x7FF3002C00000005ULL);
    // A firmware update: keyed under the new version alone.
    d->setDeviceModelId(0x0102);
    d->setSoftwareVersionId(0x00010000);
    // The id is not expected to follow the two setters by itself; it is rebuilt here, after both
    // parts have changed.
    d->setUniqueModelId();
    QCOMPARE(d->getUniqueModelId(), 0x7FF3010200010000ULL);
}

void tst_RdmDevice::uidChecks()
{
    QVERIFY(!RdmSubDevice::uidIsCorvane(nullptr));
    const T_Uid ours = T_Uid::fromIds(0x7FF3, 1);
    // The same two bytes in reverse order catch a comparison that reads the manufacturer id with
    // the wrong byte order.
    const T_Uid swapped = T_Uid::fromIds(0xF37F, 1);
    QVERIFY(RdmSubDevice::uidIsCorvane(&ours));
    QVERIFY(!RdmSubDevice::uidIsCorvane(&swapped));
    QVERIFY(device(0x7FF3)->isCorvaneDevice());
    QVERIFY(RdmSubDevice::modelIsKestrix(44));
    QVERIFY(RdmSubDevice::modelIsKestrix(64));
    QVERIFY(!RdmSubDevice::modelIsKestrix(43));
}

void tst_RdmDevice::outletNumber_data()
{
    QTest::addColumn<int>("bindIndex");
    QTest::addColumn<int>("numPorts");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("outlet");
    // The two bindings before the third cover 4 ports each, so port 1 is outlet 1 + 2 * 4 = 9.
    // Bind index 0 adds no offset, just like 1.
    QTest::newRow("bind 3 of 4 ports") << 3 << 4 << 1 << 9;
    QTest::newRow("no binding") << 0 << 4 << 1 << 1;
    QTest::newRow("root bind") << 1 << 4 << 2 << 2;
    // 1 + 99 * 4 is 397, which an 8-bit outlet number stores as 397 - 256 = 141.
    QTest::newRow("8-bit wrap") << 100 << 4 << 1 << int(quint8(1 + 99 * 4));
}

void tst_RdmDevice::outletNumber()
{
    QFETCH(int, bindIndex);
    QFETCH(int, numPorts);
    QFETCH(int, port);
    QFETCH(int, outlet);
    _ArtPollReply reply;
    // Clearing the reply first gives the fields not set below a defined value, including the other
    // byte of NumPorts.
    std::memset(&reply, 0, sizeof reply);
    std::memcpy(reply.ID, "Art-Net", 8);
    reply.BindIndex = quint8(bindIndex);
    reply.NumPorts[1] = quint8(numPorts);
    // The peer is declared before the device, so it is destroyed after it and the device's pointer
    // stays valid throughout.
    NetworkPeer peer(nullptr, QHostAddress("10.0.0.7"), reply);
    auto d = device(0x7FF3, 1, &peer, quint8(port));
    QCOMPARE(int(d->getOutletNo()), outlet);
    QCOMPARE(d->getPortNo(), quint8(port));
    QCOMPARE(d->getPeerIp(), QString("10.0.0.7"));
    QCOMPARE(d->getUniverse(), quint16(0x0102));
}

void tst_RdmDevice::subDevices()
{
    auto d = device();
    d->setSubDeviceCount(3);
    QCOMPARE(d->getNoSubDevToFind(), quint16(3));
    // Sub-device 2 is added twice. The duplicate must not lower the number still to find, which
    // goes from 3 to exactly 0.
    for (quint16 n : {1, 2, 2, 3})
        d->addSubDevice(n);
    QCOMPARE(d->getNoSubDevToFind(), quint16(0));
    QCOMPARE(d->getSubDeviceCount(), quint16(3));
    RdmSubDevice *two = d->getSubDevice(2);
    QVERIFY(two && two != d.get());
    QCOMPARE(two->parent(), d.get());
    QCOMPARE(two->getUniqueModelId(), quint64(0x7FF3) << 48);
    QCOMPARE(d->getSubDeviceId(two), quint16(2));
    QCOMPARE(d->getSubDeviceId(d.get()), quint16(0));
    // An unknown sub-device yields 0, the same as the root, so a caller cannot tell the two apart
    // by this number alone.
    RdmSubDevice stranger(0);
    QCOMPARE(d->getSubDeviceId(&stranger), quint16(0));

    // The same count keeps the known ones and the number still to find.
    d->setSubDeviceCount(3);
    QCOMPARE(d->getSubDevice(2), two);
    QCOMPARE(d->getSubDeviceCount(), quint16(3));

    QPointer<RdmSubDevice> watch = two;
    // A different count discards the known sub-devices, even those whose number would still fit,
    // and the search starts again with 2 to find.
    d->setSubDeviceCount(2);
    QVERIFY(watch.isNull());
    QCOMPARE(d->getNoSubDevToFind(), quint16(2));
    QVERIFY(d->getSubDeviceIdList().isEmpty());
}

void tst_RdmDevice::blockAddress_data()
{
    QTest::addColumn<int>("footprintSum");
    QTest::addColumn<QList<int>>("addresses"); // of sub-devices 1, 2, 3
    QTest::newRow("all") << 40 << QList<int>{1, 11, 21};
    // Sub-devices 1 and 2 start 0 and 10 channels into the block, below the sum of 15, and get 1
    // and 11. The third would start 20 channels in, beyond the sum, and has 0.
    QTest::newRow("two") << 15 << QList<int>{1, 11, 0};
}

void tst_RdmDevice::blockAddress()
{
    QFETCH(int, footprintSum);
    QFETCH(QList<int>, addresses);
    auto d = device();
    d->setSubDeviceCount(3);
    // Added out of order on purpose: addresses must follow the sub-device number and not the order
    // of arrival.
    for (quint16 n : {2, 1, 3})
        d->addSubDevice(n);
    d->getSubDevice(1)->setDmxFootprint(10);
    d->getSubDevice(2)->setDmxFootprint(10);
    d->getSubDevice(3)->setDmxFootprint(20);
    d->setDmxBlockAddress(quint16(footprintSum), 1);
    QList<int> got;
    for (quint16 n : {1, 2, 3})
        got << d->getSubDevice(n)->getDmxStartAddr();
    QCOMPARE(got, addresses);
    QCOMPARE(d->getDmxStartAddr(), quint16(0));
}

void tst_RdmDevice::labelsLiveInContainer()
{
    auto d = device(0x00A1, 1);
    d->setDeviceModelId(0x0777);
    d->setUniqueModelId();
    // Without a stored label the manufacturer id is shown in hexadecimal, padded with spaces to
    // four places.
    QCOMPARE(d->getManLabel(), QString("ESTA: 0x  a1"));
    QCOMPARE(d->getSoftVerLabel(), QString("Unknown version"));

    QSignalSpy updated(d.get(), &RdmSubDevice::rdmDeviceUpdated);
    d->setManLabel("Maker");
    d->setModelDescription("Wash 7");
    // These texts go to the shared container, and storing them does not emit the device's update
    // signal.
    QCOMPARE(updated.size(), 0);
    // A second unit of the model reads what the first stored; the first text stays.
    auto other = device(0x00A1, 2);
    other->setDeviceModelId(0x0777);
    other->setUniqueModelId();
    other->setModelDescription("Wash 7 rev B");
    QCOMPARE(other->getManLabel(), QString("Maker"));
    QCOMPARE(other->getModelDescription(), QString("Wash 7"));

    // A plain sub-device keeps its own texts.
    RdmSubDevice sub(quint64(0x00A1) << 48);
    // This record has no root device around it. It must return its own text and not "Wash 7",
    // which the container holds for the same manufacturer.
    sub.setModelDescription("Cell 1");
    QCOMPARE(sub.getModelDescription(), QString("Cell 1"));
}

void tst_RdmDevice::approvedEndpointIds_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("approved");
    // Splitter models 44 and 64 need at least software version 6, whereas another model is
    // approved even with version 0.
    QTest::newRow("splitter before 6") << 44 << 5 << false;
    QTest::newRow("splitter 6") << 44 << 6 << true;
    QTest::newRow("splitter 64 before 6") << 64 << 0 << false;
    QTest::newRow("other model") << 43 << 0 << true;
}

void tst_RdmDevice::approvedEndpointIds()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(bool, approved);
    auto d = device(0x00A1); // the manufacturer is not consulted
    d->setDeviceModelId(quint16(model));
    d->setSoftwareVersionId(quint32(version));
    QCOMPARE(d->useApproved_E1_37_7_Version(), approved);
}

void tst_RdmDevice::keepAlive()
{
    auto d = device();
    QSignalSpy updated(d.get(), &RdmSubDevice::rdmDeviceUpdated);
    // Unknown while no response follows a tick.
    d->clearAliveStatus();
    // A response without a tick before it does not bring an unknown device online; the tick and
    // response that follow do.
    QCOMPARE(d->getOnlineState(), int(RdmDevice::StateUnknown));
    QCOMPARE(d->checkKeepAliveStatus(), quint8(1));
    d->clearAliveStatus();
    QCOMPARE(d->getOnlineState(), int(RdmDevice::StateOnline));
    QCOMPARE(updated.size(), 1);

    // Answering after each tick: no signal from these two operations.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(d->checkKeepAliveStatus(), quint8(1));
        d->clearAliveStatus();
    }
    QCOMPARE(updated.size(), 1);

    // Three silent ticks: offline on the third, polled on every tick.
    QCOMPARE(d->checkKeepAliveStatus(), quint8(1));
    // The first silent tick still returned 1, because the one before it had been answered. From
    // the second on the result is 2, and the third also changes the state to offline.
    QCOMPARE(d->checkKeepAliveStatus(), quint8(2));
    QCOMPARE(d->getOnlineState(), int(RdmDevice::StateOnline));
    QCOMPARE(d->checkKeepAliveStatus(), quint8(2));
    QCOMPARE(d->getOnlineState(), int(RdmDevice::StateOffline));
    QCOMPARE(d->checkKeepAliveStatus(), quint8(2));
    QCOMPARE(updated.size(), 2);

    // Back online at the next response, with one signal.
    d->clearAliveStatus();
    QCOMPARE(d->getOnlineState(), int(RdmDevice::StateOnline));
    QCOMPARE(updated.size(), 3);

    // Identify marks an unknown or offline device online.
    auto e = device(0x7FF3, 2);
    QSignalSpy eUpdated(e.get(), &RdmSubDevice::rdmDeviceUpdated);
    e->setIdentifyState(true);
    QCOMPARE(e->getOnlineState(), int(RdmDevice::StateOnline));
    QVERIFY(e->getIdentifyState());
    // One call gives two signals here, since it changes the online state as well as the identify
    // state.
    QCOMPARE(eUpdated.size(), 2);
}

void tst_RdmDevice::keepAliveWaitsForQueuedPoll()
{
    auto d = device();
    QCOMPARE(d->checkKeepAliveStatus(), quint8(1));
    d->requestQueued();
    // While the poll waits nothing moves, however many ticks pass.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(d->checkKeepAliveStatus(), quint8(0));
    QCOMPARE(d->getOnlineState(), int(RdmDevice::StateUnknown));
    d->requestLeftQueue();
    // The waiting ticks were not counted: the result continues from the single unanswered tick at
    // the start. Had they counted, the device would have passed the three silent ticks that mean
    // offline.
    QCOMPARE(d->checkKeepAliveStatus(), quint8(2));
}

void tst_RdmDevice::statusIds()
{
    auto d = device();
    d->setStatusId(5, false);
    d->setStatusId(6, false);
    // The flag true puts an id at the front and false appends it. Reading removes an id, so 5, 6
    // and then 7 in front come out as 7, 5, 6, followed by 0 for the empty queue.
    d->setStatusId(7, true);
    QList<int> got;
    for (int i = 0; i < 4; ++i)
        got << d->getStatusId();
    QCOMPARE(got, (QList<int>{7, 5, 6, 0}));
}

void tst_RdmDevice::statusMessages()
{
    auto d = device();
    QSignalSpy added(d.get(), &RdmDevice::addMessage);
    const int cap = Rdm::maxStatusMessagesPerDevice;
    // One expected warning stands for the whole loop, although five messages exceed the cap.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("more than 1000 status messages"));
    for (int i = 0; i < cap + 5; ++i)
        d->addStatusMessage(new RdmStatusMessage(0, Rdm::status_warning, 0x0021, short(i), 40, quint8(i)));
    // The signal is emitted for messages beyond the cap too, so the number of signals can exceed
    // the number of stored messages.
    QCOMPARE(added.size(), cap + 5);
    const QList<RdmStatusMessage *> kept = d->getStatusMessages();
    QCOMPARE(kept.size(), cap);
    // The first value numbers the messages from 0. With five too many, 0 to 4 are dropped and 5
    // becomes the oldest one kept.
    QCOMPARE(kept.first()->getVal1(), short(5)); // the oldest went first
    QCOMPARE(kept.last()->getVal1(), short(cap + 4));
    QCOMPARE(kept.last()->getType(), Rdm::status_warning);
    QVERIFY(kept.last()->getDataTime().isValid());

    // After a clear the cap holds again; its warning waits for the minute.
    d->clearStatusMessages();
    QVERIFY(d->getStatusMessages().isEmpty());
    for (int i = 0; i < cap + 2; ++i)
        d->addStatusMessage(new RdmStatusMessage(0, Rdm::status_error, 1, 0, 0, 0));
    QCOMPARE(d->getStatusMessages().size(), cap);
}

void tst_RdmDevice::sensorDefinitionRepair()
{
    RdmContainer *c = GlobalVar::instance()->rdmContainer();
    auto d = device(0x7FF3, 9);
    d->setDeviceModelId(0x4321);
    d->setUniqueModelId();
    d->setSensorCount(3);
    // The container gets a definition for sensor 0 alone. The three sensors thus cover a missing
    // pointer that can be filled, one already set, and one with nothing to find.
    c->addSensorDef(d->getUniqueModelId(), 0, 2);
    RdmSensorDef own(1, 0);
    d->getRdmSensor(1)->setDefinition(&own);
    d->checkCorrectSensorDefPointer(0);
    QCOMPARE(d->getRdmSensor(0)->getDefinition(), c->getSensorDef(d->getUniqueModelId(), 0, 0));
    // A definition that is already set must survive the repair; sensor 2 stays null because the
    // container has no match for it.
    QCOMPARE(d->getRdmSensor(1)->getDefinition(), &own);
    QVERIFY(!d->getRdmSensor(2)->getDefinition());
}

QTEST_MAIN(tst_RdmDevice)
#include "tst_RdmDevice.moc"
