#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The editor's documents are one JSON object each in Qt 5's binary JSON
// form. Reading validates the data: anything that is not such an object is
// an error, never an empty document that a later save would write back.
namespace BinaryJson {

// Documents larger than this are refused unread.
constexpr qint64 MaxDocumentBytes = 64 * 1024 * 1024;

enum class ReadStatus { Ok, CannotOpen, Damaged };

// The format stores every number as a double: an integer beyond 2^53 (which
// only a JSON text can give) comes back as the nearest double.
QByteArray encode(const QJsonObject& object);
// The object as encode keeps it: every number the double it is stored as.
QJsonObject asStored(const QJsonObject& object);
// False when `data` is not a valid binary JSON document holding an object.
bool decode(const QByteArray& data, QJsonObject* object);

ReadStatus readFile(const QString& path, QJsonObject* object);
// readFile that reports a failure: `cannotOpenWarning` for a file that cannot
// be opened, a line naming the file for a damaged one.
bool readObject(const QString& path, QJsonObject* object, const char* cannotOpenWarning);
// Writes through a temporary file: a failed write leaves the old file whole.
// With `containingFolder` (resolved), nothing is written for a path that
// leads out of it (DocumentSaveFile).
bool writeFile(const QString& path, const QJsonObject& object,
               const std::optional<QString>& containingFolder = std::nullopt);

} // namespace BinaryJson
