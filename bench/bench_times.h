#pragma once

// Timing for the benchmarks that time many situations: microseconds on the steady clock, and
// the times gathered with their mean, a percentile and the slowest.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace dakto::bench {

using Clock = std::chrono::steady_clock;

inline double MicrosecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

struct Times {
  std::vector<double> us;
  void Add(double t) { us.push_back(t); }
  double Mean() const {
    double sum = 0;
    for (double t : us) sum += t;
    return us.empty() ? 0 : sum / static_cast<double>(us.size());
  }
  // The time that `per1000` thousandths of them are within.
  double Percentile(int per1000) {
    std::sort(us.begin(), us.end());
    return us.empty() ? 0 : us[std::min(us.size() - 1, us.size() * static_cast<std::size_t>(per1000) / 1000)];
  }
  double Worst() { return Percentile(1000); }
};

}  // namespace dakto::bench
