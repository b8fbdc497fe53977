/*
 * Checks a value's JSON type before converting it, so that text such as "5" is not read as a
 * number.
 */
#include "JsonFields.h"

#include <QJsonValue>

#include <cmath>
#include <limits>

namespace JsonFields {

int toInt(const QJsonValue& value, int fallback)
{
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    // The range is tested before the cast, which is undefined for a double outside int: 2.5 and
    // 2147483648 both give the fallback.
    if (!std::isfinite(number) || std::trunc(number) != number
        || number < double(std::numeric_limits<int>::min()) || number > double(std::numeric_limits<int>::max()))
        return fallback;
    return int(number);
}

bool toBool(const QJsonValue& value, bool fallback)
{
    return value.isBool() ? value.toBool() : fallback;
}

QString toString(const QJsonValue& value)
{
    return value.isString() ? value.toString() : QString();
}

} // namespace JsonFields
