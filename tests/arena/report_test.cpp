// The arena's figures: intervals, the JSON line and big numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tools/arena/arena_report.h"

namespace dakto::arena {
namespace {

TEST(ArenaReport, IntervalsOfProportionsAndMeans) {
  struct Case {
    std::uint64_t hits, n;
    double low, high;
  };
  // Wilson's interval, worked out beside the code: it stays inside 0 to 1 at the edges.
  const Case cases[] = {
      {50, 100, 0.4038, 0.5962},
      {0, 100, 0.0, 0.0370},
      {100, 100, 0.9630, 1.0},
      {75000, 100000, 0.7473, 0.7527},
  };
  for (const Case& c : cases) {
    const Interval interval = ProportionInterval(c.hits, c.n);
    EXPECT_NEAR(interval.low, c.low, 5e-5) << c.hits << "/" << c.n;
    EXPECT_NEAR(interval.high, c.high, 5e-5) << c.hits << "/" << c.n;
  }
  // 100 samples of +1 and -1 half and half: mean 0, standard error 1/10 with n - 1 in the variance.
  const Interval mean = MeanInterval(0, 100, 100);
  EXPECT_NEAR(mean.high, 1.959964 * std::sqrt(100.0 / 99) / 10, 1e-6);
  EXPECT_NEAR(mean.low, -mean.high, 1e-12);
  EXPECT_EQ(PercentWithInterval(50, 100), "50.00% (95% interval 40.38% to 59.62%)");
}

TEST(ArenaReport, JsonLineKeepsItsKeysInOrderAndWritesPlainNumbers) {
  JsonLine json;
  json.Add("hands", std::uint64_t{100000});
  json.Add("p1_wins", std::uint64_t{0});
  json.Add("seconds", 12.5);
  json.Add("points", 0.333333333);
  json.Add("whole", 3.0);
  json.Add("never", std::numeric_limits<double>::infinity());
  EXPECT_EQ(json.Text(),
            "{\"hands\": 100000, \"p1_wins\": 0, \"seconds\": 12.5, \"points\": 0.333333, \"whole\": 3, "
            "\"never\": 0}");
  EXPECT_EQ(WithCommas(0), "0");
  EXPECT_EQ(WithCommas(999), "999");
  EXPECT_EQ(WithCommas(1000), "1,000");
  EXPECT_EQ(WithCommas(1234567890), "1,234,567,890");
}

}  // namespace
}  // namespace dakto::arena
