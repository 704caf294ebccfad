#pragma once

// How the computer plays its turn in the second seat, one level per strategy. The game does
// the turn's rolling, waits and cursor once around whichever strategy plays; a strategy only
// looks at the dice and answers which to throw again.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "games/pokerdice/pokerdice_hand.h"

namespace dakto {
struct PreferencesBlock;
}

namespace dakto::pokerdice {

// What the computer sees when it decides, after a roll with rolls still left.
struct TurnView {
  std::array<std::int32_t, 6> dice{};  // places 1 to 5
  int rollsLeft = 0;
  // Rolls in each turn of this hand, 2 or 3: what a player who plays first must expect the
  // other to have.
  int numberOfRolls = 3;
  bool acesWild = false;
  // The first player's evaluated hand when the computer plays second in the hand, else nullptr.
  const PlayerHand* handToBeat = nullptr;
};

// Discard[i] set: throw die i again. None set: stand on these dice.
struct Decision {
  std::array<bool, 6> discard{};
  bool Stands() const {
    for (int i = 1; i <= 5; ++i) {
      if (discard[i]) return false;
    }
    return true;
  }
};

// Draws a number r >= 0 from the game's generator.
using RandomDraw = std::function<std::uint32_t()>;

class Strategy {
 public:
  virtual ~Strategy() = default;
  virtual Decision Decide(const TurnView& view, const RandomDraw& random) = 0;
  // Makes, before the turn's first roll, what a first decision in this setting would otherwise
  // have to make while the player waits (a level's tables, once per run).
  virtual void Prepare(bool /*acesWild*/, int /*rolls*/) {}
};

// The APPRENTICE: keeps what it has made and throws the rest, with a little chance.
class ApprenticeStrategy : public Strategy {
 public:
  Decision Decide(const TurnView& view, const RandomDraw& random) override;
};

// The strategy of the level the preferences choose.
std::unique_ptr<Strategy> StrategyFor(const PreferencesBlock& prefs);

}  // namespace dakto::pokerdice
