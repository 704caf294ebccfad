// Poker Dice input: the stages of a click, the keys, leaving the game, the top scores and the
// options dialog.
#include "games/pokerdice/pokerdice_options.h"
#include "tests/pokerdice/pokerdice_fixture.h"

namespace dakto::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InputTest : public PokerTest {
 protected:
  // Sends a left click at a screen point. The constants below are the fixed points of the controls
  // the tests press.
  void Click(int x, int y) { game->LeftClick({x, y}); }
  static constexpr Point kPlay{500, 310};
  static constexpr Point kResetPlayers{500, 340};
  static constexpr Point kQuit{510, 372};
  static constexpr Point kRollCandle{345, 300};
  static constexpr Point kPassCandle{295, 380};
  static constexpr Point kQuitControl{230, 165};
  static constexpr Point kAcesWild{235, 230};
  // Offsets (20, 21) from the place kBigDiePlaces gives for die i, so the click lands on the die
  // image.
  Point Die(int i) {
    const Point p = pokerdice::kBigDiePlaces[i];
    return {p.x + 20, p.y + 21};
  }
};

// One ROLL click hides the options and makes the first roll. A click on die 3 takes it off the
// table, and the PASS candle ends the first player's turn.
TEST_F(InputTest, TheRollCandleBeginsTheHandAndRollsThePassCandleEndsTheTurn) {
  StartGame();
  Faces({1, 2, 3, 4, 6});
  Click(kRollCandle.x, kRollCandle.y);
  EXPECT_FALSE(game->OptionsShown);
  EXPECT_EQ(game->RollsMade, 1);
  Click(Die(3).x, Die(3).y);
  EXPECT_FALSE(game->OnTable[3]);
  Click(kPassCandle.x, kPassCandle.y);
  EXPECT_TRUE(game->FirstPlayerDone);
}

TEST_F(InputTest, TheKeysRollPassAndUndoAndLeaveTheOthersToTheShell) {
  StartGame();
  Faces({1, 2, 3, 4, 6});
  // Key returns true only for keys the game handles. Space rolls, 'u' puts discarded die 1 back,
  // and uppercase 'P' passes. The keys in the last loop must return false.
  EXPECT_TRUE(game->Key(U' '));
  EXPECT_EQ(game->RollsMade, 1);
  game->DiscardDie(1);
  EXPECT_TRUE(game->Key(U'u'));
  EXPECT_TRUE(game->OnTable[1]);
  game->RightClick({10, 10});
  EXPECT_TRUE(game->Key(U'P'));
  EXPECT_TRUE(game->FirstPlayerDone);
  for (char32_t key : {U'+', U'-', U's', U'S', U'x', U'6', U'z', U'y'}) EXPECT_FALSE(game->Key(key));
}

// The StartGame flag changes what space does. With true, neither PLAY nor space rolls; with false,
// space makes one roll.
TEST_F(InputTest, TheSpaceBarOnTheOptionsRollsForTheFirstPlayerAndWaitsForASecondPerson) {
  StartGame(true);
  Click(kPlay.x, kPlay.y);
  EXPECT_FALSE(game->OptionsShown);
  EXPECT_EQ(game->RollsMade, 0) << "PLAY does not roll for a person";
  StartGame(true);
  game->Key(U' ');
  EXPECT_FALSE(game->OptionsShown);
  EXPECT_EQ(game->RollsMade, 0);
  StartGame(false);
  Faces({1, 2, 3, 4, 6});
  game->Key(U' ');
  EXPECT_EQ(game->RollsMade, 1);
}

TEST_F(InputTest, TheQuitOptionOverDieFourQuitsAndLeavesTheDiceAlone) {
  StartGame();
  // The answer is queued before the click because quitting shows the top scores in a message box.
  // Each shell counter must then be exactly one, and nothing may be drawn.
  host.AnswerMessageBox(MessageBoxAnswer::Ok);  // the top scores
  Click(kQuit.x, kQuit.y);
  EXPECT_EQ(shell.gamesEnded, 1);
  EXPECT_EQ(shell.topScoreViews, 1);
  EXPECT_EQ(shell.saves, 1);
  EXPECT_THAT(PicturesDrawn(), IsEmpty());
}

