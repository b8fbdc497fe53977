/*
 * Judges the text of a field as it is typed, by length in text mode and by value in number mode.
 * The settings from configure decide which path validate takes. Numbers are parsed as hexadecimal,
 * binary or decimal and then meet inRange, while unfinished input such as a bare prefix or a lone
 * minus is Intermediate.
 */
#include "RdmValueValidator.h"

#include <QRegularExpression>

#include <limits>

RdmValueValidator::RdmValueValidator(QObject *parent)
    : QValidator(parent)
{
}

void RdmValueValidator::configure(Mode mode, quint16 length, quint8 width, qint64 min, qint64 max)
{
    m_mode = mode;
    m_length = length;
    m_width = width;
    m_min = min;
    m_max = max;
}

QValidator::State RdmValueValidator::inRange(qint64 value) const
{
    return value >= m_min && value <= m_max ? Acceptable : Invalid;
}

QValidator::State RdmValueValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos)
    if (input.isEmpty())
        return Intermediate;
    // With a length of 8, seven characters pass and eight are refused.
    if (m_mode == Mode::Text)
        // The last byte of the parameter stays for the terminating zero.
        return input.size() < m_length ? Intermediate : Invalid;

    // Unsigned 32-bit limits read beyond int: their values are taken whole.
    const bool wide = m_max > std::numeric_limits<qint32>::max();
    const QString prefix = input.left(2).toLower();
    if (prefix == QLatin1String("0x") || prefix == QLatin1String("0b")) {
        // A bare prefix must pass, or no digit could be typed after it.
        if (input.size() == 2)
            return Intermediate;
        const bool hex = prefix == QLatin1String("0x");
        // A width of 2 admits up to 4 hexadecimal or 16 binary digits.
        const QRegularExpression pattern(hex ? QStringLiteral("^0x[\\da-f]{1,%1}$").arg(2 * m_width)
                                             : QStringLiteral("^0b[0-1]{1,%1}$").arg(8 * m_width));
        if (!pattern.match(input).hasMatch())
            return Invalid;
        bool ok = false;
        const quint64 digits = input.midRef(2).toULongLong(&ok, hex ? 16 : 2);
        if (!ok)
            return Invalid;
        if (wide)
            return inRange(qint64(digits));
        if (hex)
            return digits > quint64(std::numeric_limits<qint32>::max()) ? Invalid : inRange(qint64(digits));
        // Binary digits are read as a 32-bit two's complement pattern: 32 ones mean -1, but 8 ones
        // mean 255.
        return inRange(qint32(quint32(digits)));
    }
    if (input == QLatin1String("-"))
        return Intermediate;
    bool ok = false;
    const qint64 value = input.toLongLong(&ok, 10);
    if (!ok)
        return Invalid;
    if (!wide && (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max()))
        return Invalid;
    return inRange(value);
}
