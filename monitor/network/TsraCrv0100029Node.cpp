/*
 * Builds a node with 4 DMX ports and a session; both parts are bound once the bases exist.
 */
#include "TsraCrv0100029Node.h"

TsraCrv0100029Node::TsraCrv0100029Node(TessaraDeviceTreeItem *parent, const QHostAddress &address,
    const unsigned short &oem, const unsigned short &workingFirmVer)
    : TsraNode(address, oem, workingFirmVer, true)
    , TsraDmxNode(parent, 4)
    , TsraDevNode()
{
    SetDmxNode(this);
    SetDevNode(this);
}

TsraCrv0100029Node::~TsraCrv0100029Node() = default;
