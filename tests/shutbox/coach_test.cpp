// The coach's solve: its table as bytes, the built-in table against the generator's own steps on a
// corner of it, and hand-made situations whose best move and chances can be worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "games/shutbox/shutbox_coach.h"
#include "games/shutbox/shutbox_coach_table.h"

namespace dakto::shutbox {
namespace {

int Mask(std::initializer_list<int> boxes) {
  int mask = 0;
  for (int n : boxes) mask |= BoxBit(n);
  return mask;
}

TEST(CoachTableTest, BytesRoundTripAndDamageIsRefused) {
  CoachTable table;
  table.SetRoundStart(Opponent::Computer, 3, 97, {0.25, 0.5});
  table.SetRoundStart(Opponent::Person, 99, 0, {0.125, 0.75});
  table.SetSecondTurnStart(144, 99, {0.0, 1.0});
  const std::vector<std::uint8_t> bytes = table.Encode();
  const std::optional<CoachTable> back = CoachTable::Decode(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->RoundStart(Opponent::Computer, 3, 97).second, 0.5);
  EXPECT_EQ(back->RoundStart(Opponent::Person, 99, 0).first, 0.125);
  EXPECT_EQ(back->SecondTurnStart(144, 99).second, 1.0);
  EXPECT_EQ(back->Encode(), bytes);

  std::vector<std::uint8_t> shortened(bytes.begin(), bytes.end() - 1);
  std::vector<std::uint8_t> wrongMagic = bytes;
  wrongMagic[0] = 'X';
  std::vector<std::uint8_t> newerVersion = bytes;
  newerVersion[4] = 2;
  std::vector<std::uint8_t> notAChance = bytes;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::memcpy(&notAChance[8], &nan, 4);
  std::vector<std::uint8_t> aboveOne = bytes;
  const float two = 2.0f;
  std::memcpy(&aboveOne[bytes.size() - 4], &two, 4);
  for (const auto* damaged : {&shortened, &wrongMagic, &newerVersion, &notAChance, &aboveOne}) {
    EXPECT_FALSE(CoachTable::Decode(*damaged).has_value());
  }
  EXPECT_FALSE(CoachTable::Decode({}).has_value());
}

// The highest totals read only each other, so the generator's steps solve that corner alone; the
// built-in table must hold exactly what they give.
TEST(CoachTableTest, TheBuiltInTableIsWhatTheGeneratorMakes) {
  const CoachTable* builtIn = BuiltInCoachTable();
  ASSERT_NE(builtIn, nullptr);
  constexpr int kLow = 95;
  CoachTable corner;
  SolveFrom(corner, kLow);
  auto same = [](Odds a, Odds b) {
    return static_cast<float>(a.first) == static_cast<float>(b.first) &&
           static_cast<float>(a.second) == static_cast<float>(b.second);
  };
  for (int t1 = kLow; t1 < kGoal; ++t1) {
    for (int t2 = kLow; t2 < kGoal; ++t2) {
      SCOPED_TRACE(std::to_string(t1) + " to " + std::to_string(t2));
      for (Opponent opponent : {Opponent::Computer, Opponent::Person}) {
        EXPECT_TRUE(same(corner.RoundStart(opponent, t1, t2), builtIn->RoundStart(opponent, t1, t2)));
      }
      EXPECT_TRUE(same(corner.SecondTurnStart(t1, t2), builtIn->SecondTurnStart(t1, t2)));
    }
  }
  for (int t1 = kGoal; t1 <= kMostFirstTotal; t1 += 11) {
    EXPECT_TRUE(same(corner.SecondTurnStart(t1, kLow), builtIn->SecondTurnStart(t1, kLow)));
  }
}

TEST(CoachTableTest, ChancesAndTheTieMakeOne) {
  const CoachTable* table = BuiltInCoachTable();
  ASSERT_NE(table, nullptr);
  for (int t1 = 0; t1 < kGoal; t1 += 7) {
    for (int t2 = 0; t2 < kGoal; t2 += 9) {
      for (Opponent opponent : {Opponent::Computer, Opponent::Person}) {
        const Odds odds = table->RoundStart(opponent, t1, t2);
        EXPECT_GE(odds.first, 0);
        EXPECT_GE(odds.second, 0);
        EXPECT_NEAR(odds.first + odds.second + odds.Tie(), 1.0, 1e-6);
      }
    }
  }
  // Level at the start, the first player ahead of a computer that plays by a simple rule.
  EXPECT_GT(table->RoundStart(Opponent::Computer, 0, 0).first, 0.5);
  EXPECT_NEAR(table->RoundStart(Opponent::Person, 0, 0).first, 0.5, 0.01);
  // Far ahead is nearly won.
  EXPECT_GT(table->RoundStart(Opponent::Computer, 10, 90).first, 0.99);
}

TEST(CoachTableTest, TheComputersTurnScoresAreAChanceForEachScore) {
  const auto& scores = ComputerTurnScores();
  double sum = 0;
  for (double p : scores) sum += p;
  EXPECT_NEAR(sum, 1.0, 1e-12);
  // The same as the computer's turn valued by the solver, one score at a time.
  for (int score : {0, 1, 9, 17, 30}) {
    TurnEnds ends{};
    ends[score] = {1, 0};
    EXPECT_NEAR(TurnSolver(ends, 2, TurnPolicy::Computer).AtCup(kAllBoxes, true).odds.first, scores[score],
                1e-12);
  }
  // No turn ends with all nine boxes open: every first throw of two dice can be shut.
  EXPECT_EQ(scores[kMostTurnScore], 0.0);
  EXPECT_GT(scores[0], 0.0);
}

struct Case {
  const char* name;
  CoachSituation situation;
  MoveKind kind;
  int boxes;       // the advised boxes, when boxes are to be shut
  double leftSum;  // expected sum left at the turn's end with the advice; < 0: not checked
  double chance;   // the mover's chance of winning with it; < 0: not checked
};

CoachSituation Situation(Opponent opponent, int mover, int t1, int t2, int open, bool thrown, bool twoDice,
                         int total) {
  return {opponent, mover, t1, t2, open, thrown, twoDice, total};
}

TEST(CoachAdviceTest, HandMadeSituations) {
  ASSERT_TRUE(Coach::Available());
  const Case cases[] = {
      // Shutting 3 leaves 1 and 2, which one die then finishes with 1 and 2 or with 3: 69/36 left
      // on average, against 5/6 of 3 when 3 is left alone.
      {"throw 3 with 1, 2 and 3 open", Situation(Opponent::Computer, 1, 0, 0, Mask({1, 2, 3}), true, true, 3),
       MoveKind::ShutBoxes, Mask({3}), 69.0 / 36, -1},
      // Two dice can never make 1; one die does it one time in six.
      {"box 1 alone, dice in the cup", Situation(Opponent::Computer, 1, 0, 0, Mask({1}), false, true, 0),
       MoveKind::ThrowOneDie, 0, 5.0 / 6, -1},
      // One die makes 6 one time in six, two dice five times in 36.
      {"box 6 alone, dice in the cup", Situation(Opponent::Person, 2, 20, 20, Mask({6}), false, true, 0),
       MoveKind::ThrowOneDie, 0, 5.0, -1},
      // The first player has 100 after his turn and the second 55: 44 or less wins, and no turn
      // can end at 45.
      {"last turn, the win is sure", Situation(Opponent::Person, 2, 100, 55, kAllBoxes, false, true, 0),
       MoveKind::ThrowTwoDice, 0, -1, 1.0},
      // Nothing makes 12 from 4 and 5: the turn ends with 9 left.
      {"nothing to shut", Situation(Opponent::Computer, 1, 0, 0, Mask({4, 5}), true, true, 12),
       MoveKind::EndTurn, 0, 9.0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Coach coach;
    const std::vector<CoachMove> moves = coach.Moves(c.situation);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves[0].kind, c.kind);
    if (c.kind == MoveKind::ShutBoxes) {
      EXPECT_EQ(moves[0].boxes, c.boxes);
    }
    if (c.leftSum >= 0) {
      EXPECT_NEAR(moves[0].value.leftSum, c.leftSum, 1e-9);
    }
    if (c.chance >= 0) {
      EXPECT_NEAR(moves[0].value.odds.Of(c.situation.mover), c.chance, 1e-6);
    }
    // The chances now are those of the best move, and make one with the tie.
    const Odds now = coach.ChancesNow(c.situation);
    EXPECT_NEAR(now.Of(c.situation.mover), moves[0].value.odds.Of(c.situation.mover), 1e-12);
    EXPECT_NEAR(now.first + now.second + now.Tie(), 1.0, 1e-9);
    for (std::size_t i = 1; i < moves.size(); ++i) {
      EXPECT_LE(moves[i].value.odds.Of(c.situation.mover), moves[0].value.odds.Of(c.situation.mover) + 1e-12);
    }
  }
}

// With the first player at 100 after his turn and the second at 91, the second wins with 8 or
// less left, ties with 9 and loses with more: all three can happen.
TEST(CoachAdviceTest, ATieIsTheRestOfTheChances) {
  Coach coach;
  const Odds odds = coach.ChancesNow(Situation(Opponent::Person, 2, 100, 91, kAllBoxes, false, true, 0));
  EXPECT_GT(odds.first, 0.01);
  EXPECT_GT(odds.second, 0.01);
  EXPECT_GT(odds.Tie(), 0.01);
  EXPECT_NEAR(odds.first + odds.second + odds.Tie(), 1.0, 1e-12);
}

// The computer's turn is valued as it plays: its choices are its own, not the coach's.
TEST(CoachAdviceTest, TheComputersTurnFollowsItsOwnRule) {
  Coach coach;
  const CoachSituation situation = Situation(Opponent::Computer, 2, 30, 30, kAllBoxes, true, true, 12);
  const TurnSolver* solver = coach.Turn(situation);
  ASSERT_NE(solver, nullptr);
  EXPECT_EQ(solver->ChosenBoxes(kAllBoxes, 12, true), Mask({9, 3}));
  EXPECT_FALSE(solver->ChoosesOneDie(Mask({1, 2, 4})));
  EXPECT_TRUE(solver->ChoosesOneDie(Mask({1, 5})));
}

}  // namespace
}  // namespace dakto::shutbox
