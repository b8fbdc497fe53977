#pragma once

#include "RatioReporter.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

// The benchmarks' main: the engines need a Qt application object. `goals`
// is called with the reporter after the runs and prints the goal lines.
#define TESSARA_QT_BENCHMARK_MAIN_GOALS(goals)                                                                         \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        QCoreApplication app(argc, argv);                                                                              \
        benchmark::Initialize(&argc, argv);                                                                            \
        if (benchmark::ReportUnrecognizedArguments(argc, argv))                                                        \
            return 1;                                                                                                  \
        RatioReporter reporter;                                                                                        \
        benchmark::RunSpecifiedBenchmarks(&reporter);                                                                  \
        goals(static_cast<const RatioReporter &>(reporter));                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }

#include <QApplication>

// The main of benchmarks that show widgets: offscreen unless a platform is
// chosen.
#define TESSARA_QT_WIDGETS_BENCHMARK_MAIN()                                                                            \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        QApplication app(argc, argv);                                                                                  \
        benchmark::Initialize(&argc, argv);                                                                            \
        if (benchmark::ReportUnrecognizedArguments(argc, argv))                                                        \
            return 1;                                                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
