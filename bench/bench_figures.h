/*
 * Callers take steady-clock readings, turn them into fractional milliseconds, gather these in
 * vectors and reduce each vector to one number to print. Nothing is kept between calls. Each
 * printing function flushes stdout, so finished lines are out even if a later step aborts or
 * exits.
 */
#pragma once

// Timing and the report lines shared by the benchmarks. They report their
// figures beside the goals and never fail on them.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

inline double millisecondsSince(Clock::time_point from) { return millisecondsBetween(from, Clock::now()); }

// Takes its own copy, because sorting would otherwise reorder the caller's samples.
inline double median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const std::size_t middle = samples.size() / 2;
    // An even count averages the two middle values: 1, 2, 3, 10 gives 2.5.
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

inline double worst(const std::vector<double>& samples) {
    return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

inline double percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // The fraction must lie in 0 to 1. The index is cut down, not interpolated: 0.99 of 10,000
    // samples is 9899.01, so samples[9899].
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    return samples[at];
}

inline void heading(const std::string& title) {
    std::printf("\n%s\n", title.c_str());
    std::fflush(stdout);
}

inline void figure(const std::string& what, double value, const std::string& unit) {
    std::printf("    %-44s %12.4f %s\n", what.c_str(), value, unit.c_str());
    std::fflush(stdout);
}

inline void count(const std::string& what, long long value) {
    std::printf("    %-44s %12lld\n", what.c_str(), value);
    std::fflush(stdout);
}

// The ratio of two figures measured side by side, with its goal beside it.
inline void ratio(const std::string& what, double numerator, double denominator, double goal) {
    const double value = numerator / denominator;
    std::printf("    %-44s %12.2f   goal at most %g: %s\n", what.c_str(), value, goal,
                value <= goal ? "met" : "MISSED");
    std::fflush(stdout);
}

}  // namespace bench
