#include "TessaraDeviceTreeItem.h"

TessaraDeviceTreeItem::TessaraDeviceTreeItem(TessaraDeviceTreeItem *parent)
    : QObject(parent)
    , m_parentItem(parent)
{
}

TessaraDeviceTreeItem::~TessaraDeviceTreeItem() = default;
