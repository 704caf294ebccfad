// The flow of 10,000 between two people: rolling, passing, busting, the disaster, the single
// die's two tries, rolling all six again, and the end of a game.
#include "tests/tenthou/tenthou_fixture.h"

namespace dakto::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace tenthou;

// Each test starts a fresh game between two named people with a zero delay, so panel lines can be
// matched word for word and the dice settle without frame waits mattering.
class FlowTest : public TenThouTest {
 protected:
  void SetUp() override {
    shell.prefs.TenThouDelay = 0;
    SetName(shell.prefs.Player1Name, "MERLIN");
    SetName(shell.prefs.Player2Name, "ARTHUR");
    StartGame();
  }
  // The start of a seat's turn: its first roll is still due, no dice lie on the table, and all six
  // are back in play.
  void ExpectPlayerToMove(int seat) {
    EXPECT_EQ(game->Current(), seat);
    EXPECT_TRUE(game->FirstRollOfTurn);
    EXPECT_THAT(DiceOnTable(), IsEmpty());
    EXPECT_EQ(DiceInPlay(*game), 6);
  }
};

TEST_F(FlowTest, AScorelessRollBustsAndCannotBeRolledAgain) {
  game->TotalScore[1] = 700;
  Roll({1, 5, 2, 3, 4, 6});
  // Pane 23 sets aside only the 1 from the straight, so the next roll uses the five dice left.
  game->TakeCombination(23);
  Roll({2, 3, 3, 4, 6});
  game->RollDice();  // refused: nothing was set aside since the roll
  // No scripted face was consumed, so the refused roll drew no dice; the five scoreless dice stay
  // on the table.
  EXPECT_EQ(host.Platform().ScriptedRandomLeft(), 0u);
  EXPECT_EQ(DiceOnTable().size(), 5u);
  game->PassTurn();
  // The bust drops the turn's points and leaves the banked 700 as it was.
  EXPECT_EQ(game->TotalScore[1], 700);
  EXPECT_EQ(game->TurnScore[1], 0);
  ExpectPlayerToMove(2);
}

TEST_F(FlowTest, PassingAfterOneTakeBanksTheTurn) {
  Roll({5, 2, 3, 4, 6, 6});
  game->PassTurn();  // refused while the 5 is on the table
  EXPECT_EQ(game->Current(), 1);
  // Pane 24 sets the single 5 aside for 50 points, after which the pass is allowed.
  game->TakeCombination(24);
  game->PassTurn();
  EXPECT_EQ(game->TotalScore[1], 50);
  ExpectPlayerToMove(2);
}

TEST_F(FlowTest, PassingBeforeTheFirstRollIsRefused) {
  game->PassTurn();
  EXPECT_EQ(game->Current(), 1);
  EXPECT_FALSE(game->PanelShown);
}

TEST_F(FlowTest, AfterAStraightPassShowsThePanelUntilTheRoll) {
  Roll({1, 2, 3, 4, 5, 6});
  game->TakeCombination(15);
  game->PassTurn();
  // A straight sets all six dice aside and obliges a roll, so the pass only shows this panel and
  // the turn stays with seat 1.
  EXPECT_TRUE(game->PanelShown);
  EXPECT_THAT(Panel(), ElementsAre("AFTER SCORING A STRAIGHT OR THREE", "PAIRS, YOU MUST ROLL AGAIN .", "",
                                   "PRESS A KEY OR CLICK MOUSE TO CONTINUE"));
  game->DismissPanel(PanelAnswer::LeftClick);
  EXPECT_EQ(game->Current(), 1);
  Roll({5, 5, 2, 3, 4, 6});  // all six again
  EXPECT_EQ(DiceOnTable().size(), 6u);
  // The roll that follows the panel clears the obligation.
  EXPECT_FALSE(game->MustRollAgain);
  game->TakeCombination(24);
  game->PassTurn();
  // 3000 for the straight plus 50 for the 5.
  EXPECT_EQ(game->TotalScore[1], 3050);
}

