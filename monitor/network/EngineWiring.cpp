/*
 * Connects the engines' signals to the device store and the RDM controller and, for Art-Net and
 * text commands, their requests back to the engine. The functions keep no state and can be called
 * in any order, but a repeated call adds the same connections again, and each slot then runs twice
 * per signal. With the default connection type a signal is queued when the receiver lives in
 * another thread, and Qt drops a connection when either object is destroyed.
 */
#include "EngineWiring.h"

#include "ArtNetEngine.h"
#include "LoopwayEngine.h"
#include "NetworkDeviceData.h"
#include "RdmControl.h"
#include "TessaraEngine.h"
#include "UdpMessageEngine.h"

#include <QObject>

void EngineWiring::connectArtNet(ArtNetEngine *engine, NetworkDeviceData *devices, RdmControl *rdm)
{
    QObject::connect(engine, &ArtNetEngine::receivedArtPollReply, devices, &NetworkDeviceData::processArtPollReply);
    QObject::connect(devices, &NetworkDeviceData::sendArtCommand, engine, &ArtNetEngine::sendArtCommand);
    // The store and the RDM controller both request device tables through this one engine slot.
    QObject::connect(devices, &NetworkDeviceData::requestArtTod, engine, &ArtNetEngine::sendArtTodRequest);
    QObject::connect(engine, &ArtNetEngine::receivedArtRdm, rdm, &RdmControl::processArtRdm);
    QObject::connect(engine, &ArtNetEngine::receivedArtTodData, rdm, &RdmControl::processArtTodData);
    QObject::connect(rdm, &RdmControl::sendArtRdm, engine, &ArtNetEngine::sendArtRdm);
    QObject::connect(rdm, &RdmControl::requestArtTod, engine, &ArtNetEngine::sendArtTodRequest);
    QObject::connect(rdm, &RdmControl::requestForceDiscovery, engine, &ArtNetEngine::sendForceDiscovery);
    QObject::connect(engine, &ArtNetEngine::receivedArtDmx, devices, &NetworkDeviceData::processArtDmx);
}

// Gives RDM a second path beside Art-Net: the controller also receives and sends it as text
// messages.
void EngineWiring::connectTextCommands(UdpMessageEngine *engine, NetworkDeviceData *devices, RdmControl *rdm)
{
    QObject::connect(engine, &UdpMessageEngine::receivedRdmMessage, rdm, &RdmControl::processUdpRdmMsg);
    QObject::connect(rdm, &RdmControl::sendUdpMessage, engine, &UdpMessageEngine::sendMessage);
    QObject::connect(engine, &UdpMessageEngine::receivedNodeMessage, devices, &NetworkDeviceData::processUdpNodeMsg);
    QObject::connect(devices, &NetworkDeviceData::sendUdpMessage, engine, &UdpMessageEngine::sendMessage);
}

// One-way: detections feed the store, and nothing is connected back to the engine.
void EngineWiring::connectDiscovery(TessaraEngine *engine, NetworkDeviceData *devices)
{
    QObject::connect(engine, &TessaraEngine::receivedTessaraDetect, devices, &NetworkDeviceData::processTessaraDetect);
}

void EngineWiring::connectSwitchReports(LoopwayEngine *engine, NetworkDeviceData *devices)
{
    QObject::connect(engine, &LoopwayEngine::receivedLoopwayData, devices, &NetworkDeviceData::processLoopwayData);
}
