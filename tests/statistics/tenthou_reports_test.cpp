/*
 * Checks that 10,000 reports each ended turn and each ended game to the shell, and that the
 * statistics record built from those reports counts them. Each test drives the game with scripted
 * rolls or set scores, reads shell.turns or shell.results, and folds them into a record with
 * RecordOf.
 */
#include "tests/statistics/keeping_reports.h"
#include "tests/tenthou/tenthou_fixture.h"

namespace dakto::testing {
namespace {

using TenThouReportsTest = TenThouTest;

TEST_F(TenThouReportsTest, ABustADisasterAndABankedTurnAreReportedAsTheyEnd) {
  StartGame();
  // The first player busts.
  Roll({1, 5, 2, 3, 4, 6});
  game->TakeCombination(23);
  // None of these five dice score, so passing ends the turn as a bust worth 0 points.
  Roll({2, 3, 3, 4, 6});
  game->PassTurn();
  // The second rolls four twos.
  game->TotalScore[2] = 800;
  Roll({2, 2, 5, 2, 1, 2});
  game->DismissPanel(PanelAnswer::Key);
  ASSERT_EQ(shell.turns.size(), 2u);
  EXPECT_TRUE(shell.turns[0].bust);
  EXPECT_EQ(shell.turns[0].points, 0);
  EXPECT_FALSE(shell.turns[1].bust);
  EXPECT_TRUE(shell.turns[1].disaster);

  const Statistics record = RecordOf(shell, CoachGame::TenThou);
  EXPECT_EQ(TallyOf(record, "PLAYERA", CoachGame::TenThou, "PLAYERB").busts, 1);
  EXPECT_EQ(TallyOf(record, "PLAYERB", CoachGame::TenThou, "PLAYERA").disasters, 1);
  EXPECT_EQ(TallyOf(record, "PLAYERB", CoachGame::TenThou, "PLAYERA").started, 1);
  EXPECT_EQ(TallyOf(record, "PLAYERB", CoachGame::TenThou, "PLAYERA").finished, 0);
}

TEST_F(TenThouReportsTest, TheEndOfAGameIsReportedWithBothTotals) {
  StartGame();
  // Player 1 reaches 9,800 + 500 = 10,300, but the second seat still has its turn; its 9,000 + 300
  // = 9,300 falls short, so seat 1 wins.
  game->TotalScore[1] = 9800;
  game->TotalScore[2] = 9000;
  game->Player1First = true;
  game->Player1ToMove = true;
  game->TurnScore[1] = 500;
  game->EndTurn(false);
  // The second player's turn completes the round: 10,000 is reached.
  game->TurnScore[2] = 300;
  game->EndTurn(false);
  ASSERT_EQ(shell.results.size(), 1u);
  EXPECT_EQ(shell.results[0].winner, 1);
  EXPECT_EQ(shell.results[0].first, 10300);
  EXPECT_EQ(shell.results[0].second, 9300);
  const Statistics record = RecordOf(shell, CoachGame::TenThou);
  const GameTally& a = TallyOf(record, "PLAYERA", CoachGame::TenThou, "PLAYERB");
  EXPECT_EQ(a.won, 1);
  EXPECT_EQ(a.streak, 1);
  EXPECT_EQ(a.bestScore, shell.results[0].first);
}

}  // namespace
}  // namespace dakto::testing
