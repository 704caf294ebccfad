// Poker hands of five dice: the eight detectors, classification and comparison.
#include "games/pokerdice/pokerdice_hand.h"

#include <algorithm>
#include <initializer_list>

namespace dakto::pokerdice {
namespace {

constexpr std::int32_t kAce = 1;

// How many dice show each value 1 to 6.
using Counts = std::array<int, 7>;

Counts CountValues(const PlayerHand& hand) {
  Counts counts{};
  for (int i = 1; i <= 5; ++i) {
    const std::int32_t v = hand.Dice[i];
    if (v >= 1 && v <= 6) ++counts[v];
  }
  return counts;
}

// Up to five die values, kept without touching the heap: classifying runs thousands of times
// when every roll is looked at.
struct Values {
  std::array<std::int32_t, 5> v{};
  int count = 0;
  void Add(std::int32_t value) { v[static_cast<std::size_t>(count++)] = value; }
};

// The strengths given, best first, then the strengths of `rest`, best first, as the hand's
// Ranks; places not reached stay 0.
void WriteRanks(PlayerHand& hand, std::initializer_list<std::int32_t> leading, Values rest) {
  hand.Ranks.fill(0);
  int place = 1;
  for (std::int32_t strength : leading) hand.Ranks[place++] = strength;
  // A lower value is a stronger die: ascending values are descending strengths.
  std::sort(rest.v.begin(), rest.v.begin() + rest.count);
  for (int i = 0; i < rest.count && place <= 5; ++i)
    hand.Ranks[place++] = Strength(rest.v[static_cast<std::size_t>(i)]);
}

// The dice whose values are not among `excluded`, in die order.
Values DiceExcept(const PlayerHand& hand, std::initializer_list<std::int32_t> excluded) {
  Values rest;
  for (int i = 1; i <= 5; ++i) {
    if (std::find(excluded.begin(), excluded.end(), hand.Dice[i]) == excluded.end()) rest.Add(hand.Dice[i]);
  }
  return rest;
}

// The value shown by exactly `n` dice, the stronger (lower) first; 0 when none.
std::int32_t ValueWithCount(const Counts& counts, int n, std::int32_t from = 1, std::int32_t skip = 0) {
  for (std::int32_t v = from; v <= 6; ++v) {
    if (v != skip && counts[v] == n) return v;
  }
  return 0;
}

}  // namespace

bool FindFiveOfAKind(PlayerHand& hand, bool acesWild) {
  const Counts c = CountValues(hand);
  hand.Ranks.fill(0);
  if (!acesWild) {
    const std::int32_t v = ValueWithCount(c, 5);
    if (v == 0) return false;
    hand.Ranks[1] = Strength(v);
    return true;
  }
  if (c[kAce] == 5) {
    hand.Ranks[1] = Strength(kAce);
    return true;
  }
  // Every non-ace die shows one value: the aces join it.
  for (std::int32_t v = 2; v <= 6; ++v) {
    if (c[v] + c[kAce] == 5 && c[v] > 0) {
      hand.Ranks[1] = Strength(v);
      return true;
    }
  }
  return false;
}

bool FindFourOfAKind(PlayerHand& hand, bool acesWild) {
  const Counts c = CountValues(hand);
  hand.Ranks.fill(0);
  std::int32_t four = 0;
  if (!acesWild) {
    four = ValueWithCount(c, 4);
  } else {
    // The non-ace value on most dice, the stronger one when two tie; the aces join it.
    std::int32_t best = 2;
    for (std::int32_t v = 3; v <= 6; ++v) {
      if (c[v] > c[best]) best = v;
    }
    if (c[best] + c[kAce] >= 4) four = best;
  }
  if (four == 0) return false;
  const Values kicker = acesWild ? DiceExcept(hand, {four, kAce}) : DiceExcept(hand, {four});
  WriteRanks(hand, {Strength(four)}, kicker);
  return true;
}

bool FindFullHouse(PlayerHand& hand, bool acesWild) {
  const Counts c = CountValues(hand);
  hand.Ranks.fill(0);
  if (acesWild && c[kAce] == 1) {
    if (!FindTwoPair(hand, false)) return false;
    // The ace joins the better pair.
    const std::int32_t better = ValueWithCount(c, 2, 2);
    const std::int32_t worse = ValueWithCount(c, 2, better + 1);
    WriteRanks(hand, {Strength(better), Strength(worse)}, {});
    return true;
  }
  if (acesWild && c[kAce] > 1) return false;
  const std::int32_t three = ValueWithCount(c, 3);
  const std::int32_t pair = ValueWithCount(c, 2);
  if (three == 0 || pair == 0) return false;
  WriteRanks(hand, {Strength(three), Strength(pair)}, {});
  return true;
}

bool FindStraight(PlayerHand& hand, bool acesWild) {
  const Counts c = CountValues(hand);
  hand.Ranks.fill(0);
  if (!acesWild) {
    const bool aceHigh = c[1] == 1 && c[2] == 1 && c[3] == 1 && c[4] == 1 && c[5] == 1;
    const bool kingHigh = c[2] == 1 && c[3] == 1 && c[4] == 1 && c[5] == 1 && c[6] == 1;
    if (!aceHigh && !kingHigh) return false;
    hand.Ranks[1] = aceHigh ? 6 : 5;
    return true;
  }
  for (std::int32_t v = 2; v <= 6; ++v) {
    if (c[v] > 1) return false;
  }
  // With a nine among the dice an ace can only fill in below the king.
  hand.Ranks[1] = c[6] > 0 ? 5 : 6;
  return true;
}

bool FindThreeOfAKind(PlayerHand& hand, bool acesWild) {
  const Counts c = CountValues(hand);
  hand.Ranks.fill(0);
  if (acesWild && c[kAce] == 1) {
    if (!FindOnePair(hand, false)) return false;
    const std::int32_t pair = ValueWithCount(c, 2, 2);
    WriteRanks(hand, {Strength(pair)}, DiceExcept(hand, {pair, kAce}));
    return true;
  }
  if (acesWild && c[kAce] > 1) return false;
  const std::int32_t three = ValueWithCount(c, 3);
  if (three == 0) return false;
  WriteRanks(hand, {Strength(three)}, DiceExcept(hand, {three}));
  return true;
}

bool FindTwoPair(PlayerHand& hand, bool record) {
  const Counts c = CountValues(hand);
  if (record) hand.Ranks.fill(0);
  const std::int32_t better = ValueWithCount(c, 2);
  const std::int32_t worse = better == 0 ? 0 : ValueWithCount(c, 2, better + 1);
  if (worse == 0) return false;
  if (record) WriteRanks(hand, {Strength(better), Strength(worse)}, DiceExcept(hand, {better, worse}));
  return true;
}

bool FindOnePair(PlayerHand& hand, bool record) {
  const Counts c = CountValues(hand);
  if (record) hand.Ranks.fill(0);
  const std::int32_t pair = ValueWithCount(c, 2);
  if (pair == 0) return false;
  if (record) WriteRanks(hand, {Strength(pair)}, DiceExcept(hand, {pair}));
  return true;
}

bool RankNoHand(PlayerHand& hand) {
  WriteRanks(hand, {}, DiceExcept(hand, {}));
  return true;
}

void EvaluateHand(PlayerHand& hand, bool acesWild) {
  if (FindFiveOfAKind(hand, acesWild)) {
    hand.Category = FiveOfAKind;
  } else if (FindFourOfAKind(hand, acesWild)) {
    hand.Category = FourOfAKind;
  } else if (FindFullHouse(hand, acesWild)) {
    hand.Category = FullHouse;
  } else if (FindStraight(hand, acesWild)) {
    hand.Category = Straight;
  } else if (FindThreeOfAKind(hand, acesWild)) {
    hand.Category = ThreeOfAKind;
  } else if (FindTwoPair(hand, true)) {
    hand.Category = TwoPair;
  } else if (FindOnePair(hand, true)) {
    hand.Category = OnePair;
  } else {
    RankNoHand(hand);
    hand.Category = NoHand;
  }
}

HandResult CompareHands(const PlayerHand& first, const PlayerHand& second) {
  if (first.Category != second.Category) {
    return first.Category > second.Category ? HandResult::FirstWins : HandResult::SecondWins;
  }
  for (int place = 1; place <= 5; ++place) {
    if (first.Ranks[place] != second.Ranks[place]) {
      return first.Ranks[place] > second.Ranks[place] ? HandResult::FirstWins : HandResult::SecondWins;
    }
  }
  return HandResult::Tie;
}

}  // namespace dakto::pokerdice
