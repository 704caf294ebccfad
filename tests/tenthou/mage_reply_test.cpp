// The best reply to the MAGE: the MAGE's turns as exact chances for each of its totals, the table
// by total as bytes, the built-in table checked on a sample against the generator's own step, and
// the coach and the WIZARD playing it.
#include "games/tenthou/tenthou_best_reply.h"
#include "games/tenthou/tenthou_coach.h"
#include "games/tenthou/tenthou_mage.h"
#include "games/tenthou/tenthou_mage_turns.h"
#include "tests/tenthou/tenthou_fixture.h"

namespace dakto::testing {
namespace {

using namespace tenthou;

double Sum(const TurnOutcomes& outcomes) {
  double sum = outcomes.disaster;
  for (double p : outcomes.bank) sum += p;
  return sum;
}

// What the MAGE itself values a turn at: the points it adds, the disaster costing the total.
double PointsAdded(const TurnOutcomes& outcomes, std::int32_t total) {
  double points = -outcomes.disaster * total;
  for (std::size_t s = 0; s < outcomes.bank.size(); ++s)
    points += 50.0 * static_cast<double>(s) * outcomes.bank[s];
  return points;
}

// Played out move by move as the MAGE decides, a turn is worth exactly what its solve says, and
// a larger total, more to lose to the disaster, makes it bank sooner.
TEST(MageOutcomesTest, AWholeTurnIsWorthWhatItsSolveSays) {
  TurnOutcomes atTotal[2];
  for (int i = 0; i < 2; ++i) {
    const int steps = i == 0 ? 0 : 190;
    atTotal[i] = MageTurnOutcomes(steps);
    EXPECT_NEAR(Sum(atTotal[i]), 1.0, 1e-12);
    EXPECT_NEAR(PointsAdded(atTotal[i], steps * kPointStep),
                MageTurnSolver(steps * kPointStep).TurnStartValue(), 1e-6);
    EXPECT_GT(atTotal[i].disaster, 406.0 / 46656);  // four 2s or more in its first roll alone
  }
  EXPECT_GT(PointsAdded(atTotal[0], 0), PointsAdded(atTotal[1], 0));
  EXPECT_GT(atTotal[0].bank[0], atTotal[1].bank[0]);  // fewer busts
}

TEST(MageOutcomesTest, TheRestOfATurn) {
  // 3,000 in the turn and a single die left to roll: it banks.
  TenThouState state = AfterRoll({}, 3000);
  state.ScoredSinceRoll[2] = true;
  state.TakeHistory.Record(kSingle5);
  state.InPlay[1] = true;
  TurnOutcomes rest = MageTurnRest(state);
  EXPECT_NEAR(rest.bank[60], 1.0, 1e-12);
  // 300 in the turn and all six dice to roll: it rolls them, so it never banks 300.
  state.TurnScore[2] = 300;
  for (int die = 1; die <= 6; ++die) state.InPlay[die] = true;
  rest = MageTurnRest(state);
  EXPECT_NEAR(Sum(rest), 1.0, 1e-12);
  EXPECT_EQ(rest.bank[6], 0.0);
  // After a roll, the rest is worth what its solve makes of the best way on.
  const TenThouState rolled = AfterRoll({1, 5, 5, 3, 4, 6}, 0);
  const TurnSolver solver = MageTurnSolver(0);
  double best = 0;
  for (const auto& [steps, dice] :
       {std::pair{2, 1}, std::pair{3, 2}, std::pair{4, 3}, std::pair{1, 1}, std::pair{2, 2}})
    best = std::max(best, solver.AfterTake(steps, 6 - dice, 0));
  EXPECT_NEAR(PointsAdded(MageTurnRest(rolled), 0), best, 1e-6);
  // Four 2s on the table: the disaster.
  EXPECT_NEAR(MageTurnRest(AfterRoll({2, 2, 2, 2, 3, 4})).disaster, 1.0, 1e-12);
}

// The MAGE's play as a graph values every state of its turn as the outcomes from there weigh
// the turn's ends, states its play never comes to included, which grow the graph.
TEST(MageOutcomesTest, TheGraphValuesAStateAsItsOutcomesDo) {
  MageTurnGraph graph(3000);
  const std::size_t grown = graph.Rolls();
  TurnEndValues ends;
  for (int s = 0; s <= kOutcomeSteps; ++s) ends.bank.push_back((s * 37 % 101) / 100.0);
  ends.disaster = 0.3;
  graph.Value(ends);
  auto weighed = [&](const TurnOutcomes& outcomes) {
    double worth = outcomes.disaster * ends.disaster;
    for (int s = 0; s <= kOutcomeSteps; ++s) worth += outcomes.bank[s] * ends.bank[s];
    return worth;
  };
  TenThouState takenTwo = AfterRoll({3, 4}, 350);  // 1 and 5 set aside, a 3 and a 4 to roll on
  takenTwo.ScoredSinceRoll[2] = true;
  takenTwo.InPlay[3] = takenTwo.InPlay[4] = true;
  takenTwo.TakeHistory.Record(kSingle1);
  takenTwo.TakeHistory.Record(kSingle5);
  TenThouState lastDie = AfterRoll({5}, 600);  // a single die's first try, and a hit
  lastDie.LastDieFirstTry = true;
  TenThouState hotDice;  // six dice again at 2,000, which its play banks long before
  hotDice.Player1ToMove = false;
  hotDice.FirstRollOfTurn = false;
  hotDice.MustRollAgain = true;
  hotDice.TurnScore[2] = 2000;
  TenThouState start;
  start.Player1ToMove = false;
  const struct {
    const char* name;
    TenThouState state;
  } cases[] = {
      {"the turn's first roll", start},
      {"after a first roll", AfterRoll({1, 5, 5, 3, 4, 6}, 0)},
      {"two dice set aside", takenTwo},
      {"a single die's bonus", lastDie},
      {"a bust", AfterRoll({2, 3, 4, 6}, 300)},
      {"the disaster", AfterRoll({2, 2, 2, 2, 3, 4})},
      {"six dice at 2,000", hotDice},
  };
  for (const auto& c : cases) {
    TenThouState state = c.state;
    state.TotalScore[2] = 3000;
    const MageTurnGraph::Place place = graph.Next(state);
    const TurnOutcomes outcomes = graph.Outcomes(place);
    EXPECT_NEAR(Sum(outcomes), 1.0, 1e-12) << c.name;
    EXPECT_NEAR(graph.Worth(place), weighed(outcomes), 1e-12) << c.name;
    EXPECT_NEAR(graph.Worth(place), weighed(MageTurnRest(state)), 1e-12) << c.name;
  }
  EXPECT_GT(graph.Rolls(), grown);  // six dice at 2,000 were not in it
}

TEST(BestReplyTableTest, ATableByTotalRoundTripsAndDamageIsRefused) {
  BestReplyTable table;
  const TurnOutcomes apprentice = ApprenticeTurnOutcomes();
  for (int o = 0; o < kTotalSteps; ++o) table.byTotal.push_back(apprentice);
  table.byTotal[7].bank[3] = 0.125;
  table.began[5 * kTotalSteps + 9] = 0.25f;
  const std::vector<std::uint8_t> bytes = EncodeBestReplyTable(table);
  const std::optional<BestReplyTable> back = DecodeBestReplyTable(bytes);
  ASSERT_TRUE(back.has_value());
  ASSERT_TRUE(back->ByTotal());
  EXPECT_EQ(back->began, table.began);
  EXPECT_EQ(back->Turn(7).bank[3], 0.125);
  EXPECT_NEAR(back->Turn(8).bank[4], apprentice.bank[4], 1e-7);
  std::vector<std::uint8_t> shorter(bytes.begin(), bytes.end() - 4);
  std::vector<std::uint8_t> unknown = bytes;
  unknown[3] = 'X';
  for (const auto& damaged : {shorter, unknown}) EXPECT_FALSE(DecodeBestReplyTable(damaged).has_value());
}

class BuiltInMageReplyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (BuiltInMageReply() == nullptr || BuiltInWizardTable() == nullptr)
      GTEST_SKIP() << "the program has no table of the best reply to the MAGE";
  }
  // Read only once SetUp has found the table.
  static const BestReplyTable& TableOrEmpty(const BestReplyTable* table) {
    static const BestReplyTable kEmpty;
    return table != nullptr ? *table : kEmpty;
  }
  const BestReplyTable& reply = TableOrEmpty(BuiltInMageReply());
  const WizardTable& wizard = *BuiltInWizardTable();
};

