#pragma once

#include "ArtNetRecords.h"
#include "RbxTest.h"

#include <QHostAddress>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <functional>

class ArtNetEngine;
class QTimer;

// The mechanics the tests with a jig of Art-Net test nodes share: the nodes'
// web setup form and reboot, and the data loop that sends the test frame of
// one jig port and compares what the other jig ports received. Jig port j is
// node port j mod 4 of test node j / 4 + 1 and carries universe j.
class RbxArtNetTest : public RbxTest
{
    Q_OBJECT
public:
    static constexpr int PortsPerNode = 4;
    static constexpr int SlotCount = 512;
    // The loop sends with sendCount 0 to 4, clears the buffers before the
    // fourth frame and stops on the sixth tick.
    static constexpr int LastSendCount = 4;
    static constexpr int ResetSendCount = 3;

    // portCount jig ports are evaluated; nodeCount test nodes are configured.
    RbxArtNetTest(ArtNetEngine *engine, int portCount, int nodeCount, int dataIntervalMs,
                  const QStringList &portNames);
    ~RbxArtNetTest() override;

    // The test frame of jig port p: universe p, 512 slots, slot k = (p + k) mod 256.
    static ArtDmx testFrame(int port);
    // The node's setup form for jig ports first to last - 1 (one node):
    // drivingPort, when in range, becomes the output, the others inputs.
    static QByteArray dataConfigForm(int first, int last, int drivingPort, const QHostAddress &node);
    // Test node 1's form with node ports 0 to rdmPorts - 1 as RDM outputs on
    // their own universes and the rest inputs.
    static QByteArray rdmConfigForm(int rdmPorts, const QHostAddress &node);
    static QByteArray rebootForm();

    // Tests shorten the loop's period.
    void setDataInterval(int ms) { m_dataIntervalMs = ms; }

signals:
    void sendArtDmx(ArtDmx dmx, QHostAddress destination);

public slots:
    void dataTimeout();
    void receivedArtDmx(const ArtDmx &dmx, const QHostAddress &sender, const quint16 &port);

protected:
    void startArtNetData();
    void resetArtNetData();
    void stopArtNetData(bool stay);
    // Sends the data configuration of the node that holds jig ports first to last - 1.
    void setTestConfig(int first, int last);
    // The same with outputPort as the one output (none when out of range).
    void setTestConfig(int first, int last, int outputPort);
    // Sends the RDM configuration to test node 1.
    void setRdmConfig(int rdmPorts);
    // Test nodes are numbered from 1.
    void rebootTestNode(int node);
    // One "Port error" line per port that differs from what carries(i) says
    // it should hold; returns the number of lines.
    int comparePorts(const std::function<bool(int)> &carries);
    // The same over jig ports 0 to comparedPorts - 1; each line starts with
    // linePrefix and names the ports nameOffset further on.
    int comparePorts(const std::function<bool(int)> &carries, int comparedPorts, const QString &status,
                     const QString &linePrefix, int nameOffset);
    // The address of the test node that holds a jig port.
    QHostAddress nodeAddressOf(int jigPort) const;

    QPointer<ArtNetEngine> engine;
    QVector<QHostAddress> nodeAddresses;
    QTimer *dataTimer = nullptr;
    int sendCount = 0;
    int drivingPort = 0;
    QVector<ArtDmx> txFrames;
    QVector<QByteArray> rxBuffers;
    QByteArray zeroBlock;
    QStringList portNames;

private:
    int m_portCount;
    int m_dataIntervalMs;
    QMetaObject::Connection m_timerConnection;
    QMetaObject::Connection m_sendConnection;
    QMetaObject::Connection m_receiveConnection;
};
