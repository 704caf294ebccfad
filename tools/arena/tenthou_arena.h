#pragma once

// The 10,000 side of the arena: plays options.count games between the levels of options.p1 and
// options.p2 on the real game objects and writes the summary and the closing JSON line to
// stdout (the progress line to stderr). Returns the program's exit status.
// It lives in tenthou_arena.cpp, which the build adds when it is there.

#include "tools/arena/arena_options.h"

namespace dakto::arena {

int RunTenThouArena(const ArenaOptions& options);

}  // namespace dakto::arena
