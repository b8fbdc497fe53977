#pragma once

#include <QString>

// The version texts the build stamps into the program.
class BuildVersion
{
public:
    // The program version, "2.3.2".
    static QString version();
    // The seven hex digits of the source revision the build was made from.
    static QString revision();
    // Version, a blank and the revision in parentheses: "2.3.2 (1a2b3c4)".
    static QString text();
    // The part of a build version text shown in the window title: everything
    // before its last "-", or all of it when it has none.
    static QString titleVersion(const QString &buildText);
};
