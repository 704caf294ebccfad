#pragma once

// The Poker Dice side of the arena: plays options.count hands between the levels of options.p1
// and options.p2 on the real game objects and writes the summary and the closing JSON line to
// `out`, the progress line to `progress`. Returns the program's exit status.

#include <iosfwd>

#include "tools/arena/arena_options.h"

namespace dakto::arena {

int RunPokerDiceArena(const ArenaOptions& options, std::ostream& out, std::ostream& progress);

}  // namespace dakto::arena
