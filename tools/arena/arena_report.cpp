// Figures, intervals, the progress line and the JSON line of the arena.
#include "tools/arena/arena_report.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace dakto::arena {
namespace {

// The two-sided 95% point of the normal distribution.
constexpr double kZ95 = 1.959963984540054;

// Output longer than 63 characters is cut off.
std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

// Wilson score interval; for example 0 hits of 10: z² ≈ 3.8415, centre = (0 + 0.1921) / 1.3841 ≈
// 0.139 and half ≈ 1.96·0.098 / 1.3841 ≈ 0.139, giving 0% to about 27.8%. With no samples the
// interval is the whole range from 0 to 1.
Interval ProportionInterval(std::uint64_t hits, std::uint64_t n) {
  if (n == 0) return {0, 1};
  const double nd = static_cast<double>(n);
  const double p = static_cast<double>(hits) / nd;
  const double z2 = kZ95 * kZ95;
  const double centre = (p + z2 / (2 * nd)) / (1 + z2 / nd);
  const double half = kZ95 * std::sqrt(p * (1 - p) / nd + z2 / (4 * nd * nd)) / (1 + z2 / nd);
  // The clamps keep rounding from pushing the bounds outside 0 to 1.
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// Sample variance from the two sums; for samples +1, −1 and 0, sum 0 and squares 2 give variance 1
// and half 1.96·√(1/3) ≈ 1.13.
Interval MeanInterval(double sum, double sumOfSquares, std::uint64_t n) {
  if (n == 0) return {0, 0};
  const double nd = static_cast<double>(n);
  const double mean = sum / nd;
  // With one sample the variance is taken as 0, and the max keeps rounding from making it
  // negative.
  const double variance = n > 1 ? std::max(0.0, (sumOfSquares - nd * mean * mean) / (nd - 1)) : 0.0;
  const double half = kZ95 * std::sqrt(variance / nd);
  return {mean - half, mean + half};
}

std::string PercentWithInterval(std::uint64_t hits, std::uint64_t n) {
  const Interval interval = ProportionInterval(hits, n);
  const double p = n == 0 ? 0.0 : static_cast<double>(hits) / static_cast<double>(n);
  return Format("%.2f%%", 100 * p) + " (95% interval " + Format("%.2f%%", 100 * interval.low) + " to " +
         Format("%.2f%%", 100 * interval.high) + ")";
}

std::string MeanWithInterval(double sum, double sumOfSquares, std::uint64_t n) {
  const Interval interval = MeanInterval(sum, sumOfSquares, n);
  const double mean = n == 0 ? 0.0 : sum / static_cast<double>(n);
  return Format("%+.4f", mean) + " (95% interval " + Format("%+.4f", interval.low) + " to " +
         Format("%+.4f", interval.high) + ")";
}

void JsonLine::Add(const std::string& key, std::uint64_t value) {
  fields_.emplace_back(key, std::to_string(value));
}

// Fixed six decimals, then trailing zeros and a bare point are cut: 0.250000 becomes 0.25 and
// 3.000000 becomes 3; a tiny negative such as −0.0000001 ends as "-0" and is written as 0.
void JsonLine::Add(const std::string& key, double value) {
  // Plain decimals: JSON has no infinity or NaN, and no figure here needs an exponent.
  if (!std::isfinite(value)) value = 0;
  std::string text = Format("%.6f", value);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  fields_.emplace_back(key, text);
}

std::string JsonLine::Text() const {
  std::string text = "{";
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (i > 0) text += ", ";
    text += "\"" + fields_[i].first + "\": " + fields_[i].second;
  }
  return text + "}";
}

// Rewriting in place is used only when the stream is std::cerr and stderr is a terminal.
ProgressLine::ProgressLine(std::ostream& out, std::string game, std::string unit, std::uint64_t total)
    : out_(out),
      game_(std::move(game)),
      unit_(std::move(unit)),
      total_(total),
      terminal_(&out == &std::cerr && isatty(STDERR_FILENO) != 0),
      start_(std::chrono::steady_clock::now()),
      lastShown_(start_) {}

// Ending the line here also covers early returns.
ProgressLine::~ProgressLine() {
  Finish();
}

double ProgressLine::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

// lastShown_ starts at start_, so nothing is printed in the first second and then at most once a
// second.
void ProgressLine::Show(std::uint64_t done) {
  const auto now = std::chrono::steady_clock::now();
  if (now - lastShown_ < std::chrono::seconds(1)) return;
  lastShown_ = now;
  const double percent =
      total_ == 0 ? 100.0 : 100.0 * static_cast<double>(done) / static_cast<double>(total_);
  out_ << (terminal_ ? "\r" : "") << game_ << ": " << WithCommas(done) << " of " << WithCommas(total_) << " "
       << unit_ << " (" << Format("%.0f", percent) << "%), " << Format("%.1f", Seconds()) << " s"
       << (terminal_ ? "" : "\n") << std::flush;
  shown_ = true;
}

// shown_ is cleared, so a second call writes nothing.
void ProgressLine::Finish() {
  if (shown_ && terminal_) out_ << "\n" << std::flush;
  shown_ = false;
}

// Commas go in from the right so earlier positions stay valid: 1234567 gets one at 4, then at 1,
// giving 1,234,567.
std::string WithCommas(std::uint64_t n) {
  std::string digits = std::to_string(n);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}

}  // namespace dakto::arena
