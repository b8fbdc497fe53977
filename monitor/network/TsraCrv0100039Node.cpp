/*
 * Builds a node with 2 DMX ports and a session, then binds its DMX and device parts to it.
 */
#include "TsraCrv0100039Node.h"

TsraCrv0100039Node::TsraCrv0100039Node(TessaraDeviceTreeItem *parent, const QHostAddress &address,
    const unsigned short &oem, const unsigned short &workingFirmVer)
    : TsraNode(address, oem, workingFirmVer, true)
    , TsraDmxNode(parent, 2)
    , TsraDevNode()
{
    SetDmxNode(this);
    SetDevNode(this);
}

TsraCrv0100039Node::~TsraCrv0100039Node() = default;
