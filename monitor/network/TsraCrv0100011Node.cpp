/*
 * Builds a node with 2 DMX ports and a session; both parts are bound once the bases exist.
 */
#include "TsraCrv0100011Node.h"

TsraCrv0100011Node::TsraCrv0100011Node(TessaraDeviceTreeItem *parent, const QHostAddress &address,
    const unsigned short &oem, const unsigned short &workingFirmVer)
    : TsraNode(address, oem, workingFirmVer, true)
    , TsraDmxNode(parent, 2)
    , TsraDevNode()
{
    SetDmxNode(this);
    SetDevNode(this);
}

TsraCrv0100011Node::~TsraCrv0100011Node() = default;
