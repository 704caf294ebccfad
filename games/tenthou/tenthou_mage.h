#pragma once

// The MAGE: in each turn it makes the points added to its total as large as it can on average,
// counting busts and the four-2s disaster, which costs its whole total.

#include <optional>

#include "games/tenthou/tenthou_strategy.h"
#include "games/tenthou/tenthou_turn_solver.h"

namespace dakto::tenthou {

// Turn scores above 20,000 always bank for a player who counts points: see MageTurnSolver.
inline constexpr int kMageTopStep = 400;

// The turn of a player with this total who values a turn by what it adds to the total.
TurnSolver MageTurnSolver(std::int32_t total);

class MageStrategy : public TenThouStrategy {
 public:
  TurnMove NextMove(const TenThouState& state) override;

 private:
  // Solved at the turn's first decision: the total only changes when the turn ends.
  std::optional<TurnSolver> solver_;
};

}  // namespace dakto::tenthou
