// Hands named in words, from their category and tie-break strengths.
#include "games/pokerdice/pokerdice_hand_name.h"

#include <array>

namespace dakto::pokerdice {
namespace {

// By strength 1 (nine) to 6 (ace).
constexpr std::array<const char*, 7> kOne = {"", "NINE", "TEN", "JACK", "QUEEN", "KING", "ACE"};
constexpr std::array<const char*, 7> kMany = {"", "NINES", "TENS", "JACKS", "QUEENS", "KINGS", "ACES"};

std::string One(std::int32_t strength) {
  return strength >= 1 && strength <= 6 ? kOne[static_cast<std::size_t>(strength)] : "";
}
std::string Many(std::int32_t strength) {
  return strength >= 1 && strength <= 6 ? kMany[static_cast<std::size_t>(strength)] : "";
}

std::string Plain(const PlayerHand& hand) {
  const auto& r = hand.Ranks;
  switch (hand.Category) {
    case FiveOfAKind:
      return "FIVE " + Many(r[1]);
    case FourOfAKind:
      return "FOUR " + Many(r[1]);
    case FullHouse:
      return "FULL HOUSE, " + Many(r[1]) + " OVER " + Many(r[2]);
    case Straight:
      return "STRAIGHT, " + One(r[1]) + " HIGH";
    case ThreeOfAKind:
      return "THREE " + Many(r[1]);
    case TwoPair:
      return "TWO PAIR, " + Many(r[1]) + " AND " + Many(r[2]);
    case OnePair:
      return "PAIR OF " + Many(r[1]);
    default:
      return One(r[1]) + " HIGH";
  }
}

// The faces the wild aces of a straight fill in, the ace's own place left out.
std::string StraightAces(const PlayerHand& hand, int aces) {
  std::array<bool, 7> shown{};
  for (int i = 1; i <= 5; ++i) {
    if (hand.Dice[i] != 1) shown[static_cast<std::size_t>(Strength(hand.Dice[i]))] = true;
  }
  const std::int32_t high = hand.Ranks[1];
  std::string filled;
  int named = 0;
  int used = 0;
  for (std::int32_t s = high; s > high - 5 && used < aces; --s) {
    if (shown[static_cast<std::size_t>(s)]) continue;
    ++used;
    if (s == 6) continue;  // an ace standing for itself
    filled += (filled.empty() ? "" : " AND ") + One(s);
    ++named;
  }
  if (filled.empty()) return "";
  return (named == 1 ? "ACE AS " : "ACES AS ") + filled;
}

}  // namespace

std::string HandName(const PlayerHand& hand, bool acesWild) {
  const std::string plain = Plain(hand);
  int aces = 0;
  for (int i = 1; i <= 5; ++i) aces += hand.Dice[i] == 1 ? 1 : 0;
  if (!acesWild || aces == 0 || aces == 5) return plain;
  if (hand.Category == Straight) {
    const std::string filled = StraightAces(hand, aces);
    return filled.empty() ? plain : plain + ", " + filled;
  }
  // Every other hand with wild aces has them all join its best group.
  if (hand.Ranks[1] == 6) return plain;
  return plain + ", " + (aces == 1 ? "ACE AS " + One(hand.Ranks[1]) : "ACES AS " + Many(hand.Ranks[1]));
}

}  // namespace dakto::pokerdice
