#pragma once

#include <QProcess>
#include <QString>

class QTemporaryDir;

// The real program (TessaraMonitor) run against an OlaNode: the settings of
// a first start but for the interface that faces olad, the lamp library in
// the test's scratch folder and no download server, the offscreen platform
// and its prompts written to a log in the scratch folder.
class MonitorOnOla
{
public:
    // Writes the settings; `mac` is the interface's MAC the program keeps.
    static bool writeSettings(const QString &mac, const QTemporaryDir &scratch);
    // Starts the program with `environment` (the test's own unless given)
    // and its stderr apart from its stdout; true once it runs.
    static bool start(QProcess &program, const QTemporaryDir &scratch,
                      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
    // Asks the program to end and waits for it; true when it ended the
    // normal way with exit code 0 and without a sanitizer report. `errors`
    // gets what it wrote on stderr.
    static bool stop(QProcess &program, QString *errors);
};
