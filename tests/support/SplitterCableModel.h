#pragma once

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

// The maker's DMX splitter between the jig ports, routing DMX as it does in
// test mode with preset 2 recalled.
// Kestrix 1.6 (jig ports 0 "Input", 1 "Thru", 2 to 7 "Output 1" to "Output 6"):
// the input and its thru drive each other and every output; each output
// drives the input and the thru.
// Kestrix 2.10 (jig ports 0 "Input B back", 1 "Input A back", 2 "Input A
// front", 3 "Input B front", 4 to 13 "Output 1" to "Output 10"): each input
// connector drives the other connector of its input and that input's outputs
// (A: outputs 1 to 6, B: outputs 7 to 10); each output drives both connectors
// of its input.
// Kestrix 2.10 without rear connection: the jig is cabled to the front
// connectors and outputs only, jig port j being the connector of jig port
// j + 2 above (12 jig ports).
// Any single path (driving jig port to sensing jig port) can be broken, and
// a path the splitter does not have can be added (crosstalk).
class SplitterCableModel
{
public:
    enum class Cabling { Kestrix16, Kestrix210, Kestrix210NoRear };

    explicit SplitterCableModel(Cabling cabling = Cabling::Kestrix16)
        : m_cabling(cabling)
    {
    }

    Cabling cabling() const { return m_cabling; }
    void setCabling(Cabling cabling) { m_cabling = cabling; }
    // Jig ports cabled to the splitter: 8, 14 or 12.
    int jigPortCount() const;
    // The name of the splitter connector on a jig port.
    QString portName(int jigPort) const;

    void breakPath(int driving, int sensing, bool broken = true);
    void addPath(int driving, int sensing);
    void repairAll();

    // The jig ports that receive what `driving` outputs; healthy: as the
    // splitter is built, without broken or added paths.
    QList<int> receivers(int driving) const;
    QList<int> healthyReceivers(int driving) const;

private:
    // Connector numbers are the jig port numbers of the full cabling.
    int connectorOf(int jigPort) const;
    int jigPortOf(int connector) const;
    QList<int> connectorReceivers(int connector) const;

    Cabling m_cabling;
    QSet<QPair<int, int>> m_broken;
    QSet<QPair<int, int>> m_added;
};
