/*
 * Builds a node with 2 DMX ports and a session, and passes itself to both parts as their node.
 */
#include "TsraCrv0100045Node.h"

TsraCrv0100045Node::TsraCrv0100045Node(TessaraDeviceTreeItem *parent, const QHostAddress &address,
    const unsigned short &oem, const unsigned short &workingFirmVer)
    : TsraNode(address, oem, workingFirmVer, true)
    , TsraDmxNode(parent, 2)
    , TsraDevNode()
{
    SetDmxNode(this);
    SetDevNode(this);
}

TsraCrv0100045Node::~TsraCrv0100045Node() = default;
