#include "tests/shutbox/shutbox_fixture.h"
#include "tests/statistics/keeping_reports.h"

namespace dakto::testing {
namespace {

using ShutBoxReportsTest = ShutBoxTest;

TEST_F(ShutBoxReportsTest, EachTurnAndTheGamesEndAreReportedAllNineShutAmongThem) {
  StartGame();
  game->TotalScore[1] = 95;
  game->TotalScore[2] = 90;
  // The first player shuts all nine.
  OpenOnly({9});
  DiceOnTable(4, 5);
  Script({0, 0});
  game->ToggleBox(9);
  Script({0, 0, 0});
  game->ThrowOrEndTurn();
  // The second is stuck with 1, 2 and 4 open against an eight: 7 left, and the round ends the
  // game at 95 to 97.
  OpenOnly({1, 2, 4});
  DiceOnTable(4, 4);
  host.AnswerMessageBox(MessageBoxAnswer::Ok);  // the top scores
  Script({0, 0, 0, 0, 0});
  game->ThrowOrEndTurn();
  ASSERT_EQ(shell.turns.size(), 2u);
  EXPECT_EQ(shell.turns[0].seat, 1);
  EXPECT_TRUE(shell.turns[0].allShut);
  EXPECT_EQ(shell.turns[1].seat, 2);
  EXPECT_EQ(shell.turns[1].points, 7);
  ASSERT_EQ(shell.results.size(), 1u);
  EXPECT_EQ(shell.results[0].winner, 1);

  const Statistics record = RecordOf(shell, CoachGame::ShutTheBox);
  const GameTally& a = TallyOf(record, "PLAYERA", CoachGame::ShutTheBox, "PLAYERB");
  EXPECT_EQ(a.won, 1);
  EXPECT_EQ(a.allShut, 1);
  // The margin, from the totals as the game counted them.
  EXPECT_EQ(a.bestScore, shell.results[0].second - shell.results[0].first);
  EXPECT_GT(a.bestScore, 0);
  const GameTally& b = TallyOf(record, "PLAYERB", CoachGame::ShutTheBox, "PLAYERA");
  EXPECT_EQ(b.lost, 1);
  EXPECT_EQ(b.bestTurn, 7);
}

TEST_F(ShutBoxReportsTest, ANewGameMidwayIsReportedSoTheOldOneIsLeft) {
  StartGame();
  game->NewGame();
  EXPECT_EQ(shell.gamesBegun.size(), 1u);
  EXPECT_TRUE(shell.results.empty());
}

}  // namespace
}  // namespace dakto::testing
