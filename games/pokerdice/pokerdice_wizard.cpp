// The WIZARD: the best play there is, playing second against the hand it sees and playing first
// against a second player who will do the same.
#include <map>
#include <mutex>

#include "games/pokerdice/pokerdice_levels.h"

namespace dakto::pokerdice {
namespace {

// One table per aces setting and number of rolls, made on first use (a few milliseconds) and
// kept for the whole run.
using TableKey = std::pair<bool, int>;

const SetValues& MakeOnce(std::map<TableKey, SetValues>& tables, TableKey key, SetValues (*make)(bool, int)) {
  // Recursive: the WIZARD's table is made from the reply table.
  static std::recursive_mutex mutex;
  const std::lock_guard<std::recursive_mutex> lock(mutex);
  auto found = tables.find(key);
  if (found == tables.end()) found = tables.emplace(key, make(key.first, key.second)).first;
  return found->second;
}

SetValues MakeBestReplyValues(bool acesWild, int rolls) {
  // Hands that tie with each other are worth the same to the reply: solve each hand once.
  std::map<std::int64_t, double> replyToKey;
  SetValues values{};
  for (int s = 0; s < kHandSets; ++s) {
    const std::int64_t key = SetKey(s, acesWild);
    auto found = replyToKey.find(key);
    if (found == replyToKey.end()) {
      TurnSolver reply(ValuesAgainst(key, acesWild));
      found = replyToKey.emplace(key, reply.TurnValue(rolls)).first;
    }
    values[static_cast<std::size_t>(s)] = found->second;
  }
  return values;
}

SetValues MakeWizardFirstEndValues(bool acesWild, int rolls) {
  SetValues values = BestReplyValues(acesWild, rolls);
  for (double& value : values) value = -value;
  return values;
}

}  // namespace

const SetValues& BestReplyValues(bool acesWild, int rolls) {
  static std::map<TableKey, SetValues> tables;
  return MakeOnce(tables, {acesWild, rolls}, &MakeBestReplyValues);
}

const SetValues& WizardFirstEndValues(bool acesWild, int rolls) {
  static std::map<TableKey, SetValues> tables;
  return MakeOnce(tables, {acesWild, rolls}, &MakeWizardFirstEndValues);
}

Decision BestDecision(const TurnView& view, const SetValues& endValues) {
  const FaceCounts counts = CountFaces(view.dice);
  int dice = 0;
  for (int face = 1; face <= 6; ++face) dice += counts[face];
  // Only five rolled dice make a hand to play on; anything else stands.
  if (dice != 5) return {};
  TurnSolver solver(endValues);
  const TurnChoice choice = solver.Best(SetIndex(CountFaces(view.dice)), view.rollsLeft);
  Decision decision;
  decision.discard = DiscardsFor(view.dice, choice);
  return decision;
}

void WizardStrategy::Prepare(bool acesWild, int rolls) {
  WizardFirstEndValues(acesWild, rolls);
}

Decision WizardStrategy::Decide(const TurnView& view, const RandomDraw& /*random*/) {
  if (view.handToBeat != nullptr) {
    return BestDecision(view, ValuesAgainst(HandKey(*view.handToBeat), view.acesWild));
  }
  return BestDecision(view, WizardFirstEndValues(view.acesWild, RollsOf(view)));
}

}  // namespace dakto::pokerdice
