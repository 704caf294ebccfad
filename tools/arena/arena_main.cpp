// dakto-arena: plays whole games between the computer's levels on the real game objects, with no
// drawing, waits or sounds, and reports who won, with 95% intervals, ending with one JSON line.
//
// Each game's side is a file of its own: pokerdice_arena.cpp, shutbox_arena.cpp (stb) and
// tenthou_arena.cpp.
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "tools/arena/arena_options.h"
#include "tools/arena/pokerdice_arena.h"
#include "tools/arena/shutbox_arena.h"
#include "tools/arena/tenthou_arena.h"

int main(int argc, char** argv) {
  using namespace dakto::arena;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << UsageText();
    return 0;
  }
  ParsedOptions parsed = ParseArenaOptions(args);
  if (!parsed.options) {
    std::cerr << "dakto-arena: " << parsed.error << "\n" << UsageText();
    return 2;
  }
  ArenaOptions options = *parsed.options;
  if (!options.seedGiven) {
    std::random_device entropy;
    options.seed = (static_cast<std::uint64_t>(entropy()) << 32) | entropy();
  }
  if (options.game == "pokerdice") return RunPokerDiceArena(options, std::cout, std::cerr);
  if (options.game == "stb") return RunShutTheBoxArena(options, std::cout, std::cerr);
  return RunTenThouArena(options);
}