// The table's outcomes are the MAGE's at each total, and solving a turn from the table gives back
// the table's own value: the generator stopped when no value moved by more than 1e-6.
TEST_F(BuiltInMageReplyTest, TheBuiltInTableIsTheGeneratorsFixedPoint) {
  for (int o : {3, 151}) {
    const TurnOutcomes turn = MageTurnOutcomes(o);
    for (std::size_t s = 0; s < turn.bank.size(); ++s)
      ASSERT_NEAR(reply.Turn(o).bank[s], turn.bank[s], 1e-7) << s;
    EXPECT_NEAR(reply.Turn(o).disaster, turn.disaster, 1e-7);
  }
  ExpectTurnsSolveToTheTable(reply, wizard,
                             {TurnStart{0, 0, true}, TurnStart{0, 0, false}, TurnStart{120, 37, true},
                              TurnStart{199, 199, true}, TurnStart{5, 190, false}, TurnStart{190, 3, false}});
}

// The coach against the MAGE gives the reply's chances, on the MAGE's turn too, mid-turn as well,
// and they add up to 1; the WIZARD seated against the MAGE plays the same reply.
TEST_F(BuiltInMageReplyTest, TheCoachAndTheWizardAgainstTheMage) {
  const std::unique_ptr<TenThouCoach> coach = TenThouCoach::Against(ComputerLevel::Mage);
  ASSERT_TRUE(coach->RepliesToMage());
  EXPECT_FALSE(coach->RepliesToApprentice());
  TenThouState start;
  start.Player1First = true;
  EXPECT_NEAR(coach->ChancesNow(start, 1).first, reply.Began(0, 0), 1e-9);
  // The best reply does better against the MAGE than the WIZARD's own play.
  EXPECT_GT(reply.Began(0, 0), wizard.Began(0, 0));
  TenThouState itsTurn = start;
  itsTurn.Player1First = false;
  itsTurn.Player1ToMove = false;
  CoachChances chances = coach->ChancesNow(itsTurn, 1);
  EXPECT_NEAR(chances.first, ReplyChanceAfter(reply, wizard, reply.Turn(0), 0, 0, false), 1e-6);
  EXPECT_NEAR(chances.first + chances.second + chances.tie, 1.0, 1e-12);
  EXPECT_TRUE(coach->Options(itsTurn).empty());
  // Mid-turn, after a roll of its own.
  TenThouState rolled = AfterRoll({1, 5, 5, 3, 4, 6}, 0);
  rolled.Player1First = false;
  rolled.TotalScore[1] = 2000;
  rolled.TotalScore[2] = 1500;
  chances = coach->ChancesNow(rolled, 3);
  EXPECT_NEAR(chances.first, ReplyChanceAfter(reply, wizard, MageTurnRest(rolled), 40, 30, false), 1e-6);
  EXPECT_NEAR(chances.first + chances.second, 1.0, 1e-12);
  // The WIZARD against the MAGE takes what the coach advises against it.
  TenThouState mine = AfterRoll({1, 5, 5, 3, 4, 6}, 0);
  mine.Player1ToMove = true;
  mine.Player1First = true;
  mine.TotalScore[1] = 6000;
  mine.TotalScore[2] = 9000;
  const std::vector<CoachOption> options = coach->Options(mine);
  ASSERT_FALSE(options.empty());
  ASSERT_FALSE(options.front().panes.empty());
  EXPECT_EQ(WizardStrategy(ComputerLevel::Mage).NextMove(mine),
            TurnMove::Take(options.front().panes.front()));
}

