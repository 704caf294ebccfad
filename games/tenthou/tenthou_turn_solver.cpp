// 10,000: the exact solve of one turn, from the highest turn score down to the first roll.
#include "games/tenthou/tenthou_turn_solver.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

namespace dakto::tenthou {

namespace {

constexpr int kTripleSteps[7] = {0, 20, 4, 6, 8, 10, 12};  // 111 is 1000, 222 is 200, ...
constexpr int kTriplePane[7] = {0, kTriple1, kTriple2, kTriple3, kTriple4, kTriple5, kTriple6};
constexpr int kTripleOrder[6] = {1, 6, 5, 4, 3, 2};  // pane order, best first
constexpr int kSingle1Steps = 2;
constexpr int kSingle5Steps = 1;
constexpr int kStraightSteps = 60;
constexpr int kThreePairsSteps = 30;

int BonusSteps(int k) {
  return 10 * (k + 1);
}

// What a roll of n dice leaves to choose from: the best points for each number of dice set
// aside (0 where none), and the points of a straight or three pairs, which force the next roll.
struct RollOutcome {
  double probability = 0;
  bool disaster = false;
  bool bust = false;
  std::array<int, 7> bestByDice{};
  int forcedSteps = 0;
};

double Factorial(int n) {
  double f = 1;
  for (int i = 2; i <= n; ++i) f *= i;
  return f;
}

void AddOutcome(const std::array<int, 7>& counts, int dice, std::map<std::vector<int>, RollOutcome>& groups) {
  double ways = Factorial(dice);
  for (int face = 1; face <= 6; ++face) ways /= Factorial(counts[face]);
  RollOutcome outcome;
  outcome.probability = ways / std::pow(6.0, dice);
  if (counts[2] >= 4) {
    outcome.disaster = true;
  } else {
    const std::vector<Selection> selections = Selections(counts);
    outcome.bust = selections.empty();
    for (const Selection& s : selections) {
      if (s.forced) {
        outcome.forcedSteps = std::max(outcome.forcedSteps, s.steps);
      } else {
        outcome.bestByDice[s.dice] = std::max(outcome.bestByDice[s.dice], s.steps);
      }
    }
  }
  // Rolls that leave the same choices are one outcome with their chances added.
  std::vector<int> key{outcome.disaster, outcome.bust, outcome.forcedSteps};
  key.insert(key.end(), outcome.bestByDice.begin(), outcome.bestByDice.end());
  auto [it, fresh] = groups.try_emplace(key, outcome);
  if (!fresh) it->second.probability += outcome.probability;
}

void EnumerateCounts(std::array<int, 7>& counts, int face, int left, int dice,
                     std::map<std::vector<int>, RollOutcome>& groups) {
  if (face == 6) {
    counts[6] = left;
    AddOutcome(counts, dice, groups);
    return;
  }
  for (int c = 0; c <= left; ++c) {
    counts[face] = c;
    EnumerateCounts(counts, face + 1, left - c, dice, groups);
  }
}

// The outcomes of a roll of 2 to 6 dice, made once.
const std::vector<RollOutcome>& Outcomes(int dice) {
  static const std::array<std::vector<RollOutcome>, 7> kOutcomes = [] {
    std::array<std::vector<RollOutcome>, 7> all;
    for (int n = 1; n <= 6; ++n) {
      std::map<std::vector<int>, RollOutcome> groups;
      std::array<int, 7> counts{};
      EnumerateCounts(counts, 1, n, n, groups);
      for (auto& [key, outcome] : groups) all[n].push_back(outcome);
    }
    return all;
  }();
  return kOutcomes[dice];
}

void AddPanes(Selection& s, int pane, int times) {
  for (int i = 0; i < times; ++i) s.panes[s.paneCount++] = pane;
}

}  // namespace

int FewestStepsWithBonuses(int k) {
  int steps = 0;
  for (int j = 0; j < k; ++j) steps += BonusSteps(j) + kSingle5Steps;
  return steps;
}

std::vector<Selection> Selections(const std::array<int, 7>& counts) {
  std::vector<Selection> out;
  int onTable = 0;
  bool allOnce = true;
  bool allEven = true;
  for (int face = 1; face <= 6; ++face) {
    onTable += counts[face];
    allOnce = allOnce && counts[face] == 1;
    allEven = allEven && counts[face] % 2 == 0;
  }
  if (onTable == 6 && allOnce) {
    Selection s{kStraightSteps, 6, true};
    AddPanes(s, kStraight, 1);
    out.push_back(s);
  }
  if (onTable == 6 && allEven) {
    Selection s{kThreePairsSteps, 6, true};
    AddPanes(s, kThreePairs, 1);
    out.push_back(s);
  }
  // Triples of each face (two of them from six alike), then single 1s and 5s left outside them.
  std::array<int, 7> triples{};
  auto addSingles = [&] {
    const int ones = counts[1] - 3 * triples[1];
    const int fives = counts[5] - 3 * triples[5];
    for (int s1 = 0; s1 <= ones; ++s1) {
      for (int s5 = 0; s5 <= fives; ++s5) {
        Selection s;
        for (int face : kTripleOrder) {
          s.steps += triples[face] * kTripleSteps[face];
          s.dice += 3 * triples[face];
          AddPanes(s, kTriplePane[face], triples[face]);
        }
        s.steps += s1 * kSingle1Steps + s5 * kSingle5Steps;
        s.dice += s1 + s5;
        AddPanes(s, kSingle1, s1);
        AddPanes(s, kSingle5, s5);
        if (s.dice > 0) out.push_back(s);
      }
    }
  };
  auto chooseTriples = [&](auto& self, int index) -> void {
    if (index == 6) {
      addSingles();
      return;
    }
    const int face = kTripleOrder[index];
    for (int t = 0; t <= counts[face] / 3; ++t) {
      triples[face] = t;
      self(self, index + 1);
    }
    triples[face] = 0;
  };
  chooseTriples(chooseTriples, 0);
  return out;
}

TurnSolver::TurnSolver(TurnEndValues ends, int topStep)
    : ends_(std::move(ends)), top_(std::clamp(topStep, 0, kMaxTopStep)) {
  top_ = std::min(top_, std::max(0, SureBankFrom() - 1));
  Solve();
}

double TurnSolver::Bank(int step) const {
  const int last = static_cast<int>(ends_.bank.size()) - 1;
  if (step <= last) return ends_.bank[step];
  return ends_.bank[last] + ends_.stepGain * (step - last);
}

namespace {

// A roll's outcome with its choices flattened: for each choice, the steps it adds and the dice it
// leaves (kForcedRoll for a straight or three pairs).
constexpr int kForcedRoll = 7;
struct FlatOutcome {
  double probability;
  int first, count;  // its choices in FlatRoll::choices
};
struct FlatRoll {
  double disasterChance = 0;
  double bustChance = 0;
  std::vector<FlatOutcome> outcomes;
  std::vector<std::pair<int, int>> choices;  // (steps, dice left or kForcedRoll)
};

const FlatRoll& Flat(int dice) {
  static const std::array<FlatRoll, 7> kFlat = [] {
    std::array<FlatRoll, 7> all;
    for (int n = 2; n <= 6; ++n) {
      for (const RollOutcome& o : Outcomes(n)) {
        if (o.disaster) {
          all[n].disasterChance += o.probability;
        } else if (o.bust) {
          all[n].bustChance += o.probability;
        } else {
          FlatOutcome f{o.probability, static_cast<int>(all[n].choices.size()), 0};
          if (o.forcedSteps > 0) all[n].choices.emplace_back(o.forcedSteps, kForcedRoll);
          for (int used = 1; used <= n; ++used) {
            if (o.bestByDice[used] > 0) all[n].choices.emplace_back(o.bestByDice[used], n - used);
          }
          f.count = static_cast<int>(all[n].choices.size()) - f.first;
          all[n].outcomes.push_back(f);
        }
      }
    }
    return all;
  }();
  return kFlat[dice];
}

// The values of every bonus count at once, weighed together: a choice is the same for all of them.
// Four pairs of lanes that the compiler keeps in vector registers.
using Lanes = double __attribute__((vector_size(16)));
struct Slots {
  Lanes lane[TurnSolver::kBonusSlots / 2];
};
static_assert(TurnSolver::kBonusSlots % 2 == 0);

Slots Splat(double x) {
  Slots s;
  for (Lanes& l : s.lane) l = Lanes{x, x};
  return s;
}
Slots Load(const double* from) {
  Slots s;
  std::memcpy(&s, from, sizeof s);
  return s;
}
void Store(const Slots& s, double* to) {
  std::memcpy(to, &s, sizeof s);
}
Slots Max(const Slots& a, const Slots& b) {
  Slots s;
  for (int i = 0; i < TurnSolver::kBonusSlots / 2; ++i)
    s.lane[i] = a.lane[i] > b.lane[i] ? a.lane[i] : b.lane[i];
  return s;
}
Slots Add(const Slots& a, const Slots& b) {
  Slots s;
  for (int i = 0; i < TurnSolver::kBonusSlots / 2; ++i) s.lane[i] = a.lane[i] + b.lane[i];
  return s;
}
Slots Scale(const Slots& a, double x) {
  Slots s;
  for (int i = 0; i < TurnSolver::kBonusSlots / 2; ++i) s.lane[i] = a.lane[i] * x;
  return s;
}

}  // namespace

// A turn is solved once a turn, into a few hundred kilobytes that the last solve has just given
// back. Handing them to the system and faulting fresh pages in again costs more than the solve's
// own work, so the last few tables of each thread are kept for the next.
namespace {

struct KeptCells {
  std::size_t size;
  double* cells;
};
constexpr std::size_t kCellsKept = 4;

// Set once the thread's keeper is gone: solvers that outlive it (a static cache freed at exit)
// give their cells straight back.
thread_local bool keeperGone = false;

struct CellKeeper {
  std::vector<KeptCells> kept;
  ~CellKeeper() {
    for (const KeptCells& k : kept) delete[] k.cells;
    keeperGone = true;
  }
};

CellKeeper& Keeper() {
  thread_local CellKeeper keeper;
  return keeper;
}

}  // namespace

TurnSolver::Cells TurnSolver::NewCells(std::size_t size) {
  std::vector<KeptCells>& kept = Keeper().kept;
  auto fits = std::find_if(kept.begin(), kept.end(), [size](const KeptCells& k) { return k.size >= size; });
  if (fits != kept.end()) {
    const KeptCells found = *fits;
    kept.erase(fits);
    return Cells(found.cells, KeepCells{found.size});
  }
  return Cells(new double[size], KeepCells{size});
}

void TurnSolver::KeepCells::operator()(double* cells) const {
  if (keeperGone) {
    delete[] cells;
    return;
  }
  std::vector<KeptCells>& kept = Keeper().kept;
  if (kept.size() < kCellsKept) {
    kept.push_back({size, cells});
  } else {
    delete[] cells;
  }
}

// A roll ends in a bust or the disaster at least with the smallest such chance of any roll, and
// otherwise leads at most to the most any end of the turn is worth. So where banking is worth at least that
// mix, from some turn score on, banking beats every roll there and above. The lowest such turn
// score; past the top when the ends have no most or no such score.
int TurnSolver::SureBankFrom() const {
  constexpr int kNever = kMaxTopStep + 1;
  if (ends_.stepGain > 0 || ends_.bank.empty()) return kNever;
  // One die: a miss on both tries busts.
  double least = 4.0 / 9.0;
  for (int n = 2; n <= 6; ++n) least = std::min(least, Flat(n).bustChance + Flat(n).disasterChance);
  const double most = std::max(*std::max_element(ends_.bank.begin(), ends_.bank.end()), ends_.disaster);
  const double rollAtMost = (1 - least) * most + least * std::max(Bank(0), ends_.disaster);
  int from = static_cast<int>(ends_.bank.size());
  if (ends_.bank.back() < rollAtMost) return kNever;
  while (from > 1 && ends_.bank[from - 1] >= rollAtMost) --from;
  return from;
}

// For each turn score the table holds, for every bonus count at once (the innermost index, so
// that one choice is weighed for all of them together), the value after setting aside with m dice
// left (m = 0..6, 0 meaning all six come back) in slots 0..6, and a forced roll of six in slot 7.
// Rows above the top are filled with banking so that every lookup lands in the table.
void TurnSolver::Solve() {
  rows_ = top_ + 1 + kPad;
  after_ = NewCells(static_cast<std::size_t>(rows_) * 8 * kBonusSlots);
  roll_ = NewCells(static_cast<std::size_t>(top_ + 1) * 8 * kBonusSlots);
  // Downwards, so that a forced roll reads the forced rolls above it.
  for (int step = rows_ - 1; step > top_; --step) {
    const double forced = ForcedAbove(step);
    for (int k = 0; k < kBonusSlots; ++k) {
      for (int m = 0; m <= 6; ++m) after_[Cell(step, m) + k] = Bank(step);
      after_[Cell(step, kForcedRoll) + k] = forced;
    }
  }
  const double bust = Bank(0);
  for (int step = top_; step >= 0; --step) {
    double* roll = &roll_[(static_cast<std::size_t>(step) * 8) * kBonusSlots];
    for (int k = 0; k < kBonusSlots; ++k) {
      // The last slot stands for every larger count: a turn under the top cannot hold them.
      const int nextK = std::min(k + 1, kBonusSlots - 1);
      const int bonus = BonusSteps(k);
      const double hit = (after_[Cell(step + kSingle1Steps + bonus, 0) + nextK] +
                          after_[Cell(step + kSingle5Steps + bonus, 0) + nextK]) /
                         6.0;
      roll[k] = hit + bust * 4.0 / 6.0;
      roll[kBonusSlots + k] = hit + std::max(bust, roll[k]) * 4.0 / 6.0;
    }
    for (int n = 2; n <= 6; ++n) {
      const FlatRoll& flat = Flat(n);
      Slots value = Splat(flat.disasterChance * ends_.disaster + flat.bustChance * bust);
      for (const FlatOutcome& o : flat.outcomes) {
        const auto [firstSteps, firstLeft] = flat.choices[o.first];
        Slots best = Load(&after_[Cell(step + firstSteps, firstLeft)]);
        for (int c = o.first + 1; c < o.first + o.count; ++c) {
          const auto [steps, left] = flat.choices[c];
          best = Max(best, Load(&after_[Cell(step + steps, left)]));
        }
        value = Add(value, Scale(best, o.probability));
      }
      Store(value, roll + n * kBonusSlots);
    }
    const double bank = Bank(step);
    for (int k = 0; k < kBonusSlots; ++k) {
      after_[Cell(step, 0) + k] = std::max(bank, roll[6 * kBonusSlots + k]);
      for (int m = 1; m <= 6; ++m) after_[Cell(step, m) + k] = std::max(bank, roll[m * kBonusSlots + k]);
      after_[Cell(step, kForcedRoll) + k] = roll[6 * kBonusSlots + k];
    }
  }
}

double TurnSolver::ForcedBeyondTop(int step) const {
  if (step > top_ && step < rows_) return after_[Cell(step, kForcedRoll)];
  const FlatRoll& six = Flat(6);
  return (1 - six.bustChance - six.disasterChance) * Bank(step) + six.bustChance * Bank(0) +
         six.disasterChance * ends_.disaster;
}

// Above the top every level banks as soon as it may: after a forced roll there, the most points
// the dice give are banked, or the next forced roll is made.
double TurnSolver::ForcedAbove(int step) const {
  const FlatRoll& six = Flat(6);
  double value = six.bustChance * Bank(0) + six.disasterChance * ends_.disaster;
  for (const FlatOutcome& o : six.outcomes) {
    double best = -1e300;
    for (int c = o.first; c < o.first + o.count; ++c) {
      const auto [steps, left] = six.choices[c];
      const int after = step + steps;
      const double there = left != kForcedRoll ? Bank(after)
                           : after < rows_     ? after_[Cell(after, kForcedRoll)]
                                               : ForcedBeyondTop(after);
      best = std::max(best, there);
    }
    value += o.probability * best;
  }
  return value;
}

double TurnSolver::Roll(int step, int dice, int k) const {
  if (dice == 0) dice = 6;
  if (step > top_) return ForcedBeyondTop(step);
  return roll_[(static_cast<std::size_t>(step) * 8 + dice) * kBonusSlots + std::min(k, kBonusSlots - 1)];
}

double TurnSolver::SecondTry(int step, int k) const {
  if (step > top_) return ForcedBeyondTop(step);
  return roll_[static_cast<std::size_t>(step) * 8 * kBonusSlots + std::min(k, kBonusSlots - 1)];
}

double TurnSolver::AfterTake(int step, int dice, int k) const {
  if (step > top_) return Bank(step);
  return std::max(Bank(step), Roll(step, dice, k));
}

bool TurnSolver::BankBetter(int step, int dice, int k) const {
  return step > top_ || Bank(step) >= Roll(step, dice, k);
}

TurnMove TurnSolver::BestMove(const TenThouState& state) const {
  if (state.FirstRollOfTurn || state.MustRollAgain) return TurnMove::Roll();
  if (FourTwosOnTable(state)) return TurnMove::Pass();
  const int seat = state.Current();
  const int step = std::max(0, state.TurnScore[seat] / kPointStep);
  const int k = std::max(0, state.LastDieBonus / kStartingBonus - 1);
  const int inPlay = DiceInPlay(state);
  std::array<int, 7> counts{};
  for (int face = 1; face <= 6; ++face) counts[face] = DiceOnTableShowing(state, face);
  const std::vector<Selection> selections = Selections(counts);

  TurnMove best = TurnMove::Pass();
  double bestValue = -1e300;
  if (!state.TakeHistory.Empty() || state.ScoredSinceRoll[seat]) {
    best = BankBetter(step, inPlay, k) ? TurnMove::Pass() : TurnMove::Roll();
    bestValue = AfterTake(step, inPlay, k);
  } else if (selections.empty()) {
    const bool secondTry = state.LastDieFirstTry && inPlay == 1;
    return secondTry && SecondTry(step, k) > Bank(0) ? TurnMove::Roll() : TurnMove::Pass();
  }
  // A single rolled alone earns the last-die bonus with it.
  const bool bonusTry = (state.LastDieFirstTry || state.LastDieSecondTry) && inPlay == 1;
  for (const Selection& s : selections) {
    const int after = step + s.steps + (bonusTry ? BonusSteps(k) : 0);
    const int bonuses = bonusTry ? k + 1 : k;
    const double value = s.forced ? Roll(after, 6, bonuses) : AfterTake(after, inPlay - s.dice, bonuses);
    // Taking must be strictly better: a tie keeps the plainer move.
    if (value > bestValue + 1e-12 * std::max(1.0, std::abs(bestValue))) {
      bestValue = value;
      best = TurnMove::Take(s.panes[0]);
    }
  }
  return best;
}

}  // namespace dakto::tenthou
