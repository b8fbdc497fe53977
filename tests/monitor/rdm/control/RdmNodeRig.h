#pragma once

// The controller wired to a real Art-Net engine on 127.0.0.1 as the main
// window wires it, for the tests against a scripted node in the test's own
// network namespace.

#include "ArtNetEngine.h"
#include "GlobalVar.h"
#include "NetworkDeviceData.h"
#include "PreferenceDialog.h"
#include "Preferences.h"
#include "RdmContainer.h"
#include "RdmControl.h"
#include "RdmDeviceData.h"

#include <QStringList>

namespace RdmTest {

// A short queue tick and no keep-alive polls.
inline void useFastQueue()
{
    Preferences *prefs = Preferences::instance();
    prefs->setPref("RdmTimingPref", "outletTrafficTime", 10);
    prefs->setPref("RdmTimingPref", "keepAlive", false);
    prefs->dialog()->readPreferences();
}

struct NodeRig
{
    explicit NodeRig(const T_Uid &own)
        : engine(QHostAddress(QStringLiteral("127.0.0.1")), ArtNet::Port, 6, false)
        , registry(GlobalVar::instance()->rdmDeviceData())
        , container(GlobalVar::instance()->rdmContainer())
        , control(&store, registry)
    {
        control.setUid(&own);
        QObject::connect(&engine, &ArtNetEngine::receivedArtPollReply, &store,
                         &NetworkDeviceData::processArtPollReply);
        QObject::connect(&store, &NetworkDeviceData::requestArtTod, &engine, &ArtNetEngine::sendArtTodRequest);
        QObject::connect(&engine, &ArtNetEngine::receivedArtTodData, &control, &RdmControl::processArtTodData);
        QObject::connect(&engine, &ArtNetEngine::receivedArtRdm, &control, &RdmControl::processArtRdm);
        QObject::connect(&control, &RdmControl::sendArtRdm, &engine, &ArtNetEngine::sendArtRdm);
        // "level text" of every logged line, the text without its header.
        QObject::connect(&control, &RdmControl::sendRdmErrorMsg, &control, [this](const QString &text, quint8 level) {
            if (level > 0)
                log << QStringLiteral("%1 %2").arg(level).arg(text.mid(text.lastIndexOf(QLatin1String("<br/>")) + 5));
        });
    }

    bool listen() { return engine.connectSocket(); }

    ArtNetEngine engine;
    NetworkDeviceData store;
    RdmDeviceData *registry;
    RdmContainer *container;
    RdmControl control;
    QStringList log;
};

} // namespace RdmTest