// On the MAGE's turn the coach gives the same chances whether it prepared the MAGE's play on its
// own thread (grown in the person's turn, valued when the MAGE's turn began) or works them out
// there and then, and a preparation for other totals is never taken for these.
TEST_F(BuiltInMageReplyTest, ChancesOnTheMagesTurnDoNotHangOnWhatWasPrepared) {
  TenThouState rolled = AfterRoll({1, 5, 5, 3, 4, 6}, 0);
  rolled.Player1First = false;
  rolled.TotalScore[1] = 2000;
  rolled.TotalScore[2] = 1500;
  TenThouState person = rolled;
  person.Player1ToMove = true;
  TenThouState itsStart = rolled;
  itsStart.FirstRollOfTurn = true;
  const double fresh = TenThouCoach::Against(ComputerLevel::Mage)->ChancesNow(rolled, 3).first;

  const std::unique_ptr<TenThouCoach> ahead = TenThouCoach::Against(ComputerLevel::Mage);
  ahead->ChancesNow(person, 2);
  ahead->Settle();
  ahead->ChancesNow(itsStart, 3);
  ahead->Settle();
  EXPECT_EQ(ahead->ChancesNow(rolled, 3).first, fresh);

  // Prepared for other totals: the person's total has moved, and then the MAGE's.
  const std::unique_ptr<TenThouCoach> other = TenThouCoach::Against(ComputerLevel::Mage);
  TenThouState before = itsStart;
  before.TotalScore[1] = 2500;
  other->ChancesNow(before, 3);
  other->Settle();
  EXPECT_EQ(other->ChancesNow(rolled, 3).first, fresh);
  before.TotalScore[1] = 2000;
  before.TotalScore[2] = 4000;
  other->ChancesNow(before, 3);  // still preparing, perhaps, when it is asked
  EXPECT_EQ(other->ChancesNow(rolled, 3).first, fresh);
}

}  // namespace
}  // namespace dakto::testing
