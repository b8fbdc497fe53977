#pragma once

// Start-up shared by the fuzz targets: one application object for the whole
// run, paths in test mode (the run's HOME is a scratch folder), and the
// program's diagnostic lines silenced so they do not slow the run down.
// A fatal message still aborts, so the fuzzer sees it.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdlib>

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

// Widgets are only made by some stores; the offscreen platform serves them all.
inline QApplication *application()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true);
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

} // namespace Fuzz

// Everything made once is made before the first input, so the leak check of
// an input sees only what the input itself allocated.
#define FUZZ_SET_UP(...)                                                                                               \
    extern "C" int LLVMFuzzerInitialize(int *, char ***)                                                               \
    {                                                                                                                  \
        __VA_ARGS__;                                                                                                   \
        return 0;                                                                                                      \
    }
