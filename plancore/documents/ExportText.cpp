/*
 * Shortens text by UTF-16 units or by UTF-8 bytes, and checks address text by its form alone.
 * Negative limits count as zero.
 */
#include "ExportText.h"

#include <QStringList>

namespace ExportText {

QString cutCharacters(const QString& text, int count)
{
    if (count >= text.size())
        return text;
    if (count > 0 && text.at(count - 1).isHighSurrogate())
        --count;
    return text.left(qMax(count, 0));
}

QByteArray utf8Prefix(const QString& text, int maxBytes)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return bytes;
    // The byte at cut is the first one dropped. For "aé" (3 bytes) and a limit of 2 it is a
    // continuation byte, so cut falls to 1 and "a" remains.
    int cut = qMax(maxBytes, 0);
    // Step back over continuation bytes to the start of the cut character.
    while (cut > 0 && (uchar(bytes.at(cut)) & 0xC0) == 0x80)
        --cut;
    bytes.truncate(cut);
    return bytes;
}

bool isDottedIpv4(const QString& text)
{
    // Empty groups are kept by the split, so "1.2.3." has four and fails on the last.
    const QStringList groups = text.split(QLatin1Char('.'));
    if (groups.size() != 4)
        return false;
    for (const QString& group : groups) {
        if (group.isEmpty() || group.size() > 3)
            return false;
        for (const QChar c : group) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        if (group.toInt() > 255)
            return false;
    }
    return true;
}

} // namespace ExportText
