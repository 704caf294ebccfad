#pragma once

// The MAGE: in each turn it makes the points added to its total as large as it can on average,
// counting busts and the four-2s disaster, which costs its whole total.

#include <cstddef>
#include <memory>

#include "games/tenthou/tenthou_strategy.h"
#include "games/tenthou/tenthou_turn_solver.h"

namespace dakto::tenthou {

// Turn scores above 20,000 always bank for a player who counts points: with nothing banked, so
// nothing to lose to the disaster, rolling on is worth it only up to 12,700 (six dice to roll),
// and a roll from there can reach no more than 15,700 before it must be decided again. Solving
// up to 35,000 instead changes no decision.
inline constexpr int kMageTopStep = 400;

// The turn of a player with this total who values a turn by what it adds to the total.
TurnSolver MageTurnSolver(std::int32_t total);

// The same, kept for the totals most recently asked for: a total recurs often over games, and a
// solve costs a few milliseconds and some 700 KB. The game keeps a few; the arena keeps them all.
std::shared_ptr<const TurnSolver> SharedMageTurnSolver(std::int32_t total);
void SetMageSolversKept(std::size_t count);

class MageStrategy : public TenThouStrategy {
 public:
  TurnMove NextMove(const TenThouState& state) override;

 private:
  // Solved at the turn's first decision for the total it had: the total only changes when a turn
  // ends, so one object may be asked through many turns and games.
  std::shared_ptr<const TurnSolver> solver_;
  std::int32_t solvedFor_ = 0;
};

}  // namespace dakto::tenthou