TEST_F(FlowTest, ASingleDieHasTwoTriesThenOnlyThePass) {
  Roll({1, 1, 1, 5, 5, 3});
  // The triple 1 (pane 17) and both 5s make 1100 and leave one die in play.
  for (int pane : {17, 24, 24}) game->TakeCombination(pane);
  Roll({3});
  EXPECT_TRUE(game->LastDieFirstTry);
  Roll({4});  // the second try needs nothing set aside
  EXPECT_TRUE(game->LastDieSecondTry);
  EXPECT_FALSE(game->LastDieFirstTry);
  game->RollDice();  // no third try
  // The die in slot 6 still shows the 4, so no third roll happened.
  EXPECT_EQ(game->DieValue[6], 4);
  game->PassTurn();
  EXPECT_EQ(game->TotalScore[1], 0);
  ExpectPlayerToMove(2);
}

TEST_F(FlowTest, TheSecondTryCanEarnTheBonus) {
  Roll({1, 1, 1, 5, 5, 3});
  for (int pane : {17, 24, 24}) game->TakeCombination(pane);
  Roll({3});
  Roll({5});
  game->TakeCombination(24);
  // The two tries are counted separately: 50 for the 5 and 500 for scoring with the last die.
  EXPECT_EQ(game->TurnScore[1], 1100 + 50 + 500);
}

TEST_F(FlowTest, SixDiceSetAsideRollAgainOrBank) {
  Roll({1, 1, 1, 5, 5, 5});
  // The triple 1 and triple 5 (pane 19) give 1500 with every die set aside.
  game->TakeCombination(17);
  game->TakeCombination(19);
  EXPECT_EQ(DiceInPlay(*game), 0);
  game->PassTurn();  // no straight or three pairs: the turn banks
  EXPECT_EQ(game->TotalScore[1], 1500);
  Roll({1, 1, 1, 5, 5, 5});
  game->TakeCombination(17);
  game->TakeCombination(19);
  // Seat 2 rolls all six again instead of banking: the take history empties while its 1500 stays
  // in the turn score.
  Roll({2, 2, 3, 3, 4, 1});
  EXPECT_EQ(DiceOnTable().size(), 6u);
  EXPECT_TRUE(game->TakeHistory.Empty());
  EXPECT_EQ(game->TurnScore[2], 1500);
}

TEST_F(FlowTest, FourTwosOnTheFirstRollLoseEverything) {
  game->TotalScore[1] = 2500;
  game->TotalScore[2] = 800;
  Roll({2, 2, 5, 2, 1, 2});
  // The total is wiped at the roll itself, before the panel is dismissed; the other seat's 800 is
  // untouched.
  EXPECT_TRUE(game->DisasterThisRoll);
  EXPECT_EQ(game->TotalScore[1], 0);
  EXPECT_TRUE(game->DisasterPending);
  EXPECT_THAT(Panel(), ElementsAre("DISASTER!", "MERLIN LOST ALL POINTS", "DUE TO ROLLING FOUR 2's", "",
                                   "PRESS A KEY OR CLICK MOUSE TO CONTINUE"));
  EXPECT_THAT(SoundsPlayed(), ::testing::Contains("ohno.wav (to end)"));
  game->DismissPanel(PanelAnswer::Key);
  EXPECT_EQ(game->TotalScore[1], 0);
  EXPECT_EQ(game->TotalScore[2], 800);
  ExpectPlayerToMove(2);
}

TEST_F(FlowTest, TwosSetAsideEarlierAreNoDisasterForAnyone) {
  Roll({2, 2, 2, 3, 4, 6});
  game->TakeCombination(22);
  Roll({2, 2, 3});  // five 2s in all, two on the table
  EXPECT_FALSE(game->DisasterThisRoll);
  game->PassTurn();  // nothing scored: bust
  ExpectPlayerToMove(2);
  game->PassTurn();  // before the first roll: refused
  EXPECT_EQ(game->Current(), 2);
  EXPECT_EQ(game->TotalScore[1], 0);
}

