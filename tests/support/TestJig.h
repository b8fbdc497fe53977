#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <functional>

class ArtNetTestNode;

// The factory jig: Art-Net test nodes (four DMX ports each, jig port j is port
// j mod 4 of node j / 4) and a cable model that says which jig ports receive
// the DMX a jig port outputs. Input ports send their ArtDmx to the monitor's
// address.
class TestJig : public QObject
{
    Q_OBJECT
public:
    // The jig ports that receive what `driving` outputs.
    using Cable = std::function<QList<int>(int driving)>;

    TestJig(const QList<QHostAddress> &nodes, const QHostAddress &monitor, QObject *parent = nullptr);
    ~TestJig() override;

    bool listen();
    ArtNetTestNode *node(int index) const { return m_nodes.at(index); }
    int nodeCount() const { return m_nodes.size(); }
    QHostAddress monitorAddress() const { return m_monitor; }

    void setCable(Cable cable) { m_cable = std::move(cable); }
    // Runs before each HTTP request is handled (the jig program reads the
    // operator's prompts there).
    void setBeforeRequest(std::function<void()> hook) { m_beforeRequest = std::move(hook); }
    void beforeRequest()
    {
        if (m_beforeRequest)
            m_beforeRequest();
    }

    // DMX output by jig port `driving`.
    void drive(int driving, const QByteArray &dmx);

private:
    QList<ArtNetTestNode *> m_nodes;
    QHostAddress m_monitor;
    Cable m_cable;
    std::function<void()> m_beforeRequest;
};
