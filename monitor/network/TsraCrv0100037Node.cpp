/*
 * Builds a node with 4 DMX ports and a session; only the DMX part takes the tree parent.
 */
#include "TsraCrv0100037Node.h"

TsraCrv0100037Node::TsraCrv0100037Node(TessaraDeviceTreeItem *parent, const QHostAddress &address,
    const unsigned short &oem, const unsigned short &workingFirmVer)
    : TsraNode(address, oem, workingFirmVer, true)
    , TsraDmxNode(parent, 4)
    , TsraDevNode()
{
    SetDmxNode(this);
    SetDevNode(this);
}

TsraCrv0100037Node::~TsraCrv0100037Node() = default;