TEST_F(FlowTest, TheSecondSeatEndsTheGameAtOnce) {
  game->TotalScore[1] = 9950;
  Roll({2, 3, 3, 4, 4, 6});
  game->PassTurn();
  game->TotalScore[2] = 10050;
  Roll({5, 2, 3, 4, 6, 6});
  game->TakeCombination(24);
  // Only the sounds and waits of the pass that ends the game are recorded from here on.
  ClearRecords();
  game->PassTurn();
  EXPECT_TRUE(game->GameOver);
  EXPECT_TRUE(game->NewGameOnDismiss);
  EXPECT_THAT(Panel(),
              ElementsAre("ARTHUR WINS WITH 10100 POINTS!", "ARTHUR IS FIRST NEXT GAME.", "",
                          "CLICK AN OPTION ON THE NEXT LINE", "", "\"PLAY\"   \"RESET PLAYERS\"   \"QUIT\""));
  EXPECT_EQ(NameText(shell.prefs.TenThouTopScores[1].name), "ARTHUR");
  // The winning 10050 + 50 is entered as the first top score, and the preferences are saved at
  // least once.
  EXPECT_EQ(shell.prefs.TenThouTopScores[1].value, 10100u);
  EXPECT_GE(shell.saves, 1);
  // A rising run of eight notes, 100 ms apart, after the panel.
  const std::vector<std::string> sounds = SoundsPlayed();
  const auto firstNote = std::find(sounds.begin(), sounds.end(), "note1.wav");
  ASSERT_NE(firstNote, sounds.end());
  EXPECT_THAT(std::vector<std::string>(firstNote, firstNote + 8),
              ElementsAre("note1.wav", "note2.wav", "note3.wav", "note4.wav", "note5.wav", "note6.wav",
                          "note7.wav", "note8.wav"));
  const std::vector<int> waits = WaitsMs();
  // One 100 ms wait for each of the eight notes.
  EXPECT_EQ(std::count(waits.begin(), waits.end(), 100), 8);
}

// Seat 1 began, so reaching 10,000 does not end the game until seat 2 has had its turn.
TEST_F(FlowTest, WhoBeganStillHasTheLastTurnsOpponentMove) {
  // Player 1 began and reaches 10,000: the second seat still has its turn, and busts.
  game->TotalScore[1] = 9950;
  Roll({5, 2, 3, 4, 6, 6});
  game->TakeCombination(24);
  game->PassTurn();
  EXPECT_FALSE(game->PanelShown);
  EXPECT_EQ(game->Current(), 2);
  Roll({2, 3, 3, 4, 4, 6});
  game->PassTurn();
  EXPECT_THAT(Panel(),
              ElementsAre("MERLIN WINS WITH 10000 POINTS!", "ARTHUR IS FIRST NEXT GAME.", "",
                          "CLICK AN OPTION ON THE NEXT LINE", "", "\"PLAY\"   \"RESET PLAYERS\"   \"QUIT\""));
  EXPECT_EQ(NameText(shell.prefs.TenThouTopScores[1].name), "MERLIN");
}

TEST_F(FlowTest, WhenTheSecondSeatBeganPlayer1EndsTheGame) {
  game.reset();
  // With seat 2 beginning, seat 1 now has the closing turn.
  StartGame(kSecondSeatBegins);
  EXPECT_EQ(game->Current(), 2);
  game->TotalScore[2] = 12000;
  Roll({2, 3, 3, 4, 4, 6});
  game->PassTurn();
  EXPECT_FALSE(game->PanelShown);
  game->TotalScore[1] = 11900;
  Roll({5, 2, 3, 4, 6, 6});
  game->TakeCombination(24);
  game->PassTurn();
  // ARTHUR's 12000 beats MERLIN's 11950; as in the other endings, the next game is begun by the
  // seat that did not begin this one.
  EXPECT_EQ(Panel()[0], "ARTHUR WINS WITH 12000 POINTS!");
  EXPECT_EQ(Panel()[1], "MERLIN IS FIRST NEXT GAME.");
}

