#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "platform/geometry.h"

namespace dakto {

// The shell's side controls on one game screen: quit, faster, slower, music, music file, sound
// effects and help, with the help keyword. Each game's geometry fills one in; click areas
// include both bounds.
struct SideControlHits {
  HitBox quit;
  HitBox faster;
  HitBox slower;
  HitBox music;
  HitBox musicFile;
  HitBox sound;
  HitBox help;
  const char* helpKeyword;
};

// An arrow key: it moves a screen's focus among places where a choice is made among many.
enum class Arrow { Left, Right, Up, Down };

// One game's screen as the window hosts it. The window owns the active one, hands it every
// paint, click and key of its screen, and never asks which game it is.
//
// Points are play-area points (the client point less the play area's origin); every rectangle
// includes both of its edges. Each handler runs to its end, animations and the computer's whole
// turn included.
class GameScreen {
 public:
  virtual ~GameScreen() = default;

  // The whole screen.
  virtual void Paint() = 0;
  // A left click. The game tests its own items in its order and offers the point to the
  // shell's side controls (GameShell::SideControlClick) at their place in that order; when
  // that call answers true the click is spent and the handler returns at once, since the
  // quit control may have ended the game.
  virtual void LeftClick(Point point) = 0;
  virtual void RightClick(Point point) = 0;
  // A typed character, before the shell's own keys (speed and top scores). True when the game
  // took it, so the shell does nothing more with it: a game that shows a panel takes every key.
  virtual bool Key(char32_t character) = 0;
  // An arrow key, before the shell's keys. True when the game took it (it moved or showed its
  // focus, or a shown panel spent it); a screen with no focus leaves it.
  virtual bool ArrowKey(Arrow /*arrow*/) { return false; }
  // Side control k drawn pressed or on (1), released or off (0); the shell's own numbers are in
  // side_controls.h, a game may have more of its own.
  virtual void DrawControl(int k, int state) = 0;
  // The players' names as the preferences hold them now (the shell changed one).
  virtual void DrawNames() = 0;

  // The shell's side controls on this screen, with the help keyword.
  virtual const SideControlHits& SideControls() const = 0;
  // The preference that paces this game's animations, 0 to 200 ms.
  virtual std::int32_t& Delay() = 0;
  virtual void ShowTopScores() = 0;
  // Whether a release over a side control drops the mouse input queued behind it.
  virtual bool DiscardsMouseOnRelease() const { return true; }
  // Steps the game takes before the quit control ends it (Poker Dice settles its scores).
  virtual void BeforeQuit() {}

  // A game left in progress when the window closes is kept and goes on when it is picked again.
  // Fills `state` with everything the game needs to go on exactly where it is; false when there
  // is nothing to keep (the game has ended, or this game keeps nothing).
  virtual bool KeepState(nlohmann::json& /*state*/) const { return false; }
  // Before the first paint: takes a kept state back instead of starting afresh, so that the
  // paint draws the game as it was and nothing is drawn anew. False, with the game untouched,
  // for a state it cannot go on from (damaged, or no longer what the preferences say).
  virtual bool ResumeFrom(const nlohmann::json& /*state*/) { return false; }
  // After that first paint: the game goes on (a computer's turn carries on where it stopped).
  virtual void Resumed() {}
};

}  // namespace dakto
