// A full repaint of the Shut The Box screen in a 1920 x 1080 window — tiles, board, boxes,
// names, scores and dice, as the game paints it — against the floor of copying the same number
// of bytes once, in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/against_memcpy.h"
#include "bench/bench_shell.h"
#include "games/shutbox/shutbox_game.h"
#include "platform/headless/headless_platform.h"
#include "shell/game_shell.h"
#include "shell/preferences.h"

namespace {

using dakto::bench::BenchShell;

using dakto::bench::kHeight;
using dakto::bench::kWidth;

void ShutBoxRepaint(benchmark::State& state) {
  BenchShell shell;
  shell.prefs.GremlinOn = 1;
  shell.Quiet().DropLog();
  dakto::ShutTheBoxGame game(shell);
  // A game under way: some boxes shut, the dice on the table.
  for (int n : {2, 5, 9}) game.BoxShut[n] = true;
  game.DiceThrown = true;
  game.Die1 = 6;
  game.Die2 = 5;
  game.Paint();  // the first paint also takes the board's copies
  for (auto _ : state) {
    game.Paint();
    benchmark::DoNotOptimize(shell.GetPlatform().Screen().Pixels().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ShutBoxRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return dakto::bench::RunAgainstMemcpy(argc, argv, "ShutBoxRepaint", "Shut The Box repaint");
}