TEST_F(FlowTest, EqualTotalsAreATieWithNoTopScore) {
  // 10000 against 9950 + 50 gives equal totals.
  game->TotalScore[1] = 10000;
  Roll({2, 3, 3, 4, 4, 6});
  game->PassTurn();
  game->TotalScore[2] = 9950;
  Roll({5, 2, 3, 4, 6, 6});
  game->TakeCombination(24);
  game->PassTurn();
  EXPECT_THAT(Panel(), ElementsAre("IT'S A TIE!", "", "", "ARTHUR IS FIRST NEXT GAME.", "",
                                   "PRESS A KEY OR CLICK MOUSE TO CONTINUE"));
  EXPECT_FALSE(game->GameOver);
  EXPECT_TRUE(game->NewGameOnDismiss);
  EXPECT_EQ(shell.prefs.TenThouTopScores[1].value, 0u);
  // Any answer shows the top scores and starts the next game, begun by the other player.
  host.AnswerMessageBox(MessageBoxAnswer::Ok);
  game->DismissPanel(PanelAnswer::LeftClick);
  EXPECT_THAT(MessageCaptions(), ::testing::Contains("Top Scores"));
  EXPECT_EQ(game->Current(), 2);
  EXPECT_FALSE(game->Player1First);
  EXPECT_EQ(game->TotalScore[1], 0);
  EXPECT_EQ(game->TotalScore[2], 0);
}

TEST_F(FlowTest, ARollDrawsGatherPauseTossAndTheRollPane) {
  // A 40 ms delay makes the frame waits visible next to the fixed 250 ms pause.
  shell.prefs.TenThouDelay = 40;
  Roll({5, 1, 2, 3, 4, 6});
  game->TakeCombination(24);
  game->TakeCombination(23);
  ClearRecords();
  // The roll pane is highlighted first, so the pictures start with its highlight and end with it
  // drawn normal again.
  game->DrawPane(kRoll, true);
  Roll({1, 1, 5, 2});
  std::vector<std::string> expected = {"BITMAP_126"};
  // Gathering shows frames 3 down to 1 for each rolled die (dice 3 to 6, since 1 and 2 were set
  // aside), saving the background under each die before drawing it.
  for (int frame = 3; frame >= 1; --frame) {
    for (int die = 3; die <= 6; ++die) {
      expected.push_back("save:rest" + std::to_string(die));
      expected.push_back("BITMAP_" + std::to_string(79 + 4 * (die - 1) + frame - 1));
    }
  }
  // The resting places are saved once more, then tossing shows frames 1 to 4 for all four dice in
  // turn.
  for (int die = 3; die <= 6; ++die) expected.push_back("save:rest" + std::to_string(die));
  for (int frame = 1; frame <= 4; ++frame) {
    for (int die = 3; die <= 6; ++die)
      expected.push_back("BITMAP_" + std::to_string(79 + 4 * (die - 1) + frame - 1));
  }
  expected.push_back("BITMAP_138");
  EXPECT_THAT(PicturesDrawn(), ::testing::ElementsAreArray(expected));
  // Three gathering waits, the pause between gathering and tossing, then four tossing waits.
  EXPECT_THAT(WaitsMs(), ElementsAre(40, 40, 40, 250, 40, 40, 40, 40));
  EXPECT_THAT(SoundsPlayed(), ElementsAre("shh.wav", "stop", "shh.wav", "stop"));
  // The scripted faces land on dice 3 to 6 in order, so die 3 shows 1 and die 6 shows 2.
  EXPECT_EQ(game->DieValue[3], 1);
  EXPECT_EQ(game->DieValue[6], 2);
}

TEST_F(FlowTest, TheScoresAreWrittenCentredInDigitPictures) {
  game->TurnScore[1] = 10050;
  ClearRecords();
  game->DrawScores(1);
  const std::vector<DrawRecord> pictures = host.DrawsOf(DrawRecord::Kind::Picture);
  // Two pictures come before the turn score's five digits, and the total of 0 follows as one
  // digit.
  ASSERT_EQ(pictures.size(), 2u + 5 + 1);
  EXPECT_EQ(pictures[2].picture, "BITMAP_68");
  EXPECT_EQ(pictures[2].target.left, 320);
  EXPECT_EQ(pictures[2].target.top, 249);
  // The five digits of 10050 are 11 pixels apart, so the fifth one starts 44 pixels after the
  // first.
  EXPECT_EQ(pictures[6].target.left, 320 + 44);
  EXPECT_EQ(pictures[7].picture, "BITMAP_67");  // the total: "0", centred in its box
  // Centred in a 90 pixel box at 305, an 11 pixel digit starts at 305 + 39 = 344.
  EXPECT_EQ(pictures[7].target.left, 305 + (90 - 11) / 2);
}

}  // namespace
}  // namespace dakto::testing
