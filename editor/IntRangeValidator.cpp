#include "IntRangeValidator.h"

IntRangeValidator::IntRangeValidator(QObject* parent)
    : QValidator(parent)
{
}

void IntRangeValidator::setBottom(int bottom)
{
    if (m_bottom == bottom)
        return;
    m_bottom = bottom;
    emit bottomChanged(m_bottom);
    emit changed();
}

void IntRangeValidator::setTop(int top)
{
    if (m_top == top)
        return;
    m_top = top;
    emit topChanged(m_top);
    emit changed();
}

QValidator::State IntRangeValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos)
    if (input.isEmpty())
        return Intermediate;
    // Ten digits pass every int; a longer text is out of range anyway.
    if (input.size() > 10)
        return Invalid;
    for (const QChar c : input) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
    }
    // A leading zero can only stand for zero itself.
    if (input.size() > 1 && input.at(0) == QLatin1Char('0'))
        return Invalid;
    const qint64 value = input.toLongLong();
    if (value > m_top)
        return Invalid;
    if (value >= m_bottom)
        return Acceptable;
    // Below the range: intermediate while more digits can reach it.
    if (value == 0)
        return Invalid;
    for (qint64 low = value * 10, span = 10; low <= m_top; low *= 10, span *= 10) {
        if (low + span - 1 >= m_bottom)
            return Intermediate;
    }
    return Invalid;
}
