// The computer in the second seat: the APPRENTICE's decisions, and its whole turn on the board
// with its waits, highlighted panes and cursor.
#include "tests/tenthou/tenthou_fixture.h"

namespace dakto::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace tenthou;

struct DecisionCase {
  const char* what;
  TenThouState state;
  TurnMove move;
};

TEST(ApprenticeTest, ItsDecisions) {
  TenThouState scored = AfterRoll({2, 3}, 150);
  scored.ScoredSinceRoll[2] = true;
  TenThouState enough = AfterRoll({2, 3}, 200);
  enough.ScoredSinceRoll[2] = true;
  TenThouState afterStraight = AfterRoll({}, 3000);
  afterStraight.ScoredSinceRoll[2] = afterStraight.MustRollAgain = true;
  TenThouState firstTryMissed = AfterRoll({3}, 150);
  firstTryMissed.LastDieFirstTry = true;
  TenThouState firstTryScored = AfterRoll({}, 700);
  firstTryScored.LastDieFirstTry = firstTryScored.ScoredSinceRoll[2] = true;
  TenThouState secondTryMissed = AfterRoll({3}, 150);
  secondTryMissed.LastDieSecondTry = true;
  TenThouState start;
  start.Player1ToMove = false;
  const DecisionCase cases[] = {
      {"the turn begins with a roll", start, TurnMove::Roll()},
      {"three pairs before 111 and singles", AfterRoll({1, 1, 1, 1, 5, 5}), TurnMove::Take(16)},
      {"three pairs before two triples", AfterRoll({1, 1, 1, 1, 1, 1}), TurnMove::Take(16)},
      {"the straight first", AfterRoll({1, 5, 2, 3, 4, 6}), TurnMove::Take(15)},
      {"666 before 555", AfterRoll({5, 5, 5, 6, 6, 6}), TurnMove::Take(18)},
      {"a triple before its single", AfterRoll({1, 1, 1, 1, 2}), TurnMove::Take(17)},
      {"a 1 before a 5", AfterRoll({5, 1, 2}), TurnMove::Take(23)},
      {"a scoreless roll stops", AfterRoll({2, 2, 3, 4, 6, 6}), TurnMove::Pass()},
      {"under 200 rolls on", scored, TurnMove::Roll()},
      {"200 or more stops", enough, TurnMove::Pass()},
      {"after a straight, roll", afterStraight, TurnMove::Roll()},
      {"a missed first try, roll again", firstTryMissed, TurnMove::Roll()},
      {"a scored first try rolls even at 200 or more", firstTryScored, TurnMove::Roll()},
      {"a missed second try stops", secondTryMissed, TurnMove::Pass()},
  };
  ApprenticeStrategy apprentice;
  for (const DecisionCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(apprentice.NextMove(c.state), c.move);
  }
}

TEST(ApprenticeTest, AnswersTheRulesRefuseAreReplaced) {
  // A pass with a combination on the table and nothing taken: the best take instead.
  EXPECT_EQ(LegalMove(AfterRoll({5, 2, 3}), TurnMove::Pass()), TurnMove::Take(24));
  // A roll after a scoreless roll: only the pass (a bust) is left.
  EXPECT_EQ(LegalMove(AfterRoll({2, 3, 4}), TurnMove::Roll()), TurnMove::Pass());
  // A take that is not there, after a straight: the roll it must make.
  TenThouState afterStraight = AfterRoll({}, 3000);
  afterStraight.ScoredSinceRoll[2] = afterStraight.MustRollAgain = true;
  EXPECT_EQ(LegalMove(afterStraight, TurnMove::Take(17)), TurnMove::Roll());
  EXPECT_EQ(LegalMove(afterStraight, TurnMove::Pass()), TurnMove::Roll());
  // Every level plays for now; a person's seat has no strategy.
  for (ComputerLevel level : {ComputerLevel::Apprentice, ComputerLevel::Mage, ComputerLevel::Wizard})
    EXPECT_NE(MakeStrategy(level), nullptr);
  EXPECT_EQ(MakeStrategy(ComputerLevel::None), nullptr);
}

