// The coach of Poker Dice: every chance is followed back from the end of the turn over the sets
// of five faces, with each player's choices, the way the levels' own solver works.
#include "games/pokerdice/pokerdice_coach.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

#include "games/pokerdice/pokerdice_levels.h"
#include "games/pokerdice/pokerdice_turn_solver.h"

namespace dakto::pokerdice {
namespace {

using TableKey = std::pair<bool, int>;

// One choice of a player after a roll: a keep number (-1: stand) and its chance.
struct Step {
  int keep = -1;
  double weight = 1;
};
using Steps = std::vector<Step>;
using Policy = std::function<void(int set, int rollsLeft, Steps& out)>;

// A seat's chances of winning and of a tie, by set, for each number of rolls left.
struct Levels {
  std::vector<SetValues> win;
  std::vector<SetValues> tie;
};

// The chances of a whole turn: at the end, those of each set; before, the policy's average.
Levels Follow(int rolls, const Policy& policy, const SetValues& win, const SetValues& tie) {
  Levels levels{{win}, {tie}};
  Steps steps;
  for (int rollsLeft = 1; rollsLeft <= rolls - 1; ++rollsLeft) {
    const SetValues& winAfter = levels.win.back();
    const SetValues& tieAfter = levels.tie.back();
    SetValues w{};
    SetValues t{};
    for (int s = 0; s < kHandSets; ++s) {
      const auto at = static_cast<std::size_t>(s);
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

Policy SolverPolicy(TurnSolver& solver) {
  return [&solver](int set, int rollsLeft, Steps& out) {
    out.push_back({solver.BestKeep(set, rollsLeft), 1});
  };
}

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

void Against(std::int64_t key, bool acesWild, SetValues& win, SetValues& tie) {
  for (int s = 0; s < kHandSets; ++s) {
    const std::int64_t mine = SetKey(s, acesWild);
    win[static_cast<std::size_t>(s)] = mine > key ? 1 : 0;
    tie[static_cast<std::size_t>(s)] = mine == key ? 1 : 0;
  }
}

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
      found = byKey.emplace(key, TurnOutcome(rolls, Follow(rolls, SolverPolicy(solver), win, tie))).first;
    }
    replies.win[static_cast<std::size_t>(s)] = found->second.win;
    replies.tie[static_cast<std::size_t>(s)] = found->second.tie;
  }
  return true;
}

// The APPRENTICE plays its turn without looking at the hand to beat.
Replies MakeApprenticeReplies(bool acesWild, int rolls) {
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

// A turn's chances followed from the sets asked about only, each worked out once.
class Follower {
 public:
  Follower(int rolls, Policy policy, const SetValues& win, const SetValues& tie)
      : policy_(std::move(policy)),
        win_(win),
        tie_(tie),
        memo_(static_cast<std::size_t>(rolls)),
        known_(static_cast<std::size_t>(rolls)) {}

  Outcome At(int set, int rollsLeft) {
    const auto s = static_cast<std::size_t>(set);
    if (rollsLeft <= 0) return {win_[s], tie_[s]};
    const auto r = static_cast<std::size_t>(rollsLeft);
    if (known_[r][s]) return memo_[r][s];
    Steps steps;
    policy_(set, rollsLeft, steps);
    Outcome outcome;
    for (const Step& step : steps) {
      const Outcome part = Choose(set, step.keep, rollsLeft);
      outcome.win += step.weight * part.win;
      outcome.tie += step.weight * part.tie;
    }
    known_[r][s] = true;
    memo_[r][s] = outcome;
    return outcome;
  }
  // Standing on `set` (keep -1), or keeping `keep` and rolling the rest.
  Outcome Choose(int set, int keep, int rollsLeft) {
    if (keep < 0 || rollsLeft < 1) return At(set, 0);
    Outcome outcome;
    for (const auto& [end, chance] : KeepOutcomes(keep)) {
      const Outcome after = At(end, rollsLeft - 1);
      outcome.win += chance * after.win;
      outcome.tie += chance * after.tie;
    }
    return outcome;
  }
  Outcome TurnStart(int rolls) {
    Outcome outcome;
    for (int s = 0; s < kHandSets; ++s) {
      const Outcome after = At(s, rolls - 1);
      outcome.win += SetProbability(s) * after.win;
      outcome.tie += SetProbability(s) * after.tie;
    }
    return outcome;
  }

 private:
  Policy policy_;
  SetValues win_;
  SetValues tie_;
  std::vector<std::array<Outcome, kHandSets>> memo_;
  std::vector<std::array<bool, kHandSets>> known_;
};

// The questions of one hand meet the same solves again and again: the last ones are kept.
enum class Plays { AgainstHand, MageFirst, WizardFirst };

using SolverKey = std::tuple<Plays, bool, int, std::int64_t>;
std::map<SolverKey, std::unique_ptr<TurnSolver>>& Solvers() {
  static std::map<SolverKey, std::unique_ptr<TurnSolver>> solvers;
  return solvers;
}

TurnSolver& SolverFor(Plays plays, bool acesWild, int rolls, std::int64_t keyToBeat) {
  using Key = SolverKey;
  auto& solvers = Solvers();
  const Key key{plays, acesWild, rolls, plays == Plays::AgainstHand ? keyToBeat : 0};
  auto found = solvers.find(key);
  if (found != solvers.end()) return *found->second;
  if (solvers.size() >= 64) solvers.clear();
  SetValues values = plays == Plays::AgainstHand ? ValuesAgainst(keyToBeat, acesWild)
                     : plays == Plays::MageFirst ? MageFirstEndValues(acesWild, rolls)
                                                 : WizardFirstEndValues(acesWild, rolls);
  return *solvers.emplace(key, std::make_unique<TurnSolver>(values)).first->second;
}

// Every question to the coach runs alone: the solves above are shared.
std::mutex& QuestionMutex() {
  static std::mutex mutex;
  return mutex;
}

int Rolls(const CoachView& view) {
  return view.rolls == 2 ? 2 : 3;
}

SeatPlayer Other(const CoachView& view) {
  return view.seats[view.mover == 1 ? 2 : 1];
}

// The seat on turn's chances of winning and of a tie when its turn ends on each set.
void EndChances(const CoachView& view, SetValues& win, SetValues& tie) {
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

// The seat on turn playing best against the other seat.
TurnSolver& BestSolver(const CoachView& view) {
  if (view.handToBeat != nullptr)
    return SolverFor(Plays::AgainstHand, view.acesWild, Rolls(view), HandKey(*view.handToBeat));
  return SolverFor(Other(view) == SeatPlayer::Apprentice ? Plays::MageFirst : Plays::WizardFirst,
                   view.acesWild, Rolls(view), 0);
}

// The seat on turn's player, when its play is a solve.
TurnSolver& OwnSolver(const CoachView& view) {
  const SeatPlayer seat = view.seats[view.mover];
  if (view.handToBeat == nullptr && seat == SeatPlayer::Mage)
    return SolverFor(Plays::MageFirst, view.acesWild, Rolls(view), 0);
  if (view.handToBeat == nullptr && seat == SeatPlayer::Wizard)
    return SolverFor(Plays::WizardFirst, view.acesWild, Rolls(view), 0);
  return BestSolver(view);
}

Follower FollowerOf(const CoachView& view, Policy policy) {
  SetValues win{};
  SetValues tie{};
  EndChances(view, win, tie);
  return Follower(Rolls(view), std::move(policy), win, tie);
}

// The set on the table, or -1 when the seat on turn has no five rolled dice.
int SetOnTable(const CoachView& view) {
  if (!view.rolled) return -1;
  const FaceCounts counts = CountFaces(view.dice);
  int dice = 0;
  for (int face = 1; face <= 6; ++face) dice += counts[face];
  return dice == 5 ? SetIndex(counts) : -1;
}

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

HandChances ChancesNow(const CoachView& view) {
  const std::lock_guard<std::mutex> lock(QuestionMutex());
  const int rolls = Rolls(view);
  Follower follower = FollowerOf(view, view.seats[view.mover] == SeatPlayer::Apprentice
                                           ? ApprenticePolicy(view.acesWild, rolls)
                                           : SolverPolicy(OwnSolver(view)));
  const int set = SetOnTable(view);
  const Outcome outcome =
      set < 0 ? follower.TurnStart(rolls) : follower.At(set, std::clamp(view.rollsLeft, 0, rolls - 1));
  if (view.mover == 1) return {outcome.win, outcome.Lose(), outcome.tie};
  return {outcome.Lose(), outcome.win, outcome.tie};
}

Advice Advise(const CoachView& view) {
  const std::lock_guard<std::mutex> lock(QuestionMutex());
  Advice advice;
  const int set = SetOnTable(view);
  const int rollsLeft = std::clamp(view.rollsLeft, 0, Rolls(view) - 1);
  TurnSolver& solver = BestSolver(view);
  Follower follower = FollowerOf(view, SolverPolicy(solver));
  if (set < 0) {
    advice.roll = true;
    advice.bestOutcome = follower.TurnStart(Rolls(view));
    return advice;
  }
  const int best = solver.BestKeep(set, rollsLeft);
  advice.best = DecisionFor(view.dice, best);
  advice.bestOutcome = follower.Choose(set, best, rollsLeft);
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
  advice.otherOutcome = follower.Choose(set, other, rollsLeft);
  return advice;
}

namespace {

// The keep that throwing `discard` again leaves, or -1 for standing.
int KeepLeft(const CoachView& view, const std::array<bool, 6>& discard, int rollsLeft) {
  FaceCounts kept{};
  int size = 0;
  for (int i = 1; i <= 5; ++i) {
    if (!discard[i]) {
      ++kept[view.dice[i]];
      ++size;
    }
  }
  return size == 5 || rollsLeft < 1 ? -1 : KeepNumber(kept);
}

}  // namespace

Outcome OutcomeOfChoice(const CoachView& view, const std::array<bool, 6>& discard) {
  return JudgeChoice(view, discard).made;
}

Judgement JudgeChoice(const CoachView& view, const std::array<bool, 6>& discard) {
  const std::lock_guard<std::mutex> lock(QuestionMutex());
  const int set = SetOnTable(view);
  if (set < 0) return {};
  TurnSolver& solver = BestSolver(view);
  Follower follower = FollowerOf(view, SolverPolicy(solver));
  const int rollsLeft = std::clamp(view.rollsLeft, 0, Rolls(view) - 1);
  return {follower.Choose(set, solver.BestKeep(set, rollsLeft), rollsLeft),
          follower.Choose(set, KeepLeft(view, discard, rollsLeft), rollsLeft)};
}

void ForgetCoachSolves() {
  const std::lock_guard<std::mutex> lock(QuestionMutex());
  Solvers().clear();
}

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
