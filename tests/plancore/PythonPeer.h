#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

// Python's tarfile, zlib and struct read our archives as an independent peer.
// Debian's interpreter directly: a version manager's shim in PATH costs
// seconds per start on a loaded machine.
inline QString pythonProgram()
{
    const QString system = QStringLiteral("/usr/bin/python3");
    return QFileInfo(system).isExecutable() ? system : QStringLiteral("python3");
}

// Runs `script` with the arguments; its standard output, or the error text
// prefixed with "<python failed>".
inline QByteArray runPython(const QString& script, const QStringList& arguments)
{
    QProcess process;
    process.start(pythonProgram(), QStringList{QStringLiteral("-c"), script} + arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QByteArray("<python failed>") + process.readAllStandardError();
    return process.readAllStandardOutput();
}
