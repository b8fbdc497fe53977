/*
 * Builds a node with 4 DMX ports and a session, and passes itself to both parts as their node.
 */
#include "TsraCrv0100030Node.h"

TsraCrv0100030Node::TsraCrv0100030Node(TessaraDeviceTreeItem *parent, const QHostAddress &address,
    const unsigned short &oem, const unsigned short &workingFirmVer)
    : TsraNode(address, oem, workingFirmVer, true)
    , TsraDmxNode(parent, 4)
    , TsraDevNode()
{
    SetDmxNode(this);
    SetDevNode(this);
}

TsraCrv0100030Node::~TsraCrv0100030Node() = default;
