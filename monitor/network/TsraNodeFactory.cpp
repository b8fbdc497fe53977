/*
 * Maps a numeric model id to a newly allocated node object, handed back through the TsraNode base
 * pointer. One switch makes the whole choice and keeps no state between calls. Id 1 gets the plain
 * base class, the other known ids get a per-model class, and an unknown id gets null. A further
 * model needs its include here and its own case label.
 */
#include "TsraNodeFactory.h"

#include "TsraCrv0100008Node.h"
#include "TsraCrv0100011Node.h"
#include "TsraCrv0100014Node.h"
#include "TsraCrv0100017Node.h"
#include "TsraCrv0100018Node.h"
#include "TsraCrv0100025Node.h"
#include "TsraCrv0100027Node.h"
#include "TsraCrv0100029Node.h"
#include "TsraCrv0100030Node.h"
#include "TsraCrv0100032Node.h"
#include "TsraCrv0100035Node.h"
#include "TsraCrv0100037Node.h"
#include "TsraCrv0100038Node.h"
#include "TsraCrv0100039Node.h"
#include "TsraCrv0100040Node.h"
#include "TsraCrv0100042Node.h"
#include "TsraCrv0100045Node.h"
#include "TsraCrv0100060Node.h"
#include "TsraCrv0100069Node.h"
#include "TsraCrv0100070Node.h"
#include "TsraCrv0100071Node.h"
#include "TsraCrv0100072Node.h"
#include "TsraCrv0100073Node.h"
#include "TsraCrv0100074Node.h"
#include "TsraCrv0100082Node.h"
#include "TsraNode.h"

// Address, id and layout version go unchanged into the object; buildRequest later writes that
// version into each request header.
TsraNode *TsraNodeFactory::create(TessaraDeviceTreeItem *parent, const QHostAddress &address, const unsigned short &oem,
    const unsigned short &workingFirmVer)
{
    switch (oem) {
    // With threaded false the constructor starts no worker, so the connected flag follows setHeard
    // and a watchdog timeout clears it. Both dmxNode() and devNode() return null here, and parent
    // is not used.
    case 1:
        // The oldest nodes: no session, no DMX part, no device part.
        return new TsraNode(address, oem, workingFirmVer, false);
    // From here on the class name ends in the id it serves, except for the ids that share the
    // class of 38.
    case 8:
        return new TsraCrv0100008Node(parent, address, oem, workingFirmVer);
    case 11:
        return new TsraCrv0100011Node(parent, address, oem, workingFirmVer);
    case 14:
        return new TsraCrv0100014Node(parent, address, oem, workingFirmVer);
    case 17:
        return new TsraCrv0100017Node(parent, address, oem, workingFirmVer);
    case 18:
        return new TsraCrv0100018Node(parent, address, oem, workingFirmVer);
    case 25:
        return new TsraCrv0100025Node(parent, address, oem, workingFirmVer);
    case 27:
        return new TsraCrv0100027Node(parent, address, oem, workingFirmVer);
    case 29:
        return new TsraCrv0100029Node(parent, address, oem, workingFirmVer);
    case 30:
        return new TsraCrv0100030Node(parent, address, oem, workingFirmVer);
    case 32:
        return new TsraCrv0100032Node(parent, address, oem, workingFirmVer);
    case 35:
        return new TsraCrv0100035Node(parent, address, oem, workingFirmVer);
    case 37:
        return new TsraCrv0100037Node(parent, address, oem, workingFirmVer);
    // Six ids share one class. The object still keeps the id it was made with: for 52, getOem()
    // returns 52, not 38.
    case 36:
    case 38:
    case 48:
    case 52:
    case 56:
    case 58:
        return new TsraCrv0100038Node(parent, address, oem, workingFirmVer);
    case 39:
        return new TsraCrv0100039Node(parent, address, oem, workingFirmVer);
    case 40:
        return new TsraCrv0100040Node(parent, address, oem, workingFirmVer);
    case 42:
        return new TsraCrv0100042Node(parent, address, oem, workingFirmVer);
    case 45:
        return new TsraCrv0100045Node(parent, address, oem, workingFirmVer);
    case 60:
        return new TsraCrv0100060Node(parent, address, oem, workingFirmVer);
    case 69:
        return new TsraCrv0100069Node(parent, address, oem, workingFirmVer);
    case 70:
        return new TsraCrv0100070Node(parent, address, oem, workingFirmVer);
    case 71:
        return new TsraCrv0100071Node(parent, address, oem, workingFirmVer);
    case 72:
        return new TsraCrv0100072Node(parent, address, oem, workingFirmVer);
    case 73:
        return new TsraCrv0100073Node(parent, address, oem, workingFirmVer);
    case 74:
        return new TsraCrv0100074Node(parent, address, oem, workingFirmVer);
    case 82:
        return new TsraCrv0100082Node(parent, address, oem, workingFirmVer);
    // Ids in the gaps, such as 0 or 9, also end here. Nothing has been allocated, and callers must
    // test for null before using the result.
    default:
        return nullptr;
    }
}
