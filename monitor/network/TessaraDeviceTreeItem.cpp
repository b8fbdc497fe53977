#include "TessaraDeviceTreeItem.h"

#include <QHash>

TessaraDeviceTreeItem::TessaraDeviceTreeItem(TessaraDeviceTreeItem *parent)
    : QObject(parent)
    , m_parentItem(parent)
{
}

TessaraDeviceTreeItem::~TessaraDeviceTreeItem() = default;

QIcon TessaraDeviceTreeItem::icon(const QString &resource)
{
    // A handful of resources: the cache stays small. Never destroyed, so no
    // icon outlives the application object in a static destructor.
    static auto *icons = new QHash<QString, QIcon>;
    auto it = icons->find(resource);
    if (it == icons->end())
        it = icons->insert(resource, QIcon(resource));
    return it.value();
}
