/*
 * Turns the raw bytes of an HTTP response head into a status, a reason and an ordered list of
 * fields, then answers lookups on that list. A caller runs endOf on its growing buffer until it
 * gives a length, passes that many bytes to parse, and queries the object afterwards. Challenges
 * are not stored: each call collects the matching fields through values and hands them to
 * parseChallenges. The helpers in the anonymous namespace share one cursor, which each of them
 * moves past what it has consumed.
 */
#include "HttpHead.h"

namespace {
bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

// Commas count as blanks here, so empty list elements such as ", ," are passed over.
void skipSpace(const QByteArray &text, int *at)
{
    while (*at < text.size() && (isSpace(text.at(*at)) || text.at(*at) == ','))
        ++*at;
}

// A token up to a space, a comma or an equals sign.
QByteArray token(const QByteArray &text, int *at)
{
    const int start = *at;
    while (*at < text.size() && !isSpace(text.at(*at)) && text.at(*at) != ',' && text.at(*at) != '=')
        ++*at;
    return text.mid(start, *at - start);
}

// A quoted string with its backslash escapes undone, or a token.
QByteArray paramValue(const QByteArray &text, int *at)
{
    if (*at >= text.size() || text.at(*at) != '"')
        return token(text, at);
    QByteArray value;
    ++*at;
    while (*at < text.size() && text.at(*at) != '"') {
        // A backslash that is the last byte has nothing to escape and is kept as it stands.
        if (text.at(*at) == '\\' && *at + 1 < text.size())
            ++*at;
        value += text.at(*at);
        ++*at;
    }
    // Without a closing quote the cursor ends at size() + 1, so callers must compare it with <,
    // not with ==.
    ++*at; // the closing quote, if any
    return value;
}
} // namespace

// Looks at what follows each line feed. In "A\r\n\r\n" the first line feed is at 2 and "\r\n"
// follows it, so the result is 5.
int HttpHead::endOf(const QByteArray &buffer)
{
    for (int i = buffer.indexOf('\n'); i >= 0; i = buffer.indexOf('\n', i + 1)) {
        if (i + 1 < buffer.size() && buffer.at(i + 1) == '\n')
            return i + 2;
        if (i + 2 < buffer.size() && buffer.at(i + 1) == '\r' && buffer.at(i + 2) == '\n')
            return i + 3;
    }
    return -1;
}

bool HttpHead::parse(const QByteArray &head)
{
    // Cleared before any check, so a failed parse leaves no values from an earlier head.
    m_status = 0;
    m_reason.clear();
    m_fields.clear();
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    const QByteArray statusLine = lines.value(0);
    // Twelve bytes is the shortest valid line: "HTTP/1.", one minor version byte, a space at index
    // 8 and three status digits.
    if (!statusLine.startsWith("HTTP/1.") || statusLine.size() < 12 || statusLine.at(8) != ' ')
        return false;
    bool ok = false;
    const int status = statusLine.mid(9, 3).toInt(&ok);
    // The byte after the digits must be a space, so "HTTP/1.1 2000" is refused instead of being
    // read as 200.
    if (!ok || status < 100 || status > 999 || (statusLine.size() > 12 && statusLine.at(12) != ' '))
        return false;
    m_status = status;
    m_reason = statusLine.mid(13).trimmed();
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        if (line.isEmpty())
            break;
        // A folded line continues the field before it.
        if (isSpace(line.at(0))) {
            // The fold collapses to one space; a folded line with no field before it is dropped.
            if (!m_fields.isEmpty())
                m_fields.last().second += ' ' + line.trimmed();
            continue;
        }
        const int colon = line.indexOf(':');
        // A line without a colon or with nothing before it is skipped; it does not fail the head.
        if (colon <= 0)
            continue;
        m_fields.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return true;
}

QList<QByteArray> HttpHead::values(const QByteArray &name) const
{
    QList<QByteArray> found;
    for (const Field &field : m_fields) {
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            found.append(field.second);
    }
    return found;
}

QByteArray HttpHead::value(const QByteArray &name) const
{
    const QList<QByteArray> found = values(name);
    if (found.isEmpty())
        return QByteArray();
    QByteArray joined = found.first();
    for (int i = 1; i < found.size(); ++i)
        joined += ", " + found.at(i);
    return joined;
}

QList<HttpHead::Challenge> HttpHead::challenges() const
{
    QList<Challenge> found;
    for (const QByteArray &value : values("WWW-Authenticate"))
        found += parseChallenges(value);
    return found;
}

// A name followed by '=' is a parameter of the latest challenge, any other name opens a new one.
// In "Digest realm=a, Basic", Digest is followed by 'r' and opens a challenge, realm goes into it,
// and Basic opens the second.
QList<HttpHead::Challenge> HttpHead::parseChallenges(const QByteArray &value)
{
    QList<Challenge> found;
    int at = 0;
    skipSpace(value, &at);
    while (at < value.size()) {
        const QByteArray name = token(value, &at);
        if (name.isEmpty()) {
            // token stops at '=' without consuming it, so the loop would never end without this
            // step.
            ++at; // a stray '='
            skipSpace(value, &at);
            continue;
        }
        // Looks ahead on a copy, because the cursor may move past the '=' only once the name is
        // known to be a parameter.
        int after = at;
        while (after < value.size() && isSpace(value.at(after)))
            ++after;
        if (after < value.size() && value.at(after) == '=' && !found.isEmpty()) {
            // A parameter of the challenge before it.
            at = after + 1;
            while (at < value.size() && isSpace(value.at(at)))
                ++at;
            // A repeated parameter name replaces the earlier value.
            found.last().params.insert(name.toLower(), paramValue(value, &at));
        } else if (after < value.size() && value.at(after) == '=') {
            // A parameter before any scheme: not a challenge.
            at = after + 1;
            // The value is read only to move past it; otherwise it would be taken for a scheme.
            paramValue(value, &at);
        } else {
            found.append(Challenge{name.toLower(), {}});
        }
        skipSpace(value, &at);
    }
    return found;
}
