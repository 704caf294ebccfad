#pragma once

// The coach of Poker Dice: each player's chance of winning the hand as it stands, and the best
// choice after a roll for the seat on turn, against the player actually in the other seat:
// - against the APPRENTICE, whose play is known exactly, the best reply to that play;
// - against the MAGE, the WIZARD or a second person, play against a player who sees the hand to
//   beat and plays best to beat it (the WIZARD's own exact solve).
// Everything is exact, worked out over every roll. A person is taken to play as the coach
// advises; a computer seat plays as its level does. The best choice is the one that wins the
// most bets: the chance of winning plus half the chance of a tie.

#include <array>
#include <atomic>
#include <cstdint>

#include "games/pokerdice/pokerdice_hand.h"
#include "games/pokerdice/pokerdice_strategy.h"

namespace dakto::pokerdice {

enum class SeatPlayer { Person, Apprentice, Mage, Wizard };

// The hand as it stands, for the seat on turn.
struct CoachView {
  bool acesWild = false;
  int rolls = 3;  // in each turn: 2 or 3
  std::array<SeatPlayer, 3> seats{SeatPlayer::Person, SeatPlayer::Person,
                                  SeatPlayer::Person};  // places 1 and 2
  int mover = 1;                                        // the seat on turn
  // Whether the seat on turn has rolled in this turn, and if so its dice and the rolls left.
  bool rolled = false;
  std::array<std::int32_t, 6> dice{};
  int rollsLeft = 0;
  // The other seat's evaluated hand when it has played in this hand, else nullptr.
  const PlayerHand* handToBeat = nullptr;
};

// The chances of one seat's side of the hand.
struct Outcome {
  double win = 0;
  double tie = 0;
  double Lose() const { return 1 - win - tie; }
  // Bets won per hand on average: +1 for a win, -1 for a loss.
  double Gain() const { return win - Lose(); }
  // What the coach weighs choices by: a tie counts half a win.
  double Worth() const { return win + tie / 2; }
};

struct HandChances {
  double first = 0;
  double second = 0;
  double tie = 0;
};

// The coach's advice after a roll with rolls left: the dice to throw again (none: stand), its
// chances, and the best choice of the other kind (standing when the advice is to throw, the best
// throw when it is to stand) with its chances.
struct Advice {
  Decision best;
  Outcome bestOutcome;
  Decision other;
  Outcome otherOutcome;
};

// Both seats' chances from here, with each seat playing as its player does.
HandChances ChancesNow(const CoachView& view);
// For a view whose seat on turn has rolled with rolls left.
Advice Advise(const CoachView& view);
// The seat on turn's chances after throwing `discard` again (none: standing), playing best on.
Outcome OutcomeOfChoice(const CoachView& view, const std::array<bool, 6>& discard);

// Makes the tables the coach needs for this setting (some tens of milliseconds); the first
// question asked of the coach in a setting would otherwise make them. Gives up, keeping nothing
// half made, as soon as `stop` is set.
void PrepareCoach(bool acesWild, int rolls, const std::atomic<bool>* stop = nullptr);

// The coach's seat in the arena: plays the advice against the level in the other seat.
class CoachStrategy : public Strategy {
 public:
  explicit CoachStrategy(SeatPlayer opponent) : opponent_(opponent) {}
  Decision Decide(const TurnView& view, const RandomDraw& random) override;
  void Prepare(bool acesWild, int rolls) override { PrepareCoach(acesWild, rolls); }

 private:
  SeatPlayer opponent_;
};

}  // namespace dakto::pokerdice
