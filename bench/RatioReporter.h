#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

// Keeps the wall time per iteration of every run so that main can print our
// time over the reference's.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // A reporter passed in is not told about --benchmark_color: colour only
    // on a terminal.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                seconds[r.run_name.function_name] = r.real_accumulated_time / double(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }

    // Seconds per iteration of `ours` over `theirs`, or a negative value
    // when either did not run.
    double ratio(const std::string &ours, const std::string &theirs) const
    {
        const auto a = seconds.find(ours);
        const auto b = seconds.find(theirs);
        if (a == seconds.end() || b == seconds.end() || b->second <= 0)
            return -1;
        return a->second / b->second;
    }
};

// Keeps the median CPU time per iteration of every benchmark run with
// repetitions: on a shared machine the wall time also counts the waits for
// a core.
class MedianCpuReporter : public benchmark::ConsoleReporter
{
public:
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
};
