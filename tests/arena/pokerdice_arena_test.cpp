// The Poker Dice arena: its output on a short run, runs that repeat from their seed, and the
// exact worth of a hand between the levels, which the arena prints beside what it measured.
#include "tools/arena/pokerdice_arena.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "tools/arena/pokerdice_exact.h"

namespace dakto::arena {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string RunArena(const ArenaOptions& options) {
  std::ostringstream out;
  std::ostringstream progress;
  EXPECT_EQ(RunPokerDiceArena(options, out, progress), 0);
  return out.str();
}

ArenaOptions ShortRun(Level p1, Level p2, int rolls, bool wild, std::uint64_t seed) {
  return {.game = "pokerdice",
          .p1 = p1,
          .p2 = p2,
          .count = 150,
          .rolls = rolls,
          .acesWild = wild,
          .seed = seed,
          .seedGiven = true};
}

TEST(PokerDiceArena, EndsWithOneJsonLineAfterASummaryWithIntervals) {
  const std::string text = RunArena(ShortRun(Level::Wizard, Level::Mage, 2, true, 7));
  const std::vector<std::string> lines = Lines(text);
  ASSERT_GE(lines.size(), 2u);
  std::smatch match;
  const std::regex json(
      R"(^\{"hands": (\d+), "p1_wins": (\d+), "p2_wins": (\d+), "ties": (\d+), "seconds": [0-9]+(\.[0-9]+)?\}$)");
  ASSERT_TRUE(std::regex_match(lines.back(), match, json)) << lines.back();
  EXPECT_EQ(match[1], "150");
  EXPECT_EQ(std::stoi(match[2]) + std::stoi(match[3]) + std::stoi(match[4]), 150);
  EXPECT_THAT(text,
              ::testing::HasSubstr("2 rolls, aces wild: p1 (WIZARD) against p2 (MAGE), 150 hands, seed 7"));
  EXPECT_THAT(text, ::testing::HasSubstr("p1 (WIZARD) wins "));
  EXPECT_THAT(text, ::testing::HasSubstr("p2 (MAGE) gains per hand, in bets: "));
  EXPECT_THAT(text, ::testing::HasSubstr("95% interval"));
  // The starting player alternates from hand to hand.
  EXPECT_THAT(text, ::testing::HasSubstr("first to play: p1 in 75 hands, p2 in 75"));
}

// Everything but the time taken.
std::string WithoutTimes(const std::string& text) {
  std::string kept;
  for (const std::string& line : Lines(text)) {
    if (line.find("hands a second") != std::string::npos) continue;
    kept += std::regex_replace(line, std::regex(R"("seconds": [0-9.]+)"), "") + "\n";
  }
  return kept;
}

TEST(PokerDiceArena, ARunRepeatsFromItsSeed) {
  const ArenaOptions options = ShortRun(Level::Apprentice, Level::Wizard, 3, false, 12345);
  const std::string first = RunArena(options);
  EXPECT_EQ(WithoutTimes(first), WithoutTimes(RunArena(options)));
  ArenaOptions other = options;
  other.seed = 54321;
  EXPECT_NE(WithoutTimes(first), WithoutTimes(RunArena(other)));
}

TEST(PokerDiceExact, EachLevelIsBestAtWhatItPlaysFor) {
  const Level levels[] = {Level::Apprentice, Level::Mage, Level::Wizard};
  for (int rolls : {2, 3}) {
    for (bool wild : {false, true}) {
      // First against the best reply, no level does better than the WIZARD.
      const double wizard = ExactFirstPlayerGain(Level::Wizard, Level::Wizard, wild, rolls);
      for (Level first : levels) {
        EXPECT_LE(ExactFirstPlayerGain(first, Level::Wizard, wild, rolls), wizard + 1e-12) << rolls << wild;
        // The MAGE and the WIZARD reply alike: both play best against the hand they see.
        EXPECT_NEAR(ExactFirstPlayerGain(first, Level::Mage, wild, rolls),
                    ExactFirstPlayerGain(first, Level::Wizard, wild, rolls), 1e-12);
      }
      // First against the APPRENTICE, no level does better than the MAGE, who expects it.
      const double mage = ExactFirstPlayerGain(Level::Mage, Level::Apprentice, wild, rolls);
      for (Level first : levels) {
        EXPECT_LE(ExactFirstPlayerGain(first, Level::Apprentice, wild, rolls), mage + 1e-12) << rolls << wild;
      }
      // The APPRENTICE against itself is a fair game: first and second end alike.
      EXPECT_NEAR(ExactFirstPlayerGain(Level::Apprentice, Level::Apprentice, wild, rolls), 0.0, 1e-12);
      // And the strong levels gain on it from either seat.
      for (Level strong : {Level::Mage, Level::Wizard}) {
        EXPECT_GT(ExactFirstPlayerGain(strong, Level::Apprentice, wild, rolls), 0.0);
        EXPECT_LT(ExactFirstPlayerGain(Level::Apprentice, strong, wild, rolls), 0.0);
      }
    }
  }
}

// The coach's seat: the chances it shows at a hand's start are the exact worth of its play.
TEST(PokerDiceExact, TheCoachsChancesAtAHandsStartAreWhatItsPlayIsWorth) {
  for (Level opponent : {Level::Apprentice, Level::Mage, Level::Wizard}) {
    pokerdice::CoachView view;
    view.seats = {pokerdice::SeatPlayer::Person, pokerdice::SeatPlayer::Person, CoachSeatOf(opponent)};
    view.mover = 1;
    const pokerdice::HandChances first = pokerdice::ChancesNow(view);
    EXPECT_NEAR(first.first - first.second, ExactFirstPlayerGain(Level::Coach, opponent, false, 3), 1e-9);
    view.mover = 2;
    const pokerdice::HandChances second = pokerdice::ChancesNow(view);
    EXPECT_NEAR(second.second - second.first, ExactFirstPlayerGain(opponent, Level::Coach, false, 3), 1e-9);
  }
}

TEST(PokerDiceArena, TheCoachsSeatPlaysAndIsComparedWithItsChances) {
  ArenaOptions options = ShortRun(Level::Coach, Level::Apprentice, 3, false, 5);
  options.count = 40;
  const std::string text = RunArena(options);
  EXPECT_THAT(text, ::testing::HasSubstr("p1 (COACH) against p2 (APPRENTICE), 40 hands"));
  EXPECT_THAT(text,
              ::testing::HasSubstr("coach's chance at a hand's start: win 51.60% (tie 0.58%) playing first"));
  EXPECT_THAT(text, ::testing::HasSubstr("; the arena: wins "));
  ArenaOptions both = ShortRun(Level::Wizard, Level::Coach, 3, false, 5);
  std::ostringstream out;
  std::ostringstream progress;
  EXPECT_EQ(RunPokerDiceArena(both, out, progress), 1);
}

}  // namespace
}  // namespace dakto::arena
