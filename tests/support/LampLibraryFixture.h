#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// A small lamp library written by the tests: two manufacturers, "gobos"
// folders at both levels (whose files would fail if read), a plain file in
// device_library, a type folder whose main.xml has a Manufacturer root, a
// type of three sub-devices A/B/C over descriptions of 8-, 16- and 24-bit
// channels, and broken descriptions beside them.
namespace LampLibraryFixture {

using Files = QList<QPair<QString, QByteArray>>;

// The schema with Category (opened by an xs:annotation: Intensity is 1) and
// ChanNameType words.
QByteArray declarations();
// Every file of the library, paths relative to its folder.
Files files(const QString &version = QStringLiteral("2.1.0"));
// Writes files under folder, making the folders they need.
bool write(const QString &folder, const Files &files);
// The whole library of files(version).
bool writeLibrary(const QString &folder, const QString &version = QStringLiteral("2.1.0"));

// A zip of every file below folder (relative names) built by Python's
// zipfile, plus raw extra entries: {name, text} or {name, "->target"} for a
// symbolic link entry.
bool zipFolder(const QString &folder, const QString &archive, const Files &extra = {});
// A zip of the given entries alone.
bool zipEntries(const QString &archive, const Files &entries);

} // namespace LampLibraryFixture