class ComputerTurnTest : public TenThouTest {
 protected:
  void SetUp() override {
    shell.prefs.TenThouVsApprentice = 1;
    shell.prefs.TenThouDelay = 130;  // the usual speed: the computer pauses a second
    StartGame();
    // Player 1's first roll scores nothing.
    Roll({2, 3, 3, 4, 4, 6});
  }
  // Player 1 busts, which hands the turn to the computer.
  void HandOver() {
    ClearRecords();
    game->PassTurn();
  }
  // The waits other than the frames of the dice's flight, in order.
  std::vector<int> WaitsBetweenFrames() {
    std::vector<int> waits = WaitsMs();
    std::erase(waits, shell.prefs.TenThouDelay);
    return waits;
  }
  // The one-second waits, with the other waits left out.
  int ThinkingWaits() {
    const std::vector<int> waits = WaitsMs();
    return static_cast<int>(std::count(waits.begin(), waits.end(), 1000));
  }
  // The panes highlighted (h) and drawn normal (n), Roll and Pass included, in order.
  std::vector<std::string> PaneDraws() {
    std::vector<std::string> panes;
    for (const std::string& name : PicturesDrawn()) {
      const int n = name.rfind("BITMAP_", 0) == 0 ? std::stoi(name.substr(7)) : 0;
      if (n >= 116 && n <= 127) panes.push_back("h" + std::to_string(n - 116 + (n >= 126 ? 16 : 15)));
      if (n >= 128 && n <= 139) panes.push_back("n" + std::to_string(n - 128 + (n >= 138 ? 16 : 15)));
    }
    return panes;
  }
};

TEST_F(ComputerTurnTest, AScorelessFirstRollPassesAfterASecond) {
  Faces({2, 2, 3, 4, 6, 6});
  HandOver();
  EXPECT_EQ(game->Current(), 1);
  EXPECT_EQ(game->TotalScore[2], 0);
  EXPECT_EQ(ThinkingWaits(), 1);
  EXPECT_THAT(host.Platform().Cursors(), ElementsAre(Cursor::Wait, Cursor::Arrow));
  EXPECT_THAT(PaneDraws(), ElementsAre("n27", "h26", "n26", "h27", "n27"));
}

TEST_F(ComputerTurnTest, AFiveThenOneOneOneBanks1050) {
  Faces({5, 2, 3, 4, 6, 6});
  Faces({1, 1, 1, 3, 4});
  HandOver();
  EXPECT_EQ(game->TotalScore[2], 1050);
  EXPECT_EQ(game->Current(), 1);
  // Roll; a second, the 5; a second that finds nothing; a second; roll; the same with 111; pass.
  EXPECT_EQ(ThinkingWaits(), 3 + 3);
  EXPECT_THAT(PaneDraws(), ElementsAre("n27", "h26", "n26", "h24", "n24", "n24", "h26", "n26", "h17", "n17",
                                       "n17", "h27", "n27"));
  // Between the frames: player 1's arrow blinks, then three thinking waits, the pause between
  // gathering and tossing, three more, and the arrow blinks at player 1 again.
  EXPECT_THAT(WaitsBetweenFrames(),
              ElementsAre(250, 250, 250, 250, 1000, 1000, 1000, 250, 1000, 1000, 1000, 250, 250, 250, 250));
}

