// A full repaint of the Poker Dice screen in a 1920 x 1080 window — tiles, table, candle,
// controls, names, coins, dice on the table, both rows of small dice and the abacus, as the game
// paints it — against the floor of copying the same number of bytes once, in the same run.
#include <benchmark/benchmark.h>

#include "bench/against_memcpy.h"
#include "bench/bench_shell.h"
#include "games/pokerdice/pokerdice_game.h"
#include "platform/headless/headless_platform.h"
#include "shell/game_shell.h"
#include "shell/preferences.h"

namespace {

using dakto::bench::BenchShell;

using dakto::bench::kHeight;
using dakto::bench::kWidth;

void PokerDiceRepaint(benchmark::State& state) {
  BenchShell shell;
  shell.prefs.PokerDelay = 0;
  shell.prefs.AcesWild = 1;
  shell.prefs.NumberOfRolls = 3;
  shell.prefs.PokerBet = 1'234'567;
  shell.prefs.Player1Coins = 987'654'321;
  shell.prefs.Player2Coins = 55'555'555;
  dakto::PokerDiceGame game(shell);
  game.Paint();  // the first paint also saves the backgrounds and begins the hand
  shell.Quiet().DropLog();
  // A hand under way: the first player done, the second with four dice on the table.
  game.FirstPlayerDone = true;
  game.Hand1.Dice = {0, 1, 1, 2, 2, 3};
  game.FirstPlayerToPlay = false;
  game.OptionsShown = false;
  game.RollsMade = 1;
  game.TableDice = {0, 4, 4, 5, 6, 1};
  game.OnTable = {false, true, true, true, false, true};
  game.ToRoll = {false, false, false, false, true, false};
  for (auto _ : state) {
    game.Paint();
    benchmark::DoNotOptimize(shell.GetPlatform().Screen().Pixels().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(PokerDiceRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return dakto::bench::RunAgainstMemcpy(argc, argv, "PokerDiceRepaint", "Poker Dice repaint");
}
