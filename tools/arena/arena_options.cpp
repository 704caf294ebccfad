// The arena's command line.
#include "tools/arena/arena_options.h"

#include <charconv>

namespace dakto::arena {
namespace {

// The largest count of games or hands: far beyond any run, far below overflow of the tallies.
constexpr std::uint64_t kMostGames = 1'000'000'000'000;

// The levels a seat of this game may be: the coach only ever takes the first seat.
std::optional<Level> ParseLevel(const std::string& game, bool firstSeat, const std::string& word) {
  // Coach is checked before the game, so Shut The Box also takes "coach" in the first seat, while
  // the second seat of any game never gets Coach.
  if (firstSeat && word == "coach") return Level::Coach;
  // For Shut The Box the only other word is "computer"; apprentice, mage and wizard are refused
  // here.
  if (game == "stb") return word == "computer" ? std::optional(Level::Computer) : std::nullopt;
  if (word == "apprentice") return Level::Apprentice;
  if (word == "mage") return Level::Mage;
  if (word == "wizard") return Level::Wizard;
  return std::nullopt;
}

// These words must match what ParseLevel accepts for the same game and seat, since they are what
// the error message offers.
std::string LevelChoices(const std::string& game, bool firstSeat) {
  if (game == "stb") return firstSeat ? "coach or computer" : "computer";
  return firstSeat ? "apprentice, mage, wizard or coach" : "apprentice, mage or wizard";
}

// For an unsigned value from_chars takes digits only, with no sign or spaces; a value past the
// 64-bit range fails, and stop != end refuses trailing text such as "12x", while "007" reads as 7.
std::optional<std::uint64_t> ParseNumber(const std::string& word) {
  std::uint64_t value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (word.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

ParsedOptions Fail(std::string error) {
  return {std::nullopt, std::move(error)};
}

}  // namespace

// The last return is reached only for a value outside the enum's five.
const char* LevelName(Level level) {
  switch (level) {
    case Level::Apprentice:
      return "APPRENTICE";
    case Level::Mage:
      return "MAGE";
    case Level::Wizard:
      return "WIZARD";
    case Level::Coach:
      return "COACH";
    case Level::Computer:
      return "COMPUTER";
  }
  return "APPRENTICE";
}

std::string UsageText() {
  return "usage: dakto-arena tenthou --p1 LEVEL --p2 LEVEL --games N [--seed S]\n"
         "       dakto-arena pokerdice --p1 LEVEL --p2 LEVEL --hands N [--rolls 2|3] [--aces-wild] [--seed "
         "S]\n"
         "       dakto-arena stb --p1 coach|computer --p2 computer --games N [--seed S]\n"
         "LEVEL is apprentice, mage or wizard; --p1 may also be coach, who plays the coach's advice.\n";
}

// The first word names the game; then come option and value pairs in any order, a repeated option
// overwriting the earlier one, and the count option is --hands for pokerdice and --games
// otherwise.
ParsedOptions ParseArenaOptions(const std::vector<std::string>& args) {
  if (args.empty()) return Fail("no game named");
  ArenaOptions options;
  options.game = args[0];
  const bool poker = options.game == "pokerdice";
  if (!poker && options.game != "tenthou" && options.game != "stb")
    return Fail("unknown game '" + options.game + "'");
  const std::string countOption = poker ? "--hands" : "--games";
  bool seenP1 = false;
  bool seenP2 = false;
  bool seenCount = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& option = args[i];
    // --aces-wild takes no value; for the other games it is not matched here and fails below as an
    // unknown option, as --rolls does.
    if (poker && option == "--aces-wild") {
      options.acesWild = true;
      continue;
    }
    const bool takesValue = option == "--p1" || option == "--p2" || option == countOption ||
                            option == "--seed" || (poker && option == "--rolls");
    if (!takesValue) return Fail("unknown option '" + option + "' for " + options.game);
    // An option that is the last word, such as a trailing --seed, has no value.
    if (i + 1 >= args.size()) return Fail(option + " needs a value");
    // The value is consumed so the loop skips it, even if it looks like an option: "--p1 --p2"
    // gives unknown level '--p2'.
    const std::string& value = args[++i];
    if (option == "--p1" || option == "--p2") {
      const bool firstSeat = option == "--p1";
      const std::optional<Level> level = ParseLevel(options.game, firstSeat, value);
      if (!level)
        return Fail("unknown level '" + value + "' for " + option + " (" +
                    LevelChoices(options.game, firstSeat) + ")");
      (option == "--p1" ? options.p1 : options.p2) = *level;
      (option == "--p1" ? seenP1 : seenP2) = true;
    } else if (option == countOption) {
      const std::optional<std::uint64_t> count = ParseNumber(value);
      // "0" fails here, as does any count above kMostGames.
      if (!count || *count < 1 || *count > kMostGames)
        return Fail(countOption + " needs a whole number from 1");
      options.count = *count;
      seenCount = true;
    } else if (option == "--rolls") {
      // Only the exact words "2" and "3"; "03" fails.
      if (value != "2" && value != "3") return Fail("--rolls is 2 or 3");
      options.rolls = value == "2" ? 2 : 3;
    } else {
      const std::optional<std::uint64_t> seed = ParseNumber(value);
      if (!seed) return Fail("--seed needs a whole number from 0");
      options.seed = *seed;
      options.seedGiven = true;
    }
  }
  // Checked after the loop, so the options may come in any order.
  if (!seenP1 || !seenP2) return Fail("both --p1 and --p2 are needed");
  if (!seenCount) return Fail(countOption + " is needed");
  return {options, {}};
}

}  // namespace dakto::arena
