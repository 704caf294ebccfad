// dakto-arena: plays whole games between the computer's levels on the real game objects, with no
// drawing, waits or sounds, and reports who won, with 95% intervals, ending with one JSON line.
//
// The pokerdice subcommand is here (pokerdice_arena.cpp), and the stb one (shutbox_arena.cpp). The tenthou
// subcommand is RunTenThouArena, declared in tenthou_arena.h and written in tenthou_arena.cpp by whoever
// builds the 10,000 levels; the build adds that file when it exists, and until then the
// subcommand says it is not built.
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
#ifdef DAKTO_ARENA_HAS_TENTHOU
  return RunTenThouArena(options);
#else
  std::cerr << "dakto-arena: the tenthou arena is not built yet\n";
  return 1;
#endif
}
