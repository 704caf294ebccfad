#pragma once

// The best reply to the APPRENTICE or the MAGE: how to play 10,000 for the largest chance of
// winning against a player whose every turn is known in advance. The APPRENTICE plays each turn
// the same way whatever the totals, so how its turns end (each bank, a bust, the four-2s
// disaster) has one exact distribution; the MAGE plays by its own total, so it has one for each
// of its totals. The table holds those distributions and the best reply's chance of winning, a
// tie counting half, at the start of each of its turns with both totals below 10,000; its last
// turn, behind an opponent that has reached 10,000, is the WIZARD's (it only has to beat a total).
// Totals are counted in steps of 50, as in the WIZARD's table.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "games/tenthou/tenthou_rules.h"
#include "games/tenthou/tenthou_wizard.h"

namespace dakto::tenthou {

// How one turn of a player ends: bank[s] the chance of banking 50 * s (bank[0] holds the busts),
// the last entry also holding every larger bank, and the chance of the disaster.
struct TurnOutcomes {
  std::vector<double> bank;
  double disaster = 0;
};

// The APPRENTICE's turns to 40,000 points: a larger turn comes less than once in 10^15 turns.
inline constexpr int kOutcomeSteps = 800;
TurnOutcomes ApprenticeTurnOutcomes();
// The rest of a turn of the APPRENTICE from where it stands in the game's state (its seat to move).
TurnOutcomes ApprenticeTurnRest(const TenThouState& state);
// The MAGE's turns with its total at `totalSteps` (steps), and the rest of one from where it
// stands in the game's state (its seat to move).
TurnOutcomes MageTurnOutcomes(int totalSteps);
TurnOutcomes MageTurnRest(const TenThouState& state);

struct BestReplyTable {
  // The opponent's turns: the same at every total, or byTotal[o] at its total o below 10,000.
  TurnOutcomes opponent;
  std::vector<TurnOutcomes> byTotal;
  // began[m * kTotalSteps + o]: the best reply began the game and is to move with m steps
  // against o; second[...] likewise when the opponent began.
  std::vector<float> began = std::vector<float>(kTotalSteps * kTotalSteps, 0.5f);
  std::vector<float> second = std::vector<float>(kTotalSteps * kTotalSteps, 0.5f);
  // The opponent's chance of banking fewer than s steps, for the comparisons at the game's end.
  std::vector<double> below;
  std::vector<std::vector<double>> belowByTotal;

  double Began(int m, int o) const { return began[m * kTotalSteps + o]; }
  double Second(int m, int o) const { return second[m * kTotalSteps + o]; }
  bool ByTotal() const { return !byTotal.empty(); }
  const TurnOutcomes& Turn(int o) const {
    return ByTotal() ? byTotal[std::clamp(o, 0, kTotalSteps - 1)] : opponent;
  }
  const std::vector<double>& Below(int o) const {
    return ByTotal() ? belowByTotal[std::clamp(o, 0, kTotalSteps - 1)] : below;
  }
  void Prepare();
};

// The best reply's chance of winning at the start of its turn, totals m against o (steps) once the
// opponent's turn has ended; `began` says who began the game. Past 10,000 the game may be over.
double ReplyStartValue(const BestReplyTable& table, const WizardTable& wizard, int m, int o, bool began);
// What each end of the best reply's turn is worth to it.
TurnEndValues BestReplyTurnEnds(const BestReplyTable& table, const WizardTable& wizard, TurnStart start);
// The chance at the start of the turn, read from the tables.
double BestReplyStartChance(const BestReplyTable& table, const WizardTable& wizard, TurnStart start);
// The best reply's chance of winning while the opponent's turn, as the outcomes say, is played
// out: `m` its own total, `o` the opponent's before the turn (steps).
double ReplyChanceAfter(const BestReplyTable& table, const WizardTable& wizard, const TurnOutcomes& rest,
                        int m, int o, bool replyBegan);

// The rest of the opponent's turn from where it stands: the APPRENTICE's, or the MAGE's for a
// table by total.
TurnOutcomes OpponentTurnRest(const BestReplyTable& table, const TenThouState& state);

std::vector<std::uint8_t> EncodeBestReplyTable(const BestReplyTable& table);
std::optional<BestReplyTable> DecodeBestReplyTable(std::span<const std::uint8_t> bytes);

// The table built into the program, read the first time it is asked for; null when it is missing
// or damaged.
const BestReplyTable* BuiltInApprenticeReply();
const BestReplyTable* BuiltInMageReply();

}  // namespace dakto::tenthou
