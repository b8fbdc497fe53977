/*
 * Builds a node with 4 DMX ports and a session; the constructor body binds both parts to the
 * finished node base.
 */
#include "TsraCrv0100042Node.h"

TsraCrv0100042Node::TsraCrv0100042Node(TessaraDeviceTreeItem *parent, const QHostAddress &address,
    const unsigned short &oem, const unsigned short &workingFirmVer)
    : TsraNode(address, oem, workingFirmVer, true)
    , TsraDmxNode(parent, 4)
    , TsraDevNode()
{
    SetDmxNode(this);
    SetDevNode(this);
}

TsraCrv0100042Node::~TsraCrv0100042Node() = default;
