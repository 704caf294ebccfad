// The coach at the table: the advice on H, the chances on C, the hands named, and what the
// shell hears as hands are played.
#include <algorithm>
#include <map>
#include <sstream>

#include "games/pokerdice/pokerdice_coach_places.h"
#include "games/pokerdice/pokerdice_hand_name.h"
#include "tests/pokerdice/pokerdice_fixture.h"

namespace dakto::testing {
namespace {

using namespace pokerdice;
using ::testing::Contains;

PlayerHand Evaluated(const std::string& faces, bool wild) {
  static const std::map<std::string, int> kValue = {{"A", 1}, {"K", 2},  {"Q", 3},
                                                    {"J", 4}, {"10", 5}, {"9", 6}};
  PlayerHand hand;
  std::istringstream in(faces);
  std::string face;
  for (int i = 1; i <= 5 && in >> face; ++i) hand.Dice[i] = kValue.at(face);
  EvaluateHand(hand, wild);
  return hand;
}

TEST(HandName, NamesEachKindOfHandAndWhatWildAcesStandFor) {
  struct Case {
    const char* dice;
    bool wild;
    const char* name;
  };
  const Case kCases[] = {
      {"K K K 9 9", false, "FULL HOUSE, KINGS OVER NINES"},
      {"9 K 9 K K", true, "FULL HOUSE, KINGS OVER NINES"},
      {"A K Q J 10", false, "STRAIGHT, ACE HIGH"},
      {"K Q J 10 9", false, "STRAIGHT, KING HIGH"},
      {"A K Q J 9", false, "ACE HIGH"},
      {"9 9 A K Q", false, "PAIR OF NINES"},
      {"K K 9 9 A", false, "TWO PAIR, KINGS AND NINES"},
      {"Q Q Q Q 9", false, "FOUR QUEENS"},
      {"J J J A 9", false, "THREE JACKS"},
      {"A A A A A", false, "FIVE ACES"},
      {"A A A A A", true, "FIVE ACES"},
      {"A A A A K", true, "FIVE KINGS, ACES AS KINGS"},
      {"A A A K Q", true, "FOUR KINGS, ACES AS KINGS"},
      {"A K K Q Q", true, "FULL HOUSE, KINGS OVER QUEENS, ACE AS KING"},
      {"A K K Q J", true, "THREE KINGS, ACE AS KING"},
      {"A K Q J 9", true, "STRAIGHT, KING HIGH, ACE AS TEN"},
      {"A A K Q 9", true, "STRAIGHT, KING HIGH, ACES AS JACK AND TEN"},
      {"A K Q J 10", true, "STRAIGHT, ACE HIGH"},
      {"A A Q J 10", true, "STRAIGHT, ACE HIGH, ACE AS KING"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(HandName(Evaluated(c.dice, c.wild), c.wild), c.name) << c.dice << (c.wild ? " wild" : "");
  }
}

class CoachTableTest : public PokerTest {
 protected:
  bool Drew(const std::string& text) {
    const std::vector<std::string> texts = TextsDrawn();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // The frames drawn around dice to throw again: fills along the top of each marked die's frame.
  std::vector<int> MarkedDice() {
    std::vector<int> dice;
    for (const DrawRecord& fill : host.DrawsOf(DrawRecord::Kind::Fill)) {
      for (int i = 1; i <= 5; ++i) {
        const Point place = kBigDiePlaces[i];
        if (fill.target.left == place.x - kThrowMarkWidth && fill.target.top == place.y - kThrowMarkWidth &&
            fill.target.height == 1 && std::find(dice.begin(), dice.end(), i) == dice.end()) {
          dice.push_back(i);
        }
      }
    }
    return dice;
  }
};

TEST_F(CoachTableTest, TheAdviceForTheLastRollAgainstThreeKingsIsWorkedOutByHand) {
  shell.prefs.NumberOfRolls = 2;
  StartGame();
  game->StartPlay();
  PlayTurn({2, 2, 2, 3, 4});  // ANNA: three kings
  Faces({6, 6, 6, 5, 4});     // BERT: three nines, a ten and a jack
  game->RollDice();
  ClearRecords();
  EXPECT_TRUE(game->Key(U'h'));
  EXPECT_TRUE(game->HintShown());
  // Throwing the ten and the jack wins with any nine or any pair: 16 in 36.
  EXPECT_TRUE(Drew("THROW"));
  EXPECT_TRUE(Drew("10 J"));
  EXPECT_TRUE(Drew("WIN 44%"));
  EXPECT_TRUE(Drew("TIE 0%"));
  EXPECT_TRUE(Drew("-0.11 BETS"));
  EXPECT_TRUE(Drew("OR STAND"));
  EXPECT_TRUE(Drew("-1.00 BETS"));
  EXPECT_EQ(MarkedDice(), (std::vector<int>{4, 5}));
}

TEST_F(CoachTableTest, HAgainOrAnyMoveTakesTheAdviceAway) {
  shell.prefs.PokerVsWizard = 1;
  StartGame();
  game->StartPlay();
  Faces({2, 2, 3, 4, 6});
  game->RollDice();
  game->Key(U'H');
  EXPECT_TRUE(game->HintShown());
  game->Key(U'H');
  EXPECT_FALSE(game->HintShown());
  game->Key(U'h');
  ClearRecords();
  game->DiscardDie(3);
  EXPECT_FALSE(game->HintShown());
  // The frames' places are the marble again, and the dice that stay are drawn back.
  EXPECT_THAT(PicturesDrawn(), Contains("save:panel"));
  game->Key(U'h');
  EXPECT_TRUE(game->HintShown());
  game->UndoDiscards();
  EXPECT_FALSE(game->HintShown());
  game->Key(U'h');
  game->Paint();
  EXPECT_FALSE(game->HintShown());
}

TEST_F(CoachTableTest, TheAdviceIsRefusedWhileThePanelIsUpBeforeARollAndOnTheComputersTurn) {
  shell.prefs.PokerVsApprentice = 1;
  StartGame();
  ClearRecords();
  game->Key(U'h');  // the options are on the panel
  EXPECT_FALSE(game->HintShown());
  game->StartPlay();
  game->Key(U'h');  // nothing rolled yet
  EXPECT_FALSE(game->HintShown());
  Faces({2, 2, 3, 4, 6});
  game->RollDice();
  Faces({3, 3, 3, 5, 5});  // the APPRENTICE stands on a full house
  game->EndTurn();
  // The hand is settled and the options are up again.
  ASSERT_TRUE(game->OptionsShown);
  game->Key(U'h');
  EXPECT_FALSE(game->HintShown());
  // The APPRENTICE begins the next hand; its turn stays due after RESET PLAYERS is left
  // without a change.
  game->ChooseResetPlayers();
  ASSERT_FALSE(game->FirstPlayerToPlay);
  game->Key(U'h');
  EXPECT_FALSE(game->HintShown());
  for (const std::string& text : TextsDrawn()) EXPECT_NE(text.rfind("WIN ", 0), 0u) << text;
}

TEST_F(CoachTableTest, CSwitchesTheChancesDuringAHandAndTheShellKeepsTheChoice) {
  shell.prefs.PokerVsWizard = 1;
  StartGame();
  game->Key(U'c');  // the options are up: refused
  EXPECT_FALSE(shell.ChancesShown());
  game->StartPlay();
  game->Key(U'c');
  EXPECT_TRUE(shell.ChancesShown());
  EXPECT_TRUE(Drew("CHANCES"));
  ClearRecords();
  Faces({2, 2, 3, 4, 6});
  game->RollDice();
  EXPECT_TRUE(Drew("CHANCES"));
  // A repaint in the middle of the hand shows them again, and the hand named.
  ClearRecords();
  game->Paint();
  EXPECT_TRUE(Drew("CHANCES"));
  EXPECT_TRUE(Drew("ANNA: PAIR OF KINGS"));
  game->Key(U'C');
  EXPECT_FALSE(shell.ChancesShown());
  ClearRecords();
  game->Paint();
  EXPECT_FALSE(Drew("CHANCES"));
  // A new game on the same shell starts with the choice the shell holds.
  game->Key(U'c');
  StartGame();
  game->StartPlay();
  EXPECT_TRUE(Drew("CHANCES"));
}

TEST_F(CoachTableTest, EachRollNamesTheHandsOnTheMarble) {
  StartGame();
  game->StartPlay();
  ClearRecords();
  PlayTurn({2, 2, 2, 6, 6});
  EXPECT_TRUE(Drew("ANNA: FULL HOUSE, KINGS OVER NINES"));
  ClearRecords();
  Faces({1, 2, 3, 4, 5});
  game->RollDice();
  EXPECT_TRUE(Drew("ANNA: FULL HOUSE, KINGS OVER NINES"));
  EXPECT_TRUE(Drew("BERT: STRAIGHT, ACE HIGH"));
}

TEST_F(CoachTableTest, TheShellHearsTheChancesAfterEveryRollAndEachDecisionJudged) {
  shell.prefs.PokerVsApprentice = 1;
  StartGame();
  game->StartPlay();
  Faces({2, 2, 3, 4, 6});
  game->RollDice();
  game->DiscardDie(5);  // keeping K K Q J: not the best
  Faces({6});
  game->RollDice();
  // The APPRENTICE plays at once after the pass: a full house stands.
  Faces({3, 3, 3, 5, 5});
  game->EndTurn();
  ASSERT_TRUE(game->OptionsShown);
  EXPECT_EQ(game->HandNumber, 2);

  // The hand's start, two rolls, the APPRENTICE's turn and roll, the result.
  ASSERT_EQ(shell.chances.size(), 6u);
  for (const CoachChances& c : shell.chances) {
    EXPECT_EQ(c.game, CoachGame::PokerDice);
    EXPECT_NEAR(c.first + c.second + c.tie, 1.0, 1e-9);
  }
  // The last is the hand's result; the next hand's chances come when it begins.
  const CoachChances& settled = shell.chances.back();
  EXPECT_EQ(settled.turn, 1);
  EXPECT_EQ(settled.second, 1);  // a full house beats a pair of kings


  // ANNA's throw of the nine and her pass, then the APPRENTICE's stand on the full house.
  ASSERT_EQ(shell.decisions.size(), 3u);
  EXPECT_EQ(shell.decisions[0].seat, 1);
  EXPECT_EQ(shell.decisions[0].what, "hand 1: throwing 9 again from PAIR OF KINGS");
  EXPECT_LE(shell.decisions[0].madeChance, shell.decisions[0].bestChance + 1e-12);
  EXPECT_EQ(shell.decisions[1].seat, 1);
  EXPECT_EQ(shell.decisions[1].what.rfind("hand 1: standing on ", 0), 0u);
  EXPECT_EQ(shell.decisions[2].seat, 2);
  EXPECT_EQ(shell.decisions[2].what, "hand 1: standing on FULL HOUSE, QUEENS OVER TENS");
  EXPECT_NEAR(shell.decisions[2].madeChance, shell.decisions[2].bestChance, 1e-12);

  // The next hand's chances come when it begins: the APPRENTICE's turn first.
  Faces({3, 3, 3, 5, 5});
  game->StartPlay();
  EXPECT_EQ(shell.chances[6].turn, 2);
}

}  // namespace
}  // namespace dakto::testing
