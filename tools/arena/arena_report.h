#pragma once

// What both of the arena's games print: figures with their 95% intervals, a progress line on
// long runs, and the one-line JSON object that ends every run.

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace dakto::arena {

struct Interval {
  double low = 0;
  double high = 0;
};

// The 95% interval of a proportion `hits` out of `n` (Wilson's, sound also near 0 and 1).
Interval ProportionInterval(std::uint64_t hits, std::uint64_t n);
// The 95% interval of a mean from its samples' sum and sum of squares (normal approximation).
Interval MeanInterval(double sum, double sumOfSquares, std::uint64_t n);

// "41.23% (95% interval 40.92% to 41.54%)".
std::string PercentWithInterval(std::uint64_t hits, std::uint64_t n);
// "+0.0312 (95% interval +0.0251 to +0.0373)".
std::string MeanWithInterval(double sum, double sumOfSquares, std::uint64_t n);

// One JSON object on one line, its keys in the order they were added.
class JsonLine {
 public:
  void Add(const std::string& key, std::uint64_t value);
  void Add(const std::string& key, double value);
  std::string Text() const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

// "pokerdice: 40,000 of 100,000 hands (40%), 1.9 s" at most once a second, from the first
// second on, so short runs print none. On a terminal the line is rewritten in place.
class ProgressLine {
 public:
  ProgressLine(std::ostream& out, std::string game, std::string unit, std::uint64_t total);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Cheap enough to call after every game.
  void Update(std::uint64_t done) {
    if ((done & 255) == 0) Show(done);
  }
  // Seconds since the line was made.
  double Seconds() const;
  // Ends the line if one was shown.
  void Finish();

 private:
  void Show(std::uint64_t done);

  std::ostream& out_;
  std::string game_;
  std::string unit_;
  std::uint64_t total_;
  bool terminal_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastShown_;
};

// 100000 as "100,000".
std::string WithCommas(std::uint64_t n);

}  // namespace dakto::arena
