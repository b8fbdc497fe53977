/*
 * Builds a node with a session worker but no DMX part, so the tree parent has no base to go to.
 */
#include "TsraCrv0100035Node.h"

TsraCrv0100035Node::TsraCrv0100035Node(TessaraDeviceTreeItem *parent, const QHostAddress &address,
    const unsigned short &oem, const unsigned short &workingFirmVer)
    : TsraNode(address, oem, workingFirmVer, true)
    , TsraDevNode()
{
    Q_UNUSED(parent)
    SetDevNode(this);
}

TsraCrv0100035Node::~TsraCrv0100035Node() = default;