TEST_F(InputTest, AcesWildChangesOnlyAtTheBeginningOfAHand) {
  StartGame();
  // Before any roll the toggle works: AcesWild becomes 1 and one bitmap is drawn.
  Click(kAcesWild.x, kAcesWild.y);
  EXPECT_EQ(shell.prefs.AcesWild, 1);
  EXPECT_THAT(PicturesDrawn(), ElementsAre("BITMAP_185"));
  Faces({1, 2, 3, 4, 6});
  game->RollDice();
  // Queued for the warning box that the second click raises once the hand has begun.
  host.AnswerMessageBox(MessageBoxAnswer::Ok);
  Click(kAcesWild.x, kAcesWild.y);
  EXPECT_EQ(shell.prefs.AcesWild, 1);
  ASSERT_EQ(host.Modals().size(), 1u);
  EXPECT_EQ(host.Modals()[0].caption, "Warning");
  EXPECT_EQ(host.Modals()[0].text, "Turn aces wild on or off at beginning of hand");
}

TEST_F(InputTest, LeavingRecordsTheClubAlwaysAndTheTopScoresOnlyAfterASettledHand) {
  struct Case {
    const char* what;
    bool settleFirst;
    bool rollCandleAfter;  // the next hand begun with the ROLL candle, its first turn not ended
    bool topScores;
  };
  const Case cases[] = {
      {"in the middle of the first hand", false, false, false},
      {"right after a settled hand", true, false, true},
      {"in a hand begun with the ROLL candle after a settled one", true, true, true},
  };
  for (const Case& c : cases) {
    shell.prefs.PokerTopScores = {};
    shell.prefs.BillionaireClub = {};
    // 1.5 billion coins put the first player in the club in every case. Player 2's 5000 is checked
    // later as BERT's top score.
    shell.prefs.Player1Coins = 1'500'000'000;
    shell.prefs.Player2Coins = 5000;
    StartGame();
    game->StartPlay();
    if (c.settleFirst) {
      // Two PlayTurn calls play both turns, so the hand is settled before leaving.
      PlayTurn({2, 3, 4, 5, 6});
      PlayTurn({2, 3, 4, 5, 6});  // a tie keeps the coins where they are
    }
    // Only the first case rolls inside the first hand; the second leaves right after the settled
    // hand.
    if (c.rollCandleAfter) {
      Faces({2, 3, 4, 5, 6});
      Click(kRollCandle.x, kRollCandle.y);
      EXPECT_EQ(game->RollsMade, 1) << c.what;
    } else if (!c.settleFirst) {
      Faces({2, 3, 4, 5, 6});
      game->RollDice();
    }
    host.AnswerMessageBox(MessageBoxAnswer::Ok);
    Click(kQuitControl.x, kQuitControl.y);
    EXPECT_EQ(shell.gamesEnded, 1) << c.what;
    // Reset so each case's count of one covers only its own exit.
    shell.gamesEnded = 0;
    EXPECT_EQ(NameText(shell.prefs.BillionaireClub[1].name), "ANNA") << c.what;
    // Comparing the test against c.topScores checks both ways: ANNA must head the table when
    // expected and must be absent from slot 1 otherwise.
    EXPECT_EQ(NameText(shell.prefs.PokerTopScores[1].name) == "ANNA", c.topScores) << c.what;
    if (c.topScores) {
      EXPECT_EQ(NameText(shell.prefs.PokerTopScores[2].name), "BERT") << c.what;
      EXPECT_EQ(shell.prefs.PokerTopScores[2].value, 5000u) << c.what;
    }
  }
}

// Start: CARL 9000, BERT 8000, DORA 3000. ANNA's 4000 goes above the first lower entry, DORA,
// taking slot 3 and pushing DORA to 4. BERT, already listed, keeps 8000 although he holds 7000.
TEST_F(InputTest, TopScoresRaiseAnEntryInPlaceAndPutANewNameAboveTheFirstLowerOne) {
  TableSlot& table = shell.prefs.PokerTopScores;
  table[1] = {MakeName("CARL"), 9000};
  table[2] = {MakeName("BERT"), 8000};
  table[3] = {MakeName("DORA"), 3000};
  shell.prefs.Player1Coins = 4000;
  shell.prefs.Player2Coins = 7000;
  StartGame();
  // Set directly so RecordTopScores records, as it does after a settled hand.
  game->HandComplete = true;
  game->RecordTopScores();
  EXPECT_EQ(NameText(table[1].name), "CARL");
  EXPECT_EQ(NameText(table[2].name), "BERT");
  EXPECT_EQ(table[2].value, 8000u) << "an entry is never lowered";
  EXPECT_EQ(NameText(table[3].name), "ANNA");
  EXPECT_EQ(table[3].value, 4000u);
  EXPECT_EQ(NameText(table[4].name), "DORA");
  // Against the computer only the first player is entered.
  shell.prefs.PokerVsApprentice = 1;
  shell.prefs.Player2Coins = 99'000;
  // With BERT's entry at 1, any entry of the second player's 99,000 would show in slot 2. It must
  // stay 1.
  table[2].value = 1;
  game->RecordTopScores();
  EXPECT_EQ(table[2].value, 1u);
}

