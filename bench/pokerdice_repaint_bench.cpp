// A full repaint of the Poker Dice screen in a 1920 x 1080 window — tiles, table, candle,
// controls, names, coins, dice on the table, both rows of small dice and the abacus, as the game
// paints it — against the floor of copying the same number of bytes once, in the same run.
#include <benchmark/benchmark.h>

#include "app/game_shell.h"
#include "app/preferences.h"
#include "bench/against_memcpy.h"
#include "games/pokerdice/pokerdice_game.h"
#include "platform/headless/headless_platform.h"

namespace {

using dakto::bench::kHeight;
using dakto::bench::kWidth;

// The headless window, whose draw log goes once the game has begun (its first paint waits,
// which the log records), so that only the drawing itself is timed.
class QuietPlatform : public dakto::HeadlessPlatform {
 public:
  QuietPlatform() : HeadlessPlatform({kWidth, kHeight}) {}
  void DropLog() { log_.reset(); }
};

class BenchShell : public dakto::GameShell {
 public:
  BenchShell() {
    dakto::SetName(prefs_.Player1Name, "WINIFRED");
    dakto::SetName(prefs_.Player2Name, "MAXIMUS");
    prefs_.PokerDelay = 0;
    prefs_.SoundEffectsOn = 1;
    prefs_.MusicOn = 1;
    prefs_.AcesWild = 1;
    prefs_.NumberOfRolls = 3;
    prefs_.PokerBet = 1'234'567;
    prefs_.Player1Coins = 987'654'321;
    prefs_.Player2Coins = 55'555'555;
  }
  dakto::Platform& GetPlatform() override { return platform_; }
  QuietPlatform& Quiet() { return platform_; }
  dakto::PreferencesBlock& Preferences() override { return prefs_; }
  dakto::Point PlayAreaOrigin() const override { return {(kWidth - 632) / 2, (kHeight - 428) / 2}; }
  dakto::Size MeasuredClientSize() const override { return {kWidth, kHeight}; }
  const dakto::Palette& CurrentGamePalette() const override { return palette_; }
  void ShowStbTopScores() override {}
  void ShowTenThouTopScores() override {}
  void ShowPokerTopScores() override {}
  void CheckSameNames() override {}

 private:
  QuietPlatform platform_;
  dakto::PreferencesBlock prefs_;
  dakto::Palette palette_;
};

void PokerDiceRepaint(benchmark::State& state) {
  BenchShell shell;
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
