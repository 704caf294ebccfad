// The MAGE: plays its own dice exactly, against the hand it sees when it plays second, and when
// it plays first against a typical player, who ends with the APPRENTICE's spread of hands.
#include <algorithm>
#include <map>
#include <mutex>

#include "games/pokerdice/pokerdice_levels.h"

namespace dakto::pokerdice {
namespace {

// The chance of each set of five faces the APPRENTICE finishes its turn on: EndChances follows
// every choice StrategyChoices returns, each weighted by its chance.
SetValues MakeApprenticeEndChances(bool acesWild, int rolls) {
  ApprenticeStrategy apprentice;
  return EndChances(rolls, [&](const std::array<std::int32_t, 6>& dice, int rollsLeft, ChoiceChances& out) {
    StrategyChoices(apprentice, dice, rollsLeft, acesWild, rolls, out);
  });
}

// Value of ending the first turn on set s against a typical player. Each other set adds its chance
// times +1 if s has the higher key, -1 if it has the lower key and 0 on a tie. If the typical
// player ends below s 60% of the time and above s 30% of the time, the value is 0.3.
SetValues MakeMageFirstEndValues(bool acesWild, int rolls) {
  const SetValues& typical = ApprenticeEndChances(acesWild, rolls);
  SetValues values{};
  for (int s = 0; s < kHandSets; ++s) {
    const std::int64_t key = SetKey(s, acesWild);
    double value = 0;
    for (int other = 0; other < kHandSets; ++other) {
      const std::int64_t otherKey = SetKey(other, acesWild);
      const double sign = key > otherKey ? 1.0 : key < otherKey ? -1.0 : 0.0;
      value += typical[static_cast<std::size_t>(other)] * sign;
    }
    values[static_cast<std::size_t>(s)] = value;
  }
  return values;
}

// Builds each (aces, rolls) table once and keeps it; std::map nodes never move, so the returned
// reference stays valid. There is one mutex for every table, and it is recursive because building
// the MAGE table calls ApprenticeEndChances, which locks the same mutex again on the same thread.
const SetValues& Cached(std::map<std::pair<bool, int>, SetValues>& tables, bool acesWild, int rolls,
                        SetValues (*make)(bool, int)) {
  static std::recursive_mutex mutex;
  const std::lock_guard<std::recursive_mutex> lock(mutex);
  auto found = tables.find({acesWild, rolls});
  if (found == tables.end()) found = tables.emplace(std::pair{acesWild, rolls}, make(acesWild, rolls)).first;
  return found->second;
}

}  // namespace

const SetValues& ApprenticeEndChances(bool acesWild, int rolls) {
  static std::map<std::pair<bool, int>, SetValues> tables;
  return Cached(tables, acesWild, rolls, &MakeApprenticeEndChances);
}

// Feeds draws 0 to 19 to Decide in turn. If the first call asks for no number, its one decision
// gets chance 1. Otherwise each draw adds 1/20 to the matching discard set: five draws discarding
// die 1 and fifteen standing give 0.25 and 0.75.
void StrategyChoices(Strategy& strategy, const std::array<std::int32_t, 6>& dice, int rollsLeft,
                     bool acesWild, int rolls, ChoiceChances& out) {
  TurnView view;
  view.dice = dice;
  view.rollsLeft = rollsLeft;
  view.acesWild = acesWild;
  view.numberOfRolls = rolls;
  // A level that draws a number 1 to 20 draws at most one per choice: when it draws one, try each.
  for (std::uint32_t draw = 0; draw < 20; ++draw) {
    bool drew = false;
    const Decision decision = strategy.Decide(view, [&] {
      drew = true;
      return draw;
    });
    if (draw == 0 && !drew) {
      out.push_back({decision.discard, 1.0});
      return;
    }
    auto same =
        std::find_if(out.begin(), out.end(), [&](const auto& c) { return c.first == decision.discard; });
    if (same == out.end()) {
      out.push_back({decision.discard, 1.0 / 20});
    } else {
      same->second += 1.0 / 20;
    }
  }
}

const SetValues& MageFirstEndValues(bool acesWild, int rolls) {
  static std::map<std::pair<bool, int>, SetValues> tables;
  return Cached(tables, acesWild, rolls, &MakeMageFirstEndValues);
}

// Builds the MAGE table, and through it the APPRENTICE table, before the turn begins.
void MageStrategy::Prepare(bool acesWild, int rolls) {
  MageFirstEndValues(acesWild, rolls);
}

// Playing second, the MAGE values each end against the hand it sees; playing first, it uses its
// cached first-turn table.
Decision MageStrategy::Decide(const TurnView& view, const RandomDraw& /*random*/) {
  if (view.handToBeat != nullptr) {
    return BestDecision(view, ValuesAgainst(HandKey(*view.handToBeat), view.acesWild));
  }
  return BestDecision(view, MageFirstEndValues(view.acesWild, RollsOf(view)));
}

}  // namespace dakto::pokerdice
