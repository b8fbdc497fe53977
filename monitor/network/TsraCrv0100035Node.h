#pragma once

#include "TsraDevNode.h"
#include "TsraNode.h"

class TessaraDeviceTreeItem;

// Model 35: this program's own entry: a session worker that never connects.
class TsraCrv0100035Node : public TsraNode, public TsraDevNode
{
public:
    TsraCrv0100035Node(TessaraDeviceTreeItem *parent, const QHostAddress &address, const unsigned short &oem,
        const unsigned short &workingFirmVer);
    ~TsraCrv0100035Node() override;

    TsraDevNode *devNode() override { return this; }
};
