// 10,000: how the MAGE's turns end, worked out exactly from its own turn solve for its total.
#include "games/tenthou/tenthou_mage_turns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <unordered_map>

#include "games/tenthou/tenthou_mage.h"

namespace dakto::tenthou {

namespace {

constexpr int kSlots = TurnSolver::kBonusSlots;
constexpr int kTries = 3;  // several dice, a single die's first try, its second

int BonusSteps(int k) {
  return 10 * (k + 1);
}

// A roll about to be made: the turn score, the dice, the bonuses earned and the try.
MageTurnGraph::Place RollAt(int step, int dice, int k, int attempt) {
  if (step > kOutcomeSteps) return MageTurnGraph::Banked(step);
  return ((step * 7 + dice) * kSlots + std::min(k, kSlots - 1)) * kTries + attempt;
}

struct Roll {
  int step;
  int dice;
  int k;
  int attempt;
};

Roll RollOf(MageTurnGraph::Place place) {
  Roll roll{};
  roll.attempt = place % kTries;
  place /= kTries;
  roll.k = place % kSlots;
  place /= kSlots;
  roll.dice = place % 7;
  roll.step = place / 7;
  return roll;
}

// Ways the dice can fall that are alike to the MAGE: the same ways to set aside them (as
// indexes into the roll's takes, in the order Selections gives them), or the four-2s disaster,
// with their chance together.
struct FallenDice {
  bool disaster = false;
  double chance = 0;
  std::vector<int> takes;
};

// A roll of some dice: every way to set aside that any of its falls allows, each once (the same
// points, dice and forcing; which panes is no matter here), and the falls.
struct RollOfDice {
  std::vector<Selection> takes;
  std::vector<FallenDice> falls;
};

const RollOfDice& Falls(int n) {
  static const std::array<RollOfDice, 7> kRolls = [] {
    std::array<RollOfDice, 7> all;
    for (int dice = 1; dice <= 6; ++dice) {
      RollOfDice& roll = all[dice];
      std::map<std::vector<int>, FallenDice> alike;
      std::array<int, 7> c{};
      auto fill = [&](auto& self, int face, int left) -> void {
        if (face == 6) {
          c[6] = left;
          double ways = 1;
          for (int i = 2; i <= dice; ++i) ways *= i;
          for (int f = 1; f <= 6; ++f) {
            for (int i = 2; i <= c[f]; ++i) ways /= i;
          }
          FallenDice fall;
          fall.disaster = c[2] >= 4;
          std::vector<int> key{fall.disaster};
          for (const Selection& s : fall.disaster ? std::vector<Selection>{} : Selections(c)) {
            auto same = std::find_if(roll.takes.begin(), roll.takes.end(), [&s](const Selection& t) {
              return t.steps == s.steps && t.dice == s.dice && t.forced == s.forced;
            });
            if (same == roll.takes.end()) same = roll.takes.insert(roll.takes.end(), s);
            fall.takes.push_back(static_cast<int>(same - roll.takes.begin()));
            key.push_back(fall.takes.back());
          }
          FallenDice& group = alike.try_emplace(key, fall).first->second;
          group.chance += ways / std::pow(6.0, dice);
          return;
        }
        for (int k = 0; k <= left; ++k) {
          c[face] = k;
          self(self, face + 1, left - k);
        }
      };
      fill(fill, 1, dice);
      for (auto& [key, fall] : alike) roll.falls.push_back(std::move(fall));
    }
    return all;
  }();
  return kRolls[n];
}

// Whether a move's value beats the best so far, as its solve decides: a tie keeps the plainer
// move, met first.
bool Beats(double value, double best) {
  return value > best + 1e-12 * std::max(1.0, std::abs(best));
}

}  // namespace

MageTurnGraph::Place MageTurnGraph::Banked(int steps) {
  return -2 - std::clamp(steps, 0, kOutcomeSteps);
}

MageTurnGraph::Place MageTurnGraph::TurnStart() {
  return RollAt(0, 6, 0, 0);
}

MageTurnGraph::MageTurnGraph(std::int32_t total) : total_(total), solver_(MageTurnSolver(total)) {
  Grow(TurnStart());
}

// What it sets aside from the dice on the table and whether it rolls on, as its solve decides:
// the move of the largest value, a tie keeping the plainer one.
MageTurnGraph::Place MageTurnGraph::Choose(int step, int inPlay, int k, const std::vector<Selection>& selections,
                                           bool scored, bool bonusTry, bool firstTry) const {
  if (!scored && selections.empty()) return NothingTaken(step, inPlay, k, firstTry);
  const Selection* best = nullptr;
  double bestValue = scored ? solver_.AfterTake(step, inPlay, k) : -1e300;
  for (const Selection& s : selections) {
    const double value = TakeValue(step, inPlay, k, s, bonusTry);
    if (Beats(value, bestValue)) {
      bestValue = value;
      best = &s;
    }
  }
  if (best == nullptr) return Then(step, inPlay, k);
  return Taken(step, inPlay, k, *best, bonusTry);
}

// Nothing to set aside: a single die's second try, if its solve wants one, or the bust.
MageTurnGraph::Place MageTurnGraph::NothingTaken(int step, int inPlay, int k, bool firstTry) const {
  if (firstTry && inPlay == 1 && solver_.SecondTry(step, k) > solver_.Bank(0)) return RollAt(step, 1, k, 2);
  return Banked(0);
}

double MageTurnGraph::TakeValue(int step, int inPlay, int k, const Selection& take, bool bonusTry) const {
  const int after = step + take.steps + (bonusTry ? BonusSteps(k) : 0);
  const int bonuses = bonusTry ? k + 1 : k;
  return take.forced ? solver_.Roll(after, 6, bonuses) : solver_.AfterTake(after, inPlay - take.dice, bonuses);
}

MageTurnGraph::Place MageTurnGraph::Taken(int step, int inPlay, int k, const Selection& take, bool bonusTry) const {
  const int after = step + take.steps + (bonusTry ? BonusSteps(k) : 0);
  const int bonuses = bonusTry ? k + 1 : k;
  if (take.forced) return RollAt(after, 6, bonuses, 0);
  return Then(after, inPlay - take.dice, bonuses);
}

// Bank or roll on with `left` dice, whichever its solve values more.
MageTurnGraph::Place MageTurnGraph::Then(int step, int left, int k) const {
  if (solver_.BankBetter(step, left, k)) return Banked(step);
  return RollAt(step, left == 0 ? 6 : left, k, left == 1 ? 1 : 0);
}

// Where each way the dice can fall takes a roll about to be made, ways to the same place joined.
void MageTurnGraph::WaysFrom(Place at, std::vector<std::pair<Place, double>>& ways) const {
  const Roll roll = RollOf(at);
  const RollOfDice& dice = Falls(roll.dice);
  const bool bonusTry = roll.dice == 1;
  // Each way to set aside is valued once for all the falls that allow it; each fall then takes
  // the best of its own, as Choose would, and where each take leads is found once.
  std::vector<double> values;
  for (const Selection& take : dice.takes) values.push_back(TakeValue(roll.step, roll.dice, roll.k, take, bonusTry));
  std::vector<double> chanceOfTake(dice.takes.size(), 0.0);
  double disaster = 0, nothing = 0;
  for (const FallenDice& fall : dice.falls) {
    int best = -1;
    for (const int take : fall.takes) {
      if (best < 0 || Beats(values[take], values[best])) best = take;
    }
    (fall.disaster ? disaster : best < 0 ? nothing : chanceOfTake[best]) += fall.chance;
  }
  ways.clear();
  auto add = [&ways](Place to, double chance) {
    auto same = std::find_if(ways.begin(), ways.end(), [to](const auto& way) { return way.first == to; });
    if (same != ways.end()) {
      same->second += chance;
    } else {
      ways.emplace_back(to, chance);
    }
  };
  if (disaster > 0) add(kDisaster, disaster);
  if (nothing > 0) add(NothingTaken(roll.step, roll.dice, roll.k, roll.attempt == 1), nothing);
  for (std::size_t take = 0; take < dice.takes.size(); ++take) {
    if (chanceOfTake[take] > 0) add(Taken(roll.step, roll.dice, roll.k, dice.takes[take], bonusTry), chanceOfTake[take]);
  }
}

void MageTurnGraph::Grow(Place from) {
  if (from < 0 || NodeAt(from) >= 0) return;
  std::unordered_map<Place, std::int32_t> nodeOf(byPlace_.begin(), byPlace_.end());
  std::vector<std::int32_t> unseen;
  auto see = [&](Place place) {
    const auto [it, fresh] = nodeOf.try_emplace(place, static_cast<std::int32_t>(nodes_.size()));
    if (fresh) {
      nodes_.push_back({place});
      unseen.push_back(it->second);
    }
    return it->second;
  };
  see(from);
  std::vector<std::pair<Place, double>> ways;
  while (!unseen.empty()) {
    const std::int32_t node = unseen.back();
    unseen.pop_back();
    WaysFrom(nodes_[node].at, ways);
    nodes_[node].firstWay = static_cast<std::uint32_t>(wayTo_.size());
    nodes_[node].ways = static_cast<std::uint32_t>(ways.size());
    for (const auto& [to, chance] : ways) {
      wayTo_.push_back(to < 0 ? to : see(to));
      wayChance_.push_back(chance);
    }
  }
  nodes_.shrink_to_fit();
  wayTo_.shrink_to_fit();
  wayChance_.shrink_to_fit();
  byPlace_.assign(nodeOf.begin(), nodeOf.end());
  std::sort(byPlace_.begin(), byPlace_.end());
  latestFirst_.clear();
  for (auto it = byPlace_.rbegin(); it != byPlace_.rend(); ++it) latestFirst_.push_back(it->second);
  worth_.clear();  // valued again when next asked
}

std::int32_t MageTurnGraph::NodeAt(Place place) const {
  const auto it = std::lower_bound(byPlace_.begin(), byPlace_.end(), std::pair{place, std::int32_t{-1}});
  return it != byPlace_.end() && it->first == place ? it->second : -1;
}

MageTurnGraph::Place MageTurnGraph::Next(const TenThouState& state) const {
  const int seat = state.Current();
  const int step = std::max(0, state.TurnScore[seat] / kPointStep);
  const int k = std::max(0, state.LastDieBonus / kStartingBonus - 1);
  if (FourTwosOnTable(state)) return kDisaster;
  if (state.FirstRollOfTurn) return TurnStart();
  if (state.MustRollAgain) return RollAt(step, 6, k, 0);
  std::array<int, 7> counts{};
  for (int face = 1; face <= 6; ++face) counts[face] = DiceOnTableShowing(state, face);
  const bool scored = state.ScoredSinceRoll[seat] || !state.TakeHistory.Empty();
  const int inPlay = DiceInPlay(state);
  const bool single = (state.LastDieFirstTry || state.LastDieSecondTry) && inPlay == 1;
  return Choose(step, inPlay, k, Selections(counts), scored, single, state.LastDieFirstTry);
}

TurnOutcomes MageTurnGraph::Outcomes(Place place) {
  TurnOutcomes out;
  out.bank.assign(kOutcomeSteps + 1, 0.0);
  auto end = [&out](Place to, double chance) {
    if (to == kDisaster) {
      out.disaster += chance;
    } else {
      out.bank[-2 - to] += chance;
    }
  };
  if (place < 0) {
    end(place, 1.0);
    return out;
  }
  Grow(place);
  // Pushed on from the earliest roll to the latest.
  std::vector<double> reach(nodes_.size(), 0.0);
  reach[NodeAt(place)] = 1.0;
  for (auto n = latestFirst_.rbegin(); n != latestFirst_.rend(); ++n) {
    const double p = reach[*n];
    if (p == 0) continue;
    const Node& node = nodes_[*n];
    for (std::uint32_t w = node.firstWay; w < node.firstWay + node.ways; ++w) {
      if (wayTo_[w] >= 0) {
        reach[wayTo_[w]] += p * wayChance_[w];
      } else {
        end(wayTo_[w], p * wayChance_[w]);
      }
    }
  }
  return out;
}

void MageTurnGraph::Value(TurnEndValues ends) {
  ends_ = std::move(ends);
  Revalue();
}

double MageTurnGraph::EndWorth(Place end) const {
  if (end == kDisaster) return ends_.disaster;
  if (ends_.bank.empty()) return 0;
  const std::size_t steps = static_cast<std::size_t>(-2 - end);
  const std::size_t last = ends_.bank.size() - 1;
  if (steps <= last) return ends_.bank[steps];
  return ends_.bank[last] + ends_.stepGain * static_cast<double>(steps - last);
}

// From the latest roll to the earliest, each worth what its ways lead to.
void MageTurnGraph::Revalue() {
  worth_.assign(nodes_.size(), 0.0);
  for (const std::int32_t n : latestFirst_) {
    const Node& node = nodes_[n];
    double worth = 0;
    for (std::uint32_t w = node.firstWay; w < node.firstWay + node.ways; ++w) {
      worth += wayChance_[w] * (wayTo_[w] >= 0 ? worth_[wayTo_[w]] : EndWorth(wayTo_[w]));
    }
    worth_[n] = worth;
  }
}

double MageTurnGraph::Worth(Place place) {
  if (place < 0) return EndWorth(place);
  Grow(place);
  if (worth_.size() != nodes_.size()) Revalue();
  return worth_[NodeAt(place)];
}

std::size_t MageTurnGraph::Bytes() const {
  return nodes_.capacity() * sizeof(Node) + wayTo_.capacity() * sizeof(std::int32_t) +
         wayChance_.capacity() * sizeof(double) + byPlace_.capacity() * sizeof(byPlace_[0]) +
         latestFirst_.capacity() * sizeof(std::int32_t) + worth_.capacity() * sizeof(double);
}

TurnOutcomes MageTurnOutcomes(int totalSteps) {
  MageTurnGraph graph(totalSteps * kPointStep);
  return graph.Outcomes(MageTurnGraph::TurnStart());
}

TurnOutcomes MageTurnRest(const TenThouState& state) {
  MageTurnGraph graph(state.TotalScore[state.Current()]);
  return graph.Outcomes(graph.Next(state));
}

}  // namespace dakto::tenthou
