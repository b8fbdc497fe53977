/*
 * Builds a node without DMX ports or a session; only the device part is bound to the node base.
 */
#include "TsraCrv0100074Node.h"

TsraCrv0100074Node::TsraCrv0100074Node(TessaraDeviceTreeItem *parent, const QHostAddress &address,
    const unsigned short &oem, const unsigned short &workingFirmVer)
    : TsraNode(address, oem, workingFirmVer, false)
    , TsraDevNode()
{
    Q_UNUSED(parent)
    SetDevNode(this);
}

TsraCrv0100074Node::~TsraCrv0100074Node() = default;
