#pragma once

class ArtNetEngine;
class LoopwayEngine;
class NetworkDeviceData;
class RdmControl;
class TessaraEngine;
class UdpMessageEngine;

// The program's wiring of its engines: received datagrams go to the device
// store and the RDM controller, their requests and answers come back to the
// engine. The main window and the fuzz targets connect the same way.
class EngineWiring
{
public:
    static void connectArtNet(ArtNetEngine *engine, NetworkDeviceData *devices, RdmControl *rdm);
    static void connectTextCommands(UdpMessageEngine *engine, NetworkDeviceData *devices, RdmControl *rdm);
    static void connectDiscovery(TessaraEngine *engine, NetworkDeviceData *devices);
    static void connectSwitchReports(LoopwayEngine *engine, NetworkDeviceData *devices);
};
