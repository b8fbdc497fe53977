#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

// Project archives as Python's own zipfile module reads and writes them,
// independent of the program's packer.
namespace PythonZip {

// Runs a Python 3 script with `input` on its standard input; its standard output.
QString run(const QString &script, const QByteArray &input = QByteArray());
// {"comment", "bad" (first entry whose CRC fails, or null), "entries"
// ([name, compress type, flag bits & 6]), "settings" (text of
// TessaraData/settings.ini, empty when absent)}.
QJsonObject read(const QString &path);
// A deflated zip holding each entry name with its text.
bool write(const QString &path, const QVariantMap &entries);

} // namespace PythonZip
