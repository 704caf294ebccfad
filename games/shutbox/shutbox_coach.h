#pragma once

// The coach of Shut The Box: each player's chance of winning the game as it stands, and the
// ways to play the throw or the dice in hand, best first, with what each is worth. The player to
// move is taken to play as the coach advises from then on, and the other seat as it plays: the
// computer its fixed way, a person to win.

#include <memory>
#include <vector>

#include "games/shutbox/shutbox_coach_table.h"
#include "games/shutbox/shutbox_turn_solver.h"

namespace dakto::shutbox {

// A game as the coach sees it.
struct CoachSituation {
  Opponent opponent = Opponent::Computer;
  int mover = 1;
  // The first player's total, with his turn counted once the second player moves; the second's.
  int total1 = 0;
  int total2 = 0;
  // The boxes open when this throw began (those shut in it count as open), as a mask.
  int open = kAllBoxes;
  bool diceThrown = false;
  bool twoDice = true;
  int diceTotal = 0;
};

enum class MoveKind { ThrowTwoDice, ThrowOneDie, ShutBoxes, EndTurn };

struct CoachMove {
  MoveKind kind = MoveKind::ThrowTwoDice;
  int boxes = 0;  // the boxes to shut, as a mask
  TurnValue value;
};

class Coach {
 public:
  // False when the program has no table to coach from.
  static bool Available() { return BuiltInCoachTable() != nullptr; }

  Odds ChancesNow(const CoachSituation& situation);
  // Every way to play on, best first (the coach's advice first); a single move where there is no
  // choice. Empty without a table.
  std::vector<CoachMove> Moves(const CoachSituation& situation);
  // The turn solved for this situation's player and totals; nullptr without a table.
  const TurnSolver* Turn(const CoachSituation& situation);

 private:
  struct TurnKey {
    Opponent opponent;
    int mover;
    int total1;
    int total2;
    friend bool operator==(const TurnKey&, const TurnKey&) = default;
  };

  std::unique_ptr<TurnSolver> solver_;
  TurnKey solvedFor_{};
};

// The boxes of a mask, largest first: the order the coach names them in.
std::vector<int> BoxesOf(int mask);

}  // namespace dakto::shutbox
