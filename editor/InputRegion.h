#pragma once

#include <QObject>
#include <QRectF>

// A rectangle, in an item's own coordinates, for the item's containmentMask:
// the item then takes presses, releases and hover only inside it. Qt Quick
// 5.15 hands a mask the point without mapping it, so an Item as the mask can
// only cut the item from its own top left corner; this one can cut any side.
class InputRegion : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QRectF rect READ rect WRITE setRect NOTIFY rectChanged)

public:
    explicit InputRegion(QObject* parent = nullptr);

    QRectF rect() const { return m_rect; }
    void setRect(const QRectF& rect);

    // Left and top edges inside, right and bottom outside, as QQuickItem::contains.
    Q_INVOKABLE bool contains(const QPointF& point) const;

signals:
    void rectChanged();

private:
    QRectF m_rect;
};
