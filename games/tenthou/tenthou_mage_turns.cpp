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

// Ways the dice can fall that are alike to the MAGE: the same ways to set aside them, or the
// four-2s disaster, with their chance together.
struct FallenDice {
  bool disaster = false;
  double chance = 0;
  std::vector<Selection> selections;
};

const std::vector<FallenDice>& Falls(int n) {
  static const std::array<std::vector<FallenDice>, 7> kFalls = [] {
    std::array<std::vector<FallenDice>, 7> all;
    for (int dice = 1; dice <= 6; ++dice) {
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
          if (!fall.disaster) fall.selections = Selections(c);
          std::vector<int> key{fall.disaster};
          for (const Selection& s : fall.selections) key.insert(key.end(), {s.steps, s.dice, s.forced});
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
      for (auto& [key, fall] : alike) all[dice].push_back(std::move(fall));
    }
    return all;
  }();
  return kFalls[n];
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
  if (!scored && selections.empty()) {
    if (firstTry && inPlay == 1 && solver_.SecondTry(step, k) > solver_.Bank(0)) return RollAt(step, 1, k, 2);
    return Banked(0);
  }
  const Selection* best = nullptr;
  double bestValue = scored ? solver_.AfterTake(step, inPlay, k) : -1e300;
  for (const Selection& s : selections) {
    const int after = step + s.steps + (bonusTry ? BonusSteps(k) : 0);
    const int bonuses = bonusTry ? k + 1 : k;
    const double value =
        s.forced ? solver_.Roll(after, 6, bonuses) : solver_.AfterTake(after, inPlay - s.dice, bonuses);
    if (value > bestValue + 1e-12 * std::max(1.0, std::abs(bestValue))) {
      bestValue = value;
      best = &s;
    }
  }
  if (best == nullptr) return Then(step, inPlay, k);
  const int after = step + best->steps + (bonusTry ? BonusSteps(k) : 0);
  const int bonuses = bonusTry ? k + 1 : k;
  if (best->forced) return RollAt(after, 6, bonuses, 0);
  return Then(after, inPlay - best->dice, bonuses);
}

// Bank or roll on with `left` dice, whichever its solve values more.
MageTurnGraph::Place MageTurnGraph::Then(int step, int left, int k) const {
  if (solver_.BankBetter(step, left, k)) return Banked(step);
  return RollAt(step, left == 0 ? 6 : left, k, left == 1 ? 1 : 0);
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
    const Roll roll = RollOf(nodes_[node].at);
    ways.clear();
    for (const FallenDice& fall : Falls(roll.dice)) {
      const Place to = fall.disaster ? kDisaster
                                     : Choose(roll.step, roll.dice, roll.k, fall.selections, false, roll.dice == 1,
                                              roll.attempt == 1);
      auto same = std::find_if(ways.begin(), ways.end(), [to](const auto& way) { return way.first == to; });
      if (same != ways.end()) {
        same->second += fall.chance;
      } else {
        ways.emplace_back(to, fall.chance);
      }
    }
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
