#pragma once

#include <QByteArray>
#include <QObject>

class TsraNode;

// The device-command part of a node object: checks the node's reply to a
// firmware upgrade command (the monitor itself sends none).
class TsraDevNode : public QObject
{
    Q_OBJECT
public:
    TsraDevNode();
    ~TsraDevNode() override;

    // Binds this part to the node's worker, when the node runs one.
    void SetDevNode(TsraNode *node);
    TsraNode *getDevNodeBase() const { return m_node; }

public slots:
    void handleDevFirmwareUpgrade(QByteArray payload, unsigned short cls, unsigned short version);

private:
    TsraNode *m_node = nullptr;
};
