#pragma once

// The exact solve of one turn of 10,000 for a player who knows what every way the turn can end is
// worth to him: banking each turn score, busting (banking nothing) and the four-2s disaster. The
// MAGE values a turn by the points it adds to its total, the WIZARD by its chance of winning the
// game; both play the turn that makes the expected value largest.
//
// Scores are counted in steps of 50, the smallest score. A state of the turn is the turn score,
// the dice left to roll, the last-die bonus already earned (k bonuses make the next one
// 500 * (k + 1)), and whether a straight or three pairs forces the next roll.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "games/tenthou/tenthou_rules.h"
#include "games/tenthou/tenthou_strategy.h"

namespace dakto::tenthou {

inline constexpr std::int32_t kPointStep = 50;

// What each end of the turn is worth. bank[i] is the value of banking 50 * i (bank[0] is also the
// bust); beyond the last entry a bank is worth the last entry plus stepGain per further step.
struct TurnEndValues {
  std::vector<double> bank;
  double stepGain = 0;
  double disaster = 0;
};

// A way to set aside dice from the table after a roll: its points in steps, the dice it takes,
// whether it forces the next roll (a straight or three pairs), and the panes to touch in order.
struct Selection {
  int steps = 0;
  int dice = 0;
  bool forced = false;
  std::array<int, 6> panes{};
  int paneCount = 0;
};

// Every non-empty way to set aside combinations from dice on the table showing counts[1..6]. A
// straight or three pairs is among them only when all six dice are on the table.
std::vector<Selection> Selections(const std::array<int, 7>& counts);

class TurnSolver {
 public:
  // Bonus counts 0 to 7, each weighed for all at once. Eight bonuses need 18,400 in one turn,
  // eight times down to one die and a hit; a ninth and later are counted as the eighth.
  static constexpr int kBonusSlots = 8;
  static constexpr int kMaxTopStep = 660;

  // Turn scores up to topStep (in steps) are solved exactly; above it every level banks, which
  // the caller chooses high enough that it is what the exact solve would do too. When the ends
  // have a most (stepGain 0), the solve also stops where banking is sure to be best, whatever
  // the dice: see SureBankFrom.
  TurnSolver(TurnEndValues ends, int topStep);

  // The value of the turn before its first roll.
  double TurnStartValue() const { return Roll(0, 6, 0); }
  // The value of rolling `dice` dice (0 means all six again) with `step` in the turn and k
  // bonuses earned; for one die, its first try.
  double Roll(int step, int dice, int k) const;
  // The value of the second try of a single die.
  double SecondTry(int step, int k) const;
  // The value after setting aside, with `dice` dice left in play: bank or roll, the better.
  double AfterTake(int step, int dice, int k) const;
  // Whether banking is at least as good as rolling on here.
  bool BankBetter(int step, int dice, int k) const;
  // The value of banking 50 * step.
  double Bank(int step) const;

  // The best next move for the player to move in the game's state.
  TurnMove BestMove(const TenThouState& state) const;

  int TopStep() const { return top_; }

 private:
  void Solve();
  int SureBankFrom() const;
  // A roll of six that a straight or three pairs forced above the top, after which the player
  // banks: the rows above the top hold it (see Solve); further up, or a third forced roll in a
  // row, it is valued as if it could only keep the score or lose it, a lower bound.
  double ForcedBeyondTop(int step) const;
  double ForcedAbove(int step) const;
  std::size_t Cell(int step, int m) const { return (static_cast<std::size_t>(step) * 8 + m) * kBonusSlots; }
  // Room above the top for the largest gain of one roll: a straight, or a single with a bonus.
  static constexpr int kPad = 10 * kBonusSlots + 64;

  TurnEndValues ends_;
  int top_;
  int rows_ = 0;
  // after_: the value after setting aside, by bonus count and turn score (see Solve); roll_: the
  // value of rolling 1..6 dice there (slot 0 holds a single die's second try).
  // Every cell is written by the solve, so neither is cleared first; their memory is kept for
  // the next solve when the solver goes (see tenthou_turn_solver.cpp).
  struct KeepCells {
    std::size_t size;
    void operator()(double* cells) const;
  };
  using Cells = std::unique_ptr<double[], KeepCells>;
  static Cells NewCells(std::size_t size);
  Cells after_;
  Cells roll_;
};

// The fewest steps a turn holds once k last-die bonuses were earned in it.
int FewestStepsWithBonuses(int k);

}  // namespace dakto::tenthou
