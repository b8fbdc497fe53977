/*
 * Runs short scripts in the system's Python, with input on standard input and the result on
 * standard output. Both read and write go through run and get their answer as text it returns.
 */
#include "PythonZip.h"

#include <QDebug>
#include <QJsonDocument>
#include <QProcess>

namespace PythonZip {

QString run(const QString &script, const QByteArray &input)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    if (!python.waitForStarted())
        return QString();
    python.write(input);
    // Gives the script its end of file; without it a script that reads all of its input would wait
    // until the timeout.
    python.closeWriteChannel();
    python.waitForFinished(30000);
    if (python.exitCode() != 0)
        qWarning().noquote() << python.readAllStandardError();
    // A failing script is only logged, so callers have to judge by the output.
    return QString::fromUtf8(python.readAllStandardOutput());
}

QJsonObject read(const QString &path)
{
    const QString reader = QStringLiteral(
        "import json, sys, zipfile\n"
        "z = zipfile.ZipFile(sys.stdin.read())\n"
        "print(json.dumps({'comment': z.comment.decode(), 'bad': z.testzip(),\n"
        "  'entries': [[i.filename, i.compress_type, i.flag_bits & 6] for i in z.infolist()],\n"
        "  'settings': z.read('TessaraData/settings.ini').decode() if 'TessaraData/settings.ini' in z.namelist() else ''}))\n");
    // A script that fails prints no JSON, which parses to an empty object.
    return QJsonDocument::fromJson(run(reader, path.toUtf8()).toUtf8()).object();
}

bool write(const QString &path, const QVariantMap &entries)
{
    const QJsonObject request{{QStringLiteral("path"), path},
                              {QStringLiteral("entries"), QJsonObject::fromVariantMap(entries)}};
    const QString writer = QStringLiteral(
        "import json, sys, zipfile\n"
        "r = json.load(sys.stdin)\n"
        "with zipfile.ZipFile(r['path'], 'w', zipfile.ZIP_DEFLATED) as z:\n"
        "    for name, text in r['entries'].items():\n"
        "        z.writestr(name, text)\n"
        "print('ok')\n");
    // Printed only after the with block has closed the archive, so an exception on the way leaves
    // no "ok".
    return run(writer, QJsonDocument(request).toJson()).trimmed() == QLatin1String("ok");
}

} // namespace PythonZip
