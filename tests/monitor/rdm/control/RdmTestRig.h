#pragma once

// A controller over the process's registry with one device, whose requests
// are taken tick by tick on a manual queue clock. Shared by the controller's
// tests.

#include "ArtNetRecords.h"
#include "GlobalVar.h"
#include "NetworkDeviceData.h"
#include "NetworkPeer.h"
#include "RdmContainer.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"
#include "ScriptedArtNetNode.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace RdmTest {

inline T_Uid controllerUid()
{
    return T_Uid::fromIds(0x7FF0, 0x01020304);
}

// Every test takes a manufacturer id of its own, so the per-model cache,
// which lives for the whole process, starts empty for it.
inline quint16 freshManufacturer()
{
    static quint16 next = 0x2000;
    return next++;
}

// The node the rig's devices are found behind, known to the process's device
// store from its ArtPollReply: the controller takes answers only from there.
inline QHostAddress rigNodeAddress()
{
    return QHostAddress(QStringLiteral("10.77.0.1"));
}

inline NetworkPeer *rigNode()
{
    NetworkDeviceData *store = GlobalVar::instance()->networkDeviceData();
    if (NetworkPeer *peer = store->getUniquePeer(rigNodeAddress()))
        return peer;
    store->processArtPollReply(ScriptedArtNetNode::pollReply(rigNodeAddress(), 0, 4), rigNodeAddress(),
                               ArtNet::Port);
    return store->getUniquePeer(rigNodeAddress());
}

inline quint16 pidOf(const ArtRdm &p)
{
    return ScriptedArtNetNode::pidOf(p);
}

struct Rig
{
    explicit Rig(quint16 universe = 0x0123, quint8 port = 2)
        : registry(GlobalVar::instance()->rdmDeviceData())
        , container(GlobalVar::instance()->rdmContainer())
        , control(GlobalVar::instance()->networkDeviceData(), registry)
        , sent(&control, &RdmControl::sendArtRdm)
        , log(&control, &RdmControl::sendRdmErrorMsg)
    {
        registry->clearData();
        registry->poolClock()->setManual(1000000);
        // The tests tick by hand.
        control.enableRdmTraffic(false);
        const T_Uid own = controllerUid();
        control.setUid(&own);
        device = addDevice(T_Uid::fromIds(freshManufacturer(), 0x56789ABC), universe, port);
    }

    ~Rig() { registry->clearData(); }

    RdmDevice *addDevice(const T_Uid &uid, quint16 universe, quint8 port)
    {
        auto *d = new RdmDevice(rigNode(), port, universe, uid.toString(), uid);
        registry->addRdmDevice(uid.toString(), d);
        return d;
    }

    quint64 model() const { return device->getUniqueModelId(); }

    // The model names these PIDs for the root and for sub-devices.
    void support(const QList<quint16> &pids)
    {
        container->addDevSupParam(model());
        for (quint16 pid : pids) {
            container->addDevSupParam(model(), pid);
            container->addDevSupParam(model(), quint32(pid) | 0x10000);
        }
    }

    // One tick; the packets it sent.
    QList<ArtRdm> tick()
    {
        sent.clear();
        registry->poolClock()->advance(1000);
        control.handleRdmPoolTimeOut();
        QList<ArtRdm> out;
        for (const QList<QVariant> &args : qAsConst(sent))
            out.append(args.at(0).value<ArtRdm>());
        return out;
    }

    // Ticks until the queue is empty; every packet in send order.
    QList<ArtRdm> drain()
    {
        QList<ArtRdm> all;
        for (int guard = 0; guard < 5000 && registry->getRdmMessageCount() > 0; ++guard)
            all += tick();
        return all;
    }

    QList<quint16> drainPids()
    {
        QList<quint16> pids;
        for (const ArtRdm &p : drain())
            pids.append(pidOf(p));
        return pids;
    }

    // A response of the device to a request as if it had just been sent
    // with transaction number tn.
    ArtRdm response(quint8 cc, quint16 pid, const QByteArray &pd, quint16 subDevice = 0, quint8 type = 0x00,
                    ScriptedArtNetNode::Fault fault = ScriptedArtNetNode::Fault::None, quint8 messageCount = 0)
    {
        ScriptedArtNetNode::Reply reply;
        reply.responseType = type;
        reply.pd = pd;
        reply.fault = fault;
        reply.messageCount = messageCount;
        return ScriptedArtNetNode::makeResponse(*device->getRdmUid(), controllerUid(), device->getExpectedTransNo(),
                                                subDevice, cc, pid, reply);
    }

    void receive(const ArtRdm &p) { control.processArtRdm(p, rigNodeAddress(), ArtNet::Port); }
    void get(quint16 pid, const QByteArray &pd, quint16 subDevice = 0, quint8 type = 0x00)
    {
        receive(response(0x21, pid, pd, subDevice, type));
    }
    void set(quint16 pid, const QByteArray &pd = QByteArray(), quint16 subDevice = 0)
    {
        receive(response(0x31, pid, pd, subDevice));
    }

    // The log lines' texts behind their header, and their levels; the
    // level-0 trace of each request sent is left out.
    QStringList details() const
    {
        QStringList out;
        for (const QList<QVariant> &args : log) {
            if (args.at(1).toInt() == 0)
                continue;
            const QString text = args.at(0).toString();
            const int cut = text.lastIndexOf(QStringLiteral("<br/>"));
            out.append(text.mid(cut + 5));
        }
        return out;
    }
    QList<int> levels() const
    {
        QList<int> out;
        for (const QList<QVariant> &args : log)
            if (args.at(1).toInt() != 0)
                out.append(args.at(1).toInt());
        return out;
    }

    RdmDeviceData *registry;
    RdmContainer *container;
    RdmControl control;
    QSignalSpy sent;
    QSignalSpy log;
    RdmDevice *device = nullptr;
};

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The parameter data of a packet.
inline QByteArray pdOf(const ArtRdm &p)
{
    return QByteArray(reinterpret_cast<const char *>(p.RdmData) + 23, p.RdmData[22]);
}

// A response of any registered device to the request it was last sent.
inline ArtRdm responseFrom(RdmDevice *device, quint8 cc, quint16 pid, const QByteArray &pd, quint16 subDevice = 0)
{
    ScriptedArtNetNode::Reply reply;
    reply.pd = pd;
    return ScriptedArtNetNode::makeResponse(*device->getRdmUid(), controllerUid(), device->getExpectedTransNo(),
                                            subDevice, cc, pid, reply);
}

// The header fields, the parameter data and the checksum of one request.
inline void checkRequest(const ArtRdm &packet, int cc, int pid, const QByteArray &pd)
{
    const quint8 *m = packet.RdmData;
    QCOMPARE(int(m[0]), 0x01);
    QCOMPARE(int(m[1]), 24 + pd.size());
    QCOMPARE(int(m[19]), cc);
    QCOMPARE(int(m[20] << 8 | m[21]), pid);
    QCOMPARE(int(m[22]), pd.size());
    QCOMPARE(pdOf(packet), pd);
    quint16 sum = 0xCC;
    for (int i = 0; i < m[1] - 1; ++i)
        sum = quint16(sum + m[i]);
    QCOMPARE(int(m[m[1] - 1] << 8 | m[m[1]]), int(sum));
}

} // namespace RdmTest
