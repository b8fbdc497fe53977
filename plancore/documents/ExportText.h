#pragma once

#include <QByteArray>
#include <QString>

// Text rules shared by the two export writers: cuts that never split a
// character, and the address form the devices accept.
namespace ExportText {

// The first `count` UTF-16 units of `text`, one fewer when the cut would
// split a surrogate pair.
QString cutCharacters(const QString& text, int count);
// The UTF-8 bytes of `text`, at most `maxBytes`, ending on a whole character.
QByteArray utf8Prefix(const QString& text, int maxBytes);
// Four groups of 1-3 digits, each 0-255, nothing around them.
bool isDottedIpv4(const QString& text);

} // namespace ExportText
