/*
 * Answers the coach's questions from the built-in table. Turn builds a TurnSolver for the mover,
 * the opponent kind and the clamped totals, and keeps it until those change. ChancesNow asks that
 * solver for the odds at the cup or after the throw. Moves lists each legal choice with its value,
 * ordered by the solver's own comparison. Without a table, Turn gives nullptr, ChancesNow gives
 * default odds and Moves gives an empty list.
 */
#include "games/shutbox/shutbox_coach.h"

#include <algorithm>

namespace dakto::shutbox {

const TurnSolver* Coach::Turn(const CoachSituation& situation) {
  const CoachTable* table = BuiltInCoachTable();
  if (table == nullptr) return nullptr;
  // The first total may run past the goal (the first player's finished turn counts before the
  // second moves), so it is clamped to kMostFirstTotal; the second total is kept below kGoal. The
  // clamped key is what the cache compares.
  const TurnKey key{situation.opponent, situation.mover, std::clamp(situation.total1, 0, kMostFirstTotal),
                    std::clamp(situation.total2, 0, kGoal - 1)};
  // The cache is reused while the key is unchanged. Asking again with the same opponent, mover and
  // totals returns the same solver, whatever the open boxes or dice.
  if (solver_ && solvedFor_ == key) return solver_.get();
  const bool first = key.mover == 1;
  // The first mover's turn starts before his total can pass the goal, so his total is clamped
  // again, to below kGoal, before the table lookup.
  const TurnEnds ends = first
                            ? FirstTurnEnds(*table, key.opponent, std::min(key.total1, kGoal - 1), key.total2)
                            : SecondTurnEnds(*table, key.opponent, key.total1, key.total2);
  // Against the computer, the second seat is the computer, so its turn is solved with its fixed
  // policy. Every other mover is solved to play best.
  const TurnPolicy policy =
      !first && key.opponent == Opponent::Computer ? TurnPolicy::Computer : TurnPolicy::Best;
  solver_ = std::make_unique<TurnSolver>(ends, key.mover, policy);
  solvedFor_ = key;
  return solver_.get();
}

Odds Coach::ChancesNow(const CoachSituation& situation) {
  const TurnSolver* solver = Turn(situation);
  if (solver == nullptr) return {};
  // Only the nine box bits are kept, so stray bits in the mask cannot reach the solver.
  const int open = situation.open & kAllBoxes;
  if (!situation.diceThrown) return solver->AtCup(open, situation.twoDice).odds;
  return solver->AfterThrow(open, situation.diceTotal, situation.twoDice).odds;
}

std::vector<CoachMove> Coach::Moves(const CoachSituation& situation) {
  const TurnSolver* solver = Turn(situation);
  std::vector<CoachMove> moves;
  if (solver == nullptr) return moves;
  const int open = situation.open & kAllBoxes;
  if (!situation.diceThrown) {
    if (situation.twoDice) moves.push_back({MoveKind::ThrowTwoDice, 0, solver->ThrowingTwo(open)});
    // One die is offered whenever only one die is in play, or when the solver allows the switch
    // for these open boxes.
    if (!situation.twoDice || TurnSolver::OneDieAllowed(open)) {
      moves.push_back({MoveKind::ThrowOneDie, 0, solver->ThrowingOne(open)});
    }
  } else {
    for (int boxes : TurnSolver::WaysToShut(open, situation.diceTotal)) {
      moves.push_back({MoveKind::ShutBoxes, boxes, solver->AfterShutting(open, boxes, situation.twoDice)});
    }
    // No way to shut the dice total leaves a single EndTurn move, valued as the throw stands.
    if (moves.empty()) {
      moves.push_back(
          {MoveKind::EndTurn, 0, solver->AfterThrow(open, situation.diceTotal, situation.twoDice)});
    }
  }
  // stable_sort keeps equally valued moves in the order they were pushed: two dice before one die,
  // and the WaysToShut order for shutting.
  std::stable_sort(moves.begin(), moves.end(), [solver](const CoachMove& a, const CoachMove& b) {
    return solver->Better(a.value.odds, b.value.odds);
  });
  return moves;
}

// Counts down from 9 so the largest box comes first. For example, a mask holding the bits of boxes
// 2 and 7 gives {7, 2}.
std::vector<int> BoxesOf(int mask) {
  std::vector<int> boxes;
  for (int n = 9; n >= 1; --n) {
    if ((mask & BoxBit(n)) != 0) boxes.push_back(n);
  }
  return boxes;
}

}  // namespace dakto::shutbox
