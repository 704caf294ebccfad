// Poker hands of five dice: categories, tie-break ranks, wild aces and comparison.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "games/pokerdice/pokerdice_hand.h"

namespace dakto::pokerdice {
namespace {

// "A K Q J 10" -> the hand's dice, in die order.
PlayerHand Dice(const std::string& faces) {
  // Maps face names to die values, ace 1 up to nine 6. `at` throws on an unknown name, so a
  // mistyped case fails at once instead of making a zero die.
  static const std::map<std::string, int> kValue = {{"A", 1}, {"K", 2},  {"Q", 3},
                                                    {"J", 4}, {"10", 5}, {"9", 6}};
  PlayerHand hand;
  std::istringstream in(faces);
  std::string face;
  // Dice is 1-based, so only slots 1 to 5 are filled. If the string names fewer than five faces,
  // the stream fails and the rest keep the values a default PlayerHand has.
  for (int i = 1; i <= 5 && in >> face; ++i) hand.Dice[i] = kValue.at(face);
  return hand;
}

// EvaluateHand fills Category and Ranks in place, so the hand is copied back with its dice
// unchanged. `wild` says whether aces are wild.
PlayerHand Evaluated(const std::string& faces, bool wild) {
  PlayerHand hand = Dice(faces);
  EvaluateHand(hand, wild);
  return hand;
}

TEST(HandFrequency, AllRollsOfFiveDiceFallIntoTheCategoriesInTheKnownProportions) {
  // Counts out of 6^5 = 7776 ordered rolls. Four of a kind is 6 faces × 5 odd faces × 5 places =
  // 150, a full house is 6 × 5 × C(5,3) = 300, and each of the two straights is 5! = 120. No hand
  // is what remains: 7776 − 7296 = 480.
  const std::map<std::int32_t, int> natural = {{FiveOfAKind, 6}, {FourOfAKind, 150},   {FullHouse, 300},
                                               {Straight, 240},  {ThreeOfAKind, 1200}, {TwoPair, 1800},
                                               {OnePair, 3600},  {NoHand, 480}};
  // These counts sum to 7776 and have no NoHand key, so the map comparison also requires that no
  // roll is left without a hand.
  const std::map<std::int32_t, int> wild = {{FiveOfAKind, 156}, {FourOfAKind, 1300},  {FullHouse, 500},
                                            {Straight, 1320},   {ThreeOfAKind, 2400}, {TwoPair, 900},
                                            {OnePair, 1200}};
  for (bool acesWild : {false, true}) {
    std::map<std::int32_t, int> counts;
    for (int roll = 0; roll < 7776; ++roll) {
      PlayerHand hand;
      // Reads roll as five base-6 digits, lowest first, each shifted to 1..6. For example, roll 7
      // gives dice 2, 2, 1, 1, 1. So 0..7775 visits each ordered roll exactly once.
      for (int i = 1, r = roll; i <= 5; ++i, r /= 6) hand.Dice[i] = r % 6 + 1;
      // The copy lets the assert check that classification, wild aces included, never rewrites
      // Dice.
      const PlayerHand before = hand;
      EvaluateHand(hand, acesWild);
      ++counts[hand.Category];
      ASSERT_EQ(hand.Dice, before.Dice) << "classifying changed the dice";
    }
    // Whole maps are compared, so a category missing, extra or off by one fails the test.
    EXPECT_EQ(counts, acesWild ? wild : natural) << (acesWild ? "aces wild" : "aces not wild");
  }
}

// Ranks holds the expected Ranks[1..5]. Slots a category does not use are zero.
struct Classified {
  const char* dice;
  bool wild;
  std::int32_t category;
  std::array<std::int32_t, 5> ranks;
};

TEST(EvaluateHand, GivesTheCategoryAndTieBreakRanks) {
  // Ranks rank faces inversely to die value (rank = 7 − value: A 6 … 9 1), with the deciding group
  // first. For "J 10 J A J", the three jacks give 3, then the ace 6 and the ten 2. A straight
  // gives only its top card.
  const Classified cases[] = {
      {"A K Q J 10", false, Straight, {6, 0, 0, 0, 0}},
      {"K Q J 10 9", false, Straight, {5, 0, 0, 0, 0}},
      {"A K Q J 9", false, NoHand, {6, 5, 4, 3, 1}},
      {"9 9 9 9 9", false, FiveOfAKind, {1, 0, 0, 0, 0}},
      {"A A A A K", false, FourOfAKind, {6, 5, 0, 0, 0}},
      {"Q 9 Q 9 Q", false, FullHouse, {4, 1, 0, 0, 0}},
      {"J 10 J A J", false, ThreeOfAKind, {3, 6, 2, 0, 0}},
      {"9 K A 9 K", false, TwoPair, {5, 1, 6, 0, 0}},
      {"10 Q 10 9 A", false, OnePair, {2, 6, 4, 1, 0}},
      // Wild aces stand for the face that makes the best hand.
      {"A A A A K", true, FiveOfAKind, {5, 0, 0, 0, 0}},
      {"A A A A A", true, FiveOfAKind, {6, 0, 0, 0, 0}},
      {"K K K K K", true, FiveOfAKind, {5, 0, 0, 0, 0}},
      {"A A A K Q", true, FourOfAKind, {5, 4, 0, 0, 0}},
      {"A A Q K Q", true, FourOfAKind, {4, 5, 0, 0, 0}},
      {"A J J J 9", true, FourOfAKind, {3, 1, 0, 0, 0}},
      {"A K K Q Q", true, FullHouse, {5, 4, 0, 0, 0}},
      {"A A K Q 9", true, Straight, {5, 0, 0, 0, 0}},
      {"A K Q J 9", true, Straight, {5, 0, 0, 0, 0}},
      {"A A Q J 10", true, Straight, {6, 0, 0, 0, 0}},
      {"K Q J 10 9", true, Straight, {5, 0, 0, 0, 0}},
      {"A K K Q J", true, ThreeOfAKind, {5, 4, 3, 0, 0}},
      {"Q Q 9 9 J", true, TwoPair, {4, 1, 3, 0, 0}},
      {"Q Q 9 10 J", true, OnePair, {4, 3, 2, 1, 0}},
  };
  for (const Classified& c : cases) {
    const PlayerHand hand = Evaluated(c.dice, c.wild);
    EXPECT_EQ(hand.Category, c.category) << c.dice << (c.wild ? " wild" : "");
    // Ranks is read from index 1 to 5, matching the 1-based dice.
    EXPECT_EQ((std::array<std::int32_t, 5>{hand.Ranks[1], hand.Ranks[2], hand.Ranks[3], hand.Ranks[4],
                                           hand.Ranks[5]}),
              c.ranks)
        << c.dice << (c.wild ? " wild" : "");
  }
}

struct Contest {
  const char* first;
  const char* second;
  bool wild;
  HandResult result;
};

TEST(CompareHands, TheBetterCategoryThenTheFirstDifferentRankWins) {
  // The first listed hand is always the one the expected result speaks for.
  const Contest cases[] = {
      {"A K Q J 10", "K Q J 10 9", false, HandResult::FirstWins},
      {"A A Q J 10", "K K Q J 10", false, HandResult::FirstWins},
      {"9 9 A K Q", "9 9 A K J", false, HandResult::FirstWins},    // the third kicker decides
      {"K K 9 9 10", "Q Q J J A", false, HandResult::FirstWins},   // the better pair first
      {"K K 9 9 A", "K K 9 9 Q", false, HandResult::FirstWins},    // then the fifth die
      {"J J J 10 10", "A A K K Q", false, HandResult::FirstWins},  // full house beats two pair
      {"9 9 9 K Q", "Q K 9 9 9", false, HandResult::Tie},          // order of the dice is no matter
      {"A K K Q J", "K K K Q J", true, HandResult::Tie},           // a wild ace ties the natural hand
      {"A K Q J 9", "K Q J 10 9", true, HandResult::Tie},
      {"Q Q Q 9 9", "Q Q Q 9 9", false, HandResult::Tie},
      {"A K Q J 9", "9 9 A K Q", false, HandResult::SecondWins},
  };
  for (const Contest& c : cases) {
    const PlayerHand first = Evaluated(c.first, c.wild);
    const PlayerHand second = Evaluated(c.second, c.wild);
    EXPECT_EQ(CompareHands(first, second), c.result) << c.first << " vs " << c.second;
    // Each case is also run with the hands swapped. A tie must stay a tie and a win must pass to
    // the other side, so the order of the arguments cannot decide a result.
    const HandResult mirrored = c.result == HandResult::Tie         ? HandResult::Tie
                                : c.result == HandResult::FirstWins ? HandResult::SecondWins
                                                                    : HandResult::FirstWins;
    EXPECT_EQ(CompareHands(second, first), mirrored) << c.second << " vs " << c.first;
  }
}

TEST(EvaluateHand, WildAcesNeverLeaveAHandWithNothing) {
  for (int roll = 0; roll < 7776; ++roll) {
    PlayerHand hand;
    // The same base-6 walk over all 7776 rolls. ASSERT stops at the first failure and prints that
    // roll's index.
    for (int i = 1, r = roll; i <= 5; ++i, r /= 6) hand.Dice[i] = r % 6 + 1;
    EvaluateHand(hand, true);
    ASSERT_NE(hand.Category, NoHand) << roll;
  }
}

}  // namespace
}  // namespace dakto::pokerdice
