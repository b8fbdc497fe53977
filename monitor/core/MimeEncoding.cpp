/*
 * Encodes mail bodies and header texts into short ASCII lines. Bodies go through quotedPrintable,
 * which normalizes line breaks first, or through base64Lines; header values go through headerText,
 * which displayName also uses for names outside printable ASCII.
 */
#include "MimeEncoding.h"

namespace {
constexpr int kMaxLineLength = 76;
// 39 bytes make 52 characters of base64: with "=?UTF-8?B?", "?=" and a header
// name in front the line stays under 76 characters.
constexpr int kMaxEncodedWordBytes = 39;

// Line breaks and tabs fail the test as well, so a text holding them is encoded and cannot break a
// header line.
bool isPrintableAscii(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}
} // namespace

QByteArray MimeEncoding::normalizeLineBreaks(const QByteArray &data)
{
    QByteArray out;
    out.reserve(data.size() + data.size() / 32);
    for (int i = 0; i < data.size(); ++i) {
        const char c = data.at(i);
        if (c == '\r') {
            out.append("\r\n");
            // The line feed of a CRLF pair is swallowed here, so the pair gives one break;
            // "\r\r\n" gives two.
            if (i + 1 < data.size() && data.at(i + 1) == '\n')
                ++i;
        } else if (c == '\n') {
            out.append("\r\n");
        } else {
            out.append(c);
        }
    }
    return out;
}

QByteArray MimeEncoding::quotedPrintable(const QByteArray &utf8)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray input = normalizeLineBreaks(utf8);
    QByteArray out;
    out.reserve(input.size() * 3 / 2);
    int lineLength = 0;
    for (int i = 0; i < input.size(); ++i) {
        const auto c = static_cast<uchar>(input.at(i));
        if (c == '\r' && i + 1 < input.size() && input.at(i + 1) == '\n') {
            out.append("\r\n");
            lineLength = 0;
            ++i;
            continue;
        }
        // After normalizing, a CR is always followed by LF, so seeing the CR is enough to know the
        // line ends.
        const bool atLineEnd = i + 1 == input.size() || input.at(i + 1) == '\r';
        // Trailing blanks would be stripped by relays; encode them.
        const bool literal = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !atLineEnd);
        QByteArray token;
        if (literal) {
            token.append(static_cast<char>(c));
        } else {
            token.append('=');
            token.append(hex[c >> 4]);
            token.append(hex[c & 0x0f]);
        }
        // Keep one column free for the soft break's "=".
        if (lineLength + token.size() > kMaxLineLength - 1) {
            out.append("=\r\n");
            lineLength = 0;
        }
        out.append(token);
        lineLength += token.size();
    }
    return out;
}

QByteArray MimeEncoding::base64Lines(const QByteArray &data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    // Breaks go between lines only; the caller adds the last one.
    for (int pos = 0; pos < encoded.size(); pos += kMaxLineLength) {
        if (pos > 0)
            out.append("\r\n");
        out.append(encoded.mid(pos, kMaxLineLength));
    }
    return out;
}

QByteArray MimeEncoding::headerText(const QString &text)
{
    if (isPrintableAscii(text))
        return text.toLatin1();
    // Cut at character boundaries so each encoded word decodes on its own.
    QByteArray out;
    QByteArray chunk;
    // Writes the pending bytes as one encoded word. Later words start on a folded line, and
    // decoders drop the whitespace between adjacent words.
    const auto flush = [&]() {
        if (chunk.isEmpty())
            return;
        if (!out.isEmpty())
            out.append("\r\n ");
        out.append("=?UTF-8?B?").append(chunk.toBase64()).append("?=");
        chunk.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        int length = 1;
        // A surrogate pair must be converted together, as half of one has no valid UTF-8 form.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            length = 2;
        const QByteArray bytes = text.mid(i, length).toUtf8();
        // Flushes before the limit is passed: with 38 bytes pending, a four-byte character starts
        // a new word.
        if (chunk.size() + bytes.size() > kMaxEncodedWordBytes)
            flush();
        chunk.append(bytes);
        i += length - 1;
    }
    flush();
    return out;
}

// Encoded words stay outside quotes, because they are not decoded within a quoted string. An empty
// name gives a pair of quotes.
QByteArray MimeEncoding::displayName(const QString &name)
{
    if (!isPrintableAscii(name))
        return headerText(name);
    QByteArray quoted = "\"";
    for (QChar c : name) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            quoted.append('\\');
        quoted.append(c.toLatin1());
    }
    quoted.append('"');
    return quoted;
}
