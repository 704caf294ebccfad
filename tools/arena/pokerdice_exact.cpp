// Exact worth of a hand between two levels: the first player's spread of end hands, each met
// by the second player's exact chances against it.
#include "tools/arena/pokerdice_exact.h"

#include <algorithm>

#include "games/pokerdice/pokerdice_levels.h"
#include "shell/preferences.h"

namespace dakto::arena {

using namespace pokerdice;

SeatPlayer CoachSeatOf(Level level) {
  switch (level) {
    case Level::Apprentice:
      return SeatPlayer::Apprentice;
    case Level::Mage:
      return SeatPlayer::Mage;
    case Level::Wizard:
      return SeatPlayer::Wizard;
    default:
      return SeatPlayer::Person;
  }
}

std::unique_ptr<Strategy> PokerStrategyFor(Level level, Level opponent) {
  if (level == Level::Coach) return std::make_unique<CoachStrategy>(CoachSeatOf(opponent));
  PreferencesBlock prefs;
  prefs.PokerVsApprentice = level == Level::Apprentice;
  prefs.PokerVsMage = level == Level::Mage;
  prefs.PokerVsWizard = level == Level::Wizard;
  return StrategyFor(prefs);
}

namespace {

// The second player's P(win) - P(lose) against each end hand of the first.
SetValues SecondPlayerReplies(Level second, bool acesWild, int rolls) {
  if (second != Level::Apprentice) return BestReplyValues(acesWild, rolls);
  // The APPRENTICE plays without looking at the hand to beat.
  const SetValues& ends = ApprenticeEndChances(acesWild, rolls);
  SetValues replies{};
  for (int s = 0; s < kHandSets; ++s) {
    double value = 0;
    for (int x = 0; x < kHandSets; ++x) {
      const std::int64_t mine = SetKey(x, acesWild);
      const std::int64_t theirs = SetKey(s, acesWild);
      value += ends[static_cast<std::size_t>(x)] * (mine > theirs ? 1.0 : mine < theirs ? -1.0 : 0.0);
    }
    replies[static_cast<std::size_t>(s)] = value;
  }
  return replies;
}

}  // namespace

double ExactFirstPlayerGain(Level first, Level second, bool acesWild, int rolls) {
  const std::unique_ptr<Strategy> strategy = PokerStrategyFor(first, second);
  const SetValues ends =
      EndChances(rolls, [&](const std::array<std::int32_t, 6>& dice, int rollsLeft, ChoiceChances& out) {
        StrategyChoices(*strategy, dice, rollsLeft, acesWild, rolls, out);
      });
  const SetValues replies = SecondPlayerReplies(second, acesWild, rolls);
  double gain = 0;
  for (int s = 0; s < kHandSets; ++s) {
    gain -= ends[static_cast<std::size_t>(s)] * replies[static_cast<std::size_t>(s)];
  }
  return gain;
}

}  // namespace dakto::arena
