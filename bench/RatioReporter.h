#pragma once

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include <unistd.h>

// One line per goal on stdout, gathered by scripts/bench into its table:
//   GOAL <tab> program <tab> figure <tab> value <tab> goal <tab> met|missed|failed
// "failed": the figure could not be measured (NaN). The program is the
// benchmark's own name.
inline void reportGoal(const std::string &figure, const std::string &value, const std::string &goal, const char *result)
{
    std::fflush(stdout);
    std::printf("GOAL\t%s\t%s\t%s\t%s\t%s\n", program_invocation_short_name, figure.c_str(), value.c_str(),
                goal.c_str(), result);
    std::fflush(stdout);
}

inline void reportGoal(const std::string &figure, const std::string &value, const std::string &goal, bool met)
{
    reportGoal(figure, value, goal, met ? "met" : "missed");
}

inline std::string goalNumber(double value, const char *unit = "")
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4g%s", value, unit);
    return text;
}

// value <= goal, or value >= goal; NaN counts as not measured.
inline void reportAtMost(const std::string &figure, double value, double goal, const char *unit = "")
{
    if (std::isnan(value))
        return reportGoal(figure, "-", "<= " + goalNumber(goal, unit), "failed");
    reportGoal(figure, goalNumber(value, unit), "<= " + goalNumber(goal, unit), value <= goal);
}

inline void reportAtLeast(const std::string &figure, double value, double goal, const char *unit = "")
{
    if (std::isnan(value))
        return reportGoal(figure, "-", ">= " + goalNumber(goal, unit), "failed");
    reportGoal(figure, goalNumber(value, unit), ">= " + goalNumber(goal, unit), value >= goal);
}

// A ratio from RatioReporter::ratio or the like, where a negative value
// means that one side did not run.
inline void reportRatioAtMost(const std::string &figure, double ratio, double goal)
{
    reportAtMost(figure, ratio < 0 ? NAN : ratio, goal, "x");
}

inline void reportRatioAtLeast(const std::string &figure, double ratio, double goal)
{
    reportAtLeast(figure, ratio < 0 ? NAN : ratio, goal, "x");
}

// benchmark::Initialize with the repetitions of all benchmarks run in random
// order, unless the command line says otherwise (a later flag wins): a
// stretch of load on a shared machine then falls on both sides of a ratio.
// False when the command line holds arguments the library does not know.
inline bool initializeInterleaved(int argc, char **argv)
{
    static char flag[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char *> args(argv, argv + argc);
    args.insert(args.begin() + (argc > 0 ? 1 : 0), flag);
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    return !benchmark::ReportUnrecognizedArguments(count, args.data());
}

// Seconds per iteration of `ours` over `theirs`, or a negative value when
// either did not run.
inline double secondsRatio(const std::map<std::string, double> &seconds, const std::string &ours,
                           const std::string &theirs)
{
    const auto a = seconds.find(ours);
    const auto b = seconds.find(theirs);
    if (a == seconds.end() || b == seconds.end() || b->second <= 0)
        return -1;
    return a->second / b->second;
}

// Keeps the wall time per iteration of every run so that main can print our
// time over the reference's.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // A reporter passed in is not told about --benchmark_color: colour only
    // on a terminal.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    std::map<std::string, double> seconds;
    // The user counters (items_per_second and the benchmark's own) of each
    // benchmark's last run, by function name.
    std::map<std::string, std::map<std::string, double>> counters;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration) {
                seconds[r.run_name.function_name] = r.real_accumulated_time / double(r.iterations);
                for (const auto &c : r.counters)
                    counters[r.run_name.function_name][c.first] = c.second.value;
            }
        ConsoleReporter::ReportRuns(runs);
    }

    // A counter of a benchmark's last run, NaN when it did not run.
    double counter(const std::string &function, const std::string &name) const
    {
        const auto f = counters.find(function);
        if (f == counters.end())
            return NAN;
        const auto c = f->second.find(name);
        return c == f->second.end() ? NAN : c->second;
    }

    double ratio(const std::string &ours, const std::string &theirs) const
    {
        return secondsRatio(seconds, ours, theirs);
    }
};

// Keeps the median CPU time per iteration of every benchmark run with
// repetitions: on a shared machine the wall time also counts the waits for
// a core.
class MedianCpuReporter : public benchmark::ConsoleReporter
{
public:
    MedianCpuReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            if (!r.error_occurred && r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                seconds[r.run_name.function_name] =
                    r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double ratio(const std::string &ours, const std::string &theirs) const
    {
        return secondsRatio(seconds, ours, theirs);
    }
};
