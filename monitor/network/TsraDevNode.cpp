/*
 * Receives the worker's firmware upgrade reply and does no more than log it. SetDevNode() stores
 * the node and makes the queued connection; for a node without a worker it connects nothing, so
 * the slot is not called from there.
 */
#include "TsraDevNode.h"

#include "NetworkLog.h"
#include "TsraNode.h"
#include "TsraSocketThread.h"

#include <QDebug>
#include <QtEndian>

TsraDevNode::TsraDevNode()
{
    setObjectName(QStringLiteral("TsraDevNode"));
}

TsraDevNode::~TsraDevNode() = default;

void TsraDevNode::SetDevNode(TsraNode *node)
{
    m_node = node;
    if (TsraSocketThread *worker = node ? node->socketThread() : nullptr)
        connect(worker, &TsraSocketThread::DevFirmwareUpgradeReply, this, &TsraDevNode::handleDevFirmwareUpgrade,
            Qt::QueuedConnection);
}

void TsraDevNode::handleDevFirmwareUpgrade(QByteArray payload, unsigned short cls, unsigned short version)
{
    if (cls != 2 || version != 1)
        return;
    if (payload.size() != 2) {
        qCDebug(lcNetwork).noquote().nospace() << "handleDevFirmwareUpgrade :: Invalid datasize " << payload.size();
        return;
    }
    // Only a result of zero is logged; another two-byte value passes without a trace.
    if (qFromBigEndian<quint16>(payload.constData()) == 0)
        qCDebug(lcNetwork) << "handleDevFirmwareUpgrade";
}
