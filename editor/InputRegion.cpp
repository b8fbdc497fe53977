/*
 * Keeps one rectangle and tests points against it with half-open edges, so a rectangle of zero
 * width or height contains no point.
 */
#include "InputRegion.h"

InputRegion::InputRegion(QObject* parent)
    : QObject(parent)
{
}

void InputRegion::setRect(const QRectF& rect)
{
    if (rect == m_rect)
        return;
    m_rect = rect;
    emit rectChanged();
}

bool InputRegion::contains(const QPointF& point) const
{
    return point.x() >= m_rect.left() && point.x() < m_rect.right() && point.y() >= m_rect.top()
           && point.y() < m_rect.bottom();
}
