// The scoring combinations of 10,000: which are on the table, which dice a pane takes and gives
// back, the points, and the bonus for a die rolled alone.
#include "tests/tenthou/tenthou_fixture.h"

namespace dakto::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace tenthou;

// All six dice on the table, or only those of `onTable` (die numbers), with these faces.
TenThouState Dice(std::array<int, 6> faces, std::vector<int> onTable = {1, 2, 3, 4, 5, 6}) {
  TenThouState state;
  for (int die = 1; die <= 6; ++die) {
    state.DieValue[die] = faces[die - 1];
    state.InPlay[die] = false;
    state.OnTable[die] = false;
  }
  for (int die : onTable) state.InPlay[die] = state.OnTable[die] = true;
  return state;
}

// The scoring panes whose combination is on the table.
std::vector<int> Available(const TenThouState& state) {
  std::vector<int> panes;
  for (int pane = kFirstScoringPane; pane <= kLastScoringPane; ++pane) {
    if (CombinationAvailable(state, pane)) panes.push_back(pane);
  }
  return panes;
}

struct TableCase {
  const char* what;
  TenThouState state;
  std::vector<int> panes;
};

TEST(ScoringTest, TheCombinationsOnTheTable) {
  const TableCase cases[] = {
      {"1 1 1 1 5 5: four of a kind and a pair are three pairs", Dice({1, 1, 1, 1, 5, 5}), {16, 17, 23, 24}},
      {"2 3 3 4 4 6 scores nothing", Dice({2, 3, 3, 4, 4, 6}), {}},
      {"3 3 4 4 6 6 is three pairs", Dice({3, 3, 4, 4, 6, 6}), {16}},
      {"a straight is also two singles", Dice({1, 2, 3, 4, 5, 6}), {15, 23, 24}},
      {"a straight in any order", Dice({6, 5, 4, 3, 2, 1}), {15, 23, 24}},
      {"two triples are not three pairs", Dice({1, 1, 1, 4, 4, 4}), {17, 20, 23}},
      {"six of a kind pairs up", Dice({6, 6, 6, 6, 6, 6}), {16, 18}},
      {"pairs found out of order", Dice({2, 4, 6, 2, 4, 6}), {16}},
      {"five 3s and a 1", Dice({3, 3, 3, 3, 3, 1}), {21, 23}},
      {"after a 1 was set aside, no straight", Dice({1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6}), {24}},
      {"after a 5 was set aside, no three pairs", Dice({3, 3, 4, 4, 5, 5}, {1, 2, 3, 4, 5}), {24}},
      {"a triple among three dice", Dice({2, 2, 2, 6, 6, 6}, {1, 2, 3}), {22}},
      {"set-aside dice do not count", Dice({5, 5, 5, 1, 2, 3}, {1, 2, 5, 6}), {24}},
      {"nothing on the table", Dice({1, 1, 1, 5, 5, 5}, {}), {}},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THAT(Available(c.state), ElementsAreArray(c.panes));
    EXPECT_EQ(AnyCombinationAvailable(c.state), !c.panes.empty());
  }
}

TEST(ScoringTest, FourTwosCountOnlyOnTheTable) {
  EXPECT_TRUE(FourTwosOnTable(Dice({2, 2, 2, 2, 5, 1})));
  EXPECT_TRUE(FourTwosOnTable(Dice({2, 2, 2, 2, 2, 2})));
  EXPECT_FALSE(FourTwosOnTable(Dice({2, 2, 2, 2, 5, 1}, {4, 5, 6})));  // three 2s set aside, one rolled
  EXPECT_FALSE(FourTwosOnTable(Dice({2, 2, 2, 3, 5, 1})));
}

TEST(ScoringTest, TheHistoryHoldsSixAndGivesBackOneOccurrence) {
  TakeRecord history;
  for (int pane : {24, 23, 24, 24, 24, 24, 23}) history.Record(pane);
  EXPECT_EQ(history.Count(), 6);  // the seventh is not recorded
  EXPECT_TRUE(history.Remove(23));
  EXPECT_FALSE(history.Remove(23));
  EXPECT_EQ(history.Count(), 5);
  EXPECT_FALSE(history.Remove(17));
  while (history.Remove(24)) {
  }
  EXPECT_TRUE(history.Empty());
}

class TakeTest : public TenThouTest {
 protected:
  void SetUp() override { StartGame(); }
};

