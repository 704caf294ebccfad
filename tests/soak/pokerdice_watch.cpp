/*
 * Checks a poker dice game and its preferences against the rules the game must keep, and returns
 * an empty string when all of them hold. Each broken rule adds a short description ending in "; "
 * to one stream, so a single call reports every fault it finds: roll settings and counts, the
 * faces and places of the five dice, bets against coins, coins after a settlement, the options
 * panel, and players done without a settlement.
 */
#include "tests/soak/pokerdice_watch.h"

#include <sstream>

#include "games/pokerdice/pokerdice_game.h"

namespace dakto::testing {

std::string PokerDiceWatch::Check(const PokerDiceGame& g, const PreferencesBlock& prefs) {
  std::ostringstream fault;
  // The second seat is a person only when none of the three computer opponents is set; only then
  // do its coins limit the bet or count after a settlement.
  const bool secondIsPerson =
      prefs.PokerVsApprentice == 0 && prefs.PokerVsMage == 0 && prefs.PokerVsWizard == 0;
  if (prefs.NumberOfRolls != 2 && prefs.NumberOfRolls != 3)
    fault << "NumberOfRolls " << prefs.NumberOfRolls << "; ";
  if (g.RollsMade < 0 || g.RollsMade > prefs.NumberOfRolls) fault << "rolls made " << g.RollsMade << "; ";
  int toRoll = 0;
  // The dice are numbered 1 to 5; after a roll, each die must be either on the table or set to be
  // rolled.
  for (int i = 1; i <= 5; ++i) {
    if (g.ToRoll[i]) ++toRoll;
    if (g.OnTable[i] && (g.TableDice[i] < 1 || g.TableDice[i] > 6))
      fault << "die " << i << " on the table shows " << g.TableDice[i] << "; ";
    if (g.OnTable[i] && g.ToRoll[i]) fault << "die " << i << " is on the table and to be rolled; ";
    if (g.RollsMade >= 1 && !g.OnTable[i] && !g.ToRoll[i]) fault << "die " << i << " vanished after a roll; ";
  }
  if (g.RollsMade >= 1 && toRoll > 3) fault << toRoll << " dice to roll after a roll; ";
  // Bets are checked only after the first paint.
  if (!g.FirstPaint) {
    if (prefs.PokerBet > 9'999'999) fault << "a bet of " << prefs.PokerBet << " beyond the abacus; ";
    if (prefs.PokerBet > prefs.Player1Coins) fault << "the bet exceeds the first player's coins; ";
    if (secondIsPerson && prefs.PokerBet > prefs.Player2Coins)
      fault << "the bet exceeds the second player's coins; ";
  }
  // From a settlement until a die moves.
  if (g.HandOver) {
    if (prefs.Player1Coins == 0) fault << "the first player has no coins after a settlement; ";
    if (secondIsPerson && prefs.Player2Coins == 0)
      fault << "the second player has no coins after a settlement; ";
  }
  if (g.OptionsShown) {
    if (g.MessageLineCount != 10 || g.MessageLines[5] != "\"PLAY\"" || g.MessageLines[9] != "\"QUIT\"")
      fault << "the options are live but the panel does not offer them; ";
    if (g.RollsMade != 0) fault << "the options are shown in the middle of a turn; ";
  }
  if ((g.FirstPlayerDone && g.SecondPlayerDone)) fault << "both players done without a settlement; ";
  return fault.str();
}

}  // namespace dakto::testing
