// The MAGE: the exact turn values of cases small enough to work by hand, its choices where one
// is plainly best or where it differs from the APPRENTICE, and a turn of it on the board.
#include "games/tenthou/tenthou_mage.h"
#include "tests/tenthou/tenthou_fixture.h"

namespace dakto::testing {
namespace {

using namespace tenthou;

// At 15,000 in the turn every way on banks, so a roll's value is a short sum over its faces.
constexpr int kHigh = 15000 / kPointStep;
constexpr double kS = 15000;

TEST(MageTest, TurnValuesWorkedByHand) {
  const TurnSolver mage = MageTurnSolver(0);
  struct Case {
    const char* what;
    double value;
    double expected;
  };
  const Case cases[] = {
      // A 1 or a 5 with the 500 bonus, else nothing.
      {"a single die's second try", mage.SecondTry(kHigh, 0), (kS + 600 + kS + 550) / 6},
      // The same hits, and a miss (4 in 6) gives the second try.
      {"a single die's first try", mage.Roll(kHigh, 1, 0), (2 * kS + 1150) / 6 * (1 + 4.0 / 6)},
      // After one bonus the next is 1000.
      {"a second try after one bonus", mage.SecondTry(kHigh, 1), (kS + 1100 + kS + 1050) / 6},
      // 16 of 36 rolls score nothing; 11 and 55 are 200 and 100, 15 is 150 (two ways), a 1 with a
      // loser 100 (eight ways), a 5 with a loser 50 (eight ways).
      {"two dice", mage.Roll(kHigh, 2, 0), (20 * kS + 200 + 100 + 2 * 150 + 8 * 100 + 8 * 50) / 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(c.value, c.expected, 1e-9 * kS);
  }
  // Banking there beats rolling any number of dice.
  for (int dice = 0; dice <= 6; ++dice) EXPECT_TRUE(mage.BankBetter(kHigh, dice, 0)) << dice;
}

TEST(MageTest, TheDisasterCostsTheWholeTotal) {
  // Four 2s from four dice come once in 1296 rolls; with 6480 banked each costs 6480, and at 15,000
  // in the turn nothing else changes.
  EXPECT_NEAR(MageTurnSolver(0).Roll(kHigh, 4, 0) - MageTurnSolver(6480).Roll(kHigh, 4, 0), 5.0, 1e-9);
  // So a big total makes the MAGE bank sooner: with six dice to roll again at 11,000 in the turn,
  // it rolls on with nothing banked and stops with 10,000 banked.
  EXPECT_FALSE(MageTurnSolver(0).BankBetter(11000 / kPointStep, 0, 0));
  EXPECT_TRUE(MageTurnSolver(10000).BankBetter(11000 / kPointStep, 0, 0));
}

// One MAGE may be asked through many turns (the arena keeps one for a whole run): each turn is
// played for the total it starts with, not for the total of the first turn it saw.
TEST(MageTest, OneMageFollowsItsTotalFromTurnToTurn) {
  // Six dice to roll again at 11,000 in the turn: rolled on with nothing banked, banked with 10,000.
  TenThouState state = AfterRoll({}, 11000);
  state.ScoredSinceRoll[2] = true;
  state.TakeHistory.Record(kStraight);
  MageStrategy mage;
  for (std::int32_t total : {0, 10000, 0}) {
    SCOPED_TRACE(total);
    state.TotalScore[2] = total;
    EXPECT_EQ(mage.NextMove(state), total == 0 ? TurnMove::Roll() : TurnMove::Pass());
  }
}

TEST(MageTest, SolvingHigherChangesNoDecision) {
  // Above its top the MAGE banks; solved much higher, it would bank or roll as it does.
  for (std::int32_t total : {0, 10000}) {
    SCOPED_TRACE(total);
    TurnEndValues ends;
    ends.bank = {0.0};
    ends.stepGain = kPointStep;
    ends.disaster = -static_cast<double>(total);
    const TurnSolver higher(ends, kMageTopStep + 300);
    const TurnSolver mage = MageTurnSolver(total);
    EXPECT_EQ(DifferingBankDecisions(mage, higher, kMageTopStep), 0);
  }
}

// Applies a take to the state as the game would, without the board.
void Take(TenThouState& state, int pane) {
  int dice = IsTriplePane(pane) ? 3 : IsSinglePane(pane) ? 1 : 6;
  for (int die = 1; die <= 6 && dice > 0; ++die) {
    if (!state.DieOnTable(die) || (PaneFace(pane) != 0 && state.DieValue[die] != PaneFace(pane))) continue;
    state.InPlay[die] = state.OnTable[die] = false;
    --dice;
  }
  state.TurnScore[2] += PanePoints(pane);
  state.TakeHistory.Record(pane);
  state.ScoredSinceRoll[2] = true;
  state.MustRollAgain = pane == kStraight || pane == kThreePairs;
}

// Asks the MAGE until it rolls or passes: the panes it takes and its last answer.
std::vector<int> Plan(const TurnSolver& mage, TenThouState state) {
  std::vector<int> plan;
  for (TurnMove move = mage.BestMove(state);; move = mage.BestMove(state)) {
    if (move.kind != TurnMove::Kind::Take) {
      plan.push_back(move == TurnMove::Roll() ? kRoll : kPass);
      return plan;
    }
    plan.push_back(move.pane);
    Take(state, move.pane);
  }
}

TEST(MageTest, ItsChoicesAfterARoll) {
  TenThouState hotDice = AfterRoll({}, 11000);
  hotDice.ScoredSinceRoll[2] = true;
  TenThouState missedFirstTry = AfterRoll({3}, 300);
  missedFirstTry.LastDieFirstTry = true;
  TenThouState missedSecondTry = AfterRoll({3}, 300);
  missedSecondTry.LastDieSecondTry = true;
  TenThouState fiveFirstTry = AfterRoll({5}, 300);
  fiveFirstTry.LastDieFirstTry = true;
  TenThouState afterOneBonus = AfterRoll({1, 3}, 1400);
  afterOneBonus.LastDieBonus = 2 * kStartingBonus;
  struct Case {
    const char* what;
    TenThouState state;
    std::vector<int> plan;
  };
  const Case cases[] = {
      {"a straight", AfterRoll({1, 5, 2, 3, 4, 6}), {kStraight, kRoll}},
      {"two triples of 1 (2000) rather than three pairs (1500)",
       AfterRoll({1, 1, 1, 1, 1, 1}),
       {kTriple1, kTriple1, kRoll}},
      {"three pairs (1500) rather than 111, 1, 5, 5 (1200)",
       AfterRoll({1, 1, 1, 1, 5, 5}),
       {kThreePairs, kRoll}},
      {"one 1 of two, to roll five dice", AfterRoll({1, 1, 2, 3, 4, 6}), {kSingle1, kRoll}},
      {"the 5 rather than 222, to roll five dice", AfterRoll({2, 2, 2, 5, 3, 4}), {kSingle5, kRoll}},
      {"everything at 3000 in the turn", AfterRoll({2, 2, 2, 5, 3, 4}, 3000), {kTriple2, kSingle5, kPass}},
      {"all six scored at 11,000: all six again", hotDice, {kRoll}},
      {"a missed first try: the second try", missedFirstTry, {kRoll}},
      {"a missed second try: the bust", missedSecondTry, {kPass}},
      {"a 5 on the first try: 550, then all six again", fiveFirstTry, {kSingle5, kRoll}},
      {"four 2s: nothing to do", AfterRoll({2, 2, 2, 2, 1, 5}, 300), {kPass}},
      // One die left at 1,500: the next bonus is 500, too little for the risk...
      {"one die left at 1,500 with no bonus earned", AfterRoll({1, 3}, 1400), {kSingle1, kPass}},
      // ...but after one bonus earned the next is 1,000, worth the roll.
      {"one die left at 1,500 after one bonus", afterOneBonus, {kSingle1, kRoll}},
  };
  const TurnSolver mage = MageTurnSolver(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Plan(mage, c.state), c.plan);
  }
  // With 10,000 banked the disaster's cost stops it where it rolled on with nothing.
  EXPECT_EQ(Plan(MageTurnSolver(10000), hotDice), std::vector<int>{kPass});
}

class MageTurnTest : public TenThouTest {
 protected:
  void SetUp() override {
    shell.prefs.TenThouVsMage = 1;
    shell.prefs.TenThouDelay = 0;
    StartGame();
    Roll({2, 3, 3, 4, 4, 6});
  }
};

TEST_F(MageTurnTest, KeepsOneOfTwo1sBackAndRollsFiveDice) {
  Faces({1, 1, 2, 3, 4, 6});
  Faces({2, 3, 4, 6, 6});
  game->PassTurn();  // player 1 busts; the MAGE plays its turn
  EXPECT_EQ(host.Platform().ScriptedRandomLeft(), 0u);
  EXPECT_EQ(game->TotalScore[2], 0);  // the five dice scored nothing: a bust
  EXPECT_EQ(game->Current(), 1);
  EXPECT_TRUE(game->FirstRollOfTurn);
}

}  // namespace
}  // namespace dakto::testing