TEST_F(TakeTest, FourOnesAndTwoFives) {
  Table({1, 5, 1, 1, 5, 1});
  game->TakeCombination(17);
  EXPECT_THAT(DiceOnTable(), ElementsAre(2, 5, 6));  // the three lowest-numbered 1s went
  EXPECT_EQ(game->TurnScore[1], 1000);
  EXPECT_FALSE(CombinationAvailable(*game, 16));
  game->TakeCombination(23);
  EXPECT_THAT(DiceOnTable(), ElementsAre(2, 5));
  game->TakeCombination(24);
  EXPECT_THAT(DiceOnTable(), ElementsAre(5));  // one 5 per touch
  game->TakeCombination(24);
  EXPECT_THAT(DiceOnTable(), ElementsAre());
  EXPECT_EQ(game->TurnScore[1], 1200);
  EXPECT_THAT(std::vector<int>({game->TakeHistory.At(0), game->TakeHistory.At(1), game->TakeHistory.At(2),
                                game->TakeHistory.At(3)}),
              ElementsAre(17, 23, 24, 24));
  EXPECT_TRUE(game->ScoredSinceRoll[1]);
  EXPECT_FALSE(game->MustRollAgain);
}

TEST_F(TakeTest, ThreePairsAndTheStraightTakeAllSixAndMustRollAgain) {
  for (auto [pane, faces, points] : {std::tuple{16, std::array{1, 1, 1, 1, 5, 5}, 1500},
                                     std::tuple{15, std::array{4, 2, 6, 1, 3, 5}, 3000}}) {
    SCOPED_TRACE(pane);
    game->TurnScore[1] = 0;
    game->TakeHistory.Clear();
    Table({faces[0], faces[1], faces[2], faces[3], faces[4], faces[5]});
    game->TakeCombination(pane);
    EXPECT_THAT(DiceOnTable(), ElementsAre());
    EXPECT_EQ(DiceInPlay(*game), 0);
    EXPECT_EQ(game->TurnScore[1], points);
    EXPECT_TRUE(game->MustRollAgain);
  }
}

TEST_F(TakeTest, APaneWithoutItsCombinationOnlyFlashes) {
  Table({2, 3, 3, 4, 4, 6});
  for (int pane = kFirstScoringPane; pane <= kLastScoringPane; ++pane) game->TakeCombination(pane);
  EXPECT_EQ(DiceOnTable().size(), 6u);
  EXPECT_EQ(game->TurnScore[1], 0);
  EXPECT_TRUE(game->TakeHistory.Empty());
  EXPECT_FALSE(game->ScoredSinceRoll[1]);
  // Each pane is drawn normal again, and the scores redrawn; no die moves.
  EXPECT_THAT(PicturesDrawn(), ::testing::Not(::testing::Contains("BITMAP_81")));
  EXPECT_THAT(PicturesDrawn(), ::testing::Contains("BITMAP_137"));
}

TEST_F(TakeTest, GivingBackPutsTheSameFacesOnTheTable) {
  Table({1, 5, 1, 1, 5, 1});
  game->TakeCombination(17);
  game->TakeCombination(24);
  game->UndoTake(17);
  // The set-aside 1s with the highest numbers come back: dice 4, 3 and 1 (die 6 stayed out).
  EXPECT_THAT(DiceOnTable(), ElementsAre(1, 3, 4, 5, 6));
  EXPECT_EQ(game->TurnScore[1], 50);
  EXPECT_TRUE(game->ScoredSinceRoll[1]);  // the 5 is still recorded
  game->UndoTake(24);
  EXPECT_EQ(DiceOnTable().size(), 6u);
  EXPECT_EQ(game->TurnScore[1], 0);
  EXPECT_FALSE(game->ScoredSinceRoll[1]);
  // Nothing recorded: only the panes are redrawn.
  ClearRecords();
  game->UndoTake(16);
  EXPECT_EQ(PicturesDrawn().size(), 10u);
}

TEST_F(TakeTest, GivingBackTheSecondOfTwoFivesKeepsScoredSinceRoll) {
  Table({5, 5, 2, 3, 4, 6});
  game->TakeCombination(24);
  game->TakeCombination(24);
  game->UndoTake(24);
  EXPECT_TRUE(game->ScoredSinceRoll[1]);
  EXPECT_EQ(game->TurnScore[1], 50);
  game->UndoTake(24);
  EXPECT_FALSE(game->ScoredSinceRoll[1]);
}

