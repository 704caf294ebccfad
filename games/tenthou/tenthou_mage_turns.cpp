// 10,000: how the MAGE's turns end, worked out exactly from its own turn solve for its total.
#include <algorithm>
#include <array>
#include <cmath>

#include "games/tenthou/tenthou_best_reply.h"
#include "games/tenthou/tenthou_mage.h"

namespace dakto::tenthou {

namespace {

constexpr int kSlots = TurnSolver::kBonusSlots;
constexpr int kTries = 3;  // several dice, a single die's first try, its second

int BonusSteps(int k) {
  return 10 * (k + 1);
}

// A way the dice can fall, as counts of each face, with its chance and every way to set aside.
struct FallenDice {
  std::array<int, 7> counts{};
  double chance = 0;
  std::vector<Selection> selections;
};

const std::vector<FallenDice>& Falls(int n) {
  static const std::array<std::vector<FallenDice>, 7> kFalls = [] {
    std::array<std::vector<FallenDice>, 7> all;
    for (int dice = 1; dice <= 6; ++dice) {
      std::array<int, 7> c{};
      auto fill = [&](auto& self, int face, int left) -> void {
        if (face == 6) {
          c[6] = left;
          double ways = 1;
          for (int i = 2; i <= dice; ++i) ways *= i;
          for (int f = 1; f <= 6; ++f) {
            for (int i = 2; i <= c[f]; ++i) ways /= i;
          }
          all[dice].push_back({c, ways / std::pow(6.0, dice), Selections(c)});
          return;
        }
        for (int k = 0; k <= left; ++k) {
          c[face] = k;
          self(self, face + 1, left - k);
        }
      };
      fill(fill, 1, dice);
    }
    return all;
  }();
  return kFalls[n];
}

// The chance of each state of a turn about to roll, by turn score, dice, bonuses and try, pushed
// on from the lowest turn score up: every roll but a single die's miss adds to the turn score.
class MageFlow {
 public:
  explicit MageFlow(const TurnSolver& solver)
      : solver_(solver), mass_(static_cast<std::size_t>(kOutcomeSteps + 1) * 7 * kSlots * kTries, 0.0) {
    out_.bank.assign(kOutcomeSteps + 1, 0.0);
  }
  void Add(int step, int dice, int k, int attempt, double p) {
    if (step > kOutcomeSteps) {
      Bank(step, p);
      return;
    }
    mass_[Index(step, dice, std::min(k, kSlots - 1), attempt)] += p;
  }
  void Bank(int step, double p) { out_.bank[std::min(step, kOutcomeSteps)] += p; }
  void Disaster(double p) { out_.disaster += p; }

  // What it sets aside from the dice on the table and whether it rolls on, as its solve decides:
  // the move of the largest value, a tie keeping the plainer one.
  void Choose(int step, int inPlay, int k, const FallenDice& fall, bool scored, bool bonusTry, bool firstTry,
              double p) {
    if (!scored && fall.selections.empty()) {
      if (firstTry && inPlay == 1 && solver_.SecondTry(step, k) > solver_.Bank(0)) {
        Add(step, 1, k, 2, p);
      } else {
        Bank(0, p);
      }
      return;
    }
    const Selection* best = nullptr;
    double bestValue = scored ? solver_.AfterTake(step, inPlay, k) : -1e300;
    for (const Selection& s : fall.selections) {
      const int after = step + s.steps + (bonusTry ? BonusSteps(k) : 0);
      const int bonuses = bonusTry ? k + 1 : k;
      const double value =
          s.forced ? solver_.Roll(after, 6, bonuses) : solver_.AfterTake(after, inPlay - s.dice, bonuses);
      if (value > bestValue + 1e-12 * std::max(1.0, std::abs(bestValue))) {
        bestValue = value;
        best = &s;
      }
    }
    if (best == nullptr) {
      Then(step, inPlay, k, p);
      return;
    }
    const int after = step + best->steps + (bonusTry ? BonusSteps(k) : 0);
    const int bonuses = bonusTry ? k + 1 : k;
    if (best->forced) {
      Add(after, 6, bonuses, 0, p);
    } else {
      Then(after, inPlay - best->dice, bonuses, p);
    }
  }

  TurnOutcomes Run() {
    for (int step = 0; step <= kOutcomeSteps; ++step) {
      for (int dice = 1; dice <= 6; ++dice) {
        for (int k = 0; k < kSlots; ++k) {
          for (int attempt = 0; attempt < kTries; ++attempt) {
            const double p = mass_[Index(step, dice, k, attempt)];
            if (p > 0) RollFrom(step, dice, k, attempt, p);
          }
        }
      }
    }
    return out_;
  }

 private:
  static std::size_t Index(int step, int dice, int k, int attempt) {
    return ((static_cast<std::size_t>(step) * 7 + dice) * kSlots + k) * kTries + attempt;
  }
  // Bank or roll on with `left` dice, whichever its solve values more.
  void Then(int step, int left, int k, double p) {
    if (solver_.BankBetter(step, left, k)) {
      Bank(step, p);
    } else {
      Add(step, left == 0 ? 6 : left, k, left == 1 ? 1 : 0, p);
    }
  }
  void RollFrom(int step, int dice, int k, int attempt, double p) {
    for (const FallenDice& fall : Falls(dice)) {
      const double q = p * fall.chance;
      if (fall.counts[2] >= 4) {
        Disaster(q);
      } else {
        Choose(step, dice, k, fall, false, dice == 1, attempt == 1, q);
      }
    }
  }

  const TurnSolver& solver_;
  std::vector<double> mass_;
  TurnOutcomes out_;
};

}  // namespace

TurnOutcomes MageTurnOutcomes(int totalSteps) {
  const std::shared_ptr<const TurnSolver> solver = SharedMageTurnSolver(totalSteps * kPointStep);
  MageFlow flow(*solver);
  flow.Add(0, 6, 0, 0, 1.0);
  return flow.Run();
}

TurnOutcomes MageTurnRest(const TenThouState& state) {
  const int seat = state.Current();
  const std::shared_ptr<const TurnSolver> solver = SharedMageTurnSolver(state.TotalScore[seat]);
  MageFlow flow(*solver);
  const int step = std::max(0, state.TurnScore[seat] / kPointStep);
  const int k = std::max(0, state.LastDieBonus / kStartingBonus - 1);
  if (FourTwosOnTable(state)) {
    flow.Disaster(1.0);
  } else if (state.FirstRollOfTurn) {
    flow.Add(0, 6, 0, 0, 1.0);
  } else if (state.MustRollAgain) {
    flow.Add(step, 6, k, 0, 1.0);
  } else {
    FallenDice fall;
    for (int face = 1; face <= 6; ++face) fall.counts[face] = DiceOnTableShowing(state, face);
    fall.selections = Selections(fall.counts);
    const bool scored = state.ScoredSinceRoll[seat] || !state.TakeHistory.Empty();
    const int inPlay = DiceInPlay(state);
    const bool single = (state.LastDieFirstTry || state.LastDieSecondTry) && inPlay == 1;
    flow.Choose(step, inPlay, k, fall, scored, single, state.LastDieFirstTry, 1.0);
  }
  return flow.Run();
}

}  // namespace dakto::tenthou
