#pragma once

// What the arena was asked to play, read from its command line:
//   dakto-arena tenthou --p1 LEVEL --p2 LEVEL --games N [--seed S]
//   dakto-arena pokerdice --p1 LEVEL --p2 LEVEL --hands N [--rolls 2|3] [--aces-wild] [--seed S]
//   dakto-arena stb --p1 coach|computer --p2 computer --games N [--seed S]
// LEVEL is apprentice, mage or wizard; the first seat may also be coach, a seat that plays the
// coach's advice against the level in the second seat.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dakto::arena {

// Computer is Shut The Box's one computer player; Coach plays what the coach advises.
enum class Level { Apprentice, Mage, Wizard, Coach, Computer };

// "APPRENTICE", "MAGE", "WIZARD", "COACH" or "COMPUTER".
const char* LevelName(Level level);

struct ArenaOptions {
  std::string game;  // "tenthou", "pokerdice" or "stb"
  Level p1 = Level::Apprentice;
  Level p2 = Level::Apprentice;
  std::uint64_t count = 0;  // games of 10,000 or Shut The Box, or hands of Poker Dice
  int rolls = 3;            // Poker Dice only
  bool acesWild = false;    // Poker Dice only
  // The whole run follows from the seed; without --seed one is drawn and reported.
  std::uint64_t seed = 0;
  bool seedGiven = false;
};

struct ParsedOptions {
  std::optional<ArenaOptions> options;
  std::string error;  // why there are none
};

// `args` are the words after the program's name.
ParsedOptions ParseArenaOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace dakto::arena
