// Shut The Box input: which item of the screen a click, a right click or a key reaches.
#include <algorithm>

#include "games/shutbox/shutbox_game.h"
#include "games/shutbox/shutbox_options.h"
#include "platform/message_box.h"
#include "platform/platform.h"

namespace dakto {

namespace {

// Asked only by the key, and only once play has begun; a click on the Gremlin control switches
// without asking.
constexpr char kGremlinQuestion[] = "Turning the Gremlin on or off starts a new game. Start it?";

}  // namespace

// Tried in order: a box, the dice cup, the shell's side controls, then the Gremlin control, the
// one-die control and either name. A click that reaches none of them does nothing.
void ShutTheBoxGame::LeftClick(Point point) {
  // BoxAt gives 0 where no box is hit, so any other value is the box number.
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
    // Any nonzero value counts as on and becomes 0; 0 becomes 1.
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
  // Only boxes answer a right click; everywhere else it is ignored.
  if (const int box = BoxAt(point)) ToggleBox(box);
}

// True when the key was used; false leaves it to the caller.
bool ShutTheBoxGame::Key(char32_t character) {
  if (character == U' ') {
    ThrowOrEndTurn();
    return true;
  }
  if (character >= U'1' && character <= U'9') {
    // The keys '1' to '9' map straight to box numbers: '7' - '0' gives box 7.
    ToggleBox(static_cast<int>(character - U'0'));
    return true;
  }
  switch (character) {
    case U'O':
    case U'o':
      UseOneDie();
      return true;
    case U'G':
    case U'g':
      GremlinKey();
      return true;
    case U'N':
    case U'n':
      RunShutTheBoxOptions(shell_, *this);
      return true;
    case U'H':
    case U'h':
      HintKey();
      return true;
    case U'C':
    case U'c':
      ChancesKey();
      return true;
    default:
      return false;
  }
}

// The Gremlin starts a new game: once play has begun, the key asks first.
void ShutTheBoxGame::GremlinKey() {
  // Play has begun once the dice are thrown, the second player is to move, or any box is shut. On
  // a fresh board the Gremlin switches without the question.
  const bool begun =
      DiceThrown || !Player1ToMove || std::find(BoxShut.begin(), BoxShut.end(), true) != BoxShut.end();
  if (begun && ShowMessageBox(GetPlatform(), kGremlinQuestion, "Gremlin", MessageBoxButtons::YesNo) !=
                   MessageBoxAnswer::Yes) {
    return;
  }
  PreferencesBlock& prefs = shell_.Preferences();
  prefs.GremlinOn = prefs.GremlinOn != 0 ? 0 : 1;
  DrawControl(shutbox::kGremlinControl, prefs.GremlinOn);
  NewGame();
}

const SideControlHits& ShutTheBoxGame::SideControls() const {
  return kShutTheBoxSideControls;
}

}  // namespace dakto
