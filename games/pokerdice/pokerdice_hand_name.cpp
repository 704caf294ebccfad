// Hands named in words, from their category and tie-break strengths.
#include "games/pokerdice/pokerdice_hand_name.h"

#include <array>
#include <vector>

namespace dakto::pokerdice {
namespace {

// By strength 1 (nine) to 6 (ace).
constexpr std::array<const char*, 7> kOne = {"", "NINE", "TEN", "JACK", "QUEEN", "KING", "ACE"};
constexpr std::array<const char*, 7> kMany = {"", "NINES", "TENS", "JACKS", "QUEENS", "KINGS", "ACES"};
constexpr std::array<const char*, 7> kLetter = {"", "9", "10", "J", "Q", "K", "A"};

std::string Letter(std::int32_t strength) {
  return strength >= 1 && strength <= 6 ? kLetter[static_cast<std::size_t>(strength)] : "";
}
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
std::vector<std::int32_t> StraightAces(const PlayerHand& hand, int aces) {
  std::array<bool, 7> shown{};
  for (int i = 1; i <= 5; ++i) {
    if (hand.Dice[i] != 1) shown[static_cast<std::size_t>(Strength(hand.Dice[i]))] = true;
  }
  const std::int32_t high = hand.Ranks[1];
  std::vector<std::int32_t> filled;
  int used = 0;
  for (std::int32_t s = high; s > high - 5 && used < aces; --s) {
    if (shown[static_cast<std::size_t>(s)]) continue;
    ++used;
    if (s != 6) filled.push_back(s);  // an ace may stand for itself
  }
  return filled;
}

// "ACES AS JACK AND TEN", or briefly "A=J 10".
std::string AcesAs(const std::vector<std::int32_t>& faces, bool many, bool brief) {
  std::string text = brief ? "A=" : many ? "ACES AS " : "ACE AS ";
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (i > 0) text += brief ? " " : " AND ";
    text += brief ? Letter(faces[i]) : One(faces[i]);
  }
  return text;
}

}  // namespace

std::string HandName(const PlayerHand& hand, bool acesWild, bool brief) {
  const std::string plain = Plain(hand);
  int aces = 0;
  for (int i = 1; i <= 5; ++i) aces += hand.Dice[i] == 1 ? 1 : 0;
  if (!acesWild || aces == 0 || aces == 5) return plain;
  std::string aceText;
  if (hand.Category == Straight) {
    const std::vector<std::int32_t> filled = StraightAces(hand, aces);
    if (filled.empty()) return plain;
    aceText = AcesAs(filled, filled.size() > 1, brief);
  } else {
    // Every other hand with wild aces has them all join its best group.
    if (hand.Ranks[1] == 6) return plain;
    aceText = brief       ? "A=" + Letter(hand.Ranks[1])
              : aces == 1 ? "ACE AS " + One(hand.Ranks[1])
                          : "ACES AS " + Many(hand.Ranks[1]);
  }
  return brief ? plain + " (" + aceText + ")" : plain + ", " + aceText;
}

}  // namespace dakto::pokerdice
