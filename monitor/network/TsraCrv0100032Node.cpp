/*
 * Builds a node with 2 DMX ports and a session; the constructor body binds both parts to the
 * finished node base.
 */
#include "TsraCrv0100032Node.h"

TsraCrv0100032Node::TsraCrv0100032Node(TessaraDeviceTreeItem *parent, const QHostAddress &address,
    const unsigned short &oem, const unsigned short &workingFirmVer)
    : TsraNode(address, oem, workingFirmVer, true)
    , TsraDmxNode(parent, 2)
    , TsraDevNode()
{
    SetDmxNode(this);
    SetDevNode(this);
}

TsraCrv0100032Node::~TsraCrv0100032Node() = default;
