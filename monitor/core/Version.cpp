#include "Version.h"

#include <QRegularExpression>
#include <tuple>

namespace {
// The dots are deliberately unescaped: the library files in the field use
// other separators too.
const QRegularExpression versionPattern(QStringLiteral("^([0-9]+).([0-9]+).([0-9]+)$"));

auto key(const Version &v)
{
    return std::make_tuple(v.majorNumber(), v.minorNumber(), v.buildNumber());
}
}

Version::Version(quint16 major, quint16 minor, quint16 build)
    : m_major(major), m_minor(minor), m_build(build)
{
}

QString Version::to_qstring() const
{
    return QStringLiteral("%1.%2.%3").arg(m_major).arg(m_minor).arg(m_build);
}

std::optional<Version> Version::parse(const QString &text)
{
    // "$" also matches before one final line feed: the first line of the
    // download server's version file is handed over with its line feed.
    const QRegularExpressionMatch match = versionPattern.match(text);
    if (!match.hasMatch() || match.lastCapturedIndex() != 3)
        return std::nullopt;

    quint32 parts[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        parts[i] = match.captured(i + 1).toUInt(&ok, 10);
        if (!ok)
            return std::nullopt;
    }
    return Version(quint16(parts[0] & 0xFFFF), quint16(parts[1] & 0xFFFF), quint16(parts[2] & 0xFFFF));
}

bool Version::operator==(const Version &other) const { return key(*this) == key(other); }
bool Version::operator!=(const Version &other) const { return key(*this) != key(other); }
bool Version::operator<(const Version &other) const { return key(*this) < key(other); }
bool Version::operator<=(const Version &other) const { return key(*this) <= key(other); }
bool Version::operator>(const Version &other) const { return key(*this) > key(other); }
bool Version::operator>=(const Version &other) const { return key(*this) >= key(other); }
