#pragma once

// The WIZARD: it plays every turn for the largest chance of winning the game, a tie counting
// half. Its table holds that chance at the start of every turn, against an opponent who also
// plays to win; each turn is then solved exactly, every way it can end valued by the table.
//
// A turn starts with both totals below 10,000, except the last turn of the player who did not
// begin when the other has reached 10,000 or more: that turn only has to beat the other's total,
// so it is valued by how far behind it starts. Totals are counted in steps of 50.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "games/tenthou/tenthou_strategy.h"
#include "games/tenthou/tenthou_turn_solver.h"

namespace dakto::tenthou {

// Totals below 10,000: 200 steps of 50.
inline constexpr int kTotalSteps = kWinningTotal / kPointStep;
// The last turn's deficits solved; one of 20,000 or more is made up less than once in a billion
// turns (see the table's generator), and is counted as lost.
inline constexpr int kLastTurnSteps = 400;

struct WizardTable {
  // began[m * kTotalSteps + o]: the player who began the game is to move with m steps against
  // o; second[...] likewise for the other player. last[d]: the other player's last turn, d steps
  // behind (d from 1; last[0] is unused).
  std::vector<float> began = std::vector<float>(kTotalSteps * kTotalSteps, 0.5f);
  std::vector<float> second = std::vector<float>(kTotalSteps * kTotalSteps, 0.5f);
  std::vector<float> last = std::vector<float>(kLastTurnSteps + 1, 0.0f);

  double Began(int mover, int other) const { return began[mover * kTotalSteps + other]; }
  double Second(int mover, int other) const { return second[mover * kTotalSteps + other]; }
  // The chance that the player who did not begin wins his last turn, d steps behind.
  double Last(int d) const { return d <= 0 ? 1.0 : d > kLastTurnSteps ? 0.0 : last[d]; }
};

// Where a turn starts: the totals in steps and whether the player to move began the game.
struct TurnStart {
  int mover = 0;
  int other = 0;
  bool moverBegan = true;

  bool operator==(const TurnStart&) const = default;
};

// What each end of the turn is worth to the player to move: his chance of winning afterwards.
// The turn scores beyond the result's bank are worth exactly its last entry (a sure win, or a
// last turn so far ahead that it counts as won).
TurnEndValues WizardTurnEnds(const WizardTable& table, TurnStart start);
// The turn solved for those ends.
TurnSolver WizardTurnSolver(const WizardTable& table, TurnStart start);
// The chance of winning from the start of that turn.
double WizardTurnValue(const WizardTable& table, TurnStart start);

// The table as bytes ("DKTW", the sizes, then the chances as little-endian 32-bit floats) and back;
// nothing when the bytes are not such a table.
std::vector<std::uint8_t> EncodeWizardTable(const WizardTable& table);
std::optional<WizardTable> DecodeWizardTable(std::span<const std::uint8_t> bytes);

// The table built into the program, read once; null when it is missing or damaged.
const WizardTable* BuiltInWizardTable();

// The turn start of the player to move in the game's state.
TurnStart TurnStartOf(const TenThouState& state);

struct BestReplyTable;

class WizardStrategy : public TenThouStrategy {
 public:
  // Against the APPRENTICE it plays the best reply to its known turns, when the program has that
  // table; against anyone else, to win against a player who also plays to win.
  explicit WizardStrategy(ComputerLevel opponent = ComputerLevel::None);
  TurnMove NextMove(const TenThouState& state) override;

 private:
  // The turn solved last and where it started: the totals only change when a turn ends, so one
  // object may be asked through many turns and games.
  std::unique_ptr<TurnSolver> solver_;
  TurnStart solvedFor_;
  // Without its table it still plays, as the MAGE does.
  std::unique_ptr<TenThouStrategy> fallback_;
  const BestReplyTable* reply_ = nullptr;
};

}  // namespace dakto::tenthou
