// The best reply to the APPRENTICE: the APPRENTICE's turns as exact chances, the table as bytes,
// the built-in table checked on a sample against the generator's own step, and the coach and the
// WIZARD playing it.
#include "games/tenthou/tenthou_best_reply.h"
#include "games/tenthou/tenthou_coach.h"
#include "tests/tenthou/tenthou_fixture.h"

namespace dakto::testing {
namespace {

using namespace tenthou;

double Sum(const TurnOutcomes& outcomes) {
  double sum = outcomes.disaster;
  for (double p : outcomes.bank) sum += p;
  return sum;
}

TEST(ApprenticeOutcomesTest, AWholeTurn) {
  const TurnOutcomes turn = ApprenticeTurnOutcomes();
  EXPECT_NEAR(Sum(turn), 1.0, 1e-12);
  // Four 2s or more in its first roll alone: (15 * 25 + 6 * 5 + 1) / 6^6.
  EXPECT_GT(turn.disaster, 406.0 / 46656);
  EXPECT_LT(turn.disaster, 0.02);
  // It never banks 50 to 150: under 200 it rolls on. 200 itself it banks often (111 or 222 or...).
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(turn.bank[s], 0.0) << s;
  EXPECT_GT(turn.bank[4], 0.05);
  EXPECT_GT(turn.bank[0], 0.05);  // busts
}

TEST(ApprenticeOutcomesTest, TheRestOfATurn) {
  // 250 in the turn after a take, nothing left on the table: it banks 250.
  TenThouState state = AfterRoll({}, 250);
  state.ScoredSinceRoll[2] = true;
  state.TakeHistory.Record(kSingle5);
  state.InPlay[1] = true;
  TurnOutcomes rest = ApprenticeTurnRest(state);
  EXPECT_NEAR(rest.bank[5], 1.0, 1e-12);
  // 150 with two dice left: it rolls them, so it never banks 150.
  state.TurnScore[2] = 150;
  state.InPlay[2] = true;
  rest = ApprenticeTurnRest(state);
  EXPECT_NEAR(Sum(rest), 1.0, 1e-12);
  EXPECT_EQ(rest.bank[3], 0.0);
  EXPECT_GT(rest.bank[0], 0.4);  // two dice bust 4 times in 9
  // A 1 and a 5 still on the table after a roll of two: it takes both, 150 more, and banks 300.
  TenThouState two = AfterRoll({1, 5}, 0);
  two.TurnScore[2] = 150;
  rest = ApprenticeTurnRest(two);
  // Nothing left: it rolls all six again under 200 only; 300 banks.
  EXPECT_NEAR(rest.bank[6], 1.0, 1e-12);
  // Four 2s on the table: the disaster.
  EXPECT_NEAR(ApprenticeTurnRest(AfterRoll({2, 2, 2, 2, 3, 4})).disaster, 1.0, 1e-12);
}

TEST(BestReplyTableTest, BytesRoundTripAndDamageIsRefused) {
  BestReplyTable table;
  table.opponent = ApprenticeTurnOutcomes();
  table.began[5 * kTotalSteps + 9] = 0.25f;
  table.second[kTotalSteps * kTotalSteps - 1] = 1.0f;
  const std::vector<std::uint8_t> bytes = EncodeBestReplyTable(table);
  const std::optional<BestReplyTable> back = DecodeBestReplyTable(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->began, table.began);
  EXPECT_EQ(back->second, table.second);
  EXPECT_NEAR(back->opponent.bank[4], table.opponent.bank[4], 1e-7);
  std::vector<std::uint8_t> shorter(bytes.begin(), bytes.end() - 1);
  std::vector<std::uint8_t> wrong = bytes;
  wrong[0] = 'X';
  std::vector<std::uint8_t> above = bytes;
  above[12 + 3] = 0x40;  // the first chance above 1
  for (const auto& damaged : {shorter, wrong, above, std::vector<std::uint8_t>{}})
    EXPECT_FALSE(DecodeBestReplyTable(damaged).has_value());
}

class BuiltInReplyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (BuiltInApprenticeReply() == nullptr || BuiltInWizardTable() == nullptr)
      GTEST_SKIP() << "the program has no table of the best reply to the APPRENTICE";
  }
  const BestReplyTable& reply = *BuiltInApprenticeReply();
  const WizardTable& wizard = *BuiltInWizardTable();
};

