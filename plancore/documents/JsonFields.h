#pragma once

#include <QJsonObject>
#include <QString>

// Reading values of documents that may come from anywhere: a missing key or
// a value of another type gives the fallback, never an undefined conversion.
namespace JsonFields {

// An integral JSON number within int's range, else `fallback`.
int toInt(const QJsonValue& value, int fallback = 0);
bool toBool(const QJsonValue& value, bool fallback = false);
QString toString(const QJsonValue& value);

} // namespace JsonFields
