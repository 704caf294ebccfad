#pragma once

// The shell as a game sees it in the repaint benchmarks: a headless 1920 x 1080 window whose
// draw log can be dropped, so that only the drawing itself is timed, and the play area centred.
#include "bench/against_memcpy.h"
#include "platform/headless/headless_platform.h"
#include "shell/game_shell.h"
#include "shell/preferences.h"

namespace dakto::bench {

class QuietPlatform : public HeadlessPlatform {
 public:
  QuietPlatform() : HeadlessPlatform({kWidth, kHeight}) {}
  // A game's first paint may wait, which needs the log; drop it once the game has begun.
  void DropLog() { log_.reset(); }
};

class BenchShell : public GameShell {
 public:
  BenchShell() {
    SetName(prefs.Player1Name, "WINIFRED");
    SetName(prefs.Player2Name, "MAXIMUS");
    prefs.StbDelay = prefs.TenThouDelay = prefs.PokerDelay = 130;
    prefs.SoundEffectsOn = 1;
    prefs.MusicOn = 1;
  }
  Platform& GetPlatform() override { return platform_; }
  QuietPlatform& Quiet() { return platform_; }
  PreferencesBlock& Preferences() override { return prefs; }
  Point PlayAreaOrigin() const override { return {(kWidth - 632) / 2, (kHeight - 428) / 2}; }
  Size MeasuredClientSize() const override { return {kWidth, kHeight}; }
  const Palette& CurrentGamePalette() const override { return palette_; }
  void ShowStbTopScores() override {}
  void ShowTenThouTopScores() override {}
  void ShowPokerTopScores() override {}
  void CheckSameNames() override {}

  PreferencesBlock prefs;

 private:
  QuietPlatform platform_;
  Palette palette_;
};

}  // namespace dakto::bench
