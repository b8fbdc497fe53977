/*
 * Places the test nodes on the jig and passes DMX between them, each output going to the ports the
 * cable model names.
 */
#include "TestJig.h"

#include "ArtNetTestNode.h"

TestJig::TestJig(const QList<QHostAddress> &nodes, const QHostAddress &monitor, QObject *parent)
    : QObject(parent)
    , m_monitor(monitor)
{
    for (int i = 0; i < nodes.size(); ++i)
        m_nodes << new ArtNetTestNode(this, i, nodes.at(i), this);
}

TestJig::~TestJig() = default;

bool TestJig::listen()
{
    for (ArtNetTestNode *node : qAsConst(m_nodes)) {
        if (!node->listen())
            return false;
    }
    return true;
}

void TestJig::drive(int driving, const QByteArray &dmx)
{
    if (!m_cable)
        return;
    const QList<int> receivers = m_cable(driving);
    for (int port : receivers) {
        // With four ports a node, jig port 6 is port 2 of node 1; ports past the last node are
        // dropped.
        const int node = port / ArtNetTestNode::PortCount;
        if (node >= 0 && node < m_nodes.size())
            m_nodes.at(node)->deliver(port % ArtNetTestNode::PortCount, dmx);
    }
}
