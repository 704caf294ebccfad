// The coach's sums: situations whose best choice and chances can be worked out by hand, and the
// chances agreeing with the levels' own exact values.
#include <map>
#include <sstream>

#include "games/pokerdice/pokerdice_coach.h"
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

// The dice a decision throws again, as "10 J", in die order; "" for standing.
std::string Thrown(const Decision& decision, const std::array<std::int32_t, 6>& dice) {
  static const char* const kFace[] = {"", "A", "K", "Q", "J", "10", "9"};
  std::string thrown;
  for (int i = 1; i <= 5; ++i) {
    if (!decision.discard[i]) continue;
    if (!thrown.empty()) thrown += " ";
    thrown += kFace[dice[i]];
  }
  return thrown;
}

CoachView SecondToPlay(const std::string& dice, int rollsLeft, const PlayerHand& toBeat, bool wild = false) {
  CoachView view;
  view.acesWild = wild;
  view.seats = {SeatPlayer::Person, SeatPlayer::Person, SeatPlayer::Wizard};
  view.mover = 1;
  view.rolled = true;
  view.dice = Dice(dice);
  view.rollsLeft = rollsLeft;
  view.handToBeat = &toBeat;
  return view;
}

TEST(Coach, HandMadeSituationsHaveTheAnswerWorkedOutByHand) {
  struct Case {
    const char* dice;
    int rollsLeft;
    const char* toBeat;
    bool wild;
    const char* thrown;  // the advice; "" to stand
    double win;
    double tie;
  };
  const Case kCases[] = {
      // Three of a kind against a known pair: nothing can go wrong by standing.
      {"K K K Q J", 1, "A A K Q J", false, "", 1, 0},
      {"K K K Q J", 2, "A A K Q J", false, "", 1, 0},
      // Three nines against three kings, one roll left: throwing the other two wins with any
      // nine (four nines) or any pair (a full house): 1 - 5 x 4 / 36.
      {"9 9 9 10 J", 1, "K K K Q J", false, "10 J", 16.0 / 36, 0},
      // Four jacks against four queens: only the fifth jack wins; the kicker cannot help.
      {"J J J J 9", 1, "Q Q Q Q 9", false, "9", 1.0 / 6, 0},
      // Aces wild: an ace and a pair of kings against three queens. The ace already makes three
      // kings, which win; standing is sure.
      {"A K K 10 9", 1, "Q Q Q J 10", true, "", 1, 0},
      // No chance at all: five aces cannot be beaten, only tied by rolling aces to the last.
      {"A A A A 9", 1, "A A A A A", false, "9", 0, 1.0 / 6},
  };
  for (const Case& c : kCases) {
    const PlayerHand toBeat = Evaluated(c.toBeat, c.wild);
    const CoachView view = SecondToPlay(c.dice, c.rollsLeft, toBeat, c.wild);
    const Advice advice = Advise(view);
    EXPECT_EQ(Thrown(advice.best, view.dice), c.thrown) << c.dice << " against " << c.toBeat;
    EXPECT_NEAR(advice.bestOutcome.win, c.win, 1e-12) << c.dice << " against " << c.toBeat;
    EXPECT_NEAR(advice.bestOutcome.tie, c.tie, 1e-12) << c.dice << " against " << c.toBeat;
    const Outcome made = OutcomeOfChoice(view, advice.best.discard);
    EXPECT_NEAR(made.win, c.win, 1e-12) << c.dice;
    // The other kind of choice is never better.
    EXPECT_LE(advice.otherOutcome.Worth(), advice.bestOutcome.Worth() + 1e-12) << c.dice;
    EXPECT_NE(advice.other.Stands(), advice.best.Stands()) << c.dice;
  }
}

TEST(Coach, ThreeNinesStandingAgainstThreeKingsIsASureLoss) {
  const PlayerHand toBeat = Evaluated("K K K Q J", false);
  const CoachView view = SecondToPlay("9 9 9 10 J", 1, toBeat);
  const Outcome standing = OutcomeOfChoice(view, {});
  EXPECT_EQ(standing.win, 0);
  EXPECT_EQ(standing.tie, 0);
  // Throwing the jack alone wins only with a nine or a ten: 2 in 6.
  EXPECT_NEAR(OutcomeOfChoice(view, {false, false, false, false, false, true}).win, 2.0 / 6, 1e-12);
}

// Every seating, every setting, from the hand's start and from a few rolls of either seat.
TEST(Coach, ChancesSumToOneAndAgreeWithTheLevelsExactValues) {
  const SeatPlayer kOpponents[] = {SeatPlayer::Person, SeatPlayer::Apprentice, SeatPlayer::Mage,
                                   SeatPlayer::Wizard};
  const PlayerHand done = Evaluated("10 10 9 9 J", false);
  for (int rolls : {2, 3}) {
    for (bool wild : {false, true}) {
      for (SeatPlayer opponent : kOpponents) {
        for (int mover : {1, 2}) {
          CoachView view;
          view.acesWild = wild;
          view.rolls = rolls;
          view.seats = {SeatPlayer::Person, SeatPlayer::Person, opponent};
          view.mover = mover;
          const HandChances start = ChancesNow(view);
          EXPECT_NEAR(start.first + start.second + start.tie, 1.0, 1e-12);
          EXPECT_GT(start.tie, 0);
          // The first to play, a person playing as the coach says, gains what the levels'
          // solve of the same play says.
          if (mover == 1) {
            const SetValues& ends = opponent == SeatPlayer::Apprentice ? MageFirstEndValues(wild, rolls)
                                                                       : WizardFirstEndValues(wild, rolls);
            EXPECT_NEAR(start.first - start.second, TurnSolver(ends).TurnValue(rolls), 1e-9);
          }
          view.rolled = true;
          view.rollsLeft = rolls - 1;
          for (const char* dice : {"A K Q J 9", "K K K 10 9", "9 9 9 9 9"}) {
            view.dice = Dice(dice);
            for (const PlayerHand* toBeat : {static_cast<const PlayerHand*>(nullptr), &done}) {
              view.handToBeat = toBeat;
              const HandChances now = ChancesNow(view);
              EXPECT_NEAR(now.first + now.second + now.tie, 1.0, 1e-12) << dice;
              EXPECT_GE(now.first, -1e-12);
              EXPECT_GE(now.second, -1e-12);
              EXPECT_GE(now.tie, -1e-12);
            }
          }
        }
      }
    }
  }
}

TEST(Coach, PlayingSecondItsAdviceIsTheWizardsMove) {
  WizardStrategy wizard;
  const PlayerHand toBeat = Evaluated("Q Q J J 9", false);
  for (int s = 0; s < kHandSets; s += 7) {
    TurnView turn;
    turn.dice = SetDice(s);
    turn.rollsLeft = 2;
    turn.handToBeat = &toBeat;
    CoachStrategy coach(SeatPlayer::Apprentice);
    EXPECT_EQ(coach.Decide(turn, {}).discard, wizard.Decide(turn, {}).discard) << s;
  }
}

}  // namespace
}  // namespace dakto::testing
