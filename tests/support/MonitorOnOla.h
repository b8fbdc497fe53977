#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QProcess>
#include <QString>
#include <QUdpSocket>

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

    // The program's text commands as a peer on its host sends them: from
    // Sender to the program at Program, answers read on the answer port.
    struct Commands
    {
        static const QHostAddress Sender;
        static const QHostAddress Program;
        QUdpSocket sender;
        QUdpSocket answers;

        // Binds both sockets (the answer port is fixed: the test's own
        // network namespace only).
        bool bind();
        void send(const QByteArray &text);
    };
};
