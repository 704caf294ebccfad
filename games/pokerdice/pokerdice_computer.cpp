// Poker Dice: the computer's turn in the second seat. The level's strategy decides what to
// throw again; the rolls, the waits and the cursor are the same for every level.
#include "games/pokerdice/pokerdice_game.h"
#include "platform/platform.h"

namespace dakto {

using namespace pokerdice;

void PokerDiceGame::PlayComputerTurn() {
  OptionsShown = false;
  ComputerPlays();
}

void PokerDiceGame::ComputerPlays() {
  const auto stopped = [&] {
    if (!Closing()) return false;
    computerStopped_ = true;
    GetPlatform().SetCursor(Cursor::Arrow);
    return true;
  };
  computerStopped_ = false;
  GetPlatform().SetCursor(Cursor::Wait);
  const std::unique_ptr<Strategy> strategy = StrategyFor(Prefs());
  strategy->Prepare(Prefs().AcesWild != 0, NumberOfRolls());
  // The first roll, or a turn taken up again with dice taken away and not rolled yet.
  bool toRoll = RollsMade < 1;
  for (int i = 1; i <= kDiceCount; ++i) toRoll = toRoll || ToRoll[i];
  if (toRoll) {
    if (stopped()) return;
    RollDice();
  }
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
    if (stopped()) return;
    const Decision decision = strategy->Decide(view, random);
    if (decision.Stands()) break;
    AnimateDice(decision.discard, Mode::TakeAway, false, false);
    const std::int32_t rollsBefore = RollsMade;
    Wait(5 * Delay());
    if (stopped()) return;
    RollDice();
    // A roll that could not be made (nothing was taken away) ends the turn as well.
    finished = RollsMade == rollsBefore || RollsMade >= NumberOfRolls();
  }
  Wait(20 * Delay());
  if (stopped()) return;
  GetPlatform().SetCursor(Cursor::Arrow);
  EndTurn();
}

}  // namespace dakto