class OptionsTest : public InputTest {};

TEST_F(OptionsTest, ResetPlayersOpensTheDialogAndCancellingLeavesTheOptionsHidden) {
  StartGame(true);
  host.AnswerDialog(DialogAnswer::Cancel());
  // Opens dialog template 204. The queued Cancel closes it, and the options stay hidden
  // afterwards.
  Click(kResetPlayers.x, kResetPlayers.y);
  ASSERT_EQ(host.Modals().size(), 1u);
  EXPECT_EQ(host.Modals()[0].templateId, 204);
  EXPECT_FALSE(game->OptionsShown);
  // The next ROLL rolls for the player whose turn it is.
  Faces({1, 2, 3, 4, 6});
  Click(kRollCandle.x, kRollCandle.y);
  // Cancelling leaves the turn order unchanged, so this roll belongs to the second player.
  EXPECT_TRUE(game->SecondPlayerRolled);
}

TEST_F(OptionsTest, EveryChangeRestartsTheHandOnceWithANewFirstPlayer) {
  StartGame();
  game->StartPlay();
  PlayTurn({1, 1, 2, 2, 3});
  host.AnswerDialog(DialogAnswer::Ok().Check(111).Check(113));  // two rolls, aces wild
  Script({0, 0, 10, 0, 0, 0});                                  // the second player, then the first, begins
  RunPokerDiceOptions(shell, *game);
  EXPECT_EQ(shell.prefs.NumberOfRolls, 2);
  EXPECT_EQ(shell.prefs.AcesWild, 1);
  EXPECT_EQ(host.Platform().ScriptedRandomLeft(), 0u) << "two restarts, two draws of the first player";
  // After both restarts, the first player is to play, no turn has ended, the options are shown
  // again, and the preferences are saved once.
  EXPECT_TRUE(game->FirstPlayerToPlay);
  EXPECT_FALSE(game->FirstPlayerDone);
  EXPECT_TRUE(game->OptionsShown);
  EXPECT_EQ(shell.saves, 1);
}

TEST_F(OptionsTest, ANewNameBringsItsOwnCoinsAndTheOldNameKeepsItsTally) {
  shell.prefs.CoinTallies[1] = {MakeName("ANNA"), 5000};
  shell.prefs.CoinTallies[2] = {MakeName("ZED"), 123'456};
  shell.prefs.Player1Coins = 7777;
  StartGame();
  // 105 picks the first player's name. "zed" is matched to the stored ZED, so his tally's coins
  // replace Player1Coins.
  host.AnswerDialog(DialogAnswer::Ok().Check(105).Type(107, "zed"));
  Script({0, 0, 0});
  RunPokerDiceOptions(shell, *game);
  EXPECT_EQ(NameText(shell.prefs.Player1Name), "ZED");
  EXPECT_EQ(shell.prefs.Player1Coins, 123'456u);
  // ANNA's tally takes her coins at the moment of the change, not the 5000 it held.
  EXPECT_EQ(shell.prefs.CoinTallies[1].value, 7777u);
  // A name not yet known starts with 5,000 and goes in first.
  host.AnswerDialog(DialogAnswer::Ok().Check(106).Type(107, "newbie"));
  Script({0, 0, 0});
  RunPokerDiceOptions(shell, *game);
  EXPECT_EQ(NameText(shell.prefs.Player2Name), "NEWBIE");
  EXPECT_EQ(shell.prefs.Player2Coins, 5000u);
  EXPECT_EQ(NameText(shell.prefs.CoinTallies[1].name), "NEWBIE");
}

TEST_F(OptionsTest, ScoresOfASettledHandAreRecordedBeforeTheDialogOpens) {
  StartGame();
  game->StartPlay();
  PlayTurn({1, 1, 1, 2, 3});
  // Three aces beat a pair of kings, so the hand settles with the first player winning. Her entry
  // must already hold the coins after that win when the cancelled dialog returns.
  PlayTurn({2, 2, 4, 5, 6});
  host.AnswerDialog(DialogAnswer::Cancel());
  Click(300, 130);  // the options plate
  EXPECT_EQ(NameText(shell.prefs.PokerTopScores[1].name), "ANNA");
  EXPECT_EQ(shell.prefs.PokerTopScores[1].value, 5100u);
}

}  // namespace
}  // namespace dakto::testing
