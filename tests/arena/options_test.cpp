// The arena's command line: every form the interface allows, and the mistakes it refuses.
#include <gtest/gtest.h>

#include <sstream>

#include "tools/arena/arena_options.h"

namespace dakto::arena {
namespace {

// Splits on runs of whitespace; "" gives an empty list, the case of no arguments at all.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Every field of the result is compared, so options a line leaves out must come back at the
// defaults the expected value takes from ArenaOptions' own initializers; for example, the first
// case expects rolls at that default and seedGiven false.
TEST(ArenaOptions, ReadsEveryFormOfTheInterface) {
  struct Case {
    const char* line;
    ArenaOptions expected;
  };
  // The cases cover flags in any order, each game with its own count flag (--games or --hands),
  // --rolls and --aces-wild for pokerdice only, a seed of 0 still marked as given, and the coach
  // and computer only in the seats the refusals below leave open.
  const Case cases[] = {
      {"tenthou --p1 apprentice --p2 wizard --games 1000",
       {.game = "tenthou", .p1 = Level::Apprentice, .p2 = Level::Wizard, .count = 1000}},
      {"tenthou --games 5 --seed 42 --p2 mage --p1 mage",
       {.game = "tenthou", .p1 = Level::Mage, .p2 = Level::Mage, .count = 5, .seed = 42, .seedGiven = true}},
      {"pokerdice --p1 wizard --p2 apprentice --hands 100000",
       {.game = "pokerdice", .p1 = Level::Wizard, .p2 = Level::Apprentice, .count = 100000}},
      {"pokerdice --p1 mage --p2 wizard --hands 7 --rolls 2 --aces-wild --seed 0",
       {.game = "pokerdice",
        .p1 = Level::Mage,
        .p2 = Level::Wizard,
        .count = 7,
        .rolls = 2,
        .acesWild = true,
        .seed = 0,
        .seedGiven = true}},
      {"tenthou --p1 coach --p2 mage --games 10",
       {.game = "tenthou", .p1 = Level::Coach, .p2 = Level::Mage, .count = 10}},
      {"pokerdice --p1 coach --p2 wizard --hands 10",
       {.game = "pokerdice", .p1 = Level::Coach, .p2 = Level::Wizard, .count = 10}},
      {"stb --p1 coach --p2 computer --games 50 --seed 3",
       {.game = "stb", .p1 = Level::Coach, .p2 = Level::Computer, .count = 50, .seed = 3, .seedGiven = true}},
      {"stb --p1 computer --p2 computer --games 1",
       {.game = "stb", .p1 = Level::Computer, .p2 = Level::Computer, .count = 1}},
  };
  // ASSERT stops the test at the first line that fails to parse and prints the parser's error;
  // each EXPECT tags a mismatch with its line.
  for (const Case& c : cases) {
    const ParsedOptions parsed = ParseArenaOptions(Words(c.line));
    ASSERT_TRUE(parsed.options.has_value()) << c.line << ": " << parsed.error;
    const ArenaOptions& o = *parsed.options;
    EXPECT_EQ(o.game, c.expected.game) << c.line;
    EXPECT_EQ(o.p1, c.expected.p1) << c.line;
    EXPECT_EQ(o.p2, c.expected.p2) << c.line;
    EXPECT_EQ(o.count, c.expected.count) << c.line;
    EXPECT_EQ(o.rolls, c.expected.rolls) << c.line;
    EXPECT_EQ(o.acesWild, c.expected.acesWild) << c.line;
    EXPECT_EQ(o.seed, c.expected.seed) << c.line;
    EXPECT_EQ(o.seedGiven, c.expected.seedGiven) << c.line;
  }
}

// Each line must be refused with a message: parsing yields no options and a non-empty error.
TEST(ArenaOptions, RefusesWhatTheInterfaceDoesNotAllow) {
  // Counts are refused at zero, when negative, with trailing letters, or when too large; --seed
  // needs a number after it; unknown levels, --rolls 4 and words after the options are refused. In
  // stb the first seat takes only the coach or the computer, the second only the computer, and the
  // count must be --games.
  const char* const lines[] = {
      "",
      "shutbox --p1 mage --p2 mage --games 3",
      "tenthou --p1 mage --p2 mage",                      // no count
      "tenthou --p1 mage --games 3",                      // no second seat
      "tenthou --p1 mage --p2 mage --hands 3",            // hands are Poker Dice's
      "pokerdice --p1 mage --p2 mage --games 3",          // and games 10,000's
      "tenthou --p1 mage --p2 mage --games 3 --rolls 2",  // rolls only for Poker Dice
      "tenthou --p1 mage --p2 mage --games 3 --aces-wild",
      "pokerdice --p1 sorcerer --p2 mage --hands 3",
      "pokerdice --p1 mage --p2 mage --hands 0",
      "pokerdice --p1 mage --p2 mage --hands -5",
      "pokerdice --p1 mage --p2 mage --hands 12x",
      "pokerdice --p1 mage --p2 mage --hands 99999999999999999999999",
      "pokerdice --p1 mage --p2 mage --hands 3 --rolls 4",
      "pokerdice --p1 mage --p2 mage --hands 3 --seed",
      "pokerdice --p1 mage --p2 mage --hands 3 --seed abc",
      "pokerdice --p1 mage --p2 mage --hands 3 extra",
      "tenthou --p1 mage --p2 coach --games 3",  // the coach takes the first seat only
      "tenthou --p1 computer --p2 mage --games 3",
      "stb --p1 mage --p2 computer --games 3",
      "stb --p1 coach --p2 coach --games 3",
      "stb --p1 coach --p2 computer --hands 3",
      "stb --p1 coach --p2 computer --games 3 --rolls 2",
  };
  for (const char* line : lines) {
    const ParsedOptions parsed = ParseArenaOptions(Words(line));
    EXPECT_FALSE(parsed.options.has_value()) << line;
    EXPECT_FALSE(parsed.error.empty()) << line;
  }
}

}  // namespace
}  // namespace dakto::arena
