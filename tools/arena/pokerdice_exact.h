#pragma once

// What a hand of Poker Dice is worth between two levels, worked out exactly over every roll:
// the first player's P(win) - P(lose) when `first` plays first and `second` second.

#include <memory>

#include "games/pokerdice/pokerdice_coach.h"
#include "games/pokerdice/pokerdice_strategy.h"
#include "tools/arena/arena_options.h"

namespace dakto::arena {

// The strategy the game plays for `level`, chosen as the options dialog chooses it; the coach
// plays its advice against `opponent`.
std::unique_ptr<pokerdice::Strategy> PokerStrategyFor(Level level, Level opponent = Level::Apprentice);

// The seat the coach sees for a level.
pokerdice::SeatPlayer CoachSeatOf(Level level);

double ExactFirstPlayerGain(Level first, Level second, bool acesWild, int rolls);

}  // namespace dakto::arena
