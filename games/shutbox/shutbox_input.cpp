// Shut The Box input: which item of the screen a click, a right click or a key reaches.
#include "games/shutbox/shutbox_game.h"
#include "games/shutbox/shutbox_options.h"
#include "platform/platform.h"

namespace dakto {

void ShutTheBoxGame::LeftClick(Point point) {
  if (const int box = BoxAt(point)) {
    ToggleBox(box);
    return;
  }
  if (shutbox::kDiceCupHit.Contains(point)) {
    ThrowOrEndTurn();
    return;
  }
  if (shell_.SideControlClick(point)) return;
  PreferencesBlock& prefs = shell_.Preferences();
  if (shutbox::kGremlinControlHit.Contains(point)) {
    GetPlatform().CaptureMouse();
    prefs.GremlinOn = prefs.GremlinOn != 0 ? 0 : 1;
    DrawControl(shutbox::kGremlinControl, prefs.GremlinOn);
    NewGame();
  } else if (shutbox::kOneDieHit.Contains(point)) {
    GetPlatform().CaptureMouse();
    UseOneDie();
  } else if (shutbox::kName1Hit.Contains(point) || shutbox::kName2Hit.Contains(point)) {
    RunShutTheBoxOptions(shell_, *this);
  }
}

void ShutTheBoxGame::RightClick(Point point) {
  if (const int box = BoxAt(point)) ToggleBox(box);
}

bool ShutTheBoxGame::Key(char32_t character) {
  if (character == U' ') {
    ThrowOrEndTurn();
    return true;
  }
  if (character >= U'1' && character <= U'9') {
    ToggleBox(static_cast<int>(character - U'0'));
    return true;
  }
  return false;
}

const SideControlHits& ShutTheBoxGame::SideControls() const {
  return kShutTheBoxSideControls;
}

}  // namespace dakto
