#include "BinaryJson.h"

#include "DocumentSaveFile.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

namespace BinaryJson {

// The stored format is Qt 5's binary JSON, deprecated in Qt 5.15 but kept:
// existing projects are written in it.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

QByteArray encode(const QJsonObject& object)
{
    return QJsonDocument(object).toBinaryData();
}

namespace {

QJsonValue valueAsStored(const QJsonValue& value);

QJsonArray arrayAsStored(const QJsonArray& array)
{
    QJsonArray out;
    for (const QJsonValue& value : array)
        out.append(valueAsStored(value));
    return out;
}

QJsonValue valueAsStored(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::Array:
        return arrayAsStored(value.toArray());
    case QJsonValue::Object:
        return asStored(value.toObject());
    default:
        return value;
    }
}

} // namespace

QJsonObject asStored(const QJsonObject& object)
{
    QJsonObject out;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        out.insert(it.key(), valueAsStored(it.value()));
    return out;
}

bool decode(const QByteArray& data, QJsonObject* object)
{
    // Qt adds the root's size to the header's without a check for overflow:
    // a size near 4 GiB passes its bounds check, and its validation then
    // reads far outside the data. A root never holds more than follows the
    // header (tag and version, 8 bytes).
    constexpr int headerBytes = 8;
    if (data.size() >= headerBytes + int(sizeof(quint32))
        && qFromLittleEndian<quint32>(data.constData() + headerBytes) > quint32(data.size() - headerBytes))
        return false;
    const QJsonDocument document = QJsonDocument::fromBinaryData(data, QJsonDocument::Validate);
    if (!document.isObject())
        return false;
    *object = document.object();
    return true;
}

QT_WARNING_POP

ReadStatus readFile(const QString& path, QJsonObject* object)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadStatus::CannotOpen;
    if (file.size() > MaxDocumentBytes) {
        qWarning() << "Document too large:" << path << file.size() << "bytes";
        return ReadStatus::Damaged;
    }
    // Read in pieces: QIODevice::read(n) allocates all n bytes at once, which
    // made every small document cost a 64 MB buffer.
    QByteArray data;
    char piece[64 * 1024];
    for (;;) {
        const qint64 got = file.read(piece, sizeof piece);
        if (got < 0)
            return ReadStatus::Damaged;
        if (got == 0)
            break;
        data.append(piece, int(got));
        if (data.size() > MaxDocumentBytes)
            return ReadStatus::Damaged;
    }
    return decode(data, object) ? ReadStatus::Ok : ReadStatus::Damaged;
}

bool readObject(const QString& path, QJsonObject* object, const char* cannotOpenWarning)
{
    switch (readFile(path, object)) {
    case ReadStatus::Ok:
        return true;
    case ReadStatus::CannotOpen:
        qWarning().noquote() << cannotOpenWarning;
        return false;
    case ReadStatus::Damaged:
        qWarning() << "Document is damaged:" << path;
        return false;
    }
    return false;
}

bool writeFile(const QString& path, const QJsonObject& object, const std::optional<QString>& containingFolder)
{
    DocumentSaveFile file(path, containingFolder);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = encode(object);
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace BinaryJson
