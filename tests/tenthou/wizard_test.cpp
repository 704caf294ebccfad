// The WIZARD: its table as bytes, the built-in table checked on a sample of turn starts against
// the generator's own step, its choices where winning and points part ways, and a last turn on
// the board.
#include "games/tenthou/tenthou_wizard.h"
#include "tests/tenthou/tenthou_fixture.h"

namespace dakto::testing {
namespace {

using namespace tenthou;

TEST(WizardTableTest, BytesRoundTripAndDamageIsRefused) {
  WizardTable table;
  table.began[3 * kTotalSteps + 7] = 0.25f;
  table.second[kTotalSteps * kTotalSteps - 1] = 1.0f;
  table.last[kLastTurnSteps] = 0.125f;
  const std::vector<std::uint8_t> bytes = EncodeWizardTable(table);
  const std::optional<WizardTable> back = DecodeWizardTable(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->began, table.began);
  EXPECT_EQ(back->second, table.second);
  EXPECT_EQ(back->last, table.last);

  auto damaged = [&](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> copy = bytes;
    copy[at] = value;
    return copy;
  };
  std::vector<std::uint8_t> shorter(bytes.begin(), bytes.end() - 1);
  std::vector<std::uint8_t> longer = bytes;
  longer.push_back(0);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"nothing", {}},
      {"one byte short", shorter},
      {"one byte over", longer},
      {"another file", damaged(0, 'X')},
      {"other sizes", damaged(4, 199)},
      {"a chance above 1 (the first float's top byte)", damaged(12 + 3, 0x40)},
      {"not a number", damaged(12 + 3, 0x7f)},
      {"a negative chance", damaged(12 + 3, 0xbf)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(DecodeWizardTable(c.bytes).has_value());
  }
}

// Solving a turn from the table must give back the table's own value: the generator stopped when
// no value moved by more than 1e-6, and the floats add a little.
TEST(WizardTableTest, TheBuiltInTableIsTheGeneratorsFixedPoint) {
  const WizardTable* table = BuiltInWizardTable();
  if (table == nullptr) GTEST_SKIP() << "the program has no WIZARD table yet: the WIZARD plays as the MAGE";
  struct Case {
    TurnStart start;
    double stored;
  };
  const Case cases[] = {
      {{0, 0, true}, table->Began(0, 0)},
      {{0, 0, false}, table->Second(0, 0)},
      {{120, 37, true}, table->Began(120, 37)},
      {{199, 199, true}, table->Began(199, 199)},
      {{5, 190, true}, table->Began(5, 190)},
      {{64, 151, false}, table->Second(64, 151)},
      {{190, 3, false}, table->Second(190, 3)},
      {{kTotalSteps - 1, kTotalSteps + 2, false}, table->Last(3)},
      {{kTotalSteps - 1, kTotalSteps + 159, false}, table->Last(160)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start.mover << " " << c.start.other << " " << c.start.moverBegan);
    EXPECT_NEAR(WizardTurnValue(*table, c.start), c.stored, 3e-6);
  }
  // The player who begins has the worse of it: the other always has the last word.
  EXPECT_LT(table->Began(0, 0), 0.5);
  EXPECT_GT(table->Second(0, 0), 0.5);
}

// The table counts a last turn more than kLastTurnSteps behind as lost. Valuing those ends by the
// exact chance of making up 20,000 to 25,000 in one turn changes no bank-or-roll decision of the
// player who began, whose 10,000 may leave the other that far behind.
TEST(WizardTableTest, RaisingTheLastTurnBoundChangesNoDecision) {
  const WizardTable* table = BuiltInWizardTable();
  if (table == nullptr) GTEST_SKIP() << "the program has no WIZARD table yet";
  constexpr int kHigherBound = kLastTurnSteps + 100;
  std::vector<double> last(kHigherBound + 1, 0.0);
  for (int d = kLastTurnSteps + 1; d <= kHigherBound; ++d)
    last[d] = WizardTurnValue(*table, {kTotalSteps - 1, kTotalSteps - 1 + d, false});
  EXPECT_LT(last[kLastTurnSteps + 1], 3e-4);
  for (const auto& [m, o] : {std::pair{0, 0}, {0, 199}, {199, 120}, {199, 199}}) {
    SCOPED_TRACE(::testing::Message() << m << " against " << o);
    TurnEndValues ends = WizardTurnEnds(*table, {m, o, true});
    const TurnSolver solver(ends, static_cast<int>(ends.bank.size()) - 1);
    const int top = solver.TopStep();
    // Bank entries beyond the old bound: the other's last turn from further behind.
    ends.bank.resize(static_cast<std::size_t>(kHigherBound + o - m + 2), 1.0);
    for (int s = top; s < static_cast<int>(ends.bank.size()); ++s) {
      const int d = m + s - o;
      if (m + s >= kTotalSteps && d > kLastTurnSteps) ends.bank[s] = 1 - (d <= kHigherBound ? last[d] : 0.0);
    }
    const TurnSolver higher(ends, static_cast<int>(ends.bank.size()) - 1);
    EXPECT_EQ(DifferingBankDecisions(solver, higher, top), 0);
    EXPECT_NEAR(solver.TurnStartValue(), higher.TurnStartValue(), 1e-6);
  }
}

// The WIZARD's turns stop solving where banking beats any roll whatever the dice; solved all the
// way up (a bank that still grows by a trifle keeps every row), they bank and roll alike.
TEST(WizardTableTest, StoppingWhereBankingIsSureChangesNoDecision) {
  const WizardTable* table = BuiltInWizardTable();
  if (table == nullptr) GTEST_SKIP() << "the program has no WIZARD table yet";
  for (const TurnStart start :
       {TurnStart{0, 0, true}, TurnStart{0, 199, true}, TurnStart{190, 150, true}, TurnStart{120, 195, false},
        TurnStart{kTotalSteps - 1, kTotalSteps + 30, false}}) {
    SCOPED_TRACE(::testing::Message() << start.mover << " against " << start.other);
    TurnEndValues ends = WizardTurnEnds(*table, start);
    const int top = static_cast<int>(ends.bank.size()) - 1;
    const TurnSolver cut(ends, top);
    ends.stepGain = 1e-12;
    const TurnSolver whole(ends, top);
    EXPECT_LT(cut.TopStep(), whole.TopStep());
    EXPECT_EQ(DifferingBankDecisions(cut, whole, whole.TopStep()), 0);
    EXPECT_NEAR(cut.TurnStartValue(), whole.TurnStartValue(), 1e-9);
  }
}

TenThouState WizardAfterRoll(std::vector<int> faces, std::int32_t turnScore, std::int32_t own,
                             std::int32_t other) {
  TenThouState state = AfterRoll(std::move(faces), turnScore);
  state.Player1First = true;  // so the WIZARD's turn may be the last one
  state.TotalScore[2] = own;
  state.TotalScore[1] = other;
  state.ScoredSinceRoll[2] = turnScore > 0;
  if (turnScore > 0) state.TakeHistory.Record(kSingle5);
  return state;
}

// Decisions whose ends do not depend on the table's middle: a last turn, and a turn that reaches
// 10,000 as the player who did not begin.
TEST(WizardTest, ItsChoicesWhenWinningIsAllThatCounts) {
  const WizardTable table;
  struct Case {
    const char* what;
    TenThouState state;
    TurnMove move;
  };
  const Case cases[] = {
      // Its last turn, 150 behind 10,500: 100 in hand loses, 200 wins.
      {"short of the other's total, it rolls one die on", WizardAfterRoll({3}, 100, 10350, 10500),
       TurnMove::Roll()},
      {"past it, it banks with five dice left", WizardAfterRoll({2, 3, 4, 6, 6}, 200, 10350, 10500),
       TurnMove::Pass()},
      {"level with it, it rolls four dice for the win", WizardAfterRoll({2, 3, 4, 6}, 150, 10350, 10500),
       TurnMove::Roll()},
      // Not its last turn: 200 takes it to 10,000, which wins at once against 9,000.
      {"10,000 reached, it banks", WizardAfterRoll({2, 3, 4, 6, 6}, 200, 9800, 9000), TurnMove::Pass()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WizardTurnSolver(table, TurnStartOf(c.state)).BestMove(c.state), c.move);
  }
}

// One WIZARD may be asked through many turns (the arena keeps one for a whole run): each turn is
// solved for the totals it starts with.
TEST(WizardTest, OneWizardFollowsTheTotalsFromTurnToTurn) {
  if (BuiltInWizardTable() == nullptr) GTEST_SKIP() << "the program has no WIZARD table yet";
  // 100 in hand and a single die: its last turn 150 behind rolls on; 9,900 against 9,000 banks
  // for 10,000, which wins at once for the player who did not begin.
  const TenThouState lastTurn = WizardAfterRoll({3}, 100, 10350, 10500);
  const TenThouState reaching = WizardAfterRoll({3}, 100, 9900, 9000);
  WizardStrategy wizard;
  EXPECT_EQ(wizard.NextMove(lastTurn), TurnMove::Roll());
  EXPECT_EQ(wizard.NextMove(reaching), TurnMove::Pass());
  EXPECT_EQ(wizard.NextMove(lastTurn), TurnMove::Roll());
}

class WizardTurnTest : public TenThouTest {
 protected:
  void SetUp() override {
    shell.prefs.TenThouVsWizard = 1;
    shell.prefs.TenThouDelay = 0;
    StartGame();  // player 1 begins
  }
};

TEST_F(WizardTurnTest, ItsLastTurnDoesNotSettleForATie) {
  if (BuiltInWizardTable() == nullptr) GTEST_SKIP() << "the program has no WIZARD table yet";
  game->TotalScore[1] = 10500;
  game->TotalScore[2] = 10350;
  Roll({2, 3, 3, 4, 4, 6});
  Faces({5, 2, 3, 4, 6, 6});  // 50
  Faces({1, 2, 3, 4, 6});     // 150 in hand would tie; it rolls four dice for the win
  Faces({2, 3, 4, 6});        // and busts
  game->PassTurn();
  EXPECT_EQ(host.Platform().ScriptedRandomLeft(), 0u);
  EXPECT_EQ(game->TotalScore[2], 10350);
  EXPECT_TRUE(game->GameOver);
  EXPECT_EQ(Panel()[0], "PLAYERA WINS WITH 10500 POINTS!");
}

}  // namespace
}  // namespace dakto::testing
