#pragma once

// The Shut The Box side of the arena: plays options.count games on the real game object, the
// first seat played here through the game's own operations as a person would play them (the
// coach's advice, or the computer's own rule), the second by the game's computer. Writes the
// summary and the closing JSON line to `out`, the progress line to `progress`. Returns the
// program's exit status.

#include <iosfwd>

#include "games/shutbox/shutbox_turn_solver.h"
#include "tools/arena/arena_options.h"

namespace dakto::arena {

int RunShutTheBoxArena(const ArenaOptions& options, std::ostream& out, std::ostream& progress);

// The exact chances of a game of the computer's rule in both seats, from the start.
shutbox::Odds ExactComputerAgainstComputer();

}  // namespace dakto::arena
