#pragma once

// The controller and an Art-Net engine wired as the main window wires them,
// against olad (OlaNode). Shared by the controller's olad tests.

#include "ArtNetEngine.h"
#include "GlobalVar.h"
#include "NetworkDeviceData.h"
#include "OlaNode.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmDeviceData.h"

#include <QDeadlineTimer>
#include <QTest>

#include <memory>

struct OlaControlRig
{
    // A short queue tick, as a user may set it, and no keep-alive polls.
    static void shortTicksWithoutKeepAlive()
    {
        Preferences *prefs = Preferences::instance();
        prefs->setPref("RdmTimingPref", "outletTrafficTime", 20);
        prefs->setPref("RdmTimingPref", "keepAlive", false);
        prefs->dialog()->readPreferences();
    }

    // False when the engine cannot bind. The controller's UID comes from
    // the MAC, as in the program; olad does not answer UID 0000:00000000.
    bool setUp(const QString &mac)
    {
        engine = OlaNode::makeEngine();
        if (!engine)
            return false;
        store = std::make_unique<NetworkDeviceData>();
        registry = GlobalVar::instance()->rdmDeviceData();
        control = std::make_unique<RdmControl>(store.get(), registry);
        engine->setMac(mac);
        control->setUid(engine->getRdmUid());
        ArtNetEngine *e = engine.get();
        RdmControl *c = control.get();
        QObject::connect(e, &ArtNetEngine::receivedArtPollReply, store.get(), &NetworkDeviceData::processArtPollReply);
        QObject::connect(store.get(), &NetworkDeviceData::requestArtTod, e, &ArtNetEngine::sendArtTodRequest);
        QObject::connect(c, &RdmControl::requestArtTod, e, &ArtNetEngine::sendArtTodRequest);
        QObject::connect(e, &ArtNetEngine::receivedArtTodData, c, &RdmControl::processArtTodData);
        QObject::connect(e, &ArtNetEngine::receivedArtRdm, c, &RdmControl::processArtRdm);
        QObject::connect(c, &RdmControl::sendArtRdm, e, &ArtNetEngine::sendArtRdm);
        return true;
    }

    // Polls until olad is known, patches its responders to universe and
    // waits until count devices are registered: the table comes once olad's
    // own discovery has ended, on its own or when the refresh asks again.
    // The UIDs olad found.
    QStringList discover(OlaNode &ola, int universe, int count, QString *error)
    {
        engine->startAutoPoll();
        QDeadlineTimer known(30000);
        while (!store->getUniquePeer(OlaNode::NodeAddress) && !known.hasExpired())
            QTest::qWait(50);
        const QStringList uids = ola.patchRdmUniverse(universe, error);
        QDeadlineTimer found(90000);
        while (registry->deviceCount() < count && !found.hasExpired()) {
            QTest::qWait(3000);
            if (registry->deviceCount() < count)
                control->refreshRdmTods();
        }
        return uids;
    }

    // "7a70:ffffff00" as ola prints it, to the registry's key.
    static QString registryKey(const QString &olaUid) { return OlaNode::uidText(olaUid); }

    // The UID (ola's form) of the responder olad labels label; empty if none.
    static QString olaUidOfLabel(int universe, const QStringList &uids, const QString &label)
    {
        for (const QString &uid : uids) {
            if (OlaNode::rdmGet(universe, uid, { "device_label" }).trimmed() == label)
                return uid;
        }
        return QString();
    }

    RdmDevice *deviceOf(const QString &olaUid) const { return registry->getRdmDevice(registryKey(olaUid)); }

    void tearDown()
    {
        control.reset();
        engine.reset();
        store.reset();
    }

    std::unique_ptr<ArtNetEngine> engine;
    std::unique_ptr<NetworkDeviceData> store;
    std::unique_ptr<RdmControl> control;
    RdmDeviceData *registry = nullptr;
};
