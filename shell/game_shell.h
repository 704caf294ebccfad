#pragma once

#include "platform/geometry.h"
#include "platform/palette.h"
#include "platform/platform.h"
#include "shell/coach_report.h"
#include "shell/play_report.h"
#include "shell/preferences.h"

namespace dakto {

// What a game sees of the shell: the machine, the preferences, where the play area lies, and
// the few shell operations a game calls back. The main window implements it; tests may too, and
// a test's shell may leave out the side controls, the end of a game and saving.
class GameShell {
 public:
  virtual ~GameShell() = default;

  virtual Platform& GetPlatform() = 0;
  virtual PreferencesBlock& Preferences() = 0;
  // The play area's top-left corner in the client area; every game position is relative to it.
  virtual Point PlayAreaOrigin() const = 0;
  // The client area's size, which the games cover with their tiles.
  virtual Size MeasuredClientSize() const = 0;
  virtual const Palette& CurrentGamePalette() const = 0;

  virtual void ShowStbTopScores() = 0;
  virtual void ShowTenThouTopScores() = 0;
  virtual void ShowPokerTopScores() = 0;
  // When the two names are equal the second becomes "PLAYERB" and a warning says so.
  virtual void CheckSameNames() = 0;

  // The shell's side controls of the active screen (quit, faster, slower, music, music file,
  // sound effects, help) at a play-area point: true when one was hit and has acted. After true
  // the caller returns at once: quitting ends the game.
  virtual bool SideControlClick(Point /*point*/) { return false; }
  // Ends the active game: the front screen comes back. The game object lives until the handler
  // that asked for it has returned, and must return without touching the screen again.
  virtual void EndGame() {}
  // Writes the preferences now (they are also written when the window closes).
  virtual void SavePreferences() {}

  // Whether the coach shows both players' chances of winning on the game screens. The window
  // remembers the choice across starts in its own settings file; a test's shell just holds it.
  virtual bool ChancesShown() const { return chancesShown_; }
  virtual void SetChancesShown(bool shown) { chancesShown_ = shown; }
  // The coach's news as a game goes on: the chances after every roll, take and throw (the
  // computer's turns included), and its judgement of each decision a seat made.
  virtual void CoachChancesNow(const CoachChances& /*chances*/) {}
  virtual void CoachJudgedDecision(const CoachDecision& /*decision*/) {}

  // The play as it goes, for the players' records. A game begins with its first report; one
  // given up for a new game (an option changed) says so with GameBegun, and one the player leaves
  // is closed by the shell itself.
  virtual void GameBegun(CoachGame /*game*/) {}
  virtual void TurnPlayed(const TurnReport& /*turn*/) {}
  virtual void HandSettled(const HandReport& /*hand*/) {}
  virtual void GameFinished(const GameReport& /*result*/) {}
  // Poker Dice: the players left the table between hands, which ends its game.
  virtual void TableLeft(CoachGame /*game*/) {}

 private:
  bool chancesShown_ = false;
};

}  // namespace dakto
