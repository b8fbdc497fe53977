#pragma once

// Fixtures for the document tests: binary JSON written and read with Qt's
// own functions, damaged variants of a document, and the list of every entry
// under a folder.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QRandomGenerator>

namespace DocumentFiles {

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
inline QByteArray binary(const QJsonObject& object)
{
    return QJsonDocument(object).toBinaryData();
}

inline QByteArray binaryArray(const QJsonArray& array)
{
    return QJsonDocument(array).toBinaryData();
}

// The object stored at `path`; an empty document when it is not one.
inline QJsonDocument readBinary(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromBinaryData(file.readAll(), QJsonDocument::Validate);
}
QT_WARNING_POP

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Damaged forms of a valid document, named for the test rows.
inline QList<QPair<const char*, QByteArray>> damagedForms(const QJsonObject& valid)
{
    const QByteArray good = binary(valid);
    QByteArray random(good.size(), '\0');
    QRandomGenerator generator(18);
    for (char& c : random)
        c = char(generator.bounded(256));
    QByteArray afterMagic = random;
    afterMagic.replace(0, 4, "qbjs");
    return {
        {"truncated", good.left(good.size() - 9)},
        {"random", random},
        {"random after the magic", afterMagic},
        {"empty", QByteArray()},
        {"text JSON", QJsonDocument(valid).toJson()},
        {"array at the top", binaryArray(QJsonArray {valid})},
        // A root size near 4 GiB: added to the header's, it wrapped round and
        // passed the bounds check, and validation read far outside the data.
        {"root size past 4 GiB", QByteArray::fromHex(
            "71626a7301000000ffffffffff0f00006f62616c00000011704d6f6465766963654d6f64656c0000000c000000010000"
            "000000000031000000060069734e6f64659b0500000084000000940400001000676c6f62616c00000011704d6f646576"
            "6963654d6f64656c0000000c000000010000000000000031000000060069734e6f64659b08000004006e616d65000004"
            "004e6f64")},
    };
}

// Every file and folder under `root`, relative to it, sorted.
inline QStringList tree(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(root).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

// The JSON type of every key of `object`, as "key:type".
inline QStringList keyTypes(const QJsonObject& object)
{
    static const char* const names[] = {"null", "bool", "number", "string", "array", "object"};
    QStringList result;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const int type = it.value().type();
        const char* name = type == QJsonValue::Bool ? names[1]
                         : type == QJsonValue::Double ? names[2]
                         : type == QJsonValue::String ? names[3]
                         : type == QJsonValue::Array ? names[4]
                         : type == QJsonValue::Object ? names[5]
                                                      : names[0];
        result << it.key() + ":" + name;
    }
    result.sort();
    return result;
}

} // namespace DocumentFiles
