/*
 * Builds a node without DMX ports or a session; only the device part is bound to the node base.
 */
#include "TsraCrv0100072Node.h"

TsraCrv0100072Node::TsraCrv0100072Node(TessaraDeviceTreeItem *parent, const QHostAddress &address,
    const unsigned short &oem, const unsigned short &workingFirmVer)
    : TsraNode(address, oem, workingFirmVer, false)
    , TsraDevNode()
{
    Q_UNUSED(parent)
    SetDevNode(this);
}

TsraCrv0100072Node::~TsraCrv0100072Node() = default;
