#pragma once
#include <functional>
#include <map>
#include <string>

// Benchmarks compare costs within one run: after Google Benchmark's own table, each registered
// line prints one measured cost as a ratio to another measured in the same run.

// CPU nanoseconds per iteration, by benchmark name (the median when repeated).
using timings = std::map<std::string, double>;

// label: numerator / denominator, printed as "<ratio> <unit>". A missing benchmark prints "-".
void add_ratio(const std::string& label, std::function<double(const timings&)> numerator,
               const std::string& denominator, const std::string& unit);
// The same for one benchmark's time divided by `per` (the frames one iteration draws).
void add_ratio(const std::string& label, const std::string& benchmark, const std::string& denominator,
               const std::string& unit, double per = 1);

// Runs the registered benchmarks, then prints the ratios. Returns the exit status.
int run_benchmarks(int argc, char** argv);
