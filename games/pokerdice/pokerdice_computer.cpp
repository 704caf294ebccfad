// Poker Dice: the computer's turn in the second seat. The level's strategy decides what to
// throw again; the rolls, the waits and the cursor are the same for every level.
#include "games/pokerdice/pokerdice_game.h"
#include "platform/platform.h"

namespace dakto {

using namespace pokerdice;

void PokerDiceGame::PlayComputerTurn() {
  OptionsShown = false;
  GetPlatform().SetCursor(Cursor::Wait);
  const std::unique_ptr<Strategy> strategy = StrategyFor(Prefs());
  strategy->Prepare(Prefs().AcesWild != 0, NumberOfRolls());
  RollDice();
  const RandomDraw random = [this] { return Random(); };
  bool finished = RollsMade < 1 || RollsMade >= NumberOfRolls();
  while (!finished) {
    TurnView view;
    view.dice = Hand2.Dice;
    view.rollsLeft = NumberOfRolls() - RollsMade;
    view.numberOfRolls = NumberOfRolls();
    view.acesWild = Prefs().AcesWild != 0;
    view.handToBeat = FirstPlayerDone ? &Hand1 : nullptr;
    Wait(20 * Delay());
    const Decision decision = strategy->Decide(view, random);
    if (decision.Stands()) break;
    AnimateDice(decision.discard, Mode::TakeAway, false, false);
    const std::int32_t rollsBefore = RollsMade;
    Wait(5 * Delay());
    RollDice();
    // A roll that could not be made (nothing was taken away) ends the turn as well.
    finished = RollsMade == rollsBefore || RollsMade >= NumberOfRolls();
  }
  Wait(20 * Delay());
  GetPlatform().SetCursor(Cursor::Arrow);
  EndTurn();
}

}  // namespace dakto
