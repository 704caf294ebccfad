// The 10,000 arena: its output on a short run of whole games, and runs that repeat from their
// seed.
#include "tools/arena/tenthou_arena.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <regex>
#include <sstream>

namespace dakto::arena {
namespace {

// The arena writes to the standard output; the run's text, without the progress line.
std::string RunArena(std::uint64_t games, std::uint64_t seed, Level p1 = Level::Apprentice,
                     Level p2 = Level::Apprentice) {
  const ArenaOptions options{
      .game = "tenthou", .p1 = p1, .p2 = p2, .count = games, .seed = seed, .seedGiven = true};
  std::ostringstream out;
  std::streambuf* saved = std::cout.rdbuf(out.rdbuf());
  const int status = RunTenThouArena(options);
  std::cout.rdbuf(saved);
  EXPECT_EQ(status, 0);
  return out.str();
}

std::string LastLine(const std::string& text) {
  std::istringstream in(text);
  std::string last;
  for (std::string line; std::getline(in, line);) last = line;
  return last;
}

TEST(TenThouArena, EndsWithOneJsonLineAfterASummaryWithIntervals) {
  const std::string text = RunArena(20, 5);
  const std::string number = R"(([0-9]+(?:\.[0-9]+)?))";
  const std::regex json(
      R"(^\{"games": (\d+), "p1_wins": (\d+), "p2_wins": (\d+), "ties": (\d+), "turns": (\d+), )"
      R"("p1_points_per_turn": )" +
      number + R"(, "p2_points_per_turn": )" + number + R"(, "p1_busts_per_turn": )" + number +
      R"(, "p2_busts_per_turn": )" + number + R"(, "p1_disasters_per_turn": )" + number +
      R"(, "p2_disasters_per_turn": )" + number + R"(, "p1_coach_start_chance_p1_first": )" + number +
      R"(, "p1_coach_start_chance_p2_first": )" + number + R"(, "seconds": )" + number + R"(\}$)");
  std::smatch match;
  const std::string last = LastLine(text);
  ASSERT_TRUE(std::regex_match(last, match, json)) << last;
  EXPECT_EQ(match[1], "20");
  EXPECT_EQ(std::stoi(match[2]) + std::stoi(match[3]) + std::stoi(match[4]), 20);
  // A game ends only when both have had the same number of turns.
  EXPECT_EQ(std::stoi(match[5]) % 2, 0);
  // The APPRENTICE banks 200 or more, or busts, or meets the disaster: on average well within.
  for (int seat : {6, 7}) {
    EXPECT_GT(std::stod(match[seat]), 150.0);
    EXPECT_LT(std::stod(match[seat]), 2000.0);
  }
  for (int rate : {8, 9, 10, 11}) EXPECT_LT(std::stod(match[rate]), 0.5);
  EXPECT_THAT(text,
              ::testing::HasSubstr("10,000: p1 (APPRENTICE) against p2 (APPRENTICE), 20 games, seed 5"));
  // The starting player alternates from game to game.
  EXPECT_THAT(text, ::testing::HasSubstr("first to play: p1 in 10 games, p2 in 10"));
  EXPECT_THAT(text, ::testing::HasSubstr("p1 (APPRENTICE) wins "));
  EXPECT_THAT(text, ::testing::HasSubstr("points banked per turn"));
  EXPECT_THAT(text, ::testing::HasSubstr("95% interval"));
  // The same number of turns for both seats.
  const std::regex turns(R"(p1 \(APPRENTICE\): ([0-9,]+) turns[\s\S]*p2 \(APPRENTICE\): ([0-9,]+) turns)");
  ASSERT_TRUE(std::regex_search(text, match, turns));
  EXPECT_EQ(match[1], match[2]);
}

// Everything but the time taken.
std::string WithoutTimes(const std::string& text) {
  static const std::regex seconds(R"("seconds": [0-9.]+|[0-9]+ games a second)");
  return std::regex_replace(text, seconds, "");
}

TEST(TenThouArena, ARunRepeatsFromItsSeed) {
  EXPECT_EQ(WithoutTimes(RunArena(6, 99)), WithoutTimes(RunArena(6, 99)));
  EXPECT_NE(WithoutTimes(RunArena(6, 99)), WithoutTimes(RunArena(6, 100)));
}

// The coach's seat plays whole games, and the report sets its score beside the chance the coach
// showed at the start, for games begun by either seat.
TEST(TenThouArena, TheCoachsSeatPlaysAndShowsItsStartingChance) {
  const std::string text = RunArena(4, 7, Level::Coach, Level::Wizard);
  EXPECT_THAT(text, ::testing::HasSubstr("10,000: p1 (COACH) against p2 (WIZARD), 4 games, seed 7"));
  // p1's score by who began, beside the chance the coach showed; the two chances add up to 1.
  const std::regex chance(
      R"(when p1 began \(2 games\): p1 scores .* a game; the coach showed p1 (0\.[0-9]{4}) )"
      R"(at the start\nwhen p2 began \(2 games\): p1 scores .* the coach showed p1 (0\.[0-9]{4}) at)");
  std::smatch match;
  ASSERT_TRUE(std::regex_search(text, match, chance)) << text;
  EXPECT_NEAR(std::stod(match[1]) + std::stod(match[2]), 1.0, 2e-4);
  EXPECT_LT(std::stod(match[1]), 0.5);  // the one who begins has the worse of it
}

}  // namespace
}  // namespace dakto::arena