// The table's outcomes are the APPRENTICE's, and solving a turn from the table gives back the
// table's own value: the generator stopped when no value moved by more than 1e-6.
TEST_F(BuiltInReplyTest, TheBuiltInTableIsTheGeneratorsFixedPoint) {
  const TurnOutcomes turn = ApprenticeTurnOutcomes();
  for (std::size_t s = 0; s < turn.bank.size(); ++s)
    ASSERT_NEAR(reply.opponent.bank[s], turn.bank[s], 1e-7) << s;
  EXPECT_NEAR(reply.opponent.disaster, turn.disaster, 1e-7);
  ExpectTurnsSolveToTheTable(reply, wizard,
                             {TurnStart{0, 0, true}, TurnStart{0, 0, false}, TurnStart{120, 37, true},
                              TurnStart{199, 199, true}, TurnStart{5, 190, false}, TurnStart{190, 3, false},
                              TurnStart{64, 151, true}});
}

// With the seats alternating in beginning, the best reply wins 77.79 % of games (a tie counting
// half), against the 76.9 % of the WIZARD's own play; it plays differently where it matters.
TEST_F(BuiltInReplyTest, TheBestReplyWinsMoreThanThreeGamesInFour) {
  const double beginning = reply.Began(0, 0);
  const double second = ReplyChanceAfter(reply, wizard, reply.opponent, 0, 0, false);
  EXPECT_NEAR((beginning + second) / 2, 0.7779, 0.0002);
  EXPECT_LT(beginning, second);  // the one who begins has the worse of it here too
  for (const TurnStart start : {TurnStart{150, 150, true}, TurnStart{100, 180, false}}) {
    TurnEndValues ends = BestReplyTurnEnds(reply, wizard, start);
    const int top = static_cast<int>(ends.bank.size()) - 1;
    const TurnSolver best(std::move(ends), top);
    const TurnSolver own = WizardTurnSolver(wizard, start);
    EXPECT_GT(DifferingBankDecisions(best, own, std::min(best.TopStep(), own.TopStep())), 0);
  }
}

// At the table against the APPRENTICE the coach gives the reply's chances, on the APPRENTICE's
// turn too, and they add up to 1.
TEST_F(BuiltInReplyTest, TheCoachAgainstTheApprentice) {
  const std::unique_ptr<TenThouCoach> coach = TenThouCoach::Against(ComputerLevel::Apprentice);
  ASSERT_TRUE(coach->RepliesToApprentice());
  TenThouState start;
  start.Player1First = true;
  EXPECT_NEAR(coach->ChancesNow(start, 1).first, reply.Began(0, 0), 1e-9);
  // The APPRENTICE to move at the start of its first turn: the reply's chance after it.
  TenThouState itsTurn = start;
  itsTurn.Player1First = false;
  itsTurn.Player1ToMove = false;
  const CoachChances chances = coach->ChancesNow(itsTurn, 1);
  EXPECT_NEAR(chances.first, ReplyChanceAfter(reply, wizard, reply.opponent, 0, 0, false), 1e-6);
  EXPECT_NEAR(chances.first + chances.second + chances.tie, 1.0, 1e-12);
  // No advice for the computer's moves.
  EXPECT_TRUE(coach->Options(itsTurn).empty());
  EXPECT_FALSE(TenThouCoach::Against(ComputerLevel::Mage)->RepliesToApprentice());
}

}  // namespace
}  // namespace dakto::testing
