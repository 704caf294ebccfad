// The Shut The Box arena: its output on a short run, runs that repeat from their seed, and the
// exact chances it prints beside what it measured.
#include "tools/arena/shutbox_arena.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "games/shutbox/shutbox_coach_table.h"

namespace dakto::arena {
namespace {

std::string RunArena(Level p1, std::uint64_t games, std::uint64_t seed) {
  const ArenaOptions options{
      .game = "stb", .p1 = p1, .p2 = Level::Computer, .count = games, .seed = seed, .seedGiven = true};
  std::ostringstream out;
  std::ostringstream progress;
  EXPECT_EQ(RunShutTheBoxArena(options, out, progress), 0);
  return out.str();
}

// The output without its timings, which differ from run to run.
std::string WithoutTimes(const std::string& text) {
  return std::regex_replace(std::regex_replace(text, std::regex("\"seconds\": [^}]*"), ""),
                            std::regex("[0-9]+ games a second"), "");
}

TEST(ShutTheBoxArenaTest, ShortRunsEndWithTheJsonLineAndRepeatFromTheirSeed) {
  for (Level p1 : {Level::Coach, Level::Computer}) {
    SCOPED_TRACE(LevelName(p1));
    const std::string text = RunArena(p1, 4, 7);
    std::smatch match;
    ASSERT_TRUE(std::regex_search(
        text, match,
        std::regex(
            R"(\{"games": 4, "p1_wins": (\d+), "p2_wins": (\d+), "ties": (\d+), "seconds": [0-9.e+-]+\}\n$)")))
        << text;
    EXPECT_EQ(std::stoi(match[1]) + std::stoi(match[2]) + std::stoi(match[3]), 4);
    EXPECT_THAT(text, ::testing::HasSubstr("exact chances at the start: p1 "));
    if (p1 == Level::Coach) {
      EXPECT_EQ(WithoutTimes(RunArena(p1, 4, 7)), WithoutTimes(text));
    }
  }
}

TEST(ShutTheBoxArenaTest, ExactChancesOfTheComputerAgainstItself) {
  const shutbox::Odds odds = ExactComputerAgainstComputer();
  EXPECT_NEAR(odds.first + odds.second + odds.Tie(), 1.0, 1e-12);
  // The second seat sees the first seat's score before it plays, but plays by the same rule.
  EXPECT_GT(odds.first, 0.4);
  EXPECT_LT(odds.first, 0.6);
  // The coach does better than the computer's rule in the same seat.
  EXPECT_GT(shutbox::BuiltInCoachTable()->RoundStart(shutbox::Opponent::Computer, 0, 0).first, odds.first);
}

}  // namespace
}  // namespace dakto::arena
