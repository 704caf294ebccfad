/*
 * Poker Dice play through the test shell is checked for the hand and table-left reports it makes,
 * and for how a record built from those reports tallies them. The test expects a table left
 * between hands to end the game, and a table left mid-hand not to.
 */
#include "tests/pokerdice/pokerdice_fixture.h"
#include "tests/statistics/keeping_reports.h"

namespace dakto::testing {
namespace {

using PokerReportsTest = PokerTest;

TEST_F(PokerReportsTest, EachHandIsReportedALostAllHandAmongThemAndLeavingBetweenHandsEndsTheGame) {
  // Player 1's coins equal the bet, so losing the single hand loses everything, and firstLostAll
  // is expected.
  shell.prefs.Player1Coins = 100;
  shell.prefs.Player2Coins = 9000;
  shell.prefs.PokerBet = 100;
  StartGame();
  game->StartPlay();
  PlayTurn({2, 3, 4, 5, 1});  // an ace-high straight, beaten by four aces
  PlayTurn({1, 1, 1, 1, 2});
  ASSERT_EQ(shell.hands.size(), 1u);
  EXPECT_EQ(shell.hands[0].winner, 2);
  EXPECT_EQ(shell.hands[0].bet, 100u);
  EXPECT_EQ(shell.hands[0].firstKind, 4);   // a straight
  EXPECT_EQ(shell.hands[0].secondKind, 6);  // four of a kind
  EXPECT_TRUE(shell.hands[0].firstLostAll);
  host.AnswerMessageBox(MessageBoxAnswer::Ok);  // the top scores
  game->BeforeQuit();
  EXPECT_EQ(shell.tablesLeft.size(), 1u);

  const Statistics record = RecordOf(shell, CoachGame::PokerDice);
  const GameTally& anna = TallyOf(record, "ANNA", CoachGame::PokerDice, "BERT");
  EXPECT_EQ(anna.handsLost, 1);
  EXPECT_EQ(anna.lostAll, 1);
  EXPECT_EQ(anna.coinsLost, 100);
  EXPECT_EQ(anna.lost, 1);
  EXPECT_EQ(anna.bestHand, 4);
  const GameTally& bert = TallyOf(record, "BERT", CoachGame::PokerDice, "ANNA");
  EXPECT_EQ(bert.won, 1);
  EXPECT_EQ(bert.biggestWin, 100);
}

TEST_F(PokerReportsTest, QuittingInTheMiddleOfAHandDoesNotEndTheTablesGame) {
  StartGame();
  game->StartPlay();
  // The dice are rolled but the hand is never settled, so no table-left report may follow the
  // quit.
  Faces({2, 3, 4, 5, 1});
  game->RollDice();
  host.AnswerMessageBox(MessageBoxAnswer::Ok);
  game->BeforeQuit();
  EXPECT_TRUE(shell.tablesLeft.empty());
}

}  // namespace
}  // namespace dakto::testing
