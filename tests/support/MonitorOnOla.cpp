/*
 * Prepares, runs and ends the real program as a child process, and talks to it over UDP.
 * writeSettings() must come before start(), since the program reads the file when it comes up, and
 * stop() then judges the whole run by its exit and its stderr.
 */
#include "MonitorOnOla.h"

#include "OlaNode.h"
#include "UdpMessageEngine.h"

#include <QSettings>
#include <QTemporaryDir>

const QHostAddress MonitorOnOla::Commands::Sender(QStringLiteral("127.0.0.7"));
const QHostAddress MonitorOnOla::Commands::Program(QStringLiteral("127.0.0.1"));

namespace {
constexpr int StartMs = 10000;
constexpr int StopMs = 60000;
} // namespace

bool MonitorOnOla::writeSettings(const QString &mac, const QTemporaryDir &scratch)
{
    QSettings settings(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/CorvaneCo/TessaraMonitor.conf"),
                       QSettings::IniFormat);
    // Values left by an earlier run go first, so settings not written below fall back to the
    // program's own defaults.
    settings.clear();
    settings.setValue("Environment/widgetSet", 1);
    settings.setValue("Network/interface", "olaveth0");
    settings.setValue("Network/mac", mac);
    settings.setValue("Network/ip", OlaNode::HostAddress.toString());
    settings.setValue("Network/subnet", "255.255.255.0");
    settings.setValue("Network/bcast", OlaNode::Broadcast);
    settings.setValue("Network/limited", false);
    settings.setValue("Lamp library/library_path_new", scratch.filePath(QStringLiteral("lamplibrary")));
    settings.setValue("Lamp library/download_server", "http://127.0.0.1:1/");
    // Writes the file out now, so that status() covers the write and the program finds the values.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool MonitorOnOla::start(QProcess &program, const QTemporaryDir &scratch, QProcessEnvironment environment)
{
    environment.insert("TESSARA_PROMPT_LOG", scratch.filePath(QStringLiteral("prompts.log")));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QStringLiteral(TESSARA_MONITOR_BIN), {"-nohost"});
    return program.waitForStarted(StartMs);
}

bool MonitorOnOla::stop(QProcess &program, QString *errors)
{
    program.terminate();
    const bool ended = program.waitForFinished(StopMs);
    *errors = QString::fromLocal8Bit(program.readAllStandardError());
    // The exit code alone is not enough: an undefined-behaviour report can be printed while the
    // program runs on and still ends with 0. The text is therefore searched as well, and errors
    // must not be null.
    return ended && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0
           && !errors->contains(QLatin1String("Sanitizer")) && !errors->contains(QLatin1String("runtime error"));
}

bool MonitorOnOla::Commands::bind()
{
    // Port 0 lets the system pick the sending port.
    return sender.bind(Sender, 0) && answers.bind(QHostAddress::AnyIPv4, UdpMessageEngine::kAnswerPort);
}

void MonitorOnOla::Commands::send(const QByteArray &text)
{
    sender.writeDatagram(text, Program, UdpMessageEngine::kCommandPort);
}
