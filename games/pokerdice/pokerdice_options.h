#pragma once

namespace dakto {

class GameShell;
class PokerDiceGame;

// The Poker Dice options (a click on a name or the options plate, or RESET PLAYERS): the
// opponent, a new name for either player (each name keeps its own coins), the number of rolls,
// aces wild and a fresh 5,000 coins each. Every change starts the hand afresh.
void RunPokerDiceOptions(GameShell& shell, PokerDiceGame& game);

}  // namespace dakto
