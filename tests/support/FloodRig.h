#pragma once

#include <QHostAddress>
#include <QWidget>

#include <memory>

class ArtNetEngine;
class ArtNetLogWidget;
class LoopwayEngine;
class NetworkDeviceData;
class RdmControl;
class RdmDeviceData;
class TessaraDeviceWidget;
class TessaraEngine;
class UdpMessageEngine;

// The program's network half as the main window wires it: a device store,
// the RDM controller, the four engines bound on Program (the switch listener
// on any address, joined to its group on loopback) and connected through
// EngineWiring, and a window showing the device tree and the event log fed by
// the store. The Network settings name Program and its /16 subnet; the
// caller enables loopback multicast first (LoopbackMulticast).
class FloodRig
{
public:
    static const QHostAddress Program;

    FloodRig();
    ~FloodRig();

    // Whether every engine bound (and the switch listener joined its group).
    bool isListening() const { return m_listening; }
    NetworkDeviceData *store() const { return m_store.get(); }
    QWidget *window() const { return m_window.get(); }

    // The settings the engines read; call before constructing a rig.
    static void writeSettings();

private:
    std::unique_ptr<NetworkDeviceData> m_store;
    std::unique_ptr<RdmDeviceData> m_rdmData;
    std::unique_ptr<RdmControl> m_rdm;
    std::unique_ptr<ArtNetEngine> m_artNet;
    std::unique_ptr<TessaraEngine> m_discovery;
    std::unique_ptr<LoopwayEngine> m_switches;
    std::unique_ptr<UdpMessageEngine> m_commands;
    std::unique_ptr<QWidget> m_window;
    bool m_listening = false;
};
