/*
 * Builds a node without DMX ports or a session; the tree parent is unused, as neither base
 * constructor takes it.
 */
#include "TsraCrv0100027Node.h"

TsraCrv0100027Node::TsraCrv0100027Node(TessaraDeviceTreeItem *parent, const QHostAddress &address,
    const unsigned short &oem, const unsigned short &workingFirmVer)
    : TsraNode(address, oem, workingFirmVer, false)
    , TsraDevNode()
{
    Q_UNUSED(parent)
    SetDevNode(this);
}

TsraCrv0100027Node::~TsraCrv0100027Node() = default;
