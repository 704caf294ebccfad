// The Poker Dice checks of the soak test see each kind of broken state, and only those.
#include "tests/soak/pokerdice_watch.h"

#include <gtest/gtest.h>

#include <functional>

#include "games/pokerdice/pokerdice_game.h"
#include "tests/soak/shell_driver.h"

namespace dakto::testing {
namespace {

// Each case breaks one promise on a state the watch accepts, then the state is put back before the
// next case.
TEST(PokerDiceWatch, CatchesEachBrokenStateAndOnlyThose) {
  ShellDriver driver;
  driver.Start();
  driver.Send(
      {.kind = Message::Kind::LeftDown, .point = driver.Client({100, 200})});  // the Poker Dice picture
  // GameAs gives null unless Poker Dice is running, so the click must have opened it.
  PokerDiceGame* game = driver.Window().GameAs<PokerDiceGame>();
  ASSERT_NE(game, nullptr);
  PreferencesBlock& prefs = driver.Window().Prefs;
  // In the middle of a turn: rolled once, one die taken away.
  game->OptionsShown = false;
  game->RollsMade = 1;
  game->TableDice = {0, 1, 2, 3, 4, 5};
  game->OnTable = {false, true, true, false, true, true};
  game->ToRoll = {false, false, false, true, false, false};
  prefs.Player1Coins = prefs.Player2Coins = 5000;
  prefs.PokerBet = 100;
  // With every opponent setting zero, both seats are people, so both coin counts must cover the
  // bet.
  prefs.PokerVsApprentice = prefs.PokerVsMage = prefs.PokerVsWizard = 0;
  PokerDiceWatch watch;
  // The untouched state must pass, or the faults found below would prove nothing.
  ASSERT_EQ(watch.Check(*game, prefs), "");

  const struct {
    const char* name;
    std::function<void(PokerDiceGame&, PreferencesBlock&)> breakIt;
  } cases[] = {
      {"four dice to roll after a roll",
       [](PokerDiceGame& g, PreferencesBlock&) {
         g.ToRoll = {false, true, true, true, true, false};
         g.OnTable = {false, false, false, false, false, true};
       }},
      {"more rolls than the setting",
       [](PokerDiceGame& g, PreferencesBlock& p) { g.RollsMade = p.NumberOfRolls + 1; }},
      {"a bet beyond a person's coins", [](PokerDiceGame&, PreferencesBlock& p) { p.Player2Coins = 50; }},
      {"a person left with nothing",
       [](PokerDiceGame& g, PreferencesBlock& p) {
         g.RollsMade = 0;
         // Player 1's coins and the bet both go to zero, so only the empty purse can fail the
         // check.
         g.HandOver = g.OptionsShown = true;
         p.Player1Coins = 0;
         p.PokerBet = 0;
       }},
      {"options live without their panel",
       [](PokerDiceGame& g, PreferencesBlock&) {
         g.RollsMade = 0;
         g.OptionsShown = true;
         // The panel's lines are emptied while the options stay live.
         g.MessageLines = {};
       }},
      {"a die on the table showing 7", [](PokerDiceGame& g, PreferencesBlock&) { g.TableDice[2] = 7; }},
  };
  // The masks and panel lines are saved here and restored after each case.
  const PokerDiceGame::DiceMask onTable = game->OnTable, toRoll = game->ToRoll;
  const auto lines = game->MessageLines;
  for (const auto& c : cases) {
    c.breakIt(*game, prefs);
    EXPECT_NE(watch.Check(*game, prefs), "") << c.name;
    game->OnTable = onTable;
    game->ToRoll = toRoll;
    game->RollsMade = 1;
    game->TableDice = {0, 1, 2, 3, 4, 5};
    game->HandOver = game->OptionsShown = false;
    game->MessageLines = lines;
    prefs.Player1Coins = prefs.Player2Coins = 5000;
    prefs.PokerBet = 100;
    // A failure here means the restore missed a field, and every later case would start from a
    // broken state.
    ASSERT_EQ(watch.Check(*game, prefs), "") << "after " << c.name;
  }
  // The computer's coins never limit the bet.
  prefs.PokerVsApprentice = 1;
  // Player 2 has no coins against a bet of 100, yet with a computer opponent set this still
  // passes.
  prefs.Player2Coins = 0;
  EXPECT_EQ(watch.Check(*game, prefs), "");
}

}  // namespace
}  // namespace dakto::testing
