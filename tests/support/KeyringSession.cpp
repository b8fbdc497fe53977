/*
 * Restarts the test program as a child inside a private D-Bus session and turns its exit code and
 * output into a result. An environment variable tells the child what it is, so the test function
 * can take the other branch there.
 */
#include "KeyringSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {
const char kChildVariable[] = "TESSARA_KEYRING_CHILD";
constexpr int kNoKeyring = 77;
} // namespace

bool KeyringSession::isChild()
{
    return qEnvironmentVariableIsSet(kChildVariable);
}

KeyringSession::Result KeyringSession::run(const QString &testFunction, QByteArray *output, int msec)
{
    // output must not be null; it is written on each path.
    output->clear();
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty()) {
        *output = "dbus-run-session or gnome-keyring-daemon is not installed";
        return Unavailable;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    // The child must not inherit the address of the user's own session bus.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // In sh -c the first argument after the script is $0, here the program, and $1 is the test
    // function. Exit code 77 keeps a keyring that would not start apart from a failed test.
    child.start(QStringLiteral("dbus-run-session"),
                {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral("printf keyring-pw | gnome-keyring-daemon --unlock --components=secrets "
                                ">/dev/null || exit %1; exec \"$0\" \"$1\"").arg(kNoKeyring),
                 QCoreApplication::applicationFilePath(), testFunction});
    QElapsedTimer waited;
    waited.start();
    while (child.state() != QProcess::NotRunning && waited.elapsed() < msec)
        QTest::qWait(100);
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished(5000);
    }
    *output = child.readAll();
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == kNoKeyring)
        return Unavailable;
    // Exit code 0 is not enough: a child that never started printed nothing and counts as Failed.
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
            && output->contains("::" + testFunction.toUtf8() + "()")
        ? Passed
        : Failed;
}
