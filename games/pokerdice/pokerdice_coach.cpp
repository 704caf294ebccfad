// The coach of Poker Dice: every chance is followed back from the end of the turn over the sets
// of five faces, with each player's choices, the way the levels' own solver works.
#include "games/pokerdice/pokerdice_coach.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "games/pokerdice/pokerdice_levels.h"
#include "games/pokerdice/pokerdice_turn_solver.h"

namespace dakto::pokerdice {
namespace {

using TableKey = std::pair<bool, int>;

// One choice of a player after a roll: a keep number (-1: stand) and its chance.
struct Step {
  // keep -1 is a stand. Any other keep is a keep number that KeepAverage reads. weight is the
  // chance that this choice is made; a solver's single choice has weight 1.
  int keep = -1;
  double weight = 1;
};
using Steps = std::vector<Step>;
using Policy = std::function<void(int set, int rollsLeft, Steps& out)>;

// A seat's chances of winning and of a tie, by set, for each number of rolls left.
struct Levels {
  // Index r holds the chances with r rolls left. Index 0 is the end of the turn.
  std::vector<SetValues> win;
  std::vector<SetValues> tie;
};

// The chances of a whole turn: at the end, those of each set; before, the policy's average.
Levels Follow(int rolls, const Policy& policy, const SetValues& win, const SetValues& tie) {
  // Level 0 is the given end chances. Each later level sums, over the policy's steps for every
  // set, weight times either the set's end chance (standing ends the turn whatever rolls remain)
  // or the keep's average over the level below. With 3 rolls the levels are 0, 1 and 2, where 2 is
  // just after the first roll. The weights of one set's steps should add up to 1 for the sums to
  // be chances.
  Levels levels{{win}, {tie}};
  Steps steps;
  for (int rollsLeft = 1; rollsLeft <= rolls - 1; ++rollsLeft) {
    const SetValues& winAfter = levels.win.back();
    const SetValues& tieAfter = levels.tie.back();
    SetValues w{};
    SetValues t{};
    for (int s = 0; s < kHandSets; ++s) {
      const auto at = static_cast<std::size_t>(s);
      // steps is emptied for each set and refilled by the policy, so one vector serves every set.
      steps.clear();
      policy(s, rollsLeft, steps);
      for (const Step& step : steps) {
        w[at] += step.weight * (step.keep < 0 ? win[at] : KeepAverage(step.keep, winAfter));
        t[at] += step.weight * (step.keep < 0 ? tie[at] : KeepAverage(step.keep, tieAfter));
      }
    }
    levels.win.push_back(w);
    levels.tie.push_back(t);
  }
  return levels;
}

// The policy is one step of weight 1 at the solver's best keep. The lambda holds the solver by
// reference, so the solver must outlive every call of the policy.
Policy SolverPolicy(TurnSolver& solver) {
  return [&solver](int set, int rollsLeft, Steps& out) {
    out.push_back({solver.BestKeep(set, rollsLeft), 1});
  };
}

// The table is built under the lock the first time its key is asked for, so other callers wait
// until it is done. std::map keeps references valid across later insertions, so the returned
// reference lasts as long as the map.
template <typename Table>
const Table& Cached(std::map<TableKey, Table>& tables, std::mutex& mutex, TableKey key,
                    Table (*make)(bool, int)) {
  const std::lock_guard<std::mutex> lock(mutex);
  auto found = tables.find(key);
  if (found == tables.end()) found = tables.emplace(key, make(key.first, key.second)).first;
  return found->second;
}

// The APPRENTICE's choices, by rolls left and set.
using ChoiceTable = std::vector<std::vector<Steps>>;

// For each rollsLeft from 1 to rolls - 1 and each set of five faces, StrategyChoices lists the
// APPRENTICE's discards with their chances, for example a straight broken half the time. Each
// discard becomes the keep number of the faces left. Index 0 stays empty because no choice is made
// at the end.
ChoiceTable MakeApprenticeChoices(bool acesWild, int rolls) {
  ApprenticeStrategy apprentice;
  ChoiceTable table(static_cast<std::size_t>(rolls));
  ChoiceChances choices;
  for (int rollsLeft = 1; rollsLeft < rolls; ++rollsLeft) {
    auto& level = table[static_cast<std::size_t>(rollsLeft)];
    level.resize(kHandSets);
    for (int s = 0; s < kHandSets; ++s) {
      const std::array<std::int32_t, 6> dice = SetDice(s);
      choices.clear();
      StrategyChoices(apprentice, dice, rollsLeft, acesWild, rolls, choices);
      for (const auto& [discard, chance] : choices) {
        FaceCounts kept{};
        int size = 0;
        for (int i = 1; i <= 5; ++i) {
          if (!discard[i]) {
            ++kept[dice[i]];
            ++size;
          }
        }
        // Keeping all five dice is a stand.
        level[static_cast<std::size_t>(s)].push_back({size == 5 ? -1 : KeepNumber(kept), chance});
      }
    }
  }
  return table;
}

const ChoiceTable& ApprenticeChoices(bool acesWild, int rolls) {
  static std::map<TableKey, ChoiceTable> tables;
  static std::mutex mutex;
  return Cached(tables, mutex, {acesWild, rolls}, &MakeApprenticeChoices);
}

// The lambda refers to the cached table, which lives in a static map and outlasts the policy.
Policy ApprenticePolicy(bool acesWild, int rolls) {
  const ChoiceTable& table = ApprenticeChoices(acesWild, rolls);
  return [&table](int set, int rollsLeft, Steps& out) {
    const Steps& steps = table[static_cast<std::size_t>(rollsLeft)][static_cast<std::size_t>(set)];
    out.insert(out.end(), steps.begin(), steps.end());
  };
}

// The second player's chances of winning and of a tie against each hand the first ends with.
struct Replies {
  SetValues win{};
  SetValues tie{};
};

// Gives 1 for a win wherever the set's hand key is above `key`, and 1 for a tie where it equals
// it; everywhere else the value is 0.
void Against(std::int64_t key, bool acesWild, SetValues& win, SetValues& tie) {
  for (int s = 0; s < kHandSets; ++s) {
    const std::int64_t mine = SetKey(s, acesWild);
    win[static_cast<std::size_t>(s)] = mine > key ? 1 : 0;
    tie[static_cast<std::size_t>(s)] = mine == key ? 1 : 0;
  }
}

// Sums the level for rolls - 1 rolls left, the one just after the first roll, weighted by each
// set's chance of being that first roll.
Outcome TurnOutcome(int rolls, const Levels& levels) {
  Outcome outcome;
  const auto last = static_cast<std::size_t>(rolls - 1);
  for (int s = 0; s < kHandSets; ++s) {
    outcome.win += SetProbability(s) * levels.win[last][static_cast<std::size_t>(s)];
    outcome.tie += SetProbability(s) * levels.tie[last][static_cast<std::size_t>(s)];
  }
  return outcome;
}

// A second player who sees the hand to beat and plays best to beat it: the MAGE, the WIZARD,
// and a person as the coach advises. False when stopped before the end.
bool MakeBestReplies(bool acesWild, int rolls, Replies& replies, const std::atomic<bool>* stop) {
  // Sets with equal keys share one solve and one outcome. stop is checked before each set.
  std::map<std::int64_t, Outcome> byKey;  // hands that tie are met the same way
  SetValues win{};
  SetValues tie{};
  for (int s = 0; s < kHandSets; ++s) {
    if (stop != nullptr && stop->load()) return false;
    const std::int64_t key = SetKey(s, acesWild);
    auto found = byKey.find(key);
    if (found == byKey.end()) {
      TurnSolver solver(ValuesAgainst(key, acesWild));
      Against(key, acesWild, win, tie);
      // The second player's solver plays for ValuesAgainst(key). Following its keeps under the win
      // and tie marks against key gives that player's chances of beating or tying the hand.
      found = byKey.emplace(key, TurnOutcome(rolls, Follow(rolls, SolverPolicy(solver), win, tie))).first;
    }
    replies.win[static_cast<std::size_t>(s)] = found->second.win;
    replies.tie[static_cast<std::size_t>(s)] = found->second.tie;
  }
  return true;
}

// The APPRENTICE plays its turn without looking at the hand to beat.
Replies MakeApprenticeReplies(bool acesWild, int rolls) {
  // ends[x] is the chance that the APPRENTICE finishes on set x. Against set s, it wins with every
  // x whose key is higher and ties with every equal one.
  const SetValues& ends = ApprenticeEndChances(acesWild, rolls);
  Replies replies;
  for (int s = 0; s < kHandSets; ++s) {
    const std::int64_t theirs = SetKey(s, acesWild);
    for (int x = 0; x < kHandSets; ++x) {
      const std::int64_t mine = SetKey(x, acesWild);
      const double chance = ends[static_cast<std::size_t>(x)];
      if (mine > theirs) replies.win[static_cast<std::size_t>(s)] += chance;
      if (mine == theirs) replies.tie[static_cast<std::size_t>(s)] += chance;
    }
  }
  return replies;
}

std::map<TableKey, Replies>& BestReplyTables() {
  static std::map<TableKey, Replies> tables;
  return tables;
}
std::mutex& BestReplyMutex() {
  static std::mutex mutex;
  return mutex;
}

// Null only when stopped before the table was made.
const Replies* BestReplies(bool acesWild, int rolls, const std::atomic<bool>* stop = nullptr) {
  // The lookup and the build happen under a single lock. A stopped build stores nothing, so a
  // later call builds the table from the start.
  const std::lock_guard<std::mutex> lock(BestReplyMutex());
  auto found = BestReplyTables().find({acesWild, rolls});
  if (found != BestReplyTables().end()) return &found->second;
  Replies replies;
  if (!MakeBestReplies(acesWild, rolls, replies, stop)) return nullptr;
  return &BestReplyTables().emplace(TableKey{acesWild, rolls}, replies).first->second;
}

const Replies& ApprenticeReplies(bool acesWild, int rolls) {
  static std::map<TableKey, Replies> tables;
  static std::mutex mutex;
  return Cached(tables, mutex, {acesWild, rolls}, &MakeApprenticeReplies);
}

// Any count of rolls other than 2 is taken as 3.
int Rolls(const CoachView& view) {
  return view.rolls == 2 ? 2 : 3;
}

// Seats are numbered 1 and 2. The mover's opponent sits in the other one.
SeatPlayer Other(const CoachView& view) {
  return view.seats[view.mover == 1 ? 2 : 1];
}

// The seat on turn's chances of winning and of a tie when its turn ends on each set.
void EndChances(const CoachView& view, SetValues& win, SetValues& tie) {
  // With a hand to beat, the seat on turn is second and just has to top it. Otherwise it goes
  // first: it wins on a set when the reply neither wins nor ties. Here BestReplies has no stop, so
  // it never returns null.
  if (view.handToBeat != nullptr) {
    Against(HandKey(*view.handToBeat), view.acesWild, win, tie);
    return;
  }
  const Replies& replies = Other(view) == SeatPlayer::Apprentice
                               ? ApprenticeReplies(view.acesWild, Rolls(view))
                               : *BestReplies(view.acesWild, Rolls(view));
  for (std::size_t s = 0; s < kHandSets; ++s) {
    win[s] = 1 - replies.win[s] - replies.tie[s];
    tie[s] = replies.tie[s];
  }
}

// What the seat on turn plays for when it plays best against the other seat.
SetValues BestEndValues(const CoachView& view) {
  if (view.handToBeat != nullptr) return ValuesAgainst(HandKey(*view.handToBeat), view.acesWild);
  if (Other(view) == SeatPlayer::Apprentice) return MageFirstEndValues(view.acesWild, Rolls(view));
  return WizardFirstEndValues(view.acesWild, Rolls(view));
}

// What the seat on turn's player plays for, when that is a solve.
SetValues OwnEndValues(const CoachView& view) {
  // A MAGE or WIZARD going first plays for its own level's values. Everyone else, including any
  // second player, plays best.
  const SeatPlayer seat = view.seats[view.mover];
  if (view.handToBeat == nullptr && seat == SeatPlayer::Mage)
    return MageFirstEndValues(view.acesWild, Rolls(view));
  if (view.handToBeat == nullptr && seat == SeatPlayer::Wizard)
    return WizardFirstEndValues(view.acesWild, Rolls(view));
  return BestEndValues(view);
}

// The set on the table, or -1 when the seat on turn has no five rolled dice.
int SetOnTable(const CoachView& view) {
  // Sums the face counts 1 to 6 so that a hand short of five dice gives -1.
  if (!view.rolled) return -1;
  const FaceCounts counts = CountFaces(view.dice);
  int dice = 0;
  for (int face = 1; face <= 6; ++face) dice += counts[face];
  return dice == 5 ? SetIndex(counts) : -1;
}

// With no set on the table, this is the whole turn's chance before the first roll. Otherwise
// rollsLeft is clamped into the levels, so rollsLeft 5 with 3 rolls reads level 2.
Outcome OutcomeFrom(const CoachView& view, const Levels& levels) {
  const int set = SetOnTable(view);
  if (set < 0) return TurnOutcome(Rolls(view), levels);
  const auto r = static_cast<std::size_t>(std::clamp(view.rollsLeft, 0, Rolls(view) - 1));
  return {levels.win[r][static_cast<std::size_t>(set)], levels.tie[r][static_cast<std::size_t>(set)]};
}

// A stand reads the end chances. A keep averages over the level with one roll fewer, so it needs
// rollsLeft >= 1.
Outcome KeepOutcome(int set, int keep, int rollsLeft, const Levels& levels) {
  if (keep < 0) {
    return {levels.win[0][static_cast<std::size_t>(set)], levels.tie[0][static_cast<std::size_t>(set)]};
  }
  const auto after = static_cast<std::size_t>(rollsLeft - 1);
  return {KeepAverage(keep, levels.win[after]), KeepAverage(keep, levels.tie[after])};
}

// An empty Decision, with no dice discarded, stands. A keep number is turned back into discard
// marks on these particular dice.
Decision DecisionFor(const std::array<std::int32_t, 6>& dice, int keep) {
  Decision decision;
  if (keep < 0) return decision;
  TurnChoice choice;
  choice.stand = false;
  choice.keep = KeepCounts(keep);
  decision.discard = DiscardsFor(dice, choice);
  return decision;
}

}  // namespace

// The mover's chances come from following the APPRENTICE's own choice table, or else a solver's
// keeps, under the true end chances. The result is then put in seat order: seat 1's win first,
// then seat 2's, then the tie.
HandChances ChancesNow(const CoachView& view) {
  SetValues win{};
  SetValues tie{};
  EndChances(view, win, tie);
  const int rolls = Rolls(view);
  Outcome outcome;
  if (view.seats[view.mover] == SeatPlayer::Apprentice) {
    outcome = OutcomeFrom(view, Follow(rolls, ApprenticePolicy(view.acesWild, rolls), win, tie));
  } else {
    TurnSolver solver(OwnEndValues(view));
    outcome = OutcomeFrom(view, Follow(rolls, SolverPolicy(solver), win, tie));
  }
  if (view.mover == 1) return {outcome.win, outcome.Lose(), outcome.tie};
  return {outcome.Lose(), outcome.win, outcome.tie};
}

// The solver chooses the keep, and the levels measure its real chances. When the best move is to
// stand and rolls remain, other is the keep the solver values highest, shown as the alternative.
// When the best move is a keep, other stays -1, so the alternative is standing.
Advice Advise(const CoachView& view) {
  Advice advice;
  const int set = SetOnTable(view);
  const int rolls = Rolls(view);
  const int rollsLeft = std::clamp(view.rollsLeft, 0, rolls - 1);
  if (set < 0) return advice;
  SetValues win{};
  SetValues tie{};
  EndChances(view, win, tie);
  TurnSolver solver(BestEndValues(view));
  const Levels levels = Follow(rolls, SolverPolicy(solver), win, tie);
  const int best = solver.BestKeep(set, rollsLeft);
  advice.best = DecisionFor(view.dice, best);
  advice.bestOutcome = KeepOutcome(set, best, rollsLeft, levels);
  int other = -1;
  if (best < 0 && rollsLeft >= 1) {
    double otherValue = 0;
    for (int keep : KeepsWithin(set)) {
      const double value = KeepAverage(keep, solver.Values(rollsLeft - 1));
      if (other < 0 || value > otherValue) {
        other = keep;
        otherValue = value;
      }
    }
  }
  advice.other = DecisionFor(view.dice, other);
  advice.otherOutcome = KeepOutcome(set, other, rollsLeft, levels);
  return advice;
}

// The player's own discard is scored against best play for the rest of the turn. Keeping all five,
// or having no roll left, counts as a stand.
Outcome OutcomeOfChoice(const CoachView& view, const std::array<bool, 6>& discard) {
  const int set = SetOnTable(view);
  const int rolls = Rolls(view);
  if (set < 0) return {};
  SetValues win{};
  SetValues tie{};
  EndChances(view, win, tie);
  TurnSolver solver(BestEndValues(view));
  const Levels levels = Follow(rolls, SolverPolicy(solver), win, tie);
  FaceCounts kept{};
  int size = 0;
  for (int i = 1; i <= 5; ++i) {
    if (!discard[i]) {
      ++kept[view.dice[i]];
      ++size;
    }
  }
  const int rollsLeft = std::clamp(view.rollsLeft, 0, rolls - 1);
  const int keep = size == 5 || rollsLeft < 1 ? -1 : KeepNumber(kept);
  return KeepOutcome(set, keep, rollsLeft, levels);
}

// Builds the caches in this order and checks stop before each. BestReplies comes last and is
// passed stop, so it can also halt part way through its own build.
void PrepareCoach(bool acesWild, int rolls, const std::atomic<bool>* stop) {
  rolls = rolls == 2 ? 2 : 3;
  const auto stopped = [stop] { return stop != nullptr && stop->load(); };
  for (void (*make)(bool, int) :
       {+[](bool w, int r) { ApprenticeChoices(w, r); }, +[](bool w, int r) { ApprenticeReplies(w, r); },
        +[](bool w, int r) { MageFirstEndValues(w, r); },
        +[](bool w, int r) { WizardFirstEndValues(w, r); }}) {
    if (stopped()) return;
    make(acesWild, rolls);
  }
  if (!stopped()) BestReplies(acesWild, rolls, stop);
}

// The turn is seen as seat 1 playing against opponent_ in seat 2, and the coach's best choice is
// what gets played.
Decision CoachStrategy::Decide(const TurnView& turn, const RandomDraw& /*random*/) {
  CoachView view;
  view.acesWild = turn.acesWild;
  view.rolls = RollsOf(turn);
  view.seats = {SeatPlayer::Person, SeatPlayer::Person, opponent_};
  view.mover = 1;
  view.rolled = true;
  view.dice = turn.dice;
  view.rollsLeft = turn.rollsLeft;
  view.handToBeat = turn.handToBeat;
  return Advise(view).best;
}

}  // namespace dakto::pokerdice
