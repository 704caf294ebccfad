// A full repaint of the 10,000 screen in a 1920 x 1080 window — tiles, room, controls, turn arrow,
// names, scores and the dice on the floor, as the game paints it — against the floor of copying
// the same number of bytes once, in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/against_memcpy.h"
#include "bench/bench_shell.h"
#include "games/tenthou/tenthou_game.h"
#include "platform/headless/headless_platform.h"
#include "shell/game_shell.h"
#include "shell/preferences.h"

namespace {

using dakto::bench::BenchShell;

using dakto::bench::kHeight;
using dakto::bench::kWidth;

void TenThouRepaint(benchmark::State& state) {
  BenchShell shell;
  shell.Quiet().DropLog();
  dakto::TenThouGame game(shell);
  game.Paint();  // the first paint also takes the board's copies and shows the opening panel
  game.HidePanel();
  // A turn under way: four dice on the floor, two set aside, scores on both sides.
  game.DieValue = {0, 1, 5, 6, 4, 3, 2};
  for (int die = 1; die <= 6; ++die) game.OnTable[die] = game.InPlay[die] = die > 2;
  game.TurnScore = {0, 150, 0};
  game.TotalScore = {0, 4350, 10050};
  for (auto _ : state) {
    game.Paint();
    benchmark::DoNotOptimize(shell.GetPlatform().Screen().Pixels().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(TenThouRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return dakto::bench::RunAgainstMemcpy(argc, argv, "TenThouRepaint", "10,000 repaint");
}
