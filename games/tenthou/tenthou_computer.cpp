// 10,000: the computer's turn. The level answers each decision; the turn around it is the same
// for every level: a pause before each decision after a roll (a second at the usual speed), each
// take shown on its pane, the wait cursor while it plays, and nothing the rules refuse.
#include "games/tenthou/tenthou_game.h"
#include "platform/platform.h"

namespace dakto {

using namespace tenthou;

void TenThouGame::ComputerTurn() {
  const std::unique_ptr<TenThouStrategy> strategy = MakeStrategy(Level());
  if (!strategy) return;
  auto ask = [&] { return LegalMove(*this, strategy->NextMove(*this)); };
  const auto think = [&] { Wait(ComputerPauseMs(Delay())); };
  // When the window closes the turn stops at its next decision, the dice seen so far kept: taken
  // up again, it goes on from there and rolls nothing twice.
  const auto stopped = [&] {
    if (!Closing()) return false;
    GetPlatform().SetCursor(Cursor::Arrow);
    return true;
  };
  GetPlatform().SetCursor(Cursor::Wait);
  // A turn taken up again after a roll starts with its next decision.
  bool roll = FirstRollOfTurn;
  for (;;) {
    if (roll) {
      if (stopped()) return;
      DrawPane(kRoll, true);
      RollDice();
      // The disaster panel waits for the person; dismissing it ends this turn.
      if (DisasterThisRoll) return;
    }
    roll = true;
    TurnMove next = TurnMove::Take(0);
    if (AnyCombinationAvailable(*this)) {
      for (;;) {
        think();
        if (stopped()) return;
        next = ask();
        if (next.kind != TurnMove::Kind::Take) break;
        DrawPane(next.pane, true);
        TakeCombination(next.pane);
        DrawPane(next.pane, false);
        // A straight or three pairs leaves nothing on the table to look at.
        if (next.pane == kStraight || next.pane == kThreePairs) break;
      }
    }
    think();
    if (stopped()) return;
    if (next.kind == TurnMove::Kind::Take) next = ask();
    // Nothing is left on the table to take here, so the answer is a roll or a pass.
    if (next.kind != TurnMove::Kind::Roll) break;
  }
  GetPlatform().SetCursor(Cursor::Arrow);
  DrawPane(kPass, true);
  PassTurn();
}

}  // namespace dakto
