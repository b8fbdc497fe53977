/*
 * Joins the node base and the device part in one object with one lifetime; devNode() returns this
 * same object as that part.
 */
#pragma once

#include "TsraDevNode.h"
#include "TsraNode.h"

class TessaraDeviceTreeItem;

// Model 72: no DMX ports and no session.
class TsraCrv0100072Node : public TsraNode, public TsraDevNode
{
public:
    TsraCrv0100072Node(TessaraDeviceTreeItem *parent, const QHostAddress &address, const unsigned short &oem,
        const unsigned short &workingFirmVer);
    ~TsraCrv0100072Node() override;

    TsraDevNode *devNode() override { return this; }
};
