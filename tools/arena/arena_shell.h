#pragma once

// The shell as an arena's game sees it: its own preferences, the play area at the corner of the
// tiny window, and nothing behind the score tables, the names rule or the side controls.

#include "shell/game_shell.h"
#include "shell/preferences.h"
#include "tools/arena/arena_platform.h"

namespace dakto::arena {

class ArenaShell : public GameShell {
 public:
  explicit ArenaShell(ArenaPlatform& platform) : platform_(platform) {}

  Platform& GetPlatform() override { return platform_; }
  PreferencesBlock& Preferences() override { return prefs; }
  Point PlayAreaOrigin() const override { return {}; }
  Size MeasuredClientSize() const override { return platform_.ClientSize(); }
  const Palette& CurrentGamePalette() const override { return palette_; }
  void ShowStbTopScores() override {}
  void ShowTenThouTopScores() override {}
  void ShowPokerTopScores() override {}
  void CheckSameNames() override {}

  PreferencesBlock prefs;

 private:
  ArenaPlatform& platform_;
  Palette palette_;
};

}  // namespace dakto::arena
