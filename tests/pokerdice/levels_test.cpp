// The MAGE and the WIZARD: exact turn values that can be worked by hand, the choices that have a
// provable answer, and their turns in the game.
#include <map>
#include <sstream>

#include "games/pokerdice/pokerdice_levels.h"
#include "tests/pokerdice/pokerdice_fixture.h"

namespace dakto::testing {
namespace {

using namespace pokerdice;

std::array<std::int32_t, 6> Dice(const std::string& faces) {
  static const std::map<std::string, int> kValue = {{"A", 1}, {"K", 2},  {"Q", 3},
                                                    {"J", 4}, {"10", 5}, {"9", 6}};
  std::array<std::int32_t, 6> dice{};
  std::istringstream in(faces);
  std::string face;
  for (int i = 1; i <= 5 && in >> face; ++i) dice[i] = kValue.at(face);
  return dice;
}

PlayerHand Evaluated(const std::string& faces, bool wild) {
  PlayerHand hand;
  hand.Dice = Dice(faces);
  EvaluateHand(hand, wild);
  return hand;
}

TEST(TurnSolver, OneRollOfAllFiveGivesEachCategoryAsOftenAsTheRulesCount) {
  // Rolls out of 7776 per category, from five of a kind down to no hand.
  const std::map<std::int32_t, std::array<int, 2>> kCounts = {
      {FiveOfAKind, {6, 156}},      {FourOfAKind, {150, 1300}},
      {FullHouse, {300, 500}},      {Straight, {240, 1320}},
      {ThreeOfAKind, {1200, 2400}}, {TwoPair, {1800, 900}},
      {OnePair, {3600, 1200}},      {NoHand, {480, 0}}};
  for (int wild = 0; wild <= 1; ++wild) {
    std::map<std::int32_t, double> chance;
    for (int s = 0; s < kHandSets; ++s) {
      PlayerHand hand;
      hand.Dice = SetDice(s);
      EvaluateHand(hand, wild != 0);
      chance[hand.Category] += SetProbability(s);
      // The key orders hands as the comparison does.
      EXPECT_EQ(SetKey(s, wild != 0), HandKey(hand));
    }
    for (const auto& [category, counts] : kCounts) {
      EXPECT_NEAR(chance[category] * 7776, counts[static_cast<std::size_t>(wild)], 1e-9)
          << "category " << category << (wild ? " wild" : "");
    }
  }
}

TEST(TurnSolver, ValuesWorkedByHand) {
  struct Case {
    const char* dice;
    const char* toBeat;
    bool wild;
    int rollsLeft;
    double value;
    const char* keep;  // "" to stand
  };
  const Case cases[] = {
      // Only the fifth king ties: keep the four and roll one.
      {"K K K K Q", "K K K K K", false, 1, -5.0 / 6, "K K K K"},
      // A king wins, an ace ties, anything else loses.
      {"K K K K Q", "K K K K A", false, 1, (1.0 - 4.0) / 6, "K K K K"},
      // With aces wild an ace or a king makes five kings; a queen keeps the tie.
      {"K K K K Q", "K K K K Q", true, 1, 0.0, ""},
      {"K K K K J", "K K K K Q", true, 1, (2.0 - 3.0) / 6, "K K K K"},
      // Already winning: nothing a roll brings can do better.
      {"Q Q Q 9 9", "K K J J 9", false, 2, 1.0, ""},
      {"Q Q Q 9 9", "K K J J 9", true, 2, 1.0, ""},
  };
  for (const Case& c : cases) {
    TurnSolver solver(ValuesAgainst(HandKey(Evaluated(c.toBeat, c.wild)), c.wild));
    const int set = SetIndex(CountFaces(Dice(c.dice)));
    const TurnChoice choice = solver.Best(set, c.rollsLeft);
    EXPECT_NEAR(choice.value, c.value, 1e-12) << c.dice << " against " << c.toBeat;
    EXPECT_NEAR(solver.Value(set, c.rollsLeft), c.value, 1e-12) << c.dice;
    EXPECT_EQ(choice.stand, std::string(c.keep).empty()) << c.dice << " against " << c.toBeat;
    if (!choice.stand) {
      EXPECT_EQ(choice.keep, CountFaces(Dice(c.keep))) << c.dice;
    }
  }
}

TEST(TurnSolver, EveryTurnEndsWithSomeHand) {
  for (int rolls : {2, 3}) {
    for (bool wild : {false, true}) {
      double total = 0;
      for (double chance : ApprenticeEndChances(wild, rolls)) total += chance;
      EXPECT_NEAR(total, 1.0, 1e-12);
      // A turn whose every end is worth one is worth one, however it is played.
      SetValues ones;
      ones.fill(1.0);
      EXPECT_NEAR(TurnSolver(ones).TurnValue(rolls), 1.0, 1e-12);
    }
  }
}

TEST(TurnSolver, StandingEndsTheTurn) {
  // Standing after the first roll, and throwing three dice again if ever asked after the
  // second: the turn ends on the first roll, whatever the number of rolls.
  const ChooseDiscards standFirst = [](const std::array<std::int32_t, 6>&, int rollsLeft,
                                       ChoiceChances& out) {
    std::array<bool, 6> throwThree{false, true, true, true, false, false};
    out.push_back({rollsLeft == 2 ? std::array<bool, 6>{} : throwThree, 1.0});
  };
  const SetValues ends = EndChances(3, standFirst);
  for (int s = 0; s < kHandSets; ++s)
    EXPECT_NEAR(ends[static_cast<std::size_t>(s)], SetProbability(s), 1e-15) << s;
}

// Hands the first player may have made, from nothing to five of a kind.
const char* const kHandsToBeat[] = {"A K Q J 9",  "9 9 A K Q",   "10 10 9 9 J", "K K K 10 9", "K Q J 10 9",
                                    "A K Q J 10", "J J J 10 10", "Q Q Q Q 9",   "A A A A A"};

TEST(Wizard, PlayingSecondItStandsWhenStandingWinsAndNeverWhenStandingLoses) {
  WizardStrategy wizard;
  const RandomDraw noDraw = [] { return 0u; };
  for (bool wild : {false, true}) {
    for (const char* toBeat : kHandsToBeat) {
      const PlayerHand first = Evaluated(toBeat, wild);
      for (int rollsLeft : {1, 2}) {
        for (int s = 0; s < kHandSets; ++s) {
          TurnView view;
          view.dice = SetDice(s);
          view.rollsLeft = rollsLeft;
          view.numberOfRolls = 3;
          view.acesWild = wild;
          view.handToBeat = &first;
          const std::int64_t mine = SetKey(s, wild);
          const bool stands = wizard.Decide(view, noDraw).Stands();
          if (mine > HandKey(first)) {
            EXPECT_TRUE(stands) << s << " against " << toBeat;
          } else if (mine < HandKey(first)) {
            EXPECT_FALSE(stands) << s << " against " << toBeat;
          }
        }
      }
    }
  }
}

TEST(Wizard, AFullHouseStandsAgainstTwoPairAndTwoPairRollsAgainstAFullHouse) {
  for (bool wild : {false, true}) {
    for (int rollsLeft : {1, 2}) {
      const PlayerHand twoPair = Evaluated("K K J J 9", wild);
      const PlayerHand fullHouse = Evaluated("Q Q Q 9 9", wild);
      TurnView view;
      view.rollsLeft = rollsLeft;
      view.acesWild = wild;
      view.dice = Dice("Q Q Q 9 9");
      view.handToBeat = &twoPair;
      EXPECT_TRUE(WizardStrategy().Decide(view, {}).Stands());
      EXPECT_TRUE(MageStrategy().Decide(view, {}).Stands());
      view.dice = Dice("K K J J 9");
      view.handToBeat = &fullHouse;
      const Decision decision = WizardStrategy().Decide(view, {});
      int thrown = 0;
      for (int i = 1; i <= 5; ++i) thrown += decision.discard[i] ? 1 : 0;
      EXPECT_GE(thrown, 1);
      EXPECT_LE(thrown, 3);
    }
  }
}

TEST(Wizard, PlayingFirstABetterHandIsNeverWorthLess) {
  for (int rolls : {2, 3}) {
    for (bool wild : {false, true}) {
      for (const SetValues* values : {&WizardFirstEndValues(wild, rolls), &MageFirstEndValues(wild, rolls)}) {
        for (int a = 0; a < kHandSets; ++a) {
          for (int b = 0; b < kHandSets; ++b) {
            if (SetKey(a, wild) < SetKey(b, wild)) {
              ASSERT_LE((*values)[static_cast<std::size_t>(a)],
                        (*values)[static_cast<std::size_t>(b)] + 1e-12)
                  << a << " " << b << " rolls " << rolls << (wild ? " wild" : "");
            }
          }
          ASSERT_GE((*values)[static_cast<std::size_t>(a)], -1.0);
          ASSERT_LE((*values)[static_cast<std::size_t>(a)], 1.0);
        }
      }
      // Five aces cannot be beaten: the best reply can at most tie them, and only with aces
      // not wild by rolling five aces itself.
      const int fiveAces = SetIndex(CountFaces(Dice("A A A A A")));
      EXPECT_LT(WizardFirstEndValues(wild, rolls)[static_cast<std::size_t>(fiveAces)], 1.0);
      EXPECT_GT(WizardFirstEndValues(wild, rolls)[static_cast<std::size_t>(fiveAces)], 0.9);
    }
  }
}

// The levels in the game's second seat, through the game's own turn.
class StrongLevelTurnTest : public PokerTest {};

TEST_F(StrongLevelTurnTest, PlayingSecondTheyStandOnAWinnerAndRollAgainOnALoser) {
  struct Case {
    bool wizard;
    std::initializer_list<int> computerRoll;
    bool throwsAgain;
  };
  // The first player stands on three queens and two nines.
  const Case cases[] = {
      {true, {2, 2, 2, 4, 4}, false},  // kings full stand
      {false, {2, 2, 2, 4, 4}, false},
      {true, {2, 2, 4, 4, 6}, true},  // two pair must roll again
      {false, {2, 2, 4, 4, 6}, true},
  };
  for (const Case& c : cases) {
    shell.prefs.PokerVsWizard = c.wizard ? 1 : 0;
    shell.prefs.PokerVsMage = c.wizard ? 0 : 1;
    StartGame();
    game->StartPlay();
    Faces({3, 3, 3, 6, 6});
    game->RollDice();
    ClearRecords();
    Faces(c.computerRoll);
    game->EndTurn();  // the computer plays its turn at once, and the hand is settled
    ASSERT_TRUE(game->HandComplete);
    const std::vector<int> waits = WaitsMs();
    const bool rolledAgain = std::find(waits.begin(), waits.end(), 5 * shell.prefs.PokerDelay) != waits.end();
    EXPECT_EQ(rolledAgain, c.throwsAgain) << (c.wizard ? "WIZARD " : "MAGE ") << game->Hand2.Dice[1];
    if (!c.throwsAgain) {
      EXPECT_EQ(game->MessageLines[0], c.wizard ? "WIZARD WON!" : "MAGE WON!");
    }
  }
}

}  // namespace
}  // namespace dakto::testing
