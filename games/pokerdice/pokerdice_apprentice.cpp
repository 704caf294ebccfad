// The APPRENTICE: asks the detectors in their order and acts on the first that answers.
#include "games/pokerdice/pokerdice_levels.h"
#include "games/pokerdice/pokerdice_strategy.h"
#include "shell/preferences.h"

namespace dakto::pokerdice {
namespace {

// A number 1 to 20.
int DrawOneToTwenty(const RandomDraw& random) {
  return static_cast<int>(random() % 20) + 1;
}

void DiscardFace(Decision& decision, const PlayerHand& hand, std::int32_t face) {
  for (int i = 1; i <= 5; ++i) {
    if (hand.Dice[i] == face) decision.discard[i] = true;
  }
}

void DiscardAllBut(Decision& decision, const PlayerHand& hand, std::int32_t keep, bool keepAces) {
  for (int i = 1; i <= 5; ++i) {
    if (hand.Dice[i] != keep && !(keepAces && hand.Dice[i] == 1)) decision.discard[i] = true;
  }
}

// The fifth die beside four of a kind: the first face (aces left out when wild) that exactly one
// die shows and that is not the face of the four.
void DiscardKicker(Decision& decision, const PlayerHand& hand, bool acesWild) {
  std::array<int, 7> counts{};
  for (int i = 1; i <= 5; ++i) ++counts[hand.Dice[i]];
  const std::int32_t four = FaceOfStrength(hand.Ranks[1]);
  for (std::int32_t face = acesWild ? 2 : 1; face <= 6; ++face) {
    if (counts[face] == 1 && face != four) {
      DiscardFace(decision, hand, face);
      return;
    }
  }
}

// Breaks a wild straight: the three lowest dice that are not aces, nines first.
void BreakStraight(Decision& decision, const PlayerHand& hand) {
  int marked = 0;
  for (std::int32_t face = 6; face >= 2 && marked < 3; --face) {
    for (int i = 1; i <= 5 && marked < 3; ++i) {
      if (hand.Dice[i] == face) {
        decision.discard[i] = true;
        ++marked;
      }
    }
  }
}

}  // namespace

Decision ApprenticeStrategy::Decide(const TurnView& view, const RandomDraw& random) {
  PlayerHand hand;
  hand.Dice = view.dice;
  const bool wild = view.acesWild;
  Decision decision;
  if (FindFiveOfAKind(hand, wild)) return decision;
  if (FindFourOfAKind(hand, wild)) {
    DiscardKicker(decision, hand, wild);
  } else if (FindFullHouse(hand, wild)) {
    return decision;
  } else if (FindStraight(hand, wild)) {
    if (wild && DrawOneToTwenty(random) <= 10) BreakStraight(decision, hand);
  } else if (FindThreeOfAKind(hand, wild)) {
    DiscardAllBut(decision, hand, FaceOfStrength(hand.Ranks[1]), wild);
  } else if (FindTwoPair(hand, true)) {
    DiscardFace(decision, hand, FaceOfStrength(hand.Ranks[3]));
  } else if (FindOnePair(hand, true)) {
    DiscardAllBut(decision, hand, FaceOfStrength(hand.Ranks[1]), false);
  } else {
    RankNoHand(hand);
    if (DrawOneToTwenty(random) <= 17) {
      DiscardFace(decision, hand, FaceOfStrength(hand.Ranks[5]));
    } else {
      for (int place = 3; place <= 5; ++place) DiscardFace(decision, hand, FaceOfStrength(hand.Ranks[place]));
    }
  }
  return decision;
}

std::unique_ptr<Strategy> StrategyFor(const PreferencesBlock& prefs) {
  if (prefs.PokerVsWizard != 0) return std::make_unique<WizardStrategy>();
  if (prefs.PokerVsMage != 0) return std::make_unique<MageStrategy>();
  return std::make_unique<ApprenticeStrategy>();
}

}  // namespace dakto::pokerdice
