#pragma once

#include <QHostAddress>

class TessaraDeviceTreeItem;
class TsraNode;

// Makes the node object of a model id (the one of a discovery datagram), or
// null for a model the monitor does not know. The caller owns the object;
// its DMX part, if any, is a tree child of parent.
class TsraNodeFactory
{
public:
    static TsraNode *create(TessaraDeviceTreeItem *parent, const QHostAddress &address, const unsigned short &oem,
        const unsigned short &workingFirmVer);
};
