#pragma once

// Poker hands of five dice. A die holds 1 to 6: ace, king, queen, jack, ten, nine; a lower
// value is a higher card, and every tie-break number here is a strength 7 - value, so that a
// larger number is always better.

#include <array>
#include <cstdint>

namespace dakto::pokerdice {

enum HandCategory : std::int32_t {
  NoHand = 32,
  OnePair = 33,
  TwoPair = 34,
  ThreeOfAKind = 35,
  Straight = 36,
  FullHouse = 37,
  FourOfAKind = 38,
  FiveOfAKind = 39,
};

// One player's dice with their classification. Places 1 to 5 are used, 0 never is.
struct PlayerHand {
  std::array<std::int32_t, 6> Dice{};
  std::int32_t Category = 0;
  std::array<std::int32_t, 6> Ranks{};
};

constexpr std::int32_t Strength(std::int32_t value) {
  return 7 - value;
}
constexpr std::int32_t FaceOfStrength(std::int32_t strength) {
  return 7 - strength;
}

// The detectors, asked in this order; each may rely on every earlier one having answered false.
// Each one that runs overwrites the five Ranks; with `record` false the two pair detectors only
// answer. With aces wild an ace stands for whatever face makes the best hand. The hand's Dice
// are never changed.
bool FindFiveOfAKind(PlayerHand& hand, bool acesWild);
bool FindFourOfAKind(PlayerHand& hand, bool acesWild);
bool FindFullHouse(PlayerHand& hand, bool acesWild);
bool FindStraight(PlayerHand& hand, bool acesWild);
bool FindThreeOfAKind(PlayerHand& hand, bool acesWild);
bool FindTwoPair(PlayerHand& hand, bool record);
bool FindOnePair(PlayerHand& hand, bool record);
bool RankNoHand(PlayerHand& hand);

// Sets Category and Ranks from the first detector that answers true.
void EvaluateHand(PlayerHand& hand, bool acesWild);

enum class HandResult { FirstWins, SecondWins, Tie };
// Both hands already evaluated: the larger category wins, then the first rank that differs.
HandResult CompareHands(const PlayerHand& first, const PlayerHand& second);

}  // namespace dakto::pokerdice
