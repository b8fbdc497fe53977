/*
 * Joins the node base, the DMX part and the device part in one object with one lifetime; both
 * accessors return this same object as the part asked for.
 */
#pragma once

#include "TsraDevNode.h"
#include "TsraDmxNode.h"
#include "TsraNode.h"

class TessaraDeviceTreeItem;

// Model 40: 4 DMX ports and a session.
class TsraCrv0100040Node : public TsraNode, public TsraDmxNode, public TsraDevNode
{
public:
    TsraCrv0100040Node(TessaraDeviceTreeItem *parent, const QHostAddress &address, const unsigned short &oem,
        const unsigned short &workingFirmVer);
    ~TsraCrv0100040Node() override;

    TsraDmxNode *dmxNode() override { return this; }
    TsraDevNode *devNode() override { return this; }
};
