/*
 * Keeps one interface per id, deleting the replaced one at once and the rest on destruction.
 */
#include "RdmNetInfo.h"

#include "RdmNetInterface.h"

RdmNetInfo::~RdmNetInfo()
{
    qDeleteAll(m_interfaces);
}

void RdmNetInfo::addRdmNetInterface(quint32 id, RdmNetInterface *iface)
{
    if (!iface)
        return;
    RdmNetInterface *&slot = m_interfaces[id];
    if (slot == iface)
        return;
    delete slot;
    slot = iface;
}
