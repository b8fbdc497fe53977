#pragma once

#include <QIcon>
#include <QObject>
#include <QVariant>

// The node type of the device tree: the store, its devices, their addresses,
// a node's DMX part and its ports all derive from it. Views know the tree only
// through these operations. The parent item is also the QObject parent, so an
// item dies with its parent.
class TessaraDeviceTreeItem : public QObject
{
    Q_OBJECT
public:
    explicit TessaraDeviceTreeItem(TessaraDeviceTreeItem *parent);
    // Every concrete item defines its own destructor (and deletes its children).
    ~TessaraDeviceTreeItem() override = 0;

    virtual int childCount() const = 0;
    // 2 for every item of the device tree.
    virtual int columnCount() const = 0;
    // Column 0 or 1; roles 0 (display), 1 (decoration), 3 (tool tip, rich
    // text). Invalid for everything an item does not provide.
    virtual QVariant data(int column, int role) const = 0;
    // Asked only for 0 <= row < childCount(); may return null.
    virtual TessaraDeviceTreeItem *child(int row) = 0;
    // Position among the parent's children; 0 for the root.
    virtual int row() const = 0;
    // Called on the GUI thread from a view's mouse handling.
    virtual void doubleClicked() = 0;
    virtual void rightClicked() = 0;

    // Null for the root.
    TessaraDeviceTreeItem *parentItem() const { return m_parentItem; }

protected:
    // The icon of a resource file, made once: an icon made from a file looks
    // its file type up each time, and the views ask for every row's icon
    // whenever rows change. GUI thread only.
    static QIcon icon(const QString &resource);

private:
    TessaraDeviceTreeItem *const m_parentItem;
};
