#pragma once

// Start-up shared by the fuzz targets: one application object for the whole
// run, paths in test mode (the run's HOME is a scratch folder), and the
// program's diagnostic lines silenced so they do not slow the run down.
// A fatal message still aborts, so the fuzzer sees it.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QHostAddress>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace Fuzz {

// The most a UDP datagram carries.
constexpr size_t MaxUdpPayload = 65507;

inline void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtFatalMsg) {
        fprintf(stderr, "fatal: %s\n", qPrintable(text));
        std::abort();
    }
}

inline QStringList &scratchFolders();
inline void removeAtExit(const QString &path);

// Widgets are only made by some stores; the offscreen platform serves them all.
inline QApplication *application()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true);
        // Each process keeps its settings to itself: fork mode's workers share
        // the run's HOME, and what one stores (its server's port, a project's
        // settings copy) must not reach another.
        QTemporaryDir settings(QDir::tempPath() + QStringLiteral("/fuzz-settings-XXXXXX"));
        if (!settings.isValid()) {
            fprintf(stderr, "fuzz: no settings folder in %s\n", qPrintable(QDir::tempPath()));
            std::_Exit(1);
        }
        settings.setAutoRemove(false);
        removeAtExit(settings.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
        if (qEnvironmentVariableIsEmpty("FUZZ_VERBOSE"))
            qInstallMessageHandler(quietMessages);
        return new QApplication(argc, argv);
    }();
    return app;
}

inline QStringList &scratchFolders()
{
    static QStringList *paths = new QStringList;
    return *paths;
}

// A scratch folder of an object made once and never destroyed goes when the
// run ends, so that runs do not pile folders up in the temporary directory.
inline void removeAtExit(const QString &path)
{
    if (scratchFolders().isEmpty()) {
        std::atexit([] {
            for (const QString &folder : qAsConst(scratchFolders()))
                QDir(folder).removeRecursively();
        });
    }
    scratchFolders().append(path);
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

// A target that cannot reach the code it is for stops before its first input
// and says why: otherwise it runs millions of inputs that test nothing and
// reports no finding. In fork mode every worker checks for itself, and one
// that stops ends the run.
[[noreturn]] inline void cannotRun(const QString &why)
{
    fprintf(stderr, "%s: cannot fuzz: %s\n", program_invocation_short_name, qPrintable(why));
    fflush(stderr);
    std::_Exit(1);
}

// Whether this process runs in a network namespace of its own
// (tests/support/isolated-run, which scripts/fuzz and the CTest tests use):
// only there are the fixed ports of loopback the target's to take.
inline bool ownNetworkNamespace()
{
    return qEnvironmentVariableIsSet("TESSARA_TEST_NETNS");
}

// A loopback address of this process alone, for a server on a fixed port:
// fork mode's workers (and the parent, which sets up too) run side by side
// in one namespace, and a port bound by one of them is taken for the rest.
// 127.1.0.1 to 127.254.255.254 hold every process id Linux hands out.
inline QHostAddress ownLoopbackAddress()
{
    const quint32 pid = quint32(getpid());
    const quint32 a = 1 + pid / (254 * 256) % 254;
    const quint32 b = pid / 254 % 256;
    const quint32 c = 1 + pid % 254;
    return QHostAddress(127u << 24 | a << 16 | b << 8 | c);
}

} // namespace Fuzz

// Everything made once is made before the first input, so the leak check of
// an input sees only what the input itself allocated.
#define FUZZ_SET_UP(...)                                                                                               \
    extern "C" int LLVMFuzzerInitialize(int *, char ***)                                                               \
    {                                                                                                                  \
        __VA_ARGS__;                                                                                                   \
        return 0;                                                                                                      \
    }
