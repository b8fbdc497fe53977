/*
 * Builds a node with 4 DMX ports and a session, then binds its DMX and device parts to it.
 */
#include "TsraCrv0100008Node.h"

TsraCrv0100008Node::TsraCrv0100008Node(TessaraDeviceTreeItem *parent, const QHostAddress &address,
    const unsigned short &oem, const unsigned short &workingFirmVer)
    : TsraNode(address, oem, workingFirmVer, true)
    , TsraDmxNode(parent, 4)
    , TsraDevNode()
{
    SetDmxNode(this);
    SetDevNode(this);
}

TsraCrv0100008Node::~TsraCrv0100008Node() = default;
