#pragma once

// How the computer plays the second seat, one decision at a time. The turn around it (the
// waits, the highlighted panes, the cursor, and refusing what the rules refuse) is the game's,
// the same for every level; a level only answers what to do next.

#include <algorithm>
#include <cstdint>
#include <memory>

#include "games/tenthou/tenthou_rules.h"

namespace dakto::tenthou {

struct TurnMove {
  enum class Kind { Roll, Take, Pass };
  Kind kind = Kind::Roll;
  int pane = 0;  // the scoring pane to take, for Take

  static constexpr TurnMove Roll() { return {Kind::Roll, 0}; }
  static constexpr TurnMove Take(int pane) { return {Kind::Take, pane}; }
  static constexpr TurnMove Pass() { return {Kind::Pass, 0}; }
  friend constexpr bool operator==(const TurnMove&, const TurnMove&) = default;
};

class TenThouStrategy {
 public:
  virtual ~TenThouStrategy() = default;
  // Asked after every roll while the computer's seat (2) is to move: a combination to set
  // aside, or roll the dice left, or pass. An answer the rules refuse is replaced by LegalMove.
  virtual TurnMove NextMove(const TenThouState& state) = 0;
};

enum class ComputerLevel { None, Apprentice, Mage, Wizard };

// The one place where a level gets its way of playing, against a person or a level.
std::unique_ptr<TenThouStrategy> MakeStrategy(ComputerLevel level,
                                              ComputerLevel opponent = ComputerLevel::None);

// The APPRENTICE sets aside everything that scores, highest-ranked pane first, and rolls on
// while its turn is under 200 points, after a straight or three pairs, and after the first
// try of a single die.
class ApprenticeStrategy : public TenThouStrategy {
 public:
  TurnMove NextMove(const TenThouState& state) override;
};

// Whether the rules let the move go ahead now: a take of a combination on the table, a roll
// that is allowed, or a pass that ends the turn.
bool MoveAllowed(const TenThouState& state, TurnMove move);
// The move itself when allowed; otherwise the first allowed of: the highest-ranked combination
// on the table, a roll, a pass.
TurnMove LegalMove(const TenThouState& state, TurnMove move);

// The computer's pause before each decision after a roll. It follows the animation delay as the
// dice's flight does, in proportion: a second at the usual delay of 130 ms, shorter as the player
// speeds the game up and longer as he slows it down. It never drops under a quarter of a second,
// the beat of the turn arrow's blink and of the pause between gathering and tossing the dice:
// about the time an eye takes to settle on a fresh roll and see which pane lights up next.
inline constexpr std::int32_t kUsualDelayMs = 130;
inline constexpr std::int32_t kPauseAtUsualDelayMs = 1000;
inline constexpr std::int32_t kShortestPauseMs = 250;
constexpr std::int32_t ComputerPauseMs(std::int32_t delay) {
  const std::int32_t d = std::clamp(delay, 0, 200);
  return std::max(kShortestPauseMs, (kPauseAtUsualDelayMs * d + kUsualDelayMs / 2) / kUsualDelayMs);
}

}  // namespace dakto::tenthou
