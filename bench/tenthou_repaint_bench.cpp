// A full repaint of the 10,000 screen in a 1920 x 1080 window — tiles, room, controls, turn arrow,
// names, scores and the dice on the floor, as the game paints it — against the floor of copying
// the same number of bytes once, in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/game_shell.h"
#include "app/preferences.h"
#include "bench/against_memcpy.h"
#include "games/tenthou/tenthou_game.h"
#include "platform/headless/headless_platform.h"

namespace {

using dakto::bench::kHeight;
using dakto::bench::kWidth;

// The headless window without its draw log, so that only the drawing itself is timed.
class QuietPlatform : public dakto::HeadlessPlatform {
 public:
  QuietPlatform() : HeadlessPlatform({kWidth, kHeight}) { log_.reset(); }
};

class BenchShell : public dakto::GameShell {
 public:
  BenchShell() {
    dakto::SetName(prefs_.Player1Name, "WINIFRED");
    dakto::SetName(prefs_.Player2Name, "MAXIMUS");
    prefs_.TenThouDelay = 130;
    prefs_.SoundEffectsOn = 1;
    prefs_.MusicOn = 1;
  }
  dakto::Platform& GetPlatform() override { return platform_; }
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

void TenThouRepaint(benchmark::State& state) {
  BenchShell shell;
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
