#pragma once

#include "Ravelin.h"

#include <QMenu>
#include <QSpinBox>

class QActionGroup;
class QSignalMapper;

// Input field for an output universe: the prefix names the network protocol,
// the range is that protocol's universe range, and the context menu switches
// the protocol. Delivers the output-port key shared by the fixture schedule,
// the generators and the received-universe items.
class UniverseSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit UniverseSpinBox(QWidget *parent = nullptr);
    ~UniverseSpinBox() override;

    // protocol x 2^32 + universe.
    static quint64 portKey(Ravelin::protocol_type protocol, quint32 universe);

    void setProtocol(Ravelin::protocol_type protocol);
    Ravelin::protocol_type getProtocol() const { return m_protocol; }
    unsigned int getUniverse() const { return unsigned(value()); }
    void setUniverse(unsigned int universe);
    quint64 getPort() const { return portKey(m_protocol, getUniverse()); }
    QMenu *protocolMenu() { return &m_menu; }

public slots:
    void protocolTriggered(QString name);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QMenu m_menu;
    QActionGroup *m_group;
    QSignalMapper *m_mapper;
    Ravelin::protocol_type m_protocol = Ravelin::ArtNet;
};
