/*
 * Builds a node with 2 DMX ports and a session; only the DMX part takes the tree parent.
 */
#include "TsraCrv0100018Node.h"

TsraCrv0100018Node::TsraCrv0100018Node(TessaraDeviceTreeItem *parent, const QHostAddress &address,
    const unsigned short &oem, const unsigned short &workingFirmVer)
    : TsraNode(address, oem, workingFirmVer, true)
    , TsraDmxNode(parent, 2)
    , TsraDevNode()
{
    SetDmxNode(this);
    SetDevNode(this);
}

TsraCrv0100018Node::~TsraCrv0100018Node() = default;