TEST_F(TakeTest, GivingBackAStraightOrThreePairsLiftsTheMustRollAgain) {
  for (int pane : {15, 16}) {
    SCOPED_TRACE(pane);
    Table(pane == 15 ? std::initializer_list<int>{1, 2, 3, 4, 5, 6}
                     : std::initializer_list<int>{2, 2, 3, 3, 6, 6});
    game->TakeCombination(pane);
    game->UndoTake(pane);
    EXPECT_FALSE(game->MustRollAgain);
    EXPECT_EQ(DiceOnTable().size(), 6u);
    EXPECT_EQ(game->TurnScore[1], 0);
    EXPECT_FALSE(game->ScoredSinceRoll[1]);
  }
}

// One die left, rolled alone: a 1 scores 100 and a bonus that grows by 500 each time.
TEST_F(TakeTest, TheLastDieBonusAndItsGiveBack) {
  Table({1, 1, 1, 5, 5, 3});
  for (int pane : {17, 24, 24}) game->TakeCombination(pane);
  EXPECT_EQ(game->TurnScore[1], 1100);
  Roll({1});  // die 6 alone: first try
  EXPECT_TRUE(game->LastDieFirstTry);
  game->TakeCombination(23);
  EXPECT_EQ(game->TurnScore[1], 1100 + 100 + 500);
  EXPECT_EQ(game->LastDieBonus, 1000);
  game->UndoTake(23);
  EXPECT_EQ(game->TurnScore[1], 1100);
  EXPECT_EQ(game->LastDieBonus, 500);
  game->TakeCombination(23);
  EXPECT_EQ(game->TurnScore[1], 1700);
}

// After a bonus of 500 earlier in the turn, a 5 from a roll of six dice given back takes 550.
TEST_F(TakeTest, GivingBackAnyLaterSingleTakesTheLastBonusToo) {
  Table({1, 1, 1, 5, 5, 3});
  for (int pane : {17, 24, 24}) game->TakeCombination(pane);
  Roll({5});
  game->TakeCombination(24);  // 50 + 500: all six dice have now scored
  EXPECT_EQ(game->TurnScore[1], 1100 + 550);
  Roll({5, 2, 3, 4, 6, 6});
  game->TakeCombination(24);
  EXPECT_EQ(game->TurnScore[1], 1700);
  game->UndoTake(24);
  EXPECT_EQ(game->TurnScore[1], 1150);
  EXPECT_EQ(game->LastDieBonus, 500);
}

TEST_F(TakeTest, ATakeGathersItsDiceAndAGiveBackTossesThem) {
  Table({5, 2, 3, 4, 6, 6});
  game->TakeCombination(24);
  // Die 1 flies back in frames 3, 2 and 1 over its rest place, then its rest place is cleared.
  EXPECT_THAT(PicturesDrawn(), ElementsAre("save:rest1", "BITMAP_81", "save:rest1", "BITMAP_80", "save:rest1",
                                           "BITMAP_79", "save:rest1", "save:turn1", "save:total1",
                                           "BITMAP_72", "BITMAP_67", "BITMAP_67", "BITMAP_137"));
  EXPECT_THAT(SoundsPlayed(), ElementsAre("shh.wav", "stop"));
  EXPECT_THAT(WaitsMs(), ElementsAre(130, 130, 130));
  ClearRecords();
  game->DrawPane(24, true);
  game->UndoTake(24);
  std::vector<std::string> expected = {"BITMAP_125", "BITMAP_79",   "BITMAP_80", "BITMAP_81", "BITMAP_82",
                                       "save:turn1", "save:total1", "BITMAP_67", "BITMAP_67", "BITMAP_137"};
  for (int pane = 128; pane <= 137; ++pane) expected.push_back("BITMAP_" + std::to_string(pane));
  EXPECT_THAT(PicturesDrawn(), ElementsAreArray(expected));
  EXPECT_THAT(WaitsMs(), ElementsAre(130, 130, 130, 130));
  // A 5 in frames 2 to 4: three pips in frame 2 (B and E are hidden), five in frames 3 and 4,
  // each a rim and a centre, filled and outlined.
  EXPECT_EQ(host.DrawsOf(DrawRecord::Kind::FillEllipse).size(), 2u * (3 + 5 + 5));
  EXPECT_EQ(host.DrawsOf(DrawRecord::Kind::OutlineEllipse).size(), 2u * (3 + 5 + 5));
}

}  // namespace
}  // namespace dakto::testing