// The pauses follow the speed as the flight of the dice does, a second at the usual delay, but
// never drop under a quarter of a second, so a fast game can still be followed.
TEST_F(ComputerTurnTest, ItsPausesFollowTheSpeedButStayLongEnoughToFollow) {
  struct Case {
    std::int32_t delay;
    int pause;
  };
  const Case cases[] = {{0, 250},   {10, 250},   {30, 250},   {40, 308},  {70, 538},
                        {100, 769}, {130, 1000}, {160, 1231}, {200, 1538}};
  for (const Case& c : cases) EXPECT_EQ(tenthou::ComputerPauseMs(c.delay), c.pause) << c.delay;
  for (std::int32_t delay = 10; delay <= 200; delay += 10)
    EXPECT_GE(tenthou::ComputerPauseMs(delay), tenthou::ComputerPauseMs(delay - 10)) << delay;
  // A delay from outside the controls' range is taken as the nearest end of it.
  EXPECT_EQ(tenthou::ComputerPauseMs(-40), 250);
  EXPECT_EQ(tenthou::ComputerPauseMs(100'000), 1538);

  // A whole turn at the fastest and the slowest speed: the same moves, six pauses of the new length.
  for (const Case& c : {Case{0, 250}, Case{200, 1538}}) {
    shell.prefs.TenThouDelay = c.delay;
    StartGame();
    Roll({2, 3, 3, 4, 4, 6});
    Faces({5, 2, 3, 4, 6, 6});
    Faces({1, 1, 1, 3, 4});
    HandOver();
    EXPECT_EQ(game->TotalScore[2], 1050) << c.delay;
    const int p = c.pause;
    EXPECT_THAT(WaitsBetweenFrames(),
                ElementsAre(250, 250, 250, 250, p, p, p, 250, p, p, p, 250, 250, 250, 250))
        << c.delay;
  }
}

TEST_F(ComputerTurnTest, AStraightIsTakenAndAllSixRolledAgain) {
  Faces({1, 5, 2, 3, 4, 6});
  Faces({2, 2, 3, 4, 6, 6});
  HandOver();
  EXPECT_EQ(game->TotalScore[2], 0);  // the second roll scored nothing: bust
  // One wait, the straight, the final wait; then one wait and the pass.
  EXPECT_EQ(ThinkingWaits(), 2 + 1);
  EXPECT_THAT(PaneDraws(), ElementsAre("n27", "h26", "n26", "h15", "n15", "n15", "h26", "n26", "h27", "n27"));
}

TEST_F(ComputerTurnTest, ASingleDieIsRolledASecondTimeAfterAMiss) {
  game->Player1ToMove = false;
  game->FirstRollOfTurn = false;
  game->InPlay = {false, false, false, false, false, false, true};
  game->TurnScore[2] = 150;
  game->ScoredSinceRoll[2] = true;
  Faces({3});
  Faces({5});
  Faces({2, 2, 3, 4, 6, 6});
  game->ComputerTurn();
  // First try 3: rolled again; second try 5: 50 + 500 = 700, and the turn stops there.
  EXPECT_EQ(game->TotalScore[2], 700);
  EXPECT_EQ(host.Platform().ScriptedRandomLeft(), 6u);
}

TEST_F(ComputerTurnTest, AScoredFirstTryRollsAllSixAgain) {
  game->Player1ToMove = false;
  game->FirstRollOfTurn = false;
  game->InPlay = {false, false, false, false, false, false, true};
  game->TurnScore[2] = 150;
  game->ScoredSinceRoll[2] = true;
  Faces({5});
  Faces({5, 2, 3, 4, 6, 6});
  game->ComputerTurn();
  EXPECT_EQ(game->TotalScore[2], 150 + 550 + 50);
  EXPECT_EQ(host.Platform().ScriptedRandomLeft(), 0u);
}

TEST_F(ComputerTurnTest, FourTwosStopItAndThePersonMovesAfterThePanel) {
  game->TotalScore[2] = 4000;
  Faces({2, 2, 2, 2, 5, 1});
  HandOver();
  EXPECT_TRUE(game->DisasterPending);
  EXPECT_EQ(game->TotalScore[2], 0);
  EXPECT_EQ(Panel()[1], "APRENTICE LOST ALL POINTS");
  // The wait cursor stays until the mouse moves.
  EXPECT_THAT(host.Platform().Cursors(), ElementsAre(Cursor::Wait));
  EXPECT_EQ(ThinkingWaits(), 0);
  game->Key(U' ');
  EXPECT_FALSE(game->PanelShown);
  EXPECT_EQ(game->Current(), 1);
  EXPECT_TRUE(game->FirstRollOfTurn);
}

TEST_F(ComputerTurnTest, AComputerWinIsNeverEntered) {
  game->TotalScore[1] = 10000;
  game->TotalScore[2] = 10000;
  Faces({5, 2, 3, 4, 6, 6});
  Faces({1, 1, 1, 3, 4});
  HandOver();
  EXPECT_TRUE(game->PanelShown);
  EXPECT_EQ(Panel()[0], "APPRENTICE WINS WITH 11050 POINTS!");
  EXPECT_EQ(shell.prefs.TenThouTopScores[1].value, 0u);
}

}  // namespace
}  // namespace dakto::testing
