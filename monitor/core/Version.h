#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Version of three unsigned 16-bit parts (major, minor, build), as written in
// the lamp library's version file and on its download server.
class Version
{
public:
    Version(quint16 major, quint16 minor, quint16 build);

    quint16 majorNumber() const { return m_major; }
    quint16 minorNumber() const { return m_minor; }
    quint16 buildNumber() const { return m_build; }

    // "major.minor.build" in decimal.
    QString to_qstring() const;

    // Three decimal numbers separated by any single character, over the whole
    // text (one final line feed allowed); each number must fit 32 bits and is
    // then cut to its low 16 bits.
    static std::optional<Version> parse(const QString &text);

    bool operator==(const Version &other) const;
    bool operator!=(const Version &other) const;
    bool operator<(const Version &other) const;
    bool operator<=(const Version &other) const;
    bool operator>(const Version &other) const;
    bool operator>=(const Version &other) const;

private:
    quint16 m_major;
    quint16 m_minor;
    quint16 m_build;
};
