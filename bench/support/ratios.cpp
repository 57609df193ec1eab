/*
 * Gathers the timings of one benchmark run and prints chosen costs as ratios of each other.
 * add_ratio queues the lines; the reporter collects CPU times as results arrive, and Finalize
 * reduces them to one figure per benchmark name and evaluates the queued lines. Lines therefore
 * have to be added before run_benchmarks is called.
 */
#include "support/ratios.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct ratio_line {
    std::string label;
    std::function<double(const timings&)> numerator;
    std::string denominator;
    std::string unit;
};

std::vector<ratio_line>& lines()
{
    static std::vector<ratio_line> all;
    return all;
}

double to_ns(double value, benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kSecond: return value * 1e9;
    case benchmark::kMillisecond: return value * 1e6;
    case benchmark::kMicrosecond: return value * 1e3;
    default: return value;
    }
}

// Takes a copy because it sorts: {3, 1, 2} gives 2, and {4, 1, 2, 3} gives (2 + 3) / 2 = 2.5. The
// vector must not be empty; samples_ meets that, since an entry appears only together with its
// first value.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Google Benchmark's console table, and the runs kept for the ratios printed at the end.
class ratio_reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // A run that ended in an error leaves no timing; if its benchmark has no other run,
            // the ratios built on it print a dash.
            if (r.error_occurred)
                continue;
            // Benchmarks may report in different units, so times are brought to nanoseconds before
            // they are divided by each other.
            const double ns = to_ns(r.GetAdjustedCPUTime(), r.time_unit);
            if (r.run_type == Run::RT_Iteration)
                samples_[r.run_name.str()].push_back(ns);
            else if (r.aggregate_name == "median")
                medians_[r.run_name.str()] = ns;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        timings t;
        for (const auto& [name, values] : samples_)
            t[name] = median(values);
        // Repeated runs report their median (alone, with --benchmark_report_aggregates_only).
        for (const auto& [name, value] : medians_)
            t[name] = value;
        std::printf("\nRatios within this run (CPU time):\n");
        size_t width = 0;
        for (const ratio_line& l : lines())
            width = std::max(width, l.label.size());
        for (const ratio_line& l : lines()) {
            const auto d = t.find(l.denominator);
            const double n = l.numerator(t);
            // A negative numerator stands for a missing benchmark, and the check for zero keeps
            // the division below defined.
            if (d == t.end() || d->second <= 0 || n < 0) {
                std::printf("  %-*s  -\n", static_cast<int>(width), l.label.c_str());
                continue;
            }
            std::printf("  %-*s  %7.2f %s\n", static_cast<int>(width), l.label.c_str(), n / d->second, l.unit.c_str());
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, std::vector<double>> samples_;
    std::map<std::string, double> medians_;
};

}  // namespace

void add_ratio(const std::string& label, std::function<double(const timings&)> numerator,
               const std::string& denominator, const std::string& unit)
{
    lines().push_back({label, std::move(numerator), denominator, unit});
}

void add_ratio(const std::string& label, const std::string& benchmark, const std::string& denominator,
               const std::string& unit, double per)
{
    // The lambda captures by value because it outlives this call. With per = 768, an iteration of
    // 7,680,000 ns counts as 10,000 ns a frame.
    add_ratio(
        label,
        [benchmark, per](const timings& t) {
            const auto found = t.find(benchmark);
            return found == t.end() ? -1.0 : found->second / per;
        },
        denominator, unit);
}

int run_benchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
