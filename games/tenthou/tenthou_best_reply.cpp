// 10,000: the APPRENTICE's turns as a distribution, and the best reply to them.
#include "games/tenthou/tenthou_best_reply.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>

#include "platform/resources.h"

namespace dakto::tenthou {

namespace {

constexpr int kEnough = 4;  // the APPRENTICE stops at 200 points, four steps
constexpr int kMostBonuses = 24;
constexpr int kTripleSteps[7] = {0, 20, 4, 6, 8, 10, 12};
constexpr int kTripleOrder[6] = {1, 6, 5, 4, 3, 2};  // its pane order

struct Roll {
  std::array<int, 7> counts{};
  double chance = 0;
};

double Factorial(int n) {
  double f = 1;
  for (int i = 2; i <= n; ++i) f *= i;
  return f;
}

// Every way n dice can fall, as counts of each face, with its chance.
const std::vector<Roll>& Rolls(int n) {
  static const std::array<std::vector<Roll>, 7> kRolls = [] {
    std::array<std::vector<Roll>, 7> all;
    for (int dice = 1; dice <= 6; ++dice) {
      std::array<int, 7> c{};
      auto fill = [&](auto& self, int face, int left) -> void {
        if (face == 6) {
          c[6] = left;
          double ways = Factorial(dice);
          for (int f = 1; f <= 6; ++f) ways /= Factorial(c[f]);
          all[dice].push_back({c, ways / std::pow(6.0, dice)});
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
  return kRolls[n];
}

// What the APPRENTICE sets aside from dice on the table: the first combination in pane order,
// again and again. A straight or three pairs needs all six dice on the table.
struct Take {
  int steps = 0;
  int dice = 0;
  bool forced = false;
};
Take GreedyTake(std::array<int, 7> c, int onTable) {
  Take take;
  bool allOnce = true;
  bool allEven = true;
  for (int f = 1; f <= 6; ++f) {
    allOnce = allOnce && c[f] == 1;
    allEven = allEven && c[f] % 2 == 0;
  }
  if (onTable == 6 && allOnce) return {60, 6, true};
  if (onTable == 6 && allEven) return {30, 6, true};
  for (int face : kTripleOrder) {
    while (c[face] >= 3) {
      c[face] -= 3;
      take.steps += kTripleSteps[face];
      take.dice += 3;
    }
  }
  take.steps += 2 * c[1] + c[5];
  take.dice += c[1] + c[5];
  return take;
}

// The chance of each state of a turn that is about to roll: turn score, dice to roll, bonuses
// earned, and the try (0 for several dice, 1 and 2 for a single die's first and second). Few
// states are ever reached, so they are kept by key, in the order they are rolled from: by turn
// score, a single die's second try after its first.
class Flow {
 public:
  Flow() { out_.bank.assign(kOutcomeSteps + 1, 0.0); }
  void Add(int step, int dice, int k, int attempt, double p) {
    if (step > kOutcomeSteps) {
      Bank(step, p);  // beyond any turn worth counting apart
      return;
    }
    mass_[Key(step, dice, std::min(k, kMostBonuses), attempt)] += p;
  }
  void Bank(int step, double p) { out_.bank[std::min(step, kOutcomeSteps)] += p; }

  TurnOutcomes Run() {
    while (!mass_.empty()) {
      const auto [key, p] = *mass_.begin();
      mass_.erase(mass_.begin());
      const int k = static_cast<int>(key % (kMostBonuses + 1));
      const int dice = static_cast<int>(key / (kMostBonuses + 1) % 7);
      const int attempt = static_cast<int>(key / (kMostBonuses + 1) / 7 % 3);
      const int step = static_cast<int>(key / (kMostBonuses + 1) / 7 / 3);
      RollFrom(step, dice, k, attempt, p);
    }
    return out_;
  }

 private:
  static std::uint64_t Key(int step, int dice, int k, int attempt) {
    return ((static_cast<std::uint64_t>(step) * 3 + attempt) * 7 + dice) * (kMostBonuses + 1) + k;
  }
  // After setting aside: it rolls on under 200 points, or when a straight or three pairs forces it.
  void Then(int step, int left, int k, bool forced, double p) {
    if (forced) {
      Add(step, 6, k, 0, p);
    } else if (step < kEnough) {
      Add(step, left == 0 ? 6 : left, k, left == 1 ? 1 : 0, p);
    } else {
      Bank(step, p);
    }
  }
  void RollFrom(int step, int dice, int k, int attempt, double p) {
    if (dice == 1) {
      for (int face = 1; face <= 6; ++face) {
        const double q = p / 6;
        if (face == 1 || face == 5) {
          const int after = step + (face == 1 ? 2 : 1) + 10 * (k + 1);
          // A scoring first try is always followed by all six dice again.
          if (attempt == 1) {
            Add(after, 6, k + 1, 0, q);
          } else {
            Then(after, 0, k + 1, false, q);
          }
        } else if (attempt == 1) {
          Add(step, 1, k, 2, q);
        } else {
          Bank(0, q);
        }
      }
      return;
    }
    for (const Roll& roll : Rolls(dice)) {
      const double q = p * roll.chance;
      if (roll.counts[2] >= 4) {
        out_.disaster += q;
        continue;
      }
      const Take take = GreedyTake(roll.counts, dice);
      if (take.dice == 0) {
        Bank(0, q);
      } else {
        Then(step + take.steps, dice - take.dice, k, take.forced, q);
      }
    }
  }

  std::map<std::uint64_t, double> mass_;
  TurnOutcomes out_;
};

constexpr char kMagic[4] = {'D', 'K', 'T', 'B'};
constexpr char kMagicByTotal[4] = {'D', 'K', 'T', 'M'};
constexpr std::size_t kHeaderBytes = 12;

void PutWord(std::vector<std::uint8_t>& out, std::uint32_t word) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
}
std::uint32_t GetWord(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint32_t word = 0;
  for (int i = 0; i < 4; ++i) word |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return word;
}
void PutFloat(std::vector<std::uint8_t>& out, float value) {
  std::uint32_t word = 0;
  std::memcpy(&word, &value, sizeof word);
  PutWord(out, word);
}
// False when the value is not a chance.
bool GetChance(std::span<const std::uint8_t> bytes, std::size_t& at, float& value) {
  const std::uint32_t word = GetWord(bytes, at);
  at += 4;
  std::memcpy(&value, &word, sizeof value);
  return value >= 0.0f && value <= 1.0f;
}

double Compare(int mine, int theirs) {
  return mine > theirs ? 1.0 : mine == theirs ? 0.5 : 0.0;
}

// The best reply's chance once its turn has ended at `m` (steps), the opponent at `o` to move.
double AfterReplyTurn(const BestReplyTable& t, const WizardTable& w, int m, int o, bool began) {
  const TurnOutcomes& op = t.Turn(o);
  const int size = static_cast<int>(op.bank.size());
  if (began && m >= kTotalSteps) {
    // The opponent's last turn, played its own way: it must bank more than m - o to win.
    const int need = m - o;
    if (need >= size) return 1.0;
    return t.Below(o)[need] + 0.5 * op.bank[need] + op.disaster;
  }
  if (!began && m >= kTotalSteps) return 1.0;  // the game ends at once, the reply ahead
  double value = op.disaster * ReplyStartValue(t, w, m, 0, began);
  for (int s = 0; s < size; ++s) {
    if (op.bank[s] == 0) continue;
    if (began && o + s >= kTotalSteps) break;         // the opponent ends the game ahead
    if (!began && o + s - m > kLastTurnSteps) break;  // a last turn that far behind counts as lost
    value += op.bank[s] * ReplyStartValue(t, w, m, o + s, began);
  }
  return value;
}

}  // namespace

TurnOutcomes ApprenticeTurnOutcomes() {
  Flow flow;
  flow.Add(0, 6, 0, 0, 1.0);
  return flow.Run();
}

namespace {

const TurnOutcomes& WholeApprenticeTurn() {
  static const TurnOutcomes kTurn = ApprenticeTurnOutcomes();
  return kTurn;
}

}  // namespace

TurnOutcomes ApprenticeTurnRest(const TenThouState& state) {
  Flow flow;
  const int seat = state.Current();
  const int step = std::max(0, state.TurnScore[seat] / kPointStep);
  const int k = std::max(0, state.LastDieBonus / kStartingBonus - 1);
  const int inPlay = DiceInPlay(state);
  if (state.FirstRollOfTurn && !FourTwosOnTable(state)) return WholeApprenticeTurn();
  if (FourTwosOnTable(state)) {
    TurnOutcomes lost;
    lost.bank.assign(kOutcomeSteps + 1, 0.0);
    lost.disaster = 1;
    return lost;
  }
  if (state.MustRollAgain) {
    flow.Add(step, 6, k, 0, 1.0);
    return flow.Run();
  }
  // What is still on the table it takes, in its order; then it rolls on or banks.
  std::array<int, 7> counts{};
  for (int face = 1; face <= 6; ++face) counts[face] = DiceOnTableShowing(state, face);
  const Take take = GreedyTake(counts, DiceOnTable(state));
  const bool loneDie = (state.LastDieFirstTry || state.LastDieSecondTry) && inPlay == 1;
  const int bonus = loneDie && take.dice > 0 ? 10 * (k + 1) : 0;
  const int after = step + take.steps + bonus;
  const int kAfter = bonus > 0 ? k + 1 : k;
  const bool scored = state.ScoredSinceRoll[seat] || !state.TakeHistory.Empty() || take.dice > 0;
  const int left = inPlay - take.dice;
  if (!scored) {
    if (state.LastDieFirstTry && inPlay == 1) {
      flow.Add(step, 1, k, 2, 1.0);
    } else {
      flow.Bank(0, 1.0);
    }
  } else if (take.forced || state.MustRollAgain) {
    flow.Add(after, 6, kAfter, 0, 1.0);
  } else if (state.LastDieFirstTry) {
    flow.Add(after, left == 0 ? 6 : left, kAfter, left == 1 ? 1 : 0, 1.0);
  } else if (after < kEnough) {
    flow.Add(after, left == 0 ? 6 : left, kAfter, left == 1 ? 1 : 0, 1.0);
  } else {
    flow.Bank(after, 1.0);
  }
  return flow.Run();
}

namespace {

std::vector<double> BelowOf(const TurnOutcomes& turn) {
  std::vector<double> below(turn.bank.size() + 1, 0.0);
  for (std::size_t s = 0; s < turn.bank.size(); ++s) below[s + 1] = below[s] + turn.bank[s];
  return below;
}

}  // namespace

void BestReplyTable::Prepare() {
  below = BelowOf(opponent);
  belowByTotal.clear();
  for (const TurnOutcomes& turn : byTotal) belowByTotal.push_back(BelowOf(turn));
}

TurnOutcomes OpponentTurnRest(const BestReplyTable& table, const TenThouState& state) {
  if (!table.ByTotal()) return ApprenticeTurnRest(state);
  // A turn about to begin is in the table: no solve needed.
  if (state.FirstRollOfTurn && !FourTwosOnTable(state))
    return table.Turn(state.TotalScore[state.Current()] / kPointStep);
  return MageTurnRest(state);
}

double ReplyStartValue(const BestReplyTable& t, const WizardTable& w, int m, int o, bool began) {
  if (began) {
    if (m >= kTotalSteps || o >= kTotalSteps) return Compare(m, o);
    return t.Began(std::max(m, 0), std::max(o, 0));
  }
  if (o >= kTotalSteps) return w.Last(o - m);
  return t.Second(std::clamp(m, 0, kTotalSteps - 1), std::max(o, 0));
}

TurnEndValues BestReplyTurnEnds(const BestReplyTable& t, const WizardTable& w, TurnStart start) {
  if (!start.moverBegan && start.other >= kTotalSteps) return WizardTurnEnds(w, start);
  TurnEndValues ends;
  const int last = kTotalSteps - 1;
  const int m = std::clamp(start.mover, 0, last);
  const int o = std::clamp(start.other, 0, last);
  const int top = start.moverBegan ? std::max(0, kLastTurnSteps + o - m + 1) : kTotalSteps - m;
  for (int s = 0; s <= top; ++s) ends.bank.push_back(AfterReplyTurn(t, w, m + s, o, start.moverBegan));
  ends.disaster = AfterReplyTurn(t, w, 0, o, start.moverBegan);
  ends.stepGain = 0;
  return ends;
}

double BestReplyStartChance(const BestReplyTable& t, const WizardTable& w, TurnStart start) {
  if (!start.moverBegan && start.other >= kTotalSteps) return w.Last(start.other - std::max(0, start.mover));
  const int last = kTotalSteps - 1;
  const int m = std::clamp(start.mover, 0, last);
  const int o = std::clamp(start.other, 0, last);
  return start.moverBegan ? t.Began(m, o) : t.Second(m, o);
}

double ReplyChanceAfter(const BestReplyTable& t, const WizardTable& w, const TurnOutcomes& rest, int m, int o,
                        bool replyBegan) {
  double value = rest.disaster * ReplyStartValue(t, w, m, 0, replyBegan);
  for (std::size_t s = 0; s < rest.bank.size(); ++s) {
    if (rest.bank[s] > 0)
      value += rest.bank[s] * ReplyStartValue(t, w, m, o + static_cast<int>(s), replyBegan);
  }
  return value;
}

namespace {

void PutTurn(std::vector<std::uint8_t>& out, const TurnOutcomes& turn) {
  for (double p : turn.bank) PutFloat(out, static_cast<float>(p));
  PutFloat(out, static_cast<float>(turn.disaster));
}

bool GetTurn(std::span<const std::uint8_t> bytes, std::size_t& at, TurnOutcomes& turn) {
  float value = 0;
  turn.bank.assign(kOutcomeSteps + 1, 0.0);
  for (double& p : turn.bank) {
    if (!GetChance(bytes, at, value)) return false;
    p = value;
  }
  if (!GetChance(bytes, at, value)) return false;
  turn.disaster = value;
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeBestReplyTable(const BestReplyTable& table) {
  const char* magic = table.ByTotal() ? kMagicByTotal : kMagic;
  std::vector<std::uint8_t> out(magic, magic + 4);
  PutWord(out, kTotalSteps);
  PutWord(out, kOutcomeSteps);
  if (table.ByTotal()) {
    for (int o = 0; o < kTotalSteps; ++o) PutTurn(out, table.Turn(o));
  } else {
    PutTurn(out, table.opponent);
  }
  for (float v : table.began) PutFloat(out, v);
  for (float v : table.second) PutFloat(out, v);
  return out;
}

std::optional<BestReplyTable> DecodeBestReplyTable(std::span<const std::uint8_t> bytes) {
  BestReplyTable table;
  if (bytes.size() < kHeaderBytes) return std::nullopt;
  const bool byTotal = std::memcmp(bytes.data(), kMagicByTotal, 4) == 0;
  if (!byTotal && std::memcmp(bytes.data(), kMagic, 4) != 0) return std::nullopt;
  const std::size_t turns = byTotal ? kTotalSteps : 1;
  const std::size_t floats = turns * (kOutcomeSteps + 2) + table.began.size() + table.second.size();
  if (bytes.size() != kHeaderBytes + 4 * floats) return std::nullopt;
  if (GetWord(bytes, 4) != kTotalSteps || GetWord(bytes, 8) != kOutcomeSteps) return std::nullopt;
  std::size_t at = kHeaderBytes;
  if (byTotal) {
    table.byTotal.resize(kTotalSteps);
    for (TurnOutcomes& turn : table.byTotal) {
      if (!GetTurn(bytes, at, turn)) return std::nullopt;
    }
  } else if (!GetTurn(bytes, at, table.opponent)) {
    return std::nullopt;
  }
  for (std::vector<float>* chances : {&table.began, &table.second}) {
    for (float& v : *chances) {
      if (!GetChance(bytes, at, v)) return std::nullopt;
    }
  }
  table.Prepare();
  return table;
}

const BestReplyTable* BuiltInApprenticeReply() {
  static const std::optional<BestReplyTable> kTable =
      DecodeBestReplyTable(FindResource("TENTHOU_VS_APPRENTICE"));
  return kTable ? &*kTable : nullptr;
}

const BestReplyTable* BuiltInMageReply() {
  static const std::optional<BestReplyTable> kTable = [] {
    std::optional<BestReplyTable> table = DecodeBestReplyTable(FindResource("TENTHOU_VS_MAGE"));
    if (table && !table->ByTotal()) table.reset();
    return table;
  }();
  return kTable ? &*kTable : nullptr;
}

}  // namespace dakto::tenthou
